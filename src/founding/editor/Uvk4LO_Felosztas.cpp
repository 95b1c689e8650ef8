/*
 * Edits the profit distribution nodes through five stripes that share a life cycle: SetNodeHandler
 * casts the component to the model type, AssignControls connects the controls, and
 * UnassignControls disconnects them and drops the pointer. Percentages and the management's
 * dividend choice are bound directly to their nodes. The entitlement stripe also keeps its two
 * answers exclusive by clearing the other node, and the sole trader's stripe translates three
 * buttons into two nodes by hand. Flags and the query-state hook keep the frames' own changes from
 * being taken for the user's.
 */
#include "Uvk4LO_Felosztas.h"

#include "Uvk4DateMonthDay.h"
#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXML.Felosztas.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include <algorithm>

using namespace Uvk4LOXML;

namespace {

// A percentage after Caption: centred, five characters, two decimals, "% "
// and the info icon.
TvkNumEdit *PercentRow(QWidget *Parent, const QString &Caption, int Y, TvkLabel **Label = nullptr)
{
    // Text sits 4 pixels below the row's top to line up with the edit. The optional Label hands
    // the caption back to callers that keep it.
    TvkLabel *Text = lokit::Label(Parent, Caption, 0, Y + 4);
    if (Label)
        *Label = Text;
    auto *Edit = new TvkNumEdit(Parent);
    Edit->setAlignment(Qt::AlignCenter);
    // Five characters hold a value such as 33.33 with its separator; a whole 100 fits too, but
    // 100.00 would need six.
    Edit->SetMaxLength(5);
    Edit->SetDecimalPointAllowed(true);
    Edit->SetMaxFracDigits(2);
    Edit->setToolTip(QStringLiteral("Százalékos adattal megadva"));
    Edit->setGeometry(300, Y, 60, TvkEdit::CDefaultHeight);
    TvkLabel *Percent = lokit::Label(Parent, QStringLiteral("% "), 364, Y + 4);
    lokit::Info(Parent, {QStringLiteral("Százalékos adattal megadva. ")}, Percent->x() + Percent->width() + 4, Y + 6);
    return Edit;
}

// Adds one button to Group at X, Y and moves X past it, so successive calls build a row. FitChoice
// has to run before X is advanced, because the step uses the fitted width: a button 90 wide at X =
// 200 leaves X at 302.
TvkRadioButton *Option(QWidget *Parent, TvkRadioButtonGroup *Group, const QString &Caption, const QString &Value,
                       int &X, int Y)
{
    auto *Button = new TvkRadioButton(Parent);
    Button->SetCaption(Caption);
    Button->SetTxtChecked(Value);
    Button->SetRadioButtonGroup(Group);
    Button->move(X, Y);
    lokit::FitChoice(Button);
    X += Button->width() + 12;
    return Button;
}

// A missing node counts as not filled, so callers may pass null.
bool Filled(TvkNodeHandler *Handler)
{
    return Handler && Handler->Changed();
}

// Holds a flag true for the length of a block, early returns and exceptions included. It ends by
// writing false and not the former value, so scopes on the same flag must not be nested.
struct TFlagScope
{
    explicit TFlagScope(bool &Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    bool &FFlag;
};

} // namespace

// --- a partner's share of profit and loss ---

TvkLOFelosztasNyeresegVeszteseg::TvkLOFelosztasNyeresegVeszteseg(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 60);
    vkneNyeresegArany = PercentRow(this, QStringLiteral("A nyereség megosztásának aránya: "), 0);
    vkneVesztesegArany = PercentRow(this, QStringLiteral("A veszteség viselésének aránya: "), 30);
}

void TvkLOFelosztasNyeresegVeszteseg::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FNyereségVeszteség = Value ? dynamic_cast<TNyereségVeszteség *>(Value->GetComponent()) : nullptr;
}

void TvkLOFelosztasNyeresegVeszteseg::AssignControls()
{
    TvkStripe::AssignControls();
    // Without a model of the right type the percentages stay unbound.
    if (!FNyereségVeszteség)
        return;
    lokit::Bind(FNyereségVeszteség->NyereségArány, vkneNyeresegArany);
    lokit::Bind(FNyereségVeszteség->VeszteségArány, vkneVesztesegArany);
}

