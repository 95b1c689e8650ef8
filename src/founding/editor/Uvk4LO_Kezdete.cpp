/*
 * Builds the title block that opens a company form and shows the state of the form in an icon. The
 * shared constructor does the whole layout from the texts it is given, and the nine concrete
 * classes only supply those texts. AssignControls registers the icon with the node handler for
 * state changes, and UnassignControls must take that registration back.
 */
#include "Uvk4LO_Kezdete.h"

#include "Uvk4LOFrameKit.h"

#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"

#include <QPalette>

namespace {

constexpr char16_t STársaságiSzerződés[] = u"Társasági szerződés - adatbevitel ";
constexpr char16_t SAlapítóOkirat[] = u"Alapító okirat - adatbevitel ";
constexpr char16_t SAlapszabály[] = u"Alapszabály - adatbevitel ";

} // namespace

// Positions are first set for a title of one standard height, 36 pixels, and corrected at the end.
// SecondName becomes an object name through fromLatin1, so it has to stay within Latin-1.
TvkLOKezdete::TvkLOKezdete(QWidget *Parent, const char16_t *Minta, const char16_t *Second, const char *SecondName)
    : TvkStripe(Parent)
{
    const int W = lokit::CFrameWidth;
    resize(W, 125);
    vklblMinta = new TvkLabel(QString::fromUtf16(Minta), this);
    vklblMinta->setObjectName(QStringLiteral("vklblMinta"));
    vklblMinta->setFont(lokit::TimesFont(12, true, true));
    vklblMinta->setAlignment(Qt::AlignCenter);
    vklblMinta->setWordWrap(true);
    vklblMinta->setGeometry(0, 0, W, 36);

    vklblSecond = new TvkLabel(QString::fromUtf16(Second), this);
    vklblSecond->setObjectName(QString::fromLatin1(SecondName));
    vklblSecond->setFont(lokit::TimesFont(14, true));
    vklblSecond->adjustSize();
    const int SecondWidth = vklblSecond->width();
    vkStatusThumbnail = new TvkStatusThumbnail(this);
    vkStatusThumbnail->resize(22, 22);
    // Centres icon, gap and text as one block. With a frame 650 wide and a text of 300, Left is
    // (650 - 22 - 6 - 300) / 2 = 161 and the text starts at 189.
    const int Left = (W - 22 - 6 - SecondWidth) / 2;
    vkStatusThumbnail->move(Left, 38);
    vklblSecond->setGeometry(Left + 28, 36, SecondWidth, 26);

    vklblInfo = new TvkLabel(QString::fromUtf16(SLOKezdeteInfo), this);
    vklblInfo->setObjectName(QStringLiteral("vklblInfo"));
    vklblInfo->setFont(lokit::TimesFont(12, true, true));
    vklblInfo->setAlignment(Qt::AlignCenter);
    vklblInfo->setWordWrap(true);
    // Without this the label would not paint the Window colour set below.
    vklblInfo->setAutoFillBackground(true);
    QPalette Palette = vklblInfo->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(CLOInfoBackground));
    Palette.setColor(QPalette::WindowText, Qt::red);
    vklblInfo->setPalette(Palette);
    vklblInfo->setGeometry(0, 125 - 57, W, 57);

    // A title of two lines takes the room they need, and what follows moves down.
    const int Grow = vklblMinta->heightForWidth(W) - vklblMinta->height();
    // A title that needs 50 pixels gives Grow 14: the icon moves from 38 to 52, the second label
    // from 36 to 50, the notice from 68 to 82, and the frame grows from 125 to 139. A smaller need
    // changes nothing.
    if (Grow > 0) {
        for (QWidget *Below : {static_cast<QWidget *>(vkStatusThumbnail), static_cast<QWidget *>(vklblSecond),
                               static_cast<QWidget *>(vklblInfo)})
            Below->move(Below->x(), Below->y() + Grow);
        vklblMinta->resize(W, vklblMinta->height() + Grow);
        resize(W, height() + Grow);
    }
}

void TvkLOKezdete::AssignControls()
{
    TvkStripe::AssignControls();
    if (IvkXMLHandlerComponent *Handler = GetNodeHandler(); Handler && vkStatusThumbnail)
        Handler->StateChangeNotification(vkStatusThumbnail);
}

void TvkLOKezdete::UnassignControls()
{
    // Done before the base class unassigns, so it does not depend on what GetNodeHandler returns
    // afterwards.
    if (IvkXMLHandlerComponent *Handler = GetNodeHandler(); Handler && vkStatusThumbnail)
        Handler->RemoveStateChangeNotification(vkStatusThumbnail);
    TvkStripe::UnassignControls();
}

#define VK_LO_KEZDETE_IMPL(Cls, Minta, Second, SecondName)                                                         \
    Cls::Cls(QWidget *Parent) : TvkLOKezdete(Parent, Minta, Second, SecondName) {}

// The object name does not follow from the kind of document: the Ec form passes the SAlapítóOkirat
// text with vklblSzerzodes, the one-member Zrt passes SAlapszabály with vklblOkirat.
VK_LO_KEZDETE_IMPL(TvkLOTarsasagiSzerzodesKezdeteBt, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA ", STársaságiSzerződés,
                   "vklblSzerzodes")
VK_LO_KEZDETE_IMPL(TvkLOTarsasagiSzerzodesKezdeteKft, u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA ",
                   STársaságiSzerződés, "vklblSzerzodes")
VK_LO_KEZDETE_IMPL(TvkAlapitoOkiratKezdeteEgyszKft,
                   u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA", SAlapítóOkirat,
                   "vklblOkirat")
VK_LO_KEZDETE_IMPL(TvkLOAlapszabalyKezdeteZrt, u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA ",
                   SAlapszabály, "vklblSzerzodes")
VK_LO_KEZDETE_IMPL(TvkAlapszabalyKezdeteEgyszZrt,
                   u"AZ EGYSZEMÉLYES ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA", SAlapszabály,
                   "vklblOkirat")
VK_LO_KEZDETE_IMPL(TvkLOTarsasagiSzerzodesKezdeteKkt, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA",
                   STársaságiSzerződés, "vklblSzerzodes")
VK_LO_KEZDETE_IMPL(TvkLOAlapitoOkiratKezdeteEc, u"AZ EGYÉNI CÉG ALAPÍTÓ OKIRAT MINTÁJA", SAlapítóOkirat,
                   "vklblSzerzodes")
VK_LO_KEZDETE_IMPL(TvkLOAlapitoOkiratKezdeteVhi, u"A VÉGREHAJTÓI IRODA SZERZŐDÉSMINTÁJA", SAlapítóOkirat,
                   "vklblSzerzodes")
VK_LO_KEZDETE_IMPL(TvkLOAlapitoOkiratKezdeteEvhi, u"AZ EGYSZEMÉLYES VÉGREHAJTÓI IRODA ALAPÍTÓ OKIRAT MINTÁJA",
                   SAlapítóOkirat, "vklblSzerzodes")
