#pragma once

#include <QKeyEvent>

// Whether a key types into a field: Ctrl pressed for Ctrl+S, or a key held
// with Ctrl, Alt or the system key (a shortcut nothing else took), types
// nothing, so a field that reopens its editor on typing leaves it closed.
inline bool KeyTypesText(const QKeyEvent &Key)
{
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return !Key.text().isEmpty();
}
