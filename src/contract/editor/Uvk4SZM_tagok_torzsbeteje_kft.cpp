/*
 * Edits the members' capital contributions: a chapter holds one row per member, and a row holds a
 * nested container of non-cash items. The lists go down through SetNodeHandler, then
 * AssignControls binds the edits at each level, and UnassignControls releases them in reverse.
 * Small rules keep fields in step, such as amounts written out in words and choices that exclude
 * each other. They run only while FAssigned is set, so that loading a document does not alter it.
 * A TSZMTorzsbetetTexts table adapts rows and items to the form of company.
 */
#include "Uvk4SZM_tagok_torzsbeteje_kft.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4NamePickerBase.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_NamePickerCommon.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"

#include "platform/widgets/ModalRunner.h"

#include <QFontMetrics>
#include <QPushButton>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

// Makes a function without parameters out of a row class, so that its address can stand in the
// NonCashRow field and the class is fetched when a row is built.
template <class T>
TvkStripeClass ClassOf()
{
    return StripeClassOf<T>();
}

constexpr int CRowWidth = 666;
constexpr int CTextRight = CRowWidth - 24; // the add and delete buttons take the right edge
// The non-cash items stand indented in their row, their own buttons at their right edge.
constexpr int CItemLeft = 32;
// 642 - 32 = 610 pixels, of which the item's text may use 586, because its buttons need the last
// 24.
constexpr int CItemWidth = CTextRight - CItemLeft;
constexpr int CItemTextRight = CItemWidth - 24;

// --- texts of the contribution row
constexpr char16_t STag[] = u" tag";
// The picker button's text; STag is the word that follows the name in the sentence.
constexpr char16_t STagGomb[] = u"tag";
constexpr char16_t SMegjelölés[] =
    u"(a tag nevének vagy elnevezésének megjelölése) törzsbetétje, törzsbetétjének mértéke, összetétele: ";
constexpr char16_t SPont1[] = u"A tag törzsbetétjének mértéke ";
constexpr char16_t SPont2[] = u"A tag törzsbetétjének összetétele ";
constexpr char16_t SPénzbeli[] = u"a) Pénzbeli vagyon betét összege ";
constexpr char16_t SCégbejegyzésigNo[] = u"aa) ";
constexpr char16_t SCégbejegyzésig[] = u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege ";
constexpr char16_t SBefizetésNo[] = u"ab) ";
constexpr char16_t SBefizetés[] = u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti ";
constexpr char16_t SFelsorolásjel[] = u"- ";
constexpr char16_t SHázipénztár[] = u"a társaság házipénztárába. ";
constexpr char16_t SHatáridőNo[] = u"ac) ";
constexpr char16_t SHatáridő[] =
    u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő befizetésének határideje.";
constexpr char16_t SNemPénzbeli[] = u"b) Nem pénzbeli vagyoni hozzájárulás ";

const QStringList IÖsszeg = {u"Az összeget számmal és betűvel, a "_s, u"pénznemet rövidítéssel kiírva kell megadni. "_s};
const QStringList IÖsszetétel = {u"A törzsbetét összetételétől függően kitöltendő. "_s};
const QStringList IPénzbeli = {u"Pénzbeli vagyoni betét estén kötelezően kitöltendő, "_s,
                               u"az összeget számmal és betűvel, a pénznemet "_s, u"rövidítéssel kell megadni. "_s};
const QStringList IValamelyik = {u"Valamelyik kötelezően jelölendő "_s};
const QStringList IHatáridő = { // ours
    u"Kitöltése kötelező, ha a cégbejegyzésig szolgáltatandó "_s, u"pénzbeli betét kevesebb a pénzbeli vagyoni betétnél. "_s,
    u"Naptári nap szerint kell megadni; az időpont nem lehet "_s, u"későbbi a törzstőkéről szóló fejezetben a pénzbeli "_s,
    u"hozzájárulás teljesítésére meghatározott határidőnél. "_s};
