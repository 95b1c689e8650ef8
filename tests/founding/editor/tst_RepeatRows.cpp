/*
 * Checks that a repeating list keeps its rows, its sequence of items and the XML elements in the
 * same order while rows are added and deleted. The test row binds one edit field to the member's
 * name, so a case can see which item a row shows. An added row is there when the click returns,
 * whereas a deletion goes through a message posted to the container, so those cases run
 * processEvents before they look at the result.
 */
#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LORepeatStripeContainer.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Edit.h"

#include "platform/WindowMessage.h"

#include <QApplication>
#include <QToolButton>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// A member row with the member's name.
class TTestTagRow : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TTestTagRow)
public:
    explicit TTestTagRow(QWidget *Parent = nullptr) : TvkLORepeatStripe(Parent)
    {
        vkedtNev = new TvkEdit(this);
        vkedtNev->setGeometry(4, 4, 300, TvkEdit::CDefaultHeight);
        resize(666, 40);
    }
    void AssignControls() override
    {
        TvkLORepeatStripe::AssignControls();
        if (TTermészetesSzemély *Person = Natural())
            Person->Név->SetXMLInputControl(vkedtNev);
    }
    void UnassignControls() override
    {
        // Undone in the reverse order of AssignControls: the name lets go of the edit field first,
        // while the row's handler can still be asked for the person.
        if (TTermészetesSzemély *Person = Natural())
            Person->Név->SetXMLInputControl(nullptr);
        TvkLORepeatStripe::UnassignControls();
    }
    // Gives null when the row has no handler or one that is not a member, since dynamic_cast of a
    // null pointer is null too. Both callers check for it.
    TTermészetesSzemély *Natural() const
    {
        auto *Tag = dynamic_cast<TKFTTag *>(ParentedNodeHandler());
        return Tag ? Tag->SzemélyAdatok->TermészetesSzemély : nullptr;
    }
    TvkEdit *vkedtNev = nullptr;
};

class RepeatRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Document = NewLODocument(tlotKftTársaságiSzerződés);
        m_Tagok = LODocumentRoot(*m_Document)->KftTársaságiSzerződés->Tagok;
        m_Frame.resize(700, 200);
        m_Container = new TvkLORepeatStripeContainer(&m_Frame);
        m_Container->SetRSWarningNaming(u"A tag "_s);
        // One row is handed over and the list makes the others itself, of the same class; the
        // unchecked cast in Row() relies on that.
        m_Container->SetFirstChild(new TTestTagRow());
        m_Container->SetNamedSequence(m_Tagok->Tag.get());
        m_Container->SetNodeHandler(m_Tagok);
        m_Container->AssignControls();
        m_Frame.show();
        // Keyboard focus goes to a widget only in an active window, and one case checks where it
        // went after an add.
        QApplication::setActiveWindow(&m_Frame);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Deleted while the document its rows are bound to still exists. Deleting a child also
        // takes it off its Qt parent, so m_Frame does not delete it a second time.
        delete m_Container;
        m_Document.reset();
    }
    TTestTagRow *Row(int Index) { return static_cast<TTestTagRow *>(m_Container->RepeatStripes.at(Index)); }
    int Rows() const { return int(m_Container->RepeatStripes.size()); }
    // The rows show the sequence's items in order, stacked without gaps.
    void ExpectInStep()
    {
        // The counts are compared first so that no index runs past the shorter side; that
        // assertion leaves this helper, not the calling test. Three rows 40 tall would have to lie
        // at 0, 40 and 80 in a list 120 tall.
        TLOSequence *Sequence = m_Tagok->Tag.get();
        ASSERT_EQ(Rows(), Sequence->Count());
        int Top = 0;
        for (int I = 0; I < Rows(); ++I) {
            EXPECT_EQ(Row(I)->ParentedNodeHandler(), Sequence->Items(I)) << I;
            EXPECT_EQ(Row(I)->y(), Top) << I;
            Top += Row(I)->height();
        }
        EXPECT_EQ(m_Container->height(), Top);
    }

    vktest::ScriptedPresenter m_Messages;
    std::unique_ptr<TvkDocument> m_Document;
    TKFTTagok *m_Tagok = nullptr;
    TvkStripe m_Frame;
    TvkLORepeatStripeContainer *m_Container = nullptr;
};

TEST_F(RepeatRowsTest, AKftStartsWithTwoRowsAndNoDeleteButtons)
{
    ExpectInStep();
    ASSERT_EQ(Rows(), 2);
    for (int I = 0; I < 2; ++I) {
        EXPECT_FALSE(Row(I)->btnDelete->isVisibleTo(&m_Frame));
        EXPECT_TRUE(Row(I)->btnAdd->isVisibleTo(&m_Frame));
    }
}

