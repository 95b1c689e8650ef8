/*
 * Drives a two-way choice in which a radio button decides which sub-frame exists and which part of
 * the handler is required. Binding goes from data to buttons: filled alternatives get their
 * frames, the buttons follow, and the type is written back. A click goes the other way: the button
 * left behind may ask and refuse, its data are emptied, and only then is the new frame built.
 * FHandler is the switch for all of this: while it is nil, the button events do nothing. The
 * frame's height always changes by the height of the sub-frame added or removed.
 */
#include "Uvk4LOSzemelyTipusValaszto.h"

#include "Uvk4LOFrameKit.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include <algorithm>

using namespace Uvk4LOXML;

// Whatever is not lochA gets the second question, so callers pass only lochA or lochB.
bool AskLeavePersonType(TLOChoice Which)
{
    return Which == lochA ? AskDeleteNaturalPerson() : AskDeleteNonNaturalPerson();
}

TvkLOSzemelyTipusValaszto::TvkLOSzemelyTipusValaszto(QWidget *Parent, const QString &CaptionA,
                                                     const QString &CaptionB)
    : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 25);
    pnlSzemelyTipus = new QWidget(this);
    pnlSzemelyTipus->setGeometry(2, 2, 420, 21);
    vkrbA = new TvkRadioButton(pnlSzemelyTipus);
    vkrbA->SetCaption(CaptionA);
    vkrbA->move(0, 0);
    lokit::FitChoice(vkrbA);
    vkrbB = new TvkRadioButton(pnlSzemelyTipus);
    vkrbB->SetCaption(CaptionB);
    // Each option as wide as its caption: the second one starts after the first.
    vkrbB->move(vkrbA->width() + 10, 0);
    lokit::FitChoice(vkrbB);
    // The panel is at least 420 wide and grows when the captions need more; the outline below
    // takes its width from the panel, so it must be created after this.
    pnlSzemelyTipus->resize(std::max(420, vkrbB->x() + vkrbB->width()), 21);
    shpSzemelyTipusHiba = lokit::RedFrame(this, QRect(2, 2, pnlSzemelyTipus->width(), 21));
    vkrbA->SetOnCheckedTrue(TCheckEvent(this, [this](vk::Object *, bool &Allow) { CheckedTrue(lochA, Allow); }, 1));
    vkrbA->SetOnCheckedFalse(TCheckEvent(this, [this](vk::Object *, bool &Allow) { CheckedFalse(lochA, Allow); }, 2));
    vkrbA->SetOnCheckChanged(TNotifyEvent(this, &TvkLOSzemelyTipusValaszto::CheckChanged));
    vkrbB->SetOnCheckedTrue(TCheckEvent(this, [this](vk::Object *, bool &Allow) { CheckedTrue(lochB, Allow); }, 3));
    vkrbB->SetOnCheckedFalse(TCheckEvent(this, [this](vk::Object *, bool &Allow) { CheckedFalse(lochB, Allow); }, 4));
    vkrbB->SetOnCheckChanged(TNotifyEvent(this, &TvkLOSzemelyTipusValaszto::CheckChanged));
}

TvkLOSzemelyTipusValaszto::~TvkLOSzemelyTipusValaszto()
{
    // A frame freed while bound must not stay the handler's state check.
    if (FHandler && GetNodeHandler() && FHandler->GetOnQueryState().object() == this)
        FHandler->SetOnQueryState(TQueryState());
}

// Panel, outline and frame height all shift by the same distance. For Top = 30 the shift is 28:
// the panel goes from 2 to 30 and a height of 25 becomes 53, which is also what PanelBottom() then
// returns. Sub-frames are not moved here, so call it before one is added.
void TvkLOSzemelyTipusValaszto::SetPanelTop(int Top)
{
    const int Shift = Top - pnlSzemelyTipus->y();
    pnlSzemelyTipus->move(pnlSzemelyTipus->x(), Top);
    shpSzemelyTipusHiba->move(shpSzemelyTipusHiba->x(), shpSzemelyTipusHiba->y() + Shift);
    resize(width(), height() + Shift);
}

