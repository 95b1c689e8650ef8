/*
 * Edits one natural person as a name memo and an address input bound to the model. SetNodeHandler
 * finds the TTermészetesSzemély behind the handler, AssignControls connects its nodes to the
 * controls, and UnassignControls takes them apart again, so the calls come in that order. The name
 * button writes a picked record into the same model object.
 */
#include "Uvk4LO_Common.TermeszetesSzemely.h"

#include "Uvk4LOAddressInput.h"
#include "Uvk4LOFrameKit.h"
#include "Uvk4LOTSzemelyPicker.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"

#include <QPushButton>

using namespace Uvk4LOXML;

TvkLOCommonTermeszetesSzemely::TvkLOCommonTermeszetesSzemely(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 89);
    vklblDescription = lokit::Label(this, QStringLiteral("A természetes személy adatai: "), 0, 2, 400);
    btnNev = new QPushButton(QStringLiteral("Név:"), this);
    btnNev->setGeometry(0, 26, 80, 25);
    vkmemNev = new TvkMemo(this);
    vkmemNev->setGeometry(86, 26, 556, 27);
    lokit::Info(this, {QStringLiteral("A név és a lakcím együttes megadása kötelező")}, 648, 30);
    lokit::Label(this, QStringLiteral("Lakcím: "), 0, 62);
    vkLOAILakcim = new TvkLOAddressInput(this);
    vkLOAILakcim->setGeometry(86, 58, 556, 27);
    vkmemNev->SetAutoHeight(true);
    QObject::connect(btnNev, &QPushButton::clicked, this, [this] { vk::guarded([this] { btnNevClick(); }); });
}

void TvkLOCommonTermeszetesSzemely::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // A component of another type gives null here, and AssignControls and btnNevClick then leave
    // the model alone.
    FTermészetesSzemély = Value ? dynamic_cast<TTermészetesSzemély *>(Value->GetComponent()) : nullptr;
}

void TvkLOCommonTermeszetesSzemely::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FTermészetesSzemély)
        return;
    lokit::Bind(FTermészetesSzemély->Név, vkmemNev);
    lokit::Touch(FTermészetesSzemély->Név);
    // The address input works on the TagoltCím node inside Lakcím, so it needs its own handler
    // before its AssignControls runs.
    if (FTermészetesSzemély->Lakcím)
        vkLOAILakcim->SetNodeHandler(FTermészetesSzemély->Lakcím->TagoltCím);
    vkLOAILakcim->AssignControls();
}

void TvkLOCommonTermeszetesSzemely::UnassignControls()
{
    vkLOAILakcim->UnassignControls();
    if (FTermészetesSzemély)
        lokit::Unbind(FTermészetesSzemély->Név);
    // Cleared after Unbind, which still needs the name node; from here a click on the name button
    // does nothing.
    FTermészetesSzemély = nullptr;
    TvkStripe::UnassignControls();
}

void TvkLOCommonTermeszetesSzemely::btnNevClick()
{
    if (!FTermészetesSzemély)
        return;
    TTSzemély Record;
    // A false result ends the click before the model is touched, so the present name and address
    // stay.
    if (!PickTSzemély(FTermészetesSzemély, Record))
        return;
    FTermészetesSzemély->SetTSzemély(Record);
    // SetTSzemély changes the model behind the address input, so its memo is refreshed explicitly.
    vkLOAILakcim->UpdateMemo();
}