void TvkLOFelosztasNyeresegVeszteseg::UnassignControls()
{
    if (FNyereségVeszteség) {
        // The nodes are unbound while the model pointer is still set, in the reverse order of
        // binding.
        lokit::Unbind(FNyereségVeszteség->VeszteségArány);
        lokit::Unbind(FNyereségVeszteség->NyereségArány);
    }
    FNyereségVeszteség = nullptr;
    TvkStripe::UnassignControls();
}

// --- a member's share ---

TvkLOFelosztasReszesedes::TvkLOFelosztasReszesedes(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 30);
    // The caption is kept in vklblArany, so it stays reachable from outside the stripe.
    vkneArany = PercentRow(this, QStringLiteral("A tag részesedésének mértéke: "), 0, &vklblArany);
}

void TvkLOFelosztasReszesedes::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FRészesedés = Value ? dynamic_cast<TRészesedés *>(Value->GetComponent()) : nullptr;
}

void TvkLOFelosztasReszesedes::AssignControls()
{
    TvkStripe::AssignControls();
    if (FRészesedés)
        lokit::Bind(FRészesedés->Arány, vkneArany);
}

void TvkLOFelosztasReszesedes::UnassignControls()
{
    if (FRészesedés)
        lokit::Unbind(FRészesedés->Arány);
    FRészesedés = nullptr;
    TvkStripe::UnassignControls();
}

// --- interim dividend decided by the management ---

TvkLOFelosztasEgyszemelyesNyeresegFelosztas::TvkLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *Parent)
    : TvkLOFelosztasEgyszemelyesNyeresegFelosztas(Parent, 0)
{
}

// Lets a derived stripe reserve the first Top pixels for its own controls; the public constructor
// comes here with 0.
TvkLOFelosztasEgyszemelyesNyeresegFelosztas::TvkLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *Parent, int Top)
    : TvkStripe(Parent)
{
    Build(Top);
}

// Places the row below Top and sets the height to match: Top = 0 gives a stripe 26 high, and the
// entitlement stripe's Top = 92 gives 118.
void TvkLOFelosztasEgyszemelyesNyeresegFelosztas::Build(int Top)
{
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Az ügyvezető osztalékelőleg fizetéséről "), 0, Top + 2);
    vkrgOsztalekeloleg = new TvkRadioButtonGroup(this);
    // Option advances X, so the two buttons and the info icon follow each other whatever the width
    // of the caption.
    int X = Caption->width() + 8;
    Option(this, vkrgOsztalekeloleg, QStringLiteral("határozhat"), QStringLiteral("true"), X, Top);
    Option(this, vkrgOsztalekeloleg, QStringLiteral("nem határozhat"), QStringLiteral("false"), X, Top);
    lokit::Info(this, {QStringLiteral("Valamelyik pont jelölendő ")}, X, Top + 3);
    resize(lokit::CFrameWidth, Top + 26);
}

void TvkLOFelosztasEgyszemelyesNyeresegFelosztas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FEgyszemélyes = Value ? dynamic_cast<TEgyszemélyesNyereségFelosztás *>(Value->GetComponent()) : nullptr;
}

void TvkLOFelosztasEgyszemelyesNyeresegFelosztas::AssignControls()
{
    TvkStripe::AssignControls();
    // The group as a whole is bound to one Boolean node, so no check handler is needed here,
    // unlike in the sole trader's stripe.
    if (FEgyszemélyes)
        lokit::Bind(FEgyszemélyes->OsztalékelőlegrőlÜgyvezetésHatározhat, vkrgOsztalekeloleg);
}

void TvkLOFelosztasEgyszemelyesNyeresegFelosztas::UnassignControls()
{
    if (FEgyszemélyes)
        lokit::Unbind(FEgyszemélyes->OsztalékelőlegrőlÜgyvezetésHatározhat);
    FEgyszemélyes = nullptr;
    TvkStripe::UnassignControls();
}

