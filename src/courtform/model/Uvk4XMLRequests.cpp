/*
 * Builds the tree of node handlers for the three kinds of court request, on a new XML document or
 * a loaded one, and exports a clean copy. BuildRequest picks the request class; its constructor
 * makes the sections, which make their own children from tables or by hand. A running position
 * passes through each constructor, so elements are taken in document order and a leftover node is
 * refused at the end. The finished requests then listen for changes, to keep data that stands in
 * two places equal and to track a capital decrease in the state shared by the document. Loading
 * and creating differ in how they get the root and the request kind, not in how the tree is built.
 */
#include "courtform/model/Uvk4XMLRequests.h"

#include "courtform/model/Uvk4CourtFormDocState.h"
#include "courtform/model/Uvk4XMLCleaner.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/XSD.Namespace.Collections.h"

#include <limits>

using vk::xml::Node;

namespace Uvk4XMLGenerator {

namespace {

// Into for a field that a base class of Owner declares.
template <auto Field, class Owner>
TvkParentedNodeHandler *IntoOf(Owner *Self, const QString &Name, int &Position, const QString &MandatoryMessage)
{
    // The type of a pointer such as &EB::OnlineEljárás names the base class that declares the
    // field, not EB. This wrapper gives the child table a function that takes Owner itself, so
    // inherited and own fields can stand in one table.
    return Into<Field>(Self, Name, Position, MandatoryMessage);
}

// Nothing is put between host and path, so the slash there has to come with one of them.
QString HostURL(const char *Scheme, const char16_t *Path)
{
    return QString::fromLatin1(Scheme) + QStringLiteral("://") + CourtSchemaHost() + Str(Path);
}

// Copies the text of Source's node into Target's node when both hold a plain
// text value (or nothing yet), refreshing Target's control and state.
void CopyNodeText(IvkXMLHandlerComponent *Source, IvkXMLHandlerComponent *Target)
{
    // Either side may be missing, in which case nothing is copied and no error is raised.
    if (!Source || !Target)
        return;
    Node source = Source->GetXMLNode();
    Node target = Target->GetXMLNode();
    if (source.isNull() || target.isNull() || !source.holdsTextValue() || !target.holdsTextValue())
        return;
    target.setText(source.peekText());
    // setText changes the XML alone, so the control has to reload its text here or it would go on
    // showing the old value.
    Target->SetControlValueFromXML();
    // InvalidateState is called on the handler class, not on the interface, hence the cast; a
    // Target that is not a TvkNodeHandler just keeps its state.
    if (auto *handler = dynamic_cast<TvkNodeHandler *>(Target))
        handler->InvalidateState();
}

void CopyAddressText(TTagoltCím *Source, TTagoltCím *Target)
{
    if (!Source || !Target)
        return;
    // Pointers to members let one list serve both addresses, so a part cannot land in a different
    // part of the target. A new address part has to be added here to be copied; Ország is copied
    // separately.
    TvkParentedNodeHandler *TTagoltCím::*const parts[] = {
        &TTagoltCím::Irsz, &TTagoltCím::Hely, &TTagoltCím::Kerület, &TTagoltCím::Terület,
        &TTagoltCím::Jelleg, &TTagoltCím::Hsz, &TTagoltCím::Épület, &TTagoltCím::Lépcsőház,
        &TTagoltCím::Szint, &TTagoltCím::Ajtó};
    CopyNodeText(Source->Ország, Target->Ország);
    for (auto part : parts)
        CopyNodeText(Source->*part, Target->*part);
    Target->InvalidateState();
}

// Looks at the first entry alone: the result is null when the section is null, has no entries, or
// starts with an entry of another type, even if a later one would match.
template <class T>
T *FirstOfType(TRovat *Rovat)
{
    return Rovat && !Rovat->GetAlrovatok().isEmpty() ? dynamic_cast<T *>(Rovat->GetAlrovatok().first()) : nullptr;
}

// Runs Copy unless a copy runs already: the change event of the copy's target
// must not copy it back.
template <class F>
void CopyOnce(bool &Copying, F &&Copy)
{
    if (Copying)
        return;
    // The flag has to be set before Copy runs, because the events to be held back are raised
    // inside it. Handlers for both directions must share one flag for this to work.
    Copying = true;
    Copy();
    Copying = false;
}

} // namespace

// A namespace is compared as plain text and is not fetched, so its "http" must stay although the
// schema location uses "https"; changing it would name a different namespace.
QString CourtFormNamespace()
{
    return HostURL("http", SCourtFormNamespacePath);
}

QString CourtFormSchemaLocation()
{
    return HostURL("https", SCourtFormSchemaPath);
}

QString CourtFormStylesheetURL()
{
    return HostURL("http", SCourtFormStylesheetPath);
}

// ---------------------------------------------------------------------------
// Unit routines

Node CreateCourtFormRootElement(vk::xml::Document &XMLDocument)
{
    Node root = XMLDocument.createElement(SNyomtatvány, CourtFormNamespace());
    // The index equals the number of top-level nodes, so the root goes after whatever already
    // stands there.
    XMLDocument.insertTopLevel(XMLDocument.topLevelCount(), root);
    // The xsi prefix has to be declared for the attribute set next. The value of schemaLocation is
    // a pair, the namespace and then the place of its schema, separated by a space.
    root.declareNamespace(QStringLiteral("xsi"), Str(SXsiNamespaceURI));
    root.setAttribute(QStringLiteral("xsi:schemaLocation"),
                      CourtFormNamespace() + QLatin1Char(' ') + CourtFormSchemaLocation());
    return root;
}

// Makes just the root element and its handler; the request element below it comes from
// BuildRequest. Marking the root mandatory matches what GetCourtFormRootHandler does for a loaded
// file.
IvkXMLHandlerComponent *InitCourtFormDocument(TvkDocument *Document, TDocumentType DocumentType, TFirmTypeID)
{
    Document->SetDocumentType(DocumentType);
    Node root = CreateCourtFormRootElement(*Document->GetXMLDocument());
    TvkNodeHandler *handler = Document->RegisterNode(root);
    handler->SetMandatory(true);
    return handler;
}

IvkXMLHandlerComponent *GetCourtFormRootHandler(TvkDocument *Document)
{
    TvkNodeHandler *handler = Document->GetDocumentElementHandler();
    if (!handler)
        throw ECourtFormRoot(Str(SNincsGyökérelem));
    // The local name is compared, so a root written with a namespace prefix passes as well.
    if (handler->GetXMLNode().localName() != SNyomtatvány)
        throw ECourtFormRoot(Str(SGyökérelemNem).arg(SNyomtatvány));
    handler->SetMandatory(true);
    return handler;
}

// ---------------------------------------------------------------------------
// Procedure data

TEljárásAdataiBase::TEljárásAdataiBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                       int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
}

