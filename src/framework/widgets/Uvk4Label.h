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

// Draws a caption of Control on paper as a label shows it on screen, in black
// and in Control's font. Nothing is cut: a caption wider than Area (the
// printer's glyphs may come out wider than the screen's) wraps instead of
// losing its end.
void PrintCaption(QPainter &Painter, const QWidget *Control, const QRect &Area, Qt::Alignment Alignment,
                  bool WordWrap, const QString &Text);
