#include "Uvk4LORepeatStripeContainer.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/EventGuard.h"

#include "platform/WindowMessage.h"

#include <QPointer>
#include <QToolButton>

using namespace Uvk4LOXML;

TvkLORepeatStripeContainer::TvkLORepeatStripeContainer(QWidget *Parent) : TvkStripe(Parent)
{
    resize(666, 34);
}

TvkLORepeatStripeContainer::~TvkLORepeatStripeContainer()
{
    for (qsizetype I = RepeatStripes.size() - 1; I >= 0; --I)
        delete RepeatStripes[I];
    RepeatStripes.clear();
}

void TvkLORepeatStripeContainer::HookButtons(TvkLORepeatStripe *Row)
{
    QPointer<TvkLORepeatStripe> Guard(Row);
    QObject::connect(Row->btnAdd, &QToolButton::clicked, this, [this, Guard] {
        vk::guarded([&] {
            if (Guard)
                AddButtonClick(Guard);
        });
    });
    QObject::connect(Row->btnDelete, &QToolButton::clicked, this, [this, Guard] {
        vk::guarded([&] {
            if (Guard)
                DeleteButtonClick(Guard);
        });
    });
}

void TvkLORepeatStripeContainer::SetFirstChild(TvkLORepeatStripe *Value)
{
    if (!Value || Value == FFirstChild)
        return;
    FFirstChild = Value;
    ChildStripeClass = Value->ClassType();
    Value->move(0, 0);
    HookButtons(Value);
    if (Value->parentWidget() != this)
        Value->setParent(this);
    Value->show();
    if (!RepeatStripes.contains(Value))
        RepeatStripes.append(Value);
    UpdateButtons();
}

void TvkLORepeatStripeContainer::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (!Value || !FNamedSequence || !FFirstChild || FNamedSequence->Count() == 0)
        return;
    FFirstChild->SetNodeHandler(FNamedSequence->Items(0));
    if (RepeatStripes.size() < FNamedSequence->Count()) {
        // The rows of a long list are stacked and fitted once, not after each one.
        FAddingRows = true;
        try {
            while (RepeatStripes.size() < FNamedSequence->Count())
                ContinueStripe(LastChild(), FNamedSequence->Items(static_cast<int>(RepeatStripes.size())));
        } catch (...) {
            FAddingRows = false;
            throw;
        }
        FAddingRows = false;
        FitHeightToRows();
        ArrangeSubStripes();
        StripesChanged();
    }
    UpdateButtons();
}

TvkLORepeatStripe *TvkLORepeatStripeContainer::ContinueStripe(TvkLORepeatStripe *Row,
                                                              IvkXMLHandlerComponent *StripeNodeHandler)
{
    if (!ChildStripeClass)
        return nullptr;
    auto *NewRow = dynamic_cast<TvkLORepeatStripe *>(ChildStripeClass->Create());
    if (!NewRow)
        return nullptr;
    NewRow->setObjectName(QString());
    NewRow->SetNodeHandler(StripeNodeHandler);
    HookButtons(NewRow);
    NewRow->setParent(this);
    NewRow->resize(width(), NewRow->height());
    NewRow->show();
    InsertSubStripe(static_cast<int>(RepeatStripes.indexOf(Row)) + 1, NewRow);
    return NewRow;
}

void TvkLORepeatStripeContainer::AddSubStripe(TvkLORepeatStripe *SubStripe)
{
    if (!RepeatStripes.contains(SubStripe))
        RepeatStripes.append(SubStripe);
}

void TvkLORepeatStripeContainer::InsertSubStripe(int Position, TvkLORepeatStripe *SubStripe)
{
    if (Position >= 0 && Position < RepeatStripes.size()) {
        RepeatStripes.removeAll(SubStripe);
        RepeatStripes.insert(Position, SubStripe);
    } else {
        AddSubStripe(SubStripe);
    }
    FFirstChild = RepeatStripes.first();
    if (FAddingRows)
        return;
    FitHeightToRows();
    ArrangeSubStripes();
    UpdateButtons();
    StripesChanged();
}

void TvkLORepeatStripeContainer::RemoveSubStripe(TvkLORepeatStripe *SubStripe)
{
    const qsizetype Index = RepeatStripes.indexOf(SubStripe);
    if (Index < 0)
        return;
    RepeatStripes.removeAt(Index);
    FFirstChild = RepeatStripes.isEmpty() ? nullptr : RepeatStripes.first();
    SubStripe->UnassignControls();
    delete SubStripe;
    FitHeightToRows();
    ArrangeSubStripes();
    if (FDeleteRequested && !RepeatStripes.isEmpty()) {
        // The container first, so the focus never stays on a freed control.
        setFocus();
        TvkLORepeatStripe *Next = RepeatStripes.value(Index, RepeatStripes.last());
        if (!Next->FocusFirstControl())
            Next->setFocus();
    }
    StripesChanged();
}