namespace {

using EB = TEljárásAdataiBejegyzés;
// Rows stand in the order of the elements in the XML, since each child is placed after the one
// before it. Name must match the XML exactly, and Make stores the new handler in the field it is
// given.
const TChildDef<EB> CEljárásAdataiBejegyzés[] = {
    {.Name = u"NévfoglalásiHatározat", .Make = IntoOf<&EB::NévfoglalásiHatározat, EB>},
    {.Name = u"Szerződésminta", .Make = Into<&EB::Szerződésminta>, .DefaultValue = SNem},
    {.Name = u"Cégjegyzékszám", .Make = Into<&EB::Cégjegyzékszám>},
    {.Name = u"ÁtalakulásNapja", .Make = IntoOf<&EB::ÁtalakulásNapja, EB>, .DefaultValue = SNem},
    {.Name = u"OnlineEljárás", .Make = IntoOf<&EB::OnlineEljárás, EB>, .DefaultValue = SNem},
};

using EV = TEljárásAdataiVáltozás;
// Shares NévfoglalásiHatározat, ÁtalakulásNapja and OnlineEljárás with the registration table
// through the base class, hence IntoOf for these; the rows with plain Into fill fields of this
// class.
const TChildDef<EV> CEljárásAdataiVáltozás[] = {
    {.Name = u"NévfoglalásiHatározat", .Make = IntoOf<&EV::NévfoglalásiHatározat, EV>},
    {.Name = u"IsmételtBenyújtás", .Make = Into<&EV::IsmételtBenyújtás>, .DefaultValue = SNem},
    {.Name = u"ÁtalakulásNapja", .Make = IntoOf<&EV::ÁtalakulásNapja, EV>, .DefaultValue = SNem},
    {.Name = u"RtTőzsdeiBevezetésCsakTőkeemelés", .Make = Into<&EV::RtTőzsdeiBevezetésCsakTőkeemelés>, .DefaultValue = SNem},
    {.Name = u"KftJegyzettTőke", .Make = Into<&EV::KftJegyzettTőke>, .DefaultValue = SNem},
    {.Name = u"RtTőzsdeiBevezetés", .Make = Into<&EV::RtTőzsdeiBevezetés>, .DefaultValue = SNem},
    {.Name = u"RtTőzsdeiBevezetésIgazolása", .Make = Into<&EV::RtTőzsdeiBevezetésIgazolása>, .DefaultValue = SNem},
    {.Name = u"OnlineEljárás", .Make = IntoOf<&EV::OnlineEljárás, EV>, .DefaultValue = SNem},
};

} // namespace

TEljárásAdataiBejegyzés::TEljárásAdataiBejegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position)
    : TEljárásAdataiBase(ParentHandler, NodeName, Position)
{
    // Called here and not in the base constructor, because the table also writes into fields of
    // this class, and their lifetime begins after the base is constructed.
    BuildAllChildren(this, CEljárásAdataiBejegyzés);
}

TEljárásAdataiVáltozás::TEljárásAdataiVáltozás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                               int &Position)
    : TEljárásAdataiBase(ParentHandler, NodeName, Position)
{
    // The mode is set on the whole document, before this element's children are made. The
    // registration counterpart leaves it as it is.
    SetChangeDateMode(GetOwnerDocument(), cdmMissingWarns);
    BuildAllChildren(this, CEljárásAdataiVáltozás);
}

// ---------------------------------------------------------------------------
// Applicant and legal representative

