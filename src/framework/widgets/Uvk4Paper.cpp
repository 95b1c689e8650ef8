/*
 * Scrolls a long run of pages while lending live frames from a pool only to those near the view; a
 * reference stands in for each page and keeps its place and size while it has no frame.
 * ArrangeDisplayedStripes is the centre: it collects the pages around the view, releases the
 * frames of those that left, and binds frames to those that lack one. The page with the focus and
 * its two neighbours keep their frames wherever the view stands. The reference list has to stay in
 * page order, because lookups are binary searches and the total height is read from the last page.
 * AppendStripe, InsertUnseenStripeReferenceAfter and RemoveStripeReference do not arrange by
 * themselves.
 */
#include "Uvk4Paper.h"

#include "RectShape.h"

#include <QScrollBar>

TvkPaper::TvkPaper(QWidget *Parent) : TvkCustomPaper(Parent)
{
    SetPaperColor(clWhite);
}

TvkPaper::~TvkPaper()
{
    // Set first, so that a callback fired while the lists are cleared ends at the top of
    // ArrangeDisplayedStripes instead of binding frames again.
    FDestroying = true;
    // References and frames go before the widget tree: the pool owns frames
    // that are parented to the view.
    FFocusedStripeReferences.Clear();
    FDisplayedStripeReferenceObjectList.Clear();
    FStripeReferenceList.DisableSorting();
    FStripeReferenceList.Clear();
    FStripePool.Clear();
}

TColor TvkPaper::GetPaperColor() const
{
    return GetPaperShape()->GetBrushColor();
}

void TvkPaper::SetPaperColor(TColor Value)
{
    GetPaperShape()->SetBrushColor(Value);
}

// Turns the page's logical place into view coordinates: a page at 1000 with a clearance of 10, a
// padding of 60 and the paper scrolled by 900 stands at 170. A null reference gives
// CNoDisplayedPosition, and the three methods below follow the same pattern.
int TvkPaper::DisplayedTopPositionOf(const TStripeReference *StripeReference) const
{
    if (!StripeReference)
        return CNoDisplayedPosition;
    return StripeReference->GetPosition().y() + GetPaperClearance().GetTop() + GetPadding().Top - VertScrollPosition();
}

int TvkPaper::DisplayedBottomPositionOf(const TStripeReference *StripeReference) const
{
    if (!StripeReference)
        return CNoDisplayedPosition;
    return DisplayedTopPositionOf(StripeReference) + StripeReference->GetSize().height();
}

int TvkPaper::DisplayedLeftPositionOf(const TStripeReference *StripeReference) const
{
    if (!StripeReference)
        return CNoDisplayedPosition;
    return StripeReference->GetPosition().x() + GetPaperClearance().GetLeft() + GetPadding().Left
        - HorzScrollPosition();
}

int TvkPaper::DisplayedRightPositionOf(const TStripeReference *StripeReference) const
{
    if (!StripeReference)
        return CNoDisplayedPosition;
    return DisplayedLeftPositionOf(StripeReference) + StripeReference->GetSize().width();
}

// Binary search for the page lying across the line one view height above the view, where the
// display window starts. With a view of 500 and pages of 1000 whose displayed tops are -3000,
// -2000, -1000, 0 and 1000, the first probe is index 2: its bottom is 0 and its top is not below
// -500, so 2 is returned. An empty list gives -1.
int TvkPaper::FirstDisplayedIndex() const
{
    const int CH = ClientHeight();
    int Lo = 0;
    int Hi = FStripeReferenceList.Count() - 1;
    while (Lo <= Hi) {
        const int Mid = (Lo + Hi) / 2;
        // Nothing precedes page 0, so it is taken without a test. It may lie far above the window;
        // CollectDisplayWindow then merely starts earlier than it needs to.
        if (Mid == 0)
            return 0;
        const TStripeReference *Reference = FStripeReferenceList.Items(Mid);
        if (DisplayedBottomPositionOf(Reference) < -CH)
            Lo = Mid + 1;
        else if (DisplayedTopPositionOf(Reference) > 2 * CH)
            Hi = Mid - 1;
        else if (DisplayedTopPositionOf(Reference) <= -CH)
            return Mid;
        else
            Hi = Mid - 1;
    }
    return -1;
}

