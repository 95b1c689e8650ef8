#pragma once

#include <QKeyEvent>

// Whether a key types into a field: Ctrl pressed for Ctrl+S, or a key held
// with Ctrl, Alt or the system key (a shortcut nothing else took), types
// nothing, so a field that reopens its editor on typing leaves it closed.
// Tab and Shift+Tab carry a text too, but only move the keyboard on: the
// field is left at once, and an editor shown for them would be gone again
// before the window manager gave it the keys.
inline bool KeyTypesText(const QKeyEvent &Key)
{
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (Key.key() == Qt::Key_Tab || Key.key() == Qt::Key_Backtab)
        return false;
    return !Key.text().isEmpty();
}
