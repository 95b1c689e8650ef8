/*
 * Keeps a stack of row widgets in step with the entries of a bound list or section. SetFirstChild
 * supplies the first row and with it the class from which ContinueStripe creates the others, so it
 * has to run before the rows can be bound. Insertions and removals go through InsertSubStripe and
 * RemoveSubStripe, which refit the height, restack the rows and update the buttons. Adding creates
 * the model entry first and then its row; deleting waits for a posted message and drops the row
 * before its entry. FDeleteRequested spans the time from the click to the end of that removal.
 */
#include "Uvk4RepeatStripeContainer.h"

#include "USZMMessages.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

#include "framework/widgets/EventGuard.h"

#include "platform/WindowMessage.h"

#include <QToolButton>

#include <algorithm>

using Uvk4SZM::TFelsorolásBase;

TvkRepeatStripeContainer::TvkRepeatStripeContainer(QWidget *Parent) : TvkStripe(Parent)
{
    resize(600, 34);
    setAutoFillBackground(true);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
}

TvkRepeatStripeContainer::~TvkRepeatStripeContainer()
{
    // Each row leaves the list before it is deleted, so RStripes never holds a freed pointer.
    while (!RStripes.isEmpty()) {
        TvkRepeatStripe *Row = RStripes.takeLast();
        delete Row;
    }
}

QList<TAlrovat *> TvkRepeatStripeContainer::Entries() const
{
    if (FFelsorolás)
        return FFelsorolás->Alrovatok();
    if (FRovat)
        return FRovat->GetAlrovatok();
    return {};
}

void TvkRepeatStripeContainer::WireButtons(TvkRepeatStripe *Row)
{
    // Drops earlier connections to this container, so wiring a row twice does not make one click
    // act twice.
    QObject::disconnect(Row->btnAdd, nullptr, this, nullptr);
    QObject::disconnect(Row->btnDelete, nullptr, this, nullptr);
    connect(Row->btnAdd, &QToolButton::clicked, this,
            [this, Button = Row->btnAdd] { vk::guarded([&] { AddButtonClick(Button); }); });
    connect(Row->btnDelete, &QToolButton::clicked, this,
            [this, Button = Row->btnDelete] { vk::guarded([&] { DeleteButtonClick(Button); }); });
}

void TvkRepeatStripeContainer::SetFirstChild(TvkRepeatStripe *Row)
{
    if (!Row || Row == FFirstChildStripe)
        return;
    FFirstChildStripe = Row;
    FChildStripeClass = Row->ClassType();
    Row->move(0, 0);
    WireButtons(Row);
    Row->setParent(this);
    Row->show();
    if (!RStripes.contains(Row))
        RStripes.append(Row);
    UpdateButtons();
}

void TvkRepeatStripeContainer::SetFelsorolás(TFelsorolásBase *List)
{
    // Must be set before SetNodeHandler, which checks it to decide where the entries come from.
    FFelsorolás = List;
    SetNodeHandler(List);
}

// Binds the first row to the first entry and creates rows for the entries that have none: with one
// row and three entries, the loop adds rows for entries 1 and 2. Without a first row nothing is
// bound.
void TvkRepeatStripeContainer::BindRows(const QList<TAlrovat *> &Entries)
{
    if (Entries.isEmpty() || RStripes.isEmpty())
        return;
    RStripes.first()->SetNodeHandler(Entries.first());
    while (RStripes.size() < Entries.size())
        ContinueStripe(RStripes.last(), Entries.at(RStripes.size()));
}

void TvkRepeatStripeContainer::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (!Value)
        return;
    if (FFelsorolás) {
        BindRows(FFelsorolás->Alrovatok());
        return;
    }
    if (auto *Rovat = dynamic_cast<TRovat *>(Value->GetComponent())) {
        FRovat = Rovat;
        BindRows(Rovat->GetAlrovatok());
    }
}

void TvkRepeatStripeContainer::AssignControls()
{
    TvkStripe::AssignControls();
    const QList<TAlrovat *> List = Entries();
    if (!List.isEmpty() && FFirstChildStripe)
        FFirstChildStripe->SetNodeHandler(List.first());
    for (TvkRepeatStripe *Row : RStripes)
        Row->AssignControls();
    FitHeight();
    // Needed even after FitHeight, which does nothing when the total is unchanged although single
    // rows may have grown or shrunk.
    ArrangeSubStripes();
}

