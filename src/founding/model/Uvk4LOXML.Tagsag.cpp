/*
 * Builds the member and shareholder elements of the company forms in three layers: personal data,
 * one member, and the list of members. In each layer a static table ties element names to class
 * members, and CreateChildNodes calls the base class and then hands the table to BuildChildren
 * with FChildIndex. The member types differ in which rows they have, in the order of those rows
 * and in their messages. The list types hold their members in a sequence with a lower bound and
 * also override Changed, so that the sequence counts.
 */
#include "founding/model/Uvk4LOXML.Tagsag.h"


namespace Uvk4LOXML {

namespace {
// All three rows carry a mandatory message, so the mother's name and the registration number are
// demanded along with the person.
const TChildDef<TSzemélyAdatok> CTSzemélyAdatok[] = {
    {.Name = STermészetesSzemély, .Make = Into<&TSzemélyAdatok::TermészetesSzemély>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = SAnyjaNeve, .Make = Into<&TSzemélyAdatok::AnyjaNeve>, .MandatoryMessage = u"A személy anyja nevének megadása kötelező."},
    {.Name = SNyilvántartásiSzám, .Make = Into<&TSzemélyAdatok::NyilvántartásiSzám>, .MandatoryMessage = u"A nyilvántartási szám megadása kötelező."},
};
} // namespace

// The base call comes first here and in the other CreateChildNodes methods below; keep that order
// when adding a type.
void TSzemélyAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTSzemélyAdatok, FChildIndex);
}

namespace {
// In place of the mother's name and the registration number this variant has a place of service
// and an office address. Kiterjesztés is the one row without a mandatory message.
const TChildDef<TVHISzemélyAdatok> CTVHISzemélyAdatok[] = {
    {.Name = STermészetesSzemély, .Make = Into<&TVHISzemélyAdatok::TermészetesSzemély>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = SSzolgálatiHely, .Make = Into<&TVHISzemélyAdatok::SzolgálatiHely>, .MandatoryMessage = u"A szolgálati hely megadása kötelező."},
    {.Name = SHivatalCíme, .Make = Into<&TVHISzemélyAdatok::HivatalCíme>, .MandatoryMessage = u"A hivatal címének megadása kötelező."},
    {.Name = SKiterjesztés, .Make = Into<&TVHISzemélyAdatok::Kiterjesztés>},
};
} // namespace

void TVHISzemélyAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHISzemélyAdatok, FChildIndex);
}

namespace {
// Person and contribution are mandatory, while the vote count, share and management rows have no
// message and may be missing without one.
const TChildDef<TBTTag> CTBTTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TBTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TBTTag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
    {.Name = SSzavazatSzám, .Make = Into<&TBTTag::SzavazatSzám>},
    {.Name = SRészesedés, .Make = Into<&TBTTag::Részesedés>},
    {.Name = SÜgyvezetés, .Make = Into<&TBTTag::Ügyvezetés>},
};
} // namespace

void TBTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTBTTag, FChildIndex);
}

namespace {
// Same rows in the same order as CTBTTag; the difference is the TörzsBetét message, which speaks
// of the company's assets. Keep the two tables apart for that reason.
const TChildDef<TKKTTag> CTKKTTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TKKTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TKKTTag::TörzsBetét>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = SSzavazatSzám, .Make = Into<&TKKTTag::SzavazatSzám>},
    {.Name = SRészesedés, .Make = Into<&TKKTTag::Részesedés>},
    {.Name = SÜgyvezetés, .Make = Into<&TKKTTag::Ügyvezetés>},
};
} // namespace

void TKKTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKKTTag, FChildIndex);
}

namespace {
// Here the vote is mandatory and comes last, after Üzletrész and Részesedés, which are not.
const TChildDef<TKFTTag> CTKFTTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TKFTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TKFTTag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
    {.Name = SÜzletrész, .Make = Into<&TKFTTag::Üzletrész>},
    {.Name = SRészesedés, .Make = Into<&TKFTTag::Részesedés>},
    {.Name = SSzavazat, .Make = Into<&TKFTTag::Szavazat>, .MandatoryMessage = u"A szavazat megadása kötelező."},
};
} // namespace

void TKFTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKFTTag, FChildIndex);
}