namespace {

// A row with a MandatoryMessage must be filled in, and the message is what the user gets
// otherwise. The field is spelled Tagoltcím while the element is TagoltCím.
const TChildDef<TKérelmezőAdatai> CKérelmezőAdatai[] = {
    {.Name = u"Név", .Make = Into<&TKérelmezőAdatai::Név>, .MandatoryMessage = SKérelmezőNeveKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TKérelmezőAdatai::Tagoltcím>, .MandatoryMessage = SKérelmezőSzékhelyeKötelező},
};

using JK = TJogiKépviselőAdatai;
// The element "E-mail" cannot be a C++ name, so its field is E_mail. The employer, the telephone
// and the chamber number carry no message and may stay empty.
const TChildDef<JK> CJogiKépviselőAdatai[] = {
    {.Name = u"Név", .Make = Into<&JK::Név>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"MunkáltatóNeve", .Make = Into<&JK::MunkáltatóNeve>},
    {.Name = u"TagoltCím", .Make = Into<&JK::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"E-mail", .Make = Into<&JK::E_mail>, .MandatoryMessage = SEmailKötelező},
    {.Name = u"Telefon", .Make = Into<&JK::Telefon>},
    {.Name = u"KamaraiAzonosítóSzám", .Make = Into<&JK::KamaraiAzonosítóSzám>},
};

} // namespace

TKérelmezőAdatai::TKérelmezőAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, CKérelmezőAdatai);
    // Registered last, when both children exist: GetNTSzemély and SetNTSzemély use Név and
    // Tagoltcím without a null check.
    RegisterNonNaturalPerson(this);
}

void TKérelmezőAdatai::GetNTSzemély(TNTSzemély &Record)
{
    // The record may arrive with another person's data. The applicant has no element for a
    // register number, a company number or a representative, so these go out empty.
    Record.Clear();
    Record.Elnevezés = TextOf(Név);
    Record.NyilvántartásiSzám.clear();
    Record.Cégjegyzékszám.clear();
    Tagoltcím->GetCím(Record.Székhely);
    Record.KépviseletreJogosult.Clear();
}

void TKérelmezőAdatai::SetNTSzemély(const TNTSzemély &Record)
{
    // Takes over the name and the seat; the other data of the record has no place in this element
    // and is dropped.
    Név->SetXMLNodeText(Record.Elnevezés);
    Tagoltcím->SetCím(Record.Székhely);
}

TJogiKépviselőAdatai::TJogiKépviselőAdatai(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    // Leaves P behind the last child for the check below. It is called apart from that check
    // because TagoltCím exists only from here on and still has to be told that Jelleg is not
    // needed.
    BuildChildren(this, CJogiKépviselőAdatai, P);
    TagoltCím->SetJellegNeeded(false);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// ---------------------------------------------------------------------------
// Attachments and name reservations

TMellékletBase::TMellékletBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    Megnevezés = Create(this, QStringLiteral("Megnevezés"), P);
}

