/*
 * The paper keeps a list of light page references with their positions and gives a real frame only
 * to those near the view, borrowing frames from a pool. The pool is tested first by itself.
 * PaperTest then builds a document with one reference per node, scrolls, and compares the
 * displayed pages with a set found by a plain scan over all references. The later tests cover what
 * disturbs this: focus, removal, growth, nested updates and pages that call back into the paper.
 */
#include "WidgetTestSupport.h"

#include "framework/widgets/UStripePool.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/RectShape.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <set>

using namespace widgettest;
using namespace Qt::StringLiterals;

namespace {

// Returns the text of the exception the action raises. Without one it returns a marker, so a
// missing exception shows up as a plain text mismatch. Exceptions of other types pass through.
QString RaisedMessage(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const vk::Exception &E) {
        return E.message();
    }
    return u"<no exception>"_s;
}

} // namespace

// --- the pool

TEST(TStripePool, ReusesTheLastReturnedFrameBeforeMakingANewOne)
{
    // The counter is static and shared by all tests in the program, so only differences from its
    // value at the start mean anything.
    const int MadeBefore = TPooledPage::Made;
    TStripePool Pool;
    TvkStripe *A = Pool.GetStripe(StripeClassOf<TPooledPage>());
    TvkStripe *B = Pool.GetStripe(StripeClassOf<TPooledPage>());
    EXPECT_EQ(TPooledPage::Made, MadeBefore + 2);
    EXPECT_TRUE(A->objectName().isEmpty()) << "many frames of one class live side by side";
    int Active = 0;
    int Standby = 0;
    Pool.CountStripes(Active, Standby);
    EXPECT_EQ(std::make_pair(Active, Standby), std::make_pair(2, 0));

    Pool.ReturnStripe(A);
    Pool.ReturnStripe(B);
    // With a class given, only that class is counted; the call above without one counts the whole
    // pool.
    Pool.CountStripes(Active, Standby, StripeClassOf<TPooledPage>());
    EXPECT_EQ(std::make_pair(Active, Standby), std::make_pair(0, 2));
    EXPECT_EQ(Pool.GetStripe(StripeClassOf<TPooledPage>()), B) << "last returned, first reused";
    EXPECT_EQ(Pool.GetStripe(StripeClassOf<TPooledPage>()), A);
    EXPECT_EQ(TPooledPage::Made, MadeBefore + 2);

    // Asking about a class the pool has never handed out gives zeros, not an error.
    Pool.CountStripes(Active, Standby, StripeClassOf<TKeptPage>());
    EXPECT_EQ(std::make_pair(Active, Standby), std::make_pair(0, 0)) << "a class without a type pool";
}

TEST(TStripePool, RefusesWhatDoesNotBelong)
{
    EXPECT_EQ(RaisedMessage([] { TStripeTypePool Pool(nullptr); }), u"StripeClass missing"_s);
    TStripeTypePool Pool(StripeClassOf<TPooledPage>());
    EXPECT_EQ(RaisedMessage([&] { Pool.ReturnStripe(nullptr); }), u"Stripe unassigned"_s);
    // This frame lives on the stack, so the pool must refuse it before taking it in. The message
    // names the class of the frame first and that of the pool second.
    TKeptPage Foreign;
    EXPECT_EQ(RaisedMessage([&] { Pool.ReturnStripe(&Foreign); }),
              u"Stripe class mismatch: 'TKeptPage' and 'TPooledPage'"_s);
    TStripePool Pools;
    EXPECT_EQ(RaisedMessage([&] { Pools.ReturnStripe(nullptr); }), u"Stripe unassigned"_s);
}

TEST(TStripePool, FreesItsFramesWhateverListTheyAreIn)
{
    const int AliveBefore = TPooledPage::Alive;
    {
        TStripePool Pool;
        TvkStripe *A = Pool.GetStripe(StripeClassOf<TPooledPage>());
        Pool.GetStripe(StripeClassOf<TPooledPage>());
        TvkStripe *C = Pool.GetStripe(StripeClassOf<TPooledPage>());
        Pool.GetStripe(StripeClassOf<TKeptPage>());
        Pool.ReturnStripe(A);
        Pool.FreeStripe(C);
        // Three pooled frames were made: one is on standby, one is still lent and one was freed,
        // so two are alive. Removing the type then frees both, lent or not, and leaves only the
        // TKeptPage frame active.
        EXPECT_EQ(TPooledPage::Alive, AliveBefore + 2);
        Pool.RemoveStripeType(StripeClassOf<TPooledPage>());
        EXPECT_EQ(TPooledPage::Alive, AliveBefore);
        int Active = 0;
        int Standby = 0;
        Pool.CountStripes(Active, Standby);
        EXPECT_EQ(Active, 1);

        // A frame freed behind the pool's back is not freed again.
        delete Pool.GetStripe(StripeClassOf<TPooledPage>());
        // Freeing null is accepted quietly, whereas returning null raises.
        Pool.FreeStripe(nullptr);
    }
    EXPECT_EQ(TPooledPage::Alive, AliveBefore);
}

