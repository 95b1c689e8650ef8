#pragma once

// Tab round a window as on a native form: the window is read as a row of
// parts (its toolbar, the tabs of its documents, a document's page list, its
// paper), and Tab goes through each part's stops in their focus-chain order,
// then on to the first stop of the next part that has one, from the last part
// round to the first; Shift+Tab exactly the reverse. A part's own widget is a
// stop only when nothing inside it takes the focus (a paper is entered at its
// first or last field, not on itself). Widgets that belong to no part (a start
// page behind a document, a page that is not in front, a hidden tab bar) are
// never reached.

#include <QList>

class QWidget;

namespace vk {

// Whether Tab can give W the focus in Window: shown there, enabled and taking
// the focus by Tab itself or through its focus proxy, as Qt's own walk judges
// it; From is where the focus comes from.
bool TakesTabFocus(const QWidget *Window, const QWidget *From, QWidget *W, bool Next);

// The stop Tab (Next) or Shift+Tab enters Part at; null when it has none.
QWidget *PartEntry(const QWidget *Window, QWidget *Part, bool Next);

// Moves the focus of Window one stop on (Next) or back through Parts, which
// stand in their Tab order; false when no part has a stop.
bool FocusNextInParts(QWidget *Window, const QList<QWidget *> &Parts, bool Next);

} // namespace vk
