/*
 * Paints a rectangle with an optional fill and outline, square or rounded. The setters store a
 * value and ask for a repaint only when it changes. A paint event goes to PaintShape, which takes
 * any painter and picks the way by the corner radius: above 0 it strokes an antialiased frame,
 * otherwise it fills whole pixels and leaves the edge to PaintOutline.
 */
#include "RectShape.h"

#include "Uvk4Common.h"

#include <QPainter>

TShape::TShape(QWidget *Parent) : QWidget(Parent)
{
    // Mouse clicks reach what lies under a shape, as under a painted figure.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetBrushColor(TColor Value)
{
    if (Value != FBrushColor) {
        FBrushColor = Value;
        update();
    }
}

void TShape::SetBrushClear(bool Value)
{
    if (Value != FBrushClear) {
        FBrushClear = Value;
        update();
    }
}

void TShape::SetPenColor(TColor Value)
{
    if (Value != FPenColor) {
        FPenColor = Value;
        update();
    }
}

void TShape::SetPenClear(bool Value)
{
    if (Value != FPenClear) {
        FPenClear = Value;
        update();
    }
}

void TShape::SetPenWidth(int Value)
{
    if (Value != FPenWidth) {
        FPenWidth = Value;
        update();
    }
}

void TShape::SetCornerRadius(int Value)
{
    if (Value != FCornerRadius) {
        FCornerRadius = Value;
        update();
    }
}

void TShape::PaintShape(QPainter &Painter) const
{
    const int W = width();
    const int H = height();
    if (FCornerRadius > 0) {
        // A rounded frame is stroked: its pen lies inside the bounds too.
        const double Inset = FPenClear ? 0.0 : FPenWidth / 2.0;
        // A stroke is centred on its path: with a pen of 4 and a width of 100 the frame runs from
        // 2 to 98, and the ink covers 0 to 100.
        const QRectF Frame = QRectF(0, 0, W, H).adjusted(Inset, Inset, -Inset, -Inset);
        Painter.save();
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.setBrush(FBrushClear ? QBrush(Qt::NoBrush) : QBrush(ColorToQColor(FBrushColor)));
        Painter.setPen(FPenClear || FPenWidth <= 0 ? QPen(Qt::NoPen) : QPen(ColorToQColor(FPenColor), FPenWidth));
        Painter.drawRoundedRect(Frame, FCornerRadius, FCornerRadius);
        Painter.restore();
        return;
    }
    // The face fills the whole bounds, so the outline has to be painted after it.
    if (!FBrushClear)
        Painter.fillRect(0, 0, W, H, ColorToQColor(FBrushColor));
    PaintOutline(Painter, W, H);
}

void TShape::PaintOutline(QPainter &Painter, int W, int H) const
{
    if (FPenClear || FPenWidth <= 0)
        return;
    // The outline lies inside the shape's bounds, FPenWidth pixels thick.
    const QColor Pen = ColorToQColor(FPenColor);
    // Each pass paints a ring one pixel thick, a step further in, and stops once no pixels are
    // left inside: a 5 x 5 shape takes three rings at most, however wide the pen.
    for (int I = 0; I < FPenWidth && 2 * I < W && 2 * I < H; ++I) {
        Painter.fillRect(I, I, W - 2 * I, 1, Pen);
        Painter.fillRect(I, H - 1 - I, W - 2 * I, 1, Pen);
        Painter.fillRect(I, I, 1, H - 2 * I, Pen);
        Painter.fillRect(W - 1 - I, I, 1, H - 2 * I, Pen);
    }
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    PaintShape(Painter);
}
