/*
 * Binds a repeat-stripe container to a real contract template list and checks that the rows on
 * screen and the entries in the document stay in step. The fixture takes the activity list of a
 * Kft template; each test fills it, binds it and calls the container's own click handlers. An
 * added row is there when the call returns, while a deletion is only requested and takes place
 * when events are processed.
 */
#include "support/ScriptedPresenter.h"

#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Uvk4SZM;

namespace {

// A row with one edit, counting its number refreshes.
class TTestRow : public TvkRepeatStripe
{
    VK_STRIPE_CLASS(TTestRow)
public:
    TTestRow()
    {
        Edit = new QLineEdit(this);
        Edit->setGeometry(0, 0, 500, 30);
    }
    void UpdateSorszám() override { ++Refreshes; }
    QLineEdit *Edit = nullptr;
    int Refreshes = 0;
};

class RepeatStripeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Document = std::make_unique<TvkDocument>(vk::xml::Document::create());
        Root = InitContractTemplateDocument(Document.get(), SZMFirmFormWord(vkSZMKft));
        List = Root->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás;
        Host.resize(700, 400);
        Container = new TvkRepeatStripeContainer(&Host);
        // The test makes just this one row; the container makes the others itself when it is bound
        // or a row is added.
        Container->SetFirstChild(new TTestRow());
    }
    void TearDown() override
    {
        // Deleted here, the container goes before the fixture's members do, so Host and Document
        // outlive it.
        delete Container;
        Container = nullptr;
    }
    void Fill(int Count)
    {
        // Appends by passing the current count as the position; a list that already has Count
        // entries or more stays as it is.
        while (List->AlrovatCount() < Count)
            List->AddAlrovat(List->AlrovatCount());
    }
    void Bind()
    {
        Container->SetFelsorolás(List);
        Container->AssignControls();
    }
    QList<int> Tops() const
    {
        QList<int> Result;
        for (TvkRepeatStripe *Row : Container->RepeatStripes())
            Result.append(Row->y());
        return Result;
    }
    QList<bool> Shown(bool Delete) const
    {
        // isHidden reads the button's own state, so the answer does not need Host to be on screen,
        // as isVisible would.
        QList<bool> Result;
        for (TvkRepeatStripe *Row : Container->RepeatStripes())
            Result.append(!(Delete ? Row->btnDelete : Row->btnAdd)->isHidden());
        return Result;
    }

    std::unique_ptr<TvkDocument> Document;
    TSzerződésminta *Root = nullptr;
    TFelsorolásBase *List = nullptr;
    QWidget Host;
    TvkRepeatStripeContainer *Container = nullptr;
};

} // namespace

TEST_F(RepeatStripeTest, BindingMakesOneRowPerEntryStackedInOrder)
{
    Fill(3);
    Bind();
    const auto Rows = Container->RepeatStripes();
    ASSERT_EQ(Rows.size(), 3);
    for (int I = 0; I < 3; ++I)
        EXPECT_EQ(Rows[I]->AlrovatNode(), List->Alrovatok().at(I));
    // Rows step by 34, so three of them start at 0, 34 and 68 and fill 3 * 34 = 102, the
    // container's height.
    EXPECT_EQ(Tops(), (QList<int>{0, 34, 68}));
    EXPECT_EQ(Container->height(), 102);
    EXPECT_EQ(Container->FirstChild(), Rows.first());
    EXPECT_EQ(Container->LastChild(), Rows.last());
}

