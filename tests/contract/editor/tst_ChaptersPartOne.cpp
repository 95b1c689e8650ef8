/*
 * Drives the contract editor's chapters as a user would and checks what the controls show and what
 * reaches the XML document. A typical test makes a window, calls NewEmptyDocument for a company
 * form, takes a stripe by its position in ChapterItems, clicks or types, and reads the bound node
 * back with peekText. Stripe classes must be registered before a window builds its chapters, which
 * the fixture sees to; the plain TEST cases call free functions and need no window. Chapter
 * positions depend on the form, and NewEmptyDocument brings new chapters, so stripes are looked up
 * again after it.
 */
#include "ContractEditorTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_Szerzodesminta_kezdete.h"
#include "contract/editor/Uvk4SZM_cegjegyzes.h"
#include "contract/editor/Uvk4SZM_cegnev_szekhely_telephely.h"
#include "contract/editor/Uvk4SZM_egyeb_rendelkezesek.h"
#include "contract/editor/Uvk4SZM_nev_cim.h"
#include "contract/editor/Uvk4SZM_tagok_adatai.h"
#include "contract/editor/Uvk4SZM_tarsasag_torzstokeje.h"
#include "contract/editor/Uvk4SZM_ugyvezeto.h"
#include "contract/editor/Uvk4SZM_cegvezeto.h"
#include "contract/editor/Uvk4SZM_uzletvezetes_kepviselet.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// SetUp runs before each test of this fixture, so the registration can happen many times in one
// process and has to bear repetition.
class ChaptersPartOneTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }
};

// A chapter of another class comes back as null, so a test can assert on the result and a chapter
// that moved within its form shows up there. T may be a base class, which lets one loop serve the
// differing stripe classes of several forms.
template <class T>
T *Chapter(TvkVisualSZMDoc &Window, int Index)
{
    return dynamic_cast<T *>(Window.ChapterItems().at(Index).Stripe);
}

// Gives one entry per site row, in row order; a row whose label is hidden gives an empty string,
// so the list size still tells the number of sites. One unlettered site gives {""}, two lettered
// ones give {"a)", "b)"}.
QStringList Labels(const TvkRepeatStripeContainer *Container)
{
    QStringList Result;
    // isVisibleTo asks whether the label would show if its row did, so the answer does not depend
    // on the window being on screen.
    for (TvkRepeatStripe *Row : Container->RepeatStripes())
        if (auto *Site = dynamic_cast<TvkSZMRS_telep_cim *>(Row))
            Result.append(Site->vklblNumbering->isVisibleTo(Site) ? Site->vklblNumbering->text() : QString());
    return Result;
}

// Works the pending posted deletes.
void Settle()
{
    // The first call delivers what is already queued; processEvents then takes what that delivery
    // has queued in turn. Without this a test could still count a row whose removal is pending.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void Add(TvkRepeatStripeContainer *Container, int Row)
{
    // Calls the handler directly instead of sending a mouse event. The button is the only
    // argument, so it is what tells the container which row was meant; the row must exist.
    Container->AddButtonClick(Container->RepeatStripes().at(Row)->btnAdd);
}

// Walks the groups in order and the members within each, so the result shows whether the lettering
// runs on from one group to the next. Every inner row has to be a TvkSZMRS_cegjegyzes_nev_kft, as
// the cast is used without a check. left(3) keeps letter, bracket and blank: "d) Név (Elnevezés) "
// gives "d) ". That fits single letters only.
QStringList KftLetters(const TvkRepeatStripeContainer *Groups)
{
    QStringList Result;
    for (TvkRepeatStripe *Row : Groups->RepeatStripes())
        if (auto *Group = dynamic_cast<TvkSZMRS_cegjegyzes_egyuttes_kft *>(Row))
            for (TvkRepeatStripe *Inner : Group->vkRepeatStripeContainer1->RepeatStripes())
                Result.append(dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(Inner)->vkLabel1->text().left(3));
    return Result;
}

// Reads the numbers from the model instead of the labels, in the same group and member order as
// KftLetters, so the two lists can be compared place by place. Groups of three and two members
// should give 1 to 5.
QStringList StoredNumbers(const TCégjegyzés *C)
{
    QStringList Result;
    for (int G = 0; G < C->Együttes->AlrovatCount(); ++G) {
        const auto *Inner = C->Együttes->GetAlrovat(G)->EgyüttJegyzők;
        for (int I = 0; I < Inner->AlrovatCount(); ++I)
            Result.append(Inner->GetAlrovat(I)->Sorszám->GetXMLNode().peekText());
    }
    return Result;
}

} // namespace

