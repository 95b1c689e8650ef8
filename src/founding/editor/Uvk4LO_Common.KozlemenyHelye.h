#pragma once

// Where the company's announcements are published: the company gazette or
// the company's own web site.

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TKözleményHelye;
}
class TvkRadioButton;
class TvkRadioButtonGroup;

class TvkLOCommonKozlemenyHelye : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonKozlemenyHelye)
public:
    explicit TvkLOCommonKozlemenyHelye(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkRadioButtonGroup *vkrgKozlemenyHelye = nullptr;
    TvkRadioButton *vkrbCegkozlony = nullptr;
    TvkRadioButton *vkrbSajatHonlap = nullptr;

private:
    Uvk4LOXML::TKözleményHelye *FKözleményHelye = nullptr;
};
