// A keyboard user reaches every address of a founding document and a contract
// template on a real desktop, in the program's main window on a virtual X
// server under openbox, every key through the X server (xdotool), so that it
// lands where the window manager has put the keyboard:
// - Tab laps over a whole document, each address editor that opens closed
//   again with Esc (once with Enter): after every Tab the keyboard has moved on
//   within a shown window of the program, and the lap reaches the end;
// - two Tabs that come fast over the seat's line, then a letter: the editor
//   that opened for the first one and went with the second used to take the
//   keyboard along, and the letter, and every key after it, went nowhere;
// - a member's address edited, then the deed exported through the menu and its
//   windows (or the About box shown), all with the keys: a key on the line
//   shows the editor again, which takes the keyboard. The line used to release
//   its editor as soon as the keyboard went to the menu bar, and opened a new
//   one when the menu gave it back, over the window coming up;
// - beside another program's window (a process of its own that logs the keys
//   it gets): two fast Tabs over the seat's line, then the user goes to the
//   other program with Alt+Tab or a click. The program used to take the
//   keyboard back within moments, and what the user typed for the other
//   program went into the document; an editor left open while the user was
//   there, then clicked into and closed with Esc, left the keyboard with the
//   other program;
// - a founding document or a template left with the keyboard on an address
//   line, a request beside it typed in: brought to the front by a click on its
//   tab, Ctrl+Tab, Ctrl+Shift+Tab, the wheel over the tabs, a close of the
//   request or an exit cancelled at its question, the document used to open
//   the line's editor by itself, which ate the letter typed next; sent behind
//   again, an editor open on it stayed over the request and took its keys.

#include "DocumentWindowsTest.h"

#include "app/ExportDialogs.h"

#include "contract/editor/Uvk4SZM_Address.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "founding/model/Uvk4TCTagoltCim.h"
#include "framework/widgets/ScreenTabOrder.h"
#include "framework/widgets/Uvk4TabControl.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/MessageBoxPresenter.h"
#include "rtf/RtfNeighbours.h"
#include "shell/MorvellAbout.h"
#include "shell/UExportDialogs.h"
#include "support/OtherProgram.h"
#include "support/WindowInput.h"
#include "support/XInput.h"
#include "support/XmlPaths.h"
#include "support/XmlTreeDifference.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QHash>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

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
        // A copy, so that a save does no harm.
        const QString File = DataRoot() + QFileInfo(Fixture).fileName();
        QFile::remove(File);
        if (!QFile::copy(QStringLiteral(VK_FIXTURES_DIR "/") + Fixture, File))
            return nullptr;
        Main.ActFileOpenAccept(File);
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

    // The first address line whose element lies in Element (the seat's:
    // "Székhely"), or whose element's path, positions and all, holds it
    // ("/Telephely[1]/"); nil when the paper has none.
    static TvkStripe *LineIn(QAbstractScrollArea *Paper, const QString &Element)
    {
        for (QWidget *W : Paper->findChildren<QWidget *>())
            if (TvkStripe *Line = LineHolding(W); Line == W && vktest::PathOf(AddressOf(Line)).contains(Element))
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
    TvkStripe *Line = LineIn(Paper, u"Székhely"_s);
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

// How the user goes on after two fast Tabs over the seat's line.
enum class TAfterTabs
{
    Stays,    // a letter, in the program
    AltTab,   // to another program, with Alt+Tab
    Click,    // to another program, with a click into its window
};

struct TSwitchCase
{
    const char *Name;
    const char16_t *Fixture;
    const char16_t *Address; // an element on the way to the seat's address
    TAfterTabs After;
};

void PrintTo(const TSwitchCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TSwitchCase CSwitchCases[] = {
    {"FoundingDocumentAltTab", u"founding/kft-full.xml", u"Székhely", TAfterTabs::AltTab},
    {"FoundingDocumentClick", u"founding/kft-full.xml", u"Székhely", TAfterTabs::Click},
    {"FoundingDocumentStays", u"founding/kft-full.xml", u"Székhely", TAfterTabs::Stays},
    {"TemplateAltTab", u"contract/filled-1.xml", u"CégSzékhelye", TAfterTabs::AltTab},
    {"TemplateClick", u"contract/filled-1.xml", u"CégSzékhelye", TAfterTabs::Click},
    {"TemplateStays", u"contract/filled-1.xml", u"CégSzékhelye", TAfterTabs::Stays},
};

class OtherProgramTest : public AddressKeysTest, public testing::WithParamInterface<TSwitchCase>
{
};

// Another program's window stands beside the main window. The keyboard on the
// field before the seat's line, two Tabs 10 to 40 ms apart: the line's editor
// shows for the first and, as a rule, hides with the second before the window
// manager gave it the keyboard. Then, a pause of 0 to 1.5 s later, the user
// goes to the other program with Alt+Tab or a click: it keeps the keyboard
// (3.5 s later it still has it) and gets the letters and the Space typed for
// it, and the document saved afterwards is the document saved before. Or the
// user stays and types a letter: a shown window of the program has the
// keyboard.
TEST_P(OtherProgramTest, TheOtherProgramKeepsTheKeyboardTheUserGaveIt)
{
    const TSwitchCase &C = GetParam();
    TForm1 Main;
    Main.move(0, 0);
    vktest::TOtherProgram Other(QRect(1150, 150, 300, 200));
    ASSERT_TRUE(Other.Shown()) << "the other program's window did not show";
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, QString::fromUtf16(C.Fixture));
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    TvkStripe *Line = LineIn(Paper, QString::fromUtf16(C.Address));
    ASSERT_NE(Line, nullptr) << "no seat line";
    QWidget *Before = vk::NextTabStop(Paper->viewport(), MemoOf(Line), false);
    ASSERT_TRUE(Before && !LineHolding(Before)) << "no plain field before the seat's line";

    const QString File = Documents.first()->Filename();
    const QString SavedBefore = DataRoot() + u"saved-before.xml"_s;
    const bool Switches = C.After != TAfterTabs::Stays;
    if (Switches) {
        ASSERT_TRUE(KeyboardTo(Main, Before)) << KeyboardPlace();
        ASSERT_TRUE(XKeys({u"ctrl+s"_s}));
        QFile::remove(SavedBefore);
        ASSERT_TRUE(QFile::copy(File, SavedBefore));
    }

    struct TRound
    {
        int GapMs;   // between the two Tabs
        int PauseMs; // after them
    };
    const QList<TRound> Rounds = Switches ? QList<TRound>{{10, 0}, {25, 400}, {40, 1500}}
                                          : QList<TRound>{{10, 0}, {15, 0}, {20, 0}, {25, 0}, {30, 0}, {35, 0}, {40, 0}};
    for (const TRound &R : Rounds) {
        SCOPED_TRACE("Tabs " + std::to_string(R.GapMs) + " ms apart, then " + std::to_string(R.PauseMs) + " ms");
        ASSERT_TRUE(KeyboardTo(Main, Before)) << KeyboardPlace();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !EditorOf(Line); }, vktest::CWindowManagerSettleMs))
            << "the editor was not released when the keyboard left the line";
        ASSERT_GE(vktest::XKeysApart({u"Tab"_s, u"Tab"_s}, R.GapMs), 0);
        QTest::qWait(R.PauseMs);
        if (!Switches) {
            ASSERT_GE(vktest::XKeysApart({u"x"_s}, 0), 0);
            EXPECT_TRUE(QTest::qWaitFor(KeyboardInAShownWindow, vktest::CWindowManagerSettleMs)) << KeyboardPlace();
            // The letter typed into the editor goes with Mégse, which gives the
            // keyboard back to the main window.
            if (QWidget *Editor = EditorOf(Line); Editor && Editor->isVisible()) {
                ASSERT_TRUE(EditorHasKeyboard(Line)) << KeyboardPlace();
                ASSERT_TRUE(XKeys({u"Escape"_s}));
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return KeyboardInAShownWindow() && QGuiApplication::focusWindow() == Main.windowHandle(); },
                    vktest::CWindowManagerSettleMs))
                    << KeyboardPlace();
            }
            continue;
        }
        ASSERT_TRUE(C.After == TAfterTabs::AltTab ? Other.GoByAltTab() : Other.GoByClick())
            << "the switch did not reach the other program: the keyboard is in " << Other.FocusName();
        // As long as a user takes to look at the other program: whatever the
        // program does meanwhile, it does with the keyboard elsewhere.
        QTest::qWait(3500);
        EXPECT_TRUE(Other.HasKeyboard()) << "3.5 s after the switch the keyboard is in " << Other.FocusName()
                                         << "; in the program, " << KeyboardPlace();
        const QString Received = Other.Received();
        ASSERT_TRUE(vktest::RunXdotool({u"type"_s, u"--delay"_s, u"20"_s, u"ab c"_s}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Other.Received().size() >= Received.size() + 4; }, 3000))
            << "the other program received \"" << Other.Received().mid(Received.size()).toStdString()
            << "\" of \"ab c\"";
        EXPECT_EQ(Other.Received().mid(Received.size()).toStdString(), "ab c");
    }
    if (!Switches)
        return;
    ASSERT_TRUE(KeyboardTo(Main, Before)) << KeyboardPlace();
    ASSERT_TRUE(XKeys({u"ctrl+s"_s}));
    EXPECT_EQ(vktest::FileTreeDifference(SavedBefore, File), "") << "the document changed";
}