TvkStripe *TvkLOSzemelyTipusValaszto::SubFrame(TLOChoice Which) const
{
    return Which == lochA ? FSubFrameA : Which == lochB ? FSubFrameB : nullptr;
}

// Returns the member itself so that callers can set or clear it. Unlike SubFrame() it has no
// answer for lochNone, which would land on B; callers rule that value out first.
TvkStripe *&TvkLOSzemelyTipusValaszto::SubFrameRef(TLOChoice Which)
{
    return Which == lochA ? FSubFrameA : FSubFrameB;
}

TvkRadioButton *TvkLOSzemelyTipusValaszto::RadioButton(TLOChoice Which) const
{
    return Which == lochA ? vkrbA : Which == lochB ? vkrbB : nullptr;
}

// Asks the element first and the sequence only when there is no element, the same order in which
// the other methods decide what kind of alternative they have.
bool TvkLOSzemelyTipusValaszto::HasContent(TLOChoice Which) const
{
    if (!FHandler)
        return false;
    if (TLOParentedNodeHandler *Element = AlternativeElement(Which))
        return Element->Changed();
    if (TLOSequence *Sequence = AlternativeSequence(Which))
        return Sequence->Changed();
    return false;
}

IvkXMLHandlerComponent *TvkLOSzemelyTipusValaszto::SubFrameHandler(TLOChoice Which) const
{
    // A repeated alternative is shown by a frame on the handler that owns it.
    if (TLOParentedNodeHandler *Element = AlternativeElement(Which))
        return Element;
    return FHandler;
}

void TvkLOSzemelyTipusValaszto::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FHandler = AcceptHandler(Value);
    if (!FHandler)
        return;
    // Neither alternative shows its status until it is chosen; AddSubFrame switches the display on
    // for the one it shows.
    for (TLOChoice Which : {lochA, lochB})
        if (TLOParentedNodeHandler *Element = AlternativeElement(Which))
            Element->SetStatusDisplayEnabled(false);
    // An optional choice starts without a status display, and QueryState turns it on once the
    // handler has changed.
    FHandler->SetStatusDisplayEnabled(FHandler->GetMandatory());
}

void TvkLOSzemelyTipusValaszto::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FHandler)
        return;
    const TLOChoice Chosen = ReadChoice();
    // Data count as much as the stored type, because the type lives only in memory: a freshly
    // loaded document may have a filled element and no type yet. Both conditions can hold, and
    // then both sub-frames are built.
    if (HasContent(lochA) || Chosen == lochA)
        AddSubFrame(lochA);
    if (HasContent(lochB) || Chosen == lochB)
        AddSubFrame(lochB);
    // Checking a button here asks nothing: the data are already there. With
    // both alternatives filled (a loaded conflict) neither button is checked.
    if (FSubFrameA && !FSubFrameB)
        vkrbA->SetCheckedNQ(true);
    else if (FSubFrameB && !FSubFrameA)
        vkrbB->SetCheckedNQ(true);
    // Brings the stored type in line with the buttons, so a conflict with both alternatives filled
    // is written as lochNone and counts as no choice made.
    WriteType();
    FHandler->SetOnQueryState(TQueryState(this, &TvkLOSzemelyTipusValaszto::QueryState));
    UpdateChoiceError();
}

void TvkLOSzemelyTipusValaszto::UnassignControls()
{
    // The state check is taken off before the sub-frames go, so that their removal cannot call
    // back into a half-dismantled frame.
    if (FHandler)
        FHandler->SetOnQueryState(TQueryState());
    // B goes first, so that removing A has no frame below it to move up.
    RemoveSubFrame(lochB);
    RemoveSubFrame(lochA);
    // Forgotten first: resetting the buttons must not reach the handler's type.
    FHandler = nullptr;
    vkrbA->SetCheckedNQ(false);
    vkrbB->SetCheckedNQ(false);
    lokit::ShowFrame(shpSzemelyTipusHiba, false);
    TvkStripe::UnassignControls();
}