TMellékletNyelv::TMellékletNyelv(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TMellékletBase(ParentHandler, NodeName, Position)
{
    Megnevezés->MakeMandatory(Str(SMellékletMegnevezésKötelező));
    // The base constructor kept its position to itself, so it is worked out again from the node it
    // made: with Megnevezés at index 1, Nyelv is looked for from index 2.
    int P = Megnevezés->IndexOfXMLNode() + 1;
    Nyelv = Create(this, QStringLiteral("Nyelv"), P);
    Nyelv->SetDefaultValue(Str(SMagyar));
    // The default is also written into the node, so an attachment whose language is missing or
    // consists of blanks carries the default in its XML.
    if (TrimSpacesAndControls(Nyelv->GetXMLNode().peekText()).isEmpty())
        Nyelv->GetXMLNode().setText(Str(SMagyar));
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

TMellékletek::TMellékletek(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    MellékletekSzáma = Create(this, QStringLiteral("MellékletekSzáma"), P);
    MellékletekSzáma->SetDefaultValue(Str(SNulla));
    // Every attachment of the file in turn; comments between them stay.
    for (Node child = GetXMLNode().child(P); !child.isNull(); child = GetXMLNode().child(P)) {
        // Create moves P past the element it takes, but a comment has to be stepped over by hand
        // or the loop would stay on it. With the count at 0, a comment at 1 and an attachment at
        // 2, P goes 1, 2, 3. A node of another kind is refused.
        if (child.isComment())
            ++P;
        else if (child.isElement() && child.localName() == Str(SMelléklet))
            Create<TMellékletNyelv>(this, Str(SMelléklet), P);
        else
            RaiseBadXMLElement();
    }
    // One more attachment follows those of the file, so a new document has one to fill in.
    // CountFilled passes over it while it is unchanged.
    Create<TMellékletNyelv>(this, Str(SMelléklet), P);
    CheckNoUnexpectedNode(GetXMLNode(), P);
    // The count is derived from the list: a file whose count says otherwise
    // carries the recount, the number its attachment page shows and prints,
    // whether or not that page is ever looked at.
    const QString recount = QString::number(CountFilled());
    const QString stored = MellékletekSzáma->GetXMLNode().peekText();
    // Texts are compared, not numbers: a stored "3" with two filled attachments becomes "2", and
    // "02" becomes "2" too. An empty count stays empty while the recount equals the default, so a
    // fresh document is not written to.
    if (stored != recount && !(stored.isEmpty() && recount == MellékletekSzáma->GetDefaultValue()))
        MellékletekSzáma->GetXMLNode().setText(recount);
}

int TMellékletek::CountFilled()
{
    // Walks the XML and asks the document for each node's handler, so no separate list has to
    // follow added or removed attachments. Comments and the count element fail the cast and are
    // skipped; without an owner document the result is 0.
    TvkDocument *document = GetOwnerDocument();
    int count = 0;
    for (Node child = GetXMLNode().firstChild(); document && !child.isNull(); child = child.nextSibling())
        if (auto *attachment = dynamic_cast<TMellékletNyelv *>(document->GetHandler(child));
            attachment && attachment->Changed())
            ++count;
    return count;
}

void TMellékletek::InvalidateState()
{
    // Worked out afresh each time, so the flag also falls back when the attachment that set it is
    // renamed or removed. It is settled before the base call, so that whatever the call sets off
    // reads the new value; UpdateCapitalDecrease depends on it.
    FReferencesLowering = false;
    const TvkDocument *document = GetOwnerDocument();
    for (Node child = GetXMLNode().firstChild(); document && !child.isNull(); child = child.nextSibling()) {
        auto *attachment = dynamic_cast<TMellékletNyelv *>(document->GetHandler(child));
        // The word may stand anywhere in the attachment's name, but its letter case has to match.
        // One hit is enough.
        if (attachment && TextOf(attachment->Megnevezés).contains(Str(SLeszállítás))) {
            FReferencesLowering = true;
            break;
        }
    }
    TvkParentedNodeHandler::InvalidateState();
}

TNévfoglalás::TNévfoglalás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    Név = CreateAsMandatory(this, QStringLiteral("Név"), P, Str(SElnevezésKötelező));
    RövidNév = Create(this, QStringLiteral("RövidNév"), P);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

TNévfoglalások::TNévfoglalások(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    constexpr int CMinimum = 5;
    int P = 0;
    for (Node child = GetXMLNode().child(P); !child.isNull(); child = GetXMLNode().child(P)) {
        if (child.isComment())
            ++P;
        else if (child.isElement() && child.localName() == Str(SNévfoglalás))
            FNévfoglalások.append(Create<TNévfoglalás>(this, Str(SNévfoglalás), P));
        else
            RaiseBadXMLElement();
    }
    // Fills up to the minimum: a file with two names gets three more, one with seven keeps its
    // seven. The list is measured and not P, because P also counts the comments stepped over.
    while (FNévfoglalások.size() < CMinimum)
        FNévfoglalások.append(Create<TNévfoglalás>(this, Str(SNévfoglalás), P));
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// ---------------------------------------------------------------------------
// Data sheets

namespace {

using AB = TAdatlapBejegyzés;
// EljárásAdatai is a field of this sheet, not of its base, and the registration request reaches
// Szerződésminta through it. The element is ÁfaNyilatkozat, the field ÁFANyilatkozat.
const TChildDef<AB> CAdatlapBejegyzés[] = {
    {.Name = u"KérelmezőAdatai", .Make = Into<&AB::KérelmezőAdatai>, .MandatoryMessage = SKérelmezőAdataiKötelező},
    {.Name = u"KöltségtérítésÖsszeg", .Make = IntoOf<&AB::KöltségtérítésÖsszeg, AB>},
    {.Name = u"IlletékÖsszeg", .Make = IntoOf<&AB::IlletékÖsszeg, AB>},
    {.Name = u"EljárásAdatai", .Make = Into<&AB::EljárásAdatai>},
    {.Name = u"Mellékletek", .Make = IntoOf<&AB::Mellékletek, AB>},
    {.Name = u"ÁfaNyilatkozat", .Make = Into<&AB::ÁFANyilatkozat>, .MandatoryMessage = SÁFANyilatkozatKötelező},
    {.Name = u"JogiKépviselőAdatai", .Make = IntoOf<&AB::JogiKépviselőAdatai, AB>, .MandatoryMessage = SJogiKépviselőKötelező},
};

using AV = TAdatlapVáltozás;
// The company is named directly by number, name and address, where the registration sheet has
// KérelmezőAdatai. The number here is a copy that Syncher writes from the request's attribute.
const TChildDef<AV> CAdatlapVáltozás[] = {
    {.Name = u"Cégjegyzékszám", .Make = Into<&AV::Cégjegyzékszám>, .MandatoryMessage = SCégjegyzékszámKötelező},
    {.Name = u"Név", .Make = Into<&AV::Név>, .MandatoryMessage = SCégNeveKötelező},
    {.Name = u"TagoltCím", .Make = Into<&AV::TagoltCím>, .MandatoryMessage = SCégCímeKötelező},
    {.Name = u"KöltségtérítésÖsszeg", .Make = IntoOf<&AV::KöltségtérítésÖsszeg, AV>},
    {.Name = u"IlletékÖsszeg", .Make = IntoOf<&AV::IlletékÖsszeg, AV>},
    {.Name = u"EljárásAdatai", .Make = Into<&AV::EljárásAdatai>},
    {.Name = u"Mellékletek", .Make = IntoOf<&AV::Mellékletek, AV>},
    {.Name = u"JogiKépviselőAdatai", .Make = IntoOf<&AV::JogiKépviselőAdatai, AV>, .MandatoryMessage = SJogiKépviselőKötelező},
};

using AN = TAdatlapNévfoglalás;
// A reservation has neither procedure data nor attachments, and no KöltségtérítésÖsszeg. The
// company number and name may stay empty, the address may not.
const TChildDef<AN> CAdatlapNévfoglalás[] = {
    {.Name = u"Cégjegyzékszám", .Make = Into<&AN::Cégjegyzékszám>},
    {.Name = u"Elnevezése", .Make = Into<&AN::Elnevezése>},
    {.Name = u"TagoltCím", .Make = Into<&AN::TagoltCím>, .MandatoryMessage = SLeendőCímKötelező},
    {.Name = u"IlletékÖsszeg", .Make = IntoOf<&AN::IlletékÖsszeg, AN>},
    {.Name = u"JogiKépviselőAdatai", .Make = IntoOf<&AN::JogiKépviselőAdatai, AN>, .MandatoryMessage = SJogiKépviselőKötelező},
};

} // namespace

TAdatlapBejegyzés::TAdatlapBejegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAdatlapBaseBV(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, CAdatlapBejegyzés);
}

TAdatlapVáltozás::TAdatlapVáltozás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAdatlapBaseBV(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, CAdatlapVáltozás);
}

TAdatlapNévfoglalás::TAdatlapNévfoglalás(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                         int &Position)
    : TAdatlapBase(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, CAdatlapNévfoglalás);
}

