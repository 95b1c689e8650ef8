// The contributions chapter of the Kft and executor's-office forms.

#include "DeedTestSupport.h"

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// Checks how the contributions of members, founders and shareholders are written as nested RTF
// paragraphs, with filled values in bold and colour 1, and dots or a bare caption where a value is
// missing. FromXml supplies members with data, Filled an empty form; the branch holding the
// members then goes to the function for that form. Paragraph order matters, because an item
// inherits its indent from the last paragraph that had a \pard opening. Some checks therefore
// compare a whole run of lines, others find one paragraph and step on from it. ScopedServices has
// to live as long as the chapter is being written.
const QString Chosen = QStringLiteral("\\tab\\ul\\b\\cf1 ");

// Gives the inside of an amount element: digits, words and currency. The caller adds the element
// around it, whose name depends on the form (Összeg for a Kft member, Összege for a limited
// partner of a Bt). Money("3000000", "hárommillió") is printed as 3 000 000 (hárommillió) HUF,
// with \~ between the groups of digits.
QString Money(const char *Amount, const char *Words)
{
    return QStringLiteral("<Számmal>%1</Számmal><Betűvel>%2</Betűvel><Pénznem>HUF</Pénznem>").arg(Amount, Words);
}

// The first member has both a cash part and a part in kind, so its items run down to the deepest
// level; the second has no data and shows where the next member starts.
TEST(ContributionsChapter, KftMemberInFull)
{
    ScopedServices services;
    // The amounts add up: 2 000 000 in cash and 1 000 000 in kind make 3 000 000, and 1 000 000 of
    // the cash is due before registration. HáziPénztár selects the second place of payment, and
    // the date in Dátumig selects the second alternative of bc).
    auto document = FromXml(
        "KftTársaságiSzerződés",
        "<Tagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Nagy Péter</Név></TermészetesSzemély></SzemélyAdatok>"
        "<TörzsBetét><Összeg>" + Money("3000000", "hárommillió") + "</Összeg>"
        "<PénzbeliVagyoniBetét><Összeg>" + Money("2000000", "kétmillió") + "</Összeg>"
        "<BejegyzésigSzolgáltatandóÖsszeg>" + Money("1000000", "egymillió") + "</BejegyzésigSzolgáltatandóÖsszeg>"
        "<FennmaradóÖsszegBefizetésiHatáridő>2026-12-31</FennmaradóÖsszegBefizetésiHatáridő>"
        "<BefizetésHelye>HáziPénztár</BefizetésHelye></PénzbeliVagyoniBetét>"
        "<NemPénzbeliVagyoniHozzájárulás><Megnevezés>Laptop</Megnevezés><Érték>" + Money("1000000", "egymillió") + "</Érték>"
        "<RendelkezésreBocsátás><Dátumig>2026-03-01</Dátumig></RendelkezésreBocsátás></NemPénzbeliVagyoniHozzájárulás>"
        "</TörzsBetét></Tag>"
        "<Tag><SzemélyAdatok/></Tag></Tagok>");
    QStringList lines;
    AddRtfContributionsKft(Form<TKftTársaságiSzerződés>(*document)->Tagok, lines);
    // Each deeper level puts its label where the text of the level above begins: 880 - 520 = 360,
    // 1240 - 360 = 880, 1720 - 480 = 1240, 1940 - 220 = 1720. Going back up, as from the dashes to
    // ac), takes a new \pard opening; without it the item would keep the indent of the dashes. The
    // last entry is the second member's heading, with ten dots for the name.
    const QStringList expected = {
        "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab \\b\\cf1 Nagy P\\'e9ter\\cf0\\b0  tag t\\'f6rzsbet\\'e9tje, "
        "t\\'f6rzsbet\\'e9tj\\'e9nek m\\'e9rt\\'e9ke, \\'f6sszet\\'e9tele:\\par",
        "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 1.1.\\tab A tag t\\'f6rzsbet\\'e9tj\\'e9nek m\\'e9rt\\'e9ke"
        "\\line\\b\\cf1 3\\~000\\~000 (h\\'e1rommilli\\'f3) HUF\\cf0\\b0\\par",
        "1.2.\\tab A tag t\\'f6rzsbet\\'e9tj\\'e9nek \\'f6sszet\\'e9tele\\par",
        "\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab P\\'e9nzbeli vagyoni bet\\'e9t \\'f6sszege"
        "\\line\\b\\cf1 2\\~000\\~000 (k\\'e9tmilli\\'f3) HUF\\cf0\\b0\\par",
        "\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab A c\\'e9gbejegyz\\'e9sig szolg\\'e1ltatand\\'f3 "
        "p\\'e9nzbeli vagyoni bet\\'e9t \\'f6sszege\\line\\b\\cf1 1\\~000\\~000 (egymilli\\'f3) HUF\\cf0\\b0\\par",
        "\\i ab)\\i0\\tab A tag c\\'e9gbejegyz\\'e9sig szolg\\'e1ltatand\\'f3 p\\'e9nzbeli vagyoni bet\\'e9tet befizeti\\par",
        "\\pard\\widctlpar\\fi-220\\li1940\\sl405\\slmult0\\qj -\\tab a t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra\\par",
        "-" + Chosen + "a t\\'e1rsas\\'e1g h\\'e1zip\\'e9nzt\\'e1r\\'e1ba.\\cf0\\b0\\ul0\\par",
        "\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i ac)\\i0\\tab A fennmarad\\'f3 \\'f6sszegnek a tag \\'e1ltal a "
        "t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra t\\'f6rt\\'e9n\\'f5 befizet\\'e9s\\'e9nek hat\\'e1rideje."
        "\\line\\b\\cf1 2026.\\~12.\\~31.\\cf0\\b0\\par",
        "\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i b)\\i0\\tab Nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s "
        "bemutat\\'e1sa\\par",
        "\\pard\\widctlpar\\fi-360\\li1600\\sl405\\slmult0\\qj 1.\\tab Nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s:\\par",
        "\\pard\\widctlpar\\fi-480\\li2080\\sl405\\slmult0\\qj\\i ba)\\i0\\tab megnevez\\'e9se\\line\\b\\cf1 Laptop\\cf0\\b0\\par",
        "\\i bb)\\i0\\tab \\'e9rt\\'e9ke\\line\\b\\cf1 1\\~000\\~000 (egymilli\\'f3) HUF\\cf0\\b0\\par",
        "\\i bc)\\i0\\tab A tag a nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1st\\par",
        "\\pard\\widctlpar\\fi-220\\li2300\\sl405\\slmult0\\qj -\\tab alap\\'edt\\'e1skor bocs\\'e1tja a t\\'e1rsas\\'e1g "
        "rendelkez\\'e9s\\'e9re.\\par",
        "-" + Chosen + "c\\'e9gbejegyz\\'e9st k\\'f6vet\\'f5en bocs\\'e1tja a t\\'e1rsas\\'e1g rendelkez\\'e9s\\'e9re "
                       "2026.\\~03.\\~01-ig.\\cf0\\b0\\ul0\\par",
        "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 2.\\tab .......... tag t\\'f6rzsbet\\'e9tje, "
        "t\\'f6rzsbet\\'e9tj\\'e9nek m\\'e9rt\\'e9ke, \\'f6sszet\\'e9tele:\\par",
    };
    // More lines than expected are fine, as the rest of the second member follows and is not
    // compared here.
    ASSERT_GE(lines.size(), expected.size());
    // Joined into one text so that a failure shows the differing lines together, not just the
    // first of them.
    EXPECT_EQ(lines.mid(0, expected.size()).join('\n').toStdString(), expected.join('\n').toStdString());
}