INSTANTIATE_TEST_SUITE_P(Switches, OtherProgramTest, testing::ValuesIn(CSwitchCases),
                         [](const testing::TestParamInfo<TSwitchCase> &Info) { return std::string(Info.param.Name); });

// How the user comes back from another program to an address editor left open.
enum class TComeBack
{
    TitleBar,    // a click on the main window's title bar, then Ctrl+S
    EditorEsc,   // a click into the editor's street box, Esc, then Ctrl+S
};

struct TComeBackCase
{
    const char *Name;
    TComeBack Way;
};

void PrintTo(const TComeBackCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TComeBackCase CComeBackCases[] = {
    {"ClickOnTheTitleBar", TComeBack::TitleBar},
    {"ClickIntoTheEditorThenEsc", TComeBack::EditorEsc},
};

class EditorLeftOpenTest : public AddressKeysTest, public testing::WithParamInterface<TComeBackCase>
{
};

// The seat's editor of a founding document opened by one Tab and left open
// while the user goes to another program with a click and types there; back
// in the program, the document saved is the document saved before: the editor
// kept the address it showed.
TEST_P(EditorLeftOpenTest, AnEditorLeftOpenKeepsItsAddress)
{
    const TComeBackCase &C = GetParam();
    TForm1 Main;
    Main.move(0, 0);
    vktest::TOtherProgram Other(QRect(1150, 150, 300, 200));
    ASSERT_TRUE(Other.Shown()) << "the other program's window did not show";
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, u"founding/kft-full.xml"_s);
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    TvkStripe *Line = LineIn(Paper, u"Székhely"_s);
    ASSERT_NE(Line, nullptr) << "no seat line";
    QWidget *Before = vk::NextTabStop(Paper->viewport(), MemoOf(Line), false);
    ASSERT_TRUE(Before && !LineHolding(Before)) << "no plain field before the seat's line";
    const QString File = Documents.first()->Filename();
    const QString SavedBefore = DataRoot() + u"saved-before.xml"_s;
    ASSERT_TRUE(KeyboardTo(Main, Before)) << KeyboardPlace();
    ASSERT_TRUE(XKeys({u"ctrl+s"_s}));
    QFile::remove(SavedBefore);
    ASSERT_TRUE(QFile::copy(File, SavedBefore));

    ASSERT_TRUE(XKeys({u"Tab"_s}));
    ASSERT_TRUE(EditorHasKeyboard(Line)) << "Tab into the line: " << KeyboardPlace();
    QWidget *Editor = EditorOf(Line);
    ASSERT_TRUE(Other.GoByClick()) << "the click did not reach the other program: " << Other.FocusName();
    ASSERT_TRUE(vktest::RunXdotool({u"type"_s, u"--delay"_s, u"20"_s, u"ab c"_s}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Other.Received().endsWith(u"ab c"_s); }, vktest::CWindowManagerSettleMs))
        << "the other program received \"" << Other.Received().toStdString() << '"';
    ASSERT_TRUE(Editor->isVisible()) << "the editor did not stay open";

    switch (C.Way) {
    case TComeBack::TitleBar: {
        const QRect Frame = vktest::FrameOnTheServer(Main);
        const QPoint Title(Frame.center().x(), Frame.top() + Main.windowHandle()->frameMargins().top() / 2);
        ASSERT_TRUE(vktest::RunXdotool({u"mousemove"_s, u"--sync"_s, QString::number(Title.x()),
                                        QString::number(Title.y()), u"click"_s, u"1"_s}));
        break;
    }
    case TComeBack::EditorEsc: {
        QLineEdit *Street = dynamic_cast<TvkLOAddressEdit *>(Editor)->vkedtKozterulet;
        ASSERT_TRUE(vktest::XClick(Street->mapToGlobal(Street->rect().center())));
        ASSERT_TRUE(EditorHasKeyboard(Line)) << KeyboardPlace();
        ASSERT_TRUE(XKeys({u"Escape"_s}));
        break;
    }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Main.windowHandle(); },
                                vktest::CWindowManagerSettleMs))
        << "back in the program: " << KeyboardPlace();
    ASSERT_TRUE(XKeys({u"ctrl+s"_s}));
    EXPECT_EQ(vktest::FileTreeDifference(SavedBefore, File), "") << "the document changed";
}

INSTANTIATE_TEST_SUITE_P(ComeBacks, EditorLeftOpenTest, testing::ValuesIn(CComeBackCases),
                         [](const testing::TestParamInfo<TComeBackCase> &Info) { return std::string(Info.param.Name); });

// How another window of the program comes and goes over the line.
enum class TRoad
{
    Deed,     // Exportálás › Szerkeszthető szerződés: its question and its save dialog
    AboutBox, // Egyéb... › Névjegy, closed with Esc
};

struct TKeyCase
{
    const char *Name;
    const char16_t *Fixture;
    const char16_t *Address; // an element on the way to the member's address
    TRoad Road;
    const char *Key; // as xdotool names it
};

