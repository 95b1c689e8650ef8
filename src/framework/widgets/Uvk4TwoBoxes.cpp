/*
 * Fixes the field at two columns and sizes it to them.
 */
#include "Uvk4TwoBoxes.h"

TvkTwoBoxes::TvkTwoBoxes(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(2);
    resize(GetColCount() * GetDefaultColWidth() + 1, height());
    ArrangeColumns();
}
