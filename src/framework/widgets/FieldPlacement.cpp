#include "FieldPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QRect GlobalRect(const QWidget *Widget)
{
    return QRect(Widget->mapToGlobal(QPoint(0, 0)), Widget->size());
}

// Keeps the field of a top-level tool window and places the window again once
// the window manager has framed it, when its frame is not the one it was
// placed with: only then is the height of its title bar known.
class TFramePlacement : public QObject
{
public:
    explicit TFramePlacement(QWidget *Tool) : QObject(Tool), FTool(Tool) {}

    void Place(const QWidget *Field, int Gap)
    {
        FField = const_cast<QWidget *>(Field);
        FGap = Gap;
        FTool->winId(); // the window whose exposure tells its frame
        if (QWindow *Handle = FTool->windowHandle(); Handle && Handle != FWatched) {
            Handle->installEventFilter(this);
            FWatched = Handle;
        }
        FUsed = FKnown ? FFrame : EstimatedFrame(Field);
        PlaceWith(FUsed);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Expose && Watched == FWatched && FWatched->isExposed() && FField) {
            const QMargins Real = FWatched->frameMargins();
            if (!Real.isNull()) {
                FFrame = Real;
                FKnown = true;
            }
            if (Real != FUsed) {
                FUsed = Real;
                PlaceWith(Real);
            }
        }
        return false;
    }

private:
    // A window not framed yet is taken to get the frame that the window
    // manager gave the field's window.
    static QMargins EstimatedFrame(const QWidget *Field)
    {
        const QWindow *Document = Field->window()->windowHandle();
        return Document ? Document->frameMargins() : QMargins();
    }

    void PlaceWith(const QMargins &Frame)
    {
        const QPoint Corner = PlaceBeside(GlobalRect(FField), FTool->size().grownBy(Frame), AvailableAreaOf(FField), FGap);
        FTool->setGeometry(QRect(Corner + QPoint(Frame.left(), Frame.top()), FTool->size()));
    }

    QWidget *FTool;
    QPointer<QWidget> FField;
    QPointer<QWindow> FWatched;
    int FGap = 0;
    QMargins FUsed;
    QMargins FFrame;
    bool FKnown = false;
};

} // namespace

QPoint PlaceBeside(const QRect &Field, const QSize &Frame, const QRect &Area, int Gap)
{
    const int AreaBottom = Area.top() + Area.height(); // first row below the area
    const int AreaRight = Area.left() + Area.width();
    const int Above = Field.top() - Gap - Frame.height();
    const int Below = Field.top() + Field.height() + Gap;
    int Y;
    if (Above >= Area.top())
        Y = Above;
    else if (Below + Frame.height() <= AreaBottom)
        Y = Below;
    else
        // No side has room: the roomier one, as near the field as the area allows.
        Y = Field.top() - Gap - Area.top() >= AreaBottom - Below ? Area.top() : AreaBottom - Frame.height();
    // A field off the area's edge: the frame stays on it; its top first.
    Y = std::max(std::min(Y, AreaBottom - Frame.height()), Area.top());
    const int X = std::max(std::min(Field.left(), AreaRight - Frame.width()), Area.left());
    return QPoint(X, Y);
}

QRect AvailableAreaOf(const QWidget *Field)
{
    QScreen *Screen = QGuiApplication::screenAt(GlobalRect(Field).center());
    if (!Screen)
        Screen = Field->screen();
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    return Screen ? Screen->availableGeometry() : QRect();
}

void PlaceBesideField(QWidget *Tool, const QWidget *Field, int Gap)
{
    if (!Tool || !Field)
        return;
    if (Tool->isWindow()) {
        TFramePlacement *Placement = nullptr;
        for (QObject *Child : Tool->children())
            if (auto *Found = dynamic_cast<TFramePlacement *>(Child))
                Placement = Found;
        if (!Placement)
            Placement = new TFramePlacement(Tool);
        Placement->Place(Field, Gap);
        return;
    }
    // A child shows only within its parent.
    QWidget *Parent = Tool->parentWidget();
    QRect Area = AvailableAreaOf(Field);
    if (Parent)
        Area &= GlobalRect(Parent);
    const QPoint Corner = PlaceBeside(GlobalRect(Field), Tool->size(), Area, Gap);
    Tool->move(Parent ? Parent->mapFromGlobal(Corner) : Corner);
}