void TvkPaper::ArrangeDisplayedStripes()
{
    // While updates are disabled nothing is bound or released, so a batch of changes needs an
    // arrangement once they are enabled again.
    if (!UpdateEnabled() || FDestroying)
        return;
    // Binding a frame may come back here (a page that grows, a focus change);
    // the arrangement then runs again afterwards instead of inside itself,
    // where a reference could be given two frames.
    if (FArranging) {
        FArrangeAgain = true;
        return;
    }
    FArranging = true;
    try {
        // A request made during a pass earns another one, up to three in all; the limit keeps
        // pages that go on asking from looping here for good.
        for (int Pass = 0; Pass < 3; ++Pass) {
            FArrangeAgain = false;
            ArrangeOnce();
            if (!FArrangeAgain)
                break;
        }
    } catch (...) {
        // If the flag stayed set after an exception, later calls would only note their request and
        // return, and the paper would stop arranging.
        FArranging = false;
        throw;
    }
    FArranging = false;
}

// Starts from the pages displayed so far and strikes out those that are wanted again; what remains
// has left the window. Only pages that were in the displayed list can be released here, so a frame
// bound to a page that never entered the list stays with it.
void TvkPaper::ArrangeOnce()
{
    QList<TStripeReference *> Undisplayed;
    for (int I = 0; I < FDisplayedStripeReferenceObjectList.Count(); ++I)
        Undisplayed.append(FDisplayedStripeReferenceObjectList.Items(I));
    FDisplayedStripeReferenceObjectList.Clear();
    KeepFocusedDisplayed(Undisplayed);
    CollectDisplayWindow(Undisplayed);
    // Released before new pages are bound, so that the frames given back can serve them in the
    // same pass.
    for (TStripeReference *Reference : Undisplayed)
        ReleaseStripe(Reference);
    MaterializeDisplayed();
}

// Adds the focused page and its neighbours whatever the scroll position, so that the field being
// typed in keeps its frame and Tab finds a live page on either side.
void TvkPaper::KeepFocusedDisplayed(QList<TStripeReference *> &Undisplayed)
{
    for (TStripeReference *Reference : {FFocusedStripeReferences.Previous, FFocusedStripeReferences.Focused,
                                        FFocusedStripeReferences.Next}) {
        if (!Reference)
            continue;
        FDisplayedStripeReferenceObjectList.Add(Reference);
        Undisplayed.removeOne(Reference);
    }
}

// Walks down from the first page of the window to the first one whose bottom lies more than two
// view heights below the view's top, that page included. With a view of 500 and page bottoms at 0,
// 1000 and 2000, all three are taken: 1000 does not exceed the limit of 1000, 2000 does.
void TvkPaper::CollectDisplayWindow(QList<TStripeReference *> &Undisplayed)
{
    const int First = FirstDisplayedIndex();
    if (First < 0)
        return;
    const int Limit = 2 * ClientHeight();
    for (int I = First; I < FStripeReferenceList.Count(); ++I) {
        TStripeReference *Reference = FStripeReferenceList.Items(I);
        // KeepFocusedDisplayed has already added these; a second entry would place the page twice.
        if (!FFocusedStripeReferences.Contains(Reference)) {
            FDisplayedStripeReferenceObjectList.Add(Reference);
            Undisplayed.removeOne(Reference);
        }
        if (DisplayedBottomPositionOf(Reference) > Limit)
            break;
    }
}