// The numerals have no zero digit: each place runs from a = 1 to z = 26, which is why z is
// followed by aa and not by ba.
TEST(ItemLettersTest, BijectiveLetterNumerals)
{
    // The pairs sit on both sides of each carry. 28 is 1*26 + 2, hence "ab"; 52 is 1*26 + 26,
    // hence "az"; 702 is 26*26 + 26, hence "zz"; 703 is 676 + 26 + 1, hence "aaa". Zero and
    // negative numbers have no numeral and give an empty string.
    const std::pair<int, const char *> Cases[] = {{0, ""}, {-3, ""}, {1, "a"}, {26, "z"}, {27, "aa"},
                                                  {28, "ab"}, {52, "az"}, {53, "ba"}, {702, "zz"}, {703, "aaa"}};
    for (const auto &[N, Expected] : Cases)
        EXPECT_EQ(IntToItemLetters(N), QString::fromUtf8(Expected)) << N;
}

// Covers the five forms that share one opening stripe class and differ only in the texts it is
// given; the two Kft forms are checked at the end for having classes of their own.
TEST_F(ChaptersPartOneTest, OpeningStripesShowTheirFormsTexts)
{
    struct TCase
    {
        TvkSZMType Type;
        QString Title, Kind, SentenceStart;
    };
    const TCase Cases[] = {
        {vkSZMBt, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s, u"Alulírott tagok,"_s},
        {vkSZMKkt, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s, u"Társasági szerződés"_s, u"Alulírott tagok,"_s},
        {vkSZMEc, u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA"_s, u"Alapító okirat"_s, u"Alulírott alapító,"_s},
        {vkSZMZrt, u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s, u"Alapszabály"_s,
         u"Alulírott részvényesek,"_s},
        {vkSZM1szZrt, u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_s, u"Alapszabály"_s,
         u"Alulírott részvényes,"_s},
    };
    for (const TCase &Case : Cases) {
        // The trace adds the form's number to a failure message, since the same assertions run for
        // every row of the table.
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        auto *Opening = Chapter<TvkSSzerzodesmintaKezdete>(*Window, 0);
        // ASSERT rather than EXPECT, because the lines below dereference the pointer.
        ASSERT_NE(Opening, nullptr);
        EXPECT_TRUE(Window->ChapterItems().at(0).Built);
        EXPECT_EQ(Opening->vkLabel1->text(), Case.Title);
        EXPECT_EQ(Opening->vkLabel2->text(), Case.Kind);
        // Only the opening words are compared: they name the signing party, which is the part that
        // varies by form in this table.
        EXPECT_TRUE(Opening->vkLabel3->text().startsWith(Case.SentenceStart));
        EXPECT_FALSE(Opening->vkLabel1->isHidden());
        // With a title present the stripe has the same height in all five forms; the next test
        // covers the layout without one.
        EXPECT_EQ(Opening->height(), 124);
    }
    // The Kft forms have their own opening stripes.
    auto Window = NewWindow();
    // The same window takes one form after another, so this also shows that a second
    // NewEmptyDocument swaps the opening stripe for that of the new form.
    Window->NewEmptyDocument(vkSZMKft);
    EXPECT_NE(Chapter<TvkSzerzodesmintaKezdeteKft>(*Window, 0), nullptr);
    Window->NewEmptyDocument(vkSZM1szKft);
    EXPECT_NE(Chapter<TvkSzerzodesmintaKezdeteEgyszKft>(*Window, 0), nullptr);
}

// Windows give the Kft forms other opening classes, so the shared stripe is built here on its own
// and put into each Kft mode by SetMode. No document is bound: texts and layout have to come from
// the mode alone.
TEST_F(ChaptersPartOneTest, AnEmptyTitleGivesItsSpaceAway)
{
    for (TvkSZMType Type : {vkSZMKft, vkSZM1szKft}) {
        TvkSSzerzodesmintaKezdete Opening;
        Opening.SetMode(Type);
        EXPECT_TRUE(Opening.vkLabel1->isHidden());
        // With the title hidden the second label moves up to the top edge and the sentence follows
        // at 35, leaving no gap where the title would be.
        EXPECT_EQ(Opening.vkLabel2->y(), 0);
        EXPECT_EQ(Opening.vkLabel3->y(), 35);
        // QRect::bottom() is top + height - 1, so one is added to get the full height. A label at
        // y 35 that is 50 high has bottom 84 and needs a stripe of 85.
        EXPECT_EQ(Opening.height(), Opening.vkLabel3->geometry().bottom() + 1);
        EXPECT_TRUE(Opening.vkLabel2->font().bold());
        EXPECT_FALSE(Opening.vkLabel3->font().bold());
        EXPECT_EQ(Opening.vkLabel2->text(), Type == vkSZMKft ? u"Társasági szerződés"_s : u"Alapító okirat"_s);
    }
    EXPECT_EQ(SzerződésmintaKezdeteLines().size(), 21);
}

// Looks the chapter up by its base class, so one loop serves the differing classes of the four
// forms.
TEST_F(ChaptersPartOneTest, SeatChoicesAreNumberedByForm)
{
    // The columns are the numbering of the first choice and the caption of the second. The caption
    // ends in a colon in the Bt and Ec forms and in a full stop in the Kft forms.
    const std::tuple<TvkSZMType, const char16_t *, const char16_t *> Cases[] = {
        {vkSZMKft, u"a)", u"nem azonos a központi ügyintézés helyével."},
        {vkSZM1szKft, u"e)", u"nem azonos a központi ügyintézés helyével."},
        {vkSZMBt, u"a)", u"nem azonos a központi ügyintézés helyével:"},
        {vkSZMEc, u"a)", u"nem azonos a központi ügyintézés helyével:"},
    };
    for (const auto &[Type, First, Second] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        auto *Name = Chapter<TvkSZMCegnevChapterBase>(*Window, 1);
        ASSERT_NE(Name, nullptr);
        EXPECT_EQ(Name->vkCheckBox1->NumberingValue(), QString::fromUtf16(First));
        // The second choice is b) in all four forms, whatever the first one is numbered.
        EXPECT_EQ(Name->vkCheckBox2->NumberingValue(), u"b)"_s);
        EXPECT_EQ(Name->vkCheckBox2->Caption(), QString::fromUtf16(Second));
    }
}

// Follows a click and a typed name from the controls to the nodes they are bound to, then compares
// how many foreign names two forms allow.
TEST_F(ChaptersPartOneTest, ChoiceAndNamesReachTheDocument)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMBt);
    auto *Name = Chapter<TvkSZM_cegnev_szekhely_telephely_bt>(*Window, 1);
    ASSERT_NE(Name, nullptr);
    Name->vkCheckBox2->Click();
    Name->vkMemo1->SetText(u"Példa"_s);
    TÁltalánosAdatok *G = Window->Szerződésminta()->ÁltalánosAdatok;
    // GetAlrovatok returns the entries by their common base, so the seat entry is cast to its own
    // type to reach ÜgyintézésHelye.
    auto *Seat = dynamic_cast<TAlrovat_Székhely *>(G->CégSzékhelye->GetAlrovatok().first());
    // The node holds the bare letter "b", without the bracket that NumberingValue shows on screen.
    EXPECT_EQ(Seat->ÜgyintézésHelye->Érték->GetXMLNode().peekText(), u"b"_s);
    EXPECT_EQ(G->CégNeveÉsRövidNeve->CégNév->GetXMLNode().peekText(), u"Példa"_s);
    EXPECT_EQ(Name->lblSuffix1->text(), u" Betéti Társaság"_s);
    // A Bt takes one foreign name: its row offers no add button.
    EXPECT_TRUE(Name->vkRepeatStripeContainer1->RepeatStripes().first()->btnAdd->isHidden());
    // From here on G, Seat and Name belong to the previous document and are not used again.
    Window->NewEmptyDocument(vkSZMKkt);
    auto *Kkt = Chapter<TvkSZM_cegnev_szekhely_telephely_kkt>(*Window, 1);
    EXPECT_FALSE(Kkt->vkRepeatStripeContainer1->RepeatStripes().first()->btnAdd->isHidden());
}

