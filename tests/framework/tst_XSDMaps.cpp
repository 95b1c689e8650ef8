// Schema namespace and path-prefix maps.

#include "framework/model/XSD.Namespace.Collections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Pads to eight upper-case digits so that a hash compares as text with the expected tables: 0x4B
// becomes 0000004B.
QString Hex(std::uint32_t Value)
{
    return QString::number(Value, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

const QString SRegistration = QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem");
// Depends on SRegistration being defined above it, as constants of one source file are initialised
// in order of definition. Keep the accented letters precomposed, because the lookup does not match
// a decomposed accent.
const QString SCégnév = SRegistration + QStringLiteral("/ÁltalánosAdatok/Cégnév");

// True only for EXSDMapError or a type derived from it. Another exception type passes through and
// fails the running test, so it cannot be mistaken for the expected error.
bool Raises(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const EXSDMapError &) {
        return true;
    }
    return false;
}

} // namespace

TEST(XSDPathPrefixes, PathHashOfTheCheckedPaths)
{
    struct Case {
        QString path, hash;
    };
    // Parent and child paths are listed side by side because each full path has its own hash, even
    // where both later resolve to the same prefix.
    const Case cases[] = {
        {SRegistration, "54B58186"},
        {SRegistration + "/ÁltalánosAdatok", "C0153ECE"},
        {SCégnév, "4F93CB3B"},
        {SCégnév + "/Alrovat", "E115F045"},
        {SCégnév + "/Alrovat/Név", "4B824804"},
        {"/Nyomtatvány/NévfoglalásiKérelem", "D77A4920"},
        {"", "DEADBEEF"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(Hex(TXSDPathPrefixes::PathHash(c.path)), c.hash);
    }
}

TEST(XSDPathPrefixes, PrefixesOfTheCheckedPaths)
{
    const TXSDPathPrefixes map(QStringLiteral("PM_CHECKED_PATHS"));
    struct Case {
        QString path, prefix;
    };
    // Several paths may share one prefix, as the first two do with ck. A path the map does not
    // hold yields an empty string instead of an exception, which the last group relies on.
    const Case cases[] = {
        {SRegistration, "ck"},
        {SRegistration + "/ÁltalánosAdatok", "ck"},
        {SCégnév, "r2"},
        {SCégnév + "/Alrovat", "r2"},
        {SCégnév + "/Alrovat/Név", "nev"},
        {"/Nyomtatvány/NévfoglalásiKérelem", "nk"},
        // Character-exact: a trailing "/", another letter case, a decomposed accent.
        {SRegistration + "/", ""},
        {"/nyomtatvány/CégbejegyzésiKérelem", ""},
        {QStringLiteral("/Nyomtatva\u0301ny/CégbejegyzésiKérelem"), ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(map.PrefixOf(c.path), c.prefix);
    }
}

TEST(XSDPathPrefixes, FirstMemberOfAHashWins)
{
    const TXSDPathPrefixes map(QStringLiteral("PM_DUPLICATE_HASH"));
    EXPECT_EQ(map.PrefixOf(QString()), "first");
    // These lookups check that the remaining paths still resolve in a map that also holds a
    // repeated hash.
    EXPECT_EQ(map.PrefixOf(SRegistration), "ck");
    EXPECT_EQ(map.PrefixOf(QStringLiteral("/Nyomtatvány/NévfoglalásiKérelem")), "nk");
}

TEST(XSDPathPrefixes, EmptyMapKnowsNoPath)
{
    // The default constructor names no resource, so the lookup runs on a map without members and
    // must return an empty prefix without raising.
    const TXSDPathPrefixes map;
    EXPECT_EQ(map.PrefixOf(SRegistration), "");
}

TEST(XSDMaps, DamagedResourcesRaise)
{
    struct Case {
        const char *name;
        QString resource;
    };
    const Case cases[] = {
        {"missing", "NO_SUCH_MAP"},
        {"not a zlib stream", "PM_NOT_COMPRESSED"},
        {"an array", "PM_NOT_OBJECT"},
        {"a nested object", "PM_NESTED"},
        {"a key that is no hash", "PM_BAD_KEY"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor itself loads the resource, so constructing the map inside the lambda is
        // enough to provoke the error.
        EXPECT_TRUE(Raises([&] { TXSDPathPrefixes map(c.resource); }));
    }
    TXSDNamespacesList list;
    // The list loads through its own method, yet must report a nested object with the same
    // exception type as the prefix map.
    EXPECT_TRUE(Raises([&] { list.LoadFromZResource(QStringLiteral("PM_NESTED")); }));
}

TEST(XSDNamespacesList, MembersInResourceOrder)
{
    TXSDNamespacesList list;
    // This entry is missing from the expected list below, which proves that loading replaces the
    // earlier contents and does not append to them.
    list.append({QStringLiteral("old"), QStringLiteral("urn:old")});
    list.LoadFromZResource(QStringLiteral("NS_ORDER"));
    // Comparing whole lists checks order and count together. The prefix ck appears twice with
    // different URIs, so the container must keep duplicates and must not be turned into a keyed
    // map.
    EXPECT_EQ(list, (TXSDNamespacesList{} << std::pair<QString, QString>("ck", "urn:first")
                                          << std::pair<QString, QString>("nk", "urn:second")
                                          << std::pair<QString, QString>("ck", "urn:again")));
}

TEST(XSDNamespacesList, CourtFormAndFoundingNamespaces)
{
    const QString host = QStringLiteral("http://") + CourtSchemaHost();
    TXSDNamespacesList court;
    court.LoadFromZResource(QStringLiteral("CEGNYOMTATVANY_NS"));
    // Stops the test on a short list, because the indexes 0 to 2 used next would otherwise run
    // past its end.
    ASSERT_GE(court.size(), 3);
    EXPECT_EQ(court[0].first, "ck");
    EXPECT_EQ(court[0].second, host + "/schema/cegnyomtatvany/cegbejegyzesiKerelem-20250101#");
    EXPECT_EQ(court[1].first, "nk");
    EXPECT_EQ(court[2].first, "vk");
    struct Case {
        QString prefix, uri;
    };
    const Case courtCases[] = {
        {"afa", "/schema/cegnyomtatvany/adatlap/afaNyilatkozat-20240101#"},
        {"emailcim", "/schema/cegnyomtatvany/common/basic/email-20210101#"},
        {"email", "/schema/cegnyomtatvany/common/simple/email-20221001#"},
        {"nysz", "/schema/cegnyomtatvany/common/simple/nyilvantartasiSzam-20210401.xsd#"},
        {"tc", "/schema/cegnyomtatvany/common/complex/tagoltCim-20210101#"},
        {"r64", "/schema/cegnyomtatvany/altalanosAdatok/tokeegyesitoJogutod-20230820#"},
        {"r1020", "/schema/cegnyomtatvany/cegformatolFuggoAdatok/reszvenyAtruhazas_r1020-20210401#"},
    };
    for (const Case &c : courtCases) {
        SCOPED_TRACE(c.prefix.toStdString());
        // Takes the first entry whose prefix is equal as a whole, so email does not match
        // emailcim, although one begins with the other.
        const auto found = std::find_if(court.cbegin(), court.cend(), [&](const auto &p) { return p.first == c.prefix; });
        // Must be fatal, since the next line dereferences the iterator.
        ASSERT_NE(found, court.cend());
        EXPECT_EQ(found->second, host + c.uri);
    }

    TXSDNamespacesList founding;
    founding.LoadFromZResource(QStringLiteral("letesitookirat_ns"));
    const auto lo = std::find_if(founding.cbegin(), founding.cend(), [](const auto &p) { return p.first == "lo"; });
    ASSERT_NE(lo, founding.cend());
    EXPECT_EQ(lo->second, host + "/schema/szerzodes_minta/szerzodes_minta-20250301#");
    // The list cannot be empty here, as lo was found in it, so back() is valid. The tc URI is the
    // same one the court list gives for that prefix.
    EXPECT_EQ(founding.back().first, "tc");
    EXPECT_EQ(founding.back().second, host + "/schema/cegnyomtatvany/common/complex/tagoltCim-20210101#");
}
