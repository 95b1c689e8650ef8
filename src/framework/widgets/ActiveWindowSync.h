#pragma once

// Qt takes the window system's keyboard moving to one of the program's windows
// as that window's activation, except while a popup of the program is open:
// then the move is taken for a late event and dropped. A popup that outlives
// the dialog it belongs to (the file dialog's completion list, closed by the
// Enter that accepts the dialog) thus leaves the window the user is back in
// with no active window for Qt: keys reach no control, Tab moves nothing, only
// the menu's shortcuts work.

// From now on, for the whole program: once the last popup has gone, a window
// of the program that the window system has given the keyboard while Qt
// counts no window active is made the active one, its focus control taking
// the keys. Nothing else is changed: a window another program or the window
// manager holds is never taken. Call it once the application exists; later
// calls change nothing.
void FollowSystemFocusAfterPopups();
