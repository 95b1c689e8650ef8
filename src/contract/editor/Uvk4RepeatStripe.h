#pragma once

// One row of a contract-template list: a stripe bound to one repeated entry
// (a TAlrovat) with an add and a delete button at its right edge. Concrete
// row classes derive from it and bind their own controls; the rows of one list
// live in a TvkRepeatStripeContainer.

#include "framework/widgets/Uvk4Stripe.h"

class QToolButton;
class TAlrovat;
class TShape;

class TvkRepeatStripe : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkRepeatStripe)
public:
    explicit TvkRepeatStripe(QWidget *Parent = nullptr);

    TAlrovat *AlrovatNode() const { return FAlrovatNode; }
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    // Shows the row's number; nothing here, numbered rows override it.
    virtual void UpdateSorszám() {}
    virtual void NodeHandlerDeleted() {}
    void DoEnter() override;
    // The control that takes the keyboard when the row is given it: its first
    // field in the order the row shows them, or the field beside a picker
    // button that comes first; nil when the row has none.
    QWidget *FirstControl();
    // Gives the keyboard to that control; false when there is none.
    bool FocusFirstControl();

    // The left edge of the add and delete buttons, which keep to the row's
    // right edge. Lay out beside them by this, not by where the buttons stand:
    // a row sized while its window is hidden moves them only when shown, so
    // a document opened first would stand otherwise than one opened over it.
    int ButtonsLeft() const;

    QToolButton *btnAdd = nullptr;
    QToolButton *btnDelete = nullptr;
    TShape *shpFrame = nullptr;

    // The frame around the row while the pointer is over a button.
    void btnMouseEnter();
    void btnMouseLeave();

protected:
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void InvalidateChildren();

    TAlrovat *FAlrovatNode = nullptr;
};

using TvkRepeatStripeClass = TvkStripeClass;
