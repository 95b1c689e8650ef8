#pragma once

// Which window the window system gives the keys to, asked of the window
// system itself. Qt knows only the program's own windows: when it says none of
// them has the keyboard, the keys may go to another program the user went to,
// or to no window at all (a window of ours was hidden while the window manager
// was still moving the keyboard to it).

class QWindow;

namespace vk {

enum class KeyboardHolder
{
    Program,      // a window of this program (see KeyboardWindow)
    NoWindow,     // no window: none, the screen's root, the window manager's own
    OtherProgram, // a window of another program
    Unknown,      // the window system cannot be asked
};

struct KeyboardPlace
{
    KeyboardHolder Holder = KeyboardHolder::Unknown;
    QWindow *Window = nullptr; // the program's window, for Program
};

// Asked now (a round trip to the X server). Without a window system of its own
// (offscreen) the program's windows are all there is, so Qt's focus window
// tells; on a window system that cannot be asked, Unknown.
KeyboardPlace keyboardPlace();

} // namespace vk