// --- dividend entitlement ---

TvkLOFelosztasNyeresegFelosztas::TvkLOFelosztasNyeresegFelosztas(QWidget *Parent)
    : TvkLOFelosztasEgyszemelyesNyeresegFelosztas(Parent, 92)
{
    // The base constructor has already built the dividend row at 92 and set the stripe's height;
    // the controls below fill the room above that row.
    lokit::Label(this, QStringLiteral("Osztalékra az a tag jogosult, aki "), 0, 2);
    vkcbDontesKor = new TvkCheckBox(this);
    vkcbDontesKor->SetCaption(QStringLiteral("döntéskor a tagsági jogai gyakorlására jogosult"));
    vkcbDontesKor->SetTxtChecked(QStringLiteral("true"));
    vkcbDontesKor->setGeometry(20, 26, 500, 21);
    TvkLabel *Year = lokit::Label(this, QStringLiteral("a tárgyév "), 20, 58);
    vkdmdDatumig = new TvkDateMonthDay(this);
    vkdmdDatumig->move(Year->x() + Year->width() + 2, 54);
    TvkLabel *Till = lokit::Label(this, QStringLiteral("-ig a tagsági jogai gyakorlására jogosult "),
                                  vkdmdDatumig->x() + vkdmdDatumig->width() + 2, 58);
    lokit::Info(this, {QStringLiteral("Valamelyik pont jelölendő. "),
                       QStringLiteral("Tárgyév esetén a hónap és a nap két-két számjeggyel írandó. ")},
                626, 28);
    // The frame starts at x = 18 and reaches at least to 522. If the last label ends further
    // right, say at 560, the width becomes 560 - 18 = 542 so that the label is still enclosed.
    shpOsztalekraJogosultHiba =
        lokit::RedFrame(this, QRect(18, 24, std::max(504, Till->x() + Till->width() - 18), 56));
    vkcbDontesKor->SetOnCheckedTrue(TCheckEvent(this, &TvkLOFelosztasNyeresegFelosztas::DontesKorCheckedTrue));
    vkdmdDatumig->SetOnChange(TNotifyEvent(this, &TvkLOFelosztasNyeresegFelosztas::DatumigChange));
}

void TvkLOFelosztasNyeresegFelosztas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOFelosztasEgyszemelyesNyeresegFelosztas::SetNodeHandler(Value);
    // The base casts the same component to its own type for the dividend row. The two pointers are
    // set separately, and both are checked before use.
    FNyereségFelosztás = Value ? dynamic_cast<TNyereségFelosztás *>(Value->GetComponent()) : nullptr;
}

// Tells whether the entitlement controls are live. AssignControls installs the query-state hook
// after binding and UnassignControls removes it before unbinding, so control events raised in
// between are ignored by the two exclusion handlers.
bool TvkLOFelosztasNyeresegFelosztas::Hooked() const
{
    return FNyereségFelosztás && FNyereségFelosztás->GetOnQueryState() && FNyereségFelosztás->OsztalékraJogosult;
}

void TvkLOFelosztasNyeresegFelosztas::AssignControls()
{
    TvkLOFelosztasEgyszemelyesNyeresegFelosztas::AssignControls();
    if (!FNyereségFelosztás)
        return;
    if (TOsztalékraJogosult *Entitled = FNyereségFelosztás->OsztalékraJogosult) {
        lokit::Bind(Entitled->DöntéskorTagságiJog, vkcbDontesKor);
        lokit::Bind(Entitled->DátumigTagságiJog, vkdmdDatumig);
    }
    // Must stay after the Bind calls. With the hook set earlier, filling the controls from a
    // document that holds both answers could make one of them clear the other.
    FNyereségFelosztás->SetOnQueryState(TQueryState(this, &TvkLOFelosztasNyeresegFelosztas::QueryState));
    UpdateHiba();
}

