#pragma once

// The small captions under a form's input boxes ("város," "község", "emelet,"
// ...), drawn by one widget instead of a label each: an address alone has
// fourteen, and a long request keeps hundreds of addresses on its pages.
// Each caption looks and prints as a label of the same place would: black,
// two points smaller than the paper's controls, left-aligned and centred
// vertically in its rectangle.

#include <QString>
#include <QWidget>

#include <vector>

class TPrintable;

class TvkSmallCaptions : public QWidget
{
public:
    struct TCaption
    {
        QString Text;
        QRect Area; // in the widget's own coordinates
    };

    // Lies below the parent's other children and lets the mouse through to them.
    explicit TvkSmallCaptions(QWidget *Parent);

    // Area is in the parent's coordinates; the widget grows to hold it.
    void Add(const QString &Text, const QRect &Area);
    const std::vector<TCaption> &Captions() const { return FCaptions; }
    // Where a caption's text stands in its rectangle.
    static constexpr Qt::Alignment CAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    TPrintable *GetPrintSettings() const { return FPrintSettings; }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    void DoPrintTo(QPainter &Painter, int X, int Y);

    std::vector<TCaption> FCaptions;
    TPrintable *FPrintSettings = nullptr;
};
