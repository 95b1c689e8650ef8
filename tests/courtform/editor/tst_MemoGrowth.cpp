// Every line a court-form memo holds stands on screen: a text of several
// lines typed into a memo makes the memo, its block and its page as high as
// the text needs, what follows moves down, and the paper follows its pages;
// Backspaced away, the text gives back exactly the room it took, so the
// window stands as the saved document opens afresh.

#include "PageTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "support/EditSteps.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"

#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/UStripeReferenceList.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A firm's name that wraps in an organisation block, and two short lines: three
// lines in a page-wide memo, four or five in a block's.
const QString CLongText = u"Alfa Béta Ingatlanfejlesztő, Beruházó, Kereskedelmi, Szolgáltató és Vagyonkezelő "
                          u"Korlátolt Felelősségű Társaság végelszámolás alatt\nMásodik sor\nHarmadik sor"_s;

struct TMemoCase
{
    const char *Name;
    TDocumentType Kind;
    TFirmTypeID FirmTypeID;
    QStringList Classes; // the pages whose memos are typed into
};

// What the reader meets wrong on the pages in view: a memo whose text needs
// more room than it shows, texts over each other, and a paper that does not
// follow its pages.
QStringList ProblemsInView(TvkPaper &Paper)
{
    QApplication::processEvents();
    QStringList Problems = pagetest::PaperProblems(Paper);
    const TStripeReferenceObjectList &Displayed = Paper.GetDisplayedStripeReferences();
    for (int I = 0; I < Displayed.Count(); ++I) {
        TvkStripe *Page = Displayed.Items(I)->GetStripe();
        if (!Page || !Page->isVisible())
            continue;
        const QString Name = Page->ClassType()->Name + u": "_s;
        for (const QString &Problem : vktest::TextAreaFitProblems(Page)
                                          + vktest::OverlapProblems(Page, pagetest::PageTextBoxReaders()))
            Problems << Name + Problem;
    }
    return Problems;
}

// The caret to the end of Memo's text, then the words back to Original
// selected with Ctrl+Shift+Left and Backspaced away through the window.
bool BackspaceTo(TvkMemo *Memo, const QString &Original)
{
    QWindow *Window = Memo->window()->windowHandle();
    QTest::keyClick(Window, Qt::Key_End, Qt::ControlModifier);
    for (int Word = 0; Word < 60 && Memo->textCursor().selectionStart() > Original.size(); ++Word)
        QTest::keyClick(Window, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Window, Qt::Key_Backspace);
    while (Memo->toPlainText().size() > Original.size() && Memo->toPlainText().startsWith(Original))
        QTest::keyClick(Window, Qt::Key_Backspace);
    QApplication::processEvents();
    return Memo->toPlainText() == Original;
}

// One page of the window and the other, brought into view: its size and
// every control's place.
QStringList PageDifferences(TvkVisualFirmDoc &Edited, TvkVisualFirmDoc &Fresh, int Index)
{
    TStripeReference *A = Edited.GetPaper()->GetStripeReferenceList().Items(Index);
    TStripeReference *B = Fresh.GetPaper()->GetStripeReferenceList().Items(Index);
    const QString Name = u"page %1 (%2): "_s.arg(Index).arg(A->GetStripeClass()->Name);
    if (A->GetStripeClass() != B->GetStripeClass())
        return {Name + u"the fresh document has %1 here"_s.arg(B->GetStripeClass()->Name)};
    QStringList Lines;
    if (A->GetSize() != B->GetSize())
        Lines << u"%1x%2 high, fresh %3x%4"_s.arg(A->GetSize().width())
                     .arg(A->GetSize().height())
                     .arg(B->GetSize().width())
                     .arg(B->GetSize().height());
    for (TvkVisualFirmDoc *Window : {&Edited, &Fresh}) {
        TStripeReference *Reference = Window->GetPaper()->GetStripeReferenceList().Items(Index);
        Window->GetPaper()->VertScrollBy(Reference->GetPosition().y() - Window->GetPaper()->VertScrollPosition());
        QApplication::processEvents();
    }
    if (A->GetStripe() && B->GetStripe())
        Lines << vktest::PlaceDifferences(vktest::PlacesUnder(A->GetStripe()), vktest::PlacesUnder(B->GetStripe()));
    for (QString &Line : Lines)
        Line.prepend(Name);
    return Lines;
}

} // namespace

