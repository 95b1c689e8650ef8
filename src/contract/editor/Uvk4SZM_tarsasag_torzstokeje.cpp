/*
 * Builds the registered-capital chapter in code: the kind selects one of two layouts, which place
 * labels and edits downwards and leave the edits in members that both share. SetNodeHandler finds
 * the model object, AssignControls binds its handlers to the edits, and UnassignControls releases
 * them again, so the handler has to be set before the controls are assigned. A flag that is on
 * only between assigning and unassigning separates loading from typing; while it is on, a change
 * of figures rewrites the words beside them.
 */
#include "Uvk4SZM_tarsasag_torzstokeje.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4NumEdit.h"

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

// Which design: the Kft's, the one-member Kft's or the Ec's.
struct TSZMTorzstokeTexts
{
    // Kind decides more than the look: AssignControls also reads it to choose which contribution
    // the percentage belongs to.
    enum { Kft, EgyszKft, Ec } Kind;
};

namespace {

// The chapter keeps a reference to one of these, not a copy, so they must outlive every chapter;
// as namespace constants they do.
const TSZMTorzstokeTexts CKft{TSZMTorzstokeTexts::Kft};
const TSZMTorzstokeTexts CEgyszKft{TSZMTorzstokeTexts::EgyszKft};
const TSZMTorzstokeTexts CEc{TSZMTorzstokeTexts::Ec};

// The paragraphs told by subject are in our own words; the quoted ones are the sample's.
constexpr char16_t SÖsszetételTagok[] =
    u"A társaság törzstőkéjének összetételét a tagok az alábbiak szerint határozzák meg: ";
constexpr char16_t SÖsszetételTag[] = u"A társaság törzstőkéjének összetételét a tag az alábbiak szerint határozza meg: ";
constexpr char16_t SNyereségbőlFizet[] = // ours
    u"Az a tag, akinek a pénzbeli hozzájárulását a cégbejegyzési kérelem benyújtásáig nem kell teljes egészében "
    u"befizetnie, azt a felosztható nyereségből is teljesítheti; osztaléka a be nem fizetett hozzájárulására kerül "
    u"jóváírásra, amíg az teljes egészében rendelkezésre nem áll.";
constexpr char16_t SHatáridő[] = // ours
    u"A cégbejegyzést követő második teljes üzleti év végéig rendelkezésre nem bocsátott pénzbeli hozzájárulást az "
    u"adott üzleti év beszámolójának elfogadását követő három hónapon belül kell teljesíteni; a tagok a társaság "
    u"tartozásaiért be nem fizetett pénzbeli hozzájárulásuk erejéig felelnek.";
constexpr char16_t SNemPénzbeliTagok[] = // ours
    u"Ha a nem pénzbeli hozzájárulás értéke eléri vagy meghaladja a törzstőke felét, a nem pénzbeli hozzájárulást a "
    u"cégbejegyzési kérelem benyújtásáig teljes egészében a társaság rendelkezésére kell bocsátani.";
constexpr char16_t SNemPénzbeliAlapító[] = // ours
    u"Az alapító a nem pénzbeli hozzájárulást a cégbejegyzési kérelem benyújtásáig teljes egészében a társaság "
    u"rendelkezésére bocsátja.";
constexpr char16_t SBejelentésTagok[] =
    u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni.";
constexpr char16_t SBejelentésTag[] =
    u"A törzsbetét rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni. ";

// Width of the whole chapter and the base for its paragraphs: 666 - 16 - 10 = 640 in the Kft
// layout, 666 - 45 - 10 = 611 in the Ec layout.
constexpr int CWidth = 666;

// The parent given to the edit owns it, so callers keep plain pointers. The font is sized in
// pixels, like the geometry, so that text and fixed positions stay in proportion.
TvkNumEdit *Figures(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkNumEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    E->setToolTip(u"Az összeg számmal"_s);
    return E;
}

// Has the look of Figures but takes free text. The hint comes from the caller because words and
// currency share this helper.
TvkEdit *PlainEdit(QWidget *Parent, int Left, int Top, int Width, const QString &Hint)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    E->setToolTip(Hint);
    return E;
}

