/*
 * Builds the closing chapter of each company form with one constructor driven by a TSZMZaroTexts
 * table, so the forms differ in data rather than in layout code. AssignControls and
 * UnassignControls tie the controls to the TZáróRendelkezések handler and release them. Signatures
 * take another path: SignerUpdateEvent gives out a callback that reads the names afresh from the
 * member data's XML. In the Ec form it fills one label; in the others SZMSignerNames yields the
 * lines to which TvkSZM_Alairo fits its rows. The member handlers must be set before the callback
 * runs, or it has no names to show.
 */
#include "Uvk4SZM_egyeb_rendelkezesek.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UTextUtils.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QFontMetrics>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

// A fixed paragraph. Ours: the wording is this program's own (the legal
// content is only told by subject); the others are the sample's words.
struct TParagraph
{
    // Null leaves the number column blank; the text keeps its indent.
    const char16_t *No;
    // Null marks an unused slot, which the chapter constructor skips, so a form can fill fewer
    // than four.
    const char16_t *Text;
    bool Ours;
    // The publication sentence: the options follow it.
    bool Publication;
};

} // namespace

// Stays outside the unnamed namespace because the header forward-declares it and
// TvkSZMZaroChapterBase holds a reference to it.
struct TSZMZaroTexts
{
    // Adds the info marks and a multi-line memo for the countersignature. When false, a separate
    // label ends the publication sentence and a one-line edit takes the memo's place.
    bool Kft;
    bool Ec;
    bool KASZ;
    // Pixels reserved for the paragraph numbers: 16 for the "1. " style, 45 for the wider "18.1."
    // style.
    int NumberWidth;
    TParagraph Paragraphs[4];
    // Read only when a paragraph has Publication set, so a table without one may leave both null.
    const char16_t *OptionA, *OptionB;
    const char16_t *SignatureHeading;
    bool KftSigners; // only "KftTagokAdatai"
};