// Gives each displayed page a frame and a place, then corrects the stacking where a page turned
// out taller or shorter than its reference had said. If anything moved, the window is collected
// anew, since other pages may now fall inside it.
void TvkPaper::MaterializeDisplayed()
{
    // The focused pages were added ahead of the others, and the tab order below is chained in list
    // order.
    FDisplayedStripeReferenceObjectList.Sort();
    QWidget *PreviousFrame = nullptr;
    for (int I = 0; I < FDisplayedStripeReferenceObjectList.Count(); ++I) {
        TStripeReference *Reference = FDisplayedStripeReferenceObjectList.Items(I);
        // A page that still has its frame is only moved. Otherwise the frame is filled from the
        // node handler first, and what PoolStripe backed up is restored onto it afterwards.
        if (!Reference->GetStripe()) {
            TvkStripe *Stripe = GetPooledStripe(Reference->GetStripeClass(), Reference->GetNodeHandler());
            Reference->SetStripe(Stripe);
            Reference->RestoreStripe();
            FStripeReferenceList.ReferenceStripe(Reference);
        }
        // Tab order follows the page order.
        TvkStripe *Frame = Reference->GetStripe();
        if (PreviousFrame)
            QWidget::setTabOrder(PreviousFrame, Frame);
        PreviousFrame = Frame;
        Reference->DisplayStripe(QPoint(DisplayedLeftPositionOf(Reference), DisplayedTopPositionOf(Reference)));
    }

    // A page laid out for the first time may differ in height from the size
    // it stood in with; the pages below follow it, and a page above the view
    // keeps what is on the screen in place.
    bool Moved = false;
    int GrowthAboveView = 0;
    for (int I = 0; I < FDisplayedStripeReferenceObjectList.Count(); ++I) {
        TStripeReference *Reference = FDisplayedStripeReferenceObjectList.Items(I);
        // The linear search is the fallback when the binary one misses. The last page is skipped
        // below, having no page under it to move.
        int Index = FStripeReferenceList.BinarySearchIndexOf(Reference);
        if (Index < 0)
            Index = FStripeReferenceList.IndexOf(Reference);
        if (Index < 0 || Index + 1 >= FStripeReferenceList.Count())
            continue;
        // How far the page's bottom overshoots the next page's top: a page at 1000 with a height
        // of 1100 and the next one at 2000 gives 100. It is negative when the page came out
        // shorter.
        const int Growth = Reference->GetPosition().y() + Reference->GetSize().height()
            - FStripeReferenceList.Items(Index + 1)->GetPosition().y();
        if (Growth == 0)
            continue;
        // Counted as soon as the page's top is above the view, even if its lower part is in sight.
        // The sum is added to the scroll position, so what stood below the page stays put.
        if (DisplayedTopPositionOf(Reference) < 0)
            GrowthAboveView += Growth;
        FStripeReferenceList.AlignElementsBelow(Index);
        Moved = true;
    }
    if (!Moved)
        return;
    // The sheet is resized before the scroll position is corrected, because a scroll bar clamps a
    // new value to its current range.
    SetPaperHeight(TotalStripeHeight() + GetPadding().Top + GetPadding().Bottom);
    if (GrowthAboveView != 0)
        verticalScrollBar()->setValue(VertScrollPosition() + GrowthAboveView);
    PlacePaperVertically();
    PlaceShadows();
    // The window is collected and placed again; a round moves pages only
    // after one more was laid out, and the depth is bounded all the same.
    static int Depth = 0;
    // ArrangeOnce is called directly, as ArrangeDisplayedStripes would only note the request while
    // FArranging is set. The counter is static and so shared by all papers; the local object
    // lowers it on an exception too.
    if (Depth < 16) {
        ++Depth;
        struct TLeave
        {
            ~TLeave() { --Depth; }
        } Leave;
        ArrangeOnce();
    }
}

// Climbs to the direct child of the viewport that holds the widget and looks up the page bound to
// it. Gives -1 for a widget outside the paper and for a frame that no page holds.
int TvkPaper::StripeIndexOf(const QWidget *Widget) const
{
    const QWidget *Frame = Widget;
    while (Frame && Frame->parentWidget() != viewport())
        Frame = Frame->parentWidget();
    const auto *Stripe = qobject_cast<const TvkStripe *>(Frame);
    int Index = -1;
    if (!Stripe || !FStripeReferenceList.StripeReferenceOf(Stripe, Index))
        return -1;
    return Index;
}

QWidget *TvkPaper::ReadyStripe(int Index, bool Forward)
{
    if (Index < 0 || Index >= FStripeReferenceList.Count())
        return nullptr;
    TStripeReference *Reference = FStripeReferenceList.Items(Index);
    // A page without a frame gets one as the user would give it one: by
    // scrolling to it.
    if (!Reference->GetStripe())
        BringPageIntoView(Reference, Forward);
    return Reference->GetStripe();
}

void TvkPaper::ShowStripeOf(QWidget *Stop, bool Forward)
{
    const int Index = StripeIndexOf(Stop);
    if (Index < 0)
        return;
    TStripeReference *Reference = FStripeReferenceList.Items(Index);
    if (Reference->GetStripe() && Reference->GetStripe()->isHidden())
        BringPageIntoView(Reference, Forward);
}

