/*
 * Builds the auditor chapter in two layouts, a base one with optional point numbers and a lettered
 * Kft one, and connects both to the same auditor model. Each constructor stacks its widgets
 * downwards and records them in a TSZMAuditorControls. SetNodeHandler finds the model component,
 * and AssignControls and UnassignControls then pass the recorded controls to BindAuditor, which
 * attaches or releases them in one shared walk. A control that a layout doesn't have stays null in
 * the record, and the destructors release bindings only while a node handler is still set.
 */
#include "Uvk4SZM_konyvvizsgalo.h"

#include "USZMStripeKit.h"
#include "Uvk4CheckText.h"
#include "Uvk4SZM_Address.h"
#include "Uvk4SZM_nev_kamara_cim.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

using namespace Uvk4SZM;
using namespace szmkit;
using namespace Qt::StringLiterals;

namespace {

constexpr int CWidth = 666;
constexpr int CNumberWidth = 45;
// Counted from the line's own left edge, not the stripe's: a line at 16 gets its edit at 276.
constexpr int CInputLeft = 260;

TvkEdit *Edit(QWidget *Parent, int Left, int Top, int Width)
{
    auto *E = new TvkEdit(Parent);
    QFont Font(u"Times New Roman"_s);
    Font.setPixelSize(CPixelSize);
    E->setFont(Font);
    E->setGeometry(Left, Top, Width, TvkEdit::CDefaultHeight);
    return E;
}

// A caption and its edit on one line; Y moves below it.
TvkEdit *EditLine(QWidget *Parent, const QString &Caption, int Left, int &Y, int Width = 200, TvkInfo **Icon = nullptr,
                  const QStringList &InfoLines = {})
{
    TvkLabel *L = Label(Parent, Caption, Left, Y + 4);
    // Keeps the edits in one column unless the caption is too long, in which case the edit starts
    // 6 pixels after it. With Left at 45 the column is at 305.
    TvkEdit *E = Edit(Parent, std::max(L->geometry().right() + 1 + 6, Left + CInputLeft), Y, Width);
    if (!InfoLines.isEmpty()) {
        TvkInfo *I = Info(Parent, InfoLines, E->geometry().right() + 4, Y + 6);
        if (Icon)
            *Icon = I;
    }
    Y += 32;
    return E;
}

// A block put on the stripe at (Left, Y) Width wide; Y moves below it.
template <class T>
T *Block(QWidget *Parent, int Left, int &Y, int Width)
{
    // Y is only read here. Each caller adds the block's height and its own gap afterwards, which
    // lets it set captions that may change the height first.
    auto *B = new T(Parent);
    B->setGeometry(Left, Y, Width, B->height());
    return B;
}

// Clears the handler only if this control still holds it, so a binding made since by another
// control survives.
void Release(IvkXMLHandlerComponent *H, IvkXMLInputControl *C)
{
    if (H && H->GetXMLInputControl() == C)
        H->SetXMLInputControl(nullptr);
}

// Binds (On) or releases the controls of both layouts.
void BindAuditor(TKönyvvizsgáló *K, const TSZMAuditorControls &C, bool On)
{
    if (!K)
        return;
    auto Set = [On](IvkXMLHandlerComponent *H, IvkXMLInputControl *Control) {
        // A null control is accepted as well as a null handler, since the two layouts don't fill
        // the same set of controls.
        if (!H || !Control)
            return;
        if (On)
            H->SetXMLInputControl(Control);
        else
            Release(H, Control);
    };
    // Binds a name and an address, the part that the auditor, the responsible person and the
    // deputy have in common. The address field gets its own node handler, or null on release.
    auto Person = [&](TSzemélymutató *P, TvkSZM_nev_cim *B) {
        if (!P || !B)
            return;
        Set(P->Név, B->vkEdit1);
        if (P->Lakóhely)
            B->vkSZM_Address_field1->SetNodeHandler(On ? P->Lakóhely->TagoltCím : nullptr);
    };
    Person(K->Személymutató, C.Person);
    // The natural person's chamber number sits on the auditor itself, while the responsible
    // person's is read from that person's own element below.
    Set(K->KamaraiNyilvántartásiSzám, C.Chamber);
    if (K->Cégmutató && K->Cégmutató->CégAzonosító) {
        TCégAzonosító *A = K->Cégmutató->CégAzonosító;
        Set(A->Név, C.FirmName);
        Set(A->Cégjegyzékszám, C.FirmRegNo);
        // Used without a null test, so every layout has to create FirmSeat.
        C.FirmSeat->SetNodeHandler(On ? A->TagoltCím : nullptr);
    }
    if (TSzemélyiFelelős *F = K->SzemélyiFelelős) {
        Person(F->Személymutató, C.Responsible);
        Set(F->KamaraiNyilvántartásiSzám, C.Responsible->vkEdit2);
    }
    // The Kft layout leaves Deputy null, so a deputy present in the model is neither shown nor
    // touched there.
    if (C.Deputy && K->Helyettes)
        Person(K->Helyettes->Személymutató, C.Deputy);
    Set(K->MegbízásKezdete, C.Start);
    Set(K->MegbízásVége, C.End);
}

} // namespace

