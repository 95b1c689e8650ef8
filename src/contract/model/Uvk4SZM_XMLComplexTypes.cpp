/*
 * Binds the elements of the contract's XML to typed handler objects and adds the rules that need
 * several elements at once. A class lists its child elements in a Children table, and its
 * constructor passes that table to the shared build functions; constructors are written out by
 * hand where the plain build is not enough. Lists share TFelsorolásBase, which keeps entry
 * handlers and entry elements in step, numbers the entries by their place in the XML and marks
 * equal numbers. Numbering is repeated at every state update, so it must leave unchanged entries
 * alone. Rules live in DoQueryState overrides, which set their own error before calling the
 * inherited method.
 */
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "framework/model/UTextUtils.h"

#include <QHash>

using vk::xml::Node;

namespace Uvk4SZM {

namespace {

// The running-position constructor of a group or entry built from its table.
#define SZM_BUILD(Class, Base)                                                                                  \
    Class::Class(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)                \
        : Base(ParentHandler, NodeName, Position)                                                              \
    {                                                                                                          \
        BuildAllChildren(this, Children);                                                                      \
    }

// Serves as the default of a TEÁOR_08 row, so an element still holding exactly these blanks counts
// as unchanged, and so as not given.
constexpr char16_t SNégyÜres[] = u"    ";

// Given, as the rules mean it: the element holds something that differs from its default.
bool Given(TvkNodeHandler *Handler)
{
    // A null handler counts as not given, so the rules can ask without checking first.
    return Handler && Handler->Changed();
}

// A rule that checks this first does not replace an error found earlier: it speaks up when the
// handler is so far OK or has just a warning.
bool Usable(TvkNodeHandler *Handler)
{
    const TvkState state = Handler->GetState();
    return state == vksOK || state == vksWarning;
}

// Overwrites whatever state and text the handler had; a caller that must not hide an earlier error
// has to ask Usable beforehand.
void SetRuleError(TvkNodeHandler *Handler, const char16_t *Message)
{
    Handler->SetState(vksError);
    Handler->SetStateString(Str(Message));
}

} // namespace

// ---------------------------------------------------------------------------
// TFelsorolásBase

TFelsorolásBase::TFelsorolásBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                                 TFelsorolásEntryClass AlrovatClass, const QString &AlrovatNodeName)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
    , FAlrovatNodeName(AlrovatNodeName)
    , FAlrovatClass(AlrovatClass)
{
    // The class and node name of the entries must already be set, as the fill uses both; the
    // initialiser list has done that by now.
    InitAlrovatok();
}

TFelsorolásBase::~TFelsorolásBase()
{
    // Dropped first, so that nothing done during the rest of the teardown can call the owner back
    // through it.
    FAfterSorszámUpdate = TNotifyEvent();
    FAlrovatClass = nullptr;
    FAlrovatNodeName.clear();
}

void TFelsorolásBase::InitAlrovatok()
{
    // One entry per entry element, at least one. Anything after an entry that is
    // neither a comment nor another entry refuses the file: entries are made only
    // for entry elements, so a foreign node cannot keep the fill going.
    const Node node = GetXMLNode();
    // One variable serves all the entries in turn. It counts within the list element and has
    // nothing to do with the constructor's Position, which belongs to the parent.
    int position = 0;
    for (;;) {
        TAlrovat *alrovat = FAlrovatClass(this, FAlrovatNodeName, position);
        FAlrovatok.append(alrovat);
        // Asks to be told when the entry is freed, so notification can take it out of the list.
        freeNotification(alrovat);
        Node next = NextSiblingOf(alrovat->GetXMLNode());
        while (!next.isNull() && next.isComment())
            next = NextSiblingOf(next);
        const bool more = !next.isNull();
        // The name passed on is that of the offending element; a node that is no element has none,
        // so an empty string goes instead.
        if (more && !(next.isElement() && next.localName() == FAlrovatNodeName))
            RaiseBadXMLElement(next.isElement() ? next.localName() : QString());
        // In an optional list a last entry may stay empty, but one that is followed by another may
        // not. With three entries in an optional list the first two become mandatory and the third
        // does not; a single entry stays optional. In a mandatory list all of them are mandatory.
        if (GetMandatory() || more)
            alrovat->MakeMandatory(Str(SRovatKötelező));
        if (!more)
            break;
    }
    // Numbering waits until the list is complete, because it walks the XML children and the
    // handlers side by side.
    SorszámUpdate();
}

// Inserts before the entry at Index, or appends when Index is outside the list, negative values
// included. The XML element is made first and the handler after it, since the handler is given the
// place of an element that must already be there. The numbers are brought up to date before the
// change is reported, so whoever reacts to ChildNodeChanged finds the new numbering.
TAlrovat *TFelsorolásBase::AddAlrovat(int Index)
{
    const int count = AlrovatCount();
    const bool inside = Index >= 0 && Index < count;
    Node node = GetXMLNode();
    // Right after the last entry's element rather than at the entry count, so a
    // comment among the entries cannot put the new one before an old one.
    int at = inside ? FAlrovatok[Index]->IndexOfXMLNode()
                    : (count > 0 ? FAlrovatok.last()->IndexOfXMLNode() + 1 : node.childCount());
    // Keeps the insertion place within the children the element has now, whatever index the
    // entry's node reported.
    at = std::clamp(at, 0, node.childCount());
    node.insertChild(at, node.createChildElement(FAlrovatNodeName));
    // The handler gets its own copy of the place, so moving it on leaves the insertion index
    // untouched.
    int position = at;
    TAlrovat *alrovat = FAlrovatClass(this, FAlrovatNodeName, position);
    // The handler takes the same place in the list as its element has among the entries.
    // SorszámUpdate relies on this shared order to number everything in one walk.
    if (inside)
        FAlrovatok.insert(Index, alrovat);
    else
        FAlrovatok.append(alrovat);
    freeNotification(alrovat);
    SorszámUpdate();
    ChildNodeChanged();
    return alrovat;
}

// Adds an entry right after the given one. For the last entry the index equals the count, so the
// new one is appended. An entry that is not in the list has index -1, which becomes 0, so the new
// entry goes to the front.
TAlrovat *TFelsorolásBase::ContinueAlrovat(TAlrovat *Alrovat)
{
    return AddAlrovat(static_cast<int>(FAlrovatok.indexOf(Alrovat)) + 1);
}

// Makes the number a constant of the entry and then brings the bound control in line with the XML.
// Entry classes without a Sorszám are left out.
void TFelsorolásBase::Number(TAlrovat *Alrovat, int Value)
{
    TvkParentedNodeHandler *sorszám = Alrovat->Sorszám;
    if (!sorszám)
        return;
    // All four parts have to agree before the work is skipped: mandatory, default, text in the XML
    // and the query handler that answers OK. If one was changed from elsewhere, the constant is
    // set again.
    const QString number = QString::number(Value);
    // Renumbering runs at every state update: an entry that already holds its constant is left alone.
    if (sorszám->GetMandatory() && sorszám->GetDefaultValue() == number && sorszám->GetXMLNode().peekText() == number
        && sorszám->GetOnQueryState() == TQueryState(sorszám, &TvkParentedNodeHandler::ReturnOK))
        return;
    sorszám->MakeConstant(number);
    sorszám->SetControlValueFromXML();
}

void TFelsorolásBase::SorszámUpdate()
{
    // The number is the entry's index among all child nodes of the list element
    // (comments count) plus SorszámKezdete; one walk over the children finds them.
    const Node node = GetXMLNode();
    // The walk moves to the next entry handler after the current one's element has been met. With
    // children comment, A, comment, B and a start of 1, A is at index 1 and gets 2, B is at index
    // 3 and gets 4: numbers rise but may have gaps.
    const int count = AlrovatCount();
    int k = 0;
    int index = 0;
    for (Node child = FirstChildOf(node); !child.isNull() && k < count; child = NextSiblingOf(child), ++index) {
        if (child == FAlrovatok[k]->GetXMLNode()) {
            Number(FAlrovatok[k], index + FSorszámKezdete);
            ++k;
        }
    }
    // Entries the walk did not meet in list order look up their own index, which costs a search
    // for each but gives the same kind of number.
    for (; k < count; ++k)
        Number(FAlrovatok[k], FAlrovatok[k]->IndexOfXMLNode() + FSorszámKezdete);
    // Called after every run, whether or not a number changed; TÜzletrész hangs the numbering of
    // its second list on this.
    if (FAfterSorszámUpdate)
        FAfterSorszámUpdate(this);
}

// Null and entries of other lists are ignored. The handler leaves FAlrovatok before RemoveChild
// gets it, so the list never holds an entry that is being removed. Numbers are not renewed
// directly here; UpdateState does that.
void TFelsorolásBase::RemoveAlrovat(TAlrovat *Alrovat)
{
    if (!Alrovat || !FAlrovatok.removeOne(Alrovat))
        return;
    RemoveChild(Alrovat);
    ChildNodeChanged();
}