void TvkLOFelosztasNyeresegFelosztas::UnassignControls()
{
    if (FNyereségFelosztás) {
        // Removed first, so that Hooked is false while the controls are being unbound and their
        // change events leave the model as it is.
        FNyereségFelosztás->SetOnQueryState(TQueryState());
        if (TOsztalékraJogosult *Entitled = FNyereségFelosztás->OsztalékraJogosult) {
            lokit::Unbind(Entitled->DátumigTagságiJog);
            lokit::Unbind(Entitled->DöntéskorTagságiJog);
        }
    }
    FNyereségFelosztás = nullptr;
    // With the pointer gone this hides the red frame, so no error mark stays behind on an
    // unassigned stripe.
    UpdateHiba();
    TvkLOFelosztasEgyszemelyesNyeresegFelosztas::UnassignControls();
}

void TvkLOFelosztasNyeresegFelosztas::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// Shows the red frame unless exactly one of the two answers is filled. Both empty compares false
// == false and both filled true == true, so either case is marked; one filled and one empty is
// not. Nothing is marked while the model does not display its status or has no entitlement node.
void TvkLOFelosztasNyeresegFelosztas::UpdateHiba()
{
    TOsztalékraJogosult *Entitled = FNyereségFelosztás ? FNyereségFelosztás->OsztalékraJogosult : nullptr;
    lokit::ShowFrame(shpOsztalekraJogosultHiba,
                     Entitled && FNyereségFelosztás->GetDisplaysStatus() &&
                         Filled(Entitled->DöntéskorTagságiJog) == Filled(Entitled->DátumigTagságiJog));
}

// Ticking the box empties the date node, since the two answers exclude each other. AllowChange is
// left as it came, so the tick itself is not refused here.
void TvkLOFelosztasNyeresegFelosztas::DontesKorCheckedTrue(vk::Object *, bool &)
{
    if (!Hooked() || !FNyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog)
        return;
    // Clearing the date can raise DatumigChange, which would clear the box that was just ticked.
    // The flag makes that handler return at once.
    TFlagScope Scope(FExcluding);
    FNyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog->Clear();
}

// A change of the date clears the check box node. No flag is needed in this direction, because the
// box is hooked for being ticked and not for being cleared.
void TvkLOFelosztasNyeresegFelosztas::DatumigChange(vk::Object *)
{
    if (FExcluding || !Hooked() || !FNyereségFelosztás->OsztalékraJogosult->DöntéskorTagságiJog)
        return;
    FNyereségFelosztás->OsztalékraJogosult->DöntéskorTagságiJog->Clear();
}

// --- the sole trader's interim dividend ---

TvkLOFelosztasECNyeresegFelosztas::TvkLOFelosztasECNyeresegFelosztas(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 26);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Osztalékelőleg "), 0, 2);
    // The group only keeps one button checked: the buttons write the document
    // themselves.
    rgOsztalekeloleg = new TvkRadioButtonGroup(this);
    const int Left = Caption->width() + 8;
    int X = Left;
    // X and Y are shared with the lambda by reference, so each call continues where the last one
    // ended.
    int Y = 0;
    // An option that would run past the info column starts a new line.
    const auto Next = [&](const QString &Text, const QString &Value) {
        TvkRadioButton *Button = Option(this, rgOsztalekeloleg, Text, Value, X, Y);
        // With Left = 100, a button 200 wide at X = 450 would end at 650, so it moves to x = 100
        // on the next line and X restarts at 312. The first test keeps a button that already
        // starts a line in place, however wide it is.
        if (Button->x() > Left && Button->x() + Button->width() > 620) {
            Y += Button->height() + 3;
            Button->move(Left, Y);
            X = Left + Button->width() + 12;
        }
        return Button;
    };
    vkrbNemAdhato = Next(QStringLiteral("nem adható "), QStringLiteral("1"));
    vkrbHatarozhat = Next(QStringLiteral("ügyvezetés határozhat róla "), QStringLiteral("2"));
    vkrbNemHatarozhat = Next(QStringLiteral("ügyvezetés nem határozhat róla "), QStringLiteral("3"));
    // X may lie up to 12 pixels past the last button: one that ends at 618 leaves X at 630, and
    // the icon is then held at 626.
    lokit::Info(this, {QStringLiteral("Valamelyik pont jelölendő ")}, std::min(X, 626), Y + 3);
    resize(lokit::CFrameWidth, Y + 26);
    // Hooked after the buttons are built, so their setup cannot reach cirbCheckChanged.
    for (TvkRadioButton *Button : {vkrbNemAdhato, vkrbHatarozhat, vkrbNemHatarozhat})
        Button->SetOnCheckChanged(TNotifyEvent(this, &TvkLOFelosztasECNyeresegFelosztas::cirbCheckChanged));
}

