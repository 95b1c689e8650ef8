/*
 * Holds the small helpers with which the frames build their rows and tie controls to XML handlers.
 * The drawing helpers create child widgets owned by the Parent passed in and place them in its
 * coordinates. Bind, Unbind and Touch accept a null handler, so a frame can call them without
 * checking whether the child node exists.
 */
#include "Uvk4LOFrameKit.h"

#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4Info.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/RectShape.h"

#include <QFontMetrics>

#include <algorithm>

namespace lokit {

QFont TimesFont(int PointSize, bool Bold, bool Italic)
{
    QFont Font(QStringLiteral("Times New Roman"));
    Font.setPointSize(PointSize);
    Font.setBold(Bold);
    Font.setItalic(Italic);
    return Font;
}

TShape *RedFrame(QWidget *Parent, const QRect &Around)
{
    auto *Frame = new TShape(Parent);
    Frame->SetBrushClear(true);
    Frame->SetPenColor(CRed);
    Frame->SetPenWidth(2);
    // A control at (10, 10) sized 100 by 20 gets an outline at (8, 8) sized 104 by 24, leaving
    // room for the pen around it.
    Frame->setGeometry(Around.adjusted(-2, -2, 2, 2));
    // The outline lies around controls: it must not take their clicks.
    Frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Frame->hide();
    return Frame;
}

void ShowFrame(TShape *Frame, bool Visible)
{
    if (!Frame)
        return;
    Frame->setVisible(Visible);
    // Raising on each showing puts the outline above siblings that were created or raised later.
    if (Visible)
        Frame->raise();
}

TvkLabel *Label(QWidget *Parent, const QString &Caption, int X, int Y, int Width)
{
    auto *Result = new TvkLabel(Caption, Parent);
    Result->setFont(TimesFont(12));
    Result->adjustSize();
    // With no positive Width the label keeps the size adjustSize gave it for its caption and font.
    if (Width > 0)
        Result->resize(Width, Result->height());
    Result->move(X, Y);
    return Result;
}

TvkInfo *Info(QWidget *Parent, const QStringList &Lines, int X, int Y)
{
    auto *Result = new TvkInfo(Parent);
    Result->SetFormattedHint(Lines);
    Result->setGeometry(X, Y, 16, 16);
    return Result;
}

int FitChoice(TCRBase *Button, int MaxWidth, int MinHeight)
{
    const QFontMetrics Metrics(Button->font());
    const QString Caption = Button->GetCaption();
    // The caption keeps a pixel from the box and its text a pixel inside it;
    // one more for the rounding of the glyphs' advances.
    int Width = Metrics.horizontalAdvance(Caption) + Button->BoxColumnRect().width() + 5;
    if (MaxWidth > 0)
        Width = std::min(Width, MaxWidth);
    // The width has to be applied before CaptionRect is read, since the wrapping is measured in
    // the rectangle of the resized button. A 200 pixel caption with a 16 pixel box asks for 221; a
    // MaxWidth of 150 cuts that to 150 and the text wraps.
    Button->resize(Width, std::max(MinHeight, Button->height()));
    const QRect Text = Button->CaptionRect().adjusted(1, 1, -1, -1);
    // Despite its name this is the height of the wrapped text in pixels, not a line count.
    const int Lines =
        Metrics.boundingRect(QRect(0, 0, std::max(1, Text.width()), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, Caption)
            .height();
    Button->resize(Width, std::max(MinHeight, Lines + 3));
    return Button->height();
}

void Bind(IvkXMLHandlerComponent *Handler, IvkXMLInputControl *Control)
{
    if (Handler && Control)
        Handler->SetXMLInputControl(Control);
}

void Unbind(IvkXMLHandlerComponent *Handler)
{
    if (Handler)
        Handler->SetXMLInputControl(nullptr);
}

void Touch(IvkXMLHandlerComponent *Handler)
{
    if (Handler)
        Handler->ChildNodeChanged();
}

} // namespace lokit
