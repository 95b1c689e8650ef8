#pragma once

// The last chapter of every founding document: the countersignature or the
// elements of the notarial deed, kept exactly as typed (line breaks and
// blanks included).

#include "framework/widgets/Uvk4Stripe.h"

namespace Uvk4LOXML {
class TLOParentedNodeHandler;
}
class TvkLabel;
class TvkMemo;

class TvkLOEllenjegyzes : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLOEllenjegyzes)
public:
    explicit TvkLOEllenjegyzes(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TvkLabel *vklblEllenjegyzes = nullptr;
    TvkMemo *vkmemEllenjegyzes = nullptr;

private:
    Uvk4LOXML::TLOParentedNodeHandler *FHandler = nullptr;
};
