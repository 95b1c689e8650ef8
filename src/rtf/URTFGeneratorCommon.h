#pragma once

// The records in which the template generators collect the signing person and
// the countersigning lawyer, and the operations that fill their tag groups.

#include <QString>

struct TAddressRecord
{
    QString Country;
    QString ZipNo;
    QString City;
    QString PublicPlaceName; // street name
    QString PublicPlaceType; // street type
    QString HouseNo;
    QString Building;
    QString Level;           // floor
    QString Door;
    // Read where the source has them, so that the one-line text of a
    // signatory's address is the same as wherever else the paper gives it.
    QString District;
    QString Staircase;
};

// The person who signs a declaration.
struct TProcurator
{
    QString Name;
    QString MothersName;
    QString IDCardNo;
    QString Nationality;
    QString AddressCardNo;
    TAddressRecord Address;
    QString OfficeName;
};

// The countersigning lawyer.
struct TLawyer
{
    QString Name;
    QString KASZ; // the lawyer's chamber identifier
    TAddressRecord Address;
};

// An officer read from a court-form request.
struct TOfficeHolder
{
    TProcurator Procurator;
    QString StartDate;
    QString EndDate;
};

// Written for a mother's name left blank.
inline const QString RtfEmptyMothersName = QString(56, u'.');

// The signatory's address: where a template writes the whole address group it
// gets the one-line address text; single tags get their part (postcode with the
// country in front when given, city, street name and type, house number,
// building, floor, door).
void ReplaceSignatoryAddressTags(const TAddressRecord &address, QString &rtf);
// The signatory group: name, mother's name (dots when blank), address,
// nationality, identity card, address card, office name.
void ReplaceSignatoryTags(const TProcurator &p, QString &rtf);
// The lawyer group: name, chamber identifier (dots when blank), address as for
// the signatory (the lawyer's country is never written).
void ReplaceLawyerTags(const TLawyer &l, QString &rtf);

// Today in the papers' date form ("2024. 03. 05.").
QString TodayDateText();
