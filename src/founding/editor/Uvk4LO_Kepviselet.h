#pragma once

// Joint representation: groups of at least two persons who sign for the
// company only together.

#include "Uvk4LORepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TEgyüttes;
class TKépviselet;
class TLOParentedNodeHandler;
} // namespace Uvk4LOXML
class QPushButton;
class TvkLORepeatStripeContainer;
class TvkMemo;

// One person of a group: only a name.
class TvkLORSKepviseletEgyuttesNev : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSKepviseletEgyuttesNev)
public:
    explicit TvkLORSKepviseletEgyuttesNev(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // The natural-person picker; only the chosen name is written.
    void btnNevClick();

    QPushButton *btnNev = nullptr;
    TvkMemo *vkmemNev = nullptr;

private:
    Uvk4LOXML::TLOParentedNodeHandler *FNév = nullptr;
};

// One group: its names.
class TvkLORSKepviseletEgyuttes : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSKepviseletEgyuttes)
public:
    explicit TvkLORSKepviseletEgyuttes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCNev = nullptr;
    TvkLORSKepviseletEgyuttesNev *vkLORSNev = nullptr;

private:
    Uvk4LOXML::TEgyüttes *FEgyüttes = nullptr;
};

class TvkLOKepviseletKepviselet : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOKepviseletKepviselet)
public:
    explicit TvkLOKepviseletKepviselet(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCEgyuttes = nullptr;
    TvkLORSKepviseletEgyuttes *vkLORSEgyuttes = nullptr;

private:
    Uvk4LOXML::TKépviselet *FKépviselet = nullptr;
};
