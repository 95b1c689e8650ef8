// An address editor ("Címszerkesztés...") that opens for the user takes the
// keyboard on a real desktop: the seat's line of a contract template and of a
// founding document, in the program's main window on a virtual X server under
// openbox, entered by Tab, by Shift+Tab and by a click, and brought back by a
// key in the line. The editor is the active window with the keyboard in its
// known-address list; Tab and Shift+Tab go round its boxes and buttons in
// screen order; Enter keeps what was typed and Esc puts the address back; the
// keyboard then returns to the line, and the next Tab goes on from there.
// Every key and click goes through the X server (xdotool), so it lands where
// the window manager has put the keyboard and the pointer.
//
// The pickers and person dialogs that open for typing take the keyboard too.

#include "DocumentWindowsTest.h"

#include "contract/editor/Uvk4NamePickerBase.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/editor/Uvk4SZM_PersonPicker.h"
#include "contract/editor/Uvk4TEAORPicker.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LONTSzemelyPicker.h"
#include "founding/editor/Uvk4LOTSzemelyPicker.h"
#include "founding/model/Uvk4TCTagoltCim.h"
#include "framework/widgets/ScreenTabOrder.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "support/AddressEditorDriver.h"
#include "support/XInput.h"
#include "support/XmlPaths.h"

#include "platform/widgets/ModalRunner.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

using vktest::XClick;
using vktest::XKeys;
using vktest::XType;

// One address line of the paper and the editor it opens.
struct TLine
{
    TvkStripe *Stripe = nullptr;
    QAbstractScrollArea *Memo = nullptr;
    QWidget *Editor() const
    {
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(Stripe))
            return Field->Editor();
        return static_cast<TvkLOAddressInput *>(Stripe)->Editor();
    }
    vk::xml::Node Address() const
    {
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(Stripe))
            return Field->TagoltCím()->GetXMLNode();
        return static_cast<TvkLOAddressInput *>(Stripe)->GetAddress()->GetXMLNode();
    }
    QString Text() const { return TextOf(Memo); }
    // The part of the address named so ("Irsz", "Terület").
    QString Part(const QString &Name) const { return Address().findChild(Name).peekText(); }
    bool Holds(const QWidget *W) const { return W && (W == Stripe || Stripe->isAncestorOf(W)); }
};

// The address line that holds W; none when W lies in none.
TLine LineHolding(QWidget *W)
{
    for (; W; W = W->parentWidget()) {
        if (auto *Field = dynamic_cast<TvkSZM_Address_field *>(W); Field && Field->TagoltCím())
            return {Field, Field->vkMemo1};
        if (auto *Input = dynamic_cast<TvkLOAddressInput *>(W); Input && Input->GetAddress())
            return {Input, Input->vkmemAddress};
    }
    return {};
}

// The seat's line: the first address line of the paper whose element is the
// company's seat.
TLine SeatLine(QWidget *Paper)
{
    for (QWidget *W : Paper->findChildren<QWidget *>()) {
        const TLine Line = LineHolding(W);
        if (Line.Stripe == W && vktest::ElementPath(Line.Address()).contains(u"Székhely"_s))
            return Line;
    }
    return {};
}

// The editor's boxes and buttons in screen order: the known addresses, the
// eleven parts row by row, the buttons from the left.
struct TEditorStops
{
    QList<QWidget *> Stops;
    QWidget *PostalCode = nullptr;
    QWidget *Street = nullptr;
};

TEditorStops StopsOf(QWidget *Editor)
{
    TEditorStops S;
    QList<QWidget *> Buttons;
    if (auto *E = dynamic_cast<TvkSZM_Address *>(Editor)) {
        S.Stops << E->vkEditWithList3;
        for (TvkEdit *Part : E->Inputs())
            S.Stops << Part;
        Buttons = {E->Button1, E->Button2, E->Button3};
        S.PostalCode = E->vkEdit1;
        S.Street = E->vkEdit3;
    } else {
        auto *F = static_cast<TvkLOAddressEdit *>(Editor);
        S.Stops << F->vkedtwlCimek;
        for (TvkEdit *Part : F->Fields())
            S.Stops << Part;
        Buttons = {F->btnOK, F->btnCancel, F->btnClear};
        S.PostalCode = F->vkedtIrsz;
        S.Street = F->vkedtKozterulet;
    }
    std::sort(Buttons.begin(), Buttons.end(), [](const QWidget *A, const QWidget *B) { return A->x() < B->x(); });
    S.Stops << Buttons;
    return S;
}

std::string NameOf(const QWidget *W)
{
    if (!W)
        return "none";
    const auto *Button = qobject_cast<const QPushButton *>(W);
    return Button ? "button \"" + Button->text().toStdString() + '"'
                  : std::string(typeid(*W).name()) + " \"" + W->toolTip().toStdString() + '"';
}

