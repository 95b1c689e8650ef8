#include "Uvk4Panel.h"

#include "Uvk4ComponentPrinter.h"

#include <QPainter>

TvkPanel::TvkPanel(QWidget *Parent) : QWidget(Parent)
{
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkPanel::DoPrintTo));
}

void TvkPanel::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    for (QObject *Child : children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        if (!Control || Control->isWindow())
            continue;
        if (IPrintable *Printable = SupportsPrintable(Control))
            Printable->PrintTo(Painter, Control->x(), Control->y());
    }
}