// Empty documents of three forms. With one member the heading is a plain paragraph with three dots
// and no number; with several it is numbered and has ten dots. The headings also differ in the
// closing colon, which the one-member Kft lacks.
TEST(ContributionsChapter, OneMemberAndOfficeForms)
{
    ScopedServices services;
    struct TCase
    {
        TLOType form;
        QString first;
        QString last; // a line that closes the member's cash part
    } cases[] = {
        {tlotEgyszemélyesKftAlapítóOkirat,
         "\\pard\\widctlpar\\sl405\\slmult0\\qj ... tag t\\'f6rzsbet\\'e9tje, t\\'f6rzsbet\\'e9tj\\'e9nek m\\'e9rt\\'e9ke, "
         "\\'f6sszet\\'e9tele\\par",
         "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i b)\\i0\\tab Nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s "
         "bemutat\\'e1sa\\par"},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat,
         "\\pard\\widctlpar\\sl405\\slmult0\\qj ... tag t\\'f6rzsbet\\'e9tje, t\\'f6rzsbet\\'e9tj\\'e9nek m\\'e9rt\\'e9ke, "
         "\\'f6sszet\\'e9tele:\\par",
         "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 3.\\tab A bejegyz\\'e9si k\\'e9relem c\\'e9gb\\'edr\\'f3s\\'e1ghoz "
         "t\\'f6rt\\'e9n\\'f5 beny\\'fajt\\'e1s\\'e1ig a nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1st az alap\\'edt\\'f3 "
         "teljes eg\\'e9sz\\'e9ben a v\\'e9grehajt\\'f3i iroda rendelkez\\'e9s\\'e9re bocs\\'e1tja.\\par"},
        {tlotVégrehajtóiIrodaAlapítóOkirat,
         "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab .......... tag t\\'f6rzsbet\\'e9tje, "
         "t\\'f6rzsbet\\'e9tj\\'e9nek m\\'e9rt\\'e9ke, \\'f6sszet\\'e9tele:\\par",
         "\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i b)\\i0\\tab Nem p\\'e9nzbeli vagyoni hozz\\'e1j\\'e1rul\\'e1s "
         "bemutat\\'e1sa\\par"},
    };
    for (const TCase &c : cases) {
        auto document = Filled(c.form);
        // The root has a separate branch for each form, and each chapter function takes the
        // members or the founder of its own form, hence the choice by form below.
        TLétesítőOkirat *root = LODocumentRoot(*document);
        QStringList lines;
        if (c.form == tlotEgyszemélyesKftAlapítóOkirat)
            AddRtfContributionsEKft(root->ESzKftAlapítóOkirat->Alapító, lines);
        else if (c.form == tlotEszVégrehajtóiIrodaAlapítóOkirat)
            AddRtfContributionsEVhi(root->EszVégrehajtóiIrodaAlapítóOkirat->Alapító, lines);
        else
            AddRtfContributionsVhi(root->VégrehajtóiIrodaAlapítóOkirat->Tagok, lines);
        // Fatal, because first() needs a list that is not empty.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first().toStdString(), c.first.toStdString()) << int(c.form);
        EXPECT_TRUE(lines.contains(c.last)) << int(c.form);
        // Colour 1 goes with filled values and chosen alternatives, so an empty form must not
        // contain it anywhere.
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains("\\cf1")) << line.toStdString();
    }
}

