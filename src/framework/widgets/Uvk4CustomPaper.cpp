#include "Uvk4CustomPaper.h"

#include "EventGuard.h"
#include "PressFocus.h"
#include "RectShape.h"
#include "ScreenTabOrder.h"

#include <QKeyEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

TvkCustomPaper::TvkCustomPaper(QWidget *Parent) : QAbstractScrollArea(Parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    SetColor(FColor);
    FPaperShape = new TShape(viewport());
    FPaperShape->setObjectName(QStringLiteral("PaperShape"));
    FPaperShape->move(4, 4);
    FPaperShape->show();
    FPaperClearance.OnChange = [this] { UpdateScrollRanges(); };
    WatchFocusForStripes();
    KeepFocusThroughPaperPresses(this);
    InitDisplay();
}

TvkCustomPaper::~TvkCustomPaper()
{
    FDestroying = true;
}

int TvkCustomPaper::ClientWidth() const
{
    return viewport()->width();
}

int TvkCustomPaper::ClientHeight() const
{
    return viewport()->height();
}

int TvkCustomPaper::VertScrollPosition() const
{
    return verticalScrollBar()->value();
}

int TvkCustomPaper::HorzScrollPosition() const
{
    return horizontalScrollBar()->value();
}

void TvkCustomPaper::SetColor(TColor Value)
{
    FColor = Value;
    QPalette Palette = viewport()->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Value));
    viewport()->setPalette(Palette);
    for (int I = 0; I < static_cast<int>(FShadowList.size()); ++I) {
        FShadowList[I]->SetBrushColor(ShadowColor(FColor, I, FShadowDepth));
        FShadowList[I]->SetPenColor(ShadowColor(FColor, I, FShadowDepth));
    }
}

TColor TvkCustomPaper::ShadowColor(TColor Color, int Index, int ShadowDepth)
{
    const int N = std::max(ShadowDepth, 1);
    const double Root = std::sqrt(static_cast<double>(Index) / N);
    const int Raw = Index <= N / 2 ? static_cast<int>(Root * 127) - 128 : static_cast<int>(Root * 63) - 64;
    // The shade factor is taken as a byte: -128 is 128.
    const int F = Raw & 0xFF;
    TColor Result = 0;
    for (int Channel = 0; Channel < 3; ++Channel) {
        const int C = static_cast<int>((Color >> (8 * Channel)) & 0xFF);
        Result |= static_cast<TColor>(C * F / 256) << (8 * Channel);
    }
    return Result;
}

void TvkCustomPaper::DisableUpdate()
{
    if (++FUpdateCount == 1)
        setUpdatesEnabled(false);
}

void TvkCustomPaper::EnableUpdate()
{
    if (FUpdateCount <= 0)
        return;
    if (--FUpdateCount > 0)
        return;
    ArrangeDisplayedStripes();
    setUpdatesEnabled(true);
    viewport()->update();
    update();
}

void TvkCustomPaper::SetScrollPosition(Qt::Orientation Orientation, int Value)
{
    QScrollBar *Bar = Orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    const bool Was = FScrollingByCode;
    FScrollingByCode = true;
    Bar->setValue(Value);
    FScrollingByCode = Was;
}

void TvkCustomPaper::VertScrollBy(int Delta)
{
    QScrollBar *Bar = verticalScrollBar();
    const int Target = VertScrollPosition() + Delta;
    const bool ToTheEnd = Delta > 0 && Target >= Bar->maximum();
    SetScrollPosition(Qt::Vertical, Target);
    ArrangeDisplayedStripes();
    // Pages shown for the first time may take their height as they are shown,
    // which moves the end on: a step to the end stays at the end.
    for (int Round = 0; ToTheEnd && Bar->value() < Bar->maximum() && Round < CMaxEndRounds; ++Round) {
        SetScrollPosition(Qt::Vertical, Bar->maximum());
        ArrangeDisplayedStripes();
    }
    PlacePaperVertically();
    PlaceShadows();
}