void PrintTo(const TKeyCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TKeyCase CKeyCases[] = {
    {"FoundingDocumentDeedThenLetter", u"founding/kft-full.xml", u"Lakcím", TRoad::Deed, "k"},
    {"FoundingDocumentDeedThenSpace", u"founding/kft-full.xml", u"Lakcím", TRoad::Deed, "space"},
    {"FoundingDocumentAboutBoxThenLetter", u"founding/kft-full.xml", u"Lakcím", TRoad::AboutBox, "k"},
    {"TemplateAboutBoxThenSpace", u"contract/filled-6.xml", u"Lakóhely", TRoad::AboutBox, "space"},
};

class AddressKeyAfterWindowTest : public AddressKeysTest, public testing::WithParamInterface<TKeyCase>
{
protected:
    // The editor's box of the public-space name.
    static QLineEdit *StreetOf(QWidget *Editor)
    {
        if (auto *Founding = dynamic_cast<TvkLOAddressEdit *>(Editor))
            return Founding->vkedtKozterulet;
        return static_cast<TvkSZM_Address *>(Editor)->vkEdit3;
    }

    // The program's exports, the deed among them, as it sets them up on start.
    void SetUp() override
    {
        AddressKeysTest::SetUp();
        SetRtfFrameworkServices(&FrameworkRtfServices());
        RegisterExportDialogs();
    }
    void TearDown() override
    {
        ClearExports();
        SetRtfFrameworkServices(nullptr);
        AddressKeysTest::TearDown();
    }
};

// Tab to a member's address line, its editor opens; a street typed and Enter
// give the keyboard back to the line. The menu is opened there with the keys
// and another window comes and goes: the deed, whose question is answered
// "Igen" and whose save dialog gets a name and Enter, or the About box. The
// line has the keyboard again, and a key on it shows the editor with the
// street typed, and the keyboard.
TEST_P(AddressKeyAfterWindowTest, AKeyOnTheLineShowsTheEditorAfterAnotherWindowCameAndWent)
{
    const TKeyCase &C = GetParam();
    TForm1 Main;
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, QString::fromUtf16(C.Fixture));
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    TvkStripe *Line = LineIn(Paper, QString::fromUtf16(C.Address));
    ASSERT_NE(Line, nullptr) << "no member's address line";
    QWidget *Before = vk::NextTabStop(Paper->viewport(), MemoOf(Line), false);
    ASSERT_TRUE(Before && !LineHolding(Before)) << "no plain field before the member's address line";
    ASSERT_TRUE(KeyboardTo(Main, Before)) << KeyboardPlace();

    ASSERT_TRUE(XKeys({u"Tab"_s}));
    ASSERT_TRUE(EditorHasKeyboard(Line)) << "Tab into the line: " << KeyboardPlace();
    QLineEdit *Street = StreetOf(EditorOf(Line));
    // As a click there would (xdotool's click waits for a pointer that may already stand there).
    Street->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Street->hasFocus(); }, vktest::CWindowManagerSettleMs))
        << "the street box did not take the keyboard: " << KeyboardPlace();
    ASSERT_TRUE(vktest::XType(u"Fenyves"_s));
    const QString StreetTyped = Street->text();
    ASSERT_TRUE(StreetTyped.contains(u"Fenyves"_s)) << StreetTyped.toStdString();
    ASSERT_TRUE(XKeys({u"Return"_s}));
    ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "after Enter in the editor: " << KeyboardPlace();

    // The question shows as the real message box, the save dialog as the real
    // file dialog, and the written deed opens nowhere.
    vk::MessageBoxPresenter RealBoxes;
    vk::MessagePresenter *Scripted = vk::messagePresenter();
    vk::setMessagePresenter(&RealBoxes);
    const auto Restore = qScopeGuard([Scripted] { vk::setMessagePresenter(Scripted); });
    ShellOpenRecorder Opened;
    const QString Deed = DataRoot() + u"okirat.rtf"_s;
    QStringList Answered; // the windows that came, and whether each had the keyboard
    ModalScript RealModal{[&](QDialog &Dialog) {
        bool HadKeyboard = false;
        int Result = 0;
        QString Name;
        if (auto *Files = qobject_cast<QFileDialog *>(&Dialog)) {
            // The program's own dialog, whatever platform dialogs the desktop offers.
            Files->setOption(QFileDialog::DontUseNativeDialog);
            Files->setDirectory(DataRoot());
            Name = u"save dialog"_s;
            Result = vktest::AnsweredByKeys(Dialog, {u"Return"_s}, u"okirat"_s, &HadKeyboard);
        } else if (auto *Box = qobject_cast<QMessageBox *>(&Dialog)) {
            Name = u"question"_s;
            if (Box->text() != QString::fromUtf16(SAskFormatNotForModelContract))
                Name += u" \""_s + Box->text() + u'"';
            Result = vktest::AnsweredByKeys(Dialog, {u"alt+i"_s}, QString(), &HadKeyboard);
        } else if (dynamic_cast<TfrmMorvellAbout *>(&Dialog)) {
            Name = u"About box"_s;
            Result = vktest::AnsweredByKeys(Dialog, {u"Escape"_s}, QString(), &HadKeyboard);
        } else {
            return 0;
        }
        Answered << Name + (HadKeyboard ? u""_s : u" (no keyboard)"_s);
        return Result;
    }};
    const bool ByDeed = C.Road == TRoad::Deed;
    ASSERT_TRUE(XKeys({ByDeed ? u"alt+x"_s : u"alt+e"_s}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::activePopupWidget() && QApplication::activePopupWidget()->isVisible(); },
        vktest::CWindowManagerSettleMs))
        << "no menu opened: " << KeyboardPlace();
    ASSERT_TRUE(XKeys({ByDeed ? u"e"_s : u"n"_s}));
    const QStringList Expected = ByDeed ? QStringList{u"question"_s, u"save dialog"_s} : QStringList{u"About box"_s};
    ASSERT_TRUE(QTest::qWaitFor([&] { return Answered.size() >= Expected.size() && !QApplication::activeModalWidget(); },
                                vktest::CWindowManagerSettleMs))
        << "the windows that came: " << Answered.join(u", "_s).toStdString();
    ASSERT_EQ(Answered.join(u", "_s).toStdString(), Expected.join(u", "_s).toStdString());
    if (ByDeed) {
        ASSERT_EQ(Opened.opened, QStringList{Deed});
        QFile Written(Deed);
        ASSERT_TRUE(Written.open(QIODevice::ReadOnly)) << "no deed written";
        EXPECT_TRUE(Written.readAll().contains("Fenyves")) << "the deed lacks the street typed";
    }
    ASSERT_TRUE(KeyboardOnTheLine(Main, Line))
        << "after the windows: " << KeyboardPlace()
        << (EditorOf(Line) && EditorOf(Line)->isVisible() ? " (the line's editor shows)" : "");

    ASSERT_TRUE(XKeys({QString::fromLatin1(C.Key)}));
    ASSERT_TRUE(EditorHasKeyboard(Line)) << C.Key << " on the line showed no editor with the keyboard: "
                                         << KeyboardPlace();
    EXPECT_EQ(StreetOf(EditorOf(Line))->text().toStdString(), StreetTyped.toStdString());
    ASSERT_TRUE(XKeys({u"Escape"_s}));
    EXPECT_TRUE(KeyboardOnTheLine(Main, Line)) << KeyboardPlace();
}

INSTANTIATE_TEST_SUITE_P(Keys, AddressKeyAfterWindowTest, testing::ValuesIn(CKeyCases),
                         [](const testing::TestParamInfo<TKeyCase> &Info) { return std::string(Info.param.Name); });

// --- a document comes to the front without opening an editor

// How the founding document or the template comes to the front from the
// request, or the request back from it.
enum class TFrontRoad
{
    None,          // the request is gone: no way back
    TabClick,      // a click on the tab
    CtrlTab,       // Ctrl+Tab
    CtrlShiftTab,  // Ctrl+Shift+Tab
    Wheel,         // one wheel step over the tab bar
    TabBarKeys,    // the keyboard on the tab bar, then Left or Right
    CloseRequest,  // Ctrl+F4 in the request, its question answered "Nem"
    ExitCancelled, // Alt+F4, "Nem" for the request, "Mégse" for the document
    DamagedBeside, // Ctrl+Tab, then a damaged file opened beside, its message answered
};

struct TFrontCase
{
    const char *Name;
    const char16_t *Fixture;
    const char16_t *Line; // a piece of the path of the line's element, with positions
    bool OnLine;          // the keyboard left on the line, or on the document's first plain field
    TFrontRoad ToFront;
    TFrontRoad Back;
    bool DoubleClick;   // the editor opened by a double-click on the line, not by a key
    bool OpenWhenBack;  // the editor left open when the request comes back
    bool FormsDiffer;   // the request's company form differs from the document's
};

