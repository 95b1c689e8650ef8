// The governance chapters and the officers' blocks, the auditor and the closing
// provisions.

#include "DeedTestSupport.h"

#include "founding/rtf/Uvk4LORTFGovernance.h"

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

const QString Mark = QStringLiteral("\\ul\\b\\cf1");

// The one line that contains Piece; fails when there is none or several.
QString LineWith(const QStringList &Lines, const QString &Piece)
{
    // The match is a case-sensitive substring, so Piece must be long enough to occur in a single
    // list element of the chapter under test.
    const QStringList found = Lines.filter(Piece);
    // EXPECT records the failure and goes on. The ASSERT macros cannot be used here, because they
    // return without a value and this function returns a string.
    EXPECT_EQ(found.size(), 1) << Piece.toStdString();
    // With no match this gives an empty string rather than an out-of-range access, so a caller can
    // go on after the failure is recorded.
    return found.value(0);
}

// Tells whether the element holding Piece also holds the choice mark. A missing Piece yields
// false, but LineWith has then already failed the test, so an EXPECT_FALSE on this result cannot
// pass merely because the text is absent.
bool Marked(const QStringList &Lines, const QString &Piece)
{
    return LineWith(Lines, Piece).contains(Mark);
}

TEST(SupremeBody, EmptyBtMeeting)
{
    // Declared before the document in each test, so that it is destroyed after it: locals go in
    // reverse order of declaration.
    ScopedServices services;
    auto document = Filled(tlotBtTársaságiSzerződés);
    auto *bt = Form<TBtTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfSupremeBodyBt(bt->Beltagok, bt->Kültagok, bt->TagokGyűlése, lines);
    // The first item of a level carries \pard and its indents. Later items of that level, such as
    // lines[3], omit them, because RTF paragraph settings carry over until the next \pard.
    // Accented letters are expected as \'xx escapes, for example \'e1 for á.
    EXPECT_EQ(lines[0], "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab A t\\'e1rsas\\'e1g legf\\'f5bb szerve a "
                        "tagok gy\\'fbl\\'e9se.\\par");
    EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab legal\\'e1bb egyszer "
                        "\\'f6ssze kell h\\'edvni.\\par");
    // A value that is not filled in leaves a run of dots and no mark. The length belongs to the
    // place in the form: eight dots for the frequency here, nine for the address below, and three
    // for both in the Zrt.
    EXPECT_EQ(lines[3], "\\i b)\\i0\\tab ........ h\\'f3napi gyakoris\\'e1ggal \\'f6ssze kell h\\'edvni.\\par");
    EXPECT_EQ(lines[6], "\\i b)\\i0\\tab ......... c\\'edmre kell \\'f6sszeh\\'edvni.\\par");
    EXPECT_TRUE(lines[8].startsWith("5.\\tab A tagok gy\\'fbl\\'e9se a leadhat\\'f3 \\'f6sszes"));
    EXPECT_TRUE(lines[8].contains("\\line A hat\\'e1rozathozatal egyszer\\'fb sz\\'f3t\\'f6bbs\\'e9ggel t\\'f6rt\\'e9nik, "
                                  "kiv\\'e9ve azokat a k\\'e9rd\\'e9seket,"));
    EXPECT_FALSE(Marked(lines, "\\'fcl\\'e9s tart\\'e1s\\'e1val hat\\'e1rozhatnak."));
    // Equal votes per member is the marked option when no member carries a vote count, while
    // holding decisions outside a meeting stays unmarked without its flag.
    EXPECT_TRUE(Marked(lines, "minden tagnak azonos m\\'e9rt\\'e9k\\'fb szavazata van."));
    EXPECT_FALSE(Marked(lines, "a XI. pont 9. alpontban"));
    // One empty vote block.
    EXPECT_EQ(lines.mid(lines.size() - 3),
              (QStringList{"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 9.1.\\tab A tag szavazata\\par",
                           "\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v (Elnevez\\'e9s)\\par",
                           "\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab szavazatsz\\'e1m\\par"}));
}

