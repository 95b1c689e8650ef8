/*
 * Draws the start page and turns mouse activity over its regions into calls. One table of
 * rectangles feeds both the painted panel and the child widgets laid over it, so picture and click
 * areas stay aligned. The region widgets hold an index and a pen colour and raise delegates; the
 * page answers enter and leave by recolouring the outline and passes a mouse-up on to its own
 * delegate.
 */
#include "UWizard.h"

#include "framework/widgets/EventGuard.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The region table holds absolute pixels within this size: the rightmost region ends at 489 + 99 =
// 588, the lowest at 328 + 96 = 424.
constexpr int FrameWidth = 627;
constexpr int FrameHeight = 458;
const QColor TitleColour(155, 27, 21);

// Row order matters: a row's position becomes the index handed to OnShapeMouseUp. A row left out
// would still compile and leave a zero-sized region at the end.
struct TRegionDef
{
    int Left, Top, Width, Height;
    const char16_t *PictureText; // what the picture shows in the region
};

// Region geometry of the start page, in design pixels.
constexpr TRegionDef CRegions[WizardRegionCount] = {
    {61, 79, 99, 121, u"Dokumentum megnyitása"},
    {192, 79, 129, 121, u"Online változásbejegyzés"},
    {70, 229, 85, 96, u"Kft.\nbejegyzés"},
    {173, 229, 114, 96, u"Kft.\nváltozás"},
    {369, 229, 82, 96, u"Bt.\nbejegyzés"},
    {474, 229, 106, 96, u"Bt.\nváltozás"},
    {338, 79, 139, 121, u"Letöltött cégadatok importálása"},
    {61, 328, 99, 96, u"Kft. alapító okirat"},
    {359, 328, 99, 96, u"Bt. társasági szerződés"},
    {489, 79, 99, 121, u"A Vendrik honlapja"},
};

} // namespace

TWizardShape::TWizardShape(int Index, QWidget *Parent) : QWidget(Parent), FIndex(Index)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
}

void TWizardShape::SetPenColor(const QColor &Value)
{
    FPenColor = Value;
    update();
}

void TWizardShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(FPenColor, 1, Qt::DotLine));
    // A one-pixel pen draws the right and bottom edges just past the given size, so the rectangle
    // is one smaller: a region 99 wide has its right edge in column 98, the last visible one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TWizardShape::enterEvent(QEnterEvent *Event)
{
    if (OnMouseEnter)
        vk::guarded([this] { OnMouseEnter(this); });
    QWidget::enterEvent(Event);
}

void TWizardShape::leaveEvent(QEvent *Event)
{
    if (OnMouseLeave)
        vk::guarded([this] { OnMouseLeave(this); });
    QWidget::leaveEvent(Event);
}

void TWizardShape::mouseReleaseEvent(QMouseEvent *Event)
{
    if (OnMouseUp)
        vk::guarded([this] { OnMouseUp(FIndex); });
    Event->accept();
}

TfmeWizard::TfmeWizard(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("fmeWizard1"));
    setFixedSize(FrameWidth, FrameHeight);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Lies within the light band that paintEvent fills from y = 36 to 72: 44 + 22 = 66.
    Label1->setGeometry(161, 44, 440, 22);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(19);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, TitleColour);
    Label1->setPalette(palette);

    for (int i = 0; i < WizardRegionCount; ++i) {
        const TRegionDef &r = CRegions[i];
        auto *shape = new TWizardShape(i, this);
        // Names count from 1 while indexes count from 0, so index 9 is Shape10. The page owns the
        // widgets as their Qt parent; Shapes only points at them.
        shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        shape->setGeometry(r.Left, r.Top, r.Width, r.Height);
        shape->OnMouseUp = vk::Delegate<int>(this, &TfmeWizard::ShapeMouseUp);
        shape->OnMouseEnter = vk::Delegate<TWizardShape *>(this, &TfmeWizard::ShapeMouseEnter);
        shape->OnMouseLeave = vk::Delegate<TWizardShape *>(this, &TfmeWizard::ShapeMouseLeave);
        Shapes[i] = shape;
    }
}

void TfmeWizard::ShapeMouseEnter(TWizardShape *Shape)
{
    Shape->SetPenColor(QColor(Qt::lightGray)); // silver
}

void TfmeWizard::ShapeMouseLeave(TWizardShape *Shape)
{
    Shape->SetPenColor(Qt::white);
}

void TfmeWizard::ShapeMouseUp(int Index)
{
    if (OnShapeMouseUp)
        OnShapeMouseUp(Index);
}

// Stand-in for the start-page picture: a dark panel with the regions' captions.
void TfmeWizard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, FrameHeight);
    background.setColorAt(0, QColor(74, 96, 128));
    background.setColorAt(1, QColor(38, 52, 74));
    painter.fillRect(rect(), background);
    painter.fillRect(QRect(0, 36, FrameWidth, 36), QColor(255, 255, 255, 230));

    QFont caption(QStringLiteral("Arial"));
    caption.setPixelSize(12);
    caption.setBold(true);
    painter.setFont(caption);
    for (const TRegionDef &r : CRegions) {
        const QRect box(r.Left, r.Top, r.Width, r.Height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 40));
        // The panel is inset by 4 and the text by 8: a 99 by 121 region gets a 91 by 113 panel and
        // an 83 by 105 text box.
        painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 6, 6);
        painter.setPen(Qt::white);
        painter.drawText(box.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf16(r.PictureText));
    }
}
