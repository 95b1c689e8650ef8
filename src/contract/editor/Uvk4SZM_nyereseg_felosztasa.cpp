/*
 * Builds the chapter on dividing a company's profit for six company forms, from one base class and
 * one record of texts per form. The record's Design picks the builder, which creates only the
 * controls that design has; methods that run for every design test the pointers for null.
 * SetNodeHandler finds the model and gives its list to the row container, then AssignControls
 * binds the controls, refreshes the look and last raises FAssigned. Until then the change handlers
 * adjust only the look, so loading neither clears nor ticks anything. The row stripes each bind
 * one entry of the list.
 */
#include "Uvk4SZM_nyereseg_felosztasa.h"

#include "USZMFlowKit.h"
#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Shape.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

using namespace Uvk4SZM;
using namespace szmkit;
using szmflow::TFlow;
using szmflow::TOption;
using namespace Qt::StringLiterals;

// One stripe's texts: its design, point numbers, paragraphs, choices with the
// values they write and information lines. Paragraphs marked "ours" are our
// own wording of a clause the sample only names.
struct TSZMNyeresegTexts
{
    // Decides which controls exist, so a record must fill the fields its builder reads: Result and
    // Row for Kft and Partnership, the Interim fields for all designs but Partnership.
    enum TDesign { Kft, EgyszKft, Partnership, Zrt } Design;
    // Width in pixels of the column for the point numbers: 16 for numbers like 1. and 45 for
    // numbers like 10.1.; the rows start at its right edge.
    int NumberWidth;
    // The points in order (unused ones null).
    const char16_t *No[6];
    const char16_t *Payments;  // the first paragraph
    // Null leaves the whole point out, number included, as in CEgyszZrt.
    const char16_t *Register;  // the Zrt's dividend entitlement
    const char16_t *ResultLead;
    TOption Result[2];
    const char16_t *InterimLead;
    TOption Interim[2];
    const char16_t *InterimTail;
    // Interim passes this flag and its opposite to Flow.Option, so exactly one of the two is set
    // for a record.
    bool InterimNumbered;
    // A page may end before the interim-dividend point.
    bool InterimBreak;
    // A function and not a finished class value, so StripeClassOf runs when a chapter is built and
    // not while these tables are initialised. BuildKft and BuildPartnership call it without a null
    // test; the designs without rows leave it null.
    TvkStripeClass (*Row)();
};

