#include "Uvk4LORepeatStripeContainer.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/widgets/EventGuard.h"
#include "framework/widgets/Uvk4OiletPaper.h"

#include "platform/WindowMessage.h"

#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>

using namespace Uvk4LOXML;

namespace {

// Binding a row reports its handlers as changed, and each report makes the
// window revalidate the whole document. Binding an opened document changes
// nothing in it, so the reports of a batch of rows carry no news: they are
// held back, and the next real change revalidates.
class TNodeTextChangesHeld
{
public:
    explicit TNodeTextChangesHeld(IvkXMLHandlerComponent *Handler)
    {
        TvkNodeHandler *Behind = Handler ? Handler->NodeHandlerBehind() : nullptr;
        FDocument = Behind ? Behind->GetOwnerDocument() : nullptr;
        if (!FDocument)
            return;
        FNotify = FDocument->GetOnNodeTextChanged();
        FDocument->SetOnNodeTextChanged(TNotifyEvent());
    }
    ~TNodeTextChangesHeld()
    {
        if (FDocument)
            FDocument->SetOnNodeTextChanged(FNotify);
    }
    TNodeTextChangesHeld(const TNodeTextChangesHeld &) = delete;
    TNodeTextChangesHeld &operator=(const TNodeTextChangesHeld &) = delete;

private:
    TvkDocument *FDocument = nullptr;
    TNotifyEvent FNotify;
};

} // namespace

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
    AddSubStripe(Value);
    UpdateButtons();
}

bool TvkLORepeatStripeContainer::DecideLazy() const
{
    if (!TOiletPaper::PaperOf(this))
        return false;
    for (const QWidget *W = parentWidget(); W; W = W->parentWidget())
        if (dynamic_cast<const TvkLORepeatStripe *>(W))
            return false; // a list inside a row is built with its row
    TvkNodeHandler *Handler = GetNodeHandler() ? GetNodeHandler()->NodeHandlerBehind() : nullptr;
    const TvkDocument *Document = Handler ? Handler->GetOwnerDocument() : nullptr;
    return Document && !Document->GetNewDocument();
}

void TvkLORepeatStripeContainer::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    TvkStripe::SetNodeHandler(Value);
    if (!Value || !FNamedSequence || !FFirstChild || FNamedSequence->Count() == 0)
        return;
    FFirstChild->SetNodeHandler(FNamedSequence->Items(0));
    if (const qsizetype First = RepeatStripes.indexOf(FFirstChild); First >= 0)
        FRowItems[First] = FNamedSequence->Items(0);
    FLazy = DecideLazy();
    if (RepeatStripes.size() < FNamedSequence->Count()) {
        // The rows of a long list are stacked and fitted once, not after each one.
        {
            QScopedValueRollback Adding(FAddingRows, true);
            while (RepeatStripes.size() < FNamedSequence->Count()) {
                IvkXMLHandlerComponent *Item = FNamedSequence->Items(RowCount());
                if (FLazy) {
                    RepeatStripes.append(nullptr);
                    FRowItems.append(Item);
                    FRowHeights.append(FFirstChild->height());
                } else
                    ContinueStripe(RepeatStripes.last(), Item);
            }
        }
        FitHeightToRows();
        ArrangeSubStripes();
        StripesChanged();
    }
    UpdateButtons();
}

TvkLORepeatStripe *TvkLORepeatStripeContainer::MakeRow(IvkXMLHandlerComponent *Item)
{
    auto *NewRow = ChildStripeClass ? dynamic_cast<TvkLORepeatStripe *>(ChildStripeClass->Create()) : nullptr;
    if (!NewRow)
        return nullptr;
    NewRow->setObjectName(QString());
    NewRow->SetNodeHandler(Item);
    HookButtons(NewRow);
    NewRow->setParent(this);
    NewRow->resize(width(), NewRow->height());
    return NewRow;
}

TvkLORepeatStripe *TvkLORepeatStripeContainer::ContinueStripe(TvkLORepeatStripe *Row,
                                                              IvkXMLHandlerComponent *StripeNodeHandler)
{
    TvkLORepeatStripe *NewRow = MakeRow(StripeNodeHandler);
    if (!NewRow)
        return nullptr;
    NewRow->show();
    InsertSubStripe(static_cast<int>(RepeatStripes.indexOf(Row)) + 1, NewRow);
    return NewRow;
}

int TvkLORepeatStripeContainer::RowHeight(int Index) const
{
    const TvkLORepeatStripe *Built = RepeatStripes.at(Index);
    return Built ? Built->height() : FRowHeights.at(Index);
}