void TvkCustomPaper::HorzScrollBy(int Delta)
{
    SetScrollPosition(Qt::Horizontal, HorzScrollPosition() + Delta);
    ArrangeDisplayedStripes();
    PlacePaperHorizontally();
    PlaceShadows();
}

void TvkCustomPaper::scrollContentsBy(int Dx, int Dy)
{
    // Positions are the paper's own business: nothing is blitted here.
    if (FScrollingByCode)
        return;
    vk::guarded([&] {
        PlacePaperAndArrange();
        if (Dy != 0 && FOnVScroll)
            FOnVScroll(this);
        if (Dx != 0 && FOnHScroll)
            FOnHScroll(this);
    });
}

namespace {

// How far the view moves along one axis to bring the span [Start, End) of a
// control into the view's Extent. A span before the view is brought in to the
// middle, one past it so that its end stands in the middle; but the span's
// start (a check box's box and its caption's first letters, a field's first
// line) always stays in the view, and a span that fits is shown whole.
int ShiftIntoView(int Start, int End, int Extent)
{
    const int Length = End - Start;
    if (Start < 0)
        return Start - std::max(0, std::min(Extent / 2, Extent - Length));
    if (End > Extent)
        return std::min(std::min(End, Start + Extent) - Extent / 2, Start);
    return 0;
}

} // namespace

void TvkCustomPaper::ScrollInView(QWidget *AControl)
{
    if (!AControl || !viewport()->isAncestorOf(AControl))
        return;
    DisableUpdate();
    try {
        // The scroll bars' margins are 0: the control's own rectangle counts.
        const QRect Rect(AControl->mapTo(viewport(), QPoint(0, 0)), AControl->size());
        if (const int Dx = ShiftIntoView(Rect.left(), Rect.left() + Rect.width(), ClientWidth()))
            SetScrollPosition(Qt::Horizontal, HorzScrollPosition() + Dx);
        if (const int Dy = ShiftIntoView(Rect.top(), Rect.top() + Rect.height(), ClientHeight()))
            SetScrollPosition(Qt::Vertical, VertScrollPosition() + Dy);
    } catch (...) {
        EnableUpdate();
        throw;
    }
    EnableUpdate();
    PlacePaperAndArrange();
}

void TvkCustomPaper::AutoScrollInView(QWidget *AControl)
{
    if (!AControl || FDestroying)
        return;
    DisableUpdate();
    try {
        const auto *Loading = dynamic_cast<const vk::Component *>(AControl);
        if (!(Loading && Loading->isLoading()))
            ScrollInView(AControl);
    } catch (...) {
        EnableUpdate();
        throw;
    }
    EnableUpdate();
    PlacePaperAndArrange();
    if (FOnAutoScrollInView)
        FOnAutoScrollInView(this);
}

void TvkCustomPaper::InitDisplay()
{
    DisableUpdate();
    SizePaper();
    while (static_cast<int>(FShadowList.size()) > FShadowDepth) {
        delete FShadowList.back();
        FShadowList.pop_back();
    }
    while (static_cast<int>(FShadowList.size()) < FShadowDepth) {
        auto *Shadow = new TShape(viewport());
        Shadow->show();
        FShadowList.push_back(Shadow);
    }
    SetColor(FColor);
    PlaceShadows();
    OrderShadows();
    UpdateScrollRanges();
    // Only the redrawing is resumed here; arranging is the caller's (the
    // constructor must not reach a derived paper).
    if (--FUpdateCount <= 0) {
        FUpdateCount = 0;
        setUpdatesEnabled(true);
    }
}

void TvkCustomPaper::SizePaper()
{
    const int Depth = FShadowDepth;
    int Height = FPaperHeight < Depth + 2 ? Depth + 2 : FPaperHeight + 2;
    Height = std::min(Height, ClientHeight() + Depth + 2);
    int Width = std::max(FPaperWidth, Depth + 1);
    Width = std::min(Width, ClientWidth() + Depth + 1);
    FPaperShape->resize(Width, Height);
    for (TShape *Shadow : FShadowList)
        Shadow->resize(Width, Height);
}