namespace {

// Gives StripeClassOf the plain signature without arguments that the Row pointer needs.
template <class T>
TvkStripeClass ClassOf()
{
    return StripeClassOf<T>();
}

constexpr char16_t SKftKifizetés[] = // ours
    u"A társaság saját tőkéjéből a tagok javára kifizetés csak a szabad eredménytartalékkal kiegészített tárgyévi "
    u"adózott eredményből teljesíthető, és nem teljesíthető, ha a társaság helyesbített saját tőkéje nem éri el, "
    u"vagy a kifizetés következtében nem érné el a törzstőke összegét, illetve ha a kifizetés a társaság "
    u"fizetőképességét veszélyeztetné.";
constexpr char16_t SEgyszKftKifizetés[] = // ours
    u"A társaság saját tőkéjéből az egyedüli tag javára kifizetés csak a szabad eredménytartalékkal kiegészített "
    u"tárgyévi adózott eredményből teljesíthető, és nem teljesíthető, ha a társaság helyesbített saját tőkéje nem "
    u"éri el, vagy a kifizetés következtében nem érné el a törzstőke összegét, illetve ha a kifizetés a társaság "
    u"fizetőképességét veszélyeztetné.";
constexpr char16_t SKftTagotMegillet[] =
    u"A tagot a társaságnak a tag javára történő kifizetések céljából felosztható és a taggyűlés által felosztani "
    u"rendelt saját tőkéjéből meghatározott összeg illeti meg.";
constexpr char16_t SBetétVisszakövetelés[] = // ours
    u"A tagok a vagyoni hozzájárulásuk felemelésére, illetve a társaság veszteségeinek pótlására nem kötelesek, és "
    u"a társaság fennállása alatt a vagyoni hozzájárulásukat nem követelhetik vissza.";
constexpr char16_t SZrtKifizetés[] = // ours
    u"A társaság saját tőkéjéből a részvényesek javára teljesített kifizetésekből a részvényest részvényei "
    u"névértékének arányában illeti meg részesedés; kifizetés csak a szabad eredménytartalékkal kiegészített "
    u"tárgyévi adózott eredményből teljesíthető, ha az a társaság fizetőképességét nem veszélyezteti.";
constexpr char16_t SZrtRészvénykönyv[] = // ours
    u"Osztalékra az a részvényes jogosult, aki az osztalékfizetésről szóló közgyűlési határozat meghozatalának "
    u"napján a részvénykönyvben részvényesként szerepel.";

constexpr char16_t SVeszteségLead[] = u"A nyereség és a veszteség a tagok között";
constexpr char16_t SVeszteségB[] =
    u"az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet kizárni:";
constexpr char16_t SVeszteségAValue[] = u"a vagyoni hozzájárulásuk arányában oszlik meg,";
constexpr char16_t SOsztalékelőlegTail[] = u"osztalékelőleg fizetéséről határozni.";

// The records below copy these entries, so the array has to be defined above them. Caption and
// value differ: the form shows the whole clause, while the value is just jogosult or nem jogosult,
// the same two as in CZrtInterim.
const TOption CKftInterim[2] = {
    {u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - jogosult "
     u"osztalékelőleg fizetéséről határozni. ",
     u"jogosult"},
    {u"nem jogosult osztalékelőleg fizetéséről határozni. ", u"nem jogosult"}};
const TOption CZrtInterim[2] = {{u"jogosult/", u"jogosult"}, {u"nem jogosult", u"nem jogosult"}};

const TSZMNyeresegTexts CKft = {
    TSZMNyeresegTexts::Kft,
    16,
    {u"1. ", u"2. ", u"3. ", u"4. ", u"5. ", u"6. "},
    SKftKifizetés,
    nullptr,
    u"Az eredmény a tagok között ",
    {{u"a törzsbetétek arányában oszlik meg. ", u"a törzsbetétek arányában oszlik meg."},
     {u"nem a törzsbetétek arányban oszlik meg. ", u"az alábbi arányban oszlik meg:"}},
    u"Az ügyvezető ",
    {CKftInterim[0], CKftInterim[1]},
    nullptr,
    true,
    false,
    &ClassOf<TvkSZMRS_nyereseg_felosztasa_kft>};
const TSZMNyeresegTexts CEgyszKft = {TSZMNyeresegTexts::EgyszKft,
                                     16,
                                     {u"1. ", u"2. "},
                                     SEgyszKftKifizetés,
                                     nullptr,
                                     nullptr,
                                     {},
                                     u"Az ügyvezető ",
                                     {CKftInterim[0], CKftInterim[1]},
                                     nullptr,
                                     true,
                                     false,
                                     nullptr};
// The first choice ends with a full stop in its caption but with a comma in its value, so the
// value is the same text that CKkt has as its first choice.
const TSZMNyeresegTexts CBt = {TSZMNyeresegTexts::Partnership,
                               45,
                               {u"10.1.", u"10.2."},
                               SBetétVisszakövetelés,
                               nullptr,
                               SVeszteségLead,
                               {{u"a vagyoni hozzájárulásuk arányában oszlik meg.", SVeszteségAValue}, {SVeszteségB}},
                               nullptr,
                               {},
                               nullptr,
                               false,
                               false,
                               &ClassOf<TvkSZMRS_nyereseg_felosztasa_bt>};
const TSZMNyeresegTexts CKkt = {TSZMNyeresegTexts::Partnership,
                                45,
                                {u"9.1.", u"9.2."},
                                SBetétVisszakövetelés,
                                nullptr,
                                SVeszteségLead,
                                {{SVeszteségAValue}, {SVeszteségB}},
                                nullptr,
                                {},
                                nullptr,
                                false,
                                false,
                                &ClassOf<TvkSZMRS_nyereseg_felosztasa_kkt>};
const TSZMNyeresegTexts CZrt = {
    TSZMNyeresegTexts::Zrt,
    45,
    {u"9.1.", u"9.2.", u"9.3."},
    SZrtKifizetés,
    SZrtRészvénykönyv,
    nullptr,
    {},
    u"Az igazgatóság – ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett – ",
    {CZrtInterim[0], CZrtInterim[1]},
    SOsztalékelőlegTail,
    false,
    false,
    nullptr};
// The second number is null because the Register point is left out. BuildZrt reads the interim
// point's number from No[2] in either case, so 7.2. has to stand third.
const TSZMNyeresegTexts CEgyszZrt = {
    TSZMNyeresegTexts::Zrt,
    45,
    {u"7.1.", nullptr, u"7.2."},
    SZrtKifizetés,
    nullptr,
    nullptr,
    {},
    u"Az ügyvezetés – ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett – ",
    {CZrtInterim[0], CZrtInterim[1]},
    SOsztalékelőlegTail,
    false,
    true,
    nullptr};

// The Kft's information lines.
constexpr char16_t SInfoJelölendő[] = u"Valamelyik pont jelölendő ";
constexpr char16_t SInfoFelsorolás[] = u"Kitöltése a X. pont 3. alpont b) pontja választása esetén kötelező. ";

// The dividend date of the Kft.
const TOption CKftDividend[2] = {
    {u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a tagsági jogai "
     u"gyakorlására jogosult.",
     u"az osztalékfizetésről szóló döntés meghozatalának időpontjában"},
    {u"a tárgyév", u"a tárgyév"}};
constexpr char16_t SDividendLead[] = u"Osztalékra az a tag jogosult, aki ";
constexpr char16_t SHónapHint[] = u"A hónap megnevezésével vagy számával megadva";
// The sentence goes on around the input fields: the first piece follows the month, the other two
// follow the day. Each piece gets a label and an underline of its own.
constexpr const char16_t *CDividendDateTexts[3] = {u"hónap ", u"napjáig a társasággal szemben a tagsági jogai gyakorlására ",
                                                   u"jogosult volt. "};

constexpr int CWidth = 666;
constexpr int CRowWidth = 616;

// Row must name a class derived from TvkRepeatStripe, since the result of the cast is used at
// once. The container starts out as high as this one row.
TvkRepeatStripeContainer *RowContainer(QWidget *Parent, TvkStripeClass Row)
{
    auto *C = new TvkRepeatStripeContainer(Parent);
    auto *First = dynamic_cast<TvkRepeatStripe *>(Row->Create());
    First->setObjectName(QString());
    First->resize(CRowWidth, First->height());
    C->resize(CRowWidth, First->height());
    C->SetFirstChild(First);
    return C;
}

bool Blank(const QString &Text)
{
    return TrimSpacesAndControls(Text).isEmpty();
}

// The width a date field was laid out with, kept while bold may widen it.
constexpr char CLaidOutWidth[] = "vkLaidOutWidth";

// A highlighted date field is bold, and its value needs more room than the
// regular one it was laid out for: the field widens by what bold adds to its
// value, no more than the value needs and as far as its line has room (what
// stands after it on the line moves with its right edge). Without bold it is
// as laid out. So a value that shows whole in regular shows whole in bold.
void FitDateFieldToBold(TvkEdit *Edit)
{
    // Stored at the first call, before any resize, because later the current width may already
    // include a widening. This is the width the field returns to when bold ends.
    QVariant Stored = Edit->property(CLaidOutWidth);
    if (!Stored.isValid()) {
        Stored = Edit->width();
        Edit->setProperty(CLaidOutWidth, Stored);
    }
    const int LaidOut = Stored.toInt();
    QFont Regular = Edit->font();
    Regular.setBold(false);
    // What the edit needs beside its text. Example: laid out 110, frame 10, value 112 wide in bold
    // and 104 in regular. Needed is 122, the regular need 114, Extra 8, and 122 held between 110
    // and 118 makes Wanted 118. In a regular font Extra is 0, so Wanted is the laid-out width.
    const int Frame = Edit->width() - Edit->TextRoom();
    const int Needed = Edit->fontMetrics().horizontalAdvance(Edit->GetText()) + Frame;
    const int Extra = Needed - (QFontMetrics(Regular).horizontalAdvance(Edit->GetText()) + Frame);
    const int Wanted = std::clamp(Needed, LaidOut, LaidOut + std::max(Extra, 0));
    QWidget *Parent = Edit->parentWidget();
    QList<QWidget *> After;
    int LineEnd = Edit->x() + Edit->width();
    // Collects the widgets to the right of the field whose vertical range overlaps it. Visibility
    // is not tested, so hidden ones move along too and stand at the right place when shown.
    for (QObject *Child : Parent->children()) {
        auto *Other = qobject_cast<QWidget *>(Child);
        if (!Other || Other == Edit || Other->x() < Edit->x() + Edit->width() || Other->y() >= Edit->y() + Edit->height()
            || Other->y() + Other->height() <= Edit->y())
            continue;
        After << Other;
        LineEnd = std::max(LineEnd, Other->x() + Other->width());
    }
    // The 10 is the right margin that the chapter's flow keeps too. If the line ends at 650 in a
    // parent of 666, Room is 6 and a wanted growth of 8 becomes 6. Shrinking needs no room: from
    // 118 back to 110 Delta is -8, and the neighbours move left again.
    const int Room = std::max(Parent->width() - 10 - LineEnd, 0);
    const int Delta = Wanted > Edit->width() ? std::min(Wanted - Edit->width(), Room) : Wanted - Edit->width();
    if (Delta == 0)
        return;
    for (QWidget *Other : std::as_const(After))
        Other->move(Other->x() + Delta, Other->y());
    Edit->resize(Edit->width() + Delta, Edit->height());
}

} // namespace

