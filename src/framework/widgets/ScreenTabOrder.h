#pragma once

// Tab by where the fields stand. Qt's focus chain is the order in which the
// widgets were made, and a document's frames are not made in the order they
// stand: a frame that adds rows to the frame it extends makes them after the
// rows below, rows are inserted and removed, sub-frames are shown where a
// choice asks for them, and pooled pages are reused wherever the paper needs
// them. The stops are put into the chain in the order the user reads them.

#include <QList>

class QWidget;

namespace vk {

// The widgets under Root that Tab stops at, in screen order: the children of
// each widget row by row from the top, left to right within a row, a
// container's stops together in its place (in their own order where the
// container keeps it). A widget that takes the focus by
// Tab is one stop whatever it holds; hidden widgets and separate windows are
// left out.
QList<QWidget *> TabStopsInScreenOrder(QWidget *Root);

// Tab goes through Container's stops in the order they were made rather
// than row by row: for a frame whose lists stand side by side as columns and
// are read one after the other.
void KeepTabOrderAsMade(QWidget *Container);

// Links the stops under Root one after another in their window's focus
// chain, from where the first of them stands.
void ChainTabStopsInScreenOrder(QWidget *Root);

} // namespace vk
