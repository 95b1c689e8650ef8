/*
 * Drives an edit field by the ways a user can enter text and checks what the field and its
 * document then hold. PutInput first gets the keyboard for the field's window, then sends the
 * keys, clipboard text, click or event that the path needs; UndoInput takes that input back.
 * CheckInputPaths does not go through them: it runs its own sequence of a menu paste and a middle
 * click, and returns faults as text instead of failing the test. The clipboards are shared state,
 * overwritten here and not put back.
 */
#include "InputPaths.h"

#include "EditSteps.h"
#include "WindowInput.h"

#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace vktest {

// The first handler whose node is a real element wins; handlers with a null node or another kind
// of node are passed over.
vk::xml::Node BoundElement(const TvkXMLInputControlBase *Control)
{
    const TTextChangeNotificationList &Handlers = Control->GetTextChangeNotificationList();
    for (int I = 0; I < Handlers.Count(); ++I)
        if (const vk::xml::Node Node = Handlers.Items(I)->GetXMLNode(); !Node.isNull() && Node.isElement())
            return Node;
    return {};
}

// A new path needs a row here, the new size in both declarations, a case in PutInput and a
// decision in ReplacesAll.
const TInputPathCase CInputPaths[8] = {
    {"typing", ipTyping},
    {"Ctrl+V", ipCtrlV},
    {"Shift+Insert", ipShiftInsert},
    {"the right-click menu's Beillesztés", ipMenu},
    {"a drop", ipDrop},
    {"a middle click", ipMiddleClick},
    {"an input method's commit", ipCommit},
    {"an input method's commit replacing the letter before the caret", ipCommitReplacing},
};

bool ReplacesAll(TInputPath Path)
{
    // Lists the exceptions, so a path added later counts as replacing everything. It must agree
    // with PutInput, where these three send no Ctrl+A.
    return Path != ipDrop && Path != ipMiddleClick && Path != ipCommitReplacing;
}

QPoint LandingPoint(const TvkEdit *Edit)
{
    return {Edit->width() / 2, Edit->height() / 2};
}

namespace {

void MiddleClick(TvkEdit *Edit, QPoint At)
{
    // The click goes to the top-level window, and Qt finds the widget under the point itself, so
    // the point is mapped to that window first. The window must have been shown, or it has no
    // window handle.
    QWidget *Top = Edit->window();
    QTest::mouseClick(Top->windowHandle(), Qt::MiddleButton, Qt::NoModifier, Edit->mapTo(Top, At));
    QApplication::processEvents();
}

void MiddleClick(TvkEdit *Edit)
{
    MiddleClick(Edit, LandingPoint(Edit));
}

// Where the right click opens the field's menu: on its text, clear of a list's button.
QPoint MenuPoint(const TvkEdit *Edit)
{
    return {std::min(10, Edit->width() / 2), Edit->height() / 2};
}

// Edit's window made the active one and Edit given the keyboard, as the user
// has it before typing: under load the window system may tell of the
// activation a while after Qt counts the window active, and an input method's
// event has nowhere to go meanwhile. False, with the case failed, when no
// control of the window has the keyboard.
bool TakeTheKeyboard(TvkEdit *Edit)
{
    QWidget *Top = Edit->window();
    // Both halves are needed: the right window may be active while no object in it has the focus
    // yet.
    const auto HasTheKeyboard = [Top] {
        return QApplication::activeWindow() == Top && QGuiApplication::focusObject();
    };
    if (!HasTheKeyboard()) {
        // The window system is asked first and given a second; after that Qt is told directly. The
        // second wait ends at once if the condition already holds, and otherwise lasts five
        // seconds at most.
        Top->activateWindow();
        if (!QTest::qWaitFor(HasTheKeyboard, 1000))
            QApplication::setActiveWindow(Top);
        QTest::qWaitFor(HasTheKeyboard, 5000);
    }
    // Focus is moved only inside the active window. This can be what gives the window its focus
    // object, so the condition is tested again below.
    if (QApplication::activeWindow() == Top && !Edit->hasFocus())
        Edit->setFocus(Qt::OtherFocusReason);
    if (!HasTheKeyboard()) {
        ADD_FAILURE() << "no control of the window \"" << Top->windowTitle().toStdString()
                      << "\" has the keyboard: the window is " << (QApplication::activeWindow() == Top ? "" : "not ")
                      << "the active one; nothing was put in";
        return false;
    }
    return true;
}

} // namespace

