#pragma once

// A small editing window that is not a dialog (the address editors float
// beside the paper): its keys, as Qt gives its buttons no dialog keys (Esc
// presses its cancel button, Enter presses the button that has the focus or
// else its default button, and Alt+F4 does nothing), and its place above the
// document window it edits.

class QKeyEvent;
class QPushButton;
class QWidget;

// True when the key was one of these and has been dealt with.
bool HandleToolWindowKey(QWidget *Window, QKeyEvent *Event, QPushButton *DefaultButton, QPushButton *CancelButton);

// Makes Tool a tool window of the top-level window that shows Control: the
// window manager keeps it above that window, also when a click on its title
// bar or into the document raises it, and neither window waits for the other.
void KeepAboveWindowOf(QWidget *Tool, const QWidget *Control);
