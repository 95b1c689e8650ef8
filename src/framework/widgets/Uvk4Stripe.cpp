#include "Uvk4Stripe.h"

#include "EventGuard.h"
#include "PopupOwnership.h"
#include "ScreenTabOrder.h"
#include "Uvk4Common.h"
#include "Uvk4ComponentPrinter.h"
#include "Uvk4CustomPaper.h"
#include "Uvk4OiletPaper.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPicture>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The stripes that hold Widget, from the innermost outwards.
QList<QPointer<TvkStripe>> StripesHolding(QWidget *Widget)
{
    QList<QPointer<TvkStripe>> Result;
    for (QWidget *W = Widget; W; W = W->parentWidget())
        if (auto *Stripe = qobject_cast<TvkStripe *>(W))
            Result.append(Stripe);
    return Result;
}

// The control that last held the focus in each top-level window.
QHash<const QWidget *, QPointer<QWidget>> &LastFocusOfWindow()
{
    static QHash<const QWidget *, QPointer<QWidget>> Last;
    return Last;
}

// Why the focus last came to a control: a control hears it just before the
// application announces the change.
Qt::FocusReason &LastFocusReason()
{
    static Qt::FocusReason Reason = Qt::OtherFocusReason;
    return Reason;
}

class TFocusReasonWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::FocusIn || !Watched->isWidgetType())
            return false;
        const Qt::FocusReason Reason = static_cast<QFocusEvent *>(Event)->reason();
        LastFocusReason() = Reason;
        if (Reason != Qt::TabFocusReason && Reason != Qt::BacktabFocusReason)
            return false;
        // Tab from outside a paper lands on its first field, Shift+Tab on its
        // last, wherever the window's chain comes in: a field moved on to
        // never hears of the focus.
        auto *Widget = static_cast<QWidget *>(Watched);
        for (QWidget *W = Widget; W; W = W->parentWidget())
            if (auto *Walk = dynamic_cast<vk::TStripeTabWalk *>(W))
                return Walk->TabEntered(Widget, LastFocusOfWindow().value(Widget->window()),
                                        Reason == Qt::TabFocusReason);
        return false;
    }
};

// False while the stripes are told of the keyboard arriving where the user did
// not move it (see TvkStripe::EnteredByTheUser).
bool &EntryByTheUser()
{
    static bool ByTheUser = true;
    return ByTheUser;
}

// The user moves the keyboard by a Tab, a click or a shortcut, and within one
// paper also by what a control does there (a row taken away hands it to the
// next). From outside the paper for any other reason it only arrives: the
// document area gives it to the document brought to the front, or a window
// activated again gives it to a control the program focused while it was
// inactive.
bool MovedByTheUser(const QWidget *Before, QWidget *Now)
{
    switch (LastFocusReason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        break;
    }
    for (QWidget *W = Now; W; W = W->parentWidget())
        if (dynamic_cast<vk::TStripeTabWalk *>(W))
            return Before && W->isAncestorOf(Before);
    return true;
}

// Focus enters and leaves a stripe when it moves into or out of the stripe or
// any control inside it: stripes it leaves are told innermost first, then the
// ones it enters outermost first. Each window keeps its own focus: going to
// another window (a tool window, a dialog) leaves nothing, and coming back to
// the control that had the focus enters nothing, so a stripe that opens a
// window on entry does not open it again when that window closes.
void FocusMoved(QWidget *Old, QWidget *Now)
{
    // A control's own drop-down list or menu is the control itself here: going
    // into it and back neither leaves nor enters anything.
    Old = vk::outsidePopups(Old);
    Now = vk::outsidePopups(Now);
    // The menu bar too: the keyboard comes back from it to where it was, or
    // goes on to a dialog, which leaves nothing either.
    if (vk::isMenuBar(Now))
        return;
    if (vk::isMenuBar(Old))
        Old = nullptr;
    auto &LastFocus = LastFocusOfWindow();
    LastFocus.removeIf([](const auto &Entry) { return Entry.value().isNull(); });
    QWidget *Before = nullptr;
    if (Now) {
        const QWidget *Window = Now->window();
        // What the window last announced: a focus moved on before the
        // announcement (a paper passing a Tab on to its first field) is told
        // once, from where it really came from.
        const QPointer<QWidget> Last = LastFocus.value(Window);
        Before = Last ? Last.data() : Old && Old->window() == Window ? Old : nullptr;
        LastFocus.insert(Window, Now);
        if (Before == Now)
            return;
    } else {
        // Focus cleared inside the active window is a real exit; a window that
        // loses its activation keeps its focus control.
        if (!Old || Old->window() != QApplication::activeWindow())
            return;
        Before = Old;
        LastFocus.remove(Old->window());
    }
    const QList<QPointer<TvkStripe>> Left = StripesHolding(Before);
    const QList<QPointer<TvkStripe>> Entered = StripesHolding(Now);
    for (const QPointer<TvkStripe> &Stripe : Left)
        if (Stripe && !Entered.contains(Stripe))
            vk::guarded([&] { Stripe->DoExit(); });
    {
        const QScopedValueRollback ByTheUser(EntryByTheUser(), MovedByTheUser(Before, Now));
        for (auto It = Entered.crbegin(); It != Entered.crend(); ++It)
            if (*It && !Left.contains(*It))
                vk::guarded([&] { (*It)->DoEnter(); });
    }
    // A window coming to the front gives the focus back to its control: the
    // user moved nothing, and the paper stays where it was scrolled to.
    if (LastFocusReason() == Qt::ActiveWindowFocusReason)
        return;
    const QPointer<QWidget> Focused = Now;
    QList<QPointer<QWidget>> Hosts;
    for (QWidget *W = Now ? Now->parentWidget() : nullptr; W; W = W->parentWidget())
        if (dynamic_cast<IAutoScrollHost *>(W))
            Hosts.append(W);
    for (const QPointer<QWidget> &Host : Hosts)
        if (Host && Focused)
            vk::guarded([&] { dynamic_cast<IAutoScrollHost *>(Host.data())->AutoScrollInView(Focused); });
}

} // namespace

