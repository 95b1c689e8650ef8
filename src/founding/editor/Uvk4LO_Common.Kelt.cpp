/*
 * Ties a place box and a date box to the two child nodes of a TKelt node: SetNodeHandler finds the
 * node, AssignControls binds the boxes, and UnassignControls unbinds them in reverse order.
 */
#include "Uvk4LO_Common.Kelt.h"

#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"

using namespace Uvk4LOXML;

TvkLOCommonKelt::TvkLOCommonKelt(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 69);
    lokit::Label(this, QStringLiteral("Hely: "), 0, 6);
    vkedtHely = new TvkEdit(this);
    vkedtHely->setGeometry(70, 2, 400, TvkEdit::CDefaultHeight);
    lokit::Label(this, QStringLiteral("Dátum: "), 0, 40);
    vkdsDatum = new TvkDateSimple(this);
    vkdsDatum->move(70, 38);
}

void TvkLOCommonKelt::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    // Null without a Value or for a component of another type; the boxes then stay unbound.
    FKelt = Value ? dynamic_cast<TKelt *>(Value->GetComponent()) : nullptr;
}

void TvkLOCommonKelt::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FKelt)
        return;
    lokit::Bind(FKelt->Hely, vkedtHely);
    lokit::Bind(FKelt->Dátum, vkdsDatum);
}

void TvkLOCommonKelt::UnassignControls()
{
    if (FKelt) {
        lokit::Unbind(FKelt->Dátum);
        lokit::Unbind(FKelt->Hely);
    }
    // Once cleared, a repeated release unbinds nothing, and binding again needs a new
    // SetNodeHandler.
    FKelt = nullptr;
    TvkStripe::UnassignControls();
}
