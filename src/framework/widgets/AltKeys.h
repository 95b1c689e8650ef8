#pragma once

// On the desktop the program is made for, Alt with a key is a menu's or a
// button's key and never text: Alt+U, which no menu takes, types nothing.

// From now on, for the whole program: a key pressed as an Alt combination
// that no shortcut took reaches the controls without its text, so no field,
// list or box takes it as typing; the key itself still goes where it went.
// Menus keep it whole, for their letters. AltGr still types: where the system
// reports it as Ctrl+Alt it is no Alt combination here, and on X11 it comes
// without Alt at all. Call it once the application exists; later calls change
// nothing.
void KeepAltCombinationsFromTyping();
