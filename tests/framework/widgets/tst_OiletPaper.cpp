/*
 * The paper stacks stripes below one another, and these tests follow two numbers for each stripe:
 * its tag, which holds the logical top on the whole paper, and its y, which is where it stands in
 * the view. AlignPaper works out the tags; the stripes themselves move only under certain
 * conditions, and those far from the view are hidden. The fixture shows an empty paper of 900 by
 * 600, to which each test adds stripes before it aligns.
 */
#include "WidgetTestSupport.h"

#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/RectShape.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace widgettest;

namespace {

class OiletPaperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Paper.resize(900, 600);
        Paper.show();
    }
    TTestStripe *Add(int Height)
    {
        auto *Stripe = new TTestStripe(); // the window's; parented by the paper
        Stripe->resize(680, Height);
        Paper.AddStripe(Stripe);
        return Stripe;
    }
    // The logical tops in list order, which do not depend on the scroll position.
    QList<int> Tags() const
    {
        QList<int> Result;
        for (TvkStripe *S : Paper.GetStripes())
            Result.append(S->GetTag());
        return Result;
    }
    // The real positions in the view. They can lag behind the tags until the stripes are repaired.
    QList<int> Tops() const
    {
        QList<int> Result;
        for (TvkStripe *S : Paper.GetStripes())
            Result.append(S->y());
        return Result;
    }

    TOiletPaper Paper;
};

} // namespace

TEST_F(OiletPaperTest, StacksStripesByTheirLogicalTops)
{
    Add(100);
    Add(200);
    Add(300);
    Paper.AlignPaper();
    // The first top of 64 is the border of 4 plus 60 of empty space; then 64 + 100 = 164 and 164 +
    // 200 = 364. The sheet ends 60 below the last stripe, at 364 + 300 + 60 = 724, and the border
    // adds 4 on each side.
    EXPECT_EQ(Tags(), (QList<int>{64, 164, 364}));
    EXPECT_EQ(Tops(), (QList<int>{64, 164, 364}));
    EXPECT_EQ(Paper.GetStripes().first()->x(), 64);
    EXPECT_EQ(Paper.GetPaper()->height(), 724);
    EXPECT_EQ(Paper.GetBorder()->height(), 732);
    EXPECT_EQ(Paper.GetBorder()->width(), 808);
}

TEST_F(OiletPaperTest, MarginsOfStripesAfterTheFirstCount)
{
    TTestStripe *First = Add(100);
    TTestStripe *Second = Add(100);
    for (TTestStripe *S : {First, Second}) {
        S->SetMargins({0, 10, 0, 20});
        S->SetAlignWithMargins(true);
    }
    Paper.AlignPaper();
    // The first stripe stays at 64 in spite of its own 10. The second comes after the first one's
    // height of 100 and margin of 20 plus its own 10, at 194.
    EXPECT_EQ(Tags(), (QList<int>{64, 64 + 100 + 20 + 10}));
}

TEST_F(OiletPaperTest, PlacedStripesMoveOnlyWhenTheRepairIsForcedOrTheViewScrolled)
{
    TTestStripe *First = Add(100);
    Add(200);
    Add(300);
    Paper.AlignPaper();
    // A plain resize tells the paper nothing, so the new height counts only from the next
    // AlignPaper. The tags then follow it while the stripes stay put.
    First->resize(680, 150);
    Paper.AlignPaper();
    EXPECT_EQ(Tags(), (QList<int>{64, 214, 414}));
    EXPECT_EQ(Tops(), (QList<int>{64, 164, 364})) << "the view did not move since the last repair";
    Paper.ForceRepairStripePosition();
    EXPECT_EQ(Tops(), (QList<int>{64, 214, 414}));
}

TEST_F(OiletPaperTest, StripesFarFromTheScreenAreHidden)
{
    for (int I = 0; I < 40; ++I)
        Add(300);
    Paper.AlignPaper();
    // Delivers the layout events still waiting in the queue before the scroll range is read.
    QCoreApplication::sendPostedEvents();
    ASSERT_GT(Paper.verticalScrollBar()->maximum(), 5000);
    EXPECT_EQ(Paper.verticalScrollBar()->maximum(), Paper.GetBorder()->height() - Paper.viewport()->height());

    Paper.SetVScrollPos(5000);
    const QList<TvkStripe *> Stripes = Paper.GetStripes();
    EXPECT_FALSE(IsControlVisible(Stripes.first())) << "logical top 64 is 4936 above the view";
    for (TvkStripe *S : Stripes) {
        SCOPED_TRACE(S->GetTag());
        // A hidden stripe may keep an outdated y, so the position is compared for visible ones
        // only.
        if (IsControlVisible(S)) {
            EXPECT_EQ(S->y(), S->GetTag() - 5000);
        }
        const int Top = S->GetTag() - 5000;
        // Stripes whose tops lie within 2000 of the view's top must be visible. Farther out the
        // test leaves it open.
        if (Top > -2000 && Top < 2000) {
            EXPECT_TRUE(IsControlVisible(S));
        }
    }

    // Moves the bar itself instead of calling SetVScrollPos, so the paper has to react to the bar.
    Paper.verticalScrollBar()->setValue(0); // the user scrolls back
    EXPECT_TRUE(IsControlVisible(Stripes.first()));
    EXPECT_EQ(Stripes.first()->y(), 64);
}

