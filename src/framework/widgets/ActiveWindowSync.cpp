#include "ActiveWindowSync.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class TActiveWindowFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Hide && Watched->isWidgetType()) {
            auto *Widget = static_cast<QWidget *>(Watched);
            // Looked at once Qt has finished closing the popup.
            if (Widget->isWindow() && Widget->windowType() == Qt::Popup)
                QMetaObject::invokeMethod(this, &TActiveWindowFollower::Follow, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Decided from the state as it is now: the window the system gave the
    // keyboard, and whether Qt counts any window active.
    void Follow()
    {
        if (QApplication::activePopupWidget() || QApplication::activeWindow())
            return;
        QWindow *Focused = QGuiApplication::focusWindow();
        if (!Focused || !Focused->isVisible())
            return;
        for (QWidget *Top : QApplication::topLevelWidgets()) {
            if (Top->windowHandle() == Focused && Top->isVisible()) {
                QT_WARNING_PUSH
                QT_WARNING_DISABLE_DEPRECATED
                QApplication::setActiveWindow(Top);
                QT_WARNING_POP
                return;
            }
        }
    }
};

} // namespace

void FollowSystemFocusAfterPopups()
{
    static QPointer<TActiveWindowFollower> Installed;
    if (Installed || !qApp)
        return;
    Installed = new TActiveWindowFollower(qApp);
    qApp->installEventFilter(Installed);
}
