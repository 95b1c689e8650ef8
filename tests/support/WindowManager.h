#pragma once

// Tests on a real X server under a window manager, where windows get their
// place, frame and stacking from the manager. ctest runs such an executable on
// a virtual X server of its own (xvfb-run); its suite starts openbox there.

#include <QPoint>
#include <QRect>

class QWidget;

namespace vktest {

// Generous: the window manager answers in milliseconds, a loaded machine later.
inline constexpr int CWindowManagerSettleMs = 15000;

// Starts openbox on the test's X server and waits until it frames a window;
// a fatal failure of the calling test (suite) when it does not. For a suite's
// SetUpTestSuite.
void StartWindowManager();
// Ends the openbox the suite started. For its TearDownTestSuite.
void StopWindowManager();

// The server shows the window.
bool Exposed(const QWidget &Window);
// The server shows the window and the window manager has framed it.
bool Framed(const QWidget &Window);
// The window's frame where the X server has it (the margins are the manager's).
QRect FrameOnTheServer(const QWidget &Window);
// The top-level window the X server shows uppermost at a point of the screen.
QWidget *TopLevelAt(QPoint Global);
// What the window manager does to a window on a click into it or on its
// title bar: raises and activates it. False when it did not become active.
bool RaiseAsOnAClick(QWidget &Window);
// What the window manager does before a click into Window reaches it, for a
// click given to Window through Qt: a tool window that opened on the way (an
// address editor) first takes the keyboard as it asked to, then Window comes
// to the front and is active.
void FrontBeforeAClick(QWidget &Window);

} // namespace vktest
