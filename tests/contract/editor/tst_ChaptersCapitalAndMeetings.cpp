/*
 * Drives the contract editor's capital, share and meeting chapters through their controls and
 * compares the result with the XML document behind them. A typical test creates a window, loads an
 * empty template for one company type, fetches a chapter by its index, then clicks options or
 * types into fields and reads the stored element back by its path. Some tests also save the
 * document and open it in a second window, to show that loading restores the controls and changes
 * nothing. Chapter indexes depend on the company type, so a type and its index have to be changed
 * together. The stripe classes must be registered before a template is loaded, which the fixture
 * does.
 */
#include "ContractEditorTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMTableStripe.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_PersonPicker.h"
#include "platform/widgets/ModalRunner.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/editor/Uvk4SZM_reszvenyek_megoszlasa.h"
#include "contract/editor/Uvk4SZM_taggyules.h"
#include "contract/editor/Uvk4SZM_tarsasag_alaptokeje.h"
#include "contract/editor/Uvk4SZM_uzletresz.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/RectShape.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// Shared fixture for the tests below. It holds no window, so each test builds its own and no
// document state passes from one test to the next.
class ChaptersCapitalAndMeetingsTest : public ::testing::Test
{
protected:
    // Runs before every test, so registration can happen many times in one process and has to
    // tolerate being repeated.
    void SetUp() override { RegisterContractEditorStripes(); }
};

// Index is zero-based and counts the chapters of the loaded company type, so the same subject can
// sit at different places: the meeting is 10 for vkSZMZrt and vkSZMKkt but 11 for vkSZMKft and
// vkSZMBt. The cast gives null when the stripe at that place is not a table stripe.
TvkSZMTableStripe *Chapter(TvkVisualSZMDoc &Window, int Index)
{
    return dynamic_cast<TvkSZMTableStripe *>(Window.ChapterItems().at(Index).Stripe);
}

// The text of the element at Path below the root ("ÁltalánosAdatok/TársaságVagyona/Összeg").
QString Stored(TvkVisualSZMDoc &Window, const QString &Path)
{
    // An unresolved path yields "<missing>" instead of an empty string. Tests that expect an
    // emptied element therefore fail on a mistyped path rather than passing by accident.
    IvkXMLHandlerComponent *Handler = szmtab::Resolve(Window.Szerződésminta(), Path);
    return Handler ? Handler->GetXMLNode().peekText() : u"<missing>"_s;
}

// Delivers posted events and then handles what is pending, because a test has no running event
// loop of its own. It is called after a row is deleted, so that queued work is done before the
// rows are counted.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Saves under Name inside Dir and returns the full path. The answer object must exist before
// SaveFileAs and stay alive during it, since it supplies the chosen path. A failed save is
// recorded but does not stop the test, so the path is returned either way.
QString SaveAs(TvkVisualSZMDoc &Window, const QTemporaryDir &Dir, const QString &Name)
{
    const QString Path = Dir.filePath(Name);
    TSaveAnswer Answer(Path);
    EXPECT_TRUE(Window.SaveFileAs());
    return Path;
}

// Opens a saved file in a fresh window, so nothing seen afterwards can come from the controls that
// produced the file. The caller owns the returned window, while the scripted presenter lives just
// as long as the opening does.
std::unique_ptr<TvkVisualSZMDoc> Reopen(const QString &Path)
{
    vktest::ScriptedPresenter Presenter;
    // The expected notice has to be scripted before OpenFile, because it comes up while the file
    // is being opened.
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto Window = NewWindow();
    EXPECT_TRUE(Window->OpenFile(Path));
    return Window;
}

// Puts an address into the handler's "TagoltCím" and shows it in the field, as the address editor does.
void TypeAddress(TvkSZM_Address_field *Field, const QString &Town)
{
    // A failed ASSERT leaves this helper but not the test that called it, so the caller carries on
    // with the address unset.
    ASSERT_NE(Field->TagoltCím(), nullptr);
    Field->TagoltCím()->Hely->GetXMLNode().setText(Town);
    // The text was written straight into the node, so the handler is told of the change by hand.
    // UpdateMemo comes last because it has to show the new town.
    Field->TagoltCím()->Hely->ChildNodeChanged();
    Field->UpdateMemo();
}

} // namespace

