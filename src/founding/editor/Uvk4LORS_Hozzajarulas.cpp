/*
 * Builds the rows for contributions in kind and ties their editors to the document model. The
 * constructors stack bands of controls from the top down, and a derived row starts its own band at
 * the bottom its base left. SetNodeHandler has to run before AssignControls: it casts the row's
 * item to the model class, and without a match nothing of that class is bound. UnassignControls
 * unbinds and forgets the item, so binding again needs a new SetNodeHandler. In the row with two
 * ways of handing over, edits also clear the other choice, and a red frame follows the model's
 * state queries.
 */
#include "Uvk4LORS_Hozzajarulas.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LO_Common.MoneyType.h"

#include "founding/model/Uvk4LOXML.Hozzajarulas.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/RectShape.h"

#include <algorithm>

using namespace Uvk4LOXML;

namespace {

const QStringList CMoneyHint = {QStringLiteral("Az összeget számmal és betűvel, a "),
                                QStringLiteral("pénznemet rövidítéssel kiírva kell megadni. ")};
const QStringList CDateHint = {QStringLiteral("Naptári nap szerint meghatározandó")};

// Holds a flag true until the block ends, by whatever way it is left. The end sets false rather
// than the earlier value, so two scopes on one flag must not be nested.
struct TFlagScope
{
    explicit TFlagScope(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    bool &FFlag;
};

// A missing handler counts as unchanged, so callers may pass the field without testing it.
bool IsChanged(TvkNodeHandler *Handler)
{
    return Handler && Handler->Changed();
}

} // namespace

// --- one contribution in kind ---

TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(QWidget *Parent)
    : TvkLORepeatStripe(Parent)
{
    resize(lokit::CFrameWidth, 40);
    lokit::Label(this, QStringLiteral("Megnevezés: "), 0, 5);
    vkmemMegnevezes = new TvkMemo(this);
    vkmemMegnevezes->setGeometry(140, 1, 480, 27);
    vkmemMegnevezes->SetAutoHeight(true);
    lokit::Info(this, {QStringLiteral("Szükség esetén kitöltendő ")}, 626, 6);
    lokit::Label(this, QStringLiteral("A hozzájárulás összege "), 0, 36);
    lokit::Info(this, CMoneyHint, 626, 38);
    vkLOMoneyTypeErtek = new TvkLOCommonMoneyType(this);
    vkLOMoneyTypeErtek->move(0, 58);
    // The row ends 6 pixels below the money editor: one 60 pixels high gives 58 + 60 + 6 = 124,
    // where a derived row puts its next band.
    SetBandsBottom(58 + vkLOMoneyTypeErtek->height() + 6);
}

// Sets the row's height along with the mark. Each constructor calls it last for its bands, so the
// row is never shorter than what it holds.
void TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetBandsBottom(int Value)
{
    FBandsBottom = Value;
    resize(width(), Value);
}

// The base goes first because it refreshes ParentedNodeHandler, which the cast reads. An item of
// another class leaves the pointer null, and the money editor then gets null as well.
void TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    FHozzájárulás = dynamic_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(ParentedNodeHandler());
    vkLOMoneyTypeErtek->SetNodeHandler(FHozzájárulás ? FHozzájárulás->Érték : nullptr);
}

void TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (!FHozzájárulás)
        return;
    lokit::Bind(FHozzájárulás->Megnevezés, vkmemMegnevezes);
    // The states above the row follow the bound description.
    lokit::Touch(FHozzájárulás->Megnevezés);
    vkLOMoneyTypeErtek->AssignControls();
}

// Undoes AssignControls in reverse order, and the pointer is dropped only after the unbinding that
// needs it.
void TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    vkLOMoneyTypeErtek->UnassignControls();
    if (FHozzájárulás)
        lokit::Unbind(FHozzájárulás->Megnevezés);
    FHozzájárulás = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- a partner's contribution in kind ---

TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(
    QWidget *Parent)
    : TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(Parent)
{
    const int Y = BandsBottom();
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("A rendelkezésre bocsátás ideje "), 0, Y + 4);
    vkdsRendelkezesreBocsatas = new TvkDateSimple(this);
    vkdsRendelkezesreBocsatas->move(Caption->x() + Caption->width() + 6, Y + 1);
    lokit::Info(this, CDateHint, 626, Y + 6);
    // The band is at least 27 pixels high: with Y at 124 and a date editor of 24, the row ends at
    // 124 + 27 + 6 = 157.
    SetBandsBottom(Y + std::max(27, vkdsRendelkezesreBocsatas->height()) + 6);
}

void TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(Value);
    FTagHozzájárulás = dynamic_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(ParentedNodeHandler());
}

void TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AssignControls();
    if (FTagHozzájárulás)
        lokit::Bind(FTagHozzájárulás->RendelkezésreBocsátás, vkdsRendelkezesreBocsatas);
}

// The date is unbound here before the base releases the fields it bound itself.
void TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    if (FTagHozzájárulás)
        lokit::Unbind(FTagHozzájárulás->RendelkezésreBocsátás);
    FTagHozzájárulás = nullptr;
    TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::UnassignControls();
}

// --- handed over at foundation or by a date ---

TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::
    TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(QWidget *Parent)
    : TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(Parent)
{
    int Y = BandsBottom();
    lokit::Label(this, QStringLiteral("Rendelkezésre bocsátás időpontja: "), 0, Y + 2);
    lokit::Info(this,
                {QStringLiteral("Vagy az 'alapításkor' jelölendő, vagy a rendelkezésre "),
                 QStringLiteral("bocsájtás határideje kitöltendő. ")},
                626, Y + 4);
    Y += 24;
    vkcbAlapitaskor = new TvkCheckBox(this);
    vkcbAlapitaskor->SetCaption(QStringLiteral("alapításkor"));
    vkcbAlapitaskor->SetTxtChecked(QStringLiteral("true"));
    vkcbAlapitaskor->move(20, Y + 2);
    lokit::FitChoice(vkcbAlapitaskor);
    // The text starts at 140 or, after a wide check box, 8 pixels beyond it: a width of 90 gives
    // 118 and so 140, a width of 130 gives 158.
    TvkLabel *After = lokit::Label(this, QStringLiteral("cégbejegyzést követően, "),
                                   std::max(140, vkcbAlapitaskor->x() + vkcbAlapitaskor->width() + 8), Y + 4);
    vkdsDatumig = new TvkDateSimple(this);
    vkdsDatumig->move(After->x() + After->width() + 4, Y + 1);
    TvkLabel *Till = lokit::Label(this, QStringLiteral("-ig "), vkdsDatumig->x() + vkdsDatumig->width() + 2, Y + 4);
    const int BandHeight = std::max(25, vkdsDatumig->height() + 2);
    // The frame leaves 2 pixels on both sides: it starts at 18 before the box at 20, and if the
    // last label ends at 400 its width is 384, so it reaches 402.
    shpRendelkezesreBocsatasHiba = lokit::RedFrame(this, QRect(18, Y, Till->x() + Till->width() - 16, BandHeight));
    SetBandsBottom(Y + BandHeight + 6);
    // Both callbacks are set once here and stay set; FControlsAssigned decides whether they act.
    vkcbAlapitaskor->SetOnCheckedTrue(
        TCheckEvent(this, &TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::AlapitaskorCheckedTrue));
    vkdsDatumig->SetOnChange(
        TNotifyEvent(this, &TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::DatumigChange));
}

void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(Value);
    FRBHozzájárulás = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(ParentedNodeHandler());
}

void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::AssignControls()
{
    TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AssignControls();
    if (!FRBHozzájárulás)
        return;
    if (TRendelkezésreBocsátás *When = FRBHozzájárulás->RendelkezésreBocsátás) {
        lokit::Bind(When->Alapításkor, vkcbAlapitaskor);
        lokit::Bind(When->Dátumig, vkdsDatumig);
    }
    FRBHozzájárulás->SetOnQueryState(
        TQueryState(this, &TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::QueryState));
    // Raised only after both fields are bound. Were it set earlier, a change reported while
    // binding could make one loaded value clear the other.
    FControlsAssigned = true;
    UpdateHiba();
}

void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::UnassignControls()
{
    // Lowered before the unbinding, so that a change it causes in the editors cannot clear
    // anything in the document.
    FControlsAssigned = false;
    if (FRBHozzájárulás) {
        // The item can outlive this row, so it must not keep a callback into it.
        FRBHozzájárulás->SetOnQueryState(TQueryState());
        if (TRendelkezésreBocsátás *When = FRBHozzájárulás->RendelkezésreBocsátás) {
            lokit::Unbind(When->Dátumig);
            lokit::Unbind(When->Alapításkor);
        }
    }
    // With the flag already down this call hides the red frame.
    UpdateHiba();
    FRBHozzájárulás = nullptr;
    TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::UnassignControls();
}

void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// Works out the red frame anew from the model, not from the editors. It is hidden while the
// controls are unassigned, the status display is off or the item lacks its handing-over part.
void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::UpdateHiba()
{
    TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *Handler = FRBHozzájárulás;
    TRendelkezésreBocsátás *When = Handler ? Handler->RendelkezésreBocsátás : nullptr;
    // A lone empty row does not count for validation and is not outlined.
    const bool Counts = FControlsAssigned && When && Handler->GetStatusDisplayEnabled()
                        && (Handler->GetMandatory() || Handler->Changed());
    // Equal answers mean an error: neither filled (false, false) or both filled (true, true) shows
    // the frame, exactly one filled hides it. Counts is tested first, which keeps a null When from
    // being read.
    lokit::ShowFrame(shpRendelkezesreBocsatasHiba,
                     Counts && IsChanged(When->Alapításkor) == IsChanged(When->Dátumig));
}

// Ticking the box empties the date in the model. AllowChange is left as it came, so the tick
// itself is not refused.
void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::AlapitaskorCheckedTrue(vk::Object *, bool &)
{
    if (!FControlsAssigned || !FRBHozzájárulás || !FRBHozzájárulás->RendelkezésreBocsátás
        || !FRBHozzájárulás->RendelkezésreBocsátás->Dátumig)
        return;
    // The boxes follow through the binding; their change must not clear the
    // box being ticked.
    TFlagScope Scope(FExcluding);
    FRBHozzájárulás->RendelkezésreBocsátás->Dátumig->Clear();
}

// Changing the date clears the tick, whatever the new date is. FExcluding marks a change that came
// from ticking the box; without that test the tick would be removed at once.
void TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::DatumigChange(vk::Object *)
{
    if (FExcluding || !FControlsAssigned || !FRBHozzájárulás || !FRBHozzájárulás->RendelkezésreBocsátás
        || !FRBHozzájárulás->RendelkezésreBocsátás->Alapításkor)
        return;
    FRBHozzájárulás->RendelkezésreBocsátás->Alapításkor->Clear();
}
