#pragma once

// Addresses in a contract template: TvkSZM_Address_field shows a structured
// "TagoltCím" as one line of legal text; when it gets the focus it opens
// TvkSZM_Address, a small tool window just above it whose inputs are bound
// directly to the eleven parts of the address. Every change is written into
// the XML at once and shown again in the field.

#include "framework/widgets/Uvk4Stripe.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QPushButton;
class QTimer;
class TShape;
class TvkEdit;
class TvkEditWithList;
class TvkLabel;
class TvkMemo;
class TvkStatusThumbnail;
class TvkZipNoFiller;
class TvkNodeHandler;
class TvkParentedInputNH;
class TvkParentedNodeHandler;

namespace Uvk4SZM {
class TSZM_TagoltCím;
}

class TvkSZM_Address : public QWidget
{
    Q_OBJECT
public:
    explicit TvkSZM_Address(QWidget *Parent = nullptr);
    ~TvkSZM_Address() override;

    Uvk4SZM::TSZM_TagoltCím *TagoltCím() const { return FTagoltCím; }
    void SetTagoltCím(Uvk4SZM::TSZM_TagoltCím *Value);
    // Every input but the public-space type and the known-address list gets e
    // as its change event; the public-space type calls it before its check.
    void DistributeOnChange(const TNotifyEvent &Event);
    // Fills the inputs (and so the address) from a "TagoltCím" node.
    void FillFieldsFromXMLNode(const vk::xml::Node &Node);
    void UnsibscribeZipNoFiller();
    TNotifyEvent OnClear;
    bool CheckJelleg = false;

    // The buttons' work.
    void OKClick();
    void CancelClick();
    void ClearClick();
    // Whether the public-space type warning blinks.
    bool WarningActive() const;
    QString WarningHint() const;
    QStringList KnownAddresses() const { return FKnownTexts; }

    TvkEditWithList *vkEditWithList3 = nullptr; // known addresses
    TvkEditWithList *vkEditWithList1 = nullptr; // country
    TvkEdit *vkEdit1 = nullptr;                 // postal code
    TvkEditWithList *vkEditWithList2 = nullptr; // town
    TvkEdit *vkEdit2 = nullptr;                 // district
    TvkEdit *vkEdit3 = nullptr;                 // public-space name
    TvkEdit *vkEdit4 = nullptr;                 // public-space type
    TvkEdit *vkEdit5 = nullptr;                 // house number
    TvkEdit *vkEdit6 = nullptr;
    TvkEdit *vkEdit7 = nullptr;
    TvkEdit *vkEdit8 = nullptr;
    TvkEdit *vkEdit9 = nullptr;
    // The captions of the printed address form beside and under the inputs.
    TvkLabel *lblCím = nullptr;
    TvkLabel *lblKötőjel = nullptr;
    TvkLabel *lblHely = nullptr;
    TvkLabel *lblKerület = nullptr;
    TvkLabel *lblTerület = nullptr;
    TvkLabel *lblJelleg = nullptr;
    TvkLabel *lblHsz = nullptr;
    TvkLabel *lblÉpület = nullptr;
    TvkLabel *lblLépcsőház = nullptr;
    TvkLabel *lblSzint = nullptr;
    TvkLabel *lblAjtó = nullptr;
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // Mégse
    QPushButton *Button3 = nullptr; // Törlés
    TShape *shpFormatError = nullptr;
    TvkStatusThumbnail *vkStatusThumbnail1 = nullptr;
    QTimer *Timer1 = nullptr;

    // The eleven inputs in the order of the address's parts.
    std::array<TvkEdit *, 11> Inputs() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    std::array<TvkParentedInputNH *, 11> Parts() const;
    std::array<TvkNodeHandler *, 11> PartHandlers() const;
    void Bind(bool On);
    // The texts of the eleven parts, in input order.
    QStringList PartTexts() const;
    // Writes the texts into the parts whole and shows them in the inputs.
    void PutPartTexts(const QStringList &Texts);
    void RebuildKnownAddresses();
    // The known-address field's text changed: a listed line is copied.
    void KnownAddressChanged();
    // A row of the known-address list chosen, whether or not the text changed.
    void KnownAddressChosen();
    // Copies the parts the listed line had when the list was built.
    void CopyKnownAddress(qsizetype Index);
    // A part changed other than by a copy: the line at the top no longer is the address.
    void PartChanged();
    void vkEdit4Change();
    void StartWarning(const QString &Message);
    void StopWarning();

    Uvk4SZM::TSZM_TagoltCím *FTagoltCím = nullptr;
    // The parts' texts when the editor was shown, for "Mégse".
    QStringList FRemembered;
    QStringList FKnownTexts;
    // Each listed line's eleven parts as read when the list was built: the
    // line of the address being edited still brings back what it held.
    QList<QStringList> FKnownParts;
    TNotifyEvent vkEdit4OnChangeEvent;
    TvkZipNoFiller *vkZipNoFiller1 = nullptr;
    bool FFilling = false;
    bool FCopying = false;
};

class TvkSZM_Address_field : public TvkStripe
{
    Q_OBJECT
    VK_STRIPE_CLASS(TvkSZM_Address_field)
public:
    explicit TvkSZM_Address_field(QWidget *Parent = nullptr);
    ~TvkSZM_Address_field() override;

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void DoEnter() override;
    void DoExit() override;
    void UpdateMemo();
    // Pushes every part's value back into the open editor's inputs.
    void UpdateSZM_Address();
    // Empties the memo and the eleven parts.
    void Clear();

    Uvk4SZM::TSZM_TagoltCím *TagoltCím() const { return FTagoltCím; }
    TvkSZM_Address *Editor() const { return FvkSZM_Address; }
    bool FCheckJelleg = false;
    TvkMemo *vkMemo1 = nullptr;

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void OpenEditor();
    // Shows the open editor beside the line and in front.
    void ShowEditor();
    void ReleaseEditor();
    // The line as wide as the field, as high as the address needs.
    void FitMemo();
    // The "Változott" mark of the town, which highlights the whole address.
    TvkParentedNodeHandler *VáltozottHandler() const;
    // The memo's mark into the town's "Változott" ("1" or empty).
    void StoreVáltozott();

    QPointer<TvkSZM_Address> FvkSZM_Address;
    Uvk4SZM::TSZM_TagoltCím *FTagoltCím = nullptr;
    bool FBinding = false;
};
