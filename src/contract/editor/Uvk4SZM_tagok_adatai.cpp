/*
 * Fills the contract's member chapters from tables: a text table decides what a row shows, a
 * chapter table decides the row class, the row limits and the list it accepts. A chapter's
 * SetNodeHandler checks the list and passes it to its stripe container, AssignControls then lets
 * the rows connect their edits to the XML elements, and UnassignControls takes a row's edits off
 * again. In the other direction, a changed name or a changed set of rows calls the stored
 * FTagChange. The Ec's single block has no container: it binds in SetNodeHandler and unbinds in
 * its destructor.
 */
#include "Uvk4SZM_tagok_adatai.h"

#include "USZMStripeKit.h"
#include "USZMTableStripe.h"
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

// One row class's texts.
struct TSZMMemberRowTexts
{
    // The heading: prefix, the entry's number, suffix; without number the suffix alone.
    const char16_t *HeadingPrefix;
    // When false, UpdateSorszám leaves the heading as the constructor wrote it, which is the
    // suffix alone.
    bool Numbered;
    const char16_t *HeadingSuffix;
    // Null entries are skipped, and with both null the row gets no info icon.
    const char16_t *Info[2];
    // The Kft forms head the two parts.
    const char16_t *PersonPart;
    // A null PersonPart or OrgPart leaves out that subheading and the 22 pixels it would take.
    const char16_t *NameButton, *NameLabel, *AddressLabel;
    const char16_t *OrgPart;
    // OrgName serves twice: as the caption of the name line and, trimmed, as the text of Button1.
    const char16_t *OrgName, *OrgNumber, *OrgSeat, *RepButton, *RepName, *RepAddress;
    // Tabbing into the row goes on to the person's name.
    bool FocusToName;
};

// One chapter's list.
struct TSZMMemberChapterDef
{
    // A function rather than a ready value, so the stripe class is fetched when a chapter is
    // constructed and not while the static tables are being initialised.
    TvkStripeClass (*Row)();
    // Handed to the container as its minimum stripe count.
    int Minimum;
    int Maximum; // 0: no limit
    bool Buttons;
    // A list of exactly one entry gets a second when bound.
    bool Extend;
    // Applied twice: to the first row in the constructor and to the rows present after the
    // container's AssignControls.
    bool HeadingHidden;
    // Finds this chapter's list among the form-dependent data; SetNodeHandler compares the result
    // with the list it was given.
    TRovat *(*Rovat)(TCégformátólFüggőAdatok *);
};