// --- the paper

namespace {

// Paper is a child of Window, but TearDown deletes it by hand. Document is declared after Window
// and so would be destroyed before it, leaving the paper for a moment with references to handlers
// already gone.
class PaperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Window.resize(820, 640);
        Paper = new TvkPaper(&Window);
        Paper->setGeometry(0, 0, 800, 600);
        // A place for the focus to go that is not on the paper.
        Outside = new QLineEdit(&Window);
        Outside->setGeometry(0, 610, 100, 24);
        Window.show();
        // Qt gives a widget the keyboard focus only in the active window, and the focus tests
        // depend on hasFocus().
        QApplication::setActiveWindow(&Window);
    }

    // A document of Count page elements and a page per element.
    void Build(int Count, TvkStripeClass Class)
    {
        QString Xml = u"<R>"_s;
        for (int I = 0; I < Count; ++I)
            Xml += u"<P/>"_s;
        Xml += u"</R>"_s;
        Document = LoadDocument(Xml);
        ASSERT_TRUE(Document);
        TvkNodeHandler *Root = Document->GetDocumentElementHandler();
        int Position = 0;
        // Holds back the arrangement while the pages are appended, so that it runs once at
        // EnableUpdate and not for each page.
        Paper->DisableUpdate();
        for (int I = 0; I < Count; ++I) {
            IvkXMLHandlerComponent *Page = Root->AutoChild(u"P"_s, Position, false, {}, {}, false, {});
            Paper->AppendStripeReferenceOfClass(Class, Page, true);
        }
        Paper->EnableUpdate();
        // Fits the sheet to the total height of the pages, which is known only once all are
        // appended.
        Paper->AutoAdjustPaperSize();
    }

    TStripeReference *Reference(int Index) const { return Paper->GetStripeReferenceList().Items(Index); }
    int Count() const { return Paper->GetStripeReferenceList().Count(); }

    std::set<TStripeReference *> Displayed() const
    {
        std::set<TStripeReference *> Result;
        const TStripeReferenceObjectList &List = Paper->GetDisplayedStripeReferences();
        for (int I = 0; I < List.Count(); ++I)
            Result.insert(List.Items(I));
        return Result;
    }

    // The references whose pages overlap the display window (one view height
    // above the view to one below it), found the slow way. A page that only
    // touches the window's edge may or may not count.
    std::set<TStripeReference *> InWindow(bool WithTouching) const
    {
        std::set<TStripeReference *> Result;
        const int CH = Paper->ClientHeight();
        for (int I = 0; I < Count(); ++I) {
            TStripeReference *R = Reference(I);
            const int Top = Paper->DisplayedTopPositionOf(R);
            const int Bottom = Paper->DisplayedBottomPositionOf(R);
            // With a view of 600 the window runs from -600 to 1200. A page ending at exactly -600
            // counts only in the loose version.
            if (WithTouching ? (Bottom >= -CH && Top <= 2 * CH) : (Bottom > -CH && Top < 2 * CH))
                Result.insert(R);
        }
        return Result;
    }
    // Checks from both sides: every page truly inside the window must be displayed, and every
    // displayed page must at least touch it. Focused pages stay displayed beyond the window, so
    // this cannot be used while the focus is on a page far away.
    void CheckWindow()
    {
        const std::set<TStripeReference *> Shown = Displayed();
        for (TStripeReference *R : InWindow(false))
            EXPECT_TRUE(Shown.count(R)) << "page " << Paper->GetStripeReferenceList().IndexOf(R) << " missing";
        const std::set<TStripeReference *> Allowed = InWindow(true);
        for (TStripeReference *R : Shown)
            EXPECT_TRUE(Allowed.count(R)) << "page " << Paper->GetStripeReferenceList().IndexOf(R) << " too far";
    }

    // Every displayed page shows its own node at its place; every other page of
    // a pooled class has no frame.
    void CheckDisplay()
    {
        const std::set<TStripeReference *> Shown = Displayed();
        for (int I = 0; I < Count(); ++I) {
            TStripeReference *R = Reference(I);
            SCOPED_TRACE(I);
            if (Shown.count(R)) {
                TvkStripe *Frame = R->GetStripe();
                // A fatal check leaves only this method. A caller that has to stop as well wraps
                // the call in ASSERT_NO_FATAL_FAILURE.
                ASSERT_NE(Frame, nullptr);
                EXPECT_TRUE(IsControlVisible(Frame));
                EXPECT_EQ(Frame->y(), Paper->DisplayedTopPositionOf(R));
                EXPECT_EQ(Frame->GetNodeHandler(), R->GetNodeHandler());
                // A reused frame could carry the new node and still have its controls bound to the
                // old one, so the handler the page noted when it was bound is compared too.
                if (auto *Page = dynamic_cast<TPooledPage *>(Frame)) {
                    EXPECT_EQ(Page->AssignedHandler, R->GetNodeHandler());
                }
                // The way back, from frame to reference, has to agree with the way there.
                EXPECT_EQ(Paper->GetStripeReferenceList().StripeReferenceOf(Frame), R);
            } else if (R->GetStripeClass() == StripeClassOf<TPooledPage>()) {
                EXPECT_EQ(R->GetStripe(), nullptr);
            } else if (R->GetStripe()) {
                EXPECT_FALSE(IsControlVisible(R->GetStripe())) << "kept hidden";
            }
        }
    }

    QWidget Window;
    TvkPaper *Paper = nullptr;
    QLineEdit *Outside = nullptr;
    std::unique_ptr<TvkDocument> Document;

    void TearDown() override
    {
        delete Paper; // before the document and its handlers
        Document.reset();
    }
};

} // namespace