void PrintTo(const TFrontCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

constexpr const char16_t *CZrtShareholder2 =
    u"/RészvényesekAdatai[1]/Alrovat[2]/Cégmutató[1]/CégAzonosító[1]/KépviseletreJogosultak[1]/";

const TFrontCase CFrontCases[] = {
    {"KftSiteByTheWheel", u"founding/kft-full.xml", u"/Telephely[1]/", true, TFrontRoad::Wheel, TFrontRoad::Wheel,
     false, true, false},
    {"KftSiteByCtrlTab", u"founding/kft-full.xml", u"/Telephely[1]/", true, TFrontRoad::CtrlTab, TFrontRoad::CtrlTab,
     false, false, false},
    {"KftSiteByTheTabBarKeys", u"founding/kft-full.xml", u"/Telephely[1]/", true, TFrontRoad::TabBarKeys,
     TFrontRoad::CtrlTab, false, false, false},
    {"KftSiteAfterTheRequestClosed", u"founding/kft-full.xml", u"/Telephely[1]/", true, TFrontRoad::CloseRequest,
     TFrontRoad::None, false, false, false},
    {"KftSiteThroughADamagedFileBeside", u"founding/kft-full.xml", u"/Telephely[1]/", true,
     TFrontRoad::DamagedBeside, TFrontRoad::Wheel, false, false, false},
    {"OneMemberKftMemberByCtrlShiftTab", u"founding/ekft-full.xml", u"/Lakcím[1]/", true, TFrontRoad::CtrlShiftTab,
     TFrontRoad::TabClick, true, true, false},
    {"ZrtShareholderByATabClick", u"contract/filled-6.xml", CZrtShareholder2, true, TFrontRoad::TabClick,
     TFrontRoad::Wheel, false, true, true},
    {"ZrtShareholderAfterACancelledExit", u"contract/filled-6.xml", CZrtShareholder2, true,
     TFrontRoad::ExitCancelled, TFrontRoad::None, false, false, true},
    {"KftTemplateSeatByTheWheel", u"contract/filled-1.xml", u"/CégSzékhelye[1]/Alrovat[1]/TagoltCím[1]", true,
     TFrontRoad::Wheel, TFrontRoad::CtrlShiftTab, true, false, false},
    // The keyboard left on an ordinary field comes back there.
    {"KftPlainFieldByCtrlTab", u"founding/kft-full.xml", u"/Telephely[1]/", false, TFrontRoad::CtrlTab,
     TFrontRoad::TabClick, false, false, false},
    {"ZrtTemplatePlainFieldByTheWheel", u"contract/filled-6.xml", CZrtShareholder2, false, TFrontRoad::Wheel,
     TFrontRoad::Wheel, false, false, true},
};

// Every tool window of the program that shows while it lives, by its caption.
class TToolWindowsShown : public QObject
{
public:
    TToolWindowsShown() { qApp->installEventFilter(this); }
    ~TToolWindowsShown() override { qApp->removeEventFilter(this); }
    QStringList Shown;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Show && Watched->isWidgetType()) {
            auto *W = static_cast<QWidget *>(Watched);
            if (W->isWindow() && W->windowType() == Qt::Tool)
                Shown << W->windowTitle();
        }
        return false;
    }
};

// Input on the desktop, every key, click and wheel step through the X server;
// and offscreen, each given to the window Qt has given the keyboard (or to the
// window under the pointer).
class RoadTest : public AddressKeysTest
{
protected:
    // On the desktop, another program's window beside the main window, which
    // tells the keys it gets; none offscreen.
    static void OtherProgramBeside(std::optional<vktest::TOtherProgram> &Other)
    {
        if (!UnderWindowManager())
            return;
        Other.emplace(QRect(1150, 150, 300, 200));
        ASSERT_TRUE(Other->Shown()) << "the other program's window did not show";
    }

    // The page that holds the template or the founding document.
    static QWidget *PageOf(TvkVisualDocument &Host, IvkDocumentWindow *Document)
    {
        return Document == Host.vkVisualSZMDoc() ? Host.TabSheet2 : Host.TabSheet3;
    }

    // The pointer at At on the screen, then the button clicked as often as
    // told (4 and 5 are the wheel's steps). xdotool waits in vain for a
    // pointer to come where it already stands: it is first moved a pixel away.
    static bool ClickAt(QPoint At, const QString &Button = u"1"_s, int Times = 1)
    {
        const QString X = QString::number(At.x());
        const QString Y = QString::number(At.y());
        if (QCursor::pos() == At && !vktest::RunXdotool({u"mousemove"_s, QString::number(At.x() + 1), Y}))
            return false;
        return vktest::RunXdotool({u"mousemove"_s, u"--sync"_s, X, Y, u"click"_s, u"--repeat"_s,
                                   QString::number(Times), u"--delay"_s, u"80"_s, Button});
    }

    static void Click(QWidget *Target, QPoint At, int Times = 1)
    {
        if (UnderWindowManager()) {
            ASSERT_TRUE(ClickAt(Target->mapToGlobal(At), u"1"_s, Times));
        } else if (Times == 2) {
            vktest::WindowClick(Target, At);
            QTest::mouseDClick(Target->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               Target->mapTo(Target->window(), At));
        } else {
            vktest::WindowClick(Target, At);
        }
    }

    // One wheel step over Target, towards the user or away from him.
    static void Wheel(QWidget *Target, bool TowardsUser)
    {
        if (UnderWindowManager())
            ASSERT_TRUE(ClickAt(Target->mapToGlobal(Target->rect().center()), TowardsUser ? u"5"_s : u"4"_s));
        else
            vktest::WindowWheel(Target, Target->rect().center(), TowardsUser ? -120 : 120);
    }

    // Keys as xdotool names them, GapMs apart; how many reached a window of
    // the program. Offscreen each goes to the window that has the keyboard.
    static int Keys(const QStringList &Names, int GapMs = 0)
    {
        if (UnderWindowManager())
            return vktest::XKeysApart(Names, GapMs);
        int Reached = 0;
        for (const QString &Name : Names) {
            // After what the window system told before it, as a real key comes.
            QApplication::processEvents();
            QWindow *Window = QGuiApplication::focusWindow();
            if (!Window)
                continue;
            ++Reached;
            Qt::KeyboardModifiers Held;
            QString Key = Name;
            for (const auto &[Prefix, Modifier] : {std::pair{u"ctrl+"_s, Qt::ControlModifier},
                                                   std::pair{u"shift+"_s, Qt::ShiftModifier},
                                                   std::pair{u"alt+"_s, Qt::AltModifier}})
                if (Key.startsWith(Prefix)) {
                    Held |= Modifier;
                    Key.remove(0, Prefix.size());
                }
            static const QHash<QString, Qt::Key> Named{{u"Tab"_s, Qt::Key_Tab}, {u"Escape"_s, Qt::Key_Escape},
                                                       {u"Left"_s, Qt::Key_Left}, {u"Right"_s, Qt::Key_Right},
                                                       {u"F4"_s, Qt::Key_F4}, {u"Return"_s, Qt::Key_Return},
                                                       {u"End"_s, Qt::Key_End}};
            if (Named.contains(Key)) {
                const Qt::Key Code = Named.value(Key) == Qt::Key_Tab && (Held & Qt::ShiftModifier)
                                         ? Qt::Key_Backtab
                                         : Named.value(Key);
                QTest::keyClick(Window, Code, Held);
            } else {
                QTest::keyClick(Window, Key.at(0).toLatin1(), Held);
            }
            QApplication::processEvents();
        }
        return Reached;
    }

