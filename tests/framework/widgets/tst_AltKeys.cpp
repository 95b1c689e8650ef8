// Alt with a key that no menu or button takes types nothing, in every kind of
// control the program types into: Alt+U in "Pécs" left "Pécsu", and Alt+Ü then
// "Pécsuü". A plain key still types, AltGr still types its characters (as
// Ctrl+Alt where the system reports it so, as a group switch on X11), and a
// button's Alt letter still presses it. Keys go to the top-level window, as
// the window system hands them on, with the control focused.

#include "ControlsTestSupport.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include "framework/widgets/AltKeys.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

using TKey = vktest::TKeyStroke;

// Alt combinations no menu or button of the test window takes.
const TKey CAltKeys[] = {
    {"Alt+U", Qt::Key_U, u"u", Qt::AltModifier},
    {"Alt+Ü", Qt::Key_Udiaeresis, u"ü", Qt::AltModifier},
    {"Alt+Shift+U", Qt::Key_U, u"U", Qt::AltModifier | Qt::ShiftModifier},
    {"Alt+5", Qt::Key_5, u"5", Qt::AltModifier},
};

struct TControlCase
{
    const char *Name;
    // The control on Parent, showing the starting value.
    std::function<QWidget *(QWidget *Parent)> Make;
    std::function<QString(QWidget *)> Text;
    QString Start;
    TKey Plain;        // a key the control takes
    QString AfterPlain; // the text after it
    bool TakesAltGr;   // the control takes "@"
};

QString LineText(QWidget *W)
{
    return static_cast<QLineEdit *>(W)->text();
}

QString MemoText(QWidget *W)
{
    return static_cast<QTextEdit *>(W)->toPlainText();
}

template <typename TEdit>
QWidget *MakeEdit(QWidget *Parent, const QString &Value)
{
    auto *Edit = new TEdit(Parent);
    Edit->SetText(Value);
    return Edit;
}

template <typename TMemo>
QWidget *MakeMemo(QWidget *Parent, const QString &Value)
{
    auto *Memo = new TMemo(Parent);
    Memo->SetXMLValue(Value);
    return Memo;
}

const TKey CU{"u", Qt::Key_U, u"u", Qt::NoModifier};
const TKey C5{"5", Qt::Key_5, u"5", Qt::NoModifier};

const TControlCase CControls[] = {
    {"line edit", [](QWidget *P) { return MakeEdit<TvkEdit>(P, u"Pécs"_s); }, LineText, u"Pécs"_s, CU, u"Pécsu"_s,
     true},
    {"line edit with list",
     [](QWidget *P) {
         auto *Edit = static_cast<TvkEditWithList *>(MakeEdit<TvkEditWithList>(P, u"Pécs"_s));
         Edit->SetLines({u"Pécs"_s, u"Győr"_s});
         return Edit;
     },
     LineText, u"Pécs"_s, CU, u"Pécsu"_s, true},
    {"number field",
     [](QWidget *P) {
         auto *Edit = new TvkNumEdit(P);
         Edit->setLocale(Hungarian());
         Edit->SetText(u"12"_s);
         return Edit;
     },
     LineText, u"12"_s, C5, u"125"_s, false},
    {"memo", [](QWidget *P) { return MakeMemo<TvkMemo>(P, u"Pécs"_s); }, MemoText, u"Pécs"_s, CU, u"Pécsu"_s, true},
    {"memo with list", [](QWidget *P) { return MakeMemo<TvkMemoWithList>(P, u"Pécs"_s); }, MemoText, u"Pécs"_s, CU,
     u"Pécsu"_s, true},
    {"date boxes", [](QWidget *P) { return new TvkDateSimple(P); },
     // The digits in the boxes.
     [](QWidget *W) { return static_cast<TvkDateSimple *>(W)->GetXMLValue().remove(u' ').remove(u'-'); }, QString(),
     C5, u"5"_s,
     false},
    {"plain line edit (dialogs)",
     [](QWidget *P) {
         auto *Edit = new QLineEdit(P);
         Edit->setText(u"Pécs"_s);
         return Edit;
     },
     LineText, u"Pécs"_s, CU, u"Pécsu"_s, true},
    {"plain text box (dialogs)",
     [](QWidget *P) {
         auto *Edit = new QPlainTextEdit(P);
         Edit->setPlainText(u"Pécs"_s);
         return Edit;
     },
     [](QWidget *W) { return static_cast<QPlainTextEdit *>(W)->toPlainText(); }, u"Pécs"_s, CU, u"Pécsu"_s, true},
    {"editable combo box",
     [](QWidget *P) {
         auto *Box = new QComboBox(P);
         Box->setEditable(true);
         Box->setEditText(u"Pécs"_s);
         return Box;
     },
     [](QWidget *W) { return static_cast<QComboBox *>(W)->currentText(); }, u"Pécs"_s, CU, u"Pécsu"_s, true},
    {"drop-down list (a letter picks an entry)",
     [](QWidget *P) {
         auto *Box = new QComboBox(P);
         Box->addItems({u"alma"_s, u"ugar"_s, u"üveg"_s, u"5 év"_s});
         return Box;
     },
     [](QWidget *W) { return static_cast<QComboBox *>(W)->currentText(); }, u"alma"_s, CU, u"ugar"_s, false},
};

