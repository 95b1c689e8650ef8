/*
 * Lays out and binds the form sections for capital contributions: an amount, a cash part, a
 * repeatable list of in-kind parts and, for shareholders, share counts. TvkLOHozzajarulasBase does
 * the common work; its derived classes supply the nested frames in the constructor and name the
 * matching model nodes in PartsOf. SetNodeHandler hands those nodes down, AssignControls binds
 * from the outside in, and UnassignControls releases in reverse and forgets the model. The cash
 * frames that ask for a payment place also install a query-state callback, which refreshes the
 * outline around that choice.
 */
#include "Uvk4LO_Hozzajarulas.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LORS_Hozzajarulas.h"
#include "Uvk4LORepeatStripeContainer.h"
#include "Uvk4LO_Common.MoneyType.h"
#include "Uvk4LO_Common.Number.h"

#include "founding/model/Uvk4LOXML.Hozzajarulas.h"

#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

using namespace Uvk4LOXML;

namespace {

const QStringList CMoneyHint = {QStringLiteral("Az összeget számmal és betűvel, a "),
                                QStringLiteral("pénznemet rövidítéssel kiírva kell megadni. ")};
const QStringList CInKindHint = {QStringLiteral("Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. "),
                                 QStringLiteral("Több nem pénzbeli vagyoni hozzájárulás esetén bővíthető. ")};
const QStringList CCountHint = {QStringLiteral("A darabszám számmal és betűvel megadva")};
const QString SInKindNaming = QStringLiteral("A nem pénzbeli vagyoni hozzájárulás");

// A caption with its info hint on one line, then a money frame below it.
TvkLOCommonMoneyType *MoneyBand(QWidget *Parent, int &Y, const QString &Caption, TvkLabel **CaptionLabel = nullptr)
{
    // Y is read and moved on: the caption stands at Y + 2, the money frame 24 below Y, and a gap
    // of 6 follows. From Y = 0 with a money frame 50 high, the frame sits at 24 and Y comes back
    // as 80.
    TvkLabel *Label = lokit::Label(Parent, Caption, 0, Y + 2, 620);
    if (CaptionLabel)
        *CaptionLabel = Label;
    Label->setWordWrap(true);
    lokit::Info(Parent, CMoneyHint, 626, Y + 4);
    Y += 24;
    auto *Money = new TvkLOCommonMoneyType(Parent);
    Money->move(0, Y);
    Y += Money->height() + 6;
    return Money;
}

// Works like MoneyBand, with Y moved past the band, but indented by 20 to show that the counts
// belong under a common heading.
TvkLOCommonNumber *CountBand(QWidget *Parent, int &Y, const QString &Caption)
{
    lokit::Label(Parent, Caption, 20, Y + 2);
    lokit::Info(Parent, CCountHint, 626, Y + 4);
    Y += 24;
    auto *Number = new TvkLOCommonNumber(Parent);
    Number->move(20, Y);
    // Takes the indent off the width again, so the right edge stays where it would be without it.
    Number->resize(Number->width() - 20, Number->height());
    Y += Number->height() + 6;
    return Number;
}

// "Pénzforgalmi számla " and "Házipénztár ", each writing its own value, the
// info icon and the hidden outline around the two.
TvkRadioButtonGroup *PaymentPlace(QWidget *Parent, int Y, TShape *&Frame)
{
    TvkLabel *Caption = lokit::Label(Parent, QStringLiteral("A befizetés helye "), 0, Y + 4);
    auto *Group = new TvkRadioButtonGroup(Parent);
    // Both the first button and the outline are measured from here, so the choice follows the real
    // width of the caption.
    const int Left = Caption->width() + 12;
    int X = Left;
    for (const auto &[Option, Value] : {std::pair{QStringLiteral("Pénzforgalmi számla "), QStringLiteral("PénzforgalmiSzámla")},
                                        std::pair{QStringLiteral("Házipénztár "), QStringLiteral("HáziPénztár")}}) {
        auto *Button = new TvkRadioButton(Parent);
        Button->SetCaption(Option);
        Button->SetTxtChecked(Value);
        Button->SetRadioButtonGroup(Group);
        Button->move(X, Y + 2);
        lokit::FitChoice(Button);
        X += Button->width() + 16;
    }
    lokit::Info(Parent, {QStringLiteral("Valamelyik kötelezően jelölendő ")}, 626, Y + 5);
    // X has already moved 16 past the last button, so the frame starts 4 pixels before the first
    // button and ends 12 past the last. With Left at 100 and buttons 120 and 80 wide, X ends at
    // 332 and the frame runs from 96 to 328. Y is not advanced; the callers reserve
    // CPaymentPlaceHeight for this line.
    Frame = lokit::RedFrame(Parent, QRect(Left - 4, Y + 2, X - Left, 21));
    return Group;
}

// The outline of the payment place: the part counts (mandatory or filled)
// while its state is shown, and no place is chosen.
bool PaymentPlaceMissing(TLOParentedNodeHandler *Part, TBefizetésHelye *Place)
{
    // An optional part that is still empty needs no payment place, so it shows no outline. Once
    // something in it counts as changed, the place is missing until it is chosen. A null part or
    // place gives false.
    return Part && Place && Part->GetStatusDisplayEnabled() && (Part->GetMandatory() || Part->Changed())
           && !Place->Changed();
}

// Height of the line that PaymentPlace fills. It serves both as the gap the cash frame leaves for
// its derived class and as the step in the partner's frame.
constexpr int CPaymentPlaceHeight = 30;

} // namespace

