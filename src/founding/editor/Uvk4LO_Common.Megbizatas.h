/*
 * Declares a stripe that binds a radio group to a mandate's type and passes the mandate's term on
 * to a nested stripe. The node pointer is null while no mandate is set, so callers of
 * GetMegbízatás must expect null.
 */
#pragma once

// A mandate: its type (optional) and its term.

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TMegbízatás;
}
class TvkLOCommonMegbizatasIdeje;
class TvkRadioButton;
class TvkRadioButtonGroup;

class TvkLOCommonMegbizatas : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonMegbizatas)
public:
    explicit TvkLOCommonMegbizatas(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    void UpdateHiba();
    Uvk4LOXML::TMegbízatás *GetMegbízatás() const { return FMegbízatás; }

    TvkRadioButtonGroup *vkrgMegbizatasTipusa = nullptr;
    TvkRadioButton *vkrbMegbizasi = nullptr;
    TvkRadioButton *vkrbMunkaviszony = nullptr;
    TvkLOCommonMegbizatasIdeje *MegbizatasIdeje = nullptr;

private:
    // Serves as the mandate's state hook between AssignControls and UnassignControls.
    void QueryState(IvkXMLHandlerComponent *Sender);

    Uvk4LOXML::TMegbízatás *FMegbízatás = nullptr;
};