const QStringList INemPénzbeli = {u"Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. "_s};

// --- texts of a non-cash item
constexpr char16_t SMegnevezése[] = u") megnevezése ";
// The item texts begin with the bracket because UpdateSorszám puts the letters in front: "bb" and
// this make "bb) értéke ".
constexpr char16_t SÉrtéke[] = u") értéke ";
constexpr char16_t SMód[] = u") A tag a nem pénzbeli vagyoni hozzájárulást ";
constexpr char16_t SBocsátja[] = u"bocsátja a társaság rendelkezésére ";
constexpr char16_t SIg[] = u"-ig. ";
const QStringList INaptáriNap = {u"Naptári nap szerint meghatározandó, azonban az időpont "_s,
                                 u"nem lehet a cégbejegyzéstől számított három évet meghaladó. "_s};

// Point numbers are null because a numbered row builds its own from the entry's number. Three
// letters per item match the three lines: description, value and provision.
const TSZMTorzsbetetTexts CKft = {true,  nullptr, nullptr, u"a társaság pénzforgalmi számlájára", true, 3,
                                  &ClassOf<TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli>};

QFont ChapterFont()
{
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    return Font;
}

// The hint is the tool tip; the narrow edits carry no caption of their own.
TvkEdit *PlainEdit(QWidget *Parent, int Left, int Top, int Width, const QString &Hint)
{
    auto *E = new TvkEdit(Parent);
    E->setFont(ChapterFont());
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    E->setToolTip(Hint);
    return E;
}

// One amount line from Left to Right: figures, words and currency.
TSZMTorzsbetetAmount AmountLine(QWidget *Parent, int Left, int Top, int Right = CTextRight)
{
    TSZMTorzsbetetAmount A;
    A.Figures = new TvkNumEdit(Parent);
    A.Figures->setFont(ChapterFont());
    A.Figures->setGeometry(Left, Top, 150, TvkEdit::CDefaultHeight);
    A.Figures->setToolTip(u"Az összeg számmal"_s);
    // The words get the space the other two leave. From 16 to 642 the figures take 16 to 166, the
    // currency the last 90 from 552, and the words start at 172 with a width of 374, which leaves
    // 6 pixels on either side.
    const int WordsLeft = Left + 156;
    const int CurrencyWidth = 90;
    A.Words = PlainEdit(Parent, WordsLeft, Top, Right - CurrencyWidth - 6 - WordsLeft, u"Az összeg betűvel"_s);
    A.Currency = PlainEdit(Parent, Right - CurrencyWidth, Top, CurrencyWidth, u"A pénznem rövidítése"_s);
    return A;
}

// One function for both directions, so that the same three elements are released as were bound:
// with On false they get a null control.
void BindAmount(const TSZMTorzsbetetAmount &A, IvkXMLHandlerComponent *Figures, IvkXMLHandlerComponent *Words,
                IvkXMLHandlerComponent *Currency, bool On)
{
    Bind(Figures, On ? A.Figures : nullptr);
    Bind(Words, On ? A.Words : nullptr);
    Bind(Currency, On ? A.Currency : nullptr);
}

// A check text with its own "- " label in front, not numbered.
TvkCheckText *Option(QWidget *Parent, TvkCheckTextGroup *Group, const QString &Caption, const QString &Value, int Left,
                     int Top, int Width)
{
    Label(Parent, S(SFelsorolásjel), Left, Top + 2);
    auto *C = new TvkCheckText(Parent);
    C->setFont(ChapterFont());
    C->setGeometry(Left + 14, Top, Width, 22);
    C->SetNumbered(false);
    C->SetCaption(Caption);
    // Value is kept apart from the caption: the account option shows a phrase from the text table
    // but is given "számla" for its ticked state.
    C->SetTxtChecked(Value);
    C->SetCheckTextGroup(Group);
    return C;
}

