/*
 * Builds the contribution nodes and checks the rules that a mandatory message on a single child
 * cannot express. CreateChildNodes fills the fields from a table; a derived type lets its base
 * build first and then adds its own rows. Changed joins the list of contributions in kind to the
 * ordinary children. DoQueryState lets the base class work out the state and then may set a rule
 * error: a handover needs exactly one of its two forms, and a contribution needs a cash part, a
 * part in kind or both.
 */
#include "founding/model/Uvk4LOXML.Hozzajarulas.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

std::span<const char16_t *const> TBefizetésHelye::Values() const
{
    // Static because the span returned does not own the array it points to.
    static constexpr const char16_t *CValues[] = {SVPénzforgalmiSzámla, SVHáziPénztár};
    return CValues;
}

namespace {
// No row is mandatory by itself, since filling one makes the other wrong; DoQueryState checks the
// pair.
const TChildDef<TRendelkezésreBocsátás> CTRendelkezésreBocsátás[] = {
    {.Name = SAlapításkor, .Make = Into<&TRendelkezésreBocsátás::Alapításkor>},
    {.Name = SDátumig, .Make = Into<&TRendelkezésreBocsátás::Dátumig>},
};
} // namespace

void TRendelkezésreBocsátás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTRendelkezésreBocsátás, FChildIndex);
}

void TRendelkezésreBocsátás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // With only Alapításkor or only Dátumig filled the rule is met. With both filled, or with
    // neither, the error is set, provided RuleApplies allows the check at all.
    if (RuleApplies() && BothOrNeither(IsChanged(Alapításkor), IsChanged(Dátumig)))
        SetRuleError(QString::fromUtf16(SLORendelkezésreBocsátás));
}

namespace {
const TChildDef<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás> CHozzajarulas_TNemPénzbeliVagyoniHozzájárulás[] = {
    {.Name = SMegnevezés, .Make = Into<&Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::Megnevezés>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás megnevezésének megadása kötelező."},
    {.Name = SÉrték, .Make = Into<&Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::Érték>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás összegének megadása kötelező."},
};
} // namespace

void Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CHozzajarulas_TNemPénzbeliVagyoniHozzájárulás, FChildIndex);
}

namespace {
// Only the handover is listed here; the name and value come from the base class's table.
const TChildDef<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással> CTNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással[] = {
    {.Name = SRendelkezésreBocsátás, .Make = Into<&TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással::RendelkezésreBocsátás>, .MandatoryMessage = u"A rendelkezésre bocsátás időpontjának megadása kötelező."},
};
} // namespace

void TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással::CreateChildNodes()
{
    // The base call must stay: without it Megnevezés and Érték would remain null.
    Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    BuildChildren(this, CTNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással, FChildIndex);
}

namespace {
// The same XML name as in the table above, but here the field is a plain date, so there is no
// choice between founding and a date to check.
const TChildDef<TTagNemPénzbeliVagyoniHozzájárulás> CTTagNemPénzbeliVagyoniHozzájárulás[] = {
    {.Name = SRendelkezésreBocsátás, .Make = Into<&TTagNemPénzbeliVagyoniHozzájárulás::RendelkezésreBocsátás>, .MandatoryMessage = u"A rendelkezésre bocsátás időpontjának megadása kötelező."},
};
} // namespace

void TTagNemPénzbeliVagyoniHozzájárulás::CreateChildNodes()
{
    Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás::CreateChildNodes();
    BuildChildren(this, CTTagNemPénzbeliVagyoniHozzájárulás, FChildIndex);
}

namespace {
// The deadline for the remaining amount has no mandatory message, unlike the two amounts, because
// nothing remains when the whole sum is due by registration.
const TChildDef<TPénzbeliVagyoniBetét> CTPénzbeliVagyoniBetét[] = {
    {.Name = SÖsszeg, .Make = Into<&TPénzbeliVagyoniBetét::Összeg>, .MandatoryMessage = u"A pénzbeli vagyoni betét összegének megadása kötelező."},
    {.Name = SBejegyzésigSzolgáltatandóÖsszeg, .Make = Into<&TPénzbeliVagyoniBetét::BejegyzésigSzolgáltatandóÖsszeg>, .MandatoryMessage = u"A cégbejegyzésig szolgáltatandó összeg megadása kötelező."},
    {.Name = SFennmaradóÖsszegBefizetésiHatáridő, .Make = Into<&TPénzbeliVagyoniBetét::FennmaradóÖsszegBefizetésiHatáridő>},
};
} // namespace

