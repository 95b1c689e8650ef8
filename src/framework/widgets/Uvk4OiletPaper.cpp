#include "Uvk4OiletPaper.h"

#include "EventGuard.h"
#include "PressFocus.h"
#include "RectShape.h"
#include "ScreenTabOrder.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

TOiletPaper::TOiletPaper(QWidget *Parent) : QAbstractScrollArea(Parent)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(true);
    QPalette Palette = viewport()->palette();
    Palette.setColor(QPalette::Window, palette().color(QPalette::Button));
    viewport()->setPalette(Palette);
    resize(width(), 200);

    FBorder = new TShape(viewport());
    FBorder->setObjectName(QStringLiteral("Border"));
    FBorder->SetBrushClear(true);
    FBorder->SetPenClear(true);
    FBorder->move(0, 0);
    FBorder->show();

    FPaper = new TShape(viewport());
    FPaper->setObjectName(QStringLiteral("Paper"));
    FPaper->setGeometry(FBorderAroundPaper, FBorderAroundPaper, 800, std::max(height() - 2 * FBorderAroundPaper, 0));
    FPaper->show();
    SizeBorder();
    WatchFocusForStripes();
    KeepFocusThroughPaperPresses(this);
}

TOiletPaper::~TOiletPaper() = default;

int TOiletPaper::VertScrollPosition() const
{
    return verticalScrollBar()->value();
}

int TOiletPaper::HorzScrollPosition() const
{
    return horizontalScrollBar()->value();
}

void TOiletPaper::Prune()
{
    FStripes.removeAll(QPointer<TvkStripe>());
}

QList<TvkStripe *> TOiletPaper::GetStripes() const
{
    QList<TvkStripe *> Result;
    for (const QPointer<TvkStripe> &Stripe : FStripes)
        if (Stripe)
            Result.append(Stripe);
    return Result;
}

void TOiletPaper::AddStripe(TvkStripe *Stripe)
{
    if (!Stripe)
        return;
    Prune();
    FStripes.append(Stripe);
    const bool WasVisible = IsControlVisible(Stripe);
    if (Stripe->parentWidget() != viewport()) {
        Stripe->setParent(viewport());
        // Reparenting hides a widget; the stripe keeps its own visibility.
        if (WasVisible)
            Stripe->show();
    }
    FMaxStripeHeight = std::max(FMaxStripeHeight, Stripe->height());
}

void TOiletPaper::AddStripeAfter(TvkStripe *StripeToAdd, TvkStripe *AfterStripe)
{
    if (!StripeToAdd)
        return;
    Prune();
    const qsizetype Index = AfterStripe ? FStripes.indexOf(AfterStripe) : -1;
    if (Index < 0) {
        AddStripe(StripeToAdd);
        return;
    }
    FStripes.insert(Index + 1, StripeToAdd);
    const bool WasVisible = IsControlVisible(StripeToAdd);
    if (StripeToAdd->parentWidget() != viewport()) {
        StripeToAdd->setParent(viewport());
        if (WasVisible)
            StripeToAdd->show();
    }
    FMaxStripeHeight = std::max(FMaxStripeHeight, StripeToAdd->height());
}

void TOiletPaper::ExtractStripe(TvkStripe *Stripe)
{
    FStripes.removeAll(Stripe);
}

void TOiletPaper::AlignPaper()
{
    if (!FAlignmentEnabled)
        return;
    Prune();
    // No repaint is suspended here: the moves are painted together when the
    // event loop next paints. Suspending them would walk every control of every
    // stripe (each row of a long list) at each alignment, and writing a switch
    // back while a parent has its updates off (a page control showing a new
    // page) would keep the paper from ever painting again.
    const int X = FPadding.Left + FBorderAroundPaper - HorzScrollPosition();
    int Y = FBorderAroundPaper + FPadding.Top;
    for (qsizetype I = 0; I < FStripes.size(); ++I) {
        TvkStripe *Stripe = FStripes[I];
        if (I > 0 && Stripe->GetAlignWithMargins())
            Y += Stripe->GetMargins().Top;
        if (Stripe->GetTag() == 0)
            Stripe->move(Stripe->x(), Y); // a new stripe is placed at once
        Stripe->SetTag(Y);
        Stripe->move(X, Stripe->y());
        Y += Stripe->height() + (Stripe->GetAlignWithMargins() ? Stripe->GetMargins().Bottom : 0);
        FMaxStripeHeight = std::max(FMaxStripeHeight, Stripe->height());
    }
    RepairStripePosition();
    FPaper->resize(FPaper->width(), Y + FPadding.Bottom);
    SizeBorder();
}

