#pragma once

// Who manages and represents the company: the right of representation, a
// partner's own management (Bt, Kkt), the managing directors of a Kft, the
// managing directors or the chief executive of a Zrt, the trader himself or
// managing directors in a sole trader, the office managers of an executor's
// office, and the one-member office's mandate start.

#include "Uvk4LORepeatStripe.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"

#include "founding/model/Uvk4LONamedSequence.h"

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TBTÜgyvezetés;
class TECÜgyvezetés;
class TeVHIÜgyvezetés;
class TIrodavezető;
class TKépviseletiJog;
class TKFTÜgyvezetés;
class TLOParentedNodeHandler;
class TMegbízatásIdeje;
class TMegbízott;
class TVezérigazgató;
class TVHIÜgyvezetés;
class TZRTÜgyvezetés;
} // namespace Uvk4LOXML
class TShape;
class TvkDateSimple;
class TvkLOAddressInput;
class TvkLOCommonMegbizatas;
class TvkLOCommonMegbizatasIdeje;
class TvkLOCommonMegbizott;
class TvkLOCommonTermeszetesSzemely;
class TvkLORepeatStripeContainer;
class TvkRadioButton;
class TvkRadioButtonGroup;

// The right of representation: "önálló" or "együttes"; a mandatory right
// without a choice is outlined while its state shows.
class TvkLOVezetesKepviseletiJog : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOVezetesKepviseletiJog)
public:
    explicit TvkLOVezetesKepviseletiJog(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    void UpdateHiba();
    Uvk4LOXML::TKépviseletiJog *GetKépviseletiJog() const { return FKépviseletiJog; }

    TvkRadioButtonGroup *vkrgKepviseletiJog = nullptr;
    TvkRadioButton *vkrbOnallo = nullptr;
    TvkRadioButton *vkrbEgyuttes = nullptr;
    TShape *shpKepviseletiJogHiba = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TKépviseletiJog *FKépviseletiJog = nullptr;
};

// A partner's own management: the mandate and the right of representation;
// its states show when it is mandatory or filled.
class TvkLOVezetesTagUgyvezetes : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TBTÜgyvezetés *GetÜgyvezetés() const { return FÜgyvezetés; }

    TvkLOCommonMegbizatas *vkLOCommonMegbizatas = nullptr;
    TvkLOVezetesKepviseletiJog *vkLOVezetesKepviseletiJog = nullptr;

protected:
    explicit TvkLOVezetesTagUgyvezetes(QWidget *Parent);
    // The handler of this frame's class; nil for another one.
    virtual Uvk4LOXML::TBTÜgyvezetés *Accept(IvkXMLHandlerComponent *Value) const = 0;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TBTÜgyvezetés *FÜgyvezetés = nullptr;
};

class TvkLOVezetesBTUgyvezetes : public TvkLOVezetesTagUgyvezetes
{
    VK_STRIPE_CLASS(TvkLOVezetesBTUgyvezetes)
public:
    explicit TvkLOVezetesBTUgyvezetes(QWidget *Parent = nullptr) : TvkLOVezetesTagUgyvezetes(Parent) {}

protected:
    Uvk4LOXML::TBTÜgyvezetés *Accept(IvkXMLHandlerComponent *Value) const override;
};

class TvkLOVezetesKKTUgyvezetes : public TvkLOVezetesTagUgyvezetes
{
    VK_STRIPE_CLASS(TvkLOVezetesKKTUgyvezetes)
public:
    explicit TvkLOVezetesKKTUgyvezetes(QWidget *Parent = nullptr) : TvkLOVezetesTagUgyvezetes(Parent) {}

protected:
    Uvk4LOXML::TBTÜgyvezetés *Accept(IvkXMLHandlerComponent *Value) const override;
};

// A managing director: the person with the mandate, and the right of
// representation.
class TvkLOVezetesMegbizottUgyvezeto : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }
    Uvk4LOXML::TMegbízott *GetÜgyvezető() const { return FÜgyvezető; }

    TvkLOCommonMegbizott *vkLOCommonMegbizott = nullptr;
    TvkLOVezetesKepviseletiJog *vkLOVezetesKepviseletiJog = nullptr;

protected:
    explicit TvkLOVezetesMegbizottUgyvezeto(QWidget *Parent);
    // The manager of this frame's class and its right of representation;
    // nil for another class.
    virtual Uvk4LOXML::TMegbízott *Accept(IvkXMLHandlerComponent *Value, Uvk4LOXML::TKépviseletiJog *&Right) const = 0;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TMegbízott *FÜgyvezető = nullptr;
};

class TvkLOVezetesKFTUgyvezeto : public TvkLOVezetesMegbizottUgyvezeto
{
    VK_STRIPE_CLASS(TvkLOVezetesKFTUgyvezeto)
public:
    explicit TvkLOVezetesKFTUgyvezeto(QWidget *Parent = nullptr) : TvkLOVezetesMegbizottUgyvezeto(Parent) {}

protected:
    Uvk4LOXML::TMegbízott *Accept(IvkXMLHandlerComponent *Value, Uvk4LOXML::TKépviseletiJog *&Right) const override;
};

class TvkLOVezetesUgyvezeto : public TvkLOVezetesMegbizottUgyvezeto
{
    VK_STRIPE_CLASS(TvkLOVezetesUgyvezeto)
public:
    explicit TvkLOVezetesUgyvezeto(QWidget *Parent = nullptr) : TvkLOVezetesMegbizottUgyvezeto(Parent) {}

protected:
    Uvk4LOXML::TMegbízott *Accept(IvkXMLHandlerComponent *Value, Uvk4LOXML::TKépviseletiJog *&Right) const override;
};

