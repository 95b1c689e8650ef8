// The members' capital contributions of the Kft forms: words following the
// figures, the rules between the payment places and between the non-cash
// provision and its date (only on the user's changes), the numbering and
// lettering of rows and items, and loading that keeps every stored value.

#include "ContractEditorTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4NamePickerBase.h"
#include "contract/editor/Uvk4SZM_cegjegyzes.h"
#include "contract/editor/Uvk4SZM_nev_cim.h"
#include "contract/editor/Uvk4SZM_tagok_adatai.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_tagok_torzsbeteje_egysz_kft.h"
#include "contract/editor/Uvk4SZM_tagok_torzsbeteje_kft.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include "platform/widgets/ModalRunner.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// Zero-based index into ChapterItems(), valid for both Kft forms. If the chapters are reordered,
// the cast in Contributions() yields null, or at() runs out of range.
constexpr int CContributionChapter = 6;

class CapitalContributionsTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the stripes are registered before a window builds
    // its chapters.
    void SetUp() override { RegisterContractEditorStripes(); }
};

// Returns the chapter through the base class that both forms share, or null when the stripe at
// that index is of another kind. NewEmptyDocument() replaces the document, so the tests fetch the
// chapter again after each call instead of keeping the pointer.
TvkSZMTorzsbetetChapterBase *Contributions(TvkVisualSZMDoc &Window)
{
    return dynamic_cast<TvkSZMTorzsbetetChapterBase *>(Window.ChapterItems().at(CContributionChapter).Stripe);
}

// The row must exist, as at() does not tolerate an index out of range. Null means only that the
// stripe there is of another type.
TvkSZMTorzsbetetRowBase *Row(TvkSZMTorzsbetetChapterBase *Chapter, int Index)
{
    return dynamic_cast<TvkSZMTorzsbetetRowBase *>(Chapter->vkRepeatStripeContainer1->RepeatStripes().at(Index));
}

// Containers are nested under the same member name: the chapter's vkRepeatStripeContainer1 holds
// the rows, and each row's own holds its non-cash items. This one reads the inner container.
TvkSZMTorzsbetetNemPenzbeliRowBase *Item(TvkSZMTorzsbetetRowBase *Row, int Index)
{
    return dynamic_cast<TvkSZMTorzsbetetNemPenzbeliRowBase *>(
        Row->vkRepeatStripeContainer1->RepeatStripes().at(Index));
}

QString Stored(IvkXMLHandlerComponent *Handler)
{
    return Handler ? Handler->GetXMLNode().peekText() : u"<none>"_s;
}

// Delivers the events still queued, so that work posted by a click is done before the test reads
// the result.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Collects the part of each label before its first ")", item by item in display order: a caption
// beginning "ba)" gives "ba". A caption without ")" would come back whole and so fail the
// comparison.
QStringList ItemLetters(TvkSZMTorzsbetetRowBase *Row)
{
    QStringList Result;
    for (TvkRepeatStripe *R : Row->vkRepeatStripeContainer1->RepeatStripes()) {
        auto *I = dynamic_cast<TvkSZMTorzsbetetNemPenzbeliRowBase *>(R);
        Result.append(I->lblMegnevezés->text().section(u')', 0, 0));
        Result.append(I->lblÉrték->text().section(u')', 0, 0));
        // Items of the one-member form have no such label, so they add two entries to the list
        // where the others add three.
        if (I->lblMód)
            Result.append(I->lblMód->text().section(u')', 0, 0));
    }
    return Result;
}

} // namespace

// One window takes both forms in turn, which also shows that a second NewEmptyDocument() swaps the
// chapter for the other form's class.
TEST_F(CapitalContributionsTest, BothKftFormsShowTheirContributionChapter)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    EXPECT_NE(dynamic_cast<TvkSZM_tag_torzsbetetje_kft *>(Contributions(*Window)), nullptr);
    EXPECT_TRUE(Window->ChapterItems().at(CContributionChapter).Built);
    Window->NewEmptyDocument(vkSZM1szKft);
    EXPECT_NE(dynamic_cast<TvkSZM_tag_torzsbetetje_egysz_kft *>(Contributions(*Window)), nullptr);
    EXPECT_TRUE(Window->ChapterItems().at(CContributionChapter).Built);
}