TEST(SupremeBody, BtVotesOverBothLists)
{
    ScopedServices services;
    // Three members over two lists: the first has a name and no votes, the second has votes and no
    // name, the third has neither. This shows that blocks are numbered through both lists and that
    // a missing value leaves its label bare.
    auto document = FromXml(
        "BtTársaságiSzerződés",
        "<Beltagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Első</Név></TermészetesSzemély></SzemélyAdatok></Tag>"
        "<Tag><SzemélyAdatok/><SzavazatSzám>3</SzavazatSzám></Tag></Beltagok>"
        "<Kültagok><Tag><SzemélyAdatok/></Tag></Kültagok>"
        "<TagokGyűlése><DöntéshozatalGyűlésenKivülIs>true</DöntéshozatalGyűlésenKivülIs>"
        "<Összehívás><ÉventeEgyszer>true</ÉventeEgyszer><GyakoriságÉvente>6</GyakoriságÉvente></Összehívás>"
        "</TagokGyűlése>");
    auto *bt = Form<TBtTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfSupremeBodyBt(bt->Beltagok, bt->Kültagok, bt->TagokGyűlése, lines);
    // Both annual items filled: only the frequency is marked.
    EXPECT_FALSE(Marked(lines, "legal\\'e1bb egyszer"));
    // The item letter stays outside the mark. The space after \cf1 ends the control word, and the
    // closing codes undo the opening ones in reverse order.
    EXPECT_EQ(LineWith(lines, "h\\'f3napi gyakoris\\'e1ggal"),
              "\\i b)\\i0\\tab" + Mark + " 6 h\\'f3napi gyakoris\\'e1ggal \\'f6ssze kell h\\'edvni.\\cf0\\b0\\ul0\\par");
    EXPECT_TRUE(Marked(lines, "\\'fcl\\'e9s tart\\'e1sa n\\'e9lk\\'fcl is"));
    // Marked here because a member has a vote count of 3. The same line is unmarked for the empty
    // form above.
    EXPECT_TRUE(Marked(lines, "a XI. pont 9. alpontban"));
    EXPECT_EQ(lines.filter("\\tab A tag szavazata\\par").size(), 4); // the heading and three blocks
    // On a string list, contains compares whole elements, unlike the substring filter above. Two
    // inner members and one outer member give 9.1, 9.2 and 9.3, so the last number proves that the
    // second list continues the first.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 9.3.\\tab A tag szavazata\\par"));
    // The \line puts the value under its label within the same paragraph. The value Első comes out
    // as Els\'f5.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v (Elnevez\\'e9s)"
                               "\\line\\b\\cf1 Els\\'f5\\cf0\\b0\\par"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab szavazatsz\\'e1m"
                               "\\line\\b\\cf1 3\\cf0\\b0\\par"));
}

// Covers the Kft's own vote lines, its venue choice and the day of the repeated meeting, each with
// one option set and its neighbours left unmarked.
TEST(SupremeBody, KftVotesVenueAndRepeatedDay)
{
    ScopedServices services;
    auto document = FromXml(
        "KftTársaságiSzerződés",
        "<Tagok><Tag><SzemélyAdatok/><Szavazat><SzavazatSzám>1</SzavazatSzám><SzavazatiArány>33.5</SzavazatiArány>"
        "</Szavazat></Tag></Tagok>"
        "<TagGyűlés><Helyszín><Székhely>true</Székhely></Helyszín>"
        "<MegismételtTaggyűlésNapja>Max15NappalKésőbb</MegismételtTaggyűlésNapja></TagGyűlés>");
    auto *kft = Form<TKftTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfSupremeBodyKft(kft->Tagok, kft->Taggyűlés, lines);
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 5.\\tab Az egyes tagokat megillet\\'f5 "
                               "szavazatok megoszl\\'e1sa:\\par"));
    // The ratio 33.5 in the XML is printed with a decimal comma and a percent sign.
    EXPECT_TRUE(lines.contains("\\i ab)\\i0\\tab szavazati ar\\'e1ny\\line\\b\\cf1 33,5%\\cf0\\b0\\par"));
    EXPECT_TRUE(Marked(lines, "sz\\'e9khely\\'e9re vagy telephely\\'e9re"));
    // The venue holds the seat flag and no address, so the address option keeps its dots and stays
    // unmarked.
    EXPECT_FALSE(Marked(lines, "c\\'edmre kell"));
    // The three day options exclude each other: Max15NappalKésőbb marks the line with "legfeljebb
    // tizenöt" and leaves the ones before and after it alone.
    EXPECT_FALSE(Marked(lines, "napj\\'e1ra is"));
    EXPECT_TRUE(Marked(lines, "id\\'f5pontot legfeljebb tizen\\'f6t"));
    EXPECT_FALSE(Marked(lines, "legal\\'e1bb h\\'e1rom"));
    EXPECT_EQ(lines.last(), "9.\\tab A taggy\\'fbl\\'e9st az \\'fcgyvezet\\'f5 h\\'edvja \\'f6ssze.\\par");
}

TEST(SupremeBody, SeatAndAddressBothMarked)
{
    ScopedServices services;
    // The address parts live in their own XML namespace, so the fragment declares the tc prefix
    // itself.
    auto document = FromXml(
        "KKTTársaságiSzerződés",
        "<TagokGyűlése><Helyszín><Székhely>true</Székhely><Cím><tc:TagoltCím "
        "xmlns:tc=\"http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/complex/tagoltCim-20210101#\">"
        "<tc:Irsz>7621</tc:Irsz><tc:Hely>Pécs</tc:Hely></tc:TagoltCím></Cím></Helyszín></TagokGyűlése>");
    auto *kkt = Form<TKKTTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfSupremeBodyKkt(kkt->Tagok, kkt->TagokGyűlése, lines);
    // The model reports the conflict; the deed marks both, as the document holds both.
    EXPECT_TRUE(Marked(lines, "sz\\'e9khely\\'e9re vagy telephely\\'e9re"));
    // Postal code and town are joined by a space and replace the dots inside the marked run: 7621
    // and Pécs give "7621 Pécs".
    EXPECT_EQ(LineWith(lines, "c\\'edmre kell"),
              "\\i b)\\i0\\tab" + Mark + " 7621 P\\'e9cs c\\'edmre kell \\'f6sszeh\\'edvni.\\cf0\\b0\\ul0\\par");
    // The Kkt text refers to chapter X where the Bt text refers to chapter XI, so the searched
    // piece differs by form. It is unmarked because no member has votes.
    EXPECT_TRUE(Marked(lines, "a X. pont 9. alpontban") == false);
}

