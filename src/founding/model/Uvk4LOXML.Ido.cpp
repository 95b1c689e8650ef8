/*
 * Builds the two ways to state the duration of operation and sets a rule error unless exactly one
 * of them is filled.
 */
#include "founding/model/Uvk4LOXML.Ido.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

namespace {
const TChildDef<TMűködésIdőtartama> CTMűködésIdőtartama[] = {
    {.Name = SHatározatlan, .Make = Into<&TMűködésIdőtartama::Határozatlan>},
    {.Name = SVégDátum, .Make = Into<&TMűködésIdőtartama::VégDátum>},
};
} // namespace

void TMűködésIdőtartama::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTMűködésIdőtartama, FChildIndex);
}

void TMűködésIdőtartama::DoQueryState()
{
    // The base class must run first, because the check below reads the state it leaves and does
    // not replace an error already found. An end date alone passes; an end date together with
    // indefinite fails.
    TLOParentedNodeHandler::DoQueryState();
    // Exactly one of the two, even while the element is untouched.
    if (GetState() != vksError && BothOrNeither(IsChanged(Határozatlan), IsChanged(VégDátum)))
        SetRuleError(QString::fromUtf16(SLOMűködésIdőtartama));
}

} // namespace Uvk4LOXML