// ---------------------------------------------------------------------------
// TSubscriptions

void TSubscriptions::Add(vk::Component *Subscriber, IvkXMLHandlerComponent *Target, const TNotifyEvent &Event)
{
    // A missing target is skipped, so callers need not test optional nodes first.
    if (!Target)
        return;
    Target->SubscribeToOnChange(Event);
    // Makes the subscriber's notification() run when the target is destroyed, which is where
    // Forget gets called.
    Subscriber->freeNotification(Target->GetComponent());
    // The component is stored beside the interface so that Forget can find the entry by comparing
    // pointers, without calling into a target that is being destroyed.
    FItems.push_back({Target, Target->GetComponent(), Event});
}

void TSubscriptions::Forget(vk::Component *Target)
{
    // Drops the entries without unsubscribing, because the target is going away. Entries left
    // behind would make UnsubscribeAll call a dead object.
    std::erase_if(FItems, [Target](const TItem &Item) { return Item.TargetComponent == Target; });
}

void TSubscriptions::UnsubscribeAll()
{
    // Event must be the same one that was given to Add. After the list is cleared, a second call
    // does nothing.
    for (const TItem &item : FItems)
        item.Target->UnsubscribeFromOnChange(item.Event);
    FItems.clear();
}

// ---------------------------------------------------------------------------
// TCégbejegyzésiKérelem

TCégbejegyzésiKérelem::TCégbejegyzésiKérelem(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                             int &Position, TFirmTypeID FirmTypeID)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position), FFirmTypeID(FirmTypeID)
{
    // The persons built below register themselves in these lists.
    FTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(GetOwnerDocument());
    FNemTermészetesSzemélyekNHList = std::make_unique<TNodeHandlerList>(GetOwnerDocument());
    // The court needs the request element even while nothing in it is filled.
    SetMustKeep(true);

    // An attribute has no place among the child nodes, so it is created without a position and P
    // starts at 0 for the elements.
    ACégforma = CreateAttributed(this, SCégformaAttr);
    ACégforma->MakeMandatory(Str(SCégformaKötelező));
    int P = 0;
    Adatlap = Create<TAdatlapBejegyzés>(this, Str(SAdatlap), P);
    Adatlap->ÁFANyilatkozat->SetCégforma(FirmTypeID);
    ÁltalánosAdatok = Create<TÁltalánosAdatokBejegyzés>(this, Str(SÁltalánosAdatok), P);
    // The firm type is recorded on the XML document before the section that depends on it is made,
    // so that code run while building it can already read the type.
    SetRequestFirmType(*GetXMLNode().ownerDocument(), FirmTypeID);
    CégformátólFüggőAdatok = Create<TCégformátólFüggőAdatok>(this, Str(SCégformátólFüggőAdatok), P, FirmTypeID);
    CheckNoUnexpectedNode(GetXMLNode(), P);

    // Subscribed last, when all targets exist and building can no longer trigger a copy. Nothing
    // is copied at this point, so a loaded file whose applicant and company names differ keeps
    // both until one of them changes.
    FSubscriptions.Add(this, Adatlap->EljárásAdatai->Szerződésminta,
                       TNotifyEvent(this, &TCégbejegyzésiKérelem::SzerződésmintaChanged));
    FSubscriptions.Add(this, Adatlap->KérelmezőAdatai->Név,
                       TNotifyEvent(this, &TCégbejegyzésiKérelem::KérelmezőNévChanged));
    FSubscriptions.Add(this, Adatlap->KérelmezőAdatai->Tagoltcím,
                       TNotifyEvent(this, &TCégbejegyzésiKérelem::KérelmezőCímChanged));
    FSubscriptions.Add(this, ÁltalánosAdatok->Rovat_02, TNotifyEvent(this, &TCégbejegyzésiKérelem::CégnévChanged));
    FSubscriptions.Add(this, ÁltalánosAdatok->Rovat_05, TNotifyEvent(this, &TCégbejegyzésiKérelem::SzékhelyChanged));
}

