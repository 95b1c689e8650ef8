#include "WindowManager.h"

#include "XInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace vktest {

namespace {

std::unique_ptr<QProcess> &Manager()
{
    static std::unique_ptr<QProcess> Process;
    return Process;
}

} // namespace

void StartWindowManager()
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "the test needs a real X server";
    Manager() = std::make_unique<QProcess>();
    Manager()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Manager()->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    ASSERT_TRUE(Manager()->waitForStarted()) << "openbox did not start";
    // The window manager is there once it frames a window.
    QWidget Probe;
    Probe.setGeometry(50, 50, 200, 100);
    Probe.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(Probe); }, CWindowManagerSettleMs))
        << "openbox did not take over the display";
}

void StopWindowManager()
{
    if (Manager()) {
        Manager()->terminate();
        Manager()->waitForFinished();
    }
    Manager().reset();
}

bool Exposed(const QWidget &Window)
{
    return Window.windowHandle() && Window.windowHandle()->isExposed();
}

bool Framed(const QWidget &Window)
{
    return Exposed(Window) && Window.windowHandle()->frameMargins().top() > 0;
}

QRect FrameOnTheServer(const QWidget &Window)
{
    QWindow *Handle = Window.windowHandle();
    return QRect(Handle->mapToGlobal(QPoint(0, 0)), Window.size()).marginsAdded(Handle->frameMargins());
}

QWidget *TopLevelAt(QPoint Global)
{
    QWidget *W = QApplication::widgetAt(Global);
    return W ? W->window() : nullptr;
}

bool RaiseAsOnAClick(QWidget &Window)
{
    // Asked of the window manager as its own click does it, with the server's
    // current time: the program's own request carries the time of the last
    // event it saw, and the server drops it when a window shown since (an
    // address editor) took the keyboard later than that.
    if (!RunXdotool({QStringLiteral("windowactivate"), QString::number(Window.window()->winId())}))
        return false;
    // The window itself, not QWindow::isActive(): that counts a window active
    // while a tool window tied to it holds the keyboard.
    return QTest::qWaitFor([&Window] { return QApplication::activeWindow() == &Window; }, CWindowManagerSettleMs);
}

void FrontBeforeAClick(QWidget &Window)
{
    // A tool window that never takes the keyboard is waited for no longer:
    // the activation below decides, and the caller checks where the keys go.
    for (QWidget *Tool : QApplication::topLevelWidgets())
        if (Tool != &Window && Tool->isVisible() && Tool->windowType() == Qt::Tool)
            (void)QTest::qWaitFor([Tool] { return !Tool->isVisible() || QApplication::activeWindow() == Tool; },
                            CWindowManagerSettleMs);
    if (QApplication::activeWindow() != &Window)
        RaiseAsOnAClick(Window);
}

} // namespace vktest
