#include "Uvk4BSection.h"

#include "Uvk4Common.h"
#include "Uvk4ComponentPrinter.h"
#include "Uvk4Info.h"
#include "Uvk4Label.h"
#include "Uvk4NumEdit.h"
#include "Uvk4Shape.h"
#include "Uvk4StatusThumbnail.h"
#include "Uvk4XMLLabel.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>

namespace {

inline constexpr char16_t SRovatLabelCaption[] = u"/";
inline constexpr char16_t SSorszámCaption[] = u"1";

} // namespace

TvkBSection::TvkBSection(QWidget *Parent) : TvkSection(Parent)
{
    resize(CPageWidth, CDefaultHeight);
    // The frame first, so that every other control lies above it.
    vkShape1 = new vkShape(this);
    vkShape1->setObjectName(QStringLiteral("vkShape1"));
    vkShape1->setGeometry(rect());
    vkShape1->SetFillsParent(true);
    vkShape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    vkLabel1 = new TvkLabel(QString::fromUtf16(SRovatLabelCaption), this);
    vkLabel1->setObjectName(QStringLiteral("vkLabel1"));
    vkLabel1->setGeometry(8, 8, 40, 20);

    vkXMLLabel1 = new TvkXMLLabel(this);
    vkXMLLabel1->setObjectName(QStringLiteral("vkXMLLabel1"));
    vkXMLLabel1->SetCaption(QString::fromUtf16(SSorszámCaption));
    vkXMLLabel1->setGeometry(48, 8, 40, 20);

    vkNumEdit1 = new TvkNumEdit(this);
    vkNumEdit1->setObjectName(QStringLiteral("vkNumEdit1"));
    vkNumEdit1->setGeometry(48, 5, 48, TvkEdit::CDefaultHeight);

    vkStatusThumbnail1 = new TvkStatusThumbnail(this);
    vkStatusThumbnail1->setObjectName(QStringLiteral("vkStatusThumbnail1"));
    vkStatusThumbnail1->setGeometry(CPageWidth - 8 - 32, 8, 32, 32);
    // The icon finds its place as soon as its state comes or goes.
    vkStatusThumbnail1->SetOnAfterStatusChange(TNotifyEvent(this, [this](vk::Object *) {
        if (!isDestroying())
            PositionThumbnail();
    }));

    TvkBSection::Loaded();
}

TvkBSection::~TvkBSection()
{
    destroying();
}

void TvkBSection::Loaded()
{
    if (vkStatusThumbnail1)
        FThumbnailPosition = vkStatusThumbnail1->pos();
}

void TvkBSection::AssignControls()
{
    TvkSection::AssignControls();
    if (TAlrovat *Alrovat = GetAlrovat()) {
        SetSorszám(Alrovat->Sorszám);
        SetTörölve(Alrovat->Törölve);
        switch (GetNodeHandler()->DocumentType()) {
        case dtRegistration:
            if (vkXMLLabel1 && Alrovat->Sorszám)
                Alrovat->Sorszám->SetXMLInputControl(vkXMLLabel1);
            break;
        case dtChange:
            if (vkNumEdit1 && Alrovat->Sorszám)
                Alrovat->Sorszám->SetXMLInputControl(vkNumEdit1);
            break;
        default:
            break;
        }
        if (vkStatusThumbnail1) {
            Alrovat->StateChangeNotification(vkStatusThumbnail1);
            // A state already known is shown at once; an unknown one arrives
            // when it is computed.
            if (Alrovat->StateValid())
                vkStatusThumbnail1->SetVKStateAndHint(Alrovat->GetState(), Alrovat->GetStateString());
        }
        SetSectionNodeHandler(Alrovat->GetRovat());
    } else {
        SetSorszám(nullptr);
        SetTörölve(nullptr);
    }
    AdjustToDocumentType();
}

void TvkBSection::AdjustToDocumentType()
{
    if (FDocumentTypeAdjusted || !GetNodeHandler())
        return;
    FDocumentTypeAdjusted = true;
    switch (GetNodeHandler()->DocumentType()) {
    case dtRegistration:
        delete vkNumEdit1.data();
        break;
    case dtChange:
        delete vkXMLLabel1.data();
        break;
    default:
        break;
    }
}

void TvkBSection::UnassignControls()
{
    if (TAlrovat *Alrovat = GetAlrovat()) {
        SetSectionNodeHandler(nullptr);
        if (vkStatusThumbnail1)
            Alrovat->RemoveStateChangeNotification(vkStatusThumbnail1);
    }
    if (IvkXMLHandlerComponent *Sorszám = GetSorszám()) {
        // Only our own number control: the handler may serve another page by now.
        IvkXMLInputControl *Control = Sorszám->GetXMLInputControl();
        if (Control && (Control == static_cast<IvkXMLInputControl *>(vkXMLLabel1.data()) ||
                        Control == static_cast<IvkXMLInputControl *>(vkNumEdit1.data())))
            Sorszám->SetXMLInputControl(nullptr);
    }
    SetSorszám(nullptr);
    SetTörölve(nullptr);
    // A pooled frame must not show the state of an entry it no longer shows.
    if (vkStatusThumbnail1)
        vkStatusThumbnail1->SetVKStateAndHint(vksIrrelevant, QString());
    TvkSection::UnassignControls();
}

void TvkBSection::PositionThumbnail()
{
    TvkStatusThumbnail *Thumbnail = vkStatusThumbnail1;
    if (!Thumbnail || !IsControlVisible(Thumbnail))
        return;
    // An empty icon does not float; one that floated while its entry had a
    // state goes back to its place when the state goes.
    if (Thumbnail->GetVKState() == vksIrrelevant) {
        Thumbnail->move(Thumbnail->x(), FThumbnailPosition.y());
        return;
    }
    const int W = vkShape1 ? vkShape1->GetPenWidth() : 0;
    int Y = FThumbnailPosition.y();
    if (y() + Y < 0)
        Y = W - y();
    Thumbnail->move(Thumbnail->x(), std::min(Y, height() - W - Thumbnail->height()));
}

void TvkBSection::moveEvent(QMoveEvent *Event)
{
    TvkSection::moveEvent(Event);
    PositionThumbnail();
}

void TvkBSection::resizeEvent(QResizeEvent *Event)
{
    TvkSection::resizeEvent(Event);
    if (vkShape1)
        vkShape1->setGeometry(rect());
    KeepFrameAndIconsOnTop();
    PositionThumbnail();
}

void TvkBSection::showEvent(QShowEvent *Event)
{
    TvkSection::showEvent(Event);
    KeepFrameAndIconsOnTop();
    PositionThumbnail();
}

void TvkBSection::KeepFrameAndIconsOnTop()
{
    // Blocks and sheets are added after the frame and the icons: drawn above
    // them, they would open the frame's edges and cut the icons.
    if (vkShape1)
        vkShape1->raise();
    for (QObject *Child : children())
        if (auto *Info = dynamic_cast<TvkInfo *>(Child))
            Info->raise();
    if (vkStatusThumbnail1)
        vkStatusThumbnail1->raise();
}

void TvkBSection::PrintBandFrame(QPainter &Painter, int Height)
{
    // A page cut between sheets shows its frame whole on each of them: the
    // lines at the cut close it, and a block drawn over an edge does not open it.
    if (vkShape1 && IsControlVisible(vkShape1) && vkShape1->GetPrintSettings()->GetPrintable())
        vkShape1->PaintOutline(Painter, width(), Height);
}