TCégbejegyzésiKérelem::~TCégbejegyzésiKérelem()
{
    // The targets hold events that point to this object, so they must be taken back before it is
    // gone.
    FSubscriptions.UnsubscribeAll();
}

void TCégbejegyzésiKérelem::notification(vk::Component *AComponent, Operation AOperation)
{
    // Comes before the base call, so the list holds no pointer to the removed component
    // afterwards.
    if (AOperation == Operation::Remove)
        FSubscriptions.Forget(AComponent);
    TvkParentedNodeHandler::notification(AComponent, AOperation);
}

void TCégbejegyzésiKérelem::Rovat45EntryAdded(TAlrovat_45 *Entry)
{
    // SzerződésmintaChanged reaches the entries that exist at that moment; an entry added later
    // learns the current setting here. The test covers a call that comes before the data sheet is
    // made.
    if (Adatlap && Adatlap->EljárásAdatai)
        Entry->OnSimplifiedChange(Adatlap->EljárásAdatai->Szerződésminta);
}

void TCégbejegyzésiKérelem::SzerződésmintaChanged(vk::Object *Sender)
{
    // Entries of another type are passed over.
    for (TAlrovat *entry : ÁltalánosAdatok->Rovat_45->GetAlrovatok())
        if (auto *contact = dynamic_cast<TAlrovat_45 *>(entry))
            contact->OnSimplifiedChange(Sender);
}

void TCégbejegyzésiKérelem::KérelmezőNévChanged(vk::Object *)
{
    // The applicant's name goes to the first entry of section 02. If ChildNodeChanged then raises
    // the section's change event, CégnévChanged finds FCloning set and returns, so the text is not
    // copied back.
    if (auto *entry = FirstOfType<TAlrovat_02>(ÁltalánosAdatok->Rovat_02))
        CopyOnce(FCloning, [&] {
            CopyNodeText(Adatlap->KérelmezőAdatai->Név, entry->Név);
            entry->ChildNodeChanged();
        });
}

void TCégbejegyzésiKérelem::KérelmezőCímChanged(vk::Object *)
{
    if (auto *entry = FirstOfType<TAlrovat_05>(ÁltalánosAdatok->Rovat_05))
        CopyOnce(FCloning, [&] {
            // The whole address is copied part by part even if one part changed, and the entry is
            // told once, after the last part.
            CopyAddressText(Adatlap->KérelmezőAdatai->Tagoltcím, entry->Cím);
            entry->ChildNodeChanged();
        });
}

void TCégbejegyzésiKérelem::CégnévChanged(vk::Object *)
{
    // The opposite direction of KérelmezőNévChanged, under the same flag. The event belongs to the
    // whole section, so a change elsewhere in it also copies the first entry's name again.
    if (auto *entry = FirstOfType<TAlrovat_02>(ÁltalánosAdatok->Rovat_02))
        CopyOnce(FCloning, [&] {
            CopyNodeText(entry->Név, Adatlap->KérelmezőAdatai->Név);
            Adatlap->KérelmezőAdatai->Név->ChildNodeChanged();
        });
}

void TCégbejegyzésiKérelem::SzékhelyChanged(vk::Object *)
{
    if (auto *entry = FirstOfType<TAlrovat_05>(ÁltalánosAdatok->Rovat_05))
        CopyOnce(FCloning, [&] {
            // Works like CégnévChanged, with the first entry of section 05 as the source.
            CopyAddressText(entry->Cím, Adatlap->KérelmezőAdatai->Tagoltcím);
            Adatlap->KérelmezőAdatai->Tagoltcím->ChildNodeChanged();
        });
}

// ---------------------------------------------------------------------------
// TVáltozásbejegyzésiKérelem