// Collects the listed stripe classes over seven company types, since no single type is expected to
// contain them all. It checks that each one found was really built.
TEST_F(ChaptersCapitalAndMeetingsTest, EveryChapterOfTheseTablesIsBuilt)
{
    const QStringList Mine = {
        u"TvkSZM_tarsasag_alaptokeje_zrt"_s,   u"TvkSZM_tarsasag_alaptokeje_egysz_zrt"_s,
        u"TvkSZM_reszvenyek_megoszlasa_zrt"_s, u"TvkSZM_reszveny_atruhazasanak_korlatozasa"_s,
        u"TvkSZM_uzletresz_kft"_s,             u"TvkSZM_uzletresz_atruhazas_kft"_s,
        u"TvkSZM_uzletresz_egysz_kft"_s,       u"TvkSZM_uzletresz_atruhazas_egysz_kft"_s,
        u"TvkSZM_tarsasag_taggyulese_kft"_s,   u"TvkSZM_tagok_gyulese_bt"_s,
        u"TvkSZM_tagok_gyulese_kkt"_s,         u"TvkSZM_kozgyules_zrt"_s};
    QStringList Seen;
    for (TvkSZMType Type : {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt}) {
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        for (const auto &Item : Window->ChapterItems())
            if (Mine.contains(Item.StripeClass)) {
                EXPECT_TRUE(Item.Built) << Item.StripeClass.toStdString();
                Seen.append(Item.StripeClass);
            }
        // Binding a new template leaves it unmodified.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified()) << int(Type);
    }
    // One class may turn up under several company types. Seen takes names from Mine alone, so once
    // repeats are gone, equal sizes mean that every listed class was met at least once.
    Seen.removeDuplicates();
    EXPECT_EQ(Seen.size(), Mine.size());
}

// Clicks one option in a new document and compares the stored text exactly, including any closing
// full stop. The place value, for example, ends in a full stop for vkSZMKft but not for vkSZMZrt.
TEST_F(ChaptersCapitalAndMeetingsTest, OptionsStoreTheirOwnValues)
{
    using namespace szmalaptoke;
    // One click and its outcome: the option with id Option in the given chapter must leave Value
    // in the element at Path.
    struct TCase
    {
        TvkSZMType Type;
        int Chapter;
        int Option;
        const char16_t *Path;
        const char16_t *Value;
    };
    // The same option id can store different text per company type: idKvB gives "igénybe vettek"
    // for vkSZM1szZrt and "készítésére nem kerül sor." for vkSZMZrt. Options that exclude each
    // other share a path, as idKvA and idKvB do, and are told apart by their value.
    const TCase Cases[] = {
        {vkSZM1szZrt, 5, idKvB, u"ÁltalánosAdatok/TársaságVagyona/KönyvvizsgálóIgénybevétel", u"igénybe vettek"},
        {vkSZM1szZrt, 5, idKibocsátásA, u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtéke",
         u"nyomdai úton történik."},
        {vkSZMZrt, 5, idKvB, u"ÁltalánosAdatok/TársaságVagyona/KönyvvizsgálóIgénybevétel", u"készítésére nem kerül sor."},
        {vkSZMZrt, 5, idKvA, u"ÁltalánosAdatok/TársaságVagyona/KönyvvizsgálóIgénybevétel", u"jelen alapszabály melléklete,"},
        {vkSZMZrt, 5, idKibocsátásA, u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtéke",
         u"megegyezik a részvények névértékével."},
        {vkSZMZrt, 5, idKpI, u"ÁltalánosAdatok/TársaságVagyona/Készpénz/RészvényÉrtékTípus", u"névértékének"},
        {vkSZMZrt, 5, idKpII, u"ÁltalánosAdatok/TársaságVagyona/Készpénz/RészvényÉrtékTípus", u"kibocsátási értékének."},
        {vkSZMZrt, 5, idNpI, u"ÁltalánosAdatok/TársaságVagyona/NemPénzbeliHozzájárulás/RészvényÉrtékTípus",
         u"névértékének"},
        {vkSZMZrt, 5, idElőállításB, u"ÁltalánosAdatok/TársaságVagyona/Részvények/ElőállításánakMódja",
         u"dematerializált módon történik."},
        {vkSZMZrt, 8, 3, u"CégformátólFüggőAdatok/RészvényÁtruházás/Korlátozás", u"igen"},
        {vkSZMZrt, 8, 2, u"CégformátólFüggőAdatok/RészvényÁtruházás/Korlátozás", u"nem"},
        {vkSZMZrt, 10, szmgyules::idSzékhely, u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne/Érték",
         u"székhelyére vagy telephelyére"},
        {vkSZMZrt, 10, szmgyules::idEgyszer, u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésPeriódus/Érték",
         u"legalább egyszer"},
        {vkSZMKft, 11, szmgyules::idSzékhely, u"CégformátólFüggőAdatok/TársaságTaggyűlése/Helyszín",
         u"székhelyére vagy telephelyére."},
        {vkSZMKft, 11, szmgyules::idEgyszer, u"CégformátólFüggőAdatok/TársaságTaggyűlése/Gyakoriság", u"legalább egyszer"},
        {vkSZMBt, 11, szmgyules::idSzékhely, u"CégformátólFüggőAdatok/TagokGyűlése/Helyszín",
         u"székhelyére vagy telephelyére."},
        {vkSZMKkt, 10, szmgyules::idSzékhely, u"CégformátólFüggőAdatok/TagokGyűlése/Helyszín",
         u"székhelyére vagy telephelyére."},
        {vkSZMKkt, 10, szmgyules::idTöbbMintFele, u"CégformátólFüggőAdatok/TagokGyűlése/Határozatképesség",
         u"több mint felét képviselő szavazásra jogosult tag"},
        {vkSZMKft, 9, szmuzletresz::idJogcímA, u"CégformátólFüggőAdatok/ÜzletrészÁtruházás/AdásvételKívüliJogcím/Érték",
         u"az üzletrész átruházható"},
        {vkSZMKft, 9, szmuzletresz::idJogcímB, u"CégformátólFüggőAdatok/ÜzletrészÁtruházás/AdásvételKívüliJogcím/Érték",
         u"az üzletrész nem ruházható át."},
        {vkSZMKft, 9, szmuzletresz::idElővásárlásA, u"CégformátólFüggőAdatok/ÜzletrészÁtruházás/ElővásárlásiJog/Érték",
         u"jogosultság a fenti sorrendben illeti meg."},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(QString::fromUtf16(Case.Path).toStdString() + " " + std::to_string(Case.Option));
        // A new window per case keeps an earlier click from influencing the next, which matters
        // because several cases write to the same element.
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        TvkSZMTableStripe *Stripe = Chapter(*Window, Case.Chapter);
        ASSERT_NE(Stripe, nullptr);
        TvkCheckText *Option = Stripe->Table.Option(Case.Option);
        ASSERT_NE(Option, nullptr);
        Option->Click();
        EXPECT_EQ(Stored(*Window, QString::fromUtf16(Case.Path)), QString::fromUtf16(Case.Value));
    }
}

