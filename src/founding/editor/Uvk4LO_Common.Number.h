#pragma once

// A number in figures and in words (filled from the figures, still editable).

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TNumber;
}
class TvkEdit;
class TvkNumEdit;

class TvkLOCommonNumber : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOCommonNumber)
public:
    explicit TvkLOCommonNumber(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkNumEdit *vknedtSzammal = nullptr;
    TvkEdit *vkedtBetuvel = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    // Words follow the figures only after binding: loading keeps edited words.
    bool FBound = false;
    void SzammalChange(vk::Object *Sender);

    Uvk4LOXML::TNumber *FNumber = nullptr;
};
