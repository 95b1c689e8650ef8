#include "ContractEditorTestSupport.h"
#include "ContractTemplateDocumentWindow.h"
#include "CourtFormDocumentWindow.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMFixedTextStripe.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_felugyelobizottsag.h"
#include "contract/editor/Uvk4SZM_konyvvizsgalo.h"
#include "contract/editor/Uvk4SZM_mukodes_idotartama.h"
#include "contract/editor/Uvk4SZM_nev_kamara_cim.h"
#include "contract/editor/Uvk4SZM_tevekenysegi_kor.h"
#include "contract/editor/Uvk4SZM_ugyvezeto.h"
#include "contract/editor/Uvk4TEAORPicker.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UDocumentHost.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4TEAOR.h"

#include "platform/widgets/ModalRunner.h"
#include "shell/UDocumentWindow.h"
#include "shell/UVisualDocument.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

// The stripes have to be registered before a window is made, because NewEmptyDocument builds the
// chapters that ChapterOf looks for.
class ChaptersPartTwoCTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }
};

// The chapter stripe of the given class, or null.
template <class T>
T *ChapterOf(const TvkVisualSZMDoc &Window)
{
    // Returns the first match in chapter order. dynamic_cast also accepts derived classes, so
    // asking for a base such as TvkSZMMukodesIdotartamaBase finds the stripe of whichever form is
    // open. An item without a stripe is passed over, as casting null gives null.
    for (const auto &Item : Window.ChapterItems())
        if (auto *S = dynamic_cast<T *>(Item.Stripe))
            return S;
    return nullptr;
}

QString Text(TvkNodeHandler *H)
{
    return H ? H->GetXMLNode().peekText() : u"<none>"_s;
}

// Takes the first entry of the duration list and relies on there being one. The test with an
// emptied list therefore works on the list itself.
TAlrovat_MűködésBefejezése *Duration(const TvkVisualSZMDoc &Window)
{
    return dynamic_cast<TAlrovat_MűködésBefejezése *>(
        Window.Szerződésminta()->ÁltalánosAdatok->MűködésBefejezése->GetAlrovatok().first());
}

// Sends only the press, with no release, since the press alone has to trigger the rule under test.
// sendEvent delivers at once, so the effect can be checked on the next line.
void Press(QWidget *W)
{
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(5, 5), W->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(W, &Press);
}

// Saves a new template of Type after Fill and answers the legacy notice when reopened.
QString SavedTemplate(QTemporaryDir &Dir, TvkSZMType Type, const std::function<void(TvkVisualSZMDoc &)> &Fill)
{
    // The form's number goes into the file name, so several forms can share one directory. The
    // window is gone when the path is returned, and callers script the notice themselves before
    // they open the file.
    const QString Path = Dir.filePath(u"t%1.xml"_s.arg(int(Type)));
    auto Window = NewWindow();
    Window->NewEmptyDocument(Type);
    Fill(*Window);
    TSaveAnswer Answer(Path);
    // EXPECT and not ASSERT: ASSERT returns without a value, which a function that returns a
    // QString does not allow.
    EXPECT_TRUE(Window->SaveFileAs());
    return Path;
}

// Takes its own copy because remove changes the string in place. Without white space, line breaks
// and wrapped lines on paper cannot spoil a comparison, but the text looked for has to be squeezed
// as well.
QString Squeezed(QString S)
{
    return S.remove(QRegularExpression(u"\\s"_s));
}

// Stands in for the document area: a request with these activities is open beside the template.
class THostStandIn : public QWidget, public IvkDocumentHost
{
public:
    // With Open false the host says that it has no request and hands out nothing, even though it
    // was given activities.
    explicit THostStandIn(TTevékenységiKörList Activities, bool Open = true)
        : FActivities(std::move(Activities)), FOpen(Open)
    {
        resize(1300, 900);
    }
    QWidget *HostWidget() override { return this; }
    bool HasRequestActivities() const override { return FOpen; }
    // Appends to the caller's list and leaves what is already in it.
    void AddRequestActivities(TTevékenységiKörList &List) const override
    {
        if (FOpen)
            List.append(FActivities);
    }
    TvkDocument *FoundingDocument() const override { return nullptr; }

private:
    TTevékenységiKörList FActivities;
    bool FOpen;
};

// The main activity is always at index 0, so index 1 is the first row of the list and belongs to
// entry 0 in the document. Every row has to be a TvkSZMRS_tevekenysegi_kor, as the cast is used
// without a check.
QList<TvkSZM_Tevekenysegi_kor_panel *> Panels(TvkSZMTevekenysegChapterBase *Chapter)
{
    QList<TvkSZM_Tevekenysegi_kor_panel *> Result{Chapter->vkFotevekenyseg};
    for (TvkRepeatStripe *Row : Chapter->vkRepeatStripeContainer1->RepeatStripes())
        Result.append(dynamic_cast<TvkSZMRS_tevekenysegi_kor *>(Row)->Panel);
    return Result;
}

} // namespace

// --- duration of operation

