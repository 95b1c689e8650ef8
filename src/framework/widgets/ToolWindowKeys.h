#pragma once

// A small editing window that is not a dialog (the address editors float
// beside the paper): its keys, as Qt gives its buttons no dialog keys (Esc
// presses its cancel button, Enter presses the button that has the focus or
// else its default button, and Alt+F4 does nothing), its place above the
// document window it edits, and the keyboard, which it takes when it shows
// and gives back to that window when it hides.

#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

// True when the key was one of these and has been dealt with.
bool HandleToolWindowKey(QWidget *Window, QKeyEvent *Event, QPushButton *DefaultButton, QPushButton *CancelButton);

// Makes Tool a tool window of the top-level window that shows Control: the
// window manager keeps it above that window, also when a click on its title
// bar or into the document raises it, and neither window waits for the other.
void KeepAboveWindowOf(QWidget *Tool, const QWidget *Control);

// Closes, as their close box does, the shown tool windows kept above a control
// of Part (see KeepAboveWindowOf): Part goes out of sight, and a tool of it
// must neither stand over what comes in its place nor keep the keyboard.
void CloseToolWindowsOf(const QWidget *Part);

// Shows Tool in front as the active window, so that the keys go to it at
// once. A window manager gives a tool window that is only shown no keys: the
// document window keeps them. Asked before the window is mapped, the
// activation waits for the mapping.
void ShowToolWindow(QWidget *Tool);

// Hides Tool. When it held the keyboard, the window it is kept above (see
// KeepAboveWindowOf) becomes active again, its focus where it was left: the
// line that opened the tool. So it does whenever Qt later gives the keyboard
// to the hidden tool, or to no window, while the window system has it on no
// window or on the program (the window manager answering the tool's
// activation late); never while another program has it.
void HideToolWindow(QWidget *Tool);

// True when the focus of Line's window has gone on to a control outside
// Line: a tool window that Line opens on entry, on a message posted then, is
// no longer wanted (it would take the keyboard from where the user went).
bool FocusWentOnFrom(const QWidget *Line);

// Release runs when Tool, opened for Line, takes the keyboard while the focus
// of Line's window has gone on from Line: a Tab given to that window while the
// tool was coming up moves its focus on without telling anyone, as the window
// is not active then, and the tool would stand for a line the user has left.
void ReleaseWhenFocusWentOn(QWidget *Tool, const QWidget *Line, std::function<void()> Release);