std::string FocusWindowName()
{
    QWindow *W = QGuiApplication::focusWindow();
    return W ? W->title().toStdString() : "none";
}

enum TWay { wyTab, wyShiftTab, wyClick };

struct TKeyboardCase
{
    const char *Name;
    TDocKind Kind;
    TWay Way;
};

void PrintTo(const TKeyboardCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TKeyboardCase CCases[] = {
    {"TemplateByTab", kdTemplate, wyTab},
    {"TemplateByShiftTab", kdTemplate, wyShiftTab},
    {"TemplateByClick", kdTemplate, wyClick},
    {"FoundingDocumentByTab", kdFounding, wyTab},
    {"FoundingDocumentByShiftTab", kdFounding, wyShiftTab},
    {"FoundingDocumentByClick", kdFounding, wyClick},
};

class EditorKeyboardTest : public DocumentWindowsManagedTest, public testing::WithParamInterface<TKeyboardCase>
{
protected:
    // The line's editor shows and holds the keyboard: in its known-address
    // list when it opens, where it was left when it shows again.
    static QWidget *EditorWithKeyboard(const TLine &Line, bool Opened = true)
    {
        QWidget *Editor = nullptr;
        const bool Taken = QTest::qWaitFor(
            [&] {
                Editor = Line.Editor();
                return Editor && Editor->isVisible() && QGuiApplication::focusWindow() == Editor->windowHandle()
                       && (Opened ? QApplication::focusWidget() == StopsOf(Editor).Stops.first()
                                  : Editor->isAncestorOf(QApplication::focusWidget()));
            },
            vktest::CWindowManagerSettleMs);
        if (!Taken) {
            ADD_FAILURE() << "the editor did not take the keyboard: it " << (Editor && Editor->isVisible() ? "shows" : "does not show")
                          << ", the keyboard is in window \"" << FocusWindowName() << "\" on " << FocusName();
            return nullptr;
        }
        return Editor;
    }
    // The editor is gone from the screen and the keyboard is back on the line.
    static bool KeyboardOnTheLine(TForm1 &Main, const TLine &Line)
    {
        const bool Back = QTest::qWaitFor(
            [&] {
                QWidget *Editor = Line.Editor();
                return (!Editor || !Editor->isVisible()) && QGuiApplication::focusWindow() == Main.windowHandle()
                       && Line.Holds(QApplication::focusWidget());
            },
            vktest::CWindowManagerSettleMs);
        if (!Back)
            ADD_FAILURE() << "the keyboard is not back on the line: it is in window \"" << FocusWindowName() << "\" on "
                          << FocusName();
        return Back;
    }
    // Tab (Forward) or Shift+Tab until the focus is on Target, at most Limit
    // presses; false when it never got there.
    static bool TabTo(QWidget *Target, bool Forward, int Limit)
    {
        for (int Press = 0; Press < Limit && QApplication::focusWidget() != Target; ++Press)
            if (!XKeys({Forward ? u"Tab"_s : u"shift+Tab"_s}))
                return false;
        return QApplication::focusWidget() == Target;
    }
    // Types Text into the box in place of what it holds.
    static bool TypeInto(QWidget *Box, const QString &Text)
    {
        return QApplication::focusWidget() == Box && XKeys({u"ctrl+a"_s}) && XType(Text)
               && TextOf(Box) == Text;
    }
    // The parts of the line's address in the file as saved.
    static QString SavedPart(const QString &File, const QString &Path, const QString &Name)
    {
        const vk::xml::ParseResult Saved = vk::xml::Document::load(File);
        if (!Saved)
            return u"(not readable: %1)"_s.arg(Saved.error);
        return vktest::NodeAt(*Saved.document, Path).findChild(Name).peekText();
    }
};

TEST_P(EditorKeyboardTest, TheAddressEditorTakesTheKeyboardAndGivesItBackToItsLine)
{
    const TKeyboardCase &C = GetParam();
    TForm1 Main;
    Main.resize(1280, 900);
    ASSERT_TRUE(ShowActive(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    IvkDocumentWindow *Document = OpenThroughFileOpen(Main, C.Kind);
    ASSERT_NE(Document, nullptr) << "the document did not open";
    Documents.append(Document);
    const QString File = Document->Filename();
    auto *Paper = qobject_cast<QAbstractScrollArea *>(Document->DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Main.windowHandle(); },
                                vktest::CWindowManagerSettleMs));

    const TLine Line = SeatLine(Paper);
    ASSERT_NE(Line.Stripe, nullptr) << "no seat line";
    const QString Path = vktest::PathOf(Line.Address());
    // The fields before and after the line, where the user comes from.
    QWidget *Before = vk::NextTabStop(Paper->viewport(), Line.Memo, false);
    QWidget *After = vk::NextTabStop(Paper->viewport(), Line.Memo, true);
    ASSERT_TRUE(Before && After && !LineHolding(Before).Stripe && !LineHolding(After).Stripe)
        << "the seat's line has no plain field before and after it";
    const QString StreetBefore = Line.Part(u"Terület"_s);
    const QString TextBefore = Line.Text();

    switch (C.Way) {
    case wyTab:
        Before->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(XKeys({u"Tab"_s}));
        break;
    case wyShiftTab:
        After->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(XKeys({u"shift+Tab"_s}));
        break;
    case wyClick:
        After->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(XClick(Line.Memo->viewport()->mapToGlobal(QPoint(20, Line.Memo->viewport()->height() / 2))));
        break;
    }
    ASSERT_TRUE(Line.Holds(Main.focusWidget())) << "the line was not entered: " << NameOf(Main.focusWidget());
    QWidget *Editor = EditorWithKeyboard(Line);
    ASSERT_NE(Editor, nullptr);
    const TEditorStops S = StopsOf(Editor);

    if (C.Way == wyClick) {
        // Another click on the line, which brings the main window to the
        // front, gives the keyboard back to the editor that shows.
        const QPoint On = Line.Memo->viewport()->mapToGlobal(QPoint(40, Line.Memo->viewport()->height() / 2));
        ASSERT_TRUE(XClick(On));
        ASSERT_EQ(EditorWithKeyboard(Line, false), Editor);
    }

    if (C.Way == wyTab) {
        // Tab goes round every box and button in screen order, and Shift+Tab back.
        QList<QWidget *> Went;
        for (qsizetype Press = 0; Press < S.Stops.size(); ++Press) {
            ASSERT_TRUE(XKeys({u"Tab"_s}));
            Went << QApplication::focusWidget();
        }
        const QList<QWidget *> Expected = S.Stops.mid(1) << S.Stops.first();
        for (qsizetype I = 0; I < Expected.size(); ++I)
            EXPECT_EQ(NameOf(Went.value(I)), NameOf(Expected.at(I))) << "Tab " << I + 1;
        ASSERT_TRUE(XKeys({u"shift+Tab"_s}));
        EXPECT_EQ(NameOf(QApplication::focusWidget()), NameOf(S.Stops.last())) << "Shift+Tab";
        ASSERT_TRUE(XKeys({u"Tab"_s}));
        // On to the postal code; a known one fills the town and goes on to the street.
        ASSERT_TRUE(TabTo(S.PostalCode, true, 2)) << FocusName();
        ASSERT_TRUE(XType(u"1052"_s));
        EXPECT_EQ(Line.Part(u"Irsz"_s).toStdString(), "1052");
    }
    ASSERT_TRUE(TabTo(S.Street, true, S.Stops.size())) << FocusName();
    const QString Typed = C.Way == wyShiftTab ? u"Rossz"_s : u"Minta"_s;
    ASSERT_TRUE(TypeInto(S.Street, Typed)) << TextOf(S.Street).toStdString();
    EXPECT_EQ(Line.Part(u"Terület"_s), Typed);
    EXPECT_TRUE(Line.Text().contains(Typed)) << Line.Text().toStdString();

    if (C.Way == wyShiftTab) {
        // Esc puts the address back.
        ASSERT_TRUE(XKeys({u"Escape"_s}));
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line));
        EXPECT_EQ(Line.Part(u"Terület"_s), StreetBefore);
        EXPECT_EQ(Line.Text(), TextBefore);
    } else {
        ASSERT_TRUE(XKeys({u"Return"_s}));
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line));
        EXPECT_EQ(Line.Part(u"Terület"_s), Typed);
        EXPECT_TRUE(Line.Text().contains(Typed)) << Line.Text().toStdString();
        if (C.Way == wyTab) {
            EXPECT_TRUE(Line.Text().contains(u"1052"_s)) << Line.Text().toStdString();
        }
    }

    if (C.Way == wyClick) {
        // A key in the line brings the editor back with the keyboard; Esc
        // gives it back again and changes nothing.
        ASSERT_TRUE(XKeys({u"x"_s}));
        ASSERT_NE(EditorWithKeyboard(Line, false), nullptr);
        ASSERT_TRUE(XKeys({u"Escape"_s}));
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line));
        EXPECT_EQ(Line.Part(u"Terület"_s), Typed);
    }

    // The next Tab goes on from the line, and the editor goes.
    ASSERT_TRUE(XKeys({u"Tab"_s}));
    EXPECT_EQ(QApplication::focusWidget(), After) << FocusName();
    EXPECT_EQ(Line.Editor(), nullptr);

    // What the line shows is what Ctrl+S saves.
    ASSERT_TRUE(XKeys({u"ctrl+s"_s}));
    EXPECT_EQ(SavedPart(File, Path, u"Terület"_s), C.Way == wyShiftTab ? StreetBefore : Typed);
    if (C.Way == wyTab) {
        EXPECT_EQ(SavedPart(File, Path, u"Irsz"_s).toStdString(), "1052");
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, EditorKeyboardTest, testing::ValuesIn(CCases),
                         [](const testing::TestParamInfo<TKeyboardCase> &Info) { return std::string(Info.param.Name); });