// --- the cash part ---

TvkLOHozzajarulasPenzbeliVagyoniBetet::TvkLOHozzajarulasPenzbeliVagyoniBetet(QWidget *Parent) : TvkStripe(Parent)
{
    // No payment place here, so the deadline follows the second amount without a gap.
    Layout(0);
}

// For a derived frame that puts a line of its own between the amounts and the deadline. The gap is
// left empty here and filled by the derived constructor.
TvkLOHozzajarulasPenzbeliVagyoniBetet::TvkLOHozzajarulasPenzbeliVagyoniBetet(QWidget *Parent, int PlaceHeight)
    : TvkStripe(Parent)
{
    Layout(PlaceHeight);
}

void TvkLOHozzajarulasPenzbeliVagyoniBetet::Layout(int PlaceHeight)
{
    // The height of 10 is provisional; the last line of the method sets the real one, when Y is
    // known.
    resize(lokit::CFrameWidth, 10);
    int Y = 0;
    vkLOMoneyTypeOsszeg = MoneyBand(this, Y, QStringLiteral("A pénzbeli vagyoni betét összege "));
    vkLOMoneyTypeBejegyzesigOsszeg =
        MoneyBand(this, Y, QStringLiteral("A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege "));
    // Remembered before the gap is added, so that the derived constructor can place its line
    // exactly there.
    FPlaceTop = Y;
    Y += PlaceHeight;
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("A befizetés határideje "), 0, Y + 4);
    vkdsBefizetesiHatarido = new TvkDateSimple(this);
    vkdsBefizetesiHatarido->move(Caption->width() + 12, Y + 1);
    lokit::Info(this,
                {QStringLiteral("A határidő naptári nap szerint meghatározandó úgy, "),
                 QStringLiteral("hogy az ne legyen későbbi, mint a törzstőke "),
                 QStringLiteral("befizetése kapcsán meghatározott határidő. ")},
                626, Y + 6);
    // The row is at least 27 high even if the date field is lower, and a gap of 6 closes the
    // frame.
    resize(lokit::CFrameWidth, Y + std::max(27, vkdsBefizetesiHatarido->height()) + 6);
}

// Without a matching model object both money frames are handed null, so they follow this frame
// when it loses its model.
void TvkLOHozzajarulasPenzbeliVagyoniBetet::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FPénzbeliVagyoniBetét = Value ? dynamic_cast<TPénzbeliVagyoniBetét *>(Value->GetComponent()) : nullptr;
    vkLOMoneyTypeOsszeg->SetNodeHandler(FPénzbeliVagyoniBetét ? FPénzbeliVagyoniBetét->Összeg : nullptr);
    vkLOMoneyTypeBejegyzesigOsszeg->SetNodeHandler(
        FPénzbeliVagyoniBetét ? FPénzbeliVagyoniBetét->BejegyzésigSzolgáltatandóÖsszeg : nullptr);
}

void TvkLOHozzajarulasPenzbeliVagyoniBetet::AssignControls()
{
    TvkStripe::AssignControls();
    // With no model there is nothing to bind, and the nested frames are left unassigned as well.
    if (!FPénzbeliVagyoniBetét)
        return;
    vkLOMoneyTypeOsszeg->AssignControls();
    vkLOMoneyTypeBejegyzesigOsszeg->AssignControls();
    lokit::Bind(FPénzbeliVagyoniBetét->FennmaradóÖsszegBefizetésiHatáridő, vkdsBefizetesiHatarido);
}

