// Where the windows that serve one line of a document open: the address
// editors of contract templates and founding documents, and the toolbar that
// copies an activity of the open request. Each opens whole within the part of
// the screen that windows may use, right above its line where there is room
// and below it where there is not, never over the line; also when it is shown
// again after the paper moved, and when the document's tab comes back.
//
// ctest runs this executable twice: offscreen, and on a virtual X server of its
// own (xvfb-run) where the suite starts openbox, so that the frames with their
// title bars are the window manager's.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/editor/Uvk4TEAORPicker.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LO_TEAOR.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4TabControl.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <sstream>

using namespace Qt::StringLiterals;

namespace {

bool UnderWindowManager()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

// Long enough for the window manager, at once offscreen.
int SettleMs()
{
    return UnderWindowManager() ? vktest::CWindowManagerSettleMs : 1000;
}

enum TTool { tlContractAddress, tlFoundingAddress, tlActivityToolbar };

// Pixels between a tool's frame and its line.
int GapOf(TTool Tool)
{
    return Tool == tlActivityToolbar ? 0 : 3;
}

QRect GlobalRect(const QWidget *W)
{
    return QRect(W->mapToGlobal(QPoint(0, 0)), W->size());
}

// The frame of the tool as the user sees it: a window's title bar included.
QRect FrameOf(const QWidget *Tool)
{
    if (!Tool->isWindow())
        return GlobalRect(Tool);
    return UnderWindowManager() ? vktest::FrameOnTheServer(*Tool) : Tool->frameGeometry();
}

// Where the tool may show: the free part of the line's screen; a toolbar,
// within the document area that holds it.
QRect AreaOf(const QWidget *Tool, const QWidget *Line)
{
    QRect Area = Line->screen()->availableGeometry();
    if (!Tool->isWindow())
        Area &= GlobalRect(Tool->parentWidget());
    return Area;
}

// Empty when the tool stands whole in its area, beside the line and not over
// it: right above it where there is room, else right below it.
std::string Misplaced(const QWidget *Tool, const QWidget *Line, int Gap)
{
    const QRect Frame = FrameOf(Tool);
    const QRect Area = AreaOf(Tool, Line);
    const QRect At = GlobalRect(Line);
    std::ostringstream Out;
    const auto Say = [&](const char *What) {
        Out << What << ": frame " << Frame.x() << ',' << Frame.y() << ' ' << Frame.width() << 'x' << Frame.height()
            << ", line " << At.x() << ',' << At.y() << ' ' << At.width() << 'x' << At.height() << ", area "
            << Area.x() << ',' << Area.y() << ' ' << Area.width() << 'x' << Area.height();
    };
    const bool RoomAbove = At.top() - Gap - Frame.height() >= Area.top();
    if (!Area.contains(Frame))
        Say("not whole on the screen");
    else if (Frame.intersects(At))
        Say("over its line");
    else if (RoomAbove && Frame.bottom() + 1 + Gap != At.top())
        Say("not right above its line");
    else if (!RoomAbove && Frame.top() != At.bottom() + 1 + Gap)
        Say("not right below its line");
    return Out.str();
}

// The tool stands beside the line: at once offscreen, once the window
// manager has framed and placed it on the X server.
void ExpectBeside(const QWidget *Tool, const QWidget *Line, int Gap, const std::string &What)
{
    SCOPED_TRACE(What);
    ASSERT_NE(Tool, nullptr);
    QTest::qWaitFor([&] { return Tool->isVisible() && (!Tool->isWindow() || !UnderWindowManager() || vktest::Framed(*Tool)); },
                    SettleMs());
    // An editor takes the keyboard as it opens: the window manager's answer
    // comes before the test goes on to the main window again.
    if (Tool->isWindow())
        QTest::qWaitFor([&] { return QApplication::activeWindow() == Tool; }, SettleMs());
    QTest::qWaitFor([&] { return Misplaced(Tool, Line, Gap).empty(); }, UnderWindowManager() ? 2000 : 0);
    ASSERT_TRUE(Tool->isVisible());
    EXPECT_EQ(Misplaced(Tool, Line, Gap), "");
}

struct TLine
{
    QWidget *Stripe = nullptr; // the line the tool serves
    QWidget *Text = nullptr;   // what a click goes into
};

QWidget *ToolOf(TTool Tool, QWidget *Stripe)
{
    switch (Tool) {
    case tlContractAddress:
        return static_cast<TvkSZM_Address_field *>(Stripe)->Editor();
    case tlFoundingAddress:
        return static_cast<TvkLOAddressInput *>(Stripe)->Editor();
    case tlActivityToolbar:
        break;
    }
    return static_cast<TvkLOTEAORTevekenysegiKor *>(Stripe)->Toolbar();
}

// Every line of the document that opens the tool, from the top.
QList<TLine> LinesOf(TTool Tool, QWidget *Window)
{
    QList<TLine> Lines;
    if (Tool == tlContractAddress) {
        for (TvkSZM_Address_field *F : Window->findChildren<TvkSZM_Address_field *>())
            if (F->TagoltCím())
                Lines.append({F, F->vkMemo1->viewport()});
    } else {
        // Stripes without a meta-object of their own: found by their type.
        for (QWidget *W : Window->findChildren<QWidget *>())
            if (auto *F = dynamic_cast<TvkLOAddressInput *>(W); F && Tool == tlFoundingAddress && F->GetAddress())
                Lines.append({F, F->vkmemAddress->viewport()});
            else if (auto *A = dynamic_cast<TvkLOTEAORTevekenysegiKor *>(W); A && Tool == tlActivityToolbar)
                Lines.append({A, A->vkmemTevekenysegiKorMegnevezes->viewport()});
    }
    return Lines;
}

// Scrolls the paper so that a line's top stands Y pixels below the top of the
// view; the line that could be brought there, or none.
TLine LineAt(TTool Tool, QWidget *Window, TOiletPaper *Paper, int Y)
{
    QScrollBar *Bar = Paper->verticalScrollBar();
    const auto TopOf = [Paper](const TLine &Line) { return Line.Stripe->mapTo(Paper->viewport(), QPoint()).y(); };
    for (const TLine &Line : LinesOf(Tool, Window)) {
        if (Line.Stripe->height() > 60)
            continue;
        // A chapter far from the view stands where it was last shown: once
        // shown, the line is where the paper puts it.
        for (int Round = 0; Round < 3 && TopOf(Line) != Y; ++Round) {
            const int Target = Bar->value() + TopOf(Line) - Y;
            if (Target < 0 || Target > Bar->maximum())
                break;
            Paper->SetVScrollPos(Target);
            QApplication::processEvents();
        }
        if (Line.Stripe->isVisible() && TopOf(Line) == Y)
            return Line;
    }
    return {};
}

// What a click into the main window does first: it comes to the front.
void Activate(QWidget &Main)
{
    if (UnderWindowManager())
        vktest::RaiseAsOnAClick(Main);
    else
        QApplication::setActiveWindow(&Main);
    QApplication::processEvents();
}

// Moves the focus out of any line, so that the next click enters one anew.
void LeaveLines(QWidget *Window)
{
    Activate(*Window->window());
    if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window))
        Template->ListView1->setFocus(Qt::MouseFocusReason);
    else
        static_cast<TvkVisualLODoc *>(Window)->ListViewLO->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

