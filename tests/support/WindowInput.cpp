/*
 * Sends mouse, wheel and key events to the top-level QWindow of a widget, leaving it to Qt to find
 * the receiver. The mouse and wheel functions translate their point through WindowPointOf; the key
 * functions use Target only to find the window, so the keys reach whatever holds the focus there.
 */
#include "WindowInput.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace vktest {

namespace {

struct TWindowPoint
{
    QWindow *Window = nullptr;
    QPoint At;
};

// The window must have been shown or otherwise created natively, since windowHandle() is null
// before that.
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
    // The release goes where the press went, even when the press freed Target
    // (a window that closed on it); with the window gone there is none.
    const TWindowPoint P = WindowPointOf(Target, At);
    const QPointer<QWindow> Window = P.Window;
    QTest::mousePress(P.Window, Qt::LeftButton, Qt::NoModifier, P.At);
    QCoreApplication::sendPostedEvents();
    if (Window)
        QTest::mouseRelease(Window, Qt::LeftButton, Qt::NoModifier, P.At);
}

void WindowKey(QWidget *Target, int Key, Qt::KeyboardModifiers Modifiers)
{
    QTest::keyClick(Target->window()->windowHandle(), static_cast<Qt::Key>(Key), Modifiers);
}

// The text is passed along with the key because it cannot be derived from it: Key_V here may type
// "@".
void WindowKeyStroke(QWidget *Target, const TKeyStroke &Stroke)
{
    QWindow *Window = Target->window()->windowHandle();
    const QString Text = QString::fromUtf16(Stroke.Text);
    QTest::sendKeyEvent(QTest::Press, Window, Stroke.Key, Text, Stroke.Modifiers);
    QTest::sendKeyEvent(QTest::Release, Window, Stroke.Key, Text, Stroke.Modifiers);
}

void WindowWheel(QWidget *Target, QPoint At, int Delta)
{
    const TWindowPoint P = WindowPointOf(Target, At);
    // Carries the local point in window coordinates and the global one from Target. Delta turns
    // the vertical axis only, with no pixel delta.
    QWheelEvent Wheel(QPointF(P.At), QPointF(Target->mapToGlobal(At)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(P.Window, &Wheel);
}

void WindowType(QWidget *Target, const QString &Text)
{
    QWindow *Window = Target->window()->windowHandle();
    for (const QChar Ch : Text) {
        // The key of a plain letter or digit; what is typed comes from the text.
        const char16_t Upper = Ch.toUpper().unicode();
        // Qt's key codes for these characters equal their upper-case ASCII codes: "q" is sent as
        // Key_Q with the text "q", "Q" as the same key with Shift. A letter such as "ő" goes out
        // as Key_unknown and is typed by its text alone.
        const Qt::Key Key = (Upper >= u'A' && Upper <= u'Z') || (Upper >= u'0' && Upper <= u'9') || Upper == u' '
                                ? static_cast<Qt::Key>(Upper)
                                : Qt::Key_unknown;
        const Qt::KeyboardModifiers Modifiers = Ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Press, Window, Key, QString(Ch), Modifiers);
        QTest::sendKeyEvent(QTest::Release, Window, Key, QString(Ch), Modifiers);
    }
}

} // namespace vktest
