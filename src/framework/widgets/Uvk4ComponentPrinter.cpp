#include "Uvk4ComponentPrinter.h"

#include "Uvk4Common.h"

#include <QPainter>
#include <QWidget>

TPrintable::TPrintable(QObject *Owner, const TPrintMethod &PrintMethod) : QObject(Owner), FPrintMethod(PrintMethod)
{
    setObjectName(QString::fromUtf16(SPrintSettingsName));
}

void TPrintable::PrintTo(QPainter &Painter, int X, int Y)
{
    if (FPrintMethod && FPrintable)
        FPrintMethod(Painter, X, Y);
}

IPrintable *SupportsPrintable(QObject *Object)
{
    if (!Object)
        return nullptr;
    if (auto *Printable = dynamic_cast<IPrintable *>(Object))
        return Printable;
    return Object->findChild<TPrintable *>(QString::fromUtf16(SPrintSettingsName), Qt::FindDirectChildrenOnly);
}

void PrintChildControls(QWidget *Container, QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(Container))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    for (QObject *Child : Container->children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        if (!Control || Control->isWindow())
            continue;
        if (IPrintable *Printable = SupportsPrintable(Control))
            Printable->PrintTo(Painter, Control->x(), Control->y());
    }
}