    static void Type(const QString &Text)
    {
        if (UnderWindowManager()) {
            ASSERT_TRUE(vktest::XType(Text));
        } else {
            QStringList Letters;
            for (const QChar Ch : Text)
                Letters << QString(Ch);
            ASSERT_EQ(Keys(Letters), Letters.size()) << "no window had the keyboard";
        }
    }

    // The document saved as File, whatever its checks say; its values, the
    // time stamps of a founding document's save left out.
    static QStringList SavedValues(IvkDocumentWindow &Document, const QString &File)
    {
        vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
        TvkVisualFirmDoc::SetSaveFileChooser([File](QWidget *, const QString &) { return File; });
        const auto Unhook = qScopeGuard([] {
            vk::setSaveFileHook(nullptr);
            TvkVisualFirmDoc::SetSaveFileChooser(nullptr);
        });
        RecordingPresenter Answers;
        if (!Document.SaveFileAs())
            return {u"(not saved)"_s};
        vk::xml::ParseResult Read = vk::xml::Document::load(File);
        if (!Read)
            return {u"(not read back)"_s};
        QStringList Values = vktest::TreeValues(Read.document->documentElement());
        Values.removeIf([](const QString &V) { return V.contains(u"/XmlGenerálásIdőpontja="_s); });
        return Values;
    }

    static QStringList Missing(QStringList From, const QStringList &In)
    {
        for (const QString &V : In)
            From.removeOne(V);
        return From;
    }
};

// The same test on the desktop, another program's window beside, and offscreen.
class FrontRoadTest : public RoadTest, public testing::WithParamInterface<TFrontCase>
{
protected:
    static QString Question(IvkDocumentWindow *Document)
    {
        return QString::fromUtf16(SAskSaveChanges).replace(u"%s"_s, Document->vkDocument()->GetTitle());
    }

    // Takes Road to bring Page to the front. The save questions of a close or
    // an exit are the real windows on the desktop, answered by keys.
    void Take(TForm1 &Main, TFrontRoad Road, QWidget *Page)
    {
        TvkVisualDocument *Host = Main.VisualDocument();
        TvkPageControl *Tabs = Host->PageControl();
        QTabBar *Bar = Tabs->tabBar();
        const int Index = Tabs->indexOf(Page);
        switch (Road) {
        case TFrontRoad::None:
            return;
        case TFrontRoad::TabClick:
            ASSERT_GE(Index, 0);
            Click(Bar, Bar->tabRect(Index).center());
            return;
        case TFrontRoad::CtrlTab:
            ASSERT_EQ(Keys({u"ctrl+Tab"_s}), 1);
            return;
        case TFrontRoad::CtrlShiftTab:
            ASSERT_EQ(Keys({u"ctrl+shift+Tab"_s}), 1);
            return;
        case TFrontRoad::Wheel:
            // A step towards the user goes to the tab after, away from him to the one before.
            ASSERT_GE(Index, 0);
            Wheel(Bar, Index > Tabs->currentIndex());
            return;
        case TFrontRoad::TabBarKeys:
            // The keyboard on the tabs as Shift+Tab brings it there, without
            // passing the fields between, which the document would remember.
            ASSERT_GE(Index, 0);
            Bar->setFocus(Qt::BacktabFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Bar; }, vktest::CWindowManagerSettleMs))
                << "the tabs did not take the keyboard: " << FocusName();
            ASSERT_EQ(Keys({Index > Tabs->currentIndex() ? u"Right"_s : u"Left"_s}), 1);
            return;
        case TFrontRoad::DamagedBeside: {
            Take(Main, TFrontRoad::CtrlTab, Page);
            ASSERT_TRUE(QTest::qWaitFor([&] { return Tabs->currentWidget() == Page; }, vktest::CWindowManagerSettleMs));
            const QString Damaged = DataRoot() + u"damaged.xml"_s;
            QFile File(Damaged);
            ASSERT_TRUE(File.open(QIODevice::WriteOnly) && File.write("PK\x03\x04 nem XML") > 0);
            File.close();
            Messages.expect(QString::fromUtf16(SShowFileCorrupt));
            Main.ActFileOpenAccept(Damaged);
            return;
        }
        case TFrontRoad::CloseRequest:
        case TFrontRoad::ExitCancelled:
            break;
        }
        IvkDocumentWindow *Request = Host->vkVisualFirmDoc();
        IvkDocumentWindow *Document = Host->vkVisualSZMDoc() ? Host->vkVisualSZMDoc() : Host->vkVisualLODoc();
        const bool Exit = Road == TFrontRoad::ExitCancelled;
        if (!UnderWindowManager()) {
            Messages.expect(Question(Request), vk::No);
            if (Exit) {
                Messages.expect(Question(Document), vk::Cancel);
                Main.windowHandle()->close(); // what the window system does on Alt+F4
            } else {
                ASSERT_EQ(Keys({u"ctrl+F4"_s}), 1);
            }
            ASSERT_EQ(Host->vkVisualFirmDoc(), nullptr) << "the request was not closed";
            return;
        }
        vk::MessageBoxPresenter RealBoxes;
        vk::MessagePresenter *Scripted = vk::messagePresenter();
        vk::setMessagePresenter(&RealBoxes);
        const auto Restore = qScopeGuard([Scripted] { vk::setMessagePresenter(Scripted); });
        QStringList Answers = Exit ? QStringList{u"alt+n"_s, u"Escape"_s} : QStringList{u"alt+n"_s};
        const int Questions = Answers.size();
        ModalScript RealModal{[&](QDialog &Dialog) {
            if (!qobject_cast<QMessageBox *>(&Dialog) || Answers.isEmpty())
                return 0;
            return vktest::AnsweredByKeys(Dialog, {Answers.takeFirst()});
        }};
        ASSERT_TRUE(XKeys({Exit ? u"alt+F4"_s : u"ctrl+F4"_s}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Host->vkVisualFirmDoc() && Answers.isEmpty(); },
                                    vktest::CWindowManagerSettleMs))
            << "the request was not closed; questions answered: " << Questions - Answers.size();
    }
};

