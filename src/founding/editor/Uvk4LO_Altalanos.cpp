/*
 * Builds the form for a company's general data and ties its boxes to the document's XML nodes. A
 * frame gets its node in SetNodeHandler, connects its controls in AssignControls and releases them
 * in UnassignControls, in that order; the last step also forgets the node, so SetNodeHandler is
 * needed again before the next assignment. Sites and branches are rows in repeat containers, which
 * the main frame supplies with their sequences. The tick for central administration at the seat
 * and the separate address exclude each other: setting one clears the other, and a red frame marks
 * the pair while neither is given.
 */
#include "Uvk4LO_Altalanos.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LORepeatStripeContainer.h"

#include "founding/model/Uvk4LOXML.Altalanos.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/RectShape.h"

using namespace Uvk4LOXML;

namespace {

// These are only hint texts for the info icons; choosing SMandatory for a row adds no check here.
const QString SMaybe = QStringLiteral("Szükség esetén kitöltendő ");
const QString SMandatory = QStringLiteral("Kitöltése kötelező ");

// A label with a memo growing with its text and the info icon after it.
TvkMemo *MemoRow(QWidget *Parent, const QString &Caption, const QString &Hint, int Y, int Left = 200)
{
    lokit::Label(Parent, Caption, 0, Y + 4);
    auto *Memo = new TvkMemo(Parent);
    // The right edge stays at 620 whatever Left is, which keeps the memo clear of the icon at 626:
    // Left 200 gives a width of 420, Left 240 gives 380 and more room for a long caption.
    Memo->setGeometry(Left, Y, 620 - Left, 27);
    Memo->SetAutoHeight(true);
    lokit::Info(Parent, {Hint}, 626, Y + 5);
    return Memo;
}

// The row layout of MemoRow with an address input. An empty Hint leaves the icon out, as for the
// central administration address, whose icon sits on the tick row above it.
TvkLOAddressInput *AddressRow(QWidget *Parent, const QString &Caption, const QString &Hint, int Y, int Left = 200)
{
    lokit::Label(Parent, Caption, 0, Y + 4);
    auto *Input = new TvkLOAddressInput(Parent);
    Input->setGeometry(Left, Y, 620 - Left, 27);
    if (!Hint.isEmpty())
        lokit::Info(Parent, {Hint}, 626, Y + 5);
    return Input;
}

void BindAddress(TvkLOAddressInput *Input, TTagoltCím *Address)
{
    // Address is the wrapping element, and the input works on the TagoltCím node inside it. With a
    // null Address no node is set, yet the input is still assigned.
    if (Address)
        Input->SetNodeHandler(Address->TagoltCím);
    Input->AssignControls();
}

} // namespace

// --- rows ---

TvkLORSAltalanosTelephely::TvkLORSAltalanosTelephely(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    resize(lokit::CFrameWidth, 34);
    vkLOAddressInput = AddressRow(this, QStringLiteral("Telephely: "), SMaybe, 2);
}

void TvkLORSAltalanosTelephely::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    // The base has to take Value first, because ParentedNodeHandler is asked for the row's node
    // right after. The cast gives null for a node of another type, which BindAddress accepts.
    FTelephely = dynamic_cast<TTagoltCím *>(ParentedNodeHandler());
}

void TvkLORSAltalanosTelephely::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    BindAddress(vkLOAddressInput, FTelephely);
}

void TvkLORSAltalanosTelephely::UnassignControls()
{
    // The input lets go first and the base last, the reverse of AssignControls.
    vkLOAddressInput->UnassignControls();
    FTelephely = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

TvkLORSAltalanosFioktelep::TvkLORSAltalanosFioktelep(QWidget *Parent) : TvkLORepeatStripe(Parent)
{
    // The two rows start at 2 and 34; Build gives the branch container the same 66 as its starting
    // height.
    resize(lokit::CFrameWidth, 66);
    vkmemFioktelepNeve = MemoRow(this, QStringLiteral("Fióktelep neve: "), SMaybe, 2);
    vkLOAddressInput = AddressRow(this, QStringLiteral("Fióktelep címe: "), SMaybe, 34);
}

void TvkLORSAltalanosFioktelep::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    FFióktelep = dynamic_cast<TFióktelep *>(ParentedNodeHandler());
}

