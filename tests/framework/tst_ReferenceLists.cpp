/*
 * Checks the built-in reference lists of postal codes, activities and countries through their
 * static lookup functions, with exact sizes and a few known rows. The tables show how strict the
 * matching is: letter case is ignored for towns and country codes but not for activity texts. The
 * lists are shared by the whole process, so a failed reload must leave the loaded data as it was,
 * or other tests would see the damage. The sizes have to be updated together with the list data.
 */
#include "framework/model/UReferenceLists.h"
#include "framework/model/Uvk4CountryCodesUtils.h"
#include "framework/model/Uvk4IrszDB.h"
#include "framework/model/Uvk4TEAORList.h"
#include "framework/model/Uvk4ZipNoLists.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

TEST(ReferenceLists, PostalCodeAndDistrictListsLoadWhole)
{
    const QStringList &lines = TZipNoLists::ZipNoList();
    EXPECT_EQ(lines.size(), 3570);
    // Counts the lines for each code. 3570 lines over 3047 codes means that a code can repeat,
    // once per settlement; 7838 has eight.
    QMap<QString, int> perCode;
    for (const QString &line : lines) {
        const QString code = ListLineName(line);
        EXPECT_EQ(code.size(), 4) << line.toStdString();
        ++perCode[code];
    }
    EXPECT_EQ(perCode.size(), 3047);
    EXPECT_EQ(perCode.value(QStringLiteral("7838")), 8);
    EXPECT_EQ(TZipNoLists::DistList().size(), 160);
    // The byte-order mark is not part of the first line.
    EXPECT_TRUE(lines.first().at(0).isDigit());
}

