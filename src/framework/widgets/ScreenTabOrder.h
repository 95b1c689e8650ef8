#pragma once

// Tab by where the fields stand. Qt's focus chain is the order in which the
// widgets were made, and a document's frames are not made in the order they
// stand: a frame that adds rows to the frame it extends makes them after the
// rows below, rows are inserted and removed, sub-frames are shown where a
// choice asks for them, and pooled pages are reused wherever the paper needs
// them. The stops are put into the chain in the order the user reads them.

#include <QList>

#include <functional>

class QAbstractScrollArea;
class QWidget;

namespace vk {

// The widgets under Root that Tab stops at, in screen order: the children of
// each widget row by row from the top, left to right within a row, a
// container's stops together in its place (in their own order where the
// container keeps it). A widget that takes the focus by
// Tab is one stop whatever it holds; hidden widgets and separate windows are
// left out.
QList<QWidget *> TabStopsInScreenOrder(QWidget *Root);

// Tab goes through Container's stops in the order they were made rather
// than row by row: for a frame whose lists stand side by side as columns and
// are read one after the other.
void KeepTabOrderAsMade(QWidget *Container);

// Links the stops under Root one after another in their window's focus
// chain, from where the first of them stands.
void ChainTabStopsInScreenOrder(QWidget *Root);

// The stop under Root that Tab (Forward) or Shift+Tab reaches from From, in
// the order TabStopsInScreenOrder gives, passing over stops that are
// disabled; nil when From is the last (first) of them. From is a stop under
// Root or lies in one (a field is found from the part of it that has the
// focus); any other widget under Root counts where it stands. Only the
// branches From lies in are sorted, not all that Root holds: a Tab in a long
// list costs the same as in a short one.
QWidget *NextTabStop(QWidget *Root, QWidget *From, bool Forward);
// The first (Forward) or last stop under Root that is enabled; nil when none.
// Root itself may be hidden: what would show with it counts.
QWidget *FirstTabStop(QWidget *Root, bool Forward);

// Tab and Shift+Tab on a paper of stripes go over every field of every
// stripe in the order they stand, whether the paper shows the stripe at the
// moment or not: a stripe that is not shown comes into view as a user's
// scrolling would bring it. The walk goes on from the focused field's stripe,
// stripe by stripe, so a Tab costs the same in a long document as in a short
// one. Past the paper's last (first) field the focus leaves the paper along
// its window's focus chain; coming into the paper by Tab from outside it
// lands on the paper's first field, by Shift+Tab on its last.
class TStripeTabWalk
{
public:
    // The focus came to Widget, on the paper, by Tab (Forward) or Shift+Tab
    // from Before. When Before lies outside the paper the focus goes on to the
    // paper's first (last) field; true when it was moved on.
    bool TabEntered(QWidget *Widget, QWidget *Before, bool Forward);
    // Gives the keyboard to Field, a field on the paper, its stripe shown
    // where the paper hides it; to the paper's first field instead when Field
    // is nil, disabled, hidden in its stripe or stands in none of the paper's
    // stripes. The field given it, nil when the paper has none.
    QWidget *FocusField(QWidget *Field);

protected:
    virtual ~TStripeTabWalk() = default;

    // From the focus on the paper to its next (previous) field; false when
    // there is none and the focus is to leave the paper.
    bool TabOnPaper(bool Forward);
    // Leaves the paper through WindowChain, the window's own Tab; the paper
    // itself is no stop on the way out.
    bool LeavePaper(const std::function<bool()> &WindowChain);

    virtual QAbstractScrollArea *WalkedPaper() = 0;
    virtual int StripeCount() const = 0;
    // The stripe of the paper that holds Widget; -1 when none does.
    virtual int StripeIndexOf(const QWidget *Widget) const = 0;
    // Stripe Index as it stands, with its fields; a paper that keeps no frame
    // for it brings it near the view (from above when Forward) to make one.
    // Nil when it has none.
    virtual QWidget *ReadyStripe(int Index, bool Forward) = 0;
    // Shows the stripe that holds Stop where the paper has hidden it,
    // scrolled in from above when Forward, from below otherwise.
    virtual void ShowStripeOf(QWidget *Stop, bool Forward) = 0;

private:
    QWidget *NextStop(QWidget *From, bool Forward);
    void FocusStop(QWidget *Stop, bool Forward);

    bool FWalking = false; // while the walk itself moves the focus
};

} // namespace vk
