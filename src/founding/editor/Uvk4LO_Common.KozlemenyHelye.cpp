/*
 * Builds a row of two radio buttons and ties the group they form to one TKözleményHelye node.
 * SetNodeHandler picks the node, AssignControls binds the group to it and UnassignControls
 * releases it, so a stripe has to go through them in that order.
 */
#include "Uvk4LO_Common.KozlemenyHelye.h"

#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4RadioButton.h"

using namespace Uvk4LOXML;

TvkLOCommonKozlemenyHelye::TvkLOCommonKozlemenyHelye(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 21);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("A közlemények közzétételének helye: "), 0, 0);
    vkrgKozlemenyHelye = new TvkRadioButtonGroup(this);
    int X = Caption->width() + 4;
    // X runs along the row: each call places its button at X, then moves X on by the button's
    // width plus 8. Buttons must therefore be created in their on-screen order, and the info item
    // after them starts where X ends.
    const auto Button = [&](const QString &Text, const QString &Value) {
        auto *Result = new TvkRadioButton(this);
        Result->SetCaption(Text);
        Result->SetTxtChecked(Value);
        Result->SetRadioButtonGroup(vkrgKozlemenyHelye);
        Result->SetWordWrap(false);
        Result->resize(Result->fontMetrics().horizontalAdvance(Text) + 40, 21);
        Result->move(X, 0);
        X += Result->width() + 8;
        return Result;
    };
    vkrbCegkozlony = Button(QStringLiteral("Cégközlöny"), QStringLiteral("Cégközlöny"));
    vkrbSajatHonlap = Button(QStringLiteral("a társaság honlapja"), QStringLiteral("SajátHonlap"));
    lokit::Info(this, {QStringLiteral("Valamelyik pont jelölendő ")}, X, 2);
}

void TvkLOCommonKozlemenyHelye::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FKözleményHelye = Value ? dynamic_cast<TKözleményHelye *>(Value->GetComponent()) : nullptr;
}

void TvkLOCommonKozlemenyHelye::AssignControls()
{
    TvkStripe::AssignControls();
    lokit::Bind(FKözleményHelye, vkrgKozlemenyHelye);
}

void TvkLOCommonKozlemenyHelye::UnassignControls()
{
    lokit::Unbind(FKözleményHelye);
    FKözleményHelye = nullptr;
    TvkStripe::UnassignControls();
}