void GrowInParent(QWidget *Control, int Delta)
{
    QWidget *Parent = Control ? Control->parentWidget() : nullptr;
    if (!Parent || Delta == 0)
        return;
    MoveControlsBelow(Parent, Control->y() + Control->height(), Delta, Control);
    if (auto *Stripe = qobject_cast<TvkStripe *>(Parent))
        Stripe->IncreaseHeightBy(Delta);
    else {
        Parent->resize(Parent->width(), Parent->height() + Delta);
        FollowBottomEdge(Parent, Delta);
    }
}

void WatchFocusForStripes()
{
    static bool Connected = false;
    if (Connected || !qApp)
        return;
    Connected = true;
    qApp->installEventFilter(new TFocusReasonWatch(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &FocusMoved);
}

// --- TvkStripe

TvkStripeClass TvkStripe::StaticStripeClass()
{
    return MakeStripeClass<TvkStripe>("TvkStripe");
}

TvkStripeClass TvkStripe::ClassType() const
{
    return StaticStripeClass();
}

TvkStripe::TvkStripe(QWidget *Parent) : QWidget(Parent)
{
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkStripe::DoPrintTo));
    FPrintSettings->SetMightBreakAfter(true);
    // The frame paints its own white background, not its parent's.
    setAutoFillBackground(true);
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Qt::white);
    setPalette(Palette);
    WatchFocusForStripes();
}

TvkStripe::~TvkStripe()
{
    destroying();
}

void TvkStripe::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    if (Value != FNodeHandler.Get())
        FNodeHandler.Set(*this, Value);
}

void TvkStripe::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation == Operation::Remove)
        FNodeHandler.Forget(AComponent);
}

void TvkStripe::DoStripeAlignment()
{
    if (FOnStripeAlignment)
        FOnStripeAlignment(this);
}

TStripeReferenceClass TvkStripe::ReferenceClassType() const
{
    return &NewStripeReference<TStripeReference>;
}

void TvkStripe::AssignControls() {}

void TvkStripe::UnassignControls()
{
    SetNodeHandler(nullptr);
    FOnReceiveFocus = {};
    FOnLoseFocus = {};
    FOnStripeAlignment = {};
}

void TvkStripe::IncreaseHeightBy(int IncreaseBy)
{
    QWidget *Parent = parentWidget();
    // Touching the stripe's bottom edge counts as below it, so a block stacked
    // right under it moves too instead of being overlapped. On the court-form
    // paper a frame that stands for no page (one being bound before its page
    // is made, or one back in the pool) moves no page.
    auto *Paper = Parent ? qobject_cast<TvkCustomPaper *>(Parent->parentWidget()) : nullptr;
    if (Parent && !(Paper && Paper->viewport() == Parent && !FOnStripeAlignment))
        MoveControlsBelow(Parent, y() + height(), IncreaseBy, this);
    resize(width(), height() + IncreaseBy);
    // A frame drawn round the stripe's controls keeps round them.
    FollowBottomEdge(this, IncreaseBy);
    if (auto *ParentStripe = qobject_cast<TvkStripe *>(Parent))
        ParentStripe->IncreaseHeightBy(IncreaseBy);
    else if (TOiletPaper *Paper = TOiletPaper::PaperOfStripeParent(Parent)) {
        Paper->AlignPaper();
        Paper->ForceRepairStripePosition();
    } else
        DoStripeAlignment();
}

void TvkStripe::DoEnter()
{
    if (FOnReceiveFocus)
        FOnReceiveFocus(this);
}