TEST_F(ChaptersPartTwoCTest, DurationRulesFollowTheCompanyForm)
{
    // Three ways a date and the two choices can meet: a click into the empty date field, a typed
    // date, and a typed date followed by a click on the indefinite choice.
    enum TAction { aClickEmptyDate, aTypeDate, aTypeThenIndefinite };
    struct TCase
    {
        TvkSZMType Type;
        TAction Action;
        QString Érték;
        QString Date;
    };
    // Each row gives the stored choice and date after the action; an empty choice means that
    // neither is ticked. A click alone ticks b) for Bt and Kkt only. A typed date ticks it for the
    // Kft forms as well, but for the Zrt it is merely stored. Choosing a) clears the date for Kft
    // and Kkt, while the one-member Zrt keeps it.
    const TCase Cases[] = {
        {vkSZMBt, aClickEmptyDate, u"határozott"_s, QString()},
        {vkSZMKkt, aClickEmptyDate, u"határozott"_s, QString()},
        {vkSZMZrt, aClickEmptyDate, QString(), QString()},
        {vkSZMEc, aClickEmptyDate, QString(), QString()},
        {vkSZMKft, aClickEmptyDate, QString(), QString()},
        {vkSZMKft, aTypeDate, u"határozott"_s, u"2040-12-31"_s},
        {vkSZM1szKft, aTypeDate, u"határozott"_s, u"2040-12-31"_s},
        {vkSZMBt, aTypeDate, u"határozott"_s, u"2040-12-31"_s},
        {vkSZMZrt, aTypeDate, QString(), u"2040-12-31"_s},
        {vkSZMKft, aTypeThenIndefinite, u"határozatlan"_s, QString()},
        {vkSZMKkt, aTypeThenIndefinite, u"határozatlan"_s, QString()},
        {vkSZM1szZrt, aTypeThenIndefinite, u"határozatlan"_s, u"2040-12-31"_s},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        SCOPED_TRACE(int(Case.Action));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        auto *Stripe = ChapterOf<TvkSZMMukodesIdotartamaBase>(*Window);
        ASSERT_NE(Stripe, nullptr);
        switch (Case.Action) {
        case aClickEmptyDate:
            Press(Stripe->vkEdit1);
            break;
        case aTypeDate:
            Stripe->vkEdit1->SetText(u"2040-12-31"_s);
            break;
        case aTypeThenIndefinite:
            // The date comes first and ticks b) where the form does so; the click on a) then has
            // to undo that and, by form, empty the date.
            Stripe->vkEdit1->SetText(u"2040-12-31"_s);
            Stripe->vkCheckText1->Click();
            break;
        }
        TAlrovat_MűködésBefejezése *D = Duration(*Window);
        EXPECT_EQ(Text(D->Érték), Case.Érték);
        EXPECT_EQ(Text(D->BefejezésIdeje), Case.Date);
        // The tick on screen must agree with the stored value, whichever way the value came about.
        EXPECT_EQ(Stripe->vkCheckText2->Checked(), Case.Érték == u"határozott");
    }
}

// Checks the table of rules directly, without a window, and then the underline and the bold type
// on a live stripe.
TEST_F(ChaptersPartTwoCTest, DurationRuleMatrixIsOneTable)
{
    // Ticking a), a date ticking b), a click ticking b), the underline, the bold label.
    using R = TSZMDurationRules;
    // The Kft forms and the Bt and Kkt pair clear the date and let a date tick b); Ec and both Zrt
    // forms do neither. The underline is absent only in the Kft forms, which also make the heading
    // bold instead of the suffix.
    const std::tuple<TvkSZMType, bool, bool, bool, bool, int> Rows[] = {
        {vkSZMKft, true, true, false, false, R::blHeading},  {vkSZM1szKft, true, true, false, false, R::blHeading},
        {vkSZMBt, true, true, true, true, R::blSuffix},      {vkSZMKkt, true, true, true, true, R::blSuffix},
        {vkSZMEc, false, false, false, true, R::blSuffix},   {vkSZMZrt, false, false, false, true, R::blSuffix},
        {vkSZM1szZrt, false, false, false, true, R::blSuffix},
    };
    for (const auto &[Form, Clears, DateTicks, ClickTicks, Underline, Bold] : Rows) {
        const TSZMDurationRules &Rules = SZMDurationRules(Form);
        EXPECT_EQ(Rules.IndefiniteClearsDate, Clears) << Form;
        EXPECT_EQ(Rules.DateTicksFixed, DateTicks) << Form;
        EXPECT_EQ(Rules.ClickTicksFixed, ClickTicks) << Form;
        EXPECT_EQ(Rules.UnderlineFollowsFixed, Underline) << Form;
        // Both sides are compared as int because the table above stores the label as one.
        EXPECT_EQ(int(Rules.BoldLabel), Bold) << Form;
    }
    // The underline shows exactly while b) is ticked.
    auto Window = NewWindow();
    // A Zrt is used because its rules let the underline follow b).
    Window->NewEmptyDocument(vkSZMZrt);
    auto *Zrt = ChapterOf<TvkSZMMukodesIdotartamaBase>(*Window);
    ASSERT_NE(Zrt->shpUnderline, nullptr);
    // Nothing is ticked in a new document, so the underline starts hidden.
    EXPECT_TRUE(Zrt->shpUnderline->isHidden());
    Zrt->vkCheckText2->Click();
    EXPECT_FALSE(Zrt->shpUnderline->isHidden());
    Zrt->vkCheckText1->Click();
    EXPECT_TRUE(Zrt->shpUnderline->isHidden());
    // The changed mark of b) makes the date and its label bold.
    Zrt->vkCheckText2->Click();
    // The mark is set directly on the option; the stripe has to pass it on to the date and the
    // suffix, and take it back when it is removed.
    Zrt->vkCheckText2->SetVáltozott(true);
    EXPECT_TRUE(Zrt->vkEdit1->font().bold());
    EXPECT_TRUE(Zrt->lblSuffix->font().bold());
    Zrt->vkCheckText2->SetVáltozott(false);
    EXPECT_FALSE(Zrt->lblSuffix->font().bold());
}