void TvkLOFelosztasECNyeresegFelosztas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FECNyereségFelosztás = Value ? dynamic_cast<TECNyereségFelosztás *>(Value->GetComponent()) : nullptr;
}

void TvkLOFelosztasECNyeresegFelosztas::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FECNyereségFelosztás)
        return;
    TTrueBoolean *NemAdható = FECNyereségFelosztás->OsztalékelőlegNemAdható;
    TLOXMLBoolean *Határozhat = FECNyereségFelosztás->OsztalékelőlegrőlÜgyvezetésHatározhat;
    const bool HasNemAdható = Filled(NemAdható);
    // Content that reads as neither true nor false counts as no choice, and no button is checked
    // for it.
    const bool HasHatározhat = Határozhat && (Határozhat->IsTrue() || Határozhat->IsFalse());
    // Showing the document writes nothing: a document holding both choices
    // keeps both, checks no button and shows the model's conflict message
    // until the user chooses.
    TFlagScope Scope(FLoading);
    if (HasNemAdható && HasHatározhat)
        return;
    // The two nodes give three choices: NemAdható filled is the first button, Határozhat true the
    // second and Határozhat false the third. With both empty no button is checked.
    if (HasNemAdható)
        vkrbNemAdhato->SetCheckedNQ(true);
    else if (HasHatározhat && Határozhat->IsTrue())
        vkrbHatarozhat->SetCheckedNQ(true);
    else if (HasHatározhat)
        vkrbNemHatarozhat->SetCheckedNQ(true);
}

// AssignControls checks a button but does not uncheck one, so the buttons are emptied here;
// otherwise the choice of the last document could show up in the next.
void TvkLOFelosztasECNyeresegFelosztas::UnassignControls()
{
    FECNyereségFelosztás = nullptr;
    // Keeps cirbCheckChanged from acting while the buttons are reset, as does the null model
    // pointer.
    TFlagScope Scope(FLoading);
    for (TvkRadioButton *Button : {vkrbNemAdhato, vkrbHatarozhat, vkrbNemHatarozhat})
        Button->SetCheckedNQ(false);
    TvkStripe::UnassignControls();
}

// Writes both nodes from the present state of all three buttons and ignores which one sent the
// event. When the group unchecks one button and checks another, repeated calls therefore end with
// the nodes matching the final choice.
void TvkLOFelosztasECNyeresegFelosztas::cirbCheckChanged(vk::Object *)
{
    if (FLoading || !FECNyereségFelosztás)
        return;
    TTrueBoolean *NemAdható = FECNyereségFelosztás->OsztalékelőlegNemAdható;
    TLOXMLBoolean *Határozhat = FECNyereségFelosztás->OsztalékelőlegrőlÜgyvezetésHatározhat;
    if (!NemAdható || !Határozhat)
        return;
    // Each branch sets both nodes, so a choice cannot leave the other node's old value behind.
    // Going from the first button to the third clears NemAdható and sets Határozhat to false.
    if (vkrbNemAdhato->GetChecked()) {
        NemAdható->SetTrue();
        Határozhat->Clear();
    } else if (vkrbHatarozhat->GetChecked()) {
        NemAdható->Clear();
        Határozhat->SetTrue();
    } else if (vkrbNemHatarozhat->GetChecked()) {
        NemAdható->Clear();
        Határozhat->SetFalse();
    } else {
        // With no button checked both nodes are emptied, which stands for no answer and differs
        // from Határozhat being false.
        NemAdható->Clear();
        Határozhat->Clear();
    }
    // Comes after both writes, so the parent is notified when the pair is consistent again.
    FECNyereségFelosztás->ChildNodeChanged();
}
