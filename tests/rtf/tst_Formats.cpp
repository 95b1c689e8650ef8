// Hungarian print forms of XML numbers, dates and amounts, and the building
// blocks of the template-less documents.
#include "RtfTestSupport.h"

#include "rtf/Uvk4LORTFCommon.h"

#include "VkVersion.h"

#include <gtest/gtest.h>

namespace {

// The formatters return plain text with real U+00A0 characters; these become \~ only when the text
// is escaped for RTF, as the Kelt lines further down show.
const QString nbsp = QString(QChar(0x00A0));

struct FormatCase
{
    QString input;
    QString expected;
};

// Takes the formatter as a function pointer, so the number, short date and long date tests share
// one loop. Each of those formatters maps one XML string to one printed string.
void expectFormats(QString (*format)(const QString &), const std::vector<FormatCase> &cases)
{
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(format(c.input), c.expected);
    }
}

} // namespace

TEST(RtfFormats, NumbersAreGroupedWithNoBreakSpaces)
{
    // The fraction keeps its written length: "1234567.50" ends in 567,50. With 14 digits before
    // the point, 12345678901234.567 has room for one more significant digit, so .567 rounds to .6
    // and is padded back to three places as ,600. In 99999999999999.99 the rounding carries
    // through every digit and yields a 1 followed by fourteen zeros. Minus zero loses its sign, a
    // bare final point is dropped, and a missing whole part becomes 0.
    expectFormats(FormatRtfNumber,
                  {
                      {"1234567.50", "1" + nbsp + "234" + nbsp + "567,50"},
                      {"12", "12"},
                      {"1000", "1" + nbsp + "000"},
                      {"3000000", "3" + nbsp + "000" + nbsp + "000"},
                      {"-1234.5", "-1" + nbsp + "234,5"},
                      {"0.125", "0,125"},
                      {"0.5", "0,5"},
                      {"999", "999"},
                      {"-0.0", "0,0"},
                      {"2.", "2"},
                      {".5", "0,5"},
                      // Fifteen significant digits, then zeros.
                      {"12345678901234.567", "12" + nbsp + "345" + nbsp + "678" + nbsp + "901" + nbsp + "234,600"},
                      {"99999999999999.99", "100" + nbsp + "000" + nbsp + "000" + nbsp + "000" + nbsp + "000,00"},
                      // Not numbers: the points become decimal commas, the rest stays.
                      {"12.5%", "12,5%"},
                      {"1 000", "1 000"},
                      {"abc", "abc"},
                      {"", ""},
                  });
}

TEST(RtfFormats, DatesInHungarianForm)
{
    // Only a real calendar day in the exact yyyy-MM-dd form is converted. 2023-02-29 has the right
    // shape but does not exist, so it is returned unchanged, like a date with a time or in another
    // notation.
    expectFormats(FormatRtfDate,
                  {
                      {"2024-03-05", "2024." + nbsp + "03." + nbsp + "05."},
                      {"1999-12-31", "1999." + nbsp + "12." + nbsp + "31."},
                      {"2024-03-05T10:00:00", "2024-03-05T10:00:00"},
                      {"05/03/2024", "05/03/2024"},
                      {"2023-02-29", "2023-02-29"},
                      {"", ""},
                  });
    // The long form writes the day without a leading zero (05 becomes 5.), while the short form
    // keeps both digits. Text that is not a date passes through here as well.
    expectFormats(FormatRtfLongDate,
                  {
                      {"2024-03-05", "2024." + nbsp + "március" + nbsp + "5."},
                      {"2024-01-01", "2024." + nbsp + "január" + nbsp + "1."},
                      {"2023-12-31", "2023." + nbsp + "december" + nbsp + "31."},
                      {"2024-03-05T10:00:00", "2024-03-05T10:00:00"},
                      {"tegnap", "tegnap"},
                  });
}

