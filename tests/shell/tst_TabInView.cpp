// Tab and Shift+Tab bring the field they reach into the paper's view with its
// start: on the smallest screen the program is made for, with the main window
// maximised under a window manager, every field and check box of a change
// request that the keyboard reaches stands in the view with its left edge (a
// check box's box and the first letters of its caption) and its top. A wide
// check box used to be scrolled so far sideways that its box and its caption's
// start left the view: the user could not see what Space would tick.
//
// ctest runs these cases on a virtual X server of 1024 × 768 pixels of their
// own; the suite starts openbox there.

#include "DocumentWindowsTest.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4Paper.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <typeinfo>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The control, its caption's start and where it stands in the view, named for a failure.
std::string Describe(const QWidget *W, const QRect &InView)
{
    std::ostringstream Out;
    Out << typeid(*W).name();
    if (const auto *Box = dynamic_cast<const TCRBase *>(W))
        Out << " \"" << Box->GetCaption().left(40).toStdString() << '"';
    Out << " at " << InView.x() << ',' << InView.y() << ' ' << InView.width() << 'x' << InView.height();
    return Out.str();
}

class TabInViewTest : public DocumentWindowsManagedTest
{
};

// From the first field Tab goes over every field of the request and out of
// the paper; Shift+Tab then comes back in at the last field and goes over
// every field back to the first. After each key the field that has the focus
// stands in the view with its left edge and its top.
TEST_F(TabInViewTest, EveryFieldTabReachesInAChangeRequestStandsInTheViewWithItsStart)
{
    TForm1 Main;
    Main.setWindowTitle(QApplication::applicationName());
    Main.showMaximized();
    ASSERT_TRUE(ShowActive(Main));
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main.isMaximized() && vktest::FrameOnTheServer(Main) == Area; },
                                vktest::CWindowManagerSettleMs))
        << "the window is not maximised";

    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    const QString File = SavedRequest(dtChange, 1, false);
    ASSERT_FALSE(File.isEmpty());
    Main.ActFileOpenAccept(File);
    ASSERT_NE(Main.VisualDocument(), nullptr);
    IvkDocumentWindow *Document = Main.VisualDocument()->vkVisualFirmDoc();
    ASSERT_NE(Document, nullptr);
    Documents << Document;
    TvkPaper *Paper = static_cast<TvkVisualFirmDoc *>(Document->Widget())->GetPaper();
    QWidget *View = Paper->viewport();
    QApplication::processEvents();
    ASSERT_LT(View->width(), 700) << "the view is wide enough for every field: the case shows nothing";

    const auto OnPaper = [&] {
        QWidget *F = QApplication::focusWidget();
        return F && View->isAncestorOf(F);
    };
    QStringList Faults;
    int Reached = 0;
    int CheckBoxes = 0;
    const auto Walk = [&](bool Forward) {
        // At most this many keys: far more than the request's fields.
        for (int Key = 0; Key < 2000; ++Key) {
            vktest::WindowKey(&Main, Forward ? Qt::Key_Tab : Qt::Key_Backtab,
                              Forward ? Qt::NoModifier : Qt::ShiftModifier);
            QApplication::processEvents();
            if (!OnPaper())
                return;
            ++Reached;
            const QWidget *Field = QApplication::focusWidget();
            if (dynamic_cast<const TCRBase *>(Field))
                ++CheckBoxes;
            const QRect InView(Field->mapTo(View, QPoint()), Field->size());
            const bool LeftEdgeIn = InView.left() >= 0 && InView.left() < View->width();
            const bool TopIn = InView.top() >= 0 &&
                (InView.height() > View->height() ? InView.top() < View->height() : InView.bottom() < View->height());
            if ((!LeftEdgeIn || !TopIn) && Faults.size() < 20)
                Faults << QString::fromStdString(std::string(Forward ? "Tab" : "Shift+Tab") + " reached " +
                                                 Describe(Field, InView) + ", the view being " +
                                                 std::to_string(View->width()) + 'x' + std::to_string(View->height()));
        }
        Faults << (Forward ? u"Tab"_s : u"Shift+Tab"_s) + u" does not leave the paper"_s;
    };

    // After File > Open the keyboard is on the paper: the first Tab reaches its first field.
    Walk(true);
    ASSERT_GT(Reached, 20);
    const int Forward = Reached;
    // From the toolbar, Shift+Tab goes round into the paper at its last field.
    Walk(false);
    EXPECT_GT(CheckBoxes, 10);
    EXPECT_GE(Reached, 2 * Forward - 2) << "Shift+Tab reached fewer fields than Tab";
    EXPECT_TRUE(Faults.isEmpty()) << Reached << " fields reached\n" << Faults.join(u'\n').toStdString();
}

} // namespace
