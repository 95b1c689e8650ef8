#include "contract/editor/Uvk4CheckText.h"

#include "framework/widgets/Uvk4Stripe.h"

#include "platform/Exception.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TGroupFixture
{
    explicit TGroupFixture(int Count, const QString &Prefix = QString())
    {
        Group.SetNumberingPreFix(Prefix);
        for (int I = 0; I < Count; ++I) {
            auto Member = std::make_unique<TvkCheckText>(&Host);
            Member->setGeometry(0, I * 20, 400, 20);
            Member->SetCaption(u"passage %1"_s.arg(I));
            Member->SetTxtChecked(u"v%1"_s.arg(I));
            Member->SetCheckTextGroup(&Group);
            Members.push_back(std::move(Member));
        }
    }
    QWidget Host;
    TvkCheckTextGroup Group;
    std::vector<std::unique_ptr<TvkCheckText>> Members;
};

} // namespace

TEST(CheckTextTest, MembersAreNumberedWithPrefixAndAlignedCaptions)
{
    TGroupFixture F(3, u"c"_s);
    EXPECT_EQ(F.Members[0]->NumberingValue(), u"ca)"_s);
    EXPECT_EQ(F.Members[1]->NumberingValue(), u"cb)"_s);
    EXPECT_EQ(F.Members[2]->NumberingValue(), u"cc)"_s);
    const int Left = F.Members[0]->CaptionRect().left();
    for (const auto &Member : F.Members)
        EXPECT_EQ(Member->CaptionRect().left(), Left);
    EXPECT_GT(Left, F.Members[0]->LeftBorder() + F.Members[0]->NumberingBorder());

    TGroupFixture Many(27);
    EXPECT_EQ(Many.Members[25]->NumberingValue(), u"z)"_s);
    EXPECT_EQ(Many.Members[26]->NumberingValue(), u"ba)"_s);
}

TEST(CheckTextTest, ClickingChoosesOneAndClickingAgainUnchecks)
{
    TGroupFixture F(3);
    F.Group.SetTxtUnchecked(u"semmi"_s);
    int Changes = 0;
    F.Members[1]->OnCheckChanged = TNotifyEvent(nullptr, std::function<void(vk::Object *)>([&](vk::Object *) { ++Changes; }));
    F.Members[0]->SetChecked(true);
    EXPECT_EQ(F.Group.GetXMLValue(), u"v0"_s);
    QTest::mouseClick(F.Members[1].get(), Qt::LeftButton);
    EXPECT_FALSE(F.Members[0]->Checked());
    EXPECT_TRUE(F.Members[1]->Checked());
    EXPECT_FALSE(F.Members[2]->Checked());
    EXPECT_TRUE(F.Members[1]->font().underline());
    EXPECT_FALSE(F.Members[0]->font().underline());
    EXPECT_EQ(F.Group.GetXMLValue(), u"v1"_s);
    QTest::mouseClick(F.Members[1].get(), Qt::LeftButton);
    EXPECT_FALSE(F.Members[1]->Checked());
    EXPECT_EQ(F.Group.GetXMLValue(), u"semmi"_s);
    EXPECT_EQ(Changes, 2);
}

TEST(CheckTextTest, SettingTheValueChecksTheMatchingMemberOnly)
{
    TGroupFixture F(3);
    F.Group.SetXMLValue(u"v2"_s);
    EXPECT_TRUE(F.Members[2]->Checked());
    F.Group.SetXMLValue(u"ismeretlen"_s);
    for (const auto &Member : F.Members)
        EXPECT_FALSE(Member->Checked());
}

TEST(CheckTextTest, ADuplicateValueIsRefused)
{
    TGroupFixture F(2);
    F.Group.SetTxtUnchecked(u"nincs"_s);
    TvkCheckText Extra(&F.Host);
    Extra.SetTxtChecked(u"v1"_s);
    try {
        Extra.SetCheckTextGroup(&F.Group);
        FAIL() << "no exception";
    } catch (const vk::Exception &E) {
        EXPECT_EQ(E.message(), u"\"v1\" XML-érték már szerepel a csoportban"_s);
    }
    EXPECT_THROW(F.Members[0]->SetTxtChecked(u"nincs"_s), vk::Exception);
    EXPECT_THROW(F.Members[0]->SetTxtChecked(u"v1"_s), vk::Exception);
    EXPECT_EQ(F.Members[0]->TxtChecked(), u"v0"_s);
}

TEST(CheckTextTest, ChangedHighlightMakesTheCheckedMemberBold)
{
    TGroupFixture F(2);
    F.Members[0]->SetChecked(true);
    F.Members[0]->SetVáltozott(true);
    EXPECT_TRUE(F.Group.GetVáltozott());
    EXPECT_TRUE(F.Members[0]->font().bold());
    F.Members[0]->SetChecked(false);
    EXPECT_FALSE(F.Members[0]->font().bold());
}

namespace {

// What a caption needs, wrapped in the room the passage gives it.
int NeededHeight(const TvkCheckText &Passage)
{
    const int Room = Passage.width() - Passage.CaptionRect().left();
    return QFontMetrics(Passage.font()).boundingRect(QRect(0, 0, Room, 100000), Qt::TextWordWrap, Passage.Caption()).height();
}

// A chapter as the chapters build theirs: a numbered passage of a group, its
// height following its caption (or, without automatic height, at least the
// layout's), and a point below it, laid out before the stripe is ever shown.
struct TChapterFixture
{
    explicit TChapterFixture(bool AutoHeight = true)
    {
        Stripe.resize(600, 0);
        Passage = new TvkCheckText(&Stripe);
        Passage->setGeometry(10, 0, 400, 22);
        Passage->SetAutoHeight(AutoHeight);
        Passage->SetCaption(u"egyben a központi ügyintézés helye is."_s);
        Passage->SetTxtChecked(u"a"_s);
        Passage->SetCheckTextGroup(&Group);
        Below = new QWidget(&Stripe);
        Below->setGeometry(10, Passage->height() + 2, 400, 22);
        Stripe.resize(600, Below->geometry().bottom() + 1);
    }
    int Gap() const { return Below->y() - Passage->geometry().bottom(); }

