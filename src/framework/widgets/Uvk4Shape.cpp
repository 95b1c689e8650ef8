/*
 * Prints a shape by painting it through a painter moved to the target position.
 */
#include "Uvk4Shape.h"

#include "Uvk4Common.h"
#include "Uvk4ComponentPrinter.h"

#include <QPainter>

vkShape::vkShape(QWidget *Parent) : TShape(Parent)
{
    SetBrushClear(true);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &vkShape::DoPrintTo));
}

void vkShape::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    if (FFillsParent && parentWidget())
        setGeometry(parentWidget()->rect());
    const int ScreenHeight = height();
    // A shape of height 1 is painted at height 2 and then set back to 1, so the change lasts only
    // for the printing.
    if (ScreenHeight == 1)
        resize(width(), 2);
    {
        TPainterStateSaver Saver(Painter);
        Painter.translate(X, Y);
        PaintShape(Painter);
    }
    if (ScreenHeight == 1)
        resize(width(), ScreenHeight);
}
