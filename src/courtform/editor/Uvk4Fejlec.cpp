/*
 * Builds the request headers from two framed boxes side by side and centred captions. TvkFejlec
 * makes the frames and the title; the two derived constructors run after it, move the title up and
 * set their own lines below it. SetDocumentType changes only the title's text, so positions and
 * the other lines stay as built.
 */
#include "Uvk4Fejlec.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Shape.h"

namespace {

constexpr int CHeaderWidth = 680;
constexpr int CHeaderHeight = 91;
constexpr int CCodeBoxWidth = 75;

// A frame with soft corners that prints as it shows.
vkShape *NewBox(QWidget *Parent, const QRect &Geometry)
{
    auto *Box = new vkShape(Parent);
    Box->SetPenColor(0x000000);
    Box->SetCornerRadius(8);
    Box->setGeometry(Geometry);
    return Box;
}

TvkLabel *NewCentredLabel(QWidget *Parent, const QString &Caption, const QRect &Geometry, int PointSize, bool Bold)
{
    auto *Label = new TvkLabel(Caption, Parent);
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    QFont Font = Label->font();
    Font.setPointSize(PointSize);
    Font.setBold(Bold);
    Label->setFont(Font);
    Label->setGeometry(Geometry);
    return Label;
}

} // namespace

TvkFejlec::TvkFejlec(QWidget *Parent) : TvkSection(Parent)
{
    resize(CHeaderWidth, CHeaderHeight);
    NewBox(this, QRect(0, 0, CCodeBoxWidth, CHeaderHeight));
    // The second frame runs from 80 to 680, and the title inside it from 85 to 675, which keeps it
    // 5 off each side.
    NewBox(this, QRect(CCodeBoxWidth + 5, 0, CHeaderWidth - CCodeBoxWidth - 5, CHeaderHeight));
    vkLblTitle = NewCentredLabel(this, QString::fromUtf16(SFejlecInitialTitle),
                                 QRect(CCodeBoxWidth + 10, 30, CHeaderWidth - CCodeBoxWidth - 20, 30), 14, true);
}

void TvkFejlec::SetDocumentType(TDocumentType Value)
{
    // The kind starts as dtNone, so setting dtNone on a new header keeps the initial title; it
    // empties the title only after another kind was set.
    if (Value == FDocumentType)
        return;
    FDocumentType = Value;
    switch (Value) {
    case dtNone:
        vkLblTitle->SetCaption(QString());
        break;
    case dtRegistration:
        vkLblTitle->SetCaption(QString::fromUtf16(SFejlecRegistration));
        break;
    case dtChange:
        vkLblTitle->SetCaption(QString::fromUtf16(SFejlecChange));
        break;
    case dtReservation:
        vkLblTitle->SetCaption(QString::fromUtf16(SFejlecReservation));
        break;
    }
}

TvkFejlecAlt::TvkFejlecAlt(QWidget *Parent) : TvkFejlec(Parent)
{
    // The title now spans 14 to 44, which makes room for the subtitle at 50 to 74 within the
    // height of 91.
    vkLblTitle->move(vkLblTitle->x(), 14);
    vkLblSubTitle = NewCentredLabel(this, QString::fromUtf16(SFejlecAltSubTitle),
                                    QRect(vkLblTitle->x(), 50, vkLblTitle->width(), 24), 11, false);
}

TvkFejlecCegf::TvkFejlecCegf(QWidget *Parent) : TvkFejlec(Parent)
{
    vkLblTitle->move(vkLblTitle->x(), 8);
    vkLblLine = NewCentredLabel(this, QString::fromUtf16(SFejlecCegfLine),
                                QRect(vkLblTitle->x(), 40, vkLblTitle->width(), 20), 10, false);
    vkLblSubTitle = NewCentredLabel(this, QString::fromUtf16(SFejlecCegfInitialSubTitle),
                                    QRect(vkLblTitle->x(), 62, vkLblTitle->width(), 40), 11, true);
    // The subtitle ends at 62 + 40 = 102, below the base height of 91, so the header is made 108
    // high.
    resize(width(), vkLblSubTitle->y() + vkLblSubTitle->height() + 6);
}
