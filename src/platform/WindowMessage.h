#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

namespace vk {

// A private window message: a custom event whose type is the message number
// (the numbers the program uses all lie in Qt's user range), with the two
// parameters and a result that the receiver sets. Objects travel as QPointer,
// so one that goes before delivery reads as null instead of dangling.
class WindowMessage : public QEvent
{
public:
    WindowMessage(int msg, quintptr wParam = 0, qintptr lParam = 0, QObject *object = nullptr);

    int msg() const { return static_cast<int>(type()); }
    quintptr wParam = 0;
    qintptr lParam = 0;
    QPointer<QObject> object;
    qintptr result = 0;
};

// The message carried by `event`, or null when it is none.
WindowMessage *asWindowMessage(QEvent *event);

// Queues the message for `target` (any thread); nothing when the target is null.
void postWindowMessage(QObject *target, int msg, quintptr wParam = 0, qintptr lParam = 0,
                       QObject *object = nullptr);

// Delivers the message at once on the calling (GUI) thread and returns the
// receiver's result; 0 when the target is gone or does not answer it, as a
// Windows send to a vanished window answers 0.
qintptr sendWindowMessage(QObject *target, int msg, quintptr wParam = 0, qintptr lParam = 0,
                          QObject *object = nullptr);

} // namespace vk
