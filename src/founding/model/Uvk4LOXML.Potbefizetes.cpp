/*
 * Builds the children of the additional-payment elements from static tables, in which a row ties
 * an element name to the member that receives its handler.
 */
#include "founding/model/Uvk4LOXML.Potbefizetes.h"


namespace Uvk4LOXML {

namespace {
// Neither row has a mandatory message, unlike the rows of CTPótbefizetés.
const TChildDef<TLOGyakoriság> CTLOGyakoriság[] = {
    {.Name = SEgyAlkalommal, .Make = Into<&TLOGyakoriság::EgyAlkalommal>},
    {.Name = SÜzletiÉvenként, .Make = Into<&TLOGyakoriság::ÜzletiÉvenként>},
};
} // namespace

void TLOGyakoriság::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTLOGyakoriság, FChildIndex);
}

namespace {
const TChildDef<TPótbefizetés> CTPótbefizetés[] = {
    {.Name = SLegmagasabbÖsszeg, .Make = Into<&TPótbefizetés::LegmagasabbÖsszeg>, .MandatoryMessage = u"A pótbefizetés legmagasabb összegének megadása kötelező."},
    {.Name = SGyakoriság, .Make = Into<&TPótbefizetés::Gyakoriság>, .MandatoryMessage = u"A pótbefizetés gyakoriságának megadása kötelező."},
};
} // namespace

// The base class runs first, then the table rows are built with this handler's FChildIndex.
void TPótbefizetés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTPótbefizetés, FChildIndex);
}

} // namespace Uvk4LOXML