// As the window system hands it on: the modifier keys first, the shortcuts
// before the focused control.
void PressInWindow(QWidget *Window, const TKey &Key)
{
    vktest::WindowKeyStroke(Window, Key);
    QApplication::processEvents();
}

// On the X server, with a window manager that activates the windows.
class AltKeys : public testing::Test
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }
    // As the program does when its main window is made.
    void SetUp() override { KeepAltCombinationsFromTyping(); }
};

} // namespace

TEST_F(AltKeys, AnAltCombinationTypesNothingInAnyControlWhereAPlainKeyAndAltGrType)
{
    for (const TControlCase &C : CControls) {
        SCOPED_TRACE(C.Name);
        QWidget Window;
        Window.resize(500, 200);
        QWidget *Control = C.Make(&Window);
        Control->setGeometry(10, 10, 300, 60);
        // A button of the window with its own Alt letter, Alt+M.
        auto *Button = new QPushButton(u"&Mentés"_s, &Window);
        Button->setGeometry(10, 100, 120, 30);
        int Pressed = 0;
        QObject::connect(Button, &QPushButton::clicked, [&] { ++Pressed; });
        // The bound controls write what they show into the document.
        TTestDocument Doc({u"N"_s});
        auto *Bound = dynamic_cast<IvkXMLInputControl *>(Control);
        if (Bound) {
            static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(Bound->GetXMLValue());
            Doc[0]->SetXMLInputControl(Bound);
        }
        const auto Written = [&] { return Bound ? Doc.Text(0) : C.Text(Control); };
        Window.show();
        QApplication::setActiveWindow(&Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Control->setFocus();
        ASSERT_TRUE(Control->hasFocus());
        if (auto *Line = qobject_cast<QLineEdit *>(Control))
            Line->end(false);
        if (auto *Box = qobject_cast<QComboBox *>(Control); Box && Box->lineEdit())
            Box->lineEdit()->end(false);
        if (auto *Memo = qobject_cast<QTextEdit *>(Control))
            Memo->moveCursor(QTextCursor::End);
        if (auto *Memo = qobject_cast<QPlainTextEdit *>(Control))
            Memo->moveCursor(QTextCursor::End);
        ASSERT_EQ(C.Text(Control).toStdString(), C.Start.toStdString());
        const QString Stored = Written();

        for (const TKey &Key : CAltKeys) {
            SCOPED_TRACE(Key.Name);
            PressInWindow(&Window, Key);
            EXPECT_EQ(C.Text(Control).toStdString(), C.Start.toStdString()) << "the Alt combination typed";
            EXPECT_EQ(Written().toStdString(), Stored.toStdString()) << "the Alt combination reached the document";
            EXPECT_TRUE(Control->hasFocus());
        }

        PressInWindow(&Window, C.Plain);
        EXPECT_EQ(C.Text(Control).toStdString(), C.AfterPlain.toStdString()) << "a plain key types";
        if (Bound) {
            EXPECT_NE(Written().toStdString(), Stored.toStdString()) << "what a plain key types reaches the document";
        }
        for (const TKey &Key : vktest::CAltGrAt) {
            SCOPED_TRACE(Key.Name);
            const QString Before = C.Text(Control);
            PressInWindow(&Window, Key);
            EXPECT_EQ(C.Text(Control).toStdString(), (C.TakesAltGr ? Before + u'@' : Before).toStdString())
                << "AltGr types its character";
        }

        // The window's own Alt key presses its button and types nothing.
        const QString Before = C.Text(Control);
        PressInWindow(&Window, {"Alt+M", Qt::Key_M, u"m", Qt::AltModifier});
        // A button pressed by its key shows itself down for a moment before it clicks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Pressed == 1; })) << "Alt+M pressed the button";
        EXPECT_EQ(C.Text(Control).toStdString(), Before.toStdString());
        if (Bound)
            Doc[0]->SetXMLInputControl(nullptr);
    }
}
