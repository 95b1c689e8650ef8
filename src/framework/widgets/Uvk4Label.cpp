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
    Painter.setFont(font());
    QPalette Black = palette();
    Black.setColor(QPalette::WindowText, Qt::black);
    // Nothing is cut on paper: the painter would clip the text at the label's
    // edges, and a caption wider than its label (the printer's glyphs may come
    // out wider than the screen's) wraps instead of losing its end.
    int Flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextDontClip;
    const QRect Area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (wordWrap() || QFontMetricsF(font()).boundingRect(QRectF(Area), Flags, text()).width() > Area.width())
        Flags |= Qt::TextWordWrap;
    style()->drawItemText(&Painter, Area, Flags, Black, true, text(), QPalette::WindowText);
}