// Takes the site list from one row to two and back, since a letter only makes sense when there is
// another site to tell it from.
TEST_F(ChaptersPartOneTest, KftSitesAreLetteredOnlyWhenThereAreSeveral)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Name = Chapter<TvkSZM_cegnev_szekhely_telephely_kft>(*Window, 1);
    ASSERT_NE(Name, nullptr);
    TvkRepeatStripeContainer *Sites = Name->vkRepeatStripeContainer2;
    ASSERT_EQ(Sites->RepeatStripes().size(), 1);
    EXPECT_EQ(Labels(Sites), QStringList{QString()});
    // The new row changes the old one too: the first site, blank until now, becomes a) while the
    // added one becomes b).
    Add(Sites, 0);
    EXPECT_EQ(Labels(Sites), (QStringList{u"a)"_s, u"b)"_s}));
    Sites->DeleteButtonClick(Sites->RepeatStripes().at(1)->btnDelete);
    // The deleted row goes through posted events, so they are worked before the labels are read.
    Settle();
    // The remaining site loses its letter again; the numbering depends on the current count and
    // not on what was shown before.
    EXPECT_EQ(Labels(Sites), QStringList{QString()});
}

// Checks that the signatory lists are filled up to their minimum when a document is created, and
// that this filling leaves the document unmodified.
TEST_F(ChaptersPartOneTest, FiveFormSignatoriesStartWithTwoRowsEach)
{
    struct TCase
    {
        TvkSZMType Type;
        int Chapter;
        int Joint;
    };
    // Ec: only the independent list is extended; its joint minimum is 1.
    const TCase Cases[] = {{vkSZMBt, 14, 2}, {vkSZMKkt, 13, 2}, {vkSZMEc, 8, 1}, {vkSZMZrt, 13, 2},
                           {vkSZM1szZrt, 11, 2}};
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        auto *Signatories = Chapter<TvkSZMCegjegyzesChapterBase>(*Window, Case.Chapter);
        ASSERT_NE(Signatories, nullptr);
        const auto &Independent = Signatories->vkRepeatStripeContainer1->RepeatStripes();
        ASSERT_EQ(Independent.size(), 2);
        // Both rows belong to the minimum of two, so neither may be deleted.
        for (TvkRepeatStripe *Row : Independent)
            EXPECT_TRUE(Row->btnDelete->isHidden());
        const auto &Pairs = Signatories->vkRepeatStripeContainer2->RepeatStripes();
        ASSERT_EQ(Pairs.size(), Case.Joint);
        // IntToLetters is given the row index counted from 0 here, unlike IntToItemLetters, for
        // which 1 is "a".
        for (int I = 0; I < Pairs.size(); ++I)
            EXPECT_EQ(dynamic_cast<TvkSZMRS_cegjegyzes_egyuttes *>(Pairs[I])->vkLabel5->text(),
                      IntToLetters(I) + u')');
        // Rows that the editor adds by itself must not count as a change by the user.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    }
}

