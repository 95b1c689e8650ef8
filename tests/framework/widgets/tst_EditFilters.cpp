// A field that changes what comes into it (letters to upper or lower case,
// digits only) changes it on every path before it takes it: it shows and
// writes the changed text, the input is one undo step, and undo brings back
// the text as it was before; a text the program sets is shown as it is, with
// no undo step, and setting the text the field shows keeps the user's undo
// steps. The fields used to set their whole text anew after the input, which
// wiped the line edit's undo history, and showed a stored value changed. A
// read-only number field takes no typed key.

#include "ControlsTestSupport.h"
#include "support/InputPaths.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/widgets/HungarianUi.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace controlstest;
using namespace Qt::StringLiterals;

namespace {

struct TFilterCase
{
    const char *Name;
    TInputFilter Filter;
    int Limit; // 0: none
    QString Stored;
    QString Input;
    // What the field makes of the whole input, before its limit.
    QString Filtered;
};

const TFilterCase CFilters[] = {
    {"upper case, 3 characters", ifUpperCase, 3, u"HUF"_s, u"eUr"_s, u"EUR"_s},
    {"upper case, no limit", ifUpperCase, 0, u"HU-1"_s, u"hu-ab 1ß"_s, u"HU-AB 1SS"_s},
    {"lower case, 2 characters", ifLowerCase, 2, u"e"_s, u"DEÁ"_s, u"deá"_s},
    {"numbers only, 10 digits", ifNumbersOnly, 10, u"83285701"_s, u"1234-5678 9012-34ab"_s, u"12345678901234"_s},
    {"numbers only, 19 digits", ifNumbersOnly, 19, u"123456"_s, u"98 76-5x4"_s, u"987654"_s},
};

struct TKind
{
    const char *Name;
    std::function<TvkEdit *(QWidget *)> Make;
};

const TKind CKinds[] = {
    {"plain", [](QWidget *P) { return new TvkEdit(P); }},
    {"with list",
     [](QWidget *P) {
         auto *Edit = new TvkEditWithList(P);
         Edit->SetLines({u"Ausztria"_s, u"Németország"_s});
         Edit->SetValueLines({u"AT"_s, u"DE"_s});
         return Edit;
     }},
    {"with the Kiemelés menu",
     [](QWidget *P) {
         auto *Edit = new TvkEdit(P);
         Edit->SetExtendedPopup(true);
         return Edit;
     }},
};

// What Path makes of Stored in a field of the case.
QString Wanted(const TFilterCase &Case, vktest::TInputPath Path, const QString &Stored)
{
    const qsizetype Limit = Case.Limit > 0 ? Case.Limit : TvkEdit::CNoMaxLength;
    const QString Kept = vktest::ReplacesAll(Path) ? QString()
                         : Path == vktest::ipCommitReplacing ? Stored.chopped(std::min<qsizetype>(1, Stored.size()))
                                                              : Stored;
    return Kept + Case.Filtered.left(std::max<qsizetype>(0, Limit - Kept.size()));
}

// On the X server, with a window manager that activates the windows.
class EditFilters : public testing::Test
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }

    void SetUp() override
    {
        // Qt's own menu speaks Hungarian, as in the program.
        ASSERT_TRUE(vk::installHungarianUi(*qApp));
        m_Window.resize(400, 80);
    }

    // Shows the window with the focus on Edit.
    void ShowWith(TvkEdit *Edit)
    {
        Edit->setGeometry(10, 10, 300, 26);
        Edit->show(); // made after the window was shown
        m_Window.show();
        QApplication::setActiveWindow(&m_Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
        Edit->setFocus();
        ASSERT_TRUE(Edit->hasFocus());
    }

    QWidget m_Window;
};

} // namespace

TEST_F(EditFilters, EveryPathTakesTheFilteredInputAsOneUndoStep)
{
    ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection()) << "run on a display with a selection clipboard";
    for (const TKind &Kind : CKinds)
        for (const TFilterCase &Case : CFilters) {
            SCOPED_TRACE(std::string(Kind.Name) + ", " + Case.Name);
            TTestDocument Doc({u"N"_s});
            std::unique_ptr<TvkEdit> Edit(Kind.Make(&m_Window));
            Edit->SetMaxLength(Case.Limit);
            Edit->SetInputFilter(Case.Filter);
            ShowWith(Edit.get());
            Doc[0]->SetXMLInputControl(Edit.get());
            for (const QString &Stored : {Case.Stored, QString()})
                for (const vktest::TInputPathCase &P : vktest::CInputPaths) {
                    SCOPED_TRACE(u"«%1» into «%2», "_s.arg(Case.Input, Stored).toStdString() + P.Name);
                    Edit->SetText(Stored);
                    ASSERT_EQ(Doc.Text(0), Stored);
                    Edit->setFocus();
                    vktest::PutInput(Edit.get(), P.Path, Case.Input);
                    const QString Want = Wanted(Case, P.Path, Stored);
                    EXPECT_EQ(Edit->GetText(), Want);
                    EXPECT_EQ(Doc.Text(0), Want) << "written";

                    vktest::UndoInput(Edit.get(), P.Path, Want != Stored);
                    EXPECT_EQ(Edit->GetText(), Stored) << "undone";
                    EXPECT_EQ(Doc.Text(0), Stored) << "undone in the document";
                }
            Doc[0]->SetXMLInputControl(nullptr);
        }
}

