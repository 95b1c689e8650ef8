/*
 * Judges a currency in two stages: a malformed code is an error, while a changed but unknown one
 * gets just a warning.
 */
#include "founding/model/Uvk4PNPenznem.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

#include "framework/model/UValueChecks.h"

namespace Uvk4LOXML {

void TPNPénznem::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsValidCurrencyCode(Text()))
        SetRuleError(QString::fromUtf16(SLOPénznemHibás));
}

void TPNPénznem::DoCheckWarning()
{
    // The warning is set before the inherited check runs.
    if (Changed() && !IsKnownCurrencyCode(Text()))
        SetRuleWarning(QString::fromUtf16(SLOPénznemIsmeretlen));
    TLOParentedNodeHandler::DoCheckWarning();
}

} // namespace Uvk4LOXML