TEST(SupremeBody, ZrtAndOffice)
{
    ScopedServices services;
    auto document = Filled(tlotZrtAlapszabály);
    QStringList lines;
    AddRtfSupremeBodyZrt(Form<TZrtAlapszabály>(*document)->Közgyűlés, lines);
    EXPECT_EQ(LineWith(lines, "h\\'f3napi"), "\\i b)\\i0\\tab ... h\\'f3napi gyakoris\\'e1ggal \\'f6ssze kell h\\'edvni.\\par");
    EXPECT_EQ(LineWith(lines, "c\\'edmre"), "\\i b)\\i0\\tab ... c\\'edmre kell \\'f6sszeh\\'edvni.\\par");
    EXPECT_FALSE(Marked(lines, "postai \\'faton kell megk\\'fcldeni minden"));
    EXPECT_FALSE(Marked(lines, "ha az elektronikus megk\\'fcld\\'e9sre nincs"));
    // The text about the repeated meeting belongs to item 8 itself, as a second line after \line,
    // and is not a list element of its own.
    EXPECT_TRUE(LineWith(lines, "8.\\tab").contains("\\line A megism\\'e9telt k\\'f6zgy\\'fbl\\'e9s\\par"));

    // The path and value pair sets one field of the otherwise default document, here the amount
    // checked in the last line.
    auto office = Filled(tlotVégrehajtóiIrodaAlapítóOkirat, {{"TagGyűlés/Értékhatár/Számmal", "5000000"}});
    lines.clear();
    auto *vhi = Form<TVégrehajtóiIrodaAlapítóOkirat>(*office);
    AddRtfSupremeBodyVhi(vhi->Tagok, vhi->TagGyűlés, lines);
    // The office's numbered level is indented by 426 where the companies use 360. The 66 units of
    // difference run through the nested levels: 880 becomes 946 and 1240 becomes 1306 in the two
    // checks below.
    EXPECT_TRUE(lines[0].startsWith("\\pard\\widctlpar\\fi-426\\li426\\sl405\\slmult0\\qj 1.\\tab"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li946\\sl405\\slmult0\\qj 5.2.\\tab A tag szavazata\\par"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-360\\li1306\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v\\par"));
    // The amount 5000000 is grouped in threes with \~, the RTF non-breaking space, so that it
    // cannot break across lines.
    EXPECT_EQ(lines.last(), "10.\\tab \\'c9rt\\'e9khat\\'e1r, mely felett a d\\'f6nt\\'e9s a taggy\\'fbl\\'e9s "
                            "kiz\\'e1r\\'f3lagos hat\\'e1sk\\'f6r\\'e9be tartozik\\line\\b\\cf1 5\\~000\\~000\\cf0\\b0\\par");
}

