#include "ScreenTabOrder.h"

#include <QHash>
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

// The stops under Container as they follow each other in the focus chain,
// which keeps the order they were made in: the chain is only ever relinked
// with these stops in that order.
void CollectStopsAsMade(QWidget *Container, QList<QWidget *> &Stops)
{
    QList<QWidget *> Found;
    CollectStops(Container, Found);
    QHash<const QWidget *, int> Place;
    int I = 0;
    for (QWidget *W = Container->nextInFocusChain(); W && W != Container; W = W->nextInFocusChain())
        Place.insert(W, I++);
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

} // namespace vk
