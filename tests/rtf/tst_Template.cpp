// The template engine: loading by name, stamping, replacing, converting text,
// joining filled copies into one document.
#include "RtfTestSupport.h"

#include "rtf/URTFGeneratorCommon.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"

#include "VkVersion.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kFixture = QStringLiteral("TEST_RTF_FIXTURE");

// Country and building are empty while floor 2 and door 3 are set, so the filled declaration must
// read "12 2 em. 3 ajtó" with no gap for the missing building.
TProcurator signatory(const QString &name)
{
    TProcurator p;
    p.Name = name;
    p.MothersName = QStringLiteral("Nagy Ilona");
    p.Address = {QString(), QStringLiteral("1011"), QStringLiteral("Budapest"), QStringLiteral("Fő"),
                 QStringLiteral("utca"), QStringLiteral("12"), QString(), QStringLiteral("2"), QStringLiteral("3")};
    p.OfficeName = QStringLiteral("ügyvezető");
    return p;
}

TLawyer lawyer()
{
    TLawyer l;
    l.Name = QStringLiteral("Dr. Szabó Győző");
    l.KASZ = QStringLiteral("36061234");
    l.Address = {QStringLiteral("HU"), QStringLiteral("1052"), QStringLiteral("Budapest"), QStringLiteral("Váci"),
                 QStringLiteral("utca"), QStringLiteral("5"), QString(), QString(), QString()};
    return l;
}

// One declaration made from the fixture template, as a generator makes it.
QString filledDeclaration(const QString &name)
{
    QString rtf = StampRtfGenerator(LoadRtfTemplate(kFixture), QStringLiteral(VK_FILE_VERSION));
    ReplaceSignatoryTags(signatory(name), rtf);
    ReplaceLawyerTags(lawyer(), rtf);
    // Plain text is escaped on the way in. The braces in this name would otherwise open and close
    // a group of their own.
    ReplaceTag(rtf, RtfTag_CégTeljesNeve, QStringLiteral("Alfa {Építő} Kft."));
    ReplaceTag(rtf, RtfTag_Kelt, QStringLiteral("Győr"));
    ReplaceTag(rtf, RtfTag_Dátum, QStringLiteral("2024.03.05"));
    // A list tag takes ready RTF, so the caller escapes the name and adds the tab and paragraph
    // marks itself. The blank after \tab ends the control word; without it the name's first
    // letters would be read as part of it.
    ReplaceTag(rtf, RtfTag_TagokNeveinekListája, QStringLiteral("\\tab ") + TextToRtf(name) + QStringLiteral("\\par"));
    return rtf;
}

} // namespace

