/*
 * Shows one of four states as an icon with a hint. The pictures are painted by code once, on first
 * use, and shared; RenderedIcon scales them and caches each result by picture and size. The widget
 * keeps its own set of four scaled pictures and renews it in paintEvent when its size has changed.
 * The setters only store the state, request a repaint and fire the change event.
 */
#include "Uvk4StatusThumbnail.h"

#include "EventGuard.h"

#include <QCursor>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace {

constexpr int CArtSize = 128;
// Long enough that the hint stays while the mouse rests on the icon.
constexpr int CHintShowMs = 24 * 60 * 60 * 1000;

QImage NewArt()
{
    QImage Image(CArtSize, CArtSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, so the ground must be cleared before anything
    // is painted on it.
    Image.fill(Qt::transparent);
    return Image;
}

// The coloured disc behind the round symbols; the pen stays off afterwards.
void DrawDisc(QPainter &P, const QColor &Color)
{
    P.setPen(Qt::NoPen);
    P.setBrush(Color);
    P.drawEllipse(QRectF(6, 6, 116, 116));
}

QImage PaintOK()
{
    QImage Image = NewArt();
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    DrawDisc(P, QColor(46, 160, 67));
    P.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // DrawDisc leaves its colour in the brush, and drawPath fills even an open path, so the brush
    // is switched off for the tick.
    P.setBrush(Qt::NoBrush);
    QPainterPath Tick;
    Tick.moveTo(34, 66);
    Tick.lineTo(56, 88);
    Tick.lineTo(95, 42);
    P.drawPath(Tick);
    return Image;
}

QImage PaintWarning()
{
    QImage Image = NewArt();
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    QPainterPath Triangle;
    Triangle.moveTo(64, 8);
    Triangle.lineTo(122, 116);
    Triangle.lineTo(6, 116);
    Triangle.closeSubpath();
    P.setPen(QPen(QColor(120, 80, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(QColor(250, 190, 30));
    P.drawPath(Triangle);
    P.setPen(QPen(Qt::black, 14, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(64, 44), QPointF(64, 80));
    // The 14-wide pen would add 7 pixels all round the dot; without it the radius stays 8.
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    P.drawEllipse(QPointF(64, 100), 8, 8);
    return Image;
}

QImage PaintError()
{
    QImage Image = NewArt();
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    DrawDisc(P, QColor(210, 35, 35));
    P.setPen(QPen(Qt::white, 16, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(42, 42), QPointF(86, 86));
    P.drawLine(QPointF(86, 42), QPointF(42, 86));
    return Image;
}

QImage PaintInfo()
{
    QImage Image = NewArt();
    QPainter P(&Image);
    P.setRenderHint(QPainter::Antialiasing);
    DrawDisc(P, QColor(30, 100, 200));
    // Relies on DrawDisc having left the pen off: the dot and the bar are plain white fills
    // without an outline.
    P.setBrush(Qt::white);
    P.drawEllipse(QPointF(64, 36), 10, 10);
    P.drawRoundedRect(QRectF(54, 54, 20, 50), 6, 6);
    return Image;
}

} // namespace

const QImage &StateImage(TvkState State)
{
    // The state's value is the index, so this order must match the enum. The first entry is a null
    // image, which later code takes as nothing to draw.
    static const std::array<QImage, 4> Images = {QImage(), PaintOK(), PaintWarning(), PaintError()};
    return Images[State];
}

const QImage &InfoImage()
{
    static const QImage Image = PaintInfo();
    return Image;
}

QImage RenderedIcon(const QImage &Source, QSize Size)
{
    if (Source.isNull() || Size.isEmpty())
        return QImage();
    // The sources are the few state and info pictures: each size is scaled once.
    static QHash<std::pair<qint64, quint32>, QImage> Scaled;
    // cacheKey identifies the picture's content; the size is packed into one number, width in the
    // upper 16 bits. 32 x 32 gives 32 * 65536 + 32 = 2097184.
    const std::pair<qint64, quint32> Key{Source.cacheKey(),
                                         (quint32(Size.width()) << 16) | (quint32(Size.height()) & 0xffff)};
    if (const auto It = Scaled.constFind(Key); It != Scaled.cend())
        return *It;
    // The aspect ratio is ignored, so the result fills the requested size exactly and a non-square
    // widget stretches its icon.
    const QImage Image = Source.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Bounds the memory when many sizes pass through. Images handed out earlier survive the
    // clearing, since QImage shares its data by reference count.
    if (Scaled.size() >= 512)
        Scaled.clear();
    Scaled.insert(Key, Image);
    return Image;
}

TvkStatusThumbnail::TvkStatusThumbnail(QWidget *Parent) : QWidget(Parent)
{
    resize(32, 32);
}

TvkStatusThumbnail::~TvkStatusThumbnail()
{
    destroying();
}

void TvkStatusThumbnail::SetVKStateAndHint(TvkState Value, const QString &Hint)
{
    bool Changed = false;
    if (Value != FVKState) {
        update();
        FVKState = Value;
        Changed = true;
    }
    if (Hint != toolTip()) {
        setToolTip(Hint);
        Changed = true;
    }
    // Fired last and once, even when both values changed, so the handler already sees the new
    // state and hint.
    if (Changed && FOnAfterStatusChange)
        FOnAfterStatusChange(this);
}

void TvkStatusThumbnail::SetVKState(TvkState Value)
{
    if (Value == FVKState)
        return;
    // update() only schedules the painting, so the state assigned after it is the one drawn.
    update();
    FVKState = Value;
    if (FOnAfterStatusChange)
        FOnAfterStatusChange(this);
}

void TvkStatusThumbnail::paintEvent(QPaintEvent *)
{
    vk::guarded([this] {
        // FRenderedSize starts as an invalid size, so the first paint always renders. All four
        // states are prepared together, and a later state change needs no scaling.
        if (size() != FRenderedSize) {
            for (int I = 0; I < 4; ++I)
                FRenderedBitmaps[static_cast<size_t>(I)] = RenderedIcon(StateImage(static_cast<TvkState>(I)), size());
            FRenderedSize = size();
        }
        const QImage &Image = FRenderedBitmaps[FVKState];
        if (Image.isNull())
            return;
        QPainter Painter(this);
        Painter.drawImage(0, 0, Image);
    });
}

void TvkStatusThumbnail::enterEvent(QEnterEvent *Event)
{
    QWidget::enterEvent(Event);
    // The hint shows at once and stays while the mouse is on the icon.
    if (!toolTip().isEmpty())
        QToolTip::showText(QCursor::pos(), toolTip(), this, rect(), CHintShowMs);
}

void TvkStatusThumbnail::leaveEvent(QEvent *Event)
{
    QWidget::leaveEvent(Event);
    // The hint was given a day to live, so it is taken down here rather than left to its timer.
    QToolTip::hideText();
}