// Cuts the list off after the given entry, which itself stays. An entry that is not in the list
// changes nothing.
void TFelsorolásBase::Discontinue(TAlrovat *Alrovat)
{
    const auto index = FAlrovatok.indexOf(Alrovat);
    if (index < 0)
        return;
    // Goes from the back, so each removal leaves the indexes still to be visited as they were.
    for (auto i = FAlrovatok.size() - 1; i > index; --i)
        RemoveAlrovat(FAlrovatok[i]);
}

// Throws on a bad index instead of returning null, so callers may use the result without a check.
TAlrovat *TFelsorolásBase::GetAlrovat(int Index) const
{
    if (Index < 0 || Index >= FAlrovatok.size())
        throw vk::Exception(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return FAlrovatok[Index];
}

// Compares the number text found in the XML, not the position in the list. It walks the whole list
// for one entry; MarkDuplikált answers the same question for all entries in two passes.
bool TFelsorolásBase::IsDuplikált(TAlrovat *Alrovat) const
{
    const QString number = Alrovat->Sorszám ? Alrovat->Sorszám->GetXMLNode().peekText() : QString();
    for (TAlrovat *other : FAlrovatok)
        if (other != Alrovat && other->Sorszám && other->Sorszám->GetXMLNode().peekText() == number)
            return true;
    return false;
}

void TFelsorolásBase::MarkDuplikált()
{
    // Counted once: a long list must not compare every pair.
    QHash<QString, int> counts;
    // The first pass counts how often each number text occurs and the second marks entries whose
    // text occurred more than once. With numbers 1, 2, 2 the last two are marked and the first is
    // cleared. An entry without a Sorszám is never marked.
    for (TAlrovat *alrovat : std::as_const(FAlrovatok))
        if (alrovat->Sorszám)
            ++counts[alrovat->Sorszám->GetXMLNode().peekText()];
    for (TAlrovat *alrovat : std::as_const(FAlrovatok))
        alrovat->SetDuplikált(alrovat->Sorszám && counts.value(alrovat->Sorszám->GetXMLNode().peekText()) > 1);
}

void TFelsorolásBase::UpdateState()
{
    // The order matters: marking reads the number texts, so they must be renewed first, and the
    // inherited update must find both the numbers and the marks already set.
    SorszámUpdate();
    MarkDuplikált();
    TvkParentedNodeHandler::UpdateState();
}

void TFelsorolásBase::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkParentedNodeHandler::notification(AComponent, AOperation);
    // While the list itself is being destroyed its entries go too, and there is no point in
    // keeping FAlrovatok tidy.
    if (AOperation != Operation::Remove || isDestroying())
        return;
    // An entry freed from elsewhere leaves the list.
    for (qsizetype i = FAlrovatok.size() - 1; i >= 0; --i)
        if (static_cast<vk::Component *>(FAlrovatok[i]) == AComponent) {
            // An entry taken out through RemoveAlrovat has left the list before and is not found
            // here. An entry is held once, so the search can stop at the first hit.
            FAlrovatok.removeAt(i);
            break;
        }
}

// ---------------------------------------------------------------------------
// Groups of one "Érték"

const TChildDef<TÉrtékCsoport> TÉrtékCsoport::Children[] = {
    {.Name = u"Érték", .Make = Into<&TÉrtékCsoport::Érték>, .MandatoryMessage = SÉrtékKötelező},
};
// The smallest kind of group: one element wrapping a single Érték, which carries a mandatory
// message.
SZM_BUILD(TÉrtékCsoport, TvkParentedNodeHandler)

// ---------------------------------------------------------------------------
// Company name, seat, sites and activities

using TC = TSZM_TagoltCím;
// A row ties an element name in the XML to a member, and the two need not agree: the element Ker
// fills the member Kerület. Renaming a member is harmless to saved documents, while changing a
// Name is not.
const TChildDef<TC> TC::Children[] = {
    {.Name = u"Ország", .Make = Into<&TC::Ország>},       {.Name = u"Irsz", .Make = Into<&TC::Irsz>},
    {.Name = u"Hely", .Make = Into<&TC::Hely>},           {.Name = u"Ker", .Make = Into<&TC::Kerület>},
    {.Name = u"Terület", .Make = Into<&TC::Terület>},     {.Name = u"Jelleg", .Make = Into<&TC::Jelleg>},
    {.Name = u"Hsz", .Make = Into<&TC::Hsz>},             {.Name = u"Épület", .Make = Into<&TC::Épület>},
    {.Name = u"Lépcsőház", .Make = Into<&TC::Lépcsőház>}, {.Name = u"Szint", .Make = Into<&TC::Szint>},
    {.Name = u"Ajtó", .Make = Into<&TC::Ajtó>},
};
// No row has a mandatory message. Where an address is required, the message sits on the TagoltCím
// row of the group that holds it, so the same class serves required and optional addresses.
SZM_BUILD(TSZM_TagoltCím, TvkParentedNodeHandler)

const TChildDef<TCégNeveÉsRövidNeve> TCégNeveÉsRövidNeve::Children[] = {
    {.Name = u"Cégnév", .Make = Into<&TCégNeveÉsRövidNeve::CégNév>},
    {.Name = u"RövidNév", .Make = Into<&TCégNeveÉsRövidNeve::RövidNév>},
};
// The element is Cégnév, the member CégNév; element names are compared as written, so the
// difference in case has to stay.
SZM_BUILD(TCégNeveÉsRövidNeve, TvkParentedNodeHandler)

const TChildDef<TAlrovat_CégIdegenNeveÉsRövidNeve> TAlrovat_CégIdegenNeveÉsRövidNeve::Children[] = {
    {.Name = u"Cégnév", .Make = Into<&TAlrovat_CégIdegenNeveÉsRövidNeve::CégNév>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"RövidNév",
     .Make = Into<&TAlrovat_CégIdegenNeveÉsRövidNeve::RövidNév>,
     .MandatoryMessage = SÉrtékKötelező},
};
// Both names carry the message here, whereas TCégNeveÉsRövidNeve has the same two rows without
// one.
SZM_BUILD(TAlrovat_CégIdegenNeveÉsRövidNeve, TAlrovat)

const TChildDef<TÜgyintézésHelye> TÜgyintézésHelye::Children[] = {
    {.Name = u"Érték", .Make = MandatoryInto<&TÜgyintézésHelye::Érték>},
    {.Name = u"TagoltCím", .Make = Into<&TÜgyintézésHelye::Cím>},
};
// The two ways of making a child are mixed: Érték is made through MandatoryInto and the address
// through plain Into, so this table asks for no address by itself.
SZM_BUILD(TÜgyintézésHelye, TvkParentedNodeHandler)

const TChildDef<TAlrovat_Székhely> TAlrovat_Székhely::Children[] = {
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_Székhely::Cím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"ÜgyintézésHelye", .Make = MandatoryInto<&TAlrovat_Székhely::ÜgyintézésHelye>},
};
// The seat needs its address, and the ÜgyintézésHelye group is made through MandatoryInto. That
// group holds a second address of its own, which is a separate TagoltCím one level deeper.
SZM_BUILD(TAlrovat_Székhely, TAlrovat)

const TChildDef<TAlrovat_Cím> TAlrovat_Cím::Children[] = {
    {.Name = u"TagoltCím", .Make = Into<&TAlrovat_Cím::Cím>, .MandatoryMessage = SCímKötelező},
};
// The same required address row as in TAlrovat_Székhely, without the ÜgyintézésHelye group.
SZM_BUILD(TAlrovat_Cím, TAlrovat)

const TChildDef<TFőtevékenység> TFőtevékenység::Children[] = {
    {.Name = u"TEÁOR_08", .Make = MandatoryInto<&TFőtevékenység::TEÁOR_08>},
    {.Name = u"TevékenységiKörMegnevezés",
     .Make = Into<&TFőtevékenység::TevékenységiKörMegnevezés>,
     .MandatoryMessage = SMegnevezésKötelező,
     .Flags = cfXMLInput},
};
// The code is made through MandatoryInto, the name has its own message. The name alone carries
// cfXMLInput, as it does in the entries of further activities.
SZM_BUILD(TFőtevékenység, TvkParentedNodeHandler)

const TChildDef<TAlrovat_CégTevékenységiKöre> TAlrovat_CégTevékenységiKöre::Children[] = {
    // Four blanks are the four empty code boxes: no code given.
    {.Name = u"TEÁOR_08", .Make = MandatoryInto<&TAlrovat_CégTevékenységiKöre::TEÁOR_08>, .DefaultValue = SNégyÜres},
    {.Name = u"TevékenységiKörMegnevezés",
     .Make = Into<&TAlrovat_CégTevékenységiKöre::TevékenységiKörMegnevezés>,
     .MandatoryMessage = SMegnevezésKötelező,
     .Flags = cfXMLInput},
    {.Name = u"Közhasznú", .Make = Into<&TAlrovat_CégTevékenységiKöre::Közhasznú>},
};
// Differs from TFőtevékenység in two ways: the code has a default of four blanks, so it may be
// left open, and there is a Közhasznú row. A change to the shared rows usually belongs in both
// tables.
SZM_BUILD(TAlrovat_CégTevékenységiKöre, TAlrovat)

