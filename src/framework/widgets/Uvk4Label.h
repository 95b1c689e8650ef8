#pragma once

// A printable label: "Arial" 16 pixels, black, its text shown as it is (an
// ampersand marks no accelerator). It prints in black as it looks on screen.

#include "Uvk4Common.h"

#include <QLabel>

class TPrintable;

class TvkLabel : public QLabel
{
public:
    explicit TvkLabel(QWidget *Parent = nullptr);
    explicit TvkLabel(const QString &Caption, QWidget *Parent = nullptr);

    QString GetCaption() const { return text(); }
    void SetCaption(const QString &Value) { setText(Value); }
    TPrintable *GetPrintSettings() const { return FPrintSettings; }

    void DoPrintTo(QPainter &Painter, int X, int Y);

private:
    TPrintable *FPrintSettings = nullptr;
};
