/*
 * Builds the supervisory board's list of further members from a one-row table and lets a change in
 * that list count as a change of the board.
 */
#include "founding/model/Uvk4LOXML.FelugyeloBizottsag.h"


namespace Uvk4LOXML {

namespace {
const TChildDef<TFelügyelőBizottság> CTFelügyelőBizottság[] = {
    {.Name = SFelügyelőBizottságiTag, .Make = SequenceInto<&TFelügyelőBizottság::FelügyelőBizottságiTag, TMegbízott, 0, CUnbounded>, .MandatoryMessage = u"A további felügyelőbizottsági tag adatainak megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TFelügyelőBizottság::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTFelügyelőBizottság, FChildIndex);
}

bool TFelügyelőBizottság::Changed()
{
    // The base class gives its answer first, and the list is then weighed in with it.
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), FelügyelőBizottságiTag);
}

} // namespace Uvk4LOXML