const TChildDef<TCégTevékenységiKöre> TCégTevékenységiKöre::Children[] = {
    {.Name = u"Főtevékenység", .Make = Into<&TCégTevékenységiKöre::Főtevékenység>},
    {.Name = u"Felsorolás", .Make = ListInto<&TCégTevékenységiKöre::Felsorolás>},
};
// One group for the main activity and a list for the others. RemoveFromTevékenységiKörList goes
// through them in this same order and relies on both being there.
SZM_BUILD(TCégTevékenységiKöre, TvkParentedNodeHandler)

void TCégTevékenységiKöre::RemoveFromTevékenységiKörList(TTevékenységiKörList &List)
{
    // Matched on the name alone, exactly.
    const auto remove = [&List](TvkNodeHandler *Kód, TvkNodeHandler *Megnevezés) {
        // The texts from the document are trimmed, those in the list are compared as they stand.
        TRTevékenységiKör record;
        record.TEÁOR = TrimSpacesAndControls(Kód->GetXMLNode().peekText());
        record.Megnevezés = TrimSpacesAndControls(Megnevezés->GetXMLNode().peekText());
        for (qsizetype i = 0; i < List.size(); ++i)
            if (List.at(i).Megnevezés == record.Megnevezés) {
                // One document activity removes at most one list entry. If the list holds A, A, B
                // and the document has A once, A and B remain; if it has A twice, just B remains.
                List.removeAt(i);
                break;
            }
    };
    // The main activity takes its match first, then the entries in list order.
    remove(Főtevékenység->TEÁOR_08, Főtevékenység->TevékenységiKörMegnevezés);
    for (int i = 0; i < Felsorolás->AlrovatCount(); ++i) {
        TAlrovat_CégTevékenységiKöre *entry = Felsorolás->GetAlrovat(i);
        remove(entry->TEÁOR_08, entry->TevékenységiKörMegnevezés);
    }
}

const TChildDef<TAlrovat_MűködésBefejezése> TAlrovat_MűködésBefejezése::Children[] = {
    {.Name = u"Érték", .Make = Into<&TAlrovat_MűködésBefejezése::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"BefejezésIdeje", .Make = Into<&TAlrovat_MűködésBefejezése::BefejezésIdeje>},
};
// The value carries a message but BefezésIdeje has none, so this table accepts an entry without a
// time.
SZM_BUILD(TAlrovat_MűködésBefejezése, TAlrovat)

// ---------------------------------------------------------------------------
// Persons, companies and the auditor

const TChildDef<TLakóhelyType> TLakóhelyType::Children[] = {
    {.Name = u"TagoltCím", .Make = Into<&TLakóhelyType::TagoltCím>, .MandatoryMessage = SCímKötelező},
};
// A residence group is optional where TSzemélymutató uses it, but its address row has a message of
// its own.
SZM_BUILD(TLakóhelyType, TvkParentedNodeHandler)

const TChildDef<TSzemélymutató> TSzemélymutató::Children[] = {
    {.Name = u"Név", .Make = Into<&TSzemélymutató::Név>, .MandatoryMessage = SSzemélyNeveKötelező},
    {.Name = u"SzületésiHely", .Make = Into<&TSzemélymutató::SzületésiHely>},
    {.Name = u"SzületésiIdő", .Make = Into<&TSzemélymutató::SzületésiIdő>},
    {.Name = u"AnyjaNeve", .Make = Into<&TSzemélymutató::AnyjaNeve>, .MandatoryMessage = SSzemélyAnyjaNeveKötelező},
    {.Name = u"Lakóhely", .Make = Into<&TSzemélymutató::Lakóhely>},
    {.Name = u"KülföldiLakóhely", .Make = Into<&TSzemélymutató::KülföldiLakóhely>},
};
// Neither of the two residence rows has a message, because one of them is enough. That either-or
// cannot be said in the table and is checked in DoQueryState.
SZM_BUILD(TSzemélymutató, TvkParentedNodeHandler)

void TSzemélymutató::SzületésiHelyÉsIdő(QString &Text)
{
    // Replaces the previous content of Text. Place "Pécs" gives "Pécs, " followed by the time
    // text, while an empty place gives the time text alone, without a leading comma.
    const QString hely = TrimSpacesAndControls(SzületésiHely->GetXMLNode().peekText());
    Text = hely;
    if (!hely.isEmpty())
        Text += QStringLiteral(", ");
    Text += TrimSpacesAndControls(SzületésiIdő->GetXMLNode().peekText());
}

void TSzemélymutató::DoQueryState()
{
    // One residence is enough, home or foreign, and giving both is accepted. The rule is skipped
    // when the group already has an error, so the more basic message stays visible.
    if (Usable(this) && !Given(Lakóhely) && !Given(KülföldiLakóhely))
        SetRuleError(this, SLakóhelyKötelező);
    // Called last, so the inherited query runs with the rule's result already set.
    TvkParentedNodeHandler::DoQueryState();
}

const TChildDef<TTermészetesSzemély> TTermészetesSzemély::Children[] = {
    {.Name = u"Személymutató",
     .Make = Into<&TTermészetesSzemély::Személymutató>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
};
// A wrapper with a single row: the personal data sit one level deeper, in Személymutató, with the
// message about missing data attached here.
SZM_BUILD(TTermészetesSzemély, TvkParentedNodeHandler)

TCégjegyzékszám::TCégjegyzékszám(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedInputNH(ParentHandler, NodeName, Position)
{
    // The same setting that the activity names get through a flag in their tables; this class has
    // no table, so it is made in the constructor.
    SetXMLInput(true);
}

void TCégjegyzékszám::DoQueryState()
{
    // Only a given value is tested, so blanks belonging to an untouched default raise nothing.
    // After that a single blank anywhere in the text is enough for the error. Unlike the group
    // rules this one does not ask Usable first, so it replaces an earlier state.
    if (Given(this) && GetXMLNode().peekText().contains(QLatin1Char(' '))) {
        SetRuleError(this, SCégjegyzékszámHibás);
        // Marks this input itself as the origin of the error; the group rules in this code do not
        // do so.
        SetErrorSource(true);
    }
    TvkParentedInputNH::DoQueryState();
}

const TChildDef<TKépviselőAdatai> TKépviselőAdatai::Children[] = {
    {.Name = u"Név", .Make = Into<&TKépviselőAdatai::Név>, .MandatoryMessage = SSzemélyNeveKötelező},
    {.Name = u"AnyjaNeve", .Make = Into<&TKépviselőAdatai::AnyjaNeve>, .MandatoryMessage = SSzemélyAnyjaNeveKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TKépviselőAdatai::TagoltCím>, .MandatoryMessage = SCímKötelező},
};
// An entry whose three rows all carry a message, each with its own wording for name, mother's name
// and address.
SZM_BUILD(TKépviselőAdatai, TAlrovat)

const TChildDef<TCégAzonosító> TCégAzonosító::Children[] = {
    {.Name = u"Cégjegyzékszám", .Make = Into<&TCégAzonosító::Cégjegyzékszám>},
    {.Name = u"NyilvántartásiSzám", .Make = Into<&TCégAzonosító::NyilvántartásiSzám>},
    {.Name = u"KülföldiNyilvántartásiSzám", .Make = Into<&TCégAzonosító::KülföldiNyilvántartásiSzám>},
    {.Name = u"KülföldiNyilvántartóHatóságNeve", .Make = Into<&TCégAzonosító::KülföldiNyilvántartóHatóságNeve>},
    {.Name = u"Név", .Make = Into<&TCégAzonosító::Név>, .MandatoryMessage = SCégNeveKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TCégAzonosító::TagoltCím>, .MandatoryMessage = SCégCímeKötelező},
    {.Name = u"KépviseletreJogosultak",
     .Make = ListInto<&TCégAzonosító::KépviseletreJogosultak, SKépviselőAdataiNode>},
};
// The registration rows have no messages, since a company is identified in one of several ways;
// DoQueryState checks the combination. The list names its entry element explicitly through
// SKépviselőAdataiNode, while the other lists in these tables pass no name.
SZM_BUILD(TCégAzonosító, TvkParentedNodeHandler)

void TCégAzonosító::DoQueryState()
{
    if (Usable(this)) {
        const bool külföldiSzám = Given(KülföldiNyilvántartásiSzám);
        const bool külföldiHatóság = Given(KülföldiNyilvántartóHatóságNeve);
        // Three ways of identifying are counted, and the foreign number and authority together
        // make one. Cégjegyzékszám with NyilvántartásiSzám gives 2 and the first error. A foreign
        // number alone gives 1, passes the count and fails the test that both foreign parts belong
        // together. With Cégjegyzékszám and a foreign number alone the count is 2, so the first
        // message wins. Nothing given counts 0 and is no error here.
        const int ways = int(Given(Cégjegyzékszám)) + int(Given(NyilvántartásiSzám))
                         + int(külföldiSzám || külföldiHatóság);
        if (ways >= 2)
            SetRuleError(this, SAzonosításiMódok);
        else if (külföldiSzám != külföldiHatóság)
            SetRuleError(this, SKülföldiNyilvántartásEgyütt);
    }
    TvkParentedNodeHandler::DoQueryState();
}

const TChildDef<TCégmutató> TCégmutató::Children[] = {
    {.Name = u"CégAzonosító",
     .Make = Into<&TCégmutató::CégAzonosító>,
     .MandatoryMessage = SNemTermészetesSzemélyAdataiKötelező},
};
// Wraps CégAzonosító much as TTermészetesSzemély wraps Személymutató, with its own message for
// missing data.
SZM_BUILD(TCégmutató, TvkParentedNodeHandler)

const TChildDef<TAlrovat_Név> TAlrovat_Név::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_Név::Név>, .MandatoryMessage = SNévKötelező},
};
// An entry that is just a required name.
SZM_BUILD(TAlrovat_Név, TAlrovat)