TVáltozásbejegyzésiKérelem::TVáltozásbejegyzésiKérelem(IvkXMLHandlerComponent *ParentHandler,
                                                       const QString &NodeName, int &Position,
                                                       TFirmTypeID FirmTypeID)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    SetMustKeep(true);
    ACégforma = CreateAttributed(this, SCégformaAttr);
    ACégforma->MakeMandatory(Str(SCégformaKötelező));
    // The company number stands twice in the request: in this attribute, which leads, and in the
    // data sheet, which follows it.
    ACégjegyzékszám = CreateAttributed<TCégjegyzékszám2>(this, QStringLiteral("cégjegyzékszám"));
    ACégjegyzékszám->MakeMandatory(Str(SCégjegyzékszámKötelező));
    int P = 0;
    Adatlap = Create<TAdatlapVáltozás>(this, Str(SAdatlap), P);
    ÁltalánosAdatok = Create<TÁltalánosAdatokVáltozás>(this, Str(SÁltalánosAdatok), P);
    SetRequestFirmType(*GetXMLNode().ownerDocument(), FirmTypeID);
    CégformátólFüggőAdatok = Create<TCégformátólFüggőAdatok>(this, Str(SCégformátólFüggőAdatok), P, FirmTypeID);
    FSubscriptions.Add(this, ACégjegyzékszám, TNotifyEvent(this, &TVáltozásbejegyzésiKérelem::Syncher));
    // Run once by hand, since loading raises no change event for this subscription: a file whose
    // data sheet has another number takes over that of the attribute.
    Syncher(ACégjegyzékszám);
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

TVáltozásbejegyzésiKérelem::~TVáltozásbejegyzésiKérelem()
{
    FSubscriptions.UnsubscribeAll();
}

void TVáltozásbejegyzésiKérelem::notification(vk::Component *AComponent, Operation AOperation)
{
    if (AOperation == Operation::Remove)
        FSubscriptions.Forget(AComponent);
    TvkParentedNodeHandler::notification(AComponent, AOperation);
}

void TVáltozásbejegyzésiKérelem::Syncher(vk::Object *)
{
    // Copies one way, an empty number included. The data sheet's number has no handler that writes
    // back, so no flag like FCloning is needed.
    if (!Adatlap || !Adatlap->Cégjegyzékszám)
        return;
    Adatlap->Cégjegyzékszám->GetXMLNode().setText(TextOf(ACégjegyzékszám));
    Adatlap->Cégjegyzékszám->SetControlValueFromXML();
    Adatlap->Cégjegyzékszám->ChildNodeChanged();
}

void TVáltozásbejegyzésiKérelem::InvalidateState()
{
    // Done before the base call, so that the state is checked again with the new value of
    // CapitalDecrease.
    UpdateCapitalDecrease();
    TvkParentedNodeHandler::InvalidateState();
}

void TVáltozásbejegyzésiKérelem::UpdateCapitalDecrease()
{
    // InvalidateState can be called while the constructor is still making the sections, when these
    // pointers are null.
    if (!ÁltalánosAdatok || !ÁltalánosAdatok->Rovat_11)
        return;
    TCourtFormDocState *state = CourtFormDocStateOf(this);
    if (!state)
        return;
    TRovat *rovat11 = ÁltalánosAdatok->Rovat_11;
    // An attachment whose name mentions the lowering is enough by itself, whatever the amounts in
    // section 11 say.
    const bool referencesLowering = Adatlap && Adatlap->Mellékletek && Adatlap->Mellékletek->GetReferencesLowering();
    const bool decrease = referencesLowering || (!rovat11->StateValid() && HasCapitalDecrease());
    if (decrease == state->CapitalDecrease)
        return;
    // Stored before anyone is told: if the notifications below lead back here with the same
    // result, the comparison above ends the call instead of repeating it. Only dated entries are
    // invalidated one by one; the section is told as a whole.
    state->CapitalDecrease = decrease;
    for (TAlrovat *entry : rovat11->GetAlrovatok())
        if (auto *capital = dynamic_cast<TAlrovat_11 *>(entry); capital && capital->VáltozásIdőpontja->Changed())
            capital->InvalidateState();
    rovat11->ChildNodeChanged();
}

bool TVáltozásbejegyzésiKérelem::HasCapitalDecrease()
{
    // The start values make an empty side give no decrease: without a dated entry the largest int
    // is not below anything, and without an undated one no amount from 0 up is below 0.
    int smallestDated = std::numeric_limits<int>::max();
    QString smallestDatedCurrency;
    int largestUndated = 0;
    QString largestUndatedCurrency;
    for (TAlrovat *entry : ÁltalánosAdatok->Rovat_11->GetAlrovatok()) {
        auto *capital = dynamic_cast<TAlrovat_11 *>(entry);
        if (!capital)
            continue;
        bool ok = false;
        // An empty text, one that is not a whole number, or one above 2147483647 clears ok, and
        // the entry takes no part in the comparison.
        const int amount = TextOf(capital->Összeg).toInt(&ok);
        if (!ok)
            continue;
        if (capital->VáltozásIdőpontja->Changed()) {
            // Strict comparison here and below: of equal amounts the first entry counts, and its
            // currency with it.
            if (amount < smallestDated) {
                smallestDated = amount;
                smallestDatedCurrency = TextOf(capital->Pénznem);
            }
        } else if (amount > largestUndated) {
            largestUndated = amount;
            largestUndatedCurrency = TextOf(capital->Pénznem);
        }
    }
    // With 5000000 undated and 3000000 dated in the same currency this is a decrease. Equal
    // amounts are not, nor are amounts in different currencies, which cannot be compared.
    return smallestDated < largestUndated && smallestDatedCurrency == largestUndatedCurrency;
}

// ---------------------------------------------------------------------------
// TNévfoglalásiKérelem