TEST_F(PaperTest, AnEmptyPaperDisplaysNothing)
{
    Paper->SetPadding({96, 106, 96, 20});
    EXPECT_EQ(Paper->TotalStripeHeight(), 0);
    Paper->AutoAdjustPaperSize();
    // No pages, so only the padding above and below is left: 106 + 20.
    EXPECT_EQ(Paper->GetPaperHeight(), 126);
    EXPECT_EQ(Paper->FirstDisplayedIndex(), -1);
    EXPECT_EQ(Paper->GetDisplayedStripeReferences().Count(), 0);
    // Without a reference the answer is a position far above any view, two more than the smallest
    // int.
    EXPECT_EQ(Paper->DisplayedTopPositionOf(nullptr), -2147483646);
}

TEST_F(PaperTest, ThreeHundredPagesScrolledTopToBottomKeepFramesOnlyNearTheView)
{
    const int MadeBefore = TPooledPage::Made;
    const int AliveBefore = TPooledPage::Alive;
    Build(300, StripeClassOf<TPooledPage>());
    EXPECT_EQ(Paper->TotalStripeHeight(), 300 * 1000);
    EXPECT_EQ(Paper->FirstDisplayedIndex(), 0);
    CheckWindow();
    CheckDisplay();
    EXPECT_LE(TPooledPage::Made - MadeBefore, 3) << "building hands one frame from page to page";

    const int CH = Paper->ClientHeight();
    // A third of the view is small enough that pages enter and leave the window one at a time.
    const int Step = CH / 3;
    int MostAlive = 0;
    int Steps = 0;
    while (Paper->VertScrollPosition() < Paper->verticalScrollBar()->maximum()) {
        Paper->VertScrollBy(Step);
        ++Steps;
        SCOPED_TRACE(Paper->VertScrollPosition());
        ASSERT_NO_FATAL_FAILURE(CheckWindow());
        ASSERT_NO_FATAL_FAILURE(CheckDisplay());
        MostAlive = std::max(MostAlive, TPooledPage::Alive - AliveBefore);
        int Active = 0;
        int Standby = 0;
        Paper->GetStripePool().CountStripes(Active, Standby);
        // A higher count would mean that a frame was not given back when its page left the window.
        ASSERT_EQ(Active, static_cast<int>(Displayed().size())) << "a frame is lent only to a displayed page";
    }
    // With a view of 600 a step is 200, and 300000 pixels take about 1500 steps. The bound shows
    // that the loop did not end early.
    EXPECT_GT(Steps, 800);
    EXPECT_TRUE(Displayed().count(Reference(299))) << "scrolled to the last page";
    // The window spans three view heights: at most four 1000-pixel pages
    // overlap it, and frames beyond those come from the pool.
    const int Near = (3 * CH) / 1000 + 2;
    // With a view of 600, Near is 1800 / 1000 + 2 = 3, so at most 4 frames may be alive at once,
    // however many pages were passed.
    EXPECT_LE(MostAlive, Near + 1);
    EXPECT_LE(TPooledPage::Made - MadeBefore, Near + 1) << "frames are reused, not made per page";

    // The sheet never grows beyond the view and its shadow.
    EXPECT_LE(Paper->GetPaperShape()->height(), CH + Paper->GetShadowDepth() + 2);
}

