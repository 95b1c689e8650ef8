// A keyboard user reaches every address of a founding document and a contract
// template on a real desktop, in the program's main window on a virtual X
// server under openbox, every key through the X server (xdotool), so that it
// lands where the window manager has put the keyboard:
// - Tab laps over a whole document, each address editor that opens closed
//   again with Esc (once with Enter): after every Tab the keyboard has moved on
//   within a shown window of the program, and the lap reaches the end;
// - two Tabs that come fast over the seat's line, then a letter: the editor
//   that opened for the first one and went with the second used to take the
//   keyboard along, and the letter, and every key after it, went nowhere.

#include "DocumentWindowsTest.h"

#include "contract/editor/Uvk4SZM_Address.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "founding/model/Uvk4TCTagoltCim.h"
#include "framework/widgets/ScreenTabOrder.h"
#include "support/AddressEditorDriver.h"
#include "support/XInput.h"

#include <QWindow>

#include <gtest/gtest.h>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

using vktest::XKeys;

// The address line (its stripe) that holds W; nil when W lies in none. A
// template's line bound to no address opens its editor all the same.
TvkStripe *LineHolding(const QWidget *W)
{
    for (; W; W = W->parentWidget()) {
        if (auto *Field = dynamic_cast<const TvkSZM_Address_field *>(W))
            return const_cast<TvkSZM_Address_field *>(Field);
        if (auto *Input = dynamic_cast<const TvkLOAddressInput *>(W); Input && Input->GetAddress())
            return const_cast<TvkLOAddressInput *>(Input);
    }
    return nullptr;
}

// The editor the line opened, shown or hidden; nil while none exists.
QWidget *EditorOf(const TvkStripe *Line)
{
    if (const auto *Field = dynamic_cast<const TvkSZM_Address_field *>(Line))
        return Field->Editor();
    if (const auto *Input = dynamic_cast<const TvkLOAddressInput *>(Line))
        return Input->Editor();
    return nullptr;
}

// The line's read-only memo.
QWidget *MemoOf(const TvkStripe *Line)
{
    if (const auto *Field = dynamic_cast<const TvkSZM_Address_field *>(Line))
        return Field->vkMemo1;
    return static_cast<const TvkLOAddressInput *>(Line)->vkmemAddress;
}

// A shown window of the program has the keyboard, and a control in it.
bool KeyboardInAShownWindow()
{
    QWindow *Window = QGuiApplication::focusWindow();
    QWidget *Focused = QApplication::focusWidget();
    return Window && Window->isVisible() && Focused && Focused->isVisible() && Focused->window()->windowHandle() == Window;
}

std::string KeyboardPlace()
{
    QWindow *Window = QGuiApplication::focusWindow();
    return "the keyboard is in window " + (Window ? '"' + Window->title().toStdString() + '"' : std::string("none"))
           + (Window && !Window->isVisible() ? " (hidden)" : "") + " on " + FocusName();
}

// The line's editor shows and has the keyboard.
bool EditorHasKeyboard(const TvkStripe *Line)
{
    return QTest::qWaitFor(
        [&] {
            QWidget *Editor = EditorOf(Line);
            return Editor && Editor->isVisible() && QGuiApplication::focusWindow() == Editor->windowHandle()
                   && Editor->isAncestorOf(QApplication::focusWidget());
        },
        vktest::CWindowManagerSettleMs);
}

// The line's editor is gone from the screen and the keyboard is on the line.
bool KeyboardOnTheLine(const QWidget &Main, const TvkStripe *Line)
{
    return QTest::qWaitFor(
        [&] {
            QWidget *Editor = EditorOf(Line);
            return (!Editor || !Editor->isVisible()) && QGuiApplication::focusWindow() == Main.windowHandle()
                   && LineHolding(QApplication::focusWidget()) == Line;
        },
        vktest::CWindowManagerSettleMs);
}

class AddressKeysTest : public DocumentWindowsManagedTest
{
protected:
    // Opens the fixture through File > Open in a shown, active main window;
    // its paper, or nil.
    QAbstractScrollArea *OpenFixture(TForm1 &Main, QList<IvkDocumentWindow *> &Documents, const QString &Fixture)
    {
        Main.resize(1000, 720);
        if (!ShowActive(Main))
            return nullptr;
        const bool Template = Fixture.startsWith(u"contract/");
        if (Template)
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        Main.ActFileOpenAccept(QStringLiteral(VK_FIXTURES_DIR "/") + Fixture);
        TvkVisualDocument *Host = Main.VisualDocument();
        IvkDocumentWindow *Document = !Host ? nullptr : Template ? Host->vkVisualSZMDoc() : Host->vkVisualLODoc();
        if (!Document)
            return nullptr;
        Documents.append(Document);
        if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Main.windowHandle(); },
                             vktest::CWindowManagerSettleMs))
            return nullptr;
        return qobject_cast<QAbstractScrollArea *>(Document->DocumentPaper());
    }

    // The seat's line: the first address line whose element is the company's seat.
    static TvkStripe *SeatLine(QAbstractScrollArea *Paper)
    {
        for (QWidget *W : Paper->findChildren<QWidget *>())
            if (TvkStripe *Line = LineHolding(W);
                Line == W && vktest::ElementPath(AddressOf(Line)).contains(u"Székhely"_s))
                return Line;
        return nullptr;
    }

    static vk::xml::Node AddressOf(const TvkStripe *Line)
    {
        if (const auto *Field = dynamic_cast<const TvkSZM_Address_field *>(Line))
            return Field->TagoltCím() ? Field->TagoltCím()->GetXMLNode() : vk::xml::Node();
        return static_cast<const TvkLOAddressInput *>(Line)->GetAddress()->GetXMLNode();
    }

    // The main window active again with the keyboard on Field, as after a click there.
    static bool KeyboardTo(TForm1 &Main, QWidget *Field)
    {
        if (QApplication::activeWindow() != &Main && !vktest::RaiseAsOnAClick(Main))
            return false;
        Field->setFocus(Qt::MouseFocusReason);
        return QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == Main.windowHandle() && Main.focusWidget() == Field; },
            vktest::CWindowManagerSettleMs);
    }
};

