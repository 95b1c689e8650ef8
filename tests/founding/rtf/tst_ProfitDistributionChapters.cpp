// The profit distribution chapter: which alternatives are marked, how the
// members' items are numbered and what stands in for missing values.

#include "DeedTestSupport.h"

#include "founding/rtf/Uvk4LORTFLegalTexts.h"

#include "rtf/Uvk4LORTFEscape.h"

#include <functional>

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// Expected text of an alternative that must be marked: underlined, bold and in colour 1, with the
// three switched off again in reverse order before the paragraph ends. It starts without a tab
// because A and B already end with one, so the calls read Open720 + A + Chosen(...).
QString Chosen(const QString &Text)
{
    return QStringLiteral("\\ul\\b\\cf1 ") + RtfEscape(Text) + QStringLiteral("\\cf0\\b0\\ul0\\par");
}

// Expected text of an alternative that must stay unmarked.
QString Plain(const QString &Text)
{
    // The leading space closes the \tab control word that A and B end with. Without it the first
    // letters of the text would be read as part of that control word.
    return QStringLiteral(" ") + RtfEscape(Text) + QStringLiteral("\\par");
}

// Open720 and Open1240 end directly at \qj because A, which begins with a backslash, follows them.
// Open880 is followed by a number such as 3.1., so it carries the delimiting space; otherwise RTF
// would take the 3 as the parameter of \qj.
const QString Open720 = QStringLiteral("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj");
const QString Open880 = QStringLiteral("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj ");
const QString Open1240 = QStringLiteral("\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj");
const QString A = QStringLiteral("\\i a)\\i0\\tab");
const QString B = QStringLiteral("\\i b)\\i0\\tab");

// Builds the personal data of a natural person as an XML fragment to be nested in a member
// element.
QString Person(const char *Name)
{
    // The name goes into the markup as it stands, so it must not contain characters that XML
    // reserves, such as & or <.
    return QStringLiteral("<SzemélyAdatok><TermészetesSzemély><Név>%1</Név></TermészetesSzemély></SzemélyAdatok>")
        .arg(QString::fromUtf8(Name));
}

using TWriter = std::function<void(TvkDocument &, QStringList &)>;

