// The editable deed of a contract template: the fill kit, the filled deeds of
// the hand-written full templates, and the embedded templates themselves.

#include "ContractDeedSupport.h"
#include "RtfTestSupport.h"

#include "support/PaperDates.h"
#include "support/RtfLint.h"

#include "rtf/UContractDeed.h"
#include "rtf/URTFUtils.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"

#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Uvk4SZM;

namespace {

QString U(const QString &alternative)
{
    return u"\\ul "_qs + DeedRtf(alternative) + u"\\ulnone "_qs;
}

// Scope guard for the process-wide hook that decides whether activity codes are printed. The
// destructor installs an empty hook and does not put back an earlier one, so two guards must not
// be nested: the inner one's end would also switch off the outer one's setting.
class TeaorSetting
{
public:
    explicit TeaorSetting(bool on) { SetTeaorPrintingHook([on] { return on; }); }
    ~TeaorSetting() { SetTeaorPrintingHook({}); }
};

// Opens a fixture, optionally with one piece of its XML text exchanged, and returns its deed. A
// form without a deed comes back as an empty string, not as a failure, so a test that only checks
// for absent text would pass on it; such tests need at least one positive check or an assertion
// that the result is not empty.
QString Deed(const QString &fixture, bool teaor = false, const QString &replace = QString(), const QString &with = QString())
{
    // Has to be a named local: it lives until the return, so the hook is still set while
    // BuildContractDeed runs. A temporary would reset it at the end of this statement.
    const TeaorSetting setting(teaor);
    const TOpenedTemplate opened = OpenDeedFixture(fixture, replace, with);
    const auto deed = BuildContractDeed(*opened.Root, opened.Form);
    return deed ? *deed : QString();
}

} // namespace

// The kit on handlers of a bound template: trimming, defaults, addresses.
TEST(ContractDeedKit, FillKindsReadTheBoundTemplate)
{
    // The exchanged name has blanks before it and a tab and a blank after it, so the first
    // expectation holds only if both ends are trimmed.
    const TOpenedTemplate t = OpenDeedFixture(u"kft-full.xml"_qs, u"<RövidNév>Alfa</RövidNév>"_qs,
                                              u"<RövidNév>  Alfa\t </RövidNév>"_qs);
    // Points into the template owned by t, which therefore has to stay alive for the whole test.
    const TÁltalánosAdatok &áa = *t.Root->ÁltalánosAdatok;
    EXPECT_EQ(SzmNodeText(áa.CégNeveÉsRövidNeve->RövidNév), u"Alfa"_qs);
    EXPECT_EQ(SzmNodeText(nullptr), QString());
    // An element with element children is no single value.
    EXPECT_EQ(SzmNodeText(áa.CégNeveÉsRövidNeve), QString());
    // A present value wins over the fallback; the three lines on the percentage below show what an
    // absent one gives: the caller's own text, a tab, or nothing.
    EXPECT_EQ(SzmNodeRtfOrTab(áa.CégNeveÉsRövidNeve->CégNév), u"Alfa Minta"_qs);
    EXPECT_EQ(SzmNodeRtfOr(áa.TársaságVagyona->Készpénz->TörzstőkeSzázalék, u"...."_qs), u"...."_qs);
    EXPECT_EQ(SzmNodeRtfOrTab(áa.TársaságVagyona->Készpénz->TörzstőkeSzázalék), u"\\tab"_qs);
    EXPECT_EQ(SzmNodeRtf(áa.TársaságVagyona->Készpénz->TörzstőkeSzázalék), QString());
    // The list hands out entries by their base type and the cast is unchecked, so it relies on the
    // entries of this group being addresses. The fixture must keep at least one site, since the
    // first is taken by index.
    const auto *site = static_cast<const TAlrovat_Cím *>(áa.CégTelephelye->GetAlrovatok().at(0));
    // The address parts are joined with single blanks and the accented letters are escaped, as in
    // \'e9 for é. A missing address falls back to a tab, like a missing single value.
    EXPECT_EQ(SzmAddressRtfOrTab(site->Cím), u"HU-1011 P\\'e9cs Kir\\'e1ly utca 9"_qs);
    EXPECT_EQ(SzmAddressRtfOrTab(nullptr), u"\\tab"_qs);
}

// The alternatives are passed in readable Hungarian while the deed text holds \'fc for ü, so a
// match shows that they are encoded before the search. Of the two pairs only the second equals the
// stored value, and only its sentence is wrapped.
TEST(ContractDeedKit, MarkUnderlinesTheFirstEqualValueOnly)
{
    const TOpenedTemplate t = OpenDeedFixture(u"kft-full.xml"_qs);
    const auto *handler = t.Root->ÁltalánosAdatok->Cégvezető->Érték; // "sor kerülhet."
    const QString plain = u"x a) \\i0 sor ker\\'fclhet. y b) \\i0 nem ker\\'fclhet sor."_qs;
    // MarkDeedChoice edits its argument in place, so each call starts from a fresh copy of the
    // plain text.
    QString rtf = plain;
    MarkDeedChoice(rtf, handler,
                   {{u"nem kerülhet sor.", u"b) \\i0 nem kerülhet sor."}, {u"sor kerülhet.", u"a) \\i0 sor kerülhet."}});
    EXPECT_EQ(rtf, u"x \\ul a) \\i0 sor ker\\'fclhet.\\ulnone  y b) \\i0 nem ker\\'fclhet sor."_qs);
    rtf = plain;
    // The offered value lacks the final full stop of the stored "sor kerülhet.", so a comparison
    // by prefix would mark the sentence. Values have to be equal in full, and with no equal value
    // the text stays untouched.
    MarkDeedChoice(rtf, handler, {{u"sor kerülhet", u"a) \\i0 sor kerülhet."}, {u"más", u"b) \\i0 nem kerülhet sor."}});
    EXPECT_EQ(rtf, plain);
}

