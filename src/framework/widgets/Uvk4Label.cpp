#include "Uvk4Label.h"

#include "Uvk4ComponentPrinter.h"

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
    const int Flags =
        int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
    QRect Area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&Painter, Area, Flags, Black, true, text(), QPalette::WindowText);
}