TEST(RtfTemplate, LoadedByNameWithCrLfLines)
{
    const QString rtf = LoadRtfTemplate(QStringLiteral("test_rtf_fixture")); // letter case ignored
    const QStringList lines = rtf.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0")));
    EXPECT_TRUE(lines.at(1).startsWith(RtfBareGeneratorTag));
    EXPECT_TRUE(rtf.endsWith(QStringLiteral("}\r\n")));
    EXPECT_EQ(lines.last(), QString()); // one CR LF after the last line, no more
    // Matches an LF without a CR before it or a CR without an LF after it, so a template stored
    // with plain LF and not converted on loading is caught.
    EXPECT_FALSE(rtf.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
    // The same template stored with a byte-order mark and CR LF reads the same.
    EXPECT_EQ(LoadRtfTemplate(QStringLiteral("TEST_RTF_FIXTURE_CRLF_BOM")), rtf);
}

TEST(RtfTemplate, MissingTemplateIsAnError)
{
    try {
        LoadRtfTemplate(QStringLiteral("NO_SUCH_TEMPLATE"));
        FAIL() << "no error for a missing template";
    } catch (const EResNotFound &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NO_SUCH_TEMPLATE")));
    }
    EXPECT_THROW(LoadRtfTemplate(QString()), EResNotFound);
}

TEST(RtfTemplate, StampedWithTheProgramVersion)
{
    const QString stamped = StampRtfGenerator(LoadRtfTemplate(kFixture), QStringLiteral(VK_FILE_VERSION));
    EXPECT_TRUE(stamped.contains(QStringLiteral("{\\*\\generator Vendrik " VK_FILE_VERSION "}")));
    // The version goes in before the closing brace, so the bare group, brace included, is gone
    // from the stamped text.
    EXPECT_FALSE(stamped.contains(RtfBareGeneratorTag));
    // Each bare group is stamped, not just the first, and a text without one comes back unchanged.
    EXPECT_EQ(StampRtfGenerator(QStringLiteral("a{\\*\\generator Vendrik}b{\\*\\generator Vendrik}"),
                                QStringLiteral("4.25.3.3")),
              QStringLiteral("a{\\*\\generator Vendrik 4.25.3.3}b{\\*\\generator Vendrik 4.25.3.3}"));
    EXPECT_EQ(StampRtfGenerator(QStringLiteral("{\\rtf1 x}"), QStringLiteral("4.25.3.3")), QStringLiteral("{\\rtf1 x}"));
}

TEST(RtfTemplate, PlainAndAddressReplacement)
{
    struct Case
    {
        QString text, tag, value, plain, address;
    };
    const QString floor = R"(<jkLak\'f3helyEmelet>)";
    // ReplaceRtfTag puts the value in as given. ReplaceRtfAddressTag looks for the tag with a
    // blank before it and drops that blank when the value is empty or white space: "ut 5 ", an
    // empty floor and "." give "ut 5 ." from the first and "ut 5." from the second.
    const std::vector<Case> cases = {
        // text, tag, value, ReplaceRtfTag result, ReplaceRtfAddressTag result
        {"ut 5 " + floor + ".", floor, "", "ut 5 .", "ut 5."},
        {"ut 5 " + floor + ".", floor, "2", "ut 5 2.", "ut 5 2."},
        {"ut 5 " + floor + ".", floor, "  \r\n", "ut 5   \r\n.", "ut 5."},
        {"(" + floor + ")", floor, "2", "(2)", "(" + floor + ")"}, // no blank before: left alone
        {"<a> <a> <a>", "<a>", "x", "x x x", "<a> x x"},
        {"no tag here", "<a>", "x", "no tag here", "no tag here"},
        {"<a>", "<a>", "[<a>]", "[<a>]", "<a>"}, // the value is not scanned again
        {"<A>", "<a>", "x", "<A>", "<A>"},       // exact case
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.text + " / " + c.value).toStdString());
        EXPECT_EQ(ReplaceRtfTag(c.text, c.tag, c.value), c.plain);
        EXPECT_EQ(ReplaceRtfAddressTag(c.text, c.tag, c.value), c.address);
    }
}

