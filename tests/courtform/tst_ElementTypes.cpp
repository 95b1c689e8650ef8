// Country codes, structured addresses, identifiers and dates, the change-date
// mode, a person's own data and offices.

#include "CourtFormTestSupport.h"

#include <gtest/gtest.h>

using namespace courtformtest;

namespace {

// --- country code ------------------------------------------------------------

TEST(Ország, CodeFormatAndCountryList)
{
    struct Case
    {
        // A row carries the input and the expected result. TStateHint pairs a state with its hint
        // text, so a row names the expected message as well as the severity.
        const char *name;
        bool huAllowed;
        QString code;
        TStateHint want;
    };
    // Malformed codes are errors, while well-formed codes that the list does not know are only
    // warnings. "ATX" shows the order: three capitals pass the format check, and the list lookup
    // then gives the warning, as it does for "XX". HU is judged by huAllowed and not by the list
    // alone. An empty code gives Irrelevant, so a field not filled in yet raises no message.
    const Case cases[] = {
        {"known code", true, QStringLiteral("AT"), OK()},
        {"Kosovo", true, QStringLiteral("XK"), OK()},
        {"Northern Ireland", true, QStringLiteral("XI"), OK()},
        {"lower case is no code", true, QStringLiteral("at"), Error(SOrszágkódHibás)},
        {"one letter", true, QStringLiteral("A"), Error(SOrszágkódHibás)},
        {"digit", true, QStringLiteral("A1"), Error(SOrszágkódHibás)},
        {"three capitals pass the format, then the list", true, QStringLiteral("ATX"),
         Warning(SOrszágkódIsmeretlen)},
        {"unknown code", true, QStringLiteral("XX"), Warning(SOrszágkódIsmeretlen)},
        {"HU where HU is allowed", true, QStringLiteral("HU"), OK()},
        {"HU where it is not", false, QStringLiteral("HU"), Warning(SHUNemIndokolt)},
        {"empty code is not checked", true, QString(), Irrelevant()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each row keeps a code or a switch of one row from reaching the
        // next.
        TTestDocument doc(dtRegistration);
        TOrszág *ország = doc.Build<TOrszág>(QStringLiteral("Ország"));
        ország->SetHUAllowed(c.huAllowed);
        ország->SetXMLNodeText(c.code);
        EXPECT_EQ(StateOf(ország), c.want);
    }
}

// The predicates treat an empty code differently from the state check. IsHungary and
// IsKnownCountry answer true for it as long as HU is allowed, although the state of the same empty
// field is Irrelevant. Once HU is not allowed, the empty code no longer counts as a known country.
// IsHungary is asked again only after "AT" is stored.
TEST(Ország, EmptyCodeCountsAsHungaryWhereAllowed)
{
    TTestDocument doc(dtRegistration);
    TOrszág *ország = doc.Build<TOrszág>(QStringLiteral("Ország"));
    EXPECT_TRUE(ország->IsHungary());
    EXPECT_TRUE(ország->IsKnownCountry());
    ország->SetHUAllowed(false);
    EXPECT_FALSE(ország->IsKnownCountry());
    ország->SetXMLNodeText(QStringLiteral("AT"));
    EXPECT_FALSE(ország->IsHungary());
}

// --- structured address ------------------------------------------------------

struct TAddressCase
{
    const char *name;
    // The rows fill these columns by position, so a value moved by one place tests another field
    // without a compile error. A {} in a row is a null QString, which leaves that part of the
    // address empty.
    QString ország, irsz, hely, jelleg, hsz, épület, lépcsőház, szint, ajtó;
    TStateHint want;
};

// The record always gets the street name "Fő", so no row made with it is an empty address, and no
// row can test a missing street name. Kerület stays unset here; the round-trip test covers it.
TCím RecordOf(const TAddressCase &c)
{
    TCím cím;
    cím.Ország = c.ország;
    cím.Irsz = c.irsz;
    cím.Hely = c.hely;
    cím.Terület = QStringLiteral("Fő");
    cím.Jelleg = c.jelleg;
    cím.Hsz = c.hsz;
    cím.Épület = c.épület;
    cím.Lépcsőház = c.lépcsőház;
    cím.Szint = c.szint;
    cím.Ajtó = c.ajtó;
    return cím;
}

// Each row is written as a whole record through SetCím, and the state is read from the address and
// not from a single field. With several faults in one row, the expectation therefore also fixes
// which one is reported.
void RunAddressCases(const std::vector<TAddressCase> &cases, bool hungarianChecks = true)
{
    for (const TAddressCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        TTagoltCím *cím = doc.Build<TTagoltCím>(QStringLiteral("TagoltCím"));
        // The switch is set before the record is written, so the address is first judged with its
        // final setting. Switching after a judgement has its own test.
        cím->SetHungarianAddressChecksAllowed(hungarianChecks);
        cím->SetCím(RecordOf(c));
        EXPECT_EQ(StateOf(cím), c.want);
    }
}

// "utca" is an approved public-space type and Budapest belongs to code 1011, so a row with both
// and house number 1 is valid until one other part is altered. That keeps the expected message
// tied to a single cause.
const QString U = QStringLiteral("utca");
const QString Bp = QStringLiteral("Budapest");

TEST(TagoltCím, PostalCodeAndCityAgainstThePostalList)
{
    // An address without a country is treated like one with HU: code and city must be found
    // together in the postal list. A wrong city and an unknown code give the same warning, and a
    // code shared by several settlements accepts any one of them, as 7838 does with Vajszló. A
    // missing or incomplete code is an error instead. "AT" turns off the lookup, the need for a
    // code and the need for a public-space type, but a blank after the city still warns.
    RunAddressCases({
        {"code and city together", {}, "1011", Bp, U, "1", {}, {}, {}, {}, OK()},
        {"letter case of the city is ignored", {}, "1011", "budapest", U, "1", {}, {}, {}, {}, OK()},
        {"one of eight settlements of a code", {}, "7838", "Vajszló", U, "1", {}, {}, {}, {}, OK()},
        {"city of another code", {}, "1011", "Szeged", U, "1", {}, {}, {}, {}, Warning(SIrszHelyNemEgyezik)},
        {"unknown code", {}, "9999", Bp, U, "1", {}, {}, {}, {}, Warning(SIrszHelyNemEgyezik)},
        {"country HU is Hungarian", "HU", "1011", "Szeged", U, "1", {}, {}, {}, {}, Warning(SIrszHelyNemEgyezik)},
        {"foreign address is not looked up", "AT", "1010", "Wien", "Straße", "1", {}, {}, {}, {}, OK()},
        {"missing code", {}, {}, Bp, U, "1", {}, {}, {}, {}, Error(SIrszKötelező)},
        {"incomplete code of the box field", {}, "10 1", Bp, U, "1", {}, {}, {}, {}, Error(SIrszHibás)},
        {"foreign address needs no code", "AT", {}, "Wien", {}, "1", {}, {}, {}, {}, OK()},
        {"missing city", {}, "1011", {}, U, "1", {}, {}, {}, {}, Error(SHelységnévKötelező)},
        {"blank around a foreign city", "AT", "1010", "Wien ", {}, "1", {}, {}, {}, {}, Warning(SHelységnévSzóköz)},
        {"missing public-space type", {}, "1011", Bp, {}, "1", {}, {}, {}, {}, Warning(SJellegHiányzik)},
    });
}

TEST(TagoltCím, PublicSpaceTypeOfHungarianAddresses)
{
    // The approved list is compared without regard to letter case, and an entry may consist of two
    // words. The list binds Hungarian addresses only, so "Straße" passes with country DE.
    RunAddressCases({
        {"approved type", {}, "1011", Bp, "utca", "1", {}, {}, {}, {}, OK()},
        {"approved type in capitals", {}, "1011", Bp, "UTCA", "1", {}, {}, {}, {}, OK()},
        {"two-word approved type", {}, "1011", Bp, "alsó rakpart", "1", {}, {}, {}, {}, OK()},
        {"foreign type abroad", "DE", "10115", "Berlin", "Straße", "1", {}, {}, {}, {}, OK()},
    });
    // The rejected type is tested outside the table because its message contains suggestions. The
    // checks look at the start of the hint and at one suggestion, so the rest of the text may
    // vary.
    TTestDocument doc(dtRegistration);
    TTagoltCím *cím = doc.Build<TTagoltCím>(QStringLiteral("TagoltCím"));
    // "utc" is one letter short of "utca", so it is a near miss for which the hint has to offer
    // "utca, utcája".
    FillAddress(cím, QString(), QStringLiteral("1011"), Bp, QStringLiteral("utc"));
    const TStateHint state = StateOf(cím);
    EXPECT_EQ(state.State, vksError);
    EXPECT_TRUE(state.Hint.startsWith(QStringLiteral("A megadott közterület jelleg nem szerepel"))) << state;
    EXPECT_TRUE(state.Hint.contains(QStringLiteral("utca, utcája"))) << state;
    // The error belongs on the type's own box.
    EXPECT_EQ(cím->Jelleg->GetState(), vksError);
    EXPECT_TRUE(cím->Jelleg->GetErrorSource());
}

TEST(TagoltCím, AllowedCharactersOfTheAddressParts)
{
    // A house number may contain a slash, a hyphen or a closing dot, but may not begin with a
    // hyphen or end with a slash. Building and staircase take letters and digits only. Floor and
    // door also take a dot, though "3." passes and ".3" does not. A door has at most six
    // characters: "123456" is accepted and "1234567" is too long. The last row shows that a
    // foreign country alone does not lift these rules.
    const std::vector<TAddressCase> cases = {
        {"house number with slash and letter", {}, "1011", Bp, U, "12/A", {}, {}, {}, {}, OK()},
        {"house number range", {}, "1011", Bp, U, "12-14", {}, {}, {}, {}, OK()},
        {"house number with closing dot", {}, "1011", Bp, U, "12.", {}, {}, {}, {}, OK()},
        {"house number from a hyphen", {}, "1011", Bp, U, "-12", {}, {}, {}, {}, Error(SHszKarakterek)},
        {"house number to a slash", {}, "1011", Bp, U, "12/", {}, {}, {}, {}, Error(SHszKarakterek)},
        {"building of letters and digits", {}, "1011", Bp, U, "1", "B2", {}, {}, {}, OK()},
        {"building with a hyphen", {}, "1011", Bp, U, "1", "B-2", {}, {}, {}, Error(SBetűkSzámok)},
        {"staircase with a dot", {}, "1011", Bp, U, "1", {}, "II.", {}, {}, Error(SBetűkSzámok)},
        {"floor with a dot", {}, "1011", Bp, U, "1", {}, {}, "3.", {}, OK()},
        {"floor from a dot", {}, "1011", Bp, U, "1", {}, {}, ".3", {}, Error(SBetűkSzámokPont)},
        {"door of six characters", {}, "1011", Bp, U, "1", {}, {}, {}, "123456", OK()},
        {"door of seven characters", {}, "1011", Bp, U, "1", {}, {}, {}, "1234567", Error(SAjtóTúlHosszú)},
        {"door with a slash", {}, "1011", Bp, U, "1", {}, {}, {}, "1/2", Error(SBetűkSzámokPont)},
        {"the checks apply abroad too", "AT", "1010", "Wien", {}, "-1", {}, {}, {}, {}, Error(SHszKarakterek)},
    };
    RunAddressCases(cases);
}

TEST(TagoltCím, AForeignResidenceSkipsTheHungarianChecks)
{
    // The first row breaks two rules at once, a house number starting with a hyphen and a door of
    // seven characters, and still expects OK. With the checks on, "-1" at the same Vienna address
    // is an error, so it is the final false that makes the difference and not the country.
    RunAddressCases(
        {
            {"house number from a hyphen", "AT", "1010", "Wien", {}, "-12", {}, {}, {}, "1234567", OK()},
            {"no postal code", "AT", {}, "Wien", {}, "1", {}, {}, {}, {}, OK()},
        },
        false);
}

TEST(TagoltCím, AnEmptyAddressIsNotChecked)
{
    TTestDocument doc(dtRegistration);
    TTagoltCím *cím = doc.Build<TTagoltCím>(QStringLiteral("TagoltCím"));
    // With no field filled in, even the mandatory postal code is not demanded. The error for a
    // missing code appears only once another part of the address has content.
    EXPECT_EQ(StateOf(cím), Irrelevant());
}

TEST(TagoltCím, RecordRoundTripAndClear)
{
    TTestDocument doc(dtRegistration);
    TTagoltCím *cím = doc.Build<TTagoltCím>(QStringLiteral("TagoltCím"));
    TCím in;
    in.Irsz = QStringLiteral("1011");
    in.Hely = Bp;
    in.Kerület = QStringLiteral("I.");
    in.Terület = QStringLiteral("Fő");
    in.Jelleg = U;
    in.Hsz = QStringLiteral("1");
    in.Ajtó = QStringLiteral("2");
    cím->SetCím(in);
    // The district is stored under the element name "Ker", which differs from the name of the
    // member. Files hold this name, so changing it would break the reading of stored addresses.
    EXPECT_EQ(cím->Kerület->GetXMLNode().localName(), QStringLiteral("Ker"));
    TCím out;
    cím->GetCím(out);
    EXPECT_EQ(out.AsString(), in.AsString());
    // The district is compared separately because the comparison above speaks only for the parts
    // that AsString puts into its text.
    EXPECT_EQ(out.Kerület, QStringLiteral("I."));
    // Clear tells whether there was anything to remove: true for the filled address, false when
    // called again on the empty one. Changed is false in between, so it reports present content
    // and not that the address was once edited.
    EXPECT_TRUE(cím->Clear());
    EXPECT_FALSE(cím->Changed());
    EXPECT_FALSE(cím->Clear());
}

// The address stripe sets the switch when it shows a Hungarian-only address:
// the country code the file holds stays as it is, and "HU" is looked up as a
// Hungarian address while a foreign code is not.
TEST(TagoltCím, HungarianOnlyAddressKeepsAStoredCountry)
{
    // Both rows use 1011 with Szeged, a pair the postal list rejects. The result therefore shows
    // whether the lookup ran: the warning for HU means it did, OK for AT means it did not.
    const std::pair<QString, TStateHint> Cases[] = {
        {QStringLiteral("HU"), Warning(SIrszHelyNemEgyezik)},
        {QStringLiteral("AT"), OK()},
    };
    for (const auto &[Country, State] : Cases) {
        SCOPED_TRACE(Country.toStdString());
        TTestDocument doc(dtRegistration);
        TTagoltCím *cím = doc.Build<TTagoltCím>(QStringLiteral("TagoltCím"));
        FillAddress(cím, Country, QStringLiteral("1011"), QStringLiteral("Szeged"));
        // The switch comes after the country is stored, so the next check can show that turning it
        // on does not erase or rewrite an existing code.
        cím->SetNoCountryCodeAllowed(true);
        EXPECT_EQ(TextOf(cím->Ország), Country);
        EXPECT_EQ(StateOf(cím), State);
    }
}

TEST(TagoltCím, SwitchesTakeEffectOnAnAddressAlreadyJudged)
{
    struct Case
    {
        const char *name;
        // Each function flips a single switch on the finished address, so a changed result has one
        // possible cause.
        std::function<void(TTagoltCím *)> change;
        TStateHint want;
    };
    // The starting address has HU, a matching code and city, and no public-space type, so it warns
    // about the type. Disallowing HU leaves the type missing, yet the expected warning becomes the
    // one about HU, which fixes the order of the two. The other two switches remove the reason for
    // the type warning and leave nothing to report.
    const Case cases[] = {
        {"HU no longer allowed", [](TTagoltCím *c) { c->SetHUAllowed(false); }, Warning(SHUNemIndokolt)},
        {"Hungarian checks off", [](TTagoltCím *c) { c->SetHungarianAddressChecksAllowed(false); }, OK()},
        {"public-space type not needed", [](TTagoltCím *c) { c->SetJellegNeeded(false); }, OK()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        // The address sits inside a residence and the state is read from the residence. A switch
        // set on the child must therefore reach the result of its parent too.
        auto *residence = doc.Build<TLakóhelyType>(QStringLiteral("Lakóhely"));
        FillAddress(residence->TagoltCím, QStringLiteral("HU"), QStringLiteral("1011"), Bp, QString());
        // Judging before the switch is the point of the test. Without this call the later StateOf
        // would be the first computation, and a result kept from before the change could not be
        // noticed.
        EXPECT_EQ(StateOf(residence), Warning(SJellegHiányzik));
        c.change(residence->TagoltCím);
        EXPECT_EQ(StateOf(residence), c.want);
    }
}

// --- identifiers and dates ----------------------------------------------------

struct TTextCase
{
    const char *name;
    QString text;
    TStateHint want;
};

// T has to be named at the call, since it cannot be deduced from the braced rows. Naming it also
// lets a lambda convert to the std::function parameter. The default setup is an empty function,
// which leaves the handler with its own defaults.
template <class T>
void RunTextCases(const std::vector<TTextCase> &cases, const std::function<void(T *)> &setup = {})
{
    for (const TTextCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        // The element name is arbitrary, because the rules under test come with the handler type
        // and not with the name of the node.
        T *handler = doc.template Build<T>(QStringLiteral("Elem"));
        // Calling an empty std::function throws, so the default has to be skipped. A given setup
        // runs before the text is stored and the state is read.
        if (setup)
            setup(handler);
        handler->SetXMLNodeText(c.text);
        EXPECT_EQ(StateOf(handler), c.want) << c.text.toStdString();
    }
}

TEST(Identifiers, CompanyRegistrationAndCourtDecisionNumbers)
{
    // The ten digits split into court, form and a six-digit number: 0109123456 is court 01, form
    // 09, number 123456. Court 21 and form 24 lie outside the accepted ranges. The digits must
    // stand without separators, so the hyphenated form of the same valid number is an error.
    RunTextCases<TCégjegyzékszám2>({
        {"court 01, form 09", "0109123456", OK()},
        {"court 21", "2109123456", Error(SCégjegyzékszámHibás)},
        {"form 24", "0124123456", Error(SCégjegyzékszámHibás)},
        {"with separators", "01-09-123456", Error(SCégjegyzékszámHibás)},
        {"empty is not checked", "", Irrelevant()},
    });
    // A court decision number has the same shape, but its second pair must be 00. The valid
    // registration number 0109123456 is therefore an error here, and the two handlers cannot
    // replace each other.
    RunTextCases<TCégbíróságiHatározatSzáma>({
        {"court 01, 00", "0100123456", OK()},
        {"not 00", "0109123456", Error(SHatározatSzámaHibás)},
    });
    RunTextCases<TJelzőszám>({
        {"without a blank", "Pk.123", OK()},
        {"with a blank", "Pk. 123", Error(SJelzőszámHibás)},
    });
}

TEST(Identifiers, CompanyRegistrationNumberAsAttribute)
{
    TTestDocument doc(dtChange);
    // CreateAttributed binds the handler to an attribute of the root and not to a child element.
    // The validation has to work the same on both kinds of node, so the court 21 number is refused
    // here as well.
    auto *number = TvkParentedNodeHandler::CreateAttributed<TCégjegyzékszám2>(doc.Root(), QStringLiteral("cégjegyzékszám"));
    EXPECT_TRUE(number->GetXMLNode().isAttribute());
    number->SetXMLNodeText(QStringLiteral("2109123456"));
    EXPECT_EQ(StateOf(number), Error(SCégjegyzékszámHibás));
}

TEST(Identifiers, TaxIdentifierAndItsCheckDigit)
{
    // The last digit must equal the sum of the first nine, weighted 1 to 9, modulo 11. For
    // 8123456786 the sum is 248, which leaves 6. For 8000000130 it is 8 + 8 + 27 = 43, which
    // leaves ten; no single digit can match that, so the number is refused. Blanks are not
    // trimmed.
    const std::vector<TTextCase> withChecksum = {
        {"check digit matches", "8123456786", OK()},
        {"check digit differs", "8123456787", Error(SAdóazonosítóJelHibás)},
        {"weighted sum leaves ten", "8000000130", Error(SAdóazonosítóJelHibás)},
        {"does not start with 8", "7123456786", Error(SAdóazonosítóJelHibás)},
        {"nine digits", "812345678", Error(SAdóazonosítóJelHibás)},
        {"trailing blank", "8123456786 ", Error(SAdóazonosítóJelHibás)},
    };
    RunTextCases<TAdóazonosítóJel>(withChecksum);
    // Turning off the checksum drops only the last-digit rule. 8000000130 now passes, while the
    // number starting with 7 still fails on its first digit.
    RunTextCases<TAdóazonosítóJel>(
        {
            {"weighted sum leaves ten", "8000000130", OK()},
            {"still ten digits from 8", "7123456786", Error(SAdóazonosítóJelHibás)},
        },
        [](TAdóazonosítóJel *h) { h->SetChecksumCheck(false); });
    // This switch drops the length and the first-digit rule as well, so a lone "7" is accepted.
    RunTextCases<TAdóazonosítóJel>({{"check switched off", "7", OK()}},
                                   [](TAdóazonosítóJel *h) { h->SetCheckEnabled(false); });
}

TEST(Identifiers, TaxIdentifierCodesTheBirthDate)
{
    struct Case
    {
        const char *name;
        QString id, date;
        bool matches;
    };
    // Digits two to six count the days from 1 January 1867. In 8414090001 they are 41409: 1
    // January 1980 is day 41272, and 17 May lies 137 days later. The date is compared by its
    // value, so a one-digit month matches too.
    const Case cases[] = {
        {"1980-05-17 is day 41409", "8414090001", "1980-05-17", true},
        {"one day later", "8414090001", "1980-05-18", false},
        {"date with one-digit month", "8414090001", "1980-5-17", true},
        {"incomplete date", "8414090001", "1980-05-1 ", false},
        {"no date", "8414090001", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *id = doc.Build<TAdóazonosítóJel>(QStringLiteral("AdóazonosítóJel"));
        auto *date = doc.Build<Uvk4XMLGenerator::TDátum>(QStringLiteral("SzületésiIdő"));
        id->SetXMLNodeText(c.id);
        date->SetXMLNodeText(c.date);
        // An empty or incomplete date gives false just like a different day does. A caller that
        // wants to report a contradiction must therefore make sure first that a date was given.
        EXPECT_EQ(id->CheckAgainstDátum(date), c.matches);
    }
}

TEST(Identifiers, TaxNumberCheckDigit)
{
    // The first seven digits are weighted 9, 7, 3, 1, 9, 7, 3, and the eighth brings the sum up to
    // a multiple of ten. For 1234567 the sum is 144, so the eighth digit is 6. The last three
    // characters count only towards the length of eleven, so even "xyz" passes. Unlike the tax
    // identifier, this field accepts surrounding blanks.
    RunTextCases<TAdószám>({
        {"eighth digit checks the first seven", "12345676241", OK()},
        {"the last three play no part", "12345676xyz", OK()},
        {"wrong check digit", "12345677241", Error(SAdószámHibás)},
        {"ten characters", "1234567624", Error(SAdószámHibás)},
        {"letter among the first eight", "1234567A241", Error(SAdószámHibás)},
        {"surrounding blanks are trimmed", " 12345676241 ", OK()},
    });
}

TEST(Identifiers, NormalisedTaxIdentifiersOfConvertedExtracts)
{
    struct Case
    {
        const char *name;
        // Both functions edit the text in place and return whether it became a valid number, so
        // one pointer type lets a single table drive the two.
        bool (*normalize)(QString &);
        QString in;
        bool ok;
        QString out;
    };
    // Separators are removed only when the result is accepted. "12345676-2-4" has ten digits
    // without its hyphens, one too few, and so it comes back with the hyphens still in it.
    const Case cases[] = {
        {"identifier in digit groups", NormalizeTaxIdentifier, "8 123 456 786", true, "8123456786"},
        {"nine digits", NormalizeTaxIdentifier, "812345678", false, "812345678"},
        {"ten digits from 7", NormalizeTaxIdentifier, "7123456786", false, "7123456786"},
        {"tax number with hyphens", NormalizeTaxNumber, "12345676-2-41", true, "12345676241"},
        {"tax number too short", NormalizeTaxNumber, "12345676-2-4", false, "12345676-2-4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The function changes its argument, so it works on a copy and the row stays constant.
        QString text = c.in;
        EXPECT_EQ(c.normalize(text), c.ok);
        EXPECT_EQ(text, c.out);
    }
}

TEST(Dates, DateFormat)
{
    // The text must be a real calendar date and not just fit a pattern: 2023 is no leap year, so
    // 29 February is refused. Month and day may have one digit, but a trailing blank is not
    // trimmed.
    RunTextCases<Uvk4XMLGenerator::TDátum>({
        {"full date", "2024-03-05", OK()},
        {"one-digit month and day", "2024-3-5", OK()},
        {"trailing blank", "2024-03-05 ", Error(SDátumHibás)},
        {"dots", "2024.03.05", Error(SDátumHibás)},
        {"month 13", "2024-13-01", Error(SDátumHibás)},
        {"29 February of a common year", "2023-02-29", Error(SDátumHibás)},
    });
}

TEST(Dates, CourtFormDateHasNoChangedMark)
{
    TTestDocument doc(dtChange);
    auto *date = doc.Build<Uvk4XMLGenerator::TDátum>(QStringLiteral("Dátum"));
    // The count is taken right after the node is built, in a change request, so an attribute added
    // on creation would show here.
    EXPECT_EQ(date->GetXMLNode().attributeCount(), 0);
}

// --- change dates ---------------------------------------------------------------

TEST(ChangeDates, ModeDecidesTheWarning)
{
    struct Case
    {
        const char *name;
        std::uint8_t mode;
        QString date;
        TStateHint want;
    };
    // cdmMissingWarns and cdmGivenWarns are mirror images: one warns about an empty date, the
    // other about a filled one. In the remaining combinations an empty date is Irrelevant and a
    // good one is OK. The last row fixes the order: 2024-13-01 is a given date in cdmGivenWarns,
    // but its format error comes before the warning of the mode.
    const Case cases[] = {
        {"no mode, no date", cdmNone, "", Irrelevant()},
        {"no mode, date", cdmNone, "2024-03-05", OK()},
        {"missing date warns", cdmMissingWarns, "", Warning(SVáltozásIdőpontjaHiányzik)},
        {"given date in mode 1", cdmMissingWarns, "2024-03-05", OK()},
        {"given date warns", cdmGivenWarns, "2024-03-05", Warning(SVáltozásIdőpontjaEllentmondhat)},
        {"missing date in mode 2", cdmGivenWarns, "", Irrelevant()},
        {"a bad date stays an error", cdmGivenWarns, "2024-13-01", Error(SDátumHibás)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        // The mode belongs to the document and is set before the field exists, so a new field must
        // pick it up by itself. The next test changes it after the fields were judged.
        SetChangeDateMode(doc.Document.get(), c.mode);
        auto *date = doc.Build<TVáltozásIdőpontja>(QStringLiteral("VáltozásIdőpontja"));
        date->SetXMLNodeText(c.date);
        EXPECT_EQ(StateOf(date), c.want);
    }
}

TEST(ChangeDates, SwitchingTheModeRevalidatesTheEntries)
{
    TTestDocument doc(dtChange);
    SetChangeDateMode(doc.Document.get(), cdmMissingWarns);
    // One entry stays without a change date and the other gets one, so the switch must turn both
    // results round in opposite directions. If only one of them were judged again, one of the last
    // two checks would fail.
    auto *undated = doc.BuildEntry<TAlrovat_03>(QStringLiteral("CégRövidNeve"));
    auto *dated = doc.BuildEntry<TAlrovat_04>(QStringLiteral("CégIdegenNeve"));
    undated->Név->SetXMLNodeText(QStringLiteral("Példa"));
    dated->Név->SetXMLNodeText(QStringLiteral("Example"));
    // An entry of this type needs its language. Without this line it would report that error and
    // never reach OK.
    dated->Nyelv->SetXMLNodeText(QStringLiteral("angol"));
    dated->VáltozásIdőpontja->SetXMLNodeText(QStringLiteral("2024-03-05"));
    EXPECT_EQ(StateOf(undated), Warning(SVáltozásIdőpontjaHiányzik));
    EXPECT_EQ(StateOf(dated), OK());

    // No field is edited from here on. The new results can come only from the change of mode,
    // which has to discard the states computed above.
    SetChangeDateMode(doc.Document.get(), cdmGivenWarns);
    EXPECT_EQ(StateOf(undated), OK());
    EXPECT_EQ(StateOf(dated), Warning(SVáltozásIdőpontjaEllentmondhat));
}

TEST(ChangeDates, ARegistrationOpenedAfterAChangeRequestHasNoChangeDateWarnings)
{
    // The document is held by a pointer so that it can be destroyed in the middle of the test.
    // changeEntry belongs to it and must not be used after the reset below.
    auto change = std::make_unique<TTestDocument>(dtChange);
    SetChangeDateMode(change->Document.get(), cdmMissingWarns);
    auto *changeEntry = change->BuildEntry<TAlrovat_03>();
    changeEntry->Név->SetXMLNodeText(QStringLiteral("Példa"));
    EXPECT_EQ(StateOf(changeEntry), Warning(SVáltozásIdőpontjaHiányzik));

    // Opened while the change request is open, and after it was closed.
    for (bool changeStillOpen : {true, false}) {
        SCOPED_TRACE(changeStillOpen ? "change request open" : "change request closed");
        if (!changeStillOpen)
            change.reset();
        TTestDocument registration(dtRegistration);
        auto *entry = registration.BuildEntry<TAlrovat_03>();
        entry->Név->SetXMLNodeText(QStringLiteral("Példa"));
        EXPECT_EQ(GetChangeDateMode(registration.Document.get()), cdmNone);
        EXPECT_EQ(StateOf(entry), OK());
    }
}

TEST(ChangeDates, AFreedDocumentTakesItsStateAlong)
{
    // The count covers more than this document, so the test compares against the value found at
    // the start and not against zero.
    const int before = CourtFormDocStateCount();
    {
        TTestDocument doc(dtChange);
        SetChangeDateMode(doc.Document.get(), cdmGivenWarns);
        doc.Build<TVáltozásIdőpontja>(QStringLiteral("VáltozásIdőpontja"));
        // Setting the mode and building a date field both concern the same document and together
        // add one state, not two.
        EXPECT_EQ(CourtFormDocStateCount(), before + 1);
    }
    EXPECT_EQ(CourtFormDocStateCount(), before);
}

// --- a person's own data ------------------------------------------------------

TEST(Személymutató, ResidenceAndTaxIdentifierRules)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        // The "needed" flags have an effect only together with their "verify" flag. The four
        // values stand in the rows in this order, and as they are all bool, the compiler cannot
        // notice two of them exchanged.
        bool verifyTaxID, taxIDNeeded, verifyBirthDate, birthDateNeeded;
        std::function<void(TSzemélymutató *)> fill;
        TStateHint want;
    };
    const auto none = [](TSzemélymutató *) {};
    // The filled person has a name and a Hungarian residence, but no tax identifier and no birth
    // date. One residence of either kind is enough, and the identifier must be of one kind:
    // Hungarian, foreign with its country, or the mark of having none. A verified but not needed
    // value that is missing warns in a change request and is silent in a registration.
    const Case cases[] = {
        {"filled person", dtRegistration, false, false, false, false, none, OK()},
        {"no residence", dtRegistration, false, false, false, false,
         [](TSzemélymutató *p) { p->Lakóhely->TagoltCím->Clear(); }, Error(SLakóhelyKötelező)},
        {"foreign residence only", dtRegistration, false, false, false, false,
         [](TSzemélymutató *p) {
             p->Lakóhely->TagoltCím->Clear();
             FillAddress(p->KülföldiLakóhely->TagoltCím, QStringLiteral("AT"), QStringLiteral("1010"),
                         QStringLiteral("Wien"), QString());
         },
         OK()},
        {"no name", dtRegistration, false, false, false, false, [](TSzemélymutató *p) { p->Név->Clear(); },
         Error(SSzemélyNeveKötelező)},
        {"identifier and mark of having none", dtRegistration, false, false, false, false,
         [](TSzemélymutató *p) {
             p->AdóazonosítóJel->SetXMLNodeText(QStringLiteral("8123456786"));
             p->NincsAdóazonosítóJel->SetXMLNodeText(QStringLiteral("true"));
         },
         Error(SAdóazonosítóEgyféle)},
        {"Hungarian and foreign identifier", dtRegistration, false, false, false, false,
         [](TSzemélymutató *p) {
             // The country alone already counts as a foreign identifier, so it conflicts with the
             // Hungarian one even though the foreign number is still empty.
             p->AdóazonosítóJel->SetXMLNodeText(QStringLiteral("8123456786"));
             p->Ország->SetXMLNodeText(QStringLiteral("AT"));
         },
         Error(SAdóazonosítóEgyféle)},
        {"foreign identifier without country", dtRegistration, false, false, false, false,
         [](TSzemélymutató *p) { p->KülföldiAdóazonosítóJel->SetXMLNodeText(QStringLiteral("AT123")); },
         Error(SKülföldiKözteherviselés)},
        {"foreign identifier with country", dtRegistration, true, true, false, false,
         [](TSzemélymutató *p) {
             // Both identifier flags are on in this row, and the foreign number with its country
             // satisfies them without a Hungarian identifier.
             p->KülföldiAdóazonosítóJel->SetXMLNodeText(QStringLiteral("AT123"));
             p->Ország->SetXMLNodeText(QStringLiteral("AT"));
         },
         OK()},
        {"identifier needed", dtRegistration, true, true, false, false, none, Error(SAdóazonosítóJelKötelező)},
        {"identifier needed but not verified", dtRegistration, false, true, false, false, none, OK()},
        {"mark of having none is enough", dtRegistration, true, true, false, false,
         [](TSzemélymutató *p) { p->NincsAdóazonosítóJel->SetXMLNodeText(QStringLiteral("true")); }, OK()},
        {"identifier of another birth date", dtRegistration, true, true, false, false,
         [](TSzemélymutató *p) {
             // The identifier codes 17 May 1980, so this birth date is one day off.
             p->AdóazonosítóJel->SetXMLNodeText(QStringLiteral("8414090001"));
             p->SzületésiIdő->SetXMLNodeText(QStringLiteral("1980-05-18"));
         },
         Error(SAdóazonosítóSzületésiIdő)},
        {"identifier of the birth date", dtRegistration, true, true, false, false,
         [](TSzemélymutató *p) {
             p->AdóazonosítóJel->SetXMLNodeText(QStringLiteral("8414090001"));
             p->SzületésiIdő->SetXMLNodeText(QStringLiteral("1980-05-17"));
         },
         OK()},
        {"birth date needed", dtRegistration, false, false, true, true, none, Error(SSzületésiIdőKötelező)},
        {"change request: identifier not needed but missing", dtChange, true, false, false, false, none,
         Warning(SAdóazonosítóHiányábanElutasíthatják)},
        {"registration: the same gives no warning", dtRegistration, true, false, false, false, none, OK()},
        {"change request: birth date not needed but missing", dtChange, false, false, true, false, none,
         Warning(SSzületésiIdőHiányábanElutasíthatják)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(c.type);
        auto *person = doc.Build<TSzemélymutató>(QStringLiteral("Személymutató"));
        person->SetVerifyTaxID(c.verifyTaxID);
        person->SetTaxIDNeeded(c.taxIDNeeded);
        person->SetVerifyBirthDate(c.verifyBirthDate);
        person->SetBirthDateNeeded(c.birthDateNeeded);
        // The person is filled before the row makes its changes. In the other order FillPerson
        // would put back the name or the residence that a row has just cleared.
        FillPerson(person);
        c.fill(person);
        EXPECT_EQ(StateOf(person), c.want);
    }
}

TEST(Személymutató, ForeignResidenceWarnsAboutHU)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TSzemélymutató>(QStringLiteral("Személymutató"));
    FillPerson(person);
    // The address is valid in itself, so the only thing left to object to is HU as the country of
    // a foreign residence. The test sets no switch for this; the person handler has to bring the
    // restriction along.
    FillAddress(person->KülföldiLakóhely->TagoltCím, QStringLiteral("HU"), QStringLiteral("1011"), Bp);
    EXPECT_EQ(StateOf(person->KülföldiLakóhely->TagoltCím->Ország), Warning(SHUNemIndokolt));
    EXPECT_EQ(StateOf(person), Warning(SHUNemIndokolt));
}

TEST(Személymutató, LoadedNoIdentifierMarkOneBecomesTrue)
{
    struct Case
    {
        const char *name;
        QString stored, want;
    };
    // Only the stored text "1" is rewritten to "true". Another value such as "2" is kept as it was
    // read.
    const Case cases[] = {{"one", "1", "true"}, {"true", "true", "true"}, {"other", "2", "2"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The text is already in the document when the handler is built. It is therefore the
        // binding to an existing node that converts the value, not an edit.
        TTestDocument doc(dtChange, QStringLiteral("<Személymutató><NincsAdóazonosítóJel>%1</NincsAdóazonosítóJel>"
                                                   "</Személymutató>")
                                        .arg(c.stored));
        auto *person = doc.Build<TSzemélymutató>(QStringLiteral("Személymutató"));
        EXPECT_EQ(TextOf(person->NincsAdóazonosítóJel), c.want);
    }
}

TEST(Személymutató, RecordKeepsTheLastAddressOfEachKind)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TSzemélymutató>(QStringLiteral("Személymutató"));
    TTSzemély in;
    in.Név = QStringLiteral("Kovács Éva");
    TCím first, second, foreign;
    first.Irsz = QStringLiteral("1011");
    first.Hely = Bp;
    second.Irsz = QStringLiteral("7838");
    second.Hely = QStringLiteral("Vajszló");
    foreign.Ország = QStringLiteral("AT");
    foreign.Hely = QStringLiteral("Wien");
    // A person has room for one address of each kind, so the second Hungarian address replaces the
    // first. The country decides the kind: "AT" sends the Vienna address to the foreign residence,
    // while the other two have no country.
    in.Címek = {first, foreign, second};
    person->SetTSzemély(in);
    EXPECT_EQ(TextOf(person->Lakóhely->TagoltCím->Hely), QStringLiteral("Vajszló"));
    EXPECT_EQ(TextOf(person->KülföldiLakóhely->TagoltCím->Hely), QStringLiteral("Wien"));
    TTSzemély out;
    person->GetTSzemély(out);
    EXPECT_EQ(out.Név, in.Név);
    // The size is asserted and not just expected, because the indexing below needs both elements.
    // The Hungarian address comes first in the result, although the foreign one stood before it in
    // the input.
    ASSERT_EQ(out.Címek.size(), 2);
    EXPECT_EQ(out.Címek[0].Hely, QStringLiteral("Vajszló"));
    EXPECT_EQ(out.Címek[1].Hely, QStringLiteral("Wien"));
}

// --- offices ------------------------------------------------------------------------

TEST(Tisztség, ExactlyOneOfficeWithItsName)
{
    struct Case
    {
        const char *name;
        QString vezető, tisztségviselő, tisztség;
        TStateHint want;
    };
    // Exactly one of the three office fields may be filled. "egyéb" has to be followed by a name,
    // and a trailing blank does not count as one. The comparison is case-sensitive, so "Egyéb" is
    // taken as an ordinary office and needs no name.
    const Case cases[] = {
        {"one office", "ügyvezető", {}, {}, OK()},
        {"two offices", "ügyvezető", {}, "tag", Error(STisztségKötelező)},
        {"other office without name", {}, "egyéb", {}, Error(SEgyébTisztségKötelező)},
        {"other office with name", {}, "egyéb: titkár", {}, OK()},
        {"other leading office without name", "egyéb ", {}, {}, Error(SEgyébVezetőTisztségKötelező)},
        {"'egyéb' is case-sensitive", "Egyéb", {}, {}, OK()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *office = doc.Build<TTisztség>(QStringLiteral("Tisztség"));
        office->VezetőTisztségviselő->SetXMLNodeText(c.vezető);
        office->Tisztségviselő->SetXMLNodeText(c.tisztségviselő);
        office->Tisztség->SetXMLNodeText(c.tisztség);
        EXPECT_EQ(StateOf(office), c.want);
    }
}

} // namespace
