/*
 * Builds the chapters on supplementary payments: a four-point form driven by a table of texts, and
 * a plain one-sentence stripe for the single-member forms. A constructor picks its table, the base
 * class lays out the widgets in one of two ways and then connects the change handlers.
 * AssignControls binds the widgets to the fields of the node that SetNodeHandler found, and
 * UnassignControls releases them again. FAssigned is set only between those two, so the handlers
 * that rewrite values react to editing and not to loading. The remaining handlers only adjust how
 * the count and the text after it look.
 */
#include "Uvk4SZM_potbefizetes.h"

#include "USZMFlowKit.h"
#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Shape.h"

using namespace Uvk4SZM;
using namespace szmkit;
using szmflow::TFlow;
using szmflow::TOption;
using namespace Qt::StringLiterals;

// Ends in a space, which the single-member Kft stripe shows as it stands and the Zrt stripe cuts
// off with chopped(1).
const char16_t SEgyszPótbefizetés[] =
    u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg. ";

// One stripe's texts: the point numbers, the fixed text of each point, the
// choices with the values they write and (Kft) the information lines.
struct TSZMPotbefizetesTexts
{
    // Selects BuildKft over BuildOthers, and also switches on the coupling between the count and
    // the frequency choice in OnceChanged and CountEdited.
    bool Kft;
    int NumberWidth;
    const char16_t *No[4];
    const char16_t *Lead1;
    TOption Fedezet[2];
    const char16_t *Lead2;
    const char16_t *Text3;
    // The first string is read only by BuildKft, as a heading line above the choices; the other
    // tables hold nullptr there. The second string starts the sentence that the choices continue
    // in both layouts.
    const char16_t *Lead4[2];
    TOption Gyakoriság[2];
    const char16_t *CountTail;
    // The information lines are read only by BuildKft, so a table whose Kft is false may leave all
    // four arrays empty.
    const char16_t *Info1[1];
    const char16_t *Info2[3];
    const char16_t *Info3[1];
    const char16_t *Info4[2];
};