// The letters of the joint signatories form one series over all groups, so a change in one group
// has to renumber the groups after it, on screen and in the document.
TEST_F(ChaptersPartOneTest, KftJointSignatoriesAreLetteredAcrossGroups)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Signatories = Chapter<TvkSZM_cegjegyzes_kft>(*Window, 14);
    ASSERT_NE(Signatories, nullptr);
    TvkRepeatStripeContainer *Groups = Signatories->vkRepeatStripeContainer2;
    ASSERT_EQ(Groups->RepeatStripes().size(), 1);
    EXPECT_EQ(KftLetters(Groups), (QStringList{u"a) "_s, u"b) "_s}));
    // A new group arrives with two members of its own, and these go on with c) and d) instead of
    // starting again from a).
    Add(Groups, 0);
    ASSERT_EQ(Groups->RepeatStripes().size(), 2);
    EXPECT_EQ(KftLetters(Groups), (QStringList{u"a) "_s, u"b) "_s, u"c) "_s, u"d) "_s}));
    // A group of two offers no delete button on its members.
    auto *First = dynamic_cast<TvkSZMRS_cegjegyzes_egyuttes_kft *>(Groups->RepeatStripes().first());
    for (TvkRepeatStripe *Row : First->vkRepeatStripeContainer1->RepeatStripes())
        EXPECT_TRUE(Row->btnDelete->isHidden());
    // Adds a third member to the first group. The second group did not change itself, yet its
    // members move from c) and d) to d) and e).
    Add(First->vkRepeatStripeContainer1, 1);
    EXPECT_EQ(KftLetters(Groups), (QStringList{u"a) "_s, u"b) "_s, u"c) "_s, u"d) "_s, u"e) "_s}));
    // The document stores the place as a figure where the screen shows a letter, so d) on screen
    // is 4 in the file.
    EXPECT_EQ(StoredNumbers(Signatories->Cégjegyzés()), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // The first member of the second group, the one whose letter has just moved from c) to d).
    auto *Second = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(
        dynamic_cast<TvkSZMRS_cegjegyzes_egyuttes_kft *>(Groups->RepeatStripes().at(1))
            ->vkRepeatStripeContainer1->RepeatStripes()
            .first());
    // The label carries a trailing blank and the button does not; both have to follow the
    // renumbering.
    EXPECT_EQ(Second->vkLabel1->text(), u"d) Név (Elnevezés) "_s);
    EXPECT_EQ(Second->Button1->text(), u"d) Név (Elnevezés)"_s);
    // Independent signatories have their own letters from "a".
    auto *Own = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(
        Signatories->vkRepeatStripeContainer1->RepeatStripes().first());
    EXPECT_EQ(Own->vkLabel1->text(), u"a) Név (Elnevezés) "_s);
}

// Saves a list that is shorter than the editor's minimum and opens it again. The list has to be
// filled up on loading without marking the document as modified.
TEST_F(ChaptersPartOneTest, AnExtendedSignatoryListOpensUnmodified)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"bt.xml"_s);
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMBt);
        auto *Signatories = Chapter<TvkSZMCegjegyzesChapterBase>(*Window, 14);
        // Only the first independent signatory is kept.
        auto *Önálló = Signatories->Cégjegyzés()->Önálló;
        // Brings the list below the two entries a new document starts with. The file is thus saved
        // with one, and the second half can show it being filled up.
        Önálló->Discontinue(Önálló->GetAlrovat(0));
        dynamic_cast<TvkSZMRS_cegjegyzes_nev *>(Signatories->vkRepeatStripeContainer1->RepeatStripes().first())
            ->vkMemo1->SetText(u"Egy Név"_s);
        ASSERT_EQ(Önálló->AlrovatCount(), 1);
        // SaveFileAs takes no path; Answer supplies it and has to exist before the call.
        TSaveAnswer Answer(Path);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    vktest::ScriptedPresenter Presenter;
    // Opening the saved file raises this notice, so it has to be scripted before OpenFile.
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    auto *Signatories = Chapter<TvkSZMCegjegyzesChapterBase>(*Window, 14);
    // The model and the rows are counted separately: an entry without a row, or a row without an
    // entry, would pass one of the two checks.
    EXPECT_EQ(Signatories->Cégjegyzés()->Önálló->AlrovatCount(), 2);
    EXPECT_EQ(Signatories->vkRepeatStripeContainer1->RepeatStripes().size(), 2);
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
}