// Two general partners come first, so the limited partner after them gets number 3: the count runs
// on from Beltagok to Kültagok and does not restart.
TEST(ContributionsChapter, BtNumbersTheLimitedPartnersOn)
{
    ScopedServices services;
    // The first partner is a person and the second a company, whose name is taken from
    // Cégmutató/Elnevezés. In this form RendelkezésreBocsátás holds the date itself, where the Kft
    // has a Dátumig element inside it.
    auto document = FromXml(
        "BtTársaságiSzerződés",
        "<Beltagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Nagy Péter</Név></TermészetesSzemély></SzemélyAdatok></Tag>"
        "<Tag><SzemélyAdatok><Cégmutató><Elnevezés>Béta Kft.</Elnevezés></Cégmutató></SzemélyAdatok></Tag></Beltagok>"
        "<Kültagok><Tag><SzemélyAdatok/><TörzsBetét><Összege>" + Money("500000", "ötszázezer") + "</Összege>"
        "<PénzbeliVagyoniBetét><Összeg>" + Money("500000", "ötszázezer") + "</Összeg>"
        "<BefizetésHelye>PénzforgalmiSzámla</BefizetésHelye><RendelkezésreBocsátás>2025-04-30</RendelkezésreBocsátás>"
        "</PénzbeliVagyoniBetét><NemPénzbeliVagyoniHozzájárulás><Megnevezés>Autó</Megnevezés>"
        "<RendelkezésreBocsátás>2025-05-31</RendelkezésreBocsátás></NemPénzbeliVagyoniHozzájárulás></TörzsBetét></Tag></Kültagok>");
    auto *bt = Form<TBtTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfContributionsBt(bt->Beltagok, bt->Kültagok, lines);
    // The leading space is printed text. After a name, the space that ends \b0 belongs to the
    // control word, so two spaces in the source give one on the page; after the dots, this one is
    // enough.
    const QString caption = " tag vagyoni hozz\\'e1j\\'e1rul\\'e1sa, hozz\\'e1j\\'e1rul\\'e1s\\'e1nak m\\'e9rt\\'e9ke, "
                            "\\'f6sszet\\'e9tele:\\par";
    const QString open = "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj ";
    EXPECT_TRUE(lines.contains(open + "1.\\tab \\b\\cf1 Nagy P\\'e9ter\\cf0\\b0 " + caption));
    EXPECT_TRUE(lines.contains(open + "2.\\tab \\b\\cf1 B\\'e9ta Kft.\\cf0\\b0 " + caption));
    EXPECT_TRUE(lines.contains(open + "3.\\tab .........." + caption));
    // The date is printed as item aa), and below it PénzforgalmiSzámla marks the bank transfer as
    // the chosen place of payment.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab A p\\'e9nzbeli vagyoni "
                               "hozz\\'e1j\\'e1rul\\'e1s rendelkez\\'e9sre bocs\\'e1t\\'e1s\\'e1nak ideje"
                               "\\line\\b\\cf1 2025.\\~04.\\~30.\\cf0\\b0\\par"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-220\\li1940\\sl405\\slmult0\\qj -" + Chosen
                               + "befizet\\'e9s a t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra\\cf0\\b0\\ul0\\par"));
    // A contribution in kind: a bare opening, then its three captions, no alternatives.
    const qsizetype entry = lines.indexOf("\\pard\\widctlpar\\fi-480\\li2080\\sl405\\slmult0\\qj");
    // Guards the offsets below: with -1 for "not found", entry + 1 would point at the start of the
    // chapter.
    ASSERT_GT(entry, 0);
    EXPECT_EQ(lines.value(entry + 1), "\\i ba)\\i0\\tab megnevez\\'e9se\\line\\b\\cf1 Aut\\'f3\\cf0\\b0\\par");
    // The XML gives no value for the car, so the caption stays without \line and amount, and the
    // item keeps its letter.
    EXPECT_EQ(lines.value(entry + 2), "\\i bb)\\i0\\tab \\'e9rt\\'e9ke\\par");
    EXPECT_EQ(lines.value(entry + 3), "\\i bc)\\i0\\tab rendelkez\\'e9sre bocs\\'e1t\\'e1s\\'e1nak ideje"
                                      "\\line\\b\\cf1 2025.\\~05.\\~31.\\cf0\\b0\\par");
    // The limited partner's contribution in kind is the end of the chapter: the opening and its
    // three items are the last four entries.
    EXPECT_EQ(entry + 4, lines.size());
}