// The deadline is released through the model pointer, so this must come before the pointer is
// cleared. The money frames are unassigned in any case, in the reverse order of binding.
void TvkLOHozzajarulasPenzbeliVagyoniBetet::UnassignControls()
{
    if (FPénzbeliVagyoniBetét)
        lokit::Unbind(FPénzbeliVagyoniBetét->FennmaradóÖsszegBefizetésiHatáridő);
    vkLOMoneyTypeBejegyzesigOsszeg->UnassignControls();
    vkLOMoneyTypeOsszeg->UnassignControls();
    FPénzbeliVagyoniBetét = nullptr;
    TvkStripe::UnassignControls();
}

// --- the cash part with its payment place ---

TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(
    QWidget *Parent)
    : TvkLOHozzajarulasPenzbeliVagyoniBetet(Parent, CPaymentPlaceHeight)
{
    // Goes into the gap of CPaymentPlaceHeight that the base constructor has left at PlaceTop().
    vkrgBefizetesHelye = PaymentPlace(this, PlaceTop(), shpBefizetesHelyeHiba);
}

void TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOHozzajarulasPenzbeliVagyoniBetet::SetNodeHandler(Value);
    // Starts from the base's pointer and not from Value, so the base call above has to come first.
    // If the cash part is of the plain type the cast gives null: the amounts and the deadline
    // still bind, while the payment place stays unbound and its outline hidden.
    FBefizetésHelyével = dynamic_cast<TPénzbeliVagyoniBetétBefizetésHelyével *>(PénzbeliVagyoniBetét());
}

void TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::AssignControls()
{
    TvkLOHozzajarulasPenzbeliVagyoniBetet::AssignControls();
    if (!FBefizetésHelyével)
        return;
    lokit::Bind(FBefizetésHelyével->BefizetésHelye, vkrgBefizetesHelye);
    // Installed after the bind, and followed by one direct refresh, because the outline must be
    // right before the model first calls back.
    FBefizetésHelyével->SetOnQueryState(
        TQueryState(this, &TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::QueryState));
    UpdateHiba();
}

// The callback goes first, so the model cannot call into a frame that is half released. The
// outline is refreshed after the pointer is cleared, which hides it, and the base then releases
// the amounts and the deadline.
void TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UnassignControls()
{
    if (FBefizetésHelyével) {
        FBefizetésHelyével->SetOnQueryState(TQueryState());
        lokit::Unbind(FBefizetésHelyével->BefizetésHelye);
    }
    FBefizetésHelyével = nullptr;
    UpdateHiba();
    TvkLOHozzajarulasPenzbeliVagyoniBetet::UnassignControls();
}

void TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

// Null is tested before the place is read from the object; without a model the outline is simply
// hidden.
void TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UpdateHiba()
{
    lokit::ShowFrame(shpBefizetesHelyeHiba,
                     FBefizetésHelyével && PaymentPlaceMissing(FBefizetésHelyével, FBefizetésHelyével->BefizetésHelye));
}

// --- a partner's cash part ---

TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::
    TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(QWidget *Parent)
    : TvkStripe(Parent)
{
    // Resembles the other cash frames but does not derive from them: it has one amount, and its
    // date has another meaning and another node.
    resize(lokit::CFrameWidth, 10);
    int Y = 0;
    vkLOMoneyTypeOsszeg = MoneyBand(this, Y, QStringLiteral("A pénzbeli vagyoni hozzájárulás összege "));
    vkrgBefizetesHelye = PaymentPlace(this, Y, shpBefizetesHelyeHiba);
    // PaymentPlace leaves Y where it was, so the line it used is skipped here.
    Y += CPaymentPlaceHeight;
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("A rendelkezésre bocsátás ideje "), 0, Y + 4);
    vkdsRendelkezesreBocsatas = new TvkDateSimple(this);
    vkdsRendelkezesreBocsatas->move(Caption->width() + 12, Y + 1);
    lokit::Info(this, {QStringLiteral("Naptári nap szerint meghatározandó")}, 626, Y + 6);
    resize(lokit::CFrameWidth, Y + std::max(27, vkdsRendelkezesreBocsatas->height()) + 6);
}