namespace {

// The index has to lie within the rows; a row of another class gives null.
TvkSZMMemberRowBase *MemberRow(TvkSZMMemberChapterBase *Chapter, int Index)
{
    return dynamic_cast<TvkSZMMemberRowBase *>(Chapter->vkRepeatStripeContainer1->RepeatStripes().at(Index));
}

// The closing chapter is taken from the end, as its index depends on how many chapters the form
// has.
TvkSZMZaroChapterBase *Closing(TvkVisualSZMDoc &Window)
{
    return dynamic_cast<TvkSZMZaroChapterBase *>(Window.ChapterItems().last().Stripe);
}

} // namespace

// Signers is fetched once and read again after the edits, so the names must follow the member rows
// without a reload or a save.
TEST_F(ChaptersPartOneTest, SignatureLinesFollowTheMembersLive)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMBt);
    auto *General = Chapter<TvkSZM_tarsasag_beltagja_bt>(*Window, 2);
    auto *Limited = Chapter<TvkSZM_tarsasag_kultagja_bt>(*Window, 3);
    ASSERT_NE(General, nullptr);
    ASSERT_NE(Limited, nullptr);
    TvkSZM_Alairo *Signers = Closing(*Window)->vkSZM_Alairo1;
    ASSERT_NE(Signers, nullptr);
    // Two unnamed members in each list: the largest list, not the sum.
    EXPECT_EQ(Signers->Names(), (QStringList{QString(), QString()}));
    EXPECT_EQ(General->vkRepeatStripeContainer1->RepeatStripes().size(), 2);
    // Makes the lists uneven, three general partners against two limited ones.
    Add(General->vkRepeatStripeContainer1, 1);
    for (int I = 0; I < 3; ++I)
        MemberRow(General, I)->vkSZM_nev_cim1->vkEdit1->SetText(u"Bel %1"_s.arg(I + 1));
    MemberRow(Limited, 0)->vkSZM_nev_cim1->vkEdit1->SetText(u"Kül 1"_s);
    // An organisation signs through its first representative.
    MemberRow(Limited, 1)->vkEditCégnév->SetText(u"Minta Kft."_s);
    // For an organisation the signature line joins the firm's name and the representative's, so
    // both are filled in.
    MemberRow(Limited, 1)->vkSZM_nev_cim2->vkEdit1->SetText(u"Képviselő Kata"_s);
    // Each named member has a line, so there are five although the longest list has only three
    // entries. The general partners' chapter comes first, then the limited partners'.
    EXPECT_EQ(Signers->Names(), (QStringList{u"Bel 1"_s, u"Bel 2"_s, u"Bel 3"_s, u"Kül 1"_s,
                                             u"Minta Kft. képviseletében Képviselő Kata"_s}));
    // The heading is chapter number and row number: the third row of chapter 2 is "2.3.", the
    // second row of chapter 3 is "3.2.".
    EXPECT_EQ(MemberRow(General, 2)->lblHeading->text(), u"2.3."_s);
    EXPECT_EQ(MemberRow(Limited, 1)->lblHeading->text(), u"3.2."_s);
}

// Compares the signature block and the member list of the one-member forms with those of their
// counterparts for several members.
TEST_F(ChaptersPartOneTest, OneMemberFormsSignOnTheirLines)
{
    // The figure counts signature lines, not member rows. The one-member Zrt has a single member
    // row and still gets two lines, while the one-member Kft gets one.
    const std::tuple<TvkSZMType, int, const char16_t *> Cases[] = {
        {vkSZM1szKft, 1, u"Egyedüli tag aláírása: "}, {vkSZM1szZrt, 2, u"Az alapító aláírása:"},
        {vkSZMKft, 2, u"Tagok aláírása:"}, {vkSZMZrt, 2, u"A részvényesek aláírása:"}};
    for (const auto &[Type, Lines, Heading] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        TvkSZMZaroChapterBase *Z = Closing(*Window);
        ASSERT_NE(Z, nullptr);
        EXPECT_EQ(Z->vkSZM_Alairo1->Names().size(), Lines);
        EXPECT_EQ(Z->lblSignatureHeading->text(), QString::fromUtf16(Heading));
        auto *Members = Chapter<TvkSZMMemberChapterBase>(*Window, 2);
        ASSERT_NE(Members, nullptr);
        const bool OneMember = Type == vkSZM1szKft || Type == vkSZM1szZrt;
        EXPECT_EQ(Members->vkRepeatStripeContainer1->RepeatStripes().size(), OneMember ? 1 : 2);
        // The add button is hidden exactly in the one-member forms, so their list cannot grow.
        EXPECT_EQ(Members->vkRepeatStripeContainer1->RepeatStripes().first()->btnAdd->isHidden(), OneMember);
    }
}

