/*
 * Keeps a three-state value and mirrors it three ways: as the base class's checked flag, as a text
 * for the XML node, and as a prerendered box image. Node text enters through SetXMLValue and user
 * input through ToggleState; both reach SetState, which updates flag and image together. Bound
 * handlers are told only when the state really changed, and they then read the text back with
 * GetXMLValue.
 */
#include "Uvk4CheckBox.h"

#include "UImageMemo.h"

#include <QPainter>

namespace {

// The box is drawn large and scaled down smoothly, as a symbol glyph would be.
constexpr int CWorkSize = 127;

} // namespace

TvkCheckBox::TvkCheckBox(QWidget *Parent) : TCRBase(Parent)
{
    resize(130, CDefaultHeight);
    // The virtual call reaches this class's RenderBox only now; during the base constructor it
    // could not have.
    RenderBox();
}

TvkCheckBox::~TvkCheckBox()
{
    // Runs while FTextChangeNotificationList still exists; notification() leaves that list alone
    // once isDestroying() is true.
    destroying();
}

void TvkCheckBox::TextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent)
{
    FTextChangeNotificationList.Subscribe(*this, XMLHandlerComponent);
}

void TvkCheckBox::RemoveTextChangeNotification(IvkXMLHandlerComponent *XMLHandlerComponent)
{
    FTextChangeNotificationList.Unsubscribe(*this, XMLHandlerComponent);
}

void TvkCheckBox::notification(vk::Component *AComponent, Operation AOperation)
{
    TCRBase::notification(AComponent, AOperation);
    if (AOperation == Operation::Remove && !isDestroying())
        FTextChangeNotificationList.RemoveComponent(AComponent);
}

QString TvkCheckBox::GetXMLValue()
{
    // The text follows the state, not the string last given: an unknown text passed to SetXMLValue
    // reads back as the unchecked or grayed text.
    switch (FState) {
    case cbUnchecked:
        return FTxtUnchecked;
    case cbChecked:
        return GetTxtChecked();
    case cbGrayed:
        return FTxtGrayed;
    }
    return FTxtUnchecked;
}

void TvkCheckBox::SetXMLValue(const QString &Value)
{
    // The checked text is compared first, so it wins if two states share one text. With graying
    // allowed, any text that matches neither of the two turns the box gray, not only FTxtGrayed.
    TCheckBoxState New = cbUnchecked;
    if (Value == GetTxtChecked())
        New = cbChecked;
    else if (Value == FTxtUnchecked)
        New = cbUnchecked;
    else if (FAllowGrayed)
        New = cbGrayed;
    const bool Offered = Value.isEmpty() || Value == GetTxtChecked() || Value == FTxtUnchecked
                         || (FAllowGrayed && Value == FTxtGrayed);
    // Kept for the hint alone. With graying off, even FTxtGrayed counts as not offered: the box
    // shows unchecked and the hint names the text.
    FValueNotShown = Offered ? QString() : Value;
    const TCheckBoxState Old = FState;
    SetState(New);
    // A picker that fills the box writes through here; a handler showing its
    // node's text ignores the report (binding never writes).
    if (FState != Old && !isLoading())
        FTextChangeNotificationList.TextChanged();
}

QString TvkCheckBox::GetValueNotShownHint() const
{
    return FValueNotShown.isEmpty() ? QString() : ValueNotOfferedHint(FValueNotShown);
}

void TvkCheckBox::SetState(TCheckBoxState Value)
{
    if (Value == FState)
        return;
    // Must precede SetCheckedNQ, which receives false for both gray and unchecked and tells them
    // apart by looking at FState.
    FState = Value;
    SetCheckedNQ(Value == cbChecked);
    RenderBox();
    update();
}

void TvkCheckBox::SetCheckedNQ(bool Value)
{
    TCRBase::SetCheckedNQ(Value);
    // False does not clear a gray box: only a checked one falls back to unchecked. To leave gray
    // for unchecked, use SetState.
    if (Value)
        FState = cbChecked;
    else if (FState != cbGrayed)
        FState = cbUnchecked;
    RenderBox();
    update();
}

