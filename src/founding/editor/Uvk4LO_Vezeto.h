#pragma once

// The senior executives: one row each with name, home address and the date
// of appointment; in the Kft and Zrt forms also whether they may be given a
// general right of representation.

#include "Uvk4LORepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TCégvezető;
class TCégvezetők;
class TCégvezetőkKépviseletiJogMegadható;
} // namespace Uvk4LOXML
class QPushButton;
class TShape;
class TvkDateSimple;
class TvkLOAddressInput;
class TvkLORepeatStripeContainer;
class TvkMemo;
class TvkRadioButton;
class TvkRadioButtonGroup;

class TvkLORSVezetoCegvezeto : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSVezetoCegvezeto)
public:
    explicit TvkLORSVezetoCegvezeto(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // The natural-person picker: the name and the home address are written.
    void btnNevClick();

    QPushButton *btnNev = nullptr;
    TvkMemo *vkmemNev = nullptr;
    TvkLOAddressInput *vkLOAILakcim = nullptr;
    TvkDateSimple *vkdsKinevezesIdopontja = nullptr;

private:
    Uvk4LOXML::TCégvezető *FCégvezető = nullptr;
};

class TvkLOVezetoCegvezetok : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOVezetoCegvezetok)
public:
    explicit TvkLOVezetoCegvezetok(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TCégvezetők *GetCégvezetők() const { return FCégvezetők; }

    TvkLORepeatStripeContainer *vkLORSCCegvezeto = nullptr;
    TvkLORSVezetoCegvezeto *vkLORSCegvezeto = nullptr;

private:
    Uvk4LOXML::TCégvezetők *FCégvezetők = nullptr;
};

// The executives with the choice of a general right of representation,
// outlined while executives are given without the choice.
class TvkLOVezetoCegvezetokKepviseletiJogMegadhato : public TvkLOVezetoCegvezetok
{
    VK_STRIPE_CLASS(TvkLOVezetoCegvezetokKepviseletiJogMegadhato)
public:
    explicit TvkLOVezetoCegvezetokKepviseletiJogMegadhato(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateHiba();

    TvkRadioButtonGroup *vkrgKepviseletiJog = nullptr;
    TvkRadioButton *vkrbBiztosithato = nullptr;
    TvkRadioButton *vkrbNemBiztosithato = nullptr;
    TShape *shpKepviseletiJogHiba = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TCégvezetőkKépviseletiJogMegadható *FMegadható = nullptr;
};