// The Ec has one member whose name field sits directly on the chapter instead of in a repeated
// row, and its closing chapter shows that name in a label of its own.
TEST_F(ChaptersPartOneTest, TheEcSignsWithItsMembersName)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMEc);
    auto *Member = Chapter<TvkSZM_tag_adatai_ec>(*Window, 2);
    ASSERT_NE(Member, nullptr);
    Member->vkSZM_nev_an_cim1->vkEdit1->SetText(u"Egyéni Ede"_s);
    // Read straight after typing, so the label has to be updated by the edit itself.
    EXPECT_EQ(Closing(*Window)->lblEcName->text(), u"Egyéni Ede"_s);
    EXPECT_EQ(Window->Szerződésminta()
                  ->CégformátólFüggőAdatok->EcTagAdatai->TermészetesSzemély->Személymutató->Név->GetXMLNode()
                  .peekText(),
              u"Egyéni Ede"_s);
}

// The stored value is a phrase that fits into the contract's sentence, not a letter or a number.
TEST_F(ChaptersPartOneTest, PublicationWritesTheStoredValue)
{
    for (TvkSZMType Type : {vkSZMKft, vkSZMBt, vkSZMZrt}) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        TvkSZMZaroChapterBase *Z = Closing(*Window);
        // The second option is clicked before the first, so each click has to replace another
        // value and neither result can be left over from the start.
        Z->vkCheckText2->Click();
        EXPECT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->KözzétételMódja->Érték->GetXMLNode()
                      .peekText(),
                  u"a társaság honlapján"_s);
        Z->vkCheckText1->Click();
        EXPECT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->KözzétételMódja->Érték->GetXMLNode()
                      .peekText(),
                  u"a Cégközlönyben"_s);
    }
}

// Feeds SZMSignerNames a small tree built by hand, which allows mixtures a window would not
// readily produce: an unnamed entry before named ones, a firm without a representative, and an
// element that is no entry.
TEST(SignerNamesTest, CountsEveryEntryAndPadsAtTheEnd)
{
    vk::xml::DocumentPtr XML = vk::xml::Document::create();
    XML->setDocumentElement(XML->createElement(u"CégformátólFüggőAdatok"_s));
    vk::xml::Node Root = XML->documentElement();
    vk::xml::Node Kkt = Root.childOrCreate(u"KözkeresetiTársaságTagjai"_s);
    // A null string leaves the whole element out, whereas an empty one would create it without
    // text. Entry(QString(), QString()) therefore adds an Alrovat with no children.
    auto Entry = [&](const QString &Person, const QString &Firm) {
        vk::xml::Node E = Kkt.appendChild(Kkt.createChildElement(u"Alrovat"_s));
        if (!Person.isNull())
            E.childOrCreate(u"TermészetesSzemély"_s).childOrCreate(u"Személymutató"_s).childOrCreate(u"Név"_s).setText(Person);
        if (!Firm.isNull())
            E.childOrCreate(u"Cégmutató"_s).childOrCreate(u"CégAzonosító"_s).childOrCreate(u"Név"_s).setText(Firm);
    };
    Entry(QString(), QString());
    // The blanks around the name have to be trimmed away in the result.
    Entry(u"  Első  "_s, QString());
    Entry(QString(), u"Cég Bt."_s);
    // An element of another name in the same list must not be counted; if it were, four lines
    // would come out instead of three.
    Kkt.appendChild(Kkt.createChildElement(u"Megjegyzés"_s));
    // The unnamed first entry's line comes last; a firm without representative still signs.
    EXPECT_EQ(SZMSignerNames(Root, {u"KftTagokAdatai"_s, u"KözkeresetiTársaságTagjai"_s}, 2),
              (QStringList{u"Első"_s, u"Cég Bt. képviseletében "_s, QString()}));
    // A null root has no entries, so only the two blank lines of the minimum are left.
    EXPECT_EQ(SZMSignerNames(vk::xml::Node(), {u"KftTagokAdatai"_s}, 2), (QStringList{QString(), QString()}));
}

// Typing figures has to rewrite the amount in words at once, in the control and in the document.
TEST_F(ChaptersPartOneTest, CapitalWordsFollowTheFigures)
{
    struct TCase
    {
        TvkSZMType Type;
        int Chapter;
    };
    for (const TCase &Case : {TCase{vkSZMKft, 5}, TCase{vkSZM1szKft, 5}, TCase{vkSZMEc, 5}}) {
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        auto *Capital = Chapter<TvkSZMTorzstokeChapterBase>(*Window, Case.Chapter);
        ASSERT_NE(Capital, nullptr);
        TTársaságVagyona *V = Window->Szerződésminta()->ÁltalánosAdatok->TársaságVagyona;
        // Zero is an amount and has its own word, unlike the empty field tried further down.
        Capital->Amounts[0].Figures->SetText(u"0"_s);
        EXPECT_EQ(V->Szövegesen->GetXMLNode().peekText(), u"nulla"_s);
        Capital->Amounts[0].Figures->SetText(u"3000000"_s);
        EXPECT_EQ(V->Összeg->GetXMLNode().peekText(), u"3000000"_s);
        // These two checks only ask that the words have left "nulla" behind; the exact wording of
        // three million is not pinned here.
        EXPECT_FALSE(V->Szövegesen->GetXMLNode().peekText().isEmpty());
        EXPECT_NE(V->Szövegesen->GetXMLNode().peekText(), u"nulla"_s);
        // Clearing the figures has to clear the words as well, or the contract would keep the
        // words of an amount that is gone.
        Capital->Amounts[0].Figures->SetText(QString());
        EXPECT_TRUE(Capital->Amounts[0].Words->GetText().isEmpty());
        EXPECT_TRUE(V->Szövegesen->GetXMLNode().peekText().isEmpty());
        // Amounts[2] is bound to NemPénzbeliHozzájárulás, so this shows that a further amount
        // writes its words to its own node.
        Capital->Amounts[2].Figures->SetText(u"0"_s);
        EXPECT_EQ(V->NemPénzbeliHozzájárulás->Szövegesen->GetXMLNode().peekText(), u"nulla"_s);
    }
}