// A member counts as managing when it has an Ügyvezetés element. Of the three members here the
// first inner one and the outer one have it, so two blocks are expected and the second inner
// member gets none.
TEST(Management, BtNamesManagingPartnersAcrossBothLists)
{
    ScopedServices services;
    const QString managing = "<Ügyvezetés><Képviselet>Önálló</Képviselet></Ügyvezetés>";
    auto document = FromXml("BtTársaságiSzerződés",
                            "<Beltagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>P1</Név></TermészetesSzemély>"
                            "</SzemélyAdatok>" + managing + "</Tag><Tag><SzemélyAdatok/></Tag></Beltagok>"
                            "<Kültagok><Tag><SzemélyAdatok/>" + managing + "</Tag></Kültagok>");
    auto *bt = Form<TBtTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfManagementBt(bt->Beltagok, bt->Kültagok, bt->ÜgyvezetésKépviselet, lines);
    // Naming particular managing partners moves the mark from "every inner member" to the
    // reference to the list. The next test shows the opposite case.
    EXPECT_FALSE(Marked(lines, "minden beltag jogosult."));
    EXPECT_TRUE(Marked(lines, "a XII. pont 3. alpontban"));
    // The empty chapter element: "határozott" is marked.
    EXPECT_TRUE(Marked(lines, "aa)\\i0\\tab\\ul\\b\\cf1 hat\\'e1rozott id\\'f5re"));
    // Template for the block headings, where %1 is the running number: arg(1) gives 3.1.
    const QString heading = "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.%1.\\tab Term\\'e9szetes szem\\'e9ly "
                            "\\'fcgyvezet\\'f5 adatai:\\par";
    const qsizetype first = lines.indexOf(heading.arg(1)), second = lines.indexOf(heading.arg(2));
    // A missing heading gives index -1, so this stops the test before a negative position reaches
    // mid. It also requires some line ahead of the first block.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    // Numbering skips the member without management: the outer member is third over both lists but
    // gets 3.2. The Kkt numbers its blocks differently, as the next test shows.
    EXPECT_FALSE(lines.contains(heading.arg(3)));
    // Splitting at the second heading lets Marked find one match per block, since both blocks
    // print the same labels. The second part runs to the end of the chapter, so it also holds the
    // closing items.
    const QStringList one = lines.mid(first, second - first), two = lines.mid(second);
    EXPECT_TRUE(Marked(one, "Beltag"));
    EXPECT_FALSE(Marked(one, "K\\'fcltag"));
    EXPECT_TRUE(Marked(one, "\\'f6n\\'e1ll\\'f3."));
    EXPECT_TRUE(Marked(two, "K\\'fcltag"));
    EXPECT_TRUE(one.contains("\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\line\\b\\cf1 "
                             "P1\\cf0\\b0\\par"));
    EXPECT_TRUE(lines.last().startsWith("5.\\tab Ha a t\\'e1rsas\\'e1gnak nem maradt vezet\\'f5 tiszts\\'e9gvisel\\'f5je"));
}

TEST(Management, EmptyBtAndKktWithGaps)
{
    ScopedServices services;
    auto document = Filled(tlotBtTársaságiSzerződés, {{"ÜgyvezetésKépviselet/MegbízatásIdeje/Határozatlan", "true"}});
    auto *bt = Form<TBtTársaságiSzerződés>(*document);
    QStringList lines;
    AddRtfManagementBt(bt->Beltagok, bt->Kültagok, bt->ÜgyvezetésKépviselet, lines);
    // Without any managing partner the general rule is marked, and a single empty block is still
    // printed as 3.1.
    EXPECT_TRUE(Marked(lines, "minden beltag jogosult."));
    EXPECT_TRUE(Marked(lines, "ab)\\i0\\tab\\ul\\b\\cf1 hat\\'e1rozatlan"));
    // The empty block marks nothing, not even the fixed term.
    const qsizetype block = lines.indexOf("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab Term\\'e9szetes "
                                          "szem\\'e9ly \\'fcgyvezet\\'f5 adatai:\\par");
    ASSERT_GT(block, 0);
    // Runs from the block heading up to, but not including, the chapter's last two lines. With 60
    // lines and the block at 20 it takes 38 lines, positions 20 to 57.
    for (const QString &line : lines.mid(block, lines.size() - block - 2))
        EXPECT_FALSE(line.contains(Mark)) << line.toStdString();

    // Only the second member manages here, and its employment type should mark the employment
    // option.
    auto kkt = FromXml("KKTTársaságiSzerződés",
                       "<Tagok><Tag><SzemélyAdatok/></Tag><Tag><SzemélyAdatok/><Ügyvezetés><Megbízatás><MegbízatásTípusa>"
                       "Munkaviszony</MegbízatásTípusa></Megbízatás></Ügyvezetés></Tag></Tagok>");
    auto *form = Form<TKKTTársaságiSzerződés>(*kkt);
    lines.clear();
    AddRtfManagementKkt(form->Tagok, form->ÜgyvezetésKépviselet, lines);
    EXPECT_EQ(lines.filter("\\tab Term\\'e9szetes szem\\'e9ly \\'fcgyvezet\\'f5 adatai:").size(), 1);
    // The Kkt keeps the member's position as the number: the first member prints no block, yet the
    // second is still 3.2. The count of one above proves that 3.1 is left out.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.2.\\tab Term\\'e9szetes szem\\'e9ly "
                               "\\'fcgyvezet\\'f5 adatai:\\par"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i ga)\\i0\\tab megb\\'edz\\'e1si "
                               "jogviszonyban l\\'e1tja el.\\par"));
    EXPECT_TRUE(lines.contains("\\i gb)\\i0\\tab" + Mark + " munkaviszonyban l\\'e1tja el.\\cf0\\b0\\ul0\\par"));
}

