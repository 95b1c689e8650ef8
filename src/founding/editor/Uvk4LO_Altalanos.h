/*
 * Declares frames that tie form controls to nodes of the founding document. The company frame
 * holds containers for its repeated rows, and its subclass fits two more rows into the same layout
 * through a protected constructor. Beside the handler kept by the base, each class has a typed
 * pointer to its node; SetNodeHandler sets it and UnassignControls clears it, so it may be used
 * only between the two.
 */
#pragma once

// The general data of a company: names, seat, place of central
// administration, sites and branches. The executor's offices have no short
// names; the other forms add them.

#include "Uvk4LORepeatStripe.h"

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TVHIÁltalánosAdatok;
class TÁltalánosAdatok;
class TTagoltCím;
class TFióktelep;
} // namespace Uvk4LOXML
class TShape;
class TvkCheckBox;
class TvkLOAddressInput;
class TvkLORepeatStripeContainer;
class TvkMemo;

// One repeated site, a single address input. The company frame hands one instance to its container
// as the first row.
class TvkLORSAltalanosTelephely : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSAltalanosTelephely)
public:
    explicit TvkLORSAltalanosTelephely(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOAddressInput *vkLOAddressInput = nullptr;

private:
    // Borrowed from the document; null when the row's node has another type and after
    // UnassignControls.
    Uvk4LOXML::TTagoltCím *FTelephely = nullptr;
};

// One repeated branch, a name above an address, hence the height of 66 against 34 for a site.
class TvkLORSAltalanosFioktelep : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSAltalanosFioktelep)
public:
    explicit TvkLORSAltalanosFioktelep(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkMemo *vkmemFioktelepNeve = nullptr;
    TvkLOAddressInput *vkLOAddressInput = nullptr;

private:
    Uvk4LOXML::TFióktelep *FFióktelep = nullptr;
};

class TvkLOAltalanosVHIAltalanosAdatok : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOAltalanosVHIAltalanosAdatok)
public:
    explicit TvkLOAltalanosVHIAltalanosAdatok(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    // Shows the central-administration outline while neither the flag nor an
    // address is given.
    void UpdateKozpontiUgyintezesHiba();
    // True from the end of AssignControls to the start of UnassignControls, and only if a data
    // node was found. In the subclass it turns true before the short names are bound.
    bool ControlsAssigned() const { return FControlsAssigned; }

    TvkMemo *vkmemName = nullptr;
    TvkMemo *vkmemForeignName = nullptr;
    TvkLOAddressInput *vkloaiSzekhely = nullptr;
    TvkCheckBox *vkcbHelyeMegegyezikASzekhellyel = nullptr;
    TvkLOAddressInput *vkloaiAKozpontiUgyintezesCime = nullptr;
    TShape *shpKozpontiUgyintezesHiba = nullptr;
    TvkLORepeatStripeContainer *vkLORSCTelephely = nullptr;
    // The first row, created as a child of the container above and registered there with
    // SetFirstChild.
    TvkLORSAltalanosTelephely *vkLORSTelephely = nullptr;
    TvkLORepeatStripeContainer *vkLORSCFioktelep = nullptr;
    TvkLORSAltalanosFioktelep *vkLORSFioktelep = nullptr;

protected:
    // Room at the top for the short-name rows of the other forms.
    TvkLOAltalanosVHIAltalanosAdatok(QWidget *Parent, int ExtraTop);

private:
    void Build(int ExtraTop);
    void QueryState(IvkXMLHandlerComponent *Sender);
    void HelyeMegegyezikCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void CimMemoFilled();

    Uvk4LOXML::TVHIÁltalánosAdatok *FVHIÁltalánosAdatok = nullptr;
    // Keeps the tick and address handlers quiet while values are loaded or released.
    bool FControlsAssigned = false;
};

class TvkLOAltalanosAltalanosAdatok : public TvkLOAltalanosVHIAltalanosAdatok
{
    VK_STRIPE_CLASS(TvkLOAltalanosAltalanosAdatok)
public:
    explicit TvkLOAltalanosAltalanosAdatok(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TvkMemo *vkmemShortName = nullptr;
    TvkMemo *vkmemForeignShortName = nullptr;

private:
    // A second typed view of the node behind FVHIÁltalánosAdatok; null when that node has no short
    // names.
    Uvk4LOXML::TÁltalánosAdatok *FÁltalánosAdatok = nullptr;
};