const TChildDef<TNévTagoltCím> TNévTagoltCím::Children[] = {
    {.Name = u"Név", .Make = Into<&TNévTagoltCím::Név>, .MandatoryMessage = SNévKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TNévTagoltCím::TagoltCím>, .MandatoryMessage = SCímKötelező},
};
// The same two required parts as a name and address pair, but as a group and not as a list entry:
// its base is TvkParentedNodeHandler, so it has no Sorszám numbering.
SZM_BUILD(TNévTagoltCím, TvkParentedNodeHandler)

const TChildDef<TMegbízásIdeje> TMegbízásIdeje::Children[] = {
    {.Name = u"Érték", .Make = Into<&TMegbízásIdeje::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Kezdete", .Make = Into<&TMegbízásIdeje::Kezdete>},
    {.Name = u"Vége", .Make = Into<&TMegbízásIdeje::Vége>},
};
// Érték has a message while start and end have none, so the table cannot tell when a start or end
// is needed.
SZM_BUILD(TMegbízásIdeje, TvkParentedNodeHandler)

const TChildDef<THelyettes> THelyettes::Children[] = {
    {.Name = u"Személymutató",
     .Make = Into<&THelyettes::Személymutató>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
};
// The personal data are required inside this group; whether the group itself is needed is said by
// the table that holds it, as TKönyvvizsgáló does.
SZM_BUILD(THelyettes, TvkParentedNodeHandler)

const TChildDef<TSzemélyiFelelős> TSzemélyiFelelős::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TSzemélyiFelelős::Személymutató>},
    {.Name = u"KamaraiNyilvántartásiSzám", .Make = Into<&TSzemélyiFelelős::KamaraiNyilvántartásiSzám>},
};
// Both rows are without a message, unlike the Személymutató row of THelyettes.
SZM_BUILD(TSzemélyiFelelős, TvkParentedNodeHandler)

const TChildDef<TKönyvvizsgáló> TKönyvvizsgáló::Children[] = {
    {.Name = u"ÁllandóKönyvvizsgáló", .Make = Into<&TKönyvvizsgáló::ÁllandóKönyvvizsgáló>},
    {.Name = u"Személymutató", .Make = Into<&TKönyvvizsgáló::Személymutató>},
    {.Name = u"KamaraiNyilvántartásiSzám", .Make = Into<&TKönyvvizsgáló::KamaraiNyilvántartásiSzám>},
    {.Name = u"Cégmutató", .Make = Into<&TKönyvvizsgáló::Cégmutató>},
    {.Name = u"SzemélyiFelelős", .Make = Into<&TKönyvvizsgáló::SzemélyiFelelős>},
    {.Name = u"Helyettes", .Make = Into<&TKönyvvizsgáló::Helyettes>, .MandatoryMessage = SHelyettesKötelező},
    {.Name = u"MegbízásKezdete", .Make = Into<&TKönyvvizsgáló::MegbízásKezdete>},
    {.Name = u"MegbízásVége", .Make = Into<&TKönyvvizsgáló::MegbízásVége>},
};
// Holds the rows of an auditor who is a person and of one that is a company side by side, and all
// of them are built whichever is used. The Helyettes row alone carries a message. Nothing in this
// table makes Személymutató and Cégmutató exclude each other.
SZM_BUILD(TKönyvvizsgáló, TvkParentedNodeHandler)

// ---------------------------------------------------------------------------
// Members, capital and contributions

const TChildDef<TAlrovat_TagBase> TAlrovat_TagBase::Children[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&TAlrovat_TagBase::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = Into<&TAlrovat_TagBase::Cégmutató>},
};
// Person and company handlers both exist in each entry, and neither row has a message, so the
// table takes no side between them.
SZM_BUILD(TAlrovat_TagBase, TAlrovat)

const TChildDef<TAlrovat_SzavazóTagBase> TAlrovat_SzavazóTagBase::Children[] = {
    {.Name = u"SzavazatiJogMértéke", .Make = Into<&TAlrovat_SzavazóTagBase::SzavazatiJogMértéke>},
    {.Name = u"TermészetesSzemély", .Make = Into<&TAlrovat_SzavazóTagBase::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = Into<&TAlrovat_SzavazóTagBase::Cégmutató>},
};
// Has its own complete table, with SzavazatiJogMértéke ahead of the two rows that TAlrovat_TagBase
// also has. A row added there does not appear here.
SZM_BUILD(TAlrovat_SzavazóTagBase, TAlrovat)

const TChildDef<TEcTagAdatai> TEcTagAdatai::Children[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&TEcTagAdatai::TermészetesSzemély>},
    {.Name = u"EgyéniVállalkozóiNyilvántartásiSzáma", .Make = Into<&TEcTagAdatai::EgyéniVállalkozóiNyilvántartásiSzáma>},
};
// There is a person row but no Cégmutató beside it, unlike the other member classes.
SZM_BUILD(TEcTagAdatai, TvkParentedNodeHandler)

const TChildDef<TAlrovat_Hozzájárulás> TAlrovat_Hozzájárulás::Children[] = {
    {.Name = u"Megnevezés", .Make = Into<&TAlrovat_Hozzájárulás::Megnevezés>, .MandatoryMessage = SMegnevezésKötelező},
    {.Name = u"Érték", .Make = Into<&TAlrovat_Hozzájárulás::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"AdandóRészvényekSzáma", .Make = Into<&TAlrovat_Hozzájárulás::AdandóRészvényekSzáma>},
};
// Name and value are required, the number of shares to be given is not.
SZM_BUILD(TAlrovat_Hozzájárulás, TAlrovat)

using THJ = TTársaságVagyonaHozzájárulás;
const TChildDef<THJ> THJ::Children[] = {
    {.Name = u"Összeg", .Make = Into<&THJ::Összeg>},
    {.Name = u"Szövegesen", .Make = Into<&THJ::Szövegesen>},
    {.Name = u"Pénznem", .Make = Into<&THJ::Pénznem>, .MandatoryMessage = SPénznemKötelező},
    {.Name = u"TörzstőkeSzázalék", .Make = Into<&THJ::TörzstőkeSzázalék>},
    {.Name = u"BefizetésMódja", .Make = Into<&THJ::BefizetésMódja>},
    {.Name = u"AlapításkorBefizetettÖsszeg", .Make = Into<&THJ::AlapításkorBefizetettÖsszeg>},
    {.Name = u"AlapításkorBefizetettSzázalék", .Make = Into<&THJ::AlapításkorBefizetettSzázalék>},
    {.Name = u"Felsorolás", .Make = ListInto<&THJ::Felsorolás>},
    {.Name = u"RészvényÉrtékTípus", .Make = Into<&THJ::RészvényÉrtékTípus>},
    {.Name = u"RészvényekSzáma", .Make = Into<&THJ::RészvényekSzámaHozzájárulásUtán>},
};
// Pénznem is the one row with a message; the amount and its text form have none. The element
// RészvényekSzáma fills the member RészvényekSzámaHozzájárulásUtán, so searching for the element
// name does not find the member.
SZM_BUILD(TTársaságVagyonaHozzájárulás, TvkParentedNodeHandler)

const TChildDef<TRészvények> TRészvények::Children[] = {
    {.Name = u"TörzsrészvényekSzáma", .Make = Into<&TRészvények::TörzsrészvényekSzáma>},
    {.Name = u"TörzsrészvényekNévértéke", .Make = Into<&TRészvények::TörzsrészvényekNévértéke>},
    {.Name = u"ElőállításánakMódja", .Make = Into<&TRészvények::ElőállításánakMódja>},
    {.Name = u"KibocsátásiÉrtéke", .Make = Into<&TRészvények::KibocsátásiÉrtéke>},
    {.Name = u"KibocsátásiÉrtékeÖsszeg", .Make = Into<&TRészvények::KibocsátásiÉrtékeÖsszeg>},
    {.Name = u"KibocsátásiÉrtékeSzövegesen", .Make = Into<&TRészvények::KibocsátásiÉrtékeSzövegesen>},
};

// Written by hand because SZM_BUILD goes through BuildAllChildren; here BuildChildren is called
// without the CheckNoUnexpectedNode that the other handwritten group constructors add, so unknown
// children do not refuse the document.
TRészvények::TRészvények(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Other children are kept as they are, unbound.
    int position = 0;
    // Counts within this element from 0 and is dropped afterwards. It must not be mixed up with
    // Position, the parent's running place.
    BuildChildren(this, Children, position);
}

