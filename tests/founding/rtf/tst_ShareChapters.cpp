// The business share, transfer of shares and supplementary payment chapters.

#include "DeedTestSupport.h"

#include "founding/rtf/Uvk4LORTFLegalTexts.h"

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// The trailing space ends \qj before a paragraph number such as 1.; ItemOpen needs none, since an
// item letter starting with \i follows it or, with no item, nothing does.
const QString NumberedOpen = QStringLiteral("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj ");
const QString ItemOpen = QStringLiteral("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj");
const QString Chosen = QStringLiteral("\\tab\\ul\\b\\cf1 ");

// Returns the lines containing Part, case-sensitive and in their original order, or an empty list.
// It lets a test count or compare lines without fixing their index.
QStringList Matching(const QStringList &Lines, const QString &Part)
{
    QStringList found;
    for (const QString &line : Lines)
        if (line.contains(Part))
            found << line;
    return found;
}

// --- business share

TEST(BusinessShareChapter, OwnSharesBeforeJointShares)
{
    ScopedServices services;
    // Two members hold their own shares of 50 and 20.5 percent, the third has none, and a joint
    // share of 29.5 percent with three holders and a representative makes up the hundred.
    auto document = FromXml(
        "KftTársaságiSzerződés",
        "<Tagok>"
        "<Tag><SzemélyAdatok><TermészetesSzemély><Név>Nagy Péter</Név></TermészetesSzemély></SzemélyAdatok>"
        "<Üzletrész><ÜzletrészMértéke>50</ÜzletrészMértéke></Üzletrész></Tag>"
        "<Tag><SzemélyAdatok><Cégmutató><Elnevezés>Béta Zrt.</Elnevezés></Cégmutató></SzemélyAdatok>"
        "<Üzletrész><ÜzletrészMértéke>20.5</ÜzletrészMértéke></Üzletrész></Tag>"
        "<Tag><SzemélyAdatok><TermészetesSzemély><Név>Kis Éva</Név></TermészetesSzemély></SzemélyAdatok></Tag>"
        "</Tagok>"
        "<KözösÜzletrész><Üzletrész><ÜzletrészMértéke>29.5</ÜzletrészMértéke>"
        "<Jogosultak><TagNév>A</TagNév><TagNév>B</TagNév><TagNév>C</TagNév></Jogosultak>"
        "<KözösKépviselő><Név>Kovács Anna</Név><Lakcím><TagoltCím><Hely>Pécs</Hely></TagoltCím></Lakcím></KözösKépviselő>"
        "</Üzletrész></KözösÜzletrész>");
    auto *kft = Form<TKftTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfBusinessShare(kft->Tagok, kft->KözösÜzletrész, lines);

    EXPECT_EQ(lines[2], "3.\\tab Az \\'fczletr\\'e9szek megoszl\\'e1sa:\\par");
    // Three headings are expected for three members, but they belong to the two own shares and the
    // joint one. The member without a share takes no number, so the joint share becomes 3.3.
    const QStringList headings = Matching(lines, "\\tab A tag \\'fczletr\\'e9sze\\par");
    EXPECT_EQ(headings, (QStringList{"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab A tag \\'fczletr\\'e9sze\\par",
                                     "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.2.\\tab A tag \\'fczletr\\'e9sze\\par",
                                     "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.3.\\tab A tag \\'fczletr\\'e9sze\\par"}));
    // Index 5 is the first detail of entry 3.1. It carries its own paragraph opening, while the
    // next line continues with the same paragraph settings and starts at the letter.
    EXPECT_EQ(lines[5], "\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab \\'fczletr\\'e9sz m\\'e9rt\\'e9ke"
                        "\\line\\b\\cf1 50%\\cf0\\b0\\par");
    EXPECT_EQ(lines[6], "\\i ab)\\i0\\tab a tag neve (elnevez\\'e9se)\\line\\b\\cf1 Nagy P\\'e9ter\\cf0\\b0\\par");
    // Adds the hits for the raw and the escaped spelling, so the company name has to turn up on
    // exactly one line in total.
    EXPECT_EQ(Matching(lines, "Béta").size() + Matching(lines, "B\\'e9ta Zrt.").size(), 1);
    EXPECT_EQ(Matching(lines, "20,5%").size(), 1);
    // The prefix has no closing bracket on purpose: it catches the caption bb) of every entry and
    // also the holders bba), bbb) and bbc). The order shows that the first two entries have no
    // joint holders and that A, B and C follow the third caption.
    EXPECT_EQ(Matching(lines, "\\i bb"),
              (QStringList{"\\i bb)\\i0\\tab \\'fczletr\\'e9sz jogosultjainak neve (elnevez\\'e9se)\\par",
                           "\\i bb)\\i0\\tab \\'fczletr\\'e9sz jogosultjainak neve (elnevez\\'e9se)\\par",
                           "\\i bb)\\i0\\tab \\'fczletr\\'e9sz jogosultjainak neve (elnevez\\'e9se)\\par",
                           "\\i bba)\\i0\\tab\\b\\cf1 A\\cf0\\b0\\par", "\\i bbb)\\i0\\tab\\b\\cf1 B\\cf0\\b0\\par",
                           "\\i bbc)\\i0\\tab\\b\\cf1 C\\cf0\\b0\\par"}));
    // The representative's address closes the chapter, which confirms that the joint share is
    // written last. With only the town filled in, the address is just that town.
    EXPECT_EQ(lines.last(), "\\i bd)\\i0\\tab k\\'f6z\\'f6s k\\'e9pvisel\\'f5 lakc\\'edme.\\line\\b\\cf1 P\\'e9cs\\cf0\\b0\\par");
}