// Round trip for the one-member type: ticks are saved as text and must be recognised from that
// text when the file is opened again.
TEST_F(ChaptersCapitalAndMeetingsTest, OneMemberZrtShowsItsTicksAgainAfterReopening)
{
    using namespace szmalaptoke;
    QTemporaryDir Dir;
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZM1szZrt);
    TvkSZMTableStripe *Capital = Chapter(*Window, 5);
    ASSERT_NE(Capital, nullptr);
    // One option is taken from each of four groups. Their counterparts stay unticked here and are
    // checked after reopening, apart from the issue value's.
    for (int Id : {idKvB, idKibocsátásA, idElőállításA, idKpII})
        Capital->Table.Option(Id)->Click();
    const QString Path = SaveAs(*Window, Dir, u"egysz.xml"_s);

    auto Reopened = Reopen(Path);
    // Setting the ticks from the file must not count as an edit, or a user who merely opened a
    // document would be left with unsaved changes.
    EXPECT_FALSE(Reopened->vkDocument()->IsDocumentModified());
    TvkSZMTableStripe *Again = Chapter(*Reopened, 5);
    ASSERT_NE(Again, nullptr);
    for (int Id : {idKvB, idKibocsátásA, idElőállításA, idKpII})
        EXPECT_TRUE(Again->Table.Option(Id)->Checked()) << Id;
    for (int Id : {idKvA, idElőállításB, idKpI})
        EXPECT_FALSE(Again->Table.Option(Id)->Checked()) << Id;
    EXPECT_EQ(Stored(*Reopened, u"ÁltalánosAdatok/TársaságVagyona/KönyvvizsgálóIgénybevétel"_s), u"igénybe vettek"_s);
}

// The deadline is numbered after the last shareholder row, so its point is the row count plus one:
// two rows give 6.3, three give 6.4, and deleting one brings back 6.3. The document's entry list
// must grow and shrink together with the rows.
TEST_F(ChaptersCapitalAndMeetingsTest, DeadlinePointFollowsTheShareholderRows)
{
    using namespace szmmegoszlas;
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMZrt);
    auto *Stripe = dynamic_cast<TvkSZM_reszvenyek_megoszlasa_zrt *>(Chapter(*Window, 6));
    ASSERT_NE(Stripe, nullptr);
    TvkRepeatStripeContainer *Rows = Stripe->Table.RowsOf(idRészvényesek);
    TvkLabel *Point = Stripe->Table.LabelOf(idHatáridőPont);
    // A new Zrt shows two shareholder rows, neither deletable.
    ASSERT_EQ(Rows->RepeatStripes().size(), 2);
    EXPECT_TRUE(Rows->RepeatStripes().first()->btnDelete->isHidden());
    EXPECT_EQ(Point->text(), u"6.3."_s);
    // Row is zero-based while the printed heading starts at one, so row 1 reads "6.2.". The row is
    // looked up on each call, so the lambda stays valid after rows are added or deleted.
    auto Heading = [&](int Row) {
        return dynamic_cast<TvkSZMTableRow *>(Rows->RepeatStripes().at(Row))->Table.LabelOf(idFejléc)->text();
    };
    EXPECT_EQ(Heading(1), u"6.2."_s);

    // Adding from the first row checks that rows are renumbered as a whole: the last of the three
    // must read "6.3.", and the deadline moves on to "6.4.".
    Rows->AddButtonClick(Rows->RepeatStripes().at(0)->btnAdd);
    ASSERT_EQ(Rows->RepeatStripes().size(), 3);
    EXPECT_EQ(Point->text(), u"6.4."_s);
    EXPECT_EQ(Heading(2), u"6.3."_s);
    EXPECT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().size(), 3);

    Rows->DeleteButtonClick(Rows->RepeatStripes().at(1)->btnDelete);
    // Pending events are handled before counting, so the checks see the state after the deletion
    // is complete.
    Settle();
    ASSERT_EQ(Rows->RepeatStripes().size(), 2);
    EXPECT_EQ(Point->text(), u"6.3."_s);
    EXPECT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().size(), 2);

    // The deadline and a shareholder's shares reach their elements.
    Stripe->Table.EditOf(idHatáridő)->SetText(u"2025-06-30"_s);
    EXPECT_EQ(Stored(*Window, u"CégformátólFüggőAdatok/TörzsbetétekHatárideje/PénzbeliHozzájárulás"_s), u"2025-06-30"_s);
    // Fetched after the add and delete steps, so the pointer refers to a row that is still there.
    auto *First = dynamic_cast<TvkSZMTableRow *>(Rows->RepeatStripes().at(0));
    First->Table.EditOf(idÖsszesen)->SetText(u"100"_s);
    First->Table.Option(idBejegyzésután)->Click();
    // The row hands out the document entry it is bound to. Checking that entry directly proves
    // that the figures reached this shareholder and not another one.
    auto *Entry = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(First->AlrovatNode());
    ASSERT_NE(Entry, nullptr);
    EXPECT_EQ(Entry->RészvényekSzáma->Összesen->GetXMLNode().peekText(), u"100"_s);
    EXPECT_EQ(Entry->RendelkezésreBocsátásMódja->GetXMLNode().peekText(), u"cégbejegyzést követően"_s);
    // Its in-kind items are rows of their own.
    TvkRepeatStripeContainer *Items = First->Table.RowsOf(idTételek);
    ASSERT_EQ(Items->RepeatStripes().size(), 1);
    dynamic_cast<TvkSZMTableRow *>(Items->RepeatStripes().first())->Table.EditOf(szmmegoszlas::idÉrték)->SetText(u"5"_s);
    // The item row and the entry are matched by position: the first item row must write to item 0
    // of the same shareholder.
    EXPECT_EQ(Entry->NemPénzbeliHozzájárulás->GetAlrovat(0)->Érték->GetXMLNode().peekText(), u"5"_s);
}

