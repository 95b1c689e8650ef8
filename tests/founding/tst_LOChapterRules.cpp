// One rule per chapter: persons and mandates, general data, contributions,
// capital, transfer, profit, management, senior executives and the auditor,
// each with its exact message.

#include "FoundingTestSupport.h"

#include <functional>
#include <vector>

using namespace foundingtest;

namespace {

// Checks validation by table: each case builds a new document of one company form, fills it
// through handlers found by path, and compares the state and hint of one handler with the expected
// pair. Person, Firm, Money and Term return path and text pairs for one part of the tree,
// operator+ joins them, and Fill writes them in order and returns the handler to check. Two
// further tests use the typed fields of the document instead, to compare a chapter before and
// after a single setting and to look at chapters nobody has touched.
struct TRuleCase
{
    const char *name;
    // Decides which chapters exist, so the paths used in fill must belong to this form.
    TLOType form;
    // Fills the document; returns the handler whose state is checked.
    std::function<TvkNodeHandler *(TvkDocument &)> fill;
    TvkState state;
    // Compared word for word; it is empty in the cases that expect vksOK.
    QString hint;
};

using TTexts = std::vector<std::pair<QString, QString>>;

// The left list is taken by value and returned, so a chain such as Person + Term + TTexts keeps
// extending one vector instead of copying it at each step. Order is preserved, and Fill writes the
// texts in that order.
TTexts operator+(TTexts A, const TTexts &B)
{
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// A complete natural person under Path.
TTexts Person(const QString &Path)
{
    return {{Path + "/Név", "Nagy Péter"}, {Path + "/Lakcím/TagoltCím/Hely", "Pécs"}};
}

// A complete firm under Path, with a registration number.
TTexts Firm(const QString &Path)
{
    // The type is spelled out because a bare braced list cannot be an operand of +. Only one of
    // the two numbers is given, since a firm may not have both; the case that tests this adds
    // NyilvántartásiSzám to this list.
    return TTexts{{Path + "/Elnevezés", "Béta Zrt."}, {Path + "/Cégjegyzékszám", "0110041234"},
                  {Path + "/Székhely/TagoltCím/Hely", "Győr"}}
           + Person(Path + "/KépviseletreJogosult");
}

TTexts Money(const QString &Path)
{
    // These three parts make up a sum and say nothing about whether it is paid in money or in
    // kind. Several cases rely on that: a contribution or capital holding just these texts is
    // still in error.
    return {{Path + "/Számmal", "3000000"}, {Path + "/Betűvel", "hárommillió"}, {Path + "/Pénznem", "HUF"}};
}

// A complete indefinite mandate duration under Path.
TTexts Term(const QString &Path)
{
    // MegbízatásLejárta is left out because it excludes Határozatlan. Path is the element that
    // directly holds the two fields, which lies at different depths in different chapters.
    return {{Path + "/MegbízatásKezdete", "2025-03-01"}, {Path + "/Határozatlan", "true"}};
}

// Writes the texts one after another and then looks up Checked, so the returned handler has
// already seen all of them. The result can be null, which the caller has to check.
TvkNodeHandler *Fill(TvkDocument &Document, const TTexts &Texts, const char *Checked)
{
    for (const auto &[path, text] : Texts) {
        TvkNodeHandler *handler = HandlerAt(Document, path);
        // A failed expectation does not leave the function, hence the separate null test below.
        // The loop then goes on, and one run reports all the wrong paths of a case. A fatal
        // assertion would not compile here, as googletest allows those only in functions returning
        // void.
        EXPECT_NE(handler, nullptr) << path.toStdString();
        if (handler)
            handler->SetXMLNodeText(text);
    }
    return HandlerAt(Document, Checked);
}

// Finds a handler and narrows it to T, for cases that need a setter the base class is not used
// for. The result is null both when the path has no handler and when the handler has another type.
template <class T>
T *As(TvkDocument &Document, const char *Path)
{
    return dynamic_cast<T *>(HandlerAt(Document, Path));
}

} // namespace

TEST(LOChapterRules, EachChapterRuleGivesItsMessage)
{
    // Expected from a member's person data and from the auditor alike, so the text is kept in one
    // place.
    const QString personChoice = "Vagy a természetes, vagy a nem természetes személy választandó.";
    const TRuleCase cases[] = {
        // persons and mandates
        {"person type chosen, no data", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // No text is written in this case. Choosing the kind of person is enough to make the
             // element demand data, so it is in error although its XML holds nothing the user
             // typed.
             auto *person = As<TSzemély>(D, "Tagok/Tag/SzemélyAdatok");
             person->SetSzemélyTípus(sztTermészetesSzemély);
             return person;
         },
         vksError, personChoice},
        {"natural person and firm both", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // Both alternatives are complete, so the error can only come from their standing side
             // by side and not from a missing field.
             return Fill(D, Person("Tagok/Tag/SzemélyAdatok/TermészetesSzemély") + Firm("Tagok/Tag/SzemélyAdatok/Cégmutató"),
                         "Tagok/Tag/SzemélyAdatok");
         },
         vksError, personChoice},
        {"natural person filled", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             return Fill(D, {{"Tagok/Tag/SzemélyAdatok/TermészetesSzemély/Név", "Nagy Péter"},
                             {"Tagok/Tag/SzemélyAdatok/TermészetesSzemély/Lakcím/TagoltCím/Hely", "Pécs"}},
                         "Tagok/Tag/SzemélyAdatok");
         },
         vksOK, ""},
        {"firm with both numbers", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // Firm already supplies Cégjegyzékszám 0110041234; the added NyilvántartásiSzám 123
             // is the second number that the rule forbids.
             return Fill(D, Firm("Tagok/Tag/SzemélyAdatok/Cégmutató") + TTexts{{"Tagok/Tag/SzemélyAdatok/Cégmutató/NyilvántartásiSzám", "123"}},
                         "Tagok/Tag/SzemélyAdatok/Cégmutató");
         },
         vksError, "Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása kötelező. A két adat kizárja egymást."},
        {"mandate indefinite and with an end", tlotBtTársaságiSzerződés,
         [](TvkDocument &D) {
             // The start date is present, so what remains to report is that Határozatlan and
             // MegbízatásLejárta are both given.
             return Fill(D, {{"ÜgyvezetésKépviselet/MegbízatásIdeje/MegbízatásKezdete", "2025-03-01"},
                             {"ÜgyvezetésKépviselet/MegbízatásIdeje/Határozatlan", "true"},
                             {"ÜgyvezetésKépviselet/MegbízatásIdeje/MegbízatásLejárta", "2030-03-01"}},
                         "ÜgyvezetésKépviselet/MegbízatásIdeje");
         },
         vksError, "A megbízatás lejárta vagy határozatlan lehet, vagy végdátummal rendelkezhet."},
        {"mandate without end", tlotBtTársaságiSzerződés,
         [](TvkDocument &D) {
             // The opposite fault to the case above: neither of the two ways to end the mandate is
             // given, and a start date alone is not enough.
             return Fill(D, {{"ÜgyvezetésKépviselet/MegbízatásIdeje/MegbízatásKezdete", "2025-03-01"}},
                         "ÜgyvezetésKépviselet/MegbízatásIdeje");
         },
         vksError, "A megbízatás lejártának megadása kötelező."},
        // general data and duration
        {"central administration: seat and address", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // One filled field of the address, Hely, is enough for the address to count as given
             // beside the flag.
             return Fill(D, {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/MegegyezikASzekhellyel", "true"},
                             {"ÁltalánosAdatok/KözpontiÜgyintézésHelye/Cím/TagoltCím/Hely", "Pécs"}},
                         "ÁltalánosAdatok/KözpontiÜgyintézésHelye");
         },
         vksError,
         "A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a cím megadandó. A két adat kizárja "
         "egymást."},
        {"central administration: the seat alone", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // With the flag set, the empty address beside it is not asked for.
             return Fill(D, {{"ÁltalánosAdatok/KözpontiÜgyintézésHelye/MegegyezikASzekhellyel", "true"}},
                         "ÁltalánosAdatok/KözpontiÜgyintézésHelye");
         },
         vksOK, ""},
        {"duration both indefinite and dated", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             return Fill(D, {{"MűködésIdőtartama/Határozatlan", "true"}, {"MűködésIdőtartama/VégDátum", "2030-01-01"}},
                         "MűködésIdőtartama");
         },
         vksError, "A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet."},
        {"unknown activity name", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) { return Fill(D, {{"TevékenységiKörök/Főtevékenység", "Nincs ilyen"}}, "TevékenységiKörök/Főtevékenység"); },
         vksWarning, "A tevékenység a megadott megnevezéssel nem ismert."},
        // contributions
        {"contribution with only its amount", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) { return Fill(D, Money("Tagok/Tag/TörzsBetét/Összeg"), "Tagok/Tag/TörzsBetét"); },
         vksError, "A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező."},
        {"partner's contribution with only its amount", tlotBtTársaságiSzerződés,
         [](TvkDocument &D) { return Fill(D, Money("Beltagok/Tag/TörzsBetét/Összege"), "Beltagok/Tag/TörzsBetét"); },
         vksError,
         "A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező."},
        {"hand-over at foundation and by a date", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // The element that owns the rule, which is checked rather than either of its two
             // fields. Alapításkor and Dátumig are each valid alone; giving both is the error.
             const char *base = "Tagok/Tag/TörzsBetét/NemPénzbeliVagyoniHozzájárulás/RendelkezésreBocsátás";
             return Fill(D, {{"Tagok/Tag/TörzsBetét/NemPénzbeliVagyoniHozzájárulás/RendelkezésreBocsátás/Alapításkor", "true"},
                             {"Tagok/Tag/TörzsBetét/NemPénzbeliVagyoniHozzájárulás/RendelkezésreBocsátás/Dátumig", "2025-05-01"}},
                         base);
         },
         vksError,
         "A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két eset kizárja egymást."},
        // capital
        {"registered capital with only the total", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) { return Fill(D, Money("Törzstőke/Összeg"), "Törzstőke"); },
         vksError, "A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása kötelező."},
        {"one-member Zrt capital with only the total", tlotEgyszemélyesZrtAlapszabály,
         [](TvkDocument &D) { return Fill(D, Money("AlapTőke/Összeg"), "AlapTőke"); },
         vksError,
         "A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező."},
        // transfer and additional payment
        {"Zrt transfer: consent not needed and a refusal reason", tlotZrtAlapszabály,
         [](TvkDocument &D) {
             // The refusal reason only makes sense where consent is needed, so the flag and the
             // reason exclude each other. The reason's wording plays no part in this; "ok" is as
             // good as any text.
             return Fill(D, {{"RészvényÁtruházás/KívülállóraÁtruházáshozBelegyezésNemSzükséges", "true"},
                             {"RészvényÁtruházás/MegtagadásOka", "ok"}},
                         "RészvényÁtruházás");
         },
         vksError, "Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset kizárja egymást."},
        {"additional payment without frequency", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // The highest amount is given in full, in figures, words and currency, so the missing
             // frequency is the first thing left to complain about.
             return Fill(D, {{"Pótbefizetés/LegmagasabbÖsszeg/Számmal", "1"}, {"Pótbefizetés/LegmagasabbÖsszeg/Betűvel", "egy"},
                             {"Pótbefizetés/LegmagasabbÖsszeg/Pénznem", "HUF"}},
                         "Pótbefizetés");
         },
         vksError, "A pótbefizetés gyakoriságának megadása kötelező."},
        // profit and meetings
        {"sole trader: no interim dividend and a decision", tlotEgyéniCégAlapítóOkirat,
         [](TvkDocument &D) {
             // The second field is set to false, and that still counts as an answer. The conflict
             // is about both fields being given, not about both being true.
             return Fill(D, {{"NyereségFelosztás/OsztalékelőlegNemAdható", "true"},
                             {"NyereségFelosztás/OsztalékelőlegrőlÜgyvezetésHatározhat", "false"}},
                         "NyereségFelosztás");
         },
         vksError,
         "Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat meghatározható. A két "
         "eset kizárja egymást."},
        {"meeting at the seat, address empty", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) { return Fill(D, {{"TagGyűlés/Helyszín/Székhely", "true"}}, "TagGyűlés/Helyszín"); },
         vksOK, ""},
        // management and senior executives
        {"Zrt with managing directors and a chief executive", tlotZrtAlapszabály,
         [](TvkDocument &D) {
             // The managing director gets a person, a mandate and a right of representation, and
             // the chief executive a person and a mandate. With both sides filled in like this,
             // the chapter reports the clash between them instead of a gap in one.
             return Fill(D, Person("ÜgyvezetésKépviselet/Ügyvezető/TermészetesSzemély")
                                + Term("ÜgyvezetésKépviselet/Ügyvezető/Megbízatás/MegbízatásIdeje")
                                + TTexts{{"ÜgyvezetésKépviselet/Ügyvezető/KépviseletiJog", "Önálló"}}
                                + Person("ÜgyvezetésKépviselet/Vezérigazgató")
                                + Term("ÜgyvezetésKépviselet/Vezérigazgató/Megbízatás/MegbízatásIdeje"),
                         "ÜgyvezetésKépviselet");
         },
         vksError, "Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó."},
        {"sole trader with mandate and managers", tlotEgyéniCégAlapítóOkirat,
         [](TvkDocument &D) {
             // Term goes directly under Megbízatás for the sole trader's own mandate, but one
             // level deeper, under MegbízatásIdeje, for the manager. A path copied from one to the
             // other would find no handler.
             return Fill(D, Term("ÜgyvezetésKépviselet/Megbízatás") + Person("ÜgyvezetésKépviselet/Ügyvezető/TermészetesSzemély")
                                + Term("ÜgyvezetésKépviselet/Ügyvezető/Megbízatás/MegbízatásIdeje")
                                + TTexts{{"ÜgyvezetésKépviselet/Ügyvezető/KépviseletiJog", "Önálló"}},
                         "ÜgyvezetésKépviselet");
         },
         vksError, "Vagy magbízatás, vagy az ügyvezető(k) személye meghatározandó. A két eset kizárja egymást."},
        {"Kft executive without the representation flag", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // Name, address and appointment date are all there. The error is therefore raised by
             // the chapter, which lacks the statement on representation, and the chapter is the
             // handler checked.
             return Fill(D, {{"Cégvezetők/Cégvezető/Név", "Szabó Éva"}, {"Cégvezetők/Cégvezető/Lakcím/TagoltCím/Hely", "Pécs"},
                             {"Cégvezetők/Cégvezető/KinevezésIdőpontja", "2025-03-01"}},
                         "Cégvezetők");
         },
         vksError, "Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."},
        // auditor
        {"auditor chosen as a natural person", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // The choice alone makes the auditor relevant. No personal data is given either, yet
             // the hint names the start of the mandate, which shows that this check comes before
             // the one on the person.
             auto *auditor = As<TKönyvvizsgáló>(D, "Könyvvizsgáló");
             auditor->SetSzemélyTípus(sztTermészetesSzemély);
             return auditor;
         },
         vksError, "A megbízatás kezdetének megadása kötelező."},
        {"auditor both natural person and firm", tlotKftTársaságiSzerződés,
         [](TvkDocument &D) {
             // The mandate's start and end are included for a reason: as the previous case shows,
             // a missing start would be reported first and hide the message about the two
             // alternatives.
             return Fill(D, Person("Könyvvizsgáló/TermészetesSzemély") + Person("Könyvvizsgáló/Cégmutató/FelelősSzemély")
                                + TTexts{{"Könyvvizsgáló/TermészetesSzemély/KamaraiNyilvántartásiSzám", "1"},
                                         {"Könyvvizsgáló/Cégmutató/Elnevezés", "Audit Kft."},
                                         {"Könyvvizsgáló/Cégmutató/Cégjegyzékszám", "0209012345"},
                                         {"Könyvvizsgáló/Cégmutató/Székhely/TagoltCím/Hely", "Pécs"},
                                         {"Könyvvizsgáló/Cégmutató/FelelősSzemély/KamaraiNyilvántartásiSzám", "2"},
                                         {"Könyvvizsgáló/MegbízatásKezdete", "2025-03-01"},
                                         {"Könyvvizsgáló/MegbízatásVége", "2030-05-31"}},
                         "Könyvvizsgáló");
         },
         vksError, personChoice},
    };
    for (const TRuleCase &c : cases) {
        // A new document for each case, so no case sees texts written by an earlier one.
        std::unique_ptr<TvkDocument> document = NewLODocument(c.form);
        TvkNodeHandler *handler = c.fill(*document);
        // A null handler ends the whole test here, while a wrong state below only marks its own
        // case and lets the loop go on.
        ASSERT_NE(handler, nullptr) << c.name;
        // State and hint are compared as one pair. The parentheses around the braced value are
        // needed because the preprocessor would otherwise split the macro argument at the comma.
        EXPECT_EQ(StateOf(handler), (TStateHint{c.state, c.hint})) << c.name;
    }
}