// The endings are part of the stored values: the first has no full stop and the second has one. A
// value tidied up to match the other would fail here.
TEST_F(ChaptersPartOneTest, EcDividendAdvanceKeepsItsEndings)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMEc);
    auto *Capital = Chapter<TvkSZM_tarsasag_torzstokeje_ec>(*Window, 5);
    ASSERT_NE(Capital, nullptr);
    // Reads the node anew on each call, so the two checks see the state after their own click.
    auto Stored = [&] {
        return Window->Szerződésminta()->ÁltalánosAdatok->TársaságVagyona->Osztalékelőleg->Érték->GetXMLNode().peekText();
    };
    Capital->vkCheckText1->Click();
    EXPECT_EQ(Stored(), u"sor kerülhet"_s);
    Capital->vkCheckText2->Click();
    EXPECT_EQ(Stored(), u"nem kerülhet sor."_s);
}

// Runs through the nested choices of the board chapter: the term on the chapter itself, the term
// on a member's row, and the choice between having a board or not.
TEST_F(ChaptersPartOneTest, BoardAndChiefExecutiveTerms)
{
    struct TCase
    {
        TvkSZMType Type;
        int Chapter;
        bool Buttons;
        const char16_t *ChiefFixedTerm;
    };
    // The forms differ in whether rows can be added and in the comma at the end of the chief
    // executive's fixed term.
    const TCase Cases[] = {{vkSZMZrt, 11, false, u"határozott időre,"}, {vkSZM1szZrt, 9, true, u"határozott időre"}};
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        auto *Board = Chapter<TvkSZMIgazgatosagChapterBase>(*Window, Case.Chapter);
        ASSERT_NE(Board, nullptr);
        const auto &Rows = Board->vkRepeatStripeContainer1->RepeatStripes();
        ASSERT_EQ(Rows.size(), 3);
        EXPECT_EQ(!Rows.first()->btnAdd->isHidden(), Case.Buttons);
        // Three is the minimum, so a row of the starting board offers no delete button in either
        // form.
        EXPECT_TRUE(Rows.first()->btnDelete->isHidden());
        TIgazgatóságVezérigazgató *H = Window->Szerződésminta()->CégformátólFüggőAdatok->IgazgatóságVezérigazgató;
        EXPECT_EQ(H->Igazgatóság->Tagok->AlrovatCount(), 3);
        // Board->Term belongs to the chief executive, while the Term of each row belongs to that
        // board member. Mixing them up would write the value to the wrong branch of the document.
        Board->Term.Határozott->Click();
        EXPECT_EQ(H->Vezérigazgató->MegbízásIdeje->Érték->GetXMLNode().peekText(), QString::fromUtf16(Case.ChiefFixedTerm));
        auto *Member = dynamic_cast<TvkSZMRS_igazgatosag_tagja *>(Rows.first());
        Member->Term.Határozott->Click();
        EXPECT_EQ(H->Igazgatóság->Tagok->GetAlrovat(0)->MegbízásIdeje->Érték->GetXMLNode().peekText(),
                  u"határozott időre,"_s);
        // Choosing b) leaves the board in place.
        Board->vkCheckText2->Click();
        // Having no board is recorded in the chapter's own value; the three members stay, so
        // changing the choice back loses no data.
        EXPECT_EQ(H->Érték->GetXMLNode().peekText(), u"igazgatóság kinevezésére nem kerül sor"_s);
        EXPECT_EQ(H->Igazgatóság->Tagok->AlrovatCount(), 3);
        // The one-member form has no Relationship control, so code that uses this pointer has to
        // allow for null.
        EXPECT_EQ(Board->Term.Relationship == nullptr, Case.Type == vkSZM1szZrt);
    }
}