// Types figures into each amount's editor and reads the words from the matching document node. The
// same three steps run for every amount on both forms.
TEST_F(CapitalContributionsTest, WordsFollowEveryAmountsFigures)
{
    struct TAmount
    {
        const char *Name;
        // Getters are kept instead of pointers because each form brings a new window, and with it
        // new rows and document entries. The table can then be written once, ahead of the loop.
        std::function<TvkNumEdit *(TvkSZMTorzsbetetRowBase *)> Figures;
        std::function<IvkXMLHandlerComponent *(TAlrovat_TagokTörzsbetétje *)> Words;
    };
    // Both getters of a line must lead to the same amount. For the non-cash line, Item(R, 0) on
    // the screen side and GetAlrovat(0) on the document side both mean the first item.
    const TAmount Amounts[] = {
        {"contribution", [](auto *R) { return R->Összeg.Figures; }, [](auto *E) { return E->Szövegesen; }},
        {"cash", [](auto *R) { return R->Készpénz.Figures; }, [](auto *E) { return E->Készpénz->Szövegesen; }},
        {"before registration", [](auto *R) { return R->Cégbejegyzésig.Figures; },
         [](auto *E) { return E->Készpénz->CégbejegyzésigSzolgáltatandóSzövegesen; }},
        {"non-cash item", [](auto *R) { return Item(R, 0)->Érték.Figures; },
         [](auto *E) { return E->NemPénzbeliHozzájárulás->GetAlrovat(0)->Szövegesen; }},
    };
    for (TvkSZMType Type : {vkSZMKft, vkSZM1szKft}) {
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        TvkSZMTorzsbetetRowBase *R = Row(Contributions(*Window), 0);
        ASSERT_NE(R, nullptr);
        TAlrovat_TagokTörzsbetétje *E = R->Entry();
        ASSERT_NE(E, nullptr);
        for (const TAmount &A : Amounts) {
            SCOPED_TRACE(std::string(A.Name) + " of form " + std::to_string(int(Type)));
            // Zero is a real amount and has a word of its own, unlike the cleared field further
            // down.
            A.Figures(R)->SetText(u"0"_s);
            EXPECT_EQ(Stored(A.Words(E)), u"nulla"_s);
            // The exact wording is not pinned here. The two checks only rule out empty words and
            // the "nulla" left from the step before.
            A.Figures(R)->SetText(u"250000"_s);
            EXPECT_FALSE(Stored(A.Words(E)).isEmpty());
            EXPECT_NE(Stored(A.Words(E)), u"nulla"_s);
            // Must come after a non-zero amount: the words are filled at this point, so finding
            // them empty proves that clearing the figures cleared them too.
            A.Figures(R)->SetText(QString());
            EXPECT_EQ(Stored(A.Words(E)), QString());
        }
    }
}

// The two payment places are stored in separate nodes, so nothing in the file format keeps them
// apart. Ticking one has to empty the other's node, and the third click tries this in the opposite
// direction.
TEST_F(CapitalContributionsTest, PaymentPlaceHoldsOneChoiceAtMost)
{
    for (TvkSZMType Type : {vkSZMKft, vkSZM1szKft}) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        TvkSZMTorzsbetetRowBase *R = Row(Contributions(*Window), 0);
        TTagokTörzsbetétjeKészpénz *K = R->Entry()->Készpénz;
        R->vkCheckTextSzámla->Click();
        EXPECT_EQ(Stored(K->SzolgáltatásMódja1), u"számla"_s);
        EXPECT_EQ(Stored(K->SzolgáltatásMódja2), QString());
        R->vkCheckTextHázipénztár->Click();
        EXPECT_EQ(Stored(K->SzolgáltatásMódja1), QString());
        EXPECT_EQ(Stored(K->SzolgáltatásMódja2), u"házipénztár"_s);
        EXPECT_FALSE(R->vkCheckTextSzámla->Checked());
        R->vkCheckTextSzámla->Click();
        EXPECT_EQ(Stored(K->SzolgáltatásMódja1), u"számla"_s);
        EXPECT_EQ(Stored(K->SzolgáltatásMódja2), QString());
    }
    // The one-member caption ends with a point.
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZM1szKft);
    EXPECT_EQ(Row(Contributions(*Window), 0)->vkCheckTextSzámla->Caption(), u"a társaság pénzforgalmi számlájára. "_s);
}