// A value's closing full stop is not doubled by the template's, whatever
// formatting stands between; a date also leaves it out before a hyphenated
// suffix, an abbreviation keeps it there; dotted runs stay whole.
TEST(RtfTemplate, DateValueMeetsWhatFollowsTheTag)
{
    const QString date = R"(2030.\~01.\~09.)";
    const QString longDate = R"(2025.\~m\'e1rcius\~1.)";
    // The stop taken away is the value's own: "09." before "}." gives "09}.", one stop in all.
    // \'2e is a full stop written as an escape and counts as one. \par and \tab are not
    // formatting, so the value keeps its stop before them. After the dotted run "...." the
    // template's stop is simply added as a fifth.
    const struct
    {
        QString text, value, expected;
    } cases[] = {
        {"vége: <D>.\\par", date, R"(vége: 2030.\~01.\~09.\par)"},
        {"<D>-ig\\ulnone ", date, R"(2030.\~01.\~09-ig\ulnone )"},
        {"<D>\\ulnone\\b0 -ig", date, R"(2030.\~01.\~09\ulnone\b0 -ig)"},
        {"<D>}.", date, R"(2030.\~01.\~09}.)"},
        {"<D>\\'2e", date, R"(2030.\~01.\~09\'2e)"},
        {"<D>, <D> napj\\'e1n", date, R"(2030.\~01.\~09., 2030.\~01.\~09. napj\'e1n)"},
        {"<D>\\par .", date, R"(2030.\~01.\~09.\par .)"},
        {"<D>\\tab -ig", date, R"(2030.\~01.\~09.\tab -ig)"},
        {"Kelt: <D>.", longDate, R"(Kelt: 2025.\~m\'e1rcius\~1.)"},
        {"<D>.", "Alfa Kft.", "Alfa Kft."},
        {"<D>-nek", "Alfa Kft.", "Alfa Kft.-nek"},
        {"<D>.", "....", "....."},
        {"<D>-ig", "....", "....-ig"},
        {"<D>.", "Alfa", "Alfa."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReplaceRtfTag(c.text, QStringLiteral("<D>"), c.value), c.expected) << c.text.toStdString();
}

TEST(RtfTemplate, TextToRtfFragments)
{
    // CR LF and a lone LF each give one \par, whose following blank only ends the control word and
    // is not printed. A backslash is written as \'5c, braces get a backslash before them, and
    // characters outside ASCII become their code page 1250 byte, such as \'f8 for ř.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {"Kovács Éva", R"(Kov\'e1cs \'c9va)"},
        {"első\r\nmásodik\nharmadik", R"(els\'f5\par m\'e1sodik\par harmadik)"},
        {"C:\\{x}", R"(C:\'5c\{x\})"},
        {"Třebíč „idézet” €\t1", R"(T\'f8eb\'ed\'e8 \'84id\'e9zet\'94 \'80\tab 1)"},
    };
    for (const auto &[text, rtf] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(TextToRtf(text), rtf);
    }
    EXPECT_EQ(UnderlineRtfText(QStringLiteral("x")), QStringLiteral("\\ul x\\ulnone "));
}

