#include "ScreenTabOrder.h"

#include "EventGuard.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QScopedValueRollback>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace vk {

namespace {

const char *const CAsMadeProperty = "vkTabOrderAsMade";

bool IsTabStop(const QWidget *Widget)
{
    // Qt passes over a widget whose focus goes to a proxy: the proxy is the stop.
    return (Widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !Widget->focusProxy();
}

struct TPlaced
{
    QWidget *Widget;
    QRect Rect;
    QList<QWidget *> Stops; // the widget itself, or what it holds in order
};

// Siblings in reading order. A row starts with the topmost widget left; what
// begins in the upper half of that widget stands in its row (a label, an edit
// and a check box a few pixels apart are one row).
void SortIntoRows(QList<TPlaced> &Placed)
{
    std::stable_sort(Placed.begin(), Placed.end(), [](const TPlaced &A, const TPlaced &B) {
        return A.Rect.top() != B.Rect.top() ? A.Rect.top() < B.Rect.top() : A.Rect.left() < B.Rect.left();
    });
    for (qsizetype First = 0; First < Placed.size();) {
        const QRect &Starter = Placed.at(First).Rect;
        const int RowLimit = Starter.top() + std::max(Starter.height(), 1) / 2;
        qsizetype End = First + 1;
        while (End < Placed.size() && Placed.at(End).Rect.top() < RowLimit)
            ++End;
        std::stable_sort(Placed.begin() + First, Placed.begin() + End,
                         [](const TPlaced &A, const TPlaced &B) { return A.Rect.left() < B.Rect.left(); });
        First = End;
    }
}

void CollectStops(QWidget *Parent, QList<QWidget *> &Stops);

bool KeepsOrderAsMade(const QWidget *Widget)
{
    return Widget->property(CAsMadeProperty).toBool();
}

// The stops under Container as they follow each other in the focus chain,
// which keeps the order they were made in: the chain is only ever relinked
// with these stops in that order.
void CollectStopsAsMade(QWidget *Container, QList<QWidget *> &Stops)
{
    QList<QWidget *> Found;
    CollectStops(Container, Found);
    const QSet<const QWidget *> Wanted(Found.cbegin(), Found.cend());
    QHash<const QWidget *, int> Place;
    int I = 0;
    // They were made after the container: the chain is read only as far as
    // the last of them, not round the whole window.
    for (QWidget *W = Container->nextInFocusChain(); W && W != Container && Place.size() < Found.size();
         W = W->nextInFocusChain()) {
        if (Wanted.contains(W))
            Place.insert(W, I);
        ++I;
    }
    std::stable_sort(Found.begin(), Found.end(), [&](const QWidget *A, const QWidget *B) {
        return Place.value(A, std::numeric_limits<int>::max()) < Place.value(B, std::numeric_limits<int>::max());
    });
    Stops += Found;
}

void CollectStops(QWidget *Parent, QList<QWidget *> &Stops)
{
    QList<TPlaced> Placed;
    for (QObject *Object : Parent->children()) {
        auto *Child = qobject_cast<QWidget *>(Object);
        if (!Child || Child->isWindow() || Child->isHidden())
            continue;
        TPlaced Item{Child, Child->geometry(), {}};
        if (IsTabStop(Child))
            Item.Stops.append(Child);
        else if (Child->property(CAsMadeProperty).toBool())
            CollectStopsAsMade(Child, Item.Stops);
        else
            CollectStops(Child, Item.Stops);
        // Labels, shapes and empty panels take no part in making the rows.
        if (!Item.Stops.isEmpty())
            Placed.append(std::move(Item));
    }
    SortIntoRows(Placed);
    for (const TPlaced &Item : std::as_const(Placed))
        Stops += Item.Stops;
}

// Whether Widget is a stop or holds one, as CollectStops would find it.
bool HoldsStop(const QWidget *Widget)
{
    if (IsTabStop(Widget))
        return true;
    for (const QObject *Object : Widget->children()) {
        const auto *Child = qobject_cast<const QWidget *>(Object);
        if (Child && !Child->isWindow() && !Child->isHidden() && HoldsStop(Child))
            return true;
    }
    return false;
}

// The children of Parent that take part in its rows, in reading order; Also
// is placed among them wherever it stands, whatever it holds.
QList<QWidget *> ChildrenInReadingOrder(QWidget *Parent, const QWidget *Also = nullptr)
{
    QList<TPlaced> Placed;
    for (QObject *Object : Parent->children()) {
        auto *Child = qobject_cast<QWidget *>(Object);
        if (Child && (Child == Also || (!Child->isWindow() && !Child->isHidden() && HoldsStop(Child))))
            Placed.append(TPlaced{Child, Child->geometry(), {}});
    }
    SortIntoRows(Placed);
    QList<QWidget *> Result;
    Result.reserve(Placed.size());
    for (const TPlaced &Item : std::as_const(Placed))
        Result.append(Item.Widget);
    return Result;
}

QWidget *FocusableStop(QWidget *Stop)
{
    return Stop && Stop->isEnabled() ? Stop : nullptr;
}

// The first enabled one of Stops after (Forward) or before index From.
QWidget *NextInList(const QList<QWidget *> &Stops, qsizetype From, bool Forward)
{
    for (qsizetype I = From + (Forward ? 1 : -1); I >= 0 && I < Stops.size(); I += Forward ? 1 : -1)
        if (QWidget *Stop = FocusableStop(Stops.at(I)))
            return Stop;
    return nullptr;
}

QWidget *FirstStopOf(QWidget *Widget, bool Forward);

// The first (Forward) or last enabled stop among what Widget holds.
QWidget *FirstStopWithin(QWidget *Widget, bool Forward)
{
    if (KeepsOrderAsMade(Widget)) {
        QList<QWidget *> Stops;
        CollectStopsAsMade(Widget, Stops);
        return NextInList(Stops, Forward ? -1 : Stops.size(), Forward);
    }
    QList<QWidget *> Children = ChildrenInReadingOrder(Widget);
    if (!Forward)
        std::reverse(Children.begin(), Children.end());
    for (QWidget *Child : std::as_const(Children))
        if (QWidget *Stop = FirstStopOf(Child, Forward))
            return Stop;
    return nullptr;
}

// Widget itself when it is a stop, else the first (last) stop it holds.
QWidget *FirstStopOf(QWidget *Widget, bool Forward)
{
    return IsTabStop(Widget) ? FocusableStop(Widget) : FirstStopWithin(Widget, Forward);
}

} // namespace

QList<QWidget *> TabStopsInScreenOrder(QWidget *Root)
{
    QList<QWidget *> Stops;
    if (Root)
        CollectStops(Root, Stops);
    return Stops;
}

void KeepTabOrderAsMade(QWidget *Container)
{
    Container->setProperty(CAsMadeProperty, true);
}

void ChainTabStopsInScreenOrder(QWidget *Root)
{
    const QList<QWidget *> Stops = TabStopsInScreenOrder(Root);
    for (qsizetype I = 1; I < Stops.size(); ++I)
        QWidget::setTabOrder(Stops.at(I - 1), Stops.at(I));
}

QWidget *FirstTabStop(QWidget *Root, bool Forward)
{
    // Root is where the walk starts, not one of its stops.
    return Root ? FirstStopWithin(Root, Forward) : nullptr;
}

QWidget *NextTabStop(QWidget *Root, QWidget *From, bool Forward)
{
    if (!Root || !From || !Root->isAncestorOf(From))
        return nullptr;
    // The stop that holds From: a field is one stop whatever it is made of.
    QWidget *Here = From;
    for (QWidget *W = From; W && W != Root; W = W->parentWidget())
        if (IsTabStop(W))
            Here = W;
    // Under a container that keeps the order its stops were made in, the
    // walk goes by that order until it leaves the container.
    QWidget *AsMade = nullptr;
    for (QWidget *W = Here->parentWidget(); W && W != Root; W = W->parentWidget())
        if (KeepsOrderAsMade(W))
            AsMade = W;
    if (AsMade) {
        QList<QWidget *> Stops;
        CollectStopsAsMade(AsMade, Stops);
        if (const qsizetype I = Stops.indexOf(Here); I >= 0)
            if (QWidget *Stop = NextInList(Stops, I, Forward))
                return Stop;
        Here = AsMade;
    }
    // Up from where the focus is: the next branch beside each one that has a
    // stop, in reading order.
    while (Here != Root) {
        QWidget *Parent = Here->parentWidget();
        const QList<QWidget *> Siblings = ChildrenInReadingOrder(Parent, Here);
        const qsizetype At = Siblings.indexOf(Here);
        for (qsizetype I = At + (Forward ? 1 : -1); I >= 0 && I < Siblings.size(); I += Forward ? 1 : -1)
            if (QWidget *Stop = FirstStopOf(Siblings.at(I), Forward))
                return Stop;
        Here = Parent;
    }
    return nullptr;
}

// --- TStripeTabWalk

QWidget *TStripeTabWalk::NextStop(QWidget *From, bool Forward)
{
    int Index = From ? StripeIndexOf(From) : -1;
    if (Index >= 0) {
        if (QWidget *Stripe = ReadyStripe(Index, Forward))
            if (QWidget *Stop = NextTabStop(Stripe, From, Forward))
                return Stop;
    } else
        Index = Forward ? -1 : StripeCount();
    // Stripes without a field are passed over.
    for (int I = Index + (Forward ? 1 : -1); I >= 0 && I < StripeCount(); I += Forward ? 1 : -1)
        if (QWidget *Stripe = ReadyStripe(I, Forward))
            if (QWidget *Stop = FirstTabStop(Stripe, Forward))
                return Stop;
    return nullptr;
}

void TStripeTabWalk::FocusStop(QWidget *Stop, bool Forward)
{
    ShowStripeOf(Stop, Forward);
    // The paper scrolls the field into view as the focus reaches it.
    Stop->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool TStripeTabWalk::TabOnPaper(bool Forward)
{
    QAbstractScrollArea *Paper = WalkedPaper();
    QWidget *Focus = Paper->window()->focusWidget();
    QWidget *From = Focus && Paper->viewport()->isAncestorOf(Focus) ? Focus : nullptr;
    // From the paper itself Tab goes to its first field; Shift+Tab leaves it.
    // A control on the paper that stands in none of its stripes (one being
    // taken away) goes on along the window's chain, as before.
    if (From ? StripeIndexOf(From) < 0 : Focus != Paper || !Forward)
        return false;
    bool Moved = false;
    vk::guarded([&] {
        const QScopedValueRollback Walking(FWalking, true);
        if (QWidget *Stop = NextStop(From, Forward)) {
            FocusStop(Stop, Forward);
            Moved = true;
        }
    });
    return Moved;
}

bool TStripeTabWalk::LeavePaper(const std::function<bool()> &WindowChain)
{
    QAbstractScrollArea *Paper = WalkedPaper();
    // The window's chain goes on from the focused field: the fields now shown
    // stand in it in screen order, so no field of the paper comes after the
    // last one or before the first.
    vk::guarded([Paper] { ChainTabStopsInScreenOrder(Paper->viewport()); });
    const Qt::FocusPolicy Policy = Paper->focusPolicy();
    Paper->setFocusPolicy(Qt::NoFocus);
    const bool Result = WindowChain();
    Paper->setFocusPolicy(Policy);
    return Result;
}

bool TStripeTabWalk::TabEntered(QWidget *Widget, QWidget *Before, bool Forward)
{
    QAbstractScrollArea *Paper = WalkedPaper();
    if (FWalking || (Before && (Before == Paper || Paper->isAncestorOf(Before))))
        return false;
    const QScopedValueRollback Walking(FWalking, true);
    // The paper holds the focus, silently, while the stripe of the field to
    // come is brought near: the one that the window's chain chose may be
    // hidden or given back to the pool meanwhile.
    Paper->setFocus(Qt::NoFocusReason);
    vk::guarded([&] {
        if (QWidget *Stop = NextStop(nullptr, Forward))
            FocusStop(Stop, Forward);
        else
            Widget->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    });
    return true;
}

QWidget *TStripeTabWalk::FocusField(QWidget *Field)
{
    QWidget *Given = nullptr;
    vk::guarded([&] {
        const QScopedValueRollback Walking(FWalking, true);
        const int Index = Field ? StripeIndexOf(Field) : -1;
        QWidget *Stripe = Index >= 0 ? ReadyStripe(Index, true) : nullptr;
        QWidget *Stop = Stripe && Stripe->isAncestorOf(Field) && Field->isEnabled() && Field->isVisibleTo(Stripe)
                            ? Field
                            : NextStop(nullptr, true);
        if (!Stop)
            return;
        ShowStripeOf(Stop, true);
        Stop->setFocus(Qt::OtherFocusReason);
        Given = Stop;
    });
    return Given;
}

} // namespace vk
