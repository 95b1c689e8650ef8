/*
 * Supplies a recording paint device, a printable block, counting pages and a bound line edit for
 * widget tests. Painting on a RecordingDevice reaches its RecordingEngine, which stores texts and
 * rectangles in device coordinates and counts images; the device's accessors read those records
 * back. Replay feeds a QPicture through the same route, so printed output can be checked without
 * comparing pixels. The pages keep static counters that last for the whole process, and
 * TTestXMLControl passes edits on through TextChanged and draws its error state as a border.
 */
#include "WidgetTestSupport.h"

#include "framework/widgets/EventGuard.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QTextItem>

#include <gtest/gtest.h>

namespace widgettest {

std::unique_ptr<TvkDocument> LoadDocument(const QString &Text)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::parseString(Text);
    if (!Parsed) {
        // Records a test failure without stopping the test, so the caller still receives a null
        // pointer.
        ADD_FAILURE() << "cannot parse: " << Parsed.error.toStdString();
        return nullptr;
    }
    return std::make_unique<TvkDocument>(Parsed.document);
}

// --- RecordingDevice

namespace {

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &State) override
    {
        // Qt reports only what changed since the last call, so transform and brush are kept in
        // fields and each is copied only when its flag is set.
        if (State.state() & QPaintEngine::DirtyTransform)
            FTransform = State.transform();
        if (State.state() & QPaintEngine::DirtyBrush)
            FBrush = State.brush();
    }
    void drawRects(const QRectF *Rects, int Count) override
    {
        // The engine declares all features, so Qt hands over untransformed coordinates and the
        // mapping happens here: after a translation by (10, 20), a rectangle at (0, 0) is recorded
        // at (10, 20).
        for (int I = 0; I < Count; ++I)
            DrawnRects.append({FTransform.mapRect(Rects[I]), FBrush.color()});
    }
    void drawRects(const QRect *Rects, int Count) override
    {
        for (int I = 0; I < Count; ++I)
            DrawnRects.append({FTransform.mapRect(QRectF(Rects[I])), FBrush.color()});
    }
    void drawTextItem(const QPointF &Point, const QTextItem &Item) override
    {
        DrawnTexts.append({Item.text(), FTransform.map(Point), Item.font().bold()});
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++DrawnImages; }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        ++DrawnImages;
    }
    // Polygons leave no record, so Rects() says nothing about shapes that arrive this way.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Filled rectangles may arrive as paths: their bounds count as the rectangle.
    void drawPath(const QPainterPath &Path) override
    {
        DrawnRects.append({FTransform.mapRect(Path.boundingRect()), FBrush.color()});
    }

    QList<TDrawnText> DrawnTexts;
    QList<TDrawnRect> DrawnRects;
    int DrawnImages = 0;

private:
    QTransform FTransform;
    QBrush FBrush;
};

} // namespace

RecordingDevice::RecordingDevice(QSize Size) : FSize(Size), FEngine(std::make_unique<RecordingEngine>()) {}

// Defined here because the header only forward-declares QPaintEngine, and the unique_ptr needs the
// complete type to delete it.
RecordingDevice::~RecordingDevice() = default;

QPaintEngine *RecordingDevice::paintEngine() const
{
    return FEngine.get();
}

const QList<TDrawnText> &RecordingDevice::Texts() const
{
    // The cast holds because the constructor is the only place that sets FEngine, and it makes a
    // RecordingEngine. The returned reference lives as long as the device.
    return static_cast<RecordingEngine *>(FEngine.get())->DrawnTexts;
}

const QList<TDrawnRect> &RecordingDevice::Rects() const
{
    return static_cast<RecordingEngine *>(FEngine.get())->DrawnRects;
}

int RecordingDevice::Images() const
{
    return static_cast<RecordingEngine *>(FEngine.get())->DrawnImages;
}

QList<QRectF> RecordingDevice::RectsOf(const QColor &Color) const
{
    QList<QRectF> Result;
    for (const TDrawnRect &R : Rects())
        if (R.Color == Color)
            Result.append(R.Rect);
    return Result;
}

QStringList RecordingDevice::TextStrings() const
{
    QStringList Result;
    for (const TDrawnText &T : Texts())
        Result.append(T.Text);
    return Result;
}