struct TLapCase
{
    const char *Name;
    const char16_t *Fixture;
    int EnterAt; // the editor closed with Enter, counted from 1 (0: none); the others with Esc
};

void PrintTo(const TLapCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TLapCase CLapCases[] = {
    {"KftFoundingDocument", u"founding/kft-full.xml", 5},
    {"ZrtTemplate", u"contract/filled-6.xml", 0},
};

class AddressLapTest : public AddressKeysTest, public testing::WithParamInterface<TLapCase>
{
};

// Tab from the document's first field to its end, and round into it again
// until 15 editors have opened: each address line opens its editor, which
// takes the keyboard and is closed again; every Tab moves the keyboard on
// within a shown window of the program.
TEST_P(AddressLapTest, EveryTabMovesTheKeyboardOnWithinAShownWindow)
{
    const TLapCase &C = GetParam();
    TForm1 Main;
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, QString::fromUtf16(C.Fixture));
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    QWidget *First = vk::FirstTabStop(Paper->viewport(), true);
    ASSERT_NE(First, nullptr);
    ASSERT_TRUE(KeyboardTo(Main, First)) << KeyboardPlace();

    int Tabs = 0;
    int Editors = 0;
    bool End = false; // Tab went on out of the document after its last field
    while ((!End || Editors < 15) && Tabs < 1000) {
        QWidget *From = Main.focusWidget();
        ASSERT_TRUE(XKeys({u"Tab"_s}));
        ++Tabs;
        ASSERT_TRUE(QTest::qWaitFor([&] { return KeyboardInAShownWindow() && Main.focusWidget() != From; },
                                    vktest::CWindowManagerSettleMs))
            << "Tab " << Tabs << " (after " << Editors << " editors): " << KeyboardPlace();
        QWidget *Now = Main.focusWidget();
        End = End || !Paper->viewport()->isAncestorOf(Now);
        const TvkStripe *Line = LineHolding(Now);
        if (!Line)
            continue;
        ++Editors;
        ASSERT_TRUE(EditorHasKeyboard(Line)) << "editor " << Editors << ": " << KeyboardPlace();
        const QString CloseKey = Editors == C.EnterAt ? u"Return"_s : u"Escape"_s;
        ASSERT_TRUE(XKeys({CloseKey}));
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line))
            << "after " << CloseKey.toStdString() << " in editor " << Editors << ": " << KeyboardPlace();
    }
    EXPECT_TRUE(End) << "the lap did not reach the document's end in " << Tabs << " Tabs";
    EXPECT_GE(Editors, 15);
}

INSTANTIATE_TEST_SUITE_P(Documents, AddressLapTest, testing::ValuesIn(CLapCases),
                         [](const testing::TestParamInfo<TLapCase> &Info) { return std::string(Info.param.Name); });

// Two Tabs 0 to 20 ms apart from the field before the seat's line, then a
// letter: the first Tab enters the line, whose editor opens and asks for the
// keyboard, the second goes on (or into the editor, when it was quicker); in
// every case the letter finds a shown window with the keyboard.
TEST_F(AddressKeysTest, FastTabsOverTheSeatLineLeaveTheKeyboardInAShownWindow)
{
    TForm1 Main;
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, u"founding/kft-full.xml"_s);
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    TvkStripe *Line = SeatLine(Paper);
    ASSERT_NE(Line, nullptr) << "no seat line";
    QWidget *Before = vk::NextTabStop(Paper->viewport(), MemoOf(Line), false);
    ASSERT_TRUE(Before && !LineHolding(Before)) << "no plain field before the seat's line";

    QStringList Lost;
    for (int Pair = 0; Pair < 72 && Lost.size() < 3; ++Pair) {
        ASSERT_TRUE(KeyboardTo(Main, Before)) << "pair " << Pair << ": " << KeyboardPlace();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !EditorOf(Line); }, vktest::CWindowManagerSettleMs))
            << "the editor was not released when the keyboard left the line";
        const int Gap = Pair % 21;
        // A Tab that comes in the instant the server moves its focus from the
        // hidden editor back to the document may reach no window, as for a
        // user; what must never happen is the program left without the
        // keyboard, so that the next key is lost too.
        ASSERT_GE(vktest::XKeysApart({u"Tab"_s, u"Tab"_s}, Gap), 0);
        ASSERT_GE(vktest::XKeysApart({u"x"_s}, 0), 0);
        if (!QTest::qWaitFor(KeyboardInAShownWindow, vktest::CWindowManagerSettleMs)) {
            Lost << QString::fromStdString("pair " + std::to_string(Pair) + ", " + std::to_string(Gap)
                                           + " ms apart: " + KeyboardPlace());
            // Given back as a click would, for the next pair.
            QApplication::setActiveWindow(&Main);
            continue;
        }
        // The letter typed into the editor goes with Mégse.
        if (QWidget *Editor = EditorOf(Line); Editor && Editor->isVisible()) {
            ASSERT_TRUE(EditorHasKeyboard(Line)) << KeyboardPlace();
            ASSERT_TRUE(XKeys({u"Escape"_s}));
            ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << KeyboardPlace();
        }
    }
    EXPECT_TRUE(Lost.isEmpty()) << "no shown window had the keyboard after a letter:\n"
                                << Lost.join(u'\n').toStdString();
}

} // namespace
