/*
 * Draws a chapter heading as a status icon and a title that are centred as one block. SetTitle
 * measures the text and places both parts from the stripe's width at that moment, while
 * AssignControls connects the icon to the state of the node handler.
 */
#include "Uvk4LO_Fejezet_cim.h"

#include "Uvk4LOFrameKit.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

TvkLOFejezetCim::TvkLOFejezetCim(QWidget *Parent) : TvkStripe(Parent)
{
    resize(lokit::CFrameWidth, 48);
    vkStatusThumbnail = new TvkStatusThumbnail(this);
    vkStatusThumbnail->setGeometry(0, (48 - 19) / 2, 19, 19);
    vklblTitle = new TvkLabel(this);
    vklblTitle->setFont(lokit::TimesFont(12, true));
    vklblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vklblTitle->setGeometry(25, 0, 100, 48);
}

void TvkLOFejezetCim::SetTitle(const QString &Title)
{
    vklblTitle->SetCaption(Title);
    const int TitleWidth = vklblTitle->fontMetrics().horizontalAdvance(Title) + 2;
    vklblTitle->resize(TitleWidth, height());
    // Integer division rounding toward zero, as the layout did.
    const int IconLeft = (width() - vkStatusThumbnail->width() - TitleWidth - 6) / 2;
    // In a stripe 700 wide, a TitleWidth of 175 gives (700 - 19 - 175 - 6) / 2 = 250 for the icon
    // and 250 + 19 + 6 = 275 for the title.
    vkStatusThumbnail->move(IconLeft, vkStatusThumbnail->y());
    vklblTitle->move(IconLeft + vkStatusThumbnail->width() + 6, 0);
}

void TvkLOFejezetCim::AssignControls()
{
    TvkStripe::AssignControls();
    if (IvkXMLHandlerComponent *Handler = GetNodeHandler(); Handler && vkStatusThumbnail)
        Handler->StateChangeNotification(vkStatusThumbnail);
}
