/*
 * Builds the profit distribution elements from constant child tables, in the same way for each
 * class: the base creates its children first, then BuildChildren adds those in the table at the
 * next positions of FChildIndex. Only TECNyereségFelosztás adds a rule that spans two children;
 * percentages are checked by the TPercent children themselves.
 */
#include "founding/model/Uvk4LOXML.Felosztas.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

namespace {
const TChildDef<TOsztalékraJogosult> CTOsztalékraJogosult[] = {
    {.Name = SDöntéskorTagságiJog, .Make = Into<&TOsztalékraJogosult::DöntéskorTagságiJog>},
    {.Name = SDátumigTagságiJog, .Make = Into<&TOsztalékraJogosult::DátumigTagságiJog>},
};
} // namespace

void TOsztalékraJogosult::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTOsztalékraJogosult, FChildIndex);
}

namespace {
const TChildDef<TEgyszemélyesNyereségFelosztás> CTEgyszemélyesNyereségFelosztás[] = {
    {.Name = SOsztalékelőlegrőlÜgyvezetésHatározhat, .Make = Into<&TEgyszemélyesNyereségFelosztás::OsztalékelőlegrőlÜgyvezetésHatározhat>, .MandatoryMessage = u"Az osztalékelőleg fizetésének meghatározása kötelező."},
};
} // namespace

void TEgyszemélyesNyereségFelosztás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEgyszemélyesNyereségFelosztás, FChildIndex);
}

namespace {
// Lists only what this class adds. The interim dividend element comes from the base table and must
// not be repeated here.
const TChildDef<TNyereségFelosztás> CTNyereségFelosztás[] = {
    {.Name = SOsztalékraJogosult, .Make = Into<&TNyereségFelosztás::OsztalékraJogosult>, .MandatoryMessage = u"Az osztalékra jogosult meghatározása kötelező."},
};
} // namespace

void TNyereségFelosztás::CreateChildNodes()
{
    // Calls the one-person class rather than TLOParentedNodeHandler; skipping it would leave
    // OsztalékelőlegrőlÜgyvezetésHatározhat null and shift OsztalékraJogosult to an earlier
    // position.
    TEgyszemélyesNyereségFelosztás::CreateChildNodes();
    BuildChildren(this, CTNyereségFelosztás, FChildIndex);
}

namespace {
// No messages here, unlike the one-person table: the two are alternatives, and DoQueryState judges
// them together.
const TChildDef<TECNyereségFelosztás> CTECNyereségFelosztás[] = {
    {.Name = SOsztalékelőlegNemAdható, .Make = Into<&TECNyereségFelosztás::OsztalékelőlegNemAdható>},
    {.Name = SOsztalékelőlegrőlÜgyvezetésHatározhat, .Make = Into<&TECNyereségFelosztás::OsztalékelőlegrőlÜgyvezetésHatározhat>},
};
} // namespace

void TECNyereségFelosztás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTECNyereségFelosztás, FChildIndex);
}

void TECNyereségFelosztás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Filling one element satisfies the rule; filling both or none sets the error, as
    // BothOrNeither is true when the two flags are equal.
    if (RuleApplies() && BothOrNeither(IsChanged(OsztalékelőlegNemAdható), IsChanged(OsztalékelőlegrőlÜgyvezetésHatározhat)))
        SetRuleError(QString::fromUtf16(SLOOsztalékelőleg));
}

namespace {
const TChildDef<TRészesedés> CTRészesedés[] = {
    {.Name = SArány, .Make = Into<&TRészesedés::Arány>, .MandatoryMessage = u"A részesedés arányának megadása kötelező."},
};
} // namespace

void TRészesedés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTRészesedés, FChildIndex);
}

namespace {
// Both rates are mandatory but independent: 60 for profit and 40 for loss are each tested against
// the percentage bounds, and nothing here compares them with each other.
const TChildDef<TNyereségVeszteség> CTNyereségVeszteség[] = {
    {.Name = SNyereségArány, .Make = Into<&TNyereségVeszteség::NyereségArány>, .MandatoryMessage = u"A nyereségarány megadása kötelező."},
    {.Name = SVeszteségArány, .Make = Into<&TNyereségVeszteség::VeszteségArány>, .MandatoryMessage = u"A veszteségarány megadása kötelező."},
};
} // namespace

void TNyereségVeszteség::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTNyereségVeszteség, FChildIndex);
}

} // namespace Uvk4LOXML
