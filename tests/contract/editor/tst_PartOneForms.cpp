// Every company form with the first half of the chapters: none of them left as
// a placeholder, a new template's print with its title and signature heading,
// lists that binding extends opening unmodified, signature lines following
// the partners, the filled fixtures saving back unchanged and printing every
// label whole.

#include "ContractEditorTestSupport.h"
#include "WidgetTestSupport.h"
#include "support/PdfSheets.h"
#include "support/ScriptedPresenter.h"

#include "contract/editor/ContractEditorRegistry.h"
#include "contract/editor/USZMTableStripe.h"
#include "contract/editor/Uvk4CheckText.h"
#include "contract/editor/Uvk4RepeatStripeContainer.h"
#include "contract/editor/Uvk4SZM_taggyules.h"
#include "contract/editor/Uvk4SZM_cegjegyzes.h"
#include "contract/editor/Uvk4SZM_egyeb_rendelkezesek.h"
#include "contract/editor/Uvk4SZM_nev_cim.h"
#include "contract/editor/Uvk4SZM_tagok_adatai.h"
#include "contract/editor/Uvk4SZM_tagok_torzsbeteje_kft.h"
#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UValueNotShown.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/PrintTarget.h"
#include "framework/widgets/UPrinting.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace szmtest;
using namespace Uvk4SZM;
using namespace Qt::StringLiterals;

namespace {

class PartOneFormsTest : public ::testing::Test
{
protected:
    void SetUp() override { RegisterContractEditorStripes(); }
};

constexpr TvkSZMType CForms[] = {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMKkt, vkSZMEc, vkSZMZrt, vkSZM1szZrt};

// The chapter stripes of this first half, as the chapter tables name them.
const QStringList CPartOneChapters = {
    u"TvkSzerzodesmintaKezdeteKft"_s,
    u"TvkSzerzodesmintaKezdeteEgyszKft"_s,
    u"TvkSSzerzodesmintaKezdete"_s,
    u"TvkSZM_cegnev_szekhely_telephely_kft"_s,
    u"TvkSZM_cegnev_szekhely_telephely_egysz_kft"_s,
    u"TvkSZM_cegnev_szekhely_telephely_bt"_s,
    u"TvkSZM_cegnev_szekhely_telephely_kkt"_s,
    u"TvkSZM_cegnev_szekhely_telephely_zrt"_s,
    u"TvkSZM_cegnev_szekhely_telephely_ec"_s,
    u"TvkSZM_tagok_adatai_kft"_s,
    u"TvkSZM_tagok_adatai_egysz_kft"_s,
    u"TvkSZM_tarsasag_beltagja_bt"_s,
    u"TvkSZM_tarsasag_kultagja_bt"_s,
    u"TvkSZM_tagok_adatai_kkt"_s,
    u"TvkSZM_tagok_adatai_zrt"_s,
    u"TvkSZM_tagok_adatai_egysz_zrt"_s,
    u"TvkSZM_tag_adatai_ec"_s,
    u"TvkSZM_cegjegyzes_kft"_s,
    u"TvkSZM_cegjegyzes_bt"_s,
    u"TvkSZM_cegjegyzes_kkt"_s,
    u"TvkSZM_cegjegyzes_ec"_s,
    u"TvkSZM_cegjegyzes_zrt"_s,
    u"TvkSZM_cegjegyzes_egysz_zrt"_s,
    u"TvkSZM_egyeb_rendelkezesek_kft"_s,
    u"TvkSZM_egyeb_rendelkezesek_egysz_kft"_s,
    u"TvkSZM_zaro_rendelkezesek_bt"_s,
    u"TvkSZM_zaro_rendelkezesek_kkt"_s,
    u"TvkSZM_zaro_rendelkezesek_zrt"_s,
    u"TvkSZM_zaro_rendelkezesek_egysz_zrt"_s,
    u"TvkSZM_egyeb_rendelkezesek_egysz_ec"_s,
    u"TvkSZM_tarsasag_torzstokeje_kft"_s,
    u"TvkSZM_tarsasag_torzstokeje_egysz_kft"_s,
    u"TvkSZM_tarsasag_torzstokeje_ec"_s,
    u"TvkSZM_tag_torzsbetetje_kft"_s,
    u"TvkSZM_tag_torzsbetetje_egysz_kft"_s,
    u"TvkSZM_ugyvezeto_kft"_s,
    u"TvkSZM_ugyvezeto_ec"_s,
    u"TvkSZM_igazgatosag_vezerigazgato_zrt"_s,
    u"TvkSZM_igazgatosag_vezerigazgato_egysz_zrt"_s,
    u"TvkSZM_cegvezeto_kft"_s,
    u"TvkSZM_cegvezeto_bt"_s,
    u"TvkSZM_cegvezeto_kkt"_s,
    u"TvkSZM_cegvezeto_ec"_s,
    u"TvkSZM_cegvezeto_zrt"_s,
    u"TvkSZM_cegvezeto_egysz_zrt"_s,
    u"TvkSZM_uzletvezetes_kepviselet_bt"_s,
    u"TvkSZM_uzletvezetes_kepviselet_kkt"_s,
};

template <class T>
T *Chapter(TvkVisualSZMDoc &Window, int Index)
{
    return dynamic_cast<T *>(Window.ChapterItems().at(Index).Stripe);
}

// The filled template of Type opened in a new window (the notice of its older
// file form answered) and printed by the window into Dir; no PDF when the file
// did not open.
struct TPrintedFixture
{
    std::unique_ptr<TvkVisualSZMDoc> Window;
    QString Pdf;
};

TPrintedFixture PrintFixture(TvkSZMType Type, const QTemporaryDir &Dir)
{
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    TPrintedFixture Printed{NewWindow(), {}};
    if (Printed.Window->OpenFile(FixturePath(int(Type))))
        Printed.Pdf = PrintToPdf(*Printed.Window, Dir, Type);
    return Printed;
}

} // namespace