// The founding document or the template opened, a letter typed into its
// first plain field, the keyboard left on an address line (its editor opened
// as by a click on the line and closed with Esc) or on that plain field; a
// request opened beside it and typed into. The document comes to the front: no
// window shows, the keyboard is where it was left, and a key (or a
// double-click) on the line opens the editor, as it always does. The request
// comes back, the editor left open or not: no editor shows, the keys typed at
// once land in the request's field, and so they do, typed slowly, after
// Ctrl+Shift+Tab there and back. The saved files change only where typed. On
// the desktop another program's window stands beside: it gets no key and no
// keyboard.
TEST_P(FrontRoadTest, TheDocumentComesToTheFrontWithoutAnEditorAndNoneStaysOverTheRequest)
{
    const TFrontCase &C = GetParam();
    TForm1 Main;
    Main.move(0, 0);
    std::optional<vktest::TOtherProgram> Other;
    OtherProgramBeside(Other);
    if (HasFatalFailure())
        return;
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, QString::fromUtf16(C.Fixture));
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    IvkDocumentWindow *Document = Documents.first();
    TvkVisualDocument *Host = Main.VisualDocument();
    QWidget *DocumentPage = PageOf(*Host, Document);
    const QStringList DocumentBefore = SavedValues(*Document, DataRoot() + u"document-before.xml"_s);
    TvkStripe *Line = LineIn(Paper, QString::fromUtf16(C.Line));
    ASSERT_NE(Line, nullptr) << "no address line at " << QString::fromUtf16(C.Line).toStdString();
    // A letter typed into the document's first plain field, so that a close
    // or an exit asks about the document.
    QWidget *Plain = FieldInView(*Paper, false);
    ASSERT_NE(Plain, nullptr) << "no plain field in the document";
    ASSERT_TRUE(KeyboardTo(Main, Plain)) << KeyboardPlace();
    const QString PlainText = TextOf(Plain);
    Type(u"k"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(Plain).size() == PlainText.size() + 1; },
                                vktest::CWindowManagerSettleMs))
        << "the plain field took no letter: " << KeyboardPlace();
    if (C.OnLine) {
        // As a click on the line: its editor opens, Esc closes it.
        ASSERT_TRUE(KeyboardTo(Main, MemoOf(Line))) << KeyboardPlace();
        ASSERT_TRUE(EditorHasKeyboard(Line)) << "a click on the line: " << KeyboardPlace();
        ASSERT_EQ(Keys({u"Escape"_s}), 1);
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "Esc in the editor: " << KeyboardPlace();
    }
    QWidget *Left = Main.focusWidget();
    const QString LeftText = TextOf(Left);
    const int OtherActivations = Other ? Other->Activations() : 0;

    // The request beside, typed into.
    if (C.FormsDiffer)
        Messages.expect(QString::fromUtf16(SShowRequestTemplateFirmTypeDiffer));
    Main.ActFileOpenAccept(SavedRequest(dtRegistration, 2));
    IvkDocumentWindow *Request = Host->vkVisualFirmDoc();
    ASSERT_NE(Request, nullptr) << "the request did not open";
    Documents.append(Request);
    ASSERT_EQ(Host->FrontWindow(), Request);
    const QStringList RequestBefore = SavedValues(*Request, DataRoot() + u"request-before.xml"_s);
    auto *RequestPaper = qobject_cast<QAbstractScrollArea *>(Request->DocumentPaper());
    ASSERT_NE(RequestPaper, nullptr);
    QWidget *Field = FieldInView(*RequestPaper, false);
    ASSERT_NE(Field, nullptr) << "no field of the request to type into";
    Click(Field, QPoint(Field->width() - 3, Field->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Field; }, vktest::CWindowManagerSettleMs))
        << KeyboardPlace();
    Type(u"Aa"_s);
    QString Typed = TextOf(Field);
    ASSERT_TRUE(Typed.endsWith(u"Aa"_s)) << Typed.toStdString();

    // The document to the front.
    {
        TToolWindowsShown Tools;
        Take(Main, C.ToFront, DocumentPage);
        if (HasFatalFailure())
            return;
        if (!Host->vkVisualFirmDoc())
            Documents.removeOne(Request);
        ASSERT_TRUE(Main.isVisible()) << "the program ended";
        ASSERT_TRUE(QTest::qWaitFor([&] { return Host->FrontWindow() == Document; }, vktest::CWindowManagerSettleMs))
            << "the document did not come to the front";
        const bool Settled = QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == Main.windowHandle() && Main.focusWidget() == Left; },
            vktest::CWindowManagerSettleMs);
        // What the keyboard's arrival posted has run.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        EXPECT_EQ(Tools.Shown.join(u", "_s).toStdString(), "") << "windows shown as the document came to the front";
        ASSERT_TRUE(Settled) << "the keyboard did not come back where it was left: " << KeyboardPlace();
    }
    if (C.OnLine) {
        // What a key on the line, or a double-click, does.
        if (C.DoubleClick)
            Click(MemoOf(Line), QPoint(20, MemoOf(Line)->height() / 2), 2);
        else
            ASSERT_EQ(Keys({u"z"_s}), 1) << KeyboardPlace();
        ASSERT_TRUE(EditorHasKeyboard(Line)) << (C.DoubleClick ? "a double-click" : "a key")
                                             << " on the line opened no editor: " << KeyboardPlace();
        if (!C.OpenWhenBack) {
            ASSERT_EQ(Keys({u"Escape"_s}), 1);
            ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "Esc in the editor: " << KeyboardPlace();
        }
    } else {
        ASSERT_EQ(Keys({u"z"_s}), 1) << KeyboardPlace();
        ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(Left).size() == LeftText.size() + 1; },
                                    vktest::CWindowManagerSettleMs))
            << "the letter did not land in the field left, which shows \"" << TextOf(Left).toStdString() << '"';
    }

    // The request back, the keys typed at once; then slowly after Ctrl+Shift+Tab there and back.
    if (C.Back != TFrontRoad::None) {
        TToolWindowsShown Tools;
        const auto Back = [&](TFrontRoad Road, const QStringList &Letters, int GapMs, const char *Step) {
            Take(Main, Road, Host->TabSheet1);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(QTest::qWaitFor([&] { return Host->FrontWindow() == Request; }, vktest::CWindowManagerSettleMs))
                << Step << ": the request did not come to the front";
            if (GapMs > 0)
                (void)QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == Main.windowHandle(); },
                                vktest::CWindowManagerSettleMs);
            ASSERT_EQ(Keys(Letters, GapMs), Letters.size()) << Step << ": keys lost; " << KeyboardPlace();
            Typed += Letters.join(QString());
            ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(Field) == Typed; }, vktest::CWindowManagerSettleMs))
                << Step << ": the request's field shows \"" << TextOf(Field).toStdString() << "\", not \""
                << Typed.toStdString() << "\"; " << KeyboardPlace();
            QWidget *Editor = EditorOf(Line);
            EXPECT_FALSE(Editor && Editor->isVisible()) << Step << ": the line's editor stays over the request";
            EXPECT_EQ(QGuiApplication::focusWindow(), Main.windowHandle()) << Step << ": " << KeyboardPlace();
        };
        Back(C.Back, {u"2"_s, u"3"_s}, 0, "back");
        if (HasFatalFailure())
            return;
        Take(Main, TFrontRoad::CtrlShiftTab, DocumentPage);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return Host->FrontWindow() == Document && QGuiApplication::focusWindow() == Main.windowHandle()
                       && Main.focusWidget() == Left;
            },
            vktest::CWindowManagerSettleMs))
            << "Ctrl+Shift+Tab to the document: " << KeyboardPlace();
        Back(TFrontRoad::CtrlShiftTab, {u"4"_s, u"5"_s}, 150, "Ctrl+Shift+Tab there and back");
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Tools.Shown.join(u", "_s).toStdString(), "") << "windows shown on the way";

        // The field's text, where the request keeps it (a copy of it too).
        const QStringList RequestAfter = SavedValues(*Request, DataRoot() + u"request-after.xml"_s);
        const QStringList Added = Missing(RequestAfter, RequestBefore);
        ASSERT_FALSE(Added.isEmpty()) << "the request's file does not hold " << Typed.toStdString();
        for (const QString &Value : Added)
            EXPECT_TRUE(Value.endsWith(u'=' + Typed)) << "the request's file has the new value " << Value.toStdString();
        EXPECT_LE(Missing(RequestBefore, RequestAfter).size(), Added.size());
    }

    // The document changed only in its plain field, by the letters typed there.
    const QStringList DocumentAfter = SavedValues(*Document, DataRoot() + u"document-after.xml"_s);
    const QStringList Added = Missing(DocumentAfter, DocumentBefore);
    ASSERT_EQ(Added.size(), 1) << "the document's new values: " << Added.join(u"; "_s).toStdString();
    EXPECT_TRUE(Added.first().endsWith(u'=' + TextOf(Plain).trimmed())) << Added.first().toStdString();
    EXPECT_LE(Missing(DocumentBefore, DocumentAfter).size(), 1)
        << "the document lost values: " << Missing(DocumentBefore, DocumentAfter).join(u"; "_s).toStdString();
    if (Other) {
        // The other program beside got nothing, and never the keyboard.
        EXPECT_EQ(Other->Received().toStdString(), "");
        EXPECT_EQ(Other->Activations(), OtherActivations) << "the other program was activated";
        EXPECT_FALSE(Other->HasKeyboard());
    }
}