bool TvkStripe::EnteredByTheUser()
{
    return EntryByTheUser();
}

void TvkStripe::DoExit()
{
    if (FOnLoseFocus)
        FOnLoseFocus(this);
}

void TvkStripe::MoveControlsVerticallyFromPos(int Position, int Offset)
{
    MoveControlsBelow(this, Position, Offset);
}

void TvkStripe::IncludeParentsControl(QWidget *Control)
{
    QWidget *Parent = parentWidget();
    if (!Control || !Parent || Control->parentWidget() != Parent)
        return;
    const QPoint Place = mapFrom(Parent, Control->pos());
    const bool WasVisible = IsControlVisible(Control);
    Control->setObjectName(QString());
    Control->setParent(this);
    Control->move(Place);
    // Reparenting hides a widget; the control keeps its own visibility.
    if (WasVisible)
        Control->show();
}

int TvkStripe::NextBreakpoint(int From, int MaxHeight) const
{
    int Result = 0;
    for (int Breakpoint : FBreakpointsList) {
        if (Breakpoint <= From)
            continue;
        if (Breakpoint > From + MaxHeight)
            break;
        Result = Breakpoint;
    }
    return Result;
}

int TvkStripe::GetPrintHeight() const
{
    return height() + (FAlignWithMargins ? FMargins.Top + FMargins.Bottom : 0);
}

void TvkStripe::DrawFromTo(QPainter &Canvas, int X, int Y, int From, int Till)
{
    // Recorded, not rasterised: the band stays vector text on paper.
    QPicture Band;
    {
        QPainter BandPainter(&Band);
        BandPainter.setClipRect(0, 0, width(), Till - From);
        DoPrintTo(BandPainter, 0, -From);
        if (IsControlVisible(this))
            PrintBandFrame(BandPainter, Till - From);
    }
    Canvas.drawPicture(X, Y, Band);
}

void TvkStripe::DoPrintTo(QPainter &Painter, int X, int Y)
{
    PrintChildControls(this, Painter, X, Y);
}

void TvkStripe::FillBreakpointsList()
{
    FBreakpointsList.clear();
    CollectBreakpoints(
        this, 0, [this](int Value) { AddBreakpoint(Value); },
        [this](QWidget *Child, int Top) {
            auto *Nested = qobject_cast<TvkStripe *>(Child);
            if (!Nested)
                return false;
            Nested->FillBreakpointsList();
            AddBreakpoints(Nested->FBreakpointsList, Top);
            return true;
        });
    if (FPrintSettings->GetMightBreakAfter())
        AddBreakpoint(height());
}

void TvkStripe::AddBreakpoint(int Value)
{
    const auto It = std::lower_bound(FBreakpointsList.begin(), FBreakpointsList.end(), Value);
    if (It == FBreakpointsList.end() || *It != Value)
        FBreakpointsList.insert(It, Value);
}

void TvkStripe::AddBreakpoints(const QList<int> &List, int Offset)
{
    for (int Value : List)
        AddBreakpoint(Value + Offset);
}

// --- TStripeReference

TStripeReference::TStripeReference(TStripeReferenceObjectList *StripeReferenceObjectList)
    : FStripeReferenceObjectList(StripeReferenceObjectList)
{
}

TStripeReference::~TStripeReference()
{
    destroying();
}

void TStripeReference::SetNodeHandler(IvkXMLHandlerComponent *Value)
{
    if (Value != FNodeHandler.Get())
        FNodeHandler.Set(*this, Value);
}

void TStripeReference::notification(vk::Component *AComponent, Operation AOperation)
{
    vk::Component::notification(AComponent, AOperation);
    if (AOperation == Operation::Remove)
        FNodeHandler.Forget(AComponent);
}

void TStripeReference::GetFrameSize(const TvkStripe *Stripe, QSize &Size) const
{
    if (!Stripe) {
        Size = QSize();
        return;
    }
    int Width = Stripe->width();
    int Height = Stripe->height();
    if (Stripe->GetAlignWithMargins()) {
        const TMargins &M = Stripe->GetMargins();
        Width += M.Left + M.Right;
        Height += M.Top + M.Bottom;
    }
    Size = QSize(Width, Height);
}

void TStripeReference::SetStripe(TvkStripe *Value)
{
    if (Value == FStripe)
        return;
    FStripe = Value;
    HookStripeAlignment();
}

void TStripeReference::BackupStripe()
{
    if (!FStripe)
        return;
    SetNodeHandler(FStripe->GetNodeHandler());
    GetFrameSize(FStripe, FSize);
    FMargins = FStripe->GetMargins();
    FAlignWithMargins = FStripe->GetAlignWithMargins();
}

void TStripeReference::RestoreStripe()
{
    if (!FStripe)
        return;
    RestoreStripeTo(FStripe);
    HookStripeAlignment();
}