int RecordingDevice::metric(PaintDeviceMetric Metric) const
{
    switch (Metric) {
    case PdmWidth:
        return FSize.width();
    case PdmHeight:
        return FSize.height();
    case PdmWidthMM:
        // Converts pixels at 96 dpi to millimetres, 25.4 / 96 written in integers. Multiplying
        // first matters, since 254 / 960 alone is 0; a width of 800 gives 203200 / 960 = 211.
        return FSize.width() * 254 / 960;
    case PdmHeightMM:
        return FSize.height() * 254 / 960;
    case PdmNumColors:
        return 0x7FFFFFFF;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

std::unique_ptr<RecordingDevice> Replay(const QPicture &Picture, QSize Size)
{
    auto Device = std::make_unique<RecordingDevice>(Size);
    // The painter is destroyed on return, which ends painting before the caller reads the records.
    QPainter Painter(Device.get());
    Painter.drawPicture(0, 0, Picture);
    return Device;
}

// --- TBlock

TBlock::TBlock(QWidget *Parent, QRect Geometry, QColor Color, const QString &Label)
    : QWidget(Parent), FColor(Color), FLabel(Label)
{
    setGeometry(Geometry);
    FSettings = new TPrintable(this, TPrintMethod(this, &TBlock::DoPrintTo));
}

void TBlock::DoPrintTo(QPainter &Painter, int X, int Y)
{
    if (!IsControlVisible(this))
        return;
    Painter.fillRect(X, Y, width(), height(), FColor);
    if (!FLabel.isEmpty()) {
        Painter.setFont(DefaultControlFont());
        // drawText takes the baseline, so the offset of 14 puts the label inside the block instead
        // of above its top edge.
        Painter.drawText(X, Y + 14, FLabel);
    }
}

// --- pages

int TPooledPage::Made = 0;
// Constructors raise both counters and destructors lower only Alive. Nothing here resets them
// between tests, so a test must account for frames made earlier.
int TPooledPage::Alive = 0;
int TKeptPage::Made = 0;
int TKeptPage::Alive = 0;

TPooledPage::TPooledPage(QWidget *Parent) : TvkStripe(Parent)
{
    ++Made;
    ++Alive;
    resize(700, 1000);
    setObjectName(QStringLiteral("PooledPage"));
    FEdit = new QLineEdit(this);
    FEdit->setGeometry(10, 10, 200, 24);
}

TPooledPage::~TPooledPage()
{
    --Alive;
}

void TPooledPage::AssignControls()
{
    // The base class does its assignment first; the handler is read afterwards, so AssignedHandler
    // shows the binding of the latest call.
    TvkStripe::AssignControls();
    AssignedHandler = GetNodeHandler();
}

TKeptPage::TKeptPage(QWidget *Parent) : TvkStripe(Parent)
{
    ++Made;
    ++Alive;
    resize(700, 1000);
    auto *Edit = new QLineEdit(this);
    Edit->setGeometry(10, 10, 200, 24);
}

TKeptPage::~TKeptPage()
{
    --Alive;
}

// --- TTestXMLControl

TTestXMLControl::TTestXMLControl(QWidget *Parent) : QLineEdit(Parent), FAppearance(afEdit)
{
    // textEdited fires for user edits but not for setText, so SetXMLValue does not report its own
    // value back as an edit.
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { vk::guarded([this] { TextChanged(); }); });
}

TTestXMLControl::~TTestXMLControl()
{
    // Handlers and the flasher forget this control while it is still whole.
    destroying();
}

void TTestXMLControl::ShowXMLError(bool Value, const QString &ErrorString)
{
    if (FAppearance.ShowXMLError(this, this, Value, ErrorString))
        update();
}

void TTestXMLControl::FlashStep()
{
    if (FAppearance.FlashStep()) {
        ++FlashRepaints;
        update();
    }
}

// Since setText does not emit textEdited, TextChanged is called directly to follow the path of
// real typing.
void TTestXMLControl::Type(const QString &Text)
{
    setText(Text);
    TextChanged();
}

void TTestXMLControl::paintEvent(QPaintEvent *Event)
{
    // The base paints first, so that the border lies on top of the line edit's own drawing.
    QLineEdit::paintEvent(Event);
    QPainter Painter(this);
    DrawControlBorder(Painter, width(), height(), FAppearance.FCurrentColorBorder);
}

} // namespace widgettest
