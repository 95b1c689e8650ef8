/*
 * Builds the signing-rights chapter of the contract templates as two repeating lists, sole
 * signatories and joint ones, whose rows are tied to entries of the TCégjegyzés model. A constant
 * table per company form drives one chapter base, which creates the containers, tops up the model
 * lists where the table asks for it and hands them over. The Kft chapter adds a callback chain: a
 * row whose number is updated notifies the chapter, which redraws the captions of that whole list
 * and hooks its rows again.
 */
#include "Uvk4SZM_cegjegyzes.h"

#include "USZMStripeKit.h"
#include "Uvk4NamePickerBase.h"
#include "Uvk4RepeatStripeContainer.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include "platform/widgets/ModalRunner.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QToolButton>

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

// One form's texts: the two points with their numbers, captions and info lines,
// and the least number of rows of each list.
struct TSZMCegjegyzesTexts
{
    int NumberWidth;
    const char16_t *No1, *Caption1, *No2, *Caption2;
    const char16_t *Info1[2];
    const char16_t *Info2[2];
    int Minimum1, Minimum2;
    // Whether binding adds a second entry to a list holding exactly one.
    bool ExtendÖnálló, ExtendEgyüttes;
    TvkStripeClass (*Row1)();
    TvkStripeClass (*Row2)();
};

namespace {

template <class T>
TvkStripeClass ClassOf()
{
    return StripeClassOf<T>();
}

constexpr char16_t COnálló[] = u"Az önálló cégjegyzésre jogosultak:";
constexpr char16_t CEgyüttes[] = u"Az együttes cégjegyzési joggal rendelkezők:";
constexpr char16_t CEgyüttesen[] = u"együttesen jogosultak cégjegyzésre.";

// The five numbered forms share this shape: a 45 pixel number column, no info lines, and a first
// list with at least two rows that is topped up when it holds a single entry. They differ in the
// point numbers and in how the second list is treated.
TSZMCegjegyzesTexts Numbered(const char16_t *No1, const char16_t *No2, int Minimum2, bool ExtendEgyüttes)
{
    return {45,      No1,     COnálló, No2, CEgyüttes, {}, {}, 2, Minimum2, true, ExtendEgyüttes,
            &ClassOf<TvkSZMRS_cegjegyzes_nev>, &ClassOf<TvkSZMRS_cegjegyzes_egyuttes>};
}

// Both Kft lists may stand with a single row and are not topped up. The pairing happens inside
// each joint group, whose own container asks for two rows.
const TSZMCegjegyzesTexts CKft = {16,
                                  u"1. ",
                                  u"Az önálló cégjegyzésre jogosultak ",
                                  u"2. ",
                                  u"Az együttes cégjegyzési joggal rendelkezők ",
                                  {u"Önálló cégjegyzésre jogosult esetén kitöltendő ", nullptr},
                                  {u"Együttes cégjegyzési jogosultak esetén kitöltendő. ",
                                   u"Több együttes cégjegyzés is megadható. "},
                                  1,
                                  1,
                                  false,
                                  false,
                                  &ClassOf<TvkSZMRS_cegjegyzes_nev_kft>,
                                  &ClassOf<TvkSZMRS_cegjegyzes_egyuttes_kft>};
const TSZMCegjegyzesTexts CBt = Numbered(u"14.1.", u"14.2.", 2, true);
const TSZMCegjegyzesTexts CKkt = Numbered(u"13.1.", u"13.2.", 2, true);
// One joint group is enough for this form, so the second list has a minimum of 1 and a lone entry
// stays alone.
const TSZMCegjegyzesTexts CEc = Numbered(u"8.1.", u"8.2.", 1, false);
const TSZMCegjegyzesTexts CZrt = Numbered(u"13.1.", u"13.2.", 2, true);
const TSZMCegjegyzesTexts CEgyszZrt = Numbered(u"11.1.", u"11.2.", 2, true);

QStringList Lines(const char16_t *const (&Texts)[2])
{
    QStringList Result;
    for (const char16_t *T : Texts)
        if (T)
            Result.append(S(T));
    return Result;
}

QPushButton *NameButton(QWidget *Parent, int Left, int Top)
{
    auto *B = new QPushButton(u"Név:"_s, Parent);
    B->setGeometry(Left, Top, 35, 25);
    return B;
}

// Gives 0 for a missing entry or number and for text that is not an integer, so a caller that
// needs a real number has to treat 0 as none.
int EntryNumber(const TAlrovat *Entry)
{
    return Entry && Entry->Sorszám ? Entry->Sorszám->GetXMLNode().peekText().trimmed().toInt() : 0;
}

TvkRepeatStripeContainer *RowContainer(QWidget *Parent, TvkStripeClass Row, int Left, int Top, int Width)
{
    auto *C = new TvkRepeatStripeContainer(Parent);
    C->setGeometry(Left, Top, Width, 34);
    // Row must create a TvkRepeatStripe, as the result is used at once. The row's own height then
    // replaces the container's provisional 34.
    auto *First = dynamic_cast<TvkRepeatStripe *>(Row->Create());
    First->setObjectName(QString());
    First->resize(Width, First->height());
    C->SetFirstChild(First);
    C->resize(Width, First->height());
    return C;
}

} // namespace