// A form without any share must still print one entry to fill in by hand, and the one-member forms
// reduce the chapter to a single sentence.
TEST(BusinessShareChapter, NoShareGivesOneEmptyEntry)
{
    ScopedServices services;
    for (TLOType form : {tlotKftTársaságiSzerződés, tlotVégrehajtóiIrodaAlapítóOkirat}) {
        auto document = Filled(form);
        TLétesítőOkirat *root = LODocumentRoot(*document);
        QStringList lines;
        // The root has a separate branch for each form type, so the members and the joint share
        // must be taken from the branch that matches the form just created.
        if (form == tlotKftTársaságiSzerződés)
            AddRtfBusinessShare(root->KftTársaságiSzerződés->Tagok, root->KftTársaságiSzerződés->KözösÜzletrész, lines);
        else
            AddRtfBusinessShare(root->VégrehajtóiIrodaAlapítóOkirat->Tagok,
                                root->VégrehajtóiIrodaAlapítóOkirat->KözösÜzletrész, lines);
        // Three lines come before the entry heading at index 3, and the empty entry takes the
        // remaining nine. Stopping here on a mismatch also protects the fixed indexes below.
        ASSERT_EQ(lines.size(), 12) << int(form);
        EXPECT_EQ(lines[3], "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab A tag \\'fczletr\\'e9sze\\par");
        // Filled-in values are printed in colour 1, so its absence from every line means that no
        // data was invented for the empty entry.
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains("\\cf1")) << line.toStdString();
        const bool office = form == tlotVégrehajtóiIrodaAlapítóOkirat;
        // Comparing with the flag checks both directions: the bailiff office wording must be there
        // for the office and must be missing for the company.
        EXPECT_EQ(lines[0].contains("a v\\'e9grehajt\\'f3i iroda bejegyz\\'e9s\\'e9vel"), office);
        EXPECT_EQ(lines[6], office ? "\\i ab)\\i0\\tab a tag neve\\par" : "\\i ab)\\i0\\tab a tag neve (elnevez\\'e9se)\\par");
    }
    QStringList one;
    // Both calls append to the same list, so the company sentence lands at index 0 and the office
    // sentence at index 1.
    AddRtfBusinessShareOneMember(tlotEgyszemélyesKftAlapítóOkirat, one);
    AddRtfBusinessShareOneMember(tlotEszVégrehajtóiIrodaAlapítóOkirat, one);
    ASSERT_EQ(one.size(), 2);
    EXPECT_TRUE(one[0].endsWith("a t\\'e1rsas\\'e1g bejegyz\\'e9s\\'e9vel keletkezik.\\par"));
    EXPECT_TRUE(one[1].endsWith("a v\\'e9grehajt\\'f3i iroda bejegyz\\'e9s\\'e9vel keletkezik.\\par"));
}

// --- transfer of shares