// A date meets what follows it as Hungarian spelling wants: its full stop is
// never doubled and goes before a hyphenated suffix; anything else stays.
TEST(RtfFormats, DateBeforeWhatFollows)
{
    // The dates come from the formatters themselves, so this test also fails if their output and
    // the shape RtfDateBefore recognises drift apart.
    const QString shortDate = FormatRtfDate(QStringLiteral("2040-12-31"));
    const QString longDate = FormatRtfLongDate(QStringLiteral("2025-03-01"));
    // The final full stop goes only if the text ends in a printed date and what follows starts
    // with a hyphen or a full stop. "2040. 12. 31." before "-ig." becomes "2040. 12. 31", while
    // before a comma, a space or nothing it stays whole. The date may have other words in front of
    // it, as in the row with Pécs. An XML date such as 2024-03-05 has no stop to lose and is not
    // touched.
    const struct
    {
        QString text, next, expected;
    } cases[] = {
        {shortDate, QStringLiteral("-ig."), "2040." + nbsp + "12." + nbsp + "31"},
        {shortDate, QStringLiteral("."), "2040." + nbsp + "12." + nbsp + "31"},
        {shortDate, QStringLiteral(", vége"), shortDate},
        {shortDate, QStringLiteral(" napján"), shortDate},
        {shortDate, QString(), shortDate},
        {longDate, QStringLiteral("-ig"), "2025." + nbsp + "március" + nbsp + "1"},
        {QStringLiteral("Pécs, ") + longDate, QStringLiteral("."), "Pécs, 2025." + nbsp + "március" + nbsp + "1"},
        // No date at the end: dotted runs, abbreviations and numbers stay whole.
        {QStringLiteral("..........."), QStringLiteral("-ig."), QStringLiteral("...........")},
        {QStringLiteral("Alfa Kft."), QStringLiteral("."), QStringLiteral("Alfa Kft.")},
        {QStringLiteral("2024-03-05"), QStringLiteral("-ig"), QStringLiteral("2024-03-05")},
        {QStringLiteral("12."), QStringLiteral("-ig"), QStringLiteral("12.")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RtfDateBefore(c.text, c.next), c.expected) << c.text.toStdString() << " | " << c.next.toStdString();
}

TEST(RtfFormats, MoneyAndCounts)
{
    ScopedFakeServices services;
    // Each element holds one combination of amount, words and currency. Some parts are present but
    // empty and others are left out altogether; both must print as nothing.
    XmlFixture xml(QStringLiteral(
        "<r>"
        "<full><Számmal>3000000</Számmal><Betűvel>hárommillió</Betűvel><Pénznem>HUF</Pénznem></full>"
        "<codeOnly><Számmal/><Betűvel/><Pénznem>HUF</Pénznem></codeOnly>"
        "<nothing><Számmal/><Betűvel/><Pénznem/></nothing>"
        "<lower><Pénznem>huf</Pénznem></lower>"
        "<euro><Számmal>1500.5</Számmal><Pénznem>EUR</Pénznem></euro>"
        "<dollar><Pénznem>USD</Pénznem></dollar>"
        "<unknown><Pénznem>XYZ</Pénznem></unknown>"
        "</r>"));
    // Wraps the named child of the fixture's root, so the same element can be given to several
    // formatters.
    const auto money = [&](const char *name) { return FakeMoneyType(childOf(xml.root(), name)); };

    // Amount, words in brackets and currency code are joined only where they exist. With just a
    // currency the result is "HUF", without a leading space or empty brackets, and with no part at
    // all it is an empty string.
    EXPECT_EQ(FormatRtfMoney(money("full")),
              "3" + nbsp + "000" + nbsp + "000 (hárommillió) HUF");
    EXPECT_EQ(FormatRtfMoney(money("codeOnly")), "HUF");
    EXPECT_EQ(FormatRtfMoney(money("nothing")), "");
    EXPECT_EQ(FormatRtfMoney(money("euro")), "1" + nbsp + "500,5 EUR");

    // Reads the same element as the money case above but leaves its currency out.
    EXPECT_EQ(FormatRtfNumberWithWords(FakeNumber(childOf(xml.root(), "full"))),
              "3" + nbsp + "000" + nbsp + "000 (hárommillió)");
    EXPECT_EQ(FormatRtfNumberWithWords(FakeNumber(childOf(xml.root(), "nothing"))), "");

    // Only the exact code HUF is turned into Ft; any other text, including lower case huf, is
    // printed as given.
    EXPECT_EQ(FormatRtfCurrencySymbol(money("full")), "Ft");
    EXPECT_EQ(FormatRtfCurrencySymbol(money("lower")), "huf"); // the comparison is exact
    EXPECT_EQ(FormatRtfCurrencySymbol(money("euro")), "EUR");
    EXPECT_EQ(FormatRtfCurrencySymbol(money("nothing")), "");

    // A code without a known name falls back to the code itself, so the reader still sees which
    // currency is meant.
    EXPECT_EQ(FormatRtfCurrencyName(money("full")), "forint");
    EXPECT_EQ(FormatRtfCurrencyName(money("euro")), "euró");
    EXPECT_EQ(FormatRtfCurrencyName(money("dollar")), "usa dollár");
    EXPECT_EQ(FormatRtfCurrencyName(money("unknown")), "XYZ");
}

TEST(RtfBlocks, HeaderTitleAndClosing)
{
    QStringList lines;
    AddRtfHeader(lines);
    AddRtfTitle(QStringLiteral("Társasági szerződés"), lines);
    AddRtfClosing(lines);
    const QStringList expected = {
        R"({\rtf1\ansi\ansicpg1250\deff0\deflang1038\deflangfe1038{\fonttbl{\f0\froman\fprq2\fcharset238{\*\fname Times New Roman;}Times New Roman CE;}}\paperw11907\paperh16840\margl1418\margr1418\margt1418\margb1418)",
        R"({\colortbl ;\red0\green0\blue96;})",
        QStringLiteral("{\\*\\generator Vendrik " VK_FILE_VERSION "}\\viewkind1\\uc1 "),
        R"(\pard\widctlpar\sb160\sa160\sl405\slmult0\qc\b T\'e1rsas\'e1gi szerz\'f5d\'e9s\b0\par)",
        "}",
    };
    EXPECT_EQ(lines, expected);
    // The header leaves its outermost group open and the closing brace ends it, so the lines form
    // a valid document only when both are present.
    EXPECT_TRUE(isOneBalancedRtfDocument(lines.join("\r\n")));
}

TEST(RtfBlocks, PersonAndFirmLines)
{
    ScopedFakeServices services;
    XmlFixture xml(QStringLiteral(
        "<r>"
        "<named><Név>Kovács Éva</Név></named>"
        "<unnamed><Név/></unnamed>"
        "<firm><Elnevezés>Alfa {Bt.}</Elnevezés><NyilvántartásiSzám>12345</NyilvántartásiSzám>"
        "<Cégjegyzékszám>01-09-123456</Cégjegyzékszám>"
        "<Székhely><TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely><Terület>Fő</Terület>"
        "<Jelleg>utca</Jelleg><Hsz>1.</Hsz></TagoltCím></Székhely>"
        "<KépviseletreJogosult><Név>Szabó Győző</Név></KépviseletreJogosult></firm>"
        "<registeredOnly><Elnevezés>Béta Kft.</Elnevezés><Cégjegyzékszám>01-09-123456</Cégjegyzékszám></registeredOnly>"
        "<emptyFirm/>"
        "</r>"));

    QStringList lines;
    AddRtfPersonNameLine(FakeTermészetesSzemély(childOf(xml.root(), "named")), lines);
    AddRtfPersonNameLine(FakeTermészetesSzemély(childOf(xml.root(), "unnamed")), lines);
    // An empty name leaves the bare label: no space after the colon and no empty bold run.
    EXPECT_EQ(lines, QStringList({R"(N\'e9v: \b\cf1 Kov\'e1cs \'c9va\cf0\b0\par)", R"(N\'e9v:\par)"}));

    // The block functions append to the list they are given, so it has to be emptied before the
    // next case.
    lines.clear();
    AddRtfFirmLines(FakeCégmutató(childOf(xml.root(), "firm")), lines);
    // The braces in the firm's name must be escaped, or they would start a group in the middle of
    // the line. The court number 01-09-123456 is also in the fixture but is not printed, because
    // NyilvántartásiSzám is filled.
    EXPECT_EQ(lines, QStringList({
                         R"(N\'e9v: \b\cf1 Alfa \{Bt.\}\cf0\b0\par)",
                         R"(\b\cf1 12345\cf0\b0\par)", // the register number wins
                         R"(\b\cf1 1011 Budapest F\'f5 utca 1.\cf0\b0\par)",
                         R"(K\'e9pviselet\'e9ben elj\'e1r: \b\cf1 Szab\'f3 Gy\'f5z\'f5\cf0\b0\par)",
                     }));

    lines.clear();
    AddRtfFirmLines(FakeCégmutató(childOf(xml.root(), "registeredOnly")), lines);
    // Without a NyilvántartásiSzám the Cégjegyzékszám takes its place. The missing seat and
    // representative leave no line at all, whereas the name line is written even for an empty
    // firm, as the next case shows.
    EXPECT_EQ(lines, QStringList({R"(N\'e9v: \b\cf1 B\'e9ta Kft.\cf0\b0\par)", R"(\b\cf1 01-09-123456\cf0\b0\par)"}));

    lines.clear();
    AddRtfFirmLines(FakeCégmutató(childOf(xml.root(), "emptyFirm")), lines);
    EXPECT_EQ(lines, QStringList({R"(N\'e9v:\par)"}));
}

TEST(RtfBlocks, KeltLine)
{
    XmlFixture xml(QStringLiteral(
        "<r>"
        "<both><Hely>Budapest</Hely><Dátum>2024-03-05</Dátum></both>"
        "<place><Hely>Győr</Hely><Dátum/></place>"
        "<date><Dátum>2024-03-05</Dátum></date>"
        "<neither/>"
        "</r>"));
    struct Case
    {
        const char *element;
        const char *expected;
    };
    // The comma appears only between a place and a date that are both given. With neither, the
    // bold coloured run is still written around nothing, unlike the name line, which drops it.
    static const Case cases[] = {
        // The signing date in the long form, as a deed is dated.
        {"both", R"(\pard\widctlpar\sl405\slmult0\qj Kelt: \b\cf1 Budapest, 2024.\~m\'e1rcius\~5.\cf0\b0\par)"},
        {"place", R"(\pard\widctlpar\sl405\slmult0\qj Kelt: \b\cf1 Gy\'f5r\cf0\b0\par)"},
        {"date", R"(\pard\widctlpar\sl405\slmult0\qj Kelt: \b\cf1 2024.\~m\'e1rcius\~5.\cf0\b0\par)"},
        {"neither", R"(\pard\widctlpar\sl405\slmult0\qj Kelt: \b\cf1 \cf0\b0\par)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        QStringList lines;
        AddRtfKeltLine(FakeKelt(childOf(xml.root(), c.element)), lines);
        EXPECT_EQ(lines, QStringList({c.expected}));
    }
}

TEST(RtfBlocks, CountersignBlockKeepsEveryLine)
{
    // The carriage returns are character references because an XML parser turns literal ones into
    // line feeds. After "Éva" come CR and LF, which count as one break. After "ügyvéd" come LF and
    // then CR, which are two breaks, so an empty paragraph stands before "Budapest".
    XmlFixture xml(QStringLiteral("<r><full>Dr. Kovács Éva&#13;\nügyvéd\n&#13;Budapest</full><empty/></r>"));
    const QString heading =
        R"(\pard\widctlpar\sl405\slmult0\qj\i (Okirati ellenjegyz\'e9s / k\'f6zjegyz\'f5i okirat elemei)\i0\par\par)";

    QStringList lines;
    AddRtfCountersignBlock(FakeHandler(childOf(xml.root(), "full")), lines);
    EXPECT_EQ(lines, QStringList({heading, R"(Dr. Kov\'e1cs \'c9va\par)", R"(\'fcgyv\'e9d\par)", R"(\par)",
                                  R"(Budapest\par)"}));

    lines.clear();
    AddRtfCountersignBlock(FakeHandler(childOf(xml.root(), "empty")), lines);
    // An empty element gives the heading alone, with no blank paragraph after it.
    EXPECT_EQ(lines, QStringList({heading}));
}
