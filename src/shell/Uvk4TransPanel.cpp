/*
 * Draws nothing of its own and hands printing to the shared print helpers: TPrintable gets
 * DoPrintTo as its print method, which passes the panel to PrintChildControls.
 */
#include "Uvk4TransPanel.h"

#include "framework/widgets/Uvk4ComponentPrinter.h"

#include <QPainter>

TvkTransPanel::TvkTransPanel(QWidget *AOwner) : QWidget(AOwner)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkTransPanel::DoPrintTo));
}

void TvkTransPanel::paintEvent(QPaintEvent *) {}

void TvkTransPanel::DoPrintTo(QPainter &Painter, int X, int Y)
{
    PrintChildControls(this, Painter, X, Y);
}