TEST_F(PartOneFormsTest, NoChapterOfThisHalfIsAPlaceholder)
{
    QSet<QString> Seen;
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        for (const auto &Item : Window->ChapterItems()) {
            if (!CPartOneChapters.contains(Item.StripeClass))
                continue;
            Seen.insert(Item.StripeClass);
            EXPECT_TRUE(Item.Built) << Item.StripeClass.toStdString();
        }
    }
    // Every class of the list stands in some form's table.
    for (const QString &Class : CPartOneChapters)
        EXPECT_TRUE(Seen.contains(Class)) << Class.toStdString();
}

TEST_F(PartOneFormsTest, ANewTemplatePrintsItsTitleAndSignatureHeading)
{
    const std::tuple<TvkSZMType, const char16_t *, const char16_t *> Cases[] = {
        {vkSZMKft, u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA", u"Tagok aláírása:"},
        {vkSZM1szKft, u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA", u"Egyedüli tag aláírása:"},
        {vkSZMBt, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA", u"Tagok aláírása:"},
        {vkSZMKkt, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA", u"Tagok aláírása:"},
        {vkSZMEc, u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA", u"Az alapító aláírása:"},
        {vkSZMZrt, u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA", u"A részvényesek aláírása:"},
        {vkSZM1szZrt, u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA", u"Az alapító aláírása:"},
    };
    for (const auto &[Type, Title, Heading] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        const QStringList Texts = PrintedTexts(*Window);
        ASSERT_FALSE(Texts.isEmpty());
        // A long title wraps onto two lines.
        const QString Printed = Texts.join(u' ').simplified();
        EXPECT_TRUE(Printed.contains(QString::fromUtf16(Title))) << Texts.mid(0, 8).join(u'|').toStdString();
        EXPECT_TRUE(Printed.contains(QString::fromUtf16(Heading)));
    }
}

TEST_F(PartOneFormsTest, ListsThatBindingExtendsOpenUnmodified)
{
    struct TCase
    {
        const char *Name;
        TvkSZMType Type;
        // Leaves one entry in the list in the model.
        std::function<void(TSzerződésminta *)> Shorten;
        // The rows the window shows for it.
        std::function<TvkRepeatStripeContainer *(TvkVisualSZMDoc &)> Rows;
        std::function<int(TSzerződésminta *)> Entries;
    };
    const TCase Cases[] = {
        {"Bt with one independent signatory", vkSZMBt,
         [](TSzerződésminta *R) {
             auto *Önálló = R->ÁltalánosAdatok->Cégjegyzés->Önálló;
             Önálló->Discontinue(Önálló->GetAlrovat(0));
             Önálló->GetAlrovat(0)->Név->SetXMLNodeText(u"Egy Név"_s);
         },
         [](TvkVisualSZMDoc &W) { return Chapter<TvkSZMCegjegyzesChapterBase>(W, 14)->vkRepeatStripeContainer1; },
         [](TSzerződésminta *R) { return R->ÁltalánosAdatok->Cégjegyzés->Önálló->AlrovatCount(); }},
        {"Kft with one member", vkSZMKft,
         [](TSzerződésminta *R) {
             TRovat *Members = R->CégformátólFüggőAdatok->KftTagokAdatai;
             Members->Discontinue(Members->GetAlrovatok().first());
         },
         [](TvkVisualSZMDoc &W) { return Chapter<TvkSZMMemberChapterBase>(W, 2)->vkRepeatStripeContainer1; },
         [](TSzerződésminta *R) { return int(R->CégformátólFüggőAdatok->KftTagokAdatai->GetAlrovatok().size()); }},
    };
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Dir;
        const QString Path = Dir.filePath(u"short.xml"_s);
        {
            auto Document = std::make_unique<TvkDocument>(vk::xml::Document::create());
            TSzerződésminta *Root = InitContractTemplateDocument(Document.get(), SZMFirmFormWord(Case.Type));
            Case.Shorten(Root);
            ASSERT_EQ(Case.Entries(Root), 1);
            vk::xml::DocumentPtr Clean = vk::xml::Document::create();
            ASSERT_TRUE(ExportCleanContractTemplate(*Document, *Clean));
            ASSERT_TRUE(Clean->saveToFile(Path).isEmpty());
        }
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Path));
        TvkRepeatStripeContainer *Rows = Case.Rows(*Window);
        ASSERT_NE(Rows, nullptr);
        EXPECT_EQ(Case.Entries(Window->Szerződésminta()), 2);
        ASSERT_EQ(Rows->RepeatStripes().size(), 2);
        for (TvkRepeatStripe *Row : Rows->RepeatStripes())
            EXPECT_TRUE(Row->btnDelete->isHidden());
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    }
}

TEST_F(PartOneFormsTest, BtSignatureLinesCountTheNamedPartners)
{
    struct TCase
    {
        int General, Limited;
        bool Named;
        int Lines;
    };
    // Named partners sign one by one; unnamed lists give the longer list's lines.
    const TCase Cases[] = {{3, 2, true, 5}, {2, 2, false, 2}, {3, 2, false, 3}, {2, 2, true, 4}};
    for (const TCase &Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.General << "+" << Case.Limited << (Case.Named ? " named" : " unnamed"));
        auto Window = NewWindow();
        Window->NewEmptyDocument(vkSZMBt);
        auto *General = Chapter<TvkSZMMemberChapterBase>(*Window, 2);
        auto *Limited = Chapter<TvkSZMMemberChapterBase>(*Window, 3);
        ASSERT_NE(General, nullptr);
        ASSERT_NE(Limited, nullptr);
        QStringList Expected;
        for (auto [List, Count, Prefix] : {std::tuple{General, Case.General, u"Bel"_s},
                                           std::tuple{Limited, Case.Limited, u"Kül"_s}}) {
            TvkRepeatStripeContainer *Rows = List->vkRepeatStripeContainer1;
            while (Rows->RepeatStripes().size() < Count)
                Rows->AddButtonClick(Rows->RepeatStripes().last()->btnAdd);
            ASSERT_EQ(Rows->RepeatStripes().size(), Count);
            if (!Case.Named)
                continue;
            for (int I = 0; I < Count; ++I) {
                const QString Name = u"%1 %2"_s.arg(Prefix).arg(I + 1);
                dynamic_cast<TvkSZMMemberRowBase *>(Rows->RepeatStripes().at(I))->vkSZM_nev_cim1->vkEdit1->SetText(Name);
                Expected.append(Name);
            }
        }
        auto *Closing = dynamic_cast<TvkSZMZaroChapterBase *>(Window->ChapterItems().last().Stripe);
        ASSERT_NE(Closing, nullptr);
        const QStringList Names = Closing->vkSZM_Alairo1->Names();
        EXPECT_EQ(Names.size(), Case.Lines);
        if (Case.Named)
            EXPECT_EQ(Names, Expected);
    }
}

TEST_F(PartOneFormsTest, FilledFixturesSaveBackAsTheirCleanCopy)
{
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        const QString Fixture = FixturePath(int(Type));
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Fixture));
        EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
        EXPECT_EQ(GetSZMType(*Window->vkDocument()->GetXMLDocument()), Type);
        bool SavedHadComment = false;
        EXPECT_EQ(SavedText(*Window, SavedHadComment), CleanText(Fixture));
        EXPECT_TRUE(SavedHadComment);
    }
}