TEST_F(PaperTest, PagesOfAKeptClassStayHiddenAndBoundWhenTheViewMovesAway)
{
    const int MadeBefore = TKeptPage::Made;
    Build(12, StripeClassOf<TKeptPage>());
    // Leaves page 0 about six page heights above the view, far outside the window.
    Paper->VertScrollBy(6000);
    CheckWindow();
    CheckDisplay();
    TStripeReference *First = Reference(0);
    ASSERT_NE(First->GetStripe(), nullptr);
    EXPECT_FALSE(IsControlVisible(First->GetStripe()));
    EXPECT_EQ(First->GetStripe()->GetNodeHandler(), First->GetNodeHandler());
    EXPECT_EQ(TKeptPage::Made - MadeBefore, 12) << "each kept page keeps its own frame";
}

TEST_F(PaperTest, TheFocusedPageAndItsNeighboursStayDisplayedAndBound)
{
    Build(60, StripeClassOf<TPooledPage>());
    Paper->VertScrollBy(20 * 1000);
    TStripeReference *Focused = Reference(20);
    auto *Page = dynamic_cast<TPooledPage *>(Focused->GetStripe());
    ASSERT_NE(Page, nullptr);
    Page->Edit()->setFocus();
    ASSERT_TRUE(Page->Edit()->hasFocus());
    // A reference to the paper's own record, so the checks further down see each change without
    // asking again.
    const TFocusedStripeReferences &F = Paper->GetFocusedStripeReferences();
    EXPECT_EQ(F.Focused, Focused);
    EXPECT_EQ(F.Previous, Reference(19));
    EXPECT_EQ(F.Next, Reference(21));

    // Puts the view near page 50. The three pages are now far outside the window, and only the
    // focus keeps them displayed.
    Paper->VertScrollBy(30 * 1000);
    for (int I : {19, 20, 21}) {
        SCOPED_TRACE(I);
        EXPECT_TRUE(Displayed().count(Reference(I)));
        ASSERT_NE(Reference(I)->GetStripe(), nullptr);
        EXPECT_EQ(Reference(I)->GetStripe()->GetNodeHandler(), Reference(I)->GetNodeHandler());
    }
    EXPECT_EQ(Page->Edit()->hasFocus(), true) << "the typist's control is still there";

    Outside->setFocus();
    EXPECT_EQ(F.Focused, nullptr);
    // Even a small scroll runs an arrangement. With the focus elsewhere, page 20 is an ordinary
    // page again and gives its frame back.
    Paper->VertScrollBy(10);
    CheckWindow();
    EXPECT_EQ(Reference(20)->GetStripe(), nullptr);
}

TEST_F(PaperTest, RemovingAFocusedNeighbourMovesTheTripleAlong)
{
    Build(6, StripeClassOf<TPooledPage>());
    Paper->VertScrollBy(2500);
    auto *Page = dynamic_cast<TPooledPage *>(Reference(3)->GetStripe());
    ASSERT_NE(Page, nullptr);
    Page->Edit()->setFocus();
    const TFocusedStripeReferences &F = Paper->GetFocusedStripeReferences();
    ASSERT_EQ(F.Focused, Reference(3));
    // Kept as pointers because the indexes shift once a reference is removed.
    TStripeReference *BeforePrevious = Reference(1);

    TStripeReference *Previous = Reference(2);
    // The frame is unhooked from the reference and from the list's lookup before the pool frees
    // it, so that neither is left pointing to a freed frame.
    if (TvkStripe *Frame = Previous->GetStripe()) {
        Previous->SetStripe(nullptr); // the caller disposes of the frame first
        Paper->GetStripeReferenceList().DereferenceStripe(Frame);
        Paper->GetStripePool().FreeStripe(Frame);
    }
    Paper->RemoveStripeReference(Previous);
    EXPECT_EQ(F.Previous, BeforePrevious);
    // The focused reference is the same object as before; it has just moved from index 3 to 2.
    EXPECT_EQ(F.Focused, Reference(2));
    EXPECT_EQ(Reference(2)->GetPosition().y(), 2000) << "the pages below moved up";
    EXPECT_EQ(Paper->TotalStripeHeight(), 5000);

    // Removing the focused page itself clears all three instead of passing the focus record to a
    // neighbour.
    Paper->RemoveStripeReference(F.Focused);
    EXPECT_EQ(F.Focused, nullptr);
    EXPECT_EQ(F.Previous, nullptr);
    EXPECT_EQ(F.Next, nullptr);
    EXPECT_EQ(Count(), 4);
}

