#include "founding/model/Uvk4LOXML.Atruhazas.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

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

} // namespace Uvk4LOXML