TEST_F(OiletPaperTest, AddingAfterAStrangerAppends)
{
    TTestStripe *First = Add(100);
    Add(100);
    // A stripe that was never added to the paper. Naming it as the one to follow puts the new
    // stripe at the end instead of failing.
    TTestStripe Stranger;
    auto *New = new TTestStripe();
    New->resize(680, 50);
    Paper.AddStripeAfter(New, &Stranger);
    EXPECT_EQ(Paper.GetStripes().last(), New);
    auto *Second = new TTestStripe();
    Paper.AddStripeAfter(Second, First);
    EXPECT_EQ(Paper.GetStripes().at(1), Second);
    Paper.ExtractStripe(Second);
    EXPECT_EQ(Paper.GetStripes().size(), 3);
    EXPECT_EQ(Second->parentWidget(), Paper.viewport()) << "extracted, not unparented";
}

TEST_F(OiletPaperTest, AligningWhileDisabledChangesNothing)
{
    Add(100);
    Paper.DisableAlignment();
    Paper.AlignPaper();
    // Still the tag the stripe started with, as no alignment has run.
    EXPECT_EQ(Tags(), QList<int>{0});
    Paper.EnableAlignment();
    Paper.AlignPaper();
    EXPECT_EQ(Tags(), QList<int>{64});
}

TEST_F(OiletPaperTest, AGrowingStripeRealignsThePaper)
{
    TTestStripe *First = Add(100);
    auto *Inner = new TTestStripe(First);
    Inner->setGeometry(0, 0, 680, 100);
    TTestStripe *Second = Add(200);
    Paper.AlignPaper();
    // Only the inner stripe is told to grow. The change passes to First, which becomes 140 high,
    // and on to the paper, which puts Second at 64 + 140 = 204 with no AlignPaper call here.
    Inner->IncreaseHeightBy(40);
    EXPECT_EQ(First->height(), 140);
    EXPECT_EQ(Second->GetTag(), 204);
    EXPECT_EQ(Second->y(), 204);
    EXPECT_EQ(Paper.GetPaper()->height(), 4 + 60 + 140 + 200 + 60);
}

TEST_F(OiletPaperTest, AFreedStripeLeavesTheList)
{
    Add(100);
    TTestStripe *Second = Add(100);
    // Deleted without telling the paper first. The list must drop it by itself, or the next
    // AlignPaper would work on a freed stripe.
    delete Second;
    EXPECT_EQ(Paper.GetStripes().size(), 1);
    Paper.AlignPaper();
    EXPECT_EQ(Tags(), QList<int>{64});
}

TEST_F(OiletPaperTest, TheBorderFollowsTheSheet)
{
    Paper.SetPaperWidth(900);
    EXPECT_EQ(Paper.GetPaperWidth(), 900);
    EXPECT_EQ(Paper.GetBorder()->width(), 908);
    Paper.SetBorderAroundPaper(10);
    EXPECT_EQ(Paper.GetPaper()->pos(), QPoint(10, 10));
    EXPECT_EQ(Paper.GetBorder()->width(), 920);
}

// A page control turns its updates off while it shows the page it switches to;
// a paper aligned in that moment paints again once the page control does.
TEST(OiletPaper, AligningWhileAParentHoldsItsUpdatesLeavesThePaperPainting)
{
    QWidget Page;
    Page.resize(900, 600);
    auto *Paper = new TOiletPaper(&Page);
    Paper->resize(900, 600);
    auto *Stripe = new TTestStripe();
    Stripe->resize(680, 100);
    Paper->AddStripe(Stripe);
    Page.show();
    Page.setUpdatesEnabled(false);
    // Qt passes a parent's off state down, so the viewport reads as off although nobody turned it
    // off there. If aligning put this reading back as the viewport's own setting, it would stay
    // off after the page is turned on again.
    EXPECT_FALSE(Paper->viewport()->updatesEnabled());
    Paper->AlignPaper();
    Page.setUpdatesEnabled(true);
    EXPECT_TRUE(Paper->viewport()->updatesEnabled());
    EXPECT_TRUE(Stripe->updatesEnabled());
}
