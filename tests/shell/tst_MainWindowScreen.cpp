// The main window on a small screen under a window manager: the whole window,
// its frame and title bar included, stands on the screen's free area when it
// is maximised and when it is made as small as it goes, and what the user needs
// of it (the status bar's version, the page list and the paper of an open
// request, the close button of the toolbar) is there to see at either size.
// Maximised, it stays so while a desktop's panel comes, goes and moves.
//
// ctest runs this executable on virtual X servers of its own (xvfb-run) of
// 1024 × 768 and of 1366 × 768 pixels; the suite starts openbox there.

#include "DocumentWindowsTest.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "founding/editor/UVisualLODoc.h"
#include "framework/widgets/Uvk4Paper.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The size of the whole window, frame and title bar included, below which it
// cannot be made: the smallest screen the program is made for.
constexpr QSize CSmallestScreen(1024, 768);

std::string Describe(const QRect &R)
{
    std::ostringstream Out;
    Out << R.x() << ',' << R.y() << ' ' << R.width() << 'x' << R.height();
    return Out.str();
}

QRect GlobalRect(const QWidget *W)
{
    return QRect(W->mapToGlobal(QPoint(0, 0)), W->size());
}

QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A desktop's panel, 40 pixels thick, along an edge of the screen: a frameless
// window that tells the window manager to keep its strip free.
class TPanel
{
public:
    static constexpr int CThickness = 40;

    // Puts the panel along Edge (top or bottom) and waits until the screen's
    // free area leaves its strip out; a failure of the calling test when not.
    void PlaceAlong(Qt::Edge Edge)
    {
        const QRect Screen = QGuiApplication::primaryScreen()->geometry();
        const bool Top = Edge == Qt::TopEdge;
        m_Window.setWindowFlag(Qt::FramelessWindowHint);
        m_Window.setGeometry(Screen.left(), Top ? Screen.top() : Screen.bottom() + 1 - CThickness, Screen.width(),
                             CThickness);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window, vktest::CWindowManagerSettleMs));
        // What a desktop's panel tells the window manager: left, right, top, bottom.
        const QString Strut = Top ? u"0,0,%1,0"_s.arg(CThickness) : u"0,0,0,%1"_s.arg(CThickness);
        ASSERT_EQ(QProcess::execute(u"xprop"_s, {u"-id"_s, QString::number(m_Window.winId()), u"-f"_s,
                                                 u"_NET_WM_STRUT"_s, u"32c"_s, u"-set"_s, u"_NET_WM_STRUT"_s, Strut}),
                  0);
        const QRect Free = Top ? Screen.adjusted(0, CThickness, 0, 0) : Screen.adjusted(0, 0, 0, -CThickness);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Available() == Free; }, vktest::CWindowManagerSettleMs))
            << "the free area stays " << Describe(Available());
    }

    // Takes the panel off the screen and waits until the free area is the whole screen again.
    void Remove()
    {
        m_Window.hide();
        const QRect Screen = QGuiApplication::primaryScreen()->geometry();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Available() == Screen; }, vktest::CWindowManagerSettleMs))
            << "the free area stays " << Describe(Available());
    }

private:
    QWidget m_Window;
};

