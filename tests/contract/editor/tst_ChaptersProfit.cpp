/*
 * Drives the contract editor's window the way a user would and checks what its profit,
 * supplementary payment, assets and contribution chapters write into the document. A test opens a
 * window, loads an empty document of one company form, finds a chapter by its position in the
 * window's list, works its controls and reads the bound XML element back. The positions differ
 * between the forms, so the helpers at the top map a form to its chapter index. One test also
 * saves, reopens in a new window and compares, and another answers the modal name picker through a
 * hook.
 */
#include "ContractEditorTestSupport.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4NamePickerBase.h"
#include "contract/editor/UNameSelector.h"
#include "contract/editor/Uvk4SZM_nev_cim.h"
#include "contract/editor/Uvk4SZM_nyereseg_felosztasa.h"
#include "contract/editor/Uvk4SZM_tagok_adatai.h"
#include "contract/editor/Uvk4SZM_potbefizetes.h"
#include "contract/editor/Uvk4SZM_tagok_vagyoni_hozzajarulasa.h"
#include "contract/editor/Uvk4SZM_tarsasag_vagyona.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Shape.h"

#include "platform/widgets/ModalRunner.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// The registration runs before each test, so in one process it is called many times and has to
// bear being repeated.
class ChaptersProfitTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }
};

// Gives the stripe at Index as a T, or null if the chapter there is of another class, which is why
// the tests check the result before using it. Index must lie within the list. The stripe belongs
// to the document now in the window, so fetch it again after another NewEmptyDocument.
template <class T>
T *Chapter(TvkVisualSZMDoc &Window, int Index)
{
    return dynamic_cast<T *>(Window.ChapterItems().at(Index).Stripe);
}

QString Text(TvkParentedNodeHandler *Handler)
{
    return Handler ? Handler->GetXMLNode().peekText() : u"<none>"_s;
}

// Chapter positions in the window's list (0 is the opening stripe).
int ProfitChapter(TvkSZMType Type)
{
    switch (Type) {
    case vkSZMBt:
        return 10;
    case vkSZMKkt:
    case vkSZMZrt:
        return 9;
    case vkSZM1szZrt:
        return 7;
    // In these tests the default serves the two Kft forms. The Bt has the same number but its own
    // case, so either can move without the other.
    default:
        return 10;
    }
}

// This position can't be worked out from ProfitChapter: the profit chapter comes one place later
// in the Bt (10 and 9) but two places later in the Zrt (9 and 7) and three in the Kft (10 and 7).
int PaymentChapter(TvkSZMType Type)
{
    switch (Type) {
    case vkSZMBt:
        return 9;
    case vkSZMKkt:
        return 8;
    case vkSZM1szZrt:
        return 6;
    // Covers the Kft, the one-member Kft and the Zrt. A form whose chapter list changes needs a
    // case of its own here, or its tests will look at the wrong stripe.
    default:
        return 7;
    }
}

// Works the pending posted deletes.
void Settle()
{
    // The first call delivers what is queued now; the second works whatever that delivery has
    // queued in turn.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Takes out every blank and line break, so that a sentence can be found in printed text however it
// was broken into lines: "a b" and "a", newline, "b" both become "ab". The parameter is a copy, so
// the caller's string stays as it is.
QString Squeezed(QString Text)
{
    return Text.remove(QRegularExpression(u"\\s"_s));
}

} // namespace

