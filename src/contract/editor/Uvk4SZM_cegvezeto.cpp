/*
 * Lays out and binds the chapter that asks whether a cégvezető may be appointed and lists those
 * who are, as rows with name, address and start of appointment. The chapter constructor takes the
 * point number and treats an empty one as the Kft form, which has its own numbering, info icons
 * and a second question. The chapter binds its choice groups as soon as SetNodeHandler delivers
 * the data and releases them in its destructor, while each row binds in AssignControls and
 * releases in UnassignControls.
 */
#include "Uvk4SZM_cegvezeto.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4RepeatStripeContainer.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_nev_cim.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

constexpr int CRowWidth = 616;

// Value is the checked text, separate from Caption: the Kft captions end in a blank, the values do
// not, so all forms share the same values. Y moves by 24, the box's 22 and a gap of 2.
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

} // namespace

TvkSZMRS_cegvezeto::TvkSZMRS_cegvezeto(QWidget *Parent) : TvkSZMRS_cegvezeto(false, Parent) {}

// Kft adds a heading and letters the fields a) to c). The name and address block then starts at y
// 24 instead of 2, and everything below follows from the block's own height.
TvkSZMRS_cegvezeto::TvkSZMRS_cegvezeto(bool Kft, QWidget *Parent) : TvkRepeatStripe(Parent)
{
    int Y = 2;
    if (Kft) {
        lblHeading = Label(this, u"2.. Cégvezető "_s, 0, Y, 0, true);
        Y += 22;
    }
    vkSZM_nev_cim1 = new TvkSZM_nev_cim(this);
    vkSZM_nev_cim1->setGeometry(0, Y, CRowWidth - 20, vkSZM_nev_cim1->height());
    if (Kft)
        vkSZM_nev_cim1->SetCaptions(u"a) Név"_s, u"a) Név "_s, u"b) Lakcím "_s);
    Y += vkSZM_nev_cim1->height() + 2;
    vkLabel1 = Label(this, Kft ? u"c) Kinevezés kezdő időpontja "_s : u"Kinevezés kezdő időpontja: "_s, 0, Y + 4);
    vkEdit1 = new TvkEdit(this);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    vkEdit1->setFont(Font);
    // A free text ("2026. január 1-jétől határozatlan időre"), not a date box: it takes the rest of the row.
    const int EditLeft = std::max(vkLabel1->geometry().right() + 6, 200);
    // The field starts at 200, or 6 pixels after the right edge of a longer label, and ends at 596
    // either way, level with the name block: from 200 it is 396 wide, from 216 it is 380.
    vkEdit1->setGeometry(EditLeft, Y + 2, CRowWidth - 20 - EditLeft, TvkEdit::CDefaultHeight);
    Y += 32;
    resize(CRowWidth, Y);
}

void TvkSZMRS_cegvezeto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkRepeatStripe::SetNodeHandler(Value);
    if (Value)
        if (auto *Entry = dynamic_cast<TAlrovat_Cégvezető *>(Value->GetComponent()))
            FEntry = Entry;
}

// The person's data may be missing, and so may the home address in it; the controls concerned then
// stay unbound. UpdateSorszám comes last so that a Kft row shows its number at once.
void TvkSZMRS_cegvezeto::AssignControls()
{
    TvkRepeatStripe::AssignControls();
    if (!FEntry)
        return;
    if (TSzemélymutató *P = FEntry->Személymutató) {
        Bind(P->Név, vkSZM_nev_cim1->vkEdit1);
        if (P->Lakóhely)
            vkSZM_nev_cim1->vkSZM_Address_field1->SetNodeHandler(P->Lakóhely->TagoltCím);
    }
    Bind(FEntry->KinevezésIdőpontja, vkEdit1);
    UpdateSorszám();
}

