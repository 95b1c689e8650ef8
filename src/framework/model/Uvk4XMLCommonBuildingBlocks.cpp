/*
 * Binds handlers to child elements and attributes, and builds sections with repeatable entries on
 * top of them. A child-element handler obtains its node from the parent at a running position,
 * registers it with the document and hands the advanced position back. TRovat owns the order of
 * the entries and keeps the list, the elements, the numbers and the mandatory settings in step.
 * TAlrovat works out its own state and passes requests to continue or discontinue on to its
 * section.
 */
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include "framework/model/UShowingNodeText.h"

#include <algorithm>

using vk::xml::Node;

namespace {

// The changed mark is set by a non-zero number or "True" in any letter case; anything else clears it.
bool TextToBool(const QString &Text)
{
    // Zero clears the mark in any numeric form, such as "0" or "0.0". An empty text is neither a
    // number nor the word, so it clears the mark too.
    bool isNumber = false;
    const double number = Text.toDouble(&isNumber);
    if (isNumber)
        return number != 0;
    return Text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---------------------------------------------------------------------------
// TvkParentedNodeHandler

TvkParentedNodeHandler::TvkParentedNodeHandler(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                               int &Position)
    : TvkNodeHandler(nullptr, Node())
{
    TvkNodeHandler *parent = AsNodeHandler(ParentHandler);
    if (!parent)
        throw vk::Exception(SBadNodeTypeOnAdd);
    const Node parentNode = parent->GetXMLNode();
    Position = SkipCommentsAt(parentNode, Position);
    Node node;
    FCreationMethod = parent->AddOrMoveXMLChildNode(node, NodeName, Position);
    TvkDocument *document = parent->GetOwnerDocument();
    if (!document)
        throw vk::Exception(SNoOwnerDocument);
    // The node is known only now, which is why the base was constructed with a null one.
    // Registering it lets the document find this handler by its node.
    SetXMLNode(node);
    document->RegisterNode(node, this);
    // A position of -1 comes back as the child count, the index just past the last child. Any
    // other moves on by one, 2 to 3, so the result can be used for the next sibling.
    if (Position == -1)
        Position = parentNode.childCount();
    else
        ++Position;
}

TvkParentedNodeHandler::TvkParentedNodeHandler(IvkXMLHandlerComponent *OwnerHandler, const QString &NodeName)
    : TvkNodeHandler(nullptr, Node())
{
    TvkNodeHandler *owner = AsNodeHandler(OwnerHandler);
    Node ownerNode = owner ? owner->GetXMLNode() : Node();
    // One test covers both a missing owner and an owner that is bound to something other than an
    // element.
    if (!ownerNode.isElement())
        RaiseBadXMLElement();
    TvkDocument *document = owner->GetOwnerDocument();
    if (!document)
        throw vk::Exception(SNoOwnerDocument);
    const Node attribute = ownerNode.attributeOrCreate(NodeName);
    SetXMLNode(attribute);
    SetReportToNode(owner);
    document->RegisterNode(attribute, this);
}

int TvkParentedNodeHandler::IndexOfXMLNode()
{
    return GetXMLNode().indexInParent();
}

void TvkParentedNodeHandler::MakeMandatory(const QString &ErrorMessage)
{
    SetMandatoryMessage(ErrorMessage);
    SetMandatory(true);
}

void TvkParentedNodeHandler::MakeConstant(const QString &Value)
{
    SetMandatory(true);
    // Written directly: a constant is no change of the user's.
    GetXMLNode().setText(Value);
    SetDefaultValue(Value);
    // This hook answers OK without a message. SorszámUpdate also looks for it when it decides
    // whether a number is already a constant.
    SetOnQueryState(TQueryState(this, &TvkParentedNodeHandler::ReturnOK));
    InvalidateState();
}

void TvkParentedNodeHandler::ReturnOK(IvkXMLHandlerComponent *Sender)
{
    Sender->SetState(vksOK);
    Sender->SetStateString(QString());
}

// The base check runs first and a disallowed character then overrides its result. A node that is
// neither a text element nor an attribute only gets the error shown in its control; the handler's
// state stays as the base left it.
void TvkParentedNodeHandler::DoQueryState()
{
    TvkNodeHandler::DoQueryState();
    // Only court-form requests check the characters, and only of bound text.
    IvkXMLInputControl *control = GetXMLInputControl();
    if (DocumentType() == dtNone || !control)
        return;
    const Node node = GetXMLNode();
    if (!(node.isTextElement() || node.isAttribute())) {
        control->ShowXMLError(true, SXMLNodeTypeError);
        return;
    }
    if (HasOnlyAllowedCharacters(node.peekText())) {
        control->ShowXMLError(false, QString());
        return;
    }
    SetState(vksError);
    SetErrorSource(true);
    SetStateString(SInvalidCharacter + QStringLiteral(" (") + node.localName() + QStringLiteral(")"));
    control->ShowXMLError(true, GetStateString());
    SetDisplaysStatus(true);
}

// ---------------------------------------------------------------------------
// TvkParentedInputNH

TvkParentedInputNH::TvkParentedInputNH(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                       int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    Változott = CreateAttributed(this, SVáltozott);
}

void TvkParentedInputNH::SetControlValueFromXML()
{
    // Showing the mark is showing too: the control's report of its new look
    // must not write its own form of the value (trimmed, cut to its length).
    const TShowingNodeText Showing;
    TvkParentedNodeHandler::SetControlValueFromXML();
    IvkXMLInputControl *control = GetXMLInputControl();
    auto *tracker = dynamic_cast<IChangeTracker *>(control);
    if (!tracker)
        return;
    if (auto *popup = dynamic_cast<IPopupExtendable *>(control))
        popup->SetExtendedPopup(true);
    tracker->SetVáltozott(Változott && TextToBool(Változott->GetXMLNode().peekText()));
}

// The base writes the value, then the mark is stored as "1" or as an empty text, the two forms
// TextToBool reads back as set and cleared. While a value is being put into the control the mark
// is left alone, so showing a document does not rewrite it.
void TvkParentedInputNH::SetXMLValueFromControl()
{
    TvkParentedNodeHandler::SetXMLValueFromControl();
    auto *tracker = dynamic_cast<IChangeTracker *>(GetXMLInputControl());
    if (!tracker || IsSettingControlValue() || !Változott)
        return;
    // The mark is no change of the value itself: written without a report.
    Változott->GetXMLNode().setText(tracker->GetVáltozott() ? QStringLiteral("1") : QString());
}

// ---------------------------------------------------------------------------
// TDátum

TDátum::TDátum(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedInputNH(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

void TDátum::DoQueryState()
{
    // An empty (unchanged) date gets no date check.
    if (Changed()) {
        const QString text = GetXMLNode().peekText();
        QDate date;
        // The space is tested before parsing, so a date followed by a time is refused whatever the
        // parser would make of it.
        if (text.contains(QLatin1Char(' ')) || !TryParseDateYMD(text, date)) {
            SetState(vksError);
            SetStateString(SBadDate);
        }
    }
    // Called for good and bad dates alike, so the inherited checks also run on a text that failed
    // here.
    TvkParentedInputNH::DoQueryState();
}

// ---------------------------------------------------------------------------
// TRovat

TRovat::TRovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
               TAlrovatClass AlrovatClass, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
    , FAlrovatClass(AlrovatClass)
{
    SetFejléc(Rovatszám, Leírás);
    SetMandatory(AMandatory);
    FStartingNodeNumber = 0;
}

TRovat::~TRovat() = default;

// Entries are created in this separate step, not in the constructor. Without an entry class the
// section gets none, since AddAlrovat would have nothing to call.
void TRovat::AfterConstruction()
{
    TvkParentedNodeHandler::AfterConstruction();
    if (FAlrovatClass)
        InitAlrovatok();
}

// An empty argument leaves its attribute as it is. Each attribute handler is created once, so a
// repeated call changes the constant and does not register a second handler for the same
// attribute.
void TRovat::SetFejléc(const QString &ARovat, const QString &AFejléc)
{
    if (!ARovat.isEmpty()) {
        if (!Rovatszám)
            Rovatszám = CreateAttributed(this, SRovatAttr);
        Rovatszám->MakeConstant(ARovat);
    }
    if (!AFejléc.isEmpty()) {
        if (!Fejléc)
            Fejléc = CreateAttributed(this, SFejlécAttr);
        Fejléc->MakeConstant(AFejléc);
    }
}

int TRovat::CountAlrovatElements() const
{
    const Node node = GetXMLNode();
    // InitAlrovatok asks after every adopted entry of a loaded section: counted
    // again only when the section's children have changed since.
    const quint64 stamp = node.childListStamp();
    // A count of -1 means that nothing has been counted yet. BulkGuard sets it at both ends of the
    // run, so no cached count outlives InitAlrovatok.
    if (FBulkAdding && FAlrovatCount >= 0 && FAlrovatCountNode == node && FAlrovatCountStamp == stamp)
        return FAlrovatCount;
    int count = 0;
    for (Node child = FirstChildOf(node); !child.isNull(); child = NextSiblingOf(child)) {
        if (child.isElementNamed(SAlrovat))
            ++count;
    }
    // Only an element's stamp follows its children.
    if (FBulkAdding && node.isElement()) {
        FAlrovatCountNode = node;
        FAlrovatCountStamp = stamp;
        FAlrovatCount = count;
    }
    return count;
}

int TRovat::IndexAfterLastAlrovat()
{
    // Counted from the last entry's element rather than from the entry count, so
    // a comment among the entries cannot make a new entry adopt an old one.
    if (FAlrovatok.isEmpty())
        return FStartingNodeNumber;
    // With entries at child indexes 0 and 2 and a comment at 1 this gives 3, whereas the entry
    // count would give 2, the last entry's own place. A negative index falls back to the count.
    const int index = FAlrovatok.last()->IndexOfXMLNode();
    return index < 0 ? FStartingNodeNumber + static_cast<int>(FAlrovatok.size()) : index + 1;
}

void TRovat::Adopt(TAlrovat *Alrovat, int ListPosition)
{
    // Any position outside the list, -1 included, appends.
    if (ListPosition < 0 || ListPosition >= FAlrovatok.size())
        FAlrovatok.append(Alrovat);
    else
        FAlrovatok.insert(ListPosition, Alrovat);
    // Keyed by the component pointer, which is what notification() receives. The entry is then
    // found by lookup, without casting down an object that is being destroyed.
    FAlrovatComponents.insert(Alrovat, Alrovat);
    // An entry freed from elsewhere leaves the list.
    freeNotification(Alrovat);
}

void TRovat::InitAlrovatok()
{
    // Entries are only appended here, and each addition renumbers the list:
    // numbering goes on from the last numbered entry instead of from the first
    // (see SorszámUpdate).
    struct BulkGuard
    {
        TRovat &rovat;
        explicit BulkGuard(TRovat &r) : rovat(r)
        {
            rovat.FBulkAdding = true;
            rovat.FNumberedEntries = 0;
            rovat.FLastNumberedEntry = nullptr;
            rovat.FAlrovatCount = -1;
        }
        // Runs even when building an entry throws, so later insertions again renumber from the
        // first entry.
        ~BulkGuard()
        {
            rovat.FBulkAdding = false;
            rovat.FAlrovatCount = -1;
        }
    } guard(*this);
    for (int k = 0; k < GetElsőAlrovatEgység(); ++k) {
        TAlrovat *alrovat = AddAlrovat(FAlrovatok.isEmpty() ? FStartingNodeNumber : IndexAfterLastAlrovat());
        alrovat->SetMandatory(GetMandatory());
    }
    // Adopts every entry of a loaded file.
    while (FAlrovatok.size() < CountAlrovatElements()) {
        // Each round adds FAlrovatEgység entries, which can overshoot: with two entries listed,
        // three elements in the file and a unit of 2, the list ends at four. A unit of 0 adds
        // nothing, and the break keeps that from looping forever.
        const auto before = FAlrovatok.size();
        ContinueLastAlrovat();
        if (FAlrovatok.size() == before)
            break;
    }
    ChildNodeChanged();
}

TAlrovat *TRovat::AddAlrovat(int Position)
{
    int position = Position;
    TAlrovat *alrovat = FAlrovatClass(this, position);
    // Has to come before Adopt(), because it compares the list size with the initial count. With
    // an initial count of 1, the first entry finds a size of 0 and nothing happens; the second
    // finds 1 and the section counts as continued. Adopting first would trigger this on the
    // initial entry itself.
    MakeSingleEntryMandatory();
    alrovat->SetMandatory(GetMandatory());
    Adopt(alrovat, -1);
    const TDocumentType documentType = DocumentType();
    if (alrovat->GetSorszámozott() && (documentType == dtRegistration || documentType == dtNone)) {
        alrovat->Sorszám->MakeConstant(QString::number(FAlrovatok.size()));
        SorszámUpdate();
    }
    return alrovat;
}

TAlrovat *TRovat::InsertNewAlrovat(int Position)
{
    const int count = static_cast<int>(FAlrovatok.size());
    // Position is an index in the entry list, not among the child nodes. Inside the list it is
    // translated to the element of the entry now standing there, so the new one goes in front of
    // it; any other value appends.
    const bool inside = Position >= 0 && Position < count;
    int elementPosition = inside ? FAlrovatok[Position]->IndexOfXMLNode() : IndexAfterLastAlrovat();
    Node node = GetXMLNode();
    // The index can be negative for an entry without a place in the tree, and the starting number
    // can exceed the children present.
    elementPosition = std::clamp(elementPosition, 0, node.childCount());
    // The element is made beforehand so that the entry constructed next binds to a fresh one.
    // Otherwise it could take over the element of the entry already at that position.
    node.insertChild(elementPosition, node.createChildElement(SAlrovat));
    int position = elementPosition;
    TAlrovat *alrovat = FAlrovatClass(this, position);
    MakeSingleEntryMandatory();
    alrovat->SetMandatory(GetMandatory());
    Adopt(alrovat, inside ? Position : -1);
    // The entries behind the new one have moved on by one, so their numbers are brought up to
    // date.
    SorszámUpdate();
    return alrovat;
}

TAlrovat *TRovat::ContinueAlrovat(TAlrovat *Alrovat)
{
    // For the last entry the result equals the list size, which appends. For an entry that is not
    // listed, indexOf() gives -1 and the new entry goes to the front.
    return InsertNewAlrovat(static_cast<int>(FAlrovatok.indexOf(Alrovat)) + 1);
}

void TRovat::ContinueLastAlrovat()
{
    // The position is worked out anew for each entry, because every addition moves the end.
    for (int i = 0; i < FAlrovatEgység; ++i)
        AddAlrovat(IndexAfterLastAlrovat());
}

// Keeps the given entry and removes those after it. The loop runs backwards because RemoveAlrovat
// shortens the list, and the indexes still to be visited must stay valid. An entry that is not
// listed removes nothing.
void TRovat::Discontinue(TAlrovat *Alrovat)
{
    const auto index = FAlrovatok.indexOf(Alrovat);
    if (index >= 0)
        for (auto i = FAlrovatok.size() - 1; i > index; --i)
            RemoveAlrovat(FAlrovatok[i]);
    RestoreEntriesMandatory();
}

void TRovat::RemoveAlrovat(TAlrovat *Alrovat)
{
    if (!Alrovat)
        return;
    // Taken out of the list and the map before RemoveChild(), so a removal notice arriving from
    // there finds nothing left to take out.
    FAlrovatok.removeOne(Alrovat);
    FAlrovatComponents.remove(Alrovat);
    RemoveChild(Alrovat);
    RestoreEntriesMandatory();
    // The removed entry's findings must leave the section's state.
    ChildNodeChanged();
}

void TRovat::MakeSingleEntryMandatory()
{
    // The first further entry is a continuation: the section must now be filled in.
    if (FContinued || FAlrovatok.size() != GetElsőAlrovatEgység())
        return;
    // The setting is saved before it is overwritten. FContinued keeps a further continuation from
    // saving the forced value as if it were the original.
    FOriginalMandatory = GetMandatory();
    FContinued = true;
    SetMandatory(true);
    for (TAlrovat *alrovat : std::as_const(FAlrovatok)) {
        alrovat->SetMandatory(true);
        alrovat->ChildNodeChanged();
    }
}

// Undoes MakeSingleEntryMandatory once the list is back to its initial size. With an initial count
// of 1, going from three entries to two changes nothing; going from two to one brings the saved
// setting back.
void TRovat::RestoreEntriesMandatory()
{
    // Only a section that a continuation made mandatory has a setting to return to.
    if (!FContinued || FAlrovatok.size() > GetElsőAlrovatEgység())
        return;
    FContinued = false;
    SetMandatory(FOriginalMandatory);
    // A copy is walked, so a change to the list during these calls cannot upset the loop.
    const QList<TAlrovat *> entries = FAlrovatok;
    for (TAlrovat *alrovat : entries) {
        alrovat->SetMandatory(FOriginalMandatory);
        alrovat->ChildNodeChanged();
    }
}

void TRovat::SorszámUpdate()
{
    const TDocumentType documentType = DocumentType();
    // Elsewhere the numbers are the user's.
    if (documentType != dtRegistration && documentType != dtNone)
        return;
    // While InitAlrovatok appends, the entries numbered by the previous call
    // still hold their constants (nothing but appending happens in between), so
    // checking them again would find nothing to do.
    int first = 0;
    // If the entry numbered last is no longer at its remembered place, the shortcut is dropped and
    // numbering starts from the first entry.
    if (FBulkAdding && FNumberedEntries > 0 && FNumberedEntries <= FAlrovatok.size()
        && FAlrovatok[FNumberedEntries - 1] == FLastNumberedEntry)
        first = FNumberedEntries;
    for (int i = first; i < FAlrovatok.size(); ++i) {
        TAlrovat *alrovat = FAlrovatok[i];
        TvkParentedNodeHandler *sorszám = alrovat->Sorszám;
        if (!alrovat->GetSorszámozott() || !sorszám)
            continue;
        // Numbers count from one and are shifted by the starting number: the third entry (i = 2)
        // gets 3 with a start of 0 and 5 with a start of 2.
        const QString number = QString::number(i + FStartingNodeNumber + 1);
        // Every insertion renumbers: leave the entries that already hold their constant.
        if (sorszám->GetMandatory() && sorszám->GetDefaultValue() == number
            && sorszám->GetXMLNode().peekText() == number
            && sorszám->GetOnQueryState() == TQueryState(sorszám, &TvkParentedNodeHandler::ReturnOK))
            continue;
        sorszám->MakeConstant(number);
        // MakeConstant writes straight to the node, so the control has to be refreshed separately.
        sorszám->SetControlValueFromXML();
    }
    // This remembers a place in the list, not a tally of numbers written, so entries without
    // numbering are counted as well.
    if (FBulkAdding && !FAlrovatok.isEmpty()) {
        FNumberedEntries = static_cast<int>(FAlrovatok.size());
        FLastNumberedEntry = FAlrovatok.last();
    }
}

// An entry whose number has no valid state may have had that number changed. Duplicates are looked
// for before the base works out the state, because SetDuplikált invalidates the entries whose flag
// changes and their new state has to count in the same pass.
void TRovat::UpdateState()
{
    const bool numberChanged = std::any_of(FAlrovatok.cbegin(), FAlrovatok.cend(), [](TAlrovat *alrovat) {
        return alrovat->Sorszám && !alrovat->Sorszám->StateValid();
    });
    if (numberChanged)
        CheckSorszámDuplicates();
    TvkParentedNodeHandler::UpdateState();
}

// Counts each number first and then flags every entry whose number occurs more than once, which
// also clears flags that no longer apply. Case is ignored, so "1a" and "1A" clash. Empty numbers
// share one key, so two of them count as duplicates as well.
void TRovat::CheckSorszámDuplicates()
{
    auto numberOf = [](TAlrovat *alrovat) {
        return alrovat->Sorszám ? alrovat->Sorszám->GetXMLNode().peekText().toCaseFolded() : QString();
    };
    QHash<QString, int> counts;
    for (TAlrovat *alrovat : std::as_const(FAlrovatok))
        ++counts[numberOf(alrovat)];
    for (TAlrovat *alrovat : std::as_const(FAlrovatok))
        alrovat->SetDuplikált(counts.value(numberOf(alrovat)) > 1);
}

void TRovat::DoQueryState()
{
    TvkParentedNodeHandler::DoQueryState();
    // The base result is replaced in one case only: the section came out irrelevant while its
    // first entry holds a warning. Later entries are not asked.
    if (FWarningTovábbításÜresen && GetState() == vksIrrelevant && !FAlrovatok.isEmpty()
        && FAlrovatok.first()->GetState() == vksWarning) {
        SetState(vksWarning);
        SetStateString(FAlrovatok.first()->GetStateString());
    }
}

void TRovat::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkParentedNodeHandler::notification(AComponent, AOperation);
    // While the section itself is being destroyed, its list and map are left alone.
    if (AOperation != Operation::Remove || isDestroying())
        return;
    // An entry is listed once; searched from the end, where the entries go
    // first when a document is freed.
    if (TAlrovat *alrovat = FAlrovatComponents.take(AComponent))
        if (const qsizetype at = FAlrovatok.lastIndexOf(alrovat); at >= 0)
            FAlrovatok.removeAt(at);
}

// ---------------------------------------------------------------------------
// TAlrovat

TAlrovat::TAlrovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    Sorszám = CreateAttributed(this, SSorszámAttr);
    // The setter makes the number mandatory only if its handler exists, so Sorszám has to be
    // created before this call.
    SetSorszámozott(true);
    Törölve = CreateAttributed(this, STörölveAttr);
    Törölve->SetDefaultValue(SFalse);
    // Every entry carries Törölve="false" until a change request marks it deleted.
    if (Törölve->GetXMLNode().peekText().isEmpty())
        Törölve->GetXMLNode().setText(SFalse);
}

void TAlrovat::SetRovat(TRovat *Value)
{
    FRovat = Value;
    // Kept as a component pointer too, so notification() can compare addresses without converting
    // a section that is being destroyed.
    FRovatComponent = Value;
    if (Value)
        freeNotification(Value);
}

void TAlrovat::SetDuplikált(bool Value)
{
    // Every duplicate check sets this flag on all entries of the section. Without the early
    // return, each check would invalidate entries for which nothing has changed.
    if (Value == FDuplikált)
        return;
    FDuplikált = Value;
    InvalidateState();
}

void TAlrovat::SetSorszámozott(bool Value)
{
    if (Value == FSorszámozott)
        return;
    FSorszámozott = Value;
    if (!Sorszám)
        return;
    if (Value)
        Sorszám->MakeMandatory(SSorszámMandatory);
    else
        Sorszám->SetMandatory(false);
}

// New entries go to the end of the section, even when this one stands in the middle.
void TAlrovat::ContinueAlrovat()
{
    if (FRovat)
        FRovat->ContinueLastAlrovat();
    ChildNodeChanged();
}

void TAlrovat::Discontinue()
{
    if (FRovat)
        FRovat->Discontinue(this);
}

// Gives -1 both without a section and when the section does not list this entry. IsLast,
// NextSibling and TovábbiAlrovatok test for that before they use FRovat. The cast only matches the
// list's pointer type; nothing is modified.
int TAlrovat::Index() const
{
    return FRovat ? static_cast<int>(FRovat->GetAlrovatok().indexOf(const_cast<TAlrovat *>(this))) : -1;
}

bool TAlrovat::IsLast() const
{
    const int index = Index();
    return index >= 0 && index == FRovat->GetAlrovatok().size() - 1;
}

TAlrovat *TAlrovat::NextSibling() const
{
    const int index = Index();
    if (index < 0 || index + 1 >= FRovat->GetAlrovatok().size())
        return nullptr;
    return FRovat->GetAlrovatok().at(index + 1);
}

int TAlrovat::TovábbiAlrovatok() const
{
    const int index = Index();
    // For the second of five entries, 5 - 1 - 1 leaves 3 that follow.
    return index < 0 ? 0 : static_cast<int>(FRovat->GetAlrovatok().size()) - index - 1;
}

void TAlrovat::DoQueryState()
{
    // A repeated number comes before an unfilled entry, so only the duplicate is reported when
    // both apply.
    if (FSorszámozott && FDuplikált) {
        SetState(vksError);
        SetStateString(SSorszámNotUnique);
        return;
    }
    if (GetMandatory() && !Changed()) {
        SetState(vksError);
        SetStateString(FRovat && FRovat->GetAlrovatok().size() > 1 ? SFolytatásNotFilled : SRovatMandatory);
    }
    // Skipped after an error, so that the base check cannot replace the message set above.
    if (GetState() != vksError)
        TvkParentedNodeHandler::DoQueryState();
}

void TAlrovat::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkParentedNodeHandler::notification(AComponent, AOperation);
    // With the section gone, Index() gives -1 and the entry answers as one that stands alone,
    // instead of reaching through a dangling pointer.
    if (AOperation == Operation::Remove && !isDestroying() && AComponent == FRovatComponent) {
        FRovat = nullptr;
        FRovatComponent = nullptr;
    }
}
