/*
 * Lets the user choose between a natural person and a firm, and creates the matching sub-frame
 * below the buttons only when it is needed. Checking a button first unchecks the other, which may
 * ask about deleting its data and refuse; only then is the new frame added. The buttons determine
 * the type written to the node, except on loading, when existing data and the stored type
 * determine which frames open and which button is checked. The stripe's height follows the frames
 * as they come and go.
 */
#include "Uvk4LO_Common.Szemely.h"

#include "Uvk4LOFrameKit.h"
#include "Uvk4LO_Common.Cegmutato.h"
#include "Uvk4LO_Common.TermeszetesSzemely.h"

#include "founding/model/Uvk4LOXML.Common.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include <algorithm>

using namespace Uvk4LOXML;

TvkLOCommonSzemely::TvkLOCommonSzemely(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 25);
    pnlSzemelyTipus = new QWidget(this);
    pnlSzemelyTipus->setGeometry(2, 2, 420, 21);
    vkrbTermeszetesSzemely = new TvkRadioButton(pnlSzemelyTipus);
    vkrbTermeszetesSzemely->SetCaption(QStringLiteral("Természetes személy"));
    vkrbTermeszetesSzemely->move(0, 0);
    lokit::FitChoice(vkrbTermeszetesSzemely);
    vkrbCeg = new TvkRadioButton(pnlSzemelyTipus);
    vkrbCeg->SetCaption(QStringLiteral("Nem természetes személy"));
    // Each option as wide as its caption: the second one starts after the first.
    vkrbCeg->move(vkrbTermeszetesSzemely->width() + 10, 0);
    lokit::FitChoice(vkrbCeg);
    // The panel is at least 420 wide and grows when the captions need more, and the red outline
    // below takes its final width.
    pnlSzemelyTipus->resize(std::max(420, vkrbCeg->x() + vkrbCeg->width()), 21);
    shpSzemelyTipusHiba = lokit::RedFrame(this, QRect(2, 2, pnlSzemelyTipus->width(), 21));
    vkrbTermeszetesSzemely->SetOnCheckedTrue(TCheckEvent(this, &TvkLOCommonSzemely::TermeszetesCheckedTrue));
    vkrbTermeszetesSzemely->SetOnCheckedFalse(TCheckEvent(this, &TvkLOCommonSzemely::TermeszetesCheckedFalse));
    vkrbTermeszetesSzemely->SetOnCheckChanged(TNotifyEvent(this, &TvkLOCommonSzemely::CheckChanged));
    vkrbCeg->SetOnCheckedTrue(TCheckEvent(this, &TvkLOCommonSzemely::CegCheckedTrue));
    vkrbCeg->SetOnCheckedFalse(TCheckEvent(this, &TvkLOCommonSzemely::CegCheckedFalse));
    vkrbCeg->SetOnCheckChanged(TNotifyEvent(this, &TvkLOCommonSzemely::CheckChanged));
}

void TvkLOCommonSzemely::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    FSzemély = Value ? dynamic_cast<TSzemély *>(Value->GetComponent()) : nullptr;
    if (!FSzemély)
        return;
    // Neither kind of person shows its status until its frame is added, which turns the display on
    // for that node alone.
    FSzemély->TermészetesSzemély->SetStatusDisplayEnabled(false);
    FSzemély->Cégmutató->SetStatusDisplayEnabled(false);
    FSzemély->SetStatusDisplayEnabled(FSzemély->GetMandatory());
}

void TvkLOCommonSzemely::AssignControls()
{
    TvkStripe::AssignControls();
    if (!FSzemély)
        return;
    // Either stored data or the stored type is enough to open a frame, so data that disagree with
    // the type still become visible, and both frames can be open at once.
    if (FSzemély->TermészetesSzemély->Changed() || FSzemély->GetSzemélyTípus() == sztTermészetesSzemély)
        AddTermeszetesSzemelyStripe();
    if (FSzemély->Cégmutató->Changed() || FSzemély->GetSzemélyTípus() == sztCégmutató)
        AddCegStripe();
    // Checking a button here asks nothing: the data are already there.
    if (FTermeszetesSzemely && !FCeg)
        vkrbTermeszetesSzemely->SetCheckedNQ(true);
    else if (FCeg && !FTermeszetesSzemely)
        vkrbCeg->SetCheckedNQ(true);
    // With both frames open neither button was checked above, so the type becomes sztNone and the
    // choice counts as not yet made.
    WriteType();
    FSzemély->SetOnQueryState(TQueryState(this, &TvkLOCommonSzemely::QueryState));
    UpdateChoiceError();
}

