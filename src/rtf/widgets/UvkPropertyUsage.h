#pragma once

// The property-use declaration: one representative and one property (seat,
// branch or sub-branch), read through the request's node handlers.

#include "rtf/URTFGeneratorVK.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class TvkDocument;

namespace Uvk4XMLGenerator {
class TÁltalánosAdatokBase;
class TCégbejegyzésiKérelem;
class TVáltozásbejegyzésiKérelem;
}

inline const QString SPropertyUsageCaption = QStringLiteral("Ingatlanhasználati nyilatkozat");
inline const QString SPropertyRepresentativeLabel = QStringLiteral("Képviseletre jogosult:");
inline const QString SPropertyPropertyLabel = QStringLiteral("Az ingatlan:");
inline const QString SPropertySeatPrefix = QStringLiteral("Székhely: ");
inline const QString SPropertySitePrefix = QStringLiteral("Telephely: ");
inline const QString SPropertyBranchPrefix = QStringLiteral("Fióktelep: ");

// A line of a pick list and the element it stands for.
struct TPropertyUsageItem
{
    QString Text;
    vk::xml::Node Node;
};

struct TPropertyUsageChoices
{
    // The natural persons of rovat 13 with a name; the item carries "Név".
    QList<TPropertyUsageItem> Representatives;
    // Rovats 5, 6 and 7 in that order; the item carries "TagoltCím".
    QList<TPropertyUsageItem> Properties;
};

// The choices of the general data: an entry counts unless its "Törölve" is
// "true". A failure while reading keeps what was listed so far.
TPropertyUsageChoices PropertyUsageChoices(const Uvk4XMLGenerator::TÁltalánosAdatokBase *General);
// The request handler of a loaded court-form document (registration or change).
Uvk4XMLGenerator::TCégbejegyzésiKérelem *RegistrationRequestOf(TvkDocument &Document);
Uvk4XMLGenerator::TVáltozásbejegyzésiKérelem *ChangeRequestOf(TvkDocument &Document);

class TvkPropertyUsage : public QDialog
{
public:
    explicit TvkPropertyUsage(QWidget *Parent = nullptr);

    TLawyer Lawyer;
    // Exactly one of them is set.
    Uvk4XMLGenerator::TCégbejegyzésiKérelem *FCégbejegyzésiKérelem = nullptr;
    Uvk4XMLGenerator::TVáltozásbejegyzésiKérelem *FVáltozásbejegyzésiKérelem = nullptr;

    void InitForm();
    // False only for a registration with one representative and one property.
    bool ChoicesAvailable() const;
    // The "TagoltCím" of the selected property; null when none is selected.
    vk::xml::Node GetPropertyNode() const;
    void GeneratePropertyUsage();

    QComboBox *RepresentativeList() const { return FRepresentatives; }
    QComboBox *PropertyList() const { return FProperties; }
    QPushButton *OKButton() const { return FOK; }

private:
    const Uvk4XMLGenerator::TÁltalánosAdatokBase *General() const;
    vk::xml::DocumentPtr XML() const;
    void UpdateOK();

    TPropertyUsageChoices FChoices;
    QComboBox *FRepresentatives = nullptr;
    QComboBox *FProperties = nullptr;
    QPushButton *FOK = nullptr;
    QPushButton *FCancel = nullptr;
};