void TvkSZMRS_cegvezeto::UnassignControls()
{
    if (FEntry) {
        Bind(FEntry->KinevezésIdőpontja, nullptr);
        if (TSzemélymutató *P = FEntry->Személymutató) {
            vkSZM_nev_cim1->vkSZM_Address_field1->SetNodeHandler(nullptr);
            Bind(P->Név, nullptr);
        }
    }
    TvkRepeatStripe::UnassignControls();
}

void TvkSZMRS_cegvezeto::DoEnter()
{
    TvkRepeatStripe::DoEnter();
    // Passes the focus on only when the row itself holds it, so entering through another control
    // of the row does not throw the user back to the name.
    if (hasFocus() && vkSZM_nev_cim1->vkEdit1->isEnabled())
        vkSZM_nev_cim1->vkEdit1->setFocus();
}

TvkSZMRS_cegvezeto_kft::TvkSZMRS_cegvezeto_kft(QWidget *Parent) : TvkSZMRS_cegvezeto(true, Parent) {}

// Entry number 3 turns the start of the heading into 2.3.; until an entry with a number is there,
// the constructor's text without one stays. lblHeading exists because this class's constructor
// passes true.
void TvkSZMRS_cegvezeto_kft::UpdateSorszám()
{
    TvkSZMRS_cegvezeto::UpdateSorszám();
    if (!FEntry || !FEntry->Sorszám)
        return;
    lblHeading->SetCaption(u"2."_s + FEntry->Sorszám->GetXMLNode().peekText() + u". Cégvezető "_s);
    lblHeading->adjustSize();
}

// An empty Point means the Kft form with fixed numbers 1. to 3. in a column 16 wide. Otherwise
// Point is the prefix: 13. gives 13.1. and 13.2. in a column 45 wide.
TvkSZMCegvezetoChapterBase::TvkSZMCegvezetoChapterBase(const QString &Point, QWidget *Parent) : TvkStripe(Parent)
{
    const bool Kft = Point.isEmpty();
    const int NW = Kft ? 16 : 45;
    int Y = 0;
    if (Kft) {
        TvkLabel *L = Label(this, u"1. A társaságnál cégvezető kinevezésére "_s, 0, Y);
        Info(this, {u"Valamelyik pont jelölendő "_s}, L->geometry().right() + 4, Y + 2);
    } else {
        Label(this, Point + u"1."_s, 0, Y, NW);
        Label(this, u"A társaságnál cégvezető kinevezésére"_s, NW, Y);
    }
    Y += 22;
    vkCheckTextGroup1 = new TvkCheckTextGroup(this);
    vkCheckText1 = Option(this, vkCheckTextGroup1, Kft ? u"sor kerülhet. "_s : u"sor kerülhet."_s, u"sor kerülhet."_s, NW, Y);
    vkCheckText2 =
        Option(this, vkCheckTextGroup1, Kft ? u"nem kerülhet sor. "_s : u"nem kerülhet sor."_s, u"nem kerülhet sor."_s, NW, Y);
    if (Kft) {
        TvkLabel *L = Label(this, u"2. Cégvezetőnek kinevezett munkavállaló(k) adatai "_s, 0, Y);
        Info(this, {u"A XIII. pont 1. alpont a) pontja jelölése esetén kitöltendő "_s}, L->geometry().right() + 4, Y + 2);
    } else {
        Label(this, Point + u"2."_s, 0, Y, NW);
        Label(this, u"Cégvezetőnek kinevezett munkavállaló(k):"_s, NW, Y);
    }
    Y += 22;
    vkRepeatStripeContainer1 = new TvkRepeatStripeContainer(this);
    TvkRepeatStripe *First = Kft ? static_cast<TvkRepeatStripe *>(new TvkSZMRS_cegvezeto_kft())
                                 : static_cast<TvkRepeatStripe *>(new TvkSZMRS_cegvezeto());
    vkRepeatStripeContainer1->setGeometry(NW, Y, 666 - NW, First->height());
    First->resize(666 - NW, First->height());
    vkRepeatStripeContainer1->SetFirstChild(First);
    Y += First->height() + 6;
    if (Kft) {
        TvkLabel *L = Label(this, u"3. Az ügyvezetés a cégvezető számára általános képviseleti jogot "_s, 0, Y);
        Info(this, {u"A XIII. pont 1. alpont a) pontja jelölése esetén kitöltendő valamelyik pont. "_s},
             L->geometry().right() + 4, Y + 2);
        Y += 22;
        // Created only in the Kft form, which is why Unbind and SetNodeHandler test the pointer
        // first.
        vkCheckTextGroup2 = new TvkCheckTextGroup(this);
        vkCheckText3 = Option(this, vkCheckTextGroup2, u"biztosíthat. "_s, u"biztosíthat."_s, NW, Y);
        vkCheckText4 = Option(this, vkCheckTextGroup2, u"nem biztosíthat. "_s, u"nem biztosíthat."_s, NW, Y);
    }
    resize(666, Y + 4);
}