// --- base layout

TvkSZM_konyvvizsgalo::TvkSZM_konyvvizsgalo(QWidget *Parent) : TvkSZM_konyvvizsgalo(QString(), QString(), Parent) {}

TvkSZM_konyvvizsgalo::TvkSZM_konyvvizsgalo(const QString &Permanent, const QString &Point, QWidget *Parent)
    : TvkStripe(Parent)
{
    // Without a point number the content moves to the left edge. "15.2." gives NW 45 and W 611
    // (666 - 45 - 10); an empty Point gives 0 and 656. Both end at 656.
    const int NW = Point.isEmpty() ? 0 : CNumberWidth;
    const int W = CWidth - NW - 10;
    int Y = 0;
    // When this part is left out, vkCheckTextGroup1 stays null, and Bind uses that to skip the
    // permanent auditor.
    if (!Permanent.isEmpty()) {
        Label(this, Permanent, 0, Y, CNumberWidth);
        Label(this, u"A társaságnál állandó könyvvizsgáló"_s, CNumberWidth, Y);
        Y += 22;
        vkCheckTextGroup1 = new TvkCheckTextGroup(this);
        // The caption doubles as the value of the choice, so rewording it changes the stored text
        // as well.
        auto Option = [&](const QString &Caption) {
            auto *C = new TvkCheckText(this);
            QFont Font(u"Times New Roman"_s);
            Font.setPixelSize(CPixelSize);
            C->setFont(Font);
            C->setGeometry(CNumberWidth, Y, 300, 22);
            C->SetCaption(Caption);
            C->SetTxtChecked(Caption);
            C->SetCheckTextGroup(vkCheckTextGroup1);
            Y += 24;
            return C;
        };
        vkCheckText1 = Option(u"működik."_s);
        vkCheckText2 = Option(u"nem működik."_s);
        Y += 4;
    }
    // The number and the caption after it share one line, so Y doesn't move between them.
    if (!Point.isEmpty())
        Label(this, Point, 0, Y, CNumberWidth);
    Label(this, u"A társaság könyvvizsgálója:"_s, NW, Y);
    Y += 22;
    Controls.Person = Block<TvkSZM_nev_cim>(this, NW, Y, W);
    Y += Controls.Person->height() + 2;
    Controls.Chamber = EditLine(this, u"Kamarai nyilvántartási száma:"_s, NW, Y);
    // The number as the chamber writes it, prefix and all: the edit takes the line.
    Controls.Chamber->resize(NW + W - Controls.Chamber->x(), Controls.Chamber->height());
    Label(this, u"Cégnév:"_s, NW, Y + 4);
    TvkMemo *FirmName = Memo(this, NW + 200, Y, W - 200);
    // The record holds the firm name through the input interface because this layout uses a memo
    // and the Kft one an edit. The local pointer is kept for the height.
    Controls.FirmName = FirmName;
    Y += FirmName->height() + 4;
    Controls.FirmRegNo = EditLine(this, u"Cégjegyzékszám:"_s, NW, Y, W - 200);
    // EditLine starts the edit at 260 or later; with a width of W - 200 it would run past the
    // right margin. Moving it to 200 lines it up with the name and the seat and ends it at NW + W.
    Controls.FirmRegNo->move(NW + 200, Controls.FirmRegNo->y());
    Label(this, u"Székhely:"_s, NW, Y + 4);
    Controls.FirmSeat = new TvkSZM_Address_field(this);
    Controls.FirmSeat->setGeometry(NW + 200, Y, W - 200, 27);
    Y += 32;
    Controls.Responsible = Block<TvkSZM_nev_kamara_cim>(this, NW, Y, W);
    Controls.Responsible->SetCaptions(
        u"Név"_s, u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve:"_s, u"Lakcím:"_s,
        u"Kamarai nyilvántartási száma:"_s);
    // Stacked before the height is read on the next line, so that Y allows for any change in the
    // block's size.
    StackNameBlockCaptions(Controls.Responsible, u"Név"_s);
    Y += Controls.Responsible->height() + 4;
    Controls.Deputy = Block<TvkSZM_nev_cim>(this, NW, Y, W);
    Controls.Deputy->SetCaptions(u"Név"_s, u"Helyettes könyvvizsgáló neve:"_s, u"Lakcím:"_s);
    StackNameBlockCaptions(Controls.Deputy, u"Név"_s);
    Y += Controls.Deputy->height() + 4;
    Controls.Start = EditLine(this, u"A megbízatás kezdő időpontja:"_s, NW, Y, 150);
    Controls.End = EditLine(this, u"A megbízatás lejárta:"_s, NW, Y, 150);
    resize(CWidth, Y + 4);
}