// Cancelling leaves the memo as it was. MembersOnly narrows just the mixed list: the person list
// is filled from the database and the template either way, so natural persons outside the
// membership are still offered there. The result goes into the memo, not directly into the entry.
void PickSignatoryName(QWidget *Row, IvkXMLHandlerComponent *Entry, TvkMemo *Memo, bool MembersOnly)
{
    if (!Entry || !Memo)
        return;
    const vk::xml::Document *Document = Entry->GetXMLNode().ownerDocument();
    TvkComplexNamePicker Picker(Row ? Row->window() : nullptr);
    if (MembersOnly)
        Picker.fmeMixedNameSelector->AllItems().FillFromMembers(Document, CPersonsAndFirms);
    else
        Picker.fmeMixedNameSelector->AllItems().FillFromDocument(Document, CPersonsAndFirms);
    Picker.fmePersonNameSelector->AllItems().FillFromDocument(Document, CPersonsOnly);
    if (vk::runModal(Picker) == QDialog::Accepted)
        Memo->SetText(Picker.Result());
}

namespace {

// The Bt and Kkt offer only their members.
bool MembersOnlyFor(IvkXMLHandlerComponent *Entry)
{
    // An entry without a document counts as unrestricted, which leads to FillFromDocument; that
    // fill accepts a null document.
    const vk::xml::Document *Document = Entry ? Entry->GetXMLNode().ownerDocument() : nullptr;
    if (!Document)
        return false;
    TDocumentInformation Info;
    GetDocumentInformation(*Document, Info);
    return Info.SZMDocumentType == vkSZMBt || Info.SZMDocumentType == vkSZMKkt;
}

} // namespace

// --- the five-form rows

TvkSZMRS_cegjegyzes_nev::TvkSZMRS_cegjegyzes_nev(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    resize(616, 34);
    vkLabel1 = Label(this, u"Név:"_s, 0, 5, 35);
    // The button is created after the label and over the same spot. Qt stacks later siblings on
    // top, so the button covers the caption on screen.
    Button1 = NameButton(this, 0, 1);
    vkMemo1 = Memo(this, 40, 3, 616 - 40 - 20);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

void TvkSZMRS_cegjegyzes_nev::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_Név *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_cegjegyzes_nev::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (FEntry)
        Bind(FEntry->Név, vkMemo1);
}

void TvkSZMRS_cegjegyzes_nev::UnassignControls()
{
    if (FEntry)
        Bind(FEntry->Név, nullptr);
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_cegjegyzes_nev::Button1Click()
{
    // The Kft rows always offer the whole document.
    const bool Kft = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(this) != nullptr;
    // The cast above works because it runs at click time, on a finished object; during this
    // class's constructor the derived part would not exist yet. For a Kft row the document's form
    // is not even looked up.
    PickSignatoryName(this, FEntry, vkMemo1, !Kft && MembersOnlyFor(FEntry));
}

TvkSZMRS_cegjegyzes_egyuttes::TvkSZMRS_cegjegyzes_egyuttes(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    resize(616, 94);
    vkLabel5 = Label(this, u"a)"_s, 0, 5, 22);
    Label(this, u"Név:"_s, 25, 5, 35);
    Button1 = NameButton(this, 25, 1);
    vkMemo1 = Memo(this, 65, 3, 616 - 65 - 20);
    Label(this, u"és"_s, 25, 33);
    Label(this, u"Név:"_s, 25, 54, 35);
    Button2 = NameButton(this, 25, 50);
    vkMemo2 = Memo(this, 65, 52, 616 - 65 - 20);
    Label(this, S(CEgyüttesen), 25, 80);
    // The last label starts at 80, so the final height of 100 leaves it 20 pixels.
    resize(616, 100);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button2Click(); }); });
}