// The rule that a) empties the date is for edits only. A file that holds both has to load as it
// is, or opening it would lose data.
TEST_F(ChaptersPartTwoCTest, LoadingKeepsBothTheIndefiniteChoiceAndADate)
{
    QTemporaryDir Dir;
    for (TvkSZMType Type : {vkSZMKft, vkSZMBt}) {
        SCOPED_TRACE(int(Type));
        // The order matters: the click on a) clears the date under the rules of both forms, so the
        // date is written after it, straight into the node and past the stripe.
        const QString Path = SavedTemplate(Dir, Type, [](TvkVisualSZMDoc &W) {
            TAlrovat_MűködésBefejezése *D = Duration(W);
            auto *Stripe = ChapterOf<TvkSZMMukodesIdotartamaBase>(W);
            Stripe->vkCheckText1->Click();
            // Written past the rules, as an older file may hold it.
            D->BefejezésIdeje->GetXMLNode().setText(u"2040-12-31"_s);
        });
        vktest::ScriptedPresenter Presenter;
        // OpenFile raises the notice for this file, so it is scripted beforehand.
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Path));
        TAlrovat_MűködésBefejezése *D = Duration(*Window);
        // Both values survive loading although no sequence of edits tried above leads to this pair
        // in a Kft or a Bt.
        EXPECT_EQ(Text(D->Érték), u"határozatlan"_s);
        EXPECT_EQ(Text(D->BefejezésIdeje), u"2040-12-31"_s);
        auto *Stripe = ChapterOf<TvkSZMMukodesIdotartamaBase>(*Window);
        EXPECT_TRUE(Stripe->vkCheckText1->Checked());
        // Shown as the Hungarian reads it; the file keeps its own form.
        EXPECT_EQ(Stripe->vkEdit1->text(), u"2040. 12. 31."_s);
        // Rewriting the date for display must not write back to the node, and filling the controls
        // must not count as an edit.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    }
}

// A duration list without entries leaves the stripe with nothing to write to. It has to take edits
// and be released without a bound entry.
TEST_F(ChaptersPartTwoCTest, AnEmptyDurationListBindsNothing)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMBt);
    TRovat *Rovat = Window->Szerződésminta()->ÁltalánosAdatok->MűködésBefejezése;
    // A stripe of its own, separate from the window's. It is declared after Window and so is
    // destroyed first, while the list it points to still exists.
    TvkSZM_mukodes_idotartama Stripe;
    Rovat->RemoveAlrovat(Rovat->GetAlrovatok().first());
    ASSERT_TRUE(Rovat->GetAlrovatok().isEmpty());
    // The list is set first, because AssignControls looks for the entry in it.
    Stripe.SetNodeHandler(Rovat);
    Stripe.AssignControls();
    EXPECT_EQ(Stripe.MűködésBefejezése, Rovat);
    // The list is known and its first entry is not; every later use of the entry has to allow for
    // this null.
    EXPECT_EQ(Stripe.MűködésBefejezése0, nullptr);
    // With an entry bound, a typed date or a click would each tick b) in the Bt form. Without one
    // both have to pass with no effect.
    Stripe.vkEdit1->SetText(u"2040-12-31"_s);
    Press(Stripe.vkEdit1);
    EXPECT_FALSE(Stripe.vkCheckText2->Checked());
    Stripe.UnassignControls();
}

// --- supervisory board and auditor