TEST_F(RepeatRowsTest, AddPutsTheItemAndItsRowRightAfterTheClickedOneAndFocusesIt)
{
    // The name marks the second member. After the add it has to turn up in row 2, which shows that
    // the row moved along with its item.
    Row(1)->vkedtNev->SetText(u"Második Tag"_s);
    Row(0)->btnAdd->click();
    ExpectInStep();
    ASSERT_EQ(Rows(), 3);
    // The new element lies between the first and the second member.
    EXPECT_EQ(m_Tagok->Tag->Items(0)->GetXMLNode().indexInParent() + 1,
              m_Tagok->Tag->Items(1)->GetXMLNode().indexInParent());
    EXPECT_EQ(m_Tagok->Tag->Items(1)->GetXMLNode().indexInParent() + 1,
              m_Tagok->Tag->Items(2)->GetXMLNode().indexInParent());
    EXPECT_EQ(Row(2)->vkedtNev->text(), u"Második Tag"_s);
    EXPECT_TRUE(Row(1)->vkedtNev->text().isEmpty());
    EXPECT_EQ(m_Frame.focusWidget(), Row(1)->vkedtNev);
    // Three members are more than a Kft starts with, so each row may now be deleted.
    for (int I = 0; I < 3; ++I)
        EXPECT_TRUE(Row(I)->btnDelete->isVisibleTo(&m_Frame));
}

TEST_F(RepeatRowsTest, DeletingAFilledRowAsksWithTheNaming)
{
    // With two rows the delete buttons are hidden, so a third row is made first.
    Row(0)->btnAdd->click();
    Row(1)->vkedtNev->SetText(u"Kiss Anna"_s);
    // The naming was set with a trailing blank, but the text expected here has "A tag" without it.
    const QString Question = Q(SAskDeleteNamedData1) + u"A tag"_s + Q(SAskDeleteNamedData2);
    m_Messages.expect(Question, vk::No);
    Row(1)->btnDelete->click();
    QApplication::processEvents();
    EXPECT_EQ(Rows(), 3);
    // After No the request has to be withdrawn as well as the row kept, so that the second click
    // below can ask again.
    EXPECT_FALSE(m_Container->GetDeleteRequested());
    m_Messages.expect(Question, vk::Yes);
    Row(1)->btnDelete->click();
    QApplication::processEvents();
    ExpectInStep();
    EXPECT_EQ(Rows(), 2);
    // Looks at the document's text, because a row could vanish while its element stayed and was
    // saved.
    EXPECT_FALSE(m_Document->GetXMLDocument()->toString().contains(u"Kiss Anna"_s));
    EXPECT_FALSE(Row(0)->btnDelete->isVisibleTo(&m_Frame));
}

TEST_F(RepeatRowsTest, ADoubleClickOnDeleteRemovesExactlyOneRow)
{
    Row(0)->btnAdd->click();
    Row(0)->btnAdd->click();
    ASSERT_EQ(Rows(), 4);
    // The pointer is kept so that both clicks hit the same row. It is not to be used after
    // processEvents, which removes that row.
    TvkLORepeatStripe *Clicked = Row(1);
    Clicked->btnDelete->click();
    Clicked->btnDelete->click(); // before the first click's message is handled
    QApplication::processEvents();
    ExpectInStep();
    // Starting from four rows leaves space for the mistake to show: one deletion gives 3, a second
    // one would give 2.
    EXPECT_EQ(Rows(), 3);
    EXPECT_FALSE(m_Container->GetDeleteRequested());
}

TEST_F(RepeatRowsTest, AMessageForARowThatIsGoneIsIgnored)
{
    // With three rows a deletion would be allowed, so a message wrongly acted upon would show as a
    // count of 2.
    Row(0)->btnAdd->click();
    auto *Stray = new TTestTagRow();
    vk::postWindowMessage(m_Container, WM_LO_DELETE_ROW, 0, 0, Stray);
    // The row is gone before processEvents delivers the message, so the container has to recognise
    // it as none of its own without reading from it. The second message does the same with no row
    // at all.
    delete Stray;
    vk::postWindowMessage(m_Container, WM_LO_DELETE_ROW, 0, 0, nullptr);
    QApplication::processEvents();
    ExpectInStep();
    EXPECT_EQ(Rows(), 3);
}

} // namespace