TvkSZM_konyvvizsgalo::~TvkSZM_konyvvizsgalo()
{
    // Only while the handlers live (a freed handler clears the stripe's reference).
    if (GetNodeHandler())
        Bind(false);
}

// FKönyvvizsgáló changes only for a handler whose component is an auditor; null keeps the earlier
// pointer.
void TvkSZM_konyvvizsgalo::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (auto *K = Value ? dynamic_cast<TKönyvvizsgáló *>(Value->GetComponent()) : nullptr)
        FKönyvvizsgáló = K;
}

void TvkSZM_konyvvizsgalo::AssignControls()
{
    TvkStripe::AssignControls();
    Bind(true);
}

// The controls are released before the base class, the reverse of AssignControls.
void TvkSZM_konyvvizsgalo::UnassignControls()
{
    Bind(false);
    TvkStripe::UnassignControls();
}

// Does nothing until SetNodeHandler has found an auditor, so an early AssignControls binds no
// field.
void TvkSZM_konyvvizsgalo::Bind(bool On)
{
    if (!FKönyvvizsgáló)
        return;
    // The permanent auditor first, then the base layout.
    if (vkCheckTextGroup1 && FKönyvvizsgáló->ÁllandóKönyvvizsgáló) {
        // The group is attached as one control, since its two choices share a single value.
        if (On)
            FKönyvvizsgáló->ÁllandóKönyvvizsgáló->SetXMLInputControl(vkCheckTextGroup1);
        else
            Release(FKönyvvizsgáló->ÁllandóKönyvvizsgáló, vkCheckTextGroup1);
    }
    BindAuditor(FKönyvvizsgáló, Controls, On);
}

// The derived forms only supply point numbers; an empty first argument means no permanent auditor
// question.
TvkSZM_konyvvizsgalo_kkt::TvkSZM_konyvvizsgalo_kkt(QWidget *Parent)
    : TvkSZM_konyvvizsgalo(QString(), u"14.1."_s, Parent)
{
}

TvkSZM_konyvvizsgalo_zrt::TvkSZM_konyvvizsgalo_zrt(QWidget *Parent)
    : TvkSZM_konyvvizsgalo(u"15.1."_s, u"15.2."_s, Parent)
{
}

TvkSZM_konyvvizsgalo_egysz_zrt::TvkSZM_konyvvizsgalo_egysz_zrt(QWidget *Parent)
    : TvkSZM_konyvvizsgalo(u"13.1."_s, u"13.2."_s, Parent)
{
}

// --- Kft layout