namespace {

// Gives each row class a plain function whose address fits the Row field of the chapter table.
template <class T>
TvkStripeClass ClassOf()
{
    return StripeClassOf<T>();
}

constexpr char16_t IKétTag[] = u"A társaságnak legalább két taggal kell rendelkeznie.";
constexpr char16_t IAvagyB[] = u"A tag személyétől függően az a) vagy a b) pontot kell kitölteni. ";

const TSZMMemberRowTexts CKftRow = {
    nullptr, true, u".  A tag adatai ", {IKétTag, IAvagyB}, u"a) Természetes személy adatai: ", u"aa) Név", u"aa) Név ",
    u"ab) Lakcím ", u"b) A nem természetes személy adatai: ", u"ba) Elnevezés ",
    u"bb) Nyilvántartási szám (cég esetén cégjegyzékszám) ", u"bc) Székhely ", u"bd) Képviseletére jogosult neve",
    u"bd) Képviseletére jogosult neve ", u"be) Képviseletére jogosult lakcíme ", true};
// Starts from a copy of CKftRow, which therefore has to stay defined above it. The changes drop
// the number and the note demanding at least two members, leaving one info line.
const TSZMMemberRowTexts CEgyszKftRow = [] {
    TSZMMemberRowTexts T = CKftRow;
    T.Numbered = false;
    T.HeadingSuffix = u"A tag adatai ";
    T.Info[0] = IAvagyB;
    T.Info[1] = nullptr;
    return T;
}();
// The forms without subheadings and info lines differ only in prefix and focus rule. With prefix
// "2." and entry number 3 the heading becomes "2.3.".
TSZMMemberRowTexts Plain(const char16_t *Prefix, bool FocusToName)
{
    return {Prefix, true, u".", {}, nullptr, u"Név:", u"Név:", u"Lakcím:", nullptr, u"Cégnév (név):",
            u"Cégjegyzékszám (nyilvántartási szám):", u"Székhely:", u"Képviseletre jogosult neve:",
            u"Képviseletre jogosult neve:", u"Lakcím:", FocusToName};
}
const TSZMMemberRowTexts CKktRow = Plain(u"2.", false);
const TSZMMemberRowTexts CZrtRow = Plain(u"2.", false);
const TSZMMemberRowTexts CBeltagRow = Plain(u"2.", true);
// Same layout as the Bt's other partner row, but its headings run 3.1., 3.2. and so on.
const TSZMMemberRowTexts CKültagRow = Plain(u"3.", true);

// The one-member forms have no picker of their own: CEgyszKft shares KftList with CKft, and
// CEgyszZrt shares ZrtList with CZrt.
TRovat *KftList(TCégformátólFüggőAdatok *F) { return F->KftTagokAdatai; }
TRovat *BeltagList(TCégformátólFüggőAdatok *F) { return F->BetétiTársaságBeltagja; }
TRovat *KültagList(TCégformátólFüggőAdatok *F) { return F->BetétiTársaságKültagja; }
TRovat *KktList(TCégformátólFüggőAdatok *F) { return F->KözkeresetiTársaságTagjai; }
TRovat *ZrtList(TCégformátólFüggőAdatok *F) { return F->RészvényesekAdatai; }

// Minimum 2 goes together with Extend: a list arriving with one entry is brought to two before the
// container sees it.
const TSZMMemberChapterDef CKft = {&ClassOf<TvkSZMRS_tag_kft>, 2, 0, true, true, false, &KftList};
// No upper limit is set here, but the add and delete buttons are not shown.
const TSZMMemberChapterDef CEgyszKft = {&ClassOf<TvkSZMRS_tag_egysz_kft>, 1, 0, false, false, false, &KftList};
const TSZMMemberChapterDef CBeltag = {&ClassOf<TvkSZMRS_tarsasag_beltagja_bt>, 2, 0, true, true, false, &BeltagList};
const TSZMMemberChapterDef CKültag = {&ClassOf<TvkSZMRS_tarsasag_kultagja_bt>, 2, 0, true, true, false, &KültagList};
const TSZMMemberChapterDef CKkt = {&ClassOf<TvkSZMRS_tag_kkt>, 2, 0, true, true, false, &KktList};
const TSZMMemberChapterDef CZrt = {&ClassOf<TvkSZMRS_tag_zrt>, 2, 0, true, true, false, &ZrtList};
// Reuses the Zrt's row class, fixed at one row, with no buttons and with the numbered heading
// hidden.
const TSZMMemberChapterDef CEgyszZrt = {&ClassOf<TvkSZMRS_tag_zrt>, 1, 1, false, false, true, &ZrtList};

constexpr int CRowWidth = 616;
// The captions' column; with the inner row width of 596 the edits beside it get 396 pixels.
constexpr int CCaptionWidth = 200;

TvkEdit *Edit(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    return E;
}

// Sets Person and Firm only if the component really is an E; otherwise both keep their values. An
// entry without Cégmutató gives a null Firm, which the binding code treats as having no
// organisation part.
template <class E>
void TakeMember(IvkXMLHandlerComponent *Value, TTermészetesSzemély *&Person, TCégAzonosító *&Firm)
{
    if (auto *Entry = dynamic_cast<E *>(Value->GetComponent())) {
        Person = Entry->TermészetesSzemély;
        Firm = Entry->Cégmutató ? Entry->Cégmutató->CégAzonosító : nullptr;
    }
}

} // namespace

// --- rows