namespace {

// Stops in mid-sentence because the option captions finish it, here with "tesz eleget." inside the
// caption.
constexpr char16_t SHosszúKözzététel[] =
    u"Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) a társaságot kötelezi "
    u"arra, hogy közleményt tegyen közzé, a társaság e kötelezettségének ";
constexpr char16_t SRövidKözzététel[] =
    u"Azokban az esetekben, amikor a Ptk. a társaságot kötelezi arra, hogy közleményt tegyen közzé, a társaság e "
    u"kötelezettségének";
constexpr char16_t SPtkTársasági[] =
    u"A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";
constexpr char16_t SPtkAlapszabály[] =
    u"A jelen alapszabályban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.";
// Our own wording of the paragraphs told by subject.
constexpr char16_t SEgyszemélyessé[] =
    u"Amennyiben a társaság valamennyi üzletrészét egy tag szerzi meg, a társaság egyszemélyes társasággá válik, és "
    u"működésére az egyszemélyes társaságra vonatkozó szabályokat kell alkalmazni.";
constexpr char16_t SBtNyilatkozat[] =
    u"A tagok kijelentik, hogy nagykorúak, más gazdasági társaságban nem korlátlanul felelős tagok, és velük szemben "
    u"vezető tisztségviselővé válást kizáró ok nem áll fenn.";
constexpr char16_t SKktNyilatkozat[] =
    u"A közkereseti társaság tagjai kijelentik, hogy nagykorúak, más gazdasági társaságban nem korlátlanul felelős "
    u"tagok, és velük szemben vezető tisztségviselővé válást kizáró ok nem áll fenn.";
constexpr char16_t SÜgyvezetőNyilatkozat[] =
    u"Az ügyvezetésre jogosult tagok kijelentik, hogy velük szemben összeférhetetlenségi ok nem áll fenn.";
constexpr char16_t SEcJog[] =
    u"A jelen alapító okiratban nem szabályozott kérdésekben az egyéni cégről szóló törvény és a Ptk. rendelkezéseit "
    u"kell alkalmazni.";

const TSZMZaroTexts CKft = {true,
                            false,
                            false,
                            16,
                            {{u"1. ", SHosszúKözzététel, false, true},
                             {u"2. ", SEgyszemélyessé, true, false},
                             {u"3. ", SPtkTársasági, false, false},
                             {}},
                            u"a Cégközlönyben tesz eleget. ",
                            u"a társaság honlapján tesz eleget. ",
                            u"Tagok aláírása:",
                            true};
const TSZMZaroTexts CEgyszKft = {true,
                                 false,
                                 false,
                                 16,
                                 {{u"1. ", SHosszúKözzététel, false, true},
                                  {u"2. ",
                                   u"A jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell "
                                   u"alkalmazni. ",
                                   false, false},
                                  {},
                                  {}},
                                 u"a Cégközlönyben tesz eleget. ",
                                 u"a társaság honlapján tesz eleget. ",
                                 u"Egyedüli tag aláírása: ",
                                 true};
// Bt and Kkt share everything but the point numbers and the first declaration. The result is
// stored in a namespace-scope constant, which a chapter can refer to for its whole life.
TSZMZaroTexts Partnership(const char16_t *Prefix1, const char16_t *Prefix2, const char16_t *Prefix3,
                          const char16_t *Prefix4, const char16_t *Declaration)
{
    return {false,
            false,
            true,
            45,
            {{Prefix1, Declaration, true, false},
             {Prefix2, SÜgyvezetőNyilatkozat, true, false},
             {Prefix3, SRövidKözzététel, false, true},
             {Prefix4, SPtkTársasági, false, false}},
            u"a Cégközlönyben",
            u"a társaság honlapján",
            u"Tagok aláírása:",
            false};
}
const TSZMZaroTexts CBt = Partnership(u"18.1.", u"18.2.", u"18.3.", u"18.4.", SBtNyilatkozat);
const TSZMZaroTexts CKkt = Partnership(u"17.1.", u"17.2.", u"17.3.", u"17.4.", SKktNyilatkozat);
// The publication paragraph comes first here, and the two spare slots stay empty. OptionB is only
// the caption; the value behind the choice is fixed in the chapter constructor.
TSZMZaroTexts Shares(const char16_t *Prefix1, const char16_t *Prefix2, const char16_t *OptionB, const char16_t *Heading)
{
    return {false,
            false,
            true,
            45,
            {{Prefix1, SRövidKözzététel, false, true}, {Prefix2, SPtkAlapszabály, false, false}, {}, {}},
            u"a Cégközlönyben",
            OptionB,
            Heading,
            false};
}
const TSZMZaroTexts CZrt = Shares(u"17.1.", u"17.2.", u"társaság honlapján", u"A részvényesek aláírása:");
const TSZMZaroTexts CEgyszZrt = Shares(u"15.1.", u"15.2.", u"a társaság honlapján", u"Az alapító aláírása:");
// With no publication paragraph the chapter gets no check group, hence the null options. The null
// number still leaves the text indented by 45.
const TSZMZaroTexts CEc = {false, true, true, 45, {{nullptr, SEcJog, true, false}, {}, {}, {}}, nullptr, nullptr,
                           u"Az alapító aláírása:", false};

// The order of these names is the order in which signers appear; lists that the company data lacks
// are skipped.
const QStringList CAllLists = {u"KftTagokAdatai"_s, u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s,
                               u"KözkeresetiTársaságTagjai"_s, u"RészvényesekAdatai"_s};

// Follows Path one child at a time and returns an empty string as soon as a step is missing, so
// callers need not test the levels between. An empty Path gives the text of Node itself.
QString ChildText(vk::xml::Node Node, const QStringList &Path)
{
    for (const QString &Name : Path) {
        if (Node.isNull())
            return QString();
        Node = Node.findChild(Name);
    }
    return Node.isNull() ? QString() : TrimSpacesAndControls(Node.peekText());
}

constexpr char16_t SPontsor[] = u"..................................................";

TvkEdit *Edit(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    return E;
}

} // namespace

