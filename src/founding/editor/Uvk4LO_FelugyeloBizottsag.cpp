/*
 * Edits the supervisory board as a repeating list of member rows. The board stripe binds the
 * model's member sequence to a row container, and a row passes its member on to an embedded person
 * frame. Handlers travel down this chain in SetNodeHandler; AssignControls and UnassignControls
 * then follow the same path.
 */
#include "Uvk4LO_FelugyeloBizottsag.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LOManagementKit.h"
#include "Uvk4LO_Common.Megbizott.h"

#include "founding/model/Uvk4LOXML.FelugyeloBizottsag.h"

using namespace Uvk4LOXML;

TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag::TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag(QWidget *Parent)
    : TvkLORepeatStripe(Parent)
{
    vkLOCommonMegbizott = new TvkLOCommonMegbizottNincsTipus(this);
    vkLOCommonMegbizott->move(0, 0);
    // The row takes its height from the embedded frame plus a gap of 6 pixels, so the frame must
    // exist first.
    resize(lokit::CFrameWidth, vkLOCommonMegbizott->height() + 6);
    // Comes after the person frame is created, since a later child would otherwise lie over the
    // row buttons.
    lokit::RaiseRowButtons(this);
}

void TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkLORepeatStripe::SetNodeHandler(Value);
    // A row gets its member from ParentedNodeHandler, which the base call above has to prepare,
    // and not from Value directly.
    FMegbízott = dynamic_cast<TMegbízott *>(ParentedNodeHandler());
    if (FMegbízott)
        vkLOCommonMegbizott->SetNodeHandler(FMegbízott);
}

void TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag::AssignControls()
{
    TvkLORepeatStripe::AssignControls();
    if (FMegbízott)
        vkLOCommonMegbizott->AssignControls();
}

void TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag::UnassignControls()
{
    // The embedded frame lets go of the member before the row forgets it.
    vkLOCommonMegbizott->UnassignControls();
    FMegbízott = nullptr;
    TvkLORepeatStripe::UnassignControls();
}

TvkLOFelugyeloBizottsagFelugyeloBizottsag::TvkLOFelugyeloBizottsagFelugyeloBizottsag(QWidget *Parent)
    : TvkStripe(Parent)
{
    // Created without a parent and handed to RowContainer, which ties it to the container.
    vkLORSFelugyeloBizottsagiTag = new TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag();
    vkLORSCFelugyeloBizottsagiTag = lokit::RowContainer(this, 0, 0, lokit::CFrameWidth, vkLORSFelugyeloBizottsagiTag,
                                                        QStringLiteral("A felügyelőbizottsági tag"));
    resize(lokit::CFrameWidth, vkLORSCFelugyeloBizottsagiTag->height());
}

void TvkLOFelugyeloBizottsagFelugyeloBizottsag::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FFelügyelőBizottság = Value ? dynamic_cast<TFelügyelőBizottság *>(Value->GetComponent()) : nullptr;
    // The sequence stays owned by the model; the container gets a plain pointer to it and the
    // board as its parent node.
    if (FFelügyelőBizottság)
        lokit::BindSequence(vkLORSCFelugyeloBizottsagiTag, FFelügyelőBizottság->FelügyelőBizottságiTag.get(),
                            FFelügyelőBizottság);
}

void TvkLOFelugyeloBizottsagFelugyeloBizottsag::AssignControls()
{
    TvkStripe::AssignControls();
    if (FFelügyelőBizottság)
        vkLORSCFelugyeloBizottsagiTag->AssignControls();
}

void TvkLOFelugyeloBizottsagFelugyeloBizottsag::UnassignControls()
{
    vkLORSCFelugyeloBizottsagiTag->UnassignControls();
    FFelügyelőBizottság = nullptr;
    TvkStripe::UnassignControls();
}