// A value none of a group's options has (a file from an older tool or written
// by hand): no option is ticked and the group says so, saving keeps the value,
// and choosing an option writes that option's value.
TEST_F(PartOneFormsTest, AValueNoOptionOffersIsKeptUntilAnOptionIsChosen)
{
    const QString Offered = u"a taggyűlés napjára is összehívható."_s;
    const QString Unexpected = u"a következő munkanapra hívható össze."_s;
    QFile In(FixturePath(int(vkSZMKft)));
    ASSERT_TRUE(In.open(QIODevice::ReadOnly));
    QString Text = QString::fromUtf8(In.readAll());
    const QString Element = u"<Megismételt>%1</Megismételt>"_s;
    ASSERT_TRUE(Text.contains(Element.arg(Offered)));
    Text.replace(Element.arg(Offered), Element.arg(Unexpected));
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(u"handmade.xml"_s);
    {
        QFile Out(Path);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
        Out.write(Text.toUtf8());
    }

    vktest::ScriptedPresenter Presenter;
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Path));
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    auto *Meetings = Chapter<TvkSZMTableStripe>(*Window, 11);
    ASSERT_NE(Meetings, nullptr);
    TvkCheckTextGroup *Group = Meetings->Table.GroupOf(szmgyules::idMegismételt);
    ASSERT_NE(Group, nullptr);
    ASSERT_GE(Group->Members().size(), 2);
    for (TvkCheckText *Option : Group->Members())
        EXPECT_FALSE(Option->Checked());
    EXPECT_EQ(Group->GetValueNotShownHint(), ValueNotOfferedHint(Unexpected));
    IvkXMLHandlerComponent *Handler =
        szmtab::Resolve(Window->Szerződésminta(), u"CégformátólFüggőAdatok/TársaságTaggyűlése/Megismételt"_s);
    ASSERT_NE(Handler, nullptr);
    EXPECT_EQ(Handler->GetState(), vksWarning);
    EXPECT_EQ(Handler->GetStateString(), ValueNotOfferedHint(Unexpected));

    bool HadComment = false;
    const QString Saved = SavedText(*Window, HadComment);
    EXPECT_TRUE(Saved.contains(Element.arg(Unexpected)));
    EXPECT_EQ(Saved, CleanText(Path));

    Group->Members().first()->Click();
    EXPECT_TRUE(Group->Members().first()->Checked());
    EXPECT_EQ(Handler->GetXMLNode().peekText(), Offered);
    EXPECT_EQ(Group->GetValueNotShownHint(), QString());
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
}