// The rule works both ways: entering a date ticks the provision after registration, and choosing
// the provision at foundation erases the date.
TEST_F(CapitalContributionsTest, NonCashDateAndProvisionFollowEachOther)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    TvkSZMTorzsbetetNemPenzbeliRowBase *I = Item(Row(Contributions(*Window), 0), 0);
    ASSERT_NE(I, nullptr);
    ASSERT_NE(I->A, nullptr);
    I->vkEditIdeje->SetText(u"2027-03-31"_s);
    EXPECT_TRUE(I->vkCheckTextBejegyzésUtán->Checked());
    EXPECT_EQ(Stored(I->A->RendelkezésreBocsátásMódja), u"cégbejegyzést követően"_s);
    EXPECT_EQ(Stored(I->A->RendelkezésreBocsátásIdeje), u"2027-03-31"_s);
    I->vkCheckTextAlapításkor->Click();
    EXPECT_EQ(Stored(I->A->RendelkezésreBocsátásMódja), u"alapításkor"_s);
    EXPECT_EQ(Stored(I->A->RendelkezésreBocsátásIdeje), QString());
    // Blanks are no date.
    I->vkEditIdeje->SetText(u"  "_s);
    // Had the two spaces counted as a date, the provision would have switched back to
    // "cégbejegyzést követően".
    EXPECT_EQ(Stored(I->A->RendelkezésreBocsátásMódja), u"alapításkor"_s);
    // The one-member items have a name and a value only.
    Window->NewEmptyDocument(vkSZM1szKft);
    // Fetched anew, since the item above belonged to the document just replaced.
    TvkSZMTorzsbetetNemPenzbeliRowBase *One = Item(Row(Contributions(*Window), 0), 0);
    EXPECT_EQ(One->lblMód, nullptr);
    EXPECT_EQ(One->vkEditIdeje, nullptr);
}

TEST_F(CapitalContributionsTest, RowsAreNumberedAndItemsLettered)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    TvkSZMTorzsbetetChapterBase *Chapter = Contributions(*Window);
    TvkRepeatStripeContainer *Rows = Chapter->vkRepeatStripeContainer1;
    // The button of the first row is passed in, as a user's click on that row would do, and the
    // new row follows it as number 2.
    Rows->AddButtonClick(Rows->RepeatStripes().at(0)->btnAdd);
    ASSERT_EQ(Rows->RepeatStripes().size(), 2);
    TvkSZMTorzsbetetRowBase *Second = Row(Chapter, 1);
    EXPECT_EQ(Row(Chapter, 0)->lblSzám->text(), u"1. "_s);
    EXPECT_EQ(Second->lblSzám->text(), u"2. "_s);
    EXPECT_EQ(Second->lblPont1Szám->text(), u"2.1. "_s);
    EXPECT_EQ(Second->lblPont2Szám->text(), u"2.2. "_s);
    // QRect::right() is x + width - 1, so adding 1 gives the first pixel after the label: a label
    // at 0 with width 20 has right() 19, and the name starts at 20. The name thus stands directly
    // against the number, however wide that is.
    EXPECT_EQ(Second->vkMemoNév->x(), Second->lblSzám->geometry().right() + 1);
    EXPECT_EQ(Second->lblPont1->x(), Second->lblPont1Szám->geometry().right() + 1);

    TvkRepeatStripeContainer *Items = Second->vkRepeatStripeContainer1;
    EXPECT_EQ(ItemLetters(Second), (QStringList{u"ba"_s, u"bb"_s, u"bc"_s}));
    Items->AddButtonClick(Items->RepeatStripes().at(0)->btnAdd);
    // The second letter runs on across the items instead of starting again: the first item takes a
    // to c, the second d to f.
    EXPECT_EQ(ItemLetters(Second), (QStringList{u"ba"_s, u"bb"_s, u"bc"_s, u"bd"_s, u"be"_s, u"bf"_s}));
    EXPECT_EQ(Second->Entry()->NemPénzbeliHozzájárulás->AlrovatCount(), 2);
    Items->DeleteButtonClick(Items->RepeatStripes().at(1)->btnDelete);
    // Lets the events posted by the deletion run before the letters and the entry count are read.
    Settle();
    EXPECT_EQ(ItemLetters(Second), (QStringList{u"ba"_s, u"bb"_s, u"bc"_s}));
    // The document has to lose its entry along with the stripe, or the deleted item would still be
    // saved.
    EXPECT_EQ(Second->Entry()->NemPénzbeliHozzájárulás->AlrovatCount(), 1);

    // The one-member Kft: fixed numbers, two letters per item, never a second row.
    Window->NewEmptyDocument(vkSZM1szKft);
    TvkSZMTorzsbetetChapterBase *One = Contributions(*Window);
    ASSERT_EQ(One->vkRepeatStripeContainer1->RepeatStripes().size(), 1);
    TvkSZMTorzsbetetRowBase *Founder = Row(One, 0);
    // isHidden() tells whether the button itself was hidden, so the check does not depend on its
    // parents being shown.
    EXPECT_TRUE(Founder->btnAdd->isHidden());
    EXPECT_EQ(Founder->lblPont1Szám->text(), u"1. "_s);
    EXPECT_EQ(Founder->lblPont2Szám->text(), u"2. "_s);
    Founder->vkRepeatStripeContainer1->AddButtonClick(Founder->vkRepeatStripeContainer1->RepeatStripes().at(0)->btnAdd);
    // Two items with two letters each give ba to bd.
    EXPECT_EQ(ItemLetters(Founder), (QStringList{u"ba"_s, u"bb"_s, u"bc"_s, u"bd"_s}));
}