// Collects names list by list, then pads with empty strings up to the largest of three numbers:
// names found, entries in the longest single list, and MinimumCount. For example, one list of
// three entries with one name and a minimum of 2 gives max(1, 3, 2) = 3, that is the name and two
// blanks. Blanks go to the end, so a name need not keep the position of its entry. A null
// CompanyForm gives MinimumCount blank lines.
QStringList SZMSignerNames(const vk::xml::Node &CompanyForm, const QStringList &Lists, int MinimumCount)
{
    QStringList Names;
    int LargestList = 0;
    for (const QString &List : Lists) {
        const vk::xml::Node ListNode = CompanyForm.isNull() ? vk::xml::Node() : CompanyForm.findChild(List);
        if (ListNode.isNull())
            continue;
        int Count = 0;
        for (vk::xml::Node Entry = ListNode.firstChild(); !Entry.isNull(); Entry = Entry.nextSibling()) {
            if (!Entry.isElementNamed(u"Alrovat"))
                continue;
            // Counted before the name lookup, so that an entry still without a name can get a line
            // to sign on.
            ++Count;
            const QString Person = ChildText(Entry, {u"TermészetesSzemély"_s, u"Személymutató"_s, u"Név"_s});
            if (!Person.isEmpty()) {
                Names.append(Person);
                continue;
            }
            const vk::xml::Node Firm = Entry.findChild(u"Cégmutató"_s).isNull()
                                           ? vk::xml::Node()
                                           : Entry.findChild(u"Cégmutató"_s).findChild(u"CégAzonosító"_s);
            const QString FirmName = Firm.isNull() ? QString() : ChildText(Firm, {u"Név"_s});
            if (FirmName.isEmpty())
                continue;
            vk::xml::Node Rep;
            if (const vk::xml::Node Reps = Firm.findChild(u"KépviseletreJogosultak"_s); !Reps.isNull())
                Rep = Reps.findChild(u"KépviselőAdatai"_s);
            // Without a representative the line still names the firm, followed by the phrase with
            // nothing after it.
            Names.append(FirmName + u" képviseletében "_s + (Rep.isNull() ? QString() : ChildText(Rep, {u"Név"_s})));
        }
        LargestList = std::max(LargestList, Count);
    }
    const int Lines = std::max({static_cast<int>(Names.size()), LargestList, MinimumCount});
    while (Names.size() < Lines)
        Names.append(QString());
    return Names;
}

// --- signature rows and stripes

TvkSZMRS_egyeb_rendelkezesek_alairo::TvkSZMRS_egyeb_rendelkezesek_alairo(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    resize(600, 56);
    vkLabelLine = Label(this, S(SPontsor), 200, 6);
    vkLabel1 = Label(this, u"Név:"_s, 200, 28);
    vkLabelName = Label(this, QString(), 240, 28, 340);
}

void TvkSZMRS_egyeb_rendelkezesek_alairo::SetCaption(const QString &Caption)
{
    vkLabel1->SetCaption(Caption);
}

TvkSZMRS_alairo_kft::TvkSZMRS_alairo_kft(QWidget *Parent) : TvkSZMRS_egyeb_rendelkezesek_alairo(Parent)
{
    SetCaption(u"Név "_s);
}

TvkSZM_Alairo::TvkSZM_Alairo(QWidget *Parent)
    : TvkSZM_Alairo(StripeClassOf<TvkSZMRS_egyeb_rendelkezesek_alairo>(), CAllLists, Parent)
{
}

