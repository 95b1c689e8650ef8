/*
 * Registers the panel's print method with a printable, so that printing it prints its child
 * controls.
 */
#include "Uvk4Panel.h"

#include "Uvk4ComponentPrinter.h"

#include <QPainter>

TvkPanel::TvkPanel(QWidget *Parent) : QWidget(Parent)
{
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkPanel::DoPrintTo));
}

void TvkPanel::DoPrintTo(QPainter &Painter, int X, int Y)
{
    PrintChildControls(this, Painter, X, Y);
}