void TvkLORepeatStripeContainer::StripesChanged()
{
    if (FOnStripesChanged)
        FOnStripesChanged(this);
}

void TvkLORepeatStripeContainer::AssignControls()
{
    TvkStripe::AssignControls();
    if (FFirstChild && FNamedSequence && FNamedSequence->Count() > 0)
        FFirstChild->SetNodeHandler(FNamedSequence->Items(0));
    for (TvkLORepeatStripe *Row : RepeatStripes)
        Row->AssignControls();
    FitHeightToRows();
    ArrangeSubStripes();
}

void TvkLORepeatStripeContainer::UnassignControls()
{
    for (TvkLORepeatStripe *Row : RepeatStripes)
        Row->UnassignControls();
    TvkStripe::UnassignControls();
}

void TvkLORepeatStripeContainer::IncreaseHeightBy(int IncreaseBy)
{
    TvkStripe::IncreaseHeightBy(IncreaseBy);
    ArrangeSubStripes();
}

void TvkLORepeatStripeContainer::SetButtonsVisible(bool Value)
{
    if (Value == FButtonsVisible)
        return;
    FButtonsVisible = Value;
    UpdateButtons();
}

void TvkLORepeatStripeContainer::ArrangeSubStripes()
{
    int Top = 0;
    QWidget *Previous = nullptr;
    for (TvkLORepeatStripe *Row : RepeatStripes) {
        Row->move(0, Top);
        Top += Row->height();
        if (Previous)
            QWidget::setTabOrder(Previous, Row);
        Previous = Row;
    }
}

void TvkLORepeatStripeContainer::FitHeightToRows()
{
    int Sum = 0;
    for (TvkLORepeatStripe *Row : RepeatStripes)
        Sum += Row->height();
    if (Sum != height())
        IncreaseHeightBy(Sum - height());
}

void TvkLORepeatStripeContainer::UpdateButtons()
{
    const bool Add = FButtonsVisible && FNamedSequence && FNamedSequence->CanAdd();
    const bool Delete = FButtonsVisible && FNamedSequence && FNamedSequence->CanDelete();
    for (TvkLORepeatStripe *Row : RepeatStripes) {
        Row->btnAdd->setVisible(Add);
        Row->btnDelete->setVisible(Delete);
    }
}

void TvkLORepeatStripeContainer::AddButtonClick(TvkLORepeatStripe *Row)
{
    if (!FNamedSequence || !Row || !Row->ParentedNodeHandler())
        return;
    TLOParentedNodeHandler *Item = FNamedSequence->AddNewItemAfter(Row->ParentedNodeHandler());
    TvkLORepeatStripe *NewRow = ContinueStripe(Row, Item);
    if (!NewRow)
        return;
    NewRow->AssignControls();
    if (!NewRow->FocusFirstControl() && NewRow->focusPolicy() != Qt::NoFocus)
        NewRow->setFocus();
}

void TvkLORepeatStripeContainer::DeleteButtonClick(TvkLORepeatStripe *Row)
{
    // A second click before the first one's message is handled is ignored.
    if (!Row || FDeleteRequested)
        return;
    IvkXMLHandlerComponent *Handler = Row->GetNodeHandler();
    const QString Naming = TrimSpacesAndControls(FRSWarningNaming);
    if (Handler && Handler->Changed() && !Naming.isEmpty() && !AskDeleteNamedData(Naming))
        return;
    FDeleteRequested = true;
    vk::postWindowMessage(this, WM_LO_DELETE_ROW, 0, 0, Row);
}

bool TvkLORepeatStripeContainer::event(QEvent *Event)
{
    if (vk::WindowMessage *Message = vk::asWindowMessage(Event); Message && Message->msg() == WM_LO_DELETE_ROW) {
        QObject *Row = Message->object;
        vk::guarded([this, Row] { DeleteMessage(Row); });
        return true;
    }
    return TvkStripe::event(Event);
}

void TvkLORepeatStripeContainer::DeleteMessage(QObject *Object)
{
    // A row gone before the message arrived reads as null and is ignored.
    auto *Row = dynamic_cast<TvkLORepeatStripe *>(Object);
    if (!Row || !RepeatStripes.contains(Row) || !Row->GetNodeHandler()) {
        FDeleteRequested = false;
        return;
    }
    TLOParentedNodeHandler *Item = Row->ParentedNodeHandler();
    RemoveSubStripe(Row);
    FDeleteRequested = false;
    if (FNamedSequence && Item)
        FNamedSequence->Remove(Item);
    UpdateButtons();
}
