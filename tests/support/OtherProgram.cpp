#include "OtherProgram.h"

#include "WindowManager.h"
#include "XInput.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vktest {

TOtherProgram::TOtherProgram(const QRect &Geometry) : FGeometry(Geometry)
{
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&FProcess, &QProcess::readyReadStandardOutput, [this] { Read(); });
    FProcess.start(QStringLiteral(VK_KEY_LOGGER),
                   {QString::number(Geometry.x()), QString::number(Geometry.y()), QString::number(Geometry.width()),
                    QString::number(Geometry.height())});
}

TOtherProgram::~TOtherProgram()
{
    // Its input closed, it ends at once.
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished(CWindowManagerSettleMs))
        FProcess.kill();
}

void TOtherProgram::Read()
{
    FPending += FProcess.readAllStandardOutput();
    for (qsizetype End = FPending.indexOf('\n'); End >= 0; End = FPending.indexOf('\n')) {
        const QByteArray Line = FPending.left(End);
        FPending.remove(0, End + 1);
        if (Line.startsWith("window "))
            FWindow = Line.mid(7).toULong();
        else if (Line.startsWith("key "))
            FReceived += QString::fromUtf8(Line.mid(4));
        else if (Line == "active")
            ++FActivations;
    }
}

bool TOtherProgram::Shown()
{
    if (!FProcess.waitForStarted(CWindowManagerSettleMs)) {
        ADD_FAILURE() << "the other program did not start: " << FProcess.errorString().toStdString();
        return false;
    }
    // Shown once the window manager has framed it: its window then has a parent
    // other than the root, as xdotool finds it among the managed windows.
    return QTest::qWaitFor(
        [this] {
            if (!FWindow)
                return false;
            QProcess Search;
            Search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                     QStringLiteral("--name"), QStringLiteral("^Másik program$")});
            return Search.waitForFinished(CWindowManagerSettleMs)
                   && Search.readAllStandardOutput().split('\n').contains(QByteArray::number(FWindow));
        },
        CWindowManagerSettleMs);
}

bool TOtherProgram::HasKeyboard() const
{
    return FWindow != 0 && XFocusWindow() == FWindow;
}

std::string TOtherProgram::FocusName()
{
    const unsigned long Window = XFocusWindow();
    QProcess Name;
    Name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(Window)});
    Name.waitForFinished(CWindowManagerSettleMs);
    return "X window " + std::to_string(Window) + " \"" + Name.readAllStandardOutput().trimmed().toStdString() + '"';
}

QString TOtherProgram::Received()
{
    QCoreApplication::processEvents();
    return FReceived;
}

int TOtherProgram::Activations()
{
    QCoreApplication::processEvents();
    return FActivations;
}

bool TOtherProgram::GoByAltTab()
{
    const int Before = Activations();
    // Tab pressed once more with Alt held each time: past a window of the
    // program that the window manager offers first (an address editor).
    for (int Tabs = 1; Tabs <= 3; ++Tabs) {
        const unsigned long From = XFocusWindow();
        if (!RunXdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("key"),
                         QStringLiteral("--repeat"), QString::number(Tabs), QStringLiteral("Tab"),
                         QStringLiteral("keyup"), QStringLiteral("alt")}))
            return false;
        // Where the window manager put the keyboard: here, or another window first.
        QTest::qWaitFor([&] { return Activations() > Before || XFocusWindow() != From; }, CWindowManagerSettleMs);
        if (Activations() > Before)
            return true;
    }
    return false;
}

bool TOtherProgram::GoByClick()
{
    const int Before = Activations();
    // xdotool waits for the pointer to move, so it is not told to move it
    // where it already stands.
    const QPoint At = FGeometry.center();
    QProcess Where;
    Where.start(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")});
    Where.waitForFinished(CWindowManagerSettleMs);
    const bool There = Where.readAllStandardOutput().startsWith(
        QStringLiteral("x:%1 y:%2 ").arg(At.x()).arg(At.y()).toUtf8());
    QStringList Arguments;
    if (!There)
        Arguments << QStringLiteral("mousemove") << QStringLiteral("--sync") << QString::number(At.x())
                  << QString::number(At.y());
    return RunXdotool(Arguments << QStringLiteral("click") << QStringLiteral("1"))
           && QTest::qWaitFor([&] { return Activations() > Before; }, CWindowManagerSettleMs);
}

unsigned long XFocusWindow()
{
    QProcess Focus;
    Focus.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
    if (!Focus.waitForFinished(CWindowManagerSettleMs))
        return 0;
    return Focus.readAllStandardOutput().trimmed().toULong();
}

} // namespace vktest
