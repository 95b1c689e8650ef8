// Every way text enters a limited edit field, on a desktop with a selection
// clipboard (X11): the text an input makes is never longer than the field's
// limit, where the rest is longer already nothing comes in, a number field
// takes only numbers, and undo after the input brings back the text as it
// was. Qt's own right-click menu is still open when the right click's handler
// has returned, so its "Beillesztés" escaped the limit; a middle click put
// letters into a number field; and undo after a paste cut at the limit did
// nothing.

#include "ControlsTestSupport.h"
#include "support/EditSteps.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/widgets/HungarianUi.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

constexpr int CLimit = 5;

enum TPath { pTyping, pCtrlV, pShiftInsert, pMenu, pDrop, pMiddleClick, pCommit, pCommitReplacing };

struct TPathCase
{
    const char *Name;
    TPath Path;
};

const TPathCase CPaths[] = {
    {"typing", pTyping},
    {"Ctrl+V", pCtrlV},
    {"Shift+Insert", pShiftInsert},
    {"the right-click menu's Beillesztés", pMenu},
    {"a drop", pDrop},
    {"a middle click", pMiddleClick},
    {"an input method's commit", pCommit},
    {"an input method's commit replacing the letter before the caret", pCommitReplacing},
};

struct TKind
{
    const char *Name;
    std::function<TvkEdit *(QWidget *)> Make;
    bool Number = false;
    bool Dialog = false;
};

const TKind CKinds[] = {
    {"plain", [](QWidget *P) { return new TvkEdit(P); }},
    {"with list",
     [](QWidget *P) {
         auto *Edit = new TvkEditWithList(P);
         Edit->SetLines({u"angol [en]"_s, u"német [de]"_s});
         Edit->SetValueLines({u"en"_s, u"de"_s});
         return Edit;
     }},
    {"with the Kiemelés menu",
     [](QWidget *P) {
         auto *Edit = new TvkEdit(P);
         Edit->SetExtendedPopup(true);
         return Edit;
     }},
    {"number",
     [](QWidget *P) {
         auto *Edit = new TvkNumEdit(P);
         Edit->setLocale(Hungarian());
         return Edit;
     },
     true},
    {"in a dialog", [](QWidget *P) { return new TvkEdit(P); }, false, true},
};

// Where the pointer puts a drop or a middle click: after the text, clear of a list's button.
QPoint AfterTheText(const TvkEdit *Edit)
{
    return {Edit->width() / 2, Edit->height() / 2};
}