TvkRepeatStripe *TvkRepeatStripeContainer::ContinueStripe(TvkRepeatStripe *After, TAlrovat *Entry)
{
    if (!FChildStripeClass)
        return nullptr;
    auto *Row = dynamic_cast<TvkRepeatStripe *>(FChildStripeClass->Create());
    if (!Row)
        return nullptr;
    Row->setObjectName(QString());
    // Bound before insertion, because InsertSubStripe refreshes the numbering and notifies
    // OnStripesChanged, and both should meet a row that has its entry.
    Row->SetNodeHandler(Entry);
    WireButtons(Row);
    Row->setParent(this);
    Row->resize(width(), Row->height());
    // Qt hides a widget when its parent changes, so the row has to be shown again.
    Row->show();
    const int Index = RStripes.indexOf(After);
    // A row that is not in the list gives index -1, and the new one then goes to the end.
    InsertSubStripe(Index < 0 ? static_cast<int>(RStripes.size()) : Index + 1, Row);
    return Row;
}

void TvkRepeatStripeContainer::AddSubStripe(TvkRepeatStripe *Row)
{
    if (Row && !RStripes.contains(Row))
        RStripes.append(Row);
}

// Also moves a row already listed. Position counts after the row is taken out: moving A to 2 in A,
// B, C gives B, C, A. A negative position means the front, one past the end appends.
void TvkRepeatStripeContainer::InsertSubStripe(int Position, TvkRepeatStripe *Row)
{
    if (Position < RStripes.size()) {
        RStripes.removeOne(Row); // a move
        RStripes.insert(std::clamp(Position, 0, static_cast<int>(RStripes.size())), Row);
    } else {
        RStripes.removeOne(Row);
        RStripes.append(Row);
    }
    FFirstChildStripe = RStripes.first();
    FitHeight();
    ArrangeSubStripes();
    UpdateButtons();
    SorszámFrissítés();
    if (OnStripesChanged)
        OnStripesChanged(this);
}

// Deletes the row widget but leaves its model entry and the numbering to the caller, as
// HandleDeleteMessage shows. The pointer passed in is invalid afterwards.
void TvkRepeatStripeContainer::RemoveSubStripe(TvkRepeatStripe *Row)
{
    const int Index = RStripes.indexOf(Row);
    if (Index < 0)
        return;
    RStripes.removeAt(Index);
    const int Remaining = static_cast<int>(RStripes.size());
    if (Remaining > 0)
        FFirstChildStripe = RStripes.first();
    else
        FFirstChildStripe = nullptr;
    delete Row;
    FitHeight();
    ArrangeSubStripes();
    UpdateButtons();
    // Only a removal asked for by a delete click moves the focus; a direct call leaves it alone.
    if (FDeleteRequested && Remaining > 0) {
        // The focus goes to the row that took the freed place, or the new last one.
        setFocus();
        // With three rows, deleting index 2 leaves two and gives min(1, 2) = 1, the new last row;
        // deleting index 0 gives 0.
        TvkRepeatStripe *Next = RStripes.at(std::min(Remaining - 1, Index));
        if (!Next->FocusFirstControl())
            Next->setFocus();
    }
    if (OnStripesChanged)
        OnStripesChanged(this);
}

void TvkRepeatStripeContainer::SorszámFrissítés()
{
    for (TvkRepeatStripe *Row : RStripes)
        Row->UpdateSorszám();
    if (OnSorszámUpdate)
        OnSorszámUpdate(this);
}

void TvkRepeatStripeContainer::FitHeight()
{
    int Sum = 0;
    for (TvkRepeatStripe *Row : RStripes)
        Sum += Row->height();
    // The difference may be negative. Three rows of 34 need 102, so a container 34 high is
    // increased by 68.
    if (Sum != height())
        IncreaseHeightBy(Sum - height());
}

void TvkRepeatStripeContainer::DoStripeAlignment()
{
    // The height is fitted first, so the base alignment works with the rows' current total.
    FitHeight();
    TvkStripe::DoStripeAlignment();
}

void TvkRepeatStripeContainer::IncreaseHeightBy(int IncreaseBy)
{
    TvkStripe::IncreaseHeightBy(IncreaseBy);
    ArrangeSubStripes();
}

void TvkRepeatStripeContainer::ArrangeSubStripes()
{
    int Top = 0;
    QWidget *Previous = nullptr;
    for (TvkRepeatStripe *Row : RStripes) {
        Row->move(0, Top);
        Top += Row->height();
        // The tab order follows the rows.
        if (Previous)
            setTabOrder(Previous, Row);
        Previous = Row;
    }
}

