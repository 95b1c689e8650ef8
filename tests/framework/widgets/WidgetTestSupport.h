#pragma once

// Test doubles of the widget framework tests: printable blocks, stripe
// classes that count their frames, a bound input control, and a paint device
// that records what is drawn on it (text and filled rectangles).

#include "framework/model/Uvk4Document.h"
#include "framework/widgets/Uvk4Common.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4Stripe.h"

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QPaintDevice>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class QPaintEngine;

namespace widgettest {

// A document wrapping the parsed text (a member of the global list until freed).
std::unique_ptr<TvkDocument> LoadDocument(const QString &Text);

// What was drawn on a RecordingDevice, in its coordinates.
struct TDrawnText
{
    QString Text;
    QPointF Position;
    bool Bold = false;
};
struct TDrawnRect
{
    QRectF Rect;
    QColor Color;
};

class RecordingDevice : public QPaintDevice
{
public:
    explicit RecordingDevice(QSize Size = QSize(800, 1122));
    ~RecordingDevice() override;

    QPaintEngine *paintEngine() const override;
    const QList<TDrawnText> &Texts() const;
    const QList<TDrawnRect> &Rects() const;
    int Images() const;
    // The rectangles filled in this colour.
    QList<QRectF> RectsOf(const QColor &Color) const;
    QStringList TextStrings() const;

protected:
    int metric(PaintDeviceMetric Metric) const override;

private:
    QSize FSize;
    std::unique_ptr<QPaintEngine> FEngine;
};

// Plays a recorded page (or band) onto a fresh recording device.
std::unique_ptr<RecordingDevice> Replay(const QPicture &Picture, QSize Size = QSize(800, 1122));

// A printable control that fills its rectangle in its colour and, when it has
// a label, writes it at its top-left corner.
class TBlock : public QWidget
{
public:
    TBlock(QWidget *Parent, QRect Geometry, QColor Color = Qt::black, const QString &Label = QString());
    TPrintable *Settings() const { return FSettings; }
    void DoPrintTo(QPainter &Painter, int X, int Y);

private:
    TPrintable *FSettings;
    QColor FColor;
    QString FLabel;
};

class TTestStripe : public TvkStripe
{
    VK_STRIPE_CLASS(TTestStripe)
public:
    explicit TTestStripe(QWidget *Parent = nullptr) : TvkStripe(Parent) {}
};

// Pages of the paper tests: 700 x 1000 with an edit inside; they count how
// many frames were made and live, and remember the handler they were bound to.
class TPooledPage : public TvkStripe
{
    VK_STRIPE_CLASS(TPooledPage)
public:
    explicit TPooledPage(QWidget *Parent = nullptr);
    ~TPooledPage() override;
    bool Unassignable() const override { return true; }
    void AssignControls() override;
    QLineEdit *Edit() const { return FEdit; }
    IvkXMLHandlerComponent *AssignedHandler = nullptr;
    static int Made;
    static int Alive;

private:
    QLineEdit *FEdit;
};

class TKeptPage : public TvkStripe
{
    VK_STRIPE_CLASS(TKeptPage)
public:
    explicit TKeptPage(QWidget *Parent = nullptr);
    ~TKeptPage() override;
    static int Made;
    static int Alive;
};

// A line edit bound to XML nodes, with the edit family's appearance.
class TTestXMLControl : public QLineEdit, public TvkXMLInputControlBase, public IvkAppearance
{
public:
    explicit TTestXMLControl(QWidget *Parent = nullptr);
    ~TTestXMLControl() override;

    void ShowXMLError(bool Value, const QString &ErrorString) override;
    QString GetXMLValue() override { return text(); }
    void SetXMLValue(const QString &Value) override { setText(Value); }

    void FlashStep() override;
    TColor GetColorFocused() const override { return FAppearance.FColorFocused; }
    void SetColorFocused(TColor Value) override { FAppearance.FColorFocused = Value; }
    TColor GetColorHotTrack() const override { return FAppearance.FColorHotTrack; }
    void SetColorHotTrack(TColor Value) override { FAppearance.FColorHotTrack = Value; }
    TColor GetColorDisabled() const override { return FAppearance.FColorDisabled; }
    void SetColorDisabled(TColor Value) override { FAppearance.FColorDisabled = Value; }
    TColor GetColor() const override { return FAppearance.FColor; }
    void SetColor(TColor Value) override { FAppearance.FColor = Value; }
    TColor GetColorBorderNormal() const override { return FAppearance.FColorBorderNormal; }
    void SetColorBorderNormal(TColor Value) override { FAppearance.FColorBorderNormal = Value; }
    TColor GetColorBorderWarning() const override { return FAppearance.FColorBorderWarning; }
    void SetColorBorderWarning(TColor Value) override { FAppearance.FColorBorderWarning = Value; }
    TColor GetColorBorderError() const override { return FAppearance.FColorBorderError; }
    void SetColorBorderError(TColor Value) override { FAppearance.FColorBorderError = Value; }

    // The user types Text.
    void Type(const QString &Text);
    bool ErrorShown() const { return FAppearance.FXMLError; }
    TColor BorderColor() const { return FAppearance.FCurrentColorBorder; }
    int FlashRepaints = 0;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TvkAppearanceState FAppearance;
};

} // namespace widgettest
