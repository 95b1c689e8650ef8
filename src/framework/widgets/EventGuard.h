#pragma once

// Entry points called by the Qt event loop (slots, lambdas, event handlers,
// timer ticks) run their work through `vk::guarded`, so that no exception ever
// crosses the loop: it is shown in the program's error box instead.

#include "platform/Exception.h"

#include <QString>

#include <exception>

namespace vk {

// Shows the text in the error box; when even that fails (no presenter in a
// headless run) it is logged. Never throws.
void reportUnhandled(const QString &text) noexcept;

template <typename F>
void guarded(F &&work) noexcept
{
    try {
        work();
    } catch (const std::exception &e) {
        reportUnhandled(exceptionText(e));
    } catch (...) {
        reportUnhandled(QStringLiteral("Ismeretlen hiba"));
    }
}

} // namespace vk