void TvkCheckBox::ToggleState()
{
    // With graying the cycle is unchecked, grayed, checked, unchecked; without it, unchecked and
    // checked alternate. After each SetChecked the flag is read back, so the state advances only
    // if the change was accepted.
    const TCheckBoxState Old = FState;
    switch (FState) {
    case cbUnchecked:
        if (FAllowGrayed)
            SetState(cbGrayed);
        else {
            SetChecked(true);
            if (GetChecked())
                SetState(cbChecked);
        }
        break;
    case cbChecked:
        SetChecked(false);
        if (!GetChecked())
            SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetChecked(true);
        if (GetChecked())
            SetState(cbChecked);
        break;
    }
    if (FState != Old) {
        // Cleared before the handlers are told, so one that asks for the hint during the report no
        // longer gets the replaced text.
        FValueNotShown.clear();
        FTextChangeNotificationList.TextChanged();
        update();
    }
}

void TvkCheckBox::Click()
{
    if (!FClicksDisabled)
        ToggleState();
    TCRBase::Click();
}

void TvkCheckBox::AcceleratorPressed()
{
    if (isEnabled() && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::ShortcutFocusReason);
    ToggleState();
}

TColor TvkCheckBox::FaceColor() const
{
    // Gray overrides the appearance colours, so a gray box looks the same focused or hovered. For
    // the normal state the face is FColorDisabled, because FColor paints the area behind the box
    // in DrawBackground.
    if (FState == cbGrayed)
        return 0xC0C0C0;
    switch (FAppearance.FSelType) {
    case stNormal:
    case stDisabled:
        return FAppearance.FColorDisabled;
    case stHotTrack:
        return FAppearance.FColorHotTrack;
    case stFocused:
        return FAppearance.FColorFocused;
    }
    return FAppearance.FColorDisabled;
}

namespace {

QImage DrawCheckBox(TCheckBoxState State, TColor Face, int Size)
{
    QImage Work(CWorkSize, CWorkSize, QImage::Format_ARGB32_Premultiplied);
    Work.fill(Qt::transparent);
    QPainter Painter(&Work);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QRectF Box(10, 10, 107, 107);
    Painter.fillRect(Box, ColorToQColor(Face));
    Painter.setPen(QPen(ColorToQColor(clGray), 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Painter.setBrush(Qt::NoBrush);
    // A 9-wide pen straddles its path, so the path is moved in by 4.5: it runs from 14.5 to 112.5
    // and the edge covers 10 to 19 and 108 to 117, staying within Box.
    Painter.drawRect(Box.adjusted(4.5, 4.5, -4.5, -4.5));
    if (State == cbChecked) {
        Painter.setPen(QPen(Qt::black, 14, Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(QPointF(34, 34), QPointF(93, 93));
        Painter.drawLine(QPointF(93, 34), QPointF(34, 93));
    }
    // Painting has to be finished before the image is read for scaling.
    Painter.end();
    return ScaleBoxImage(Work, Size);
}

} // namespace

QImage TvkCheckBox::PaintCheckBox(TCheckBoxState State, TColor Face, int Size)
{
    // One object serves all check boxes. The picture must depend on these three arguments alone; a
    // further input to DrawCheckBox would have to become an argument here too.
    static TImageMemo<TCheckBoxState, TColor, int> Drawn(DrawCheckBox);
    return Drawn(State, Face, Size);
}

void TvkCheckBox::RenderBox()
{
    FBoxImage = PaintCheckBox(FState, FaceColor(), GetBoxSize());
}

void TvkCheckBox::DrawBackground(QPainter &Painter)
{
    // A transparent box still fills the area behind its caption.
    Painter.fillRect(GetTransparent() ? CaptionRect() : rect(), ColorToQColor(FAppearance.FColor));
}