// Compares a whole director block line by line, so the order of items, the indents and the places
// of \pard are all fixed by the list. A change to any label or level in the Kft chapter has to be
// made here too.
TEST(Management, KftDirectorBlock)
{
    ScopedServices services;
    // Both a registration number and a company registry number are given. The Kft prints the first
    // one, 12345, under bb), while the Zrt board member in the next test prints the second.
    auto document = FromXml(
        "KftTársaságiSzerződés",
        "<ÜgyvezetésKépviselet><Ügyvezető><Cégmutató><Elnevezés>Vezető Kft.</Elnevezés>"
        "<NyilvántartásiSzám>12345</NyilvántartásiSzám><Cégjegyzékszám>0109000000</Cégjegyzékszám></Cégmutató>"
        "<Megbízatás><MegbízatásIdeje><MegbízatásKezdete>2025-01-01</MegbízatásKezdete>"
        "<Határozatlan>true</Határozatlan></MegbízatásIdeje></Megbízatás></Ügyvezető></ÜgyvezetésKépviselet>");
    QStringList lines;
    AddRtfManagementKft(Form<TKftTársaságiSzerződés>(*document)->ÜgyvezetésKépviselet, lines);
    // Letters sit at li720 and double letters at li1200. Each change between the two levels brings
    // a new \pard, while neighbours on one level, such as d) and e), share it. The date 2025-01-01
    // appears as 2025.\~01.\~01., and the lack of any representation data marks fb), "nem
    // rendelkezik".
    const QStringList expected = {
        "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab A t\\'e1rsas\\'e1g \\'fcgyvezet\\'e9s\\'e9re jogosult "
        "\\'fcgyvezet\\'f5:\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab Term\\'e9szetes szem\\'e9ly \\'fcgyvezet\\'f5 "
        "adatai:\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\par",
        "\\i ab)\\i0\\tab Lakc\\'edm\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i b)\\i0\\tab A nem term\\'e9szetes szem\\'e9ly "
        "\\'fcgyvezet\\'f5 adatai:\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i ba)\\i0\\tab Elnevez\\'e9s\\line\\b\\cf1 Vezet\\'f5 "
        "Kft.\\cf0\\b0\\par",
        "\\i bb)\\i0\\tab Nyilv\\'e1ntart\\'e1si sz\\'e1m (c\\'e9g eset\\'e9n c\\'e9gjegyz\\'e9ksz\\'e1m)\\line\\b\\cf1 "
        "12345\\cf0\\b0\\par",
        "\\i bc)\\i0\\tab Sz\\'e9khely\\par",
        "\\i bd)\\i0\\tab K\\'e9pviselet\\'e9re jogosult neve\\par",
        "\\i be)\\i0\\tab K\\'e9pviselet\\'e9re jogosult lakc\\'edme\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i c)\\i0\\tab Az \\'fcgyvezet\\'f5i megb\\'edzat\\'e1s\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i ca)\\i0\\tab hat\\'e1rozott id\\'f5re sz\\'f3l.\\par",
        // The Kft director's "határozatlan" follows the flag being filled.
        "\\i cb)\\i0\\tab" + Mark + " hat\\'e1rozatlan id\\'f5re sz\\'f3l.\\cf0\\b0\\ul0\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i d)\\i0\\tab A megb\\'edzat\\'e1s kezd\\'f5 "
        "id\\'f5pontja\\line\\b\\cf1 2025.\\~01.\\~01.\\cf0\\b0\\par",
        "\\i e)\\i0\\tab A megb\\'edzat\\'e1s lej\\'e1rta\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i f)\\i0\\tab K\\'e9pviseleti joggal\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i fa)\\i0\\tab rendelkezik.\\par",
        "\\i fb)\\i0\\tab" + Mark + " nem rendelkezik.\\cf0\\b0\\ul0\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i g)\\i0\\tab K\\'e9pviseleti joga\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i ga)\\i0\\tab \\'f6n\\'e1ll\\'f3.\\par",
        "\\i gb)\\i0\\tab egy\\'fcttes.\\par",
        "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i h)\\i0\\tab A vezet\\'f5 tiszts\\'e9gvisel\\'f5 a "
        "t\\'e1rsas\\'e1g \\'fcgyvezet\\'e9s\\'e9t\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i ha)\\i0\\tab megb\\'edz\\'e1si jogviszonyban l\\'e1tja "
        "el.\\par",
        "\\i hb)\\i0\\tab munkaviszonyban l\\'e1tja el.\\par",
    };
    // Joining both sides gives one string each, so a failure shows the whole text and a missing or
    // extra line is caught as well.
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

// The three forms share much of their wording but differ in headings, so exact elements are
// compared: the Zrt's 3.1 heading ends in a colon, the single-member Zrt's does not, and the sole
// trader's firm has a bare number.
TEST(Management, ZrtBoardCeoAndSoleTrader)
{
    ScopedServices services;
    auto document = FromXml("ZrtAlapszabály",
                            "<ÜgyvezetésKépviselet><Ügyvezető><Cégmutató><NyilvántartásiSzám>1</NyilvántartásiSzám>"
                            "<Cégjegyzékszám>0110000000</Cégjegyzékszám></Cégmutató></Ügyvezető>"
                            "<Vezérigazgató><Név>Vezér</Név></Vezérigazgató></ÜgyvezetésKépviselet>");
    QStringList lines;
    AddRtfManagementZrt(Form<TZrtAlapszabály>(*document)->ÜgyvezetésKépviselet, lines);
    // With both a board member and a chief executive present, both alternatives are marked; one
    // does not suppress the other.
    EXPECT_TRUE(Marked(lines, "igazgat\\'f3s\\'e1g m\\'fbk\\'f6dik."));
    EXPECT_TRUE(Marked(lines, "igazgat\\'f3s\\'e1g kinevez\\'e9s\\'e9re nem ker\\'fcl sor"));
    // The board member shows the company registry number only.
    EXPECT_TRUE(LineWith(lines, "bb)").endsWith("\\line\\b\\cf1 0110000000\\cf0\\b0\\par"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab A vez\\'e9rigazgat\\'f3 "
                               "adatai:\\par"));
    EXPECT_EQ(lines.last(), "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.2.\\tab A t\\'e1rsas\\'e1g "
                            "k\\'e9pviselet\\'e9t a vez\\'e9rigazgat\\'f3 l\\'e1tja el.\\par");

    auto one = Filled(tlotEgyszemélyesZrtAlapszabály);
    lines.clear();
    AddRtfManagementEZrt(Form<TEgyszemélyesZrtAlapszabály>(*one)->ÜgyvezetésKépviselet, lines);
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab A vez\\'e9rigazgat\\'f3 "
                               "adatai\\par"));

    auto ec = Filled(tlotEgyéniCégAlapítóOkirat);
    lines.clear();
    AddRtfManagementEc(Form<TEgyéniCégAlapítóOkirat>(*ec)->ÜgyvezetésKépviselet, lines);
    // The option must be printed but unmarked. The last check of this test widens that to the
    // whole chapter: an empty form marks nothing.
    EXPECT_FALSE(Marked(lines, "vezet\\'f5 tiszts\\'e9gvisel\\'f5 l\\'e1tja el."));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\par"));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i g)\\i0\\tab A vezet\\'f5 "
                               "tiszts\\'e9gvisel\\'f5 az egy\\'e9ni c\\'e9g \\'fcgyvezet\\'e9s\\'e9t\\par"));
    EXPECT_TRUE(lines.filter(Mark).isEmpty());
}

