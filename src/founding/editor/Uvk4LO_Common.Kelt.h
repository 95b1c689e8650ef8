/*
 * Declares a form stripe that pairs a text edit with a simple date edit and keeps a pointer to one
 * TKelt node; all three pointers start out null.
 */
#pragma once

// The place and date of signing ("Kelt").

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TKelt;
}
class TvkDateSimple;
class TvkEdit;

class TvkLOCommonKelt : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonKelt)
public:
    explicit TvkLOCommonKelt(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkEdit *vkedtHely = nullptr;
    TvkDateSimple *vkdsDatum = nullptr;

private:
    Uvk4LOXML::TKelt *FKelt = nullptr;
};
