/*
 * Shows an error text and falls back to Qt's log if showing it throws.
 */
#include "EventGuard.h"

#include "framework/model/UsrMessages.h"

#include <QtGlobal>

namespace vk {

void reportUnhandled(const QString &text) noexcept
{
    try {
        ShowErrorMessage(text);
    } catch (...) {
        qWarning("%s", qUtf8Printable(text));
    }
}

} // namespace vk