TEST(Procurators, PerForm)
{
    ScopedServices services;
    auto document = Filled(tlotKftTársaságiSzerződés);
    QStringList lines;
    AddRtfProcuratorsKft(Form<TKftTársaságiSzerződés>(*document)->Cégvezetők, lines);
    // Two printed paragraphs share one list element, joined by \r\n, so an index counts elements
    // and not paragraphs. Without any Cégvezető the negative option b) is marked.
    EXPECT_EQ(lines[1], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab sor ker\\'fclhet.\\par\r\n"
                        "\\i b)\\i0\\tab" + Mark + " nem ker\\'fclhet sor.\\cf0\\b0\\ul0\\par");
    // A block numbered 2.1 is printed even though no one is named.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 2.1.\\tab C\\'e9gvezet\\'f5\\par"));
    // The leading "tab " separates the positive option from "nem biztosíthat", which would
    // otherwise match too and break the one-match rule of LineWith.
    EXPECT_FALSE(Marked(lines, "tab biztos\\'edthat."));
    EXPECT_FALSE(Marked(lines, "nem biztos\\'edthat."));

    auto two = FromXml("BtTársaságiSzerződés",
                       "<Cégvezetők><Cégvezető><Név>Egy</Név></Cégvezető><Cégvezető><Név>Kettő</Név></Cégvezető></Cégvezetők>");
    lines.clear();
    AddRtfProcuratorsBt(Form<TBtTársaságiSzerződés>(*two)->Cégvezetők, lines);
    EXPECT_TRUE(lines[1].startsWith("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab" + Mark));
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 2.2.\\tab C\\'e9gvezet\\'f5\\par"));
    // The Bt has no item 3 here. As a substring search this also rules out a block 2.3, so two
    // people give exactly the blocks 2.1 and 2.2 at most.
    EXPECT_TRUE(lines.filter("3.\\tab").isEmpty());

    auto ec = Filled(tlotEgyéniCégAlapítóOkirat);
    lines.clear();
    AddRtfProcuratorsEc(Form<TEgyéniCégAlapítóOkirat>(*ec)->Cégvezetők, lines);
    EXPECT_EQ(lines[0], "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\tab Az egy\\'e9ni c\\'e9gn\\'e9l "
                        "c\\'e9gvezet\\'f5 kinevez\\'e9s\\'e9re\\par");
}

