#pragma once

// The keys of a small editing window that is not a dialog (the address
// editors float beside the paper, so Qt gives their buttons no dialog keys):
// Esc presses its cancel button, Enter presses the button that has the focus
// or else its default button, and Alt+F4 does nothing.

class QKeyEvent;
class QPushButton;
class QWidget;

// True when the key was one of these and has been dealt with.
bool HandleToolWindowKey(QWidget *Window, QKeyEvent *Event, QPushButton *DefaultButton, QPushButton *CancelButton);
