/*
 * Extends the inherited state query of a company registration number: irrelevance clears the error
 * source, and an invalid number sets a rule error where rules apply.
 */
#include "founding/model/Uvk4CGJSZCegjegyzekszam.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

#include "framework/model/UValueChecks.h"

namespace Uvk4LOXML {

void TCGJSZCégjegyzékszám::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (GetState() == vksIrrelevant)
        SetErrorSource(false);
    if (RuleApplies() && !IsValidCompanyRegNumber(Text()))
        SetRuleError(QString::fromUtf16(SLOCégjegyzékszámHibás));
}

} // namespace Uvk4LOXML
