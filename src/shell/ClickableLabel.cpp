/*
 * Turns left-to-right mouse handling of a label into optional callbacks, run through vk::guarded
 * before the base class gets the event.
 */
#include "ClickableLabel.h"

#include "framework/widgets/EventGuard.h"

#include <QMouseEvent>

TClickableLabel::TClickableLabel(const QString &Text, QWidget *Parent) : QLabel(Text, Parent) {}

void TClickableLabel::Click()
{
    if (OnClick)
        OnClick();
}

void TClickableLabel::mouseReleaseEvent(QMouseEvent *Event)
{
    // A release after dragging off the label does not count as a click.
    if (rect().contains(Event->position().toPoint()))
        vk::guarded([this] { Click(); });
    QLabel::mouseReleaseEvent(Event);
}

void TClickableLabel::mouseDoubleClickEvent(QMouseEvent *Event)
{
    if (OnDoubleClick)
        vk::guarded([this] { OnDoubleClick(); });
    QLabel::mouseDoubleClickEvent(Event);
}