TEST_F(ChaptersPartTwoCTest, ZrtBoardsGetThreeMembersBeforeTheBaseline)
{
    // Members is the number of supervisory board entries expected in a new document, and again
    // after saving and reopening it.
    struct TCase
    {
        TvkSZMType Type;
        int Members;
    };
    const TCase Cases[] = {{vkSZMZrt, 3}, {vkSZM1szZrt, 3}, {vkSZMKft, 1}, {vkSZM1szKft, 1}};
    QTemporaryDir Dir;
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Case.Type);
        TFelügyelőBizottság *Board = Window->Szerződésminta()->CégformátólFüggőAdatok->FelügyelőBizottság;
        EXPECT_EQ(Board->Tagok->AlrovatCount(), Case.Members);
        auto *Chapter = ChapterOf<TvkSZMFelugyelobizottsagChapterBase>(*Window);
        ASSERT_NE(Chapter, nullptr);
        EXPECT_EQ(Chapter->vkRepeatStripeContainer1->RepeatStripes().size(), Case.Members);
        // The two entries added to reach three must belong to the starting state, or every new Zrt
        // template would open as already changed.
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        // A file saved with one member opens with three again, unmodified.
        const QString Path = Dir.filePath(u"b%1.xml"_s.arg(int(Case.Type)));
        // Stays in scope across SaveFileAs, which takes no path of its own.
        TSaveAnswer Answer(Path);
        ASSERT_TRUE(Window->SaveFileAs());
        QString Xml;
        {
            QFile F(Path);
            ASSERT_TRUE(F.open(QIODevice::ReadOnly));
            Xml = QString::fromUtf8(F.readAll());
        }
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Reopened = NewWindow();
        // The file already holds the full board here, so filling up must stop at the minimum:
        // three members stay three and do not become six.
        ASSERT_TRUE(Reopened->OpenFile(Path));
        EXPECT_EQ(Reopened->Szerződésminta()->CégformátólFüggőAdatok->FelügyelőBizottság->Tagok->AlrovatCount(),
                  Case.Members);
        EXPECT_FALSE(Reopened->vkDocument()->IsDocumentModified());
        // Only the Zrt forms are asked for a board of directors, which has the same minimum of
        // three and must come back complete too.
        if (Case.Type == vkSZMZrt || Case.Type == vkSZM1szZrt) {
            // The board of directors of part one does the same.
            TIgazgatóságVezérigazgató *I = Reopened->Szerződésminta()->CégformátólFüggőAdatok->IgazgatóságVezérigazgató;
            EXPECT_EQ(I->Igazgatóság->Tagok->AlrovatCount(), 3);
        }
    }
}

// Shows that a row writes to its own entry and that the heading is numbered by row in the Kft form
// but absent in the Zrt form.
TEST_F(ChaptersPartTwoCTest, BoardRowsWriteTheirTermAndNumberTheirHeading)
{
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Chapter = ChapterOf<TvkSZM_felugyelobizottsag_kft>(*Window);
    ASSERT_NE(Chapter, nullptr);
    TFelügyelőBizottság *Board = Window->Szerződésminta()->CégformátólFüggőAdatok->FelügyelőBizottság;
    // Whether there is to be a board at all is stored apart from the members, in Választás.
    Chapter->vkCheckText1->Click();
    EXPECT_EQ(Text(Board->Választás->Érték), u"sor kerül."_s);
    auto *Container = Chapter->vkRepeatStripeContainer1;
    // The Kft starts with one member, so a second row is needed to tell row numbers and entries
    // apart.
    Container->AddButtonClick(Container->RepeatStripes().first()->btnAdd);
    ASSERT_EQ(Container->RepeatStripes().size(), 2);
    auto *Second = dynamic_cast<TvkSZMRS_felugyelobizottsag_tagja_kft *>(Container->RepeatStripes().at(1));
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->lblHeading->text(), u"3.2. A fel ügyelőbizottsági tag adatai "_s);
    EXPECT_EQ(Second->vkCheckText1->NumberingValue(), u"ca)"_s);
    // The click and the name go into the second row and have to arrive in entry 1, not in the
    // first member's.
    Second->vkCheckText1->Click();
    Second->vkSZM_nev_cim1->vkEdit1->SetText(u"Kiss Anna"_s);
    TAlrovat_FelügyelőBizottságiTag *Entry = Board->Tagok->GetAlrovat(1);
    EXPECT_EQ(Text(Entry->MegbízásIdeje->Érték), u"határozott időre,"_s);
    EXPECT_EQ(Text(Entry->Személymutató->Név), u"Kiss Anna"_s);

    Window->NewEmptyDocument(vkSZMZrt);
    auto *Zrt = ChapterOf<TvkSZM_felugyelobizottsag_zrt>(*Window);
    // Index 2 exists without adding a row, since a Zrt starts with three members.
    auto *Row = dynamic_cast<TvkSZMRS_felugyelobizottsag_tagja *>(Zrt->vkRepeatStripeContainer1->RepeatStripes().at(2));
    ASSERT_NE(Row, nullptr);
    // The rows of this form have no heading label, so code that numbers rows has to allow for
    // null.
    EXPECT_EQ(Row->lblHeading, nullptr);
    // The indefinite term is stored without a comma, whereas the fixed term above ends in one.
    Row->vkCheckText2->Click();
    EXPECT_EQ(Text(Window->Szerződésminta()->CégformátólFüggőAdatok->FelügyelőBizottság->Tagok->GetAlrovat(2)
                       ->MegbízásIdeje->Érték),
              u"határozatlan időre"_s);
}

