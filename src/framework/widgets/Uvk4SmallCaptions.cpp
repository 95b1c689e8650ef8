/*
 * Draws many small texts in one child widget, on screen and on paper. Add collects the texts and
 * stretches the widget over the union of their rectangles. paintEvent and DoPrintTo then walk the
 * same list with the same alignment, so both outputs follow the stored areas.
 */
#include "Uvk4SmallCaptions.h"

#include "Uvk4Common.h"
#include "Uvk4ComponentPrinter.h"
#include "Uvk4Label.h"

#include <QPainter>
#include <QPaintEvent>
#include <QStyle>

#include <algorithm>

TvkSmallCaptions::TvkSmallCaptions(QWidget *Parent) : QWidget(Parent)
{
    QFont Font = DefaultControlFont();
    // The floor keeps the text at 6 points or more: a 7-point control font gives 6 here, not 5.
    Font.setPointSize(std::max(6, Font.pointSize() - 2));
    setFont(Font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    lower();
    FPrintSettings = new TPrintable(this, TPrintMethod(this, &TvkSmallCaptions::DoPrintTo));
}

void TvkSmallCaptions::Add(const QString &Text, const QRect &Area)
{
    // The widget's corner stays where the first caption put it unless a later
    // one lies above or left of it; the stored areas follow the corner.
    const QRect Old = FCaptions.empty() ? QRect() : geometry();
    const QRect New = Old.isNull() ? Area : Old.united(Area);
    // With the corner at (100, 50), a new area starting at (80, 50) gives a shift of (20, 0): a
    // caption stored at (0, 0) moves to (20, 0) and so stays put on the parent.
    const QPoint Shift = Old.isNull() ? QPoint() : Old.topLeft() - New.topLeft();
    for (TCaption &Caption : FCaptions)
        Caption.Area.translate(Shift);
    setGeometry(New);
    FCaptions.push_back({Text, Area.translated(-New.topLeft())});
    update();
}

void TvkSmallCaptions::paintEvent(QPaintEvent *Event)
{
    QPainter Painter(this);
    Painter.setFont(font());
    QPalette Black = palette();
    Black.setColor(QPalette::WindowText, Qt::black);
    for (const TCaption &Caption : FCaptions) {
        // Areas and the event's rectangle share the widget's coordinates, so captions outside the
        // exposed part are skipped.
        if (!Event->rect().intersects(Caption.Area))
            continue;
        // A label shows nothing beyond its own edges.
        Painter.setClipRect(Caption.Area);
        style()->drawItemText(&Painter, Caption.Area, int(CAlignment), Black, isEnabled(), Caption.Text,
                              QPalette::WindowText);
    }
}

void TvkSmallCaptions::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    TPainterStateSaver Saver(Painter);
    Painter.translate(X, Y);
    for (const TCaption &Caption : FCaptions)
        PrintCaption(Painter, this, Caption.Area, CAlignment, false, Caption.Text);
}