// The two partnership forms word the same choice differently: the Bt begins both places with
// "befizetés", the Kkt names just the place. The full stop after the second one is part of the
// text in both.
TEST(ContributionsChapter, PartnershipPaymentPlaces)
{
    ScopedServices services;
    struct TCase
    {
        TLOType form;
        QString transfer, cash;
    } cases[] = {
        {tlotBtTársaságiSzerződés, "befizet\\'e9s a t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra",
         "befizet\\'e9s a t\\'e1rsas\\'e1g h\\'e1zip\\'e9nzt\\'e1r\\'e1ba."},
        {tlotKKTTársaságiSzerződés, "a t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra",
         "a t\\'e1rsas\\'e1g h\\'e1zip\\'e9nzt\\'e1r\\'e1ba."},
    };
    for (const TCase &c : cases) {
        auto document = Filled(c.form);
        TLétesítőOkirat *root = LODocumentRoot(*document);
        QStringList lines;
        if (c.form == tlotBtTársaságiSzerződés)
            AddRtfContributionsBt(root->BtTársaságiSzerződés->Beltagok, root->BtTársaságiSzerződés->Kültagok, lines);
        else
            AddRtfContributionsKkt(root->KKTTársaságiSzerződés->Tagok, lines);
        // No place given: both unmarked; the empty members are numbered 1 and 2.
        EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-220\\li1940\\sl405\\slmult0\\qj -\\tab " + c.transfer + "\\par"));
        EXPECT_TRUE(lines.contains("-\\tab " + c.cash + "\\par"));
        // The dots are part of the pattern because "2.\tab" alone would also match a sub-number
        // such as 1.2.
        EXPECT_TRUE(lines.filter("2.\\tab ..........").size() == 1) << int(c.form);
        EXPECT_TRUE(lines.filter("\\cf1").isEmpty());
    }
}