TEST_F(PartOneFormsTest, FilledFixturesHoldThisHalfsValues)
{
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        vk::xml::ParseResult Parsed = vk::xml::Document::load(FixturePath(int(Type)));
        ASSERT_TRUE(Parsed);
        TvkDocument Document(Parsed.document);
        TSzerződésminta *Root = GetContractTemplateRootHandler(&Document);
        ASSERT_NE(Root, nullptr);
        EXPECT_FALSE(Root->ÁltalánosAdatok->CégNeveÉsRövidNeve->CégNév->GetXMLNode().peekText().isEmpty());
        EXPECT_FALSE(Root->ÁltalánosAdatok->Cégjegyzés->Önálló->GetAlrovat(0)->Név->GetXMLNode().peekText().isEmpty());
        if (Type == vkSZMKft || Type == vkSZM1szKft) {
            auto *E = dynamic_cast<TAlrovat_TagokTörzsbetétje *>(Root->ÁltalánosAdatok->TagokTörzsbetétje->GetAlrovatok().first());
            ASSERT_NE(E, nullptr);
            EXPECT_EQ(E->Összeg->GetXMLNode().peekText(), u"3000000"_s);
            EXPECT_FALSE(E->Szövegesen->GetXMLNode().peekText().isEmpty());
            EXPECT_FALSE(E->Név->GetXMLNode().peekText().isEmpty());
        }
    }
}

