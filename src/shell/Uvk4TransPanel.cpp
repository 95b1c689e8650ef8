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
    if (isHidden())
        return;
    Painter.save();
    struct TRestore
    {
        QPainter &P;
        ~TRestore() { P.restore(); }
    } restore{Painter};
    Painter.translate(X, Y);
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (IPrintable *printable = SupportsPrintable(child))
            printable->PrintTo(Painter, child->x(), child->y());
    }
}
