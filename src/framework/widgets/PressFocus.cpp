#include "PressFocus.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>

namespace {

// Watches the presses that reach a scroll area's viewport or scroll bars
// (after Qt has looked for a parent to take the focus).
class TPressFocusWatch : public QObject
{
public:
    enum TRule { frPaper, frItems };

    TPressFocusWatch(QAbstractScrollArea *Area, TRule Rule) : QObject(Area), FArea(Area), FRule(Rule) {}

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type Type = Event->type();
        if ((Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonDblClick) || !FArea->isEnabled())
            return false;
        if (FRule == frItems) {
            if (Watched == FArea->viewport())
                FArea->setFocus(Qt::MouseFocusReason);
            return false;
        }
        const QWidget *Focus = FArea->window()->focusWidget();
        if (!Focus || (Focus != FArea && !FArea->isAncestorOf(Focus)))
            FArea->setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QAbstractScrollArea *FArea;
    TRule FRule;
};

} // namespace

void KeepFocusThroughPaperPresses(QAbstractScrollArea *Paper)
{
    // Tab still stops on the paper, as it always did: only the click is gone.
    Paper->setFocusPolicy(Qt::TabFocus);
    auto *Watch = new TPressFocusWatch(Paper, TPressFocusWatch::frPaper);
    Paper->viewport()->installEventFilter(Watch);
    Paper->verticalScrollBar()->installEventFilter(Watch);
    Paper->horizontalScrollBar()->installEventFilter(Watch);
}

void TakeFocusFromItemsOnly(QAbstractScrollArea *List)
{
    List->setFocusPolicy(Qt::TabFocus);
    List->viewport()->installEventFilter(new TPressFocusWatch(List, TPressFocusWatch::frItems));
}