// Every page kind with memos, in both kinds of request and in the name
// reservation: into each memo of the page a text of three to five lines is
// pasted through the window and Backspaced away again. After each step every
// memo on the pages in view shows its whole text, no text covers another and
// the paper follows its pages; at the end each page stands as it does when
// the saved document is opened afresh.
TEST(MemoGrowth, EveryMemoShowsEveryLineAndGivesTheRoomBack)
{
    const TMemoCase Cases[] = {
        // The data sheet's name, rovats 2-4 and the main activity, the auditors'
        // organisation block (the pooled representatives' page holds one too),
        // predecessor, chamber, owner's representative, cross-border predecessor.
        {"registration Kft", dtRegistration, 7,
         {u"TvkAdatlap2"_s, u"TvkAlt2"_s, u"TvkAlt3"_s, u"TvkAlt4"_s, u"TvkAlt9Fixed"_s, u"TvkAlt13"_s, u"TvkAlt14"_s,
          u"TvkAlt16"_s, u"TvkAlt18"_s, u"TvkAlt54"_s, u"TvkAlt63"_s}},
        {"change Kft", dtChange, 7, {u"TvkAdatlap2"_s, u"TvkAlt2"_s, u"TvkAlt22"_s, u"TvkAlt64"_s}},
        {"change foreign branch (12)", dtChange, 11, {u"TvkCegf12_1"_s, u"TvkCegf12_2"_s}},
        {"registration commercial agency (17)", dtRegistration, 16,
         {u"TvkCegf17_1"_s, u"TvkCegf17_2"_s, u"TvkCegf17_3"_s}},
        {"registration bailiff's office (18)", dtRegistration, 17, {u"TvkCegf18_2"_s}},
        {"registration European grouping (19)", dtRegistration, 18, {u"TvkCegf19_2"_s}},
        {"registration European company (20)", dtRegistration, 19, {u"TvkCegf20_7"_s}},
        {"change foreign-seated grouping (22)", dtChange, 21, {u"TvkCegf22_1"_s}},
        {"registration European cooperative (23)", dtRegistration, 22, {u"TvkCegf23_1"_s}},
        {"name reservation", dtReservation, 0, {u"TvkAdatlap2"_s, u"TvkNevfogl1"_s}},
    };
    for (const TMemoCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto Window = pagetest::ShownNewRequest(Case.Kind, Case.FirmTypeID);
        QApplication::setActiveWindow(Window.get());
        QApplication::processEvents();
        TvkPaper &Paper = *Window->GetPaper();
        QStringList Faults;
        QSet<QString> Typed;
        QList<int> Visited;
        pagetest::VisitPages(*Window, Case.Classes, [&](int Index, TvkStripe &Page) {
            Visited << Index;
            const QString PageName = Page.ClassType()->Name;
            int N = 0;
            for (TvkMemo *Memo : Page.findChildren<TvkMemo *>()) {
                if (!Memo->isVisibleTo(&Page) || !Memo->isEnabled() || Memo->isReadOnly())
                    continue;
                const QString Name = u"%1 memo %2"_s.arg(PageName).arg(N++);
                const QString Original = Memo->toPlainText();
                const QPointer<TvkMemo> Guard(Memo);
                vktest::PasteAtEnd(Memo, CLongText);
                if (Memo->toPlainText() != Original + CLongText) {
                    Faults << Name + u": the text did not go in whole: «%1»"_s.arg(Memo->toPlainText());
                    continue;
                }
                const int Lines = pagetest::LaidOutLines(*Memo);
                if (Lines < 3 || Lines > 5)
                    Faults << Name + u": the text takes %1 lines"_s.arg(Lines);
                Typed << PageName;
                for (const QString &Problem : ProblemsInView(Paper))
                    Faults << Name + u" typed: "_s + Problem;
                if (!Guard || !BackspaceTo(Memo, Original)) {
                    Faults << Name + u": Backspace did not give back «%1»"_s.arg(Original);
                    continue;
                }
                for (const QString &Problem : ProblemsInView(Paper))
                    Faults << Name + u" Backspaced away: "_s + Problem;
            }
        });
        // Every page kind of the case was reached and typed into.
        for (const QString &Class : Case.Classes)
            EXPECT_TRUE(Typed.contains(Class)) << Class.toStdString();
        EXPECT_TRUE(Faults.isEmpty()) << Faults.mid(0, 25).join(u'\n').toStdString() << "\n(" << Faults.size()
                                      << " in all)";

        QTemporaryDir Dir;
        const QString Saved = Dir.filePath(u"saved.xml"_s);
        {
            vktest::GoOnPresenter GoOn;
            TvkVisualFirmDoc::SetSaveFileChooser([Saved](QWidget *, const QString &) { return Saved; });
            const bool SavedOk = Window->SaveFileAs();
            TvkVisualFirmDoc::SetSaveFileChooser({});
            ASSERT_TRUE(SavedOk);
        }
        TvkVisualFirmDoc Fresh;
        Fresh.resize(Window->size());
        Fresh.show();
        ASSERT_TRUE(Fresh.OpenFile(Saved));
        QApplication::processEvents();
        QStringList Differences;
        for (int Index : Visited)
            Differences << PageDifferences(*Window, Fresh, Index);
        EXPECT_TRUE(Differences.isEmpty()) << Differences.mid(0, 25).join(u'\n').toStdString();
    }
}
