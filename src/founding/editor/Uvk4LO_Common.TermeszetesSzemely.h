#pragma once

// A natural person: name and home address; the name button copies a person
// from the document or the client database.

#include "framework/widgets/Uvk4Stripe.h"

class QPushButton;
class TvkLOAddressInput;
class TvkLabel;
class TvkMemo;
namespace Uvk4LOXML {
class TTermészetesSzemély;
}

class TvkLOCommonTermeszetesSzemely : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonTermeszetesSzemely)
public:
    explicit TvkLOCommonTermeszetesSzemely(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    void btnNevClick();
    Uvk4LOXML::TTermészetesSzemély *GetTermészetesSzemély() const { return FTermészetesSzemély; }

    TvkLabel *vklblDescription = nullptr;
    QPushButton *btnNev = nullptr;
    TvkMemo *vkmemNev = nullptr;
    TvkLOAddressInput *vkLOAILakcim = nullptr;

private:
    Uvk4LOXML::TTermészetesSzemély *FTermészetesSzemély = nullptr;
};