TEST(ShareTransferChapter, BooleansMarkTheirAlternatives)
{
    ScopedServices services;
    struct TCase
    {
        const char *name;
        TLOType form;
        // The same text is given to all three flags of the chapter. An empty string is not stored
        // as a value; it means that the flags are left out.
        QString value;
        int marked; // 0 none, 1 a), 2 b)
    } cases[] = {
        {"all false", tlotKftTársaságiSzerződés, "false", 2},
        {"all true", tlotVégrehajtóiIrodaAlapítóOkirat, "true", 1},
        {"empty", tlotKftTársaságiSzerződés, "", 0},
    };
    for (const TCase &c : cases) {
        TTexts texts;
        // Keeps the flags unset for the empty case, which is what separates "no answer" from
        // "false" in the counts below.
        if (!c.value.isEmpty())
            texts = {{"ÜzletrészÁtruházás/ElővásárlásiJog", c.value},
                     {"ÜzletrészÁtruházás/KívülállóraÁtruházáshozBelegyezésSzükséges", c.value},
                     {"ÜzletrészÁtruházás/EgyébJogcímenÁtruházható", c.value}};
        auto document = Filled(c.form, texts);
        QStringList lines;
        AddRtfShareTransfer(dynamic_cast<TÜzletrészÁtruházás *>(HandlerAt(*document, "ÜzletrészÁtruházás")), c.form, lines);
        ASSERT_EQ(lines.size(), 11) << c.name;
        // Three flags mean three pairs of alternatives. True must give three marked a) and no
        // marked b), false the reverse, and missing flags zero of both, so a pair with both or
        // neither marked cannot slip through.
        EXPECT_EQ(Matching(lines, "\\i a)\\i0" + Chosen).size(), c.marked == 1 ? 3 : 0) << c.name;
        EXPECT_EQ(Matching(lines, "\\i b)\\i0" + Chosen).size(), c.marked == 2 ? 3 : 0) << c.name;
        const bool office = c.form == tlotVégrehajtóiIrodaAlapítóOkirat;
        // Ordinary companies transfer to an outside person, the office to an outside bailiff. The
        // end of the same line must change with it, naming the office instead of the company among
        // those entitled to buy first.
        EXPECT_TRUE(lines[1].startsWith(office ? "2.\\tab Az \\'fczletr\\'e9szt k\\'edv\\'fcl\\'e1ll\\'f3 v\\'e9grehajt\\'f3ra"
                                               : "2.\\tab Az \\'fczletr\\'e9szt k\\'edv\\'fcl\\'e1ll\\'f3 szem\\'e9lyre"))
            << c.name;
        EXPECT_TRUE(lines[1].endsWith(office ? "a tagot, a v\\'e9grehajt\\'f3i irod\\'e1t vagy a taggy\\'fbl\\'e9s \\'e1ltal "
                                               "kijel\\'f6lt szem\\'e9lyt a p\\'e9nzszolg\\'e1ltat\\'e1s ellen\\'e9ben "
                                               "\\'e1truh\\'e1zni k\\'edv\\'e1nt \\'fczletr\\'e9sz megszerz\\'e9s\\'e9re\\par"
                                             : "a tagot, a t\\'e1rsas\\'e1got vagy a taggy\\'fbl\\'e9s \\'e1ltal "
                                               "kijel\\'f6lt szem\\'e9lyt a p\\'e9nzszolg\\'e1ltat\\'e1s ellen\\'e9ben "
                                               "\\'e1truh\\'e1zni k\\'edv\\'e1nt \\'fczletr\\'e9sz megszerz\\'e9s\\'e9re\\par"))
            << c.name;
    }
}

// Covers both ends of the refusal list: a transfer element with no content, and one with the flag
// and two reasons.
TEST(ShareTransferChapter, StockTransfer)
{
    ScopedServices services;
    auto empty = FromXml("ZrtAlapszabály", "<RészvényÁtruházás/>");
    QStringList lines;
    AddRtfStockTransfer(Form<TZrtAlapszabály>(*empty)->RészvényÁtruházás, lines);
    // The model keeps one (empty) reason at least; without a reason the caption
    // of paragraph 2 stands alone, with no empty "a)" under it. A transfer
    // holding neither the flag nor a reason is read with the flag its empty
    // list calls for: no consent is needed.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], ItemOpen + "\\i a)\\i0" + Chosen
                            + "a r\\'e9szv\\'e9nyt\\'e1rsas\\'e1g beleegyez\\'e9s\\'e9re nincs sz\\'fcks\\'e9g.\\cf0\\b0\\ul0\\par");
    EXPECT_TRUE(lines[2].startsWith("\\i b)\\i0\\tab "));
    EXPECT_FALSE(lines[2].contains(Chosen));
    EXPECT_TRUE(lines[3].endsWith("A t\\'e1rsas\\'e1gi beleegyez\\'e9s megtagad\\'e1s\\'e1nak oka(i):\\par")) << lines[3].toStdString();
    // The entry that opens the item paragraph is written even without reasons, and nothing may be
    // attached to it.
    EXPECT_EQ(lines[4], ItemOpen);

    auto free = FromXml("ZrtAlapszabály", "<RészvényÁtruházás><KívülállóraÁtruházáshozBelegyezésNemSzükséges>true"
                                          "</KívülállóraÁtruházáshozBelegyezésNemSzükséges><MegtagadásOka>Verseny</MegtagadásOka>"
                                          "<MegtagadásOka>Más</MegtagadásOka></RészvényÁtruházás>");
    // The writer appends, so the lines of the first document must go before the count and the
    // indexes are checked again.
    lines.clear();
    AddRtfStockTransfer(Form<TZrtAlapszabály>(*free)->RészvényÁtruházás, lines);
    // The two reasons come on top of the five lines seen with no reason: 5 + 2 = 7. The paragraph
    // opening remains a separate entry at index 4, so the lettered lines at 5 and 6 start directly
    // with their letters.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[1].contains(Chosen));
    EXPECT_FALSE(lines[2].contains(Chosen));
    EXPECT_EQ(lines[5], "\\i a)\\i0\\tab Verseny\\par");
    EXPECT_EQ(lines[6], "\\i b)\\i0\\tab M\\'e1s\\par");
}

