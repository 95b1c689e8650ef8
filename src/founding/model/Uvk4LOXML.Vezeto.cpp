/*
 * Builds the element subtrees for the senior executives from child tables and converts one
 * executive to and from a person record. Each CreateChildNodes runs the inherited one and then
 * hands its table to BuildChildren with the running FChildIndex, so the table order is the element
 * order. The sequence element decides in Changed whether its items display their state. The
 * derived variant ties its flag and the executives together in both directions: a touched flag
 * requires an executive, and a filled executive requires the flag.
 */
#include "founding/model/Uvk4LOXML.Vezeto.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"
#include "framework/model/UTextUtils.h"

namespace Uvk4LOXML {

namespace {
const TChildDef<TCégvezető> CTCégvezető[] = {
    {.Name = SNév, .Make = Into<&TCégvezető::Név>, .MandatoryMessage = u"A cégvezető nevének megadása kötelező."},
    {.Name = SLakcím, .Make = Into<&TCégvezető::Lakcím>, .MandatoryMessage = u"A cégvezető lakcímének megadása kötelező."},
    {.Name = SKinevezésIdőpontja, .Make = Into<&TCégvezető::KinevezésIdőpontja>, .MandatoryMessage = u"A cégvezető kinevezésének időpontja kötelező."},
};
} // namespace

void TCégvezető::CreateChildNodes()
{
    // Must come first, because it sets FChildIndex back to 0, the position from which the table's
    // children are placed.
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTCégvezető, FChildIndex);
}

void TCégvezető::AfterBuild()
{
    AddToPersonLists(this, true, false);
}

// Needs a built subtree, since the name and address handlers are used directly. The name is
// trimmed on reading, so the node keeps its text as entered.
void TCégvezető::GetTSzemély(TTSzemély &Record)
{
    Record.Clear();
    Record.Név = TrimSpacesAndControls(Név->GetXMLNode().peekText());
    TCím cím;
    Lakcím->TagoltCím->GetCím(cím);
    Record.AddCím(cím);
}

void TCégvezető::SetTSzemély(const TTSzemély &Record)
{
    Név->SetXMLNodeText(Record.Név);
    // Cleared even when the record brings no address, so that nothing of the previous person's
    // address remains. With two entries in Címek the second is ignored.
    Lakcím->TagoltCím->Clear();
    if (!Record.Címek.isEmpty())
        Lakcím->TagoltCím->SetCím(Record.Címek.first());
}

namespace {
const TChildDef<TCégvezetők> CTCégvezetők[] = {
    {.Name = SCégvezető, .Make = SequenceInto<&TCégvezetők::Cégvezető, TCégvezető, 0, CUnbounded>, .MandatoryMessage = u"A további cégvezető adatainak megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TCégvezetők::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTCégvezetők, FChildIndex);
}

// Has a side effect besides the answer: it switches the state display of the items.
bool TCégvezetők::Changed()
{
    bool changed = TLOParentedNodeHandler::Changed();
    if (!Cégvezető)
        return changed;
    // A lone empty executive shows nothing; two or more always count as filled.
    changed = changed || Cégvezető->Count() > 1;
    // Items are set only where they differ, so a repeated call with the same outcome leaves them
    // alone.
    for (TLOParentedNodeHandler *item : Cégvezető->List())
        if (item->GetStatusDisplayEnabled() != changed)
            item->SetStatusDisplayEnabled(changed);
    return changed;
}

namespace {
const TChildDef<TCégvezetőkKépviseletiJogMegadható> CTCégvezetőkKépviseletiJogMegadható[] = {
    {.Name = SÁltalánosKépviseletiJogBiztosítható, .Make = Into<&TCégvezetőkKépviseletiJogMegadható::ÁltalánosKépviseletiJogBiztosítható>},
};
} // namespace

void TCégvezetőkKépviseletiJogMegadható::CreateChildNodes()
{
    // Leaves FChildIndex behind the executives, so the flag is placed after them.
    TCégvezetők::CreateChildNodes();
    BuildChildren(this, CTCégvezetőkKépviseletiJogMegadható, FChildIndex);
}

// The minimum is adjusted before the inherited test looks at the sequence. What counts is that the
// flag was changed, not that it is true.
bool TCégvezetőkKépviseletiJogMegadható::Changed()
{
    // The flag makes the executives mandatory.
    if (Cégvezető && ÁltalánosKépviseletiJogBiztosítható)
        Cégvezető->SetMinOccurrences(ÁltalánosKépviseletiJogBiztosítható->Changed() ? 1 : 0);
    return TCégvezetők::Changed();
}

void TCégvezetőkKépviseletiJogMegadható::DoQueryState()
{
    // Runs first so that it cannot overwrite the error set below. RuleApplies is not asked, so the
    // error is set whatever state this call left.
    TCégvezetők::DoQueryState();
    // Also while the element is untouched.
    if (Cégvezető && Cégvezető->Changed() && !IsChanged(ÁltalánosKépviseletiJogBiztosítható))
        SetRuleError(QString::fromUtf16(SLOCégvezetőKépviseletiJog));
}

} // namespace Uvk4LOXML
