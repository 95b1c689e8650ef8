// A press or a drag on the scroll bar of a document window's paper, a click on
// the paper where no control stands, and a press on the page list's scroll
// bar leave the keyboard focus in the field: the letter typed next goes into
// the field at its caret and into the document. With no field focused the
// same presses still let the paging keys page. The program's three document
// windows, opened through File > Open, on an X server under a window manager.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "founding/editor/UVisualLODoc.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/RectShape.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QListWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

enum TWindowKind { wkContract, wkFounding, wkRequest };

struct TFocusCase
{
    const char *Name;
    TWindowKind Kind;
    const char16_t *Fixture; // under tests/fixtures; none: a generated request
};

const TFocusCase CFocusCases[] = {
    {"Kft template", wkContract, u"contract/filled-1.xml"},
    {"Kft founding document", wkFounding, u"founding/kft-full.xml"},
    {"Kft registration request", wkRequest, nullptr},
};

// What the user does between two letters typed into the field.
enum TGesture { gPressOnTheBar, gDragOfTheBar, gClickOnEmptyPaper, gPressOnTheListsBar };

const char *GestureName(TGesture Gesture)
{
    switch (Gesture) {
    case gPressOnTheBar:
        return "a press and release on the scroll bar";
    case gDragOfTheBar:
        return "a drag of the scroll bar";
    case gClickOnEmptyPaper:
        return "a click on the paper where no control stands";
    case gPressOnTheListsBar:
        break;
    }
    return "a press and release on the page list's scroll bar";
}

// The middle of the bar's handle, in the bar's coordinates.
QPoint HandleCentre(const QScrollBar &Bar)
{
    QStyleOptionSlider Option;
    Option.initFrom(&Bar);
    Option.orientation = Bar.orientation();
    Option.minimum = Bar.minimum();
    Option.maximum = Bar.maximum();
    Option.sliderPosition = Bar.sliderPosition();
    Option.sliderValue = Bar.value();
    Option.singleStep = Bar.singleStep();
    Option.pageStep = Bar.pageStep();
    Option.upsideDown = Bar.invertedAppearance();
    if (Bar.orientation() == Qt::Horizontal)
        Option.state |= QStyle::State_Horizontal;
    return Bar.style()->subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, &Bar).center();
}

// A point of the sheet left of the stripes, where no control stands; null
// when every point there holds one.
QPoint EmptySpotOf(QAbstractScrollArea &Paper)
{
    QWidget *Viewport = Paper.viewport();
    for (int Y = Viewport->height() / 2; Y < Viewport->height(); Y += 20)
        for (int X = 10; X < 60; X += 10) {
            const QWidget *At = Viewport->childAt(X, Y);
            if (!At || dynamic_cast<const TShape *>(At))
                return {X, Y};
        }
    return {};
}

// The letters x the document holds (a typed letter may be stored as a capital).
qsizetype LettersX(IvkDocumentWindow &Document)
{
    const vk::xml::DocumentPtr Xml = Document.XMLDocument();
    return Xml ? Xml->toString().count(u'x', Qt::CaseInsensitive) : -1;
}

int CaretOf(const QWidget *Field)
{
    if (const auto *Memo = qobject_cast<const QTextEdit *>(Field))
        return Memo->textCursor().position();
    return static_cast<const QLineEdit *>(Field)->cursorPosition();
}

class ScrollBarFocusTest : public shelltest::DocumentWindowsTest, public testing::WithParamInterface<TFocusCase>
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }

    // Shows the main window and opens File through File > Open; the document's
    // window, or nil when it did not open.
    IvkDocumentWindow *OpenInMainWindow(TForm1 &Main, TWindowKind Kind, const QString &File)
    {
        // Low enough for the request's page list to scroll.
        Main.resize(1280, 700);
        Main.show();
        if (!QTest::qWaitForWindowExposed(&Main))
            return nullptr;
        QApplication::setActiveWindow(&Main);
        if (Kind == wkContract)
            Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        Main.ActFileOpenAccept(File);
        TvkVisualDocument *Host = Main.VisualDocument();
        if (!Host || !Host->IsDocumentOpen())
            return nullptr;
        return Kind == wkContract ? Host->vkVisualSZMDoc() : Kind == wkFounding ? Host->vkVisualLODoc() : Host->vkVisualFirmDoc();
    }
};

