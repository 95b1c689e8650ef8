#include "Uvk4ComponentPrinter.h"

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