void TPénzbeliVagyoniBetét::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTPénzbeliVagyoniBetét, FChildIndex);
}

namespace {
const TChildDef<TPénzbeliVagyoniBetétBefizetésHelyével> CTPénzbeliVagyoniBetétBefizetésHelyével[] = {
    {.Name = SBefizetésHelye, .Make = Into<&TPénzbeliVagyoniBetétBefizetésHelyével::BefizetésHelye>, .MandatoryMessage = u"A befizetés helyének megjelölése kötelező."},
};
} // namespace

void TPénzbeliVagyoniBetétBefizetésHelyével::CreateChildNodes()
{
    // The amounts and the deadline are built by the base class, and the place of payment comes
    // after them.
    TPénzbeliVagyoniBetét::CreateChildNodes();
    BuildChildren(this, CTPénzbeliVagyoniBetétBefizetésHelyével, FChildIndex);
}

namespace {
// Repeats the rows for the amount and the place of payment, because this type does not derive from
// TPénzbeliVagyoniBetét and has no amount due by registration.
const TChildDef<TPénzbeliVagyoniBetétRendelkezésreBocsátással> CTPénzbeliVagyoniBetétRendelkezésreBocsátással[] = {
    {.Name = SÖsszeg, .Make = Into<&TPénzbeliVagyoniBetétRendelkezésreBocsátással::Összeg>, .MandatoryMessage = u"A pénzbeli vagyoni betét összegének megadása kötelező."},
    {.Name = SBefizetésHelye, .Make = Into<&TPénzbeliVagyoniBetétRendelkezésreBocsátással::BefizetésHelye>, .MandatoryMessage = u"A befizetés helyének megjelölése kötelező."},
    {.Name = SRendelkezésreBocsátás, .Make = Into<&TPénzbeliVagyoniBetétRendelkezésreBocsátással::RendelkezésreBocsátás>, .MandatoryMessage = u"A rendelkezésre bocsátás időpontjának megadása kötelező."},
};
} // namespace

void TPénzbeliVagyoniBetétRendelkezésreBocsátással::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTPénzbeliVagyoniBetétRendelkezésreBocsátással, FChildIndex);
}

namespace {
// All three counts are separate mandatory entries; the total is a field of its own and is not
// worked out here from the other two.
const TChildDef<TRészvények> CTRészvények[] = {
    {.Name = SPénzbeliVagyoniHozzájárulásUtán, .Make = Into<&TRészvények::PénzbeliVagyoniHozzájárulásUtán>, .MandatoryMessage = u"A pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."},
    {.Name = SNemPénzbeliVagyoniHozzájárulásUtán, .Make = Into<&TRészvények::NemPénzbeliVagyoniHozzájárulásUtán>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."},
    {.Name = SÖsszesen, .Make = Into<&TRészvények::Összesen>, .MandatoryMessage = u"A részvények összesített darabszámának megadása kötelező."},
};
} // namespace

void TRészvények::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTRészvények, FChildIndex);
}

namespace {
// The cash part has no message because a contribution wholly in kind is allowed; DoQueryState asks
// for at least one of the two. The list has a lower bound of 0 for the same reason.
const TChildDef<TTörzsBetét> CTTörzsBetét[] = {
    {.Name = SÖsszeg, .Make = Into<&TTörzsBetét::Összeg>, .MandatoryMessage = u"A törzsbetét összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetét, .Make = Into<&TTörzsBetét::PénzbeliVagyoniBetét>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = SequenceInto<&TTörzsBetét::NemPénzbeliVagyoniHozzájárulás, TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással, 0, CUnbounded>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."},
};
} // namespace

void TTörzsBetét::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTTörzsBetét, FChildIndex);
}

bool TTörzsBetét::Changed()
{
    // Without this override an entry in the list of contributions in kind would not be weighed in
    // by this class.
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

// Requires some content behind the amount: cash, contributions in kind, or both. Unlike the
// handover rule, having both is no error.
void TTörzsBetét::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // The list is asked only when the cash part is untouched, and a list not yet created counts as
    // empty. Cash untouched and one filled entry in kind gives true and then false, so no error;
    // cash untouched and no filled entry gives the error.
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetét)
        && !(NemPénzbeliVagyoniHozzájárulás && NemPénzbeliVagyoniHozzájárulás->Changed()))
        SetRuleError(QString::fromUtf16(SLOHozzájárulásTörzsBetét));
}