TEST_F(PartOneFormsTest, EveryChapterIsBuiltAndAFilledZrtPrintsEveryChapterTitle)
{
    int Items = 0;
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        Window->NewEmptyDocument(Type);
        for (const auto &Item : Window->ChapterItems()) {
            ++Items;
            EXPECT_TRUE(Item.Built) << Item.StripeClass.toStdString();
        }
    }
    EXPECT_EQ(Items, 121);

    vktest::ScriptedPresenter Presenter;
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(FixturePath(int(vkSZMZrt))));
    const QString Printed = PrintedTexts(*Window).join(u' ').simplified();
    for (const auto &Item : Window->ChapterItems())
        if (!Item.Caption.trimmed().isEmpty())
            EXPECT_TRUE(Printed.contains(Item.Caption.simplified())) << Item.Caption.toStdString();
}

// A filled template of every company form printed to PDF and read back as its
// reader meets it: every caption a label shows on screen stands on the paper
// whole, and has the room for it in its label, which the paper keeps: a caption
// wider than its label ("bd) Képviseletére jogosult neve" in a column of 196
// pixels) was cut to "…nev" on paper.
TEST_F(PartOneFormsTest, EveryLabelOfAFilledTemplatePrintsWhole)
{
    QTemporaryDir Dir;
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        const TPrintedFixture Printed = PrintFixture(Type, Dir);
        ASSERT_FALSE(Printed.Pdf.isEmpty());
        TvkVisualSZMDoc *Window = Printed.Window.get();
        const QString &Pdf = Printed.Pdf;
        // In drawing order: a long value that runs past its field cannot
        // interleave with the caption beside it.
        const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(Pdf, testsupport::TPdfTextOrder::Drawing);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        const QString Paper = testsupport::Squashed(Read.Sheets.join(QString()));
        int Checked = 0;
        for (TvkLabel *L : Window->findChildren<TvkLabel *>()) {
            const QString Caption = testsupport::Squashed(L->GetCaption());
            if (Caption.isEmpty() || !L->isVisibleTo(Window) || !L->GetPrintSettings()->GetPrintable())
                continue;
            ++Checked;
            EXPECT_TRUE(Paper.contains(Caption)) << L->GetCaption().toStdString();
            // One line fits the label's width; a wrapped caption gets the
            // lines it needs.
            const QRect Area = L->contentsRect();
            const QFontMetrics Metrics = L->fontMetrics();
            if (!L->wordWrap()) {
                EXPECT_LE(Metrics.boundingRect(L->GetCaption()).width(), Area.width()) << L->GetCaption().toStdString();
                continue;
            }
            const auto LinesOf = [&Metrics](int Height) { return qRound(double(Height) / Metrics.lineSpacing()); };
            const int Lines = LinesOf(Metrics.boundingRect(Area, Qt::TextWordWrap, L->GetCaption()).height());
            EXPECT_LE(Lines, std::max(1, LinesOf(Area.height()))) << L->GetCaption().toStdString();
        }
        EXPECT_GT(Checked, 50);
    }
}

