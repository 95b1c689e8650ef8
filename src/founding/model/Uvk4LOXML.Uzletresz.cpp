/*
 * Builds the nodes for separately and jointly held shares from constant tables. A TKözösÜzletrész
 * holds a list of TKözös nodes, each with a percentage, its TJogosultak and one representative.
 * Nodes that hold a sequence combine its state with their own in Changed, so an edit deep in a
 * list can be seen from above.
 */
#include "founding/model/Uvk4LOXML.Uzletresz.h"


namespace Uvk4LOXML {

namespace {
const TChildDef<TÖnálló> CTÖnálló[] = {
    {.Name = SÜzletrészMértéke, .Make = Into<&TÖnálló::ÜzletrészMértéke>, .MandatoryMessage = u"Az üzletrész mértékének megadása kötelező."},
};
} // namespace

void TÖnálló::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTÖnálló, FChildIndex);
}

namespace {
// The lower bound is 1: a joint share has to name at least one holder.
const TChildDef<TJogosultak> CTJogosultak[] = {
    {.Name = STagNév, .Make = SequenceInto<&TJogosultak::TagNév, TCJSzovegCJSzöveg, 1, CUnbounded>, .MandatoryMessage = u"A tag nevének megadása kötelező."},
};
} // namespace

void TJogosultak::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTJogosultak, FChildIndex);
}

bool TJogosultak::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), TagNév);
}

// Adds no children; it only replaces two messages so that they speak of the joint representative.
void TKözösKépviselő::CreateChildNodes()
{
    TTermészetesSzemély::CreateChildNodes();
    // Név and Lakcím are dereferenced without a null test, so the base call that creates them has
    // to come first.
    Név->SetMandatoryMessage(QStringLiteral("A közös képviselő nevének megadása kötelező."));
    Lakcím->SetMandatoryMessage(QStringLiteral("A közös képviselő lakcímének megadása kötelező."));
}

namespace {
const TChildDef<TKözös> CTKözös[] = {
    {.Name = SÜzletrészMértéke, .Make = Into<&TKözös::ÜzletrészMértéke>, .MandatoryMessage = u"Az üzletrész mértékének megadása kötelező."},
    {.Name = SJogosultak, .Make = Into<&TKözös::Jogosultak>, .MandatoryMessage = u"A jogosultak megadása kötelező."},
    {.Name = SKözösKépviselő, .Make = Into<&TKözös::KözösKépviselő>, .MandatoryMessage = u"A közös képviselő adatainak megadása kötelező."},
};
} // namespace

void TKözös::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKözös, FChildIndex);
}

bool TKözös::Changed()
{
    const bool changed = TLOParentedNodeHandler::Changed();
    // A mandatory share shows its status even when untouched: shown is then true while the method
    // still returns false.
    const bool shown = changed || GetMandatory();
    if (GetStatusDisplayEnabled() != shown)
        SetStatusDisplayEnabled(shown);
    return changed;
}

namespace {
// With a lower bound of 0 the list may be empty, and the message concerns an entry that was added
// but not filled.
const TChildDef<TKözösÜzletrész> CTKözösÜzletrész[] = {
    {.Name = SÜzletrész, .Make = SequenceInto<&TKözösÜzletrész::Üzletrész, TKözös, 0, CUnbounded>, .MandatoryMessage = u"A további közös üzletrész adatainak megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TKözösÜzletrész::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKözösÜzletrész, FChildIndex);
}

bool TKözösÜzletrész::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Üzletrész);
}

} // namespace Uvk4LOXML