// Measures the text in the label's own font and adds 2 pixels; the height stays. The caption has
// to be set before the call.
void FitWidth(TvkLabel *L)
{
    L->resize(QFontMetrics(L->font()).horizontalAdvance(L->text()) + 2, L->height());
}

// The caption follows its number; the icon sits 3 pixels right of the caption.
void Follow(TvkLabel *Number, TvkLabel *Caption, TvkInfo *Icon)
{
    // The order matters: the caption's place depends on the number's new width, and the icon's
    // place on where the caption then ends.
    FitWidth(Number);
    Caption->move(Number->geometry().right() + 1, Caption->y());
    if (Icon)
        Icon->move(Caption->geometry().right() + 1 + 3, Icon->y());
}

} // namespace

// --- a non-cash item

TvkSZMTorzsbetetNemPenzbeliRowBase::TvkSZMTorzsbetetNemPenzbeliRowBase(const TSZMTorzsbetetTexts &Texts,
                                                                       QWidget *Parent)
    : TvkRepeatStripe(Parent), FTexts(Texts)
{
    const int Left = 0;
    int Y = 2;
    // The letters ba, bb and bc fit a first item; UpdateSorszám replaces them when the item's
    // place in the list is known.
    lblMegnevezés = Label(this, u"ba"_s + S(SMegnevezése), Left, Y + 4);
    vkMemoMegnevezés = Memo(this, lblMegnevezés->geometry().right() + 4, Y + 2, 0);
    vkMemoMegnevezés->resize(CItemTextRight - vkMemoMegnevezés->x(), vkMemoMegnevezés->height());
    Y += 32;
    lblÉrték = Label(this, u"bb"_s + S(SÉrtéke), Left, Y);
    // The order in Infos is relied on later: UpdateSorszám moves entry 0 with the value line and
    // entry 1 with the provision line.
    Infos.append(Info(this, IÖsszeg, lblÉrték->geometry().right() + 4, Y + 2));
    Y += 22;
    Érték = AmountLine(this, Left, Y, CItemTextRight);
    // Connected in the constructor, so it also fires while values are loaded; ValueChanged tests
    // FAssigned for that reason.
    Érték.Figures->SetOnChange(TNotifyEvent(this, &TvkSZMTorzsbetetNemPenzbeliRowBase::ValueChanged));
    Y += 32;
    // The provision controls exist only with this flag. The binding methods test the same flag,
    // UpdateSorszám tests lblMód, and ModeChanged and DateChanged are connected nowhere else.
    if (Texts.ProvisionLine) {
        lblMód = Label(this, u"bc"_s + S(SMód), Left, Y);
        Infos.append(Info(this, IValamelyik, lblMód->geometry().right() + 4, Y + 2));
        Y += 24;
        vkCheckTextGroupMód = new TvkCheckTextGroup(this);
        vkCheckTextAlapításkor =
            Option(this, vkCheckTextGroupMód, u"alapításkor"_s, u"alapításkor"_s, Left + 24, Y, 300);
        Y += 24;
        vkCheckTextBejegyzésUtán = Option(this, vkCheckTextGroupMód, u"cégbejegyzést követően"_s,
                                          u"cégbejegyzést követően"_s, Left + 24, Y, 300);
        Y += 26;
        TvkLabel *L = Label(this, S(SBocsátja), Left + 24, Y + 4);
        vkEditIdeje = PlainEdit(this, L->geometry().right() + 4, Y, 140, u"A rendelkezésre bocsátás napja"_s);
        L = Label(this, S(SIg), vkEditIdeje->geometry().right() + 3, Y + 4);
        Infos.append(Info(this, INaptáriNap, L->geometry().right() + 4, Y + 6));
        Y += 32;
        vkCheckTextGroupMód->SetNumberingPostFix(QString());
        for (TvkCheckText *C : {vkCheckTextAlapításkor, vkCheckTextBejegyzésUtán})
            C->OnCheckChanged = TNotifyEvent(this, &TvkSZMTorzsbetetNemPenzbeliRowBase::ModeChanged);
        vkEditIdeje->SetOnChange(TNotifyEvent(this, &TvkSZMTorzsbetetNemPenzbeliRowBase::DateChanged));
    }
    // Y has grown with the lines actually built, so an item without the provision line is lower.
    resize(CItemWidth, Y + 2);
}

