/*
 * Edits a start date and a term that is either open-ended, given by a check box, or closed by an
 * end date. The inputs are bound to three child nodes of the term; checking the box clears the end
 * date's node, and changing the end date clears the box's node. This exclusion works only while
 * the state hook is installed, which Hooked tests. The same hook refreshes the two red outlines,
 * which depend on what has changed in the nodes and not on the widgets.
 */
#include "Uvk4LO_Common.MegbizatasIdeje.h"

#include "Uvk4LOFrameKit.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/RectShape.h"

using namespace Uvk4LOXML;

TvkLOCommonMegbizatasIdeje::TvkLOCommonMegbizatasIdeje(QWidget *Parent) : TvkStripe(Parent)
{
    resize(648, 55);
    TvkLabel *Start = lokit::Label(this, QStringLiteral("Megbízatás kezdete: "), 0, 2);
    vkdsMegbizatasKezdete = new TvkDateSimple(this);
    vkdsMegbizatasKezdete->move(Start->width() + 4, 0);
    lokit::Info(this, {QStringLiteral("Kitöltése kötelező ")},
                vkdsMegbizatasKezdete->x() + vkdsMegbizatasKezdete->width() + 6, 4);
    shpMegbizatasKezdeteHiba = lokit::RedFrame(this, vkdsMegbizatasKezdete->geometry());

    TvkLabel *Term = lokit::Label(this, QStringLiteral("Megbízatás ideje: "), 0, 31);
    vkcbHatarozatlan = new TvkCheckBox(this);
    vkcbHatarozatlan->SetCaption(QStringLiteral("határozatlan"));
    vkcbHatarozatlan->SetTxtChecked(QStringLiteral("true"));
    vkcbHatarozatlan->move(Term->width() + 4, 29);
    TvkLabel *Fixed = lokit::Label(this, QStringLiteral("határozott, "),
                                   vkcbHatarozatlan->x() + vkcbHatarozatlan->width() + 6, 31);
    vkdsVegDatum = new TvkDateSimple(this);
    vkdsVegDatum->move(Fixed->x() + Fixed->width() + 2, 29);
    TvkLabel *Till = lokit::Label(this, QStringLiteral("-ig "), vkdsVegDatum->x() + vkdsVegDatum->width() + 2, 31);
    lokit::Info(this, {QStringLiteral("Vagy a 'határozatlan' jelölendő, vagy a végdátum kitöltendő. ")},
                Till->x() + Till->width() + 4, 33);
    // One outline runs from the check box to the end of the closing label, because the error
    // concerns the two alternatives together.
    shpMegbizatasIdejeHiba =
        lokit::RedFrame(this, QRect(vkcbHatarozatlan->x(), 29, Till->x() + Till->width() - vkcbHatarozatlan->x(), 24));

    // These handlers stay attached for the life of the widgets, bound or not, so each of them
    // checks Hooked() before it touches the document.
    vkcbHatarozatlan->SetOnCheckedTrue(TCheckEvent(this, &TvkLOCommonMegbizatasIdeje::HatarozatlanCheckedTrue));
    vkdsVegDatum->SetOnChange(TNotifyEvent(this, &TvkLOCommonMegbizatasIdeje::VegDatumChange));
}

void TvkLOCommonMegbizatasIdeje::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FMegbízatásIdeje = Value ? dynamic_cast<TMegbízatásIdeje *>(Value->GetComponent()) : nullptr;
}

// Tells whether user input may alter the document: there must be a term, and its state hook must
// be set, which happens at the end of binding and is undone at the start of unbinding.
bool TvkLOCommonMegbizatasIdeje::Hooked() const
{
    return FMegbízatásIdeje && FMegbízatásIdeje->GetOnQueryState();
}

void TvkLOCommonMegbizatasIdeje::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FMegbízatásIdeje)
        return;
    lokit::Bind(FMegbízatásIdeje->MegbízatásKezdete, vkdsMegbizatasKezdete);
    lokit::Bind(FMegbízatásIdeje->Határozatlan, vkcbHatarozatlan);
    lokit::Bind(FMegbízatásIdeje->MegbízatásLejárta, vkdsVegDatum);
    // Installed after the three binds, so that change events raised while values load find
    // Hooked() false and do not clear the opposite field of a loaded term.
    FMegbízatásIdeje->SetOnQueryState(TQueryState(this, &TvkLOCommonMegbizatasIdeje::QueryState));
    UpdateHiba();
}

void TvkLOCommonMegbizatasIdeje::UnassignControls()
{
    if (FMegbízatásIdeje) {
        // Removing the hook first makes Hooked() false, so events raised by the unbinding below
        // cannot clear document data.
        FMegbízatásIdeje->SetOnQueryState(TQueryState());
        lokit::Unbind(FMegbízatásIdeje->MegbízatásLejárta);
        lokit::Unbind(FMegbízatásIdeje->Határozatlan);
        lokit::Unbind(FMegbízatásIdeje->MegbízatásKezdete);
    }
    FMegbízatásIdeje = nullptr;
    // With the pointer already null this call only hides both outlines.
    UpdateHiba();
    TvkStripe::UnassignControls();
}

void TvkLOCommonMegbizatasIdeje::QueryState(IvkXMLHandlerComponent *)
{
    UpdateHiba();
}

void TvkLOCommonMegbizatasIdeje::UpdateHiba()
{
    const bool Shown = FMegbízatásIdeje && FMegbízatásIdeje->GetStatusDisplayEnabled();
    if (!Shown) {
        lokit::ShowFrame(shpMegbizatasKezdeteHiba, false);
        lokit::ShowFrame(shpMegbizatasIdejeHiba, false);
        return;
    }
    // A missing child node counts as unchanged.
    const auto Changed = [](TvkNodeHandler *Handler) { return Handler && Handler->Changed(); };
    lokit::ShowFrame(shpMegbizatasKezdeteHiba, !Changed(FMegbízatásIdeje->MegbízatásKezdete));
    // Equal answers mean an error: both unchanged is a term not given, both changed is a term
    // given twice. With the box changed and the end date unchanged, true == false hides the
    // outline.
    lokit::ShowFrame(shpMegbizatasIdejeHiba, Changed(FMegbízatásIdeje->Határozatlan) ==
                                                 Changed(FMegbízatásIdeje->MegbízatásLejárta));
}

// Checking the box is never refused here, as the second argument is left untouched.
void TvkLOCommonMegbizatasIdeje::HatarozatlanCheckedTrue(vk::Object *, bool &)
{
    if (!Hooked() || !FMegbízatásIdeje->MegbízatásLejárta)
        return;
    // The end date goes from the document; the boxes follow through the
    // binding, and their change must not clear the box being checked.
    FExcluding = true;
    // The destructor lowers the flag on every way out, an exception from Clear included. A flag
    // left up would make VegDatumChange ignore all later edits of the end date.
    struct TReset
    {
        bool &Flag;
        ~TReset() { Flag = false; }
    } Reset{FExcluding};
    FMegbízatásIdeje->MegbízatásLejárta->Clear();
}

// Reacts to every change the date edit reports, not just to a completed date, except those caused
// by HatarozatlanCheckedTrue.
void TvkLOCommonMegbizatasIdeje::VegDatumChange(vk::Object *)
{
    if (FExcluding || !Hooked() || !FMegbízatásIdeje->Határozatlan)
        return;
    FMegbízatásIdeje->Határozatlan->Clear();
}
