/*
 * Joins a person frame with a mandate frame below it. The base class runs the whole binding
 * sequence and reaches the mandate part through three virtual methods, so the two variants differ
 * only in which frame they create and which node they hand to it. The person frame works on the
 * same node as this stripe, and a component has one state hook, so the hook set here has to do the
 * person frame's share too.
 */
#include "Uvk4LO_Common.Megbizott.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LO_Common.Megbizatas.h"
#include "Uvk4LO_Common.MegbizatasIdeje.h"
#include "Uvk4LO_Common.Szemely.h"

#include "founding/model/Uvk4LOXML.Common.h"

using namespace Uvk4LOXML;

// Only the person frame is created here. The mandate frame belongs to the derived constructors,
// since virtual calls do not reach a derived class while its base is being built.
TvkLOCommonMegbizottBase::TvkLOCommonMegbizottBase(QWidget *Parent) : TvkStripe(Parent)
{
    Szemely = new TvkLOCommonSzemely(this);
    Szemely->move(0, 0);
}

void TvkLOCommonMegbizottBase::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FMegbízott = Value ? dynamic_cast<TMegbízott *>(Value->GetComponent()) : nullptr;
    if (!FMegbízott)
        return;
    Szemely->SetNodeHandler(FMegbízott);
    MandateFrame()->SetNodeHandler(MandateHandler());
}

void TvkLOCommonMegbizottBase::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FMegbízott)
        return;
    Szemely->AssignControls();
    MandateFrame()->AssignControls();
    // Replaces the hook the person choice has just set.
    FMegbízott->SetOnQueryState(TQueryState(this, &TvkLOCommonMegbizottBase::QueryState));
    // Called once directly, so that the status flag and the error outlines fit the loaded data
    // before the first state event arrives.
    QueryState(FMegbízott);
}

void TvkLOCommonMegbizottBase::QueryState(IvkXMLHandlerComponent *)
{
    if (!FMegbízott)
        return;
    const bool Show = FMegbízott->GetMandatory() || FMegbízott->Changed();
    if (FMegbízott->GetStatusDisplayEnabled() != Show)
        FMegbízott->SetStatusDisplayEnabled(Show);
    // The person frame's own hook has been replaced, so its choice error must be refreshed from
    // here.
    Szemely->UpdateChoiceError();
    UpdateMandateHiba();
}

void TvkLOCommonMegbizottBase::UnassignControls()
{
    if (FMegbízott) {
        FMegbízott->SetOnQueryState(TQueryState());
        MandateFrame()->UnassignControls();
        Szemely->UnassignControls();
    }
    FMegbízott = nullptr;
    TvkStripe::UnassignControls();
}

TvkLOCommonMegbizott::TvkLOCommonMegbizott(QWidget *Parent) : TvkLOCommonMegbizottBase(Parent)
{
    Megbizatas = new TvkLOCommonMegbizatas(this);
    // The person frame starts 25 high, so the mandate goes to y = 29 and the stripe becomes 29 +
    // 84 = 113 high.
    Megbizatas->move(0, Szemely->height() + 4);
    resize(lokit::CFrameWidth, Megbizatas->y() + Megbizatas->height());
}

TvkStripe *TvkLOCommonMegbizott::MandateFrame() const
{
    return Megbizatas;
}

IvkXMLHandlerComponent *TvkLOCommonMegbizott::MandateHandler() const
{
    return GetMegbízott() ? GetMegbízott()->Megbízatás : nullptr;
}

void TvkLOCommonMegbizott::UpdateMandateHiba()
{
    Megbizatas->UpdateHiba();
}

TvkLOCommonMegbizottNincsTipus::TvkLOCommonMegbizottNincsTipus(QWidget *Parent) : TvkLOCommonMegbizottBase(Parent)
{
    MegbizatasIdeje = new TvkLOCommonMegbizatasIdeje(this);
    MegbizatasIdeje->move(0, Szemely->height() + 4);
    resize(lokit::CFrameWidth, MegbizatasIdeje->y() + MegbizatasIdeje->height());
}

TvkStripe *TvkLOCommonMegbizottNincsTipus::MandateFrame() const
{
    return MegbizatasIdeje;
}

IvkXMLHandlerComponent *TvkLOCommonMegbizottNincsTipus::MandateHandler() const
{
    // This variant skips the mandate level and binds straight to the term; a missing holder or
    // mandate yields null.
    return GetMegbízott() && GetMegbízott()->Megbízatás ? GetMegbízott()->Megbízatás->MegbízatásIdeje : nullptr;
}

void TvkLOCommonMegbizottNincsTipus::UpdateMandateHiba()
{
    MegbizatasIdeje->UpdateHiba();
}