// Forward leaves the page's top at clearance plus padding: with 10 and 60, a displayed top of 900
// scrolls by 830 and ends at 70. Backward puts the page's bottom on the view's bottom edge, so a
// bottom at -200 in a view of 600 scrolls by -800.
void TvkPaper::BringPageIntoView(const TStripeReference *Reference, bool Forward)
{
    VertScrollBy(Forward ? DisplayedTopPositionOf(Reference) - GetPaperClearance().GetTop() - GetPadding().Top
                         : DisplayedBottomPositionOf(Reference) - ClientHeight());
}

// Takes a page off the view. Its frame is hidden in every case but goes back to the pool only when
// the page is outside the focused group and the frame agrees to be unassigned; otherwise it stays
// bound, hidden, with its contents.
void TvkPaper::ReleaseStripe(TStripeReference *Reference)
{
    TvkStripe *Stripe = Reference ? Reference->GetStripe() : nullptr;
    if (!Stripe)
        return;
    Stripe->hide();
    if (FFocusedStripeReferences.Contains(Reference) || !Stripe->Unassignable())
        return;
    PoolStripe(Reference);
}

// Parts a page from its frame without asking whether the frame may be unassigned; ReleaseStripe
// checks that first. The page must have a frame.
void TvkPaper::PoolStripe(TStripeReference *Reference)
{
    TvkStripe *Stripe = Reference->GetStripe();
    // Has to come before UnassignControls, or the state kept for the page would be that of emptied
    // controls.
    Reference->BackupStripe();
    // Unbinding may shrink the frame (a block drops its agent sheets); the
    // page keeps the size just kept, so the pages below must not follow.
    Stripe->SetOnStripeAlignment({});
    // The frame will show another entry: none of its controls may come back
    // to the keyboard as the control of this one (Qt gives a page, when it
    // comes to the front again, the focus its control last had).
    if (QWidget *kept = Stripe->focusWidget())
        kept->clearFocus();
    Stripe->UnassignControls();
    FStripeReferenceList.DereferenceStripe(Stripe);
    FStripePool.ReturnStripe(Stripe);
    // A reference without a frame is what MaterializeDisplayed and ReadyStripe take as the sign
    // that one must be bound.
    Reference->SetStripe(nullptr);
}

// Hands out a frame ready for a page. The focus handler is set each time because
// StripeReceivedFocus removes it from a frame in use. Without a node handler the controls are left
// unassigned.
TvkStripe *TvkPaper::GetPooledStripe(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler)
{
    TvkStripe *Stripe = FStripePool.GetStripe(StripeClass);
    Stripe->SetOnReceiveFocus(TNotifyEvent(this, &TvkPaper::StripeReceivedFocus));
    if (NodeHandler) {
        Stripe->SetNodeHandler(NodeHandler);
        Stripe->AssignControls();
    }
    // Qt hides a widget whose parent changes, so a frame coming from elsewhere stays out of sight
    // until DisplayStripe places it.
    if (Stripe->parentWidget() != viewport())
        Stripe->setParent(viewport());
    return Stripe;
}

// Wraps a live frame, which must not be null, in a reference of the kind its class asks for. The
// closing backup gives the reference the frame's state before the list stacks it. The caller puts
// the reference into the list.
TStripeReference *TvkPaper::CreateStripeReference(TvkStripe *Stripe)
{
    TStripeReference *Reference = Stripe->ReferenceClassType()(&FStripeReferenceList);
    Reference->SetStripeClass(Stripe->ClassType());
    Reference->SetStripe(Stripe);
    Stripe->SetOnReceiveFocus(TNotifyEvent(this, &TvkPaper::StripeReceivedFocus));
    Reference->SetOnStripeAlignment(TNotifyEvent(this, &TvkPaper::StripeAligned));
    Reference->BackupStripe();
    return Reference;
}

// With ConsolidateAfterAppend the frame is given up before arranging, so a page far from the view
// costs no frame while one inside the window is bound again at once.
TStripeReference *TvkPaper::AppendStripeReferenceOfClass(TvkStripeClass StripeClass,
                                                         IvkXMLHandlerComponent *NodeHandler,
                                                         bool ConsolidateAfterAppend)
{
    TStripeReference *Reference = CreateStripeReference(GetPooledStripe(StripeClass, NodeHandler));
    FStripeReferenceList.Append(Reference);
    if (ConsolidateAfterAppend)
        ReleaseStripe(Reference);
    ArrangeDisplayedStripes();
    return Reference;
}

