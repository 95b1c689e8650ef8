// The rules of the country, registration-number and currency types.

#include "founding/model/Uvk4CGJSZCegjegyzekszam.h"
#include "founding/model/Uvk4LOXMLUserMessages.h"
#include "founding/model/Uvk4OrszagOrszag.h"
#include "founding/model/Uvk4PNPenznem.h"

#include "framework/model/UValueChecks.h"

namespace Uvk4LOXML {

void TOrszagOrszág::DoQueryState()
{
    // Settles the general state first; the country check then runs only if that left OK or a
    // warning.
    TLOParentedNodeHandler::DoQueryState();
    if (RuleApplies() && !IsValidCountryCode(Text()))
        SetRuleError(QString::fromUtf16(SLOOrszágHibás));
}

void TCGJSZCégjegyzékszám::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // SetRuleError raises the error-source mark, so a number that has become irrelevant has to
    // drop it here. The check below is skipped then, because RuleApplies is false for this state.
    if (GetState() == vksIrrelevant)
        SetErrorSource(false);
    if (RuleApplies() && !IsValidCompanyRegNumber(Text()))
        SetRuleError(QString::fromUtf16(SLOCégjegyzékszámHibás));
}

void TPNPénznem::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    // Tests the form of the code and gives an error; whether the code is known is left to
    // DoCheckWarning.
    if (RuleApplies() && !IsValidCurrencyCode(Text()))
        SetRuleError(QString::fromUtf16(SLOPénznemHibás));
}

void TPNPénznem::DoCheckWarning()
{
    // An untouched currency gets no warning, since its text is not an entered value.
    if (Changed() && !IsKnownCurrencyCode(Text()))
        SetRuleWarning(QString::fromUtf16(SLOPénznemIsmeretlen));
    TLOParentedNodeHandler::DoCheckWarning();
}

} // namespace Uvk4LOXML