// Text after a control word is kept apart from it by one blank, which the
// reader drops; nothing else is added.
TEST(RtfTemplate, JoinKeepsTextOutOfTheControlWordBefore)
{
    struct Case
    {
        QString rtf, next, joined;
    };
    // A letter, digit or hyphen would be read on as part of the word: \fi-360 followed by "1."
    // would become an indent of -3601, and \tab followed by "Kiss" an unknown word \tabKiss. \'e1
    // takes exactly two hex digits, so "cs" after it needs no blank, and one there would be
    // printed.
    const Case cases[] = {
        {R"(\qj)", R"(-\tab)", R"(\qj -\tab)"},
        {R"(\fi-360)", "1.", R"(\fi-360 1.)"},
        {R"(\tab)", "Kiss", R"(\tab Kiss)"},
        {R"(\b0)", "-ig", R"(\b0 -ig)"},
        {R"(\tab )", "Kiss", R"(\tab Kiss)"},       // its blank is there already
        {R"(\tab)", R"(\par)", R"(\tab\par)"},     // a backslash ends the word
        {R"(\tab)", ". Kiss", R"(\tab. Kiss)"},      // so does a full stop
        {R"(\tab)", "", R"(\tab)"},
        {R"(Kov\'e1)", "cs", R"(Kov\'e1cs)"},         // an escaped character is no word
        {R"(C:\\tab)", "le", R"(C:\\table)"},       // nor is text after an escaped backslash
        {"", "-", "-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.rtf + u'|' + c.next).toStdString());
        EXPECT_EQ(RtfJoin(c.rtf, c.next), c.joined);
    }
}

TEST(RtfTemplate, BodyAndPageJoin)
{
    const QString doc = QStringLiteral("{\\rtf1{\\fonttbl}\r\n\\pard A\\par\r\n}\r\n");
    // Here the body runs from \pard up to the final brace, which is left out along with the line
    // end after it.
    EXPECT_EQ(ExtractRtfBody(doc), QStringLiteral("\\pard A\\par\r\n"));
    // Neither of these two texts yields a body, and that is told by an empty string, not by an
    // error as in AppendRtfPage below.
    EXPECT_EQ(ExtractRtfBody(QStringLiteral("{\\rtf1 no body}")), QString());
    EXPECT_EQ(ExtractRtfBody(QStringLiteral("\\pard without brace")), QString());

    // The first document keeps its header and closing brace; of the second just the body goes in,
    // after \page. Its font table is dropped, so both need the same header for font numbers to
    // mean the same.
    EXPECT_EQ(AppendRtfPage(doc, QStringLiteral("{\\rtf1{\\fonttbl}\r\n\\pard B\\par\r\n}\r\n")),
              QStringLiteral("{\\rtf1{\\fonttbl}\r\n\\pard A\\par\r\n\\page\\pard B\\par\r\n}\r\n"));
    // A join that would lose the documents made so far is refused, not emptied.
    EXPECT_THROW(AppendRtfPage(doc, QStringLiteral("{\\rtf1 no body}")), ERtfPageJoin);
    EXPECT_THROW(AppendRtfPage(QStringLiteral("no brace"), doc), ERtfPageJoin);
}

TEST(RtfTemplate, FilledCopiesJoinIntoOneDocument)
{
    const QString first = filledDeclaration(QStringLiteral("Kovács Éva"));
    EXPECT_FALSE(first.contains(u'<')) << "a tag was left in the paper";
    EXPECT_TRUE(first.contains(QStringLiteral("{\\*\\generator Vendrik " VK_FILE_VERSION "}")));
    EXPECT_TRUE(first.contains(
        R"(Alul\'edrott Kov\'e1cs \'c9va (anyja neve: Nagy Ilona), 1011 Budapest F\'f5 utca 12 2 em. 3 ajt\'f3 sz\'e1m alatti lakos, a(z) Alfa \{\'c9p\'edt\'f5\} Kft. \'fcgyvezet\'f5 nyilatkozom.)"));
    EXPECT_TRUE(first.contains(R"(Kelt: Gy\'f5r, 2024.03.05)"));
    EXPECT_TRUE(first.contains(
        R"(Ellenjegyzem: Dr. Szab\'f3 Gy\'f5z\'f5 \'fcgyv\'e9d (KASZ: 36061234), 1052 Budapest V\'e1ci utca 5.)"));
    EXPECT_TRUE(isOneBalancedRtfDocument(first));

    const QStringList names = {QStringLiteral("Kovács Éva"), QStringLiteral("Dvořák Jiří"),
                               QStringLiteral("Őri Ödön")};
    // The first copy is taken whole and becomes the document; each later one is appended as a
    // page, which is why header parts are counted once and breaks twice for three names.
    QString joined;
    for (const QString &name : names)
        joined = joined.isEmpty() ? filledDeclaration(name) : AppendRtfPage(joined, filledDeclaration(name));

    EXPECT_TRUE(isOneBalancedRtfDocument(joined));
    EXPECT_EQ(joined.count(QStringLiteral("{\\rtf1")), 1);
    EXPECT_EQ(joined.count(QStringLiteral("{\\*\\generator")), 1);
    EXPECT_EQ(joined.count(QStringLiteral("{\\fonttbl")), 1);
    EXPECT_EQ(joined.count(QStringLiteral("\\page")), 2);
    // The copies follow one another, each after its page break.
    qsizetype at = 0;
    for (const QString &name : names) {
        // The search starts at the last hit, so copies out of order give -1 and fail. The names
        // differ, so the old place is not found again.
        const qsizetype found = joined.indexOf(QStringLiteral("Alul\\'edrott ") + TextToRtf(name), at);
        ASSERT_GT(found, at) << name.toStdString();
        at = found;
    }
    EXPECT_LT(joined.indexOf(QStringLiteral("\\page")), joined.indexOf(TextToRtf(names.at(1))));
}
