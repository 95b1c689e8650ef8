/*
 * Climbs parent pointers, which lead on from a popup to the control that made it: one walk returns
 * the first widget outside owned popups, the other tells whether the climb meets a given owner.
 */
#include "PopupOwnership.h"

#include <QMenuBar>
#include <QWidget>

namespace vk {

namespace {

bool isOwnedPopup(const QWidget *Window)
{
    return Window->windowType() == Qt::Popup && Window->parentWidget();
}

} // namespace

QWidget *outsidePopups(QWidget *Widget)
{
    QWidget *Result = Widget;
    while (Result && isOwnedPopup(Result->window()))
        Result = Result->window()->parentWidget();
    return Result;
}

bool belongsTo(const QWidget *Widget, const QWidget *Owner)
{
    if (!Owner)
        return false;
    for (const QWidget *W = Widget; W; W = W->parentWidget()) {
        if (W == Owner)
            return true;
        // The owner is compared first, so a dialog still belongs to itself.
        if (W->isWindow() && W->windowType() != Qt::Popup)
            return false;
    }
    return false;
}

bool isMenuBar(const QWidget *Widget)
{
    return qobject_cast<const QMenuBar *>(Widget) != nullptr;
}

} // namespace vk