void TvkLOSzemelyTipusValaszto::WriteType()
{
    if (!FHandler)
        return;
    if (vkrbA->GetChecked())
        WriteChoice(lochA);
    else if (vkrbB->GetChecked())
        WriteChoice(lochB);
    else
        WriteChoice(lochNone);
}

void TvkLOSzemelyTipusValaszto::QueryState(IvkXMLHandlerComponent *)
{
    if (!FHandler)
        return;
    // Only an optional choice that is still unchanged hides its status; a mandatory one shows it
    // from the start.
    const bool Show = FHandler->GetMandatory() || FHandler->Changed();
    if (FHandler->GetStatusDisplayEnabled() != Show)
        FHandler->SetStatusDisplayEnabled(Show);
    UpdateChoiceError();
}

void TvkLOSzemelyTipusValaszto::UpdateChoiceError()
{
    // The choice is read from the handler, not from the buttons, so WriteType must have run before
    // the outline can be right.
    lokit::ShowFrame(shpSzemelyTipusHiba,
                     FHandler && FHandler->GetStatusDisplayEnabled() && ReadChoice() == lochNone);
}

int TvkLOSzemelyTipusValaszto::PanelBottom() const
{
    // QRect::bottom() is the last pixel row inside the rectangle. With the panel at 2 and 21 high
    // it is 22, and 3 more gives 25, the height of the frame without sub-frames.
    return pnlSzemelyTipus->geometry().bottom() + 3;
}

void TvkLOSzemelyTipusValaszto::PlaceSubFrames()
{
    if (FSubFrameA)
        FSubFrameA->move(0, PanelBottom());
    // The + 1 steps past the inclusive bottom of A, so that B starts on the very next pixel row.
    if (FSubFrameB)
        FSubFrameB->move(0, FSubFrameA ? FSubFrameA->geometry().bottom() + 1 : PanelBottom());
}

// Runs in three steps: make the alternative required, create the frame if there is none, then bind
// and show it. With a frame already there, only the creation is skipped and the frame is bound
// again.
void TvkLOSzemelyTipusValaszto::AddSubFrame(TLOChoice Which)
{
    if (!FHandler || Which == lochNone)
        return;
    if (TLOParentedNodeHandler *Element = AlternativeElement(Which)) {
        Element->SetMandatory(true);
        Element->SetStatusDisplayEnabled(true);
    } else if (TLOSequence *Sequence = AlternativeSequence(Which)) {
        Sequence->SetMinOccurrences(1);
        Sequence->UpdateStatusDisplays();
    }
    TvkStripe *&Frame = SubFrameRef(Which);
    if (!Frame) {
        TvkStripe *Created = CreateSubFrame(Which);
        Created->hide();
        Created->setParent(this);
        int Top = PanelBottom();
        if (Which == lochB && FSubFrameA)
            Top = FSubFrameA->geometry().bottom() + 1;
        Created->setGeometry(0, Top, width(), Created->height());
        // Stored before the height changes, because IncreaseHeightBy and PlaceSubFrames find the
        // frames through these members.
        Frame = Created;
        IncreaseHeightBy(Created->height());
        PlaceSubFrames();
    }
    IvkXMLHandlerComponent *Handler = SubFrameHandler(Which);
    Frame->SetNodeHandler(Handler);
    Frame->AssignControls();
    // The requirement and perhaps the data have changed, so the handler is told once the frame is
    // bound.
    if (Handler)
        Handler->ChildNodeChanged();
    SetSubFrameTabOrder();
    Frame->show();
}

void TvkLOSzemelyTipusValaszto::RemoveSubFrame(TLOChoice Which)
{
    TvkStripe *&Frame = SubFrameRef(Which);
    if (!Frame)
        return;
    TvkStripe *Gone = Frame;
    // The member is cleared before the teardown, so that SubFrame() returns nil and the layout
    // code skips the frame while it is being unbound and deleted.
    Frame = nullptr;
    Gone->hide();
    Gone->UnassignControls();
    // The height is read before the delete and given back afterwards, undoing what AddSubFrame
    // added.
    const int Height = Gone->height();
    delete Gone;
    IncreaseHeightBy(-Height);
    PlaceSubFrames();
}

