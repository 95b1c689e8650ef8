/*
 * Lays out the supervisory board chapter and its member rows from static text tables, so four
 * chapter forms and three row forms share two base classes. A chapter's constructor creates the
 * first row through its table's Row function and hands it to a repeat container. SetNodeHandler
 * then keeps the model component and gives the container the member list, AssignControls ties XML
 * handlers to widgets, and UnassignControls or the chapter's destructor unties them. The stripes
 * hold references to the tables and plain pointers into the model, so the tables must outlive the
 * stripes and binding has an effect only after SetNodeHandler.
 */
#include "Uvk4SZM_felugyelobizottsag.h"

#include "USZMStripeKit.h"
#include "USZMTableStripe.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_PersonPicker.h"
#include "Uvk4SZM_nev_cim.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "courtform/editor/Uvk4Address.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"

#include "platform/widgets/ModalRunner.h"

#include <QPushButton>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

// One board-member row layout's texts; a null text leaves its line out.
struct TSZMBoardRowTexts
{
    // After "3." and the entry number (Kft rows).
    const char16_t *HeadingSuffix;
    // Read only when HeadingSuffix is set, since the icon is placed beside that heading.
    QStringList HeadingInfo;
    const char16_t *NaturalCaption;
    const char16_t *NameButton, *NameLabel, *AddressLabel;
    const char16_t *OrgCaption;
    const char16_t *FirmButton, *FirmLabel, *RegNoLabel, *SeatLabel;
    const char16_t *RepButton, *RepLabel, *RepAddressLabel;
    // A null TermInfo leaves out just the icon; the caption line is still laid out. StartInfo and
    // EndInfo work the same way.
    const char16_t *TermCaption, *TermInfo;
    const char16_t *FixedCaption, *IndefiniteCaption;
    // The choices' numbering prefix ("c" gives "ca)", "cb)"); empty for "a)", "b)".
    const char16_t *TermPrefix;
    // The line after the choices (Zrt rows).
    const char16_t *TermClosing;
    const char16_t *StartLabel, *StartInfo, *EndLabel, *EndInfo;
};

// One board chapter's texts.
struct TSZMBoardTexts
{
    // Left edge of the choices and of the member list, and the column for the point numbers where
    // there are any.
    int NumberWidth;
    // A null Point moves its caption to the left edge; the choices below stay indented by
    // NumberWidth.
    const char16_t *Point1, *Caption1, *Point2, *Caption2, *Point3, *Caption3;
    const char16_t *ElectionInfo;
    QStringList MembersInfo;
    // Kept as a function so that the row's stripe class is looked up when a chapter is built, not
    // while the static tables are being initialised.
    TvkStripeClass (*Row)();
    // Members the list holds from binding on; 0 for no such minimum.
    int MinimumMembers;
};

