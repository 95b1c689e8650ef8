#pragma once

// What the management, senior-executive, joint-representation and
// supervisory-board frames share: a repeat container laid out around its
// first row, binding it to a sequence, and a row's buttons kept above the
// frame it embeds.

#include "Uvk4LORepeatStripeContainer.h"

#include <QToolButton>

namespace lokit {

// A container at (X, Y) of Width holding FirstRow, with the delete question's noun.
inline TvkLORepeatStripeContainer *RowContainer(QWidget *Parent, int X, int Y, int Width, TvkLORepeatStripe *FirstRow,
                                                const QString &Naming)
{
    auto *Result = new TvkLORepeatStripeContainer(Parent);
    Result->setGeometry(X, Y, Width, FirstRow->height());
    FirstRow->resize(Width, FirstRow->height());
    FirstRow->setParent(Result);
    Result->SetRSWarningNaming(Naming);
    Result->SetFirstChild(FirstRow);
    Result->FitHeightToRows();
    return Result;
}

// The sequence first, then the handler that holds it.
inline void BindSequence(TvkLORepeatStripeContainer *Container, Uvk4LOXML::TLOSequence *Sequence,
                         IvkXMLHandlerComponent *Owner)
{
    if (!Owner || !Sequence)
        return;
    Container->SetNamedSequence(Sequence);
    Container->SetNodeHandler(Owner);
}

// The row's buttons stay clickable over a frame that reaches its top right.
inline void RaiseRowButtons(TvkLORepeatStripe *Row)
{
    Row->btnDelete->raise();
    Row->btnAdd->raise();
}

} // namespace lokit