// Consolidation is held back until the frame has been read from the reference. When it is asked
// for, the frame returned may already be in the pool and no longer belong to this page.
TvkStripe *TvkPaper::AppendStripeOfClass(TvkStripeClass StripeClass, IvkXMLHandlerComponent *NodeHandler,
                                         bool ConsolidateAfterAppend)
{
    TStripeReference *Reference = AppendStripeReferenceOfClass(StripeClass, NodeHandler, false);
    TvkStripe *Stripe = Reference->GetStripe();
    if (ConsolidateAfterAppend)
        ReleaseStripe(Reference);
    return Stripe;
}

TStripeReference *TvkPaper::InsertStripeReferenceOfClassAfter(TvkStripeClass StripeClass, TStripeReference *AfterStripe,
                                                              IvkXMLHandlerComponent *NodeHandler,
                                                              bool ConsolidateAfterAppend)
{
    // Checked before a frame is taken from the pool, so a failed insert leaves nothing to give
    // back.
    if (FStripeReferenceList.BinarySearchIndexOf(AfterStripe) < 0)
        return nullptr;
    TStripeReference *Reference = CreateStripeReference(GetPooledStripe(StripeClass, NodeHandler));
    FStripeReferenceList.InsertAfter(AfterStripe, Reference);
    if (ConsolidateAfterAppend)
        ReleaseStripe(Reference);
    ArrangeDisplayedStripes();
    return Reference;
}

// Inserts a page that needs no frame yet: one is borrowed to fill the reference and pooled
// straight away, whether or not it reports itself unassignable. No arrangement runs, so a series
// of inserts does not pay for one each; the caller arranges when done.
TStripeReference *TvkPaper::InsertUnseenStripeReferenceAfter(TvkStripeClass StripeClass, TStripeReference *AfterStripe,
                                                             IvkXMLHandlerComponent *NodeHandler)
{
    if (FStripeReferenceList.BinarySearchIndexOf(AfterStripe) < 0)
        return nullptr;
    TStripeReference *Reference = CreateStripeReference(GetPooledStripe(StripeClass, NodeHandler));
    FStripeReferenceList.InsertAfter(AfterStripe, Reference);
    Reference->GetStripe()->hide();
    PoolStripe(Reference);
    return Reference;
}

TvkStripe *TvkPaper::InsertStripeOfClassAfter(TvkStripeClass StripeClass, TStripeReference *AfterStripe,
                                              IvkXMLHandlerComponent *NodeHandler, bool ConsolidateAfterInsert)
{
    TStripeReference *Reference = InsertStripeReferenceOfClassAfter(StripeClass, AfterStripe, NodeHandler, false);
    if (!Reference)
        return nullptr;
    TvkStripe *Stripe = Reference->GetStripe();
    if (ConsolidateAfterInsert)
        ReleaseStripe(Reference);
    return Stripe;
}

TvkStripe *TvkPaper::InsertStripeOfClassAfter(TvkStripeClass StripeClass, TvkStripe *AfterStripe,
                                              IvkXMLHandlerComponent *NodeHandler, bool ConsolidateAfterInsert)
{
    return InsertStripeOfClassAfter(StripeClass, FStripeReferenceList.StripeReferenceOf(AfterStripe), NodeHandler,
                                    ConsolidateAfterInsert);
}

// Adds a frame made by the caller and returns its index, or -1 for null. The sheet is neither
// resized nor arranged here; AutoAdjustPaperSize does both.
int TvkPaper::AppendStripe(TvkStripe *Stripe, bool ConsolidateAfterAppend)
{
    if (!Stripe)
        return -1;
    if (Stripe->parentWidget() != viewport())
        Stripe->setParent(viewport());
    TStripeReference *Reference = CreateStripeReference(Stripe);
    const int Index = FStripeReferenceList.Append(Reference);
    if (ConsolidateAfterAppend)
        ReleaseStripe(Reference);
    return Index;
}

