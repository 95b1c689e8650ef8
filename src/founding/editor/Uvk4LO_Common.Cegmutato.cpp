/*
 * Ties the form of a non-natural person to its node and marks a wrong choice between the two
 * numbers. AssignControls binds the boxes, passes the nested nodes to the seat and representative
 * controls, then registers for state changes, which come back through SetVKStateAndHint. That
 * registration has to be withdrawn while the node pointer is still known, so UnassignControls and
 * the destructor both see to it. The name button works the other way: a picked record is written
 * into the node, then the address boxes are refreshed.
 */
#include "Uvk4LO_Common.Cegmutato.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LONTSzemelyPicker.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/RectShape.h"

#include <QPushButton>

using namespace Uvk4LOXML;

TvkLOCommonCegmutato::TvkLOCommonCegmutato(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 246);
    vklblDescription = lokit::Label(this, QStringLiteral("A nem természetes személy adatai: "), 0, 2, 400);
    btnElnevezes = new QPushButton(QStringLiteral("Elnevezés:"), this);
    btnElnevezes->setGeometry(0, 26, 80, 25);
    vkmemElnevezes = new TvkMemo(this);
    vkmemElnevezes->setGeometry(86, 26, 556, 27);
    lokit::Info(this, {QStringLiteral("Az elnevezés megadása kötelező")}, 648, 30);
    lokit::Label(this, QStringLiteral("Nyilvántartási szám: "), 0, 64);
    vkedtNyilvantartasiSzam = new TvkEdit(this);
    vkedtNyilvantartasiSzam->setGeometry(170, 60, 200, TvkEdit::CDefaultHeight);
    lokit::Label(this, QStringLiteral("Cégjegyzékszám: "), 0, 94);
    vkfrnCegjegyzekszam = new TvkFirmRegNo(this);
    vkfrnCegjegyzekszam->move(170, 90);
    lokit::Info(this,
                {QStringLiteral("A nyilvántartási szám vagy a cégjegyzékszám megadása kötelező."),
                 QStringLiteral("A két adat kizárja  egymást.")},
                400, 80);
    // Encloses both number boxes, from 58 to 116, because the error belongs to the pair and not to
    // one of them.
    shpNyilvantartasiCegjegyzekSzamHiba = lokit::RedFrame(this, QRect(168, 58, 236, 58));
    lokit::Label(this, QStringLiteral("Székhely: "), 0, 126);
    vkLOAISzekhely = new TvkLOAddressInput(this);
    vkLOAISzekhely->setGeometry(86, 122, 556, 27);
    lokit::Info(this, {QStringLiteral("A székhely megadása kötelező")}, 648, 126);
    KepviseletreJogosult = new TvkLOCommonTermeszetesSzemely(this);
    KepviseletreJogosult->vklblDescription->SetCaption(QStringLiteral("A képviseletre jogosult adatai: "));
    // The block is 89 high and starts at 246 - 89 = 157, flush with the bottom of the frame; a
    // change to either height has to be repeated here.
    KepviseletreJogosult->setGeometry(0, 246 - 89, lokit::CFrameWidth, 89);
    vkmemElnevezes->SetAutoHeight(true);
    QObject::connect(btnElnevezes, &QPushButton::clicked, this,
                     [this] { vk::guarded([this] { btnElnevezesClick(); }); });
}

TvkLOCommonCegmutato::~TvkLOCommonCegmutato()
{
    // Covers destruction without an earlier UnassignControls, which would have left the pointer
    // null. Without a node handler the raw pointer is not touched.
    if (FCégmutató && GetNodeHandler())
        FCégmutató->RemoveStateChangeNotification(this);
}

void TvkLOCommonCegmutato::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FCégmutató = Value ? dynamic_cast<TCégmutató *>(Value->GetComponent()) : nullptr;
}

void TvkLOCommonCegmutato::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FCégmutató)
        return;
    lokit::Bind(FCégmutató->Elnevezés, vkmemElnevezes);
    lokit::Bind(FCégmutató->NyilvántartásiSzám, vkedtNyilvantartasiSzam);
    lokit::Bind(FCégmutató->Cégjegyzékszám, vkfrnCegjegyzekszam);
    if (FCégmutató->Székhely)
        vkLOAISzekhely->SetNodeHandler(FCégmutató->Székhely->TagoltCím);
    vkLOAISzekhely->AssignControls();
    KepviseletreJogosult->SetNodeHandler(FCégmutató->KépviseletreJogosult);
    KepviseletreJogosult->AssignControls();
    FCégmutató->StateChangeNotification(this);
    // The notification reports later changes; this direct call sets the outline for the present
    // state.
    SetVKStateAndHint(FCégmutató->GetState(), FCégmutató->GetStateString());
}

void TvkLOCommonCegmutato::UnassignControls()
{
    lokit::ShowFrame(shpNyilvantartasiCegjegyzekSzamHiba, false);
    if (FCégmutató) {
        // Withdrawn before the unbinding, so that state changes during the release do not reach
        // SetVKStateAndHint.
        FCégmutató->RemoveStateChangeNotification(this);
        KepviseletreJogosult->UnassignControls();
        vkLOAISzekhely->UnassignControls();
        lokit::Unbind(FCégmutató->Cégjegyzékszám);
        lokit::Unbind(FCégmutató->NyilvántartásiSzám);
        lokit::Unbind(FCégmutató->Elnevezés);
    }
    FCégmutató = nullptr;
    TvkStripe::UnassignControls();
}

void TvkLOCommonCegmutato::SetVKStateAndHint(TvkState State, const QString &)
{
    // Keeps a late notification from touching the outline while the frame is being destroyed.
    if (isDestroying())
        return;
    bool Visible = false;
    if (FCégmutató && State == vksError && FCégmutató->GetStatusDisplayEnabled()) {
        const bool Number = FCégmutató->NyilvántartásiSzám && FCégmutató->NyilvántartásiSzám->Changed();
        const bool RegNo = FCégmutató->Cégjegyzékszám && FCégmutató->Cégjegyzékszám->Changed();
        const bool RegNoInError = FCégmutató->Cégjegyzékszám && FCégmutató->Cégjegyzékszám->GetState() == vksError;
        // One number alone is right and shows no outline; both or neither does. If both are filled
        // but the registration number is itself in error, the outline stays away, since that error
        // concerns a single box.
        Visible = BothOrNeither(Number, RegNo) && !RegNoInError;
    }
    lokit::ShowFrame(shpNyilvantartasiCegjegyzekSzamHiba, Visible);
}

void TvkLOCommonCegmutato::btnElnevezesClick()
{
    if (!FCégmutató)
        return;
    TNTSzemély Record;
    // False leaves the node as it was.
    if (!PickNTSzemély(FCégmutató, Record))
        return;
    FCégmutató->SetNTSzemély(Record);
    // The record can bring new addresses for the firm and its representative, so both address
    // memos are refreshed explicitly.
    vkLOAISzekhely->UpdateMemo();
    KepviseletreJogosult->vkLOAILakcim->UpdateMemo();
}
