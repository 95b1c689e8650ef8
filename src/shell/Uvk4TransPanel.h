#pragma once

// A container without a background of its own: what lies behind it shows
// through. Printed, it prints each printable child at the child's position.

#include <QWidget>

class QPainter;
class TPrintable;

class TvkTransPanel : public QWidget
{
public:
    explicit TvkTransPanel(QWidget *AOwner = nullptr);

    TPrintable *PrintSettings() const { return FPrintSettings; }

    // Prints the panel with its top-left corner at (X, Y); nothing while hidden.
    void DoPrintTo(QPainter &Painter, int X, int Y);

protected:
    void paintEvent(QPaintEvent *Event) override; // erases nothing

private:
    TPrintable *FPrintSettings = nullptr;
};