namespace {

constexpr TOption CFedezet[2] = {{u"pótbefizetést előírhat."}, {u"pótbefizetést nem írhat elő."}};
// Shown text and value are the same here. The Kft table has its own entry with a trailing space in
// the shown text but this same value, so both spellings store one value.
constexpr TOption CÉvenként = {u"üzleti évenként", u"üzleti évenként"};
// The value behind the first frequency choice of the Kft and the Kkt. Its wording differs from the
// text shown there, so editing the shown text leaves the stored value alone, while editing this
// string changes what is written.
constexpr char16_t SÉvesTaggyűlésen[] =
    u"üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó taggyűlésen";
constexpr char16_t SLead3[] = u"A pótbefizetési kötelezettség a tagokat vagyoni hozzájárulásuk arányában terheli.";
constexpr char16_t SCountTail[] = u" alkalommal írható elő (pótbefizetés gyakorisága).";

// The numbers here are short ("1. "), so the number column is 16 wide; the other tables need 45
// for numbers such as "9.1.".
const TSZMPotbefizetesTexts CKft = {
    true,
    16,
    {u"1. ", u"2. ", u"3. ", u"4. "},
    u"A taggyűlés a veszteségek fedezésére a tagok számára ",
    {CFedezet[0], CFedezet[1]},
    u"A pótbefizetés legmagasabb összege ",
    u"A pótbefizetési kötelezettség a tagokat törzsbetéteik arányában terheli. ",
    {u"A pótbefizetés gyakorisága: ", u"A pótbefizetés legfeljebb "},
    {{u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó taggyűlésen írható elő. ",
      SÉvesTaggyűlésen},
     {u"üzleti évenként ", u"üzleti évenként"}},
    u"alkalommal írható elő. ",
    {u"Valamelyik kötelezően jelölendő "},
    {u"A VII. pont 1. alpont a) pontja jelölése esetén kitöltendő. ", u"Az összeget számmal és betűvel, a ",
     u"pénznemet rövidítéssel kiírva kell megadni. "},
    {u"A VII. pont 1. alpont a) pontja jelölése esetén alkalmazandó."},
    {u"A VII. pont 1. alpont a) pontja jelölése esetén ", u"valamelyik pont kötelezően jelölendő. "}};
const TSZMPotbefizetesTexts CBt = {
    false,
    45,
    {u"9.1.", u"9.2.", u"9.3.", u"9.4."},
    u"A tagok gyűlése a veszteségek fedezésére a tagok számára",
    {CFedezet[0], CFedezet[1]},
    u"A pótbefizetés legmagasabb összege:",
    SLead3,
    {nullptr, u"A pótbefizetés legfeljebb"},
    {{u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén"}, CÉvenként},
    SCountTail,
    {},
    {},
    {},
    {}};
const TSZMPotbefizetesTexts CKkt = {
    false,
    45,
    {u"8.1.", u"8.2.", u"8.3.", u"8.4."},
    u"A tagok gyűlése a veszteségek fedezésére a tagok számára",
    {CFedezet[0], CFedezet[1]},
    u"A pótbefizetés legmagasabb összege:",
    SLead3,
    {nullptr, u"A pótbefizetés legfeljebb"},
    {{u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó tagok gyűlésén",
      SÉvesTaggyűlésen},
     CÉvenként},
    SCountTail,
    {},
    {},
    {},
    {}};
const TSZMPotbefizetesTexts CZrt = {
    false,
    45,
    {u"7.1.", u"7.2.", u"7.3.", u"7.4."},
    u"A közgyűlés a veszteségek fedezésére a tagok számára",
    {CFedezet[0], CFedezet[1]},
    u"A pótbefizetés legmagasabb összege:",
    SLead3,
    {nullptr, u"A pótbefizetés legfeljebb"},
    {{u"üzleti évenként egy alkalommal, a számviteli törvény szerinti beszámolót jóváhagyó közgyűlésen"}, CÉvenként},
    SCountTail,
    {},
    {},
    {},
    {}};

// Width of every stripe here. The flow and the fixed sentence get 10 less, 656, which leaves a
// margin on the right.
constexpr int CWidth = 666;

// Collects the strings of a fixed-size array and skips null entries, so an array initialised with
// {} gives an empty list.
template <std::size_t N>
QStringList Lines(const char16_t *const (&Texts)[N])
{
    QStringList Result;
    for (const char16_t *T : Texts)
        if (T)
            Result.append(S(T));
    return Result;
}

} // namespace

// The table is kept as FTexts and read again by later handlers, so it has to outlive the stripe;
// the tables above are namespace constants and do. The layout must be built before the handlers
// are connected, because both build methods create the widgets they attach to.
TvkSZMPotbefizetesChapterBase::TvkSZMPotbefizetesChapterBase(const TSZMPotbefizetesTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    if (Texts.Kft)
        BuildKft();
    else
        BuildOthers();
    vkCheckText3->OnCheckChanged = TNotifyEvent(this, &TvkSZMPotbefizetesChapterBase::OnceChanged);
    vkCheckText4->OnCheckChanged = TNotifyEvent(this, &TvkSZMPotbefizetesChapterBase::FrequencyChanged);
    vkCheckText4->AfterVáltozott = TNotifyEvent(this, &TvkSZMPotbefizetesChapterBase::CountVáltozott);
    vkNumEditAlkalom->SetOnChange(TNotifyEvent(this, &TvkSZMPotbefizetesChapterBase::CountEdited));
    vkNumEditÖsszeg->SetOnChange(TNotifyEvent(this, &TvkSZMPotbefizetesChapterBase::AmountEdited));
}

void TvkSZMPotbefizetesChapterBase::BuildKft()
{
    TFlow Flow(this, 0, CWidth - 10, FTexts.NumberWidth);
    // Puts the information mark beside its lead text. QRect::right() is x + width - 1, so a label
    // at x 16 that is 200 wide ends at 215 and the mark goes to x 219, two below the label's top.
    auto Lead = [&](const char16_t *Text, const QStringList &InfoLines) {
        TvkLabel *L = Flow.Text(S(Text));
        Infos.append(Info(this, InfoLines, L->geometry().right() + 4, L->y() + 2));
        return L;
    };
    Points.append(Flow.Point(S(FTexts.No[0])));
    Lead(FTexts.Lead1, Lines(FTexts.Info1));
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Flow.Option(vkCheckTextGroup1, FTexts.Fedezet[0], true);
    vkCheckText2 = Flow.Option(vkCheckTextGroup1, FTexts.Fedezet[1], true);

    Points.append(Flow.Point(S(FTexts.No[1])));
    Lead(FTexts.Lead2, Lines(FTexts.Info2));
    Flow.NewLine();
    vkNumEditÖsszeg = Flow.NumEdit(150, u"Az összeg számmal"_s);
    vkEditSzövegesen = Flow.Edit(330, u"Az összeg betűvel"_s);
    vkEditPénznem = Flow.Edit(90, u"A pénznem rövidítése"_s);

    Points.append(Flow.Point(S(FTexts.No[2])));
    Lead(FTexts.Text3, Lines(FTexts.Info3));

    Points.append(Flow.Point(S(FTexts.No[3])));
    Lead(FTexts.Lead4[0], Lines(FTexts.Info4));
    Flow.NewLine();
    Flow.Text(S(FTexts.Lead4[1]));
    vkCheckTextGroup2 = new TvkCheckTextGroup(this);
    vkCheckText3 = Flow.Option(vkCheckTextGroup2, FTexts.Gyakoriság[0], true);
    vkCheckText4 = Flow.Option(vkCheckTextGroup2, FTexts.Gyakoriság[1], true, true);
    // The count and the text after it are separate widgets that complete the second choice's
    // sentence. They must follow that option directly, as the flow places items in the order of
    // the calls.
    vkNumEditAlkalom = Flow.NumEdit(50);
    lblAlkalom = Flow.Text(S(FTexts.CountTail));
    shpAlkalom = Flow.Underline(lblAlkalom);
    resize(CWidth, Flow.Bottom() + 6);
}

void TvkSZMPotbefizetesChapterBase::BuildOthers()
{
    TFlow Flow(this, 0, CWidth - 10, FTexts.NumberWidth);
    Points.append(Flow.Point(S(FTexts.No[0])));
    Flow.Text(S(FTexts.Lead1));
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Flow.Option(vkCheckTextGroup1, FTexts.Fedezet[0], true);
    vkCheckText2 = Flow.Option(vkCheckTextGroup1, FTexts.Fedezet[1], true);

    Points.append(Flow.Point(S(FTexts.No[1])));
    Flow.Text(S(FTexts.Lead2));
    // This layout has no fields for the amount in words or for the currency, which is the fixed
    // "Ft." here. The two pointers stay null, and AssignControls, UnassignControls and
    // AmountEdited test them for that reason.
    vkNumEditÖsszeg = Flow.NumEdit(150, u"Az összeg számmal"_s);
    Flow.Text(u"Ft."_s);

    Points.append(Flow.Point(S(FTexts.No[2])));
    Flow.Paragraph(S(FTexts.Text3));

    Points.append(Flow.Point(S(FTexts.No[3])));
    Flow.Text(S(FTexts.Lead4[1]));
    vkCheckTextGroup2 = new TvkCheckTextGroup(this);
    vkCheckText3 = Flow.Option(vkCheckTextGroup2, FTexts.Gyakoriság[0], true);
    vkCheckText4 = Flow.Option(vkCheckTextGroup2, FTexts.Gyakoriság[1], true, true);
    vkNumEditAlkalom = Flow.NumEdit(50);
    lblAlkalom = Flow.Text(S(FTexts.CountTail));
    shpAlkalom = Flow.Underline(lblAlkalom);
    // A page may end before the second, third and fourth points.
    for (qsizetype I = 1; I < Points.size(); ++I)
        Points[I]->GetPrintSettings()->SetMightBreakBefore(true);
    resize(CWidth, Flow.Bottom() + 6);
}

void TvkSZMPotbefizetesChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A null Value or a component of another type leaves FHandler null, and AssignControls then
    // binds nothing. Unassign before changing the node, since UnassignControls reaches the bound
    // fields through FHandler.
    FHandler = Value ? dynamic_cast<TPótbefizetés *>(Value->GetComponent()) : nullptr;
}

void TvkSZMPotbefizetesChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (TPótbefizetés *H = FHandler) {
        // The two choice nodes may be absent, so each is tested before its fields are bound; the
        // amount belongs to the chapter's own node and needs no such test.
        if (H->VeszteségFedezet)
            Bind(H->VeszteségFedezet->Érték, vkCheckTextGroup1);
        Bind(H->Összeg, vkNumEditÖsszeg);
        if (vkEditSzövegesen)
            Bind(H->Szövegesen, vkEditSzövegesen);
        if (vkEditPénznem)
            Bind(H->Pénznem, vkEditPénznem);
        if (H->Gyakoriság) {
            Bind(H->Gyakoriság->Érték, vkCheckTextGroup2);
            Bind(H->Gyakoriság->Alkalom, vkNumEditAlkalom);
        }
    }
    // Outside the block above, so that the underline and the bold text match the choices even when
    // there is no node.
    shpAlkalom->setVisible(vkCheckText4->Checked());
    CountVáltozott(nullptr);
    // From here on every change is the user's: loading never clears a value.
    FAssigned = FHandler != nullptr;
}

