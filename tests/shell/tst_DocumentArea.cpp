// The main window with two changed documents open: whatever the user does to
// the document tabs (the wheel over every tab, the arrow keys, Home and End
// on the focused tab bar, Ctrl+Tab and Ctrl+Shift+Tab), the page in front
// holds a document and its tab is the visible, selected one; Ctrl+S then
// saves the document in front and nothing else. Every input goes to the
// main window through the window system.

#include "DocumentWindowsTest.h"

#include "framework/widgets/Uvk4TabControl.h"
#include "support/WindowInput.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace shelltest;

struct TAreaCase
{
    const char *Name;
    TDocKind Second; // beside a request
};

void PrintTo(const TAreaCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

const TAreaCase CAreaCases[] = {
    {"RequestAndFoundingDocument", kdFounding},
    {"RequestAndTemplate", kdTemplate},
};

class DocumentAreaTest : public DocumentWindowsManagedTest, public testing::WithParamInterface<TAreaCase>
{
};

// A letter typed into the first free line edit of the document's paper, so
// that it counts as changed.
void ChangeDocument(TForm1 &Main, IvkDocumentWindow &Document)
{
    auto *Paper = qobject_cast<QAbstractScrollArea *>(Document.DocumentPaper());
    ASSERT_NE(Paper, nullptr);
    QWidget *Field = FieldInView(*Paper, false);
    ASSERT_NE(Field, nullptr) << "no line edit to type into";
    Field->setFocus(Qt::MouseFocusReason);
    vktest::WindowType(&Main, QStringLiteral("q"));
    ASSERT_TRUE(TextOf(Field).contains(QLatin1Char('q')));
    Paper->verticalScrollBar()->setValue(0);
}

TEST_P(DocumentAreaTest, NoWayOfChangingTheDocumentInFrontBringsUpAnEmptyPage)
{
    const TAreaCase &C = GetParam();
    TForm1 Main;
    Main.resize(1280, 900);
    ASSERT_TRUE(ShowActive(Main));

    QList<IvkDocumentWindow *> Documents;
    const auto Close = ClosedWithoutQuestions(Main, Documents);
    ASSERT_TRUE(OpenThroughFileOpen(Main, {kdRequest, C.Second}, Documents)) << "a document did not open";
    TvkVisualDocument *Host = Main.VisualDocument();
    ASSERT_NE(Host, nullptr);
    TvkPageControl *Tabs = Host->PageControl();
    QTabBar *Bar = Tabs->tabBar();
    ASSERT_TRUE(Bar->isVisible());
    for (IvkDocumentWindow *Document : Documents) {
        Tabs->setCurrentWidget(Document->Widget()->parentWidget());
        ChangeDocument(Main, *Document);
        if (HasFatalFailure())
            return;
    }

    // The document in front, or nil when the page in front holds none; a
    // failure names what the user would see.
    const auto Front = [&]() -> IvkDocumentWindow * {
        for (IvkDocumentWindow *Document : Documents)
            if (Tabs->currentWidget() && Tabs->currentWidget()->isAncestorOf(Document->Widget()))
                return Document;
        return nullptr;
    };
    const auto CheckFront = [&](const std::string &What) {
        SCOPED_TRACE(What);
        IvkDocumentWindow *Shown = Front();
        ASSERT_NE(Shown, nullptr) << "a page without a document came to the front: "
                                  << (Tabs->currentWidget() ? Tabs->currentWidget()->objectName().toStdString() : "none");
        EXPECT_TRUE(Shown->Widget()->isVisible());
        EXPECT_EQ(Bar->currentIndex(), Tabs->currentIndex()) << "the selected tab is not the page in front";
        EXPECT_TRUE(Tabs->isTabVisible(Bar->currentIndex())) << "the selected tab is hidden";
        EXPECT_TRUE(Bar->tabRect(Bar->currentIndex()).intersects(Bar->rect())) << "the selected tab is off the bar";
    };
    CheckFront("opened");

    // The wheel, both ways, over every tab the bar shows.
    for (int Tab = 0; Tab < Bar->count(); ++Tab) {
        if (!Tabs->isTabVisible(Tab))
            continue;
        const QPoint At = Bar->tabRect(Tab).center();
        for (const int Delta : {120, 120, 120, -120, -120, -120, -120, -120, -120, 120, 120, 120}) {
            vktest::WindowWheel(Bar, At, Delta);
            QApplication::processEvents();
            CheckFront("wheel " + std::to_string(Delta) + " over tab " + std::to_string(Tab));
            if (HasFatalFailure())
                return;
        }
    }

    // The keys of the focused tab bar, and the page control's own.
    struct TPress
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        const char *Name;
    };
    const TPress Presses[] = {
        {Qt::Key_Left, Qt::NoModifier, "Left"},       {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},       {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},           {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},       {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_End, Qt::NoModifier, "End"},         {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},         {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    };
    for (const TPress &Press : Presses) {
        Bar->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Bar) << FocusName();
        vktest::WindowKey(&Main, Press.Key, Press.Modifiers);
        QApplication::processEvents();
        CheckFront(Press.Name);
        if (HasFatalFailure())
            return;
    }

    // Ctrl+S saves the document in front, and only that one.
    IvkDocumentWindow *Saved = Front();
    IvkDocumentWindow *Other = Documents.at(Documents.indexOf(Saved) ^ 1);
    const QByteArray SavedBefore = FileBytes(Saved->Filename());
    const QByteArray OtherBefore = FileBytes(Other->Filename());
    ASSERT_FALSE(SavedBefore.isEmpty());
    Bar->setFocus(Qt::TabFocusReason);
    vktest::WindowKey(&Main, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(FileBytes(Saved->Filename()), SavedBefore) << "the document in front was not written";
    EXPECT_EQ(FileBytes(Other->Filename()), OtherBefore) << "the document behind was written";
    EXPECT_FALSE(Saved->vkDocument()->IsDocumentModified());
    EXPECT_TRUE(Other->vkDocument()->IsDocumentModified()) << "the change behind was lost";
    EXPECT_EQ(Front(), Saved);
}

INSTANTIATE_TEST_SUITE_P(Pairs, DocumentAreaTest, testing::ValuesIn(CAreaCases),
                         [](const testing::TestParamInfo<TAreaCase> &Info) { return CaseName(Info.param.Name); });

} // namespace