// (form, control action, stored value): each choice writes its own value.
TEST_F(ChaptersProfitTest, ChoicesWriteTheirStoredValues)
{
    // Option and Element are functions, not pointers, because the table is filled before there is
    // a window. They are called per case, after NewEmptyDocument has built the chapters and the
    // document.
    struct TCase
    {
        TvkSZMType Type;
        std::function<TvkCheckText *(TvkVisualSZMDoc &)> Option;
        std::function<TvkParentedNodeHandler *(TSzerződésminta *)> Element;
        QString Stored;
    };
    // Builds a getter from a form and a member pointer of the common base class, so one table can
    // serve all the forms. Both are captured by value since the inner lambda outlives this call.
    // The cast's result is dereferenced at once, so ProfitChapter must be right for the form.
    auto Profit = [](TvkSZMType Type, TvkCheckText *TvkSZMNyeresegChapterBase::*Member) {
        return [Type, Member](TvkVisualSZMDoc &W) {
            return Chapter<TvkSZMNyeresegChapterBase>(W, ProfitChapter(Type))->*Member;
        };
    };
    auto Payment = [](TvkSZMType Type, TvkCheckText *TvkSZMPotbefizetesChapterBase::*Member) {
        return [Type, Member](TvkVisualSZMDoc &W) {
            return Chapter<TvkSZMPotbefizetesChapterBase>(W, PaymentChapter(Type))->*Member;
        };
    };
    // The options of one chapter write to separate elements: here 1 and 2 go to this one, 3 to the
    // entitled member's value and 5 and 6 to the interim dividend decision. A row of the table
    // must name the element that belongs to its option.
    const auto Érték = [](TSzerződésminta *M) -> TvkParentedNodeHandler * {
        return M->ÁltalánosAdatok->NyereségFelosztása->Érték;
    };
    const auto Előleg = [](TSzerződésminta *M) -> TvkParentedNodeHandler * {
        return M->ÁltalánosAdatok->NyereségFelosztása->OsztalékelőlegHatározat;
    };
    const auto Osztalék = [](TSzerződésminta *M) -> TvkParentedNodeHandler * {
        return M->ÁltalánosAdatok->NyereségFelosztása->OsztalékraJogosultTag->Érték;
    };
    const auto Fedezet = [](TSzerződésminta *M) -> TvkParentedNodeHandler * {
        return M->CégformátólFüggőAdatok->Pótbefizetés->VeszteségFedezet->Érték;
    };
    const auto Gyakoriság = [](TSzerződésminta *M) -> TvkParentedNodeHandler * {
        return M->CégformátólFüggőAdatok->Pótbefizetés->Gyakoriság->Érték;
    };
    using P = TvkSZMNyeresegChapterBase;
    using Q = TvkSZMPotbefizetesChapterBase;
    // Shared by the Kft and Kkt rows. The Bt and Zrt rows spell theirs out, since they name
    // another meeting and leave out "éves".
    const QString ÉvesTaggyűlésen =
        u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó taggyűlésen"_s;
    // The stored texts are compared character for character, closing punctuation included: the
    // Kft's proportional share ends in a full stop, that of the Bt and Kkt in a comma.
    const TCase Cases[] = {
        {vkSZMKft, Profit(vkSZMKft, &P::vkCheckText2), Érték, u"az alábbi arányban oszlik meg:"_s},
        {vkSZMKft, Profit(vkSZMKft, &P::vkCheckText1), Érték, u"a törzsbetétek arányában oszlik meg."_s},
        {vkSZMKft, Profit(vkSZMKft, &P::vkCheckText3), Osztalék,
         u"az osztalékfizetésről szóló döntés meghozatalának időpontjában"_s},
        {vkSZMKft, Profit(vkSZMKft, &P::vkCheckText5), Előleg, u"jogosult"_s},
        {vkSZMKft, Profit(vkSZMKft, &P::vkCheckText6), Előleg, u"nem jogosult"_s},
        {vkSZM1szKft, Profit(vkSZM1szKft, &P::vkCheckText5), Előleg, u"jogosult"_s},
        {vkSZMBt, Profit(vkSZMBt, &P::vkCheckText1), Érték, u"a vagyoni hozzájárulásuk arányában oszlik meg,"_s},
        {vkSZMKkt, Profit(vkSZMKkt, &P::vkCheckText1), Érték, u"a vagyoni hozzájárulásuk arányában oszlik meg,"_s},
        {vkSZMBt, Profit(vkSZMBt, &P::vkCheckText2), Érték,
         u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet "
         u"kizárni:"_s},
        {vkSZMZrt, Profit(vkSZMZrt, &P::vkCheckText5), Előleg, u"jogosult"_s},
        {vkSZM1szZrt, Profit(vkSZM1szZrt, &P::vkCheckText6), Előleg, u"nem jogosult"_s},
        {vkSZMKft, Payment(vkSZMKft, &Q::vkCheckText3), Gyakoriság, ÉvesTaggyűlésen},
        {vkSZMKft, Payment(vkSZMKft, &Q::vkCheckText4), Gyakoriság, u"üzleti évenként"_s},
        {vkSZMKkt, Payment(vkSZMKkt, &Q::vkCheckText3), Gyakoriság, ÉvesTaggyűlésen},
        {vkSZMBt, Payment(vkSZMBt, &Q::vkCheckText3), Gyakoriság,
         u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén"_s},
        {vkSZMZrt, Payment(vkSZMZrt, &Q::vkCheckText3), Gyakoriság,
         u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen"_s},
        {vkSZMZrt, Payment(vkSZMZrt, &Q::vkCheckText2), Fedezet, u"pótbefizetést nem írhat elő."_s},
    };
    for (const TCase &Case : Cases) {
        // Several rows share a stored text ("jogosult" occurs three times), so a trace narrows a
        // failure down but may fit more than one row.
        SCOPED_TRACE(Case.Stored.toStdString());
        // A new window for each case keeps an earlier choice from standing in for the one under
        // test.
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        TvkCheckText *Option = Case.Option(*Window);
        ASSERT_NE(Option, nullptr);
        Option->Click();
        EXPECT_EQ(Text(Case.Element(Window->Szerződésminta())), Case.Stored);
    }
}

// What an option shows and what it saves are separate strings. Option 2 reads "nem a törzsbetétek
// arányban oszlik meg. " on screen but stores "az alábbi arányban oszlik meg:", so a caption can't
// be used to work out or check the saved value.
TEST_F(ChaptersProfitTest, KftOptionCaptionsDifferFromTheirValues)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_kft>(*Window, 10);
    ASSERT_NE(Profit, nullptr);
    EXPECT_EQ(Profit->vkCheckText2->Caption(), u"nem a törzsbetétek arányban oszlik meg. "_s);
    EXPECT_EQ(Profit->vkCheckText2->NumberingValue(), u"b)"_s);
    auto *Payment = Chapter<TvkSZM_potbefizetes_kft>(*Window, 7);
    ASSERT_NE(Payment, nullptr);
    // The caption says "szerinti beszámolót", while the value stored for the same option says
    // "szerinti éves beszámolót".
    EXPECT_TRUE(Payment->vkCheckText3->Caption().contains(u"szerinti beszámolót jóváhagyó taggyűlésen írható elő. "_s));
    // The Zrt's interim-dividend options carry no letters.
    Window->NewEmptyDocument(vkSZMZrt);
    // The same window now holds another document, so the chapter is looked up anew and the Kft
    // pointers above are not used any more.
    auto *Zrt = Chapter<TvkSZM_nyereseg_felosztasa_zrt>(*Window, 9);
    ASSERT_NE(Zrt, nullptr);
    EXPECT_FALSE(Zrt->vkCheckText5->Numbered());
    // The slash belongs to the caption alone: the table in the test above expects plain "jogosult"
    // in the document.
    EXPECT_EQ(Zrt->vkCheckText5->Caption(), u"jogosult/"_s);
}

// Walks one chapter through a), b) by month, back to a), and b) by day. The order matters, as each
// step starts from the state the one before it left.
TEST_F(ChaptersProfitTest, KftDividendDateTicksTheYear)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_kft>(*Window, 10);
    ASSERT_NE(Profit, nullptr);
    TOsztalékraJogosultTag *Tag = Window->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->OsztalékraJogosultTag;
    // Asks isHidden() and not isVisible(), because the latter is also false when a parent is not
    // on screen and would say nothing about the line itself.
    auto LinesShown = [&] {
        bool All = true;
        for (vkShape *Line : Profit->DateUnderlines)
            All = All && !Line->isHidden();
        return All;
    };
    // The count is checked first, because the loops, and LinesShown too, would pass on an empty
    // list.
    ASSERT_EQ(Profit->DateUnderlines.size(), 3);
    for (vkShape *Line : Profit->DateUnderlines)
        EXPECT_TRUE(Line->isHidden());
    Profit->vkCheckText3->Click();
    ASSERT_TRUE(Profit->vkCheckText3->Checked());
    for (vkShape *Line : Profit->DateUnderlines)
        EXPECT_TRUE(Line->isHidden());
    // A month ticks "a tárgyév" and unticks a).
    Profit->vkEditHónap->SetText(u"május"_s);
    EXPECT_TRUE(Profit->vkCheckText4->Checked());
    EXPECT_FALSE(Profit->vkCheckText3->Checked());
    // Both choices share this element, so "a tárgyév" replaces the sentence that a) wrote, while
    // month and day have elements of their own.
    EXPECT_EQ(Text(Tag->Érték), u"a tárgyév"_s);
    EXPECT_EQ(Text(Tag->Hónap), u"május"_s);
    EXPECT_TRUE(LinesShown());
    Profit->vkNumEditNap->SetText(u"31"_s);
    EXPECT_EQ(Text(Tag->Nap), u"31"_s);
    // Back to a): the date goes.
    Profit->vkCheckText3->Click();
    // Choosing a) has to empty the edit as well as the document, or the screen would show a date
    // that is not saved.
    EXPECT_TRUE(Profit->vkEditHónap->GetText().isEmpty());
    EXPECT_TRUE(Text(Tag->Hónap).isEmpty());
    EXPECT_TRUE(Text(Tag->Nap).isEmpty());
    for (vkShape *Line : Profit->DateUnderlines)
        EXPECT_TRUE(Line->isHidden());
    // A day alone ticks b) as well; a blank edit does not.
    Profit->vkNumEditNap->SetText(QString());
    // Setting an empty text must not count as typing a day, otherwise clearing the date would
    // itself switch the choice back to b).
    EXPECT_TRUE(Profit->vkCheckText3->Checked());
    Profit->vkNumEditNap->SetText(u"5"_s);
    EXPECT_TRUE(Profit->vkCheckText4->Checked());
    // The highlighted choice draws the date in bold.
    Profit->vkCheckText4->SetVáltozott(true);
    EXPECT_TRUE(Profit->vkEditHónap->font().bold());
    EXPECT_TRUE(Profit->DateLabels.last()->font().bold());
    Profit->vkCheckText4->SetVáltozott(false);
    // The bold must go with the highlight, and this looks at the day, where the check above looked
    // at the month and the last label.
    EXPECT_FALSE(Profit->vkNumEditNap->font().bold());
}