void PutInput(TvkEdit *Edit, TInputPath Path, const QString &Text)
{
    // The failure is already recorded by then, so the caller sees an untouched field and a failed
    // test.
    if (!TakeTheKeyboard(Edit))
        return;
    switch (Path) {
    case ipTyping:
        WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        WindowType(Edit, Text);
        break;
    case ipCtrlV:
        WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        // The clipboard is filled before the paste key, since the field reads it while handling
        // that key.
        QGuiApplication::clipboard()->setText(Text);
        WindowKey(Edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case ipShiftInsert:
        WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(Text);
        WindowKey(Edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case ipMenu:
        WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(Text);
        EXPECT_TRUE(ChooseFromContextMenu(Edit, MenuPoint(Edit), QString::fromUtf16(SmiPaste)));
        break;
    case ipDrop: {
        // The drop event keeps only a pointer to this data, so the data must be declared first and
        // outlive the event.
        QMimeData Dragged;
        Dragged.setText(Text);
        QDropEvent Drop(LandingPoint(Edit), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
        // The application hands a drop only to the target of a drag it runs itself.
        static_cast<QObject *>(Edit)->event(&Drop);
        break;
    }
    case ipMiddleClick:
        // This path pastes from the selection clipboard, not from the one that Ctrl+V reads.
        QGuiApplication::clipboard()->setText(Text, QClipboard::Selection);
        MiddleClick(Edit);
        break;
    case ipCommit:
    case ipCommitReplacing: {
        // Ctrl+A makes the commit replace the whole text, while End puts the caret behind the last
        // letter. The replacing commit then starts at -1 with length 1: on "abc" a commit of "X"
        // asks for "abX".
        if (Path == ipCommit)
            WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        else
            WindowKey(Edit, Qt::Key_End);
        QInputMethodEvent Commit;
        if (Path == ipCommit)
            Commit.setCommitString(Text);
        else
            Commit.setCommitString(Text, -1, 1);
        // The keys before it may have let another window in.
        if (QObject *Target = QGuiApplication::focusObject())
            QApplication::sendEvent(Target, &Commit);
        else
            ADD_FAILURE() << "no control has the keyboard for the input method's commit";
        break;
    }
    }
}

void UndoInput(TvkEdit *Edit, TInputPath Path, bool Changed)
{
    if (Path == ipMenu && Changed)
        EXPECT_TRUE(ChooseFromContextMenu(Edit, MenuPoint(Edit), QString::fromUtf16(SmiUndo)));
    else
        WindowKey(Edit, Qt::Key_Z, Qt::ControlModifier);
}

QStringList CheckInputPaths(TvkEdit *Edit, const QString &Long, const std::function<QString()> &Written,
                            const QString &Name, const QString &Prefix)
{
    QStringList Faults;
    const int Limit = Edit->GetMaxLength();
    // Two characters and Long.size() + 2 sevens make a text four longer than Long, so it has to be
    // cut. With a Long of 12 and a limit of 10, 16 digits are pasted and "9877777777" is wanted.
    // Digits alone suit a number field too.
    const QString Pasted = QStringLiteral("98") + QString(Long.size() + 2, u'7');
    const QString Want = Pasted.left(Limit);
    // Compares the field and the document in one step, so a field that looks right but was not
    // written through is still a fault.
    const auto Expect = [&](const QString &Step, const QString &Shown) {
        if (Edit->GetText() != Shown || Written() != Prefix + Shown)
            Faults << QStringLiteral("%1, %2: shows «%3», the document holds «%4», for «%5»")
                          .arg(Name, Step, Edit->GetText(), Written(), Shown);
    };
    const QPoint In(std::min(10, Edit->width() / 2), Edit->height() / 2);

    Edit->setFocus(Qt::OtherFocusReason);
    WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText(Pasted);
    // A missing menu entry is noted and the run goes on, so the comparison below may add a second
    // fault with the same cause.
    if (!ChooseFromContextMenu(Edit, In, QString::fromUtf16(SmiPaste)))
        Faults << Name + QStringLiteral(": its menu offers no «Beillesztés»");
    Expect(QStringLiteral("the menu's Beillesztés"), Want);
    if (!ChooseFromContextMenu(Edit, In, QString::fromUtf16(SmiUndo)))
        Faults << Name + QStringLiteral(": its menu offers no «Visszavonás» after the paste");
    Expect(QStringLiteral("the menu's Visszavonás"), Long);

    // Without a selection clipboard the rest cannot run; the faults so far are returned with one
    // more that says so.
    if (!QGuiApplication::clipboard()->supportsSelection())
        return Faults << QStringLiteral("no selection clipboard for a middle click");
    Edit->setFocus(Qt::OtherFocusReason);
    WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
    WindowKey(Edit, Qt::Key_Delete);
    QApplication::clipboard()->setText(Pasted, QClipboard::Selection);
    MiddleClick(Edit);
    Expect(QStringLiteral("a middle click"), Want);
    // Two undos, because two edits were made: the first takes back the paste, the second the
    // Delete that emptied the field.
    WindowKey(Edit, Qt::Key_Z, Qt::ControlModifier);
    WindowKey(Edit, Qt::Key_Z, Qt::ControlModifier);
    Expect(QStringLiteral("Ctrl+Z after the middle click"), Long);
    // Only a number field gets this last step; the refused letters must leave both field and
    // document at Long.
    if (dynamic_cast<TvkNumEdit *>(Edit)) {
        WindowKey(Edit, Qt::Key_End);
        QApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
        MiddleClick(Edit);
        Expect(QStringLiteral("letters by a middle click"), Long);
    }
    return Faults;
}

} // namespace vktest