class MainWindowScreenTest : public DocumentWindowsTest
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }

    // Waits until the window manager has framed the window and its frame stands
    // as Wanted says; the frame it stands at then (or at the end of the wait).
    static QRect SettledFrame(const QWidget &Window, const std::function<bool(const QRect &)> &Wanted,
                              int TimeoutMs = vktest::CWindowManagerSettleMs)
    {
        QRect Frame;
        (void)QTest::qWaitFor([&] {
            if (!vktest::Framed(Window))
                return false;
            Frame = vktest::FrameOnTheServer(Window);
            return Wanted(Frame);
        }, TimeoutMs);
        // What the window shows follows its new size in the same round.
        QApplication::processEvents();
        return vktest::Framed(Window) ? vktest::FrameOnTheServer(Window) : Frame;
    }

    // Faults of what the user must see of the window within Area: the status
    // bar's version, the toolbar's close button and, with a request open, its
    // page list and paper.
    static QStringList HiddenParts(TForm1 &Main, const QRect &Area)
    {
        QStringList Faults;
        const auto Check = [&](const QWidget *W, const QString &What) {
            if (!W || !W->isVisible())
                Faults << What + u" is not shown"_s;
            else if (!Area.contains(GlobalRect(W)) || W->width() <= 0 || W->height() <= 0)
                Faults << What + u" at "_s + QString::fromStdString(Describe(GlobalRect(W))) + u" is not whole in "_s
                              + QString::fromStdString(Describe(Area));
        };
        Check(Main.findChild<QLabel *>(u"StatusPanel1"_s), u"the status bar's version"_s);
        QToolBar *Bar = Main.findChild<QToolBar *>(u"ToolBar1"_s);
        QAction *Close = Main.findChild<QAction *>(u"ActFileClose"_s);
        Check(Bar && Close ? Bar->widgetForAction(Close) : nullptr, u"the toolbar's close button"_s);
        if (TvkVisualDocument *Host = Main.VisualDocument(); Host && Host->vkVisualFirmDoc()) {
            auto *Request = dynamic_cast<TvkVisualFirmDoc *>(Host->vkVisualFirmDoc()->Widget());
            if (Request && Request->isVisible()) {
                Check(Request->ListView1, u"the page list"_s);
                Check(Request->GetPaper(), u"the paper"_s);
                // The list as wide as it is laid out, the paper beside it with room to show.
                if (Request->ListView1->width() < 300 || Request->GetPaper()->width() < 300)
                    Faults << u"the page list (%1 px) or the paper (%2 px) is squeezed"_s.arg(Request->ListView1->width())
                                  .arg(Request->GetPaper()->width());
            }
        }
        // Nothing in the window asks for more room than the window has.
        if (const QSize Needed = Main.layout()->minimumSize(); Needed.width() > Main.width() || Needed.height() > Main.height())
            Faults << u"the window's layout needs %1x%2, it has %3x%4"_s.arg(Needed.width()).arg(Needed.height())
                          .arg(Main.width()).arg(Main.height());
        return Faults;
    }

    // Maximised, the window's frame fills the free Area; restored and dragged
    // smaller than it may be, its frame is Smallest; what the user needs of it
    // is to be seen at either size.
    static void ExpectWholeMaximisedAndAtItsSmallest(TForm1 &Main, const QRect &Area, const QSize &Smallest)
    {
        {
            SCOPED_TRACE("maximised");
            const QRect Frame = SettledFrame(Main, [&](const QRect &F) { return F == Area; });
            EXPECT_EQ(Describe(Frame), Describe(Area)) << "the maximised window's frame does not fill the screen's free area";
            EXPECT_EQ(HiddenParts(Main, Area).join(u"; "_s).toStdString(), "");
        }
        {
            SCOPED_TRACE("restored and made as small as it goes");
            Main.showNormal();
            // Dragged smaller than it may be, to the free area's top left corner;
            // again while the window manager has not restored it yet.
            const QRect Wanted(Area.topLeft(), Smallest);
            QRect Frame;
            QElapsedTimer Clock;
            Clock.start();
            while (Frame != Wanted && Clock.elapsed() < vktest::CWindowManagerSettleMs) {
                const QMargins Margins = Main.windowHandle()->frameMargins();
                Main.setGeometry(QRect(Area.topLeft() + QPoint(Margins.left(), Margins.top()), QSize(200, 150)));
                Frame = SettledFrame(Main, [&](const QRect &F) { return F == Wanted; }, 1000);
            }
            EXPECT_EQ(Describe(Frame), Describe(Wanted)) << "the whole window at its smallest";
            EXPECT_TRUE(Area.contains(Frame));
            EXPECT_EQ(HiddenParts(Main, Area).join(u"; "_s).toStdString(), "");
        }
    }
};

} // namespace