// Input made the user's way; the drop and the input method's events go to the
// field the application would hand them to.
void Put(TvkEdit *Edit, TPath Path, const QString &Text)
{
    switch (Path) {
    case pTyping:
        vktest::WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        vktest::WindowType(Edit, Text);
        break;
    case pCtrlV:
        vktest::WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(Text);
        vktest::WindowKey(Edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case pShiftInsert:
        vktest::WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(Text);
        vktest::WindowKey(Edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case pMenu:
        vktest::WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(Text);
        EXPECT_TRUE(vktest::ChooseFromContextMenu(Edit, QPoint(10, Edit->height() / 2),
                                                  QString::fromUtf16(SmiPaste)));
        break;
    case pDrop: {
        QMimeData Dragged;
        Dragged.setText(Text);
        QDropEvent Drop(AfterTheText(Edit), Qt::CopyAction, &Dragged, Qt::LeftButton, Qt::NoModifier);
        // The application hands a drop only to the target of a drag it runs itself.
        static_cast<QObject *>(Edit)->event(&Drop);
        break;
    }
    case pMiddleClick: {
        QGuiApplication::clipboard()->setText(Text, QClipboard::Selection);
        QWidget *Top = Edit->window();
        QTest::mouseClick(Top->windowHandle(), Qt::MiddleButton, Qt::NoModifier, Edit->mapTo(Top, AfterTheText(Edit)));
        break;
    }
    case pCommit:
    case pCommitReplacing: {
        if (Path == pCommit)
            vktest::WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
        else
            vktest::WindowKey(Edit, Qt::Key_End);
        QInputMethodEvent Commit;
        if (Path == pCommit)
            Commit.setCommitString(Text);
        else
            Commit.setCommitString(Text, -1, 1);
        QApplication::sendEvent(QGuiApplication::focusObject(), &Commit);
        break;
    }
    }
}

// What Path makes of Stored with Text in a text field limited to CLimit.
QString Wanted(TPath Path, const QString &Stored, const QString &Text)
{
    switch (Path) {
    case pDrop:
    case pMiddleClick:
        return Stored + Text.left(std::max<qsizetype>(0, CLimit - Stored.size()));
    case pCommitReplacing: {
        const QString Kept = Stored.chopped(1);
        return Kept + Text.left(std::max<qsizetype>(0, CLimit - Kept.size()));
    }
    default:
        return Text.left(CLimit);
    }
}

// Undo after the input, through the menu that took it (offered only after a change).
void Undo(TvkEdit *Edit, TPath Path, bool Changed)
{
    if (Path == pMenu && Changed)
        EXPECT_TRUE(vktest::ChooseFromContextMenu(Edit, QPoint(10, Edit->height() / 2),
                                                  QString::fromUtf16(SmiUndo)));
    else
        vktest::WindowKey(Edit, Qt::Key_Z, Qt::ControlModifier);
}

// On the X server, with a window manager that activates the windows.
class EditInput : public testing::Test
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }
};

} // namespace

TEST_F(EditInput, EveryPathKeepsTheFieldsLimitAndNumberRulesAndUndoBringsTheTextBack)
{
    // Qt's own menu speaks Hungarian, as in the program.
    ASSERT_TRUE(vk::installHungarianUi(*qApp));
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection()) << "run on a display with a selection clipboard";
    for (const TKind &Kind : CKinds) {
        SCOPED_TRACE(Kind.Name);
        std::unique_ptr<QWidget> Window;
        if (Kind.Dialog)
            Window = std::make_unique<QDialog>();
        else
            Window = std::make_unique<QWidget>();
        Window->resize(400, 80);
        TTestDocument Doc({u"N"_s});
        TvkEdit *Edit = Kind.Make(Window.get());
        Edit->setGeometry(10, 10, 300, 26);
        Edit->SetMaxLength(CLimit);
        Window->show();
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
        Doc[0]->SetXMLInputControl(Edit);

        // Shorter than, at and longer than the limit.
        const QStringList Stored = Kind.Number ? QStringList{u"123"_s, u"12345"_s, u"12345678"_s}
                                               : QStringList{u"abc"_s, u"abcde"_s, u"abcdefgh"_s};
        QStringList Inputs{Kind.Number ? u"98765432"_s : u"pqrstuvw"_s};
        if (Kind.Number)
            Inputs << u"xyz"_s; // letters never reach a number field
        for (const QString &Value : Stored)
            for (const QString &Input : Inputs)
                for (const TPathCase &P : CPaths) {
                    SCOPED_TRACE(u"%1 into «%2»"_s.arg(Input, Value).toStdString() + ", " + P.Name);
                    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(Value);
                    Edit->SetText(Value);
                    Edit->setFocus();
                    ASSERT_TRUE(Edit->hasFocus());
                    Put(Edit, P.Path, Input);
                    QString Want = Wanted(P.Path, Value, Input);
                    if (Kind.Number && (Input == u"xyz"_s || P.Path == pDrop))
                        Want = Value; // a number field refuses letters and drops
                    EXPECT_EQ(Edit->GetText(), Want);
                    EXPECT_EQ(Doc.Text(0), Want) << "written";

                    Undo(Edit, P.Path, Want != Value);
                    EXPECT_EQ(Edit->GetText(), Value) << "undone";
                    EXPECT_EQ(Doc.Text(0), Value) << "undone in the document";
                }
        Doc[0]->SetXMLInputControl(nullptr);
    }
}
