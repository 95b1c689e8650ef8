/*
 * Builds the general-data part of the company deed as a tree of XML node handlers. For each type a
 * table pairs child names with the member that receives the child, and CreateChildNodes hands that
 * table to BuildChildren after the base class has run. Repeated sites and branches are held as
 * sequences, which their parents pass on when asked whether they changed. The place of central
 * administration adds a rule of its own in DoQueryState.
 */
#include "founding/model/Uvk4LOXML.Altalanos.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

namespace {
const TChildDef<TFióktelep> CTFióktelep[] = {
    {.Name = SNév, .Make = Into<&TFióktelep::Név>},
    {.Name = SCím, .Make = Into<&TFióktelep::Cím>, .MandatoryMessage = u"A fióktelep címe nem hagyható üresen."},
};
} // namespace

void TFióktelep::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTFióktelep, FChildIndex);
}

namespace {
// The bounds 0 and CUnbounded let the list be empty or grow freely. The message therefore concerns
// an item that was added and left blank: fill it in or delete it.
const TChildDef<TCégTelephelyek> CTCégTelephelyek[] = {
    {.Name = STelephely, .Make = SequenceInto<&TCégTelephelyek::Telephely, TTagoltCím, 0, CUnbounded>, .MandatoryMessage = u"A további telephely megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TCégTelephelyek::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTCégTelephelyek, FChildIndex);
}

bool TCégTelephelyek::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Telephely);
}

namespace {
const TChildDef<TCégFióktelepek> CTCégFióktelepek[] = {
    {.Name = SFióktelep, .Make = SequenceInto<&TCégFióktelepek::Fióktelep, TFióktelep, 0, CUnbounded>, .MandatoryMessage = u"A további fióktelep megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TCégFióktelepek::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTCégFióktelepek, FChildIndex);
}

bool TCégFióktelepek::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Fióktelep);
}

namespace {
// Neither row has a mandatory message, since one of the two has to stay empty; DoQueryState judges
// them as a pair.
const TChildDef<TKözpontiÜgyintézésHelye> CTKözpontiÜgyintézésHelye[] = {
    {.Name = SMegegyezikASzekhellyel, .Make = Into<&TKözpontiÜgyintézésHelye::MegegyezikASzekhellyel>},
    {.Name = SCím, .Make = Into<&TKözpontiÜgyintézésHelye::Cím>},
};
} // namespace

void TKözpontiÜgyintézésHelye::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKözpontiÜgyintézésHelye, FChildIndex);
}

bool TKözpontiÜgyintézésHelye::Changed()
{
    // Taken before the display switch below, so that switching cannot alter the answer returned.
    const bool changed = TLOParentedNodeHandler::Changed();
    // An empty address of its own shows nothing.
    if (Cím) {
        const bool shown = Cím->Changed();
        // Changed is a query that may be asked repeatedly, so the setter is called just when the
        // value differs.
        if (Cím->GetStatusDisplayEnabled() != shown)
            Cím->SetStatusDisplayEnabled(shown);
    }
    return changed;
}

void TKözpontiÜgyintézésHelye::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // With the flag set and an address entered, or with both left empty, the error is set; with
    // exactly one of them filled it is not.
    if (RuleApplies() && BothOrNeither(IsChanged(MegegyezikASzekhellyel), IsChanged(Cím)))
        SetRuleError(QString::fromUtf16(SLOKözpontiÜgyintézésKizáró));
}

namespace {
const TChildDef<TVHIÁltalánosAdatok> CTVHIÁltalánosAdatok[] = {
    {.Name = SCégnév, .Make = Into<&TVHIÁltalánosAdatok::Cégnév>, .MandatoryMessage = u"A társaság cégnevének megadása kötelező."},
    {.Name = SCégIdegenNeve, .Make = Into<&TVHIÁltalánosAdatok::CégIdegenNeve>},
    {.Name = SSzékhely, .Make = Into<&TVHIÁltalánosAdatok::Székhely>, .MandatoryMessage = u"A társaság székhelyének megadása kötelező."},
    {.Name = SKözpontiÜgyintézésHelye, .Make = Into<&TVHIÁltalánosAdatok::KözpontiÜgyintézésHelye>, .MandatoryMessage = u"A központi ügyintézés helyének megadása kötelező."},
    {.Name = SCégTelephelyek, .Make = Into<&TVHIÁltalánosAdatok::CégTelephelyek>},
    {.Name = SCégFióktelepek, .Make = Into<&TVHIÁltalánosAdatok::CégFióktelepek>},
};
} // namespace

void TVHIÁltalánosAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHIÁltalánosAdatok, FChildIndex);
}

namespace {
const TChildDef<TÁltalánosAdatok> CTÁltalánosAdatok[] = {
    {.Name = SCégRövidNeve, .Make = Into<&TÁltalánosAdatok::CégRövidNeve>},
    {.Name = SCégIdegenRövidNeve, .Make = Into<&TÁltalánosAdatok::CégIdegenRövidNeve>},
};
} // namespace

void TÁltalánosAdatok::CreateChildNodes()
{
    // The inherited children are built first, and the two short names then follow with the same
    // FChildIndex. Calling TLOParentedNodeHandler here instead would leave Cégnév, Székhely and
    // the other inherited members null.
    TVHIÁltalánosAdatok::CreateChildNodes();
    BuildChildren(this, CTÁltalánosAdatok, FChildIndex);
}

} // namespace Uvk4LOXML