// A highlighted dividend date is drawn bold, and bold takes more room: the
// month "Minta Hónap 91" fitted its field in regular and showed as "Minta
// Hónap 9" in bold. The field widens by what bold adds, what follows on its
// line moves along without covering anything, and the highlight's end puts
// every control back where it was.
TEST_F(ChaptersProfitTest, AHighlightedDividendDateShowsItsMonthWholeInBold)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_kft>(*Window, 10);
    ASSERT_NE(Profit, nullptr);
    Profit->vkEditHónap->SetText(u"Minta Hónap 91"_s);
    Profit->vkNumEditNap->SetText(u"15"_s);
    ASSERT_TRUE(Profit->vkCheckText4->Checked());
    // Lists the values that don't fit their fields; an empty list means that month and day are
    // shown whole.
    const auto DateProblems = [&] {
        return vktest::ValueFitProblems(Profit->vkEditHónap) + vktest::ValueFitProblems(Profit->vkNumEditNap);
    };
    // The chapter's own (a picker button over its caption) stay as they are.
    const auto LayoutProblems = [&] { return vktest::OverlapProblems(Profit) + vktest::TextPastEdgeProblems(Profit); };
    // The month has to fit in regular type first; otherwise a cut-off in bold would prove nothing
    // about the bold.
    ASSERT_TRUE(DateProblems().isEmpty()) << "in regular: " << DateProblems().join(u'\n').toStdString();
    // The findings in regular type serve as the baseline. The highlighted layout is compared with
    // them rather than with an empty list, since the chapter has some of its own.
    const QStringList Regular = LayoutProblems();
    // Takes the geometry of the direct children in their child order, so the two lists can be
    // compared place by place. A control that was added or left shifted by a pixel shows up as a
    // difference.
    const auto Places = [&] {
        QList<QRect> Result;
        for (const QWidget *Control : Profit->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            Result << Control->geometry();
        return Result;
    };
    const QList<QRect> Before = Places();
    const int Width = Profit->vkEditHónap->width();

    Profit->vkCheckText4->SetVáltozott(true);
    ASSERT_TRUE(Profit->vkEditHónap->font().bold());
    EXPECT_TRUE(DateProblems().isEmpty()) << DateProblems().join(u'\n').toStdString();
    EXPECT_EQ(LayoutProblems(), Regular);
    // Shows that the field itself grew, so the month doesn't fit merely because of some slack that
    // was there before.
    EXPECT_GT(Profit->vkEditHónap->width(), Width);

    Profit->vkCheckText4->SetVáltozott(false);
    // Exact equality matters: a widening that was not fully taken back would add up with each
    // further highlight.
    EXPECT_EQ(Places(), Before);
}

