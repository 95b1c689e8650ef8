#include "contract/editor/Uvk4CheckText.h"

#include "platform/Exception.h"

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
