/*
 * Builds the management nodes from constant tables and enforces the either-or choices in them.
 * Classes derived from a person or TMegbízott build the inherited children first and then add
 * their own. For TZRTÜgyvezetés and TECÜgyvezetés the choice made on screen is stored apart from
 * the data: the setter records and reports it, Changed takes it into account, and DoQueryState
 * judges only what has been filled in.
 */
#include "founding/model/Uvk4LOXML.Vezetes.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

std::span<const char16_t *const> TKépviseletiJog::Values() const
{
    // The array is static because the span only points to it and must stay valid for the caller.
    static constexpr const char16_t *CValues[] = {SVÖnálló, SVEgyüttes};
    return CValues;
}

namespace {
const TChildDef<TBTÜgyvezetés> CTBTÜgyvezetés[] = {
    {.Name = SMegbízatás, .Make = Into<&TBTÜgyvezetés::Megbízatás>, .MandatoryMessage = u"A megbízatás részleteinek megadása kötelező."},
    {.Name = SKépviselet, .Make = Into<&TBTÜgyvezetés::Képviselet>, .MandatoryMessage = u"A képviseleti jog meghatározása kötelező."},
};
} // namespace

void TBTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTBTÜgyvezetés, FChildIndex);
}

namespace {
const TChildDef<TÜgyvezető> CTÜgyvezető[] = {
    {.Name = SKépviseletiJog, .Make = Into<&TÜgyvezető::KépviseletiJog>, .MandatoryMessage = u"A képviseleti jog meghatározása kötelező."},
};
} // namespace

// TMegbízott supplies the person's part; the right of representation is added under the same
// FChildIndex.
void TÜgyvezető::CreateChildNodes()
{
    TMegbízott::CreateChildNodes();
    BuildChildren(this, CTÜgyvezető, FChildIndex);
}

namespace {
// Same child as in TÜgyvezető but without a mandatory message, which is why the two classes have
// separate tables.
const TChildDef<TKFTÜgyvezető> CTKFTÜgyvezető[] = {
    {.Name = SKépviseletiJog, .Make = Into<&TKFTÜgyvezető::KépviseletiJog>},
};
} // namespace

void TKFTÜgyvezető::CreateChildNodes()
{
    TMegbízott::CreateChildNodes();
    BuildChildren(this, CTKFTÜgyvezető, FChildIndex);
}

namespace {
const TChildDef<TVezérigazgató> CTVezérigazgató[] = {
    {.Name = SMegbízatás, .Make = Into<&TVezérigazgató::Megbízatás>, .MandatoryMessage = u"A megbízatás részleteinek megadása kötelező."},
};
} // namespace

// Derives from TTermészetesSzemély, not TMegbízott, so the mandate is added by this table.
void TVezérigazgató::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(this, CTVezérigazgató, FChildIndex);
}

namespace {
const TChildDef<TIrodavezető> CTIrodavezető[] = {
    {.Name = SHivataliHelyiség, .Make = Into<&TIrodavezető::HivataliHelyiség>, .MandatoryMessage = u"A hivatali helyisgég címének megadása kötelező."},
    {.Name = SMegbízatásIdeje, .Make = Into<&TIrodavezető::MegbízatásIdeje>, .MandatoryMessage = u"A megbízatás időtartamának megadása kötelező."},
    {.Name = SKépviseletiJog, .Make = Into<&TIrodavezető::KépviseletiJog>, .MandatoryMessage = u"A képviseleti jog meghatározása kötelező."},
};
} // namespace

void TIrodavezető::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    BuildChildren(this, CTIrodavezető, FChildIndex);
}

namespace {
// The lower bound of 1 asks for at least one managing director, whereas the lists in
// TZRTÜgyvezetés and TECÜgyvezetés start at 0 because they are one side of a choice.
const TChildDef<TKFTÜgyvezetés> CTKFTÜgyvezetés[] = {
    {.Name = SÜgyvezető, .Make = SequenceInto<&TKFTÜgyvezetés::Ügyvezető, TKFTÜgyvezető, 1, CUnbounded>, .MandatoryMessage = u"A további ügyvezető adatainak megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TKFTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKFTÜgyvezetés, FChildIndex);
}

namespace {
// Neither row can be required on its own, since filling one rules out the other; DoQueryState
// decides between them.
const TChildDef<TZRTÜgyvezetés> CTZRTÜgyvezetés[] = {
    {.Name = SÜgyvezető, .Make = SequenceInto<&TZRTÜgyvezetés::Ügyvezető, TÜgyvezető, 0, CUnbounded>, .MandatoryMessage = u"A további ügyvezető adatainak megadása kötelező, vagy az elem törlendő."},
    {.Name = SVezérigazgató, .Make = Into<&TZRTÜgyvezetés::Vezérigazgató>, .MandatoryMessage = u"A vezérigazgató adatainak megadása kötelező.", .Flags = cfMessageOnly},
};
} // namespace

void TZRTÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZRTÜgyvezetés, FChildIndex);
}

