#pragma once

// The rows of one contract-template list. Bound either to a repeated-element
// list (TFelsorolás) or to a numbered section (TRovat), it keeps one row per
// entry stacked without gaps, shows add and delete buttons within its minimum
// and maximum row count, adds an entry after a row, deletes a row's entry
// (deferred through a posted message, never inside the button's own click),
// and refreshes the numbering.

#include "Uvk4RepeatStripe.h"

#include <QList>
#include <QPointer>

class TRovat;

namespace Uvk4SZM {
class TFelsorolásBase;
}

class TvkRepeatStripeContainer : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkRepeatStripeContainer)
public:
    explicit TvkRepeatStripeContainer(QWidget *Parent = nullptr);
    ~TvkRepeatStripeContainer() override;

    const QList<TvkRepeatStripe *> &RepeatStripes() const { return RStripes; }
    TvkRepeatStripeClass ChildStripeClass() const { return FChildStripeClass; }
    TvkRepeatStripe *FirstChild() const { return FFirstChildStripe; }
    void SetFirstChild(TvkRepeatStripe *Row);
    TvkRepeatStripe *LastChild() const { return RStripes.isEmpty() ? nullptr : RStripes.last(); }
    Uvk4SZM::TFelsorolásBase *ParentedNode() const { return FFelsorolás; }
    TRovat *Rovat() const { return FRovat; }

    void SetFelsorolás(Uvk4SZM::TFelsorolásBase *List);
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void IncreaseHeightBy(int IncreaseBy) override;
    void DoStripeAlignment() override;

    TvkRepeatStripe *ContinueStripe(TvkRepeatStripe *After, TAlrovat *Entry);
    void AddSubStripe(TvkRepeatStripe *Row);
    void InsertSubStripe(int Position, TvkRepeatStripe *Row);
    void RemoveSubStripe(TvkRepeatStripe *Row);
    void SorszámFrissítés();

    virtual void ArrangeSubStripes();
    virtual void UpdateButtons();
    virtual void AddButtonClick(QObject *Sender);
    virtual void DeleteButtonClick(QObject *Sender);

    int MinimumStripeCount() const { return FMinimumStripeCount; }
    void SetMinimumStripeCount(int Value);
    int MaximumStripeCount() const { return FMaximumStripeCount; }
    void SetMaximumStripeCount(int Value);
    bool ButtonsVisible() const { return FButtonsVisible; }
    void SetButtonsVisible(bool Value);
    bool DeleteRequested() const { return FDeleteRequested; }

    TNotifyEvent OnSorszámUpdate;
    TNotifyEvent OnStripesChanged;

protected:
    bool event(QEvent *Event) override;

private:
    void WireButtons(TvkRepeatStripe *Row);
    void FitHeight();
    void BindRows(const QList<TAlrovat *> &Entries);
    void HandleDeleteMessage(TvkRepeatStripe *Row);
    QList<TAlrovat *> Entries() const;

    QList<TvkRepeatStripe *> RStripes;
    TvkRepeatStripeClass FChildStripeClass = nullptr;
    TvkRepeatStripe *FFirstChildStripe = nullptr;
    TRovat *FRovat = nullptr;
    Uvk4SZM::TFelsorolásBase *FFelsorolás = nullptr;
    int FMinimumStripeCount = 1;
    int FMaximumStripeCount = 2147483647;
    bool FDeleteRequested = false;
    bool FButtonsVisible = true;
};