// Every picker and person dialog the documents open for typing, and the
// client and lawyer dialogs, are the active window with the keyboard in one of
// their boxes once they show, and a key goes to them: run as the program runs
// them, modal over the main window.
class PickerKeyboardTest : public DocumentWindowsManagedTest
{
protected:
    // Runs a dialog of the kind over the main window, as the documents do.
    template <class TDialog>
    static std::function<void()> ModalOver(QWidget &Main)
    {
        return [&Main] {
            TDialog Dialog(&Main);
            vk::runModal(Dialog);
        };
    }
};

TEST_F(PickerKeyboardTest, EveryPickerTakesTheKeyboard)
{
    TForm1 Main;
    Main.resize(1280, 900);
    ASSERT_TRUE(ShowActive(Main));
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    IvkDocumentWindow *Document = OpenThroughFileOpen(Main, kdFounding);
    ASSERT_NE(Document, nullptr);
    Documents.append(Document);
    const TLine Seat = SeatLine(Document->DocumentPaper());
    ASSERT_NE(Seat.Stripe, nullptr);
    auto *Address = static_cast<TvkLOAddressInput *>(Seat.Stripe)->GetAddress();

    const struct
    {
        const char *Name;
        std::function<void()> Open;
    } Cases[] = {
        {"founding document: natural person", [&] { TTSzemély R; PickTSzemély(Address, R); }},
        {"founding document: organisation", [&] { TNTSzemély R; PickNTSzemély(Address, R); }},
        {"activity picker", ModalOver<TvkTEAORPicker>(Main)},
        {"contract template: name", ModalOver<TvkSimpleNamePicker>(Main)},
        {"contract template: names", ModalOver<TvkComplexNamePicker>(Main)},
        {"contract template: person", ModalOver<TvkSZMPersonPicker>(Main)},
        {"contract template: firm", ModalOver<TvkSZMFirmPicker>(Main)},
        {"court form: address", ModalOver<TvkAddressPicker>(Main)},
        {"court form: person", ModalOver<TvkPersonPicker>(Main)},
        {"court form: firm", ModalOver<TvkFirmPicker>(Main)},
        {"client database: new natural person", [&] { Main.ActClientsNewTSzExecute(); }},
        {"client database: new organisation", [&] { Main.ActClientsNewNTSzExecute(); }},
        {"new lawyer", [&] { Main.ActLawyerNewExecute(); }},
    };
    for (const auto &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Main.windowHandle(); },
                                    vktest::CWindowManagerSettleMs));
        std::string Fault = "it did not show";
        // Looks at the dialog from within its own event loop; gone with the case.
        QTimer Inspector;
        Inspector.setSingleShot(true);
        QObject::connect(&Inspector, &QTimer::timeout, [&Fault] {
            QWidget *Dialog = nullptr;
            if (!QTest::qWaitFor([&] { return (Dialog = QApplication::activeModalWidget()) && Dialog->isVisible(); },
                                 vktest::CWindowManagerSettleMs))
                return;
            const auto HasKeyboard = [Dialog] {
                return QGuiApplication::focusWindow() == Dialog->windowHandle()
                       && Dialog->isAncestorOf(QApplication::focusWidget());
            };
            Fault.clear();
            if (!QTest::qWaitFor(HasKeyboard, vktest::CWindowManagerSettleMs))
                Fault = "the keyboard stayed in window \"" + FocusWindowName() + "\" on " + FocusName();
            else if (!XKeys({u"Tab"_s}) || !HasKeyboard())
                Fault = "Tab went to window \"" + FocusWindowName() + "\" on " + FocusName();
            static_cast<QDialog *>(Dialog)->reject();
        });
        Inspector.start(0);
        // The dialog runs its own event loop, as for the user.
        const ModalScript Shown([](QDialog &Dialog) { return Dialog.exec(); });
        Case.Open();
        EXPECT_EQ(Fault, "");
    }
}

} // namespace