// Row has to be the class of a TvkRepeatStripe descendant, since its first instance goes straight
// into the container as the initial row. That row's height also sets the size of the stripe.
TvkSZM_Alairo::TvkSZM_Alairo(TvkStripeClass Row, const QStringList &Lists, QWidget *Parent)
    : TvkStripe(Parent), FLists(Lists)
{
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    auto *First = dynamic_cast<TvkRepeatStripe *>(Row->Create());
    First->setObjectName(QString());
    vkRepeatStripeContainer1->setGeometry(0, 0, 600, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    // Rows follow the member data, so the user gets no buttons to add or remove them.
    vkRepeatStripeContainer1->SetButtonsVisible(false);
    vkRepeatStripeContainer1->SetMinimumStripeCount(0);
    resize(600, First->height());
}

// Only stores the typed pointer; the lines change when UpdateChildren next runs. A null or
// differently typed handler leaves the pointer null, which then produces blank lines up to the
// minimum.
void TvkSZM_Alairo::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FCégformátólFüggőAdatok = Value ? dynamic_cast<TCégformátólFüggőAdatok *>(Value->GetComponent()) : nullptr;
}

// Fits the number of rows to the lines, then writes every caption again, so renamed, added and
// removed members are handled alike. With 2 rows and 4 lines two rows are appended; with 4 rows
// and 2 lines the last two go. The sender is ignored.
void TvkSZM_Alairo::UpdateChildren(vk::Object *)
{
    const QStringList Lines = SZMSignerNames(
        FCégformátólFüggőAdatok ? FCégformátólFüggőAdatok->GetXMLNode() : vk::xml::Node(), FLists, FMinimumCount);
    TvkRepeatStripeContainer *C = vkRepeatStripeContainer1;
    while (C->RepeatStripes().size() < Lines.size())
        C->ContinueStripe(C->LastChild(), nullptr);
    // One row stays even when there are no lines, since LastChild is the point from which rows are
    // continued. The loop below then gives it an empty caption.
    while (C->RepeatStripes().size() > Lines.size() && C->RepeatStripes().size() > 1)
        C->RemoveSubStripe(C->LastChild());
    for (qsizetype I = 0; I < C->RepeatStripes().size(); ++I)
        if (auto *Row = dynamic_cast<TvkSZMRS_egyeb_rendelkezesek_alairo *>(C->RepeatStripes().at(I)))
            Row->vkLabelName->SetCaption(I < Lines.size() ? Lines.at(I) : QString());
}

QStringList TvkSZM_Alairo::Names() const
{
    QStringList Result;
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
        if (auto *Line = dynamic_cast<TvkSZMRS_egyeb_rendelkezesek_alairo *>(Row))
            Result.append(Line->vkLabelName->text());
    return Result;
}

TvkSZM_alairo_kft::TvkSZM_alairo_kft(QWidget *Parent)
    : TvkSZM_Alairo(StripeClassOf<TvkSZMRS_alairo_kft>(), {u"KftTagokAdatai"_s}, Parent)
{
}

// --- closing stripes

