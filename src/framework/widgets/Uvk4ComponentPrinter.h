#pragma once

// The print settings of one printable control. Each printable control makes
// one as its child, named "Printsettings", with its own print method; callers
// reach printing only through IPrintable, found with SupportsPrintable.

#include "framework/model/Uvk4Intf.h"

#include <QObject>

#include <functional>

class QWidget;

inline constexpr char16_t SPrintSettingsName[] = u"Printsettings";

class TPrintable : public QObject, public IPrintable
{
    Q_OBJECT
public:
    explicit TPrintable(QObject *Owner, const TPrintMethod &PrintMethod = {});

    // Calls the print method when one is set and Printable is true; otherwise draws nothing.
    void PrintTo(QPainter &Painter, int X, int Y) override;

    bool GetPrintable() const override { return FPrintable; }
    void SetPrintable(bool Value) override { FPrintable = Value; }
    TPrintMethod GetPrintMethod() const override { return FPrintMethod; }
    void SetPrintMethod(const TPrintMethod &Value) override { FPrintMethod = Value; }
    bool GetMightBreakBefore() const override { return FMightBreakBefore; }
    void SetMightBreakBefore(bool Value) override { FMightBreakBefore = Value; }
    bool GetMightBreakAfter() const override { return FMightBreakAfter; }
    void SetMightBreakAfter(bool Value) override { FMightBreakAfter = Value; }
    bool GetPrintOnNewPage() const override { return FPrintOnNewPage; }
    void SetPrintOnNewPage(bool Value) override { FPrintOnNewPage = Value; }

private:
    bool FPrintable = true;
    TPrintMethod FPrintMethod;
    bool FMightBreakBefore = false;
    bool FMightBreakAfter = false;
    bool FPrintOnNewPage = false;
};

// The IPrintable of an object: the object itself when it implements it, else
// its "Printsettings" child; nil when it has neither.
IPrintable *SupportsPrintable(QObject *Object);

// The print method of containers: every printable control inside Container
// at its own place, offset by (X, Y); nothing while Container is hidden.
// Controls grouped in a plain panel (a widget that does not print itself)
// print through it at their places, however deeply they are nested, so what
// a page shows reaches the paper.
void PrintChildControls(QWidget *Container, QPainter &Painter, int X, int Y);

// The rows at which a page may end inside Container, offset by Offset: above
// each visible control marked MightBreakBefore (its top - 1) and below each
// marked MightBreakAfter (its bottom), also inside plain panels and printable
// containers. A child for which Nested returns true (a stripe, which keeps
// its own list) is left to Nested after its own marks are taken.
void CollectBreakpoints(QWidget *Container, int Offset, const std::function<void(int)> &Add,
                        const std::function<bool(QWidget *Child, int Top)> &Nested);