void TStripeReference::RestoreStripeTo(TvkStripe *ToStripe)
{
    if (!ToStripe)
        return;
    ToStripe->SetMargins(FMargins);
    ToStripe->SetAlignWithMargins(FAlignWithMargins);
    ToStripe->SetNodeHandler(FNodeHandler.Get());
}

QSize TStripeReference::GetSize() const
{
    if (!FStripe)
        return FSize;
    QSize Size;
    GetFrameSize(FStripe, Size);
    return Size;
}

void TStripeReference::SetStripeClass(TvkStripeClass Value)
{
    if (FStripeClass)
        throw vk::Exception(QString::fromUtf16(SStripeClassChangeNotAllowed));
    FStripeClass = Value;
}

void TStripeReference::SetOnStripeAlignment(const TNotifyEvent &Value)
{
    FOnStripeAlignment = Value;
    HookStripeAlignment();
}

void TStripeReference::HookStripeAlignment()
{
    if (FStripe)
        FStripe->SetOnStripeAlignment(FOnStripeAlignment);
}

void TStripeReference::DisplayStripe(const QPoint &DisplayPosition)
{
    if (!FStripe)
        return;
    const int Top = DisplayPosition.y() + (FStripe->GetAlignWithMargins() ? FStripe->GetMargins().Top : 0);
    FStripe->setGeometry(DisplayPosition.x(), Top, FStripe->width(), FStripe->height());
    if (FStripe->parentWidget())
        FStripe->show();
}

// --- TStripeReferenceObjectList

TStripeReferenceObjectList::TStripeReferenceObjectList() = default;

TStripeReferenceObjectList::TStripeReferenceObjectList(bool OwnsObjects) : FOwnsObjects(OwnsObjects) {}

TStripeReferenceObjectList::~TStripeReferenceObjectList()
{
    // Derived lists empty themselves first, while their notification still stands.
    Clear();
}

int TStripeReferenceObjectList::Add(TStripeReference *Item)
{
    FItems.append(Item);
    const int Index = Count() - 1;
    Notify(Item, lnAdded);
    return Index;
}

void TStripeReferenceObjectList::Insert(int Index, TStripeReference *Item)
{
    FItems.insert(std::clamp(Index, 0, Count()), Item);
    Notify(Item, lnAdded);
}

void TStripeReferenceObjectList::Delete(int Index)
{
    TStripeReference *Item = FItems.takeAt(Index);
    Notify(Item, lnDeleted);
}

int TStripeReferenceObjectList::Remove(TStripeReference *Item)
{
    const int Index = IndexOf(Item);
    if (Index >= 0)
        Delete(Index);
    return Index;
}

TStripeReference *TStripeReferenceObjectList::Extract(TStripeReference *Item)
{
    const int Index = IndexOf(Item);
    if (Index < 0)
        return nullptr;
    FItems.removeAt(Index);
    Notify(Item, lnExtracted);
    return Item;
}

void TStripeReferenceObjectList::Clear()
{
    while (!FItems.isEmpty())
        Delete(Count() - 1);
}

void TStripeReferenceObjectList::Sort()
{
    SortItems(&CompareReferencePositions);
}

void TStripeReferenceObjectList::Sort(TComparer AComparer)
{
    SortItems(AComparer ? AComparer : &CompareReferencePositions);
}

void TStripeReferenceObjectList::SortItems(TComparer AComparer)
{
    // Stable, so references of equal height-less positions keep their order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [AComparer](const TStripeReference *L, const TStripeReference *R) { return AComparer(L, R) < 0; });
}

int TStripeReferenceObjectList::BinarySearchIndexOf(const TStripeReference *Item) const
{
    if (!Item)
        return -1;
    const int Y = Item->GetPosition().y();
    const auto First = std::lower_bound(FItems.begin(), FItems.end(), Y, [](const TStripeReference *R, int Value) {
        return R && R->GetPosition().y() < Value;
    });
    // References of the same Y (empty pages) share a place: find the very one.
    for (auto It = First; It != FItems.end() && *It && (*It)->GetPosition().y() == Y; ++It)
        if (*It == Item)
            return static_cast<int>(It - FItems.begin());
    return -1;
}

int TStripeReferenceObjectList::CompareReferencePositions(const TStripeReference *Left, const TStripeReference *Right)
{
    if (!Left || !Right)
        return (Left ? -1 : 0) + (Right ? 1 : 0);
    const int L = Left->GetPosition().y();
    const int R = Right->GetPosition().y();
    return L < R ? -1 : (L > R ? 1 : 0);
}

void TStripeReferenceObjectList::Notify(TStripeReference *Item, TListNotification Action)
{
    if (Action == lnDeleted && FOwnsObjects)
        delete Item;
}
