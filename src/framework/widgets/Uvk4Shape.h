#pragma once

// A printable line or frame: a shape with a clear face whose pen draws inside
// its frame. A one-pixel line prints two pixels high so that it shows on paper.

#include "RectShape.h"

class TPrintable;

class vkShape : public TShape
{
public:
    explicit vkShape(QWidget *Parent = nullptr);

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    void DoPrintTo(QPainter &Painter, int X, int Y);
    // A frame round its whole parent: it takes the parent's size when it
    // prints, since a parent resized while hidden (a page laid out only for
    // the printer) has not told its children yet.
    void SetFillsParent(bool Value) { FFillsParent = Value; }

private:
    TPrintable *FPrintSettings = nullptr;
    bool FFillsParent = false;
};
