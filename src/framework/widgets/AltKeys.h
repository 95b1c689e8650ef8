#pragma once

// On the desktop the program is made for, Alt with a key is a menu's or a
// button's key and never text: Alt+U, which no menu takes, types nothing.

class QKeyEvent;

// Alt held without Ctrl. Ctrl+Alt is AltGr where the system reports it so, and
// AltGr types its characters (@, \ ... on a Hungarian keyboard); on X11 AltGr
// comes without Alt at all.
bool IsAltCombination(const QKeyEvent &Key);

// From now on, for the whole program: a key pressed as an Alt combination
// that no shortcut took reaches the controls without its text, so no field,
// list or box takes it as typing; the key itself still goes where it went.
// Menus keep it whole, for their letters. Call it once the application
// exists; later calls change nothing.
void KeepAltCombinationsFromTyping();