// Serves both directions, so that binding and releasing cover the same fields: On binds each
// handler to its edit, off binds it to null.
void BindAmount(const TSZMAmountEdits &A, IvkXMLHandlerComponent *Figures, IvkXMLHandlerComponent *Words,
                IvkXMLHandlerComponent *Currency, bool On)
{
    // The parameters are the model's handlers, and the members of A with the same names are the
    // edits. The currency is skipped when there is no edit for it, as in the Ec, so its handler is
    // left alone both ways.
    Bind(Figures, On ? A.Figures : nullptr);
    Bind(Words, On ? A.Words : nullptr);
    if (A.Currency)
        Bind(Currency, On ? A.Currency : nullptr);
}

} // namespace

TvkSZMTorzstokeChapterBase::TvkSZMTorzstokeChapterBase(const TSZMTorzstokeTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    if (Texts.Kind == TSZMTorzstokeTexts::Ec)
        BuildEc();
    else
        BuildKft(Texts.Kind == TSZMTorzstokeTexts::EgyszKft);
    // The edits exist only after the build, so the callback is attached here. All three figures
    // fields share one callback, which tells them apart by the sender.
    for (const TSZMAmountEdits &A : Amounts)
        if (A.Figures)
            A.Figures->SetOnChange(TNotifyEvent(this, &TvkSZMTorzstokeChapterBase::FiguresChanged));
}

