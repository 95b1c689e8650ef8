#pragma once

// A rectangle shape: a brush-filled face inside a pen outline, either of which
// may be clear. The papers build their sheet, border and shadows from it.

#include "framework/model/Uvk4Intf.h"

#include <QWidget>

class TShape : public QWidget
{
    Q_OBJECT
public:
    explicit TShape(QWidget *Parent = nullptr);

    TColor GetBrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor Value);
    bool GetBrushClear() const { return FBrushClear; }
    void SetBrushClear(bool Value);
    TColor GetPenColor() const { return FPenColor; }
    void SetPenColor(TColor Value);
    bool GetPenClear() const { return FPenClear; }
    void SetPenClear(bool Value);
    int GetPenWidth() const { return FPenWidth; }
    void SetPenWidth(int Value);
    // Rounds the corners with this radius (0: square corners).
    int GetCornerRadius() const { return FCornerRadius; }
    void SetCornerRadius(int Value);

    // Draws the shape with its top-left corner at the painter's origin.
    void PaintShape(QPainter &Painter) const;
    // The square outline alone, as PaintShape draws it, round a W x H rectangle.
    void PaintOutline(QPainter &Painter, int W, int H) const;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TColor FBrushColor = 0xFFFFFF;
    bool FBrushClear = false;
    TColor FPenColor = 0x000000;
    bool FPenClear = false;
    int FPenWidth = 1;
    int FCornerRadius = 0;
};