TEST_F(RepeatStripeTest, ButtonsFollowMinimumAndMaximum)
{
    Fill(2);
    Container->SetMinimumStripeCount(2);
    Bind();
    // Two rows are not above the minimum of 2, so neither can be deleted; a third row brings the
    // delete buttons back on all three.
    EXPECT_EQ(Shown(true), (QList<bool>{false, false}));
    EXPECT_EQ(Shown(false), (QList<bool>{true, true}));
    Container->AddButtonClick(Container->RepeatStripes().first()->btnAdd);
    EXPECT_EQ(Shown(true), (QList<bool>{true, true, true}));

    Container->SetMaximumStripeCount(1);
    // A maximum below the present three rows removes none of them and just hides their add
    // buttons.
    EXPECT_EQ(Shown(false), (QList<bool>{false, false, false}));
    Container->SetMaximumStripeCount(2147483647);
    Container->SetButtonsVisible(false);
    // Hidden buttons do not stop the handler: this call still makes a fourth row, whose buttons
    // are hidden too.
    Container->AddButtonClick(Container->RepeatStripes().first()->btnAdd);
    EXPECT_EQ(Shown(true), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(Shown(false), (QList<bool>{false, false, false, false}));
}

TEST_F(RepeatStripeTest, AddingAfterTheFirstRowInsertsInSecondPlace)
{
    Fill(3);
    Bind();
    TvkRepeatStripe *First = Container->RepeatStripes().first();
    TAlrovat *OldSecond = List->Alrovatok().at(1);
    Container->AddButtonClick(First->btnAdd);
    const auto Rows = Container->RepeatStripes();
    ASSERT_EQ(Rows.size(), 4);
    ASSERT_EQ(List->AlrovatCount(), 4);
    EXPECT_EQ(Rows[1]->AlrovatNode(), List->Alrovatok().at(1));
    EXPECT_EQ(List->Alrovatok().at(2), OldSecond);
    EXPECT_EQ(Tops(), (QList<int>{0, 34, 68, 102}));
    EXPECT_GT(static_cast<TTestRow *>(Rows[0])->Refreshes, 0);
}

TEST_F(RepeatStripeTest, DeletingMovesTheFocusToTheNeighbour)
{
    Fill(3);
    Bind();
    Host.show();
    QApplication::setActiveWindow(&Host);
    auto Rows = Container->RepeatStripes();
    // Held by pointer because its index changes from 2 to 1 once the middle entry is gone.
    TAlrovat *Third = List->Alrovatok().at(2);
    // The middle row: the focus goes to the row that took its place.
    Container->DeleteButtonClick(Rows[1]->btnDelete);
    EXPECT_TRUE(Container->DeleteRequested());
    EXPECT_EQ(Container->RepeatStripes().size(), 3); // nothing freed inside the click
    QApplication::processEvents();
    Rows = Container->RepeatStripes();
    ASSERT_EQ(Rows.size(), 2);
    ASSERT_EQ(List->AlrovatCount(), 2);
    EXPECT_EQ(Rows[1]->AlrovatNode(), Third);
    EXPECT_TRUE(Rows[1]->isAncestorOf(Host.focusWidget()) || Host.focusWidget() == Rows[1]);
    // The last row: the focus goes to the new last row.
    Container->DeleteButtonClick(Rows[1]->btnDelete);
    QApplication::processEvents();
    Rows = Container->RepeatStripes();
    ASSERT_EQ(Rows.size(), 1);
    EXPECT_TRUE(Rows[0]->isAncestorOf(Host.focusWidget()) || Host.focusWidget() == Rows[0]);
    // The minimum is kept.
    Container->DeleteButtonClick(Rows[0]->btnDelete);
    QApplication::processEvents();
    // Neither the fixture nor this test sets a minimum, so one row is the container's default.
    EXPECT_EQ(Container->RepeatStripes().size(), 1);
    EXPECT_EQ(List->AlrovatCount(), 1);
}

TEST_F(RepeatStripeTest, ADoubleClickDeletesOneRow)
{
    Fill(3);
    Bind();
    const auto Rows = Container->RepeatStripes();
    // While one deletion is pending, a repeated click and a click on another row are both dropped,
    // so 3 - 1 = 2 rows remain. The pointers in Rows stay valid for all three calls because
    // removal waits for the event loop.
    Container->DeleteButtonClick(Rows[1]->btnDelete);
    Container->DeleteButtonClick(Rows[1]->btnDelete);
    Container->DeleteButtonClick(Rows[2]->btnDelete);
    QApplication::processEvents();
    EXPECT_EQ(Container->RepeatStripes().size(), 2);
    EXPECT_EQ(List->AlrovatCount(), 2);
    EXPECT_FALSE(Container->DeleteRequested());
}