void TvkLORSAltalanosFioktelep::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    // Without a branch node neither box is connected, unlike the site row, which still assigns its
    // address input.
    if (!FFióktelep)
        return;
    lokit::Bind(FFióktelep->Név, vkmemFioktelepNeve);
    lokit::Touch(FFióktelep->Név);
    BindAddress(vkLOAddressInput, FFióktelep->Cím);
}

void TvkLORSAltalanosFioktelep::UnassignControls()
{
    // The address input is released even when no branch was set; only the name needs the node for
    // its unbinding.
    vkLOAddressInput->UnassignControls();
    if (FFióktelep)
        lokit::Unbind(FFióktelep->Név);
    FFióktelep = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

// --- the section frames ---

TvkLOAltalanosVHIAltalanosAdatok::TvkLOAltalanosVHIAltalanosAdatok(QWidget *Parent)
    : TvkLOAltalanosVHIAltalanosAdatok(Parent, 0)
{
}

// ExtraTop is the height left free under the company name: 0 from the public constructor, 64 from
// the form with short names. Build runs in this constructor, so the rows of a derived class do not
// exist yet while the others are placed.
TvkLOAltalanosVHIAltalanosAdatok::TvkLOAltalanosVHIAltalanosAdatok(QWidget *Parent, int ExtraTop)
    : TvkStripe(Parent)
{
    Build(ExtraTop);
}

void TvkLOAltalanosVHIAltalanosAdatok::Build(int ExtraTop)
{
    int Y = 0;
    vkmemName = MemoRow(this, QStringLiteral("Cégnév: "), SMandatory, Y);
    // With ExtraTop 64 the foreign name lands at 32 + 64 = 96, which leaves the tops 32 and 64 for
    // the two short-name rows; with 0 it follows directly at 32.
    Y += 32 + ExtraTop;
    vkmemForeignName = MemoRow(this, QStringLiteral("Idegen nyelvű cégnév: "), SMaybe, Y);
    Y += 32;
    vkloaiSzekhely = AddressRow(this, QStringLiteral("Székhely: "), SMandatory, Y);
    Y += 32;
    // Kept so that the red frame can enclose the tick row and the address row together: 28 + 27
    // gives it a height of 55.
    const int CentralTop = Y;
    lokit::Label(this, QStringLiteral("A központi ügyintézés "), 0, Y + 2);
    vkcbHelyeMegegyezikASzekhellyel = new TvkCheckBox(this);
    vkcbHelyeMegegyezikASzekhellyel->SetCaption(QStringLiteral("helye megegyezik a székhellyel "));
    vkcbHelyeMegegyezikASzekhellyel->SetTxtChecked(QStringLiteral("true"));
    vkcbHelyeMegegyezikASzekhellyel->setGeometry(200, Y, 300, 21);
    lokit::Info(this, {QStringLiteral("Valamelyik pont kötelezően választandó. ")}, 626, Y + 3);
    Y += 28;
    vkloaiAKozpontiUgyintezesCime = AddressRow(this, QStringLiteral("címe: "), QString(), Y);
    Y += 27;
    shpKozpontiUgyintezesHiba = lokit::RedFrame(this, QRect(0, CentralTop, 620, Y - CentralTop));
    Y += 8;

    vkLORSCTelephely = new TvkLORepeatStripeContainer(this);
    vkLORSCTelephely->setGeometry(0, Y, lokit::CFrameWidth, 34);
    vkLORSTelephely = new TvkLORSAltalanosTelephely(vkLORSCTelephely);
    vkLORSCTelephely->SetRSWarningNaming(QStringLiteral("A telephely"));
    vkLORSCTelephely->SetFirstChild(vkLORSTelephely);
    // The container is fitted to its rows before its height is read below, so the branches start
    // under the fitted height and not under the provisional 34.
    vkLORSCTelephely->FitHeightToRows();
    Y += vkLORSCTelephely->height() + 6;

    vkLORSCFioktelep = new TvkLORepeatStripeContainer(this);
    vkLORSCFioktelep->setGeometry(0, Y, lokit::CFrameWidth, 66);
    vkLORSFioktelep = new TvkLORSAltalanosFioktelep(vkLORSCFioktelep);
    vkLORSCFioktelep->SetRSWarningNaming(QStringLiteral("A fióktelep"));
    vkLORSCFioktelep->SetFirstChild(vkLORSFioktelep);
    vkLORSCFioktelep->FitHeightToRows();
    Y += vkLORSCFioktelep->height() + 4;
    resize(lokit::CFrameWidth, Y);

    vkcbHelyeMegegyezikASzekhellyel->SetOnCheckedTrue(
        TCheckEvent(this, &TvkLOAltalanosVHIAltalanosAdatok::HelyeMegegyezikCheckedTrue));
}

void TvkLOAltalanosVHIAltalanosAdatok::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Becomes null for a missing Value or a component of another type; the methods below test it
    // before they use the model.
    FVHIÁltalánosAdatok = Value ? dynamic_cast<TVHIÁltalánosAdatok *>(Value->GetComponent()) : nullptr;
    if (!FVHIÁltalánosAdatok)
        return;
    // The container gets both the sequence of repeated elements and the node that holds it. When
    // the sites node is missing, the step is skipped.
    if (TCégTelephelyek *Sites = FVHIÁltalánosAdatok->CégTelephelyek) {
        vkLORSCTelephely->SetNamedSequence(Sites->Telephely.get());
        vkLORSCTelephely->SetNodeHandler(Sites);
    }
    if (TCégFióktelepek *Branches = FVHIÁltalánosAdatok->CégFióktelepek) {
        vkLORSCFioktelep->SetNamedSequence(Branches->Fióktelep.get());
        vkLORSCFioktelep->SetNodeHandler(Branches);
    }
}