// A choice other than utNone counts as a change before any data is entered.
bool TZRTÜgyvezetés::Changed()
{
    return TLOParentedNodeHandler::Changed() || FÜgyvezetőTípus != utNone;
}

// Records the choice only. Managing directors or a chief executive entered earlier stay in place,
// and if both end up filled, DoQueryState reports it.
void TZRTÜgyvezetés::SetÜgyvezetőTípus(TÜgyvezetőTípus Value)
{
    if (Value == FÜgyvezetőTípus)
        return;
    FÜgyvezetőTípus = Value;
    ChildNodeChanged();
}

void TZRTÜgyvezetés::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Exactly one side may be filled. A chief executive with an empty or null director list
    // passes; adding one filled director to that makes both sides true and sets the error.
    if (RuleApplies() && BothOrNeither(IsChanged(Vezérigazgató), Ügyvezető && Ügyvezető->Changed()))
        SetRuleError(QString::fromUtf16(SLOÜgyvezetőVagyVezérigazgató));
}

namespace {
// Megbízatás is the term of the trader's own mandate, the alternative to a list of managing
// directors.
const TChildDef<TECÜgyvezetés> CTECÜgyvezetés[] = {
    {.Name = SMegbízatás, .Make = Into<&TECÜgyvezetés::Megbízatás>, .MandatoryMessage = u"A megbízatás időtartamának megadása kötelező.", .Flags = cfMessageOnly},
    {.Name = SÜgyvezető, .Make = SequenceInto<&TECÜgyvezetés::Ügyvezető, TÜgyvezető, 0, CUnbounded>},
};
} // namespace

void TECÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTECÜgyvezetés, FChildIndex);
}

bool TECÜgyvezetés::Changed()
{
    return TLOParentedNodeHandler::Changed() || FÜgyvezetőTípus != ecutNone;
}

// The early return on an equal value keeps ChildNodeChanged for real changes.
void TECÜgyvezetés::SetÜgyvezetőTípus(TECÜgyvezetőTípus Value)
{
    if (Value == FÜgyvezetőTípus)
        return;
    FÜgyvezetőTípus = Value;
    ChildNodeChanged();
}

void TECÜgyvezetés::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Same scheme as in TZRTÜgyvezetés: a mandate alone or directors alone passes, while none or
    // both sets the error. The stored choice is not consulted, so choosing ecutTag without filling
    // the mandate still fails.
    if (RuleApplies() && BothOrNeither(IsChanged(Megbízatás), Ügyvezető && Ügyvezető->Changed()))
        SetRuleError(QString::fromUtf16(SLOMegbízatásVagyÜgyvezető));
}

namespace {
// At least one office head is asked for, as the lower bound is 1.
const TChildDef<TVHIÜgyvezetés> CTVHIÜgyvezetés[] = {
    {.Name = SIrodavezető, .Make = SequenceInto<&TVHIÜgyvezetés::Irodavezető, TIrodavezető, 1, CUnbounded>, .MandatoryMessage = u"A további irodavezető adatainak megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TVHIÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHIÜgyvezetés, FChildIndex);
}

namespace {
const TChildDef<TeVHIÜgyvezetés> CTeVHIÜgyvezetés[] = {
    {.Name = SMegbízatásKezdete, .Make = Into<&TeVHIÜgyvezetés::MegbízatásKezdete>, .MandatoryMessage = u"A megbízatás kezdetének megadása kötelező."},
};
} // namespace

// Creates a single date, the start of the mandate; no office head list is built here.
void TeVHIÜgyvezetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTeVHIÜgyvezetés, FChildIndex);
}

} // namespace Uvk4LOXML
