// The capital and shares chapters.

#include "DeedTestSupport.h"

#include "founding/rtf/Uvk4LORTFLegalTexts.h"

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// Checks the RTF strings that the chapter functions append to a list: exact text where layout
// matters, a filter, prefix or ending where a few words are enough. A document is built with
// Filled or FromXml, Form casts its company form to the wanted type, and one branch of that goes
// to the chapter function. Tests that write a chapter keep a ScopedServices alive meanwhile,
// because it installs the address and currency helpers and removes them again on exit. The legal
// rules are also read directly, as unescaped text, for forms whose wording differs.
const QString NumberedOpen = QStringLiteral("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj ");
// Underline, bold and colour 1 straight after the tab mark a chosen alternative. One that is not
// chosen has its text right after "\tab ", so a search for this string tells the two apart.
const QString Chosen = QStringLiteral("\\tab\\ul\\b\\cf1 ");

TEST(CapitalChapter, KftWithoutNonCashPartKeepsItsRules)
{
    ScopedServices services;
    auto document = Filled(tlotKftTársaságiSzerződés, {{"Törzstőke/NemPénzbeliVagyoniHozzájárulás/Aránya", "12.5"}});
    QStringList lines;
    AddRtfCapitalKft(Form<TKftTársaságiSzerződés>(*document)->TörzsTőke, lines);
    // The fatal form of the check is needed here: the indexes below would run past a shorter list.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], NumberedOpen + "1.\\tab A t\\'e1rsas\\'e1g t\\'f6rzst\\'f5k\\'e9j\\'e9nek \\'f6sszege\\par");
    // The first item of a level carries the \pard opening; the ones after it inherit it, so c)
    // below starts at its label. The label stands at 720 - 360 = 360, the text indent of the
    // numbered level above.
    EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab P\\'e9nzbeli vagyoni "
                        "hozz\\'e1j\\'e1rul\\'e1s \\'f6sszege\\par");
    // The share is stored as 12.5 with a decimal point and printed as 12,5% with a comma. It sits
    // on its own line after \line, within the caption's paragraph.
    EXPECT_EQ(lines[4], "\\i c)\\i0\\tab A nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s ar\\'e1nya a "
                        "t\\'f6rzst\\'f5k\\'e9ben\\line\\b\\cf1 12,5%\\cf0\\b0\\par");
    EXPECT_TRUE(lines[5].startsWith(NumberedOpen + "3.\\tab Ha a p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s"));
    // Both parts of rule 3 share one list entry, parted by two \line breaks and closed by a single
    // \par, so the number 3 covers them both.
    EXPECT_TRUE(lines[5].contains("\\line\\line Ha a t\\'e1rsas\\'e1g a nyilv\\'e1ntart\\'e1sba v\\'e9tel\\'e9t\\'f5l "
                                  "sz\\'e1m\\'edtott m\\'e1sodik teljes"));
    EXPECT_TRUE(lines[5].endsWith("A tagok a m\\'e9g nem teljes\\'edtett p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1suk "
                                  "\\'f6sszeg\\'e9nek erej\\'e9ig k\\'f6telesek helyt\\'e1llni a t\\'e1rsas\\'e1g "
                                  "tartoz\\'e1sai\\'e9rt.\\par"));
    // No opening here, unlike rule 3: that one had to return from the item level to 360, while
    // rule 5 follows a paragraph that already has this indent.
    EXPECT_TRUE(lines[7].startsWith("5.\\tab A t\\'f6rzsbet\\'e9tek rendelkez\\'e9sre"));
}

