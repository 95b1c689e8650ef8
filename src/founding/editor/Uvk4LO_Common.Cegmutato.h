#pragma once

// A non-natural person: name, register number or company registration
// number (exactly one of them), seat and the natural person entitled to
// represent it; the name button copies a firm from the document or the
// client database.

#include "framework/widgets/Uvk4Stripe.h"

class QPushButton;
class TShape;
class TvkEdit;
class TvkFirmRegNo;
class TvkLOAddressInput;
class TvkLOCommonTermeszetesSzemely;
class TvkLabel;
class TvkMemo;
namespace Uvk4LOXML {
class TCégmutató;
}

class TvkLOCommonCegmutato : public TvkStripe, public IStateHandler
{
    VK_STRIPE_CLASS(TvkLOCommonCegmutato)
public:
    explicit TvkLOCommonCegmutato(QWidget *Parent = nullptr);
    ~TvkLOCommonCegmutato() override;

    vk::Component *GetComponent() override { return this; }
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    // The outline around the two numbers.
    void SetVKStateAndHint(TvkState State, const QString &Hint) override;

    void btnElnevezesClick();
    Uvk4LOXML::TCégmutató *GetCégmutató() const { return FCégmutató; }

    TvkLabel *vklblDescription = nullptr;
    QPushButton *btnElnevezes = nullptr;
    TvkMemo *vkmemElnevezes = nullptr;
    TvkEdit *vkedtNyilvantartasiSzam = nullptr;
    TvkFirmRegNo *vkfrnCegjegyzekszam = nullptr;
    TShape *shpNyilvantartasiCegjegyzekSzamHiba = nullptr;
    TvkLOAddressInput *vkLOAISzekhely = nullptr;
    TvkLOCommonTermeszetesSzemely *KepviseletreJogosult = nullptr;

private:
    Uvk4LOXML::TCégmutató *FCégmutató = nullptr;
};
