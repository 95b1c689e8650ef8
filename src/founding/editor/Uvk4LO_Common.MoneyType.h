#pragma once

// An amount of money: figures, words (filled from the figures, still
// editable) and the currency code.

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TMoneyType;
}
class TvkEdit;
class TvkNumEdit;

class TvkLOCommonMoneyType : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonMoneyType)
public:
    explicit TvkLOCommonMoneyType(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkNumEdit *vknedtOsszeg = nullptr;
    TvkEdit *vkedtBetuvel = nullptr;
    TvkEdit *vkedtPenznem = nullptr;

private:
    // Words follow the figures only after binding: loading keeps edited words.
    bool FBound = false;
    void OsszegChange(vk::Object *Sender);

    Uvk4LOXML::TMoneyType *FMoneyType = nullptr;
};