// Ticking a) of the frequency clears the count in the Kft only; only the Kft ticks b) for a typed count.
TEST_F(ChaptersProfitTest, OnceAYearClearsTheCountOnlyInTheKft)
{
    // The flag is the expected behaviour: true where typing a count ticks b) and choosing a)
    // clears the count, false where neither happens.
    const std::tuple<TvkSZMType, bool> Cases[] = {
        {vkSZMKft, true}, {vkSZMBt, false}, {vkSZMKkt, false}, {vkSZMZrt, false}};
    for (const auto &[Type, Kft] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        auto *Payment = Chapter<TvkSZMPotbefizetesChapterBase>(*Window, PaymentChapter(Type));
        ASSERT_NE(Payment, nullptr);
        TGyakoriság *G = Window->Szerződésminta()->CégformátólFüggőAdatok->Pótbefizetés->Gyakoriság;
        EXPECT_TRUE(Payment->shpAlkalom->isHidden());
        Payment->vkNumEditAlkalom->SetText(u"2"_s);
        EXPECT_EQ(Payment->vkCheckText4->Checked(), Kft);
        // The other forms leave b) unticked after the count is typed, so it is chosen by hand
        // here. From this point all four forms are in the same state.
        if (!Kft)
            Payment->vkCheckText4->Click();
        EXPECT_FALSE(Payment->shpAlkalom->isHidden());
        EXPECT_EQ(Text(G->Érték), u"üzleti évenként"_s);
        Payment->vkCheckText3->Click();
        EXPECT_TRUE(Payment->shpAlkalom->isHidden());
        // The "2" typed above is gone from the Kft's document and edit, but in the other forms it
        // stays in both although a) is chosen and its line is hidden.
        EXPECT_EQ(Text(G->Alkalom), Kft ? QString() : u"2"_s);
        EXPECT_EQ(Payment->vkNumEditAlkalom->GetText(), Kft ? QString() : u"2"_s);
        // A page may end before the later points of the partnership and Zrt forms.
        EXPECT_EQ(Payment->Points.at(1)->GetPrintSettings()->GetMightBreakBefore(), !Kft);
    }
}

