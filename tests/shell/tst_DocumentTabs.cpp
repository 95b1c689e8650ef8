// Ctrl+Tab and Ctrl+Shift+Tab in the main window: with a request and a
// contract template or founding document open they go from one document to
// the other and back, each time showing a document whose tab is the selected,
// visible one, with the keyboard focus in it; with one document open they
// leave it in front. Every key goes to the main window with a field of the
// document in front focused, in whatever order the two were opened.

#include "DocumentWindowsTest.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4TabControl.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using shelltest::COpenCases;
using TTabCase = shelltest::TOpenCase;

std::string NameOf(const QWidget *W)
{
    return W ? std::string(typeid(*W).name()) + " \"" + W->objectName().toStdString() + '"' : "none";
}

// A field of the window that the user can click into and type in.
QWidget *FieldOf(QWidget *Window)
{
    for (QWidget *W : Window->findChildren<QWidget *>()) {
        const auto *Edit = qobject_cast<QLineEdit *>(W);
        const auto *Memo = qobject_cast<QTextEdit *>(W);
        if ((Edit && !Edit->isReadOnly()) || (Memo && !Memo->isReadOnly()))
            if (W->isVisible() && W->isEnabled() && (W->focusPolicy() & Qt::ClickFocus))
                return W;
    }
    return nullptr;
}

class DocumentTabsTest : public shelltest::DocumentWindowsTest, public testing::WithParamInterface<TTabCase>
{
};

TEST_P(DocumentTabsTest, CtrlTabGoesFromDocumentToDocumentAndSelectsItsTab)
{
    const TTabCase &C = GetParam();
    TForm1 Main;
    Main.resize(1280, 900);
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    QApplication::setActiveWindow(&Main);

    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    ASSERT_TRUE(OpenThroughFileOpen(Main, {C.First, C.Second}, Documents)) << "a document did not open";
    TvkVisualDocument *Host = Main.VisualDocument();
    ASSERT_NE(Host, nullptr);
    TvkPageControl *Tabs = Host->PageControl();
    QTabBar *Bar = Tabs->tabBar();
    const bool Two = Documents.size() == 2;

    // The document whose page is in front, or nil (a page without one).
    const auto Shown = [&]() -> IvkDocumentWindow * {
        for (IvkDocumentWindow *Document : Documents)
            if (Tabs->currentWidget()->isAncestorOf(Document->Widget()))
                return Document;
        return nullptr;
    };
    ASSERT_EQ(Shown(), Documents.last()) << "the document opened last is in front";

    // Forwards round twice, then backwards round twice, as the window system
    // reports each key.
    struct TPress
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        const char *Name;
    };
    const TPress Forward{Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"};
    const TPress Backward{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"};
    int Step = 0;
    for (const TPress &Press : {Forward, Forward, Forward, Forward, Backward, Backward, Backward, Backward}) {
        ++Step;
        SCOPED_TRACE(std::string(Press.Name) + ", press " + std::to_string(Step));
        IvkDocumentWindow *Before = Shown();
        ASSERT_NE(Before, nullptr);
        QWidget *Field = FieldOf(Before->Widget());
        ASSERT_NE(Field, nullptr) << "no field to focus in the document in front";
        Field->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Field) << NameOf(QApplication::focusWidget());

        vktest::WindowKey(&Main, Press.Key, Press.Modifiers);
        QApplication::processEvents();

        IvkDocumentWindow *After = Shown();
        ASSERT_NE(After, nullptr) << "a page without a document came to the front: "
                                  << Tabs->currentWidget()->objectName().toStdString();
        EXPECT_EQ(After, Two ? Documents.at(Documents.indexOf(Before) ^ 1) : Before);
        EXPECT_TRUE(After->Widget()->isVisible());
        EXPECT_EQ(Bar->isVisible(), Two);
        if (Two) {
            EXPECT_EQ(Bar->currentIndex(), Tabs->indexOf(Tabs->currentWidget()));
            EXPECT_TRUE(Tabs->isTabVisible(Bar->currentIndex())) << "the selected tab is hidden";
        }
        EXPECT_TRUE(After->Widget()->isAncestorOf(QApplication::focusWidget()))
            << "the focus is not in the document shown: " << NameOf(QApplication::focusWidget());
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, DocumentTabsTest, testing::ValuesIn(COpenCases),
                         [](const testing::TestParamInfo<TTabCase> &Info) { return std::string(Info.param.Name); });

} // namespace
