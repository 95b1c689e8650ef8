/*
 * Declares the two levels of the board editor: a stripe that holds the row container, and the row
 * stripe with one mandate holder's frame. Both follow the same cycle of setting the handler,
 * assigning and unassigning.
 */
#pragma once

// The supervisory board: one row per member, each a person with the term of
// the mandate.

#include "Uvk4LORepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TFelügyelőBizottság;
class TMegbízott;
} // namespace Uvk4LOXML
class TvkLOCommonMegbizottNincsTipus;
class TvkLORepeatStripeContainer;

class TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag)
public:
    explicit TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMegbizottNincsTipus *vkLOCommonMegbizott = nullptr;

private:
    // The member shown in this row, owned by the model. While it is null, AssignControls leaves
    // the embedded frame unassigned.
    Uvk4LOXML::TMegbízott *FMegbízott = nullptr;
};

class TvkLOFelugyeloBizottsagFelugyeloBizottsag : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOFelugyeloBizottsagFelugyeloBizottsag)
public:
    explicit TvkLOFelugyeloBizottsagFelugyeloBizottsag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCFelugyeloBizottsagiTag = nullptr;
    // The row stripe that the constructor passes to the container; it is not itself bound to a
    // member by the board stripe.
    TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag *vkLORSFelugyeloBizottsagiTag = nullptr;

private:
    // Not owned; cleared once the container has been unassigned, because the rows work on its
    // sequence.
    Uvk4LOXML::TFelügyelőBizottság *FFelügyelőBizottság = nullptr;
};