TvkSZMMemberRowBase::TvkSZMMemberRowBase(const TSZMMemberRowTexts &Texts, QWidget *Parent)
    : TvkRepeatStripe(Parent), FTexts(Texts)
{
    // Y runs down the row as the parts are placed, so a part added or left out moves everything
    // below it. The inner width is 616 - 20 = 596.
    const int Width = CRowWidth - 20;
    int Y = 2;
    // For numbered rows this caption is provisional, because UpdateSorszám puts prefix and number
    // in front once the entry is known.
    lblHeading = Label(this, S(Texts.HeadingSuffix), 0, Y, 0, true);
    QStringList InfoLines;
    for (const char16_t *Line : Texts.Info)
        if (Line)
            InfoLines.append(S(Line));
    if (!InfoLines.isEmpty())
        vkInfo1 = Info(this, InfoLines, lblHeading->geometry().right() + 4, Y + 2);
    Y += 22;
    if (Texts.PersonPart) {
        Label(this, S(Texts.PersonPart), 0, Y);
        Y += 22;
    }
    vkSZM_nev_cim1 = new TvkSZM_nev_cim(this);
    vkSZM_nev_cim1->setGeometry(0, Y, Width, vkSZM_nev_cim1->height());
    vkSZM_nev_cim1->SetCaptions(S(Texts.NameButton), S(Texts.NameLabel), S(Texts.AddressLabel));
    Y += vkSZM_nev_cim1->height() + 2;
    if (Texts.OrgPart) {
        Label(this, S(Texts.OrgPart), 0, Y);
        Y += 22;
    }
    Label(this, S(Texts.OrgName), 0, Y + 4, CCaptionWidth - 4, false, true);
    // Takes the same 196-pixel column as the label created just before; as the later sibling it is
    // stacked above that label.
    Button1 = new QPushButton(S(Texts.OrgName).trimmed(), this);
    Button1->setGeometry(0, Y + 1, CCaptionWidth - 4, 25);
    vkEditCégnév = Edit(this, CCaptionWidth, Y + 2, Width - CCaptionWidth);
    Y += 32;
    TvkLabel *Number = Label(this, S(Texts.OrgNumber), 0, Y + 4, CCaptionWidth - 4, false, true);
    vkEditCégjegyzékszám = Edit(this, CCaptionWidth, Y + 2, Width - CCaptionWidth);
    // The registration number's caption may wrap, so the line grows with it: a label 40 pixels
    // high moves Y by 48, a short one by the usual 32.
    Y += std::max(32, Number->height() + 8);
    Label(this, S(Texts.OrgSeat), 0, Y + 4, CCaptionWidth - 4);
    vkSZM_Address_field1 = new TvkSZM_Address_field(this);
    vkSZM_Address_field1->setGeometry(CCaptionWidth, Y + 2, Width - CCaptionWidth, 27);
    Y += 32;
    vkSZM_nev_cim2 = new TvkSZM_nev_cim(this);
    vkSZM_nev_cim2->setGeometry(0, Y, Width, vkSZM_nev_cim2->height());
    vkSZM_nev_cim2->SetCaptions(S(Texts.RepButton), S(Texts.RepName), S(Texts.RepAddress));
    Y += vkSZM_nev_cim2->height() + 4;
    // The height is the sum of the parts placed above; the chapter's constructor sizes its
    // container by it.
    resize(CRowWidth, Y);
    connect(Button1, &QPushButton::clicked, this, [this] { vk::guarded([this] { Button1Click(); }); });
}

// The row's own class decides which entry class is expected, so a new row class needs a branch
// here or its edits stay unbound. A null Value returns early and leaves both member pointers as
// they were.
void TvkSZMMemberRowBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (!Value)
        return;
    // A handler of another class binds nothing.
    if (dynamic_cast<TvkSZMRS_tag_kft *>(this) || dynamic_cast<TvkSZMRS_tag_egysz_kft *>(this))
        TakeMember<TAlrovat_KftTagokAdatai>(Value, FTermészetesSzemély, FCégAzonosító);
    else if (dynamic_cast<TvkSZMRS_tag_zrt *>(this))
        TakeMember<TAlrovat_RészvényesekAdatai>(Value, FTermészetesSzemély, FCégAzonosító);
    else if (dynamic_cast<TvkSZMRS_tag_kkt *>(this))
        TakeMember<TAlrovat_KözkeresetiTársaságTagjai>(Value, FTermészetesSzemély, FCégAzonosító);
    else if (dynamic_cast<TvkSZMRS_tarsasag_beltagja_bt *>(this))
        TakeMember<TAlrovat_BetétiTársaságBeltagja>(Value, FTermészetesSzemély, FCégAzonosító);
    else if (dynamic_cast<TvkSZMRS_tarsasag_kultagja_bt *>(this))
        TakeMember<TAlrovat_BetétiTársaságKültagja>(Value, FTermészetesSzemély, FCégAzonosító);
}