// Needs no services, as the rules are compared before any RTF escaping. The wording varies with
// the number of members (tag or tagok), with the kind of firm, and with who reports to the court
// (ügyvezető or irodavezető).
TEST(CapitalChapter, RulesPerForm)
{
    struct TCase
    {
        TLOType form;
        // The first two hold just the closing words of their rules, where the forms differ, and
        // are matched with endsWith; rule5 is the complete text and must be equal.
        const char16_t *rule3End, *rule4End, *rule5;
    } cases[] = {
        {tlotEgyszemélyesKftAlapítóOkirat,
         u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulása összegének erejéig köteles helytállni a társaság "
         u"tartozásaiért.",
         u"a társaság rendelkezésére bocsátani.",
         u"A törzsbetét rendelkezésre bocsátásának megtörténtét az ügyvezető köteles a cégbíróságnak bejelenteni."},
        {tlotVégrehajtóiIrodaAlapítóOkirat,
         u"A tagok a még nem teljesített pénzbeli vagyoni hozzájárulásuk összegének erejéig kötelesek helytállni a "
         u"végrehajtói iroda tartozásaiért.",
         u"a végrehajtói iroda rendelkezésére bocsátják.",
         u"A törzsbetétek rendelkezésre bocsátásának megtörténtét az irodavezető köteles a cégbíróságnak bejelenteni."},
        // One member, as the one-member Kft: "hozzájárulása", never "hozzájárulásuk".
        {tlotEszVégrehajtóiIrodaAlapítóOkirat,
         u"A tag a még nem teljesített pénzbeli vagyoni hozzájárulása összegének erejéig köteles helytállni a "
         u"végrehajtói iroda tartozásaiért.",
         u"a végrehajtói iroda rendelkezésére bocsátani.",
         u"A törzsbetét rendelkezésre bocsátásának megtörténtét az irodavezető köteles a cégbíróságnak bejelenteni."},
    };
    for (const TCase &c : cases) {
        const TCapitalRules rules = LegalTextCapitalRules(c.form);
        EXPECT_TRUE(rules.Rule3Second.endsWith(QString::fromUtf16(c.rule3End))) << int(c.form);
        EXPECT_TRUE(rules.Rule4.endsWith(QString::fromUtf16(c.rule4End))) << int(c.form);
        EXPECT_EQ(rules.Rule5, QString::fromUtf16(c.rule5)) << int(c.form);
    }
    // The table looks at the second part of rule 3 alone, so the office's name in the first part
    // is checked here.
    EXPECT_TRUE(LegalTextCapitalRules(tlotVégrehajtóiIrodaAlapítóOkirat).Rule3First.contains(QStringLiteral(u"Ebben az esetben a végrehajtói iroda mindaddig")));
}

TEST(CapitalChapter, PartnershipAndSoleTrader)
{
    ScopedServices services;
    auto bt = Filled(tlotBtTársaságiSzerződés);
    QStringList lines;
    AddRtfAssetsBtKkt(Form<TBtTársaságiSzerződés>(*bt)->Vagyon, lines);
    EXPECT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith("vagyon m\\'e9rt\\'e9ke\\par"));

    auto ec = FromXml("EgyéniCégAlapítóOkirat",
                      "<Tőke><NemPénzbeliVagyoniHozzájárulás><Megnevezés>Autó</Megnevezés></NemPénzbeliVagyoniHozzájárulás></Tőke>");
    // The chapter functions append, so the Bt lines must go before the list is used again.
    lines.clear();
    AddRtfCapitalEc(Form<TEgyéniCégAlapítóOkirat>(*ec)->Tőke, lines);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[3], "\\i b)\\i0\\tab Nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s bemutat\\'e1sa\\par");
    EXPECT_EQ(lines[4], "\\pard\\widctlpar\\fi-360\\li1080\\sl405\\slmult0\\qj 1.\\tab Nem p\\'e9nzbeli vagyoni "
                        "hozz\\'e1j\\'e1rul\\'e1s:\\par");
    // The letter of the parent item comes first: under b) the entries are ba), bb) and so on. The
    // label starts at 1560 - 480 = 1080, exactly where the text of the "1." paragraph above
    // begins.
    EXPECT_EQ(lines[5], "\\pard\\widctlpar\\fi-480\\li1560\\sl405\\slmult0\\qj\\i ba)\\i0\\tab megnevez\\'e9se\\line\\b\\cf1 "
                        "Aut\\'f3\\cf0\\b0\\par");
    EXPECT_TRUE(lines[7].startsWith(NumberedOpen + "3.\\tab A tag k\\'f6teles"));
}