TEST_P(ScrollBarFocusTest, PressesOnTheBarsAndTheEmptyPaperLeaveTheFocusInTheField)
{
    const TFocusCase &C = GetParam();
    const QString File = C.Fixture ? QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf16(C.Fixture)
                                   : SavedRequest();
    ASSERT_FALSE(File.isEmpty());

    TForm1 Main;
    IvkDocumentWindow *Document = OpenInMainWindow(Main, C.Kind, File);
    ASSERT_NE(Document, nullptr);
    const auto Close = qScopeGuard([&] {
        Document->StoreCurrentXML(); // closed without the save question
        Main.close();
    });
    QWidget *Window = Document->Widget();
    QAbstractScrollArea *Paper = nullptr;
    QListWidget *List = nullptr;
    switch (C.Kind) {
    case wkContract:
        Paper = static_cast<TvkVisualSZMDoc *>(Window)->Paper();
        List = static_cast<TvkVisualSZMDoc *>(Window)->ListView1;
        break;
    case wkFounding:
        Paper = static_cast<TvkVisualLODoc *>(Window)->OiletPaperLO;
        List = static_cast<TvkVisualLODoc *>(Window)->ListViewLO;
        break;
    case wkRequest:
        Paper = static_cast<TvkVisualFirmDoc *>(Window)->GetPaper();
        List = static_cast<TvkVisualFirmDoc *>(Window)->ListView1;
        break;
    }
    ASSERT_NE(Paper, nullptr);
    QScrollBar *Bar = Paper->verticalScrollBar();
    ASSERT_TRUE(Bar->isVisible()) << "the document must be longer than a screen";
    // The request's page list is longer than the window; the others may fit.
    QScrollBar *ListBar = List->verticalScrollBar();
    const bool ListScrolls = ListBar->isVisible();
    if (C.Kind == wkRequest) {
        ASSERT_TRUE(ListScrolls) << "the page list must be longer than the window";
    }

    // No field has the focus: as opened, the lawyer list has it, and then
    // nothing. A click on the paper where no control stands, or a press on its
    // scroll bar, gives the paging keys to the document window.
    for (const bool Nothing : {false, true}) {
        SCOPED_TRACE(Nothing ? "nothing focused" : "as opened");
        if (QWidget *Focused = QApplication::focusWidget(); Nothing && Focused)
            Focused->clearFocus();
        Bar->setValue(0);
        if (Nothing) {
            vktest::WindowPress(Bar, HandleCentre(*Bar));
            vktest::WindowRelease(Bar, HandleCentre(*Bar));
        } else {
            const QPoint At = EmptySpotOf(*Paper);
            ASSERT_FALSE(At.isNull()) << "no empty spot on the paper";
            vktest::WindowClick(Paper->viewport(), At);
        }
        vktest::WindowKey(Paper, Qt::Key_PageDown);
        QApplication::processEvents();
        EXPECT_GT(Bar->value(), 0) << "Page Down pages";
    }

    for (const bool Memo : {false, true}) {
        SCOPED_TRACE(Memo ? "memo" : "line edit");
        Bar->setValue(0);
        QWidget *Field = shelltest::FieldInView(*Paper, Memo);
        ASSERT_NE(Field, nullptr) << "no such field on the paper";
        vktest::WindowClick(Field, Field->rect().center());
        ASSERT_EQ(QApplication::focusWidget(), Field) << shelltest::FocusName();

        for (const TGesture Gesture : {gPressOnTheBar, gDragOfTheBar, gClickOnEmptyPaper, gPressOnTheListsBar}) {
            if (Gesture == gPressOnTheListsBar && !ListScrolls)
                continue;
            SCOPED_TRACE(GestureName(Gesture));
            const QString Before = shelltest::TextOf(Field);
            const int Caret = CaretOf(Field);
            const qsizetype LettersBefore = LettersX(*Document);
            switch (Gesture) {
            case gPressOnTheBar:
            case gPressOnTheListsBar: {
                QScrollBar *Pressed = Gesture == gPressOnTheBar ? Bar : ListBar;
                const int Value = Pressed->value();
                const QPoint At = HandleCentre(*Pressed);
                vktest::WindowPress(Pressed, At);
                vktest::WindowRelease(Pressed, At);
                EXPECT_EQ(Pressed->value(), Value) << "a press on the handle moves nothing";
                break;
            }
            case gDragOfTheBar: {
                const int Value = Bar->value();
                const QPoint At = HandleCentre(*Bar);
                QWindow *Top = Main.windowHandle();
                vktest::WindowPress(Bar, At);
                QPoint To = At;
                for (int Step = 0; Step < 5; ++Step) {
                    To.ry() += 30;
                    QTest::mouseMove(Top, Bar->mapTo(&Main, To));
                }
                vktest::WindowRelease(Bar, To);
                EXPECT_GT(Bar->value(), Value) << "the drag moved the paper";
                break;
            }
            case gClickOnEmptyPaper: {
                const QPoint At = EmptySpotOf(*Paper);
                ASSERT_FALSE(At.isNull()) << "no empty spot on the paper";
                vktest::WindowClick(Paper->viewport(), At);
                break;
            }
            }
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), Field) << shelltest::FocusName();

            vktest::WindowType(Field, u"x"_s);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), Field) << shelltest::FocusName();
            EXPECT_EQ(shelltest::TextOf(Field).toLower(), QString(Before).insert(Caret, u'x').toLower());
            // A value may stand in more than one place of the document.
            EXPECT_GT(LettersX(*Document), LettersBefore) << "the letter reached the document";
            if (HasFailure())
                return;
        }
    }
}

void PrintTo(const TFocusCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

INSTANTIATE_TEST_SUITE_P(Windows, ScrollBarFocusTest, testing::ValuesIn(CFocusCases),
                         [](const testing::TestParamInfo<TFocusCase> &Info) { return shelltest::CaseName(Info.param.Name); });

} // namespace