TEST_F(PaperTest, AGrowingPageMovesThePagesBelowIt)
{
    Build(5, StripeClassOf<TKeptPage>());
    TvkStripe *Frame = Reference(0)->GetStripe();
    ASSERT_NE(Frame, nullptr);
    // Only the frame is told to grow. The 250 must reach the references below, 1000 + 250 = 1250
    // for the next one, and the paper's height as well.
    Frame->IncreaseHeightBy(250);
    EXPECT_EQ(Reference(1)->GetPosition().y(), 1250);
    EXPECT_EQ(Reference(4)->GetPosition().y(), 4250);
    EXPECT_EQ(Paper->GetPaperHeight(), 5250);
    // The frame on the screen has moved too, not just the recorded position.
    EXPECT_EQ(Reference(1)->GetStripe()->y(), Paper->DisplayedTopPositionOf(Reference(1)));
}

TEST_F(PaperTest, InsertingAPageMovesTheOnesBelowDown)
{
    Build(4, StripeClassOf<TPooledPage>());
    TStripeReference *Inserted
        = Paper->InsertStripeReferenceOfClassAfter(StripeClassOf<TKeptPage>(), Reference(1), nullptr, true);
    ASSERT_NE(Inserted, nullptr);
    EXPECT_EQ(Reference(2), Inserted);
    // The new page takes the place at 2000 of the former third page, which moves down by the new
    // page's height of 1000.
    EXPECT_EQ(Inserted->GetPosition().y(), 2000);
    EXPECT_EQ(Reference(3)->GetPosition().y(), 3000);
    // It is built for this list but was never put into it, so it cannot serve as the place to
    // insert after, and the call returns null.
    TStripeReference Stranger(&Paper->GetStripeReferenceList());
    EXPECT_EQ(Paper->InsertStripeReferenceOfClassAfter(StripeClassOf<TKeptPage>(), &Stranger, nullptr, true), nullptr);
}

TEST_F(PaperTest, SuspendedUpdatesArrangeOnlyAtTheLastEnable)
{
    // Disabling is counted: after two calls the first enable leaves one pending, and nothing is
    // arranged until the second.
    Paper->DisableUpdate();
    Paper->DisableUpdate();
    Paper->AppendStripeReferenceOfClass(StripeClassOf<TPooledPage>(), nullptr, true);
    Paper->EnableUpdate();
    EXPECT_FALSE(Paper->UpdateEnabled());
    EXPECT_FALSE(Paper->updatesEnabled()) << "redrawing stays off";
    EXPECT_EQ(Paper->GetDisplayedStripeReferences().Count(), 0) << "nothing arranged";
    Paper->EnableUpdate();
    EXPECT_TRUE(Paper->updatesEnabled());
    EXPECT_EQ(Paper->GetDisplayedStripeReferences().Count(), 1);
    Paper->EnableUpdate(); // without a matching disable: nothing
    EXPECT_TRUE(Paper->UpdateEnabled());
}

