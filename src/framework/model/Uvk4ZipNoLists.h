#pragma once

// The Hungarian postal codes with their settlements ("IRSZ") and the Budapest
// districts by postal code ("KER"). Loaded from the embedded lists at first use
// (or explicitly at start-up) and read-only afterwards; GUI thread.
//
// The postal-code fields' fillers (TvkZipNoFiller) derive from TZipNoLists, so
// their class operations are these.

#include <QString>
#include <QStringList>

class TZipNoLists
{
public:
    // Replace the lists with the lines of a compressed embedded list. Raise
    // EReferenceListError when it is missing or damaged.
    static void LoadZipNoList(const QString &ResourceName);
    static void LoadDistList(const QString &ResourceName);

    // The line "postal code=city" is in the postal-code list, letter case ignored.
    static bool IsZipNoInDB(const QString &ZipNo, const QString &City);

    // "code=settlement" lines ordered by code, and "code=district" lines.
    static const QStringList &ZipNoList();
    static const QStringList &DistList();
    // The settlements of a postal code, in list order; empty when it is unknown.
    static QStringList CitiesOfZipNo(const QString &ZipNo);
    // The district of a Budapest postal code ("XXIII."); empty when it has none.
    static QString DistrictOfZipNo(const QString &ZipNo);
};