TEST(SharesChapter, ProductionAlternatives)
{
    ScopedServices services;
    struct TCase
    {
        const char *production;
        bool printed, dematerialised;
    } cases[] = {{"", false, false}, {"Nyomdai", true, false}, {"Dematerializált", false, true}};
    for (const TCase &c : cases) {
        TTexts texts{{"Részvény/Darabszám/Számmal", "100"}, {"Részvény/Darabszám/Betűvel", "száz"}};
        // An empty string leaves the element unset, which gives the case where no way of
        // production has been chosen.
        if (*c.production)
            texts.push_back({"Részvény/Előállítása", QString::fromUtf8(c.production)});
        auto document = Filled(tlotZrtAlapszabály, texts);
        QStringList lines;
        AddRtfSharesZrt(Form<TZrtAlapszabály>(*document)->Részvény, lines);
        // Nine in each case: both alternatives are written whatever the choice, and the choice
        // moves the mark without adding or dropping a paragraph.
        ASSERT_EQ(lines.size(), 9) << c.production;
        EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab sz\\'e1ma\\line\\b\\cf1 "
                            "100 (sz\\'e1z)\\cf0\\b0\\par");
        EXPECT_EQ(lines[6].contains(Chosen), c.printed) << c.production;
        EXPECT_EQ(lines[7].contains(Chosen), c.dematerialised) << c.production;
    }
    auto one = Filled(tlotEgyszemélyesZrtAlapszabály);
    QStringList lines;
    AddRtfSharesEZrt(Form<TEgyszemélyesZrtAlapszabály>(*one)->Részvény, lines);
    // With nothing filled in, the one-member form still writes its full text; the shift to twelve
    // entries puts the production caption at index 5 and rule 4 last.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[5], "\\i d)\\i0\\tab A r\\'e9szv\\'e9nyek el\\'f5\\'e1ll\\'edt\\'e1sa\\par");
    EXPECT_TRUE(lines[11].startsWith(NumberedOpen + "4.\\tab Az alap\\'edt\\'f3 jelen alapszab\\'e1ly"));
}

TEST(CapitalChapter, ZrtValuationMarks)
{
    ScopedServices services;
    // No dot after the number, unlike the "3.1." that RtfNumberStart produces; with a dot the
    // filter would find nothing.
    const QString report = "3.1\\tab";
    const QString none = "3.2\\tab";
    struct TCase
    {
        TTexts texts;
        // At most one is true. No contribution in kind marks neither sentence, an amount alone
        // marks 3.2, and an amount together with a valuer's name marks 3.1.
        bool reportMarked, noneMarked;
    } cases[] = {
        {{}, false, false},
        {{{"AlapTőke/NemPénzbeliVagyoniHozzájárulás/Összege/Számmal", "1000"}}, false, true},
        {{{"AlapTőke/NemPénzbeliVagyoniHozzájárulás/Összege/Számmal", "1000"},
          {"AlapTőke/NemPénzbeliVagyoniHozzájárulás/Értékelése/TermészetesSzemély/Név", "Szak Értő"}},
         true, false},
    };
    for (const TCase &c : cases) {
        auto document = Filled(tlotZrtAlapszabály, c.texts);
        QStringList lines;
        AddRtfCapitalZrt(Form<TZrtAlapszabály>(*document)->AlapTőke, lines);
        const QStringList reportLine = lines.filter(report), noneLine = lines.filter(none);
        ASSERT_EQ(reportLine.size(), 1);
        ASSERT_EQ(noneLine.size(), 1);
        EXPECT_EQ(reportLine.first().contains("\\ul\\b\\cf1"), c.reportMarked);
        EXPECT_EQ(noneLine.first().contains("\\ul\\b\\cf1"), c.noneMarked);
        // Only the first sentence carries the mark.
        EXPECT_TRUE(reportLine.first().endsWith("\\line A nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s "
                                                "el\\'f5zetes fel\\'fclvizsg\\'e1lat\\'e1t k\\'e9sz\\'edtette\\par"));
        // The name is set in the third case alone, the same one that marks 3.1, so reportMarked
        // also gives the expected count.
        EXPECT_EQ(lines.filter("Szak \\'c9rt\\'f5").size(), c.reportMarked ? 1 : 0);
        // Both expert blocks, always.
        EXPECT_EQ(lines.filter("\\i bf)\\i0\\tab").size(), 1);
        EXPECT_TRUE(lines.last().startsWith("6.\\tab A vagyoni hozz\\'e1j\\'e1rul\\'e1sok rendelkez\\'e9sre"));
        // filter counts list entries that contain the text, so this means two paragraphs, not two
        // occurrences.
        EXPECT_EQ(lines.filter("25%-\\'e1t").size(), 2);
    }
}