// Typing a figure fills in its Hungarian words: "0" becomes "nulla". Zero counts as an amount here
// and must not be treated like an empty field.
TEST_F(ChaptersProfitTest, AmountsGetTheirWords)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Payment = Chapter<TvkSZM_potbefizetes_kft>(*Window, 7);
    ASSERT_NE(Payment, nullptr);
    Payment->vkNumEditÖsszeg->SetText(u"0"_s);
    TPótbefizetés *P = Window->Szerződésminta()->CégformátólFüggőAdatok->Pótbefizetés;
    EXPECT_EQ(Text(P->Szövegesen), u"nulla"_s);
    Payment->vkEditPénznem->SetText(u"HUF"_s);
    EXPECT_EQ(Text(P->Pénznem), u"HUF"_s);

    Window->NewEmptyDocument(vkSZMBt);
    auto *Assets = Chapter<TvkSZM_tarsasag_vagyona_bt>(*Window, 7);
    ASSERT_NE(Assets, nullptr);
    TTársaságVagyona *V = Window->Szerződésminta()->ÁltalánosAdatok->TársaságVagyona;
    // Figures 0 and 2 are the total and the non-cash contribution, as the two elements checked
    // below show.
    Assets->Figures[0]->SetText(u"0"_s);
    Assets->Figures[2]->SetText(u"0"_s);
    EXPECT_EQ(Text(V->Szövegesen), u"nulla"_s);
    EXPECT_EQ(Text(V->NemPénzbeliHozzájárulás->Szövegesen), u"nulla"_s);
    // No cash figure was typed, so its words stay empty; neither the total nor the other part may
    // spill over into it.
    EXPECT_TRUE(Text(V->Készpénz->Szövegesen).isEmpty());
}

// A new partnership offers two rows in each list; the headings follow the chapter number.
TEST_F(ChaptersProfitTest, NewPartnershipsShowTwoRowsEach)
{
    // Form, position of the assets chapter, and number of the contributions chapter. The latter
    // sits one place further on, and as position 0 is the opening stripe, position equals number:
    // 7 + 1 gives "8." for the Bt, 6 + 1 gives "7." for the Kkt.
    const std::tuple<TvkSZMType, int, const char16_t *> Cases[] = {{vkSZMBt, 7, u"8."}, {vkSZMKkt, 6, u"7."}};
    for (const auto &[Type, AssetsChapter, Prefix] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        auto *Assets = Chapter<TvkSZMTarsasagVagyonaChapterBase>(*Window, AssetsChapter);
        auto *Contributions = Chapter<TvkSZMHozzajarulasChapterBase>(*Window, AssetsChapter + 1);
        auto *Profit = Chapter<TvkSZMNyeresegChapterBase>(*Window, AssetsChapter + 3);
        ASSERT_NE(Assets, nullptr);
        ASSERT_NE(Contributions, nullptr);
        ASSERT_NE(Profit, nullptr);
        for (TvkRepeatStripeContainer *C : {Assets->vkRepeatStripeContainer1, Contributions->vkRepeatStripeContainer1,
                                            Profit->vkRepeatStripeContainer1}) {
            // Stops the test if a row is missing, because the rows are fetched by index further
            // down.
            ASSERT_EQ(C->RepeatStripes().size(), 2);
            // At two rows the first can't be deleted. The button comes back once there is a third,
            // as the last check of the loop shows.
            EXPECT_TRUE(C->RepeatStripes().first()->btnDelete->isHidden());
        }
        // The offered rows have their entries in the document from the start, not just after
        // something is typed.
        EXPECT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().size(), 2);
        // Looks the row up on each call instead of keeping pointers, so Row(2) works as soon as a
        // third row has been added.
        const auto Row = [&](int I) {
            return dynamic_cast<TvkSZMHozzajarulasRowBase *>(Contributions->vkRepeatStripeContainer1->RepeatStripes().at(I));
        };
        EXPECT_EQ(Row(0)->lblHeading->text(), QString::fromUtf16(Prefix) + u"1."_s);
        EXPECT_EQ(Row(1)->lblHeading->text(), QString::fromUtf16(Prefix) + u"2."_s);
        // Both payment places go into one element.
        Row(1)->vkCheckText2->Click();
        auto *Entry = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(
            Window->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().at(1));
        EXPECT_EQ(Text(Entry->Készpénz->SzolgáltatásMódja1), u"házipénztár"_s);
        Row(1)->vkCheckText1->Click();
        // The second click replaces "házipénztár" in the same element, so no trace of the first
        // choice is left.
        EXPECT_EQ(Text(Entry->Készpénz->SzolgáltatásMódja1), u"számla"_s);
        Row(1)->vkMemoNemPénzbeli->SetText(u"Gépkocsi"_s);
        // The non-cash item is stored one level deeper, in the first entry of the member's own
        // list.
        EXPECT_EQ(Text(Entry->NemPénzbeliHozzájárulás->GetAlrovat(0)->Megnevezés), u"Gépkocsi"_s);
        // A third member numbers on.
        Contributions->vkRepeatStripeContainer1->AddButtonClick(Row(1)->btnAdd);
        ASSERT_EQ(Contributions->vkRepeatStripeContainer1->RepeatStripes().size(), 3);
        EXPECT_EQ(Row(2)->lblHeading->text(), QString::fromUtf16(Prefix) + u"3."_s);
        EXPECT_FALSE(Row(0)->btnDelete->isHidden());
    }
}