class EditorPlacementTest : public shelltest::DocumentWindowsManagedTest
{
protected:
    // The main window, most of the screen's height, its frame at the top or
    // the bottom edge of the screen's free area.
    void PlaceMainWindow(TForm1 &Main, bool AtTheTop)
    {
        const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
        const QMargins Frame = Main.windowHandle() ? Main.windowHandle()->frameMargins() : QMargins();
        const QSize Size(std::min(Area.width(), 1100) - Frame.left() - Frame.right(),
                         Area.height() * 9 / 10 - Frame.top() - Frame.bottom());
        const QPoint Client(Area.left() + Frame.left(),
                            AtTheTop ? Area.top() + Frame.top() : Area.bottom() + 1 - Frame.bottom() - Size.height());
        Main.setGeometry(QRect(Client, Size));
        QTest::qWaitFor([&] { return Main.geometry() == QRect(Client, Size) && Main.isVisible(); }, SettleMs());
        QApplication::processEvents();
    }

    // Shows the main window and opens the request (when asked) and then the
    // document of the tool through File > Open; its window, or nil.
    QWidget *Open(TForm1 &Main, TTool Tool, bool WithRequest)
    {
        Main.show();
        if (!QTest::qWaitForWindowExposed(&Main, SettleMs()))
            return nullptr;
        if (UnderWindowManager())
            QTest::qWaitFor([&] { return vktest::Framed(Main); }, SettleMs());
        QApplication::setActiveWindow(&Main);
        if (WithRequest) {
            const QString Request = SavedRequest();
            if (Request.isEmpty())
                return nullptr;
            Main.ActFileOpenAccept(Request);
        }
        if (Tool == tlContractAddress) {
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
            Main.ActFileOpenAccept(QStringLiteral(VK_FIXTURES_DIR "/contract/filled-1.xml"));
        } else {
            const QString Founding = SavedFoundingDocument(tlotKftTársaságiSzerződés, 12);
            if (Founding.isEmpty())
                return nullptr;
            Main.ActFileOpenAccept(Founding);
        }
        TvkVisualDocument *Host = Main.VisualDocument();
        if (!Host)
            return nullptr;
        IvkDocumentWindow *Document = Tool == tlContractAddress ? Host->vkVisualSZMDoc() : Host->vkVisualLODoc();
        return Document ? Document->Widget() : nullptr;
    }