void TvkSZMTorzsbetetNemPenzbeliRowBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Item = dynamic_cast<TAlrovat_TagokTörzsbetétjeNemPénzbeliHozzájárulás *>(Value->GetComponent()))
            A = Item;
}

// Works on the item taken in SetNodeHandler; without one, no edit is bound. The provision elements
// are bound only if their controls were created.
void TvkSZMTorzsbetetNemPenzbeliRowBase::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (A) {
        Bind(A->Megnevezés, vkMemoMegnevezés);
        BindAmount(Érték, A->Érték, A->Szövegesen, A->Pénznem, true);
        if (FTexts.ProvisionLine) {
            Bind(A->RendelkezésreBocsátásMódja, vkCheckTextGroupMód);
            Bind(A->RendelkezésreBocsátásIdeje, vkEditIdeje);
        }
    }
    UpdateSorszám();
    // From here on, changes are the user's: loading never runs the rules.
    FAssigned = true;
}

// FAssigned goes off before anything is detached, so a change caused by releasing an edit cannot
// set off a rule.
void TvkSZMTorzsbetetNemPenzbeliRowBase::UnassignControls()
{
    FAssigned = false;
    if (A) {
        if (FTexts.ProvisionLine) {
            Bind(A->RendelkezésreBocsátásIdeje, nullptr);
            Bind(A->RendelkezésreBocsátásMódja, nullptr);
        }
        BindAmount(Érték, A->Érték, A->Szövegesen, A->Pénznem, false);
        Bind(A->Megnevezés, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

// Letters the item's lines so that they run on from one item to the next. An item not yet given to
// the row keeps the constructor's captions.
void TvkSZMTorzsbetetNemPenzbeliRowBase::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (!A)
        return;
    auto *List = dynamic_cast<TFelsorolásBase *>(A->ParentNode() ? A->ParentNode()->GetComponent() : nullptr);
    int N = 1;
    // A list with a single item is lettered from the start whatever number is stored, as N stays
    // 1.
    if (List && List->AlrovatCount() > 1) {
        // toInt gives 0 for missing or unreadable text, and then the item's position in the list
        // is used instead.
        const int Stored = A->Sorszám ? A->Sorszám->GetXMLNode().peekText().trimmed().toInt() : 0;
        N = Stored > 0 ? Stored : static_cast<int>(List->Alrovatok().indexOf(A)) + 1;
    }
    const int K = FTexts.LettersPerItem;
    const auto Letter = [&](int I) { return u"b"_s + IntToItemLetters(K * N - (K - I)); };
    lblMegnevezés->SetCaption(Letter(1) + S(SMegnevezése));
    FitWidth(lblMegnevezés);
    const int MemoLeft = lblMegnevezés->geometry().right() + 4;
    // The memo starts after the new caption and gives up or gains width, so its right edge stays
    // at 586.
    vkMemoMegnevezés->setGeometry(MemoLeft, vkMemoMegnevezés->y(), CItemTextRight - MemoLeft, vkMemoMegnevezés->height());
    lblÉrték->SetCaption(Letter(2) + S(SÉrtéke));
    FitWidth(lblÉrték);
    if (!Infos.isEmpty())
        Infos[0]->move(lblÉrték->geometry().right() + 1 + 3, Infos[0]->y());
    if (lblMód) {
        lblMód->SetCaption(Letter(3) + S(SMód));
        FitWidth(lblMód);
        Infos[1]->move(lblMód->geometry().right() + 1 + 3, Infos[1]->y());
    }
}

// Writes the amount out in words after a user's change. Without the FAssigned test, loading the
// figures would replace the words stored in the document.
void TvkSZMTorzsbetetNemPenzbeliRowBase::ValueChanged(vk::Object *)
{
    if (FAssigned)
        FillNumberInWords(Érték.Figures, Érték.Words);
}

// Clearing the date cannot start a loop with DateChanged, because that ignores an empty date.
void TvkSZMTorzsbetetNemPenzbeliRowBase::ModeChanged(vk::Object *Sender)
{
    // Provided at the founding: no date.
    if (FAssigned && Sender == static_cast<vk::Object *>(vkCheckTextAlapításkor) && vkCheckTextAlapításkor->Checked() &&
        !vkEditIdeje->GetText().isEmpty())
        vkEditIdeje->SetText(QString());
}

// Spaces and control characters alone do not count as a date. The tick set here comes back to
// ModeChanged with another sender, which leaves the date alone.
void TvkSZMTorzsbetetNemPenzbeliRowBase::DateChanged(vk::Object *)
{
    // A date means provision after registration.
    if (FAssigned && !TrimSpacesAndControls(vkEditIdeje->GetText()).isEmpty() && !vkCheckTextBejegyzésUtán->Checked())
        vkCheckTextBejegyzésUtán->SetChecked(true);
}

TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli::TvkSZMRS_tagok_torzsbeteje_kft_nem_penzbeli(QWidget *Parent)
    : TvkSZMTorzsbetetNemPenzbeliRowBase(CKft, Parent)
{
}

// --- a member's contribution

TvkSZMTorzsbetetRowBase::TvkSZMTorzsbetetRowBase(const TSZMTorzsbetetTexts &Texts, QWidget *Parent)
    : TvkRepeatStripe(Parent), FTexts(Texts)
{
    // Y runs down the whole row; the captions that wrap add their real height, so the lines after
    // them move with the text.
    int Y = 2;
    // The heading: number, name, " tag" and the picker button, then the rest of the sentence.
    lblSzám = Label(this, Texts.Numbered ? u"1. "_s : QString(), 0, Y + 4);
    // Without a heading number the name starts at the left edge.
    vkMemoNév = Memo(this, Texts.Numbered ? lblSzám->geometry().right() + 1 : 0, Y + 2, 0);
    vkMemoNév->resize(420, vkMemoNév->height());
    lblTag = Label(this, S(STag), vkMemoNév->geometry().right() + 3, Y + 4);
    Button1 = new QPushButton(S(STagGomb), this);
    Button1->setGeometry(lblTag->geometry().right() + 6, Y + 1, 40, 25);
    Y += 32;
    TvkLabel *L = Label(this, S(SMegjelölés), 0, Y, CTextRight, false, true);
    Y += L->height() + 6;

    // A numbered row starts with 1.1. and 1.2. and gets its real numbers in UpdateSorszám;
    // otherwise the table's numbers stay for good.
    lblPont1Szám = Label(this, Texts.Numbered ? u"1.1. "_s : S(Texts.Pont1No), 0, Y);
    lblPont1 = Label(this, S(SPont1), lblPont1Szám->geometry().right() + 1, Y);
    vkInfoPont1 = Info(this, IÖsszeg, lblPont1->geometry().right() + 4, Y + 2);
    Y += 22;
    Összeg = AmountLine(this, 16, Y);
    Y += 32;
    lblPont2Szám = Label(this, Texts.Numbered ? u"1.2. "_s : S(Texts.Pont2No), 0, Y);
    lblPont2 = Label(this, S(SPont2), lblPont2Szám->geometry().right() + 1, Y);
    vkInfoPont2 = Info(this, IÖsszetétel, lblPont2->geometry().right() + 4, Y + 2);
    Y += 24;

    const int Left = 16;
    L = Label(this, S(SPénzbeli), Left, Y);
    Info(this, IPénzbeli, L->geometry().right() + 4, Y + 2);
    Y += 22;
    Készpénz = AmountLine(this, Left + 16, Y);
    Y += 32;
    L = Label(this, S(SCégbejegyzésigNo), Left + 16, Y);
    L = Label(this, S(SCégbejegyzésig), L->geometry().right() + 1, Y);
    Y += 22;
    Cégbejegyzésig = AmountLine(this, Left + 32, Y);
    Y += 32;
    L = Label(this, S(SBefizetésNo), Left + 16, Y);
    // The wrapped text is made to end at 602, whatever the width of "ab) ", which keeps it clear
    // of the icon at 642 - 18 = 624.
    L = Label(this, S(SBefizetés), L->geometry().right() + 1, Y, CTextRight - 40 - L->geometry().right(), false, true);
    Info(this, IValamelyik, CTextRight - 18, Y + 2);
    Y += L->height() + 4;
    // Two groups of one: each place is its own element.
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    // The wording comes from the table, while the ticked text "számla" is the same for both forms.
    vkCheckTextSzámla = Option(this, vkCheckTextGroup1, S(Texts.SzámlaCaption), u"számla"_s, Left + 32, Y, 400);
    Y += 24;
    vkCheckTextGroup2 = new TvkCheckTextGroup(this);
    vkCheckTextHázipénztár = Option(this, vkCheckTextGroup2, S(SHázipénztár), u"házipénztár"_s, Left + 32, Y, 400);
    Y += 26;
    L = Label(this, S(SHatáridőNo), Left + 16, Y);
    L = Label(this, S(SHatáridő), L->geometry().right() + 1, Y, CTextRight - 40 - L->geometry().right(), false, true);
    Info(this, IHatáridő, CTextRight - 18, Y + 2);
    Y += L->height() + 4;
    vkEditHatáridő = PlainEdit(this, Left + 32, Y, 200, u"A befizetés határideje"_s);
    Y += 32;
    L = Label(this, S(SNemPénzbeli), Left, Y);
    Info(this, INemPénzbeli, L->geometry().right() + 4, Y + 2);
    Y += 24;

    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    // The table must name a class derived from TvkRepeatStripe, since the result of the cast is
    // used without a test.
    auto *First = dynamic_cast<TvkRepeatStripe *>(Texts.NonCashRow()->Create());
    First->setObjectName(QString());
    // The container starts with the height of one item, and that height then decides how tall the
    // whole row is.
    vkRepeatStripeContainer1->setGeometry(CItemLeft, Y, CItemWidth, First->height());
    First->resize(vkRepeatStripeContainer1->width(), First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    Y += vkRepeatStripeContainer1->height() + 8;
    resize(CRowWidth, Y);

    // The three amounts share one handler, which finds out from the sender which figures have
    // changed.
    for (TSZMTorzsbetetAmount *A : {&Összeg, &Készpénz, &Cégbejegyzésig})
        A->Figures->SetOnChange(TNotifyEvent(this, &TvkSZMTorzsbetetRowBase::ValueChanged));
    for (TvkCheckText *C : {vkCheckTextSzámla, vkCheckTextHázipénztár})
        C->OnCheckChanged = TNotifyEvent(this, &TvkSZMTorzsbetetRowBase::PlaceChanged);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

// Stores the entry and passes its non-cash list to the nested container; the items are bound in
// AssignControls. A null value or a foreign component returns early and leaves FEntry as it was.
void TvkSZMTorzsbetetRowBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    auto *Entry = Value ? dynamic_cast<TAlrovat_TagokTörzsbetétje *>(Value->GetComponent()) : nullptr;
    if (!Entry)
        return;
    FEntry = Entry;
    if (Entry->NemPénzbeliHozzájárulás)
        vkRepeatStripeContainer1->SetFelsorolás(Entry->NemPénzbeliHozzájárulás);
}

// The cash part and the non-cash list are each optional in the entry; if one is missing, its
// controls stay unbound and the rest works as usual.
void TvkSZMTorzsbetetRowBase::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (TAlrovat_TagokTörzsbetétje *E = FEntry) {
        Bind(E->Név, vkMemoNév);
        BindAmount(Összeg, E->Összeg, E->Szövegesen, E->Pénznem, true);
        if (TTagokTörzsbetétjeKészpénz *K = E->Készpénz) {
            BindAmount(Készpénz, K->Összeg, K->Szövegesen, K->Pénznem, true);
            BindAmount(Cégbejegyzésig, K->CégbejegyzésigSzolgáltatandóÖsszeg, K->CégbejegyzésigSzolgáltatandóSzövegesen,
                       K->CégbejegyzésigSzolgáltatandóPénznem, true);
            Bind(K->SzolgáltatásMódja1, vkCheckTextGroup1);
            Bind(K->SzolgáltatásMódja2, vkCheckTextGroup2);
            Bind(K->RendelkezésreBocsátásIdeje, vkEditHatáridő);
        }
        if (E->NemPénzbeliHozzájárulás)
            vkRepeatStripeContainer1->AssignControls();
    }
    UpdateSorszám();
    // From here on, changes are the user's: loading never runs the rules.
    FAssigned = true;
}

// The reverse of AssignControls, with FAssigned switched off first so that no rule runs while the
// edits are being released.
void TvkSZMTorzsbetetRowBase::UnassignControls()
{
    FAssigned = false;
    if (TAlrovat_TagokTörzsbetétje *E = FEntry) {
        // The nested items are released one by one before the row's own edits.
        for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
            Row->UnassignControls();
        if (TTagokTörzsbetétjeKészpénz *K = E->Készpénz) {
            Bind(K->RendelkezésreBocsátásIdeje, nullptr);
            Bind(K->SzolgáltatásMódja2, nullptr);
            Bind(K->SzolgáltatásMódja1, nullptr);
            BindAmount(Cégbejegyzésig, K->CégbejegyzésigSzolgáltatandóÖsszeg, K->CégbejegyzésigSzolgáltatandóSzövegesen,
                       K->CégbejegyzésigSzolgáltatandóPénznem, false);
            BindAmount(Készpénz, K->Összeg, K->Szövegesen, K->Pénznem, false);
        }
        BindAmount(Összeg, E->Összeg, E->Szövegesen, E->Pénznem, false);
        Bind(E->Név, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

// For an entry numbered 2 the heading reads "2. " and the two points "2.1. " and "2.2. ".
// Unnumbered rows keep the captions from their table.
void TvkSZMTorzsbetetRowBase::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (!FTexts.Numbered || !FEntry)
        return;
    const QString N = FEntry->Sorszám ? FEntry->Sorszám->GetXMLNode().peekText().trimmed() : QString();
    lblSzám->SetCaption(N + u". "_s);
    // Must come before the shift is measured. The shift is taken from the name's present position:
    // if the label's right edge moves from 14 to 20 and the name stands at 15, all three widgets
    // move by 6. A second call with the same number moves them by 0.
    FitWidth(lblSzám);
    // The name, " tag" and the button follow the heading.
    const int Shift = lblSzám->geometry().right() + 1 - vkMemoNév->x();
    for (QWidget *W : std::initializer_list<QWidget *>{vkMemoNév, lblTag, Button1})
        W->move(W->x() + Shift, W->y());
    lblPont1Szám->SetCaption(N + u".1. "_s);
    // Fits the new number, then brings the caption and the info icon up behind it.
    Follow(lblPont1Szám, lblPont1, vkInfoPont1);
    lblPont2Szám->SetCaption(N + u".2. "_s);
    Follow(lblPont2Szám, lblPont2, vkInfoPont2);
}

void TvkSZMTorzsbetetRowBase::Button1Click()
{
    // The names offered come from the document this entry belongs to, so members entered in its
    // other chapters can be chosen here.
    const vk::xml::Document *Document = FEntry ? FEntry->GetXMLNode().ownerDocument() : nullptr;
    TvkSimpleNamePicker Picker(window());
    Picker.fmeMixedNameSelector->AllItems().FillFromMembers(Document, CPersonsAndFirms);
    // On any other result than Accepted the name stays as it is.
    if (vk::runModal(Picker) == QDialog::Accepted)
        vkMemoNév->SetText(Picker.fmeMixedNameSelector->GetSelectedName());
}

// Only the words next to the changed figures are rewritten; the other two amounts keep theirs.
void TvkSZMTorzsbetetRowBase::ValueChanged(vk::Object *Sender)
{
    if (!FAssigned)
        return;
    for (TSZMTorzsbetetAmount *A : {&Összeg, &Készpénz, &Cégbejegyzésig})
        if (static_cast<vk::Object *>(A->Figures) == Sender)
            FillNumberInWords(A->Figures, A->Words);
}

// The two ticks sit in separate groups, so the groups cannot exclude each other and this handler
// has to. Unticking the other one may call it again, but that sender is then unchecked and neither
// branch applies.
void TvkSZMTorzsbetetRowBase::PlaceChanged(vk::Object *Sender)
{
    // One place of payment at most: ticking one unticks the other.
    if (!FAssigned)
        return;
    if (Sender == static_cast<vk::Object *>(vkCheckTextSzámla) && vkCheckTextSzámla->Checked())
        vkCheckTextHázipénztár->SetChecked(false);
    else if (Sender == static_cast<vk::Object *>(vkCheckTextHázipénztár) && vkCheckTextHázipénztár->Checked())
        vkCheckTextSzámla->SetChecked(false);
}

// Passes the same table as the item class above, so numbering and letters per item agree.
TvkSZMRS_tagok_torzsbeteje_kft::TvkSZMRS_tagok_torzsbeteje_kft(QWidget *Parent) : TvkSZMTorzsbetetRowBase(CKft, Parent)
{
}

// --- the chapter

TvkSZMTorzsbetetChapterBase::TvkSZMTorzsbetetChapterBase(TvkStripeClass Row, int Maximum, QWidget *Parent)
    : TvkStripe(Parent)
{
    // The first row is created here from the given class and sets the container's starting height.
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    auto *First = dynamic_cast<TvkRepeatStripe *>(Row->Create());
    First->setObjectName(QString());
    vkRepeatStripeContainer1->setGeometry(0, 0, CRowWidth, First->height());
    First->resize(CRowWidth, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    // 0 stands for no limit; the one-member Kft passes 1.
    if (Maximum > 0)
        vkRepeatStripeContainer1->SetMaximumStripeCount(Maximum);
    resize(CRowWidth, vkRepeatStripeContainer1->height() + 4);
}

// The list is replaced at each call, and a null value or a component that is no list sets it to
// null. The container is then not told, and AssignControls skips it.
void TvkSZMTorzsbetetChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    KftTagokTörzsbetétje = Value ? dynamic_cast<TRovat *>(Value->GetComponent()) : nullptr;
    if (KftTagokTörzsbetétje)
        vkRepeatStripeContainer1->SetNodeHandler(KftTagokTörzsbetétje);
}

// Needs a list from SetNodeHandler; without one only the base class does its part.
void TvkSZMTorzsbetetChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (KftTagokTörzsbetétje)
        vkRepeatStripeContainer1->AssignControls();
}

// A maximum of 0, so the number of members is not limited by this chapter.
TvkSZM_tag_torzsbetetje_kft::TvkSZM_tag_torzsbetetje_kft(QWidget *Parent)
    : TvkSZMTorzsbetetChapterBase(ClassOf<TvkSZMRS_tagok_torzsbeteje_kft>(), 0, Parent)
{
}