TEST(LOChapterRules, RepresentationFlagMakesTheExecutivesMandatory)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotKftTársaságiSzerződés);
    TCégvezetőkKépviseletiJogMegadható *executives = LODocumentRoot(*document)->KftTársaságiSzerződés->Cégvezetők;
    // A new Kft already holds one empty executive, so Items(0) exists before anything is filled
    // in. At this point the chapter asks for nothing and that executive is optional.
    EXPECT_EQ(executives->GetState(), vksIrrelevant);
    EXPECT_FALSE(executives->Cégvezető->Items(0)->GetMandatory());
    // The only change made in this test, so the switch from irrelevant to error and from optional
    // to mandatory is due to this flag.
    executives->ÁltalánosKépviseletiJogBiztosítható->SetTrue();
    EXPECT_EQ(executives->GetState(), vksError);
    EXPECT_TRUE(executives->Cégvezető->Items(0)->GetMandatory());
    // The empty item carries its own hint, which offers two ways out: fill it in or delete it. The
    // table covers the other half of the rule, an executive given without the flag.
    EXPECT_EQ(StateOf(executives->Cégvezető->Items(0)),
              (TStateHint{vksError, "A további cégvezető adatainak megadása kötelező, vagy az elem törlendő."}));
}

TEST(LOChapterRules, UntouchedAuditorAndBoardShowNothing)
{
    std::unique_ptr<TvkDocument> document = NewLODocument(tlotZrtAlapszabály);
    TZrtAlapszabály *zrt = LODocumentRoot(*document)->ZrtAlapszabály;
    // In a new document these two chapters are empty and raise no error of their own, even though
    // the form as a whole is in error.
    EXPECT_EQ(zrt->Könyvvizsgáló->GetState(), vksIrrelevant);
    EXPECT_EQ(zrt->FelügyelőBizottság->GetState(), vksIrrelevant);
    // Choosing the kind of management on screen alone makes the chapter changed.
    EXPECT_FALSE(zrt->ÜgyvezetésKépviselet->Changed());
    // The check just before rules out that a new chapter counts as changed from the start, so the
    // later result must come from this call.
    zrt->ÜgyvezetésKépviselet->SetÜgyvezetőTípus(utVezérigazgató);
    EXPECT_TRUE(zrt->ÜgyvezetésKépviselet->Changed());
}
