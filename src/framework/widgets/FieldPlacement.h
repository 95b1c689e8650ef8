#pragma once

// Where a small window that serves one field goes (an address editor, the
// activity-copy toolbar): beside the field, whole within the part of the
// screen that windows may use, and never over the field's own line. Above the
// field where there is room; below it where there is not; where neither side
// has room, on the roomier side as close to the field as the screen allows.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The top-left corner of a frame of the given size beside Field (both in the
// same coordinates), within Area, Gap pixels away from the field.
QPoint PlaceBeside(const QRect &Field, const QSize &Frame, const QRect &Area, int Gap);

// The available area of the screen that shows Field (without task bars and
// docks), in global coordinates.
QRect AvailableAreaOf(const QWidget *Field);

// Moves Tool beside Field as it stands now, before Tool is shown or when it is
// shown again. A top-level Tool is placed with its whole frame, title bar
// included, within the available area of the field's screen; until the window
// manager has framed it, its frame is taken to be that of the field's window,
// and it is placed again once the real frame is known. A child Tool is placed
// within the part of its parent that lies on that area.
void PlaceBesideField(QWidget *Tool, const QWidget *Field, int Gap);
