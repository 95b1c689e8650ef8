#pragma once

// Where the keyboard focus goes on a press into a paper or the list beside it.
// Qt gives a pressed widget's focus to the nearest parent that takes the focus
// from a click, before the press is delivered; a scroll area takes it from a
// press on its scroll bars too, so a look down the document took the focus
// from the field being typed into.

class QAbstractScrollArea;

// A press or a drag on a paper's scroll bars, or a click on the paper where no
// control stands, leaves the keyboard focus in the control of the paper that
// has it: the user looks elsewhere and types on into the field. When no
// control of the paper has the focus the paper takes it, so that the paging
// keys reach the document window.
void KeepFocusThroughPaperPresses(QAbstractScrollArea *Paper);

// A list takes the focus from a click among its items, not from a press on
// its scroll bars; Tab still reaches it.
void TakeFocusFromItemsOnly(QAbstractScrollArea *List);