// Edits go in through the widgets and are read back from the document nodes. The row and its cash
// part get different currencies, "Ft" and "EUR", so a value written to the wrong node would show.
TEST_F(CapitalContributionsTest, NamesAndAmountsReachTheDocument)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    TvkSZMTorzsbetetRowBase *R = Row(Contributions(*Window), 0);
    TAlrovat_TagokTörzsbetétje *E = R->Entry();
    R->vkMemoNév->SetText(u"Minta Márta"_s);
    R->Összeg.Currency->SetText(u"Ft"_s);
    R->Készpénz.Currency->SetText(u"EUR"_s);
    R->vkEditHatáridő->SetText(u"2027-06-30"_s);
    TvkSZMTorzsbetetNemPenzbeliRowBase *I = Item(R, 0);
    I->vkMemoMegnevezés->SetText(u"Számítógép"_s);
    I->Érték.Currency->SetText(u"Ft"_s);
    // Only the handlers are gathered here. Their texts are read in the loop below, after all
    // edits, so a later edit that overwrote an earlier value would be noticed as well.
    const std::pair<IvkXMLHandlerComponent *, QString> Cases[] = {
        {E->Név, u"Minta Márta"_s},
        {E->Pénznem, u"Ft"_s},
        {E->Készpénz->Pénznem, u"EUR"_s},
        {E->Készpénz->RendelkezésreBocsátásIdeje, u"2027-06-30"_s},
        {E->NemPénzbeliHozzájárulás->GetAlrovat(0)->Megnevezés, u"Számítógép"_s},
        {E->NemPénzbeliHozzájárulás->GetAlrovat(0)->Pénznem, u"Ft"_s},
    };
    for (const auto &[Handler, Expected] : Cases)
        EXPECT_EQ(Stored(Handler), Expected);
}

TEST_F(CapitalContributionsTest, LoadingKeepsEveryStoredValue)
{
    // A file whose values the rules would not have let stand together.
    QTemporaryDir Dir;
    // The file lives in the temporary directory, so Dir has to outlast the window's loading of it.
    const QString Path = Dir.filePath(u"kft.xml"_s);
    {
        // Built and destroyed within this block, so the window opened later can get the values
        // only from the saved file.
        auto Document = std::make_unique<TvkDocument>(vk::xml::Document::create());
        TSzerződésminta *Root = InitContractTemplateDocument(Document.get(), SZMFirmFormWord(vkSZMKft));
        auto *E = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(Root->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().first());
        ASSERT_NE(E, nullptr);
        E->Összeg->SetXMLNodeText(u"100"_s);
        // These words do not match the figure 100, so if loading worked the words out again, this
        // text would be lost.
        E->Szövegesen->SetXMLNodeText(u"kézzel írt összeg"_s);
        E->Készpénz->SzolgáltatásMódja1->SetXMLNodeText(u"számla"_s);
        E->Készpénz->SzolgáltatásMódja2->SetXMLNodeText(u"házipénztár"_s);
        auto *A = E->NemPénzbeliHozzájárulás->GetAlrovat(0);
        // The words of this zero stay empty. Typing 0 in the editor would store "nulla", so an
        // empty node after loading shows that the rule did not run.
        A->Érték->SetXMLNodeText(u"0"_s);
        A->RendelkezésreBocsátásMódja->SetXMLNodeText(u"alapításkor"_s);
        A->RendelkezésreBocsátásIdeje->SetXMLNodeText(u"2027-01-31"_s);
        vk::xml::DocumentPtr Clean = vk::xml::Document::create();
        ASSERT_TRUE(ExportCleanContractTemplate(*Document, *Clean));
        // saveToFile() returns an error text, and an empty one means success.
        ASSERT_TRUE(Clean->saveToFile(Path).isEmpty());
    }
    vktest::ScriptedPresenter Presenter;
    // The notice has to be scripted before OpenFile(), which brings it up while loading.
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    TvkSZMTorzsbetetRowBase *R = Row(Contributions(*Window), 0);
    TAlrovat_TagokTörzsbetétje *E = R->Entry();
    auto *A = E->NemPénzbeliHozzájárulás->GetAlrovat(0);
    const std::pair<IvkXMLHandlerComponent *, QString> Cases[] = {
        {E->Összeg, u"100"_s},
        {E->Szövegesen, u"kézzel írt összeg"_s},
        {E->Készpénz->SzolgáltatásMódja1, u"számla"_s},
        {E->Készpénz->SzolgáltatásMódja2, u"házipénztár"_s},
        {A->Érték, u"0"_s},
        {A->Szövegesen, QString()},
        {A->RendelkezésreBocsátásMódja, u"alapításkor"_s},
        {A->RendelkezésreBocsátásIdeje, u"2027-01-31"_s},
    };
    for (const auto &[Handler, Expected] : Cases)
        EXPECT_EQ(Stored(Handler), Expected);
    // Both boxes are ticked, a state that clicking cannot produce, so the screen shows what is
    // stored even where the rule forbids it.
    EXPECT_TRUE(R->vkCheckTextSzámla->Checked());
    EXPECT_TRUE(R->vkCheckTextHázipénztár->Checked());
    EXPECT_EQ(Item(R, 0)->vkEditIdeje->GetText(), u"2027. 01. 31."_s); // stored "2027-01-31"
    // Filling the widgets from the file must not count as an edit, although the date is displayed
    // in another format than the one stored.
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    // The user's next change runs the rule.
    R->vkCheckTextSzámla->Click();
    // The box was already ticked on loading, so it takes a second click to tick it anew, and it is
    // this ticking that empties the other place.
    R->vkCheckTextSzámla->Click();
    EXPECT_EQ(Stored(E->Készpénz->SzolgáltatásMódja2), QString());
}

