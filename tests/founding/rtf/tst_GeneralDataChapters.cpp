// The general data, activities, members and duration chapters over documents
// of the company forms.

#include "DeedTestSupport.h"

using namespace deedtest;
using namespace Uvk4LORTF;

namespace {

// Paragraph opening for numbered text. The blank at the end closes the control word; without it
// "\\qj1." would be read as \qj with the parameter 1.
const QString NumberedOpen = QStringLiteral("\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj ");
// Opening for lettered items, indented by 360 twips more than numbered text. It has no blank at
// the end because a control word such as "\\i" follows, or the line ends.
const QString ItemOpen = QStringLiteral("\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj");

// --- duration

struct TDurationCase
{
    // Printed when a case fails.
    const char *name;
    TLOType form;
    // Paths in the document and the values to put there; an empty list leaves the document blank.
    TTexts texts;
    // The two marks are independent: a document that holds both the flag and a date has both set.
    bool indefiniteMarked;
    bool fixedMarked;
    QString sentence; // paragraph 2 after "2.\tab "
};

TEST(DurationChapter, MarksAndSentencePerForm)
{
    ScopedServices services;
    // The line of dots that stands for a missing date in the Kft, Bt and Kkt sentence. The other
    // forms have shorter ones, written out in their cases.
    const QString dots38(38, QLatin1Char('.'));
    // %1 takes either the dots or the date. There is no blank before it, because the date brings
    // its own and the dots follow the word directly.
    const QString kftSentence = QStringLiteral("A tagok a t\\'e1rsas\\'e1got%1-ig tart\\'f3 hat\\'e1rozott id\\'f5re hozz\\'e1k l\\'e9tre");
    // The date gives its full stop to the suffix: "2030. 06. 30-ig".
    const QString date = QStringLiteral(" \\b\\cf1 2030.\\~06.\\~30\\cf0\\b0 ");
    // The sentence depends on the date alone: an indefinite term still prints the fixed-term
    // sentence with dots, and flag and date together print the date. Subject and verb change with
    // the form, from "A tagok" with "hozzák" to "A tag" with "hozza".
    const TDurationCase cases[] = {
        {"indefinite Kft", tlotKftTársaságiSzerződés, {{"MűködésIdőtartama/Határozatlan", "true"}}, true, false,
         kftSentence.arg(dots38)},
        {"fixed Kft", tlotKftTársaságiSzerződés, {{"MűködésIdőtartama/VégDátum", "2030-06-30"}}, false, true,
         kftSentence.arg(date)},
        {"flag and date together", tlotBtTársaságiSzerződés,
         {{"MűködésIdőtartama/Határozatlan", "true"}, {"MűködésIdőtartama/VégDátum", "2030-06-30"}}, true, true,
         kftSentence.arg(date)},
        {"empty Kkt", tlotKKTTársaságiSzerződés, {}, false, false, kftSentence.arg(dots38)},
        {"one-member Kft", tlotEgyszemélyesKftAlapítóOkirat, {}, false, false,
         QStringLiteral("Az alap\\'edt\\'f3 a t\\'e1rsas\\'e1got ...-ig tart\\'f3 hat\\'e1rozott id\\'f5re hozza l\\'e9tre")},
        {"Zrt", tlotZrtAlapszabály, {}, false, false,
         QStringLiteral("A r\\'e9szv\\'e9nyesek a t\\'e1rsas\\'e1got......-ig tart\\'f3 hat\\'e1rozott id\\'f5re hozz\\'e1k l\\'e9tre")},
        {"one-member Zrt, fixed", tlotEgyszemélyesZrtAlapszabály, {{"MűködésIdőtartama/VégDátum", "2030-06-30"}}, false,
         true, QStringLiteral("A r\\'e9szv\\'e9nyes a t\\'e1rsas\\'e1got%1-ig tart\\'f3 hat\\'e1rozott id\\'f5re hozza l\\'e9tre").arg(date)},
        {"Ec keeps its blank before the date", tlotEgyéniCégAlapítóOkirat, {}, false, false,
         QStringLiteral("A tag az egy\\'e9ni c\\'e9get ...-ig tart\\'f3 hat\\'e1rozott id\\'f5re hozza l\\'e9tre")},
    };
    for (const TDurationCase &c : cases) {
        auto document = Filled(c.form, c.texts);
        // HandlerAt returns a general handler, so the cast also checks that the path leads to the
        // expected type; a null result ends the test before it is used.
        auto *duration = dynamic_cast<TMűködésIdőtartama *>(HandlerAt(*document, "MűködésIdőtartama"));
        ASSERT_NE(duration, nullptr) << c.name;
        QStringList lines;
        AddRtfDuration(duration, c.form, lines);
        // The two share company forms print the subject without a colon, the others with one.
        const bool zrt = c.form == tlotZrtAlapszabály || c.form == tlotEgyszemélyesZrtAlapszabály;
        const QString subject = c.form == tlotEgyéniCégAlapítóOkirat ? QStringLiteral("Az egy\\'e9ni c\\'e9g:")
                                : zrt                                ? QStringLiteral("A t\\'e1rsas\\'e1g")
                                                                     : QStringLiteral("A t\\'e1rsas\\'e1g:");
        // Five paragraphs whatever the data. Marking an option only adds underline, bold and
        // colour around the same words, so the reader sees both choices and which one applies. The
        // formatting is opened anew when the indent changes, which is why b) has none.
        const QStringList expected = {
            NumberedOpen + "1.\\tab " + subject + "\\par",
            ItemOpen + (c.indefiniteMarked ? "\\i a)\\i0\\tab\\ul\\b\\cf1 hat\\'e1rozatlan id\\'f5re\\cf0\\b0\\ul0\\par"
                                           : "\\i a)\\i0\\tab hat\\'e1rozatlan id\\'f5re\\par"),
            c.fixedMarked ? QStringLiteral("\\i b)\\i0\\tab\\ul\\b\\cf1 hat\\'e1rozott id\\'f5re\\cf0\\b0\\ul0\\par")
                          : QStringLiteral("\\i b)\\i0\\tab hat\\'e1rozott id\\'f5re\\par"),
            QStringLiteral("\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj j\\'f6n l\\'e9tre.\\par"),
            NumberedOpen + "2.\\tab " + c.sentence + "\\par",
        };
        EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString()) << c.name;
    }
}