// The data can outlive the chapter, so its entries must not keep pointing to choice groups that
// are about to be destroyed.
TvkSZMCegvezetoChapterBase::~TvkSZMCegvezetoChapterBase()
{
    Unbind();
}

// Clears an entry's input control only if it is still one of this chapter's groups, so a control
// set from elsewhere stays. FCégvezető becomes null at the end, so a second call does nothing.
void TvkSZMCegvezetoChapterBase::Unbind()
{
    if (!FCégvezető)
        return;
    if (FCégvezető->Érték && FCégvezető->Érték->GetXMLInputControl() == vkCheckTextGroup1)
        FCégvezető->Érték->SetXMLInputControl(nullptr);
    if (vkCheckTextGroup2 && FCégvezető->ÁltalánosKépviseletiJog &&
        FCégvezető->ÁltalánosKépviseletiJog->GetXMLInputControl() == vkCheckTextGroup2)
        FCégvezető->ÁltalánosKépviseletiJog->SetXMLInputControl(nullptr);
    FCégvezető = nullptr;
}

// Binds the choices here instead of in AssignControls, which only serves the rows. The list of
// employees may be missing; the container is then left as it was.
void TvkSZMCegvezetoChapterBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    auto *C = Value ? dynamic_cast<TCégvezető *>(Value->GetComponent()) : nullptr;
    if (!C)
        return;
    FCégvezető = C;
    if (C->KinevezettMunkavállaló)
        vkRepeatStripeContainer1->SetFelsorolás(C->KinevezettMunkavállaló);
    Bind(C->Érték, vkCheckTextGroup1);
    if (vkCheckTextGroup2)
        Bind(C->ÁltalánosKépviseletiJog, vkCheckTextGroup2);
}

void TvkSZMCegvezetoChapterBase::AssignControls()
{
    TvkStripe::AssignControls();
    vkRepeatStripeContainer1->AssignControls();
}

TvkSZM_cegvezeto_kft::TvkSZM_cegvezeto_kft(QWidget *Parent) : TvkSZMCegvezetoChapterBase(QString(), Parent) {}
TvkSZM_cegvezeto_bt::TvkSZM_cegvezeto_bt(QWidget *Parent) : TvkSZMCegvezetoChapterBase(u"13."_s, Parent) {}
TvkSZM_cegvezeto_kkt::TvkSZM_cegvezeto_kkt(QWidget *Parent) : TvkSZMCegvezetoChapterBase(u"12."_s, Parent) {}
TvkSZM_cegvezeto_ec::TvkSZM_cegvezeto_ec(QWidget *Parent) : TvkSZMCegvezetoChapterBase(u"7."_s, Parent) {}
TvkSZM_cegvezeto_zrt::TvkSZM_cegvezeto_zrt(QWidget *Parent) : TvkSZMCegvezetoChapterBase(u"12."_s, Parent) {}
TvkSZM_cegvezeto_egysz_zrt::TvkSZM_cegvezeto_egysz_zrt(QWidget *Parent)
    : TvkSZMCegvezetoChapterBase(u"10."_s, Parent)
{
}