void TvkSZMPotbefizetesChapterBase::UnassignControls()
{
    // Cleared first, so that a change raised while the fields are released can't empty the count,
    // tick a choice or rewrite the amount in words.
    FAssigned = false;
    if (TPótbefizetés *H = FHandler) {
        if (H->Gyakoriság) {
            Bind(H->Gyakoriság->Alkalom, nullptr);
            Bind(H->Gyakoriság->Érték, nullptr);
        }
        if (vkEditPénznem)
            Bind(H->Pénznem, nullptr);
        if (vkEditSzövegesen)
            Bind(H->Szövegesen, nullptr);
        Bind(H->Összeg, nullptr);
        if (H->VeszteségFedezet)
            Bind(H->VeszteségFedezet->Érték, nullptr);
    }
    TvkStripe::UnassignControls();
}

void TvkSZMPotbefizetesChapterBase::FrequencyChanged(vk::Object *)
{
    // Needs no FAssigned test, because it changes only the display and no stored value: the line
    // under the closing text shows while the second choice is ticked.
    shpAlkalom->setVisible(vkCheckText4->Checked());
}

void TvkSZMPotbefizetesChapterBase::OnceChanged(vk::Object *)
{
    // Once a year leaves no count in the Kft; the other forms keep what was typed.
    if (FAssigned && FTexts.Kft && vkCheckText3->Checked())
        vkNumEditAlkalom->SetText(QString());
}