// The office form has one fixed sentence that needs no document, with neither options nor a date.
TEST(DurationChapter, OfficeSentence)
{
    QStringList lines;
    AddRtfDurationOffice(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qj A v\\'e9grehajt\\'f3i iroda "
                                                "hat\\'e1rozatlan id\\'f5re j\\'f6n l\\'e9tre.\\par")});
}

// --- general data

// The lines of the general-data chapter that follow a caption, by number.
QString LineStarting(const QStringList &Lines, const QString &Start)
{
    // The first match wins, so the start passed in has to be long enough to single out one line.
    for (const QString &line : Lines)
        if (line.startsWith(Start))
            return line;
    // Differs from every line expected below and holds no mark, so a caption that is missing shows
    // up in the failure message and does not stop the test.
    return QStringLiteral("(none)");
}

TEST(GeneralDataChapter, CentralAdministrationMarks)
{
    ScopedServices services;
    // Item a) comes first and carries the paragraph opening; b) inherits it and is searched for
    // without one.
    const QString a = ItemOpen + "\\i a)\\i0\\tab";
    // The flag says that the central administration is at the seat; the address gives another
    // place. The cases try each alone, both and neither, and for both the office forms differ from
    // the companies.
    struct TCase
    {
        const char *name;
        TLOType form;
        TTexts texts;
        bool aMarked, bMarked;
    } cases[] = {
        {"at the seat", tlotKftTársaságiSzerződés, {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/MegegyezikASzekhellyel", "true"}},
         true, false},
        {"elsewhere", tlotZrtAlapszabály, {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/Cím/TagoltCím/Hely", "Pécs"}}, false, true},
        {"both filled mark both", tlotBtTársaságiSzerződés,
         {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/MegegyezikASzekhellyel", "true"},
          {"ÁltalánosAdatok/KözpontiÜgyintézésHelye/Cím/TagoltCím/Hely", "Pécs"}},
         true, true},
        {"office, both filled, a) only", tlotVégrehajtóiIrodaAlapítóOkirat,
         {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/MegegyezikASzekhellyel", "true"},
          {"ÁltalánosAdatok/KözpontiÜgyintézésHelye/Cím/TagoltCím/Hely", "Pécs"}},
         true, false},
        {"office, address only", tlotEszVégrehajtóiIrodaAlapítóOkirat,
         {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/Cím/TagoltCím/Hely", "Pécs"}}, false, true},
        {"empty", tlotEgyéniCégAlapítóOkirat, {}, false, false},
    };
    for (const TCase &c : cases) {
        auto document = Filled(c.form, c.texts);
        TvkNodeHandler *general = HandlerAt(*document, "ÁltalánosAdatok");
        QStringList lines;
        // The office forms have a general-data type and a builder of their own, and their
        // paragraph on the central administration is number 5 where the others have 7.
        const bool office = c.form == tlotVégrehajtóiIrodaAlapítóOkirat || c.form == tlotEszVégrehajtóiIrodaAlapítóOkirat;
        // Three builders share the work: one for the offices, one for the Ec and one for the
        // remaining forms. The cast has to match the builder's parameter type.
        if (office)
            AddRtfGeneralDataOffice(dynamic_cast<TVHIÁltalánosAdatok *>(general), lines);
        else if (c.form == tlotEgyéniCégAlapítóOkirat)
            AddRtfGeneralDataEc(dynamic_cast<TÁltalánosAdatok *>(general), lines);
        else
            AddRtfGeneralData(dynamic_cast<TÁltalánosAdatok *>(general), lines);
        // The mark has to stand directly before the first word of the item, so bold text elsewhere
        // in the line does not count.
        EXPECT_EQ(LineStarting(lines, a).contains("\\ul\\b\\cf1 egyben"), c.aMarked) << c.name;
        EXPECT_EQ(LineStarting(lines, "\\i b)\\i0\\tab").contains("\\ul\\b\\cf1 nem azonos"), c.bMarked) << c.name;
        const QString central = LineStarting(lines, NumberedOpen + (office ? "5." : "7."));
        // The address is printed whenever it is filled, even if b) is not marked. That is the
        // office case with both fields: bMarked is false, but its two texts make the second
        // condition true and "Pécs" is expected. With the empty document both are false and the
        // caption stands alone.
        EXPECT_EQ(central, NumberedOpen + (office ? "5." : "7.") + "\\tab A k\\'f6zponti \\'fcgyint\\'e9z\\'e9s helye"
                               + (c.bMarked || (office && c.texts.size() == 2) ? "\\line\\b\\cf1 P\\'e9cs\\cf0\\b0" : "")
                               + "\\par")
            << c.name;
    }
}

TEST(GeneralDataChapter, CompanyParagraphsInOrder)
{
    ScopedServices services;
    auto document = Filled(tlotKftTársaságiSzerződés, {{"ÁltalánosAdatok/Cégnév", "Alfa Kft."},
                                                       {"ÁltalánosAdatok/Székhely/TagoltCím/Hely", "Pécs"}});
    QStringList lines;
    AddRtfGeneralData(Form<TKftTársaságiSzerződés>(*document)->ÁltalánosAdatok, lines);
    // Blank fields keep their caption and number, so the paragraphs run from 1 to 9 whatever is
    // filled in. A value follows its caption after \line. Paragraph 7 opens its formatting again
    // after the lettered items, and 9 does so after the list of sites, even when that list is
    // empty.
    const QStringList expected = {
        NumberedOpen + "1.\\tab A t\\'e1rsas\\'e1g c\\'e9gneve\\line\\b\\cf1 Alfa Kft.\\cf0\\b0\\par",
        "2.\\tab A t\\'e1rsas\\'e1g r\\'f6vid\\'edtett c\\'e9gneve\\par",
        "3.\\tab A t\\'e1rsas\\'e1g idegen nyelv\\'fb c\\'e9gneve\\par",
        "4.\\tab A t\\'e1rsas\\'e1g idegen nyelv\\'fb r\\'f6vid\\'edtett c\\'e9gneve\\par",
        "5.\\tab A t\\'e1rsas\\'e1g sz\\'e9khelye\\line\\b\\cf1 P\\'e9cs\\cf0\\b0\\par",
        "6.\\tab A t\\'e1rsas\\'e1g sz\\'e9khelye\\par",
        ItemOpen + "\\i a)\\i0\\tab egyben a k\\'f6zponti \\'fcgyint\\'e9z\\'e9s helye is.\\par",
        "\\i b)\\i0\\tab nem azonos a k\\'f6zponti \\'fcgyint\\'e9z\\'e9s hely\\'e9vel.\\par",
        NumberedOpen + "7.\\tab A k\\'f6zponti \\'fcgyint\\'e9z\\'e9s helye\\par",
        "8.\\tab A t\\'e1rsas\\'e1g telephelye(i)\\par",
        NumberedOpen + "9.\\tab A t\\'e1rsas\\'e1g fi\\'f3ktelepe(i)\\par",
    };
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

// The seat in the deed is its one-line address: a floor that says what it is
// gets no " em." after it, a bare number does.
TEST(GeneralDataChapter, TheSeatNamesItsFloorOnce)
{
    ScopedServices services;
    const struct
    {
        // The floor is typed as plain text, the written form is what the RTF line holds, with
        // accents escaped as in "padl\\'e1st\\'e9r".
        const char *floor, *written;
    } cases[] = {
        {"fsz.", "fsz."}, {"mfsz.", "mfsz."}, {"tt.", "tt."}, {"padlástér", "padl\\'e1st\\'e9r"},
        {"3em", "3em"},   {"3", "3 em."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.floor);
        auto document = Filled(tlotKftTársaságiSzerződés, {{"ÁltalánosAdatok/Székhely/TagoltCím/Hely", "Pécs"},
                                                           {"ÁltalánosAdatok/Székhely/TagoltCím/Hsz", "4"},
                                                           {"ÁltalánosAdatok/Székhely/TagoltCím/Szint", c.floor}});
        QStringList lines;
        AddRtfGeneralData(Form<TKftTársaságiSzerződés>(*document)->ÁltalánosAdatok, lines);
        // A whole line has to match. For the floor "3" it ends in "Pécs 4 3 em.", for "3em" in
        // "Pécs 4 3em", with the accent escaped.
        EXPECT_TRUE(lines.contains("5.\\tab A t\\'e1rsas\\'e1g sz\\'e9khelye\\line\\b\\cf1 P\\'e9cs 4 "
                                   + QString::fromUtf8(c.written) + "\\cf0\\b0\\par"))
            << lines.join('\n').toStdString();
    }
}

TEST(GeneralDataChapter, SitesAndBranchesAreLettered)
{
    ScopedServices services;
    // One more than the alphabet's 26 letters, so that the numbering has to go on after z).
    QString sites;
    for (int i = 1; i <= 27; ++i)
        sites += QStringLiteral("<Telephely><TagoltCím><Hely>Hely%1</Hely></TagoltCím></Telephely>").arg(i);
    auto document = FromXml("KftTársaságiSzerződés",
                            "<ÁltalánosAdatok><CégTelephelyek>" + sites + "</CégTelephelyek><CégFióktelepek>"
                            "<Fióktelep><Név>Déli</Név><Cím><TagoltCím><Hely>Szeged</Hely></TagoltCím></Cím></Fióktelep>"
                            "<Fióktelep><Cím><TagoltCím><Hely>Győr</Hely></TagoltCím></Cím></Fióktelep>"
                            "</CégFióktelepek></ÁltalánosAdatok>");
    // Points into the document, which therefore has to stay alive for both calls below.
    TÁltalánosAdatok *general = Form<TKftTársaságiSzerződés>(*document)->ÁltalánosAdatok;
    QStringList lines;
    AddRtfSites(general->CégTelephelyek, lines);
    // One line that only opens the formatting, then 27 items. Index and item number therefore
    // agree: lines[27] is the 27th site.
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines[0], ItemOpen);
    EXPECT_EQ(lines[1], "\\i a)\\i0\\tab\\b\\cf1 Hely1\\cf0\\b0\\par");
    // The 27th item is lettered aa), the step after z).
    EXPECT_EQ(lines[27], "\\i aa)\\i0\\tab\\b\\cf1 Hely27\\cf0\\b0\\par");
    lines.clear();
    AddRtfBranches(general->CégFióktelepek, lines);
    // A branch with a name prints the name, a line break and the address. Without a name the
    // address comes first and no empty line stands before it.
    EXPECT_EQ(lines, (QStringList{ItemOpen, "\\i a)\\i0\\tab\\b\\cf1 D\\'e9li\\line Szeged\\cf0\\b0\\par",
                                  "\\i b)\\i0\\tab\\b\\cf1 Gy\\'f5r\\cf0\\b0\\par"}));
}

// --- activities

TEST(ActivitiesChapter, MainAndFurtherActivities)
{
    ScopedServices services;
    // Twelve entries take the numbering into two digits.
    QString further;
    for (int i = 1; i <= 12; ++i)
        further += QStringLiteral("<TovábbiTevékenység>T%1</TovábbiTevékenység>").arg(i);
    auto document = FromXml("ZrtAlapszabály", "<TevékenységiKörök><Főtevékenység>6201 Számítógépes programozás</Főtevékenység>"
                                              + further + "</TevékenységiKörök>");
    QStringList lines;
    AddRtfActivities(Form<TZrtAlapszabály>(*document)->TevékenységiKörök, lines);
    // The main activity, the caption of the further ones, a line that opens their formatting and
    // the 12 entries make 15.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], NumberedOpen + "1.\\tab F\\'f5tev\\'e9kenys\\'e9g\\line\\b\\cf1 6201 Sz\\'e1m\\'edt\\'f3g\\'e9pes "
                                       "programoz\\'e1s\\cf0\\b0\\par");
    EXPECT_EQ(lines[1], "2.\\tab Tov\\'e1bbi tev\\'e9kenys\\'e9gi k\\'f6r(\\'f6k)\\par");
    // The hanging indent is wider than that of lettered items, to give room to numbers like
    // "2.12". The number itself starts at 850 - 490 = 360 twips.
    EXPECT_EQ(lines[2], "\\pard\\widctlpar\\fi-490\\li850\\sl405\\slmult0\\qj");
    EXPECT_EQ(lines[14], "2.12\\tab\\b\\cf1 T12\\cf0\\b0\\par");

    // Without further activities both captions stay, but the formatting line and the entries are
    // left out.
    auto empty = Filled(tlotEgyéniCégAlapítóOkirat);
    lines.clear();
    AddRtfActivities(Form<TEgyéniCégAlapítóOkirat>(*empty)->TevékenységiKörök, lines);
    EXPECT_EQ(lines, (QStringList{NumberedOpen + "1.\\tab F\\'f5tev\\'e9kenys\\'e9g\\par",
                                  "2.\\tab Tov\\'e1bbi tev\\'e9kenys\\'e9gi k\\'f6r(\\'f6k)\\par"}));
    // The office form prints its main activity alone, with no second paragraph.
    auto office = Filled(tlotVégrehajtóiIrodaAlapítóOkirat);
    lines.clear();
    AddRtfMainActivity(Form<TVégrehajtóiIrodaAlapítóOkirat>(*office)->Főtevékenység, lines);
    EXPECT_EQ(lines, QStringList{NumberedOpen + "1.\\tab F\\'f5tev\\'e9kenys\\'e9g\\par"});
}

// --- members

TEST(MembersChapter, FirmMemberAndNumbering)
{
    ScopedServices services;
    // Used for the first and the third member, so that the firm stands between two persons and the
    // numbering has to run on across both kinds.
    const QString person = "<SzemélyAdatok><TermészetesSzemély><Név>Nagy Péter</Név></TermészetesSzemély></SzemélyAdatok>";
    auto document = FromXml(
        "KftTársaságiSzerződés",
        "<Tagok><Tag>" + person + "</Tag><Tag><SzemélyAdatok><Cégmutató><Elnevezés>Béta Zrt.</Elnevezés>"
        "<NyilvántartásiSzám>12345</NyilvántartásiSzám><Cégjegyzékszám>0110041234</Cégjegyzékszám>"
        "<Székhely><TagoltCím><Hely>Győr</Hely></TagoltCím></Székhely></Cégmutató></SzemélyAdatok></Tag>"
        "<Tag>" + person + "</Tag></Tagok>");
    QStringList lines;
    AddRtfMembersKft(Form<TKftTársaságiSzerződés>(*document)->Tagok, lines);
    // Three members at ten lines each: one heading, the person's caption with two fields, and the
    // firm's caption with five.
    ASSERT_EQ(lines.size(), 30);
    // Each member's block starts at a multiple of ten, so the headings are at 0, 10 and 20.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i * 10], NumberedOpen + QString::number(i + 1) + ".\\tab A tag adatai:\\par");
    const QStringList firm = lines.mid(10, 10);
    // Both halves of the block are printed for each member, and the half that does not apply keeps
    // its captions without values. The firm has two numbers in the data, and the deed shows the
    // registration number 12345; the company register number does not appear beside it.
    const QStringList expected = {
        NumberedOpen + "2.\\tab A tag adatai:\\par",
        ItemOpen + "\\i a)\\i0\\tab Term\\'e9szetes szem\\'e9ly adatai:\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\par",
        "\\i ab)\\i0\\tab Lakc\\'edm\\par",
        ItemOpen + "\\i b)\\i0\\tab A nem term\\'e9szetes szem\\'e9ly adatai:\\par",
        "\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i ba)\\i0\\tab Elnevez\\'e9s\\line\\b\\cf1 B\\'e9ta Zrt.\\cf0\\b0\\par",
        "\\i bb)\\i0\\tab Nyilv\\'e1ntart\\'e1si sz\\'e1m (c\\'e9g eset\\'e9n c\\'e9gjegyz\\'e9ksz\\'e1m)\\line\\b\\cf1 12345\\cf0\\b0\\par",
        "\\i bc)\\i0\\tab Sz\\'e9khely\\line\\b\\cf1 Gy\\'f5r\\cf0\\b0\\par",
        "\\i bd)\\i0\\tab K\\'e9pviselet\\'e9re jogosult neve\\par",
        "\\i be)\\i0\\tab K\\'e9pviselet\\'e9re jogosult lakc\\'edme\\par",
    };
    EXPECT_EQ(firm.join('\n').toStdString(), expected.join('\n').toStdString());
}

// Blank documents show the fixed skeleton of the chapter: how many lines each form prints without
// data and how its first paragraph opens.
TEST(MembersChapter, EveryFormOnAnEmptyDocument)
{
    ScopedServices services;
    struct TCase
    {
        TLOType form;
        // Blocks of ten lines for most company forms, so 20 means two blank members. The Ec and
        // the office forms have shorter blocks.
        int lines;
        // Forms with a single member or shareholder open with a plain paragraph and no number,
        // except "evhi", which is numbered 1.
        QString first;
    } cases[] = {
        {tlotBtTársaságiSzerződés, 10, NumberedOpen + "1.\\tab A k\\'fcltag adatai:\\par"},
        {tlotKftTársaságiSzerződés, 20, NumberedOpen + "1.\\tab A tag adatai:\\par"}, // two members at least
        {tlotEgyszemélyesKftAlapítóOkirat, 10, "\\pard\\widctlpar\\sl405\\slmult0\\qj A tag adatai:\\par"},
        {tlotZrtAlapszabály, 20, NumberedOpen + "1.\\tab A r\\'e9szv\\'e9nyes adatai:\\par"},
        {tlotEgyszemélyesZrtAlapszabály, 10, "\\pard\\widctlpar\\sl405\\slmult0\\qj A r\\'e9szv\\'e9nyes adatai:\\par"},
        {tlotKKTTársaságiSzerződés, 20, NumberedOpen + "1.\\tab A tag adatai:\\par"},
        {tlotEgyéniCégAlapítóOkirat, 5, "\\pard\\widctlpar\\sl405\\slmult0\\qj A tag adatai:\\par"},
        {tlotVégrehajtóiIrodaAlapítóOkirat, 12, NumberedOpen + "1.\\tab A tag adatai:\\par"},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat, 6, NumberedOpen + "1.\\tab Az alap\\'edt\\'f3 adatai:\\par"},
    };
    for (const TCase &c : cases) {
        auto document = Filled(c.form);
        // The root has one branch per form, and the switch below reads the one that belongs to the
        // form the document was made for.
        TLétesítőOkirat *root = LODocumentRoot(*document);
        QStringList lines;
        switch (c.form) {
        // The last argument is the beginning of the caption's word: "kül" gives "A kültag
        // adatai:".
        case tlotBtTársaságiSzerződés: AddRtfMembersBt(root->BtTársaságiSzerződés->Kültagok, lines, QStringLiteral(u"kül")); break;
        case tlotKftTársaságiSzerződés: AddRtfMembersKft(root->KftTársaságiSzerződés->Tagok, lines); break;
        case tlotEgyszemélyesKftAlapítóOkirat: AddRtfFounderEKft(root->ESzKftAlapítóOkirat->Alapító, lines); break;
        case tlotZrtAlapszabály: AddRtfShareholdersZrt(root->ZrtAlapszabály->Részvényesek, lines); break;
        case tlotEgyszemélyesZrtAlapszabály: AddRtfShareholderEZrt(root->EgyszemélyesZrtAlapszabály->Részvényes, lines); break;
        case tlotKKTTársaságiSzerződés: AddRtfMembersKkt(root->KKTTársaságiSzerződés->Tagok, lines); break;
        case tlotEgyéniCégAlapítóOkirat: AddRtfMemberEc(root->EgyéniCégAlapítóOkirat->Tag, lines); break;
        case tlotVégrehajtóiIrodaAlapítóOkirat: AddRtfMembersVhi(root->VégrehajtóiIrodaAlapítóOkirat->Tagok, lines); break;
        case tlotEszVégrehajtóiIrodaAlapítóOkirat: AddRtfFounderEVhi(root->EszVégrehajtóiIrodaAlapítóOkirat->Alapító, lines); break;
        // A form without a branch here adds no lines and fails the size check below, so a new row
        // in the table needs a new case as well.
        default: break;
        }
        // Has to stop the run on a mismatch, because lines[0] is read next.
        ASSERT_EQ(lines.size(), c.lines) << int(c.form);
        EXPECT_EQ(lines[0], c.first) << int(c.form);
        // \line stands between a caption and its value, so on a blank document it would mean that
        // an empty value was printed.
        for (const QString &line : lines)
            EXPECT_FALSE(line.contains("\\line")) << int(c.form) << ": " << line.toStdString();
    }
}

} // namespace