// Lays out the Kft and the one-member Kft, which differ only in wording. The lambdas place their
// controls at the current Y and then move it down, so the order of the calls is the order on the
// page.
void TvkSZMTorzstokeChapterBase::BuildKft(bool OneMember)
{
    const int NW = 16;
    int Y = 0;
    // Three fixed columns with gaps of 6: figures from 16 to 166, words from 172 to 552, currency
    // from 558 to 648, which stays within the 666 of the chapter.
    auto AmountLine = [&](TSZMAmountEdits &A) {
        A.Figures = Figures(this, NW, Y, 150);
        A.Words = PlainEdit(this, NW + 156, Y, 380, u"Az összeg betűvel"_s);
        A.Currency = PlainEdit(this, NW + 542, Y, 90, u"A pénznem rövidítése"_s);
        Y += 32;
    };
    // A null number gives an unnumbered line, used for the sub-points a) to c).
    auto Caption = [&](const char16_t *No, const QString &Text, const QStringList &Info, int Left) {
        if (No)
            Label(this, S(No), 0, Y, NW);
        TvkLabel *L = Label(this, Text, Left, Y, Info.isEmpty() ? 0 : 0);
        // The info mark goes just behind the text, so it needs the right edge of the finished
        // label.
        if (!Info.isEmpty())
            Infos.append(szmkit::Info(this, Info, L->geometry().right() + 4, Y + 2));
        Y += 22;
        return L;
    };
    // The texts differ in length, so Y moves by the height the label ended up with plus 6, not by
    // a fixed step.
    auto Paragraph = [&](const char16_t *No, const char16_t *Text) {
        if (No)
            Label(this, S(No), 0, Y, NW);
        TvkLabel *L = Label(this, S(Text), NW, Y, CWidth - NW - 10, false, true);
        // A page may end before each paragraph.
        L->GetPrintSettings()->SetMightBreakBefore(true);
        Y += L->height() + 6;
        return L;
    };
    const QStringList AmountInfo = {u"Az összeget számmal és betűvel, a "_s, u"pénznemet rövidítéssel kiírva kell megadni. "_s};
    Caption(u"1. ", u"A társaság törzstőkéjének összege "_s,
            {u"Kitöltése kötelező.Az összeget számmal és betűvel, "_s, u"a pénznemet rövidítéssel kiírva kell megadni. "_s},
            NW);
    // The index carries the meaning: 0 is the capital, 1 the cash and 2 the non-cash amount.
    // AssignControls binds by these numbers, so both layouts must fill them alike.
    AmountLine(Amounts[0]);
    TvkLabel *Composition = Caption(u"2. ", S(OneMember ? SÖsszetételTag : SÖsszetételTagok),
                                    {u"A vagyoni hozzájárulás fajtájától függően kell kitölteni. "_s}, NW);
    Composition->GetPrintSettings()->SetMightBreakBefore(true);
    Caption(nullptr, u"a) Pénzbeli vagyon hozzájárulás összege "_s, AmountInfo, NW);
    AmountLine(Amounts[1]);
    Caption(nullptr, u"b) Nem pénzbeli vagyoni hozzájárulás összege "_s, AmountInfo, NW);
    AmountLine(Amounts[2]);
    Caption(nullptr, u"c) A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében "_s,
            {u"Az V. pont 2. alpont b) pontja kitöltése esetén "_s, u"kötelezően kitöltendő, százalékos adattal megadva. "_s},
            NW);
    // The percentage stays out of Amounts because it has no words to follow it; it has a change
    // callback of its own.
    vkNumEditSzázalék = Figures(this, NW, Y, 100);
    vkNumEditSzázalék->setToolTip(u"Százalékos adattal megadva"_s);
    vkNumEditSzázalék->SetDecimalPointAllowed(true);
    vkNumEditSzázalék->SetOnChange(TNotifyEvent(this, &TvkSZMTorzstokeChapterBase::PercentChanged));
    lblSzázalék = Label(this, u"% "_s, NW + 104, Y + 4);
    // The field starts empty, and a lone % sign should not be printed. PercentChanged switches
    // this on once there is a value.
    lblSzázalék->GetPrintSettings()->SetPrintable(false);
    Y += 34;
    Paragraph(u"3. ", SNyereségbőlFizet);
    Paragraph(nullptr, SHatáridő);
    Paragraph(u"4. ", OneMember ? SNemPénzbeliAlapító : SNemPénzbeliTagok);
    Paragraph(u"5. ", OneMember ? SBejelentésTag : SBejelentésTagok);
    // Y has passed the last paragraph by now and so is the full height.
    resize(CWidth, Y);
}

