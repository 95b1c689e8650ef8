/*
 * Sets up a plain-text label and paints it at a given place on another painter. DoPrintTo moves
 * the origin to the label's corner and hands its contents area and alignment to PrintCaption,
 * which takes any widget's font and palette.
 */
#include "Uvk4Label.h"

#include "Uvk4ComponentPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

TvkLabel::TvkLabel(QWidget *Parent) : TvkLabel(QString(), Parent) {}

TvkLabel::TvkLabel(const QString &Caption, QWidget *Parent) : QLabel(Parent)
{
    setTextFormat(Qt::PlainText);
    setFont(DefaultControlFont());
    QPalette Palette = palette();
    Palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(Palette);
    setText(Caption);
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkLabel::DoPrintTo));
}

void TvkLabel::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    // The label's own margin comes off each side, so the caption starts where it does on screen.
    const QRect Area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    PrintCaption(Painter, this, Area, QStyle::visualAlignment(layoutDirection(), alignment()), wordWrap(), text());
}

void PrintCaption(QPainter &Painter, const QWidget *Control, const QRect &Area, Qt::Alignment Alignment,
                  bool WordWrap, const QString &Text)
{
    Painter.setFont(Control->font());
    QPalette Black = Control->palette();
    Black.setColor(QPalette::WindowText, Qt::black);
    // The painter would clip the text at the control's edges.
    int Flags = int(Alignment) | Qt::TextDontClip;
    // A caption measured 104 wide in an Area 100 wide wraps even without WordWrap; at exactly 100
    // it keeps its line.
    if (WordWrap || QFontMetricsF(Control->font()).boundingRect(QRectF(Area), Flags, Text).width() > Area.width())
        Flags |= Qt::TextWordWrap;
    Control->style()->drawItemText(&Painter, Area, Flags, Black, true, Text, QPalette::WindowText);
}