// Covers both inputs of CountersignatureRtf: the stored text and whether the form encodes it. With
// the flag set, text that is no Base64, such as a name with blanks and dots, is printed as typed;
// with the flag off even valid Base64 stays as it is.
TEST(ContractDeedKit, CountersignatureIsDecodedLineByLineInBase64ModeOnly)
{
    // The literal is split before "d" because a hex escape takes every hex digit that follows:
    // "\xe9d" would be read as one oversized character, not as é and d.
    const QString encoded = QString::fromLatin1(QByteArray("Dr. \xdcgyv\xe9" "d\r\nKASZ 1").toBase64());
    const struct
    {
        // What the template stores, whether it is to be treated as Base64, and the RTF expected. A
        // line break in the decoded text becomes \par, a line break and \tab, so each further line
        // is indented like the first one in the deed.
        QString stored;
        bool base64;
        QString expected;
    } cases[] = {
        // "Dr. Ügyvéd\r\nKASZ 1" in code page 1250
        {encoded, true, u"Dr. \\'dcgyv\\'e9d\\par\r\n\\tab KASZ 1"_qs},
        {u"Dr. Minta Ügyvéd"_qs, true, u"Dr. Minta \\'dcgyv\\'e9d"_qs},
        {u"A{b}"_qs, true, u"A\\{b\\}"_qs},
        // A plain name is never taken for Base64, though "Kiss" would decode.
        {u"Kiss"_qs, false, u"Kiss"_qs},
        {u"Dr. Minta Ügyvéd"_qs, false, u"Dr. Minta \\'dcgyv\\'e9d"_qs},
        {encoded, false, encoded},
    };
    // The stored text is streamed into the message because the rows have no names of their own.
    for (const auto &c : cases)
        EXPECT_EQ(CountersignatureRtf(c.stored, c.base64), c.expected) << c.stored.toStdString();
}

// The Kft forms keep the countersignature in Base64, the others the lawyer's name.
TEST(ContractDeed, CountersignatureIsDecodedOnlyWhereTheFormEncodesIt)
{
    // One form each: the text put into its countersignature field and the RTF that must come out
    // of the whole deed.
    struct Case
    {
        const char *fixture;
        QString stored, printed;
    };
    // Code page 1250 bytes, as in the test above. Here é is followed by "t", which is no hex
    // digit, so the literal needs no split.
    const QString encoded = QString::fromLatin1(QByteArray("Kiss P\xe9ter\r\nKASZ 7").toBase64());
    // "Kiss" is four characters of the Base64 alphabet and so a complete group: it would decode to
    // the bytes 2A 2B 2C, which print as "*+,". That makes it the name that shows whether the Bt
    // and Zrt forms are wrongly decoded.
    const Case cases[] = {
        {"bt-full.xml", u"Kiss"_qs, u"\\tab Kiss\\par"_qs},
        {"zrt-full.xml", u"Kiss"_qs, u"\\tab Kiss\\par"_qs},
        {"kft-full.xml", encoded, u"\\tab Kiss P\\'e9ter\\par\r\n\\tab KASZ 7"_qs},
        {"ekft-full.xml", encoded, u"\\tab Kiss P\\'e9ter\\par\r\n\\tab KASZ 7"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        TOpenedTemplate t = OpenDeedFixture(QString::fromLatin1(c.fixture));
        // Written into the opened template, so the fixtures need no countersignature of their own
        // in either form. It has to happen before the deed is built, which reads the value from
        // the same tree.
        t.Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->SetXMLNodeText(c.stored);
        const std::optional<QString> rtf = BuildContractDeed(*t.Root, t.Form);
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(rtf);
        EXPECT_TRUE(rtf->contains(c.printed)) << rtf->toStdString();
        // The wrongly decoded "Kiss" described above; checked for the Kft forms as well, where it
        // simply cannot occur.
        EXPECT_FALSE(rtf->contains(u"*+,"_qs));
    }
}

// The same Kkt template is passed with each form, so the refusal depends on the form argument and
// not on what the template contains. Both the name lookup and the build have to refuse, or a
// caller asking one of them would get a different answer from the other.
TEST(ContractDeed, FormsWithoutDeedBuildNothing)
{
    const TOpenedTemplate kkt = OpenDeedFixture(u"kkt.xml"_qs);
    EXPECT_EQ(kkt.Form, vkSZMKkt);
    for (TvkSZMType form : {vkSZMUndefined, vkSZMKkt, vkSZMEc, vkSZM1szZrt}) {
        EXPECT_FALSE(ContractDeedTemplateName(form)) << int(form);
        EXPECT_FALSE(BuildContractDeed(*kkt.Root, form)) << int(form);
    }
}

// Every full fixture: no tag left, 7-bit, stamped, one balanced document.
TEST(ContractDeed, FullFixturesLeaveNoTag)
{
    // A "<" followed by a letter or a backslash. The backslash matters for tags whose name starts
    // with an accented letter: once encoded, "<Ü" reads "<\'dc". A "<" before a digit or a blank
    // is left alone.
    static const QRegularExpression tag(u"<[A-Za-z\\\\]"_qs);
    for (const QString fixture : {u"kft-full.xml"_qs, u"ekft-full.xml"_qs, u"bt-full.xml"_qs, u"zrt-full.xml"_qs}) {
        SCOPED_TRACE(fixture.toStdString());
        const QString rtf = Deed(fixture);
        // An empty text has no tag and no character above 7 bits, so the next checks would pass on
        // it without testing anything.
        ASSERT_FALSE(rtf.isEmpty());
        EXPECT_FALSE(tag.match(rtf).hasMatch()) << tag.match(rtf).captured().toStdString();
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](QChar c) { return c.unicode() < 0x80; }));
        EXPECT_TRUE(rtf.contains(QStringLiteral("{\\*\\generator Vendrik %1}").arg(RtfFileVersion())));
        EXPECT_TRUE(isOneBalancedRtfDocument(rtf));
        EXPECT_EQ(vktest::RtfSwallowedText(rtf), QStringList());
    }
}