TEST_F(PaperTest, AShortPaperHidesItsVerticalBar)
{
    Paper->SetPaperHeight(100);
    QCoreApplication::sendPostedEvents(); // the scroll area lays its bars out
    EXPECT_EQ(Paper->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(Paper->verticalScrollBar()->isVisible());
    Paper->SetPaperHeight(5000);
    QCoreApplication::sendPostedEvents();
    // The 4 above the sheet, the sheet itself, the 5 by which the shadows stick out, and 4 below.
    const int Total = 4 + 5000 + 5 + 4;
    EXPECT_EQ(Paper->verticalScrollBar()->maximum(), Total - Paper->ClientHeight());
    EXPECT_TRUE(Paper->verticalScrollBar()->isVisible());
}

TEST_F(PaperTest, ShadowsAreDarkerShadesOfTheGround)
{
    Paper->SetColor(clWhite);
    const TColor Greys[] = {127, 183, 207, 239, 247};
    ASSERT_EQ(Paper->GetShadowList().size(), 5u);
    for (int I = 0; I < 5; ++I) {
        SCOPED_TRACE(I);
        // Puts the same value into all three colour bytes, so 127 becomes 0x7F7F7F.
        const TColor Grey = Greys[I] | (Greys[I] << 8) | (Greys[I] << 16);
        EXPECT_EQ(Paper->GetShadowList()[I]->GetBrushColor(), Grey);
        // Shadow 0 is moved by one pixel right and down, shadow 4 by five, so each shows as a thin
        // strip beyond the one above it, with the darkest next to the sheet.
        EXPECT_EQ(Paper->GetShadowList()[I]->pos(), Paper->GetPaperShape()->pos() + QPoint(I + 1, I + 1));
    }
    // Shadow 0 lies right under the sheet, and everything lies under the pages.
    const QObjectList &Children = Paper->viewport()->children();
    // Children that come earlier in the list are painted lower, so the order from the bottom is
    // shadow 4, shadow 0, sheet.
    EXPECT_LT(Children.indexOf(Paper->GetShadowList()[0]), Children.indexOf(Paper->GetPaperShape()));
    EXPECT_LT(Children.indexOf(Paper->GetShadowList()[4]), Children.indexOf(Paper->GetShadowList()[0]));
}

TEST_F(PaperTest, TheSheetFollowsThePapersEdgesWhileScrolling)
{
    Build(10, StripeClassOf<TPooledPage>());
    const int CH = Paper->ClientHeight();
    const int Height = Paper->GetPaperHeight();
    struct Case
    {
        int Scroll;
        int WantTop;
    };
    // The sheet's top starts at 4 and follows the scroll down to -5, where it stays while the
    // pages move over it. Near the end it moves again to bring its lower edge into view: with a
    // maximum of 4 + Height + 5 + 4 - CH, the last expected value comes to -14.
    const Case Cases[] = {
        {0, 4}, {8, -4}, {9, -5}, {5000, -5},
        {Paper->verticalScrollBar()->maximum(), 4 + Height - CH - 5 - Paper->verticalScrollBar()->maximum()},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Scroll);
        // The scroll is relative, so the current position is taken off the target.
        Paper->VertScrollBy(C.Scroll - Paper->VertScrollPosition());
        EXPECT_EQ(Paper->GetPaperShape()->y(), C.WantTop);
    }
}

TEST_F(PaperTest, AFocusedControlOutOfViewIsScrolledToTheMiddle)
{
    Build(5, StripeClassOf<TKeptPage>());
    int AutoScrolls = 0;
    int UserScrolls = 0;
    // Two separate counters tell a scroll made by the paper from one made by the user.
    struct TCounter
    {
        int *Count;
        void Hit(vk::Object *) { ++*Count; }
    } Auto{&AutoScrolls}, User{&UserScrolls};
    Paper->SetOnAutoScrollInView(TNotifyEvent(&Auto, &TCounter::Hit));
    Paper->SetOnVScroll(TNotifyEvent(&User, &TCounter::Hit));

    // Page 1 starts below the view but lies in the display window.
    TvkStripe *Frame = Reference(1)->GetStripe();
    ASSERT_NE(Frame, nullptr);
    auto *Edit = Frame->findChild<QLineEdit *>();
    ASSERT_NE(Edit, nullptr);
    // Makes sure that the control really starts below the view; otherwise the focus would cause no
    // scroll and the test would prove nothing.
    ASSERT_GT(Edit->mapTo(Paper->viewport(), QPoint(0, 0)).y(), Paper->ClientHeight());
    Edit->setFocus();
    // Measured after setFocus, which has already scrolled by the time it returns. With a view of
    // 600 the control's bottom is at 300.
    const int Bottom = Edit->mapTo(Paper->viewport(), QPoint(0, Edit->height())).y();
    EXPECT_EQ(Bottom, Paper->ClientHeight() / 2) << "the control's bottom comes to the middle";
    EXPECT_EQ(AutoScrolls, 1);
    EXPECT_EQ(UserScrolls, 0) << "scrolling by code is not the user's";

    Edit->setFocus(); // already in view: no scroll
    Paper->verticalScrollBar()->setValue(Paper->VertScrollPosition() + 100);
    EXPECT_EQ(UserScrolls, 1);
    EXPECT_EQ(Frame->y(), Paper->DisplayedTopPositionOf(Reference(1))) << "the user's scroll arranges the pages";
}

