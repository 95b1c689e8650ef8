#pragma once

// Pages a paper down from where it stands to its end as a user scrolling
// through it would (Page Down, which the document windows act on when the key
// is released), so that every stripe on the way is shown and bound once.

#include <functional>

class QAbstractScrollArea;
class QWidget;

// Called before the first step and after every step with the paper's
// viewport, while the stripes in view are bound.
using TPagingStep = std::function<void(QWidget *Viewport)>;

// The number of steps taken until the paper stopped scrolling.
// Paper: the court-form paper or the contract-template and founding papers.
int PageDownToEnd(QAbstractScrollArea &Paper, const TPagingStep &Step = {});
