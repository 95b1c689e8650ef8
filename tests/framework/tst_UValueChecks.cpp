/*
 * Checks the validators for single form fields, the currency and public space lists, and the
 * suggestions offered for a mistyped public space type. The yes-or-no validators run through one
 * shared table runner, while routines that return text or numbers have tables of their own. The
 * later tests build on each other: letters are filtered and folded, scored against a candidate,
 * compared in pairs, joined into a suggestion line and finally set into a warning message. A
 * change in the scoring can therefore fail several of them at once. The sizes and some entries of
 * the two lists are fixed here, so editing a list means editing its test.
 */
#include "framework/model/UValueChecks.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of a validator table; the name goes into the failure trace, so it should tell why the
// text is accepted or refused.
struct TCheckCase
{
    const char *name;
    QString text;
    bool valid;
};

// The check is a std::function so that a lambda with a capture fits as well as a plain function,
// which the stored domain pattern needs. A failing row does not stop the rows after it.
void RunTable(const std::function<bool(const QString &)> &check, const std::vector<TCheckCase> &cases)
{
    for (const TCheckCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(c.text), c.valid) << c.text.toStdString();
    }
}

const QString kLoneSurrogate = QString(QChar(0xD800));
// Unicode counts this character as a decimal digit, so a check based on QChar::isDigit() would let
// it through. The tables use it to hold the validators to 0 to 9.
const QString kArabicIndicFive = QString(QChar(0x0665));
// This one and the next are invisible in an editor, so they are named here instead of being typed
// into the rows.
const QString kZWNJ = QString(QChar(0x200C));
const QString kZWSP = QString(QChar(0x200B));

} // namespace

TEST(UValueChecks, InitIsRepeatable)
{
    // Calling it again must do no harm; the country code check afterwards shows that the
    // validators still answer.
    InitValueChecks();
    InitValueChecks();
    EXPECT_TRUE(IsValidCountryCode(QStringLiteral("HU")));
}