// --- rows

TvkSZMRS_nyereseg_felosztasa_kft::TvkSZMRS_nyereseg_felosztasa_kft(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    TFlow Flow(this, 0, CRowWidth - 20, 0, 2);
    lblHeading = Flow.Text(u"4.1. A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
    Flow.NewLine();
    Button1 = Flow.CaptionButton(u"a) A tag neve (elnevezése) "_s);
    vkMemo1 = Flow.Memo(0);
    Flow.NewLine();
    Flow.Text(u"b) A tag részesedésének mértéke "_s);
    vkNumEdit1 = Flow.NumEdit(80, u"Százalékos adattal megadva"_s);
    vkNumEdit1->SetDecimalPointAllowed(true);
    lblSzázalék = Flow.Text(u"% "_s);
    // There is no figure yet, so the sign starts out unprinted; PercentChanged turns it on.
    lblSzázalék->GetPrintSettings()->SetPrintable(false);
    resize(CRowWidth, Flow.Bottom() + 4);
    vkNumEdit1->SetOnChange(TNotifyEvent(this, &TvkSZMRS_nyereseg_felosztasa_kft::PercentChanged));
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

// FEntry is replaced only by a component of the right type. A null Value leaves the old one in
// place, so UnassignControls can still reach it.
void TvkSZMRS_nyereseg_felosztasa_kft::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_NyereségFelosztása *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_nyereseg_felosztasa_kft::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (FEntry) {
        Bind(FEntry->Név, vkMemo1);
        Bind(FEntry->Arány, vkNumEdit1);
    }
    // Both are called outright, so the heading's number and the printing of the sign fit the
    // loaded entry even if binding raised no change.
    UpdateSorszám();
    PercentChanged(nullptr);
}

void TvkSZMRS_nyereseg_felosztasa_kft::UnassignControls()
{
    if (FEntry) {
        Bind(FEntry->Arány, nullptr);
        Bind(FEntry->Név, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_nyereseg_felosztasa_kft::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (!FEntry || !FEntry->Sorszám)
        return;
    // With Sorszám 2 the heading starts with 4.2.; the constructor's 4.1. stays while there is no
    // entry. adjustSize is needed because the caption's length changes with the number, as from 9
    // to 10.
    lblHeading->SetCaption(u"4."_s + FEntry->Sorszám->GetXMLNode().peekText() +
                           u". A tagot megillető, a törzsbetét arányától eltérő részesedés:  "_s);
    lblHeading->adjustSize();
}

void TvkSZMRS_nyereseg_felosztasa_kft::Button1Click()
{
    szmflow::PickMemberName(this, FEntry, vkMemo1);
}

void TvkSZMRS_nyereseg_felosztasa_kft::PercentChanged(vk::Object *)
{
    // The sign prints only beside a figure.
    lblSzázalék->GetPrintSettings()->SetPrintable(!Blank(vkNumEdit1->GetText()));
}

TvkSZMRS_nyereseg_felosztasa_bt::TvkSZMRS_nyereseg_felosztasa_bt(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    TFlow Flow(this, 0, CRowWidth - 20, 0, 2);
    Button1 = Flow.CaptionButton(u"Név (Cégnév): "_s);
    vkMemo1 = Flow.Memo(0);
    Flow.NewLine();
    Flow.Text(u"nyereség megosztásának aránya: "_s);
    vkEdit1 = Flow.Edit(80);
    Flow.Text(u" %"_s);
    Flow.NewLine();
    Flow.Text(u"veszteség viselésének aránya:"_s);
    vkEdit2 = Flow.Edit(80);
    Flow.Text(u" %"_s);
    resize(CRowWidth, Flow.Bottom() + 6);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

void TvkSZMRS_nyereseg_felosztasa_bt::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_NyereségFelosztása *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_nyereseg_felosztasa_bt::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    // Name and profit share use the same entry fields as the Kft row; VeszteségArány, the share of
    // the loss, is bound only here.
    Bind(FEntry->Név, vkMemo1);
    Bind(FEntry->Arány, vkEdit1);
    Bind(FEntry->VeszteségArány, vkEdit2);
}

void TvkSZMRS_nyereseg_felosztasa_bt::UnassignControls()
{
    if (FEntry) {
        Bind(FEntry->VeszteségArány, nullptr);
        Bind(FEntry->Arány, nullptr);
        Bind(FEntry->Név, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_nyereseg_felosztasa_bt::Button1Click()
{
    szmflow::PickMemberName(this, FEntry, vkMemo1);
}

// CKkt names this class for its rows, while layout, binding and picker are inherited from the Bt
// row.
TvkSZMRS_nyereseg_felosztasa_kkt::TvkSZMRS_nyereseg_felosztasa_kkt(QWidget *Parent)
    : TvkSZMRS_nyereseg_felosztasa_bt(Parent)
{
}

// --- chapters

TvkSZMNyeresegChapterBase::TvkSZMNyeresegChapterBase(const TSZMNyeresegTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    switch (Texts.Design) {
    case TSZMNyeresegTexts::Kft:
        BuildKft();
        break;
    case TSZMNyeresegTexts::EgyszKft:
        BuildEgyszKft();
        break;
    case TSZMNyeresegTexts::Partnership:
        BuildPartnership();
        break;
    case TSZMNyeresegTexts::Zrt:
        BuildZrt();
        break;
    }
}

// The point on interim dividends, shared by three designs. The caller gives the number because it
// stands at another index of No in each: 5 for Kft, 1 for EgyszKft, 2 for Zrt.
void TvkSZMNyeresegChapterBase::Interim(TFlow &Flow, const char16_t *Number)
{
    TvkLabel *No = Flow.Point(S(Number));
    if (FTexts.InterimBreak)
        No->GetPrintSettings()->SetMightBreakBefore(true);
    TvkLabel *Lead = Flow.Text(S(FTexts.InterimLead));
    if (FTexts.Design != TSZMNyeresegTexts::Zrt)
        Infos.append(Info(this, {S(SInfoJelölendő)}, Lead->geometry().right() + 4, Lead->y() + 2));
    vkCheckTextGroup3 = new TvkCheckTextGroup(this);
    vkCheckText5 = Flow.Option(vkCheckTextGroup3, FTexts.Interim[0], FTexts.InterimNumbered, !FTexts.InterimNumbered);
    vkCheckText6 = Flow.Option(vkCheckTextGroup3, FTexts.Interim[1], FTexts.InterimNumbered, !FTexts.InterimNumbered);
    if (FTexts.InterimTail)
        Flow.Text(S(FTexts.InterimTail));
}

void TvkSZMNyeresegChapterBase::BuildKft()
{
    const int NW = FTexts.NumberWidth;
    // Flow places things in the order of the calls, so the sequence below is the sequence on the
    // form. Its right edge is 656, 10 short of the stripe's.
    TFlow Flow(this, 0, CWidth - 10, NW);
    Flow.Point(S(FTexts.No[0]));
    Flow.Paragraph(S(FTexts.Payments));
    Flow.Point(S(FTexts.No[1]));
    Flow.Paragraph(S(SKftTagotMegillet));

    Flow.Point(S(FTexts.No[2]));
    TvkLabel *Lead = Flow.Text(S(FTexts.ResultLead));
    Infos.append(Info(this, {S(SInfoJelölendő)}, Lead->geometry().right() + 4, Lead->y() + 2));
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Flow.Option(vkCheckTextGroup1, FTexts.Result[0], true);
    vkCheckText2 = Flow.Option(vkCheckTextGroup1, FTexts.Result[1], true);

    Flow.Point(S(FTexts.No[3]));
    Lead = Flow.Text(u"Az eredmény felosztása: "_s);
    Infos.append(Info(this, {S(SInfoFelsorolás)}, Lead->geometry().right() + 4, Lead->y() + 2));
    vkRepeatStripeContainer1 = RowContainer(this, FTexts.Row());
    Flow.Block(vkRepeatStripeContainer1, NW, CRowWidth);

    Flow.Point(S(FTexts.No[4]));
    Lead = Flow.Text(S(SDividendLead));
    Infos.append(Info(this, {S(SInfoJelölendő)}, Lead->geometry().right() + 4, Lead->y() + 2));
    vkCheckTextGroup2 = new TvkCheckTextGroup(this);
    vkCheckText3 = Flow.Option(vkCheckTextGroup2, CKftDividend[0], true);
    vkCheckText4 = Flow.Option(vkCheckTextGroup2, CKftDividend[1], true, true);
    vkEditHónap = Flow.Edit(110, S(SHónapHint));
    DateLabels.append(Flow.Text(S(CDividendDateTexts[0])));
    vkNumEditNap = Flow.NumEdit(40, u"Számmal megadva"_s);
    DateLabels.append(Flow.Text(S(CDividendDateTexts[1])));
    DateLabels.append(Flow.Text(S(CDividendDateTexts[2])));
    // The underlines are made from the labels once all three are placed; later they are shown only
    // while vkCheckText4 is ticked.
    for (TvkLabel *L : DateLabels)
        DateUnderlines.append(Flow.Underline(L));

    Interim(Flow, FTexts.No[5]);
    resize(CWidth, Flow.Bottom() + 6);

    // Wired in this design alone, so the handlers can use vkCheckText4, vkEditHónap and
    // vkNumEditNap without a null test.
    vkCheckText4->OnCheckChanged = TNotifyEvent(this, &TvkSZMNyeresegChapterBase::DividendDateChoiceChanged);
    vkCheckText4->AfterVáltozott = TNotifyEvent(this, &TvkSZMNyeresegChapterBase::DividendDateVáltozott);
    vkEditHónap->SetOnChange(TNotifyEvent(this, &TvkSZMNyeresegChapterBase::DividendDateEdited));
    vkNumEditNap->SetOnChange(TNotifyEvent(this, &TvkSZMNyeresegChapterBase::DividendDateEdited));
}

void TvkSZMNyeresegChapterBase::BuildEgyszKft()
{
    TFlow Flow(this, 0, CWidth - 10, FTexts.NumberWidth);
    Flow.Point(S(FTexts.No[0]));
    Flow.Paragraph(S(FTexts.Payments));
    Interim(Flow, FTexts.No[1]);
    resize(CWidth, Flow.Bottom() + 6);
}

void TvkSZMNyeresegChapterBase::BuildPartnership()
{
    const int NW = FTexts.NumberWidth;
    TFlow Flow(this, 0, CWidth - 10, NW);
    Flow.Point(S(FTexts.No[0]));
    Flow.Paragraph(S(FTexts.Payments));
    Flow.Point(S(FTexts.No[1]));
    Flow.Text(S(FTexts.ResultLead));
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Flow.Option(vkCheckTextGroup1, FTexts.Result[0], true);
    vkCheckText2 = Flow.Option(vkCheckTextGroup1, FTexts.Result[1], true);
    vkRepeatStripeContainer1 = RowContainer(this, FTexts.Row());
    // Goes with SetNodeHandler, which for this design adds a second entry to a list of one.
    vkRepeatStripeContainer1->SetMinimumStripeCount(2);
    Flow.Block(vkRepeatStripeContainer1, NW, CRowWidth);
    resize(CWidth, Flow.Bottom() + 6);
}

void TvkSZMNyeresegChapterBase::BuildZrt()
{
    TFlow Flow(this, 0, CWidth - 10, FTexts.NumberWidth);
    Flow.Point(S(FTexts.No[0]));
    Flow.Paragraph(S(FTexts.Payments));
    if (FTexts.Register) {
        Flow.Point(S(FTexts.No[1]));
        Flow.Paragraph(S(FTexts.Register));
    }
    Interim(Flow, FTexts.No[2]);
    resize(CWidth, Flow.Bottom() + 6);
}

void TvkSZMNyeresegChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A component of another type gives null; Bind then does nothing and FAssigned stays false.
    FHandler = Value ? dynamic_cast<TNyereségFelosztása *>(Value->GetComponent()) : nullptr;
    if (!FHandler || !vkRepeatStripeContainer1 || !FHandler->Felsorolás)
        return;
    // The second partner is added before the container gets the list, so it starts with both. Only
    // a count of exactly 1 is extended; an empty list is passed on as it is.
    TFelsorolás<TAlrovat_NyereségFelosztása> *List = FHandler->Felsorolás;
    // The partnerships start with two partners.
    if (FTexts.Design == TSZMNyeresegTexts::Partnership && List->AlrovatCount() == 1)
        List->ContinueAlrovat(List->GetAlrovat(0));
    vkRepeatStripeContainer1->SetFelsorolás(List);
}

// With On false each control is detached by binding null in its place. The calls need szmkit::
// because inside the class this member hides the function of the same name.
void TvkSZMNyeresegChapterBase::Bind(bool On)
{
    TNyereségFelosztása *H = FHandler;
    if (!H)
        return;
    if (vkCheckTextGroup1)
        szmkit::Bind(H->Érték, On ? vkCheckTextGroup1 : nullptr);
    // The group exists only in the Kft design, and its part of the model is tested as well before
    // its fields are read.
    if (vkCheckTextGroup2 && H->OsztalékraJogosultTag) {
        szmkit::Bind(H->OsztalékraJogosultTag->Érték, On ? vkCheckTextGroup2 : nullptr);
        szmkit::Bind(H->OsztalékraJogosultTag->Hónap, On ? vkEditHónap : nullptr);
        szmkit::Bind(H->OsztalékraJogosultTag->Nap, On ? vkNumEditNap : nullptr);
    }
    if (vkCheckTextGroup3)
        szmkit::Bind(H->OsztalékelőlegHatározat, On ? vkCheckTextGroup3 : nullptr);
}

void TvkSZMNyeresegChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    Bind(true);
    if (vkRepeatStripeContainer1 && FHandler)
        vkRepeatStripeContainer1->AssignControls();
    // Called outright, because binding a choice that already had its loaded state need not raise a
    // change.
    ShowDividendDateLook();
    // From here on every change is the user's: loading never clears a value.
    FAssigned = FHandler != nullptr;
}

void TvkSZMNyeresegChapterBase::UnassignControls()
{
    // Lowered first, so that a choice losing its tick while being detached does not empty the
    // month and the day.
    FAssigned = false;
    Bind(false);
    TvkStripe::UnassignControls();
}

void TvkSZMNyeresegChapterBase::ShowDividendDateLook()
{
    if (!vkCheckText4)
        return;
    for (vkShape *Line : DateUnderlines)
        Line->setVisible(vkCheckText4->Checked());
    // The sender is not used, so null will do. The call also fits both date fields to their loaded
    // values.
    DividendDateVáltozott(nullptr);
}

void TvkSZMNyeresegChapterBase::DividendDateChoiceChanged(vk::Object *)
{
    for (vkShape *Line : DateUnderlines)
        Line->setVisible(vkCheckText4->Checked());
    // Once loading is over, giving up this choice drops its date: with május and 31 filled in,
    // ticking the other choice empties both. Should that raise DividendDateEdited, it finds blank
    // text and does not tick the choice again.
    if (FAssigned && !vkCheckText4->Checked()) {
        vkEditHónap->SetText(QString());
        vkNumEditNap->SetText(QString());
    }
}

void TvkSZMNyeresegChapterBase::DividendDateVáltozott(vk::Object *)
{
    const bool Bold = vkCheckText4->GetVáltozott();
    for (TvkEdit *W : std::initializer_list<TvkEdit *>{vkEditHónap, vkNumEditNap}) {
        // Bold has to be set first, since FitDateFieldToBold measures with the font the field has
        // at that moment.
        szmkit::ShowBold(W, Bold);
        FitDateFieldToBold(W);
    }
    for (TvkLabel *L : DateLabels)
        szmkit::ShowBold(L, Bold);
}

void TvkSZMNyeresegChapterBase::DividendDateEdited(vk::Object *Sender)
{
    // Any sender but vkEditHónap counts as vkNumEditNap. The fitting below runs while loading too,
    // because the width depends on the value and not on who entered it.
    auto *Edit = Sender == static_cast<vk::Object *>(vkEditHónap) ? static_cast<TvkEdit *>(vkEditHónap) : vkNumEditNap;
    FitDateFieldToBold(Edit);
    if (!FAssigned)
        return;
    // Typing a month or a day ticks the choice they belong to. Emptying one field leaves the tick,
    // so the other field's value is not cleared with it.
    if (!Blank(Edit->GetText()))
        vkCheckText4->SetChecked(true);
}

TvkSZM_nyereseg_felosztasa_kft::TvkSZM_nyereseg_felosztasa_kft(QWidget *Parent)
    : TvkSZMNyeresegChapterBase(CKft, Parent)
{
}
TvkSZM_nyereseg_felosztasa_egysz_kft::TvkSZM_nyereseg_felosztasa_egysz_kft(QWidget *Parent)
    : TvkSZMNyeresegChapterBase(CEgyszKft, Parent)
{
}
TvkSZM_nyereseg_felosztasa_bt::TvkSZM_nyereseg_felosztasa_bt(QWidget *Parent)
    : TvkSZMNyeresegChapterBase(CBt, Parent)
{
}
TvkSZM_nyereseg_felosztasa_kkt::TvkSZM_nyereseg_felosztasa_kkt(QWidget *Parent)
    : TvkSZMNyeresegChapterBase(CKkt, Parent)
{
}
TvkSZM_nyereseg_felosztasa_zrt::TvkSZM_nyereseg_felosztasa_zrt(QWidget *Parent)
    : TvkSZMNyeresegChapterBase(CZrt, Parent)
{
}
// Has the same design as the class above. The difference lies in CEgyszZrt, which has no Register
// point and lets a page end before the interim one.
TvkSZM_nyereseg_felosztasa_egysz_zrt::TvkSZM_nyereseg_felosztasa_egysz_zrt(QWidget *Parent)
    : TvkSZMNyeresegChapterBase(CEgyszZrt, Parent)
{
}