// Yields the first representative, since the row has room for one, and null when there is no
// organisation, no list or an empty list. Callers have to test the result.
TKépviselőAdatai *TvkSZMMemberRowBase::Képviselő() const
{
    if (!FCégAzonosító || !FCégAzonosító->KépviseletreJogosultak ||
        FCégAzonosító->KépviseletreJogosultak->AlrovatCount() == 0)
        return nullptr;
    return FCégAzonosító->KépviseletreJogosultak->GetAlrovat(0);
}

// Binds whatever parts the entry has; an absent person, address, organisation or representative
// just leaves its edits unbound. The pointers come from SetNodeHandler, which therefore has to run
// first.
void TvkSZMMemberRowBase::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (FTermészetesSzemély && FTermészetesSzemély->Személymutató) {
        TSzemélymutató *P = FTermészetesSzemély->Személymutató;
        Bind(P->Név, vkSZM_nev_cim1->vkEdit1);
        if (P->Lakóhely)
            vkSZM_nev_cim1->vkSZM_Address_field1->SetNodeHandler(P->Lakóhely->TagoltCím);
    }
    if (FCégAzonosító) {
        Bind(FCégAzonosító->Név, vkEditCégnév);
        Bind(FCégAzonosító->Cégjegyzékszám, vkEditCégjegyzékszám);
        vkSZM_Address_field1->SetNodeHandler(FCégAzonosító->TagoltCím);
        if (TKépviselőAdatai *Rep = Képviselő()) {
            Bind(Rep->Név, vkSZM_nev_cim2->vkEdit1);
            vkSZM_nev_cim2->vkSZM_Address_field1->SetNodeHandler(Rep->TagoltCím);
        }
    }
    // The heading needs the entry's number, which can be read only once the row has its node.
    UpdateSorszám();
}

// Undoes AssignControls in reverse, the representative first and the person last, and calls the
// base class at the end. A binding added there needs its counterpart here, or the element would go
// on referring to this row's edit.
void TvkSZMMemberRowBase::UnassignControls()
{
    if (FCégAzonosító) {
        if (TKépviselőAdatai *Rep = Képviselő()) {
            vkSZM_nev_cim2->vkSZM_Address_field1->SetNodeHandler(nullptr);
            Bind(Rep->Név, nullptr);
        }
        vkSZM_Address_field1->SetNodeHandler(nullptr);
        Bind(FCégAzonosító->Cégjegyzékszám, nullptr);
        Bind(FCégAzonosító->Név, nullptr);
    }
    if (FTermészetesSzemély && FTermészetesSzemély->Személymutató) {
        vkSZM_nev_cim1->vkSZM_Address_field1->SetNodeHandler(nullptr);
        Bind(FTermészetesSzemély->Személymutató->Név, nullptr);
    }
    TvkRepeatStripe::UnassignControls();
}

// Composes the heading from prefix, stored number and suffix: "2.", "3" and "." give "2.3.". A
// missing node or number element counts as empty text.
void TvkSZMMemberRowBase::UpdateSorszám()
{
    TvkRepeatStripe::UpdateSorszám();
    if (!FTexts.Numbered)
        return;
    const QString Number = AlrovatNode() && AlrovatNode()->Sorszám
                               ? AlrovatNode()->Sorszám->GetXMLNode().peekText()
                               : QString();
    lblHeading->SetCaption(S(FTexts.HeadingPrefix) + Number + S(FTexts.HeadingSuffix));
    // The label must take its new size before the icon is placed by its right edge. QRect::right()
    // is the last pixel inside, so +1 +3 leaves a gap of 3: a label 50 wide at 0 has right() 49
    // and puts the icon at 53.
    lblHeading->adjustSize();
    if (vkInfo1)
        vkInfo1->move(lblHeading->geometry().right() + 1 + 3, vkInfo1->y());
}