void TvkLOAltalanosVHIAltalanosAdatok::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FVHIÁltalánosAdatok)
        return;
    TVHIÁltalánosAdatok *Data = FVHIÁltalánosAdatok;
    lokit::Bind(Data->Cégnév, vkmemName);
    lokit::Bind(Data->CégIdegenNeve, vkmemForeignName);
    BindAddress(vkloaiSzekhely, Data->Székhely);
    if (TKözpontiÜgyintézésHelye *Central = Data->KözpontiÜgyintézésHelye) {
        lokit::Bind(Central->MegegyezikASzekhellyel, vkcbHelyeMegegyezikASzekhellyel);
        BindAddress(vkloaiAKozpontiUgyintezesCime, Central->Cím);
    }
    vkLORSCTelephely->AssignControls();
    vkLORSCFioktelep->AssignControls();
    // From here on the data node's state query updates the outline; the direct call after it sets
    // the outline for the data just bound.
    Data->SetOnQueryState(TQueryState(this, &TvkLOAltalanosVHIAltalanosAdatok::QueryState));
    UpdateKozpontiUgyintezesHiba();
    TKözpontiÜgyintézésHelye *Central = Data->KözpontiÜgyintézésHelye;
    TvkNodeHandler *Flag = Central ? Central->MegegyezikASzekhellyel : nullptr;
    vkloaiAKozpontiUgyintezesCime->SetOnMemoFilled([this] { CimMemoFilled(); }, {Flag});
    // Set last, because binding can tick the box or fill the address from the document. While this
    // is still false, neither handler wipes the other's stored value.
    FControlsAssigned = true;
}

void TvkLOAltalanosVHIAltalanosAdatok::UnassignControls()
{
    // Reset first, so that changes in the controls during the release cannot clear data in the
    // document. The callbacks go next, then the bindings in reverse order.
    FControlsAssigned = false;
    vkloaiAKozpontiUgyintezesCime->SetOnMemoFilled({});
    if (TVHIÁltalánosAdatok *Data = FVHIÁltalánosAdatok) {
        Data->SetOnQueryState(TQueryState());
        vkLORSCFioktelep->UnassignControls();
        vkLORSCTelephely->UnassignControls();
        vkloaiAKozpontiUgyintezesCime->UnassignControls();
        if (Data->KözpontiÜgyintézésHelye)
            lokit::Unbind(Data->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel);
        vkloaiSzekhely->UnassignControls();
        lokit::Unbind(Data->CégIdegenNeve);
        lokit::Unbind(Data->Cégnév);
    }
    // Must come before the update, which then finds no node and hides the outline.
    FVHIÁltalánosAdatok = nullptr;
    UpdateKozpontiUgyintezesHiba();
    TvkStripe::UnassignControls();
}