// The program opens maximised on the smallest screen it is made for and on a
// laptop's wide one, with a request and a founding document open; the user then
// restores it and drags it as small as it goes.
TEST_F(MainWindowScreenTest, TheWholeWindowStandsOnTheScreenMaximisedAndAtItsSmallest)
{
    const QRect Area = Available();
    ASSERT_GE(Area.width(), CSmallestScreen.width());
    ASSERT_GE(Area.height(), CSmallestScreen.height());

    TForm1 Main;
    Main.setWindowTitle(QApplication::applicationName());
    Main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main, vktest::CWindowManagerSettleMs));
    QApplication::setActiveWindow(&Main);
    const QString Request = SavedRequest();
    const QString Founding = SavedFoundingDocument(tlotKftTársaságiSzerződés, 2);
    ASSERT_FALSE(Request.isEmpty());
    ASSERT_FALSE(Founding.isEmpty());
    // The request opened last stands in front: its page list and paper are to be seen.
    Main.ActFileOpenAccept(Founding);
    Main.ActFileOpenAccept(Request);
    ASSERT_NE(Main.VisualDocument(), nullptr);
    ASSERT_NE(Main.VisualDocument()->vkVisualFirmDoc(), nullptr);
    ASSERT_EQ(Main.VisualDocument()->ActivePage(), Main.VisualDocument()->TabSheet1);

    ExpectWholeMaximisedAndAtItsSmallest(Main, Area, CSmallestScreen);

    for (IvkDocumentWindow *Document : {Main.VisualDocument()->vkVisualFirmDoc(), Main.VisualDocument()->vkVisualLODoc()})
        if (Document)
            Document->StoreCurrentXML();
    Main.close();
}

// A panel along the bottom of the screen takes part of its height: maximised,
// the window fills what is left, and it can be made as low as that.
TEST_F(MainWindowScreenTest, APanelLeavesTheWindowTheRestOfTheScreen)
{
    TPanel Panel;
    ASSERT_NO_FATAL_FAILURE(Panel.PlaceAlong(Qt::BottomEdge));
    const QRect Area = Available();

    TForm1 Main;
    Main.setWindowTitle(QApplication::applicationName());
    Main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main, vktest::CWindowManagerSettleMs));
    ExpectWholeMaximisedAndAtItsSmallest(Main, Area, CSmallestScreen.boundedTo(Area.size()));
    Main.close();
}

// The maximised window stays maximised while a panel comes, goes, comes back
// and moves to the top of the screen: each time the window manager fits it to
// the free area, and nothing of it lies under the panel or off the screen.
// Restored at the end, it is as small as the free area lets it be, no smaller.
TEST_F(MainWindowScreenTest, AMaximisedWindowStaysMaximisedWhenAPanelComesGoesOrMoves)
{
    TPanel Panel;
    ASSERT_NO_FATAL_FAILURE(Panel.PlaceAlong(Qt::BottomEdge));

    TForm1 Main;
    Main.setWindowTitle(QApplication::applicationName());
    Main.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main, vktest::CWindowManagerSettleMs));
    QApplication::setActiveWindow(&Main);

    struct TStep
    {
        const char *Name;
        std::function<void()> Do;
    };
    const TStep Steps[] = {
        {"maximised above a panel", [] {}},
        {"the panel removed", [&] { Panel.Remove(); }},
        {"the panel back at the bottom", [&] { Panel.PlaceAlong(Qt::BottomEdge); }},
        {"the panel moved to the top", [&] { Panel.PlaceAlong(Qt::TopEdge); }},
        {"the panel removed again", [&] { Panel.Remove(); }},
    };
    for (const TStep &Step : Steps) {
        SCOPED_TRACE(Step.Name);
        ASSERT_NO_FATAL_FAILURE(Step.Do());
        const QRect Area = Available();
        const auto Maximised = [&](const QRect &Frame) { return Main.isMaximized() && Frame == Area; };
        QRect Frame = SettledFrame(Main, Maximised);
        // A window that resizes itself does so once the free area has changed:
        // give it the time a window manager takes to answer, then look again.
        if (Maximised(Frame) && QTest::qWaitFor([&] { return !Maximised(vktest::FrameOnTheServer(Main)); }, 1000))
            Frame = SettledFrame(Main, Maximised, 1000);
        EXPECT_TRUE(Main.isMaximized()) << "the window left its maximised state";
        EXPECT_EQ(Describe(Frame), Describe(Area)) << "the maximised window's frame does not fill the screen's free area";
        EXPECT_EQ(HiddenParts(Main, Area).join(u"; "_s).toStdString(), "");
        if (HasFailure())
            break;
    }

    ASSERT_NO_FATAL_FAILURE(Panel.PlaceAlong(Qt::BottomEdge));
    const QRect Area = Available();
    ExpectWholeMaximisedAndAtItsSmallest(Main, Area, CSmallestScreen.boundedTo(Area.size()));
    Main.close();
}