TEST(UValueChecks, Email)
{
    // A hyphen is allowed in "example-1" but not in the last label, so "h-u" fails. The row with
    // the line break matters because a plain $ in a PCRE pattern also matches just before a final
    // line break. The same row returns in other tables for that reason.
    RunTable(IsValidEmail, {
        {"short domain", QStringLiteral("info@x.hu"), true},
        {"dots, hyphens, underscores", QStringLiteral("a.b-c_d@sub.example-1.com"), true},
        {"upper case", QStringLiteral("Kovacs.Janos@EXAMPLE.HU"), true},
        {"no dot in domain", QStringLiteral("a@b"), false},
        {"domain ends in dot", QStringLiteral("a@b.hu."), false},
        {"empty label", QStringLiteral("a@b..hu"), false},
        {"nothing before @", QStringLiteral("@b.hu"), false},
        {"two @", QStringLiteral("a@b@c.hu"), false},
        {"blank", QStringLiteral("a b@c.hu"), false},
        {"accented local part", QStringLiteral("józsef@x.hu"), false},
        {"hyphen in top-level label", QStringLiteral("a@b.h-u"), false},
        {"trailing line break", QStringLiteral("a@b.hu\n"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, Percentage)
{
    // Below a hundred there are one or two digits, with decimals after a dot if wanted. A hundred
    // stands alone: "100.0" is refused although its value is in range, so this is a check of the
    // written form and not of a parsed number.
    RunTable(IsValidPercentage, {
        {"hundred", QStringLiteral("100"), true},
        {"two decimals", QStringLiteral("7.25"), true},
        {"zero", QStringLiteral("0"), true},
        {"two digits", QStringLiteral("99"), true},
        {"many decimals", QStringLiteral("33.333333"), true},
        {"above hundred", QStringLiteral("100.5"), false},
        {"hundred with decimals", QStringLiteral("100.0"), false},
        {"four digits", QStringLiteral("1000"), false},
        {"three digits", QStringLiteral("101"), false},
        {"dot without decimals", QStringLiteral("7."), false},
        {"leading dot", QStringLiteral(".5"), false},
        {"decimal comma", QStringLiteral("7,25"), false},
        {"negative", QStringLiteral("-5"), false},
        {"leading blank", QStringLiteral(" 5"), false},
        {"non-ASCII digit", kArabicIndicFive, false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, CurrencyCodePattern)
{
    // Only the form counts here. "ABC" passes, while IsKnownCurrencyCode refuses it because it is
    // not in the list.
    RunTable(IsValidCurrencyCode, {
        {"forint", QStringLiteral("HUF"), true},
        {"any three capitals", QStringLiteral("ABC"), true},
        {"lower case", QStringLiteral("huf"), false},
        {"two letters", QStringLiteral("HU"), false},
        {"four letters", QStringLiteral("HUFF"), false},
        {"accented capital", QStringLiteral("HÚF"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, EUID)
{
    // After two capitals come 2 to 15 characters, a dot, and 3 to 35 more; the rows stand on both
    // sides of each limit. The first part may itself hold a dot: "HUa.b.cde" passes as "a.b" and
    // "cde", since "a" alone would be too short. The surrogate row would have three characters
    // after the dot if a lone half counted as one.
    RunTable(IsValidEUID, {
        {"Hungarian", QStringLiteral("HUOCCSZ.01-09-123456"), true},
        {"German", QStringLiteral("DEK1101R.HRB116737"), true},
        {"register part with dots", QStringLiteral("HUa.b.cde"), true},
        {"blank after the dot", QStringLiteral("HUOCCSZ.01 09 123456"), true},
        {"35 after the dot", QStringLiteral("HUAB.") + QString(35, QLatin1Char('x')), true},
        {"36 after the dot", QStringLiteral("HUAB.") + QString(36, QLatin1Char('x')), false},
        {"15 before the dot", QStringLiteral("HU") + QString(15, QLatin1Char('1')) + QStringLiteral(".abc"), true},
        {"16 before the dot", QStringLiteral("HU") + QString(16, QLatin1Char('1')) + QStringLiteral(".abc"), false},
        {"one before the dot", QStringLiteral("HUO.123"), false},
        {"two after the dot", QStringLiteral("HUOCCSZ.12"), false},
        {"no dot", QStringLiteral("HUOCCSZ0109123456"), false},
        {"blank before the dot", QStringLiteral("HU OCCSZ.123"), false},
        {"lower-case country", QStringLiteral("huOCCSZ.123"), false},
        {"line break after the dot", QStringLiteral("HUOCCSZ.12\n3"), false},
        {"lone surrogate", QStringLiteral("HUOCCSZ.12") + kLoneSurrogate, false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, WebAddressPattern)
{
    // This pattern knows a fixed set of top-level domains, so ".de" fails here though
    // IsValidWebAddress takes it. After the domain a slash or a question mark may follow, but not
    // a "#".
    RunTable(IsValidWebAddressPattern, {
        {"http with www", QStringLiteral("http://www.example.com"), true},
        {"https", QStringLiteral("https://example.hu"), true},
        {"www without scheme", QStringLiteral("www.example.hu"), true},
        {"bare host", QStringLiteral("example.org"), true},
        {"subdomain", QStringLiteral("https://cegem.example.eu"), true},
        {"path and query", QStringLiteral("https://example.info/a/b?x=1"), true},
        {"query right after the domain", QStringLiteral("example.net?q=1"), true},
        {"trailing slash", QStringLiteral("http://example.hu/"), true},
        {"ftp", QStringLiteral("ftp://example.com"), false},
        {"other top-level domain", QStringLiteral("http://example.de"), false},
        {"no top-level domain", QStringLiteral("www.example"), false},
        {"fragment right after the domain", QStringLiteral("example.com#x"), false},
        {"trailing line break", QStringLiteral("www.example.hu\n"), false},
        {"empty", QString(), false},
    });
}

// Valid domain names, checked also against the pattern as stored so that the
// compiled form is known to accept the same names.
const std::vector<TCheckCase> &DomainCases()
{
    // Built on the first call and kept, so both domain tests run on the very same rows. The
    // zero-width characters pass only in a hyphenated part of a label after the first: "a.b-c" may
    // take them, while "a-b" in front and a plain "b" may not. The two long rows fail only near
    // their end, where a backtracking matcher has many splits to try before it gives up.
    static const std::vector<TCheckCase> cases = {
        {"two labels", QStringLiteral("example.hu"), true},
        {"single label", QStringLiteral("localhost"), true},
        {"inner hyphens", QStringLiteral("my-firm-1.co-op.hu"), true},
        {"joiners in a later hyphenated part", QStringLiteral("a.b-c") + kZWNJ + kZWSP + QStringLiteral("d"), true},
        {"joiner in the first label", QStringLiteral("a-b") + kZWNJ + QStringLiteral(".hu"), false},
        {"joiner in a later label without hyphen", QStringLiteral("a.b") + kZWNJ, false},
        {"leading hyphen", QStringLiteral("-a.hu"), false},
        {"trailing hyphen", QStringLiteral("a-.hu"), false},
        {"double hyphen", QStringLiteral("xn--bcher.hu"), false},
        {"empty label", QStringLiteral("a..hu"), false},
        {"leading dot", QStringLiteral(".hu"), false},
        {"trailing dot", QStringLiteral("hu."), false},
        {"accented letter", QStringLiteral("cégem.hu"), false},
        {"underscore", QStringLiteral("a_b.hu"), false},
        {"long label then underscore", QString(40, QLatin1Char('a')) + QStringLiteral("_.hu"), false},
        {"long hyphenated label then blank", QStringLiteral("a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-q-r-s-t-u-v ."), false},
        {"trailing line break", QStringLiteral("example.hu\n"), false},
        {"empty", QString(), false},
    };
    return cases;
}

TEST(UValueChecks, DomainName)
{
    RunTable(IsValidDomainName, DomainCases());
}

TEST(UValueChecks, DomainNameAgreesWithStoredPattern)
{
    const QRegularExpression stored(QString::fromUtf16(SDomainNamePattern));
    // Wrapping the match in a lambda lets the stored pattern go through the same runner as the
    // compiled check, so a row on which the two differ fails one of the tests.
    RunTable(
        [&stored](const QString &text) {
            // The option ties the match to the start only, so the end needs the length comparison
            // below. For "example.hu\n" a match may cover 10 of the 11 characters, and without
            // that comparison it would count as valid.
            const auto m = stored.match(text, 0, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
            return m.hasMatch() && m.capturedLength() == text.size();
        },
        DomainCases());
}

TEST(UValueChecks, CompanyRegNumber)
{
    // Ten digits: two for the court, 01 to 20, two for the form, 00 to 23, and six more.
    // "2023000001" sits on both upper limits, and 21 and 24 are the first values beyond them.
    RunTable(IsValidCompanyRegNumber, {
        {"Budapest, Kft.", QStringLiteral("0109123456"), true},
        {"court 20, form 23", QStringLiteral("2023000001"), true},
        {"court 13, form 00", QStringLiteral("1300123456"), true},
        {"court 21", QStringLiteral("2109123456"), false},
        {"court 00", QStringLiteral("0009123456"), false},
        {"form 24", QStringLiteral("0124123456"), false},
        {"nine digits", QStringLiteral("010912345"), false},
        {"eleven digits", QStringLiteral("01091234567"), false},
        {"with hyphens", QStringLiteral("01-09-123456"), false},
        {"non-ASCII digit", QStringLiteral("010912345") + kArabicIndicFive, false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, CourtDecisionNumber)
{
    // The court range is the same as for the company number, but the two form digits have to be
    // 00. So "0109123456" passes there and fails here.
    RunTable(IsValidCourtDecisionNumber, {
        {"court 01", QStringLiteral("0100123456"), true},
        {"court 20", QStringLiteral("2000000000"), true},
        {"form digits not 00", QStringLiteral("0109123456"), false},
        {"court 21", QStringLiteral("2100123456"), false},
        {"court 00", QStringLiteral("0000123456"), false},
        {"eleven digits", QStringLiteral("01001234567"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, TaxIdentifier)
{
    // Ten digits, the first of them an 8. The row with the blank has the right length and fails on
    // the character alone.
    RunTable(IsValidTaxIdentifier, {
        {"eight and nine digits", QStringLiteral("8123456789"), true},
        {"first digit not 8", QStringLiteral("7123456789"), false},
        {"nine digits", QStringLiteral("812345678"), false},
        {"eleven digits", QStringLiteral("81234567890"), false},
        {"blank inside", QStringLiteral("8 23456789"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, SoleTraderNumber)
{
    // One to nineteen digits. Nineteen nines are more than a qint64 can hold, whose largest value
    // is 9223372036854775807, so a check by conversion to qint64 would refuse a valid row.
    RunTable(IsValidSoleTraderNumber, {
        {"one digit", QStringLiteral("1"), true},
        {"nineteen digits", QString(19, QLatin1Char('9')), true},
        {"twenty digits", QString(20, QLatin1Char('9')), false},
        {"letter", QStringLiteral("12a"), false},
        {"sign", QStringLiteral("-1"), false},
        {"non-ASCII digit", kArabicIndicFive, false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, CountryCode)
{
    // "ÁB" is two capitals by Unicode, so testing with QChar::isUpper() would accept it; only A to
    // Z will do.
    RunTable(IsValidCountryCode, {
        {"Hungary", QStringLiteral("HU"), true},
        {"Germany", QStringLiteral("DE"), true},
        {"lower case", QStringLiteral("hu"), false},
        {"one letter", QStringLiteral("H"), false},
        {"three letters", QStringLiteral("HUN"), false},
        {"accented capital", QStringLiteral("ÁB"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, HouseNumber)
{
    // Hyphen, slash and blank may stand only inside, and a dot only once and at the end, so "12."
    // passes and "1.2" fails. Among accented letters "Á" and "ű" are taken but "ä" is not. The
    // line break is tried after a single character and after a longer text, as one-character
    // numbers are accepted too.
    RunTable(IsValidHouseNumber, {
        {"digits", QStringLiteral("12"), true},
        {"slash and letter", QStringLiteral("12/A"), true},
        {"range", QStringLiteral("12-14"), true},
        {"ends in dot", QStringLiteral("12."), true},
        {"blank inside", QStringLiteral("12 A"), true},
        {"single accented letter", QStringLiteral("Á"), true},
        {"single long-vowel letter", QStringLiteral("ű"), true},
        {"single digit", QStringLiteral("7"), true},
        {"begins with hyphen", QStringLiteral("-12"), false},
        {"ends with hyphen", QStringLiteral("12-"), false},
        {"ends with slash", QStringLiteral("12/"), false},
        {"ends with blank", QStringLiteral("12 "), false},
        {"begins with blank", QStringLiteral(" 12"), false},
        {"dot inside", QStringLiteral("1.2"), false},
        {"two dots at the end", QStringLiteral("12.."), false},
        {"letter outside the set", QStringLiteral("ä"), false},
        {"single letter and line break", QStringLiteral("A\n"), false},
        {"line break at the end", QStringLiteral("12\n"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, BuildingAndStaircase)
{
    // Both fields follow one rule, so they share these rows: letters, accented ones included, and
    // digits, with no punctuation at all.
    const std::vector<TCheckCase> cases = {
        {"letter", QStringLiteral("A"), true},
        {"digits", QStringLiteral("12"), true},
        {"mixed with accents", QStringLiteral("ÉpŐű1"), true},
        {"hyphen", QStringLiteral("A-1"), false},
        {"dot", QStringLiteral("A."), false},
        {"blank", QStringLiteral("A B"), false},
        {"line break at the end", QStringLiteral("A\n"), false},
        {"empty", QString(), false},
    };
    {
        // The braces end this trace before the staircase runs; otherwise its failures would be
        // reported under "building" as well.
        SCOPED_TRACE("building");
        RunTable(IsValidBuilding, cases);
    }
    {
        SCOPED_TRACE("staircase");
        RunTable(IsValidStaircase, cases);
    }
}

TEST(UValueChecks, FloorAndDoor)
{
    // Unlike in a house number, dots may stand inside as well as at the end, so "1.a.2" passes. A
    // dot in front, a hyphen, a slash and a blank are refused.
    const std::vector<TCheckCase> cases = {
        {"digit", QStringLiteral("1"), true},
        {"ground floor", QStringLiteral("fsz."), true},
        {"ends in dot", QStringLiteral("1."), true},
        {"accented letter", QStringLiteral("Ü"), true},
        {"dots inside", QStringLiteral("1.a.2"), true},
        {"begins with dot", QStringLiteral(".1"), false},
        {"hyphen", QStringLiteral("1-2"), false},
        {"blank", QStringLiteral("1 2"), false},
        {"slash", QStringLiteral("1/2"), false},
        {"line break at the end", QStringLiteral("fsz\n"), false},
        {"empty", QString(), false},
    };
    {
        SCOPED_TRACE("floor");
        RunTable(IsValidFloor, cases);
    }
    {
        SCOPED_TRACE("door");
        RunTable(IsValidDoor, cases);
    }
}

TEST(UValueChecks, WebAddress)
{
    RunTable(IsValidWebAddress, {
        {"http with www", QStringLiteral("http://www.example.hu"), true},
        {"https with path and query", QStringLiteral("https://example.com/a?b=c"), true},
        {"no scheme means http", QStringLiteral("example.hu"), true},
        {"port", QStringLiteral("www.example.hu:8080/x"), true},
        {"scheme in capitals", QStringLiteral("HTTPS://EXAMPLE.HU"), true},
        {"query right after the host", QStringLiteral("http://example.hu?x=1"), true},
        {"any top-level domain", QStringLiteral("http://example.de"), true},
        {"blank", QStringLiteral("http://example.hu/a b"), false},
        {"ftp", QStringLiteral("ftp://example.hu"), false},
        {"user name", QStringLiteral("http://user@example.hu"), false},
        {"user and password", QStringLiteral("http://user:pw@example.hu"), false},
        {"user name without scheme", QStringLiteral("user@example.hu"), false},
        {"no host", QStringLiteral("http://"), false},
        {"host with leading hyphen", QStringLiteral("http://-x.hu"), false},
        {"host with underscore", QStringLiteral("http://a_b.hu"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, CurrencyListResource)
{
    const QStringList &list = CurrencyList();
    // An ASSERT, because first() and last() below may not be called on an empty list.
    ASSERT_EQ(list.size(), 176);
    EXPECT_EQ(list.first(), QStringLiteral("AED=Emirátusi dirham"));
    EXPECT_EQ(list.last(), QStringLiteral("ZWL=Zimbabwei dollár"));
    EXPECT_TRUE(list.contains(QStringLiteral("HUF=Forint")));
    // The "ł" lies outside Latin-1, so this entry is lost if the list is decoded with too narrow a
    // character set.
    EXPECT_TRUE(list.contains(QStringLiteral("PLN=Lengyel złoty")));
    // Loading the list again must give the same entries in the same order as the list handed out
    // above.
    EXPECT_EQ(LoadCurrencyList(), list);
}

TEST(UValueChecks, KnownCurrencyCode)
{
    // The whole code has to match. A search by prefix would accept the empty text, and a search
    // among whole lines would accept "HUF=Forint".
    RunTable(IsKnownCurrencyCode, {
        {"forint", QStringLiteral("HUF"), true},
        {"first", QStringLiteral("AED"), true},
        {"last", QStringLiteral("ZWL"), true},
        {"lower case", QStringLiteral("huf"), false},
        {"well-formed but unknown", QStringLiteral("ABC"), false},
        {"whole line", QStringLiteral("HUF=Forint"), false},
        {"empty", QString(), false},
    });
}

TEST(UValueChecks, CurrencyName)
{
    struct Case
    {
        const char *name;
        QString code;
        QString want;
    };
    const Case cases[] = {
        {"forint", QStringLiteral("HUF"), QStringLiteral("Forint")},
        {"first", QStringLiteral("AED"), QStringLiteral("Emirátusi dirham")},
        {"last", QStringLiteral("ZWL"), QStringLiteral("Zimbabwei dollár")},
        {"letters beyond Latin-1", QStringLiteral("VND"), QStringLiteral("Vietnámi đồng")},
        {"modifier letter", QStringLiteral("TOP"), QStringLiteral("Tongai paʻanga")},
        {"lower case", QStringLiteral("huf"), QString()},
        {"unknown", QStringLiteral("XYZ"), QString()},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The result comes back through this argument. Starting from "stale" shows that an unknown
        // or empty code clears the variable and does not just leave it alone.
        QString name = QStringLiteral("stale");
        CurrencyNameOf(c.code, name);
        EXPECT_EQ(name, c.want);
    }
}

TEST(UValueChecks, PublicSpaceTypesResource)
{
    const QStringList list = LoadPublicSpaceTypes();
    // Stops the test here if the size differs, so that first() and last() have entries to return.
    ASSERT_EQ(list.size(), 197);
    EXPECT_EQ(list.first(), QStringLiteral("akna"));
    EXPECT_EQ(list.last(), QStringLiteral("zug"));
    // This entry has blanks and a dot inside; finding it whole at index 4 shows that entries are
    // not split at blanks.
    EXPECT_EQ(list.indexOf(QStringLiteral("állat és növ.kert")), 4);
    EXPECT_TRUE(list.contains(QStringLiteral("üdülő-part")));
    EXPECT_TRUE(list.contains(QStringLiteral("hrsz.")));
}

TEST(UValueChecks, CountSpaces)
{
    struct Case
    {
        const char *name;
        QString text;
        int want;
    };
    // Only U+0020 counts. In " a  b " there is one in front, two in the middle and one at the end,
    // which makes 4.
    const Case cases[] = {
        {"none", QStringLiteral("abc"), 0},
        {"inner and outer", QStringLiteral(" a  b "), 4},
        {"tab is not a blank", QStringLiteral("a\tb"), 0},
        {"no-break space is not a blank", QStringLiteral("a\u00A0b"), 0},
        {"empty", QString(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountSpaces(c.text), c.want);
    }
}

TEST(UValueChecks, LettersOnlyAndFoldLongVowels)
{
    struct Case
    {
        const char *name;
        // Both routines take and return a QString, so one table can serve them and each row names
        // the one it calls.
        std::function<QString(const QString &)> routine;
        QString text;
        QString want;
    };
    // A long vowel becomes its short pair and keeps its umlaut: "ő" turns into "ö", not "o", so
    // "szőlő-ä" becomes "szölö-ä". "ʻ" is kept by LettersOnly because Unicode classes it as a
    // letter.
    const Case cases[] = {
        {"letters kept in order", LettersOnly, QStringLiteral("12/A utca"), QStringLiteral("Autca")},
        {"punctuation dropped", LettersOnly, QStringLiteral("hrsz. üdülő-part"), QStringLiteral("hrszüdülőpart")},
        {"non-Latin letters kept", LettersOnly, QStringLiteral("đ-ʻ"), QStringLiteral("đʻ")},
        {"no letters", LettersOnly, QStringLiteral("12 -/."), QString()},
        {"long vowels shortened", FoldLongVowels, QStringLiteral("áÁéÉíÍóÓúÚ"), QStringLiteral("aAeEiIoOuU")},
        {"double acute to umlaut", FoldLongVowels, QStringLiteral("őŐűŰ"), QStringLiteral("öÖüÜ")},
        {"umlauts unchanged", FoldLongVowels, QStringLiteral("öÖüÜ"), QStringLiteral("öÖüÜ")},
        {"other letters unchanged", FoldLongVowels, QStringLiteral("szőlő-ä"), QStringLiteral("szölö-ä")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.routine(c.text), c.want);
    }
}

TEST(UValueChecks, SimilarityScore)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString candidate;
        double want;
    };
    // A typed letter first found at position p of the candidate adds 1/p², and the next letter is
    // sought after p. A later occurrence at q adds 1/(q·k) for each k after the previous
    // occurrence up to q. In "fasora" the typed a stands at 2 and 6, so it gives 1/4 and then 1/18
    // + 1/24 + 1/30 + 1/36. If a typed letter is not found in order, the score is 0.
    const Case cases[] = {
        {"prefix", QStringLiteral("utc"), QStringLiteral("utca"), 1.0 + 1.0 / 4 + 1.0 / 9},
        {"long vowel folded", QStringLiteral("utc"), QStringLiteral("utcája"), 1.0 + 1.0 / 4 + 1.0 / 9},
        {"gap", QStringLiteral("fasr"), QStringLiteral("fasor"), 1.0 + 1.0 / 4 + 1.0 / 9 + 1.0 / 25},
        {"later occurrences add",
         QStringLiteral("fasr"),
         QStringLiteral("fasora"),
         1.0 + (1.0 / 4 + 1.0 / 18 + 1.0 / 24 + 1.0 / 30 + 1.0 / 36) + 1.0 / 9 + 1.0 / 25},
        {"repeated letter", QStringLiteral("a"), QStringLiteral("aa"), 1.0 + 1.0 / 4},
        {"typed letter used once each", QStringLiteral("aa"), QStringLiteral("aa"), 1.25 + 1.0 / 4},
        {"non-letters ignored", QStringLiteral("u.t 1"), QStringLiteral("út"), 1.0 + 1.0 / 4},
        {"ő typed matches ö", QStringLiteral("ő"), QStringLiteral("zöld"), 1.0 / 4},
        {"o does not match ő", QStringLiteral("o"), QStringLiteral("ő"), 0},
        {"letters out of order", QStringLiteral("tu"), QStringLiteral("utca"), 0},
        {"letter missing", QStringLiteral("x"), QStringLiteral("utca"), 0},
        {"letter case matters", QStringLiteral("Utc"), QStringLiteral("utca"), 0},
        {"typed longer than candidate", QStringLiteral("utcaa"), QStringLiteral("utca"), 0},
        {"no typed letters", QStringLiteral("12"), QStringLiteral("utca"), 0},
        {"empty candidate", QStringLiteral("u"), QString(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The sums are fractions that a double cannot hold exactly, so the comparison allows for
        // rounding.
        EXPECT_DOUBLE_EQ(SimilarityScore(c.typed, c.candidate), c.want);
    }
}

TEST(UValueChecks, CompareSuggestions)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString a;
        QString b;
        int wantSign;
    };
    // Scores are compared to two decimals before length decides. For "fasr", "fasora" has about
    // 1.56 against 1.40 for "fasor" and comes first although it is longer. For "utc" both names
    // have the same score, so the shorter "utca" leads.
    const Case cases[] = {
        {"equal scores, shorter first", QStringLiteral("utc"), QStringLiteral("utca"), QStringLiteral("utcája"), -1},
        {"equal scores, longer second", QStringLiteral("utc"), QStringLiteral("utcája"), QStringLiteral("utca"), 1},
        {"higher score first", QStringLiteral("fasr"), QStringLiteral("fasora"), QStringLiteral("fasor"), -1},
        {"lower score second", QStringLiteral("fasr"), QStringLiteral("fasor"), QStringLiteral("fasora"), 1},
        {"equal to two decimals and length", QStringLiteral("u"), QStringLiteral("utca"), QStringLiteral("útja"), 0},
        {"no match on either side", QStringLiteral("x"), QStringLiteral("tér"), QStringLiteral("kút"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int got = CompareSuggestions(c.typed, c.a, c.b);
        // Only the sign is promised, so any positive or negative result is brought to 1 or -1
        // before comparing.
        EXPECT_EQ((got > 0) - (got < 0), c.wantSign);
    }
}

TEST(UValueChecks, SuggestPublicSpaceTypes)
{
    struct Case
    {
        const char *name;
        QString typed;
        QString want;
    };
    // At most five names are shown, and "..." tells that more matched. For "kor", "korzó" leads
    // with about 1.52 because its folded ó counts as a second o; "kertsor" follows with about
    // 1.05.
    const Case cases[] = {
        {"equal scores, shorter first", QStringLiteral("utc"), QStringLiteral("utca, utcája")},
        {"longer name scores higher", QStringLiteral("fasr"), QStringLiteral("fasora, fasor")},
        {"seven matches, five shown", QStringLiteral("kor"),
         QStringLiteral("korzó, kertsor, körvasútsor, lakópark, bokor...")},
        {"no match", QStringLiteral("xyz"), QString()},
        {"no letters", QStringLiteral("123"), QString()},
        {"empty", QString(), QString()},
    };
    const QStringList list = LoadPublicSpaceTypes();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SuggestPublicSpaceTypes(c.typed, list), c.want);
    }
}

TEST(UValueChecks, SuggestionsForManyMatchesAreCut)
{
    // "ut" occurs in order in 29 names; the three four-letter ones tie.
    const QString got = SuggestPublicSpaceTypes(QStringLiteral("ut"), LoadPublicSpaceTypes());
    // Has to stop the test on failure, because the next line cuts off three characters and would
    // otherwise take them from a name.
    ASSERT_TRUE(got.endsWith(QStringLiteral("..."))) << got.toStdString();
    const QStringList names = got.chopped(3).split(QStringLiteral(", "));
    ASSERT_EQ(names.size(), 5);
    EXPECT_EQ(names.first(), QStringLiteral("út"));
    EXPECT_EQ(names.last(), QStringLiteral("utcája"));
    // The shown names all score 1 + 1/4 for "ut", so length orders them: "út", then those of four
    // letters, then "utcája". CompareSuggestions returns 0 among equal lengths, so the middle
    // three are checked without regard to their order.
    const QStringList ties = names.mid(1, 3);
    for (const char16_t *tie : {u"utak", u"utca", u"útja"})
        EXPECT_TRUE(ties.contains(QString::fromUtf16(tie)));
}

TEST(UValueChecks, CheckPublicSpaceType)
{
    // The message is compared as a whole, so each CRLF counts. The header ends in one, which lets
    // the footer follow directly when there is nothing to suggest.
    const QString header = QStringLiteral("A megadott közterület jelleg nem szerepel\r\na NAV által jóváhagyott listán. "
                                          "Emiatt előfordulhat,\r\nhogy nem adják ki a cég adószámát.\r\n");
    const QString footer = QStringLiteral("A NAV által elfogadott lista a súgó\r\n\"A Vendrik használata\" fejezete alatt "
                                          "található.");
    struct Case
    {
        const char *name;
        QString text;
        bool accepted;
        QString message;
    };
    // Letter case is ignored for approval, accented letters included, and an empty field is
    // accepted. A trailing blank is not trimmed, so "utca " is refused, and its suggestions begin
    // with "utcája": the second a there lifts the score to about 1.48 against 1.42 for "utca". For
    // "utc" the scores are equal and the shorter name leads.
    const Case cases[] = {
        {"approved", QStringLiteral("utca"), true, QString()},
        {"approved in capitals", QStringLiteral("UTCA"), true, QString()},
        {"accented capitals", QStringLiteral("ÁLLOMÁS"), true, QString()},
        {"approved with blank and dot", QStringLiteral("Állat és növ.kert"), true, QString()},
        {"hyphenated", QStringLiteral("üdülő-part"), true, QString()},
        {"empty", QString(), true, QString()},
        {"with suggestions", QStringLiteral("utc"), false,
         header + QStringLiteral("Helyes megnevezés lehet a beírtak alapján pl:\r\n\r\nutca, utcája\r\n\r\n") + footer},
        {"without suggestions", QStringLiteral("xyz"), false, header + footer},
        {"trailing blank is not approved", QStringLiteral("utca "), false,
         header + QStringLiteral("Helyes megnevezés lehet a beírtak alapján pl:\r\n\r\nutcája, utca\r\n\r\n") + footer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs start with a value the call must not leave: the opposite answer and a stale
        // message. An accepted text therefore has to clear the message too.
        bool accepted = !c.accepted;
        QString message = QStringLiteral("stale");
        CheckPublicSpaceType(c.text, accepted, message);
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(message, c.message);
    }
}