int TOiletPaper::ScreenHeight() const
{
    const QScreen *Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    return Screen ? Screen->size().height() : 0;
}

void TOiletPaper::RepairStripePosition()
{
    const int P = VertScrollPosition();
    if (P == FPreviousVScrollPosition)
        return;
    const int M = FMaxStripeHeight;
    const int S = ScreenHeight();
    const auto Near = [M, S](int Top) { return Top > -M && Top < S + M; };
    // Hiding the stripe that holds the focus would make the platform hand the
    // focus to the next control in view, and the paper would then scroll back
    // to it: the focused stripe stays shown wherever the paper stands.
    const TvkStripe *Focused = FocusedStripe();
    const QScopedValueRollback Repairing(FRepairing, true);
    for (const QPointer<TvkStripe> &Stripe : FStripes) {
        if (!Stripe)
            continue;
        const int NewTop = Stripe->GetTag() - P;
        if (Near(NewTop) || Near(Stripe->y()) || Stripe == Focused) {
            Stripe->move(Stripe->x(), NewTop);
            Stripe->show();
        } else
            Stripe->hide();
    }
    FPreviousVScrollPosition = P;
    emit StripesRepaired();
}

TvkStripe *TOiletPaper::FocusedStripe() const
{
    // The window's own focus control, also while another window is active.
    TvkStripe *Stripe = nullptr;
    if (const QWidget *Focus = window()->focusWidget(); Focus && PaperOf(Focus, &Stripe) == this)
        return Stripe;
    return nullptr;
}

void TOiletPaper::ForceRepairStripePosition()
{
    FPreviousVScrollPosition = -1;
    RepairStripePosition();
}

void TOiletPaper::SetVScrollPos(int NewPos)
{
    QScrollBar *Bar = verticalScrollBar();
    const bool ToTheEnd = NewPos > 0 && NewPos >= Bar->maximum();
    Bar->setValue(NewPos);
    RepairStripePosition();
    // Stripes shown for the first time take their height as they are shown,
    // which moves the end on: a step to the end stays at the end.
    for (int Round = 0; ToTheEnd && Bar->value() < Bar->maximum() && Round < CMaxEndRounds; ++Round) {
        Bar->setValue(Bar->maximum());
        RepairStripePosition();
    }
}

void TOiletPaper::scrollContentsBy(int Dx, int Dy)
{
    // As the platform's scroll box does: every child moves with the scroll.
    viewport()->scroll(Dx, Dy);
    if (Dy != 0)
        vk::guarded([this] { RepairStripePosition(); });
}

void TOiletPaper::AutoScrollInView(QWidget *AControl)
{
    // A focus change that the paper's own showing and hiding caused is no
    // move of the user's: the paper stays where it was scrolled to.
    if (!AControl || FRepairing || !viewport()->isAncestorOf(AControl))
        return;
    const QRect Rect(AControl->mapTo(viewport(), QPoint(0, 0)), AControl->size());
    const int CW = viewport()->width();
    const int CH = viewport()->height();
    if (Rect.left() < 0)
        horizontalScrollBar()->setValue(HorzScrollPosition() + Rect.left());
    else if (Rect.left() + Rect.width() > CW)
        horizontalScrollBar()->setValue(HorzScrollPosition() + std::min(Rect.left(), Rect.left() + Rect.width() - CW));
    if (Rect.top() < 0)
        verticalScrollBar()->setValue(VertScrollPosition() + Rect.top());
    else if (Rect.top() + Rect.height() > CH)
        verticalScrollBar()->setValue(VertScrollPosition() + std::min(Rect.top(), Rect.top() + Rect.height() - CH));
}