// Moves the focus on only while the row itself holds it; if a child has it already, nothing
// happens. With FocusToName set and the name edit enabled, the person's name gets it, otherwise
// the next widget in the tab order.
void TvkSZMMemberRowBase::DoEnter()
{
    TvkStripe::DoEnter();
    if (FTexts.FocusToName && hasFocus() && vkSZM_nev_cim1->vkEdit1->isEnabled())
        vkSZM_nev_cim1->vkEdit1->setFocus();
    else if (hasFocus())
        focusNextChild();
}

void TvkSZMMemberRowBase::SetTagChange(const TNotifyEvent &Event)
{
    vkSZM_nev_cim1->vkEdit1->SetOnChange(Event);
    vkSZM_nev_cim2->vkEdit1->SetOnChange(Event);
    vkEditCégnév->SetOnChange(Event);
}

void TvkSZMMemberRowBase::Button1Click()
{
    szmtab::PickFirm(window(), vkSZM_Address_field1->GetNodeHandler(), vkEditCégnév, vkEditCégjegyzékszám,
                     vkSZM_Address_field1);
}

// The six row constructors merely choose a text table, yet the separate types matter:
// SetNodeHandler selects the entry class by them.
TvkSZMRS_tag_kft::TvkSZMRS_tag_kft(QWidget *Parent) : TvkSZMMemberRowBase(CKftRow, Parent) {}
TvkSZMRS_tag_egysz_kft::TvkSZMRS_tag_egysz_kft(QWidget *Parent) : TvkSZMMemberRowBase(CEgyszKftRow, Parent) {}
TvkSZMRS_tag_kkt::TvkSZMRS_tag_kkt(QWidget *Parent) : TvkSZMMemberRowBase(CKktRow, Parent) {}
TvkSZMRS_tag_zrt::TvkSZMRS_tag_zrt(QWidget *Parent) : TvkSZMMemberRowBase(CZrtRow, Parent) {}
TvkSZMRS_tarsasag_beltagja_bt::TvkSZMRS_tarsasag_beltagja_bt(QWidget *Parent)
    : TvkSZMMemberRowBase(CBeltagRow, Parent)
{
}
TvkSZMRS_tarsasag_kultagja_bt::TvkSZMRS_tarsasag_kultagja_bt(QWidget *Parent)
    : TvkSZMMemberRowBase(CKültagRow, Parent)
{
}

// --- chapters

TvkSZMMemberChapterBase::TvkSZMMemberChapterBase(const TSZMMemberChapterDef &Def, QWidget *Parent)
    : TvkStripe(Parent), FDef(Def)
{
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    // The class named in the table must derive from TvkSZMMemberRowBase, because the result of the
    // cast is used without a test.
    auto *First = dynamic_cast<TvkSZMMemberRowBase *>(Def.Row()->Create());
    First->setObjectName(QString());
    vkRepeatStripeContainer1->setGeometry(16, 0, 650, First->height());
    First->resize(650, First->height());
    if (Def.HeadingHidden)
        First->lblHeading->hide();
    vkRepeatStripeContainer1->SetFirstChild(First);
    vkRepeatStripeContainer1->SetMinimumStripeCount(Def.Minimum);
    // 0 means no limit and is not passed on as a count.
    if (Def.Maximum > 0)
        vkRepeatStripeContainer1->SetMaximumStripeCount(Def.Maximum);
    vkRepeatStripeContainer1->SetButtonsVisible(Def.Buttons);
    // The width is the 16-pixel indent plus the container's 650.
    resize(666, vkRepeatStripeContainer1->height() + 4);
}

