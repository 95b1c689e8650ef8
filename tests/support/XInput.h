#pragma once

// Keys and clicks as a user gives them on a real X server: through the server
// (xdotool over the XTEST extension), so that they go to the window the server
// and its window manager have given the keyboard, or to the one under the
// pointer, whatever window the program thinks should have them. Each call
// returns once the program has received what it sent; false (with the reason
// as a test failure) when that never happened or xdotool could not run.

#include <QPoint>
#include <QStringList>

class QDialog;

namespace vktest {

// Runs xdotool with Arguments to its end; false (with the reason as a test
// failure) when it could not run or failed.
bool RunXdotool(const QStringList &Arguments);
// Keys as xdotool names them ("Tab", "shift+Tab", "Return", "ctrl+s"), one
// after the other.
bool XKeys(const QStringList &Keys);
// The same keys GapMs milliseconds apart (0: as fast as the server takes
// them), the program going on with its events meanwhile; how many of them
// reached a window of the program (-1 when xdotool did not run). A key the
// server gave no window of ours is not waited for long.
int XKeysApart(const QStringList &Keys, int GapMs);
// Text typed one character at a time (ASCII: the test server's keyboard map).
bool XType(const QString &Text);
// A click of the left button at a point of the screen.
bool XClick(QPoint Global);

// Runs Dialog modally as the program does; once it has the keyboard, Typed
// (if any) and then Keys are given to it through the server, as a user would.
// A dialog that never got the keyboard, or that is still open after them, is
// closed, so that a test goes on to fail where it went wrong. HadKeyboard, when
// given, tells whether it got the keyboard.
int AnsweredByKeys(QDialog &Dialog, const QStringList &Keys, const QString &Typed = QString(),
                   bool *HadKeyboard = nullptr);

} // namespace vktest