TEST(ContractDeed, KftChosenAlternativesAreUnderlinedOnce)
{
    const QString rtf = Deed(u"kft-full.xml"_qs);
    const QString once[] = {
        U(u"b) \\i0 nem azonos a központi ügyintézés helyével:"_qs),
        U(u"b) \\i0 határozott, 2040.\\~12.\\~31-ig"_qs),
        U(u"a) \\i0 pótbefizetést előírhat."_qs),
        U(u"b) \\i0üzleti évenként két alkalommal írható elő (pótbefizetés gyakorisága)."_qs),
        U(u"b) \\i0 a tagok törzsbetétjétől eltér."_qs),
        U(u"a)\\~ \\i0 jogosultság a fenti sorrendben illeti meg."_qs),
        U(u"b)\\~ \\i0 a taggyűlés (a társaság) beleegyezése nem szükséges."_qs),
        U(u"a)\\~ \\i0 az üzletrész átruházható."_qs),
        U(u"b) \\i0 az alábbi arányban oszlik meg:"_qs),
        U(u"b) \\i0 a tárgyév május hónap 31 napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt."_qs),
        DeedRtf(u"jogosult / \\ul nem jogosult\\ulnone  osztalékelőleg"_qs),
        U(u"b) \\i0írásbeli döntéshozatallal is"_qs),
        U(u"b) \\i0 3  hónapi gyakorisággal"_qs),
        U(u"b) \\i0 HU-1011 Budapest Fő utca 1 címre."_qs),
        U(u"b) \\i0 az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."_qs),
        U(u"a) \\i0 határozott időre"_qs),
        DeedRtf(u"jogviszonyban  / \\ul munkaviszonyban\\ulnone   látja el."_qs),
        U(u"a) \\i0 sor kerülhet."_qs),
        U(u"a) \\i0 biztosíthat."_qs),
        U(u"a) \\i0 sor kerül."_qs),
        U(u"b) \\i0 határozatlan időre"_qs),
        U(u"b)\\~ \\i0 a társaság honlapján\\super"_qs),
    };
    // Exactly one hit each: none would mean the choice was not marked, two that the same sentence
    // was also marked elsewhere.
    for (const QString &text : once)
        EXPECT_EQ(rtf.count(text), 1) << text.toStdString();
    EXPECT_EQ(rtf.count(u"\\ul "_qs), std::size(once) + 6) << "two deposits: both payment places and the non-cash mode each";
    EXPECT_EQ(rtf.count(DeedRtf(u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone /"_qs)), 2);
    EXPECT_EQ(rtf.count(DeedRtf(u"\\ul a társaság házipénztárába\\ulnone ."_qs)), 2);
    // The two non-cash contributions differ in their mode only. With "alapításkor" the mark ends
    // before the slash and the date still prints unmarked; with the other mode the next line
    // expects the date and "-ig" inside the mark.
    EXPECT_EQ(rtf.count(DeedRtf(u"\\ul alapításkor\\ulnone /cégbejegyzést követően 2025.\\~06.\\~30-ig"_qs)), 1);
    EXPECT_EQ(rtf.count(DeedRtf(u"alapításkor/\\ul cégbejegyzést követően 2025.\\~06.\\~30-ig\\ulnone "_qs)), 1);
}

TEST(ContractDeed, KftRowsAndValues)
{
    // The expected texts are spelled as raw RTF because they check the escaping itself. The seat's
    // street is stored as "A{b}\c Fő": the braces become \{ and \}, the backslash becomes \'5c,
    // and the "c" after it is text again, as \' takes exactly two hex digits. The row 2.2 with
    // only a tab is a name left blank.
    const QString rtf = Deed(u"kft-full.xml"_qs);
    const QString expected[] = {
        // the seat is user text: escaped like every value
        u"A t\\'e1rsas\\'e1g sz\\'e9khelye: HU-1011 A\\{b\\}\\'5cc F\\'f5 utca 1\\par"_qs,
        u"2.1.\\tab N\\'e9v: Kiss Anna\\par"_qs,
        u"2.2.\\tab N\\'e9v: \\tab\\par"_qs,
        u"\\i a)\\i0  Nagy B\\'e9la \\'e9s Vezet\\'f5 Vera"_qs,
        u"\\i b)\\i0  Kiss Anna \\'e9s Nagy B\\'e9la"_qs,
        u"N\\'e9v: B\\'e9ta Zrt.\\par"_qs,
        u"Dr. Minta \\'dcgyv\\'e9d\\par\r\n\\tab \\'fcgyv\\'e9d, Budapesti \\'dcgyv\\'e9di Kamara\\par"_qs,
    };
    for (const QString &text : expected)
        EXPECT_TRUE(rtf.contains(text)) << text.toStdString();
}

// The seat's floor is named once: a floor that says what it is gets no
// " em." after it, a bare number does.
TEST(ContractDeed, TheSeatNamesItsFloorOnce)
{
    // The stored floor and how the deed writes it. Only the bare number gains the unit: "3" gives
    // "3 em.", while "3em" and the lettered forms print as stored, apart from the escaping of
    // accented letters.
    const struct
    {
        QString floor, written;
    } cases[] = {
        {u"fsz."_qs, u"fsz."_qs},
        {u"mfsz"_qs, u"mfsz"_qs},
        {u"tt."_qs, u"tt."_qs},
        {u"galéria"_qs, u"gal\\'e9ria"_qs},
        {u"3em"_qs, u"3em"_qs},
        {u"3"_qs, u"3 em."_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.floor.toStdString());
        // Inserts a floor after the house number. The search text runs on into the opening tag of
        // the next element, which pins it to the seat, as other addresses may end in the same
        // house number.
        const QString rtf = Deed(u"kft-full.xml"_qs, false, u"<Hsz>1</Hsz></TagoltCím><ÜgyintézésHelye>"_qs,
                                 u"<Hsz>1</Hsz><Szint>"_qs + c.floor + u"</Szint></TagoltCím><ÜgyintézésHelye>"_qs);
        // The \par directly behind the floor is what proves that nothing was added: "fsz. em."
        // would contain the floor too, but not the floor followed by \par.
        EXPECT_TRUE(rtf.contains(u"A t\\'e1rsas\\'e1g sz\\'e9khelye: HU-1011 A\\{b\\}\\'5cc F\\'f5 utca 1 "_qs + c.written
                                 + u"\\par"_qs))
            << rtf.toStdString();
    }
}

// With the setting on, the code stands between the tab and the activity's name; with it off, the
// name follows the tab at once. The positive check on the second deed also keeps the absence check
// from passing on an empty text.
TEST(ContractDeed, ActivityCodeOnlyWithTheSetting)
{
    EXPECT_TRUE(Deed(u"kft-full.xml"_qs, true).contains(u"\\tab 6201'08 Sz\\'e1m\\'edt\\'f3g\\'e9pes programoz\\'e1s"_qs));
    const QString off = Deed(u"kft-full.xml"_qs, false);
    EXPECT_TRUE(off.contains(u"\\tab Sz\\'e1m\\'edt\\'f3g\\'e9pes programoz\\'e1s"_qs));
    EXPECT_FALSE(off.contains(u"6201"_qs));
}

// The founder's contribution uses both payment places, so both halves of one sentence are
// underlined, unlike the single choices elsewhere. Both non-cash items are listed, each with its
// own name and value.
TEST(ContractDeed, OneMemberKftReadsTheFirstEntries)
{
    const QString rtf = Deed(u"ekft-full.xml"_qs);
    const QString expected[] = {
        u"N\\'e9v: Kiss Anna\\par"_qs,
        DeedRtf(u"befizetés \\ul a társaság pénzforgalmi számlájára\\ulnone / \\ul a társaság házipénztárába\\ulnone ."_qs),
        DeedRtf(u"megnevezése: Laptop értéke: 600000 Ft\\par"_qs),
        DeedRtf(u"megnevezése: Nyomtató értéke: 400000 Ft\\par"_qs),
        DeedRtf(u"\\ul jogosult \\ulnone  / nem jogosult"_qs),
        DeedRtf(u"\\ul megbízási jogviszonyban\\ulnone  / munkaviszonyban"_qs),
        DeedRtf(u"Név: Kiss Anna\\par"_qs),
    };
    for (const QString &text : expected)
        EXPECT_TRUE(rtf.contains(text)) << text.toStdString();
}

TEST(ContractDeed, BtContributionRowShowsEveryNonCashItem)
{
    const QString rtf = Deed(u"bt-full.xml"_qs);
    // The third machine shows that a value of zero is printed as "0 Ft". The percentage
    // alternative is marked although its number is absent: the tag inside it turns into \'85, the
    // ellipsis of code page 1250. The replace has to look for the encoded tag, since U has already
    // escaped its accented letters.
    const QString expected[] = {
        u"2.1.\\tab N\\'e9v: Kiss Anna\\par"_qs,
        u"3.1.\\tab N\\'e9v: Nagy B\\'e9la\\par"_qs,
        u"8.1.\\tab N\\'e9v (C\\'e9gn\\'e9v): Kiss Anna\\par"_qs,
        DeedRtf(u"megnevezése: Laptop, értéke: 600000 Ft"_qs),
        DeedRtf(u"megnevezése: Nyomtató, értéke: 400000 Ft"_qs),
        DeedRtf(u"megnevezése: Szerszámgép, értéke: 0 Ft"_qs),
        DeedRtf(u"a társaság pénzforgalmi számlájára / \\ul a társaság házipénztárába\\ulnone "_qs),
        U(u"c) \\tab\\i0 minden beltag határozott ideig jogosult,"_qs),
        U(u"b) <SzavazásraJogosultSzázalék> %-át képviselő szavazásra jogosult tag"_qs)
            .replace(DeedRtf(u"<SzavazásraJogosultSzázalék>"_qs), u"\\'85"_qs),
        U(u"b) \\i0 pótbefizetést nem írhat elő."_qs),
        U(u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó tagok gyűlésén"_qs),
        U(u"a)\\~ \\i0 a Cégközlönyben "_qs),
        DeedRtf(u"jogviszonyban / \\ul munkaviszonyban\\ulnone  látja el."_qs),
        DeedRtf(u"ügyvezetését \\ul megbízási jogviszonyban\\ulnone  / munkaviszonyban látja el."_qs),
        u"N\\'e9v: Kiss Anna\\par\r\n\\par\\tab\\tab\\par\\tab N\\'e9v: Nagy B\\'e9la\\par"_qs,
    };
    for (const QString &text : expected)
        EXPECT_TRUE(rtf.contains(text)) << text.toStdString();
    // The digit-marked sentences never reach the deed.
    for (const char *digit : {"1", "3", "5"})
        EXPECT_FALSE(rtf.contains(QString::fromLatin1(digit) + u"A vezet"_qs)) << digit;
    // Counts the words whether underlined or not, because a mark stands outside them. The total
    // fixes how many sentences offer this choice, so a sentence printed twice or dropped changes
    // it.
    EXPECT_EQ(rtf.count(DeedRtf(u"megbízási jogviszonyban"_qs)), 5);
}

TEST(ContractDeed, ZrtCapitalLinesContributionsAndBoard)
{
    const QString rtf = Deed(u"zrt-full.xml"_qs);
    // Cash and non-cash contributions have the same pair of alternatives, (i) and (ii), each with
    // its own choice, so the first entry and the third come from different lists. Paragraph 6.3
    // shows the text after the contributors' rows carrying on their numbering.
    const QString expected[] = {
        // cash "névértékének", non-cash "kibocsátási értékének.": the digits are gone
        U(u"(i) \\i0 névértékének."_qs) + u"\\par\r\n"_qs,
        DeedRtf(u"\\i (ii) \\i0 kibocsátási értékének.\\par"_qs),
        U(u"(ii) \\i0 kibocsátási értékének."_qs),
        U(u"b) \\i0 ....................... Ft, azaz \\tab \\~forint."_qs),
        u"6.1.\\tab N\\'e9v: Kiss Anna\\par"_qs,
        u"6.3.\\tab Amennyiben"_qs,
        DeedRtf(u"alapításkor/\\ul cégbejegyzést követően 2025.\\~09.\\~30-ig\\ulnone "_qs),
        DeedRtf(u"a vezérigazgató/\\ul igazgatóság\\ulnone  hívja össze."_qs),
        DeedRtf(u"\\ul jogosult\\ulnone  / nem jogosult"_qs),
        U(u"b)\\~ \\i0 a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. évi V. "
          u"törvény (Ptk.) 3:220 §-ában meghatározott módon."_qs),
        U(u"a)\\~ \\i0 igazgatóság működik és a társaságot az igazgatóság tagjai képviselik."_qs),
        U(u"a) \\i0 működik."_qs),
        u"N\\'e9v: Vez\\'e9r Viktor\\par"_qs,
    };
    for (const QString &text : expected)
        EXPECT_TRUE(rtf.contains(text)) << text.toStdString();
    // The cash choice must not spill over to the identical sentence in the non-cash list: one
    // marked "(i)" and no second.
    EXPECT_EQ(rtf.count(U(u"(i) \\i0 névértékének."_qs)), 1);
    // The digit forms and "6.<S>" are working marks of the template text and must all have been
    // replaced by the plain "(i)", "(ii)" and a real number.
    for (const char *digit : {"(1i)", "(1ii)", "(2i)", "(2ii)", "6.<S>"})
        EXPECT_FALSE(rtf.contains(QString::fromLatin1(digit))) << digit;
}

// What a reader makes of the four deeds: the title, the chapter headings in
// order, user text as typed, every non-cash item, the countersignature's lines.
TEST(ContractDeed, ReadBackWithLibreOffice)
{
    // The read-back needs an installed office program, so the test is skipped without one, not
    // failed.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";
    // The codes are switched on for these deeds, as the activity line checked further down expects
    // "6201'08".
    QHash<QString, QString> rtfByName;
    for (const char *name : {"kft-full", "ekft-full", "bt-full", "zrt-full"})
        rtfByName.insert(QString::fromLatin1(name), Deed(QString::fromLatin1(name) + u".xml"_qs, true));
    QString error;
    const QHash<QString, QString> texts = LibreOfficeText(rtfByName, &error);
    // A name missing from the result would read as an empty text below and fail with misleading
    // messages, so the converter's own error is reported here first.
    ASSERT_EQ(texts.size(), 4) << error.toStdString();

    const QString kft = texts.value(u"kft-full"_qs);
    QStringList inOrder = {u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_qs, u"Társasági szerződés"_qs,
                           u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs,
                           u"2. A társaság tagjai"_qs, u"3. A társaság tevékenységi köre(i)"_qs,
                           u"4. A társaság működésének időtartama"_qs, u"5. A társaság törzstőkéje"_qs,
                           u"6. Az egyes tagok törzsbetétje"_qs, u"7. Pótbefizetés"_qs, u"8. Üzletrész"_qs,
                           u"9. Az üzletrészek átruházása, felosztása"_qs, u"10. A nyereség felosztása"_qs,
                           u"11. A társaság taggyűlése"_qs, u"12. Az ügyvezetés és képviselet"_qs,
                           u"13. Cégvezető"_qs, u"14. Cégjegyzés"_qs, u"15. Felügyelőbizottság"_qs,
                           u"16. Könyvvizsgáló"_qs, u"17. A társaság megszűnése"_qs, u"18. Egyéb rendelkezések"_qs};
    // Each search starts behind the previous hit, so a heading that is present but too early
    // counts as missing. After a miss the position stays where it was, and the remaining headings
    // are still judged on their own.
    qsizetype at = 0;
    for (const QString &line : inOrder) {
        const qsizetype found = kft.indexOf(line, at);
        EXPECT_GE(found, 0) << line.toStdString();
        if (found >= 0)
            at = found + line.size();
    }
    // The counterpart of the escaping test above: the reader has to get back exactly the braces
    // and the backslash the user typed.
    EXPECT_TRUE(kft.contains(u"A társaság székhelye: HU-1011 A{b}\\c Fő utca 1"_qs));
    EXPECT_TRUE(kft.contains(u"6201'08 Számítógépes programozás"_qs));
    EXPECT_TRUE(kft.contains(u"\tDr. Minta Ügyvéd\n\tügyvéd, Budapesti Ügyvédi Kamara\n\t1055 Budapest, Kossuth Lajos tér 1.\n"_qs))
        << kft.toStdString();
    const QString bt = texts.value(u"bt-full"_qs);
    EXPECT_TRUE(bt.contains(u"megnevezése: Laptop, értéke: 600000 Ft"_qs));
    EXPECT_TRUE(bt.contains(u"megnevezése: Nyomtató, értéke: 400000 Ft"_qs));
    EXPECT_TRUE(texts.value(u"ekft-full"_qs).contains(u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_qs));
    EXPECT_TRUE(texts.value(u"zrt-full"_qs).contains(u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_qs));
    // The deeds' dates in the same Hungarian form as the declarations beside
    // them, never as the XML stores them ("2025-06-30-ig").
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // At least one date in the expected form is required, because an empty list of others
        // would also result from a text without dates.
        SCOPED_TRACE(it.key().toStdString());
        const testsupport::TPaperDates dates = testsupport::PaperDates(it.value());
        EXPECT_GE(dates.InForm, 1);
        EXPECT_EQ(dates.Others, QStringList()) << it.value().toStdString();
    }
}

// ---------------------------------------------------------------------------
// What the contract-template window writes reaches the deed.

namespace {

// The business shares of tests/fixtures/contract/filled-1.xml as the Kft
// window writes them: one entry with a share held alone and a share held in
// common.
const QString FilledSoleShare = u"<Százalék>25</Százalék><Név>Minta Név 759</Név>"_qs;
// Has to match the fixture's XML character for character, as it is part of the text that the cases
// search for and exchange. The owners are a numbered list inside the share, followed by the common
// representative with an address in parts.
const QString FilledCommonShare =
    u"<KözösÜzletrész><Százalék>25</Százalék><Tulajdonosok><Alrovat sorszám=\"1\"><Név>Minta Név 786</Név></Alrovat>"
    u"</Tulajdonosok><KözösKépviselő><Név>Minta Név 794</Név><TagoltCím><Irsz>1011</Irsz><Hely>Budapest</Hely>"
    u"<Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz></TagoltCím></KözösKépviselő></KözösÜzletrész>"_qs;
// Wraps entries in the group the Kft window writes; used both for the text to find in the fixture
// and for what replaces it.
QString KftShares(const QString &Entries)
{
    return u"<KftÜzletrész><Üzletrészek>"_qs + Entries + u"</Üzletrészek></KftÜzletrész>"_qs;
}
// One entry that holds both kinds of share. It is built from the two constants above when the
// program starts, and initialisation follows the order in the file, so it has to stay below them.
const QString FilledShares = KftShares(u"<Alrovat sorszám=\"1\">"_qs + FilledSoleShare + FilledCommonShare + u"</Alrovat>"_qs);

// Chapter 8 of a Kft deed as read back, up to the heading of chapter 9.
QString ShareChapter(const QString &Text)
{
    // Looks for the second heading only behind the first and returns an empty text if either is
    // missing, which the caller treats as a failure. Cutting the chapter out matters for the
    // absence checks: a name such as "Minta" may well stand elsewhere in the deed.
    const qsizetype from = Text.indexOf(u"8. Üzletrész"_qs);
    const qsizetype to = Text.indexOf(u"9. Az üzletrészek átruházása"_qs, from);
    return from < 0 || to < 0 ? QString() : Text.mid(from, to - from);
}

} // namespace

// The shares the Kft window writes under "KftÜzletrész" are listed in chapter
// 8: those held alone first, then those held in common, numbered on. A file
// with shares in the older "Üzletrész" group reads that group, and a template
// without any share keeps the chapter's blank rows.
TEST(ContractDeed, KftShareChapterListsTheSharesTheTemplateHolds)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";
    // The blank for a percentage is 45 dots. As an absent text it shows that no blank row is left
    // beside the filled ones.
    const QString dots = QString(45, u'.');
    struct Case
    {
        // Also the key of the deed in the conversion, so it has to be unique; a repeated name
        // would make the number of texts too small.
        const char *name;
        // The path is relative to the folder of the deed fixtures. Empty replace and with leave
        // the fixture as it is, while an empty with alone removes the text found.
        QString fixture, replace, with;
        QStringList lines;  // in this order
        QStringList absent;
    };
    // Numbers count shares, not entries: the single entry of the second case, 25 % alone and 25 %
    // in common, prints as shares 1 and 2. With one share of either kind the blank row of the
    // other kind disappears too. The last case puts the newer group right behind the older one, so
    // both are present and only the older one's 60 and 40 may show.
    const Case cases[] = {
        {"one-share", u"../contract/filled-1.xml"_qs, FilledShares,
         KftShares(u"<Alrovat sorszám=\"1\">"_qs + FilledSoleShare + u"</Alrovat>"_qs),
         {u"\t1. üzletrész 25 %\n"_qs, u"\tNév (Cégnév): Minta Név 759\n"_qs},
         {u"2. üzletrész"_qs, u"közös tulajdonában"_qs, dots}},
        // the template: one entry holding a share alone and one in common
        {"alone-and-in-common", u"../contract/filled-1.xml"_qs, {}, {},
         {u"\t1. üzletrész 25 %\n"_qs, u"\tNév (Cégnév): Minta Név 759\n"_qs,
          u"\t2. üzletrész 25 %, amely több tag közös tulajdonában áll.\n"_qs, u"\tNév (Cégnév): Minta Név 786\n"_qs,
          u"A közös képviselő neve: Minta Név 794, lakcíme: 1011 Budapest Fő utca 1\n"_qs},
         {dots}},
        {"two-entries", u"../contract/filled-1.xml"_qs, FilledShares,
         KftShares(u"<Alrovat sorszám=\"1\"><Százalék>60</Százalék><Név>Kiss Anna</Név></Alrovat>"
                   u"<Alrovat sorszám=\"2\"><KözösÜzletrész><Százalék>40</Százalék><Tulajdonosok>"
                   u"<Alrovat sorszám=\"1\"><Név>Béta Zrt.</Név></Alrovat><Alrovat sorszám=\"2\"><Név>Gamma Bt.</Név>"
                   u"</Alrovat></Tulajdonosok><KözösKépviselő><Név>Közös Károly</Név><TagoltCím><Irsz>6720</Irsz>"
                   u"<Hely>Szeged</Hely><Terület>Kárász</Terület><Jelleg>utca</Jelleg><Hsz>12</Hsz></TagoltCím>"
                   u"</KözösKépviselő></KözösÜzletrész></Alrovat>"_qs),
         {u"\t1. üzletrész 60 %\n"_qs, u"\tNév (Cégnév): Kiss Anna\n"_qs,
          u"\t2. üzletrész 40 %, amely több tag közös tulajdonában áll.\n"_qs, u"\tNév (Cégnév): Béta Zrt.\n"_qs,
          u"\tNév (Cégnév): Gamma Bt.\n"_qs,
          u"A közös képviselő neve: Közös Károly, lakcíme: 6720 Szeged Kárász utca 12\n"_qs},
         {u"3. üzletrész"_qs, dots}},
        // no share: the chapter's blank rows, as the deed always wrote them
        {"no-share", u"../contract/filled-1.xml"_qs, FilledShares, {},
         {u"\t1. üzletrész "_qs + dots + u" %\n"_qs, u"\tNév (Cégnév): \t\n"_qs,
          u"\t2. üzletrész "_qs + dots + u" %, amely több tag közös tulajdonában áll.\n"_qs,
          u"A közös képviselő neve: \t, lakcíme: \t\n"_qs},
         {u"Minta"_qs}},
        // shares in the older group are read from it, whatever the newer holds
        {"older-group", u"kft-full.xml"_qs, u"</Üzletrész>"_qs, u"</Üzletrész>"_qs + FilledShares,
         {u"\t1. üzletrész 60 %\n"_qs, u"\tNév (Cégnév): Kiss Anna\n"_qs,
          u"\t2. üzletrész 40 %, amely több tag közös tulajdonában áll.\n"_qs, u"\tNév (Cégnév): Gamma Bt.\n"_qs,
          u"A közös képviselő neve: Közös Károly, lakcíme: HU-1011 Budapest Üllői utca 12\n"_qs},
         {u"Minta"_qs, dots}},
    };
    // All deeds go to the converter in one call, so the program need not be started for each case.
    QHash<QString, QString> rtfByName;
    for (const Case &c : cases)
        rtfByName.insert(QString::fromLatin1(c.name), Deed(c.fixture, false, c.replace, c.with));
    QString error;
    const QHash<QString, QString> texts = LibreOfficeText(rtfByName, &error);
    ASSERT_EQ(texts.size(), qsizetype(std::size(cases))) << error.toStdString();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString chapter = ShareChapter(texts.value(QString::fromLatin1(c.name)));
        ASSERT_FALSE(chapter.isEmpty());
        // Same walk as for the headings: every line has to follow the one before it, which checks
        // the order of owners within a share as well as the order of shares.
        qsizetype at = 0;
        for (const QString &line : c.lines) {
            const qsizetype found = chapter.indexOf(line, at);
            EXPECT_GE(found, 0) << line.toStdString() << "\n" << chapter.toStdString();
            if (found >= 0)
                at = found + line.size();
        }
        for (const QString &text : c.absent)
            EXPECT_FALSE(chapter.contains(text)) << text.toStdString() << "\n" << chapter.toStdString();
    }
}

// The Kft forms keep a joint-signing group as a list of any number of members;
// the other forms keep a pair. Each group prints its members.
TEST(ContractDeed, JointSigningGroupsPrintTheirMembers)
{
    // The second member together with the closing tag of the list, so the exchange can append a
    // third member or drop the second and still leave the XML well formed.
    const QString members = u"<Alrovat sorszám=\"2\"><Név>Minta Név 1361</Név></Alrovat></EgyüttJegyzők>"_qs;
    // Names are joined by commas with "és" before the last: two give "A és B", three give "A, B és
    // C". A single member keeps "és" and a tab for the missing partner. Both ways of storing the
    // group, list and pair, have to give the same sentence.
    const struct
    {
        QString fixture, replace, with, printed;
    } cases[] = {
        {u"../contract/filled-1.xml"_qs, {}, {}, u"Minta Név 1340 és Minta Név 1361 a céget"_qs},
        {u"../contract/filled-2.xml"_qs, {}, {}, u"Minta Név 833 és Minta Név 854 a céget"_qs},
        {u"../contract/filled-1.xml"_qs, members,
         u"<Alrovat sorszám=\"2\"><Név>Minta Név 1361</Név></Alrovat><Alrovat sorszám=\"3\"><Név>Harmadik Hanna</Név>"
         u"</Alrovat></EgyüttJegyzők>"_qs,
         u"Minta Név 1340, Minta Név 1361 és Harmadik Hanna a céget"_qs},
        // one member only: the other side stays blank to fill in
        {u"../contract/filled-1.xml"_qs, members, u"</EgyüttJegyzők>"_qs, u"Minta Név 1340 és \\tab a céget"_qs},
        {u"../contract/filled-6.xml"_qs, {}, {}, u"Minta EgyikJegyző 1550 és Minta MásikJegyző 1568 a céget"_qs},
        {u"kft-full.xml"_qs, {}, {}, u"Nagy Béla és Vezető Vera a céget"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        const QString rtf = Deed(c.fixture, false, c.replace, c.with);
        // The lead "a)" ties the sentence to the first group, and the count of one rules out a
        // repeat under another letter.
        EXPECT_EQ(rtf.count(u"\\i a)\\i0  "_qs + DeedRtf(c.printed)), 1) << rtf.toStdString();
    }
}

// The Kft window keeps how and by when a non-cash contribution is provided
// with each item; the contribution's sentence prints the item's.
TEST(ContractDeed, KftNonCashProvisionIsReadFromTheItems)
{
    // As the fixture stands, the items say "after registration" with the date 2027-01-23, so the
    // mark covers the phrase, the date in Hungarian form and "-ig".
    const QString rtf = Deed(u"../contract/filled-1.xml"_qs);
    EXPECT_EQ(rtf.count(DeedRtf(u"alapításkor/\\ul cégbejegyzést követően 2027.\\~01.\\~23-ig\\ulnone "_qs)), 1)
        << rtf.toStdString();
    // Changes the mode to founding and drops the date. The mark then moves to "alapításkor", and
    // the date falls back to nine ellipsis characters and a full stop before "-ig".
    const QString second = Deed(u"../contract/filled-1.xml"_qs, false,
                                u"<RendelkezésreBocsátásMódja>cégbejegyzést követően</RendelkezésreBocsátásMódja>"
                                u"<RendelkezésreBocsátásIdeje>2027-01-23</RendelkezésreBocsátásIdeje>"_qs,
                                u"<RendelkezésreBocsátásMódja>alapításkor</RendelkezésreBocsátásMódja>"_qs);
    EXPECT_EQ(second.count(DeedRtf(u"\\ul alapításkor\\ulnone /cégbejegyzést követően "_qs)
                           + u"\\'85"_qs.repeated(9) + u".-ig"_qs),
              1);
}

// The deed has one sentence for how and by when a member provides the non-cash
// contribution; the window keeps both with each item. The sentence states a
// mode or a date only where every item that holds one holds the same; where
// they differ the mode stays unmarked and the date blank, for the lawyer to
// fill in. An item that holds none counts against no other.
TEST(ContractDeed, KftProvisionSentenceStatesOnlyWhatEveryItemGives)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";
    // Which half of the sentence carries the underline; None stands for items that disagree as
    // well as for a member without items.
    enum class Mode { None, Founding, AfterRegistration };
    struct Case
    {
        const char *member;
        QStringList items;  // each item's row as read back, up to "Ft,"
        Mode underlined;
        QString date;  // as the deed prints it; empty: the blank
    };
    // Leaves a blank at the end so that the row can be completed with "Ft,": Laptop and 600000
    // give "Laptop értéke: 600000 Ft,". The member without items has a tab in that place instead.
    const auto Item = [](const QString &name, const QString &value) { return name + u" értéke: "_qs + value + u' '; };
    // tests/fixtures/contract-deed/kft-provision.xml, its members in order
    const Case cases[] = {
        // the items give different modes and dates
        {"Eltérő Edit", {Item(u"Laptop"_qs, u"600000"_qs), Item(u"Nyomtató"_qs, u"400000"_qs)}, Mode::None, {}},
        {"Azonos Ádám", {Item(u"Autó"_qs, u"2000000"_qs), Item(u"Pótkocsi"_qs, u"500000"_qs)}, Mode::AfterRegistration,
         u"2027. 03. 03"_qs},
        {"Egyetlen Éva", {Item(u"Szoftver"_qs, u"300000"_qs)}, Mode::Founding, u"2027. 05. 05"_qs},
        // no non-cash item: the sentence as it always was without one
        {"Pénzes Péter", {QString(74, u'.') + u" értéke: \t"_qs}, Mode::None, {}},
        // an item without mode and date does not count against the other
        {"Részleges Rita", {Item(u"Gép"_qs, u"700000"_qs), Item(u"Szerszám"_qs, u"100000"_qs)}, Mode::Founding,
         u"2027. 06. 06"_qs},
        // the same mode, different dates: the mode is stated, the date is not
        {"Vegyes Vilma", {Item(u"Bútor"_qs, u"450000"_qs), Item(u"Szőnyeg"_qs, u"450000"_qs)}, Mode::AfterRegistration, {}},
    };
    // The three dates that the cases expect and four that none of them does. The latter have to be
    // absent from the deed altogether, which the last loop checks.
    const QStringList givenDates = {u"2027. 02. 02"_qs, u"2027. 04. 04"_qs, u"2027. 03. 03"_qs,
                                    u"2027. 05. 05"_qs, u"2027. 06. 06"_qs, u"2027. 07. 07"_qs, u"2027. 08. 08"_qs};
    // The deed's dates keep their parts together: no-break spaces.
    const auto ReadBack = [](QString date) { return date.replace(u' ', QChar(0xA0)); };
    // One deed serves both halves of the test: the marks are visible only in the RTF, the layout
    // of rows and members only in the text read back.
    const QString rtf = Deed(u"kft-provision.xml"_qs);

    // The marks, in the RTF: each member's sentence, in member order.
    const QString opening = DeedRtf(u"A nem pénzbeli hozzájárulást a tag "_qs);
    const QString closing = DeedRtf(u" bocsátja a társaság rendelkezésére."_qs);
    QStringList sentences;
    // Collects what stands between the fixed opening and closing words. The position moves past
    // the opening before the next search, so the loop always advances.
    for (qsizetype at = rtf.indexOf(opening); at >= 0; at = rtf.indexOf(opening, at)) {
        at += opening.size();
        const qsizetype end = rtf.indexOf(closing, at);
        ASSERT_GE(end, 0);
        sentences << rtf.mid(at, end - at);
    }
    // The loop below pairs sentences and cases by index, so their numbers have to agree before any
    // case is read.
    ASSERT_EQ(sentences.size(), qsizetype(std::size(cases))) << rtf.toStdString();
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.member);
        // Turns the case's date into the RTF form: "2027. 03. 03" becomes "2027.\~03.\~03".
        // Without a date the blank is expected. The copy is needed because replace changes the
        // string it is called on.
        const QString date = c.date.isEmpty() ? u"\\'85"_qs.repeated(9) + u"."_qs
                                              : QString(c.date).replace(u". "_qs, u".\\~"_qs);
        QString expected;
        // The marks differ in extent: founding closes before the slash, after registration runs on
        // over the date and "-ig", even when the date is blank. The whole sentence is compared, so
        // a second mark would fail as well.
        switch (c.underlined) {
        case Mode::None:
            expected = DeedRtf(u"alapításkor/cégbejegyzést követően "_qs) + date + u"-ig"_qs;
            break;
        case Mode::Founding:
            expected = DeedRtf(u"\\ul alapításkor\\ulnone /cégbejegyzést követően "_qs) + date + u"-ig"_qs;
            break;
        case Mode::AfterRegistration:
            expected = DeedRtf(u"alapításkor/\\ul cégbejegyzést követően "_qs) + date + u"-ig\\ulnone "_qs;
            break;
        }
        EXPECT_EQ(sentences.at(i), expected);
    }

    // The text, as LibreOffice reads the deed: chapter 6, member by member.
    QString error;
    const QHash<QString, QString> texts = LibreOfficeText({{u"kft-provision"_qs, rtf}}, &error);
    ASSERT_EQ(texts.size(), 1) << error.toStdString();
    const QString text = texts.value(u"kft-provision"_qs);
    // Limits the search to chapter 6, since members' names also occur in other chapters.
    const qsizetype chapterFrom = text.indexOf(u"6. Az egyes tagok törzsbetétje"_qs);
    const qsizetype chapterTo = text.indexOf(u"7. Pótbefizetés"_qs, chapterFrom);
    ASSERT_TRUE(chapterFrom >= 0 && chapterTo > chapterFrom) << text.toStdString();
    const QString chapter = text.mid(chapterFrom, chapterTo - chapterFrom);
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.member);
        const QString heading = u"6.%1.\tNév (Cégnév): %2\n"_qs.arg(i + 1).arg(QString::fromUtf8(c.member));
        const qsizetype from = chapter.indexOf(heading);
        ASSERT_GE(from, 0) << chapter.toStdString();
        // A member's part ends where the next numbered row starts, so the first ends at "6.2.";
        // the last runs to the end of the chapter. Without this cut one member's items or date
        // could satisfy the check of another.
        const qsizetype to = i + 1 < qsizetype(std::size(cases)) ? chapter.indexOf(u"\n6.%1.\t"_qs.arg(i + 2), from)
                                                                 : chapter.size();
        ASSERT_GT(to, from);
        const QString member = chapter.mid(from, to - from);
        qsizetype at = 0;
        for (const QString &item : c.items) {
            const QString row = u"\t    megnevezése: "_qs + item + u"Ft,\n"_qs;
            const qsizetype found = member.indexOf(row, at);
            EXPECT_GE(found, 0) << row.toStdString() << "\n" << member.toStdString();
            // A missing row leaves the position alone, so the member's later rows are still looked
            // for.
            at = found < 0 ? at : found + row.size();
        }
        // The byte \'85 is read back as the character U+2026, so the blank is nine of those and a
        // full stop. The underline is lost in plain text, which is why one sentence fits every
        // mode here.
        const QString date = c.date.isEmpty() ? QString(9, QChar(0x2026)) + u"."_qs : ReadBack(c.date);
        const QString sentence = u"A nem pénzbeli hozzájárulást a tag alapításkor/cégbejegyzést követően "_qs + date
                                 + u"-ig bocsátja a társaság rendelkezésére."_qs;
        EXPECT_TRUE(member.contains(sentence)) << sentence.toStdString() << "\n" << member.toStdString();
    }
    // A date is printed only for the member all of whose dated items give it.
    for (const QString &date : givenDates) {
        const auto printedFor =
            std::count_if(std::begin(cases), std::end(cases), [&](const Case &c) { return c.date == date; });
        // Counts over the whole text, not just chapter 6. For 2027. 03. 03 one case expects the
        // date and one hit is required; for 2027. 02. 02, where the items disagree, none.
        EXPECT_EQ(text.count(ReadBack(date)), printedFor) << date.toStdString();
    }
}
