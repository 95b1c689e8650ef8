/*
 * Binds the XML of a contract template to a tree of handler objects and back. Each group has a
 * static table that pairs an element name with the member its handler goes into; the constructor
 * runs BuildChildren or BuildAllChildren over that table, so building TSzerződésminta builds the
 * whole tree below it. Members are plain pointers that hold nothing before that step, which is why
 * event hookups, mandatory marks and renumbering come after it in the constructors. Text then
 * moves between nodes and input controls through the handlers, with flags in TCégjegyzés and
 * TEllenjegyezte that stop a change from coming back to its own source.
 */
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4XMLCleanCopy.h"

using vk::xml::Node;

namespace Uvk4SZM {

namespace {

// Handler must not be null. The fill methods use this to tell an element that is still empty from
// one that already has a value.
QString NodeText(TvkNodeHandler *Handler)
{
    return Handler->GetXMLNode().peekText();
}

// The root element of a new document, in the template's namespace.
Node RootElementOf(TvkDocument *Document)
{
    // The root handler calls this from its initializer list, so a missing document raises before
    // any handler exists or is registered.
    if (!Document || !Document->GetXMLDocument())
        throw vk::Exception(SNoOwnerDocument);
    vk::xml::Document &xml = *Document->GetXMLDocument();
    Node root = xml.documentElement();
    if (root.isNull()) {
        root = xml.createElement(Str(SSzerződésMintaNode), GetSchemaPrefix());
        // The count of top-level nodes is also the index after the last one, so comments or
        // processing instructions already in the document stay in front of the new root.
        xml.insertTopLevel(xml.topLevelCount(), root);
    }
    return root;
}

} // namespace

// ---------------------------------------------------------------------------
// Signatories

const TChildDef<TAlrovat_Együttes> TAlrovat_Együttes::Children[] = {
    {.Name = u"EgyikJegyző", .Make = Into<&TAlrovat_Együttes::EgyikJegyző>},
    {.Name = u"MásikJegyző", .Make = Into<&TAlrovat_Együttes::MásikJegyző>},
    {.Name = u"EgyüttJegyzők", .Make = ListInto<&TAlrovat_Együttes::EgyüttJegyzők>},
};

TAlrovat_Együttes::TAlrovat_Együttes(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TAlrovat(ParentHandler, NodeName, Position)
{
    // EgyüttJegyzők is set here, and RenumberStartingAt follows it without a null check, so
    // numbering can run only on a fully built group.
    BuildAllChildren(this, Children);
}

// StartIndex is passed by reference so that one counter can run through several groups. Starting
// at 1, a group of two gets 1 and 2 and leaves 3, from which the next group goes on.
void TAlrovat_Együttes::RenumberStartingAt(int &StartIndex)
{
    // Only the text: the default stays the number the signatory's own list gave it.
    for (int i = 0; i < EgyüttJegyzők->AlrovatCount(); ++i) {
        TvkParentedNodeHandler *sorszám = EgyüttJegyzők->GetAlrovat(i)->Sorszám;
        // The counter moves on for every signatory, even one without a Sorszám handler or with the
        // right number already, so the numbers after it still match the positions in the list.
        const QString number = QString::number(StartIndex++);
        // Signatories whose number is unchanged are left alone, which keeps their computed state
        // and that of their ancestors valid.
        if (sorszám && sorszám->GetXMLNode().peekText() != number) {
            sorszám->GetXMLNode().setText(number);
            sorszám->SetControlValueFromXML();
            // Whether the signatory counts as given may have changed: its state and
            // those above it are computed again when next read. Nothing is told,
            // as this runs inside state updates.
            sorszám->InvalidateState();
            // Climbs from the signatory itself to the top of the tree. An ancestor that is not a
            // TvkNodeHandler is passed over, but the climb goes on beyond it.
            for (IvkXMLHandlerComponent *h = EgyüttJegyzők->GetAlrovat(i); h; h = h->ParentNode())
                if (auto *handler = dynamic_cast<TvkNodeHandler *>(h))
                    handler->InvalidateState();
        }
    }
}

const TChildDef<TCégjegyzés> TCégjegyzés::Children[] = {
    {.Name = u"Önálló", .Make = ListInto<&TCégjegyzés::Önálló>},
    {.Name = u"Együttes", .Make = ListInto<&TCégjegyzés::Együttes>},
};

// The order matters: Együttes must exist before its event is set, and the first renumbering also
// hooks up the lists inside the groups that were loaded. Only then is the position reached by
// BuildChildren used to look for elements that do not belong here.
TCégjegyzés::TCégjegyzés(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int position = 0;
    BuildChildren(this, Children, position);
    // When the list of groups updates its own numbers, the joint signatories in all groups are
    // numbered again, since a group added or removed shifts those behind it.
    Együttes->SetAfterSorszámUpdate(TNotifyEvent(this, &TCégjegyzés::UpdateEgyüttJegyzőkSorszám));
    int start = 1;
    RenumberStartingAt(start);
    CheckNoUnexpectedNode(GetXMLNode(), position);
}

// Runs one counter through all groups: with groups of two and three signatories and StartIndex 1,
// the first gets 1 and 2, the second 3, 4 and 5, and StartIndex ends at 6.
void TCégjegyzés::RenumberStartingAt(int &StartIndex)
{
    // Changing a number may raise the very event that leads back here. Such a nested call returns
    // at once and leaves its StartIndex untouched, as the outer loop is already numbering
    // everything.
    if (FRenumberingRunning)
        return;
    // The destructor clears the flag on every way out, exceptions included. A flag left set would
    // turn every later renumbering into a silent return.
    struct Guard
    {
        bool &flag;
        explicit Guard(bool &f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(FRenumberingRunning);
    for (int i = 0; i < Együttes->AlrovatCount(); ++i) {
        TAlrovat_Együttes *csoport = Együttes->GetAlrovat(i);
        // Set again on each pass because a group created since the last one has a new
        // EgyüttJegyzők list that does not yet report to this object.
        csoport->EgyüttJegyzők->SetAfterSorszámUpdate(TNotifyEvent(this, &TCégjegyzés::UpdateEgyüttJegyzőkSorszám));
        csoport->RenumberStartingAt(StartIndex);
    }
}

// Sender is ignored. Counting restarts at 1 over all groups, since a change in one group shifts
// the numbers in those that follow.
void TCégjegyzés::UpdateEgyüttJegyzőkSorszám(vk::Object *)
{
    int start = 1;
    RenumberStartingAt(start);
}

// ---------------------------------------------------------------------------
// Closing provisions and the countersignature

TEllenjegyezte::TEllenjegyezte(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
}

// An empty result means either that nothing is stored or that decoding raised an exception. The
// exception stops here, so an undecodable element does not break loading a control.
QString TEllenjegyezte::DecodedText() const
{
    const QString stored = GetXMLNode().peekText();
    if (stored.isEmpty())
        return {};
    try {
        return Base64DecodeText(stored, false);
    } catch (const std::exception &) {
        return {};
    }
}

// Outside Base64 mode the base class does the work. In Base64 mode the control gets the decoded
// text while the node keeps the encoded one.
void TEllenjegyezte::SetControlValueFromXML()
{
    if (!FBase64EncodeText) {
        TvkParentedNodeHandler::SetControlValueFromXML();
        return;
    }
    const Node node = GetXMLNode();
    IvkXMLInputControl *control = GetXMLInputControl();
    if (node.isNull() || !node.holdsTextValue() || !control)
        return;
    // If setting the control calls back into SetXMLValueFromControl, the flag makes that call
    // return. Otherwise a text that failed to decode, shown as empty, could be written over the
    // stored one.
    struct Guard
    {
        bool &flag;
        explicit Guard(bool &f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(FSettingBase64Value);
    // An empty element leaves the control as it is.
    if (!node.peekText().isEmpty())
        control->SetXMLValue(DecodedText());
}

// The way back from the control: its plain text is encoded before it is stored. Nothing is written
// while the control is being filled, whether by this class (FSettingBase64Value) or by the base
// class (IsSettingControlValue).
void TEllenjegyezte::SetXMLValueFromControl()
{
    if (!FBase64EncodeText) {
        TvkParentedNodeHandler::SetXMLValueFromControl();
        return;
    }
    Node node = GetXMLNode();
    IvkXMLInputControl *control = GetXMLInputControl();
    if (node.isNull() || FSettingBase64Value || IsSettingControlValue() || !node.holdsTextValue() || !control)
        return;
    const QString encoded = Base64EncodeText(control->GetXMLValue(), false);
    // The comparison is between encoded forms, as that is what the node holds. ChildNodeChanged is
    // raised only for a real difference, so leaving a field unedited does not count as a change.
    if (node.peekText() != encoded) {
        node.setText(encoded);
        ChildNodeChanged();
    }
}

// A new text needs at least the lawyer's name. Lines after the first appear only for values that
// are given: with a name, a place of countersigning and an ID, but no seat or date, the result has
// three lines separated by CR LF.
void TEllenjegyezte::FillCounterSigner(const TCounterSigner &CounterSigner)
{
    QString text = DecodedText();
    if (text.isEmpty() && !CounterSigner.LawyerName.isEmpty()) {
        text = QStringLiteral("Ellenjegyezte: ") + CounterSigner.LawyerName;
        const auto line = [&text](const QString &Label, const QString &Value) {
            if (!Value.isEmpty())
                text += QStringLiteral("\r\n") + Label + Value;
        };
        line(QStringLiteral("Székhelye: "), CounterSigner.LawyerLocation);
        line(QStringLiteral("Ellenjegyzés helye: "), CounterSigner.CountersignLocation);
        line(QStringLiteral("Ellenjegyzés dátuma: "), CounterSigner.CountersignDate);
        line(QStringLiteral("KASZ: "), CounterSigner.LawyerID);
    }
    // A text found in the element is encoded again and stored back, so both cases end in the same
    // steps. Without a text the element is set to empty rather than to an encoded empty string.
    SetXMLNodeText(text.isEmpty() ? QString() : Base64EncodeText(text, false));
    SetControlValueFromXML();
}

// Only KözzétételMódja carries a MandatoryMessage; the date, the countersignature and "KASZ" get
// no such hint from this table.
const TChildDef<TZáróRendelkezések> TZáróRendelkezések::Children[] = {
    {.Name = u"KözzétételMódja", .Make = Into<&TZáróRendelkezések::KözzétételMódja>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Kelt", .Make = Into<&TZáróRendelkezések::Kelt>},
    {.Name = u"Ellenjegyezte", .Make = Into<&TZáróRendelkezések::Ellenjegyezte>},
    {.Name = u"KASZ", .Make = Into<&TZáróRendelkezések::KASZ>},
};

TZáróRendelkezések::TZáróRendelkezések(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                       int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// In Base64 mode the lawyer's ID is a line of the composed text, so the "KASZ" element is not
// touched. In plain mode name and ID have separate elements, each checked on its own: a name
// already there does not keep an empty "KASZ" from being filled.
void TZáróRendelkezések::FillCounterSigner(const TCounterSigner &CounterSigner)
{
    if (Ellenjegyezte->GetBase64EncodeText()) {
        Ellenjegyezte->FillCounterSigner(CounterSigner);
        return;
    }
    // Never over an existing countersignature.
    if (NodeText(Ellenjegyezte).isEmpty()) {
        // The node is set first, because the control is then loaded from it.
        Ellenjegyezte->SetXMLNodeText(CounterSigner.LawyerName);
        Ellenjegyezte->SetControlValueFromXML();
    }
    if (NodeText(KASZ).isEmpty()) {
        KASZ->SetXMLNodeText(CounterSigner.LawyerID);
        KASZ->SetControlValueFromXML();
    }
}

// ---------------------------------------------------------------------------
// Top-level groups

using TÁA = TÁltalánosAdatok;
// A member declared as TRovat does not show what kind of entries it holds; the second argument of
// RovatInto says so, for example TAlrovat_Székhely for the seat but TAlrovat_Cím for premises and
// branches. The name must match the element name in the file exactly, accents included.
const TChildDef<TÁA> TÁA::Children[] = {
    {.Name = u"CégTípus", .Make = Into<&TÁA::CégTípus>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"CégNeveÉsRövidNeve", .Make = Into<&TÁA::CégNeveÉsRövidNeve>, .MandatoryMessage = SRovatKötelező},
    {.Name = u"CégIdegenNeveÉsRövidNeve",
     .Make = RovatInto<&TÁA::CégIdegenNeveÉsRövidNeve, TAlrovat_CégIdegenNeveÉsRövidNeve>},
    {.Name = u"CégSzékhelye", .Make = RovatInto<&TÁA::CégSzékhelye, TAlrovat_Székhely>, .MandatoryMessage = SRovatKötelező},
    {.Name = u"CégTelephelye", .Make = RovatInto<&TÁA::CégTelephelye, TAlrovat_Cím>},
    {.Name = u"CégFióktelepe", .Make = RovatInto<&TÁA::CégFióktelepe, TAlrovat_Cím>},
    {.Name = u"CégTevékenységiKöre", .Make = Into<&TÁA::CégTevékenységiKöre>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"NomenklatúraMódosítás", .Make = Into<&TÁA::NomenklatúraMódosítás>},
    {.Name = u"MűködésBefejezése",
     .Make = RovatInto<&TÁA::MűködésBefejezése, TAlrovat_MűködésBefejezése>,
     .MandatoryMessage = SRovatKötelező},
    {.Name = u"TagokFelelőssége", .Make = Into<&TÁA::TagokFelelőssége>, .MandatoryMessage = SRovatKötelező},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TÁA::Könyvvizsgáló>},
    {.Name = u"TársaságVagyona", .Make = Into<&TÁA::TársaságVagyona>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"TagokTörzsbetétje",
     .Make = RovatInto<&TÁA::TagokTörzsbetétje, TAlrovat_TagokTörzsbetétje>,
     .MandatoryMessage = SRovatKötelező},
    {.Name = u"NyereségFelosztása", .Make = Into<&TÁA::NyereségFelosztása>},
    {.Name = u"Cégvezető", .Make = Into<&TÁA::Cégvezető>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Cégjegyzés", .Make = Into<&TÁA::Cégjegyzés>},
    {.Name = u"ZáróRendelkezések", .Make = Into<&TÁA::ZáróRendelkezések>, .MandatoryMessage = SÉrtékKötelező},
};

TÁltalánosAdatok::TÁltalánosAdatok(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int position = 0;
    // Könyvvizsgáló and the handlers inside it must exist before the two MakeMandatory calls reach
    // through them.
    BuildChildren(this, Children, position);
    // The company's own auditor needs the term of the mandate.
    Könyvvizsgáló->MegbízásKezdete->MakeMandatory(Str(SMegbízásKezdeteKötelező));
    Könyvvizsgáló->MegbízásVége->MakeMandatory(Str(SMegbízásVégeKötelező));
    CheckNoUnexpectedNode(GetXMLNode(), position);
}

using TCFA = TCégformátólFüggőAdatok;
// Groups for several company forms stand side by side here, and no entry carries a
// MandatoryMessage, so this table attaches no hint to the groups that a given form leaves empty.
const TChildDef<TCFA> TCFA::Children[] = {
    {.Name = u"KözkeresetiTársaságTagjai",
     .Make = RovatInto<&TCFA::KözkeresetiTársaságTagjai, TAlrovat_KözkeresetiTársaságTagjai>},
    {.Name = u"BetétiTársaságBeltagja", .Make = RovatInto<&TCFA::BetétiTársaságBeltagja, TAlrovat_BetétiTársaságBeltagja>},
    {.Name = u"BetétiTársaságKültagja", .Make = RovatInto<&TCFA::BetétiTársaságKültagja, TAlrovat_BetétiTársaságKültagja>},
    {.Name = u"KftTagokAdatai", .Make = RovatInto<&TCFA::KftTagokAdatai, TAlrovat_KftTagokAdatai>},
    {.Name = u"EcTagAdatai", .Make = Into<&TCFA::EcTagAdatai>},
    {.Name = u"RészvényesekAdatai", .Make = RovatInto<&TCFA::RészvényesekAdatai, TAlrovat_RészvényesekAdatai>},
    {.Name = u"RészvényÁtruházás", .Make = Into<&TCFA::RészvényÁtruházás>},
    {.Name = u"TagokGyűlése", .Make = Into<&TCFA::TagokGyűlése>},
    {.Name = u"Közgyűlés", .Make = Into<&TCFA::Közgyűlés>},
    {.Name = u"IgazgatóságVezérigazgató", .Make = Into<&TCFA::IgazgatóságVezérigazgató>},
    {.Name = u"BetétiTársaságÜzletvezetésKépviselet", .Make = Into<&TCFA::BetétiTársaságÜzletvezetésKépviselet>},
    {.Name = u"KözkeresetiTársaságÜzletvezetésKépviselet",
     .Make = Into<&TCFA::KözkeresetiTársaságÜzletvezetésKépviselet>},
    {.Name = u"TársaságÜgyvezetője", .Make = RovatInto<&TCFA::TársaságÜgyvezetője, TAlrovat_TársaságÜgyvezetője>},
    {.Name = u"TársaságTaggyűlése", .Make = Into<&TCFA::TársaságTaggyűlése>},
    {.Name = u"TörzsbetétekHatárideje", .Make = Into<&TCFA::TörzsbetétekHatárideje>},
    {.Name = u"Pótbefizetés", .Make = Into<&TCFA::Pótbefizetés>},
    {.Name = u"Üzletrész", .Make = Into<&TCFA::Üzletrész>},
    {.Name = u"KftÜzletrész", .Make = Into<&TCFA::KftÜzletrész>},
    {.Name = u"ÜzletrészÁtruházás", .Make = Into<&TCFA::ÜzletrészÁtruházás>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TCFA::FelügyelőBizottság>},
};

TCégformátólFüggőAdatok::TCégformátólFüggőAdatok(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    BuildAllChildren(this, Children);
}

// ---------------------------------------------------------------------------
// Root

const TChildDef<TSzerződésminta> TSzerződésminta::Children[] = {
    {.Name = u"ÁltalánosAdatok", .Make = MandatoryInto<&TSzerződésminta::ÁltalánosAdatok>},
    {.Name = u"CégformátólFüggőAdatok", .Make = MandatoryInto<&TSzerződésminta::CégformátólFüggőAdatok>},
};

// RootElementOf runs before the base part is built and has already refused a null Document, so the
// body can use the pointer without a check.
TSzerződésminta::TSzerződésminta(TvkDocument *Document)
    : TvkNodeHandler(nullptr, RootElementOf(Document))
{
    // Should anything below fail, the base part's destructor takes this handler
    // out of the document again.
    Document->RegisterNode(GetXMLNode(), this);
    SetMandatory(true);
    // Further children of the root stay in the working document, unbound.
    int position = 0;
    BuildChildren(this, Children, position);
}

// The chain of pointers is complete once the constructor has returned, as each level is built by
// the one above it.
void TSzerződésminta::FillCounterSigner(const TCounterSigner &CounterSigner)
{
    ÁltalánosAdatok->ZáróRendelkezések->FillCounterSigner(CounterSigner);
}

// ---------------------------------------------------------------------------
// Creating, adopting and saving

TSzerződésminta *InitContractTemplateDocument(TvkDocument *Document, const QString &CégTípus)
{
    // Nothing here looks for an existing root: the constructor would adopt it and the next line
    // would replace its CégTípus. That is why the document must come without one. CégTípus can be
    // set only now, since its handler is made during construction.
    auto *root = new TSzerződésminta(Document);
    root->ÁltalánosAdatok->CégTípus->SetXMLNodeText(CégTípus);
    return root;
}

// Both checks must come before the handler is made, because the constructor would create a missing
// root and adopt a foreign one. A null Document or one without XML gives a null node and so raises
// the same exception as a file without a root.
TSzerződésminta *GetContractTemplateRootHandler(TvkDocument *Document)
{
    const Node root = Document && Document->GetXMLDocument() ? Document->GetXMLDocument()->documentElement() : Node();
    if (root.isNull())
        throw ESZMDocument(Str(SNincsGyökérelem));
    // The local name leaves out the prefix, so the root is recognised whatever prefix the file
    // uses.
    if (root.localName() != Str(SSzerződésMintaNode))
        throw ESZMDocument(Str(SGyökérelemNem).arg(Str(SSzerződésMintaNode)));
    return new TSzerződésminta(Document);
}

// A false from BuildCleanXML and an exception from either step both end as false, so callers have
// one result to test. The comment is stamped last because it is placed relative to the root, which
// Target has only after the copy is built.
bool ExportCleanContractTemplate(TvkDocument &Document, vk::xml::Document &Target)
{
    try {
        if (!BuildCleanXML(Document, Target, GetSchemaPrefix(), GetSZMStylesheet(), GetSZMSchemaLocation(),
                           SXsiNamespace))
            return false;
        StampGeneratorComment(Target, TStampPlace::BeforeRoot);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace Uvk4SZM