INSTANTIATE_TEST_SUITE_P(FrontRoads, FrontRoadTest, testing::ValuesIn(CFrontCases),
                         [](const testing::TestParamInfo<TFrontCase> &Info) { return std::string(Info.param.Name); });


// How the program is put away and brought back, or, for the guard rows, what
// the user does instead.
enum class TPutAway
{
    IconifyRequest,  // the main window minimised as a task bar or a pager does it, then activated
    EditorMinimised, // the editor minimised, the window manager putting the main window away with it
    TitleBarButton,  // the window manager's minimise button on the main window's title bar
    ShowDesktop,     // the desktop shown (openbox: Super+D) and the windows shown again
    EscFirst,        // the editor closed by Esc, then the main window minimised and brought back
    RequestTab,      // a click on the request's tab beside, then on the document's
};

struct TPutAwayCase
{
    const char *Name;
    const char16_t *Fixture;
    const char16_t *Line; // a piece of the path of the line's element, with positions
    TPutAway Way;
};

void PrintTo(const TPutAwayCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

constexpr const char16_t *CTemplateSeat = u"/CégSzékhelye[1]/Alrovat[1]/TagoltCím[1]";

const TPutAwayCase CPutAwayCases[] = {
    {"KftSeatByTheIconifyRequest", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::IconifyRequest},
    {"KftSeatByTheEditorsMinimise", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::EditorMinimised},
    {"KftSeatByTheTitleBarButton", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::TitleBarButton},
    {"TemplateSeatByTheIconifyRequest", u"contract/filled-1.xml", CTemplateSeat, TPutAway::IconifyRequest},
    {"TemplateSeatByTheEditorsMinimise", u"contract/filled-1.xml", CTemplateSeat, TPutAway::EditorMinimised},
    {"TemplateSeatByTheTitleBarButton", u"contract/filled-1.xml", CTemplateSeat, TPutAway::TitleBarButton},
    {"KftSeatByShowingTheDesktop", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::ShowDesktop},
    {"TemplateSeatByShowingTheDesktop", u"contract/filled-1.xml", CTemplateSeat, TPutAway::ShowDesktop},
    {"KftSeatClosedByEscFirst", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::EscFirst},
    {"TemplateSeatBehindTheRequestsTab", u"contract/filled-1.xml", CTemplateSeat, TPutAway::RequestTab},
};

// Offscreen there is no window manager to put a tool away with its window.
const TPutAwayCase CPutAwayOffscreenCases[] = {
    {"KftSeatByTheIconifyRequest", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::IconifyRequest},
    {"TemplateSeatByTheIconifyRequest", u"contract/filled-1.xml", CTemplateSeat, TPutAway::IconifyRequest},
    {"KftSeatClosedByEscFirst", u"founding/kft-full.xml", u"/Székhely[1]/", TPutAway::EscFirst},
    {"TemplateSeatBehindTheRequestsTab", u"contract/filled-1.xml", CTemplateSeat, TPutAway::RequestTab},
};

class MinimiseRoadTest : public RoadTest, public testing::WithParamInterface<TPutAwayCase>
{
protected:
    // Openbox's default "doubleClickTime" (500 ms), with room to spare.
    static constexpr int COpenboxDoubleClickMs = 600;

    static QLineEdit *StreetOf(QWidget *Editor)
    {
        if (auto *Founding = dynamic_cast<TvkLOAddressEdit *>(Editor))
            return Founding->vkedtKozterulet;
        if (auto *Template = dynamic_cast<TvkSZM_Address *>(Editor))
            return Template->vkEdit3;
        return nullptr;
    }

    static bool Minimised(const QWidget &Main)
    {
        return QTest::qWaitFor([&] { return Main.isMinimized(); }, vktest::CWindowManagerSettleMs);
    }

    // Puts the program away by Way and brings the main window back as a task
    // bar does: it is activated.
    static void PutAwayAndBack(TForm1 &Main, QWidget *Editor, TPutAway Way)
    {
        const QString MainId = QString::number(Main.winId());
        if (!UnderWindowManager()) {
            Main.showMinimized();
            ASSERT_TRUE(Minimised(Main));
            // What the window system tells of the restore: the main window
            // active, before whatever the program does then.
            bool Activated = QGuiApplication::focusWindow() == Main.windowHandle();
            const QMetaObject::Connection Told = QObject::connect(
                qGuiApp, &QGuiApplication::focusWindowChanged, &Main,
                [&](QWindow *Now) { Activated = Activated || Now == Main.windowHandle(); });
            Main.showNormal();
            Main.activateWindow();
            const bool Came = QTest::qWaitFor([&] { return Activated; }, vktest::CWindowManagerSettleMs);
            QObject::disconnect(Told);
            ASSERT_TRUE(Came) << "the main window was not activated";
            return;
        }
        if (Way == TPutAway::ShowDesktop) {
            // The window manager's own key: the program never sees it.
            ASSERT_TRUE(vktest::RunXdotool({u"key"_s, u"super+d"_s}));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !vktest::Exposed(Main); }, vktest::CWindowManagerSettleMs))
                << "the desktop was not shown";
            ASSERT_TRUE(vktest::RunXdotool({u"key"_s, u"super+d"_s}));
            return;
        }
        switch (Way) {
        case TPutAway::EditorMinimised:
            ASSERT_TRUE(vktest::RunXdotool({u"windowminimize"_s, QString::number(Editor->winId())}));
            break;
        case TPutAway::TitleBarButton: {
            // Openbox's minimise button, the third from the title bar's right
            // end ("NLIMC"), where its default theme (Clearlooks: 1 pixel of
            // border, padding 4 by 3) draws it: the title bar's height follows
            // the font, a button is 2 pixels lower than the label, and each
            // button takes its width and the padding and a pixel. A click
            // there within openbox's double-click time of the one before
            // counts as its double-click, which minimises nothing; no event
            // tells when that time is over.
            QTest::qWait(COpenboxDoubleClickMs);
            const QRect Frame = vktest::FrameOnTheServer(Main);
            const int Top = Main.windowHandle()->frameMargins().top();
            const int Button = Top - 1 - 2 * 3 - 2;
            const int Step = Button + 4 + 1;
            const int FromTheRight = 1 + 4 + 1 + Button / 2 + 2 * Step;
            ASSERT_TRUE(ClickAt(QPoint(Frame.right() + 1 - FromTheRight, Frame.top() + Top / 2)));
            break;
        }
        default:
            ASSERT_TRUE(vktest::RunXdotool({u"windowminimize"_s, MainId}));
            break;
        }
        ASSERT_TRUE(Minimised(Main)) << "the main window was not put away; the keyboard is on "
                                     << vktest::TOtherProgram::FocusName();
        ASSERT_TRUE(vktest::RunXdotool({u"windowactivate"_s, MainId}));
    }
};