// Runs the same edits over all seven forms; whether a deputy exists is the one thing that differs
// in the table.
TEST_F(ChaptersPartTwoCTest, AuditorChaptersShowTheDeputyExceptInTheKftForms)
{
    const std::pair<TvkSZMType, bool> Cases[] = {{vkSZMBt, true},  {vkSZMEc, true},   {vkSZMKkt, true},
                                                 {vkSZMZrt, true}, {vkSZM1szZrt, true}, {vkSZMKft, false},
                                                 {vkSZM1szKft, false}};
    for (const auto &[Type, Deputy] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        TKönyvvizsgáló *K = Window->Szerződésminta()->ÁltalánosAdatok->Könyvvizsgáló;
        // The Kft chapter does not share a base with the other auditor stripes as far as this
        // lookup goes, but both kinds hold the same Controls structure. A pointer to it lets the
        // rest of the loop serve both.
        const TSZMAuditorControls *C = nullptr;
        if (auto *Base = ChapterOf<TvkSZM_konyvvizsgalo>(*Window))
            C = &Base->Controls;
        else if (auto *Kft = ChapterOf<TvkSZM_konyvvizsgalo_kft>(*Window))
            C = &Kft->Controls;
        ASSERT_NE(C, nullptr);
        EXPECT_EQ(C->Deputy != nullptr, Deputy);
        // The deputy's fields exist only outside the Kft forms, so they are used only where the
        // pointer is set.
        if (C->Deputy) {
            EXPECT_FALSE(C->Deputy->isHidden());
            C->Deputy->vkEdit1->SetText(u"Helyettes Béla"_s);
            EXPECT_EQ(Text(K->Helyettes->Személymutató->Név), u"Helyettes Béla"_s);
        }
        // In Responsible the second field is the chamber number and the first is the name; each
        // goes to a node of its own under SzemélyiFelelős.
        C->Responsible->vkEdit2->SetText(u"K-123"_s);
        C->Responsible->vkEdit1->SetText(u"Felelős Éva"_s);
        C->End->SetText(u"2030-05-31"_s);
        EXPECT_EQ(Text(K->SzemélyiFelelős->KamaraiNyilvántartásiSzám), u"K-123"_s);
        EXPECT_EQ(Text(K->SzemélyiFelelős->Személymutató->Név), u"Felelős Éva"_s);
        EXPECT_EQ(Text(K->MegbízásVége), u"2030-05-31"_s);
    }
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMZrt);
    auto *Zrt = ChapterOf<TvkSZM_konyvvizsgalo_zrt>(*Window);
    ASSERT_NE(Zrt, nullptr);
    Zrt->vkCheckText2->Click();
    EXPECT_EQ(Text(Window->Szerződésminta()->ÁltalánosAdatok->Könyvvizsgáló->ÁllandóKönyvvizsgáló), u"nem működik."_s);
}

// --- activities

TEST_F(ChaptersPartTwoCTest, ActivityPointsAndKftRowLetters)
{
    // The point number depends on where the chapter stands: 4 in the Bt, 3 in the other four forms
    // with two-part numbers. The Kft forms count from 1 within the chapter, and their labels end
    // in a blank.
    const std::tuple<TvkSZMType, const char16_t *, const char16_t *> Cases[] = {
        {vkSZMBt, u"4.1.", u"4.2."}, {vkSZMKkt, u"3.1.", u"3.2."}, {vkSZMEc, u"3.1.", u"3.2."},
        {vkSZMZrt, u"3.1.", u"3.2."}, {vkSZM1szZrt, u"3.1.", u"3.2."}, {vkSZMKft, u"1. ", u"2. "},
        {vkSZM1szKft, u"1. ", u"2. "}};
    for (const auto &[Type, P1, P2] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        auto *Chapter = ChapterOf<TvkSZMTevekenysegChapterBase>(*Window);
        ASSERT_NE(Chapter, nullptr);
        EXPECT_EQ(Chapter->lblPoint1->text(), QString::fromUtf16(P1));
        EXPECT_EQ(Chapter->lblPoint2->text(), QString::fromUtf16(P2));
    }
    auto Window = NewWindow();
    Window->NewEmptyDocument(vkSZMKft);
    auto *Chapter = ChapterOf<TvkSZM_tevekenysegi_kor_numbered>(*Window);
    // Collects the letter of each row, or an empty string where it is hidden. isHidden tells
    // whether the label itself was hidden, so this works with a window that is not shown.
    auto Letters = [&] {
        QStringList Result;
        for (TvkRepeatStripe *Row : Chapter->vkRepeatStripeContainer1->RepeatStripes()) {
            auto *P = dynamic_cast<TvkSZM_Tevekenysegi_kor_panel_numbered *>(
                dynamic_cast<TvkSZMRS_tevekenysegi_kor *>(Row)->Panel);
            Result.append(P->cilblNumbering->isHidden() ? QString() : P->cilblNumbering->text());
        }
        return Result;
    };
    EXPECT_EQ(Letters(), QStringList{QString()});
    auto *Container = Chapter->vkRepeatStripeContainer1;
    // As soon as there are two rows both get a letter, the one that had none included.
    Container->AddButtonClick(Container->RepeatStripes().first()->btnAdd);
    EXPECT_EQ(Letters(), (QStringList{u"a)"_s, u"b)"_s}));
    Container->DeleteButtonClick(Container->RepeatStripes().at(1)->btnDelete);
    // Works the posted removal of the row, so that the single row left can be seen without its
    // letter.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Letters(), QStringList{QString()});
}

