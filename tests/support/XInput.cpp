/*
 * Drives the program under test with keys, text and clicks sent by the external xdotool program,
 * and confirms them by watching what Qt delivers to the program's own windows. Run installs a
 * counting event filter, lets xdotool finish, then turns the event loop until the count satisfies
 * the caller's condition or time runs out. XKeysApart takes the same steps itself, because its
 * event loop has to turn while xdotool is still sending. AnsweredByKeys uses XType and XKeys from
 * inside a dialog's modal loop. A QApplication must exist first, since the filter sits on qApp.
 */
#include "XInput.h"

#include "WindowManager.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace vktest {

namespace {

// How long keys sent apart are waited for: the server delivers them at once
// to the window with its focus; one given to no window never comes.
constexpr int CKeyArrivalMs = 3000;

// Counts what the server delivered to the program's windows: key releases of
// keys other than modifiers, and button releases.
class TDelivered : public QObject
{
public:
    TDelivered() { qApp->installEventFilter(this); }
    ~TDelivered() override { qApp->removeEventFilter(this); }
    int Keys = 0;
    int Clicks = 0;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // Qt hands a key or click to the QWindow and then again to the widgets inside it. Counting
        // at the window alone keeps one press one count.
        if (!Watched->isWindowType())
            return false;
        if (Event->type() == QEvent::KeyRelease) {
            // "shift+Tab" is one entry in the caller's list but releases two keys; with Shift
            // counted, a wait for one key could end before Tab came.
            switch (static_cast<QKeyEvent *>(Event)->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_AltGr:
            case Qt::Key_Meta:
                break;
            default:
                ++Keys;
            }
        } else if (Event->type() == QEvent::MouseButtonRelease) {
            ++Clicks;
        }
        // False lets the event go on to its receiver: the filter only watches.
        return false;
    }
};

// The filter is in place before xdotool starts. RunXdotool blocks without turning the event loop,
// so what arrives meanwhile is counted once qWaitFor runs.
bool Run(const QStringList &Arguments, const std::function<bool(const TDelivered &)> &Arrived)
{
    TDelivered Delivered;
    if (!RunXdotool(Arguments))
        return false;
    if (QTest::qWaitFor([&] { return Arrived(Delivered); }, CWindowManagerSettleMs)) {
        // One more pass for what the handlers of the last key or click have posted, so that the
        // caller sees its effect.
        QApplication::processEvents();
        return true;
    }
    ADD_FAILURE() << "xdotool " << Arguments.join(u' ').toStdString() << ": the program did not receive it";
    return false;
}

} // namespace

bool RunXdotool(const QStringList &Arguments)
{
    QProcess Tool;
    Tool.start(QStringLiteral("xdotool"), Arguments);
    // A tool still running at the time limit also counts as failed, and is killed when Tool goes
    // out of scope.
    if (Tool.waitForFinished(CWindowManagerSettleMs) && Tool.exitStatus() == QProcess::NormalExit
        && Tool.exitCode() == 0)
        return true;
    ADD_FAILURE() << "xdotool " << Arguments.join(u' ').toStdString() << " did not run: "
                  << Tool.errorString().toStdString() << ' ' << Tool.readAllStandardError().toStdString();
    return false;
}

bool XKeys(const QStringList &Keys)
{
    return Run(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + Keys,
               [&](const TDelivered &D) { return D.Keys >= Keys.size(); });
}

int XKeysApart(const QStringList &Keys, int GapMs)
{
    // The program goes on with its events while the keys come, as it does for
    // a user: waiting for xdotool without them would queue every key up and
    // hand them over at once, whatever the gap.
    TDelivered Delivered;
    QProcess Tool;
    Tool.start(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                           QString::number(GapMs)}
                   + Keys);
    if (!Tool.waitForStarted(CWindowManagerSettleMs)
        || !QTest::qWaitFor([&] { return Tool.state() == QProcess::NotRunning; }, CWindowManagerSettleMs)
        || Tool.exitStatus() != QProcess::NormalExit || Tool.exitCode() != 0) {
        ADD_FAILURE() << "xdotool key " << Keys.join(u' ').toStdString() << " did not run: "
                      << Tool.errorString().toStdString() << ' ' << Tool.readAllStandardError().toStdString();
        return -1;
    }
    // The result is ignored on purpose: too few keys is an answer for the caller to judge, not a
    // failure.
    QTest::qWaitFor([&] { return Delivered.Keys >= Keys.size(); }, CKeyArrivalMs);
    QApplication::processEvents();
    return Delivered.Keys;
}

bool XType(const QString &Text)
{
    // One release is expected per UTF-16 unit. "Ab" needs 2: the Shift pressed for "A" is not
    // counted.
    return Run({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), Text},
               [&](const TDelivered &D) { return D.Keys >= Text.size(); });
}

bool XClick(QPoint Global)
{
    // With --sync xdotool waits for the pointer to have moved before it goes on to the click.
    return Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(Global.x()),
                QString::number(Global.y()), QStringLiteral("click"), QStringLiteral("1")},
               [](const TDelivered &D) { return D.Clicks >= 1; });
}

int AnsweredByKeys(QDialog &Dialog, const QStringList &Keys, const QString &Typed, bool *HadKeyboard)
{
    // Set up before exec, which blocks: the timer fires inside the dialog's own loop. With Dialog
    // as its context it cannot fire after the dialog is gone.
    QTimer::singleShot(0, &Dialog, [&Dialog, Keys, Typed, HadKeyboard] {
        const bool Had = QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Dialog.windowHandle(); },
                                         CWindowManagerSettleMs);
        if (HadKeyboard)
            *HadKeyboard = Had;
        // The order matters: nothing is sent without the keyboard, as it would land in another
        // window, and Typed goes first so that a closing "Return" finds it entered.
        const bool Sent = Had && (Typed.isEmpty() || XType(Typed)) && XKeys(Keys);
        // Without the reject, exec would not return for a dialog still open and the test would
        // hang.
        if (!Sent || !QTest::qWaitFor([&] { return !Dialog.isVisible(); }, CWindowManagerSettleMs))
            Dialog.reject();
    });
    return Dialog.exec();
}

} // namespace vktest
