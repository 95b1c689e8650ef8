// Tab and Shift+Tab round the whole main window, as on a native form: with a
// request, a contract template or a founding document open alone, and with two
// documents of each pair, right after File > Open a Tab or two reach a field
// of the document in front; from the lawyer list in the toolbar Tab goes to
// the document tabs (when they show), the page list and into the paper, every
// key moving the focus; Shift+Tab retraces the same stops and goes on from the
// toolbar round to the document's end, and Tab from the document's last field
// comes back to the toolbar. Every key goes to the main window through the window system.

#include "DocumentWindowsTest.h"

#include "framework/widgets/ScreenTabOrder.h"
#include "framework/widgets/Uvk4TabControl.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace shelltest;

class WindowTabTest : public DocumentWindowsManagedTest, public testing::WithParamInterface<TOpenCase>
{
};

TEST_P(WindowTabTest, TabGoesRoundTheWholeWindowAndShiftTabRetracesIt)
{
    const TOpenCase &C = GetParam();
    TForm1 Main;
    Main.resize(1280, 900);
    ASSERT_TRUE(ShowActive(Main));

    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    const auto Tab = [&] {
        vktest::WindowKey(&Main, Qt::Key_Tab);
        QApplication::processEvents();
    };
    const auto ShiftTab = [&] {
        vktest::WindowKey(&Main, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
    };

    QComboBox *Lawyers = Main.LawyerCombo();
    ASSERT_NE(Lawyers, nullptr);
    IvkDocumentWindow *Front = nullptr;
    QWidget *Paper = nullptr;
    // Whether a field of the paper in front has the focus (not the paper itself).
    const auto InField = [&] {
        QWidget *F = QApplication::focusWidget();
        return F && F != Paper && Paper->isAncestorOf(F);
    };

    for (const TDocKind Kind : {C.First, C.Second}) {
        if (Kind == kdNone)
            continue;
        // The user last worked in the toolbar, as after choosing a lawyer.
        Lawyers->setFocus(Qt::MouseFocusReason);
        Front = OpenThroughFileOpen(Main, Kind);
        // The window lays out its tabs before the user's next key.
        QApplication::processEvents();
        ASSERT_NE(Front, nullptr) << "the document did not open";
        Documents.append(Front);
        Paper = Front->DocumentPaper();
        ASSERT_NE(Paper, nullptr);
        ASSERT_EQ(Main.VisualDocument()->FrontWindow(), Front);

        SCOPED_TRACE("right after File > Open");
        for (int Press = 1; Press <= 2 && !InField(); ++Press) {
            QWidget *Before = QApplication::focusWidget();
            Tab();
            EXPECT_NE(QApplication::focusWidget(), Before) << "Tab " << Press << " left the focus on " << FocusName();
        }
        ASSERT_TRUE(InField()) << "two Tabs did not reach a field of the document: " << FocusName();
    }
    const bool Two = Documents.size() == 2;
    QTabBar *Bar = Main.VisualDocument()->PageControl()->tabBar();
    QWidget *List = Front->DocumentPageList();
    ASSERT_NE(List, nullptr);

    // From the lawyer list on: the tabs (two documents), the page list, a field.
    Lawyers->setFocus(Qt::MouseFocusReason);
    QList<QWidget *> Lap{Lawyers};
    for (int Press = 1; Press <= 5 && !InField(); ++Press) {
        Tab();
        ASSERT_NE(QApplication::focusWidget(), Lap.last()) << "Tab " << Press << " left the focus where it was";
        Lap.append(QApplication::focusWidget());
    }
    ASSERT_TRUE(InField()) << "Tab did not reach the paper: " << FocusName();
    const QList<QWidget *> Expected = Two ? QList<QWidget *>{Lawyers, Bar, List, Lap.last()}
                                          : QList<QWidget *>{Lawyers, List, Lap.last()};
    const auto Names = [](const QList<QWidget *> &Stops) {
        std::string Text;
        for (const QWidget *W : Stops)
            Text += std::string(typeid(*W).name()) + " \"" + W->objectName().toStdString() + "\"; ";
        return Text;
    };
    EXPECT_EQ(Lap, Expected) << "went " << Names(Lap) << "instead of " << Names(Expected);

    // Shift+Tab retraces it.
    for (qsizetype I = Lap.size() - 2; I >= 0; --I) {
        ShiftTab();
        EXPECT_EQ(QApplication::focusWidget(), Lap.at(I)) << "Shift+Tab back to stop " << I << " gave " << FocusName();
    }
    ASSERT_EQ(QApplication::focusWidget(), Lawyers);

    // Round the end: Shift+Tab from the toolbar enters the document at its end.
    ShiftTab();
    ASSERT_TRUE(InField()) << "Shift+Tab from the toolbar did not reach the document: " << FocusName();
    // Tab from the document's last field reaches the toolbar, then the document again.
    auto *Area = qobject_cast<QAbstractScrollArea *>(Paper);
    ASSERT_NE(Area, nullptr);
    Area->verticalScrollBar()->setValue(Area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    const QList<QWidget *> Stops = vk::TabStopsInScreenOrder(Area->viewport());
    ASSERT_FALSE(Stops.isEmpty());
    Stops.last()->setFocus(Qt::MouseFocusReason);
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), Lawyers) << "Tab from the document's last field gave " << FocusName();
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), Lap.at(1)) << FocusName();
}

INSTANTIATE_TEST_SUITE_P(Documents, WindowTabTest, testing::ValuesIn(COpenCases),
                         [](const testing::TestParamInfo<TOpenCase> &Info) { return CaseName(Info.param.Name); });

} // namespace
