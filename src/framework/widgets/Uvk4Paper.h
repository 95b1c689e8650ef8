#pragma once

// The court-form paper: every page is a stripe reference in one sorted list,
// and only the references near the view have a frame. The display window
// runs from one view height above the view to one below it; the focused page
// and its two neighbours always keep theirs. Frames come from the paper's
// pool; a frame whose class is unassignable goes back to it when its page
// leaves the window, any other stays hidden and bound.
//
// Building a document:
//
//     Paper->DisableUpdate();
//     for (...)
//         Paper->AppendStripeReferenceOfClass(StripeClassOf<TvkPage>(), Handler, true);
//     Paper->EnableUpdate();      // makes frames for the display window only
//     Paper->AutoAdjustPaperSize();

#include "UStripePool.h"
#include "UStripeReferenceList.h"
#include "Uvk4CustomPaper.h"

// What the position functions give for no reference.
inline constexpr int CNoDisplayedPosition = -2147483646;

class TvkPaper : public TvkCustomPaper
{
    Q_OBJECT
public:
    explicit TvkPaper(QWidget *Parent = nullptr);
    ~TvkPaper() override;

    const TFocusedStripeReferences &GetFocusedStripeReferences() const { return FFocusedStripeReferences; }
    TStripeReferenceList &GetStripeReferenceList() { return FStripeReferenceList; }
    const TStripeReferenceList &GetStripeReferenceList() const { return FStripeReferenceList; }
    TStripePool &GetStripePool() { return FStripePool; }
    const TStripeReferenceObjectList &GetDisplayedStripeReferences() const { return FDisplayedStripeReferenceObjectList; }

    // The sheet's colour.
    TColor GetPaperColor() const;
    void SetPaperColor(TColor Value);

    // A new page at the end with a pooled frame bound to NodeHandler; with
    // ConsolidateAfterAppend the frame is released at once (pooled when its
    // class allows), having made the reference know its size.
    TStripeReference *AppendStripeReferenceOfClass(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler,
                                                   bool ConsolidateAfterAppend);
    // As above, giving the new reference's frame (a frame that went back to the
    // pool stays a valid, hidden object).
    TvkStripe *AppendStripeOfClass(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler,
                                   bool ConsolidateAfterAppend);
    // A new page right after AfterStripe; the pages below move down. Nil when
    // AfterStripe is not on the paper.
    TStripeReference *InsertStripeReferenceOfClassAfter(TvkStripeClass StripeClass, TStripeReference *AfterStripe,
                                                        IvkXMLHandlerComponent *NodeHandler, bool ConsolidateAfterAppend);
    // A new page right after AfterStripe for a document being built: its frame
    // is bound once, so that the model is settled as binding settles it, and
    // measured, then unbound and pooled whatever its class. The page gets a
    // frame again when it is first seen. Nil when AfterStripe is not on the paper.
    TStripeReference *InsertUnseenStripeReferenceAfter(TvkStripeClass StripeClass, TStripeReference *AfterStripe,
                                                       IvkXMLHandlerComponent *NodeHandler);
    TvkStripe *InsertStripeOfClassAfter(TvkStripeClass StripeClass, TStripeReference *AfterStripe,
                                        IvkXMLHandlerComponent *NodeHandler, bool ConsolidateAfterInsert);
    TvkStripe *InsertStripeOfClassAfter(TvkStripeClass StripeClass, TvkStripe *AfterStripe,
                                        IvkXMLHandlerComponent *NodeHandler, bool ConsolidateAfterInsert);
    // Wraps an existing frame in a new reference at the end (no arrangement follows).
    int AppendStripe(TvkStripe *Stripe, bool ConsolidateAfterAppend);
    // Drops the page (the caller disposes of its frame first); the pages below move up.
    void RemoveStripeReference(TStripeReference *StripeReference);
    // Every page, reference and frame of the pool goes.
    void Clear();

    int TotalStripeHeight() const;
    // The paper as tall as its pages plus the padding.
    void AutoAdjustPaperSize();

    // In view coordinates.
    int DisplayedTopPositionOf(const TStripeReference *StripeReference) const;
    int DisplayedBottomPositionOf(const TStripeReference *StripeReference) const;
    int DisplayedLeftPositionOf(const TStripeReference *StripeReference) const;
    int DisplayedRightPositionOf(const TStripeReference *StripeReference) const;

    void ArrangeDisplayedStripes() override;
    // The reference holding the line one view height above the view; -1 when all end above it.
    int FirstDisplayedIndex() const;

    // Focus and alignment events of the page frames.
    void StripeReceivedFocus(vk::Object *Sender);
    void StripeLostFocus(vk::Object *Sender);
    void StripeAligned(vk::Object *Sender);

protected:
    int StripeCount() const override { return FStripeReferenceList.Count(); }
    int StripeIndexOf(const QWidget *Widget) const override;
    QWidget *ReadyStripe(int Index, bool Forward) override;
    void ShowStripeOf(QWidget *Stop, bool Forward) override;
    // Scrolls the page into view: its top to the top of the view, or (not
    // Forward) its bottom to the bottom; the page gets its frame.
    void BringPageIntoView(const TStripeReference *Reference, bool Forward);

    void ReleaseStripe(TStripeReference *Reference);
    // Backs Reference up, unbinds its frame and gives it back to the pool.
    void PoolStripe(TStripeReference *Reference);
    TvkStripe *GetPooledStripe(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler);
    TStripeReference *CreateStripeReference(TvkStripe *Stripe);

private:
    void ArrangeOnce();
    void KeepFocusedDisplayed(QList<TStripeReference *> &Undisplayed);
    void CollectDisplayWindow(QList<TStripeReference *> &Undisplayed);
    void MaterializeDisplayed();

    TFocusedStripeReferences FFocusedStripeReferences;
    TStripeReferenceList FStripeReferenceList;
    TStripePool FStripePool;
    TStripeReferenceObjectList FDisplayedStripeReferenceObjectList;
    bool FArranging = false;
    bool FArrangeAgain = false;
};