// Visibility depends on the total count, so it changes for all rows together: at the minimum no
// row offers delete, at the maximum none offers add.
void TvkRepeatStripeContainer::UpdateButtons()
{
    const int Count = static_cast<int>(RStripes.size());
    for (TvkRepeatStripe *Row : RStripes) {
        Row->btnAdd->setVisible(FButtonsVisible && Count < FMaximumStripeCount);
        Row->btnDelete->setVisible(FButtonsVisible && Count > FMinimumStripeCount);
    }
}

void TvkRepeatStripeContainer::SetMinimumStripeCount(int Value)
{
    FMinimumStripeCount = Value;
    UpdateButtons();
}

void TvkRepeatStripeContainer::SetMaximumStripeCount(int Value)
{
    FMaximumStripeCount = Value;
    UpdateButtons();
}

void TvkRepeatStripeContainer::SetButtonsVisible(bool Value)
{
    if (Value == FButtonsVisible)
        return;
    FButtonsVisible = Value;
    UpdateButtons();
}

void TvkRepeatStripeContainer::AddButtonClick(QObject *Sender)
{
    auto *Button = qobject_cast<QWidget *>(Sender);
    auto *Row = Button ? dynamic_cast<TvkRepeatStripe *>(Button->parentWidget()) : nullptr;
    // The maximum is tested here as well, since this method can be called without a visible
    // button.
    if (!Row || !RStripes.contains(Row) || static_cast<int>(RStripes.size()) >= FMaximumStripeCount)
        return;
    TAlrovat *Entry = nullptr;
    if (FFelsorolás)
        Entry = FFelsorolás->ContinueAlrovat(Row->AlrovatNode());
    else if (FRovat)
        Entry = FRovat->ContinueAlrovat(Row->AlrovatNode());
    if (!Entry)
        return;
    TvkRepeatStripe *NewRow = ContinueStripe(Row, Entry);
    if (!NewRow)
        return;
    // The controls are filled before the row gets the keyboard.
    NewRow->AssignControls();
    if (!NewRow->FocusFirstControl())
        NewRow->setFocus();
}

void TvkRepeatStripeContainer::DeleteButtonClick(QObject *Sender)
{
    auto *Button = qobject_cast<QWidget *>(Sender);
    auto *Row = Button ? dynamic_cast<TvkRepeatStripe *>(Button->parentWidget()) : nullptr;
    // One delete at a time: a second click before the first is handled is ignored.
    if (!Row || FDeleteRequested || !RStripes.contains(Row))
        return;
    FDeleteRequested = true;
    // Deleting the row here would destroy the button while its clicked signal is still being
    // delivered.
    vk::postWindowMessage(this, CM_SZM_DELETE_ROW, 0, 0, Row);
}

bool TvkRepeatStripeContainer::event(QEvent *Event)
{
    if (vk::WindowMessage *Message = vk::asWindowMessage(Event)) {
        if (Message->msg() == CM_SZM_DELETE_ROW) {
            auto *Row = dynamic_cast<TvkRepeatStripe *>(Message->object.data());
            vk::guarded([&] { HandleDeleteMessage(Row); });
            return true;
        }
    }
    return TvkStripe::event(Event);
}

void TvkRepeatStripeContainer::HandleDeleteMessage(TvkRepeatStripe *Row)
{
    // A row freed meanwhile, or no longer one of ours, is not touched.
    if (!Row || !RStripes.contains(Row) || !Row->GetNodeHandler() ||
        static_cast<int>(RStripes.size()) <= FMinimumStripeCount) {
        // The flag has to be cleared on this path too, or later delete clicks would be ignored.
        // The minimum is checked again because the row count may have changed since the click.
        FDeleteRequested = false;
        return;
    }
    // Read now, because RemoveSubStripe deletes the row.
    TAlrovat *Entry = Row->AlrovatNode();
    RemoveSubStripe(Row);
    // Cleared only after RemoveSubStripe, which reads it to decide about the focus.
    FDeleteRequested = false;
    if (Entry) {
        if (FRovat) {
            FRovat->RemoveAlrovat(Entry);
            FRovat->SorszámUpdate();
        } else if (FFelsorolás) {
            FFelsorolás->RemoveAlrovat(Entry);
            FFelsorolás->SorszámUpdate();
        }
    }
    // Comes last, so the rows refresh after the model has dropped the entry and updated its own
    // numbering.
    SorszámFrissítés();
}