void TvkSZMPotbefizetesChapterBase::CountVáltozott(vk::Object *)
{
    // The count and its closing text stand outside the check text but belong to its sentence, so
    // they take over its changed state as bold. The sender is ignored, which lets AssignControls
    // call this with nullptr.
    const bool Bold = vkCheckText4->GetVáltozott();
    for (QWidget *W : std::initializer_list<QWidget *>{vkNumEditAlkalom, lblAlkalom})
        ShowBold(W, Bold);
}

void TvkSZMPotbefizetesChapterBase::CountEdited(vk::Object *)
{
    // Typing a count in the Kft selects the choice it belongs to: entering 3 ticks the second
    // option. Blank text is ignored, so when OnceChanged empties the field this can't switch the
    // choice back.
    if (FAssigned && FTexts.Kft && !TrimSpacesAndControls(vkNumEditAlkalom->GetText()).isEmpty())
        vkCheckText4->SetChecked(true);
}

void TvkSZMPotbefizetesChapterBase::AmountEdited(vk::Object *)
{
    // Refills the amount in words from the number after an edit. While loading, FAssigned is
    // false, so the stored wording is kept even if it differs from what would be generated.
    if (FAssigned && vkEditSzövegesen)
        FillNumberInWords(vkNumEditÖsszeg, vkEditSzövegesen);
}

TvkSZM_potbefizetes_kft::TvkSZM_potbefizetes_kft(QWidget *Parent) : TvkSZMPotbefizetesChapterBase(CKft, Parent) {}
TvkSZM_potbefizetes_bt::TvkSZM_potbefizetes_bt(QWidget *Parent) : TvkSZMPotbefizetesChapterBase(CBt, Parent) {}
TvkSZM_potbefizetes_kkt::TvkSZM_potbefizetes_kkt(QWidget *Parent) : TvkSZMPotbefizetesChapterBase(CKkt, Parent) {}
TvkSZM_potbefizetes_zrt::TvkSZM_potbefizetes_zrt(QWidget *Parent) : TvkSZMPotbefizetesChapterBase(CZrt, Parent) {}

TvkSZMPotbefizetesFixedBase::TvkSZMPotbefizetesFixedBase(const QString &Sentence, QWidget *Parent) : TvkStripe(Parent)
{
    // The sentence is laid out first because the stripe takes its height from it: a label at y 4
    // that is 30 high has bottom() 33, which makes the stripe 41 high.
    vkLabel1 = Label(this, Sentence, 0, 4, CWidth - 10, false, true);
    resize(CWidth, vkLabel1->geometry().bottom() + 8);
}

TvkSZM_potbefizetes_egysz_kft::TvkSZM_potbefizetes_egysz_kft(QWidget *Parent)
    : TvkSZMPotbefizetesFixedBase(S(SEgyszPótbefizetés), Parent)
{
}

TvkSZM_potbefizetes_egysz_zrt::TvkSZM_potbefizetes_egysz_zrt(QWidget *Parent)
    : TvkSZMPotbefizetesFixedBase(S(SEgyszPótbefizetés).chopped(1), Parent)
{
}