TvkSZMZaroChapterBase::TvkSZMZaroChapterBase(const TSZMZaroTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    const int NW = Texts.NumberWidth;
    // At a number width of 16 the text is 634 wide, at 45 it is 605; both end at x = 650.
    const int TextWidth = 650 - NW;
    int Y = 0;
    for (const TParagraph &P : Texts.Paragraphs) {
        if (!P.Text)
            continue;
        if (P.No)
            Label(this, S(P.No), 0, Y, NW);
        TvkLabel *Text = Label(this, S(P.Text), NW, Y, TextWidth, false, true);
        Y += Text->height() + 4;
        if (!P.Publication)
            continue;
        vkCheckTextGroup1 = new TvkCheckTextGroup(this);
        // Captures Y by reference, so each call places its check text below the last one. The
        // right edge is NW + TextWidth - 24 = 626, which clears the info marks at 630.
        auto Option = [&](const char16_t *Caption, const QString &Value) {
            auto *C = new TvkCheckText(this);
            QFont Font(u"Times New Roman"_s);
            Font.setPixelSize(CPixelSize);
            C->setFont(Font);
            C->setGeometry(NW, Y, TextWidth - 24, 22);
            C->SetAutoHeight(true);
            C->SetCaption(S(Caption));
            // The value is passed apart from the caption because captions vary by form, with or
            // without "tesz eleget.", while the stored choice has to stay the same.
            C->SetTxtChecked(Value);
            C->SetCheckTextGroup(vkCheckTextGroup1);
            Y += C->height() + 2;
            return C;
        };
        vkCheckText1 = Option(Texts.OptionA, u"a Cégközlönyben"_s);
        vkCheckText2 = Option(Texts.OptionB, u"a társaság honlapján"_s);
        vkCheckTextGroup1->SetNumberingPostFix(u")"_s);
        if (Texts.Kft) {
            Infos.append(Info(this, {u"Valamelyik pont jelölendő "_s}, 650 - 20, vkCheckText1->y()));
            Infos.append(Info(this,
                              {u"E pont választása esetén a cégjegyzéknek "_s,
                               u"tartalmaznia kell a társaság honlapjának címét. "_s},
                              650 - 20, vkCheckText2->y()));
        } else {
            // The short captions carry no verb, so this label closes the sentence after the
            // options.
            Label(this, u"tesz eleget."_s, NW, Y);
            Y += 22;
        }
        Y += 4;
    }
    Y += 8;
    TvkLabel *Kelt = Label(this, u"Kelt:"_s, NW, Y + 4);
    vkEditKelt = Edit(this, Kelt->geometry().right() + 6, Y + 2, 300);
    if (Texts.Kft)
        Infos.append(Info(this, {u"Keltezés a hely és dátum megadásával. "_s}, vkEditKelt->geometry().right() + 6, Y + 6));
    Y += 36;
    lblSignatureHeading = Label(this, S(Texts.SignatureHeading), NW, Y, 0, true);
    Y += 26;
    if (Texts.Ec) {
        Label(this, S(SPontsor), 200, Y + 6);
        Label(this, u"Név:"_s, 200, Y + 28);
        lblEcName = Label(this, QString(), 240, Y + 28, 340);
        Y += 56;
    } else {
        vkSZM_Alairo1 = Texts.KftSigners ? new TvkSZM_alairo_kft(this) : new TvkSZM_Alairo(this);
        vkSZM_Alairo1->move(NW, Y);
        // The stripe is one row high at this point; UpdateChildren adds further rows later.
        Y += vkSZM_Alairo1->height();
    }
    Y += 8;
    TvkLabel *Ell = Label(this, u"Okirati ellenjegyzés/közjegyzői okirat elemei:"_s, NW, Y + 4);
    Y += 24;
    // Exactly one of vkMemoEllenjegyezte and vkEditEllenjegyezte is created, and AssignControls
    // relies on that to choose the control.
    if (Texts.Kft) {
        // Kept with its line breaks, untrimmed.
        vkMemoEllenjegyezte = Memo(this, NW, Y, 600 - NW);
        vkMemoEllenjegyezte->SetWantReturns(true);
        vkMemoEllenjegyezte->SetTrimXMLText(false);
        Y += vkMemoEllenjegyezte->height() + 6;
    } else {
        vkEditEllenjegyezte = Edit(this, NW, Y, 600 - NW);
        Y += 32;
    }
    (void)Ell;
    if (Texts.KASZ) {
        TvkLabel *K = Label(this, u"KASZ:"_s, NW, Y + 4);
        vkEditKASZ = Edit(this, K->geometry().right() + 6, Y + 2, 200);
        Y += 32;
    }
    resize(666, Y);
}

// Any other handler type leaves FZáróRendelkezések null, and AssignControls then binds none of
// this chapter's fields.
void TvkSZMZaroChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FZáróRendelkezések = Value ? dynamic_cast<TZáróRendelkezések *>(Value->GetComponent()) : nullptr;
}

void TvkSZMZaroChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    TZáróRendelkezések *Z = FZáróRendelkezések;
    if (!Z)
        return;
    if (vkCheckTextGroup1 && Z->KözzétételMódja)
        Bind(Z->KözzétételMódja->Érték, vkCheckTextGroup1);
    Bind(Z->Kelt, vkEditKelt);
    if (vkMemoEllenjegyezte)
        Bind(Z->Ellenjegyezte, vkMemoEllenjegyezte);
    else
        Bind(Z->Ellenjegyezte, vkEditEllenjegyezte);
    if (vkEditKASZ)
        Bind(Z->KASZ, vkEditKASZ);
}