namespace {

// The stored values of the two terms.
constexpr char16_t CHatározott[] = u"határozott időre,";
// The values differ from the captions on screen, and the fixed term's value ends in a comma. A
// caption can be reworded without touching what is stored; a change here alters the stored text.
constexpr char16_t CHatározatlan[] = u"határozatlan időre";

constexpr int CWidth = 666;
// Width a row gives itself. The chapter later widens its first row to 650 (666 - 16, Kft) or 621
// (666 - 45, Zrt), so these controls must fit the narrowest case.
constexpr int CRowWidth = 616;
constexpr int CCaptionWidth = 200;

// Filled by position: neighbouring fields are often of the same pointer type, so the compiler
// won't notice two swapped texts. A field added to or moved in TSZMBoardRowTexts must be matched
// here and in CZrtRow.
const TSZMBoardRowTexts CKftRow = {
    u". A fel ügyelőbizottsági tag adatai ",
    {u"A felügyelőbizottsági tag személyétől függően az a) "_s, u"vagy a b) pontot kell kitölteni "_s},
    u"a) Természetes személy felügyelőbizottsági tag(ok) adatai: ",
    u"aa) Név", u"aa) Név ", u"ab) Lakcím ",
    u"b) A nem természetes személy felügyelőbizottsági tag(ok) adatai: ",
    u"ba) Elnevezés", u"ba) Elnevezés ", u"bb) Nyilvántartási szám (cég esetén cégjegyzékszám) ", u"bc) Székhely ",
    u"bd) Képviseletére jogosult neve", u"bd) Képviseletére jogosult neve ", u"be) Képviseletére jogosult lakcíme ",
    u"c) A felügyelőbizottsági megbízatás ", u"Valamelyik pont jelölendő ",
    u"határozott időre szól. ", u"határozatlan időre szól. ", u"c", nullptr,
    u"d) A megbízatás kezdő időpontja ", u"Kitöltése kötelező ",
    u"e) A megbízatás lejárta ", u"A XV. pont 3. alpont 3.1. pont c) alpont ca) pontja jelölése esetén kitöltendő. "};

// Copies CKftRow during static initialisation, which runs top to bottom within a source file, so
// it has to stay below that table. Only the heading differs.
const TSZMBoardRowTexts CEgyszKftRow = [] {
    TSZMBoardRowTexts T = CKftRow;
    T.HeadingSuffix = u". A felügyelőbizottsági tag adatai ";
    return T;
}();

// The null heading leaves lblHeading and vkInfo1 null in these rows, which UpdateSorszám relies
// on. TermPrefix is an empty text, not null, and gives plain "a)" and "b)".
const TSZMBoardRowTexts CZrtRow = {
    nullptr, {}, nullptr,
    u"Név:", u"Név:", u"Lakcím:",
    nullptr,
    u"Cégnév (név):", u"Cégnév (név):", u"Cégjegyzékszám (nyilvántartási szám):", u"Székhely:",
    u"Képviseletre jogosult neve:", u"Képviseletre jogosult neve:", u"Lakcím:",
    u"A megbízatás", nullptr,
    u"határozott időre", u"határozatlan időre", u"", u"szól.",
    u"A megbízatás kezdő időpontja: ", nullptr, u"A megbízatás lejárta: ", nullptr};

// Gives each row class a plain function address with the signature that Row expects.
template <class T>
TvkStripeClass ClassOf()
{
    return StripeClassOf<T>();
}

// The points carry no number here, so the captions start at 0 and the choices at 16.
const TSZMBoardTexts CKft = {
    16, nullptr, u"1. A társaságnál felügyelőbizottság választására ", nullptr,
    u"2. A társaságnál nem ügydöntő felügyelőbizottság működik. ", nullptr, u"3. A felügyelőbizottság tagjai ",
    u"Valamelyik pont jelölendő ",
    {u"A XV. pont 1. alpont a) pontja kitöltése esetén kitöltendő. "_s,
     u"Ha a társaságnál kötelező felügyelőbizottság létrehozása, "_s,
     u"háromnál kevesebb tagú felügyelőbizottság felállítása semmis. "_s},
    &ClassOf<TvkSZMRS_felugyelobizottsag_tagja_kft>, 0};

// Must follow CKft for the same initialisation order; the row class is all that changes.
const TSZMBoardTexts CEgyszKft = [] {
    TSZMBoardTexts T = CKft;
    T.Row = &ClassOf<TvkSZMRS_felugyelobizottsag_tagja_egysz_kft>;
    return T;
}();

// P1 to P3 are stored as bare pointers, so pass string literals or other text that lives as long
// as the program.
TSZMBoardTexts Zrt(const char16_t *P1, const char16_t *P2, const char16_t *P3)
{
    return {45, P1, u"A társaságnál felügyelőbizottság választására", P2,
            u"A társaságnál nem ügydöntő felügyelőbizottság működik.", P3, u"A felügyelőbizottság tagjai:",
            nullptr, {}, &ClassOf<TvkSZMRS_felugyelobizottsag_tagja>, 3};
}

const TSZMBoardTexts CZrt = Zrt(u"14.1.", u"14.2.", u"14.3.");
const TSZMBoardTexts CEgyszZrt = Zrt(u"12.1.", u"12.2.", u"12.3.");

// Takes pixel positions in the parent and leaves moving the running Y to the caller.
TvkEdit *Edit(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    return E;
}

// Caption is what the user sees and Value the text the choice stands for in its group. Y advances
// by 24 for a box 22 high, so successive calls stack the choices with a gap of 2.
TvkCheckText *Option(QWidget *Parent, TvkCheckTextGroup *Group, const QString &Caption, const QString &Value, int Left,
                     int &Y)
{
    auto *C = new TvkCheckText(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    C->setFont(Font);
    C->setGeometry(Left, Y, 420, 22);
    C->SetCaption(Caption);
    C->SetTxtChecked(Value);
    C->SetCheckTextGroup(Group);
    Y += 24;
    return C;
}

// A caption (and maybe its icon) on its own line; Y moves below it.
TvkLabel *Line(QWidget *Parent, const char16_t *Caption, int Left, int &Y, const QStringList &InfoLines = {},
               TvkInfo **Icon = nullptr)
{
    TvkLabel *L = Label(Parent, S(Caption), Left, Y);
    if (!InfoLines.isEmpty()) {
        TvkInfo *I = Info(Parent, InfoLines, L->geometry().right() + 4, Y + 2);
        // Icon is written only when there are info lines, so a caller that tests it afterwards
        // must set it to null first.
        if (Icon)
            *Icon = I;
    }
    Y += 22;
    return L;
}

// Turns an optional text into the list Line expects: null becomes an empty list and so no icon.
QStringList Lines(const char16_t *Text)
{
    return Text ? QStringList{S(Text)} : QStringList{};
}

// Lets go only if the handler still points at this control. If another control has taken the
// handler over in the meantime, that newer binding stays.
void Release(IvkXMLHandlerComponent *H, IvkXMLInputControl *C)
{
    if (H && H->GetXMLInputControl() == C)
        H->SetXMLInputControl(nullptr);
}

} // namespace

// --- the member rows

TvkSZMFelugyelobizottsagTagBase::TvkSZMFelugyelobizottsagTagBase(const TSZMBoardRowTexts &Texts, QWidget *Parent)
    : TvkRepeatStripe(Parent), FTexts(Texts)
{
    const TSZMBoardRowTexts &T = Texts;
    const int Width = CRowWidth - 20;
    // Running top edge: each block is placed at Y and then moves it down, so the order of the
    // statements below is the order on screen.
    int Y = 2;
    if (T.HeadingSuffix) {
        // The entry number isn't known yet; UpdateSorszám rebuilds this caption once the row is
        // bound.
        lblHeading = Label(this, u"3."_s + S(T.HeadingSuffix), 0, Y, 0, true);
        vkInfo1 = Info(this, T.HeadingInfo, lblHeading->geometry().right() + 4, Y + 2);
        Y += 22;
    }
    if (T.NaturalCaption)
        Line(this, T.NaturalCaption, 0, Y);
    vkSZM_nev_cim1 = new TvkSZM_nev_cim(this);
    vkSZM_nev_cim1->setGeometry(0, Y, Width, vkSZM_nev_cim1->height());
    vkSZM_nev_cim1->SetCaptions(S(T.NameButton), S(T.NameLabel), S(T.AddressLabel));
    Y += vkSZM_nev_cim1->height() + 2;
    if (T.OrgCaption)
        Line(this, T.OrgCaption, 0, Y);
    // The label and Button1 share one spot. The button is created second, so Qt stacks it above
    // the label.
    Label(this, S(T.FirmLabel), 0, Y + 4, CCaptionWidth - 4);
    Button1 = new QPushButton(S(T.FirmButton), this);
    Button1->setGeometry(0, Y + 1, CCaptionWidth - 4, 25);
    vkEditCégnév = Edit(this, CCaptionWidth, Y + 2, Width - CCaptionWidth);
    Y += 32;
    TvkLabel *No = Label(this, S(T.RegNoLabel), 0, Y + 4);
    // QRect::right() is left + width - 1, hence the + 1 before the gap of 6. A caption 300 wide
    // puts the edit at 306 and leaves it 290 of the 596; a short one falls back to the common
    // column at 200.
    const int NoLeft = std::max(No->geometry().right() + 1 + 6, CCaptionWidth);
    vkEditCégjegyzékszám = Edit(this, NoLeft, Y + 2, Width - NoLeft);
    Y += 32;
    Label(this, S(T.SeatLabel), 0, Y + 4);
    vkSZM_Address_field1 = new TvkSZM_Address_field(this);
    vkSZM_Address_field1->setGeometry(CCaptionWidth, Y + 2, Width - CCaptionWidth, 27);
    Y += 32;
    vkSZM_nev_cim2 = new TvkSZM_nev_cim(this);
    vkSZM_nev_cim2->setGeometry(0, Y, Width, vkSZM_nev_cim2->height());
    vkSZM_nev_cim2->SetCaptions(S(T.RepButton), S(T.RepLabel), S(T.RepAddressLabel));
    Y += vkSZM_nev_cim2->height() + 2;
    Line(this, T.TermCaption, 0, Y, Lines(T.TermInfo));
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Option(this, vkCheckTextGroup1, S(T.FixedCaption), S(CHatározott), 16, Y);
    vkCheckText2 = Option(this, vkCheckTextGroup1, S(T.IndefiniteCaption), S(CHatározatlan), 16, Y);
    vkCheckTextGroup1->SetNumberingPreFix(S(T.TermPrefix));
    if (T.TermClosing)
        Line(this, T.TermClosing, 16, Y);
    // Captures Y by reference, so each call also moves the layout down by 30. The edits line up at
    // 260 unless a caption reaches further.
    auto DateLine = [&](const char16_t *Caption, const char16_t *InfoText) {
        TvkLabel *L = Label(this, S(Caption), 0, Y + 4);
        TvkEdit *E = Edit(this, std::max(L->geometry().right() + 6, 260), Y, 150);
        if (InfoText)
            Info(this, {S(InfoText)}, E->geometry().right() + 4, Y + 6);
        Y += 30;
        return E;
    };
    vkEditKezdete = DateLine(T.StartLabel, T.StartInfo);
    vkEditVége = DateLine(T.EndLabel, T.EndInfo);
    resize(CRowWidth, Y + 4);
    // With this as the context object, Qt drops the connection when the row is destroyed, so the
    // lambda can't run on a dead row.
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

// FEntry changes only when the handler's component is a board member entry; null or another type
// leaves the earlier entry in place.
void TvkSZMFelugyelobizottsagTagBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_FelügyelőBizottságiTag *>(Value->GetComponent()))
            FEntry = Entry;
}