TEST_F(ChaptersProfitTest, KftShareRowsFollowTheirList)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_kft>(*Window, 10);
    ASSERT_NE(Profit, nullptr);
    TvkRepeatStripeContainer *C = Profit->vkRepeatStripeContainer1;
    ASSERT_EQ(C->RepeatStripes().size(), 1);
    auto Row = [&](int I) { return dynamic_cast<TvkSZMRS_nyereseg_felosztasa_kft *>(C->RepeatStripes().at(I)); };
    EXPECT_EQ(Row(0)->lblHeading->text(), u"4.1. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
    // The percent sign prints only beside a figure.
    EXPECT_FALSE(Row(0)->lblSzázalék->GetPrintSettings()->GetPrintable());
    Row(0)->vkNumEdit1->SetText(u"12.5"_s);
    // The flag has to follow the typed figure, or a filled-in share would be printed without its
    // percent sign.
    EXPECT_TRUE(Row(0)->lblSzázalék->GetPrintSettings()->GetPrintable());
    auto *Entry = Window->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->GetAlrovat(0);
    EXPECT_EQ(Text(Entry->Arány), u"12.5"_s);
    C->AddButtonClick(Row(0)->btnAdd);
    ASSERT_EQ(C->RepeatStripes().size(), 2);
    EXPECT_TRUE(Row(1)->lblHeading->text().startsWith(u"4.2. "_s));
}