TEST(JointRepresentation, GroupsPerForm)
{
    ScopedServices services;
    QString names;
    // Twenty-seven names go one past the alphabet: a to z cover 26, so N27 must be lettered aa.
    // The group before it has two names; had the letters run on from there, N27 would be 29th and
    // get ac.
    for (int i = 1; i <= 27; ++i)
        names += QStringLiteral("<Név>N%1</Név>").arg(i);
    const QString content = "<EgyüttesKépviselet><Együttes><Név>Anna</Név><Név>Béla</Név></Együttes><Együttes>" + names
                            + "</Együttes></EgyüttesKépviselet>";
    struct TCase
    {
        TLOType form;
        QString element;
        // Whether the form ends each group with the sentence on joint entitlement. The Bt leaves
        // it out.
        bool closing;
        // The name label, which for the office lacks the part in brackets.
        QString label;
    } cases[] = {
        {tlotKftTársaságiSzerződés, "KftTársaságiSzerződés", true, "N\\'e9v (Elnevez\\'e9s)"},
        {tlotBtTársaságiSzerződés, "BtTársaságiSzerződés", false, "N\\'e9v (Elnevez\\'e9s)"},
        {tlotVégrehajtóiIrodaAlapítóOkirat, "VégrehajtóiIrodaAlapítóOkirat", true, "N\\'e9v"},
    };
    for (const TCase &c : cases) {
        // Adds the form's element name to any failure in this pass of the loop.
        SCOPED_TRACE(c.element.toStdString());
        auto document = FromXml(c.element, content);
        TvkNodeHandler *handler = HandlerAt(*document, "EgyüttesKépviselet");
        // The handler is found by path and cast to the base type that the three functions take, so
        // one loop can serve three forms.
        auto *joint = dynamic_cast<TKépviselet *>(handler);
        // ASSERT leaves the whole test, so a failed cast also skips the remaining forms.
        ASSERT_NE(joint, nullptr);
        QStringList lines;
        if (c.form == tlotBtTársaságiSzerződés)
            AddRtfJointRepresentationBt(joint, lines);
        else if (c.form == tlotVégrehajtóiIrodaAlapítóOkirat)
            AddRtfJointRepresentationVhi(joint, lines);
        else
            AddRtfJointRepresentationKft(joint, lines);
        EXPECT_EQ(lines[0], "\\pard\\widctlpar\\sl405\\slmult0\\qj Az egy\\'fcttes k\\'e9pviseleti joggal rendelkez\\'f5k:\\par");
        EXPECT_EQ(lines[1], "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 1.\\par");
        // The indents of the name level stand alone in an element without text, which is why the
        // first name in lines[3] starts without a \pard.
        EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj ");
        EXPECT_EQ(lines[3], "\\i a)\\i0\\tab " + c.label + "\\line\\b\\cf1 Anna\\cf0\\b0\\par");
        const QString closing = "\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj egy"
                                "\\'fcttesen jogosultak k\\'e9pviseletre.\\par";
        // One closing sentence per group, so two for the two groups, or none.
        EXPECT_EQ(lines.count(closing), c.closing ? 2 : 0);
        EXPECT_TRUE(lines.contains("\\i aa)\\i0\\tab " + c.label + "\\line\\b\\cf1 N27\\cf0\\b0\\par"));
    }
}

TEST(SupervisoryBoard, ElectionAndHeadings)
{
    ScopedServices services;
    auto empty = Filled(tlotEgyéniCégAlapítóOkirat);
    QStringList lines;
    // The sole trader's firm with no board: the negative option is marked, and the member heading
    // 3.1 is still printed, here without a colon.
    AddRtfSupervisoryBoardEc(Form<TEgyéniCégAlapítóOkirat>(*empty)->FelügyelőBizottság, lines);
    EXPECT_EQ(lines[1], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab sor ker\\'fcl.\\par\r\n"
                        "\\i b)\\i0\\tab" + Mark + " nem ker\\'fcl sor.\\cf0\\b0\\ul0\\par");
    EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 2.\\tab Az egy\\'e9ni c\\'e9gn\\'e9l nem "
                        "\\'fcgyd\\'f6nt\\'f5 fel\\'fcgyel\\'f5bizotts\\'e1g m\\'fbk\\'f6dik.\\par");
    EXPECT_EQ(lines[3], "3.\\tab A fel\\'fcgyel\\'f5bizotts\\'e1g tagjai:\\par");
    EXPECT_EQ(lines[4], "\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab A fel\\'fcgyel\\'f5bizotts\\'e1gi tag "
                        "adatai\\par");

    // One filled tag and two empty ones. An empty tag still counts as a member, so the blocks
    // reach 3.3 and the positive option is marked.
    auto kft = FromXml("KftTársaságiSzerződés",
                       "<FelügyelőBizottság><FelügyelőBizottságiTag><TermészetesSzemély><Név>A</Név></TermészetesSzemély>"
                       "</FelügyelőBizottságiTag><FelügyelőBizottságiTag/><FelügyelőBizottságiTag/></FelügyelőBizottság>");
    lines.clear();
    AddRtfSupervisoryBoardKft(Form<TKftTársaságiSzerződés>(*kft)->FelügyelőBizottság, lines);
    EXPECT_TRUE(lines[1].startsWith("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab" + Mark));
    // The Kft's heading is printed corrected.
    EXPECT_TRUE(lines.contains("\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.3.\\tab A fel\\'fcgyel\\'f5bizotts\\'e1gi "
                               "tag adatai:\\par"));
    // The word must not be split by a space after "fel" anywhere in the chapter, not just in the
    // heading checked above.
    EXPECT_TRUE(lines.filter("fel \\'fcgyel").isEmpty());
}

