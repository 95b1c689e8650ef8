#pragma once

// A printable line or frame: a shape with a clear face whose pen draws inside
// its frame. A one-pixel line prints two pixels high so that it shows on paper.

#include "VclShape.h"

class TPrintable;

class vkShape : public TShape
{
public:
    explicit vkShape(QWidget *Parent = nullptr);

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    void DoPrintTo(QPainter &Painter, int X, int Y);

private:
    TPrintable *FPrintSettings = nullptr;
};
