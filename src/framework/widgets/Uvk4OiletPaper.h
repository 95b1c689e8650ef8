#pragma once

// The long scrolling paper of the contract-template and founding-document
// windows. Unlike the court-form paper it keeps a frame for every stripe: the
// windows make their chapter stripes and add them in order. Each stripe keeps
// its logical top in its Tag (0: not placed yet); only stripes within a wide
// band around the screen (the tallest stripe's height, at least 2000 pixels,
// above and below) are shown, the others are hidden. The white sheet behind
// the stripes grows with them and carries the scroll range.
//
// As on the platform's scroll box, children lie in view coordinates and
// scrolling moves them all.

#include "ScreenTabOrder.h"
#include "Uvk4Common.h"
#include "Uvk4Stripe.h"

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>

class TShape;

class TOiletPaper : public QAbstractScrollArea, public IAutoScrollHost, public vk::TStripeTabWalk
{
    Q_OBJECT
public:
    static constexpr int CMinMaxStripeHeight = 2000;

    explicit TOiletPaper(QWidget *Parent = nullptr);
    ~TOiletPaper() override;

    // The stripes from top to bottom (the windows own them).
    QList<TvkStripe *> GetStripes() const;
    void AddStripe(TvkStripe *Stripe);
    // Right after AfterStripe; appended when AfterStripe is not on the paper.
    void AddStripeAfter(TvkStripe *StripeToAdd, TvkStripe *AfterStripe);
    // Out of the list only: the stripe stays parented and is not freed.
    void ExtractStripe(TvkStripe *Stripe);

    // Stacks the stripes by their logical tops and sizes the sheet.
    void AlignPaper();
    void EnableAlignment() { FAlignmentEnabled = true; }
    void DisableAlignment() { FAlignmentEnabled = false; }

    // Shows the stripes near the screen at their places and hides the others;
    // skipped when the scroll position has not changed since the last pass.
    void RepairStripePosition();
    void ForceRepairStripePosition();
    // Scrolls to NewPos; a position at or beyond the end leaves the paper at
    // the end of the range as it stands once the stripes in view are shown.
    void SetVScrollPos(int NewPos);
    void MakeAllStripesVisible() {}
    // The height of the screen the paper is on: with the tallest stripe it
    // sets the band around the view in which stripes are shown.
    int ScreenHeight() const;

    void AutoScrollInView(QWidget *AControl) override;

    virtual void SizeBorder();
    virtual int GetPaperWidth() const;
    virtual void SetBorderAroundPaper(int Value);
    virtual void SetPaperWidth(int Value);
    int GetBorderAroundPaper() const { return FBorderAroundPaper; }

    const TMargins &GetPadding() const { return FPadding; }
    void SetPadding(const TMargins &Value) { FPadding = Value; }
    int GetMaxStripeHeight() const { return FMaxStripeHeight; }
    TShape *GetPaper() const { return FPaper; }
    TShape *GetBorder() const { return FBorder; }
    int VertScrollPosition() const;
    int HorzScrollPosition() const;

    // The paper a stripe sits on, given the stripe's parent widget; nil when none.
    static TOiletPaper *PaperOfStripeParent(QWidget *Parent);
    // The paper a widget lies on, through its parents, and the stripe of the
    // paper that holds it; nil when it is not on a paper.
    static TOiletPaper *PaperOf(const QWidget *Widget, TvkStripe **PaperStripe = nullptr);

signals:
    // A visibility pass has placed the stripes for the current scroll position:
    // content that builds itself near the view looks again.
    void StripesRepaired();

protected:
    void scrollContentsBy(int Dx, int Dy) override;
    void resizeEvent(QResizeEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool focusNextPrevChild(bool Next) override;

    QAbstractScrollArea *WalkedPaper() override { return this; }
    int StripeCount() const override { return static_cast<int>(FStripes.size()); }
    int StripeIndexOf(const QWidget *Widget) const override;
    QWidget *ReadyStripe(int Index, bool Forward) override;
    void ShowStripeOf(QWidget *Stop, bool Forward) override;

private:
    void UpdateScrollRanges();
    void Prune();
    // The stripe of the paper that holds its window's focus control, or nil.
    TvkStripe *FocusedStripe() const;

    QList<QPointer<TvkStripe>> FStripes;
    int FBorderAroundPaper = 4;
    bool FAlignmentEnabled = true;
    int FMaxStripeHeight = CMinMaxStripeHeight;
    TShape *FBorder = nullptr;
    int FPreviousVScrollPosition = -1;
    bool FRepairing = false; // while the visibility pass shows and hides stripes
    TShape *FPaper = nullptr;
    TMargins FPadding{60, 60, 60, 60};
};