void TOiletPaper::SizeBorder()
{
    FBorder->resize(FPaper->width() + 2 * FBorderAroundPaper, FPaper->height() + 2 * FBorderAroundPaper);
    UpdateScrollRanges();
}

int TOiletPaper::GetPaperWidth() const
{
    return FPaper->width();
}

void TOiletPaper::SetBorderAroundPaper(int Value)
{
    if (Value == FBorderAroundPaper)
        return;
    FBorderAroundPaper = Value;
    // Logical place: the children lie in scrolled coordinates.
    FPaper->move(Value - HorzScrollPosition(), Value - VertScrollPosition());
    SizeBorder();
}

void TOiletPaper::SetPaperWidth(int Value)
{
    if (Value == FPaper->width())
        return;
    FPaper->resize(Value, FPaper->height());
    SizeBorder();
}

void TOiletPaper::UpdateScrollRanges()
{
    // The content reaches as far as the border around the sheet.
    const int ContentHeight = FBorder->height();
    const int ContentWidth = FBorder->width();
    verticalScrollBar()->setPageStep(std::max(viewport()->height(), 1));
    verticalScrollBar()->setRange(0, std::max(ContentHeight - viewport()->height(), 0));
    horizontalScrollBar()->setPageStep(std::max(viewport()->width(), 1));
    horizontalScrollBar()->setRange(0, std::max(ContentWidth - viewport()->width(), 0));
}

void TOiletPaper::keyPressEvent(QKeyEvent *Event)
{
    if (IsWindowPagingKey(Event->key()))
        Event->ignore();
    else
        QAbstractScrollArea::keyPressEvent(Event);
}

bool TOiletPaper::focusNextPrevChild(bool Next)
{
    // Tab and Shift+Tab from a field on the paper go by where the fields
    // stand now, whatever rows were added, removed or shown since, and on
    // into the stripes hidden far from the view.
    if (TabOnPaper(Next))
        return true;
    return LeavePaper([this, Next] { return QAbstractScrollArea::focusNextPrevChild(Next); });
}

int TOiletPaper::StripeIndexOf(const QWidget *Widget) const
{
    TvkStripe *Stripe = nullptr;
    if (PaperOf(Widget, &Stripe) != this || !Stripe)
        return -1;
    return static_cast<int>(FStripes.indexOf(Stripe));
}

QWidget *TOiletPaper::ReadyStripe(int Index, bool)
{
    // Every stripe keeps its frame: a hidden one holds its fields as they are.
    return Index >= 0 && Index < FStripes.size() ? FStripes.at(Index).data() : nullptr;
}

void TOiletPaper::ShowStripeOf(QWidget *Stop, bool Forward)
{
    TvkStripe *Stripe = nullptr;
    if (PaperOf(Stop, &Stripe) != this || !Stripe || !Stripe->isHidden())
        return;
    // The stripe's top comes to the top of the view, or from above its
    // bottom to the bottom of the view; the field is scrolled in as it gets
    // the focus.
    const int Top = Stripe->GetTag();
    SetVScrollPos(std::max(Forward ? Top - FPadding.Top : Top + Stripe->height() - viewport()->height(), 0));
    if (Stripe->isHidden())
        ForceRepairStripePosition();
}

void TOiletPaper::resizeEvent(QResizeEvent *Event)
{
    vk::guarded([this] { UpdateScrollRanges(); });
    QAbstractScrollArea::resizeEvent(Event);
}

TOiletPaper *TOiletPaper::PaperOfStripeParent(QWidget *Parent)
{
    if (!Parent)
        return nullptr;
    auto *Paper = qobject_cast<TOiletPaper *>(Parent->parentWidget());
    return Paper && Paper->viewport() == Parent ? Paper : nullptr;
}

TOiletPaper *TOiletPaper::PaperOf(const QWidget *Widget, TvkStripe **PaperStripe)
{
    for (const QWidget *W = Widget; W; W = W->parentWidget())
        if (TOiletPaper *Paper = PaperOfStripeParent(W->parentWidget())) {
            if (PaperStripe)
                *PaperStripe = qobject_cast<TvkStripe *>(const_cast<QWidget *>(W));
            return Paper;
        }
    return nullptr;
}