// One form with its data, the chapter writer to run on it and the lines to expect. Only the
// positions listed in Lines are compared; Count covers the rest, so an added or dropped line fails
// even when no listed text changes.
struct TCase
{
    const char *Name;
    const char *Form;
    QString Content;
    // Picks the typed form out of the loaded document and passes the parts its chapter needs. The
    // chapter functions take different arguments per form, and this wrapper lets one test body run
    // them all.
    TWriter Writer;
    int Count;                          // lines written
    std::vector<std::pair<int, QString>> Lines; // line index and its exact text
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter,
// so a failure names the case instead of dumping the bytes of the struct.
void PrintTo(const TCase &Case, std::ostream *Out)
{
    *Out << Case.Name;
}

class ProfitDistributionChapter : public ::testing::TestWithParam<TCase>
{
};

// Loads the case's XML as a document, lets the writer fill an empty list and compares the listed
// positions, which count from zero.
TEST_P(ProfitDistributionChapter, WritesTheLines)
{
    ScopedServices services;
    const TCase &c = GetParam();
    auto document = FromXml(QString::fromUtf8(c.Form), c.Content);
    QStringList lines;
    c.Writer(*document, lines);
    // This has to stop the test, not just record a failure: the loop below indexes the list with
    // at(), which needs every index to be in range. The message prints all lines written, so a
    // wrong count can be traced.
    ASSERT_EQ(lines.size(), c.Count) << lines.join(QLatin1Char('\n')).toStdString();
    for (const auto &[index, text] : c.Lines)
        EXPECT_EQ(lines.at(index).toStdString(), text.toStdString()) << "line " << index;
}

const QString SByContribution =
    QStringLiteral(u"A nyereség és a veszteség a tagok között a vagyoni hozzájárulásuk arányában oszlik meg.");
// The sentence refers to subpoint 3 for the ratios, which is the paragraph numbered 3 that the
// first case expects at index 3, with the members' items under it.
const QString SByRatio = QStringLiteral(
    u"A nyereség és a veszteség a tagok között a X. pont 3. alpontjában meghatározott arányban oszlik meg azzal, hogy "
    u"a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet kizárni.");

// The indexes follow from the layout. In the Bt form four entries come first and each partner adds
// three, so one item gives 4 + 3 = 7 and three give 4 + 9 = 13. In the Kft and Zrt cases six
// entries stand before the items and six after: 6 + 2 * 3 + 6 = 18 for two members, 6 + 3 + 6 = 15
// for one template item.
INSTANTIATE_TEST_SUITE_P(
    Forms, ProfitDistributionChapter,
    ::testing::Values(
        // Partners without ratios: sharing by contribution and one empty item.
        TCase{"BtWithoutRatios", "BtTársaságiSzerződés",
              "<Beltagok><Tag>" + Person("Kiss Anna") + "</Tag></Beltagok>",
              [](TvkDocument &D, QStringList &L) {
                  // Kiss Anna is present but has no ratio, so her name is not printed: the only
                  // item shows dots and bare captions. Both alternatives are expected in the
                  // single entry at index 2, joined by a line break, which is why they count as
                  // one line.
                  auto *form = Form<TBtTársaságiSzerződés>(D);
                  AddRtfProfitDistributionBt(form->Beltagok, form->Kültagok, L);
              },
              7,
              {{2, Open720 + A + Chosen(SByContribution) + "\r\n" + B + Plain(SByRatio)},
               {3, QStringLiteral("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 3.\\tab ")
                       + RtfEscape(QStringLiteral(u"A nyereség és a veszteség tagok közötti megoszlása:")) + "\\par"},
               {4, Open880 + "3.1.\\tab..........tag\\par"},
               {5, Open1240 + A + " " + RtfEscape(QStringLiteral(u"nyereség megosztásának aránya")) + "\\par"},
               {6, B + " " + RtfEscape(QStringLiteral(u"veszteség viselésének aránya")) + "\\par"}}},
        // One ratio on a limited partner: every partner gets an item, numbered on.
        TCase{"BtRatioOnLimitedPartner", "BtTársaságiSzerződés",
              "<Beltagok><Tag>" + Person("Kiss Anna") + "</Tag></Beltagok><Kültagok><Tag>" + Person("Nagy Béla")
                  + "<Részesedés><VeszteségArány>25.5</VeszteségArány></Részesedés></Tag><Tag/></Kültagok>",
              [](TvkDocument &D, QStringList &L) {
                  // The single ratio of Nagy Béla is enough to mark alternative b) and to list
                  // everyone. Items start at 4, 7 and 10, numbering runs on from general to
                  // limited partners, and the empty last partner keeps number 3.3 with dots for
                  // the name. The value 25.5 is printed with a decimal comma as 25,5%.
                  auto *form = Form<TBtTársaságiSzerződés>(D);
                  AddRtfProfitDistributionBt(form->Beltagok, form->Kültagok, L);
              },
              13,
              {{2, Open720 + A + Plain(SByContribution) + "\r\n" + B + Chosen(SByRatio)},
               {4, Open880 + "3.1.\\tab\\b\\cf1 Kiss Anna\\cf0\\b0  tag\\par"},
               {7, Open880 + "3.2.\\tab\\b\\cf1 Nagy B\\'e9la\\cf0\\b0  tag\\par"},
               {9, B + " " + RtfEscape(QStringLiteral(u"veszteség viselésének aránya")) + "\\line\\b\\cf1 25,5%\\cf0\\b0\\par"},
               {10, Open880 + "3.3.\\tab..........tag\\par"}}},
        // One share among two members, a dated entitlement, no word on interim dividends.
        TCase{"KftShareAndDate", "KftTársaságiSzerződés",
              "<Tagok><Tag>" + Person("Kiss Anna") + "<Részesedés><Arány>60</Arány></Részesedés></Tag><Tag/></Tagok>"
              "<NyereségFelosztás><OsztalékraJogosult><DátumigTagságiJog>--03-15</DátumigTagságiJog>"
              "</OsztalékraJogosult></NyereségFelosztás>",
              [](TvkDocument &D, QStringList &L) {
                  // The 60 percent of the first member marks the second alternative, and the
                  // member without data still gets captions with nothing after them. The date
                  // --03-15 is an XML month and day without a year; it is printed without the
                  // leading zero and marks its alternative. With no flag on interim dividends,
                  // indexes 16 and 17 both stay plain.
                  auto *form = Form<TKftTársaságiSzerződés>(D);
                  AddRtfProfitDistributionKft(form->Tagok, form->NyereségFelosztás, L);
              },
              18,
              {{3, Open720 + A + Plain(QStringLiteral(u"a törzsbetétek arányában oszlik meg."))},
               {4, B + Chosen(QStringLiteral(u"nem a törzsbetétek arányában oszlik meg."))},
               {6, Open880 + "4.1.\\tab " + RtfEscape(QStringLiteral(u"A tagot megillető, a törzsbetét arányától eltérő részesedés:")) + "\\par"},
               {7, Open1240 + A + " " + RtfEscape(QStringLiteral(u"A tag neve (elnevezése)")) + "\\line\\b\\cf1 Kiss Anna\\cf0\\b0\\par"},
               {8, B + " " + RtfEscape(QStringLiteral(u"A tag részesedésének mértéke")) + "\\line\\b\\cf1 60%\\cf0\\b0\\par"},
               {10, Open1240 + A + " " + RtfEscape(QStringLiteral(u"A tag neve (elnevezése)")) + "\\par"},
               {11, B + " " + RtfEscape(QStringLiteral(u"A tag részesedésének mértéke")) + "\\par"},
               {14, B + Chosen(QStringLiteral(u"a tárgyév 3. hónap 15. napjáig a társasággal szemben a tagsági jogai "
                                              u"gyakorlására jogosult volt."))},
               {16, Open720 + A + Plain(QStringLiteral(u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság "
                                                       u"jóváhagyása mellett - jogosult osztalékelőleg fizetéséről határozni."))},
               {17, B + Plain(QStringLiteral(u"nem jogosult osztalékelőleg fizetéséről határozni."))}}},
        // Without shares the Zrt prints the template; a missing date leaves short dotted runs.
        TCase{"ZrtTemplateAndRefusedInterim", "ZrtAlapszabály",
              "<NyereségFelosztás><OsztalékelőlegrőlÜgyvezetésHatározhat>false</OsztalékelőlegrőlÜgyvezetésHatározhat>"
              "</NyereségFelosztás>",
              [](TvkDocument &D, QStringList &L) {
                  // No shareholder is given, so sharing by nominal value is marked and one item
                  // with bare captions remains. The flag is present and false, which marks the
                  // refusal at index 14; that differs from a missing flag, which marks nothing.
                  auto *form = Form<TZrtAlapszabály>(D);
                  AddRtfProfitDistributionZrt(form->Részvényesek, form->NyereségFelosztás, L);
              },
              15,
              {{3, Open720 + A + Chosen(QStringLiteral(u"a részvény névértékével arányosan oszlik meg."))},
               {7, Open1240 + A + " " + RtfEscape(QStringLiteral(u"A részvényes neve (elnevezése)")) + "\\par"},
               {11, B + Plain(QStringLiteral(u"a tárgyév ... hónap ... napjáig a társasággal szemben a részvényesi jogai "
                                             u"gyakorlására jogosult volt."))},
               {14, B + Chosen(QStringLiteral(u"nem jogosult osztalékelőleg fizetéséről határozni."))}}},
        // An empty distribution marks neither answer on interim dividends.
        TCase{"EcEmpty", "EgyéniCégAlapítóOkirat", "",
              [](TvkDocument &D, QStringList &L) {
                  // With no content at all, neither the question whether interim dividends may be
                  // paid nor the question who decides on them may look answered.
                  AddRtfProfitDistributionEc(Form<TEgyéniCégAlapítóOkirat>(D)->NyereségFelosztás, L);
              },
              7,
              {{2, Open720 + A + Plain(QStringLiteral(u"sor kerülhet."))},
               {3, B + Plain(QStringLiteral(u"nem kerülhet sor."))},
               {5, Open720 + A + Plain(QStringLiteral(u"- ha az egyéni cégnél felügyelőbizottság működik, a "
                                                      u"felügyelőbizottság jóváhagyása mellett - jogosult osztalékelőleg "
                                                      u"fizetéséről határozni."))}}},
        // Management allowed to decide: interim dividends may be paid.
        TCase{"EcManagementDecides", "EgyéniCégAlapítóOkirat",
              "<NyereségFelosztás><OsztalékelőlegrőlÜgyvezetésHatározhat>true</OsztalékelőlegrőlÜgyvezetésHatározhat>"
              "</NyereségFelosztás>",
              [](TvkDocument &D, QStringList &L) {
                  // One flag drives two paragraphs here: true marks both the permission at index 2
                  // and the management's right to decide at index 5.
                  AddRtfProfitDistributionEc(Form<TEgyéniCégAlapítóOkirat>(D)->NyereségFelosztás, L);
              },
              7,
              {{2, Open720 + A + Chosen(QStringLiteral(u"sor kerülhet."))},
               {3, B + Plain(QStringLiteral(u"nem kerülhet sor."))},
               {5, Open720 + A + Chosen(QStringLiteral(u"- ha az egyéni cégnél felügyelőbizottság működik, a "
                                                       u"felügyelőbizottság jóváhagyása mellett - jogosult osztalékelőleg "
                                                       u"fizetéséről határozni."))}}}));

// The one-member writers must accept a null distribution and still write the full paragraph with
// nothing marked.
TEST(ProfitDistributionChapter, OneMemberFormsNumberTheManagementParagraph)
{
    const struct
    {
        std::function<void(QStringList &)> Writer;
        // Index of the management paragraph. It also fixes the expected length, because exactly
        // two more entries follow it: index 1 means 4 lines, index 2 means 5.
        int Line;
        QString Text;
    } cases[] = {
        {[](QStringList &L) { AddRtfProfitDistributionEKft(nullptr, L); }, 1,
         QStringLiteral("2.\\tab ") + RtfEscape(QStringLiteral(u"Az ügyvezető")) + "\\par"},
        {[](QStringList &L) { AddRtfProfitDistributionEZrt(nullptr, L); }, 2,
         QStringLiteral("3.\\tab ") + RtfEscape(QStringLiteral(u"Az ügyvezetés")) + "\\par"},
        {[](QStringList &L) { AddRtfProfitDistributionEVhi(nullptr, L); }, 1,
         QStringLiteral("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 2.\\tab ")
             + RtfEscape(QStringLiteral(u"Az irodavezető")) + "\\par"},
    };
    for (const auto &c : cases) {
        QStringList lines;
        c.Writer(lines);
        ASSERT_EQ(lines.size(), c.Line + 3);
        EXPECT_EQ(lines.at(c.Line).toStdString(), c.Text.toStdString());
        EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("\\ul")));
    }
}

