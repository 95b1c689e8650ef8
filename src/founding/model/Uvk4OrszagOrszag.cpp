/*
 * Marks a country element as faulty when its text is not a valid country code, provided the
 * inherited query found no error before.
 */
#include "founding/model/Uvk4OrszagOrszag.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

#include "framework/model/UValueChecks.h"

namespace Uvk4LOXML {

void TOrszagOrszág::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsValidCountryCode(Text()))
        SetRuleError(QString::fromUtf16(SLOOrszágHibás));
}

} // namespace Uvk4LOXML