// --- supplementary payment

TEST(SupplementaryPaymentChapter, MarksPerData)
{
    ScopedServices services;
    struct TCase
    {
        const char *name;
        TLOType form;
        // Pairs of an element path and its text; what is not listed stays unset in the document.
        TTexts texts;
        // The complete chapter, entry by entry. Without data the refusal is marked and the yearly
        // count stays dotted. In the second case a frequency of 2 alone marks both the permission
        // to order the payment and the alternative that states the number.
        QStringList expected;
    } cases[] = {
        {"no data", tlotKftTársaságiSzerződés, {},
         {NumberedOpen + "1.\\tab A taggy\\'fbl\\'e9s a vesztes\\'e9gek fedez\\'e9s\\'e9re a tagok sz\\'e1m\\'e1ra\\par",
          ItemOpen + "\\i a)\\i0\\tab p\\'f3tbefizet\\'e9st el\\'f5\\'edrhat.\\par\r\n\\i b)\\i0" + Chosen
              + "p\\'f3tbefizet\\'e9st nem \\'edrhat el\\'f5.\\cf0\\b0\\ul0\\par",
          NumberedOpen + "2.\\tab A p\\'f3tbefizet\\'e9s legmagasabb \\'f6sszege\\par",
          "3.\\tab A p\\'f3tbefizet\\'e9si k\\'f6telezetts\\'e9g a tagokat t\\'f6rzsbet\\'e9teik ar\\'e1ny\\'e1ban terheli.\\par",
          "4.\\tab A p\\'f3tbefizet\\'e9s gyakoris\\'e1ga:\\line", "A p\\'f3tbefizet\\'e9s legfeljebb\\par",
          ItemOpen + "\\i a)\\i0\\tab \\'fczleti \\'e9venk\\'e9nt egy alkalommal, a sz\\'e1mviteli t\\'f6rv\\'e9ny szerinti "
                     "besz\\'e1mol\\'f3t j\\'f3v\\'e1hagy\\'f3 taggy\\'fbl\\'e9sen \\'edrhat\\'f3 el\\'f5.\\par",
          "\\i b)\\i0\\tab \\'fczleti \\'e9venk\\'e9nt ... alkalommal \\'edrhat\\'f3 el\\'f5.\\par"}},
        {"twice a year", tlotZrtAlapszabály, {{"Pótbefizetés/Gyakoriság/ÜzletiÉvenként", "2"}},
         {NumberedOpen + "1.\\tab A k\\'f6zgy\\'fbl\\'e9s a vesztes\\'e9gek fedez\\'e9s\\'e9re a r\\'e9szv\\'e9nyesek sz\\'e1m\\'e1ra\\par",
          ItemOpen + "\\i a)\\i0" + Chosen + "p\\'f3tbefizet\\'e9st el\\'f5\\'edrhat.\\cf0\\b0\\ul0\\par\r\n\\i b)\\i0\\tab "
                     "p\\'f3tbefizet\\'e9st nem \\'edrhat el\\'f5.\\par",
          NumberedOpen + "2.\\tab A p\\'f3tbefizet\\'e9s legmagasabb \\'f6sszege\\par",
          "3.\\tab A p\\'f3tbefizet\\'e9si k\\'f6telezetts\\'e9g a r\\'e9szv\\'e9nyeseket vagyoni hozz\\'e1j\\'e1rul\\'e1suk "
          "ar\\'e1ny\\'e1ban terheli.\\par",
          "4.\\tab A p\\'f3tbefizet\\'e9s gyakoris\\'e1ga:\\line", "A p\\'f3tbefizet\\'e9s legfeljebb\\par",
          ItemOpen + "\\i a)\\i0\\tab \\'fczleti \\'e9venk\\'e9nt egy alkalommal, a sz\\'e1mviteli t\\'f6rv\\'e9ny szerinti "
                     "besz\\'e1mol\\'f3t j\\'f3v\\'e1hagy\\'f3 k\\'f6zgy\\'fbl\\'e9sen \\'edrhat\\'f3 el\\'f5.\\par",
          "\\i b)\\i0" + Chosen + "\\'fczleti \\'e9venk\\'e9nt 2 alkalommal \\'edrhat\\'f3 el\\'f5.\\cf0\\b0\\ul0\\par"}},
    };
    for (const TCase &c : cases) {
        auto document = Filled(c.form, c.texts);
        auto *payment = dynamic_cast<TPótbefizetés *>(HandlerAt(*document, "Pótbefizetés"));
        QStringList lines;
        // The Zrt has its own writer because its text speaks of the general meeting and
        // shareholders, and distributes the burden by contribution instead of by capital stake.
        if (c.form == tlotZrtAlapszabály)
            AddRtfSupplementaryPaymentZrt(payment, lines);
        else
            AddRtfSupplementaryPaymentKft(payment, lines);
        // Joining the lists compares the whole chapter at once, so a missing, extra or moved line
        // fails and the message shows both texts in full.
        EXPECT_EQ(lines.join('\n').toStdString(), c.expected.join('\n').toStdString()) << c.name;
    }
}