TEST_F(ChaptersProfitTest, OneMemberFormsPrintTheirFixedSentence)
{
    // The two sentences differ in the blank at the end, which the label comparison notices and the
    // squeezed print comparison does not.
    const std::tuple<TvkSZMType, const char16_t *> Cases[] = {
        {vkSZM1szKft, u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg. "},
        {vkSZM1szZrt, u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg."}};
    for (const auto &[Type, Sentence] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        auto *Fixed = Chapter<TvkSZMPotbefizetesFixedBase>(*Window, PaymentChapter(Type));
        ASSERT_NE(Fixed, nullptr);
        EXPECT_EQ(Fixed->vkLabel1->text(), QString::fromUtf16(Sentence));
        EXPECT_TRUE(Window->ChapterItems().at(PaymentChapter(Type)).Built);
        // Looks for the sentence without blanks, as the printout may break it over several lines.
        EXPECT_TRUE(PrintedText(*Window).contains(Squeezed(QString::fromUtf16(Sentence))));
        // Nothing of the chapter reaches the document.
        EXPECT_TRUE(Text(Window->Szerződésminta()->CégformátólFüggőAdatok->Pótbefizetés->Összeg).isEmpty());
    }
}

// Values that the rules would clear when typed stay as the file holds them.
TEST_F(ChaptersProfitTest, OpeningNeverErasesAndLeavesTheFileUnmodified)
{
    // Declared before the windows, so the directory outlives them; it is removed together with the
    // saved files when the test ends.
    QTemporaryDir Dir;
    const QString KftPath = Dir.filePath(u"kft.xml"_s);
    const QString BtPath = Dir.filePath(u"bt.xml"_s);
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMKft);
        auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_kft>(*Window, 10);
        auto *Payment = Chapter<TvkSZM_potbefizetes_kft>(*Window, 7);
        Profit->vkCheckText3->Click();
        Payment->vkCheckText3->Click();
        Payment->vkNumEditÖsszeg->SetText(u"1000"_s);
        // Written past the rules: a) with a date, once a year with a count, words of another amount.
        TNyereségFelosztása *N = Window->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása;
        // Set on the XML node directly, because typing the month into the edit would tick b) and
        // the contradiction could not be saved.
        N->OsztalékraJogosultTag->Hónap->GetXMLNode().setText(u"június"_s);
        TPótbefizetés *P = Window->Szerződésminta()->CégformátólFüggőAdatok->Pótbefizetés;
        P->Gyakoriság->Alkalom->GetXMLNode().setText(u"3"_s);
        // Comes after the amount was typed, since typing writes its own words. "ezerkettő" is 1002
        // against the figure 1000, so words worked out anew on opening would be noticed.
        P->Szövegesen->GetXMLNode().setText(u"ezerkettő"_s);
        TSaveAnswer Answer(KftPath);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMBt);
        // Only one member, and one profit share.
        for (TvkRepeatStripeContainer *C :
             {Chapter<TvkSZMHozzajarulasChapterBase>(*Window, 8)->vkRepeatStripeContainer1,
              Chapter<TvkSZMNyeresegChapterBase>(*Window, 10)->vkRepeatStripeContainer1}) {
            // As an older file may hold them: below the two rows offered.
            C->SetMinimumStripeCount(1);
            C->DeleteButtonClick(C->RepeatStripes().last()->btnDelete);
            // The count is read after the queue has been worked, because the removal of a row may
            // be finished by a posted delete.
            Settle();
            ASSERT_EQ(C->RepeatStripes().size(), 1);
        }
        // The entries must have left the document too, or the saved file would still hold two and
        // the reopening below would prove nothing.
        ASSERT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().size(), 1);
        ASSERT_EQ(Window->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->AlrovatCount(), 1);
        Chapter<TvkSZM_tarsasag_vagyona_bt>(*Window, 7)->Figures[0]->SetText(u"5"_s);
        // "hat" is six beside the figure 5, the same kind of mismatch as in the Kft file.
        Window->Szerződésminta()->ÁltalánosAdatok->TársaságVagyona->Szövegesen->GetXMLNode().setText(u"hat"_s);
        TSaveAnswer Answer(BtPath);
        ASSERT_TRUE(Window->SaveFileAs());
    }
    {
        vktest::ScriptedPresenter Presenter;
        // Opening the saved file is expected to bring up this notice. The presenter is declared
        // before the window so that it is there while the file opens.
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(KftPath));
        auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_kft>(*Window, 10);
        auto *Payment = Chapter<TvkSZM_potbefizetes_kft>(*Window, 7);
        // If opening ran the typing rules, the month would have ticked b) here, or a) would have
        // cleared the month. Both must survive side by side, and the same holds for the count
        // below.
        EXPECT_TRUE(Profit->vkCheckText3->Checked());
        EXPECT_EQ(Profit->vkEditHónap->GetText(), u"június"_s);
        EXPECT_TRUE(Payment->vkCheckText3->Checked());
        EXPECT_EQ(Payment->vkNumEditAlkalom->GetText(), u"3"_s);
        EXPECT_EQ(Payment->vkEditSzövegesen->GetText(), u"ezerkettő"_s);
        // Filling the controls from the file must not count as an edit, or a user who only looked
        // would be asked about saving.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    }
    {
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(BtPath));
        // The lists are filled up to two while binding, before the change baseline.
        EXPECT_EQ(Chapter<TvkSZMHozzajarulasChapterBase>(*Window, 8)->vkRepeatStripeContainer1->RepeatStripes().size(), 2);
        EXPECT_EQ(Chapter<TvkSZMNyeresegChapterBase>(*Window, 10)->vkRepeatStripeContainer1->RepeatStripes().size(), 2);
        EXPECT_EQ(Chapter<TvkSZM_tarsasag_vagyona_bt>(*Window, 7)->Words[0]->GetText(), u"hat"_s);
        // Holds even though the opening has just added a row to each list.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    }
}

