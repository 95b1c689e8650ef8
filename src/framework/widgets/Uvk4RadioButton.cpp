/*
 * Keeps the button's picture as an image that is drawn again after the checked state is set, while
 * the background is a plain fill. Pictures are drawn large, scaled to the box size and remembered
 * by look, so buttons that look alike reuse one drawing.
 */
#include "Uvk4RadioButton.h"

#include "UImageMemo.h"

#include <QPainter>

namespace {

// The circle and the dot are laid out for this side: 14 + 100 + 14 = 128, with the centre at 64.
constexpr int CWorkSize = 128;

// Face colours of the round button by appearance state; hot and focused are
// fixed, not the control's colour properties.
TColor RadioFace(TSelType SelType, TColor Normal)
{
    switch (SelType) {
    case stNormal:
        return Normal;
    case stDisabled:
        return clWhite;
    case stHotTrack:
        return 0xD5EFFF;
    case stFocused:
        return 0x9FDBFF;
    }
    return Normal;
}

} // namespace

TvkRadioButton::TvkRadioButton(QWidget *Parent) : TCRBase(Parent)
{
    // The base constructor cannot reach this override, so the first image is made here.
    RenderBox();
}

void TvkRadioButton::SetChecked(bool Value)
{
    TCRBase::SetChecked(Value);
    RenderBox();
    update();
}

void TvkRadioButton::SetCheckedNQ(bool Value)
{
    TCRBase::SetCheckedNQ(Value);
    RenderBox();
    update();
}

void TvkRadioButton::SetTxtChecked(const QString &Value)
{
    if (Value == GetTxtChecked())
        return;
    // The group is asked before the value is stored, so a rejected value leaves the old one in
    // place.
    if (TvkRadioButtonGroup *Group = GetRadioButtonGroup())
        Group->ValidateCheckvalue(Value, GetForcedEmpty());
    TCRBase::SetTxtChecked(Value);
}

namespace {

QImage DrawRadioButton(bool Checked, TColor Background, TColor Face, int Size)
{
    QImage Work(CWorkSize, CWorkSize, QImage::Format_ARGB32_Premultiplied);
    Work.fill(ColorToQColor(Background));
    QPainter Painter(&Work);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QRectF Circle(14, 14, 100, 100);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(ColorToQColor(Face));
    Painter.drawEllipse(Circle);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(ColorToQColor(clGray), 9));
    // Half of the 9 wide pen falls outside its path, so the inset of 4.5 keeps the ring within the
    // face, from 14 to 23.
    Painter.drawEllipse(Circle.adjusted(4.5, 4.5, -4.5, -4.5));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Checked ? QColor(Qt::black) : ColorToQColor(Face));
    Painter.drawEllipse(QPointF(64, 64), 19, 19);
    Painter.end();
    return ScaleBoxImage(Work, Size);
}

} // namespace

QImage TvkRadioButton::PaintRadioButton(bool Checked, TColor Background, TColor Face, int Size)
{
    static TImageMemo<bool, TColor, TColor, int> Drawn(DrawRadioButton);
    return Drawn(Checked, Background, Face, Size);
}

void TvkRadioButton::RenderBox()
{
    FBoxImage = PaintRadioButton(GetChecked(), FAppearance.FColor, RadioFace(FAppearance.FSelType, FAppearance.FColor),
                                 GetBoxSize());
}

void TvkRadioButton::Click()
{
    // Only the toggle is held back; the base click still runs.
    if (!FClicksDisabled)
        SetChecked(!GetChecked());
    TCRBase::Click();
}

void TvkRadioButton::DrawBackground(QPainter &Painter)
{
    Painter.fillRect(rect(), ColorToQColor(FAppearance.FColor));
}