void TvkSZMRS_cegjegyzes_egyuttes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_Együttes *>(Value->GetComponent()))
            FEntry = Entry;
}

void TvkSZMRS_cegjegyzes_egyuttes::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    Bind(FEntry->EgyikJegyző, vkMemo1);
    Bind(FEntry->MásikJegyző, vkMemo2);
    UpdateSorszám();
}

void TvkSZMRS_cegjegyzes_egyuttes::UnassignControls()
{
    if (FEntry) {
        // The row's own bindings are released before the base class lets go, the reverse of
        // AssignControls.
        Bind(FEntry->MásikJegyző, nullptr);
        Bind(FEntry->EgyikJegyző, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_cegjegyzes_egyuttes::UpdateSorszám()
{
    if (!FEntry)
        return;
    // The letter follows the position in the parent list, not the stored number: the first entry
    // passes 0, the second 1. Without a parent list the index is 0, and the -1 of an entry that is
    // not found is raised to 0.
    auto *List = dynamic_cast<TFelsorolásBase *>(FEntry->ParentNode() ? FEntry->ParentNode()->GetComponent() : nullptr);
    const int Index = List ? static_cast<int>(List->Alrovatok().indexOf(FEntry)) : 0;
    vkLabel5->SetCaption(IntToLetters(std::max(Index, 0)) + u')');
}

void TvkSZMRS_cegjegyzes_egyuttes::Button1Click()
{
    PickSignatoryName(this, FEntry, vkMemo1, MembersOnlyFor(FEntry));
}

void TvkSZMRS_cegjegyzes_egyuttes::Button2Click()
{
    PickSignatoryName(this, FEntry, vkMemo2, MembersOnlyFor(FEntry));
}

// --- the Kft rows

TvkSZMRS_cegjegyzes_nev_kft::TvkSZMRS_cegjegyzes_nev_kft(QWidget *Parent) : TvkSZMRS_cegjegyzes_nev(Parent)
{
    resize(650, 34);
}

void TvkSZMRS_cegjegyzes_nev_kft::UpdateSorszám()
{
    TvkSZMRS_cegjegyzes_nev::UpdateSorszám();
    if (FAfterSorszámUpdated)
        FAfterSorszámUpdated(this);
}

// Redraws from the stored number and must not call UpdateSorszám: the chapter reaches this method
// from the callback that UpdateSorszám fires, so that would loop.
void TvkSZMRS_cegjegyzes_nev_kft::RefreshSorszámVisuals()
{
    if (!FEntry)
        return;
    const QString Text = IntToItemLetters(EntryNumber(FEntry)) + u") Név (Elnevezés) "_s;
    vkLabel1->SetCaption(Text);
    vkLabel1->resize(QFontMetrics(vkLabel1->font()).horizontalAdvance(Text) + 2, vkLabel1->height());
    Button1->setText(Text.trimmed());
    Button1->resize(vkLabel1->width() - 3, Button1->height());
    // The caption's width varies with its letters, so the memo takes what is left. With Left at
    // 120 and ButtonsLeft() at 600 it becomes 479 wide, and one pixel stays free before the
    // buttons.
    const int Left = vkLabel1->geometry().right() + 1;
    vkMemo1->setGeometry(Left, vkMemo1->y(), ButtonsLeft() - 1 - Left, vkMemo1->height());
}

TvkSZMRS_cegjegyzes_egyuttes_kft::TvkSZMRS_cegjegyzes_egyuttes_kft(QWidget *Parent) : TvkRepeatStripe(Parent)
{
    resize(652, 62);
    vkRepeatStripeContainer1 = RowContainer(this, ClassOf<TvkSZMRS_cegjegyzes_nev_kft>(), 0, 0, 634);
    // Signing jointly takes at least two people, so a group asks for two name rows.
    vkRepeatStripeContainer1->SetMinimumStripeCount(2);
    vkLabel1 = Label(this, S(CEgyüttesen), 16, vkRepeatStripeContainer1->height() + 2);
    resize(652, vkLabel1->geometry().bottom() + 8);
}

void TvkSZMRS_cegjegyzes_egyuttes_kft::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    auto *Entry = Value ? dynamic_cast<TAlrovat_Együttes *>(Value->GetComponent()) : nullptr;
    if (!Entry || !Entry->EgyüttJegyzők)
        return;
    FEntry = Entry;
    TFelsorolás<TAlrovat_Név> *Inner = Entry->EgyüttJegyzők;
    // The inner list starts from the group's own number, with 1 as the floor. A group numbered 3
    // passes 3; a missing or unreadable number reads as 0 and passes 1.
    Inner->SetSorszámKezdete(std::max(EntryNumber(Entry), 1));
    // A lone name gets its second entry before the container receives the list, in line with the
    // two-row minimum. An empty list is not extended here.
    if (Inner->AlrovatCount() == 1)
        Inner->ContinueAlrovat(Inner->GetAlrovat(0));
    vkRepeatStripeContainer1->SetFelsorolás(Inner);
    // The captions are drawn from the stored numbers, so the renumbering has to come before the
    // redraw.
    Inner->SorszámUpdate();
    RefreshSorszámVisuals();
}

void TvkSZMRS_cegjegyzes_egyuttes_kft::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    // The group row binds no memo itself; its names belong to the rows of the nested container,
    // which has to be told separately.
    vkRepeatStripeContainer1->AssignControls();
    RefreshSorszámVisuals();
}

void TvkSZMRS_cegjegyzes_egyuttes_kft::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (FAfterSorszámUpdated)
        FAfterSorszámUpdated(this);
}

