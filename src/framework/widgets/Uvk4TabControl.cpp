/*
 * Handles the keyboard's switching between pages. A key press with Ctrl and Tab becomes a step of
 * 1 or -1, NextShownTab looks for a page in that direction, and every other key goes to
 * QTabWidget.
 */
#include "Uvk4TabControl.h"

#include <QKeyEvent>
#include <QTabBar>

TvkPageControl::TvkPageControl(QWidget *Parent) : QTabWidget(Parent) {}

int TvkPageControl::NextShownTab(int Step) const
{
    const int Count = count();
    if (tabBar()->isHidden() || Count < 2)
        return -1;
    int Index = currentIndex();
    // One pass fewer than there are pages, so the search stops before it comes round to the
    // current page.
    for (int Pass = 1; Pass < Count; ++Pass) {
        // Count keeps a step back from the first page positive: with three pages, (0 - 1 + 3) % 3
        // is 2.
        Index = (Index + Step + Count) % Count;
        if (isTabVisible(Index) && isTabEnabled(Index))
            return Index;
    }
    return -1;
}

void TvkPageControl::keyPressEvent(QKeyEvent *Event)
{
    const bool Ctrl = Event->modifiers() & Qt::ControlModifier;
    if (!Ctrl || (Event->key() != Qt::Key_Tab && Event->key() != Qt::Key_Backtab)) {
        QTabWidget::keyPressEvent(Event);
        return;
    }
    // The window system reports Ctrl+Shift+Tab as a back-tab; a plain Tab
    // with Shift held is taken the same way.
    const bool Back = Event->key() == Qt::Key_Backtab || (Event->modifiers() & Qt::ShiftModifier);
    const int Next = NextShownTab(Back ? -1 : 1);
    if (Next >= 0) {
        setCurrentIndex(Next);
        if (!focusWidget())
            setFocus();
    }
    // Accepted even when no page was found, so the key does not travel on to the parent widget.
    Event->accept();
}
