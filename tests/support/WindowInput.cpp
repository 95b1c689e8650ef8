#include "WindowInput.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace vktest {

namespace {

struct TWindowPoint
{
    QWindow *Window = nullptr;
    QPoint At;
};

TWindowPoint WindowPointOf(QWidget *Target, QPoint At)
{
    QWidget *Top = Target->window();
    return {Top->windowHandle(), Target->mapTo(Top, At)};
}

} // namespace

void WindowPress(QWidget *Target, QPoint At)
{
    const TWindowPoint P = WindowPointOf(Target, At);
    QTest::mousePress(P.Window, Qt::LeftButton, Qt::NoModifier, P.At);
}

void WindowRelease(QWidget *Target, QPoint At)
{
    const TWindowPoint P = WindowPointOf(Target, At);
    QTest::mouseRelease(P.Window, Qt::LeftButton, Qt::NoModifier, P.At);
}

void WindowClick(QWidget *Target, QPoint At)
{
    const QPointer<QWidget> Alive(Target);
    WindowPress(Target, At);
    QCoreApplication::sendPostedEvents();
    // A faulty press may free its own target (or the window around it).
    if (Alive)
        WindowRelease(Target, At);
}

void WindowKey(QWidget *Target, int Key)
{
    QTest::keyClick(Target->window()->windowHandle(), static_cast<Qt::Key>(Key));
}

} // namespace vktest