// FRovat is cleared first, so a null value, a component that is no list or another chapter's list
// leaves it null and AssignControls then binds nothing. The Bt's two partner lists show the need:
// both are TRovat, and only the comparison through FDef.Rovat tells them apart. A list whose
// parent is not the form-dependent data is accepted without that comparison.
void TvkSZMMemberChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FRovat = nullptr;
    if (!Value)
        return;
    auto *Rovat = dynamic_cast<TRovat *>(Value->GetComponent());
    auto *Parent = Rovat && Rovat->ParentNode() ? dynamic_cast<TCégformátólFüggőAdatok *>(Rovat->ParentNode()->GetComponent())
                                                 : nullptr;
    // Only the list this chapter is made for.
    if (!Rovat || (Parent && FDef.Rovat(Parent) != Rovat))
        return;
    FRovat = Rovat;
    // Done before the container gets the list, so that it is handed both entries.
    if (FDef.Extend && FRovat->GetAlrovatok().size() == 1)
        FRovat->ContinueAlrovat(FRovat->GetAlrovatok().first());
    vkRepeatStripeContainer1->SetNodeHandler(FRovat);
}

// The container goes first because the later steps walk over the rows it holds by then.
void TvkSZMMemberChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FRovat)
        return;
    vkRepeatStripeContainer1->AssignControls();
    // The constructor could hide the heading of the first row only; this covers all the rows now
    // in the container.
    if (FDef.HeadingHidden)
        for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
            dynamic_cast<TvkSZMMemberRowBase *>(Row)->lblHeading->hide();
    // Set after the container's own AssignControls, so that at the first call setting up the rows
    // is not reported as a change of the members.
    vkRepeatStripeContainer1->OnStripesChanged = TNotifyEvent(this, &TvkSZMMemberChapterBase::StripesChanged);
    CopyTagChange();
}

// Reports the added or removed row, then gives the rows the handler again, since a new one has
// none yet.
void TvkSZMMemberChapterBase::StripesChanged(vk::Object *)
{
    if (FTagChange)
        FTagChange(this);
    CopyTagChange();
}

void TvkSZMMemberChapterBase::CopyTagChange()
{
    for (TvkRepeatStripe *Row : vkRepeatStripeContainer1->RepeatStripes())
        if (auto *Member = dynamic_cast<TvkSZMMemberRowBase *>(Row))
            Member->SetTagChange(FTagChange);
}

// May be called before or after AssignControls: the event is stored, and both places copy it to
// the rows.
void TvkSZMMemberChapterBase::SetTagChange(const TNotifyEvent &Event)
{
    FTagChange = Event;
    CopyTagChange();
}

// Lets a caller trigger the notification without any edit having changed; without a receiver it
// does nothing.
void TvkSZMMemberChapterBase::FireTagChange()
{
    if (FTagChange)
        FTagChange(this);
}

TvkSZM_tagok_adatai_kft::TvkSZM_tagok_adatai_kft(QWidget *Parent) : TvkSZMMemberChapterBase(CKft, Parent) {}
TvkSZM_tagok_adatai_egysz_kft::TvkSZM_tagok_adatai_egysz_kft(QWidget *Parent)
    : TvkSZMMemberChapterBase(CEgyszKft, Parent)
{
}
TvkSZM_tarsasag_beltagja_bt::TvkSZM_tarsasag_beltagja_bt(QWidget *Parent) : TvkSZMMemberChapterBase(CBeltag, Parent)
{
}
TvkSZM_tarsasag_kultagja_bt::TvkSZM_tarsasag_kultagja_bt(QWidget *Parent) : TvkSZMMemberChapterBase(CKültag, Parent)
{
}
TvkSZM_tagok_adatai_kkt::TvkSZM_tagok_adatai_kkt(QWidget *Parent) : TvkSZMMemberChapterBase(CKkt, Parent) {}
TvkSZM_tagok_adatai_zrt::TvkSZM_tagok_adatai_zrt(QWidget *Parent) : TvkSZMMemberChapterBase(CZrt, Parent) {}
TvkSZM_tagok_adatai_egysz_zrt::TvkSZM_tagok_adatai_egysz_zrt(QWidget *Parent)
    : TvkSZMMemberChapterBase(CEgyszZrt, Parent)
{
}