// The rows of the managing directors: each passes its item to its one frame.
class TvkLORSVezetesKFTUgyvezeto : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSVezetesKFTUgyvezeto)
public:
    explicit TvkLORSVezetesKFTUgyvezeto(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOVezetesKFTUgyvezeto *vkLOVezetesKFTUgyvezeto = nullptr;
};

class TvkLORSVezetesUgyvezeto : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSVezetesUgyvezeto)
public:
    explicit TvkLORSVezetesUgyvezeto(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOVezetesUgyvezeto *vkLOVezetesUgyvezeto = nullptr;
};

class TvkLOVezetesKFTUgyvezetes : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOVezetesKFTUgyvezetes)
public:
    explicit TvkLOVezetesKFTUgyvezetes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCUgyvezeto = nullptr;
    TvkLORSVezetesKFTUgyvezeto *vkLORSUgyvezeto = nullptr;

private:
    Uvk4LOXML::TKFTÜgyvezetés *FÜgyvezetés = nullptr;
};

// The managing directors of a Zrt or a sole trader: the rows of the
// management handler's sequence "Ügyvezető".
class TvkLOVezetesUgyvezetokBase : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCUgyvezeto = nullptr;
    TvkLORSVezetesUgyvezeto *vkLORSUgyvezeto = nullptr;

protected:
    explicit TvkLOVezetesUgyvezetokBase(QWidget *Parent);
    // The sequence of the management handler of this frame's class; nil for another one.
    virtual Uvk4LOXML::TLOSequence *Accept(IvkXMLHandlerComponent *Value) const = 0;

private:
    Uvk4LOXML::TLOSequence *FSequence = nullptr;
};

class TvkLOVezetesZrtUgyvezetesUgyvezeto : public TvkLOVezetesUgyvezetokBase
{
    VK_STRIPE_CLASS(TvkLOVezetesZrtUgyvezetesUgyvezeto)
public:
    explicit TvkLOVezetesZrtUgyvezetesUgyvezeto(QWidget *Parent = nullptr) : TvkLOVezetesUgyvezetokBase(Parent) {}

protected:
    Uvk4LOXML::TLOSequence *Accept(IvkXMLHandlerComponent *Value) const override;
};

class TvkLOVezetesECUgyvezetesUgyvezeto : public TvkLOVezetesUgyvezetokBase
{
    VK_STRIPE_CLASS(TvkLOVezetesECUgyvezetesUgyvezeto)
public:
    explicit TvkLOVezetesECUgyvezetesUgyvezeto(QWidget *Parent = nullptr) : TvkLOVezetesUgyvezetokBase(Parent) {}

protected:
    Uvk4LOXML::TLOSequence *Accept(IvkXMLHandlerComponent *Value) const override;
};

// The chief executive of a Zrt: the natural person and the mandate; its
// states show when it is mandatory or filled.
class TvkLOVezetesVezerigazgato : public TvkLOCommonTermeszetesSzemely
{
    VK_STRIPE_CLASS(TvkLOVezetesVezerigazgato)
public:
    explicit TvkLOVezetesVezerigazgato(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    Uvk4LOXML::TVezérigazgató *GetVezérigazgató() const { return FVezérigazgató; }

    TvkLOCommonMegbizatas *vkLOCommonMegbizatas = nullptr;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);
    Uvk4LOXML::TVezérigazgató *FVezérigazgató = nullptr;
};

// The sole trader's own mandate term.
class TvkLOVezetesECUgyvezetesTag : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOVezetesECUgyvezetesTag)
public:
    explicit TvkLOVezetesECUgyvezetesTag(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonMegbizatasIdeje *vkLOCommonMegbizatasIdeje = nullptr;

private:
    Uvk4LOXML::TMegbízatásIdeje *FMegbízatásIdeje = nullptr;
};

// One office manager: the person, the office's address, the mandate term and
// the right of representation.
class TvkLORSVezetesIrodavezeto : public TvkLORepeatStripe
{
    VK_STRIPE_CLASS(TvkLORSVezetesIrodavezeto)
public:
    explicit TvkLORSVezetesIrodavezeto(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLOCommonTermeszetesSzemely *vkLOCommonTermeszetesSzemely = nullptr;
    TvkLOAddressInput *vkLOAIHivataliHelyiseg = nullptr;
    TvkLOCommonMegbizatasIdeje *vkLOCommonMegbizatasIdeje = nullptr;
    TvkLOVezetesKepviseletiJog *vkLOVezetesKepviseletiJog = nullptr;

private:
    Uvk4LOXML::TIrodavezető *FIrodavezető = nullptr;
};

class TvkloVezetesVHIUgyvezetes : public TvkStripe
{
    VK_STRIPE_CLASS(TvkloVezetesVHIUgyvezetes)
public:
    explicit TvkloVezetesVHIUgyvezetes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCIrodavezeto = nullptr;
    TvkLORSVezetesIrodavezeto *vkLORSIrodavezeto = nullptr;

private:
    Uvk4LOXML::TVHIÜgyvezetés *FÜgyvezetés = nullptr;
};

// The one-member executor's office: the start of the mandate.
class TvkLOVezeteseVHIUgyvezetes : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOVezeteseVHIUgyvezetes)
public:
    explicit TvkLOVezeteseVHIUgyvezetes(QWidget *Parent = nullptr);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkDateSimple *vkdsMegbizatasKezdete = nullptr;

private:
    Uvk4LOXML::TeVHIÜgyvezetés *FÜgyvezetés = nullptr;
};