// Fills two members and one signatory, opens the picker from a contribution row, and follows the
// chosen name back into the field and the document.
TEST_F(CapitalContributionsTest, TheMemberButtonOffersTheMembers)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Members = dynamic_cast<TvkSZMMemberChapterBase *>(Window->ChapterItems().at(2).Stripe);
    ASSERT_NE(Members, nullptr);
    const auto &MemberRows = Members->vkRepeatStripeContainer1->RepeatStripes();
    // The two members are entered through different fields, one as a person's name and one as a
    // company's name, and the picker has to offer both.
    dynamic_cast<TvkSZMMemberRowBase *>(MemberRows.at(0))->vkSZM_nev_cim1->vkEdit1->SetText(u"Tag Anna"_s);
    dynamic_cast<TvkSZMMemberRowBase *>(MemberRows.at(1))->vkEditCégnév->SetText(u"Minta Kft."_s);
    // A signatory who is no member is not offered.
    auto *Signatories = dynamic_cast<TvkSZMCegjegyzesChapterBase *>(Window->ChapterItems().at(14).Stripe);
    dynamic_cast<TvkSZMRS_cegjegyzes_nev *>(Signatories->vkRepeatStripeContainer1->RepeatStripes().first())
        ->vkMemo1->SetText(u"Más Név"_s);
    TvkSZMTorzsbetetRowBase *R = Row(Contributions(*Window), 0);
    QStringList Offered;
    // Answers the modal dialog in place of a user, so it must be set before Button1Click(). Any
    // other dialog is rejected, which leaves Offered empty and makes the checks below fail.
    vk::setModalHook([&](QDialog &Dialog) {
        auto *Picker = dynamic_cast<TvkSimpleNamePicker *>(&Dialog);
        if (!Picker)
            return int(QDialog::Rejected);
        // Read before the search text is typed, so the search cannot affect the list being
        // checked.
        Offered = Picker->fmeMixedNameSelector->Rows();
        Picker->fmeMixedNameSelector->TypeSearch(u"Minta Kft."_s);
        return int(QDialog::Accepted);
    });
    R->Button1Click();
    // The hook holds a reference to the local Offered, so it must be removed before this test
    // returns, or a later dialog would write to a dead variable.
    vk::setModalHook({});
    EXPECT_TRUE(Offered.contains(u"Tag Anna"_s));
    EXPECT_TRUE(Offered.contains(u"Minta Kft."_s));
    EXPECT_FALSE(Offered.contains(u"Más Név"_s));
    EXPECT_EQ(R->vkMemoNév->GetText(), u"Minta Kft."_s);
    EXPECT_EQ(Stored(R->Entry()->Név), u"Minta Kft."_s);
}