// A shareholder with amounts but no name, so the heading shows three dots, not the ten of a Kft
// member. It also covers the number of shares, which follows the contributions as 1.3.
TEST(ContributionsChapter, ZrtShareholder)
{
    ScopedServices services;
    auto document = FromXml(
        "ZrtAlapszabály",
        "<Részvényesek><Részvényes><SzemélyAdatok/><TörzsBetét><Összeg>" + Money("5000000", "ötmillió") + "</Összeg>"
        "<PénzbeliVagyoniBetét><FennmaradóÖsszegBefizetésiHatáridő>2026-01-31</FennmaradóÖsszegBefizetésiHatáridő>"
        "</PénzbeliVagyoniBetét>"
        "<NemPénzbeliVagyoniHozzájárulás><Megnevezés>Gép</Megnevezés><RendelkezésreBocsátás><Alapításkor>true</Alapításkor>"
        "</RendelkezésreBocsátás></NemPénzbeliVagyoniHozzájárulás>"
        "<Részvények><Összesen><Számmal>50</Számmal><Betűvel>ötven</Betűvel></Összesen></Részvények>"
        "</TörzsBetét></Részvényes></Részvényesek>");
    QStringList lines;
    AddRtfContributionsZrt(Form<TZrtAlapszabály>(*document)->Részvényesek, lines);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab ... r\\'e9szv\\'e9nyes vagyoni "
                             "hozz\\'e1j\\'e1rul\\'e1s\\'e1nak m\\'e9rt\\'e9ke, \\'f6sszet\\'e9tele\\par");
    EXPECT_TRUE(lines.contains("\\i ab)\\i0\\tab A fennmarad\\'f3 \\'f6sszegnek a r\\'e9szv\\'e9nyes \\'e1ltal a "
                               "t\\'e1rsas\\'e1g p\\'e9nzforgalmi sz\\'e1ml\\'e1j\\'e1ra t\\'f6rt\\'e9n\\'f5 befizet\\'e9s\\'e9nek "
                               "hat\\'e1rideje.\\line\\b\\cf1 2026.\\~01.\\~31.\\cf0\\b0\\par"));
    // Alapításkor set to true marks the first alternative. In the Kft test a date in Dátumig
    // marked the second one instead.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-220\\li2300\\sl405\\slmult0\\qj -" + Chosen
                               + "a nyilv\\'e1ntart\\'e1sba-v\\'e9teli k\\'e9relem beny\\'fajt\\'e1s\\'e1ig bocs\\'e1tja a "
                                 "t\\'e1rsas\\'e1g rendelkez\\'e9s\\'e9re.\\cf0\\b0\\ul0\\par"));
    // The alternative that was not chosen is still written, with three dots in place of its date.
    EXPECT_TRUE(lines.contains("-\\tab c\\'e9gbejegyz\\'e9st k\\'f6vet\\'f5en bocs\\'e1tja a t\\'e1rsas\\'e1g "
                               "rendelkez\\'e9s\\'e9re ...-ig.\\par"));
    // The Zrt holds two shareholders at least: the second is empty.
    const qsizetype shares = lines.indexOf("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 1.3.\\tab R\\'e9szv\\'e9nyest "
                                           "megillet\\'f5 r\\'e9szv\\'e9nyek darabsz\\'e1ma\\par");
    // The three items after this caption are reached by offset, so it has to be found first.
    ASSERT_GT(shares, 0);
    // Items a) and b) stand between the caption and the total, hence + 3. A count of shares is
    // printed as digits and words like an amount, but without a currency.
    EXPECT_EQ(lines.value(shares + 3).toStdString(),
              "\\i c)\\i0\\tab \\'f6sszesen\\line\\b\\cf1 50 (\\'f6tven)\\cf0\\b0\\par");
    // The next shareholder starts right after the total. endsWith passes over the \pard opening
    // that the return to the outer level puts before the number.
    EXPECT_TRUE(lines.value(shares + 4).endsWith("2.\\tab ... r\\'e9szv\\'e9nyes vagyoni hozz\\'e1j\\'e1rul\\'e1s\\'e1nak "
                                                 "m\\'e9rt\\'e9ke, \\'f6sszet\\'e9tele\\par"));
}

} // namespace
