#pragma once

// A member's contribution: the amount, the cash part (with its payment place,
// or its hand-over date) and the contributions in kind; for a shareholder also
// the numbers of shares received. The member rows and the capital frames
// embed these frames; they have no chapter of their own.

#include "founding/model/Uvk4LONamedSequence.h"

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TETörzsBetét;
class TMoneyType;
class TPénzbeliVagyoniBetét;
class TPénzbeliVagyoniBetétBefizetésHelyével;
class TPénzbeliVagyoniBetétRendelkezésreBocsátással;
class TRészvények;
class TTörzsBetét;
class TVagyoniHozzájárulás;
class TZrtVagyoniHozzájárulás;
} // namespace Uvk4LOXML
class TShape;
class TvkDateSimple;
class TvkLabel;
class TvkLOCommonMoneyType;
class TvkLOCommonNumber;
class TvkLORepeatStripe;
class TvkLORepeatStripeContainer;
class TvkRadioButtonGroup;

// The cash part: its amount, the amount due by registration and the deadline
// of the rest.
class TvkLOHozzajarulasPenzbeliVagyoniBetet : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasPenzbeliVagyoniBetet)
public:
    explicit TvkLOHozzajarulasPenzbeliVagyoniBetet(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMoneyType *vkLOMoneyTypeOsszeg = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyTypeBejegyzesigOsszeg = nullptr;
    TvkDateSimple *vkdsBefizetesiHatarido = nullptr;

protected:
    // Leaves a band of PlaceHeight pixels between the second amount and the
    // deadline, starting at PlaceTop().
    TvkLOHozzajarulasPenzbeliVagyoniBetet(QWidget *Parent, int PlaceHeight);
    int PlaceTop() const { return FPlaceTop; }
    Uvk4LOXML::TPénzbeliVagyoniBetét *PénzbeliVagyoniBetét() const { return FPénzbeliVagyoniBetét; }

private:
    void Layout(int PlaceHeight);

    int FPlaceTop = 0;
    Uvk4LOXML::TPénzbeliVagyoniBetét *FPénzbeliVagyoniBetét = nullptr;
};

// The cash part of a Kft or executor's-office member, with the payment place
// outlined while the part counts and has no place.
class TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel : public TvkLOHozzajarulasPenzbeliVagyoniBetet
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel)
public:
    explicit TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void UpdateHiba();

    TvkRadioButtonGroup *vkrgBefizetesHelye = nullptr;
    TShape *shpBefizetesHelyeHiba = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TPénzbeliVagyoniBetétBefizetésHelyével *FBefizetésHelyével = nullptr;
};

// The cash part of a Bt or Kkt partner: amount, payment place, hand-over date.
class TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal)
public:
    explicit TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    void UpdateHiba();

    TvkLOCommonMoneyType *vkLOMoneyTypeOsszeg = nullptr;
    TvkRadioButtonGroup *vkrgBefizetesHelye = nullptr;
    TShape *shpBefizetesHelyeHiba = nullptr;
    TvkDateSimple *vkdsRendelkezesreBocsatas = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TPénzbeliVagyoniBetétRendelkezésreBocsátással *FPénzbeliVagyoniBetét = nullptr;
};

// The shares a shareholder receives, counted three ways.
class TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek)
public:
    explicit TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonNumber *vkLONumberPenzbeliUtan = nullptr;
    TvkLOCommonNumber *vkLONumberNemPenzbeliUtan = nullptr;
    TvkLOCommonNumber *vkLONumberOsszesen = nullptr;

private:
    Uvk4LOXML::TRészvények *FRészvények = nullptr;
};

// What the four contributions share: the amount, an embedded cash frame, the
// container of contributions in kind and, for a shareholder, the shares.
class TvkLOHozzajarulasBase : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLabel *vklblOsszeg = nullptr;
    TvkLOCommonMoneyType *vkLOMoneyTypeOsszeg = nullptr;
    TvkStripe *vkLOPenzbeliVagyoniBetet = nullptr;
    TvkLORepeatStripeContainer *vkLORSCNemPenzbeliVagyoniHozzajarulas = nullptr;
    TvkLORepeatStripe *vkLORSNemPenzbeliVagyoniHozzajarulas = nullptr;

protected:
    struct TParts
    {
        Uvk4LOXML::TLOParentedNodeHandler *Handler = nullptr;
        Uvk4LOXML::TMoneyType *Amount = nullptr;
        IvkXMLHandlerComponent *Cash = nullptr;
        Uvk4LOXML::TLOSequence *InKind = nullptr;
        IvkXMLHandlerComponent *Shares = nullptr;
    };

    // Lays out the bands; the frame takes over CashFrame, FirstRow and Shares.
    TvkLOHozzajarulasBase(QWidget *Parent, const QString &AmountCaption, TvkStripe *CashFrame,
                          TvkLORepeatStripe *FirstRow, TvkStripe *SharesFrame = nullptr);
    // The parts of Value when it is of the frame's model class; Handler null otherwise.
    virtual TParts PartsOf(IvkXMLHandlerComponent *Value) const = 0;
    TvkStripe *SharesFrame() const { return FSharesFrame; }

private:
    TvkStripe *FSharesFrame = nullptr;
    TParts FParts;
};

class TvkLOHozzajarulasTorzsBetet : public TvkLOHozzajarulasBase
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasTorzsBetet)
public:
    explicit TvkLOHozzajarulasTorzsBetet(QWidget *Parent = nullptr);

protected:
    TParts PartsOf(IvkXMLHandlerComponent *Value) const override;
};

class TvkLOHozzajarulasETorzsBetet : public TvkLOHozzajarulasBase
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasETorzsBetet)
public:
    explicit TvkLOHozzajarulasETorzsBetet(QWidget *Parent = nullptr);

protected:
    TParts PartsOf(IvkXMLHandlerComponent *Value) const override;
};

class TvkLOHozzajarulasVagyoniHozzajarulas : public TvkLOHozzajarulasBase
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasVagyoniHozzajarulas)
public:
    explicit TvkLOHozzajarulasVagyoniHozzajarulas(QWidget *Parent = nullptr);

protected:
    TParts PartsOf(IvkXMLHandlerComponent *Value) const override;
};

class TvkLOHozzajarulasZrtVagyoniHozzajarulas : public TvkLOHozzajarulasBase
{
    VK_STRIPE_CLASS(TvkLOHozzajarulasZrtVagyoniHozzajarulas)
public:
    explicit TvkLOHozzajarulasZrtVagyoniHozzajarulas(QWidget *Parent = nullptr);

    TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *vkLOReszvenyek = nullptr;

protected:
    TParts PartsOf(IvkXMLHandlerComponent *Value) const override;
};