TEST(SupplementaryPaymentChapter, AmountAndOneMemberSentences)
{
    ScopedServices services;
    // Only the amount is given, with no frequency, and that alone must mark the permission in
    // entry 1. The digits 100000 are grouped as 100\~000, where \~ is the RTF non-breaking space,
    // followed by the amount in words in brackets and the currency.
    auto document = Filled(tlotBtTársaságiSzerződés, {{"Pótbefizetés/LegmagasabbÖsszeg/Számmal", "100000"},
                                                      {"Pótbefizetés/LegmagasabbÖsszeg/Betűvel", "százezer"},
                                                      {"Pótbefizetés/LegmagasabbÖsszeg/Pénznem", "HUF"}});
    QStringList lines;
    AddRtfSupplementaryPaymentBt(Form<TBtTársaságiSzerződés>(*document)->Pótbefizetés, lines);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines[1].contains("\\i a)\\i0" + Chosen));
    EXPECT_EQ(lines[2], NumberedOpen + "2.\\tab A p\\'f3tbefizet\\'e9s legmagasabb \\'f6sszege\\line\\b\\cf1 "
                                       "100\\~000 (sz\\'e1zezer) HUF\\cf0\\b0\\par");

    // Each of the four writers adds one sentence, so the order of the calls is the order of the
    // expected list.
    QStringList one;
    AddRtfSupplementaryPaymentEKft(one);
    AddRtfSupplementaryPaymentEZrt(one);
    AddRtfSupplementaryPaymentEc(one);
    AddRtfSupplementaryPaymentEVhi(one);
    const QString member = "\\pard\\widctlpar\\sl405\\slmult0\\qj A p\\'f3tbefizet\\'e9s eset\\'e9n annak felt\\'e9teleit "
                           "az egyed\\'fcli tag a hat\\'e1rozat\\'e1ban \\'e1llap\\'edtja meg.\\par";
    // replace() changes the string it is called on, hence the copy. The pattern includes the
    // following article and occurs once in the sentence, so only the word for the member changes
    // to shareholder.
    EXPECT_EQ(one, (QStringList{member, QString(member).replace("tag a", "r\\'e9szv\\'e9nyes a"), member, member}));
}

TEST(LegalTexts, ErrataListTheCorrectedSlips)
{
    // An entry whose two texts were equal would correct nothing, so every pair in the table has to
    // differ.
    for (const TLegalErratum &erratum : LegalErrata())
        EXPECT_NE(QString::fromUtf16(erratum.Printed), QString::fromUtf16(erratum.Corrected));
    // Passing false must give the wording for an outside person, the one the company forms use,
    // not the bailiff wording of the office. The text is compared before any RTF escaping.
    EXPECT_TRUE(LegalTextPreEmption(false).startsWith(
        QStringLiteral(u"Az üzletrészt kívülálló személyre csak akkor lehet átruházni, ha a tag a törzsbetétét teljes "
                       u"mértékben befizette,")));
}

} // namespace