// Takes a page out and closes the gap it leaves. The focused group and the displayed list are put
// right while the index still holds, so neither keeps a pointer to the removed page. Unknown
// references are ignored, and the paper's height is left to the caller.
void TvkPaper::RemoveStripeReference(TStripeReference *StripeReference)
{
    const int Index = FStripeReferenceList.BinarySearchIndexOf(StripeReference);
    if (Index < 0)
        return;
    StripeReference->SetNodeHandler(nullptr);
    // Read now because the reference is not touched again once it has been removed from the list.
    const int Height = StripeReference->GetSize().height();
    TFocusedStripeReferences &F = FFocusedStripeReferences;
    if (F.Contains(StripeReference)) {
        // A removed neighbour is replaced by the next page beyond it: with the focus on page 5,
        // removing page 4 makes page 3 the previous one. Removing the focused page dissolves the
        // whole group.
        if (StripeReference == F.Previous)
            F.Previous = Index > 0 ? FStripeReferenceList.Items(Index - 1) : nullptr;
        else if (StripeReference == F.Next)
            F.Next = Index < FStripeReferenceList.Count() - 1 ? FStripeReferenceList.Items(Index + 1) : nullptr;
        else
            F.Clear();
    }
    FDisplayedStripeReferenceObjectList.Extract(StripeReference);
    FStripeReferenceList.Remove(StripeReference);
    // Index - 1 is the page before the gap, so the move starts with the page that slid into the
    // freed slot. Removing index 3 of height 1000 lifts the former page 4 and its followers by
    // 1000.
    FStripeReferenceList.MoveElementsBelow(-Height, Index - 1);
}

// Updates are off throughout, so no arrangement can run on half-emptied lists. The lists that
// merely point at references are emptied before the one that holds them all, and the pool comes
// last.
void TvkPaper::Clear()
{
    DisableUpdate();
    FFocusedStripeReferences.Clear();
    FDisplayedStripeReferenceObjectList.Clear();
    FStripeReferenceList.Clear();
    FStripePool.Clear();
    EnableUpdate();
}

// The bottom of the last page, or 0 without pages. Padding is not included; callers add it.
int TvkPaper::TotalStripeHeight() const
{
    const TStripeReference *LastReference = FStripeReferenceList.Last();
    return LastReference ? LastReference->GetPosition().y() + LastReference->GetSize().height() : 0;
}

void TvkPaper::AutoAdjustPaperSize()
{
    SetPaperHeight(TotalStripeHeight() + GetPadding().Top + GetPadding().Bottom);
    PlacePaperAndArrange();
}

// Makes the frame's page and its neighbours the group that keeps its frames. The frame then
// listens for the loss of focus instead of its arrival, and StripeLostFocus swaps the handlers
// back.
void TvkPaper::StripeReceivedFocus(vk::Object *Sender)
{
    auto *Stripe = dynamic_cast<TvkStripe *>(Sender);
    if (!Stripe)
        return;
    // The neighbours are taken by index, so the list has to be in page order before the lookup.
    FStripeReferenceList.Sort();
    Stripe->SetOnLoseFocus(TNotifyEvent(this, &TvkPaper::StripeLostFocus));
    Stripe->SetOnReceiveFocus({});
    int Index = -1;
    TStripeReference *Reference = FStripeReferenceList.StripeReferenceOf(Stripe, Index);
    if (!Reference || Index < 0)
        return;
    FFocusedStripeReferences.Focused = Reference;
    FFocusedStripeReferences.Previous = Index > 0 ? FStripeReferenceList.Items(Index - 1) : nullptr;
    FFocusedStripeReferences.Next
        = Index < FStripeReferenceList.Count() - 1 ? FStripeReferenceList.Items(Index + 1) : nullptr;
}

// Ends the protection of the focused group; its frames are not released here but by a later
// arrangement that finds them outside the window.
void TvkPaper::StripeLostFocus(vk::Object *Sender)
{
    auto *Stripe = dynamic_cast<TvkStripe *>(Sender);
    if (!Stripe)
        return;
    Stripe->SetOnLoseFocus({});
    Stripe->SetOnReceiveFocus(TNotifyEvent(this, &TvkPaper::StripeReceivedFocus));
    // A paper sent behind another document keeps the page the user typed in
    // until the focus enters another of its pages: coming back, the keyboard
    // finds its field there, still showing the same entry.
    if (!isVisibleTo(window()))
        return;
    FFocusedStripeReferences.Clear();
}

// A frame changed its height while bound: the pages below are stacked anew from it, then the sheet
// follows the new total and the window is arranged. During a running arrangement that last step is
// only noted and done in another pass.
void TvkPaper::StripeAligned(vk::Object *Sender)
{
    auto *Stripe = dynamic_cast<TvkStripe *>(Sender);
    if (!Stripe)
        return;
    int Index = -1;
    FStripeReferenceList.StripeReferenceOf(Stripe, Index);
    FStripeReferenceList.AlignElementsBelow(Index);
    AutoAdjustPaperSize();
}