void TvkLOCommonSzemely::UnassignControls()
{
    if (FSzemély)
        FSzemély->SetOnQueryState(TQueryState());
    // Both fields are cleared before either frame is destroyed, since RemoveSubFrame ends in
    // IncreaseHeightBy, which moves the firm frame whenever both fields are set.
    TvkStripe *Natural = FTermeszetesSzemely;
    TvkStripe *Firm = FCeg;
    FTermeszetesSzemely = nullptr;
    FCeg = nullptr;
    RemoveSubFrame(Firm);
    RemoveSubFrame(Natural);
    // Forgotten first: the buttons' reset must not reach the handler's type.
    FSzemély = nullptr;
    vkrbTermeszetesSzemely->SetCheckedNQ(false);
    vkrbCeg->SetCheckedNQ(false);
    lokit::ShowFrame(shpSzemelyTipusHiba, false);
    TvkStripe::UnassignControls();
}

// Derives the node's type from the buttons, never the reverse, so it has to run after the buttons
// have settled.
void TvkLOCommonSzemely::WriteType()
{
    if (!FSzemély)
        return;
    if (vkrbTermeszetesSzemely->GetChecked())
        FSzemély->SetSzemélyTípus(sztTermészetesSzemély);
    else if (vkrbCeg->GetChecked())
        FSzemély->SetSzemélyTípus(sztCégmutató);
    else
        FSzemély->SetSzemélyTípus(sztNone);
}

// Inside a mandate holder this hook is replaced by TvkLOCommonMegbizottBase::QueryState, which
// updates the same flag and calls UpdateChoiceError itself. A change made here is likely to be
// needed there too.
void TvkLOCommonSzemely::QueryState(IvkXMLHandlerComponent *)
{
    if (!FSzemély)
        return;
    const bool Show = FSzemély->GetMandatory() || FSzemély->Changed();
    if (FSzemély->GetStatusDisplayEnabled() != Show)
        FSzemély->SetStatusDisplayEnabled(Show);
    UpdateChoiceError();
}

// The outline needs a node, an enabled status display and no chosen type, so an optional,
// untouched person shows no error.
void TvkLOCommonSzemely::UpdateChoiceError()
{
    lokit::ShowFrame(shpSzemelyTipusHiba, FSzemély && FSzemély->GetStatusDisplayEnabled() &&
                                              FSzemély->GetSzemélyTípus() == sztNone);
}

void TvkLOCommonSzemely::PlaceSubFrames()
{
    // QRect::bottom() is top + height - 1, hence the + 1. A panel at y = 2 and 21 high has bottom
    // 22, giving 25, which is also the stripe's height without sub-frames.
    const int PanelBottom = pnlSzemelyTipus->geometry().bottom() + 1 + 2;
    if (FTermeszetesSzemely)
        FTermeszetesSzemely->move(0, PanelBottom);
    if (FCeg)
        FCeg->move(0, FTermeszetesSzemely ? FTermeszetesSzemely->geometry().bottom() + 1 : PanelBottom);
}

// Makes the node mandatory and opens its frame. If the frame already exists it is only bound
// again, and the height does not grow a second time.
void TvkLOCommonSzemely::AddTermeszetesSzemelyStripe()
{
    TTermészetesSzemély *Handler = FSzemély->TermészetesSzemély;
    Handler->SetMandatory(true);
    Handler->SetStatusDisplayEnabled(true);
    if (!FTermeszetesSzemely) {
        auto *Frame = new TvkLOCommonTermeszetesSzemely(this);
        // Kept hidden until it has been placed, bound and added to the tab order.
        Frame->hide();
        Frame->setGeometry(0, pnlSzemelyTipus->geometry().bottom() + 3, width(), Frame->height());
        // Stored before the height grows, because IncreaseHeightBy pushes an open firm frame below
        // this one only when both fields are set.
        FTermeszetesSzemely = Frame;
        IncreaseHeightBy(Frame->height());
    }
    FTermeszetesSzemely->SetNodeHandler(Handler);
    FTermeszetesSzemely->AssignControls();
    Handler->ChildNodeChanged();
    SetSubFrameTabOrder();
    FTermeszetesSzemely->show();
}

void TvkLOCommonSzemely::AddCegStripe()
{
    TCégmutató *Handler = FSzemély->Cégmutató;
    Handler->SetMandatory(true);
    Handler->SetStatusDisplayEnabled(true);
    if (!FCeg) {
        auto *Frame = new TvkLOCommonCegmutato(this);
        Frame->hide();
        // The firm frame goes below the natural person's when that one is open, which happens when
        // both nodes hold data on loading.
        const int Top = FTermeszetesSzemely ? FTermeszetesSzemely->geometry().bottom() + 1
                                            : pnlSzemelyTipus->geometry().bottom() + 3;
        Frame->setGeometry(0, Top, width(), Frame->height());
        FCeg = Frame;
        IncreaseHeightBy(Frame->height());
    }
    FCeg->SetNodeHandler(Handler);
    FCeg->AssignControls();
    Handler->ChildNodeChanged();
    SetSubFrameTabOrder();
    FCeg->show();
}