// A new vote list starts with two rows in the editor and two entries in the document, and the
// second row cannot be deleted.
TEST_F(ChaptersCapitalAndMeetingsTest, NewTemplatesShowTwoVoteRows)
{
    // The list element sits at different depths: directly at SzavazatMegosztása for vkSZMKft, but
    // one level lower, at Felsorolás, for the other two types.
    const std::tuple<TvkSZMType, int, const char16_t *> Cases[] = {
        {vkSZMKft, 11, u"CégformátólFüggőAdatok/TársaságTaggyűlése/SzavazatMegosztása"},
        {vkSZMBt, 11, u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása/Felsorolás"},
        {vkSZMKkt, 10, u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása/Felsorolás"},
    };
    for (const auto &[Type, Index, Path] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        TvkSZMTableStripe *Stripe = Chapter(*Window, Index);
        ASSERT_NE(Stripe, nullptr);
        TvkRepeatStripeContainer *Rows = Stripe->Table.RowsOf(szmgyules::idSzavazatok);
        ASSERT_EQ(Rows->RepeatStripes().size(), 2);
        EXPECT_TRUE(Rows->RepeatStripes().at(1)->btnDelete->isHidden());
        // The three lists are handled through their common base TFelsorolásBase, which is enough
        // to count entries and fetch them by index.
        auto *List = dynamic_cast<TFelsorolásBase *>(szmtab::Resolve(Window->Szerződésminta(), QString::fromUtf16(Path))
                                                         ->GetComponent());
        ASSERT_NE(List, nullptr);
        EXPECT_EQ(List->AlrovatCount(), 2);
        auto *Second = dynamic_cast<TvkSZMTableRow *>(Rows->RepeatStripes().at(1));
        // Text typed in row 1 must arrive in entry 1. Using the second row shows that rows are
        // bound to separate entries and do not all write to the first.
        Second->Table.As<TvkMemo>(szmgyules::idNév)->SetText(u"Második Tag"_s);
        EXPECT_EQ(szmtab::Resolve(List->GetAlrovat(1), u"Név"_s)->GetXMLNode().peekText(), u"Második Tag"_s);
    }
}

// A percent sign is printed just when the figure beside it is filled in, so an empty form does not
// print stray signs. The share row has two such figures, and each must control its own sign.
TEST_F(ChaptersCapitalAndMeetingsTest, PercentSignsPrintOnlyAfterAFigure)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    TvkSZMTableStripe *Shares = Chapter(*Window, 8);
    ASSERT_NE(Shares, nullptr);
    auto *Row = dynamic_cast<TvkSZMRS_uzletreszek_kft *>(
        Shares->Table.RowsOf(szmuzletresz::idÜzletrészek)->RepeatStripes().first());
    ASSERT_NE(Row, nullptr);
    using namespace szmuzletresz;
    // Reads the label's print setting, which is separate from whether the label is visible on
    // screen.
    auto Printable = [&](int Id) { return Row->Table.LabelOf(Id)->GetPrintSettings()->GetPrintable(); };
    EXPECT_FALSE(Printable(idSzázalékJel));
    EXPECT_FALSE(Printable(idKözösSzázalékJel));
    Row->Table.EditOf(idSzázalék)->SetText(u"40.5"_s);
    EXPECT_TRUE(Printable(idSzázalékJel));
    // Filling the member's own figure must leave the sign of the jointly held share alone, as that
    // figure is still empty.
    EXPECT_FALSE(Printable(idKözösSzázalékJel));
    Row->Table.EditOf(idSzázalék)->SetText(QString());
    // Clearing the figure takes the sign out of print again, so the rule works in both directions.
    EXPECT_FALSE(Printable(idSzázalékJel));
    auto *Entry = dynamic_cast<TAlrovat_KftÜzletrészek *>(Row->AlrovatNode());
    ASSERT_NE(Entry, nullptr);
    Row->Table.EditOf(idKözösSzázalék)->SetText(u"60"_s);
    EXPECT_TRUE(Printable(idKözösSzázalékJel));
    EXPECT_EQ(Entry->KözösÜzletrész->Százalék->GetXMLNode().peekText(), u"60"_s);
    // The joint owners are rows of names.
    TvkRepeatStripeContainer *Owners = Row->Table.RowsOf(idTulajdonosok);
    ASSERT_EQ(Owners->RepeatStripes().size(), 1);
    Owners->AddButtonClick(Owners->RepeatStripes().first()->btnAdd);
    // One owner row is present at the start, so a single add must give two entries in the
    // document.
    ASSERT_EQ(Entry->KözösÜzletrész->Tulajdonosok->AlrovatCount(), 2);
    // Owner rows are nested in the share row, so adding one must not change the share's own
    // number, 3.1.
    EXPECT_EQ(Row->Table.LabelOf(idFejléc)->text(), u"3.1. A tag üzletrésze "_s);

    // The Kft vote row's share of the votes likewise.
    TvkSZMTableStripe *Meeting = Chapter(*Window, 11);
    auto *Vote = dynamic_cast<TvkSZMTableRow *>(Meeting->Table.RowsOf(szmgyules::idSzavazatok)->RepeatStripes().first());
    ASSERT_NE(Vote, nullptr);
    EXPECT_FALSE(Vote->Table.LabelOf(szmgyules::idArányJel)->GetPrintSettings()->GetPrintable());
    Vote->Table.EditOf(szmgyules::idArány)->SetText(u"50"_s);
    EXPECT_TRUE(Vote->Table.LabelOf(szmgyules::idArányJel)->GetPrintSettings()->GetPrintable());
    EXPECT_EQ(Vote->Table.LabelOf(szmgyules::idFejléc)->text(), u"5.1. A tag szavazata "_s);
}

// Checks how frequency and place options interact with the fields beside them: typing selects the
// matching option, and choosing the other option empties the field. The same steps run for three
// company types, with the differences held in the case table.
TEST_F(ChaptersCapitalAndMeetingsTest, FrequencyAndPlaceRulesOfTheMeetings)
{
    using namespace szmgyules;
    // Holds the four element paths the steps need for one type. Zrt switches two expectations: the
    // wording stored while nothing is ticked, and whether typing an address ticks the address
    // option.
    struct TCase
    {
        TvkSZMType Type;
        int Chapter;
        const char16_t *Gyakoriság, *Hónap, *Helyszín, *Hely;
        bool Zrt;
    };
    const TCase Cases[] = {
        {vkSZMKft, 11, u"CégformátólFüggőAdatok/TársaságTaggyűlése/Gyakoriság",
         u"CégformátólFüggőAdatok/TársaságTaggyűlése/Hónap", u"CégformátólFüggőAdatok/TársaságTaggyűlése/Helyszín",
         u"CégformátólFüggőAdatok/TársaságTaggyűlése/TagoltCím/Hely", false},
        {vkSZMBt, 11, u"CégformátólFüggőAdatok/TagokGyűlése/Gyakoriság", u"CégformátólFüggőAdatok/TagokGyűlése/Hónap",
         u"CégformátólFüggőAdatok/TagokGyűlése/Helyszín", u"CégformátólFüggőAdatok/TagokGyűlése/TagoltCím/Hely", false},
        {vkSZMZrt, 10, u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésPeriódus/Érték",
         u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésPeriódus/Hónapok",
         u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne/Érték",
         u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne/TagoltCím/Hely", true},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        TvkSZMTableStripe *Stripe = Chapter(*Window, Case.Chapter);
        ASSERT_NE(Stripe, nullptr);
        szmtab::TTable &T = Stripe->Table;
        // Neither ticked: the Zrt holds its "given" wordings.
        EXPECT_EQ(Stored(*Window, QString::fromUtf16(Case.Gyakoriság)), Case.Zrt ? u"megadott gyakorisággal"_s : QString());
        EXPECT_EQ(Stored(*Window, QString::fromUtf16(Case.Helyszín)), Case.Zrt ? u"megadott címre"_s : QString());
        for (int Id : {idEgyszer, idHavi, idSzékhely, idCímre})
            EXPECT_FALSE(T.Option(Id)->Checked()) << Id;

        T.EditOf(idHónap)->SetText(u"6"_s);
        EXPECT_TRUE(T.Option(idHavi)->Checked());
        // isVisibleTo asks whether the underline would show if its stripe were shown. isVisible
        // would be false here in any case, because the window is not displayed.
        EXPECT_TRUE(T.UnderlineOf(idHaviAláhúzás)->isVisibleTo(Stripe));
        EXPECT_EQ(Stored(*Window, QString::fromUtf16(Case.Gyakoriság)), u"hónapi gyakorisággal"_s);
        // Choosing "at least once" makes the month meaningless, so the 6 typed above must vanish
        // from both the field and the document, and its underline with it.
        T.Option(idEgyszer)->Click();
        EXPECT_TRUE(T.EditOf(idHónap)->GetText().isEmpty());
        EXPECT_TRUE(Stored(*Window, QString::fromUtf16(Case.Hónap)).isEmpty());
        EXPECT_FALSE(T.UnderlineOf(idHaviAláhúzás)->isVisibleTo(Stripe));

        T.Option(idSzékhely)->Click();
        TypeAddress(T.AddressOf(idCím), u"Szeged"_s);
        // Entering a town contradicts "at the seat", so that option must lose its tick for every
        // type in the table.
        EXPECT_FALSE(T.Option(idSzékhely)->Checked());
        // The partnerships tick the address option; the Zrt waits for the user.
        EXPECT_EQ(T.Option(idCímre)->Checked(), !Case.Zrt);
        // The address has just unticked this option, so the click ticks it again. That must remove
        // "Szeged" from the document and the field and hide the address underline.
        T.Option(idSzékhely)->Click();
        EXPECT_TRUE(Stored(*Window, QString::fromUtf16(Case.Hely)).isEmpty());
        EXPECT_TRUE(T.AddressOf(idCím)->vkMemo1->GetText().isEmpty());
        EXPECT_FALSE(T.UnderlineOf(idCímreAláhúzás)->isVisibleTo(Stripe));
    }
}

// The quorum is either a percentage or "more than half". Typing a percentage selects the first,
// and choosing the second clears the typed figure.
TEST_F(ChaptersCapitalAndMeetingsTest, QuorumRuleOfThePartnerships)
{
    using namespace szmgyules;
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKkt);
    TvkSZMTableStripe *Stripe = Chapter(*Window, 10);
    ASSERT_NE(Stripe, nullptr);
    Stripe->Table.EditOf(idHkSzázalék)->SetText(u"60"_s);
    EXPECT_TRUE(Stripe->Table.Option(idSzázalékos)->Checked());
    // The stored wording begins with the percent sign because the number is kept in an element of
    // its own, HatározatképességSzázalék. Here 60 and this text together form the sentence.
    EXPECT_EQ(Stored(*Window, u"CégformátólFüggőAdatok/TagokGyűlése/Határozatképesség"_s),
              u"%-át képviselő szavazásra jogosult tag"_s);
    Stripe->Table.Option(idTöbbMintFele)->Click();
    EXPECT_TRUE(Stored(*Window, u"CégformátólFüggőAdatok/TagokGyűlése/HatározatképességSzázalék"_s).isEmpty());
}

// An issue value can be given as a figure or by a fixed option, and the two exclude each other.
// The two company types are run separately because they store different things once a figure is
// typed.
TEST_F(ChaptersCapitalAndMeetingsTest, IssueValueFiguresAndTheNominalValueOption)
{
    using namespace szmalaptoke;
    const QString Összeg = u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtékeÖsszeg"_s;
    const QString Érték = u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtéke"_s;
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMZrt);
        TvkSZMTableStripe *Capital = Chapter(*Window, 5);
        Capital->Table.EditOf(idKibocsátásÖsszeg)->SetText(u"1200"_s);
        EXPECT_TRUE(Capital->Table.Option(idKibocsátásB)->Checked());
        // For vkSZMZrt the figure's option is stored as the letter "b", not as a sentence, while
        // idKibocsátásA stores its wording.
        EXPECT_EQ(Stored(*Window, Érték), u"b"_s);
        // Just the figure was typed, so text in this field shows that the amount in words was
        // produced from it. Choosing idKibocsátásA must later clear the stored figure and words
        // together.
        EXPECT_FALSE(Capital->Table.EditOf(idKibocsátásSzövegesen)->GetText().isEmpty());
        EXPECT_TRUE(Capital->Table.UnderlineOf(idKibocsátásAláhúzás)->isVisibleTo(Capital));
        Capital->Table.Option(idKibocsátásA)->Click();
        EXPECT_TRUE(Stored(*Window, Összeg).isEmpty());
        EXPECT_TRUE(Stored(*Window, u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtékeSzövegesen"_s).isEmpty());
        EXPECT_FALSE(Capital->Table.UnderlineOf(idKibocsátásAláhúzás)->isVisibleTo(Capital));
        // The capital's words follow its figures.
        Capital->Table.EditOf(idÖsszeg)->SetText(u"0"_s);
        // Zero is a real amount and gets its own word; it must not be treated like an empty field.
        EXPECT_EQ(Stored(*Window, u"ÁltalánosAdatok/TársaságVagyona/Szövegesen"_s), u"nulla"_s);
    }
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZM1szZrt);
        TvkSZMTableStripe *Capital = Chapter(*Window, 5);
        Capital->Table.Option(idKibocsátásA)->Click();
        Capital->Table.EditOf(idKibocsátásÖsszeg)->SetText(u"1200"_s);
        // For vkSZM1szZrt a typed figure removes the tick and leaves the value element empty, with
        // no "b" stored. Clicking the option again reverses this: the 1200 goes and the wording
        // returns.
        EXPECT_FALSE(Capital->Table.Option(idKibocsátásA)->Checked());
        EXPECT_TRUE(Stored(*Window, Érték).isEmpty());
        Capital->Table.Option(idKibocsátásA)->Click();
        EXPECT_TRUE(Stored(*Window, Összeg).isEmpty());
        EXPECT_EQ(Stored(*Window, Érték), u"nyomdai úton történik."_s);
    }
}