// The Ec text reads as running sentences with fields inside them, so most controls are placed
// after the one before, not in columns. Each must therefore be created before its right neighbour.
void TvkSZMTorzstokeChapterBase::BuildEc()
{
    const int NW = 45;
    int Y = 0;
    // Labels sit 4 pixels lower than the edits of the same line, to bring their texts level.
    auto Line = [&](int X, const QString &Text) { return Label(this, Text, X, Y + 4); };
    // QRect::right() is the last pixel inside, so 5 more leaves a gap of 4: an edit at 100 with
    // width 130 ends at 229, and the next control starts at 234.
    auto Right = [](QWidget *W) { return W->geometry().right() + 5; };
    // Ft and forint fix the currency: no currency edits.
    Label(this, u"5.1."_s, 0, Y + 4, NW);
    TvkLabel *L = Line(NW, u"A társaság jegyzett tőkéje"_s);
    Amounts[0].Figures = Figures(this, Right(L), Y, 130);
    L = Line(Right(Amounts[0].Figures), u"Ft"_s);
    L = Line(Right(L), u"azaz "_s);
    Y += 30;
    Amounts[0].Words = PlainEdit(this, NW, Y, 420, u"Az összeg betűvel"_s);
    Line(NW + 426, u"forint, amely"_s);
    Y += 32;
    L = Line(NW, u"a)"_s);
    Amounts[1].Figures = Figures(this, Right(L), Y, 130);
    L = Line(Right(Amounts[1].Figures), u"Ft, azaz"_s);
    Amounts[1].Words = PlainEdit(this, Right(L), Y, 300, u"Az összeg betűvel"_s);
    Y += 30;
    L = Line(NW + 20, u"forint készpénzből áll,"_s);
    L = Line(Right(L), u"amely a jegyzett tőke"_s);
    // Here the percentage is that of the cash part. Its % label is not kept in lblSzázalék and no
    // change callback is set, so it is printed whether or not the field is filled.
    vkNumEditSzázalék = Figures(this, Right(L), Y, 70);
    vkNumEditSzázalék->setToolTip(u"Százalékos adattal megadva"_s);
    vkNumEditSzázalék->SetDecimalPointAllowed(true);
    Line(Right(vkNumEditSzázalék), u"%-a"_s);
    Y += 32;
    L = Line(NW, u"b)"_s);
    Amounts[2].Figures = Figures(this, Right(L), Y, 130);
    L = Line(Right(Amounts[2].Figures), u"Ft, azaz"_s);
    Amounts[2].Words = PlainEdit(this, Right(L), Y, 300, u"Az összeg betűvel"_s);
    Y += 30;
    L = Line(NW + 20, u"forint nem pénzbeli"_s);
    Line(Right(L), u"hozzájárulásból áll."_s);
    Y += 26;
    TvkLabel *Fixed = Label(this, u"A pénzbeli és a nem pénzbeli hozzájárulást az alapításkor rendelkezésre kell bocsátani. "_s,
                            NW, Y, CWidth - NW - 10, false, true);
    Y += Fixed->height() + 8;
    Label(this, u"5.2."_s, 0, Y, NW);
    Label(this, u"Osztalékelőleg fizetésére"_s, NW, Y);
    Y += 22;
    // The group must exist before the options, since each joins it when created. The model is
    // bound to the group, not to the single options.
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    auto Option = [&](const QString &Caption, const QString &Value) {
        auto *C = new TvkCheckText(this);
        QFont Font(u"Times New Roman"_s);
        Font.setPixelSize(CPixelSize);
        C->setFont(Font);
        C->setGeometry(NW, Y, 400, 22);
        C->SetCaption(Caption);
        C->SetTxtChecked(Value);
        C->SetCheckTextGroup(vkCheckTextGroup1);
        Y += 24;
        return C;
    };
    // Caption and stored value are passed separately: the first value has no full stop, the second
    // has one. They are data and must not be evened out.
    vkCheckText1 = Option(u"sor kerülhet."_s, u"sor kerülhet"_s);
    vkCheckText2 = Option(u"nem kerülhet sor."_s, u"nem kerülhet sor."_s);
    resize(CWidth, Y + 4);
}

void TvkSZMTorzstokeChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Null for a null handler and also for a component of another type; the chapter then stays
    // unbound.
    FTársaságVagyona = Value ? dynamic_cast<TTársaságVagyona *>(Value->GetComponent()) : nullptr;
}

void TvkSZMTorzstokeChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    TTársaságVagyona *V = FTársaságVagyona;
    // Without a model FAssigned stays false too, so typed figures do not fill the words.
    if (!V)
        return;
    BindAmount(Amounts[0], V->Összeg, V->Szövegesen, V->Pénznem, true);
    // Either contribution can be absent from the model; its edits then simply stay unbound.
    if (TTársaságVagyonaHozzájárulás *K = V->Készpénz)
        BindAmount(Amounts[1], K->Összeg, K->Szövegesen, K->Pénznem, true);
    if (TTársaságVagyonaHozzájárulás *N = V->NemPénzbeliHozzájárulás)
        BindAmount(Amounts[2], N->Összeg, N->Szövegesen, N->Pénznem, true);
    // The Kft states the non-cash share, the Ec the cash share.
    TTársaságVagyonaHozzájárulás *Share = FTexts.Kind == TSZMTorzstokeTexts::Ec ? V->Készpénz : V->NemPénzbeliHozzájárulás;
    if (Share)
        Bind(Share->TörzstőkeSzázalék, vkNumEditSzázalék);
    // Only the Ec layout creates the group, so this is skipped for both Kft forms.
    if (vkCheckTextGroup1 && V->Osztalékelőleg)
        Bind(V->Osztalékelőleg->Érték, vkCheckTextGroup1);
    // From here on, changes are the user's: loading never rewrites the words.
    FAssigned = true;
    // Binding may have filled the percentage, so the % sign is brought in line with it. The sender
    // is not used, hence null.
    PercentChanged(nullptr);
}

