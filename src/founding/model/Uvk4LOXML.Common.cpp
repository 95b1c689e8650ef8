/*
 * Builds the shared elements of the founding document and checks their contents. Each
 * CreateChildNodes runs its base version first and then passes a constant table to BuildChildren,
 * which fills the member pointers through Into and moves along the element positions in
 * FChildIndex. DoQueryState also starts with the base and adds a rule of its own only while
 * RuleApplies() holds, reporting a breach through SetRuleError. The person classes enter
 * themselves in the document's person lists in AfterBuild and copy their data to and from plain
 * records.
 */
#include "founding/model/Uvk4LOXML.Common.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

#include "framework/model/UTextUtils.h"

namespace Uvk4LOXML {

namespace {

// The text must end in a zero character, because no length is passed to fromUtf16.
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

} // namespace

// --- flag and percentage ----------------------------------------------------------

TTrueBoolean::TTrueBoolean(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TLOParentedNodeHandler(ParentHandler, NodeName, Position)
{
    vk::xml::Node node = GetXMLNode();
    // A node that is not a text element is left untouched; so is an empty one below, which stands
    // for an option not chosen.
    if (!node.isTextElement())
        return;
    const QString text = node.peekText();
    if (text.isEmpty() || text == S(SLOTrue))
        return;
    // The accepted "1" is rewritten in the loaded document itself, since IsTrue compares with
    // SLOTrue only. A text such as "0" or "false" ends in RaiseBadXMLElement, because not chosen
    // is expressed by emptiness.
    if (text == QLatin1String("1"))
        node.setText(S(SLOTrue));
    else
        RaiseBadXMLElement(node.localName());
}

// There is no counterpart for false: an option is withdrawn by emptying the element. The state is
// invalidated after the text is written, so that the next query sees the new value.
void TTrueBoolean::SetTrue()
{
    SetXMLNodeText(S(SLOTrue));
    InvalidateState();
}

bool TTrueBoolean::IsTrue() const
{
    // The null test comes first, as the element may not exist; a missing one counts as not chosen.
    return !GetXMLNode().isNull() && GetXMLNode().peekText() == S(SLOTrue);
}

void TPercent::DoQueryState()
{
    // The decimal check runs before the percentage check. By the bounds given in the header, 33.33
    // passes, while 101 is too large and 12.345 has too many decimals.
    TLOXMLDecimal::DoQueryState();
    if (RuleApplies() && !IsLOPercent(Text()))
        SetRuleError(S(SLOSzázalékHibás));
}

// --- address, number, money, signing ----------------------------------------------------

void TTagoltCím::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The qualified call takes the message stored on this element, so one set before the children
    // existed still reaches the inner address.
    TagoltCím = CreateAsMandatory<TTCTagoltCím>(this, QString::fromUtf16(STagoltCím), FChildIndex,
                                                TLOParentedNodeHandler::GetMandatoryMessage());
}

// Once the inner address exists its message is the one that counts; before that the stored one is
// returned.
QString TTagoltCím::GetMandatoryMessage() const
{
    return TagoltCím ? TagoltCím->GetMandatoryMessage() : TLOParentedNodeHandler::GetMandatoryMessage();
}

// Writes the message to both places, which keeps the element and its inner address from drifting
// apart.
void TTagoltCím::SetMandatoryMessage(const QString &Value)
{
    TLOParentedNodeHandler::SetMandatoryMessage(Value);
    if (TagoltCím)
        TagoltCím->SetMandatoryMessage(Value);
}

namespace {

const TChildDef<TNumber> CNumber[] = {
    {.Name = SSzámmal, .Make = Into<&TNumber::Számmal>,
     .MandatoryMessage = u"Az érték számokkal történő megadása kötelező."},
    {.Name = SBetűvel, .Make = Into<&TNumber::Betűvel>, .MandatoryMessage = u"Az érték szöveges megadása kötelező."},
};

const TChildDef<TMoneyType> CMoney[] = {
    {.Name = SSzámmal, .Make = Into<&TMoneyType::Számmal>,
     .MandatoryMessage = u"Az összeg számértékének megadása kötelező."},
    {.Name = SBetűvel, .Make = Into<&TMoneyType::Betűvel>,
     .MandatoryMessage = u"Az összeg szöveges megadása kötelező."},
    {.Name = SPénznem, .Make = Into<&TMoneyType::Pénznem>, .MandatoryMessage = u"A pénznem megadása kötelező."},
};

const TChildDef<TKelt> CKelt[] = {
    {.Name = SHely, .Make = Into<&TKelt::Hely>, .MandatoryMessage = u"A keltezés helyének megadása kötelező."},
    {.Name = SDátum, .Make = Into<&TKelt::Dátum>, .MandatoryMessage = u"A keltezés dátumának megadása kötelező."},
};

} // namespace

void TNumber::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CNumber, FChildIndex);
}

void TMoneyType::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CMoney, FChildIndex);
}