TNévfoglalásiKérelem::TNévfoglalásiKérelem(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Takes no firm type and subscribes to nothing, so unlike the other two requests it has no
    // events to take back.
    SetMustKeep(true);
    int P = 0;
    Adatlap = CreateAsMandatory<TAdatlapNévfoglalás>(this, Str(SAdatlap), P, Str(SSzékhelyLegalábbKötelező));
    Névfoglalások = CreateAsMandatory<TNévfoglalások>(this, QStringLiteral("Névfoglalások"), P,
                                                      Str(SElsőElnevezésKötelező));
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// ---------------------------------------------------------------------------
// Whole requests

namespace {

TvkParentedNodeHandler *BuildRequest(IvkXMLHandlerComponent *Root, TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // The request has to come first under the root, hence position 0. Create serves both cases: it
    // takes the element of a loaded file or adds it to a new one.
    int P = 0;
    TvkParentedNodeHandler *request = nullptr;
    switch (Kind) {
    case dtRegistration:
        request = TvkParentedNodeHandler::Create<TCégbejegyzésiKérelem>(Root, SCégbejegyzésiKérelem, P, FirmTypeID);
        break;
    case dtChange:
        request = TvkParentedNodeHandler::Create<TVáltozásbejegyzésiKérelem>(Root, SVáltozásbejegyzésiKérelem, P,
                                                                            FirmTypeID);
        break;
    case dtReservation:
        request = TvkParentedNodeHandler::Create<TNévfoglalásiKérelem>(Root, SNévfoglalásiKérelem, P);
        break;
    case dtNone:
        break;
    }
    // Reached when the kind is dtNone. HasUnexpectedNode is called for the name it finds, to put
    // into the error; its result is not needed, and the name stays empty if the root holds
    // nothing.
    if (!request) {
        QString name;
        HasUnexpectedNode(Root->GetXMLNode(), 0, &name);
        RaiseBadXMLElement(name);
    }
    // A second request or another node after the first is refused.
    CheckNoUnexpectedNode(Root->GetXMLNode(), P);
    return request;
}

} // namespace

TvkDocument *NewCourtFormRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // The caller becomes the owner of the returned pointer. If building fails, the half-made
    // document is deleted here and the exception goes on unchanged.
    auto *document = new TvkDocument(vk::xml::Document::create());
    try {
        IvkXMLHandlerComponent *root = InitCourtFormDocument(document, Kind, FirmTypeID);
        BuildRequest(root, Kind, FirmTypeID);
    } catch (...) {
        delete document;
        throw;
    }
    return document;
}

TvkParentedNodeHandler *BindCourtFormRequest(TvkDocument *Document)
{
    vk::xml::Document &xml = *Document->GetXMLDocument();
    // The root is checked first, so a document of another type fails here, before its kind or firm
    // type is read.
    IvkXMLHandlerComponent *root = GetCourtFormRootHandler(Document);
    const TDocumentType kind = GetVKDocumentType(xml);
    // Has to come before GetFirmTypeID, which reads the firm type from the same XML and would
    // otherwise still see the wildcard.
    if (kind == dtChange)
        ReplaceWildcardFirmForm(xml);
    const TFirmTypeID firmTypeID = GetFirmTypeID(xml);
    Document->SetDocumentType(kind);
    return BuildRequest(root, kind, firmTypeID);
}

std::unique_ptr<TvkDocument> LoadCourtFormRequest(const QString &FileName)
{
    vk::xml::ParseResult parsed = vk::xml::Document::load(FileName);
    // A file that cannot be read as XML and one that does not fit the form both end in
    // ECourtFormLoad, so callers have one type to catch.
    if (!parsed)
        throw ECourtFormLoad(parsed.error);
    auto document = std::make_unique<TvkDocument>(parsed.document);
    document->SetFilename(FileName);
    try {
        BindCourtFormRequest(document.get());
    } catch (const std::exception &e) {
        // The original message is kept in the new exception; the document is released by its
        // unique_ptr as the exception leaves.
        throw ECourtFormLoad(vk::exceptionText(e));
    }
    return document;
}

// ---------------------------------------------------------------------------
// The clean copy handed in

bool ExportCleanCourtForm(TvkDocument &Document, vk::xml::DocumentPtr &CleanXMLDocument,
                          const QString &StylesheetURL)
{
    TXMLCleanerConfig config;
    // The same functions supply the root element of a new request, so the clean copy and a new
    // document name the same namespace and schema.
    config.DocumentNamespace = CourtFormNamespace();
    config.XSDLocation = CourtFormSchemaLocation();
    config.StylesheetURL = StylesheetURL.isEmpty() ? CourtFormStylesheetURL() : StylesheetURL;
    config.NamespacesListResource = Str(SCourtFormNamespacesResource);
    config.PathPrefixesResource = Str(SCourtFormPathPrefixesResource);
    const bool done = TXMLCleaner(config).CloneToCleanXMLDocument(Document, CleanXMLDocument);
    // The clean document is used only after success; on failure it may not have been made, and the
    // caller learns of it from the result.
    if (done)
        StampGeneratorComment(*CleanXMLDocument);
    return done;
}

} // namespace Uvk4XMLGenerator