void TvkSZMTorzstokeChapterBase::UnassignControls()
{
    // Comes first, so that changes to the figures during the release do not rewrite the words.
    FAssigned = false;
    if (TTársaságVagyona *V = FTársaságVagyona) {
        if (vkCheckTextGroup1 && V->Osztalékelőleg)
            Bind(V->Osztalékelőleg->Érték, nullptr);
        // Looks at both contributions and releases only the percentage that is bound to this edit.
        // That works for each kind without asking which, and leaves a percentage bound to another
        // control untouched.
        for (TTársaságVagyonaHozzájárulás *H : {V->Készpénz, V->NemPénzbeliHozzájárulás})
            if (H && H->TörzstőkeSzázalék && H->TörzstőkeSzázalék->GetXMLInputControl() == vkNumEditSzázalék)
                H->TörzstőkeSzázalék->SetXMLInputControl(nullptr);
        if (TTársaságVagyonaHozzájárulás *N = V->NemPénzbeliHozzájárulás)
            BindAmount(Amounts[2], N->Összeg, N->Szövegesen, N->Pénznem, false);
        if (TTársaságVagyonaHozzájárulás *K = V->Készpénz)
            BindAmount(Amounts[1], K->Összeg, K->Szövegesen, K->Pénznem, false);
        BindAmount(Amounts[0], V->Összeg, V->Szövegesen, V->Pénznem, false);
    }
    // The base goes last here because it went first in AssignControls.
    TvkStripe::UnassignControls();
}

void TvkSZMTorzstokeChapterBase::FiguresChanged(vk::Object *Sender)
{
    if (!FAssigned)
        return;
    // Sender is a vk::Object pointer, so the edit is cast to the same base before comparing. Only
    // the matching pair is filled: a change in the cash figures leaves the words of the capital
    // alone.
    for (const TSZMAmountEdits &A : Amounts)
        if (A.Figures && static_cast<vk::Object *>(A.Figures) == Sender)
            FillNumberInWords(A.Figures, A.Words);
}

void TvkSZMTorzstokeChapterBase::PercentChanged(vk::Object *)
{
    // Text made up of only spaces counts as empty, so "%" is not printed after it. The Ec has no
    // such label, and AssignControls calls this for it as well, hence the test.
    if (lblSzázalék)
        lblSzázalék->GetPrintSettings()->SetPrintable(!TrimSpacesAndControls(vkNumEditSzázalék->GetText()).isEmpty());
}

TvkSZM_tarsasag_torzstokeje_kft::TvkSZM_tarsasag_torzstokeje_kft(QWidget *Parent)
    : TvkSZMTorzstokeChapterBase(CKft, Parent)
{
}
// Uses the same layout as the Kft, with the wording for a single member.
TvkSZM_tarsasag_torzstokeje_egysz_kft::TvkSZM_tarsasag_torzstokeje_egysz_kft(QWidget *Parent)
    : TvkSZMTorzstokeChapterBase(CEgyszKft, Parent)
{
}
// The only kind that goes through BuildEc, and so the only one with the dividend-advance options
// and without currency edits.
TvkSZM_tarsasag_torzstokeje_ec::TvkSZM_tarsasag_torzstokeje_ec(QWidget *Parent)
    : TvkSZMTorzstokeChapterBase(CEc, Parent)
{
}
