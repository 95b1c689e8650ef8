#pragma once

// The address stripe: edits one structured address ("TagoltCím") in the
// Hungarian form (four postal-code boxes that fill city and district) or the
// foreign form (a country code and a free postal code), or the mixed form
// (foreign look, a Hungarian postal code still fills). A button on its title
// copies in an address already typed in the open documents.

#include "framework/widgets/Uvk4Stripe.h"

#include "platform/xml/Dom.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QPainter;
class QPushButton;
class TvkEdit;
class TvkEditWithList;
class TvkLabel;
class TvkZipNoFiller;
class TvkZipNoHandler;

namespace Uvk4XMLGenerator {
class TTagoltCím;
}

enum TAddressTypes : std::uint8_t { atHungarian = 1, atForeign = 2 };
// A set of TAddressTypes.
using TAddressTypeSet = std::uint8_t;
inline constexpr TAddressTypeSet CAddressMixed = atHungarian | atForeign;

inline constexpr char16_t SNincsCímTípus[] = u"Nincs beállítva a cím típusa!";
inline constexpr char16_t SCímBemásolása[] = u"Cím bemásolása...";
inline constexpr char16_t SCímKiválasztása[] = u"Cím kiválasztása";
inline constexpr char16_t SKérelemCímei[] = u"Kérelem címei:";
inline constexpr char16_t SSzerződésmintaCímei[] = u"Szerződésminta címei:";
inline constexpr char16_t SKülföldiLakóhely[] = u"Külföldi lakóhely:";

// atForeign when the node's "Ország" child, upper-cased, is neither empty nor "HU".
TAddressTypes AddressTypeOfNode(const vk::xml::Node &Node);

class TvkAddress : public TvkStripe
{
    VK_STRIPE_CLASS(TvkAddress)
public:
    explicit TvkAddress(QWidget *Parent = nullptr);
    ~TvkAddress() override;

    TAddressTypeSet GetAddressType() const { return FAddressType; }
    // An empty set changes nothing.
    void SetAddressType(TAddressTypeSet Value);
    void SetHungarian() { SetAddressType(atHungarian); }
    void SetForeign() { SetAddressType(atForeign); }
    void SetMixedForeignHungarian() { SetAddressType(CAddressMixed); }
    bool TypeIsSet() const { return FTypeIsSet; }

    // Raises "Nincs beállítva a cím típusa!" unless a form was chosen since
    // the last unbinding.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    Uvk4XMLGenerator::TTagoltCím *GetTagoltCím() const { return FTagoltCím; }

    // The title (the embedding page sets it).
    void SetTitle(const QString &Caption);
    QString GetTitle() const;
    // Shows the picker button in the title's place (the default) or the plain title.
    void SetPickerButtonVisible(bool Value);

    void FillFromXMLNode(const vk::xml::Node &Node);
    void SaveTo(vk::xml::Node Node);
    void CopyFrom(const TvkAddress &Other);
    void Clear();
    void LaunchAddressPicker();

    bool HungarianLook() const { return FAddressType == atHungarian; }

    TvkLabel *lblTitle = nullptr;
    QPushButton *btnPicker = nullptr;
    TvkEditWithList *vkOrszág = nullptr;
    TvkZipNoHandler *vkIrszBoxes = nullptr;
    TvkLabel *lblDash = nullptr;
    TvkEdit *vkIrszEdit = nullptr;
    TvkEditWithList *vkHely = nullptr;
    TvkEdit *vkKerület = nullptr;
    TvkEdit *vkTerület = nullptr;
    TvkEdit *vkJelleg = nullptr;
    TvkEdit *vkHsz = nullptr;
    TvkEdit *vkÉpület = nullptr;
    TvkEdit *vkLépcsőház = nullptr;
    TvkEdit *vkSzint = nullptr;
    TvkEdit *vkAjtó = nullptr;
    TvkZipNoFiller *GetFiller() const { return FFiller; }

protected:
    // A freed address handler is forgotten with its parts.
    void notification(vk::Component *AComponent, Operation AOperation) override;

private:
    void ShowLook();
    void PassFormToHandler();
    // The city to door edits, in binding order.
    QList<TvkEdit *> RestEdits() const;
    // Copies an address in whole: meanwhile the filler neither fills nor moves
    // the keyboard, and the copy is where the user's next change of the code
    // begins, so no digit typed before it changes it afterwards.
    void CopyIn(const std::function<void()> &Copy);

    bool FTypeIsSet = false;
    TAddressTypeSet FAddressType = CAddressMixed;
    Uvk4XMLGenerator::TTagoltCím *FTagoltCím = nullptr;
    TvkZipNoFiller *FFiller = nullptr;
    bool FFillerWatchesCountry = false;
    // What the postal-code boxes held after their last change.
    QString FZipNoShown;
};

// A button that stands in a caption's place prints as that caption: its text
// in Font (a label's), aligned by Alignment in the button's rectangle.
void PrintButtonAsCaption(QPushButton *Button, const QFont &Font, Qt::Alignment Alignment);

// One address a picker offers.
struct TPickableAddress
{
    QString Text;
    vk::xml::Node Node;
};

// The addresses of a document a picker offers: every "TagoltCím" not directly
// under "JogiKépviselőAdatai", of an accepted kind and with a city, sorted,
// each text once.
QList<TPickableAddress> CollectPickableAddresses(const vk::xml::Document *XML, TAddressTypeSet Accepted);

class TvkAddressPicker : public QDialog
{
    Q_OBJECT
public:
    explicit TvkAddressPicker(QWidget *Parent = nullptr);
    ~TvkAddressPicker() override;

    TAddressTypeSet GetAcceptedAddressTypes() const { return FAcceptedAddressTypes; }
    void SetAcceptedAddressTypes(TAddressTypeSet Value);
    vk::xml::DocumentPtr GetXML() const { return FXML; }
    void SetXML(const vk::xml::DocumentPtr &Value) { FXML = Value; }

    // Fills the list(s); runs when the picker is shown.
    virtual void FillLists();
    // Picks the line of that text from a list (what the user's choice does).
    void ChooseFrom(TvkEditWithList *List, const QString &Text);

    TvkAddress *vkAddress = nullptr;
    TvkEditWithList *vkList = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    const QList<TPickableAddress> &Offered() const { return FOffered; }

protected:
    void showEvent(QShowEvent *Event) override;
    void ListChanged(TvkEditWithList *List, const QList<TPickableAddress> &Offered);

    TAddressTypeSet FAcceptedAddressTypes = 0;
    vk::xml::DocumentPtr FXML;
    QList<TPickableAddress> FOffered;
    bool FFilling = false;
};

class TvkAddressDualPicker : public TvkAddressPicker
{
    Q_OBJECT
public:
    explicit TvkAddressDualPicker(QWidget *Parent = nullptr);

    void FillLists() override;

    TvkEditWithList *vkList2 = nullptr;
    const QList<TPickableAddress> &Offered2() const { return FOffered2; }

private:
    QList<TPickableAddress> FOffered2;
};

// The second document of the pickers (an open contract template or founding
// document); the shell sets and clears it. While set, the dual picker opens.
void SetAddressPickerSecondDocument(const vk::xml::DocumentPtr &Document);
vk::xml::DocumentPtr AddressPickerSecondDocument();

// The two-line captions under address boxes ("város," over "község"), in a smaller font.
TvkLabel *NewSmallLabel(QWidget *Parent, const QString &Caption, const QRect &Geometry);