namespace {
// Differs from TTörzsBetét in the list's element type: these entries have a name and a value but
// no handover time.
const TChildDef<TETörzsBetét> CTETörzsBetét[] = {
    {.Name = SÖsszeg, .Make = Into<&TETörzsBetét::Összeg>, .MandatoryMessage = u"A törzsbetét összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetét, .Make = Into<&TETörzsBetét::PénzbeliVagyoniBetét>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = SequenceInto<&TETörzsBetét::NemPénzbeliVagyoniHozzájárulás, Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás, 0, CUnbounded>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."},
};
} // namespace

void TETörzsBetét::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTETörzsBetét, FChildIndex);
}

bool TETörzsBetét::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

// The same rule and message as in TTörzsBetét. The two classes are not related by inheritance, so
// a change to the rule has to be made in both.
void TETörzsBetét::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetét)
        && !(NemPénzbeliVagyoniHozzájárulás && NemPénzbeliVagyoniHozzájárulás->Changed()))
        SetRuleError(QString::fromUtf16(SLOHozzájárulásTörzsBetét));
}

namespace {
// The amount is called Összege here, in the XML name constant as well as in the field, while the
// other contribution types use Összeg.
const TChildDef<TVagyoniHozzájárulás> CTVagyoniHozzájárulás[] = {
    {.Name = SÖsszege, .Make = Into<&TVagyoniHozzájárulás::Összege>, .MandatoryMessage = u"A vagyoni hozzájárulás összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetét, .Make = Into<&TVagyoniHozzájárulás::PénzbeliVagyoniBetét>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = SequenceInto<&TVagyoniHozzájárulás::NemPénzbeliVagyoniHozzájárulás, TTagNemPénzbeliVagyoniHozzájárulás, 0, CUnbounded>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."},
};
} // namespace

void TVagyoniHozzájárulás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVagyoniHozzájárulás, FChildIndex);
}

bool TVagyoniHozzájárulás::Changed()
{
    // The list's entries are TTagNemPénzbeliVagyoniHozzájárulás nodes, so filling in one of their
    // dates can count as a change here.
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

// Checks for cash or contributions in kind as the other types do, but reports its own message.
void TVagyoniHozzájárulás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetét)
        && !(NemPénzbeliVagyoniHozzájárulás && NemPénzbeliVagyoniHozzájárulás->Changed()))
        SetRuleError(QString::fromUtf16(SLOHozzájárulásVagyoni));
}

namespace {
// The shares are mandatory in their own right and take no part in the rule in DoQueryState, which
// looks only at the two kinds of contribution.
const TChildDef<TZrtVagyoniHozzájárulás> CTZrtVagyoniHozzájárulás[] = {
    {.Name = SÖsszeg, .Make = Into<&TZrtVagyoniHozzájárulás::Összeg>, .MandatoryMessage = u"A vagyoni hozzájárulás összegének megadása kötelező."},
    {.Name = SPénzbeliVagyoniBetét, .Make = Into<&TZrtVagyoniHozzájárulás::PénzbeliVagyoniBetét>},
    {.Name = SNemPénzbeliVagyoniHozzájárulás, .Make = SequenceInto<&TZrtVagyoniHozzájárulás::NemPénzbeliVagyoniHozzájárulás, TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással, 0, CUnbounded>, .MandatoryMessage = u"A nem pénzbeli vagyoni hozzájárulás adatainak megadása kötelező."},
    {.Name = SRészvények, .Make = Into<&TZrtVagyoniHozzájárulás::Részvények>, .MandatoryMessage = u"A részvények darabszámainak megadása kötelező."},
};
} // namespace

void TZrtVagyoniHozzájárulás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZrtVagyoniHozzájárulás, FChildIndex);
}

bool TZrtVagyoniHozzájárulás::Changed()
{
    // Részvények needs no mention, as it is an ordinary child; only the sequence is passed
    // separately.
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), NemPénzbeliVagyoniHozzájárulás);
}

void TZrtVagyoniHozzájárulás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // An amount and share counts alone do not satisfy this. The error goes away once the cash part
    // or an entry in the list has been filled.
    if (RuleApplies() && !IsChanged(PénzbeliVagyoniBetét)
        && !(NemPénzbeliVagyoniHozzájárulás && NemPénzbeliVagyoniHozzájárulás->Changed()))
        SetRuleError(QString::fromUtf16(SLOHozzájárulásTörzsBetét));
}

} // namespace Uvk4LOXML
