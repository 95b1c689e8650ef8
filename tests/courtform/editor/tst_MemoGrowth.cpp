// Every line a court-form memo holds stands on screen: a text of several
// lines typed into a memo makes the memo, its block and its page as high as
// the text needs, what follows moves down, and the paper follows its pages;
// Backspaced away, the text gives back exactly the room it took, so the
// window stands as the saved document opens afresh. Lines and frames drawn
// round what grows follow it.

#include "PageTestSupport.h"

#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"
#include "support/EditSteps.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"

#include "framework/model/Uvk4Document.h"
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

#include <functional>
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
    // A request of about that many entries, as the generator fills it, opened
    // from its file; an empty request when 0.
    int Entries = 0;
    // Of the pages of those classes, only those it holds true for (every one
    // when unset).
    std::function<bool(TvkStripe &)> Only = {};
};

// A page that shows an agent's or a minor's sheet.
bool HoldsASheet(TvkStripe &Page)
{
    return !pagetest::AgentSheetsOf(Page).isEmpty();
}

// A request filled by the generator with about Entries entries, saved in Dir
// and opened in a shown window of 1200 x 900.
std::unique_ptr<TvkVisualFirmDoc> ShownGeneratedRequest(TDocumentType Kind, TFirmTypeID FirmTypeID, int Entries,
                                                        const QTemporaryDir &Dir)
{
    const std::unique_ptr<TvkDocument> Document = URequestSamples::GenerateRequest(Kind, FirmTypeID, Entries, false);
    vk::xml::DocumentPtr Clean;
    const QString File = Dir.filePath(u"generated.xml"_s);
    if (!Uvk4XMLGenerator::ExportCleanCourtForm(*Document, Clean) || !Clean->saveToFile(File).isEmpty())
        return nullptr;
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 900);
    if (!Window->OpenFile(File))
        return nullptr;
    Window->show();
    return Window;
}

// Which controls lie over which on each page in view, by the frame showing it
// (a pooled frame may come to show another page).
using TOverlapsInView = QHash<QPair<const TStripeReference *, const TvkStripe *>, pagetest::TOverlaps>;

TOverlapsInView OverlapsInView(TvkPaper &Paper)
{
    QApplication::processEvents();
    TOverlapsInView Result;
    const TStripeReferenceObjectList &Displayed = Paper.GetDisplayedStripeReferences();
    for (int I = 0; I < Displayed.Count(); ++I)
        if (TvkStripe *Page = Displayed.Items(I)->GetStripe(); Page && Page->isVisible())
            Result.insert({Displayed.Items(I), Page}, pagetest::ControlOverlaps(Page));
    return Result;
}

// What the reader meets wrong on the pages in view: a memo whose text needs
// more room than it shows, texts over each other, a control come to lie over
// a line, frame or control it did not lie over Before, and a paper that does
// not follow its pages.
QStringList ProblemsInView(TvkPaper &Paper, const TOverlapsInView &Before)
{
    QApplication::processEvents();
    QStringList Problems = pagetest::PaperProblems(Paper);
    const TStripeReferenceObjectList &Displayed = Paper.GetDisplayedStripeReferences();
    for (int I = 0; I < Displayed.Count(); ++I) {
        TvkStripe *Page = Displayed.Items(I)->GetStripe();
        if (!Page || !Page->isVisible())
            continue;
        const QString Name = Page->ClassType()->Name + u": "_s;
        QStringList PageProblems = vktest::TextAreaFitProblems(Page)
                                 + vktest::OverlapProblems(Page, pagetest::PageTextBoxReaders());
        if (const auto Was = Before.constFind({Displayed.Items(I), Page}); Was != Before.cend())
            PageProblems << pagetest::NewOverlaps(*Was, pagetest::ControlOverlaps(Page), Page);
        for (const QString &Problem : PageProblems)
            Problems << Name + Problem;
    }
    return Problems;
}