TvkLORepeatStripe *TvkLORepeatStripeContainer::Row(int Index)
{
    if (Index < 0 || Index >= RowCount())
        return nullptr;
    if (TvkLORepeatStripe *Built = RepeatStripes.at(Index))
        return Built;
    TvkLORepeatStripe *NewRow = nullptr;
    {
        QScopedValueRollback Building(FBuildingRows, true);
        NewRow = MakeRow(FRowItems.at(Index));
        if (NewRow) {
            RepeatStripes[Index] = NewRow;
            NewRow->AssignControls();
            ShowButtonsOf(NewRow);
            NewRow->show();
        }
    }
    if (!FBuildingRows) {
        FitHeightToRows();
        ArrangeSubStripes();
    }
    return NewRow;
}

void TvkLORepeatStripeContainer::BuildAllRows()
{
    for (int I = 0; I < RowCount(); ++I)
        Row(I);
}

TOiletPaper *TvkLORepeatStripeContainer::PlacedOn(int &Top) const
{
    TvkStripe *PaperStripe = nullptr;
    TOiletPaper *Paper = FLazy ? TOiletPaper::PaperOf(this, &PaperStripe) : nullptr;
    // A stripe not placed yet (Tag 0) has no place to measure from.
    if (!Paper || !PaperStripe || PaperStripe->GetTag() == 0)
        return nullptr;
    Top = PaperStripe->GetTag() + mapTo(PaperStripe, QPoint(0, 0)).y();
    return Paper;
}

int TvkLORepeatStripeContainer::BuildRowsNearView()
{
    int Base = 0;
    TOiletPaper *Paper = FBuildingRows || FAddingRows ? nullptr : PlacedOn(Base);
    if (!Paper)
        return 0;
    const int View = Paper->VertScrollPosition();
    // The unbuilt rows that overlap the band Extra pixels wider on each side.
    const auto RowsIn = [this, View, Base, Paper](int Extra, QList<int> &Near, QList<bool> &Above) {
        const int Low = View - TOiletPaper::CMinMaxStripeHeight - Extra;
        const int High = View + Paper->ScreenHeight() + TOiletPaper::CMinMaxStripeHeight + Extra;
        int Top = Base;
        for (int I = 0; I < RowCount() && Top < High; ++I) {
            const int Height = RowHeight(I);
            if (!RepeatStripes.at(I) && Top + Height > Low) {
                Near.append(I);
                Above.append(Top < View);
            }
            Top += Height;
        }
    };
    // The band is the paper's narrowest one: with a long list on it the
    // paper's own band, as wide as its tallest stripe, covers the document. Once a row
    // comes into it, the rows of a second band's width beyond it are built in
    // the same batch, so that paging builds rows every few steps, not at each.
    QList<int> Near;
    QList<bool> Above;
    RowsIn(0, Near, Above);
    if (Near.isEmpty())
        return 0;
    Near.clear();
    Above.clear();
    RowsIn(TOiletPaper::CMinMaxStripeHeight, Near, Above);
    int Shift = 0;
    {
        QScopedValueRollback Building(FBuildingRows, true);
        TNodeTextChangesHeld Held(GetNodeHandler());
        for (qsizetype K = 0; K < Near.size(); ++K) {
            const int Assumed = FRowHeights.at(Near[K]);
            TvkLORepeatStripe *Built = Row(Near[K]);
            if (Built && Above[K])
                Shift += Built->height() - Assumed;
        }
    }
    // A row's height follows its data (an address of more lines, a person or
    // a firm), and neighbouring items tend to be alike: the rows below the
    // batch stand for the height of its last row from now on.
    if (const TvkLORepeatStripe *Last = RepeatStripes.at(Near.last()))
        for (int I = Near.last() + 1; I < RowCount(); ++I)
            if (!RepeatStripes.at(I))
                FRowHeights[I] = Last->height();
    FitHeightToRows();
    ArrangeSubStripes();
    // Rows above the view that turned out taller or shorter than assumed move
    // the scroll position with them, so what is on the screen stays in place.
    if (Shift != 0)
        Paper->SetVScrollPos(Paper->VertScrollPosition() + Shift);
    return static_cast<int>(Near.size());
}

void TvkLORepeatStripeContainer::WatchPaper()
{
    if (!FLazy || FPaperConnection)
        return;
    TOiletPaper *Paper = TOiletPaper::PaperOf(this);
    if (!Paper)
        return;
    FPaperConnection = QObject::connect(Paper, &TOiletPaper::StripesRepaired, this, [this] {
        vk::guarded([this] { BuildRowsNearView(); });
        // Frames are taken back only from the event loop: a caller may hold a
        // row it has just built while the paper realigns.
        if (FReleaseScheduled)
            return;
        FReleaseScheduled = true;
        QTimer::singleShot(0, this, [this] {
            FReleaseScheduled = false;
            vk::guarded([this] { ReleaseFarRows(); });
        });
    });
}