// Two things are kept apart: the activity codes print according to the setting and the form, while
// the note about that setting is for the screen only.
TEST_F(ChaptersPartTwoCTest, ActivityCodesPrintByFormAndTheNoteNever)
{
    for (TvkSZMType Type : {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt}) {
        SCOPED_TRACE(int(Type));
        const bool Kft = Type == vkSZMKft || Type == vkSZM1szKft;
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        auto *Chapter = ChapterOf<TvkSZMTevekenysegChapterBase>(*Window);
        ASSERT_NE(Chapter, nullptr);
        // A second row makes sure the setting reaches every panel and not just the first ones.
        Chapter->vkRepeatStripeContainer1->AddButtonClick(Chapter->vkRepeatStripeContainer1->RepeatStripes().first()->btnAdd);
        // Goes on, off and on again, so both changes are seen and the setting is left on for the
        // checks after the loop.
        for (bool On : {true, false, true}) {
            Window->SetPrintTEAOR(On);
            // In the Kft forms the codes do not print even when the setting is on.
            for (TvkSZM_Tevekenysegi_kor_panel *P : Panels(Chapter))
                EXPECT_EQ(P->vkTEAOR1->GetPrintSettings()->GetPrintable(), On && !Kft);
            if (Chapter->lblNote) {
                // The note is shown only while the codes are left out, so it is hidden when the
                // setting is on.
                EXPECT_EQ(Chapter->lblNote->isHidden(), On);
                EXPECT_FALSE(Chapter->lblNote->GetPrintSettings()->GetPrintable());
            }
        }
        EXPECT_EQ(Chapter->lblNote == nullptr, Kft);
        // A row added later follows the setting.
        Chapter->vkRepeatStripeContainer1->AddButtonClick(Chapter->vkRepeatStripeContainer1->RepeatStripes().first()->btnAdd);
        // The loop ended with the setting on, so a row created now has to be printable at once,
        // except in the Kft forms.
        EXPECT_EQ(Panels(Chapter).last()->vkTEAOR1->GetPrintSettings()->GetPrintable(), !Kft);
        // The note never reaches the paper.
        Window->SetPrintTEAOR(false);
        // The setting was turned off first because that is when the note is on screen and could
        // slip into the print. The text looked for has no blanks, as the printed text is compared
        // without white space.
        EXPECT_FALSE(PrintedText(*Window).contains(u"TEÁORkódokszerepeljenek"_s));
    }
}