namespace {
// Holds the same five elements as CTKFTTag, but Szavazat stands before Üzletrész and Részesedés.
// The row order belongs to the element, so one table cannot stand in for the other.
const TChildDef<TVHITag> CTVHITag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TVHITag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TVHITag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
    {.Name = SSzavazat, .Make = Into<&TVHITag::Szavazat>, .MandatoryMessage = u"A szavazat megadása kötelező."},
    {.Name = SÜzletrész, .Make = Into<&TVHITag::Üzletrész>},
    {.Name = SRészesedés, .Make = Into<&TVHITag::Részesedés>},
};
} // namespace

void TVHITag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHITag, FChildIndex);
}

namespace {
// Has no vote row. TörzsBetét keeps its element name, though its message asks for the company's
// assets, as in CTKKTTag.
const TChildDef<TZRTTag> CTZRTTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TZRTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TZRTTag::TörzsBetét>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = SRészesedés, .Make = Into<&TZRTTag::Részesedés>},
};
} // namespace

void TZRTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZRTTag, FChildIndex);
}

namespace {
// Just person and contribution, both mandatory; there is no row for votes or share, unlike
// CTKFTTag.
const TChildDef<TEKFTTag> CTEKFTTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TEKFTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TEKFTTag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
};
} // namespace

void TEKFTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEKFTTag, FChildIndex);
}

namespace {
// Same two rows and messages as CTEKFTTag, bound to the members of TEVHITag.
const TChildDef<TEVHITag> CTEVHITag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TEVHITag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = STörzsBetét, .Make = Into<&TEVHITag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
};
} // namespace

void TEVHITag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEVHITag, FChildIndex);
}

namespace {
// The person is the single child; no contribution is held at this level, unlike in CTZRTTag.
const TChildDef<TEZRTTag> CTEZRTTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TEZRTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
};
} // namespace

void TEZRTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEZRTTag, FChildIndex);
}

namespace {
// Like CTEZRTTag, this has the personal data as its single child.
const TChildDef<TECTag> CTECTag[] = {
    {.Name = SSzemélyAdatok, .Make = Into<&TECTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
};
} // namespace

void TECTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTECTag, FChildIndex);
}

namespace {
// The lower bound is 1 here, while the other member lists in these tables start at 2. There is no
// upper limit.
const TChildDef<TBTTagok> CTBTTagok[] = {
    {.Name = STag, .Make = SequenceInto<&TBTTagok::Tag, TBTTag, 1, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TBTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTBTTagok, FChildIndex);
}

// The sequence is passed in beside the base result, so a change among the members is taken into
// account too. The base check is an argument and therefore runs on every call.
bool TBTTagok::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Tag);
}

namespace {
// At least two members are required, so a list with one TKFTTag falls short of the bound.
const TChildDef<TKFTTagok> CTKFTTagok[] = {
    {.Name = STag, .Make = SequenceInto<&TKFTTagok::Tag, TKFTTag, 2, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TKFTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKFTTagok, FChildIndex);
}

bool TKFTTagok::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Tag);
}

namespace {
// Bounds of 2 and unlimited as in CTKFTTagok, but the items are TKKTTag handlers.
const TChildDef<TKKTTagok> CTKKTTagok[] = {
    {.Name = STag, .Make = SequenceInto<&TKKTTagok::Tag, TKKTTag, 2, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TKKTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKKTTagok, FChildIndex);
}

// A new list type needs this override as well, since its sequence is handed over here by name.
bool TKKTTagok::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Tag);
}

namespace {
// The items are TVHITag handlers, again two or more.
const TChildDef<TVHITagok> CTVHITagok[] = {
    {.Name = STag, .Make = SequenceInto<&TVHITagok::Tag, TVHITag, 2, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TVHITagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHITagok, FChildIndex);
}

bool TVHITagok::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Tag);
}

namespace {
// The repeated element is Részvényes rather than Tag, and the message names the shareholder; the
// lower bound is again 2.
const TChildDef<TZRTTagok> CTZRTTagok[] = {
    {.Name = SRészvényes, .Make = SequenceInto<&TZRTTagok::Részvényes, TZRTTag, 2, CUnbounded>, .MandatoryMessage = u"A részvényes adatainak megadása kötelező."},
};
} // namespace

void TZRTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZRTTagok, FChildIndex);
}

// Works like the other list types, with Részvényes as the sequence that is passed in.
bool TZRTTagok::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Részvényes);
}

} // namespace Uvk4LOXML
