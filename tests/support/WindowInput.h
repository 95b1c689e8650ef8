#pragma once

// Mouse and keys as the window system delivers them: to the top-level window
// under the pointer (or with the focus), from where Qt routes them on. While a
// popup is open Qt hands it every press, wherever it lands; an event sent
// straight to a widget never takes that road.

#include <QPoint>
#include <Qt>

class QString;

class QWidget;

namespace vktest {

// The left button at At (Target's coordinates), given to Target's window.
void WindowPress(QWidget *Target, QPoint At);
void WindowRelease(QWidget *Target, QPoint At);
// Press, what the press posted (a press Qt passes on after closing a popup),
// then release: the order a real click arrives in.
void WindowClick(QWidget *Target, QPoint At);
// A key pressed and released in Target's window, with the modifiers held.
void WindowKey(QWidget *Target, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
// The wheel turned at At (Target's coordinates) in Target's window, by Delta
// (120 a notch; negative towards the user), as the window system hands it on
// to the control under the pointer.
void WindowWheel(QWidget *Target, QPoint At, int Delta);
// A key with the text it types (Ü, or AltGr's @) and the modifiers held,
// named for a failure.
struct TKeyStroke
{
    const char *Name;
    Qt::Key Key;
    const char16_t *Text;
    Qt::KeyboardModifiers Modifiers;
};
// The stroke pressed and released in Target's window, the modifier keys first.
void WindowKeyStroke(QWidget *Target, const TKeyStroke &Stroke);
// AltGr+V, "@" on a Hungarian keyboard: as Ctrl+Alt where the system reports
// it so, and as a group switch, as on X11.
inline constexpr TKeyStroke CAltGrAt[] = {
    {"AltGr+V as Ctrl+Alt", Qt::Key_V, u"@", Qt::ControlModifier | Qt::AltModifier},
    {"AltGr+V as on X11", Qt::Key_V, u"@", Qt::GroupSwitchModifier},
};
// Text typed into Target's window one character at a time, each with its own
// key events (letters outside Latin-1 too).
void WindowType(QWidget *Target, const QString &Text);

} // namespace vktest