// Every chapter of these kinds is laid out by its own stripe, in every form that has it.
TEST_F(ChaptersProfitTest, TheChaptersAreBuiltInEveryForm)
{
    // Beginnings of class names, the rest being the form. None of them begins another, so a
    // chapter is counted once, and row stripes (TvkSZMRS_) don't match at all.
    const QStringList Prefixes = {u"TvkSZM_nyereseg_felosztasa"_s, u"TvkSZM_potbefizetes"_s,
                                  u"TvkSZM_tarsasag_vagyona"_s, u"TvkSZM_tagok_vagyoni_hozzajarulasa"_s};
    // Two stands for profit and supplementary payment; the partnerships add assets and
    // contributions, which makes four. The Ec has none of these chapters.
    const std::tuple<TvkSZMType, int> Cases[] = {{vkSZMKft, 2},    {vkSZM1szKft, 2}, {vkSZMBt, 4}, {vkSZMKkt, 4},
                                                 {vkSZMEc, 0},     {vkSZMZrt, 2},    {vkSZM1szZrt, 2}};
    for (const auto &[Type, Count] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        int Found = 0;
        for (const TvkVisualSZMDoc::TChapterItem &Item : Window->ChapterItems())
            for (const QString &Prefix : Prefixes)
                if (Item.StripeClass.startsWith(Prefix)) {
                    ++Found;
                    EXPECT_TRUE(Item.Built) << Item.StripeClass.toStdString();
                }
        // Catches a chapter missing from the list altogether, which the check inside the loop
        // can't see because it never runs for it.
        EXPECT_EQ(Found, Count);
    }
    // The rows are not chapters of the window, so their classes are looked up in the registry by
    // name.
    for (const char *Row : {"TvkSZMRS_nyereseg_felosztasa_kft", "TvkSZMRS_nyereseg_felosztasa_bt",
                            "TvkSZMRS_nyereseg_felosztasa_kkt", "TvkSZMRS_tarsasag_vagyona_kkt_bt",
                            "TvkSZMRS_tagok_vagyoni_hozzajarulasa_bt", "TvkSZMRS_tagok_vagyoni_hozzajarulasa_kkt"})
        EXPECT_NE(FindStripeClass(QString::fromUtf8(Row)), nullptr) << Row;
}

// The name buttons of the rows offer the template's members; a cancelled picker changes nothing.
TEST_F(ChaptersProfitTest, RowNameButtonsPickAMember)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMBt);
    auto *General = Chapter<TvkSZMMemberChapterBase>(*Window, 2);
    ASSERT_NE(General, nullptr);
    // Gives the first member a name, so that the picker has something to offer.
    dynamic_cast<TvkSZMMemberRowBase *>(General->vkRepeatStripeContainer1->RepeatStripes().at(0))
        ->vkSZM_nev_cim1->vkEdit1->SetText(u"Bel Béla"_s);
    auto *Profit = Chapter<TvkSZM_nyereseg_felosztasa_bt>(*Window, 10);
    auto *Contributions = Chapter<TvkSZM_tagok_vagyoni_hozzajarulasa_bt>(*Window, 8);
    // The second profit row and the first contribution row are used, so a button that writes to a
    // fixed row would fail on one of them.
    auto *ProfitRow = dynamic_cast<TvkSZMRS_nyereseg_felosztasa_bt *>(Profit->vkRepeatStripeContainer1->RepeatStripes().at(1));
    auto *ContributionRow =
        dynamic_cast<TvkSZMHozzajarulasRowBase *>(Contributions->vkRepeatStripeContainer1->RepeatStripes().at(0));
    ASSERT_NE(ProfitRow, nullptr);
    ASSERT_NE(ContributionRow, nullptr);
    QStringList Offered;
    // Takes the place of the user for modal dialogs: picks the row with the name and accepts, and
    // rejects a dialog of another kind. It holds a reference to Offered, so it must be cleared
    // before that variable goes.
    vk::setModalHook([&Offered](QDialog &Dialog) -> int {
        auto *Picker = dynamic_cast<TvkSimpleNamePicker *>(&Dialog);
        if (!Picker)
            return int(QDialog::Rejected);
        // Overwritten each time a picker opens, so after both clicks it holds the list offered to
        // the contribution row.
        Offered = Picker->fmeMixedNameSelector->Rows();
        Picker->fmeMixedNameSelector->ChooseRow(static_cast<int>(Offered.indexOf(u"Bel Béla"_s)));
        return int(QDialog::Accepted);
    });
    ProfitRow->Button1->click();
    ContributionRow->Button1->click();
    vk::setModalHook({});
    EXPECT_TRUE(Offered.contains(u"Bel Béla"_s)) << Offered.join(u'|').toStdString();
    EXPECT_EQ(ProfitRow->vkMemo1->GetText(), u"Bel Béla"_s);
    // The picked name must reach the document as well as the memo; entry 1 belongs to the second
    // row.
    EXPECT_EQ(Text(Window->Szerződésminta()->ÁltalánosAdatok->NyereségFelosztása->Felsorolás->GetAlrovat(1)->Név),
              u"Bel Béla"_s);
    EXPECT_EQ(ContributionRow->vkMemo1->GetText(), u"Bel Béla"_s);
    vk::setModalHook([](QDialog &) { return int(QDialog::Rejected); });
    // A name other than the one picked before, so that a cancelled picker which still wrote its
    // choice would be noticed.
    ContributionRow->vkMemo1->SetText(u"Más"_s);
    ContributionRow->Button1->click();
    vk::setModalHook({});
    EXPECT_EQ(ContributionRow->vkMemo1->GetText(), u"Más"_s);
}
