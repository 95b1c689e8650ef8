#pragma once

// A printable container without frame or caption, in its parent's colour; it
// prints the printable controls on it at their places and draws nothing itself.

#include "Uvk4Common.h"

#include <QWidget>

class TPrintable;

class TvkPanel : public QWidget
{
public:
    explicit TvkPanel(QWidget *Parent = nullptr);

    TPrintable *GetPrintSettings() const { return FPrintSettings; }
    void DoPrintTo(QPainter &Painter, int X, int Y);

private:
    TPrintable *FPrintSettings = nullptr;
};