void TvkSZMRS_cegjegyzes_egyuttes_kft::RefreshSorszámVisuals()
{
    const QList<TvkRepeatStripe *> Rows = vkRepeatStripeContainer1->RepeatStripes();
    for (TvkRepeatStripe *Row : Rows)
        if (auto *Name = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(Row))
            Name->RefreshSorszámVisuals();
    // Name rows inherit the group's callback, so an update inside a group reaches the chapter too.
    // It is copied on each refresh because rows created since the last one do not have it yet.
    for (TvkRepeatStripe *Row : Rows)
        if (auto *Name = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(Row))
            Name->FAfterSorszámUpdated = FAfterSorszámUpdated;
}

// --- chapters

TvkSZMCegjegyzesChapterBase::TvkSZMCegjegyzesChapterBase(const TSZMCegjegyzesTexts &Texts, QWidget *Parent)
    : TvkStripe(Parent), FTexts(Texts)
{
    const int NW = Texts.NumberWidth;
    int Y = 0;
    // Places a number, its caption and, if there are lines, an info mark just right of the
    // caption. Y is captured by reference, so each call also moves the position down for the
    // container that follows.
    auto Point = [&](const char16_t *No, const char16_t *Caption, const QStringList &InfoLines) {
        Label(this, S(No), 0, Y, NW);
        TvkLabel *L = Label(this, S(Caption), NW, Y);
        if (!InfoLines.isEmpty())
            Infos.append(Info(this, InfoLines, L->geometry().right() + 4, Y + 2));
        Y += 22;
    };
    // The Kft rows carry their letters from the left edge; the numbered rows stand under the caption.
    const int RowLeft = Texts.Row1 == &ClassOf<TvkSZMRS_cegjegyzes_nev_kft> ? 0 : NW;
    Point(Texts.No1, Texts.Caption1, Lines(Texts.Info1));
    vkRepeatStripeContainer1 = RowContainer(this, Texts.Row1(), RowLeft, Y, 666 - RowLeft);
    // With the numbered forms' row heights of 34 and 100, Y runs 22, 62, 84 and 190, the last
    // being the stripe's height. Each container counts with one row here, as the minimum counts
    // are set afterwards.
    Y += vkRepeatStripeContainer1->height() + 6;
    Point(Texts.No2, Texts.Caption2, Lines(Texts.Info2));
    vkRepeatStripeContainer2 = RowContainer(this, Texts.Row2(), RowLeft, Y, 666 - RowLeft);
    Y += vkRepeatStripeContainer2->height() + 6;
    vkRepeatStripeContainer1->SetMinimumStripeCount(Texts.Minimum1);
    vkRepeatStripeContainer2->SetMinimumStripeCount(Texts.Minimum2);
    resize(666, Y);
}

void TvkSZMCegjegyzesChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FCégjegyzés = Value ? dynamic_cast<TCégjegyzés *>(Value->GetComponent()) : nullptr;
    if (!FCégjegyzés || !FCégjegyzés->Önálló || !FCégjegyzés->Együttes)
        return;
    // Only a list of exactly one entry is extended; empty and longer ones stay as they are. This
    // precedes SetFelsorolás so that the containers receive the completed lists.
    if (FTexts.ExtendÖnálló && FCégjegyzés->Önálló->AlrovatCount() == 1)
        FCégjegyzés->Önálló->ContinueAlrovat(FCégjegyzés->Önálló->GetAlrovat(0));
    if (FTexts.ExtendEgyüttes && FCégjegyzés->Együttes->AlrovatCount() == 1)
        FCégjegyzés->Együttes->ContinueAlrovat(FCégjegyzés->Együttes->GetAlrovat(0));
    vkRepeatStripeContainer1->SetFelsorolás(FCégjegyzés->Önálló);
    vkRepeatStripeContainer2->SetFelsorolás(FCégjegyzés->Együttes);
}

void TvkSZMCegjegyzesChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    vkRepeatStripeContainer1->AssignControls();
    vkRepeatStripeContainer2->AssignControls();
    vkRepeatStripeContainer2->SorszámFrissítés();
}

TvkSZM_cegjegyzes_bt::TvkSZM_cegjegyzes_bt(QWidget *Parent) : TvkSZMCegjegyzesChapterBase(CBt, Parent) {}
TvkSZM_cegjegyzes_kkt::TvkSZM_cegjegyzes_kkt(QWidget *Parent) : TvkSZMCegjegyzesChapterBase(CKkt, Parent) {}
TvkSZM_cegjegyzes_ec::TvkSZM_cegjegyzes_ec(QWidget *Parent) : TvkSZMCegjegyzesChapterBase(CEc, Parent) {}
TvkSZM_cegjegyzes_zrt::TvkSZM_cegjegyzes_zrt(QWidget *Parent) : TvkSZMCegjegyzesChapterBase(CZrt, Parent) {}
TvkSZM_cegjegyzes_egysz_zrt::TvkSZM_cegjegyzes_egysz_zrt(QWidget *Parent)
    : TvkSZMCegjegyzesChapterBase(CEgyszZrt, Parent)
{
}

TvkSZM_cegjegyzes_kft::TvkSZM_cegjegyzes_kft(QWidget *Parent) : TvkSZMCegjegyzesChapterBase(CKft, Parent) {}

void TvkSZM_cegjegyzes_kft::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkSZMCegjegyzesChapterBase::SetNodeHandler(Value);
    if (!FCégjegyzés)
        return;
    // The base call has to come first, since it gives the containers their lists. Each list is
    // hooked before it is renumbered, so that rows reporting a number during that step already
    // reach the chapter.
    HookÖnálló();
    vkRepeatStripeContainer1->SorszámFrissítés();
    HookEgyüttes();
    vkRepeatStripeContainer2->SorszámFrissítés();
}

void TvkSZM_cegjegyzes_kft::HookÖnálló()
{
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
        if (auto *Name = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(Row))
            Name->FAfterSorszámUpdated = TNotifyEvent(this, &TvkSZM_cegjegyzes_kft::RefreshÖnálló);
}

void TvkSZM_cegjegyzes_kft::HookEgyüttes()
{
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer2->RepeatStripes())
        if (auto *Group = dynamic_cast<TvkSZMRS_cegjegyzes_egyuttes_kft *>(Row))
            Group->FAfterSorszámUpdated = TNotifyEvent(this, &TvkSZM_cegjegyzes_kft::RefreshEgyüttes);
}

void TvkSZM_cegjegyzes_kft::RefreshÖnálló(vk::Object *)
{
    // An update of one row can go with new letters in others, so the whole list is redrawn
    // whichever row reported. Hooking again afterwards brings in rows added since the last time.
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
        if (auto *Name = dynamic_cast<TvkSZMRS_cegjegyzes_nev_kft *>(Row))
            Name->RefreshSorszámVisuals();
    HookÖnálló();
}

void TvkSZM_cegjegyzes_kft::RefreshEgyüttes(vk::Object *)
{
    // Each group redraws its inner rows and hands them its current callback. A group hooked for
    // the first time below therefore passes the callback to its names on the next refresh.
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer2->RepeatStripes())
        if (auto *Group = dynamic_cast<TvkSZMRS_cegjegyzes_egyuttes_kft *>(Row))
            Group->RefreshSorszámVisuals();
    HookEgyüttes();
}