TEST_F(ChaptersPartTwoCTest, TheCopyToolbarOffersOnlyWhatTheTemplateLacks)
{
    // Three activities of the open request. The template will already contain the third, so two
    // should be left to offer.
    TTevékenységiKörList Request;
    Request.append({u"6201"_s, u"Számítógépes programozás"_s});
    Request.append({u"4711"_s, u"Élelmiszer jellegű bolti vegyes kiskereskedelem"_s});
    Request.append({u"7022"_s, u"Üzletviteli tanácsadás"_s});

    // No host, or a host without a request: no toolbar.
    {
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMBt);
        auto *Chapter = ChapterOf<TvkSZM_tevekenysegi_kor>(*Window);
        // DoEnter is what entering the panel calls, and it is the step at which the toolbar would
        // be made.
        Chapter->vkFotevekenyseg->DoEnter();
        EXPECT_EQ(Chapter->vkFotevekenyseg->TEAORToolbar(), nullptr);
        THostStandIn Closed(Request, false);
        // Made with new and given the host as its parent, so it is destroyed together with Closed.
        auto *Inside = new TvkVisualSZMDoc(&Closed);
        Inside->NewEmptyDocument(vkSZMBt);
        auto *Panel = ChapterOf<TvkSZM_tevekenysegi_kor>(*Inside)->vkFotevekenyseg;
        Panel->DoEnter();
        EXPECT_EQ(Panel->TEAORToolbar(), nullptr);
    }

    for (TvkSZMType Type : {vkSZMBt, vkSZMKft}) {
        SCOPED_TRACE(int(Type));
        THostStandIn Host(Request);
        // The window is a child of Host. Deleting it at the end of the pass takes it off the
        // host's list of children, so Host does not delete it a second time.
        auto *Window = new TvkVisualSZMDoc(&Host);
        Window->resize(1277, 600);
        Window->NewEmptyDocument(Type);
        auto *Chapter = ChapterOf<TvkSZMTevekenysegChapterBase>(*Window);
        TCégTevékenységiKöre *A = Window->Szerződésminta()->ÁltalánosAdatok->CégTevékenységiKöre;
        // The template holds one of the request's activities already.
        Chapter->vkFotevekenyseg->vkMemo1->SetText(u"Üzletviteli tanácsadás"_s);
        auto *RowPanel = Panels(Chapter).at(1);
        RowPanel->DoEnter();
        ASSERT_NE(RowPanel->TEAORToolbar(), nullptr);
        // The toolbar hangs on the host and not on the panel, so the panel has to take it away
        // itself when it is left.
        EXPECT_EQ(RowPanel->TEAORToolbar()->parentWidget(), &Host);
        EXPECT_EQ(RowPanel->TEAORToolbar()->windowTitle(), u"Bemásolás..."_s);
        QStringList Offered;
        // The picker is modal and the click does not return until it is closed, so the hook has to
        // be in place before the click. It notes the lines on offer and makes the choice in the
        // user's stead.
        vk::setModalHook([&](QDialog &D) {
            auto &Picker = dynamic_cast<TvkTEAORPicker &>(D);
            Offered = Picker.Lines();
            // A line is the code, a blank and the name; the choice has to match it exactly.
            Picker.Choose(u"6201 Számítógépes programozás"_s);
            return int(QDialog::Accepted);
        });
        RowPanel->TEAORToolbar()->sbtnLaunchTEAORPicker->click();
        // The hook refers to local variables of this pass and has to be removed before they go out
        // of scope.
        vk::setModalHook({});
        EXPECT_EQ(Offered.size(), 2);
        EXPECT_FALSE(Offered.join(u'|').contains(u"Üzletviteli"_s));
        // The panel at index 1 belongs to the first row, so the copied activity has to arrive in
        // entry 0 of the list.
        TAlrovat_CégTevékenységiKöre *Entry = A->Felsorolás->GetAlrovat(0);
        EXPECT_EQ(Text(Entry->TEÁOR_08), u"6201"_s);
        EXPECT_EQ(Text(Entry->TevékenységiKörMegnevezés), u"Számítógépes programozás"_s);
        // An activity without a code keeps no code.
        EXPECT_EQ(Text(A->Főtevékenység->TEÁOR_08), QString());
        // Leaving the panel takes the toolbar away.
        RowPanel->DoExit();
        // DoExit has to clear the panel's pointer as well, so that a later DoEnter starts afresh.
        EXPECT_EQ(RowPanel->TEAORToolbar(), nullptr);
        // The released toolbar goes with its host.
        delete Window;
    }
}

// --- fixed texts

TEST_F(ChaptersPartTwoCTest, EveryNewTemplatePrintsItsFixedTexts)
{
    // Lists the fixed texts each form has to print. Bt and Kkt share two of them and differ in the
    // one on the members' liability; the other texts each belong to a single form.
    const std::pair<TvkSZMType, QList<TSZMFixedText>> Cases[] = {
        {vkSZMKft, {ftTarsasagMegszuneseKft}},
        {vkSZM1szKft, {ftTarsasagMegszuneseEgyszKft, ftAlapitoiHatarozatEgyszKft}},
        {vkSZMBt, {ftTagokFelelosségeBt, ftJogviszonyMegszunese, ftTarsasagMegszuneseBtKkt}},
        {vkSZMKkt, {ftTagokFelelosségeKkt, ftJogviszonyMegszunese, ftTarsasagMegszuneseBtKkt}},
        {vkSZMEc, {ftTarsasagMegszuneseEc}},
        {vkSZMZrt, {ftTarsasagMegszuneseZrt}},
        {vkSZM1szZrt, {ftTarsasagMegszuneseEgyszZrt, ftAlapitoiHatarozatEgyszZrt}},
    };
    for (const auto &[Type, Texts] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        // The whole document is printed once per form, and every paragraph is then looked for in
        // that text.
        const QString Printed = PrintedText(*Window);
        // Number and text are joined before squeezing, so the number has to stand directly before
        // its paragraph. Squeezing hides differences in blanks, which is why some texts are also
        // compared exactly below.
        for (TSZMFixedText T : Texts)
            for (const TSZMFixedParagraph &P : SZMFixedText(T))
                EXPECT_TRUE(Printed.contains(Squeezed(P.Point + P.Text))) << P.Text.toStdString();
        // Fixed-text chapters are built and bound to nothing.
        for (const auto &Item : Window->ChapterItems())
            if (auto *Fixed = dynamic_cast<TvkSZMFixedTextStripe *>(Item.Stripe)) {
                // Such a chapter counts as built although it has no node: its content comes from
                // the program and there is nothing to store.
                EXPECT_TRUE(Item.Built);
                EXPECT_EQ(Fixed->GetNodeHandler(), nullptr);
            }
    }
    // The texts keep their exact bytes, trailing blanks included.
    EXPECT_EQ(SZMFixedText(ftTarsasagMegszuneseEgyszKft).first().Text,
              u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után fennmaradó vagyon az "
              u"alapítót illeti meg. "_s);
    // at(1) is the second paragraph; its number is kept in Point, apart from the text.
    EXPECT_EQ(SZMFixedText(ftTagokFelelosségeBt).at(1).Point, u"6.2."_s);
    EXPECT_EQ(SZMFixedText(ftAlapitoiHatarozatEgyszKft).at(1).Text, u"A legfőbb szerv hatáskörét a tag gyakorolja. "_s);
}