// A click on the label beside an option toggles the option in the cash part, while the same click
// in the non-cash part must do nothing.
TEST_F(ChaptersCapitalAndMeetingsTest, OnlyTheCashPartsLabelsToggleTheirOption)
{
    using namespace szmalaptoke;
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMZrt);
    TvkSZMTableStripe *Capital = Chapter(*Window, 5);
    // Sends the press straight to the label, with a point in the label's own coordinates, so
    // neither the mouse position nor a displayed window matters.
    auto Press = [](QWidget *Label) {
        QMouseEvent Event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(Label, &Event);
    };
    // Finds a label by its place, since these labels are not fetched by id here. A candidate must
    // lie exactly 2 pixels lower than the option and to its left, and the rightmost wins: with
    // labels at x 10 and 40 before an option at 60, the one at 40 is taken. Moving labels in the
    // layout can therefore make this return null.
    auto LabelBefore = [&](int Option) {
        // The label "(i)" or "(ii)" stands right before its option.
        TvkCheckText *Target = Capital->Table.Option(Option);
        TvkLabel *Found = nullptr;
        for (TvkLabel *L : Capital->Table.Labels())
            if (L->y() == Target->y() + 2 && L->x() < Target->x() && (!Found || L->x() > Found->x()))
                Found = L;
        return Found;
    };
    TvkLabel *CashII = LabelBefore(idKpII);
    ASSERT_NE(CashII, nullptr);
    EXPECT_EQ(CashII->text(), u"(ii)"_s);
    Press(CashII);
    EXPECT_EQ(Stored(*Window, u"ÁltalánosAdatok/TársaságVagyona/Készpénz/RészvényÉrtékTípus"_s), u"kibocsátási értékének."_s);
    // The second press on the same label must clear the choice, which shows that the label toggles
    // the option and does not merely set it.
    Press(CashII);
    EXPECT_TRUE(Stored(*Window, u"ÁltalánosAdatok/TársaságVagyona/Készpénz/RészvényÉrtékTípus"_s).isEmpty());
    TvkLabel *NonCashI = LabelBefore(idNpI);
    ASSERT_NE(NonCashI, nullptr);
    EXPECT_EQ(NonCashI->text(), u"(i)"_s);
    Press(NonCashI);
    EXPECT_FALSE(Capital->Table.Option(idNpI)->Checked());
}