TEST(ReferenceLists, PostalCodeBelongsToCity)
{
    struct Case { const char *zip; const char *city; bool found; };
    // Apart from letter case the match is exact: "101" is not taken as a prefix of 1011, and a
    // trailing blank after the town fails. The empty pair is not found either.
    const Case cases[] = {
        {"1011", "Budapest", true},
        {"1011", "budapest", true}, // letter case is ignored
        {"7621", "PÉCS", true},     // also for accented capitals
        {"7838", "Vajszló", true},
        {"7838", "Besence", true},
        {"1011", "Pécs", false},
        {"9999", "Budapest", false},
        {"1011", "Budapest ", false},
        {"101", "Budapest", false},
        {"", "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.zip) + "=" + c.city);
        // The names hold accented letters, so they are decoded as UTF-8; Latin-1 would garble
        // them. Both entry points must give the same answer.
        EXPECT_EQ(TZipNoLists::IsZipNoInDB(QString::fromUtf8(c.zip), QString::fromUtf8(c.city)), c.found);
        EXPECT_EQ(ZipNoExists(QString::fromUtf8(c.zip), QString::fromUtf8(c.city)), c.found);
    }
}

TEST(ReferenceLists, SettlementsAndDistrictsOfAPostalCode)
{
    const QStringList cities = TZipNoLists::CitiesOfZipNo(QStringLiteral("7838"));
    EXPECT_EQ(cities.size(), 8);
    EXPECT_TRUE(cities.contains(QStringLiteral("Vajszló")) && cities.contains(QStringLiteral("Lúzsok")));
    EXPECT_EQ(TZipNoLists::CitiesOfZipNo(QStringLiteral("1011")), QStringList{QStringLiteral("Budapest")});
    // 783 is the start of 7838 but matches nothing; the result is an empty list and not an error.
    EXPECT_TRUE(TZipNoLists::CitiesOfZipNo(QStringLiteral("783")).isEmpty());

    struct Case { const char *zip; const char *district; };
    // In a Budapest code the two middle digits give the district: 1011 has 01 and gives I., 1239
    // has 23 and gives XXIII. A code from another town, or none, gives an empty text.
    const Case cases[] = {{"1011", "I."}, {"1239", "XXIII."}, {"1051", "V."}, {"7621", ""}, {"", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.zip);
        EXPECT_EQ(TZipNoLists::DistrictOfZipNo(QLatin1String(c.zip)), QLatin1String(c.district));
    }
}

TEST(ReferenceLists, ActivityCodes)
{
    EXPECT_EQ(TTEAORList::Count(), 651);
    const QString programming = QStringLiteral("Számítógépes programozás");
    // "62" is the start of the listed code 6210, but only complete codes count. The lookup below
    // returns an empty text for it.
    EXPECT_FALSE(TTEAORList::TEAORExists(QStringLiteral("62")));
    EXPECT_TRUE(TTEAORList::TEAORExists(QStringLiteral("6210")));
    EXPECT_FALSE(TTEAORList::TEAORExists(QStringLiteral("6210 ")));
    EXPECT_EQ(TTEAORList::TextFromTEAOR(QStringLiteral("6210")), programming);
    EXPECT_EQ(TTEAORList::TextFromTEAOR(QStringLiteral("62")), QString());
    EXPECT_TRUE(TTEAORList::TextExists(programming));
    EXPECT_FALSE(TTEAORList::TextExists(programming.toLower())); // exact comparison
    EXPECT_EQ(TTEAORList::TEAORFromText(programming), QStringLiteral("6210"));
    EXPECT_EQ(TTEAORList::TEAORFromText(QStringLiteral("Nincs ilyen tevékenység")), QString());
}

TEST(ReferenceLists, DamagedActivityListsFailAndKeepTheLoadedOne)
{
    // One name that does not exist, then three lists with a repeated code, a repeated text and a
    // malformed line. A load must reject the whole list and not skip the bad entry.
    const char *damaged[] = {"no such resource", "TEAOR_DUPLICATE_CODE", "TEAOR_DUPLICATE_TEXT", "TEAOR_BAD_LINE"};
    for (const char *name : damaged) {
        SCOPED_TRACE(name);
        EXPECT_THROW(TTEAORList::LoadTEAORZList(QLatin1String(name)), EReferenceListError);
        // The count is read after each failure. A loader that emptied the list before reading the
        // new one would show 0 or a partial count here.
        EXPECT_EQ(TTEAORList::Count(), 651);
    }
    EXPECT_THROW(TZipNoLists::LoadZipNoList(QStringLiteral("no such resource")), EReferenceListError);
    EXPECT_TRUE(TZipNoLists::IsZipNoInDB(QStringLiteral("1011"), QStringLiteral("Budapest")));
}

TEST(ReferenceLists, CountryCodes)
{
    struct Case { const char *code; bool exists; };
    // Two-letter codes match in any letter case; the three-letter form HUN does not.
    const Case cases[] = {{"hu", true}, {"HU", true}, {"De", true}, {"XX", false}, {"", false}, {"HUN", false},
                         // Kosovo and Northern Ireland carry user-assigned codes; the registries use them.
                         {"XK", true}, {"XI", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CountryCodeExists(QLatin1String(c.code)), c.exists);
    }
    const auto list = CountryCodeList();
    ASSERT_FALSE(list.isEmpty());
    EXPECT_EQ(list.first(), std::make_pair(QStringLiteral("AD"), QStringLiteral("Andorra")));
    EXPECT_TRUE(list.contains(std::make_pair(QStringLiteral("HU"), QStringLiteral("Magyarország"))));
    QSet<QString> codes;
    for (const auto &[code, name] : list) {
        EXPECT_EQ(code.size(), 2) << code.toStdString();
        EXPECT_FALSE(name.isEmpty()) << code.toStdString();
        codes.insert(code);
    }
    // A set drops duplicates, so equal sizes prove that no code occurs twice.
    EXPECT_EQ(codes.size(), list.size());
    // The ISO 3166-1 codes and the two above.
    EXPECT_EQ(list.size(), 251);
    EXPECT_TRUE(list.contains(std::make_pair(QStringLiteral("XK"), QStringLiteral("Koszovó"))));
}
