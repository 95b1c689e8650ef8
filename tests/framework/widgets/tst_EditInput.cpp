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
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Highlighter.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/widgets/HungarianUi.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

constexpr int CLimit = 5;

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

// What Path makes of Stored with Text in a text field limited to CLimit.
QString Wanted(vktest::TInputPath Path, const QString &Stored, const QString &Text)
{
    switch (Path) {
    case vktest::ipDrop:
    case vktest::ipMiddleClick:
        return Stored + Text.left(std::max<qsizetype>(0, CLimit - Stored.size()));
    case vktest::ipCommitReplacing: {
        const QString Kept = Stored.chopped(1);
        return Kept + Text.left(std::max<qsizetype>(0, CLimit - Kept.size()));
    }
    default:
        return Text.left(CLimit);
    }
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
                for (const vktest::TInputPathCase &P : vktest::CInputPaths) {
                    SCOPED_TRACE(u"%1 into «%2»"_s.arg(Input, Value).toStdString() + ", " + P.Name);
                    static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(Value);
                    Edit->SetText(Value);
                    Edit->setFocus();
                    ASSERT_TRUE(Edit->hasFocus());
                    vktest::PutInput(Edit, P.Path, Input);
                    QString Want = Wanted(P.Path, Value, Input);
                    if (Kind.Number && (Input == u"xyz"_s || P.Path == vktest::ipDrop))
                        Want = Value; // a number field refuses letters and drops
                    EXPECT_EQ(Edit->GetText(), Want);
                    EXPECT_EQ(Doc.Text(0), Want) << "written";

                    vktest::UndoInput(Edit, P.Path, Want != Value);
                    EXPECT_EQ(Edit->GetText(), Value) << "undone";
                    EXPECT_EQ(Doc.Text(0), Value) << "undone in the document";
                }
        Doc[0]->SetXMLInputControl(nullptr);
    }
}