TEST(CapitalChapter, OneMemberZrt)
{
    ScopedServices services;
    // The element is called EszZrtAlapszabály although the class is TEgyszemélyesZrtAlapszabály;
    // FromXml needs the element's name. The date 2026-06-30 comes out as 2026. 06. 30. with
    // non-breaking spaces (\~).
    auto document = FromXml("EszZrtAlapszabály",
                            "<AlapTőke><PénzbeliVagyoniHozzájárulás><FennmaradóÖsszegBefizetésiHatáridő>2026-06-30"
                            "</FennmaradóÖsszegBefizetésiHatáridő></PénzbeliVagyoniHozzájárulás>"
                            "<NemPénzbeliVagyoniHozzájárulás><Megnevezés>Szoftver</Megnevezés></NemPénzbeliVagyoniHozzájárulás>"
                            "</AlapTőke>");
    QStringList lines;
    AddRtfCapitalEZrt(Form<TEgyszemélyesZrtAlapszabály>(*document)->AlapTőke, lines);
    // The corrected "pénzforgalmi" of ab).
    EXPECT_TRUE(lines.contains("\\i ab)\\i0\\tab A fennmarad\\'f3 \\'f6sszegnek a r\\'e9szv\\'e9nyes \\'e1ltal a "
                               "t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra t\\'f6rt\\'e9n\\'f5 befizet\\'e9s\\'e9nek "
                               "hat\\'e1rideje.\\line\\b\\cf1 2026.\\~06.\\~30.\\cf0\\b0\\par"));
    // The search starts after the first two letters because é is written as \'e9 and would not
    // match as a plain letter.
    EXPECT_TRUE(lines.filter("nzfogalmi").isEmpty());
    // The list follows b) directly; a contribution in kind without valuation marks 3.2.
    const qsizetype b = lines.indexOf("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i b)\\i0\\tab Nem p\\'e9nzbeli "
                                      "vagyoni hozz\\'e1j\\'e1rul\\'e1s bemutat\\'e1sa\\par");
    // indexOf gives -1 when the paragraph is absent, and then value(b + 1) would read the first
    // line instead of the one after b).
    ASSERT_GT(b, 0);
    EXPECT_EQ(lines.value(b + 1), "\\pard\\widctlpar\\fi-360\\li1080\\sl405\\slmult0\\qj 1.\\tab Nem p\\'e9nzbeli vagyoni "
                                  "hozz\\'e1j\\'e1rul\\'e1s:\\par");
    // Here the contribution has a name but no amount, so the name is enough to count as a
    // contribution in kind.
    EXPECT_TRUE(lines.filter("3.2\\tab").first().contains("\\ul\\b\\cf1"));
    // The wider hanging indent makes room for the two-part number: 880 - 520 = 360, in line with
    // the text of rule 3.
    EXPECT_TRUE(lines.filter("3.1\\tab").first().startsWith("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1\\tab A"));
    EXPECT_TRUE(lines.filter("5.\\tab Az alap\\'edt\\'f3 r\\'e9szv\\'e9nyes a nem p\\'e9nzbeli").size() == 1);
}

} // namespace