void TKelt::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CKelt, FChildIndex);
}

// --- enumerations ---------------------------------------------------------------------------

void TLOEnumerated::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Values() is virtual, so a new enumerated element needs only its list. The element name is
    // joined to the message with no separator between them.
    if (RuleApplies() && !TextIsOneOf(Values()))
        SetRuleError(S(SLOHibásÉrték) + LocalName());
}

std::span<const char16_t *const> TKözleményHelye::Values() const
{
    // The array must stay static: the returned span only refers to it and would dangle if it were
    // an ordinary local.
    static constexpr const char16_t *CValues[] = {SVCégközlöny, SVSajátHonlap};
    return CValues;
}

std::span<const char16_t *const> TMegbízatásTípusa::Values() const
{
    static constexpr const char16_t *CValues[] = {SVMegbízásiJogviszony, SVMunkaviszony};
    return CValues;
}

// --- persons ----------------------------------------------------------------------------------

namespace {

const TChildDef<TTermészetesSzemély> CTermészetesSzemély[] = {
    {.Name = SNév, .Make = Into<&TTermészetesSzemély::Név>,
     .MandatoryMessage = u"A természetes személy nevének megadása kötelező."},
    {.Name = SLakcím, .Make = Into<&TTermészetesSzemély::Lakcím>,
     .MandatoryMessage = u"A természetes személy lakcímének megadása kötelező."},
};

// NyilvántartásiSzám and Cégjegyzékszám have no message of their own, because only one of them is
// to be filled; DoQueryState makes that check.
const TChildDef<TCégmutató> CCégmutató[] = {
    {.Name = SElnevezés, .Make = Into<&TCégmutató::Elnevezés>,
     .MandatoryMessage = u"A nem természetes személy elnevezésének megadása kötelező."},
    {.Name = SNyilvántartásiSzám, .Make = Into<&TCégmutató::NyilvántartásiSzám>},
    {.Name = SCégjegyzékszám, .Make = Into<&TCégmutató::Cégjegyzékszám>},
    {.Name = SSzékhely, .Make = Into<&TCégmutató::Székhely>,
     .MandatoryMessage = u"A nem természetes személy székhelyének megadása kötelező."},
    {.Name = SKépviseletreJogosult, .Make = Into<&TCégmutató::KépviseletreJogosult>,
     .MandatoryMessage = u"A képviseletre jogosult megadása kötelező."},
};

// Both alternatives are flagged cfMessageOnly. Demanding both would contradict
// TSzemély::DoQueryState, which accepts exactly one.
const TChildDef<TSzemély> CSzemély[] = {
    {.Name = STermészetesSzemély, .Make = Into<&TSzemély::TermészetesSzemély>,
     .MandatoryMessage = u"A természetes személy adatainak megadása kötelező.", .Flags = cfMessageOnly},
    {.Name = SCégmutató, .Make = Into<&TSzemély::Cégmutató>,
     .MandatoryMessage = u"A nem természetes személy adatainak megadása kötelező.", .Flags = cfMessageOnly},
};

const TChildDef<TMegbízott> CMegbízott[] = {
    {.Name = SMegbízatás, .Make = Into<&TMegbízott::Megbízatás>,
     .MandatoryMessage = u"A megbízatás részleteinek megadása kötelező."},
};

const TChildDef<TMegbízatás> CMegbízatás[] = {
    {.Name = SMegbízatásTípusa, .Make = Into<&TMegbízatás::MegbízatásTípusa>},
    {.Name = SMegbízatásIdeje, .Make = Into<&TMegbízatás::MegbízatásIdeje>,
     .MandatoryMessage = u"A megbízatás időtartamának megadása kötelező."},
};

const TChildDef<TMegbízatásIdeje> CMegbízatásIdeje[] = {
    {.Name = SMegbízatásKezdete, .Make = Into<&TMegbízatásIdeje::MegbízatásKezdete>,
     .MandatoryMessage = u"A megbízatás kezdetének megadása kötelező."},
    {.Name = SHatározatlan, .Make = Into<&TMegbízatásIdeje::Határozatlan>},
    {.Name = SMegbízatásLejárta, .Make = Into<&TMegbízatásIdeje::MegbízatásLejárta>},
};

// A null handler yields an empty string. The trimming affects only the returned copy, not the
// document.
QString Trimmed(TvkNodeHandler *Handler)
{
    return Handler ? TrimSpacesAndControls(Handler->GetXMLNode().peekText()) : QString();
}

} // namespace

void TTermészetesSzemély::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTermészetesSzemély, FChildIndex);
}

void TTermészetesSzemély::AfterBuild()
{
    // Enters the natural-person list only. A firm's KépviseletreJogosult is of this class too, so
    // it registers by the same route.
    AddToPersonLists(this, true, false);
}

