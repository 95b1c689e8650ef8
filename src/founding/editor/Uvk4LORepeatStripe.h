#pragma once

// One row of a repeated element of the founding document: a stripe bound to
// one item of the sequence, with a delete and an add button at its top right.
// Rows of a list derive from it and add their own controls.

#include "framework/widgets/Uvk4Stripe.h"

class QToolButton;
class TShape;
namespace Uvk4LOXML {
class TLOParentedNodeHandler;
}

class TvkLORepeatStripe : public TvkStripe
{
    VK_STRIPE_CLASS(TvkLORepeatStripe)
public:
    explicit TvkLORepeatStripe(QWidget *Parent = nullptr);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    // Focus that lands on the row itself goes on to its first control.
    void DoEnter() override;
    // Focuses the first control of the row (not its buttons); false when none.
    bool FocusFirstControl();

    // The item of the sequence the row shows; nil for another handler class.
    Uvk4LOXML::TLOParentedNodeHandler *ParentedNodeHandler() const { return FParentedNodeHandler; }

    TShape *shpFrame = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *btnAdd = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void PlaceButtons();
    void ShowFrame(bool Visible);

    Uvk4LOXML::TLOParentedNodeHandler *FParentedNodeHandler = nullptr;
};

// The class reference of a row class.
using TvkLORepeatStripeClass = TvkStripeClass;