void TvkLOAltalanosVHIAltalanosAdatok::QueryState(IvkXMLHandlerComponent *)
{
    UpdateKozpontiUgyintezesHiba();
}

void TvkLOAltalanosVHIAltalanosAdatok::UpdateKozpontiUgyintezesHiba()
{
    TKözpontiÜgyintézésHelye *Central = FVHIÁltalánosAdatok ? FVHIÁltalánosAdatok->KözpontiÜgyintézésHelye : nullptr;
    // A missing central administration node hides the outline instead of reporting missing data.
    lokit::ShowFrame(shpKozpontiUgyintezesHiba, Central && !Central->Changed());
}

// Ticking the box empties the separate address, the counterpart of CimMemoFilled. The bool
// argument is left as it came, so this handler does not veto the tick.
void TvkLOAltalanosVHIAltalanosAdatok::HelyeMegegyezikCheckedTrue(vk::Object *, bool &)
{
    if (FControlsAssigned)
        vkloaiAKozpontiUgyintezesCime->Clear();
}

void TvkLOAltalanosVHIAltalanosAdatok::CimMemoFilled()
{
    if (!FControlsAssigned || !FVHIÁltalánosAdatok || !FVHIÁltalánosAdatok->KözpontiÜgyintézésHelye)
        return;
    // Works on the flag's node, not on the checkbox. Clearing is not a tick, so it does not set
    // off HelyeMegegyezikCheckedTrue, which would empty the address just entered.
    if (TTrueBoolean *Flag = FVHIÁltalánosAdatok->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel)
        Flag->Clear();
}

TvkLOAltalanosAltalanosAdatok::TvkLOAltalanosAltalanosAdatok(QWidget *Parent)
    : TvkLOAltalanosVHIAltalanosAdatok(Parent, 64)
{
    // The tops 32 and 64 are fixed and rely on the 64 passed to the base constructor; a new row
    // height in Build has to be carried over to both places.
    vkmemShortName = MemoRow(this, QStringLiteral("Rövidített cégnév: "), SMaybe, 32);
    vkmemForeignShortName = MemoRow(this, QStringLiteral("Idegen nyelvű rövidített cégnév: "), SMaybe, 64, 240);
}

void TvkLOAltalanosAltalanosAdatok::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLOAltalanosVHIAltalanosAdatok::SetNodeHandler(Value);
    // The same component is cast a second time, to the type that has short names. If only the
    // base's cast succeeds, the common rows work and the short-name rows stay unbound.
    FÁltalánosAdatok = Value ? dynamic_cast<TÁltalánosAdatok *>(Value->GetComponent()) : nullptr;
}

void TvkLOAltalanosAltalanosAdatok::AssignControls()
{
    TvkLOAltalanosVHIAltalanosAdatok::AssignControls();
    if (!FÁltalánosAdatok)
        return;
    lokit::Bind(FÁltalánosAdatok->CégRövidNeve, vkmemShortName);
    lokit::Bind(FÁltalánosAdatok->CégIdegenRövidNeve, vkmemForeignShortName);
}

void TvkLOAltalanosAltalanosAdatok::UnassignControls()
{
    // The short names are unbound before the base releases the common rows, mirroring
    // AssignControls. The base clears only its own pointer, so this one is cleared here.
    if (FÁltalánosAdatok) {
        lokit::Unbind(FÁltalánosAdatok->CégIdegenRövidNeve);
        lokit::Unbind(FÁltalánosAdatok->CégRövidNeve);
    }
    FÁltalánosAdatok = nullptr;
    TvkLOAltalanosVHIAltalanosAdatok::UnassignControls();
}
