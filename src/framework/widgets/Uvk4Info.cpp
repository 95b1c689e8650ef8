/*
 * Shows a small icon whose hint appears in a window of its own while the mouse moves over it. The
 * icon is rendered into an image when the size changes, and painting only copies that image. The
 * hint text is prepared when the lines are set; each mouse move puts it into the window, which is
 * made on the first move and dropped when the mouse leaves.
 */
#include "Uvk4Info.h"

#include "EventGuard.h"
#include "Uvk4StatusThumbnail.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

// The height of the mouse cursor, by which the hint stands below the icon's top.
constexpr int CCursorHeight = 32;

} // namespace

TvkInfo::TvkInfo(QWidget *Parent) : QWidget(Parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Without tracking, move events would come only while a button is held down.
    setMouseTracking(true);
    resize(16, 16);
    RenderIcon();
}

TvkInfo::~TvkInfo()
{
    // The hint window has no parent widget to delete it, so an open one has to go here.
    delete FHintWindow.data();
}

void TvkInfo::SetFormattedHint(const QStringList &Lines)
{
    FFormattedHint = Lines;
    QString Text = Lines.join(u'\n');
    // Lines "A", "B " and "" join to "A\nB \n" and end as "A\nB".
    while (!Text.isEmpty() && (Text.back() == u' ' || Text.back() == u'\n' || Text.back() == u'\r'))
        Text.chop(1);
    FHintText = Text;
}

void TvkInfo::RenderIcon()
{
    FRenderBitmap = RenderedIcon(InfoImage(), size());
    update();
}

void TvkInfo::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    vk::guarded([this] { RenderIcon(); });
}

void TvkInfo::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.drawImage(0, 0, FRenderBitmap);
}

void TvkInfo::mouseMoveEvent(QMouseEvent *Event)
{
    vk::guarded([this] {
        if (!FHintWindow) {
            FHintWindow = new QLabel(nullptr, Qt::ToolTip);
            FHintWindow->setObjectName(QStringLiteral("HintWindow"));
            FHintWindow->setAttribute(Qt::WA_ShowWithoutActivating);
            FHintWindow->setTextFormat(Qt::PlainText);
            FHintWindow->setMargin(2);
            FHintWindow->setAutoFillBackground(true);
            QPalette Palette = FHintWindow->palette();
            Palette.setColor(QPalette::Window, ColorToQColor(CHintColor));
            Palette.setColor(QPalette::WindowText, Qt::black);
            FHintWindow->setPalette(Palette);
        }
        FHintWindow->setText(FHintText);
        const QScreen *Screen = screen();
        const int MaxWidth = Screen ? Screen->geometry().width() : 1024;
        // The limit must stand before adjustSize(), which sizes the window within it.
        FHintWindow->setMaximumWidth(MaxWidth);
        FHintWindow->adjustSize();
        FHintWindow->move(mapToGlobal(QPoint(0, CCursorHeight)));
        FHintWindow->show();
    });
    QWidget::mouseMoveEvent(Event);
}

void TvkInfo::leaveEvent(QEvent *Event)
{
    if (FHintWindow) {
        FHintWindow->hide();
        FHintWindow->deleteLater();
        // Cleared at once, so that the next move builds a new window although the old one may
        // still await its deletion.
        FHintWindow = nullptr;
    }
    QWidget::leaveEvent(Event);
}