// An address line's editor opened as by a click on the line, a street typed
// into it; the program minimised and brought back three times, by each road:
// the editor comes back with the main window, with its street and the
// keyboard, and three letters typed at once land in the street. The main
// window stays shown (it used to put itself away at the first key, the others
// reaching the program beside). The editor closed with Enter, the saved file
// holds the street as typed, and nothing else changed. Guard rows: an editor
// closed by Esc stays closed; the request's tab clicked beside still closes
// the editor, keeping its edit, which a key on the line shows again.
TEST_P(MinimiseRoadTest, TheProgramComesBackAsTheUserLeftIt)
{
    const TPutAwayCase &C = GetParam();
    TForm1 Main;
    Main.move(0, 0);
    std::optional<vktest::TOtherProgram> Other;
    OtherProgramBeside(Other);
    if (HasFatalFailure())
        return;
    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    QAbstractScrollArea *Paper = OpenFixture(Main, Documents, QString::fromUtf16(C.Fixture));
    ASSERT_NE(Paper, nullptr) << "the document did not open";
    IvkDocumentWindow *Document = Documents.first();
    TvkVisualDocument *Host = Main.VisualDocument();
    QWidget *DocumentPage = PageOf(*Host, Document);
    TvkStripe *Line = LineIn(Paper, QString::fromUtf16(C.Line));
    ASSERT_NE(Line, nullptr) << "no address line at " << QString::fromUtf16(C.Line).toStdString();
    if (C.Way == TPutAway::RequestTab) {
        Main.ActFileOpenAccept(SavedRequest(dtRegistration, 2));
        ASSERT_NE(Host->vkVisualFirmDoc(), nullptr) << "the request did not open";
        Documents.append(Host->vkVisualFirmDoc());
        QTabBar *Bar = Host->PageControl()->tabBar();
        const int Index = Host->PageControl()->indexOf(DocumentPage);
        // Once the pages made room for the tabs, as the user sees them.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Main.childAt(Bar->mapTo(&Main, Bar->tabRect(Index).center())) == Bar; },
            vktest::CWindowManagerSettleMs));
        Click(Bar, Bar->tabRect(Index).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Host->FrontWindow() == Document; }, vktest::CWindowManagerSettleMs))
            << "the document did not come to the front";
    }
    const QStringList Before = SavedValues(*Document, DataRoot() + u"before.xml"_s);

    ASSERT_TRUE(KeyboardTo(Main, MemoOf(Line))) << KeyboardPlace();
    ASSERT_TRUE(EditorHasKeyboard(Line)) << "a click on the line: " << KeyboardPlace();
    // Held as the user sees them: the landed program made the line release
    // its editor on the way.
    QPointer<QWidget> Editor = EditorOf(Line);
    QPointer<QLineEdit> Street = StreetOf(Editor);
    ASSERT_NE(Street, nullptr);
    Click(Street, QPoint(Street->width() - 3, Street->height() / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Street; }, vktest::CWindowManagerSettleMs))
        << KeyboardPlace();
    ASSERT_EQ(Keys({u"End"_s}), 1);
    const QString Original = TextOf(Street);
    QString Typed = u"Fo"_s;
    Type(Typed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(Street) == Original + Typed; }, vktest::CWindowManagerSettleMs))
        << "the street shows \"" << TextOf(Street).toStdString() << '"';

    // Back as left: the editor shown with its street, the keyboard in it.
    const auto BackAsLeft = [&] {
        return QTest::qWaitFor(
            [&] {
                return !Main.isMinimized() && Main.isVisible() && Editor && Editor->isVisible()
                       && QGuiApplication::focusWindow() == Editor->windowHandle()
                       && QApplication::focusWidget() == Street
                       // Where the X server puts the keys: Qt may count a window
                       // active from before it went.
                       && (!UnderWindowManager() || vktest::XFocusWindow() == Editor->winId());
            },
            vktest::CWindowManagerSettleMs);
    };

    switch (C.Way) {
    case TPutAway::EscFirst:
        ASSERT_EQ(Keys({u"Escape"_s}), 1);
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "Esc in the editor: " << KeyboardPlace();
        PutAwayAndBack(Main, Editor, TPutAway::IconifyRequest);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "brought back: " << KeyboardPlace();
        EXPECT_FALSE(EditorOf(Line) && EditorOf(Line)->isVisible()) << "the editor closed by Esc came back";
        Typed.clear();
        break;
    case TPutAway::RequestTab: {
        QTabBar *Bar = Host->PageControl()->tabBar();
        Main.activateWindow();
        Click(Bar, Bar->tabRect(Host->PageControl()->indexOf(Host->TabSheet1)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Host->FrontWindow() == Host->vkVisualFirmDoc(); },
                                    vktest::CWindowManagerSettleMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !EditorOf(Line) || !EditorOf(Line)->isVisible(); },
                                    vktest::CWindowManagerSettleMs))
            << "the editor stays over the request";
        Click(Bar, Bar->tabRect(Host->PageControl()->indexOf(DocumentPage)).center());
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "the document back: " << KeyboardPlace();
        ASSERT_EQ(Keys({u"z"_s}), 1);
        ASSERT_TRUE(EditorHasKeyboard(Line)) << "a key on the line opened no editor: " << KeyboardPlace();
        Editor = EditorOf(Line);
        Street = StreetOf(Editor);
        EXPECT_EQ(TextOf(Street), Original + Typed) << "the editor did not keep its edit";
        ASSERT_EQ(Keys({u"Return"_s}), 1);
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "Enter in the editor: " << KeyboardPlace();
        break;
    }
    default:
        for (const QString &Letters : {u"qwe"_s, u"rty"_s, u"uio"_s}) {
            PutAwayAndBack(Main, Editor, C.Way);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(BackAsLeft()) << "brought back after \"" << Typed.toStdString() << "\": " << KeyboardPlace()
                                      << (Editor && Editor->isVisible() ? "" : "; the editor is gone");
            // The window manager gave the program beside the keyboard while
            // the program was away; from now on the program keeps it.
            const int OtherActivations = Other ? Other->Activations() : 0;
            Type(Letters);
            Typed += Letters;
            ASSERT_TRUE(QTest::qWaitFor([&] { return TextOf(Street) == Original + Typed; },
                                        vktest::CWindowManagerSettleMs))
                << "the street shows \"" << TextOf(Street).toStdString() << "\", not the letters typed; "
                << KeyboardPlace() << (Other ? "; the X server's keyboard is on " + Other->FocusName() : "");
            EXPECT_FALSE(Main.isMinimized()) << "the program put itself away";
            if (Other)
                EXPECT_EQ(Other->Activations(), OtherActivations) << "the program beside was activated";
        }
        ASSERT_EQ(Keys({u"Return"_s}), 1);
        ASSERT_TRUE(KeyboardOnTheLine(Main, Line)) << "Enter in the editor: " << KeyboardPlace();
        break;
    }

    const QStringList After = SavedValues(*Document, DataRoot() + u"after.xml"_s);
    const QStringList Added = Missing(After, Before);
    if (Typed.isEmpty()) {
        EXPECT_EQ(Added.join(u"; "_s).toStdString(), "") << "the document changed";
    } else {
        ASSERT_EQ(Added.size(), 1) << "the document's new values: " << Added.join(u"; "_s).toStdString();
        EXPECT_TRUE(Added.first().endsWith(u'=' + Original + Typed)) << Added.first().toStdString();
    }
    EXPECT_LE(Missing(Before, After).size(), Added.size())
        << "the document lost values: " << Missing(Before, After).join(u"; "_s).toStdString();
    if (Other) {
        EXPECT_EQ(Other->Received().toStdString(), "") << "keys reached the other program";
        EXPECT_FALSE(Other->HasKeyboard());
    }
}

INSTANTIATE_TEST_SUITE_P(MinimiseRoads, MinimiseRoadTest, testing::ValuesIn(CPutAwayCases),
                         [](const testing::TestParamInfo<TPutAwayCase> &Info) { return std::string(Info.param.Name); });
INSTANTIATE_TEST_SUITE_P(MinimiseRoadsOffscreen, MinimiseRoadTest, testing::ValuesIn(CPutAwayOffscreenCases),
                         [](const testing::TestParamInfo<TPutAwayCase> &Info) { return std::string(Info.param.Name); });

} // namespace