// Each managing director's row carries two separate groups of options, the term and the kind of
// relationship, and each group writes to its own node.
TEST_F(ChaptersPartOneTest, KftManagingDirectorStoresItsOptionValues)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Managers = Chapter<TvkSZM_ugyvezeto_kft>(*Window, 12);
    ASSERT_NE(Managers, nullptr);
    auto *Row = dynamic_cast<TvkSZMRS_ugyvezeto_kft *>(Managers->vkRepeatStripeContainer1->RepeatStripes().first());
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->Term.Határozott->NumberingValue(), u"ca)"_s);
    EXPECT_EQ(Row->Term.Munkaviszony->NumberingValue(), u"fb)"_s);
    // Two clicks in different groups: the second must not undo the first, which the two stored
    // values below confirm.
    Row->Term.Határozott->Click();
    Row->Term.Megbízási->Click();
    // The entry is taken from the row itself and not by index from the list, so this also checks
    // which entry the row is bound to.
    auto *Entry = dynamic_cast<TAlrovat_TársaságÜgyvezetője *>(Row->AlrovatNode());
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->MegbízásIdeje->Érték->GetXMLNode().peekText(), u"határozott időre,"_s);
    EXPECT_EQ(Entry->MegbízásMódja->GetXMLNode().peekText(), u"megbízási jogviszonyban"_s);
    EXPECT_TRUE(Row->lblHeading->text().startsWith(u"1. A társaság"_s));
}

// Listing company managers and allowing them are separate matters: the list has to survive the
// choice that there shall be none.
TEST_F(ChaptersPartOneTest, CompanyManagersAreNumberedAndIndependentOfTheChoice)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Managers = Chapter<TvkSZM_cegvezeto_kft>(*Window, 13);
    ASSERT_NE(Managers, nullptr);
    Add(Managers->vkRepeatStripeContainer1, 0);
    const auto &Rows = Managers->vkRepeatStripeContainer1->RepeatStripes();
    ASSERT_EQ(Rows.size(), 2);
    // The row number follows the point number, so the second manager of point 2 is "2.2.".
    EXPECT_EQ(dynamic_cast<TvkSZMRS_cegvezeto_kft *>(Rows.at(1))->lblHeading->text(), u"2.2. Cégvezető "_s);
    Managers->vkCheckText2->Click();
    TCégvezető *C = Window->Szerződésminta()->ÁltalánosAdatok->Cégvezető;
    EXPECT_EQ(C->Érték->GetXMLNode().peekText(), u"nem kerülhet sor."_s);
    // Both entries are still there after the negative choice.
    EXPECT_EQ(C->KinevezettMunkavállaló->AlrovatCount(), 2);
    // A third option on the same chapter with a node of its own, ÁltalánosKépviseletiJog, beside
    // the value just checked.
    Managers->vkCheckText3->Click();
    EXPECT_EQ(C->ÁltalánosKépviseletiJog->GetXMLNode().peekText(), u"biztosíthat."_s);

    Window->NewEmptyDocument(vkSZMBt);
    auto *Bt = Chapter<TvkSZM_cegvezeto_bt>(*Window, 13);
    ASSERT_NE(Bt, nullptr);
    Bt->vkCheckText1->Click();
    EXPECT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->Cégvezető->Érték->GetXMLNode().peekText(), u"sor kerülhet."_s);
}

// Bt and Kkt offer similar lists of options over separate document nodes; the Bt has one option
// more, with name fields belonging to it.
TEST_F(ChaptersPartOneTest, PartnershipManagementStoresItsValues)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMBt);
    auto *Bt = Chapter<TvkSZM_uzletvezetes_kepviselet_bt>(*Window, 12);
    ASSERT_NE(Bt, nullptr);
    ASSERT_EQ(Bt->Options.size(), 5);
    auto Stored = [&] {
        return Window->Szerződésminta()->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet->Érték->GetXMLNode()
            .peekText();
    };
    // The last option is clicked first and the first one after it, so the second click has to
    // replace a stored value.
    Bt->Options[4]->Click();
    EXPECT_EQ(Stored(), u"az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás nélkül jogosult:"_s);
    Bt->Options[0]->Click();
    EXPECT_EQ(Stored(), u"minden beltag időbeli korlátozás nélkül jogosult,"_s);
    // The name is typed while another option is chosen and is stored all the same; the field
    // writes to the document whatever the choice.
    Bt->Egyetlen.Név->vkEdit1->SetText(u"Egyetlen Elek"_s);
    EXPECT_EQ(Window->Szerződésminta()
                  ->CégformátólFüggőAdatok->BetétiTársaságÜzletvezetésKépviselet->IdőbeliKorlátozásNélkülJogosultSzemély
                  ->Név->GetXMLNode()
                  .peekText(),
              u"Egyetlen Elek"_s);

    Window->NewEmptyDocument(vkSZMKkt);
    auto *Kkt = Chapter<TvkSZM_uzletvezetes_kepviselet_kkt>(*Window, 11);
    ASSERT_NE(Kkt, nullptr);
    EXPECT_EQ(Kkt->Options.size(), 4);
    // Without the fifth option there are no name fields either, so Egyetlen.Név is null in the Kkt
    // chapter.
    EXPECT_EQ(Kkt->Egyetlen.Név, nullptr);
    Kkt->Options[0]->Click();
    EXPECT_EQ(Window->Szerződésminta()->CégformátólFüggőAdatok->KözkeresetiTársaságÜzletvezetésKépviselet->Érték->GetXMLNode()
                  .peekText(),
              u"minden tag időbeli korlátozás nélkül jogosult,"_s);
}