// Checks the beginning and the end of the payout rule per form, where the wording names the
// company type and its members. The middle of the sentence is not compared.
TEST(ProfitDistributionChapter, PayoutRulesNameTheirCompany)
{
    const struct
    {
        int Form;
        const char16_t *Start, *End;
    } cases[] = {
        {tlotKftTársaságiSzerződés, u"A társaság saját tőkéjéből a tagok javára, azok tagsági jogviszonyára figyelemmel kifizetést",
         u"ha a kifizetés veszélyeztetné a társaság fizetőképességét."},
        {tlotVégrehajtóiIrodaAlapítóOkirat, u"A végrehajtói iroda saját tőkéjéből a tagok javára",
         u"veszélyeztetné a végrehajtói iroda fizetőképességét."},
        {tlotEgyszemélyesZrtAlapszabály, u"A részvénytársaság saját tőkéjéből a részvényes javára", u"fizetőképességét."},
        {tlotEgyéniCégAlapítóOkirat,
         u"Az egyéni cég saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel kifizetést az egyéni cég "
         u"fennállása alatt",
         u"ha a kifizetés veszélyeztetné az egyéni cég fizetőképességét."},
    };
    for (const auto &c : cases) {
        // The rule is compared as plain Hungarian text, without RTF escapes.
        const QString rule = LegalTextPayoutRule(c.Form);
        EXPECT_TRUE(rule.startsWith(QString::fromUtf16(c.Start))) << rule.toStdString();
        EXPECT_TRUE(rule.endsWith(QString::fromUtf16(c.End))) << rule.toStdString();
    }
    // The form with several shareholders uses the short name of the Civil Code, while the
    // one-shareholder form must give the full title and introduce the abbreviation itself.
    EXPECT_TRUE(LegalTextPayoutRule(tlotZrtAlapszabály).contains(QStringLiteral(u"a Ptk.-ban meghatározott esetekben")));
    EXPECT_TRUE(LegalTextPayoutRule(tlotEgyszemélyesZrtAlapszabály)
                    .contains(QStringLiteral(u"a Polgári Törvénykönyvről szóló 2013. évi V. törvényben (a továbbiakban: Ptk.)")));
}

} // namespace
