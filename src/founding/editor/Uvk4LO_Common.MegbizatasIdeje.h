#pragma once

// The term of a mandate: its start, and either "határozatlan" or an end
// date; the two term inputs exclude each other on screen while the frame is
// bound, and red outlines show a missing start and a term given twice or not
// at all while the term's status display is on.

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TMegbízatásIdeje;
}
class TShape;
class TvkCheckBox;
class TvkDateSimple;

class TvkLOCommonMegbizatasIdeje : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonMegbizatasIdeje)
public:
    explicit TvkLOCommonMegbizatasIdeje(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    // Refreshes both error outlines.
    void UpdateHiba();
    Uvk4LOXML::TMegbízatásIdeje *GetMegbízatásIdeje() const { return FMegbízatásIdeje; }

    TvkDateSimple *vkdsMegbizatasKezdete = nullptr;
    TvkCheckBox *vkcbHatarozatlan = nullptr;
    TvkDateSimple *vkdsVegDatum = nullptr;
    TShape *shpMegbizatasKezdeteHiba = nullptr;
    TShape *shpMegbizatasIdejeHiba = nullptr;

protected:
    // The state hook of the bound term.
    virtual void QueryState(IvkXMLHandlerComponent *Sender);

private:
    void HatarozatlanCheckedTrue(vk::Object *Sender, bool &AllowChange);
    void VegDatumChange(vk::Object *Sender);
    bool Hooked() const;

    Uvk4LOXML::TMegbízatásIdeje *FMegbízatásIdeje = nullptr;
    bool FExcluding = false;
};