// Unbinds and destroys a sub-frame, then shrinks the stripe by the height the frame has now, not
// the one it was created with. The height must be read before the delete. A null frame changes
// nothing.
void TvkLOCommonSzemely::RemoveSubFrame(TvkStripe *&Frame)
{
    if (!Frame)
        return;
    TvkStripe *Gone = Frame;
    Frame = nullptr;
    Gone->hide();
    Gone->UnassignControls();
    const int Height = Gone->height();
    delete Gone;
    IncreaseHeightBy(-Height);
}

// Requires FSzemély to be set. The frame is unbound and deleted before the node is cleared, so the
// clearing does not reach widgets that are going away.
void TvkLOCommonSzemely::ClearAndRemoveTermeszetesSzemely()
{
    TTermészetesSzemély *Handler = FSzemély->TermészetesSzemély;
    Handler->SetMandatory(false);
    TvkStripe *Frame = FTermeszetesSzemely;
    FTermeszetesSzemely = nullptr;
    RemoveSubFrame(Frame);
    // An open firm frame moves up into the space just freed.
    PlaceSubFrames();
    Handler->Clear();
}

// Works like its counterpart for the natural person, but needs no repositioning, as nothing lies
// below the firm frame.
void TvkLOCommonSzemely::ClearAndRemoveCeg()
{
    TCégmutató *Handler = FSzemély->Cégmutató;
    Handler->SetMandatory(false);
    TvkStripe *Frame = FCeg;
    FCeg = nullptr;
    RemoveSubFrame(Frame);
    Handler->Clear();
}

// Keeps the firm frame directly under the natural person's after each height change made through
// here: a frame at y = 25 and 100 high has bottom 124, so the firm frame goes to 125.
void TvkLOCommonSzemely::IncreaseHeightBy(int IncreaseBy)
{
    TvkStripe::IncreaseHeightBy(IncreaseBy);
    if (FTermeszetesSzemely && FCeg)
        FCeg->move(0, FTermeszetesSzemely->geometry().bottom() + 1);
}

// Chains the panel, the natural person and the firm in their on-screen order; a closed frame is
// skipped, so a lone firm frame follows the panel directly.
void TvkLOCommonSzemely::SetSubFrameTabOrder()
{
    QWidget *Previous = pnlSzemelyTipus;
    for (QWidget *Frame : {static_cast<QWidget *>(FTermeszetesSzemely), static_cast<QWidget *>(FCeg)})
        if (Frame) {
            QWidget::setTabOrder(Previous, Frame);
            Previous = Frame;
        }
}

void TvkLOCommonSzemely::TermeszetesCheckedTrue(vk::Object *, bool &AllowChange)
{
    if (!FSzemély)
        return;
    // Unchecking runs CegCheckedFalse, which may refuse if the user keeps the firm's data. The
    // button then still reads as checked, and this change is refused as well, leaving the old
    // choice in place.
    vkrbCeg->SetChecked(false);
    if (vkrbCeg->GetChecked()) {
        AllowChange = false;
        return;
    }
    AddTermeszetesSzemelyStripe();
}

void TvkLOCommonSzemely::CegCheckedTrue(vk::Object *, bool &AllowChange)
{
    if (!FSzemély)
        return;
    vkrbTermeszetesSzemely->SetChecked(false);
    // Still checked means the user declined to delete the natural person's data, so the firm is
    // not opened.
    if (vkrbTermeszetesSzemely->GetChecked()) {
        AllowChange = false;
        return;
    }
    AddCegStripe();
}

void TvkLOCommonSzemely::TermeszetesCheckedFalse(vk::Object *, bool &AllowChange)
{
    if (!FSzemély)
        return;
    // The question comes up only when there is data to lose; an unchanged person is removed
    // without asking. Refusing here also stops the other button from being checked.
    if (FSzemély->TermészetesSzemély->Changed() && !AskDeleteNaturalPerson()) {
        AllowChange = false;
        return;
    }
    ClearAndRemoveTermeszetesSzemely();
}

void TvkLOCommonSzemely::CegCheckedFalse(vk::Object *, bool &AllowChange)
{
    if (!FSzemély)
        return;
    // Changed() is tested first, so an untouched firm is dropped without a question.
    if (FSzemély->Cégmutató->Changed() && !AskDeleteNonNaturalPerson()) {
        AllowChange = false;
        return;
    }
    ClearAndRemoveCeg();
}

// Both buttons report here, and WriteType reads both of them, so after a switch the last call
// leaves the type in line with the final state. Without a node, as during the reset in
// UnassignControls, nothing is written.
void TvkLOCommonSzemely::CheckChanged(vk::Object *)
{
    if (!FSzemély)
        return;
    WriteType();
    UpdateChoiceError();
}