// Accepts only the model type with the date of availability. Another cash type leaves the pointer
// null and the frame unbound.
void TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FPénzbeliVagyoniBetét =
        Value ? dynamic_cast<TPénzbeliVagyoniBetétRendelkezésreBocsátással *>(Value->GetComponent()) : nullptr;
    vkLOMoneyTypeOsszeg->SetNodeHandler(FPénzbeliVagyoniBetét ? FPénzbeliVagyoniBetét->Összeg : nullptr);
}

void TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FPénzbeliVagyoniBetét)
        return;
    vkLOMoneyTypeOsszeg->AssignControls();
    lokit::Bind(FPénzbeliVagyoniBetét->BefizetésHelye, vkrgBefizetesHelye);
    lokit::Bind(FPénzbeliVagyoniBetét->RendelkezésreBocsátás, vkdsRendelkezesreBocsatas);
    FPénzbeliVagyoniBetét->SetOnQueryState(
        TQueryState(this, &TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::QueryState));
    UpdateHiba();
}

// Follows the same order as the frame above: callback, bindings, nested amount, pointer, and then
// the refresh that hides the outline.
void TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UnassignControls()
{
    if (FPénzbeliVagyoniBetét) {
        FPénzbeliVagyoniBetét->SetOnQueryState(TQueryState());
        lokit::Unbind(FPénzbeliVagyoniBetét->RendelkezésreBocsátás);
        lokit::Unbind(FPénzbeliVagyoniBetét->BefizetésHelye);
    }
    vkLOMoneyTypeOsszeg->UnassignControls();
    FPénzbeliVagyoniBetét = nullptr;
    UpdateHiba();
    TvkStripe::UnassignControls();
}

void TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

void TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UpdateHiba()
{
    lokit::ShowFrame(shpBefizetesHelyeHiba, FPénzbeliVagyoniBetét
                                                && PaymentPlaceMissing(FPénzbeliVagyoniBetét,
                                                                       FPénzbeliVagyoniBetét->BefizetésHelye));
}

// --- a shareholder's shares ---

TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(QWidget *Parent)
    : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 10);
    lokit::Label(this, QStringLiteral("A részvényest megillető részvények darabszáma "), 0, 2);
    // Leaves the first 24 pixels to the heading, which applies to the three counts below it.
    int Y = 24;
    vkLONumberPenzbeliUtan = CountBand(this, Y, QStringLiteral("A pénzbeli vagyoni hozzájárulás után "));
    vkLONumberNemPenzbeliUtan = CountBand(this, Y, QStringLiteral("A nem pénzbeli vagyoni hozzájárulás után "));
    // The total has a node of its own and is entered like the other two; nothing in this frame
    // adds them up.
    vkLONumberOsszesen = CountBand(this, Y, QStringLiteral("Összesen "));
    resize(lokit::CFrameWidth, Y);
}

// Hands each count its node, or null if the component is not a TRészvények, so the three fields
// move together.
void TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FRészvények = Value ? dynamic_cast<TRészvények *>(Value->GetComponent()) : nullptr;
    vkLONumberPenzbeliUtan->SetNodeHandler(FRészvények ? FRészvények->PénzbeliVagyoniHozzájárulásUtán : nullptr);
    vkLONumberNemPenzbeliUtan->SetNodeHandler(FRészvények ? FRészvények->NemPénzbeliVagyoniHozzájárulásUtán : nullptr);
    vkLONumberOsszesen->SetNodeHandler(FRészvények ? FRészvények->Összesen : nullptr);
}

void TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FRészvények)
        return;
    vkLONumberPenzbeliUtan->AssignControls();
    vkLONumberNemPenzbeliUtan->AssignControls();
    vkLONumberOsszesen->AssignControls();
}

void TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::UnassignControls()
{
    // The number frames are unassigned without a test, as they exist from the constructor on,
    // whether or not a model was found.
    vkLONumberOsszesen->UnassignControls();
    vkLONumberNemPenzbeliUtan->UnassignControls();
    vkLONumberPenzbeliUtan->UnassignControls();
    FRészvények = nullptr;
    TvkStripe::UnassignControls();
}

// --- the contributions ---

