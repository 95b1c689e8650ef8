/*
 * Edits a mandate through a radio group for its type and a nested stripe for its term. The node
 * set here is split: the group binds to the type node, while the nested stripe receives the term
 * node and binds its own inputs. While bound, the mandate's state hook decides whether status is
 * displayed and then has the nested stripe redraw its error outlines.
 */
#include "Uvk4LO_Common.Megbizatas.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LO_Common.MegbizatasIdeje.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4RadioButton.h"

using namespace Uvk4LOXML;

TvkLOCommonMegbizatas::TvkLOCommonMegbizatas(QWidget *Parent) : TvkStripe(Parent)
{
    resize(648, 84);
    TvkLabel *Caption = lokit::Label(this, QStringLiteral("Megbízatás típusa: "), 0, 2);
    vkrgMegbizatasTipusa = new TvkRadioButtonGroup(this);
    int X = Caption->width() + 4;
    const auto Button = [&](const QString &Text, const QString &Value) {
        auto *Result = new TvkRadioButton(this);
        Result->SetCaption(Text);
        Result->SetTxtChecked(Value);
        Result->SetRadioButtonGroup(vkrgMegbizatasTipusa);
        Result->SetWordWrap(false);
        Result->resize(Result->fontMetrics().horizontalAdvance(Text) + 40, 21);
        Result->move(X, 0);
        X += Result->width() + 8;
        return Result;
    };
    vkrbMegbizasi = Button(QStringLiteral("megbízási jogviszony"), QStringLiteral("MegbízásiJogviszony"));
    vkrbMunkaviszony = Button(QStringLiteral("munkaviszony"), QStringLiteral("Munkaviszony"));
    lokit::Info(this, {QStringLiteral("Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő ")}, X, 2);
    MegbizatasIdeje = new TvkLOCommonMegbizatasIdeje(this);
    MegbizatasIdeje->move(0, 29);
}

void TvkLOCommonMegbizatas::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FMegbízatás = Value ? dynamic_cast<TMegbízatás *>(Value->GetComponent()) : nullptr;
    // The nested stripe gets null as well when there is no mandate, so it does not keep the term
    // of an earlier one.
    MegbizatasIdeje->SetNodeHandler(FMegbízatás ? FMegbízatás->MegbízatásIdeje : nullptr);
}

void TvkLOCommonMegbizatas::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FMegbízatás)
        return;
    lokit::Bind(FMegbízatás->MegbízatásTípusa, vkrgMegbizatasTipusa);
    MegbizatasIdeje->AssignControls();
    FMegbízatás->SetStatusDisplayEnabled(FMegbízatás->GetMandatory());
    FMegbízatás->SetOnQueryState(TQueryState(this, &TvkLOCommonMegbizatas::QueryState));
    // The nested stripe last drew its outlines in its own AssignControls, before the status
    // display was set here, so they are drawn once more.
    UpdateHiba();
}

void TvkLOCommonMegbizatas::QueryState(IvkXMLHandlerComponent *)
{
    // An optional mandate shows its status only once it holds a change: not mandatory and
    // unchanged gives false, and the first change turns it to true.
    const bool Show = FMegbízatás->GetMandatory() || FMegbízatás->Changed();
    if (FMegbízatás->GetStatusDisplayEnabled() != Show)
        FMegbízatás->SetStatusDisplayEnabled(Show);
    UpdateHiba();
}

void TvkLOCommonMegbizatas::UpdateHiba()
{
    MegbizatasIdeje->UpdateHiba();
}

void TvkLOCommonMegbizatas::UnassignControls()
{
    if (FMegbízatás) {
        // The hook goes first because QueryState relies on a non-null FMegbízatás, which is
        // cleared below.
        FMegbízatás->SetOnQueryState(TQueryState());
        MegbizatasIdeje->UnassignControls();
        lokit::Unbind(FMegbízatás->MegbízatásTípusa);
    }
    FMegbízatás = nullptr;
    TvkStripe::UnassignControls();
}