// An input of which the filter keeps nothing changes nothing: a letter typed
// or pasted over a selected number does not delete it.
TEST_F(EditFilters, AnInputTheFilterTakesNothingOfLeavesTheTextAndItsSelection)
{
    TTestDocument Doc({u"N"_s});
    auto *Edit = new TvkEdit(&m_Window);
    Edit->SetMaxLength(10);
    Edit->SetInputFilter(ifNumbersOnly);
    ShowWith(Edit);
    Doc[0]->SetXMLInputControl(Edit);
    for (const vktest::TInputPathCase &P : vktest::CInputPaths) {
        SCOPED_TRACE(P.Name);
        Edit->SetText(u"8328570181"_s);
        Edit->setFocus();
        vktest::PutInput(Edit, P.Path, u"ab-"_s);
        EXPECT_EQ(Edit->GetText(), u"8328570181"_s);
        EXPECT_EQ(Doc.Text(0), u"8328570181"_s);
        if (vktest::ReplacesAll(P.Path))
            EXPECT_EQ(Edit->selectedText(), u"8328570181"_s) << "the selection stays";
    }
    Doc[0]->SetXMLInputControl(nullptr);
}

// A value the program sets (a stored one, shown by binding, or one set by
// code) is shown as it is, whatever the field's filter, and is no undo step;
// binding writes nothing. The field shows what the document holds. Binding
// the field again, as printing does, sets the text it shows: what the user
// typed before still undoes, in the field and the document.
TEST_F(EditFilters, AValueTheProgramSetsIsShownAsItIsAndIsNoUndoStep)
{
    struct TCase
    {
        const char *Name;
        TInputFilter Filter;
        int Limit;
        QString Value;
    };
    const TCase Cases[] = {
        {"upper case", ifUpperCase, 3, u"huf"_s},
        {"lower case", ifLowerCase, 2, u"DE"_s},
        {"numbers only, separators, longer than the limit", ifNumbersOnly, 10, u"8328-5701-8199"_s},
        {"numbers only", ifNumbersOnly, 19, u"12-34"_s},
        {"no filter, longer than the limit", ifNone, 3, u"abcde"_s},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TTestDocument Doc({u"N"_s});
        std::unique_ptr<TvkEdit> Edit(new TvkEdit(&m_Window));
        Edit->SetMaxLength(Case.Limit);
        Edit->SetInputFilter(Case.Filter);
        ShowWith(Edit.get());
        static_cast<TvkNodeHandler *>(Doc[0])->SetXMLNodeText(Case.Value);
        Doc[0]->SetXMLInputControl(Edit.get());
        EXPECT_EQ(Edit->GetText().toStdString(), Case.Value.toStdString()) << "bound";
        EXPECT_EQ(Doc.Text(0).toStdString(), Case.Value.toStdString()) << "binding writes nothing";
        Edit->setFocus();
        vktest::WindowKey(Edit.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Edit->GetText().toStdString(), Case.Value.toStdString()) << "no undo step";

        Edit->SetText(QString());
        Edit->SetText(Case.Value);
        EXPECT_EQ(Edit->GetText().toStdString(), Case.Value.toStdString()) << "set by code";
        EXPECT_EQ(Doc.Text(0).toStdString(), Case.Value.toStdString()) << "set by code";
        vktest::WindowKey(Edit.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Edit->GetText().toStdString(), Case.Value.toStdString()) << "no undo step";

        // Typed at the end: a digit, which every filter takes as it is.
        vktest::WindowKey(Edit.get(), Qt::Key_End);
        Edit->SetMaxLength(0);
        vktest::WindowType(Edit.get(), u"7"_s);
        ASSERT_EQ(Edit->GetText().toStdString(), (Case.Value + u"7"_s).toStdString());
        Doc[0]->SetXMLInputControl(nullptr);
        Doc[0]->SetXMLInputControl(Edit.get());
        Edit->SetText(Edit->GetText());
        EXPECT_EQ(Edit->GetText().toStdString(), (Case.Value + u"7"_s).toStdString()) << "bound again";
        vktest::WindowKey(Edit.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Edit->GetText().toStdString(), Case.Value.toStdString()) << "the typed digit undone after binding again";
        EXPECT_EQ(Doc.Text(0).toStdString(), Case.Value.toStdString()) << "undone in the document";
        Doc[0]->SetXMLInputControl(nullptr);
    }
}

// A read-only number field takes no typed key, neither a digit nor Backspace,
// and the document keeps its value.
TEST_F(EditFilters, AReadOnlyNumberFieldTakesNoTypedKey)
{
    TTestDocument Doc({u"N"_s});
    auto *Edit = new TvkNumEdit(&m_Window);
    Edit->setLocale(Hungarian());
    Edit->SetDecimalPointAllowed(true);
    ShowWith(Edit);
    Doc[0]->SetXMLInputControl(Edit);
    Edit->SetText(u"12"_s);
    Edit->setReadOnly(true);
    Edit->setFocus();
    vktest::WindowKey(Edit, Qt::Key_End);
    vktest::WindowType(Edit, u"34,5"_s);
    vktest::WindowKey(Edit, Qt::Key_Backspace);
    vktest::WindowKey(Edit, Qt::Key_A, Qt::ControlModifier);
    vktest::WindowType(Edit, u"9"_s);
    EXPECT_EQ(Edit->GetText(), u"12"_s);
    EXPECT_EQ(Doc.Text(0), u"12"_s);
    Doc[0]->SetXMLInputControl(nullptr);
}