// --- Ec

TvkSZM_tag_adatai_ec::TvkSZM_tag_adatai_ec(QWidget *Parent) : TvkStripe(Parent)
{
    // The block spans 45 to 645, and the number's edit below is sized to end at 645 as well,
    // whatever width its caption takes.
    vkSZM_nev_an_cim1 = new TvkSZM_nev_an_cim(this);
    vkSZM_nev_an_cim1->setGeometry(45, 0, 600, vkSZM_nev_an_cim1->height());
    const int Y = vkSZM_nev_an_cim1->height() + 4;
    vkLabel1 = Label(this, u"Egyéni vállalkozói nyilvántartási száma:"_s, 45, Y + 4, 0);
    const int Left = vkLabel1->geometry().right() + 6;
    vkEdit1 = Edit(this, Left, Y + 2, 645 - Left);
    resize(666, Y + 34);
}

// The elements hold pointers to this stripe's edits, so they must be released while the edits
// still exist. Qt deletes child widgets only after this body has run.
TvkSZM_tag_adatai_ec::~TvkSZM_tag_adatai_ec()
{
    Unbind();
}

// An element is detached only if it still points to this stripe's own edit, so a control bound to
// it in the meantime stays connected. FEcTagAdatai ends as null, which makes a second call
// harmless.
void TvkSZM_tag_adatai_ec::Unbind()
{
    if (!FEcTagAdatai)
        return;
    if (FEcTagAdatai->TermészetesSzemély && FEcTagAdatai->TermészetesSzemély->Személymutató) {
        TSzemélymutató *P = FEcTagAdatai->TermészetesSzemély->Személymutató;
        vkSZM_nev_an_cim1->vkSZM_Address_field1->SetNodeHandler(nullptr);
        if (P->AnyjaNeve && P->AnyjaNeve->GetXMLInputControl() == vkSZM_nev_an_cim1->vkEdit2)
            P->AnyjaNeve->SetXMLInputControl(nullptr);
        if (P->Név && P->Név->GetXMLInputControl() == vkSZM_nev_an_cim1->vkEdit1)
            P->Név->SetXMLInputControl(nullptr);
    }
    if (FEcTagAdatai->EgyéniVállalkozóiNyilvántartásiSzáma &&
        FEcTagAdatai->EgyéniVállalkozóiNyilvántartásiSzáma->GetXMLInputControl() == vkEdit1)
        FEcTagAdatai->EgyéniVállalkozóiNyilvántartásiSzáma->SetXMLInputControl(nullptr);
    FEcTagAdatai = nullptr;
}

// A null value or one of another class returns early and leaves the present binding in place.
// Person, address and number are bound independently, as far as the model has them.
void TvkSZM_tag_adatai_ec::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *Ec = Value ? dynamic_cast<TEcTagAdatai *>(Value->GetComponent()) : nullptr;
    if (!Ec)
        return;
    FEcTagAdatai = Ec;
    if (Ec->TermészetesSzemély && Ec->TermészetesSzemély->Személymutató) {
        TSzemélymutató *P = Ec->TermészetesSzemély->Személymutató;
        Bind(P->Név, vkSZM_nev_an_cim1->vkEdit1);
        Bind(P->AnyjaNeve, vkSZM_nev_an_cim1->vkEdit2);
        if (P->Lakóhely)
            vkSZM_nev_an_cim1->vkSZM_Address_field1->SetNodeHandler(P->Lakóhely->TagoltCím);
    }
    Bind(Ec->EgyéniVállalkozóiNyilvántartásiSzáma, vkEdit1);
}

void TvkSZM_tag_adatai_ec::SetTagChange(const TNotifyEvent &Event)
{
    FTagChange = Event;
    // Of this block's edits the member's name alone reports changes; the mother's name and the
    // registration number do not.
    vkSZM_nev_an_cim1->vkEdit1->SetOnChange(Event);
}

void TvkSZM_tag_adatai_ec::FireTagChange()
{
    if (FTagChange)
        FTagChange(this);
}
