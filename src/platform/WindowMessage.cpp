/*
 * Carries numbered messages as Qt events, either queued for later or delivered at once with the
 * receiver's answer read back from the event.
 */
#include "WindowMessage.h"

#include <QCoreApplication>

namespace vk {

namespace {

QEvent::Type checkedType(int msg)
{
    Q_ASSERT(msg >= QEvent::User && msg <= QEvent::MaxUser);
    return static_cast<QEvent::Type>(msg);
}

} // namespace

WindowMessage::WindowMessage(int msg, quintptr w, qintptr l, QObject *obj)
    : QEvent(checkedType(msg)), wParam(w), lParam(l), object(obj)
{
}

WindowMessage *asWindowMessage(QEvent *event)
{
    // Other custom events may share the user range, so the type alone is not enough and the cast
    // decides.
    if (!event || event->type() < QEvent::User || event->type() > QEvent::MaxUser)
        return nullptr;
    return dynamic_cast<WindowMessage *>(event);
}

void postWindowMessage(QObject *target, int msg, quintptr wParam, qintptr lParam, QObject *object)
{
    // The event queue takes ownership and deletes the event after delivery, hence the heap.
    if (target)
        QCoreApplication::postEvent(target, new WindowMessage(msg, wParam, lParam, object));
}

qintptr sendWindowMessage(QObject *target, int msg, quintptr wParam, qintptr lParam, QObject *object)
{
    if (!target)
        return 0;
    WindowMessage message(msg, wParam, lParam, object);
    QCoreApplication::sendEvent(target, &message);
    return message.result;
}

} // namespace vk