int TvkLORepeatStripeContainer::ReleaseFarRows()
{
    int Top = 0;
    TOiletPaper *Paper = FBuildingRows || FAddingRows || FDeleteRequested ? nullptr : PlacedOn(Top);
    if (!Paper)
        return 0;
    // Well beyond the band in which rows are built, so that paging back and
    // forth does not build and free the same rows at each step.
    const int Margin = 4 * TOiletPaper::CMinMaxStripeHeight;
    const int View = Paper->VertScrollPosition();
    const int Low = View - Margin;
    const int High = View + Paper->ScreenHeight() + Margin;
    // The window's focus, active or not: it comes back to that control.
    const QWidget *Focused = window()->focusWidget();
    int Released = 0;
    // A row losing its sub-frames reports a smaller height: the list keeps
    // the row's height as it was shown.
    {
        QScopedValueRollback Building(FBuildingRows, true);
        for (int I = 0; I < RowCount(); ++I) {
            TvkLORepeatStripe *Built = RepeatStripes.at(I);
            const int Height = RowHeight(I);
            if (Built && Built != FFirstChild && (Top + Height <= Low || Top >= High) &&
                !(Focused && Built->isAncestorOf(Focused))) {
                FRowHeights[I] = Height;
                RepeatStripes[I] = nullptr;
                Built->hide();
                Built->UnassignControls();
                delete Built;
                ++Released;
            }
            Top += Height;
        }
    }
    if (Released > 0)
        ArrangeSubStripes();
    return Released;
}

void TvkLORepeatStripeContainer::AddSubStripe(TvkLORepeatStripe *SubStripe)
{
    if (RepeatStripes.contains(SubStripe))
        return;
    RepeatStripes.append(SubStripe);
    FRowItems.append(SubStripe->GetNodeHandler());
    FRowHeights.append(SubStripe->height());
}

void TvkLORepeatStripeContainer::InsertSubStripe(int Position, TvkLORepeatStripe *SubStripe)
{
    if (Position >= 0 && Position < RepeatStripes.size()) {
        if (const qsizetype Old = RepeatStripes.indexOf(SubStripe); Old >= 0) {
            RepeatStripes.removeAt(Old);
            FRowItems.removeAt(Old);
            FRowHeights.removeAt(Old);
        }
        RepeatStripes.insert(Position, SubStripe);
        FRowItems.insert(Position, SubStripe->GetNodeHandler());
        FRowHeights.insert(Position, SubStripe->height());
    } else {
        AddSubStripe(SubStripe);
    }
    FFirstChild = Row(0);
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
    FRowItems.removeAt(Index);
    FRowHeights.removeAt(Index);
    // The first row is always a frame: the section frame lays it out.
    FFirstChild = RepeatStripes.isEmpty() ? nullptr : Row(0);
    SubStripe->UnassignControls();
    delete SubStripe;
    FitHeightToRows();
    ArrangeSubStripes();
    if (FDeleteRequested && !RepeatStripes.isEmpty()) {
        // The container first, so the focus never stays on a freed control.
        setFocus();
        TvkLORepeatStripe *Next = Row(Index < RowCount() ? static_cast<int>(Index) : RowCount() - 1);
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
        if (Row)
            Row->AssignControls();
    // A row without a frame stands for the height of the first row as bound:
    // a row of a list mostly looks like its neighbours.
    if (FFirstChild)
        for (int I = 0; I < RowCount(); ++I)
            if (!RepeatStripes.at(I))
                FRowHeights[I] = FFirstChild->height();
    FitHeightToRows();
    ArrangeSubStripes();
    WatchPaper();
    BuildRowsNearView();
}

void TvkLORepeatStripeContainer::UnassignControls()
{
    for (TvkLORepeatStripe *Row : RepeatStripes)
        if (Row)
            Row->UnassignControls();
    TvkStripe::UnassignControls();
}

void TvkLORepeatStripeContainer::IncreaseHeightBy(int IncreaseBy)
{
    // While rows are being built the batch fits the height once at its end.
    if (FBuildingRows)
        return;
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
    for (int I = 0; I < RowCount(); ++I) {
        TvkLORepeatStripe *Row = RepeatStripes.at(I);
        Top += RowHeight(I);
        if (!Row)
            continue;
        Row->move(0, Top - Row->height());
        if (Previous)
            QWidget::setTabOrder(Previous, Row);
        Previous = Row;
    }
}

void TvkLORepeatStripeContainer::FitHeightToRows()
{
    int Sum = 0;
    for (int I = 0; I < RowCount(); ++I)
        Sum += RowHeight(I);
    if (Sum != height())
        IncreaseHeightBy(Sum - height());
}

void TvkLORepeatStripeContainer::ShowButtonsOf(TvkLORepeatStripe *Row) const
{
    Row->btnAdd->setVisible(FButtonsVisible && FNamedSequence && FNamedSequence->CanAdd());
    Row->btnDelete->setVisible(FButtonsVisible && FNamedSequence && FNamedSequence->CanDelete());
}

void TvkLORepeatStripeContainer::UpdateButtons()
{
    for (TvkLORepeatStripe *Row : RepeatStripes)
        if (Row)
            ShowButtonsOf(Row);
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