namespace {

// A page whose binding reaches back into the paper's arrangement.
class TReentrantPage : public TvkStripe
{
    VK_STRIPE_CLASS(TReentrantPage)
public:
    explicit TReentrantPage(QWidget *Parent = nullptr) : TvkStripe(Parent) { resize(700, 1000); }
    bool Unassignable() const override { return true; }
    void AssignControls() override
    {
        TvkStripe::AssignControls();
        if (OnAssign)
            OnAssign();
    }
    // Static because the pool makes the frames from the class alone, so a test has no single page
    // to hand a callback to.
    static std::function<void()> OnAssign;
};
std::function<void()> TReentrantPage::OnAssign;

} // namespace

TEST_F(PaperTest, AnArrangementReachedFromBindingRunsAfterTheCurrentOne)
{
    Build(40, StripeClassOf<TReentrantPage>());
    int Nested = 0;
    // Set only after Build, so the pages were first bound without any callback.
    TReentrantPage::OnAssign = [&] {
        ++Nested;
        // Called while the paper is still binding a page. A second arrangement run at once could
        // lend or take back frames that the first is still working with.
        Paper->PlacePaperAndArrange();
    };
    for (int I = 0; I < 60; ++I) {
        Paper->VertScrollBy(Paper->ClientHeight() / 2);
        CheckWindow();
        int Active = 0;
        int Standby = 0;
        Paper->GetStripePool().CountStripes(Active, Standby);
        int Attached = 0;
        // Counts the references that hold a frame. A frame lost between two arrangements would
        // leave the pool's active count higher than this.
        for (int R = 0; R < Count(); ++R)
            Attached += Reference(R)->GetStripe() ? 1 : 0;
        ASSERT_EQ(Active, Attached) << "every lent frame belongs to exactly one page";
    }
    // The callback refers to variables of this test, so it is dropped before they go.
    TReentrantPage::OnAssign = nullptr;
    // Proves that binding really called back; without that the loop would have tested nothing.
    EXPECT_GT(Nested, 0);
}

namespace {

// A page that shows a sheet of 300 rows while bound, as a person block shows
// its agent sheets, and drops it when unbound.
class TSheetPage : public TvkStripe
{
    VK_STRIPE_CLASS(TSheetPage)
public:
    explicit TSheetPage(QWidget *Parent = nullptr) : TvkStripe(Parent) { resize(700, 500); }
    bool Unassignable() const override { return true; }
    void AssignControls() override
    {
        TvkStripe::AssignControls();
        IncreaseHeightBy(300);
    }
    void UnassignControls() override
    {
        // Undoes the steps of AssignControls in reverse order and brings the page from 800 back to
        // 500. The paper must not take this for a real change, or the pages below would jump up by
        // 300 whenever a frame goes back.
        IncreaseHeightBy(-300);
        TvkStripe::UnassignControls();
    }
};

} // namespace

TEST_F(PaperTest, APageShrinkingAsItGoesBackToThePoolMovesNoPage)
{
    Build(30, StripeClassOf<TSheetPage>());
    // Every page was bound once and measured with its sheet.
    ASSERT_EQ(Reference(1)->GetPosition().y(), 800);
    for (int Step = 0; Step < 40; ++Step) {
        // Runs before each scroll and so checks what the previous one left. Every page must keep
        // its 800, the 500 of the frame and the 300 of the sheet, whether it has a frame now or
        // not.
        for (int I = 1; I < Count(); ++I)
            ASSERT_EQ(Reference(I)->GetPosition().y(), Reference(I - 1)->GetPosition().y() + 800)
                << "page " << I << " at step " << Step;
        CheckDisplay();
        Paper->VertScrollBy(Paper->ClientHeight() / 2);
    }
    // Also covers the last scroll, after which the loop checks nothing more.
    EXPECT_EQ(Paper->GetPaperHeight(), 30 * 800 + Paper->GetPadding().Top + Paper->GetPadding().Bottom);
}