// Goes through all seven forms and makes sure that chapters of these kinds have a real stripe.
TEST_F(ChaptersPartTwoCTest, NoChapterOfTheseKindsIsAPlaceholder)
{
    // Parts of class names and not whole ones, so "_konyvvizsgalo" covers the general auditor
    // chapter and its variants by form. A form without a chapter of some kind is simply not
    // checked for it.
    const QStringList Mine = {u"_felugyelobizottsag"_s, u"_konyvvizsgalo"_s, u"_mukodes_idotartama"_s,
                              u"_tevekenysegi_kor"_s,   u"_tagok_felelossege"_s, u"_megszunese"_s,
                              u"_alapitoi_hatarozat"_s};
    for (TvkSZMType Type : {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt}) {
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        for (const auto &Item : Window->ChapterItems())
            for (const QString &Part : Mine)
                if (Item.StripeClass.contains(Part))
                    EXPECT_TRUE(Item.Built) << Item.StripeClass.toStdString();
    }
}

TEST_F(ChaptersPartTwoCTest, TheDocumentAreaOffersTheOpenRequestsActivities)
{
    // The area creates its windows through these registrations, so both kinds have to be known
    // before it opens anything.
    RegisterDocumentWindow(dkKérelem, [](QWidget *Parent) { return std::make_unique<TCourtFormDocumentWindow>(Parent); });
    RegisterContractTemplateDocumentWindow();
    QTemporaryDir Dir;
    // Nothing is filled in, so the template has no activities and cannot hold back what the
    // request offers.
    const QString Path = SavedTemplate(Dir, vkSZMZrt, [](TvkVisualSZMDoc &) {});
    TvkVisualDocument Host;
    Host.OpenEmptyVKDocument(dtRegistration, TFirmTypeID(7));
    auto *Request = dynamic_cast<TCourtFormDocumentWindow *>(Host.vkVisualFirmDoc());
    ASSERT_NE(Request, nullptr);
    Uvk4XMLGenerator::TRovat_09 *Section = Request->CégbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_09;
    // The request keeps the code in TEÁOR25, while the template takes it in TEÁOR_08; copying has
    // to carry it from one to the other.
    Section->Alrovat1->TEÁOR25->GetXMLNode().setText(u"6920"_s);
    Section->Alrovat1->TevékenységiKörMegnevezés->GetXMLNode().setText(u"Számviteli tevékenység"_s);
    vktest::ScriptedPresenter Presenter;
    // OpenSZM raises both messages, so both are scripted before it is called.
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    // The request is of another company form; the area says so and opens the template anyway.
    Presenter.expect(QString::fromUtf16(SShowRequestTemplateFirmTypeDiffer));
    ASSERT_TRUE(Host.OpenSZM(Path));
    auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Host.vkVisualSZMDoc()->Widget());
    ASSERT_NE(Template, nullptr);
    auto *Panel = Panels(ChapterOf<TvkSZM_tevekenysegi_kor>(*Template)).at(1);
    Panel->DoEnter();
    ASSERT_NE(Panel->TEAORToolbar(), nullptr);
    QStringList Offered;
    // The same hook answers both clicks. With nothing on offer it rejects the dialog, because
    // there is no first line to choose.
    vk::setModalHook([&](QDialog &D) {
        auto &Picker = dynamic_cast<TvkTEAORPicker &>(D);
        Offered = Picker.Lines();
        if (Offered.isEmpty())
            return int(QDialog::Rejected);
        Picker.Choose(Offered.first());
        return int(QDialog::Accepted);
    });
    Panel->TEAORToolbar()->sbtnLaunchTEAORPicker->click();
    EXPECT_EQ(Offered, QStringList{u"6920 Számviteli tevékenység"_s});
    // Index 1 in Panels is the first list row, so the activity is expected in entry 0.
    TAlrovat_CégTevékenységiKöre *Entry = Template->Szerződésminta()->ÁltalánosAdatok->CégTevékenységiKöre->Felsorolás->GetAlrovat(0);
    EXPECT_EQ(Text(Entry->TEÁOR_08), u"6920"_s);
    EXPECT_EQ(Text(Entry->TevékenységiKörMegnevezés), u"Számviteli tevékenység"_s);
    // Now the template holds it: nothing is left to offer.
    Panel->TEAORToolbar()->sbtnLaunchTEAORPicker->click();
    // Removed only after the second click, which needs it too; it refers to Offered and must not
    // outlive it.
    vk::setModalHook({});
    // The offer is worked out anew for each click: the activity copied a moment ago is in the
    // template now, so the list is empty.
    EXPECT_TRUE(Offered.isEmpty()) << Offered.join(u'|').toStdString();
    Panel->DoExit();
}