// The caret to the end of Memo's text, then the words back to Original
// selected with Ctrl+Shift+Left and Backspaced away through the window.
bool BackspaceTo(TvkMemo *Memo, const QString &Original)
{
    const QPointer<TvkMemo> Guard(Memo);
    QWindow *Window = Memo->window()->windowHandle();
    QTest::keyClick(Window, Qt::Key_End, Qt::ControlModifier);
    for (int Word = 0; Word < 60 && Guard && Memo->textCursor().selectionStart() > Original.size(); ++Word)
        QTest::keyClick(Window, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    // A word step into a text that was there before goes back letter by letter.
    for (int Letter = 0; Letter < 60 && Guard && Memo->textCursor().selectionStart() < Original.size(); ++Letter)
        QTest::keyClick(Window, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Window, Qt::Key_Backspace);
    while (Guard && Memo->toPlainText().size() > Original.size() && Memo->toPlainText().startsWith(Original))
        QTest::keyClick(Window, Qt::Key_Backspace);
    QApplication::processEvents();
    return Guard && Memo->toPlainText() == Original;
}

// Into Memo, named Name, the long text pasted through the window on a line
// of its own, then Backspaced away; after each step Problems() names what
// the reader meets wrong. False when the text did not go in.
bool TypeAndTakeBack(TvkMemo *Memo, const QString &Name, QStringList &Faults,
                     const std::function<QStringList()> &Problems)
{
    const QPointer<TvkMemo> Guard(Memo);
    const QString Original = Memo->toPlainText();
    const QString Text = (Original.isEmpty() ? QString() : u"\n"_s) + CLongText;
    vktest::PasteAtEnd(Memo, Text);
    if (!Guard) {
        Faults << Name + u": the memo is gone"_s;
        return false;
    }
    if (Memo->toPlainText() != Original + Text) {
        Faults << Name + u": the text did not go in whole: «%1»"_s.arg(Memo->toPlainText());
        return false;
    }
    const int Lines = pagetest::LaidOutLines(*Memo);
    if (Lines < 3 || Lines > 6)
        Faults << Name + u": the text takes %1 lines"_s.arg(Lines);
    for (const QString &Problem : Problems())
        Faults << Name + u" typed: "_s + Problem;
    if (!BackspaceTo(Memo, Original)) {
        Faults << Name + u": Backspace did not give back «%1»"_s.arg(Original);
        return true;
    }
    for (const QString &Problem : Problems())
        Faults << Name + u" Backspaced away: "_s + Problem;
    return true;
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
// reservation, empty and filled, with the pooled pages of a large company
// and the agent's and minor's sheets: into each memo of the page a text of
// three to six lines is pasted through the window and Backspaced away again.
// After each step every memo on the pages in view shows its whole text, no
// text covers another, no control has come to lie over a line, frame or
// control it did not lie over before, and the paper follows its pages; at
// the end every control of each page, lines, frames and state icons among
// them, stands where it does when the saved document is opened afresh.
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
        // A filled Kft of three members: the members' pages, whose state icons
        // show the entries' states while the pages scroll and their frames
        // go back to the pool and come again.
        {"registration Kft of three members", dtRegistration, 7,
         {u"TvkCegf09_1"_s, u"TvkCegf09_2"_s, u"TvkCegf09_3"_s, u"TvkCegf09_4"_s}, 3},
        // A Kft of about forty entries: the pooled representatives' and
        // members' pages that show a delivery agent's or a minor's sheet.
        {"registration Kft of forty entries, the agent's and minor's sheets", dtRegistration, 7,
         {u"TvkAlt13"_s, u"TvkCegf09_1"_s}, 40, HoldsASheet},
    };
    for (const TMemoCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Dir;
        auto Window = Case.Entries > 0 ? ShownGeneratedRequest(Case.Kind, Case.FirmTypeID, Case.Entries, Dir)
                                       : pagetest::ShownNewRequest(Case.Kind, Case.FirmTypeID);
        ASSERT_TRUE(Window);
        QApplication::setActiveWindow(Window.get());
        QApplication::processEvents();
        TvkPaper &Paper = *Window->GetPaper();
        QStringList Faults;
        QSet<QString> Typed;
        QList<int> Visited;
        pagetest::VisitPages(*Window, Case.Classes, [&](int Index, TvkStripe &Page) {
            if (Case.Only && !Case.Only(Page))
                return;
            Visited << Index;
            const QString PageName = Page.ClassType()->Name;
            int N = 0;
            // Typing may rebuild a part of the page: a memo gone meanwhile is not typed into.
            QList<QPointer<TvkMemo>> Memos;
            for (TvkMemo *Memo : Page.findChildren<TvkMemo *>())
                Memos << Memo;
            for (TvkMemo *Memo : Memos) {
                if (!Memo || !Memo->isVisibleTo(&Page) || !Memo->isEnabled() || Memo->isReadOnly())
                    continue;
                const QString Name = u"%1 memo %2"_s.arg(PageName).arg(N++);
                const TOverlapsInView Before = OverlapsInView(Paper);
                if (TypeAndTakeBack(Memo, Name, Faults, [&] { return ProblemsInView(Paper, Before); }))
                    Typed << PageName;
            }
        });
        // Every page kind of the case was reached and typed into.
        for (const QString &Class : Case.Classes)
            EXPECT_TRUE(Typed.contains(Class)) << Class.toStdString();
        EXPECT_TRUE(Faults.isEmpty()) << Faults.mid(0, 25).join(u'\n').toStdString() << "\n(" << Faults.size()
                                      << " in all)";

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

// The client database's organisation dialog keeps its boxes as they are laid
// out: a text of several lines typed into each of its memos and Backspaced
// away moves no control over another, and the dialog then stands as it does
// when opened afresh.
TEST(MemoGrowth, TheOrganisationDialogKeepsEveryControlInPlace)
{
    TvkClientBaseNTForm Dialog;
    Dialog.SetAddMode();
    Dialog.show();
    QApplication::setActiveWindow(&Dialog);
    QApplication::processEvents();
    const pagetest::TOverlaps Before = pagetest::ControlOverlaps(&Dialog);
    const auto Problems = [&] {
        QApplication::processEvents();
        return pagetest::NewOverlaps(Before, pagetest::ControlOverlaps(&Dialog), &Dialog);
    };
    QStringList Faults;
    int Typed = 0;
    for (TvkMemo *Memo : Dialog.findChildren<TvkMemo *>())
        if (Memo->isVisibleTo(&Dialog) && Memo->isEnabled() && !Memo->isReadOnly())
            Typed += TypeAndTakeBack(Memo, u"memo %1"_s.arg(Typed), Faults, Problems) ? 1 : 0;
    EXPECT_EQ(Typed, 2) << "the name and the foreign registry authority";
    EXPECT_TRUE(Faults.isEmpty()) << Faults.join(u'\n').toStdString();

    TvkClientBaseNTForm Fresh;
    Fresh.SetAddMode();
    Fresh.resize(Dialog.size());
    Fresh.show();
    QApplication::processEvents();
    const QStringList Differences = vktest::PlaceDifferences(vktest::PlacesUnder(&Dialog), vktest::PlacesUnder(&Fresh));
    EXPECT_TRUE(Differences.isEmpty()) << Differences.join(u'\n').toStdString();
}
