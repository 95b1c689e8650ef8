#pragma once

// A person holding a mandate: the person-type choice and the mandate (its
// type and term), or, in the variant without a type of mandate, only its
// term. Both variants live here: they differ only in the mandate frame.

#include "framework/widgets/Uvk4Stripe.h"

class TvkLOCommonMegbizatas;
class TvkLOCommonMegbizatasIdeje;
class TvkLOCommonSzemely;
namespace Uvk4LOXML {
class TMegbízott;
}

class TvkLOCommonMegbizottBase : public TvkStripe
{
public:
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    Uvk4LOXML::TMegbízott *GetMegbízott() const { return FMegbízott; }
    TvkLOCommonSzemely *Szemely = nullptr;

protected:
    explicit TvkLOCommonMegbizottBase(QWidget *Parent);
    // The mandate frame below the person.
    virtual TvkStripe *MandateFrame() const = 0;
    virtual IvkXMLHandlerComponent *MandateHandler() const = 0;
    virtual void UpdateMandateHiba() = 0;

private:
    void QueryState(IvkXMLHandlerComponent *Sender);

    Uvk4LOXML::TMegbízott *FMegbízott = nullptr;
};

class TvkLOCommonMegbizott : public TvkLOCommonMegbizottBase
{
    VK_STRIPE_CLASS(TvkLOCommonMegbizott)
public:
    explicit TvkLOCommonMegbizott(QWidget *Parent = nullptr);
    TvkLOCommonMegbizatas *Megbizatas = nullptr;

protected:
    TvkStripe *MandateFrame() const override;
    IvkXMLHandlerComponent *MandateHandler() const override;
    void UpdateMandateHiba() override;
};

class TvkLOCommonMegbizottNincsTipus : public TvkLOCommonMegbizottBase
{
    VK_STRIPE_CLASS(TvkLOCommonMegbizottNincsTipus)
public:
    explicit TvkLOCommonMegbizottNincsTipus(QWidget *Parent = nullptr);
    TvkLOCommonMegbizatasIdeje *MegbizatasIdeje = nullptr;

protected:
    TvkStripe *MandateFrame() const override;
    IvkXMLHandlerComponent *MandateHandler() const override;
    void UpdateMandateHiba() override;
};