// Releases the fields of the handler stored now, so it has to run before SetNodeHandler swaps in
// another one; afterwards this method can no longer reach the old fields.
void TvkSZMZaroChapterBase::UnassignControls()
{
    if (TZáróRendelkezések *Z = FZáróRendelkezések) {
        if (vkEditKASZ)
            Bind(Z->KASZ, nullptr);
        Bind(Z->Ellenjegyezte, nullptr);
        Bind(Z->Kelt, nullptr);
        if (vkCheckTextGroup1 && Z->KözzétételMódja)
            Bind(Z->KözzétételMódja->Érték, nullptr);
    }
    TvkStripe::UnassignControls();
}

void TvkSZMZaroChapterBase::SetSignerNodeHandler(IvkXMLHandlerComponent *Handler)
{
    if (vkSZM_Alairo1)
        vkSZM_Alairo1->SetNodeHandler(Handler);
}

void TvkSZMZaroChapterBase::SetMinimumSignerCount(int Count)
{
    if (vkSZM_Alairo1)
        vkSZM_Alairo1->SetMinimumCount(Count);
}

// Stores the pointer without taking ownership or refreshing the label, so UpdateName has to run
// afterwards and the handler must still be alive then.
void TvkSZMZaroChapterBase::SetEcTagAdatai(TEcTagAdatai *Handler)
{
    FEcTagAdatai = Handler;
}

// The event targets either the signer stripe or this chapter, so it must not be fired after that
// object is gone.
TNotifyEvent TvkSZMZaroChapterBase::SignerUpdateEvent()
{
    if (vkSZM_Alairo1)
        return TNotifyEvent(vkSZM_Alairo1, &TvkSZM_Alairo::UpdateChildren);
    return TNotifyEvent(this, &TvkSZMZaroChapterBase::UpdateName);
}

// Does nothing without a member handler or outside the Ec form. A missing name gives an empty
// caption, which clears an earlier one.
void TvkSZMZaroChapterBase::UpdateName(vk::Object *)
{
    if (!FEcTagAdatai || !lblEcName)
        return;
    lblEcName->SetCaption(
        ChildText(FEcTagAdatai->GetXMLNode(), {u"TermészetesSzemély"_s, u"Személymutató"_s, u"Név"_s}));
}

TvkSZM_egyeb_rendelkezesek_kft::TvkSZM_egyeb_rendelkezesek_kft(QWidget *Parent) : TvkSZMZaroChapterBase(CKft, Parent)
{
}
TvkSZM_egyeb_rendelkezesek_egysz_kft::TvkSZM_egyeb_rendelkezesek_egysz_kft(QWidget *Parent)
    : TvkSZMZaroChapterBase(CEgyszKft, Parent)
{
}
TvkSZM_zaro_rendelkezesek_bt::TvkSZM_zaro_rendelkezesek_bt(QWidget *Parent) : TvkSZMZaroChapterBase(CBt, Parent) {}
TvkSZM_zaro_rendelkezesek_kkt::TvkSZM_zaro_rendelkezesek_kkt(QWidget *Parent) : TvkSZMZaroChapterBase(CKkt, Parent) {}
TvkSZM_zaro_rendelkezesek_zrt::TvkSZM_zaro_rendelkezesek_zrt(QWidget *Parent) : TvkSZMZaroChapterBase(CZrt, Parent) {}
TvkSZM_zaro_rendelkezesek_egysz_zrt::TvkSZM_zaro_rendelkezesek_egysz_zrt(QWidget *Parent)
    : TvkSZMZaroChapterBase(CEgyszZrt, Parent)
{
}
TvkSZM_egyeb_rendelkezesek_egysz_ec::TvkSZM_egyeb_rendelkezesek_egysz_ec(QWidget *Parent)
    : TvkSZMZaroChapterBase(CEc, Parent)
{
}
