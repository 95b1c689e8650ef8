#include "Uvk4ComponentPrinter.h"

#include "Uvk4Common.h"

#include <QPainter>
#include <QWidget>

#include <optional>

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

namespace {

// The child widgets that lie on Container's surface (not windows of their own).
QList<QWidget *> ChildControls(QWidget *Container)
{
    QList<QWidget *> Result;
    for (QObject *Child : Container->children()) {
        auto *Control = qobject_cast<QWidget *>(Child);
        if (Control && !Control->isWindow())
            Result.append(Control);
    }
    return Result;
}

void PrintControlsOn(QWidget *Container, QPainter &Painter)
{
    // A page prints one band of a stripe: what lies wholly outside it is not
    // drawn at all, so the sheet holds no hidden text (a search or a copy of
    // the paper would find words of other pages).
    const std::optional<QRectF> Band = Painter.hasClipping() ? std::optional(Painter.clipBoundingRect()) : std::nullopt;
    for (QWidget *Control : ChildControls(Container)) {
        if (Band && !Band->intersects(QRectF(Control->geometry())))
            continue;
        if (IPrintable *Printable = SupportsPrintable(Control)) {
            Printable->PrintTo(Painter, Control->x(), Control->y());
        } else if (IsControlVisible(Control)) {
            TPainterStateSaver Saver(Painter);
            Painter.translate(Control->x(), Control->y());
            PrintControlsOn(Control, Painter);
        }
    }
}

} // namespace

void PrintChildControls(QWidget *Container, QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(Container))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    PrintControlsOn(Container, Painter);
}

void CollectBreakpoints(QWidget *Container, int Offset, const std::function<void(int)> &Add,
                        const std::function<bool(QWidget *Child, int Top)> &Nested)
{
    for (QWidget *Control : ChildControls(Container)) {
        if (!IsControlVisible(Control))
            continue;
        const int Top = Offset + Control->y();
        if (IPrintable *Printable = SupportsPrintable(Control)) {
            if (Printable->GetMightBreakAfter())
                Add(Top + Control->height());
            if (Printable->GetMightBreakBefore())
                Add(Top - 1);
        }
        if (!Nested || !Nested(Control, Top))
            CollectBreakpoints(Control, Top, Add, Nested);
    }
}
