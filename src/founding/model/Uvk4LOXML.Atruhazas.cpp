#include "founding/model/Uvk4LOXML.Atruhazas.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"
#include "founding/model/Uvk4LOXMLValues.h"

namespace Uvk4LOXML {

namespace {
const TChildDef<TÜzletrészÁtruházás> CTÜzletrészÁtruházás[] = {
    {.Name = SElővásárlásiJog, .Make = Into<&TÜzletrészÁtruházás::ElővásárlásiJog>, .MandatoryMessage = u"Az elővásárlási jog meghatározása kötelező."},
    {.Name = SKívülállóraÁtruházáshozBelegyezésSzükséges, .Make = Into<&TÜzletrészÁtruházás::KívülállóraÁtruházáshozBelegyezésSzükséges>, .MandatoryMessage = u"A taggyűlés beleegyezésének meghatározása kötelező."},
    {.Name = SEgyébJogcímenÁtruházható, .Make = Into<&TÜzletrészÁtruházás::EgyébJogcímenÁtruházható>, .MandatoryMessage = u"A pénzszolgáltatás nélküli átruházás meghatározása kötelező."},
};
} // namespace

void TÜzletrészÁtruházás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTÜzletrészÁtruházás, FChildIndex);
}

namespace {
const TChildDef<TRészvényÁtruházás> CTRészvényÁtruházás[] = {
    {.Name = SKívülállóraÁtruházáshozBelegyezésNemSzükséges, .Make = Into<&TRészvényÁtruházás::KívülállóraÁtruházáshozBelegyezésNemSzükséges>},
    {.Name = SMegtagadásOka, .Make = SequenceInto<&TRészvényÁtruházás::MegtagadásOka, TCJSzovegCJSzöveg, 0, CUnbounded>, .MandatoryMessage = u"A megtagadás további okának megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TRészvényÁtruházás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTRészvényÁtruházás, FChildIndex);
}

void TRészvényÁtruházás::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && KívülállóraÁtruházáshozBelegyezésNemSzükséges
        && KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue() && MegtagadásOka && MegtagadásOka->Changed())
        SetRuleError(QString::fromUtf16(SLORészvényÁtruházás));
}

void TRészvényÁtruházás::AfterBuild()
{
    TTrueBoolean *Flag = KívülállóraÁtruházáshozBelegyezésNemSzükséges;
    if (!Flag || !MegtagadásOka || IsChanged(Flag) || MegtagadásOka->Changed())
        return;
    // Written straight into the node as the tree is built; the root is told,
    // so that a file read without the flag counts as changed: what is saved
    // and uploaded must be what the window and the deed show.
    Flag->GetXMLNode().setText(QString::fromUtf16(SLOTrue));
    NoteDerivedValueAdded(this);
}

bool TRészvényÁtruházás::HoldsEnteredValues()
{
    if (MegtagadásOka && MegtagadásOka->Changed())
        return true;
    // Without a reason the flag says "true" by itself; anything else in it was put there.
    TTrueBoolean *Flag = KívülállóraÁtruházáshozBelegyezésNemSzükséges;
    return IsChanged(Flag) && !Flag->IsTrue();
}

} // namespace Uvk4LOXML