// One walk over the entry serves both directions, so a control added here is bound and released
// alike. Parts of the model that are null are skipped, and their widgets stay unbound.
void TvkSZMFelugyelobizottsagTagBase::Bind(bool On)
{
    if (!FEntry)
        return;
    auto Set = [On](IvkXMLHandlerComponent *H, IvkXMLInputControl *C) {
        if (!H)
            return;
        if (On)
            H->SetXMLInputControl(C);
        else
            Release(H, C);
    };
    if (TSzemélymutató *P = FEntry->Személymutató) {
        Set(P->Név, vkSZM_nev_cim1->vkEdit1);
        // An address field takes a node handler of its own instead of being set as an input
        // control, so releasing it means passing null, with no check of who holds it.
        if (P->Lakóhely)
            vkSZM_nev_cim1->vkSZM_Address_field1->SetNodeHandler(On ? P->Lakóhely->TagoltCím : nullptr);
    }
    if (TCégAzonosító *C = FEntry->CégAzonosító) {
        Set(C->Név, vkEditCégnév);
        Set(C->Cégjegyzékszám, vkEditCégjegyzékszám);
        vkSZM_Address_field1->SetNodeHandler(On ? C->TagoltCím : nullptr);
        // The row shows just the first representative. With an empty list the second name block
        // stays unbound, and further entries are not shown here.
        if (C->KépviseletreJogosultak && C->KépviseletreJogosultak->AlrovatCount() > 0) {
            TKépviselőAdatai *Rep = C->KépviseletreJogosultak->GetAlrovat(0);
            Set(Rep->Név, vkSZM_nev_cim2->vkEdit1);
            vkSZM_nev_cim2->vkSZM_Address_field1->SetNodeHandler(On ? Rep->TagoltCím : nullptr);
        }
    }
    if (TMegbízásIdeje *M = FEntry->MegbízásIdeje) {
        // The group is bound, not the two check boxes, because both choices write the same single
        // value.
        Set(M->Érték, vkCheckTextGroup1);
        Set(M->Kezdete, vkEditKezdete);
        Set(M->Vége, vkEditVége);
    }
}

