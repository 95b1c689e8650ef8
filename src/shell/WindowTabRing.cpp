#include "WindowTabRing.h"

#include <QWidget>

namespace vk {

namespace {

bool Within(const QWidget *Part, const QWidget *W)
{
    return W && (W == Part || Part->isAncestorOf(W));
}

QWidget *DeepestFocusProxy(QWidget *W)
{
    QWidget *Proxy = W->focusProxy();
    while (Proxy && Proxy->focusProxy())
        Proxy = Proxy->focusProxy();
    return Proxy;
}

// What takes the focus when W is given it.
QWidget *FocusTarget(QWidget *W)
{
    QWidget *Proxy = DeepestFocusProxy(W);
    return Proxy ? Proxy : W;
}

QWidget *Step(QWidget *W, bool Next)
{
    return Next ? W->nextInFocusChain() : W->previousInFocusChain();
}

// The nearest widget Qt's own walk would give the focus to from From.
QWidget *ChainNeighbour(const QWidget *Window, QWidget *From, bool Next)
{
    for (QWidget *W = Step(From, Next); W && W != From; W = Step(W, Next))
        if (TakesTabFocus(Window, From, W, Next))
            return W;
    return nullptr;
}

} // namespace

bool TakesTabFocus(const QWidget *Window, const QWidget *From, QWidget *W, bool Next)
{
    if (W->isWindow() || W->window() != Window)
        return false;
    QWidget *Proxy = DeepestFocusProxy(W);
    const QWidget *Target = Proxy ? Proxy : W;
    if (!Target->isEnabled() || (Target->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        return false;
    // A compound widget is entered through its proxy once, in either direction.
    if (Proxy && (Next ? Proxy->isAncestorOf(W) : W->isAncestorOf(Proxy)))
        return false;
    // A proxy that is hidden (the tab bar of a tab widget showing one page)
    // would take a focus nobody sees.
    return W->isEnabled() && W->isVisibleTo(Window) && Target->isVisibleTo(Window) && (!Proxy || Proxy != From);
}

QWidget *PartEntry(const QWidget *Window, QWidget *Part, bool Next)
{
    if (!Part || !Part->isVisibleTo(Window))
        return nullptr;
    // Widgets inside a part stand anywhere in the window's chain (those made
    // later come last), so the part's own order is its chain order from the
    // part itself: by Tab the first of them, by Shift+Tab the last.
    // A scroll area's viewport stands for the area itself: it is no stop inside it.
    for (QWidget *W = Step(Part, Next); W && W != Part; W = Step(W, Next)) {
        if (!Part->isAncestorOf(W) || !TakesTabFocus(Window, nullptr, W, Next))
            continue;
        QWidget *Target = FocusTarget(W);
        if (Target != Part && Part->isAncestorOf(Target))
            return Target;
    }
    return TakesTabFocus(Window, nullptr, Part, Next) ? FocusTarget(Part) : nullptr;
}

bool FocusNextInParts(QWidget *Window, const QList<QWidget *> &Parts, bool Next)
{
    QWidget *From = Window->focusWidget();
    const int Count = int(Parts.size());
    int Current = -1;
    for (int I = 0; I < Count && Current < 0; ++I)
        if (Parts.at(I) && Parts.at(I)->isVisibleTo(Window) && Within(Parts.at(I), From))
            Current = I;

    const Qt::FocusReason Reason = Next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (Current >= 0) {
        QWidget *Part = Parts.at(Current);
        QWidget *To = nullptr;
        if (From != Part) {
            // Within a part the window's chain decides, as the part links it;
            // a step that would leave the part, or land on the part's own
            // widget, goes to the next part instead.
            QWidget *Neighbour = ChainNeighbour(Window, From, Next);
            QWidget *Target = Neighbour ? FocusTarget(Neighbour) : nullptr;
            if (Target != Part && Within(Part, Target))
                To = Target;
        } else if (Next) {
            // The part itself has the focus (a paper, as after a document was
            // opened or a click where no field stands): Tab goes on inside it.
            To = PartEntry(Window, Part, true);
            if (To == Part)
                To = nullptr;
        }
        if (To) {
            To->setFocus(Reason);
            return true;
        }
    }
    for (int K = 1; K <= Count; ++K) {
        const int Index = Current < 0 ? (Next ? K - 1 : Count - K) : ((Current + (Next ? K : -K)) % Count + Count) % Count;
        if (QWidget *Entry = PartEntry(Window, Parts.at(Index), Next)) {
            Entry->setFocus(Reason);
            return true;
        }
    }
    return false;
}

} // namespace vk