const TChildDef<TElőreBefizetés> TElőreBefizetés::Children[] = {
    {.Name = u"Érték", .Make = Into<&TElőreBefizetés::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"BefizetésMódja", .Make = Into<&TElőreBefizetés::BefizetésMódja>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Százalék", .Make = Into<&TElőreBefizetés::Százalék>, .MandatoryMessage = SÉrtékKötelező},
};
// All three rows share the same message, so the text alone does not tell which of them is missing.
SZM_BUILD(TElőreBefizetés, TvkParentedNodeHandler)

const TChildDef<TRészvényekSzáma> TRészvényekSzáma::Children[] = {
    {.Name = u"PénzbeliHozzájárulásUtán", .Make = Into<&TRészvényekSzáma::PénzbeliHozzájárulásUtán>},
    {.Name = u"NemPénzbeliHozzájárulásUtán", .Make = Into<&TRészvényekSzáma::NemPénzbeliHozzájárulásUtán>},
    {.Name = u"Összesen", .Make = Into<&TRészvényekSzáma::Összesen>},
};
// Összesen is a plain row like the two it stands beside; no rule here compares it with their sum.
SZM_BUILD(TRészvényekSzáma, TvkParentedNodeHandler)

using TTK = TTagokTörzsbetétjeKészpénz;
const TChildDef<TTK> TTK::Children[] = {
    {.Name = u"Összeg", .Make = Into<&TTK::Összeg>, .MandatoryMessage = SÖsszegKötelező},
    {.Name = u"Szövegesen", .Make = Into<&TTK::Szövegesen>, .MandatoryMessage = SSzövegesKötelező},
    {.Name = u"Pénznem", .Make = Into<&TTK::Pénznem>, .MandatoryMessage = SPénznemKötelező},
    {.Name = u"CégbejegyzésigSzolgáltatandóÖsszeg",
     .Make = Into<&TTK::CégbejegyzésigSzolgáltatandóÖsszeg>,
     .MandatoryMessage = SÖsszegKötelező},
    {.Name = u"CégbejegyzésigSzolgáltatandóSzövegesen",
     .Make = Into<&TTK::CégbejegyzésigSzolgáltatandóSzövegesen>,
     .MandatoryMessage = SSzövegesKötelező},
    {.Name = u"CégbejegyzésigSzolgáltatandóPénznem",
     .Make = Into<&TTK::CégbejegyzésigSzolgáltatandóPénznem>,
     .MandatoryMessage = SPénznemKötelező},
    {.Name = u"SzolgáltatásMódja1", .Make = Into<&TTK::SzolgáltatásMódja1>},
    {.Name = u"SzolgáltatásMódja2", .Make = Into<&TTK::SzolgáltatásMódja2>},
    {.Name = u"RendelkezésreBocsátásIdeje", .Make = Into<&TTK::RendelkezésreBocsátásIdeje>},
};
// Two sets of amount, text form and currency: the whole contribution and the part due by
// registration. Each set repeats the same three messages, and nothing here compares the two
// amounts.
SZM_BUILD(TTagokTörzsbetétjeKészpénz, TvkParentedNodeHandler)

using TNPH = TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás;
const TChildDef<TNPH> TNPH::Children[] = {
    {.Name = u"Megnevezés", .Make = Into<&TNPH::Megnevezés>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Érték", .Make = Into<&TNPH::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Szövegesen", .Make = Into<&TNPH::Szövegesen>, .MandatoryMessage = SSzövegesKötelező},
    {.Name = u"Pénznem", .Make = Into<&TNPH::Pénznem>, .MandatoryMessage = SPénznemKötelező},
    {.Name = u"RendelkezésreBocsátásMódja", .Make = Into<&TNPH::RendelkezésreBocsátásMódja>},
    {.Name = u"RendelkezésreBocsátásIdeje", .Make = Into<&TNPH::RendelkezésreBocsátásIdeje>},
};
// Four rows have messages, with the name and the value sharing one. How and when the contribution
// is made available is left without.
SZM_BUILD(TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás, TAlrovat)

using TTB = TAlrovat_TagokTörzsbetétje;
const TChildDef<TTB> TTB::Children[] = {
    {.Name = u"Név", .Make = Into<&TTB::Név>},
    {.Name = u"TermészetesSzemély", .Make = Into<&TTB::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = Into<&TTB::Cégmutató>},
    {.Name = u"Összeg", .Make = Into<&TTB::Összeg>},
    {.Name = u"Szövegesen", .Make = Into<&TTB::Szövegesen>, .MandatoryMessage = SSzövegesKötelező},
    {.Name = u"Pénznem", .Make = Into<&TTB::Pénznem>, .MandatoryMessage = SPénznemKötelező},
    {.Name = u"Készpénz", .Make = Into<&TTB::Készpénz>},
    {.Name = u"NemPénzbeliHozzájárulás", .Make = ListInto<&TTB::NemPénzbeliHozzájárulás>},
    {.Name = u"RendelkezésreBocsátásMódja", .Make = Into<&TTB::RendelkezésreBocsátásMódja>},
    {.Name = u"RendelkezésreBocsátásIdeje", .Make = Into<&TTB::RendelkezésreBocsátásIdeje>},
    {.Name = u"RészvényekSzáma", .Make = Into<&TTB::RészvényekSzáma>},
};
// The text form and currency carry messages but Összeg does not, unlike TTársaságVagyona, where
// all three do. The contributor can be held as a name, a person or a company, and the table
// requires none of the three.
SZM_BUILD(TAlrovat_TagokTörzsbetétje, TAlrovat)

using TTV = TTársaságVagyona;
const TChildDef<TTV> TTV::Children[] = {
    {.Name = u"Összeg", .Make = Into<&TTV::Összeg>, .MandatoryMessage = SÖsszegKötelező},
    {.Name = u"Szövegesen", .Make = Into<&TTV::Szövegesen>, .MandatoryMessage = SSzövegesKötelező},
    {.Name = u"Pénznem", .Make = Into<&TTV::Pénznem>, .MandatoryMessage = SPénznemKötelező},
    {.Name = u"Készpénz", .Make = Into<&TTV::Készpénz>},
    {.Name = u"NemPénzbeliHozzájárulás", .Make = Into<&TTV::NemPénzbeliHozzájárulás>},
    {.Name = u"KönyvvizsgálóIgénybevétel", .Make = Into<&TTV::KönyvvizsgálóIgénybevétel>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TTV::Könyvvizsgáló>},
    {.Name = u"Részvények", .Make = Into<&TTV::Részvények>},
    {.Name = u"ElőreBefizetés", .Make = Into<&TTV::ElőreBefizetés>},
    {.Name = u"FennmaradóBefizetésHatáridő", .Make = Into<&TTV::FennmaradóBefizetésHatáridő>},
    {.Name = u"Osztalékelőleg", .Make = Into<&TTV::Osztalékelőleg>},
};
// The amount, its text form and the currency are required for the company as a whole. The groups
// below them have no message here; the rows inside a group may still carry their own, as in
// ElőreBefizetés.
SZM_BUILD(TTársaságVagyona, TvkParentedNodeHandler)

const TChildDef<TTörzsbetétekHatárideje> TTörzsbetétekHatárideje::Children[] = {
    {.Name = u"PénzbeliHozzájárulás", .Make = Into<&TTörzsbetétekHatárideje::PénzbeliHozzájárulás>},
    {.Name = u"BefizetésMódja", .Make = Into<&TTörzsbetétekHatárideje::BefizetésMódja>},
    {.Name = u"NemPénzbeliHozzájárulás", .Make = Into<&TTörzsbetétekHatárideje::NemPénzbeliHozzájárulás>},
};
// Deadline values for both kinds of contribution, with the manner of payment between them; no row
// is required by the table.
SZM_BUILD(TTörzsbetétekHatárideje, TvkParentedNodeHandler)

const TChildDef<TGyakoriság> TGyakoriság::Children[] = {
    {.Name = u"Érték", .Make = Into<&TGyakoriság::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Alkalom", .Make = Into<&TGyakoriság::Alkalom>},
};
// A required choice and a detail for it. The table builds Alkalom whatever Érték holds and does
// not say for which value it is needed.
SZM_BUILD(TGyakoriság, TvkParentedNodeHandler)

const TChildDef<TÜtemezés> TÜtemezés::Children[] = {
    {.Name = u"Érték", .Make = Into<&TÜtemezés::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Hónap", .Make = Into<&TÜtemezés::Hónap>},
};
// Same shape as TGyakoriság, with Hónap as the detail.
SZM_BUILD(TÜtemezés, TvkParentedNodeHandler)

const TChildDef<TPótbefizetés> TPótbefizetés::Children[] = {
    {.Name = u"VeszteségFedezet", .Make = Into<&TPótbefizetés::VeszteségFedezet>},
    {.Name = u"Összeg", .Make = Into<&TPótbefizetés::Összeg>},
    {.Name = u"Szövegesen", .Make = Into<&TPótbefizetés::Szövegesen>},
    {.Name = u"Pénznem", .Make = Into<&TPótbefizetés::Pénznem>},
    {.Name = u"TeljesítésMódja", .Make = Into<&TPótbefizetés::TeljesítésMódja>},
    {.Name = u"Gyakoriság", .Make = Into<&TPótbefizetés::Gyakoriság>},
    {.Name = u"Ütemezés", .Make = Into<&TPótbefizetés::Ütemezés>},
    {.Name = u"VisszafizetésMódja", .Make = Into<&TPótbefizetés::VisszafizetésMódja>},
};
// The table itself requires nothing, but the nested Gyakoriság and Ütemezés each have an Érték
// with a message.
SZM_BUILD(TPótbefizetés, TvkParentedNodeHandler)

// ---------------------------------------------------------------------------
// Business shares and their transfer

const TChildDef<TAlrovat_FixÜzletrész> TAlrovat_FixÜzletrész::Children[] = {
    {.Name = u"Százalék", .Make = Into<&TAlrovat_FixÜzletrész::Százalék>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Név", .Make = Into<&TAlrovat_FixÜzletrész::Név>, .MandatoryMessage = SNévKötelező},
};
// Share and name are both required. These entries come first in the common numbering that
// TÜzletrész keeps.
SZM_BUILD(TAlrovat_FixÜzletrész, TAlrovat)

const TChildDef<TAlrovat_Üzletrészek> TAlrovat_Üzletrészek::Children[] = {
    {.Name = u"Százalék", .Make = MandatoryInto<&TAlrovat_Üzletrészek::Százalék>},
    {.Name = u"Tulajdonosok", .Make = ListInto<&TAlrovat_Üzletrészek::Tulajdonosok>},
    {.Name = u"KözösKépviselő", .Make = Into<&TAlrovat_Üzletrészek::KözösKépviselő>},
};
// The percentage is made through MandatoryInto, without a message in the row. Owners are a list
// inside a list entry, and that inner list numbers its entries for itself.
SZM_BUILD(TAlrovat_Üzletrészek, TAlrovat)

const TChildDef<TÜzletrész> TÜzletrész::Children[] = {
    {.Name = u"Érték", .Make = Into<&TÜzletrész::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"FixÜzletrész", .Make = ListInto<&TÜzletrész::FixÜzletrészek>},
    {.Name = u"Üzletrészek", .Make = ListInto<&TÜzletrész::Üzletrészek>},
};

// Builds the children and then ties the two lists together, so that the entries of Üzletrészek are
// numbered on from those of FixÜzletrészek. The element of the first list is FixÜzletrész, without
// the ending its member has.
TÜzletrész::TÜzletrész(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int position = 0;
    BuildChildren(this, Children, position);
    // Has to follow BuildChildren, which makes the lists. The numbering done while the first list
    // was filled therefore called nobody, and the second list still needs the explicit call below.
    FixÜzletrészek->SetAfterSorszámUpdate(TNotifyEvent(this, &TÜzletrész::UpdateÜzletrészekSorszám));
    // The lists may go first when the document is freed.
    freeNotification(FixÜzletrészek);
    // The notices let notification clear the two pointers, which the destructor and the numbering
    // test before use.
    freeNotification(Üzletrészek);
    // Numbered continuously from the start, so a copy saved before any state
    // update already carries the numbers a later one would.
    UpdateÜzletrészekSorszám(this);
    // Comes last, with position standing after the children just built, so whatever is left over
    // in the element is reported.
    CheckNoUnexpectedNode(GetXMLNode(), position);
}

TÜzletrész::~TÜzletrész()
{
    // The list may outlive this part of the object, and its callback points here; without clearing
    // it a late numbering would call into a destroyed object. If the list went first, the pointer
    // is already null.
    if (FixÜzletrészek)
        FixÜzletrészek->SetAfterSorszámUpdate(TNotifyEvent());
}

void TÜzletrész::notification(vk::Component *AComponent, Operation AOperation)
{
    TvkParentedNodeHandler::notification(AComponent, AOperation);
    if (AOperation != Operation::Remove)
        return;
    // Just the pointer of the list that goes is cleared; the other list stays usable on its own.
    if (AComponent == static_cast<vk::Component *>(FixÜzletrészek))
        FixÜzletrészek = nullptr;
    if (AComponent == static_cast<vk::Component *>(Üzletrészek))
        Üzletrészek = nullptr;
}

void TÜzletrész::UpdateÜzletrészekSorszám(vk::Object *)
{
    // During teardown one list may be gone while the other still reports a numbering, and then
    // there is nothing to carry on.
    if (!FixÜzletrészek || !Üzletrészek)
        return;
    // With three fixed entries the second list starts at 4, so its element at index 0 gets 4 and
    // the next one 5. The start must be set before SorszámUpdate, which adds it to each index.
    Üzletrészek->SetSorszámKezdete(FixÜzletrészek->AlrovatCount() + 1);
    Üzletrészek->SorszámUpdate();
}

const TChildDef<TKftKözösÜzletrész> TKftKözösÜzletrész::Children[] = {
    {.Name = u"Százalék", .Make = Into<&TKftKözösÜzletrész::Százalék>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Tulajdonosok", .Make = ListInto<&TKftKözösÜzletrész::Tulajdonosok>},
    {.Name = u"KözösKépviselő", .Make = Into<&TKftKözösÜzletrész::KözösKépviselő>},
};
// A group with the same parts as TAlrovat_Üzletrészek, but the percentage is made through plain
// Into with a message.
SZM_BUILD(TKftKözösÜzletrész, TvkParentedNodeHandler)

const TChildDef<TAlrovat_KftÜzletrészek> TAlrovat_KftÜzletrészek::Children[] = {
    {.Name = u"Százalék", .Make = Into<&TAlrovat_KftÜzletrészek::Százalék>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Név", .Make = Into<&TAlrovat_KftÜzletrészek::Név>, .MandatoryMessage = SNévKötelező},
    {.Name = u"KözösÜzletrész", .Make = Into<&TAlrovat_KftÜzletrészek::KözösÜzletrész>},
};
// Percentage and name carry messages, and a jointly held share is described in the nested group,
// which has its own percentage row.
SZM_BUILD(TAlrovat_KftÜzletrészek, TAlrovat)

const TChildDef<TKftÜzletrész> TKftÜzletrész::Children[] = {
    {.Name = u"Üzletrészek", .Make = ListInto<&TKftÜzletrész::Üzletrészek>},
};
// A single list under its own element. With no second list to continue, it can do without the
// handwritten constructor of TÜzletrész.
SZM_BUILD(TKftÜzletrész, TvkParentedNodeHandler)

const TChildDef<TÜzletrészÁtruházás> TÜzletrészÁtruházás::Children[] = {
    {.Name = u"ElővásárlásiJog", .Make = Into<&TÜzletrészÁtruházás::ElővásárlásiJog>},
    {.Name = u"SzemélyreÁtruházás", .Make = Into<&TÜzletrészÁtruházás::SzemélyreÁtruházás>},
    {.Name = u"AdásvételKívüliJogcím", .Make = Into<&TÜzletrészÁtruházás::AdásvételKívüliJogcím>},
};
// Three independent choices; none is required by the table.
SZM_BUILD(TÜzletrészÁtruházás, TvkParentedNodeHandler)

const TChildDef<TRészvényÁtruházás> TRészvényÁtruházás::Children[] = {
    {.Name = u"Korlátozás", .Make = Into<&TRészvényÁtruházás::Korlátozás>},
    {.Name = u"MegtagadásOka", .Make = Into<&TRészvényÁtruházás::MegtagadásOka>},
};
// MegtagadásOka is built whatever Korlátozás holds, and the table does not link the two.
SZM_BUILD(TRészvényÁtruházás, TvkParentedNodeHandler)

// ---------------------------------------------------------------------------
// Meetings, voting and profit

const TChildDef<TAlrovat_SzavazatMegosztása> TAlrovat_SzavazatMegosztása::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_SzavazatMegosztása::Név>, .MandatoryMessage = SNévKötelező},
    {.Name = u"SzavazatSzám",
     .Make = Into<&TAlrovat_SzavazatMegosztása::SzavazatSzám>,
     .MandatoryMessage = SSzavazatszámKötelező},
};
// Each entry needs a name and a number of votes.
SZM_BUILD(TAlrovat_SzavazatMegosztása, TAlrovat)

const TChildDef<TSzavazatMegosztása> TSzavazatMegosztása::Children[] = {
    {.Name = u"Érték", .Make = Into<&TSzavazatMegosztása::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Felsorolás",
     .Make = ListInto<&TSzavazatMegosztása::Felsorolás>,
     .MandatoryMessage = SSzavazatszámokKötelező},
};
// The list row itself has a message here, which no other ListInto row in these tables has.
SZM_BUILD(TSzavazatMegosztása, TvkParentedNodeHandler)

const TChildDef<TTagokGyűlése> TTagokGyűlése::Children[] = {
    {.Name = u"Gyakoriság", .Make = Into<&TTagokGyűlése::Gyakoriság>},
    {.Name = u"Hónap", .Make = Into<&TTagokGyűlése::Hónap>},
    {.Name = u"Helyszín", .Make = Into<&TTagokGyűlése::Helyszín>},
    {.Name = u"TagoltCím", .Make = Into<&TTagokGyűlése::TagoltCím>},
    {.Name = u"Határozatképesség", .Make = Into<&TTagokGyűlése::Határozatképesség>},
    {.Name = u"HatározatképességSzázalék", .Make = Into<&TTagokGyűlése::HatározatképességSzázalék>},
    {.Name = u"SzavazatMegosztása", .Make = Into<&TTagokGyűlése::SzavazatMegosztása>},
};

// Handwritten so that the vote list can be filled up to two entries between building and the final
// check. Opening a document with a single entry therefore changes its XML.
TTagokGyűlése::TTagokGyűlése(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int position = 0;
    BuildChildren(this, Children, position);
    // A partnership has at least two partners to share the votes.
    TFelsorolás<TAlrovat_SzavazatMegosztása> *felsorolás = SzavazatMegosztása->Felsorolás;
    // The fill of a list makes at least one entry, so a count of 1 covers both an empty list and
    // one with a single name. ContinueAlrovat appends the second; lists that have two or more are
    // left alone.
    if (felsorolás->AlrovatCount() == 1)
        felsorolás->ContinueAlrovat(felsorolás->GetAlrovat(0));
    // The entry added above went into the inner Felsorolás element, not among this element's own
    // children, so position still fits.
    CheckNoUnexpectedNode(GetXMLNode(), position);
}

const TChildDef<TAlrovat_SzavazatMegosztása2> TAlrovat_SzavazatMegosztása2::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_SzavazatMegosztása2::Név>, .MandatoryMessage = SNévKötelező},
    {.Name = u"SzavazatSzám",
     .Make = Into<&TAlrovat_SzavazatMegosztása2::SzavazatSzám>,
     .MandatoryMessage = SSzavazatszámKötelező},
    {.Name = u"Arány", .Make = Into<&TAlrovat_SzavazatMegosztása2::Arány>, .MandatoryMessage = SAránykötelező},
};
// Like TAlrovat_SzavazatMegosztása with a required Arány added. Nothing here works the ratio out
// from the votes.
SZM_BUILD(TAlrovat_SzavazatMegosztása2, TAlrovat)

const TChildDef<TTársaságTaggyűlése> TTársaságTaggyűlése::Children[] = {
    {.Name = u"HatározatMódja", .Make = Into<&TTársaságTaggyűlése::HatározatMódja>},
    {.Name = u"Gyakoriság", .Make = Into<&TTársaságTaggyűlése::Gyakoriság>},
    {.Name = u"Hónap", .Make = Into<&TTársaságTaggyűlése::Hónap>},
    {.Name = u"Helyszín", .Make = Into<&TTársaságTaggyűlése::Helyszín>},
    {.Name = u"TagoltCím", .Make = Into<&TTársaságTaggyűlése::TagoltCím>},
    {.Name = u"SzavazatMegosztása", .Make = ListInto<&TTársaságTaggyűlése::SzavazatMegosztása>},
    {.Name = u"Megismételt", .Make = Into<&TTársaságTaggyűlése::Megismételt>},
};
// The vote entries hang directly on SzavazatMegosztása as a list, without the Érték and Felsorolás
// level that TTagokGyűlése has. The list is not filled up to two entries here.
SZM_BUILD(TTársaságTaggyűlése, TvkParentedNodeHandler)

const TChildDef<TKözgyűlésPeriódus> TKözgyűlésPeriódus::Children[] = {
    {.Name = u"Érték", .Make = Into<&TKözgyűlésPeriódus::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Hónapok", .Make = Into<&TKözgyűlésPeriódus::Hónapok>},
};
// A required choice with Hónapok as its detail, in the plural, unlike the Hónap of other groups.
SZM_BUILD(TKözgyűlésPeriódus, TvkParentedNodeHandler)

const TChildDef<TKözgyűlésHelyszíne> TKözgyűlésHelyszíne::Children[] = {
    {.Name = u"Érték", .Make = Into<&TKözgyűlésHelyszíne::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"TagoltCím", .Make = Into<&TKözgyűlésHelyszíne::TagoltCím>},
};
// The address has no message, as it is not needed for every choice that Érték may hold as far as
// this table knows.
SZM_BUILD(TKözgyűlésHelyszíne, TvkParentedNodeHandler)

const TChildDef<TKözgyűlés> TKözgyűlés::Children[] = {
    {.Name = u"KözgyűléstÖsszehívja", .Make = Into<&TKözgyűlés::KözgyűléstÖsszehívja>},
    {.Name = u"KözgyűlésPeriódus", .Make = Into<&TKözgyűlés::KözgyűlésPeriódus>},
    {.Name = u"KözgyűlésHelyszíne", .Make = Into<&TKözgyűlés::KözgyűlésHelyszíne>},
    {.Name = u"MeghívásMódja", .Make = Into<&TKözgyűlés::MeghívásMódja>},
    {.Name = u"HatározatMódja", .Make = Into<&TKözgyűlés::HatározatMódja>},
    {.Name = u"Megismételt", .Make = Into<&TKözgyűlés::Megismételt>},
};
// Period and place are groups of their own here, whereas TTársaságTaggyűlése keeps the same kind
// of data in flat rows.
SZM_BUILD(TKözgyűlés, TvkParentedNodeHandler)

const TChildDef<TAlrovat_NyereségFelosztása> TAlrovat_NyereségFelosztása::Children[] = {
    {.Name = u"Név", .Make = Into<&TAlrovat_NyereségFelosztása::Név>},
    {.Name = u"Arány", .Make = Into<&TAlrovat_NyereségFelosztása::Arány>},
    {.Name = u"VeszteségArány", .Make = Into<&TAlrovat_NyereségFelosztása::VeszteségArány>},
};
// Profit and loss shares are separate rows, and neither they nor the name are required by the
// table.
SZM_BUILD(TAlrovat_NyereségFelosztása, TAlrovat)

const TChildDef<TOsztalékraJogosultTag> TOsztalékraJogosultTag::Children[] = {
    {.Name = u"Érték", .Make = Into<&TOsztalékraJogosultTag::Érték>},
    {.Name = u"Hónap", .Make = Into<&TOsztalékraJogosultTag::Hónap>},
    {.Name = u"Nap", .Make = Into<&TOsztalékraJogosultTag::Nap>},
};
// Unlike in TKözgyűlésPeriódus, Érték has no message, so the whole group can stay empty.
SZM_BUILD(TOsztalékraJogosultTag, TvkParentedNodeHandler)

const TChildDef<TNyereségFelosztása> TNyereségFelosztása::Children[] = {
    {.Name = u"Érték", .Make = Into<&TNyereségFelosztása::Érték>},
    {.Name = u"Felsorolás", .Make = ListInto<&TNyereségFelosztása::Felsorolás>},
    {.Name = u"OsztalékraJogosultTag", .Make = Into<&TNyereségFelosztása::OsztalékraJogosultTag>},
    {.Name = u"OsztalékelőlegHatározat", .Make = Into<&TNyereségFelosztása::OsztalékelőlegHatározat>},
};
// Érték has no message here either. The list of shares is built whatever is chosen and, like any
// list, starts with at least one entry.
SZM_BUILD(TNyereségFelosztása, TvkParentedNodeHandler)

// ---------------------------------------------------------------------------
// Management, representation and supervision

const TChildDef<TAlrovat_TársaságÜgyvezetője> TAlrovat_TársaságÜgyvezetője::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TAlrovat_TársaságÜgyvezetője::SzemélyMutató>},
    {.Name = u"CégAzonosító", .Make = Into<&TAlrovat_TársaságÜgyvezetője::CégAzonosító>},
    {.Name = u"MegbízásIdeje",
     .Make = Into<&TAlrovat_TársaságÜgyvezetője::MegbízásIdeje>,
     .MandatoryMessage = SMegbízásIdejeKötelező},
    {.Name = u"MegbízásMódja", .Make = Into<&TAlrovat_TársaságÜgyvezetője::MegbízásMódja>},
};
// A manager can be a person or a company, and the table demands neither; the time of the
// appointment is required. The element Személymutató fills the member SzemélyMutató, which differs
// in case.
SZM_BUILD(TAlrovat_TársaságÜgyvezetője, TAlrovat)

const TChildDef<TMindenTagKorlátozásNélkülJogosult> TMindenTagKorlátozásNélkülJogosult::Children[] = {
    {.Name = u"JogviszonyKezdete",
     .Make = Into<&TMindenTagKorlátozásNélkülJogosult::JogviszonyKezdete>,
     .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MegbízásMódja", .Make = Into<&TMindenTagKorlátozásNélkülJogosult::MegbízásMódja>},
};
// One start for all members together, so there is no name row. It has no end, which is the
// difference from the fixed-time class below.
SZM_BUILD(TMindenTagKorlátozásNélkülJogosult, TvkParentedNodeHandler)

const TChildDef<TMindenBeltagHatározottIdeigJogosult> TMindenBeltagHatározottIdeigJogosult::Children[] = {
    {.Name = u"JogviszonyKezdete",
     .Make = Into<&TMindenBeltagHatározottIdeigJogosult::JogviszonyKezdete>,
     .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"JogviszonyVége",
     .Make = Into<&TMindenBeltagHatározottIdeigJogosult::JogviszonyVége>,
     .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MegbízásMódja", .Make = Into<&TMindenBeltagHatározottIdeigJogosult::MegbízásMódja>},
};
// Start and end are both required, but no rule here checks that the end comes after the start.
SZM_BUILD(TMindenBeltagHatározottIdeigJogosult, TvkParentedNodeHandler)

using TIKJ = TAlrovat_IdőbeliKorlátozásNélkülJogosultak;
const TChildDef<TIKJ> TIKJ::Children[] = {
    {.Name = u"Név", .Make = Into<&TIKJ::Név>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Személymutató", .Make = Into<&TIKJ::KijelöltTermészetesSzemély>},
    {.Name = u"JogviszonyKezdete", .Make = Into<&TIKJ::JogviszonyKezdete>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MegbízásMódja", .Make = Into<&TIKJ::MegbízásMódja>},
};
// The element Személymutató fills KijelöltTermészetesSzemély, and it has no message because a
// person is designated just in some cases, while the name is always asked for.
SZM_BUILD(TAlrovat_IdőbeliKorlátozásNélkülJogosultak, TAlrovat)

using TIKJSz = TIdőbeliKorlátozásNélkülJogosultSzemély;
const TChildDef<TIKJSz> TIKJSz::Children[] = {
    {.Name = u"Név", .Make = Into<&TIKJSz::Név>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Személymutató", .Make = Into<&TIKJSz::KijelöltTermészetesSzemély>},
    {.Name = u"JogviszonyKezdete", .Make = Into<&TIKJSz::JogviszonyKezdete>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MegbízásMódja", .Make = Into<&TIKJSz::MegbízásMódja>},
};
// The same four rows as TAlrovat_IdőbeliKorlátozásNélkülJogosultak, but for a single person: its
// base is no list entry, so it carries no number. A change to one table usually belongs in the
// other.
SZM_BUILD(TIdőbeliKorlátozásNélkülJogosultSzemély, TvkParentedNodeHandler)

using THIJ = TAlrovat_HatározottIdeigJogosultak;
const TChildDef<THIJ> THIJ::Children[] = {
    {.Name = u"Név", .Make = Into<&THIJ::Név>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Személymutató", .Make = Into<&THIJ::KijelöltTermészetesSzemély>},
    {.Name = u"JogviszonyKezdete", .Make = Into<&THIJ::JogviszonyKezdete>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"JogviszonyVége", .Make = Into<&THIJ::JogviszonyVége>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MegbízásMódja", .Make = Into<&THIJ::MegbízásMódja>},
};
// The unlimited entry with a required JogviszonyVége added after the start.
SZM_BUILD(TAlrovat_HatározottIdeigJogosultak, TAlrovat)

using TBÜK = TBetétiTársaságÜzletvezetésKépviselet;
const TChildDef<TBÜK> TBÜK::Children[] = {
    {.Name = u"Érték", .Make = Into<&TBÜK::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MindenTagKorlátozásNélkülJogosult",
     .Make = Into<&TBÜK::MindenTagKorlátozásNélkülJogosult>,
     .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"IdőbeliKorlátozásNélkülJogosultak", .Make = ListInto<&TBÜK::IdőbeliKorlátozásNélkülJogosultak>},
    {.Name = u"MindenBeltagHatározottIdeigJogosult", .Make = Into<&TBÜK::MindenBeltagHatározottIdeigJogosult>},
    {.Name = u"HatározottIdeigJogosultak", .Make = ListInto<&TBÜK::HatározottIdeigJogosultak>},
    {.Name = u"IdőbeliKorlátozásNélkülJogosultSzemély", .Make = Into<&TBÜK::IdőbeliKorlátozásNélkülJogosultSzemély>},
};
// Érték holds the choice, and the other rows are the data of the single options. All of them are
// built at once, so the handlers of options not chosen exist too. Of the option groups, the first
// alone has a message in this table.
SZM_BUILD(TBetétiTársaságÜzletvezetésKépviselet, TvkParentedNodeHandler)

using TKÜK = TKözkeresetiTársaságÜzletvezetésKépviselet;
const TChildDef<TKÜK> TKÜK::Children[] = {
    {.Name = u"Érték", .Make = Into<&TKÜK::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"MindenTagKorlátozásNélkülJogosult",
     .Make = Into<&TKÜK::MindenTagKorlátozásNélkülJogosult>,
     .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"IdőbeliKorlátozásNélkülJogosultak", .Make = ListInto<&TKÜK::IdőbeliKorlátozásNélkülJogosultak>},
    {.Name = u"MindenTagHatározottIdeigJogosult", .Make = Into<&TKÜK::MindenTagHatározottIdeigJogosult>},
    {.Name = u"HatározottIdeigJogosultak", .Make = ListInto<&TKÜK::HatározottIdeigJogosultak>},
};
// The partnership counterpart of the class above. It has no single-person row, and its fixed-time
// element is MindenTagHatározottIdeigJogosult instead of MindenBeltagHatározottIdeigJogosult; the
// names are easy to mix up.
SZM_BUILD(TKözkeresetiTársaságÜzletvezetésKépviselet, TvkParentedNodeHandler)

const TChildDef<TAlrovat_IgazgatóságTagok> TAlrovat_IgazgatóságTagok::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TAlrovat_IgazgatóságTagok::Személymutató>},
    {.Name = u"MegbízásIdeje", .Make = Into<&TAlrovat_IgazgatóságTagok::MegbízásIdeje>},
    {.Name = u"MegbízásMódja", .Make = Into<&TAlrovat_IgazgatóságTagok::MegbízásMódja>},
};
// Nothing is required at this level, though the nested Személymutató and MegbízásIdeje have
// messages of their own.
SZM_BUILD(TAlrovat_IgazgatóságTagok, TAlrovat)

const TChildDef<TVezérigazgató> TVezérigazgató::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TVezérigazgató::Személymutató>},
    {.Name = u"MegbízásIdeje", .Make = Into<&TVezérigazgató::MegbízásIdeje>},
    {.Name = u"MegbízásMódja", .Make = Into<&TVezérigazgató::MegbízásMódja>},
};
// The same three rows as a board member, but as a single group without a number.
SZM_BUILD(TVezérigazgató, TvkParentedNodeHandler)

const TChildDef<TIgazgatóság> TIgazgatóság::Children[] = {
    {.Name = u"Tagok", .Make = ListInto<&TIgazgatóság::Tagok>},
};
// Holds nothing but the list, which gives the board an element of its own above its members.
SZM_BUILD(TIgazgatóság, TvkParentedNodeHandler)

const TChildDef<TIgazgatóságVezérigazgató> TIgazgatóságVezérigazgató::Children[] = {
    {.Name = u"Érték", .Make = Into<&TIgazgatóságVezérigazgató::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Igazgatóság", .Make = Into<&TIgazgatóságVezérigazgató::Igazgatóság>},
    {.Name = u"Vezérigazgató", .Make = Into<&TIgazgatóságVezérigazgató::Vezérigazgató>, .MandatoryMessage = SÉrtékKötelező},
};
// Érték chooses between board and general director. Both groups are built either way, and of the
// two just Vezérigazgató has a message.
SZM_BUILD(TIgazgatóságVezérigazgató, TvkParentedNodeHandler)

const TChildDef<TAlrovat_FelügyelőBizottságiTag> TAlrovat_FelügyelőBizottságiTag::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TAlrovat_FelügyelőBizottságiTag::Személymutató>},
    {.Name = u"CégAzonosító", .Make = Into<&TAlrovat_FelügyelőBizottságiTag::CégAzonosító>},
    {.Name = u"MegbízásIdeje", .Make = Into<&TAlrovat_FelügyelőBizottságiTag::MegbízásIdeje>},
};
// A member can be given as a person or as a company. Unlike for a manager, the time of the
// appointment has no message.
SZM_BUILD(TAlrovat_FelügyelőBizottságiTag, TAlrovat)

const TChildDef<TFelügyelőBizottság> TFelügyelőBizottság::Children[] = {
    {.Name = u"Választás", .Make = Into<&TFelügyelőBizottság::Választás>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"Tagok", .Make = ListInto<&TFelügyelőBizottság::Tagok>},
};
// The choice is required, the member list is not. The list has an entry even when the document
// names nobody.
SZM_BUILD(TFelügyelőBizottság, TvkParentedNodeHandler)

const TChildDef<TAlrovat_Cégvezető> TAlrovat_Cégvezető::Children[] = {
    {.Name = u"Személymutató", .Make = Into<&TAlrovat_Cégvezető::Személymutató>},
    {.Name = u"KinevezésIdőpontja", .Make = Into<&TAlrovat_Cégvezető::KinevezésIdőpontja>},
};
// Person and date of appointment are both without a message in this table.
SZM_BUILD(TAlrovat_Cégvezető, TAlrovat)

const TChildDef<TCégvezető> TCégvezető::Children[] = {
    {.Name = u"Érték", .Make = Into<&TCégvezető::Érték>, .MandatoryMessage = SÉrtékKötelező},
    {.Name = u"KinevezettMunkavállaló", .Make = ListInto<&TCégvezető::KinevezettMunkavállaló>},
    {.Name = u"ÁltalánosKépviseletiJog", .Make = Into<&TCégvezető::ÁltalánosKépviseletiJog>},
};
// The appointed employees are a list under KinevezettMunkavállaló, although the name is singular.
// Just the choice in Érték is required here.
SZM_BUILD(TCégvezető, TvkParentedNodeHandler)

} // namespace Uvk4SZM
