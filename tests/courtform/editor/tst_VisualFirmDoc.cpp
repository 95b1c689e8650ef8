#include "courtform/editor/PrintChoice.h"
#include "courtform/editor/UCourtFormImport.h"
#include "courtform/editor/UPageSequence.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Adatlap.h"
#include "courtform/editor/Uvk4Fejlec.h"
#include "courtform/editor/Uvk4PlaceholderPages.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TGroupCounts
{
    int Groups = 0;
    QList<int> PerGroup;
};

TGroupCounts CountItems(const TvkVisualFirmDoc &Window)
{
    TGroupCounts Result;
    Result.Groups = static_cast<int>(Window.PageListGroups().size());
    const int Slots = std::max(1, Result.Groups);
    for (int I = 0; I < Slots; ++I)
        Result.PerGroup.append(0);
    for (const auto &Item : Window.PageListItems())
        ++Result.PerGroup[std::max(0, Item.Group)];
    return Result;
}

bool HasItem(const TvkVisualFirmDoc &Window, const QString &Caption)
{
    for (const auto &Item : Window.PageListItems())
        if (Item.Caption == Caption)
            return true;
    return false;
}

int PagesOfClass(TvkVisualFirmDoc &Window, TvkStripeClass Class)
{
    int Count = 0;
    const TStripeReferenceList &List = Window.GetPaper()->GetStripeReferenceList();
    for (int I = 0; I < List.Count(); ++I)
        Count += List.Items(I)->GetStripeClass() == Class ? 1 : 0;
    return Count;
}

std::unique_ptr<TvkVisualFirmDoc> NewWindow()
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    return Window;
}

} // namespace

// --- page lists

struct TPageListCase
{
    const char *Name;
    TDocumentType Kind;
    TFirmTypeID FirmTypeID;
    QList<int> PerGroup; // items per group; one entry without groups
    int Groups;
};

class PageListTest : public testing::TestWithParam<TPageListCase>
{
};

TEST_P(PageListTest, ItemsPerGroup)
{
    const TPageListCase &Case = GetParam();
    auto Window = NewWindow();
    switch (Case.Kind) {
    case dtRegistration:
        Window->OpenEmptyRegDocument(Case.FirmTypeID);
        break;
    case dtChange:
        Window->OpenEmptyChangeDocument(Case.FirmTypeID);
        break;
    default:
        Window->OpenEmptyNameResDocument();
        break;
    }
    const TGroupCounts Counts = CountItems(*Window);
    EXPECT_EQ(Counts.Groups, Case.Groups);
    EXPECT_EQ(Counts.PerGroup, Case.PerGroup);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PageListTest,
    testing::Values(TPageListCase{"Reservation", dtReservation, 0, {7}, 0},
                    TPageListCase{"KftRegistration", dtRegistration, 7, {7, 27, 4}, 3},
                    TPageListCase{"KftChange", dtChange, 7, {7, 29, 4}, 3},
                    TPageListCase{"JointVentureChange", dtChange, 6, {7, 29 - 2, 1}, 3},
                    TPageListCase{"JointVentureRegistration", dtRegistration, 6, {7, 26, 0}, 3}),
    [](const testing::TestParamInfo<TPageListCase> &Info) { return std::string(Info.param.Name); });

TEST(PageList, KftRegistrationHasVatSubPagesWithoutItems)
{
    auto Window = NewWindow();
    Window->OpenEmptyRegDocument(7);
    EXPECT_EQ(PagesOfClass(*Window, TvkAdatlap8C::StaticStripeClass()), 1);
    EXPECT_EQ(PagesOfClass(*Window, TvkAdatlap8T::StaticStripeClass()), 1);
    for (const auto &Item : Window->PageListItems())
        ASSERT_NE(Item.Reference, nullptr) << Item.Caption.toStdString();
    EXPECT_TRUE(HasItem(*Window, u"63 - Tőkeegyesítő jogelőd"_s));
    EXPECT_FALSE(HasItem(*Window, u"64 - Tőkeegyesítő jogutód"_s));
}

TEST(PageList, CapitalMergerRovatsFollowTheCompanyForm)
{
    struct TCase
    {
        TFirmTypeID FirmTypeID;
        bool Has63And64;
    };
    for (const TCase &Case : {TCase{4, false}, TCase{8, true}, TCase{9, true}}) {
        auto Window = NewWindow();
        Window->OpenEmptyChangeDocument(Case.FirmTypeID);
        EXPECT_EQ(HasItem(*Window, u"63 - Tőkeegyesítő jogelőd"_s), Case.Has63And64) << int(Case.FirmTypeID);
        EXPECT_EQ(HasItem(*Window, u"64 - Tőkeegyesítő jogutód"_s), Case.Has63And64) << int(Case.FirmTypeID);
    }
}

TEST(PageList, CompanyFormHeaderOfJointVentureOnlyInAChange)
{
    for (TDocumentType Kind : {dtRegistration, dtChange}) {
        auto Window = NewWindow();
        if (Kind == dtRegistration)
            Window->OpenEmptyRegDocument(6);
        else
            Window->OpenEmptyChangeDocument(6);
        EXPECT_EQ(PagesOfClass(*Window, TvkFejlecCegf::StaticStripeClass()), Kind == dtChange ? 1 : 0);
        EXPECT_EQ(PagesOfClass(*Window, TvkCegf08_1::StaticStripeClass()), Kind == dtChange ? 1 : 0);
    }
}

TEST(PageList, ManagementTypeRovatOfTheEuropeanCooperative)
{
    auto Window = NewWindow();
    Window->OpenEmptyChangeDocument(22);
    EXPECT_TRUE(HasItem(*Window, u"2 - Az ügyvezetés típusa"_s));
    EXPECT_FALSE(HasItem(*Window, u"2 - A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai"_s));
}
