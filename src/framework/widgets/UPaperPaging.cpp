/*
 * Sends a scroll area Page Down releases until its scroll bar stands still, showing the viewport
 * to the callback between moves.
 */
#include "UPaperPaging.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

int PageDownToEnd(QAbstractScrollArea &Paper, const TPagingStep &Step)
{
    QApplication::processEvents();
    if (Step)
        Step(Paper.viewport());
    int Steps = 0;
    for (;;) {
        const int Before = Paper.verticalScrollBar()->value();
        QKeyEvent PageDown(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(Paper.viewport(), &PageDown);
        QApplication::processEvents();
        // A paper that cannot scroll stops here at once, giving 0 after one Step call.
        if (Paper.verticalScrollBar()->value() == Before)
            break;
        ++Steps;
        if (Step)
            Step(Paper.viewport());
    }
    return Steps;
}
