#pragma once

// The specimen signature: one signatory picked from the representatives, with
// the identity data that the request does not hold, countersigned by the lawyer.

#include "courtform/editor/Uvk4Address.h"
#include "rtf/URTFGeneratorVK.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

inline const QString SSubscriberPickerCaption = QStringLiteral("Személy kiválasztása");
inline const QString SSubscriberAddressLabel = QStringLiteral("Cím:");
inline const QString SSubscriberForeignAddressLabel = QStringLiteral("Külföldi cím:");
inline const QString SSubscriberIDCardLabel = QStringLiteral("Személyi igazolvány száma:");
inline const QString SSubscriberNationalityLabel = QStringLiteral("Állampolgársága:");
inline const QString SSubscriberAddressCardLabel = QStringLiteral("Lakcímkártya száma:");
inline const QString SSubscriberOfficeLabel = QStringLiteral("Tisztség megnevezése:");
inline const QString SSubscriberDefaultNationality = QStringLiteral("magyar");
inline const QString SSubscriberManualOffice = QStringLiteral("(kézi kitöltés a generált dokumentumban)");
inline const QString SSubscriberIDCardMissing = QStringLiteral("A személyi igazolvány számát ki kell tölteni!");
inline const QString SSubscriberNationalityMissing = QStringLiteral("Az állampolgárságot ki kell tölteni!");
inline const QString SSubscriberAddressCardMissing = QStringLiteral("A lakcímkártya számát ki kell tölteni!");

class TvkSubscriberPicker : public QDialog
{
public:
    explicit TvkSubscriberPicker(QWidget *Parent = nullptr);

    TLawyer Lawyer;
    vk::xml::DocumentPtr FXML;
    QString sTisztségMegnevezése;
    TAddressTypes FAddressToUse = atHungarian;

    // Fills the pick list with the signature candidates (done when shown).
    void FormShow();
    // Copies a person ("TermészetesSzemély" of an entry) into the controls.
    void FillFieldsFromXMLNode(const vk::xml::Node &Person);
    // OK: refuses while an identity value is missing.
    void Button1Click();
    // After OK: the signatory from the controls, the paper saved and opened.
    void FormClose();
    // The signatory as the controls give it.
    TProcurator Procurator() const;

    QComboBox *PickList() const { return FPickList; }
    QPushButton *OKButton() const { return FOK; }
    QLineEdit *NameEdit() const { return FName; }
    QLineEdit *MothersNameEdit() const { return FMothersName; }
    // The court form's address frames: the residence in the Hungarian form
    // (postal-code boxes), the foreign one with the country code and its list.
    TvkAddress *HungarianAddress() const { return FHungarian; }
    TvkAddress *ForeignAddress() const { return FForeign; }
    QLineEdit *IDCardEdit() const { return FIDCard; }
    QLineEdit *NationalityEdit() const { return FNationality; }
    QLineEdit *AddressCardEdit() const { return FAddressCard; }
    QLabel *OfficeLabel() const { return FOffice; }

    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void PickListChange();

    QList<TDeclarationPerson> FCandidates;
    QComboBox *FPickList = nullptr;
    QLineEdit *FName = nullptr;
    QLineEdit *FMothersName = nullptr;
    TvkAddress *FHungarian = nullptr;
    TvkAddress *FForeign = nullptr;
    QLineEdit *FIDCard = nullptr;
    QLineEdit *FNationality = nullptr;
    QLineEdit *FAddressCard = nullptr;
    QLabel *FOffice = nullptr;
    QPushButton *FOK = nullptr;
    QPushButton *FCancel = nullptr;
};
