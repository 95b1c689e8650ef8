/*
 * Builds joint representation as two nested lists: TKépviselet holds any number of groups, and
 * each group holds the names of those who sign together. Changed passes the list along at both
 * levels, so a name typed into a group can count for the whole.
 */
#include "founding/model/Uvk4LOXML.Kepviselet.h"


namespace Uvk4LOXML {

namespace {
// The lower bound is 2, as one person cannot sign jointly; there is no upper bound.
const TChildDef<TEgyüttes> CTEgyüttes[] = {
    {.Name = SNév, .Make = SequenceInto<&TEgyüttes::Név, TCJSzovegCJSzöveg, 2, CUnbounded>, .MandatoryMessage = u"A további cégjegyzésre jogosultak neveinek megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TEgyüttes::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEgyüttes, FChildIndex);
}

bool TEgyüttes::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Név);
}

namespace {
// The lower bound is 0, so there need not be a group at all.
const TChildDef<TKépviselet> CTKépviselet[] = {
    {.Name = SEgyüttes, .Make = SequenceInto<&TKépviselet::Együttes, TEgyüttes, 0, CUnbounded>, .MandatoryMessage = u"A további cégjegyzésre jogosultak neveinek megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TKépviselet::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKépviselet, FChildIndex);
}

bool TKépviselet::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), Együttes);
}

} // namespace Uvk4LOXML