void TTermészetesSzemély::GetTSzemély(TTSzemély &Record)
{
    Record.Clear();
    Record.Név = Trimmed(Név);
    TCím cím;
    if (Lakcím && Lakcím->TagoltCím)
        Lakcím->TagoltCím->GetCím(cím);
    // Called even if the address element is missing; cím then goes in as it was constructed.
    Record.AddCím(cím);
}

// Writes only the first address of the record. The old one is cleared beforehand, so an empty
// Címek leaves no stale address behind. The children must already be built, as the pointers are
// used untested.
void TTermészetesSzemély::SetTSzemély(const TTSzemély &Record)
{
    Név->SetXMLNodeText(Record.Név);
    Lakcím->TagoltCím->Clear();
    if (!Record.Címek.isEmpty())
        Lakcím->TagoltCím->SetCím(Record.Címek.first());
}

void TCégmutató::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CCégmutató, FChildIndex);
}

void TCégmutató::AfterBuild()
{
    AddToPersonLists(this, false, true);
}

void TCégmutató::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Exactly one of the two numbers must be filled: with both, or with neither, the comparison
    // gives true and the error is set.
    if (RuleApplies() && BothOrNeither(IsChanged(NyilvántartásiSzám), IsChanged(Cégjegyzékszám)))
        SetRuleError(S(SLONyilvántartásiVagyCégjegyzékszám));
}

// Needs built children, since Székhely and KépviseletreJogosult are followed without a test. The
// representative is filled by its own GetTSzemély, which clears that part of the record first.
void TCégmutató::GetNTSzemély(TNTSzemély &Record)
{
    Record.Clear();
    Record.Elnevezés = Trimmed(Elnevezés);
    Record.NyilvántartásiSzám = Trimmed(NyilvántartásiSzám);
    Record.Cégjegyzékszám = Trimmed(Cégjegyzékszám);
    Székhely->TagoltCím->GetCím(Record.Székhely);
    KépviseletreJogosult->GetTSzemély(Record.KépviseletreJogosult);
}

// Both numbers are written just as the record holds them, so a record with both leaves the element
// in breach of the rule above.
void TCégmutató::SetNTSzemély(const TNTSzemély &Record)
{
    Elnevezés->SetXMLNodeText(Record.Elnevezés);
    NyilvántartásiSzám->SetXMLNodeText(Record.NyilvántartásiSzám);
    Cégjegyzékszám->SetXMLNodeText(Record.Cégjegyzékszám);
    Székhely->TagoltCím->Clear();
    Székhely->TagoltCím->SetCím(Record.Székhely);
    KépviseletreJogosult->SetTSzemély(Record.KépviseletreJogosult);
}

void TSzemély::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CSzemély, FChildIndex);
}

// A choice of person type counts as content although it is not in the XML, so a person with a type
// but no data already reports as changed.
bool TSzemély::Changed()
{
    return TLOParentedNodeHandler::Changed() || FSzemélyTípus != sztNone;
}

// Resets the type as well as the data and reports either. If the base returns false but the type
// was sztCégmutató, the result is still true.
bool TSzemély::Clear()
{
    bool changed = TLOParentedNodeHandler::Clear();
    if (FSzemélyTípus != sztNone) {
        FSzemélyTípus = sztNone;
        changed = true;
    }
    return changed;
}

// Setting the same value again sends no notification. A real change must call ChildNodeChanged
// itself, as the type is a plain field and no node is written. The data of the other alternative
// stays in place.
void TSzemély::SetSzemélyTípus(TSzemélyTípus Value)
{
    if (Value == FSzemélyTípus)
        return;
    FSzemélyTípus = Value;
    ChildNodeChanged();
}

void TSzemély::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Looks at the data, not at FSzemélyTípus: choosing a type without filling anything in still
    // breaks the rule.
    if (RuleApplies() && BothOrNeither(IsChanged(TermészetesSzemély), IsChanged(Cégmutató)))
        SetRuleError(S(SLOSzemélyVálasztandó));
}

void TMegbízott::CreateChildNodes()
{
    // The person's children are created first, so Megbízatás follows them on the same running
    // FChildIndex.
    TSzemély::CreateChildNodes();
    BuildChildren(this, CMegbízott, FChildIndex);
}

void TMegbízatás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CMegbízatás, FChildIndex);
}

void TMegbízatásIdeje::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CMegbízatásIdeje, FChildIndex);
}

// Exactly one of Határozatlan and MegbízatásLejárta must be filled. The two breaches have separate
// messages, which is why BothOrNeither is not used: both filled gives the exclusive one, neither
// gives the mandatory one. MegbízatásKezdete plays no part here.
void TMegbízatásIdeje::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!RuleApplies())
        return;
    const bool határozatlan = IsChanged(Határozatlan);
    const bool lejárta = IsChanged(MegbízatásLejárta);
    if (határozatlan && lejárta)
        SetRuleError(S(SLOMegbízatásLejártaKizáró));
    else if (!határozatlan && !lejárta)
        SetRuleError(S(SLOMegbízatásLejártaKötelező));
}

} // namespace Uvk4LOXML