TvkLOHozzajarulasBase::TvkLOHozzajarulasBase(QWidget *Parent, const QString &AmountCaption, TvkStripe *CashFrame,
                                             TvkLORepeatStripe *FirstRow, TvkStripe *SharesFrame)
    : TvkStripe(Parent)
{
    // The nested frames arrive ready-made from the derived constructor. CashFrame and FirstRow
    // must not be null, since they are used at once; SharesFrame may be, and its band is then left
    // out.
    resize(lokit::CFrameWidth, 10);
    int Y = 0;
    vkLOMoneyTypeOsszeg = MoneyBand(this, Y, AmountCaption, &vklblOsszeg);
    vkLOPenzbeliVagyoniBetet = CashFrame;
    // Setting the parent hands the frame over to Qt's ownership, so this object deletes it along
    // with its other children.
    CashFrame->setParent(this);
    CashFrame->move(0, Y);
    Y += CashFrame->height() + 6;
    lokit::Label(this, QStringLiteral("Nem pénzbeli vagyoni hozzájárulás "), 0, Y + 2);
    lokit::Info(this, CInKindHint, 626, Y + 4);
    Y += 24;
    vkLORSNemPenzbeliVagyoniHozzajarulas = FirstRow;
    vkLORSCNemPenzbeliVagyoniHozzajarulas = new TvkLORepeatStripeContainer(this);
    // The first row's height is only a starting size; FitHeightToRows corrects it below.
    vkLORSCNemPenzbeliVagyoniHozzajarulas->setGeometry(0, Y, lokit::CFrameWidth, FirstRow->height());
    FirstRow->setParent(vkLORSCNemPenzbeliVagyoniHozzajarulas);
    vkLORSCNemPenzbeliVagyoniHozzajarulas->SetRSWarningNaming(SInKindNaming);
    vkLORSCNemPenzbeliVagyoniHozzajarulas->SetFirstChild(FirstRow);
    // Has to run before Y is advanced, because the container's final height decides where the
    // shares frame goes.
    vkLORSCNemPenzbeliVagyoniHozzajarulas->FitHeightToRows();
    Y += vkLORSCNemPenzbeliVagyoniHozzajarulas->height() + 6;
    if (SharesFrame) {
        FSharesFrame = SharesFrame;
        SharesFrame->setParent(this);
        SharesFrame->move(0, Y);
        Y += SharesFrame->height() + 6;
    }
    resize(lokit::CFrameWidth, Y);
}

// Lets the derived class translate the model object into its parts and passes these on. PartsOf is
// called here and not in the constructor, where the derived override would not be reached yet.
void TvkLOHozzajarulasBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FParts = PartsOf(Value);
    // Without an owner the parts mean nothing, so the whole set is emptied and the nested frames
    // receive null.
    if (!FParts.Handler)
        FParts = TParts();
    vkLOMoneyTypeOsszeg->SetNodeHandler(FParts.Amount);
    vkLOPenzbeliVagyoniBetet->SetNodeHandler(FParts.Cash);
    if (FSharesFrame)
        FSharesFrame->SetNodeHandler(FParts.Shares);
    // The container needs both the owner and its sequence of rows. It learns the sequence first,
    // so that it knows which rows are meant when the owner's handler arrives.
    if (FParts.Handler && FParts.InKind) {
        vkLORSCNemPenzbeliVagyoniHozzajarulas->SetNamedSequence(FParts.InKind);
        vkLORSCNemPenzbeliVagyoniHozzajarulas->SetNodeHandler(FParts.Handler);
    }
}

void TvkLOHozzajarulasBase::AssignControls()
{
    TvkStripe::AssignControls();
    // Handler stands for the whole set: PartsOf fills it with the model object or returns
    // everything empty.
    if (!FParts.Handler)
        return;
    vkLOMoneyTypeOsszeg->AssignControls();
    vkLOPenzbeliVagyoniBetet->AssignControls();
    vkLORSCNemPenzbeliVagyoniHozzajarulas->AssignControls();
    if (FSharesFrame)
        FSharesFrame->AssignControls();
}

// Releases the nested frames from the last to the first. The parts are forgotten only afterwards,
// as they point into the model and are not owned here.
void TvkLOHozzajarulasBase::UnassignControls()
{
    if (FSharesFrame)
        FSharesFrame->UnassignControls();
    vkLORSCNemPenzbeliVagyoniHozzajarulas->UnassignControls();
    vkLOPenzbeliVagyoniBetet->UnassignControls();
    vkLOMoneyTypeOsszeg->UnassignControls();
    FParts = TParts();
    TvkStripe::UnassignControls();
}