// UpdateSorszám comes last so that the heading is filled in once the base class and the fields are
// attached.
void TvkSZMFelugyelobizottsagTagBase::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    Bind(true);
    UpdateSorszám();
}

// Undoes AssignControls in reverse: the row's own fields are released before the base class lets
// go.
void TvkSZMFelugyelobizottsagTagBase::UnassignControls()
{
    Bind(false);
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMFelugyelobizottsagTagBase::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (!lblHeading)
        return;
    const QString Number = FEntry && FEntry->Sorszám ? FEntry->Sorszám->GetXMLNode().peekText() : QString();
    // For entry number 2 the pieces "3.", "2" and ". A felügyelőbizottsági..." join to "3.2. A
    // felügyelőbizottsági...".
    lblHeading->SetCaption(u"3."_s + Number + S(FTexts.HeadingSuffix));
    lblHeading->adjustSize();
    // The label has just changed width, so the icon follows it, at the same distance of 4 as in
    // the constructor. vkInfo1 exists whenever lblHeading does.
    vkInfo1->move(lblHeading->geometry().right() + 1 + 3, vkInfo1->y());
}

// Passes the focus to the name edit only if the row itself received it; when the user entered
// through one of the inner fields, the focus stays there.
void TvkSZMFelugyelobizottsagTagBase::DoEnter()
{
    TvkRepeatStripe::DoEnter();
    if (hasFocus() && vkSZM_nev_cim1->vkEdit1->isEnabled())
        vkSZM_nev_cim1->vkEdit1->setFocus();
}