// Every sheet of a filled template of every company form, read back with the
// place of each word: the band under the body holds the page number alone (an
// address field cut by the page's end ran its lines over "– 9 –", and words
// of the next page hid under the band), and no text is drawn over another (a
// value longer than its field ran over the caption after it: "…1003-ig
// befizetni", "3000000alkalommal").
TEST_F(PartOneFormsTest, EverySheetOfAFilledTemplateKeepsItsTextsApart)
{
    QTemporaryDir Dir;
    for (TvkSZMType Type : CForms) {
        SCOPED_TRACE(int(Type));
        const TPrintedFixture Printed = PrintFixture(Type, Dir);
        ASSERT_FALSE(Printed.Pdf.isEmpty());
        const testsupport::TPdfWords Read = testsupport::ReadPdfWords(Printed.Pdf);
        ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
        ASSERT_GT(Read.Sheets.size(), 1);
        const TvkPrinter &Printer = SharedPrinter();
        for (qsizetype N = 0; N < Read.Sheets.size(); ++N) {
            SCOPED_TRACE(u"sheet %1"_s.arg(N + 1).toStdString());
            const testsupport::TPdfSheetWords &Sheet = Read.Sheets[N];
            // The page stands across the sheet's width, from its top.
            const double Scale = Sheet.Size.width() / Printer.GetPageSize().x();
            const double BodyEnd = (Printer.GetPageSize().y() - Printer.GetPageMargins().Bottom) * Scale;
            QStringList Band;
            for (const testsupport::TPdfWord &Word : Sheet.Words)
                if (Word.Box.bottom() > BodyEnd)
                    Band << Word.Text;
            EXPECT_EQ(Band.join(u' ').toStdString(), TvkPrinter::PageNumberText(int(N) + 1).toStdString());
            const QStringList Overlaps = testsupport::OverlappingWords(Sheet);
            EXPECT_TRUE(Overlaps.isEmpty()) << Overlaps.join(u'\n').toStdString();
        }
    }
}

// The program is Hungarian: a date of the template reads "2027. 01. 09." on
// screen and on paper, while the file keeps "2027-01-09" (the form the date
// check and the deed read). A date typed either way is stored in that form.
TEST_F(PartOneFormsTest, DatesReadHungarianOnScreenAndPaperAndAreStoredAsTheFileHasThem)
{
    const QRegularExpression Iso(u"\\d{4}-\\d{2}-\\d{2}"_s);
    const QRegularExpression Hungarian(u"^\\d{4}\\. \\d{2}\\. \\d{2}\\.$"_s);
    vktest::ScriptedPresenter Presenter;
    Presenter.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(FixturePath(int(vkSZMKft))));
    QList<TvkEdit *> Dates;
    for (TvkEdit *Edit : Window->findChildren<TvkEdit *>()) {
        EXPECT_FALSE(Iso.match(Edit->text()).hasMatch()) << Edit->text().toStdString();
        if (Hungarian.match(Edit->text()).hasMatch())
            Dates << Edit;
    }
    ASSERT_GE(Dates.size(), 3);
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());

    QTemporaryDir Dir;
    const testsupport::TPdfSheets Read = testsupport::ReadPdfSheets(PrintToPdf(*Window, Dir, vkSZMKft));
    ASSERT_TRUE(Read.Error.isEmpty()) << Read.Error.toStdString();
    const QString Paper = Read.Sheets.join(u'\n');
    EXPECT_FALSE(Iso.match(Paper).hasMatch()) << Iso.match(Paper).captured().toStdString();
    for (TvkEdit *Edit : Dates)
        EXPECT_TRUE(testsupport::Squashed(Paper).contains(testsupport::Squashed(Edit->text()))) << Edit->text().toStdString();

    TvkEdit *Edit = Dates.first();
    ASSERT_GT(Edit->GetTextChangeNotificationList().Count(), 0);
    IvkXMLHandlerComponent *Handler = Edit->GetTextChangeNotificationList().Items(0);
    const struct
    {
        QString Typed;
        QString Stored;
    } Cases[] = {
        {u"2027. 03. 05."_s, u"2027-03-05"_s},
        {u"2027.3.5"_s, u"2027-03-05"_s},
        {u"2027-04-06"_s, u"2027-04-06"_s},
        {u"jövő hét"_s, u"jövő hét"_s}, // no date: kept as typed, for the date check to report
    };
    for (const auto &Case : Cases) {
        Edit->SetText(Case.Typed);
        EXPECT_EQ(Handler->GetXMLNode().peekText(), Case.Stored) << Case.Typed.toStdString();
    }
}
