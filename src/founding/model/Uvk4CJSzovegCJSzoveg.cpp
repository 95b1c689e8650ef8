/*
 * Checks document text during the state query, first its characters, then its length, and names
 * the element in the error.
 */
#include "founding/model/Uvk4CJSzovegCJSzoveg.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"

namespace Uvk4LOXML {

void TCJSzovegCJSzöveg::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (!RuleApplies())
        return;
    const QString text = Text();
    const QString named = QStringLiteral(" (") + LocalName() + QLatin1Char(')');
    if (!HasOnlyAllowedCharacters(text)) {
        SetRuleError(QString::fromUtf16(SLOÉrvénytelenKarakter) + named);
        SetDisplaysStatus(true);
        return;
    }
    SetErrorSource(false);
    // The limit itself is still allowed: with 10, a text of 11 is the first to fail.
    if (FMaxLength > 0 && text.size() > FMaxLength) {
        SetRuleError(QString::fromUtf16(SLOTúlHosszú) + named);
        SetDisplaysStatus(true);
    }
}

} // namespace Uvk4LOXML