void TvkCustomPaper::PlacePaperVertically()
{
    const int P = VertScrollPosition();
    const int C = FPaperClearance.GetTop();
    int Top;
    if (P < C + FShadowDepth)
        Top = C - P;
    else if (P < C + FPaperHeight - ClientHeight())
        Top = -FShadowDepth;
    else
        Top = C + FPaperHeight - ClientHeight() - FShadowDepth - P;
    FPaperShape->move(FPaperShape->x(), Top);
}

void TvkCustomPaper::PlacePaperHorizontally()
{
    const int P = HorzScrollPosition();
    const int C = FPaperClearance.GetLeft();
    int Left;
    if (P < C + FShadowDepth)
        Left = C - P;
    else if (P < C + FPaperWidth - ClientWidth())
        Left = -FShadowDepth;
    else
        Left = C + FPaperWidth - ClientWidth() - FShadowDepth - P;
    FPaperShape->move(Left, FPaperShape->y());
}

void TvkCustomPaper::PlaceShadows()
{
    for (int I = 0; I < static_cast<int>(FShadowList.size()); ++I) {
        FShadowList[I]->setGeometry(FPaperShape->x() + I + 1, FPaperShape->y() + I + 1, FPaperShape->width(),
                                    FPaperShape->height());
    }
}

void TvkCustomPaper::OrderShadows()
{
    // Sheet and shadows lie under every frame: shadow 0 right under the sheet,
    // the last one lowest.
    FPaperShape->lower();
    for (TShape *Shadow : FShadowList)
        Shadow->lower();
}

void TvkCustomPaper::UpdateScrollRanges()
{
    const int VertTotal = FPaperClearance.GetTop() + FPaperHeight + FShadowDepth + FPaperClearance.GetBottom();
    const int HorzTotal = FPaperClearance.GetLeft() + FPaperWidth + FShadowDepth + FPaperClearance.GetRight();
    const bool Was = FScrollingByCode;
    FScrollingByCode = true;
    verticalScrollBar()->setPageStep(std::max(ClientHeight(), 1));
    verticalScrollBar()->setRange(0, VertTotal > ClientHeight() ? VertTotal - ClientHeight() : 0);
    horizontalScrollBar()->setPageStep(std::max(ClientWidth(), 1));
    horizontalScrollBar()->setRange(0, HorzTotal > ClientWidth() ? HorzTotal - ClientWidth() : 0);
    FScrollingByCode = Was;
}

void TvkCustomPaper::PlacePaperAndArrange()
{
    PlacePaperVertically();
    PlacePaperHorizontally();
    PlaceShadows();
    ArrangeDisplayedStripes();
}

void TvkCustomPaper::SetPaperHeight(int Value)
{
    if (Value == FPaperHeight)
        return;
    FPaperHeight = Value;
    SizePaper();
    PlaceShadows();
    OrderShadows();
    UpdateScrollRanges();
}

void TvkCustomPaper::SetPaperWidth(int Value)
{
    if (Value == FPaperWidth)
        return;
    FPaperWidth = Value;
    SizePaper();
    PlaceShadows();
    OrderShadows();
    UpdateScrollRanges();
}

void TvkCustomPaper::keyPressEvent(QKeyEvent *Event)
{
    if (IsWindowPagingKey(Event->key()))
        Event->ignore();
    else
        QAbstractScrollArea::keyPressEvent(Event);
}

bool TvkCustomPaper::focusNextPrevChild(bool Next)
{
    // Tab and Shift+Tab from a field on the paper go by where the fields
    // stand now, and on into the pages that have no frame at the moment.
    if (TabOnPaper(Next))
        return true;
    return LeavePaper([this, Next] { return QAbstractScrollArea::focusNextPrevChild(Next); });
}

void TvkCustomPaper::resizeEvent(QResizeEvent *Event)
{
    vk::guarded([&] {
        SizePaper();
        PlaceShadows();
        UpdateScrollRanges();
        PlacePaperAndArrange();
    });
    QAbstractScrollArea::resizeEvent(Event);
}