TEST(Auditor, FirmOnlyAndEntityWord)
{
    ScopedServices services;
    auto document = FromXml("VégrehajtóiIrodaAlapítóOkirat",
                            "<Könyvvizsgáló><Cégmutató><Elnevezés>Audit Kft.</Elnevezés></Cégmutató>"
                            "<MegbízatásKezdete>2025-01-01</MegbízatásKezdete></Könyvvizsgáló>");
    QStringList lines;
    // The form type is passed next to the handler because it selects the wording: "végrehajtói
    // iroda" here and "társaság" for the Kft below.
    AddRtfAuditorOf(Form<TVégrehajtóiIrodaAlapítóOkirat>(*document)->Könyvvizsgáló, tlotVégrehajtóiIrodaAlapítóOkirat,
                    lines);
    // The size is asserted first, because the indexes up to 13 that follow would otherwise run
    // past the end of a shorter list.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "\\pard\\widctlpar\\sl405\\slmult0\\qj A v\\'e9grehajt\\'f3i iroda k\\'f6nyvvizsg\\'e1l\\'f3ja:\\par");
    // Only a firm is given, yet the natural person's labels stay in place without values, so the
    // firm's name is found at position 6.
    EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-480\\li840\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\par");
    EXPECT_EQ(lines[6], "\\pard\\widctlpar\\fi-480\\li840\\sl405\\slmult0\\qj\\i ba)\\i0\\tab Elnevez\\'e9s\\line\\b\\cf1 "
                        "Audit Kft.\\cf0\\b0\\par");
    EXPECT_EQ(lines[12], "\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj\\i c)\\i0\\tab A megb\\'edzat\\'e1s kezd\\'f5 "
                         "id\\'f5pontja\\line\\b\\cf1 2025.\\~01.\\~01.\\cf0\\b0\\par");
    EXPECT_EQ(lines[13], "\\i d)\\i0\\tab A megb\\'edzat\\'e1s megsz\\'fbn\\'e9s\\'e9nek id\\'f5pontja\\par");

    lines.clear();
    // A null auditor is accepted and gives the chapter with empty fields. The form type alone then
    // decides the wording, including the label "Elnevezése" where the office has "Elnevezés".
    AddRtfAuditorOf(nullptr, tlotKftTársaságiSzerződés, lines);
    EXPECT_EQ(lines[0], "\\pard\\widctlpar\\sl405\\slmult0\\qj A t\\'e1rsas\\'e1g k\\'f6nyvvizsg\\'e1l\\'f3ja:\\par");
    EXPECT_TRUE(lines[6].endsWith("\\i ba)\\i0\\tab Elnevez\\'e9se\\par"));
}

TEST(ClosingProvisions, NoticePlaceAndFixedForms)
{
    ScopedServices services;
    auto document = Filled(tlotBtTársaságiSzerződés, {{"KözleményHelye", "SajátHonlap"}});
    QStringList lines;
    AddRtfClosingProvisions(Form<TBtTársaságiSzerződés>(*document)->KözleményHelye, tlotBtTársaságiSzerződés, lines);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("2.\\tab Az \\'fcgyvezet\\'e9sre"));
    EXPECT_TRUE(lines[2].startsWith("3.\\tab Azokban az esetekben, amikor a Ptk."));
    // SajátHonlap selects the second of two places for notices, so the official gazette option
    // stays plain and the website option is marked. Both sit one level deeper, and item 4 returns
    // to li360 with its own \pard.
    EXPECT_EQ(lines[3], "\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab a C\\'e9gk\\'f6zl\\'f6nyben tesz "
                        "eleget.\\par");
    EXPECT_EQ(lines[4], "\\i b)\\i0\\tab" + Mark + " a t\\'e1rsas\\'e1g honlapj\\'e1n tesz eleget.\\cf0\\b0\\ul0\\par");
    EXPECT_TRUE(lines[5].startsWith("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj 4.\\tab A jelen t\\'e1rsas\\'e1gi"));

    lines.clear();
    // These forms take no handler: the text depends on the form type alone. The office gets two
    // numbered items.
    AddRtfClosingProvisionsFixed(tlotVégrehajtóiIrodaAlapítóOkirat, lines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("2.\\tab A jelen alap\\'edt\\'f3 okiratban"));
    lines.clear();
    AddRtfClosingProvisionsFixed(tlotEszVégrehajtóiIrodaAlapítóOkirat, lines);
    ASSERT_EQ(lines.size(), 1);
    // A single provision is printed as a plain paragraph, with neither number nor hanging indent.
    EXPECT_TRUE(lines[0].startsWith("\\pard\\widctlpar\\sl405\\slmult0\\qj A jelen alap\\'edt\\'f3 okiratban"));
}

} // namespace
