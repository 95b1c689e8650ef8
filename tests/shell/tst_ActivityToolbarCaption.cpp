// The toolbar that copies an activity of the open request reads whole: the
// width of its caption in its font fits the part of its button that draws it,
// and that part stands whole within the toolbar, the document area and the
// screen. In a Kft founding document and in a sole trader's contract template,
// each beside a request, with the main window 1600 and 1024 pixels wide, the
// activity line near the top of the view and in its middle.
//
// ctest runs these cases offscreen, and once more on a virtual X server of its
// own (xvfb-run, 1600 pixels wide) where the suite starts openbox.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "contract/editor/Uvk4SZM_tevekenysegi_kor.h"
#include "contract/editor/Uvk4TEAORPicker.h"
#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LO_TEAOR.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <sstream>

using namespace Qt::StringLiterals;

namespace {

bool UnderWindowManager()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

int SettleMs()
{
    return UnderWindowManager() ? vktest::CWindowManagerSettleMs : 1000;
}

enum TDocument { dcFoundingKft, dcSoleTraderTemplate };

struct TCaptionCase
{
    const char *Name;
    TDocument Document;
    int Width; // of the main window, at most the screen's
};

void PrintTo(const TCaptionCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TCaptionCase CCaptionCases[] = {
    {"FoundingKftAt1600", dcFoundingKft, 1600},
    {"FoundingKftAt1024", dcFoundingKft, 1024},
    {"SoleTraderTemplateAt1600", dcSoleTraderTemplate, 1600},
    {"SoleTraderTemplateAt1024", dcSoleTraderTemplate, 1024},
};

QRect GlobalRect(const QWidget *W)
{
    return QRect(W->mapToGlobal(QPoint(0, 0)), W->size());
}

std::string Describe(const QRect &R)
{
    std::ostringstream Out;
    Out << R.x() << ',' << R.y() << ' ' << R.width() << 'x' << R.height();
    return Out.str();
}

// An activity line: the stripe, the text a click goes into, its toolbar.
struct TActivityLine
{
    QWidget *Stripe = nullptr;
    QWidget *Text = nullptr;
};

QList<TActivityLine> ActivityLines(QWidget *Window)
{
    QList<TActivityLine> Lines;
    for (QWidget *W : Window->findChildren<QWidget *>())
        if (auto *Founding = dynamic_cast<TvkLOTEAORTevekenysegiKor *>(W))
            Lines.append({Founding, Founding->vkmemTevekenysegiKorMegnevezes->viewport()});
        else if (auto *Template = dynamic_cast<TvkSZM_Tevekenysegi_kor_panel *>(W))
            Lines.append({Template, Template->vkMemo1->viewport()});
    return Lines;
}

TvkTEAORToolbar *ToolbarOf(QWidget *Stripe)
{
    if (auto *Founding = dynamic_cast<TvkLOTEAORTevekenysegiKor *>(Stripe))
        return Founding->Toolbar();
    return static_cast<TvkSZM_Tevekenysegi_kor_panel *>(Stripe)->TEAORToolbar();
}

// The first activity line brought Y pixels below the top of the view, or none.
TActivityLine LineAt(QWidget *Window, TOiletPaper *Paper, int Y)
{
    QScrollBar *Bar = Paper->verticalScrollBar();
    const auto TopOf = [Paper](const TActivityLine &Line) { return Line.Stripe->mapTo(Paper->viewport(), QPoint()).y(); };
    for (const TActivityLine &Line : ActivityLines(Window)) {
        // A chapter far from the view takes its place once shown.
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

// Empty when the caption reads whole: its width in the button's font fits the
// part of the button that the style draws the caption in, and that part lies
// whole within the toolbar, the document area and the screen.
std::string CaptionCut(const TvkTEAORToolbar *Toolbar, const QWidget *Area)
{
    const QToolButton *Button = Toolbar->sbtnLaunchTEAORPicker;
    QStyleOptionToolButton Option;
    Option.initFrom(Button);
    Option.text = Button->text();
    Option.toolButtonStyle = Button->toolButtonStyle();
    Option.subControls = QStyle::SC_ToolButton;
    Option.features = QStyleOptionToolButton::None;
    QStyle *Style = Button->style();
    const int Frame = Style->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, Button);
    const QRect Label = Style->subControlRect(QStyle::CC_ToolButton, &Option, QStyle::SC_ToolButton, Button)
                            .adjusted(Frame, Frame, -Frame, -Frame);
    const QRect Drawn(Button->mapToGlobal(Label.topLeft()), Label.size());
    const int Needed = QFontMetrics(Button->font()).horizontalAdvance(Button->text());

    std::ostringstream Out;
    if (Needed > Label.width())
        Out << "the caption needs " << Needed << " px in its font, the button draws it in " << Label.width() << " px";
    else if (!GlobalRect(Toolbar).contains(Drawn))
        Out << "the caption's space " << Describe(Drawn) << " is cut by the toolbar " << Describe(GlobalRect(Toolbar));
    else if (!GlobalRect(Area).contains(Drawn))
        Out << "the caption's space " << Describe(Drawn) << " is cut by the document area " << Describe(GlobalRect(Area));
    else if (!Area->screen()->availableGeometry().contains(Drawn))
        Out << "the caption's space " << Describe(Drawn) << " is off the screen";
    return Out.str();
}

class ActivityToolbarCaptionTest : public shelltest::DocumentWindowsManagedTest,
                                   public testing::WithParamInterface<TCaptionCase>
{
protected:
    // The main window Width pixels wide, within the screen's free width
    // (frame included) and not below the window's least size, most of the
    // screen's height, at the top left of the free area.
    static void PlaceMainWindow(TForm1 &Main, int Width)
    {
        const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
        const QMargins Frame = Main.windowHandle() ? Main.windowHandle()->frameMargins() : QMargins();
        const QSize Size = QSize(std::min(Area.width() - Frame.left() - Frame.right(), Width),
                                 Area.height() * 9 / 10 - Frame.top() - Frame.bottom())
                               .expandedTo(Main.minimumSize());
        const QRect Client(Area.topLeft() + QPoint(Frame.left(), Frame.top()), Size);
        Main.setGeometry(Client);
        QTest::qWaitFor([&] { return Main.geometry() == Client; }, SettleMs());
        QApplication::processEvents();
    }
};

TEST_P(ActivityToolbarCaptionTest, TheToolbarShowsItsWholeCaption)
{
    const TCaptionCase &C = GetParam();
    TForm1 Main;
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main, SettleMs()));
    if (UnderWindowManager())
        QTest::qWaitFor([&] { return vktest::Framed(Main); }, SettleMs());
    QApplication::setActiveWindow(&Main);
    PlaceMainWindow(Main, C.Width);

    const QString Request = SavedRequest();
    ASSERT_FALSE(Request.isEmpty());
    Main.ActFileOpenAccept(Request);
    if (C.Document == dcFoundingKft) {
        const QString Founding = SavedFoundingDocument(tlotKftTársaságiSzerződés, 4);
        ASSERT_FALSE(Founding.isEmpty());
        Main.ActFileOpenAccept(Founding);
    } else {
        // A Kft's request beside a sole trader's template: the program warns once.
        Messages.expect(QString::fromUtf16(SShowRequestTemplateFirmTypeDiffer));
        Main.ÚjSzerződésminta(vkSZMEc);
    }
    TvkVisualDocument *Host = Main.VisualDocument();
    ASSERT_NE(Host, nullptr);
    const auto Close = qScopeGuard([&] {
        for (IvkDocumentWindow *Document : {Host->vkVisualFirmDoc(), Host->vkVisualSZMDoc(), Host->vkVisualLODoc()})
            if (Document)
                Document->StoreCurrentXML();
        Main.close();
    });
    IvkDocumentWindow *Document = C.Document == dcFoundingKft ? Host->vkVisualLODoc() : Host->vkVisualSZMDoc();
    ASSERT_NE(Document, nullptr);
    QWidget *Window = Document->Widget();
    TOiletPaper *Paper = C.Document == dcFoundingKft ? static_cast<TvkVisualLODoc *>(Window)->OiletPaperLO
                                                     : static_cast<TvkVisualSZMDoc *>(Window)->Paper();

    for (const int Y : {2, Paper->viewport()->height() / 2}) {
        SCOPED_TRACE("activity line " + std::to_string(Y) + " px below the top of the view");
        // The focus out of the line, so that the click enters it anew.
        if (auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Window))
            Template->ListView1->setFocus(Qt::MouseFocusReason);
        else
            static_cast<TvkVisualLODoc *>(Window)->ListViewLO->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const TActivityLine Line = LineAt(Window, Paper, Y);
        ASSERT_NE(Line.Stripe, nullptr) << "no activity line can stand there";
        vktest::WindowClick(Line.Text, QPoint(20, Line.Text->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ToolbarOf(Line.Stripe) && ToolbarOf(Line.Stripe)->isVisible(); },
                                    SettleMs()))
            << "no toolbar on entering the activity";
        EXPECT_EQ(CaptionCut(ToolbarOf(Line.Stripe), Host), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, ActivityToolbarCaptionTest, testing::ValuesIn(CCaptionCases),
                         [](const testing::TestParamInfo<TCaptionCase> &Info) { return std::string(Info.param.Name); });

} // namespace