namespace {

// Gives null both for a null Value and for a component of another type, so the PartsOf methods
// need a single test.
template <class T>
T *ModelOf(IvkXMLHandlerComponent *Value)
{
    return Value ? dynamic_cast<T *>(Value->GetComponent()) : nullptr;
}

} // namespace

// The cash frame has to fit the type of the model's cash part, because it casts the node it is
// given and stays unbound on a mismatch.
TvkLOHozzajarulasTorzsBetet::TvkLOHozzajarulasTorzsBetet(QWidget *Parent)
    : TvkLOHozzajarulasBase(Parent, QStringLiteral("A tag törzsbetétjének mértéke "),
                            new TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(),
                            new TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal())
{
}

TvkLOHozzajarulasBase::TParts TvkLOHozzajarulasTorzsBetet::PartsOf(IvkXMLHandlerComponent *Value) const
{
    TTörzsBetét *Model = ModelOf<TTörzsBetét>(Value);
    if (!Model)
        return {};
    // The order is fixed by TParts: owner, amount, cash part, in-kind sequence, shares. The
    // sequence is passed as a raw pointer from get(), so the model keeps owning it and must
    // outlive the binding.
    return {Model, Model->Összeg, Model->PénzbeliVagyoniBetét, Model->NemPénzbeliVagyoniHozzájárulás.get(), nullptr};
}

// Uses the same cash frame as TvkLOHozzajarulasTorzsBetet, but another kind of in-kind row and its
// own model type, so the two are not interchangeable.
TvkLOHozzajarulasETorzsBetet::TvkLOHozzajarulasETorzsBetet(QWidget *Parent)
    : TvkLOHozzajarulasBase(Parent, QStringLiteral("A törzsbetét összege "),
                            new TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(),
                            new TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas())
{
}

TvkLOHozzajarulasBase::TParts TvkLOHozzajarulasETorzsBetet::PartsOf(IvkXMLHandlerComponent *Value) const
{
    TETörzsBetét *Model = ModelOf<TETörzsBetét>(Value);
    if (!Model)
        return {};
    return {Model, Model->Összeg, Model->PénzbeliVagyoniBetét, Model->NemPénzbeliVagyoniHozzájárulás.get(), nullptr};
}

// Pairs the partner's cash frame, with its date of availability, with the row type made for
// partners.
TvkLOHozzajarulasVagyoniHozzajarulas::TvkLOHozzajarulasVagyoniHozzajarulas(QWidget *Parent)
    : TvkLOHozzajarulasBase(Parent, QStringLiteral("A vagyoni hozzájárulás összege "),
                            new TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(),
                            new TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas())
{
}

TvkLOHozzajarulasBase::TParts TvkLOHozzajarulasVagyoniHozzajarulas::PartsOf(IvkXMLHandlerComponent *Value) const
{
    TVagyoniHozzájárulás *Model = ModelOf<TVagyoniHozzájárulás>(Value);
    if (!Model)
        return {};
    // The amount's node is called Összege in this model and Összeg in the others. Shares are null,
    // which agrees with the constructor passing no shares frame.
    return {Model, Model->Összege, Model->PénzbeliVagyoniBetét, Model->NemPénzbeliVagyoniHozzájárulás.get(), nullptr};
}

// The only contribution here that passes a shares frame. Its cash frame is the plain one, without
// a payment place.
TvkLOHozzajarulasZrtVagyoniHozzajarulas::TvkLOHozzajarulasZrtVagyoniHozzajarulas(QWidget *Parent)
    : TvkLOHozzajarulasBase(Parent, QStringLiteral("A vagyoni hozzájárulás összege "),
                            new TvkLOHozzajarulasPenzbeliVagyoniBetet(),
                            new TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(),
                            new TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek())
{
    // The unchecked cast holds because the constructor has just passed an object of exactly this
    // type. If that argument changes, this line must change with it.
    vkLOReszvenyek = static_cast<TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *>(SharesFrame());
}

TvkLOHozzajarulasBase::TParts TvkLOHozzajarulasZrtVagyoniHozzajarulas::PartsOf(IvkXMLHandlerComponent *Value) const
{
    TZrtVagyoniHozzájárulás *Model = ModelOf<TZrtVagyoniHozzájárulás>(Value);
    if (!Model)
        return {};
    // The last entry reaches the shares frame through the base's SetNodeHandler, so no override is
    // needed for it.
    return {Model, Model->Összeg, Model->PénzbeliVagyoniBetét, Model->NemPénzbeliVagyoniHozzájárulás.get(),
            Model->Részvények};
}