TvkSZM_konyvvizsgalo_kft::TvkSZM_konyvvizsgalo_kft(QWidget *Parent) : TvkStripe(Parent)
{
    const int Left = 16;
    // 666 - 16 - 10 = 640, so the indented fields end at 656, the same right margin as in the base
    // layout.
    const int W = CWidth - Left - 10;
    int Y = 0;
    TvkLabel *L = Label(this, u"A társaság könyvvizsgálója: "_s, 0, Y);
    Infos.append(Info(this, {u"Kitöltése csak akkor kötelező, ha a társaságnál "_s, u"könyvvizsgáló megbízására kerül sor. "_s},
                      L->geometry().right() + 4, Y + 2));
    Y += 24;
    // L is reused for each heading that has an icon, because the icon's place depends on the width
    // of the label just made.
    L = Label(this, u"a) Természetes személy könyvvizsgáló adatai: "_s, 0, Y);
    Infos.append(Info(this, {u"Természetes személy könyvvizsgáló esetén kell kitölteni. "_s}, L->geometry().right() + 4,
                      Y + 2));
    Y += 22;
    Controls.Person = Block<TvkSZM_nev_cim>(this, Left, Y, W);
    Controls.Person->SetCaptions(u"aa) Név"_s, u"aa) Név "_s, u"ab) Lakcím "_s);
    Y += Controls.Person->height() + 2;
    Controls.Chamber = EditLine(this, u"ac) Kamarai nyilvántartási száma "_s, Left, Y);
    // Stretches the chamber number from wherever EditLine put it to the right margin: from 276
    // that gives a width of 380.
    Controls.Chamber->resize(Left + W - Controls.Chamber->x(), Controls.Chamber->height());
    L = Label(this, u"b) Könyvvizsgáló szervezet adatai: "_s, 0, Y);
    Infos.append(Info(this, {u"Könyvvizsgáló szervezet esetén kell kitölteni. "_s}, L->geometry().right() + 4, Y + 2));
    Y += 22;
    TvkEdit *FirmName = EditLine(this, u"ba) Elnevezése "_s, Left, Y, W - 200);
    // Same shift as in the base layout: 440 wide from 216 ends at 656, where the default column
    // would overrun.
    FirmName->move(Left + 200, FirmName->y());
    Controls.FirmName = FirmName;
    Controls.FirmRegNo = EditLine(this, u"bb) Cég esetén cégjegyzékszám "_s, Left, Y);
    Label(this, u"bc) Székhely "_s, Left, Y + 4);
    Controls.FirmSeat = new TvkSZM_Address_field(this);
    Controls.FirmSeat->setGeometry(Left + 200, Y, W - 200, 27);
    Y += 32;
    Controls.Responsible = Block<TvkSZM_nev_kamara_cim>(this, Left, Y, W);
    Controls.Responsible->SetCaptions(
        u"Név"_s, u"bd) A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve "_s,
        u"be) A könyvvizsgálat elvégzéséért személyében felelős természetes személy lakcíme "_s,
        u"bf) A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma "_s);
    // As in the base layout, this has to precede reading the block's height.
    StackNameBlockCaptions(Controls.Responsible, u"Név"_s);
    Y += Controls.Responsible->height() + 4;
    // The term lines belong to the outer lettering, so they start at 0 and not at the indent.
    Controls.Start = EditLine(this, u"c) A megbízatás kezdő időpontja "_s, 0, Y, 150);
    Controls.End = EditLine(this, u"d) A megbízatás megszűnésének időpontja "_s, 0, Y, 150);
    resize(CWidth, Y + 4);
}

// Mirrors the base layout's destructor: once the handler is gone, the auditor pointer must not be
// followed.
TvkSZM_konyvvizsgalo_kft::~TvkSZM_konyvvizsgalo_kft()
{
    if (GetNodeHandler())
        BindAuditor(FKönyvvizsgáló, Controls, false);
}

void TvkSZM_konyvvizsgalo_kft::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (auto *K = Value ? dynamic_cast<TKönyvvizsgáló *>(Value->GetComponent()) : nullptr)
        FKönyvvizsgáló = K;
}

// Calls BindAuditor directly, as this layout has no permanent auditor choice to bind first.
void TvkSZM_konyvvizsgalo_kft::AssignControls()
{
    TvkStripe::AssignControls();
    BindAuditor(FKönyvvizsgáló, Controls, true);
}

void TvkSZM_konyvvizsgalo_kft::UnassignControls()
{
    BindAuditor(FKönyvvizsgáló, Controls, false);
    TvkStripe::UnassignControls();
}
