// The paging keys and the wheel in the program's three document windows, each
// document opened through File > Open and a field focused by a click: every
// key moves the paper by its own step, whatever control has the focus, the
// focus stays in the field, and a letter typed afterwards reaches it.

#include "DocumentWindowsTest.h"

#include "contract/editor/UVisualSZMDoc.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "founding/editor/UVisualLODoc.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <typeinfo>

using namespace Qt::StringLiterals;
using shelltest::CaseName;
using shelltest::FieldInView;
using shelltest::FocusName;
using shelltest::TextOf;

namespace {

enum TWindowKind { wkContract, wkFounding, wkRequest };

struct TPagingCase
{
    const char *Name;
    TWindowKind Kind;
    const char16_t *Fixture; // under tests/fixtures; none: a generated request
    bool Memo;               // a memo focused, else a line edit
};

const TPagingCase CPagingCases[] = {
    {"Kft template, memo", wkContract, u"contract/filled-1.xml", true},
    {"Kft template, line edit", wkContract, u"contract/filled-1.xml", false},
    {"Bt template, memo", wkContract, u"contract/filled-3.xml", true},
    {"Zrt template, line edit", wkContract, u"contract/filled-6.xml", false},
    {"Zrt template, memo", wkContract, u"contract/filled-6.xml", true},
    {"Kft founding document, memo", wkFounding, u"founding/kft-full.xml", true},
    {"Zrt founding document, line edit", wkFounding, u"founding/zrt-full.xml", false},
    {"Kft registration request, memo", wkRequest, nullptr, true},
    {"Kft registration request, line edit", wkRequest, nullptr, false},
};

// The step of Page Up and Page Down: three quarters of the document window's
// height, rounded on the template and founding windows, cut on the request's.
int PageStep(TWindowKind Kind, int WindowHeight)
{
    return Kind == wkRequest ? WindowHeight * 3 / 4 : (WindowHeight * 3 + 2) / 4;
}

// How far one notch of the wheel towards the user moves the paper.
int WheelStep(TWindowKind Kind)
{
    return Kind == wkRequest ? 60 : 240;
}

QAbstractScrollArea *PaperOf(TWindowKind Kind, QWidget *Window)
{
    switch (Kind) {
    case wkContract:
        return static_cast<TvkVisualSZMDoc *>(Window)->Paper();
    case wkFounding:
        return static_cast<TvkVisualLODoc *>(Window)->OiletPaperLO;
    case wkRequest:
        break;
    }
    return static_cast<TvkVisualFirmDoc *>(Window)->GetPaper();
}

// The program's main window with the three document windows registered.
class PagingWindowTest : public shelltest::DocumentWindowsTest
{
protected:
    // Shows the main window and opens File through File > Open; the document's
    // window, or nil when it did not open.
    IvkDocumentWindow *OpenInMainWindow(TForm1 &Main, TWindowKind Kind, const QString &File)
    {
        Main.resize(1280, 900);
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

class DocumentPagingTest : public PagingWindowTest, public testing::WithParamInterface<TPagingCase>
{
};

TEST_P(DocumentPagingTest, PagingKeysAndWheelMoveThePaperAndLeaveTheFocusInTheField)
{
    const TPagingCase &C = GetParam();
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
    QAbstractScrollArea *Paper = PaperOf(C.Kind, Window);
    ASSERT_NE(Paper, nullptr);
    QScrollBar *Bar = Paper->verticalScrollBar();

    QWidget *Field = FieldInView(*Paper, C.Memo);
    ASSERT_NE(Field, nullptr) << "no such field on the paper";
    vktest::WindowClick(Field, Field->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), Field) << FocusName();
    const QString Before = TextOf(Field);

    const int Step = PageStep(C.Kind, Window->height());
    ASSERT_GT(Bar->maximum(), 2 * Step) << "the document must be longer than two screens";
    const auto Press = [&](int Key, Qt::KeyboardModifiers Modifiers, int Expected, const char *What) {
        SCOPED_TRACE(What);
        vktest::WindowKey(Field, Key, Modifiers);
        QApplication::processEvents();
        EXPECT_EQ(Bar->value(), Expected);
        EXPECT_EQ(QApplication::focusWidget(), Field) << FocusName();
    };

    // Page Down to the end, one step at a time.
    for (int Steps = 0; Bar->value() < Bar->maximum() && Steps < 100 && !HasFailure(); ++Steps)
        Press(Qt::Key_PageDown, Qt::NoModifier, std::min(Bar->value() + Step, Bar->maximum()), "Page Down");
    EXPECT_EQ(Bar->value(), Bar->maximum());
    Press(Qt::Key_Home, Qt::ControlModifier, 0, "Ctrl+Home");
    Press(Qt::Key_End, Qt::ControlModifier, Bar->maximum(), "Ctrl+End");
    Press(Qt::Key_PageUp, Qt::NoModifier, Bar->maximum() - Step, "Page Up");
    Press(Qt::Key_Home, Qt::ControlModifier, 0, "Ctrl+Home again");

    // One notch of the wheel over the paper.
    vktest::WindowWheel(Paper->viewport(), Paper->viewport()->rect().center(), -120);
    QApplication::processEvents();
    EXPECT_EQ(Bar->value(), WheelStep(C.Kind));
    EXPECT_EQ(QApplication::focusWidget(), Field) << FocusName();

    // A letter typed now goes into the field, which comes into view.
    vktest::WindowType(Field, u"x"_s);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Field) << FocusName();
    EXPECT_EQ(TextOf(Field).size(), Before.size() + 1);
    EXPECT_TRUE(TextOf(Field).contains(u'x'));
    EXPECT_TRUE(Paper->viewport()->rect().intersects(QRect(Field->mapTo(Paper->viewport(), QPoint()), Field->size())));
}

void PrintTo(const TPagingCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

INSTANTIATE_TEST_SUITE_P(Windows, DocumentPagingTest, testing::ValuesIn(CPagingCases),
                         [](const testing::TestParamInfo<TPagingCase> &Info) { return CaseName(Info.param.Name); });

// Documents whose last chapters are first shown by the step to the end: their
// memos take their height then, and the range grows as the paper moves.
struct TEndCase
{
    const char *Name;
    TWindowKind Kind;
    const char16_t *Fixture; // under tests/fixtures; none: a generated document
    TLOType Form;            // of a generated founding document
    bool Memo;               // a memo focused, else a line edit
    bool PageDown;           // Page Down onto the end, else Ctrl+End
};

const TEndCase CEndCases[] = {
    {"Bt founding document, memo", wkFounding, nullptr, tlotBtTársaságiSzerződés, true, false},
    {"Kft founding document, memo", wkFounding, nullptr, tlotKftTársaságiSzerződés, true, false},
    {"Kft founding document, line edit", wkFounding, nullptr, tlotKftTársaságiSzerződés, false, false},
    {"Kft founding document, Page Down", wkFounding, nullptr, tlotKftTársaságiSzerződés, true, true},
    {"one-member Kft founding document, memo", wkFounding, nullptr, tlotEgyszemélyesKftAlapítóOkirat, true, false},
    {"Zrt founding document, line edit", wkFounding, nullptr, tlotZrtAlapszabály, false, false},
    {"one-member Zrt founding document, memo", wkFounding, nullptr, tlotEgyszemélyesZrtAlapszabály, true, false},
    {"Kkt founding document, line edit", wkFounding, nullptr, tlotKKTTársaságiSzerződés, false, false},
    {"Ec founding document, memo", wkFounding, nullptr, tlotEgyéniCégAlapítóOkirat, true, false},
    {"executor's office founding document, memo", wkFounding, nullptr, tlotVégrehajtóiIrodaAlapítóOkirat, true, false},
    {"one-member executor's office founding document, line edit", wkFounding, nullptr,
     tlotEszVégrehajtóiIrodaAlapítóOkirat, false, false},
    {"Kft template, memo", wkContract, u"contract/filled-1.xml", tlotUnknown, true, false},
    {"one-member Kft template, line edit", wkContract, u"contract/filled-2.xml", tlotUnknown, false, false},
    {"Zrt template, Page Down", wkContract, u"contract/filled-6.xml", tlotUnknown, true, true},
    {"Kft registration request, memo", wkRequest, nullptr, tlotUnknown, true, false},
};

class DocumentEndTest : public PagingWindowTest, public testing::WithParamInterface<TEndCase>
{
};

TEST_P(DocumentEndTest, AStepToTheEndLeavesThePaperAtTheEndOfItsFinalRange)
{
    const TEndCase &C = GetParam();
    const QString File = C.Fixture               ? QStringLiteral(VK_FIXTURES_DIR "/") + QString::fromUtf16(C.Fixture)
                         : C.Kind == wkFounding ? SavedFoundingDocument(C.Form, 5)
                                                : SavedRequest();
    ASSERT_FALSE(File.isEmpty());

    TForm1 Main;
    IvkDocumentWindow *Document = OpenInMainWindow(Main, C.Kind, File);
    ASSERT_NE(Document, nullptr);
    const auto Close = qScopeGuard([&] {
        Document->StoreCurrentXML(); // closed without the save question
        Main.close();
    });
    QAbstractScrollArea *Paper = PaperOf(C.Kind, Document->Widget());
    ASSERT_NE(Paper, nullptr);
    QScrollBar *Bar = Paper->verticalScrollBar();
    QWidget *Field = FieldInView(*Paper, C.Memo);
    ASSERT_NE(Field, nullptr) << "no such field on the paper";
    vktest::WindowClick(Field, Field->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), Field) << FocusName();
    ASSERT_LT(Bar->value(), Bar->maximum() / 2) << "the field must stand near the top";

    if (C.PageDown) {
        const int Step = PageStep(C.Kind, Document->Widget()->height());
        for (int Steps = 0; Steps < 100; ++Steps) {
            const bool OntoTheEnd = Bar->value() + Step >= Bar->maximum();
            vktest::WindowKey(Field, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::processEvents();
            if (OntoTheEnd)
                break;
        }
    } else {
        vktest::WindowKey(Field, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
    }
    EXPECT_EQ(Bar->value(), Bar->maximum()) << "the end of the range moved on after the step";
    EXPECT_EQ(QApplication::focusWidget(), Field) << FocusName();
    // The document's last stripe stands whole in view.
    int LastBottom = 0;
    if (auto *Oilet = qobject_cast<TOiletPaper *>(Paper)) {
        const QList<TvkStripe *> Stripes = Oilet->GetStripes();
        ASSERT_FALSE(Stripes.isEmpty());
        LastBottom = Stripes.last()->geometry().bottom() + 1;
    } else {
        auto *Pages = static_cast<TvkPaper *>(Paper);
        LastBottom = Pages->DisplayedBottomPositionOf(Pages->GetStripeReferenceList().Last());
    }
    EXPECT_LE(LastBottom, Paper->viewport()->height());
}

void PrintTo(const TEndCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

INSTANTIATE_TEST_SUITE_P(Windows, DocumentEndTest, testing::ValuesIn(CEndCases),
                         [](const testing::TestParamInfo<TEndCase> &Info) { return CaseName(Info.param.Name); });

} // namespace