    TvkStripe Stripe;
    TvkCheckTextGroup Group;
    TvkCheckText *Passage = nullptr;
    QWidget *Below = nullptr;
};

} // namespace

// Built before it is shown (as every chapter is), the passage is as high as
// its caption needs at its own width, not at the width it was made with.
TEST(CheckTextTest, AutoHeightMeasuresAtTheWidthGivenBeforeShowing)
{
    TChapterFixture F;
    const int Line = QFontMetrics(F.Passage->font()).lineSpacing();
    EXPECT_EQ(F.Passage->CaptionRect().right(), F.Passage->rect().right());
    EXPECT_EQ(F.Passage->height(), NeededHeight(*F.Passage));
    EXPECT_LE(F.Passage->height(), Line + 1);
    F.Stripe.show();
    QApplication::processEvents();
    EXPECT_EQ(F.Passage->height(), NeededHeight(*F.Passage));
    EXPECT_LE(F.Passage->height(), Line + 1);
}

// A later change of caption, width or weight refits the height, and the point
// below moves with the passage's bottom edge, the stripe with it.
TEST(CheckTextTest, AutoHeightFollowsCaptionWidthAndBoldAndMovesWhatIsBelow)
{
    TChapterFixture F;
    F.Stripe.show();
    QApplication::processEvents();
    const int Gap = F.Gap();
    const int Tail = F.Stripe.height() - F.Below->geometry().bottom();
    const auto ExpectFitted = [&](const char *Step) {
        SCOPED_TRACE(Step);
        EXPECT_EQ(F.Passage->height(), NeededHeight(*F.Passage));
        EXPECT_EQ(F.Gap(), Gap);
        EXPECT_EQ(F.Stripe.height() - F.Below->geometry().bottom(), Tail);
    };
    const int OneLine = F.Passage->height();

    F.Passage->SetCaption(u"nem azonos a központi ügyintézés helyével, amely a társaság alábbi telephelyén, "
                          u"a vezető tisztségviselők hivatali helyiségeiben található:"_s);
    ExpectFitted("longer caption");
    EXPECT_GE(F.Passage->height(), 2 * OneLine);
    const int TwoWide = F.Passage->height();

    F.Passage->resize(250, F.Passage->height());
    ExpectFitted("narrower");
    EXPECT_GT(F.Passage->height(), TwoWide);

    F.Passage->resize(400, F.Passage->height());
    ExpectFitted("wide again");
    EXPECT_EQ(F.Passage->height(), TwoWide);

    // A caption that just fits one line in the regular weight wraps in bold.
    F.Passage->SetCaption(u"helye is, amely a társaság székhelye"_s);
    const QFontMetrics Regular(F.Passage->font());
    F.Passage->resize(F.Passage->CaptionRect().left() + Regular.horizontalAdvance(F.Passage->Caption()) + 2,
                      F.Passage->height());
    ExpectFitted("one line");
    EXPECT_EQ(F.Passage->height(), OneLine);
    F.Passage->SetChecked(true);
    F.Passage->SetVáltozott(true);
    ASSERT_TRUE(F.Passage->font().bold());
    ExpectFitted("bold");
    EXPECT_GE(F.Passage->height(), 2 * OneLine);
}

// Without automatic height the layout's height is the least: a caption that
// needs one more line in bold makes the passage that much higher and moves the
// point below it and the stripe's end, and the end of the highlight gives the
// line back. A passage whose caption is set before the layout places it has no
// width to wrap at yet and moves nothing.
TEST(CheckTextTest, AFixedHeightGrowsForTheLineItsBoldNeedsAndGivesItBack)
{
    TChapterFixture F(false);
    F.Stripe.show();
    QApplication::processEvents();
    // A caption that just fits one line in the regular weight.
    F.Passage->SetCaption(u"helye is, amely a társaság székhelye"_s);
    F.Passage->resize(F.Passage->CaptionRect().left() + QFontMetrics(F.Passage->font()).horizontalAdvance(F.Passage->Caption()) + 2,
                      F.Passage->height());
    const int LaidOut = F.Passage->height();
    ASSERT_EQ(LaidOut, 22);
    const int Below = F.Below->y();
    const int Height = F.Stripe.height();

    F.Passage->SetChecked(true);
    F.Passage->SetVáltozott(true);
    ASSERT_TRUE(F.Passage->font().bold());
    EXPECT_EQ(F.Passage->height(), NeededHeight(*F.Passage));
    EXPECT_GE(F.Passage->height(), 2 * QFontMetrics(F.Passage->font()).height());
    const int Grown = F.Passage->height() - LaidOut;
    EXPECT_EQ(F.Below->y(), Below + Grown);
    EXPECT_EQ(F.Stripe.height(), Height + Grown);

    F.Passage->SetVáltozott(false);
    EXPECT_EQ(F.Passage->height(), LaidOut);
    EXPECT_EQ(F.Below->y(), Below);
    EXPECT_EQ(F.Stripe.height(), Height);

    auto *Early = new TvkCheckText(&F.Stripe);
    Early->SetCaption(u"nem azonos a központi ügyintézés helyével, amely a társaság alábbi telephelyén található:"_s);
    EXPECT_EQ(F.Below->y(), Below);
    EXPECT_EQ(F.Stripe.height(), Height);
}