// The rules that clear one value when another is chosen are meant for user input. A file that
// already holds both values must keep them when opened, or loading would silently lose data.
TEST_F(ChaptersCapitalAndMeetingsTest, LoadingKeepsValuesTheRulesWouldChange)
{
    QTemporaryDir Dir;
    // Writes to the node directly, without going through the controls, so that no rule runs and
    // contradictory values can be put side by side.
    auto Write = [](TvkVisualSZMDoc &Window, const QString &Path, const QString &Value) {
        IvkXMLHandlerComponent *H = szmtab::Resolve(Window.Szerződésminta(), Path);
        ASSERT_NE(H, nullptr);
        H->GetXMLNode().setText(Value);
    };
    struct TValue
    {
        const char16_t *Path, *Value;
    };
    // Each set holds combinations the controls would not leave standing, such as "at least once"
    // with month 6, the seat together with a town, or "more than half" with 70 percent.
    const std::pair<TvkSZMType, std::vector<TValue>> Cases[] = {
        {vkSZMKft,
         {{u"CégformátólFüggőAdatok/TársaságTaggyűlése/Gyakoriság", u"legalább egyszer"},
          {u"CégformátólFüggőAdatok/TársaságTaggyűlése/Hónap", u"6"},
          {u"CégformátólFüggőAdatok/TársaságTaggyűlése/Helyszín", u"székhelyére vagy telephelyére."},
          {u"CégformátólFüggőAdatok/TársaságTaggyűlése/TagoltCím/Hely", u"Pécs"}}},
        {vkSZMBt,
         {{u"CégformátólFüggőAdatok/TagokGyűlése/Határozatképesség", u"több mint felét képviselő szavazásra jogosult tag"},
          {u"CégformátólFüggőAdatok/TagokGyűlése/HatározatképességSzázalék", u"70"}}},
        {vkSZMZrt,
         {{u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne/Érték", u"székhelyére vagy telephelyére"},
          {u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne/TagoltCím/Hely", u"Győr"},
          {u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtéke", u"megegyezik a részvények névértékével."},
          {u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtékeÖsszeg", u"1000"}}},
        {vkSZM1szZrt,
         {{u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtéke", u"nyomdai úton történik."},
          {u"ÁltalánosAdatok/TársaságVagyona/Részvények/KibocsátásiÉrtékeÖsszeg", u"1000"}}},
    };
    int N = 0;
    for (const auto &[Type, Values] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        for (const TValue &V : Values)
            Write(*Window, QString::fromUtf16(V.Path), QString::fromUtf16(V.Value));
        // The counter gives each case its own file, f1.xml to f4.xml, because all cases share one
        // temporary directory.
        const QString Path = SaveAs(*Window, Dir, u"f%1.xml"_s.arg(++N));
        auto Reopened = Reopen(Path);
        // The values could survive while the document is still marked as changed, so both are
        // checked.
        EXPECT_FALSE(Reopened->vkDocument()->IsDocumentModified());
        for (const TValue &V : Values)
            EXPECT_EQ(Stored(*Reopened, QString::fromUtf16(V.Path)), QString::fromUtf16(V.Value))
                << QString::fromUtf16(V.Path).toStdString();
    }
}

// The auditor of a Zrt's capital takes only a company registration number: a
// firm picked without one leaves the field empty. A shareholder takes the
// register number in its stead.
TEST_F(ChaptersCapitalAndMeetingsTest, FirmPickersFillTheNumberTheirFieldAsksFor)
{
    // Cjsz goes into the picker's registration number boxes and Nysz into its register number
    // field. Want is what the chapter's field must show afterwards: the digits 0109123456 come
    // back as 01-09-123456, and an empty Want means the field has to be cleared.
    struct TCase
    {
        const char *Name;
        bool Auditor;
        QString Cjsz;
        QString Nysz;
        QString Want;
    };
    const TCase Cases[] = {
        {"auditor firm with a registration number", true, u"0109123456"_s, QString(), u"01-09-123456"_s},
        {"auditor firm with a register number only", true, QString(), u"12345"_s, QString()},
        {"shareholder firm with a register number only", false, QString(), u"12345"_s, u"12345"_s},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMZrt);
        Window->show();
        TvkSZMTableStripe *Capital = Chapter(*Window, 5);
        auto *Shares = dynamic_cast<TvkSZM_reszvenyek_megoszlasa_zrt *>(Chapter(*Window, 6));
        ASSERT_NE(Capital, nullptr);
        ASSERT_NE(Shares, nullptr);
        auto *Shareholder = dynamic_cast<TvkSZMTableRow *>(Shares->Table.RowsOf(szmmegoszlas::idRészvényesek)->RepeatStripes().at(0));
        ASSERT_NE(Shareholder, nullptr);
        szmtab::TTable &Table = Case.Auditor ? Capital->Table : Shareholder->Table;
        // The cast gives both branches of the conditional the common type QWidget*, since the
        // chapter and the row are different classes. The search for the button then stays within
        // that one owner.
        QWidget *Owner = Case.Auditor ? static_cast<QWidget *>(Capital) : Shareholder;
        TvkEdit *Number = Case.Auditor ? Table.EditOf(szmalaptoke::idKvCégjegyzékszám)
                                       : Table.EditOf(szmmegoszlas::idCégjegyzékszám);
        ASSERT_NE(Number, nullptr);
        // Old text is put in first, so an empty result proves that the picker cleared the field
        // and not merely that nothing was written.
        Number->SetText(u"régi"_s);
        QPushButton *Button = nullptr;
        // The button is recognised by the start of its caption. The loop does not stop at a match,
        // so if several buttons qualified, the last would be used.
        for (QPushButton *B : Owner->findChildren<QPushButton *>())
            if (B->text().startsWith(u"Cégnév"_s))
                Button = B;
        ASSERT_NE(Button, nullptr);
        // The hook answers the dialog in place of a user and must be set before the button is
        // clicked. It fills in the picker and accepts it; any other dialog is rejected, which
        // leaves the old text in the field and makes the test fail.
        vk::setModalHook([&](QDialog &Dialog) {
            auto *Picker = dynamic_cast<TvkSZMFirmPicker *>(&Dialog);
            if (!Picker)
                return int(QDialog::Rejected);
            Picker->vkNév->SetText(u"Minta Audit Kft."_s);
            // The boxes hold the ten digits; the field gets the number as written.
            Picker->vkCégjegyzékszám->SetXMLValue(Case.Cjsz);
            Picker->vkNyilvántartásiSzám->SetText(Case.Nysz);
            return int(QDialog::Accepted);
        });
        Button->click();
        // The hook refers to this pass's Case by reference, so it is removed before the pass ends
        // and cannot answer a later dialog with stale data.
        vk::setModalHook({});
        EXPECT_EQ(Number->GetText(), Case.Want);
    }
}