// Hands over the seat's node handler along with the three controls; that handler is the one Bind
// gave to the address field.
void TvkSZMFelugyelobizottsagTagBase::Button1Click()
{
    szmtab::PickFirm(window(), vkSZM_Address_field1->GetNodeHandler(), vkEditCégnév, vkEditCégjegyzékszám,
                     vkSZM_Address_field1);
}

// The base class keeps a reference to the table, so a row class must pass a static one, never a
// temporary.
TvkSZMRS_felugyelobizottsag_tagja_kft::TvkSZMRS_felugyelobizottsag_tagja_kft(QWidget *Parent)
    : TvkSZMFelugyelobizottsagTagBase(CKftRow, Parent)
{
}

TvkSZMRS_felugyelobizottsag_tagja_egysz_kft::TvkSZMRS_felugyelobizottsag_tagja_egysz_kft(QWidget *Parent)
    : TvkSZMFelugyelobizottsagTagBase(CEgyszKftRow, Parent)
{
}

TvkSZMRS_felugyelobizottsag_tagja::TvkSZMRS_felugyelobizottsag_tagja(QWidget *Parent)
    : TvkSZMFelugyelobizottsagTagBase(CZrtRow, Parent)
{
}

// --- the chapters

TvkSZMFelugyelobizottsagChapterBase::TvkSZMFelugyelobizottsagChapterBase(const TSZMBoardTexts &Texts,
                                                                         QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    const TSZMBoardTexts &T = Texts;
    const int NW = T.NumberWidth;
    int Y = 0;
    // Puts one numbered or unnumbered caption at Y and collects its icon. Icon starts as null
    // because Line leaves it alone without info lines, which keeps null entries out of Infos.
    auto Point = [&](const char16_t *No, const char16_t *Caption, const QStringList &InfoLines) {
        if (No)
            Label(this, S(No), 0, Y, NW);
        TvkInfo *Icon = nullptr;
        Line(this, Caption, No ? NW : 0, Y, InfoLines, &Icon);
        if (Icon)
            Infos.append(Icon);
    };
    Point(T.Point1, T.Caption1, Lines(T.ElectionInfo));
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    // Here the caption is also the stored value, unlike the term choices in the rows: rewording it
    // changes the data.
    vkCheckText1 = Option(this, vkCheckTextGroup1, u"sor kerül."_s, u"sor kerül."_s, NW, Y);
    vkCheckText2 = Option(this, vkCheckTextGroup1, u"nem kerül sor."_s, u"nem kerül sor."_s, NW, Y);
    Point(T.Point2, T.Caption2, {});
    Point(T.Point3, T.Caption3, T.MembersInfo);
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    // Row must name a class derived from TvkRepeatStripe, since the result of the cast is used at
    // once. This row is the container's first child.
    auto *First = dynamic_cast<TvkRepeatStripe *>(T.Row()->Create());
    First->setObjectName(QString());
    vkRepeatStripeContainer1->setGeometry(NW, Y, CWidth - NW, First->height());
    First->resize(CWidth - NW, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    if (T.MinimumMembers > 0)
        vkRepeatStripeContainer1->SetMinimumStripeCount(T.MinimumMembers);
    // The height counts one row, the only one that exists at this point.
    Y += First->height() + 6;
    resize(CWidth, Y);
}

// The handler is still set only while the model lives, so this test keeps Unbind from following a
// pointer into a freed model.
TvkSZMFelugyelobizottsagChapterBase::~TvkSZMFelugyelobizottsagChapterBase()
{
    if (GetNodeHandler())
        Unbind();
}

// Covers the election choice alone; the member rows release their own fields.
void TvkSZMFelugyelobizottsagChapterBase::Unbind()
{
    if (FFelügyelőBizottság && FFelügyelőBizottság->Választás)
        Release(FFelügyelőBizottság->Választás->Érték, vkCheckTextGroup1);
}

void TvkSZMFelugyelobizottsagChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Board = Value ? dynamic_cast<TFelügyelőBizottság *>(Value->GetComponent()) : nullptr;
    if (!Board)
        return;
    FFelügyelőBizottság = Board;
    // With one entry and a minimum of 3, the loop continues the last entry until three exist. An
    // empty list is left empty, as there is no entry to continue from. Filling up comes before
    // SetFelsorolás so that the container gets the complete list.
    if (auto *Tagok = Board->Tagok) {
        // The Zrt board holds its least number of members before the rows are laid out.
        while (FTexts.MinimumMembers > 0 && Tagok->AlrovatCount() > 0 && Tagok->AlrovatCount() < FTexts.MinimumMembers)
            Tagok->ContinueAlrovat(Tagok->GetAlrovat(Tagok->AlrovatCount() - 1));
        vkRepeatStripeContainer1->SetFelsorolás(Tagok);
    }
}

void TvkSZMFelugyelobizottsagChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (FFelügyelőBizottság && FFelügyelőBizottság->Választás)
        Bind(FFelügyelőBizottság->Választás->Érték, vkCheckTextGroup1);
    // Runs after the chapter's own choice is bound; the container holds the list only if
    // SetNodeHandler found one.
    vkRepeatStripeContainer1->AssignControls();
}

void TvkSZMFelugyelobizottsagChapterBase::UnassignControls()
{
    Unbind();
    TvkStripe::UnassignControls();
}

// The four chapter classes differ only in the table they pass on; behaviour that depends on the
// form belongs in TSZMBoardTexts.
TvkSZM_felugyelobizottsag_kft::TvkSZM_felugyelobizottsag_kft(QWidget *Parent)
    : TvkSZMFelugyelobizottsagChapterBase(CKft, Parent)
{
}

TvkSZM_felugyelobizottsag_egysz_kft::TvkSZM_felugyelobizottsag_egysz_kft(QWidget *Parent)
    : TvkSZMFelugyelobizottsagChapterBase(CEgyszKft, Parent)
{
}

TvkSZM_felugyelobizottsag_zrt::TvkSZM_felugyelobizottsag_zrt(QWidget *Parent)
    : TvkSZMFelugyelobizottsagChapterBase(CZrt, Parent)
{
}

TvkSZM_felugyelobizottsag_egysz_zrt::TvkSZM_felugyelobizottsag_egysz_zrt(QWidget *Parent)
    : TvkSZMFelugyelobizottsagChapterBase(CEgyszZrt, Parent)
{
}