    static TOiletPaper *PaperOf(QWidget *Window)
    {
        if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window))
            return Template->Paper();
        return static_cast<TvkVisualLODoc *>(Window)->OiletPaperLO;
    }

    // Closes without the save questions.
    static void Close(TForm1 &Main)
    {
        if (TvkVisualDocument *Host = Main.VisualDocument())
            for (IvkDocumentWindow *Document : {Host->vkVisualFirmDoc(), Host->vkVisualSZMDoc(), Host->vkVisualLODoc()})
                if (Document)
                    Document->StoreCurrentXML();
        Main.close();
    }
};

struct TPlacementCase
{
    const char *Name;
    TTool Tool;
};

void PrintTo(const TPlacementCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TPlacementCase CTools[] = {
    {"ContractAddressEditor", tlContractAddress},
    {"FoundingAddressEditor", tlFoundingAddress},
    {"ActivityToolbar", tlActivityToolbar},
};

class ToolPlacementTest : public EditorPlacementTest, public testing::WithParamInterface<TPlacementCase>
{
};

// The main window at the top and at the bottom edge of the screen, the line at
// the top, in the middle and at the bottom of the view.
TEST_P(ToolPlacementTest, TheToolOpensWholeOnTheScreenBesideItsLine)
{
    const TTool Tool = GetParam().Tool;
    TForm1 Main;
    QWidget *Window = Open(Main, Tool, Tool == tlActivityToolbar);
    ASSERT_NE(Window, nullptr);
    const auto Closing = qScopeGuard([&] { Close(Main); });
    TOiletPaper *Paper = PaperOf(Window);

    for (const bool AtTheTop : {true, false}) {
        PlaceMainWindow(Main, AtTheTop);
        const int ViewHeight = Paper->viewport()->height();
        for (const int Y : {0, ViewHeight / 2 - 15, ViewHeight - 45}) {
            const std::string What = std::string(AtTheTop ? "window at the top" : "window at the bottom")
                                     + ", line at " + std::to_string(Y) + " of " + std::to_string(ViewHeight);
            LeaveLines(Window);
            const TLine Line = LineAt(Tool, Window, Paper, Y);
            ASSERT_NE(Line.Stripe, nullptr) << What << ": no line can stand there";
            vktest::WindowClick(Line.Text, QPoint(20, Line.Text->height() / 2));
            QApplication::processEvents();
            QTest::qWaitFor([&] { return ToolOf(Tool, Line.Stripe) != nullptr; }, SettleMs());
            ExpectBeside(ToolOf(Tool, Line.Stripe), Line.Stripe, GapOf(Tool), What);
            if (HasFatalFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolPlacementTest, testing::ValuesIn(CTools),
                         [](const testing::TestParamInfo<TPlacementCase> &Info) { return std::string(Info.param.Name); });

class EditorShownAgainTest : public EditorPlacementTest, public testing::WithParamInterface<TPlacementCase>
{
};

// A double-click after the paper moved, and a key on the line once the
// document's tab came back after the line was scrolled to the top of the view:
// the editor stands beside the line where it is now.
TEST_P(EditorShownAgainTest, TheEditorShownAgainStandsBesideTheLineWhereItIsNow)
{
    const TTool Tool = GetParam().Tool;
    TForm1 Main;
    QWidget *Window = Open(Main, Tool, true);
    ASSERT_NE(Window, nullptr);
    const auto Closing = qScopeGuard([&] { Close(Main); });
    TOiletPaper *Paper = PaperOf(Window);
    PlaceMainWindow(Main, true);
    const int ViewHeight = Paper->viewport()->height();

    const TLine Line = LineAt(Tool, Window, Paper, ViewHeight / 2);
    ASSERT_NE(Line.Stripe, nullptr);
    vktest::WindowClick(Line.Text, QPoint(20, Line.Text->height() / 2));
    QApplication::processEvents();
    QTest::qWaitFor([&] { return ToolOf(Tool, Line.Stripe) != nullptr; }, SettleMs());
    ExpectBeside(ToolOf(Tool, Line.Stripe), Line.Stripe, GapOf(Tool), "opened");

    // The paper moves on by a wheel notch; a double-click on the line.
    vktest::WindowWheel(Paper->viewport(), Paper->viewport()->rect().center(), -120);
    QApplication::processEvents();
    ASSERT_TRUE(Line.Stripe->isVisible());
    Activate(Main);
    ASSERT_EQ(Main.focusWidget(), Line.Text->parentWidget());
    const QPoint At = Line.Text->mapTo(Main.window(), QPoint(20, Line.Text->height() / 2));
    QTest::mouseDClick(Main.windowHandle(), Qt::LeftButton, Qt::NoModifier, At);
    QApplication::processEvents();
    ExpectBeside(ToolOf(Tool, Line.Stripe), Line.Stripe, GapOf(Tool), "after a double-click");

    // The line near the top of the view, the request's tab and back.
    Paper->SetVScrollPos(Paper->VertScrollPosition() + Line.Stripe->mapTo(Paper->viewport(), QPoint()).y() - 5);
    QApplication::processEvents();
    TvkPageControl *Tabs = Main.VisualDocument()->PageControl();
    const auto ClickTab = [&](QWidget *Page) {
        // The editor shown again holds the keyboard: the click brings the
        // main window to the front first.
        Activate(Main);
        QTabBar *Bar = Tabs->tabBar();
        vktest::WindowClick(Bar, Bar->tabRect(Tabs->indexOf(Page)).center());
        QApplication::processEvents();
    };
    QWidget *Back = Tabs->currentWidget();
    ClickTab(Main.VisualDocument()->TabSheet1);
    ASSERT_NE(Tabs->currentWidget(), Back);
    ClickTab(Back);
    ASSERT_EQ(Tabs->currentWidget(), Back);
    // The line has the keyboard again, its editor closed until a key on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main.isActiveWindow() && Main.focusWidget() == Line.Text->parentWidget(); },
                                SettleMs()));
    QApplication::processEvents();
    ASSERT_FALSE(ToolOf(Tool, Line.Stripe) && ToolOf(Tool, Line.Stripe)->isVisible())
        << "the editor opened by itself as the tab came back";
    vktest::WindowType(&Main, u"z"_s);
    (void)QTest::qWaitFor([&] { return ToolOf(Tool, Line.Stripe) && ToolOf(Tool, Line.Stripe)->isVisible(); }, SettleMs());
    ExpectBeside(ToolOf(Tool, Line.Stripe), Line.Stripe, GapOf(Tool), "a key on the line after the tab came back");
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorShownAgainTest, testing::ValuesIn(CTools, CTools + 2),
                         [](const testing::TestParamInfo<TPlacementCase> &Info) { return std::string(Info.param.Name); });

} // namespace