void TvkLOSzemelyTipusValaszto::EmptyAlternative(TLOChoice Which)
{
    if (TLOParentedNodeHandler *Element = AlternativeElement(Which)) {
        Element->Clear();
        return;
    }
    TLOSequence *Sequence = AlternativeSequence(Which);
    if (!Sequence)
        return;
    int Deleted = 0;
    // Entries go from the end, and the first one stays to be emptied. With three entries, indexes
    // 2 and 1 are deleted and item 0 is cleared.
    while (Sequence->Count() > 1) {
        Sequence->Delete(Sequence->Count() - 1);
        ++Deleted;
    }
    bool Cleared = false;
    if (Sequence->Count() == 1)
        Cleared = Sequence->Items(0)->Clear();
    // Deleting alone may leave the state where it was computed last.
    if (Deleted > 0 && !Cleared)
        FHandler->ChildNodeChanged();
}

// The order matters: the requirement is lifted first, then the frame is unbound and deleted, and
// the data are emptied last, when no control of that frame is bound to them any more.
void TvkLOSzemelyTipusValaszto::ClearAndRemove(TLOChoice Which)
{
    if (!FHandler || Which == lochNone)
        return;
    if (TLOParentedNodeHandler *Element = AlternativeElement(Which))
        Element->SetMandatory(false);
    else if (TLOSequence *Sequence = AlternativeSequence(Which))
        Sequence->SetMinOccurrences(0);
    RemoveSubFrame(Which);
    EmptyAlternative(Which);
}

void TvkLOSzemelyTipusValaszto::IncreaseHeightBy(int IncreaseBy)
{
    TvkStripe::IncreaseHeightBy(IncreaseBy);
    // A sub-frame that grows reports it through this method, so B has to be put below the new
    // bottom of A.
    if (FSubFrameA && FSubFrameB)
        FSubFrameB->move(0, FSubFrameA->geometry().bottom() + 1);
}

void TvkLOSzemelyTipusValaszto::SetSubFrameTabOrder()
{
    QWidget *Previous = pnlSzemelyTipus;
    // Each frame present is linked after the previous one; with only B shown, it follows the panel
    // directly.
    for (QWidget *Frame : {static_cast<QWidget *>(FSubFrameA), static_cast<QWidget *>(FSubFrameB)})
        if (Frame) {
            QWidget::setTabOrder(Previous, Frame);
            Previous = Frame;
        }
}

void TvkLOSzemelyTipusValaszto::CheckedTrue(TLOChoice Which, bool &AllowChange)
{
    if (!FHandler)
        return;
    TvkRadioButton *Other = RadioButton(Which == lochA ? lochB : lochA);
    // Unchecking the other button runs its CheckedFalse, which may ask the user. If the answer is
    // no, that button is still checked and this change is refused as well, so the two are never
    // both checked by a click.
    Other->SetChecked(false);
    if (Other->GetChecked()) {
        AllowChange = false;
        return;
    }
    AddSubFrame(Which);
}

void TvkLOSzemelyTipusValaszto::CheckedFalse(TLOChoice Which, bool &AllowChange)
{
    if (!FHandler)
        return;
    // An alternative without content is left without a question; a refusal returns before anything
    // has been removed.
    if (HasContent(Which) && !AskLeave(Which)) {
        AllowChange = false;
        return;
    }
    ClearAndRemove(Which);
}

void TvkLOSzemelyTipusValaszto::CheckChanged(vk::Object *)
{
    if (!FHandler)
        return;
    WriteType();
    // An optional choice taken back to nothing is irrelevant again, and an
    // irrelevant handler is not asked for its state: hide its display here.
    QueryState(FHandler);
}
