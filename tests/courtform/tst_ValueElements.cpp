// Value elements, shares, bonds and authorities.

#include "CourtFormTestSupport.h"

#include <gtest/gtest.h>

using namespace courtformtest;

namespace {

// One row: how to create the handler, the text to put in it, and the state and hint expected
// afterwards. Two tests share this layout.
struct TValueCase
{
    const char *name;
    // A factory rather than a handler, because each row gets its own document and the handler can
    // only be made once that document exists.
    std::function<TvkParentedNodeHandler *(TTestDocument &)> build;
    QString text;
    // When true, the loop calls MakeMandatory with the message "Hiányzik.", which is then the hint
    // expected for an empty text.
    bool mandatory;
    TStateHint want;
};

// Wraps the build of one value type in a callable that returns the common base pointer, so
// different value types can stand in one table. The element name Elem is arbitrary here, as the
// checks depend on the type.
template <class T>
std::function<TvkParentedNodeHandler *(TTestDocument &)> Make()
{
    return [](TTestDocument &doc) { return doc.Build<T>(QStringLiteral("Elem")); };
}

TEST(ValueElements, EachValueHasItsCheck)
{
    // The rows sit on both sides of each limit: 100 passes as a voting right while 100.5 and 101
    // fail, and nineteen digits pass while twenty fail. For currencies the severity differs too:
    // "huf" breaks the format and is an error, while "XYZ" has the right format but is unknown and
    // gives only a warning.
    const TValueCase cases[] = {
        {"currency code", Make<TPénznem>(), "HUF", false, OK()},
        {"lower-case currency", Make<TPénznem>(), "huf", false, Error(SPénznemFormátum)},
        {"currency outside ISO 4217", Make<TPénznem>(), "XYZ", false, Warning(SPénznemIsmeretlen)},
        {"mandatory currency left empty", Make<TPénznem>(), "", true, Error(QStringLiteral("Hiányzik."))},
        {"EUID of the sample", Make<TEUID>(), "HUOCCSZ.01-23-456789", false, OK()},
        {"EUID with a blank before the dot", Make<TEUID>(), "HUOC CSZ.01-23-456789", false, Error(SEUIDFormátum)},
        {"e-mail", Make<TEmailCím>(), "info@pelda.hu", false, OK()},
        {"e-mail without at sign", Make<TEmailCím>(), "info.pelda.hu", false, Error(SHibásEmail)},
        {"voting right 100", Make<TSzavazatiJogTerjedelme>(), "100", false, OK()},
        {"voting right 33.5", Make<TSzavazatiJogTerjedelme>(), "33.5", false, OK()},
        {"voting right 100.5", Make<TSzavazatiJogTerjedelme>(), "100.5", false, Error(SSzavazatiJogFormátum)},
        {"voting right 101", Make<TSzavazatiJogTerjedelme>(), "101", false, Error(SSzavazatiJogFormátum)},
        {"sole trader, nineteen digits", Make<TEgyéniVállalkozóiNyilvántartásiSzám>(), "1234567890123456789",
         false, OK()},
        {"sole trader, twenty digits", Make<TEgyéniVállalkozóiNyilvántartásiSzám>(), "12345678901234567890", false,
         Error(SEgyéniVállalkozóiSzámHibás)},
        {"sole trader with a letter", Make<TEgyéniVállalkozóiNyilvántartásiSzám>(), "12a", false,
         Error(SEgyéniVállalkozóiSzámHibás)},
    };
    for (const TValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        TvkParentedNodeHandler *handler = c.build(doc);
        // The requirement is set before the text, so the state read below already takes it into
        // account.
        if (c.mandatory)
            handler->MakeMandatory(QStringLiteral("Hiányzik."));
        handler->SetXMLNodeText(c.text);
        // State and hint are compared together, so a right severity with the wrong message still
        // fails.
        EXPECT_EQ(StateOf(handler), c.want);
    }
}

// Besides the state, an error of these two types must come with an error source, both for a wrong
// format and for a missing mandatory value.
TEST(ValueElements, CurrencyAndEUIDErrorsBelongOnTheirOwnControl)
{
    const TValueCase cases[] = {
        {"currency format", Make<TPénznem>(), "huf", false, Error(SPénznemFormátum)},
        {"mandatory currency left empty", Make<TPénznem>(), "", true, Error(QStringLiteral("Hiányzik."))},
        {"EUID format", Make<TEUID>(), "HU", false, Error(SEUIDFormátum)},
        {"mandatory EUID left empty", Make<TEUID>(), "", true, Error(QStringLiteral("Hiányzik."))},
    };
    for (const TValueCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        TvkParentedNodeHandler *handler = c.build(doc);
        if (c.mandatory)
            handler->MakeMandatory(QStringLiteral("Hiányzik."));
        handler->SetXMLNodeText(c.text);
        EXPECT_EQ(StateOf(handler), c.want);
        // Asks only that a source is given; which control it is does not enter the comparison.
        EXPECT_TRUE(handler->GetErrorSource());
    }
}

// --- shares and bonds ---------------------------------------------------------

const QStringList CShareOrder = {"Részvényfajta", "Részvényosztály", "Sorozatszám", "Darab",
                                 "Névérték",      "Pénznem",         "Szövegesen",  "Név"};

// Building must leave the children in the fixed order whatever the input held. The loaded case has
// six of the eight children, with Név first and Részvényfajta last, so Build has to add
// Részvényosztály and Sorozatszám and also move the others into place.
TEST(Részvény, ChildrenInSchemaOrder)
{
    struct Case
    {
        const char *name;
        QString content;
    };
    const Case cases[] = {
        {"new share", QString()},
        {"loaded with the name before the count",
         "<RészvényAdatok><Név>A</Név><Darab>1</Darab><Névérték>2</Névérték><Pénznem>HUF</Pénznem>"
         "<Szövegesen>x</Szövegesen><Részvényfajta>törzs</Részvényfajta></RészvényAdatok>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration, c.content);
        auto *share = doc.Build<TRészvényX>(QStringLiteral("RészvényAdatok"));
        EXPECT_EQ(ChildNames(share->GetXMLNode()), CShareOrder);
    }
    // The plain share type has just four of these children, in the same relative order, without
    // kind, class, serial number or name.
    TTestDocument doc(dtRegistration);
    auto *share = doc.Build<TRészvény>(QStringLiteral("Részvény"));
    EXPECT_EQ(ChildNames(share->GetXMLNode()),
              QStringList({"Darab", "Névérték", "Pénznem", "Szövegesen"}));
}

// Takes one required value away at a time and expects the message for that value from the parent
// handler. Részvényosztály, Sorozatszám and Név are left empty even in the "all data" row, which
// shows that a share is valid without them.
TEST(Részvény, SharesAndBondsNeedAllTheirData)
{
    struct Case
    {
        const char *name;
        // Empty braces give an empty string, which stands for a value not filled in.
        QString fajta, darab, névérték, pénznem, szövegesen;
        TStateHint want;
    };
    // Each failing row has exactly one thing wrong, so the hint can be compared with a single
    // message. With "Ft" the currency is present but malformed, and the share then reports the
    // format message of its child instead of SRészvényPénznemKötelező.
    const Case cases[] = {
        {"all data", "törzsrészvény", "10", "1000", "HUF", "tízezer forint", OK()},
        {"no kind", {}, "10", "1000", "HUF", "tízezer forint", Error(SRészvényfajtaKötelező)},
        {"no count", "törzsrészvény", {}, "1000", "HUF", "tízezer forint", Error(SRészvényDarabKötelező)},
        {"no nominal value", "törzsrészvény", "10", {}, "HUF", "tízezer forint", Error(SRészvényNévértékKötelező)},
        {"no currency", "törzsrészvény", "10", "1000", {}, "tízezer forint", Error(SRészvényPénznemKötelező)},
        {"bad currency", "törzsrészvény", "10", "1000", "Ft", "tízezer forint", Error(SPénznemFormátum)},
        {"no words", "törzsrészvény", "10", "1000", "HUF", {}, Error(SRészvénySzövegesenKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *share = doc.Build<TRészvényX>(QStringLiteral("RészvényAdatok"));
        share->Részvényfajta->SetXMLNodeText(c.fajta);
        share->Darab->SetXMLNodeText(c.darab);
        share->Névérték->SetXMLNodeText(c.névérték);
        share->Pénznem->SetXMLNodeText(c.pénznem);
        share->Szövegesen->SetXMLNodeText(c.szövegesen);
        EXPECT_EQ(StateOf(share), c.want);
    }
    // The layout is shared with the shares, but a bond has no kind to set here, so that column
    // stays empty and the loop does not use it.
    const Case bondCases[] = {
        {"all data", {}, "5", "100", "EUR", "ötszáz euró", OK()},
        {"no count", {}, {}, "100", "EUR", "ötszáz euró", Error(SKötvényDarabKötelező)},
        {"no nominal value", {}, "5", {}, "EUR", "ötszáz euró", Error(SKötvényNévértékKötelező)},
        {"no currency", {}, "5", "100", {}, "ötszáz euró", Error(SKötvényPénznemKötelező)},
        {"no words", {}, "5", "100", "EUR", {}, Error(SKötvénySzövegesenKötelező)},
    };
    for (const Case &c : bondCases) {
        // The prefix is needed because row names such as "no count" occur in both tables.
        SCOPED_TRACE(std::string("bond: ") + c.name);
        TTestDocument doc(dtRegistration);
        auto *bond = doc.Build<TKötvény>(QStringLiteral("Kötvény"));
        bond->Darab->SetXMLNodeText(c.darab);
        bond->Névérték->SetXMLNodeText(c.névérték);
        bond->Pénznem->SetXMLNodeText(c.pénznem);
        bond->Szövegesen->SetXMLNodeText(c.szövegesen);
        EXPECT_EQ(StateOf(bond), c.want);
    }
}

// --- authorities ----------------------------------------------------------------

TEST(Authorities, ServicePlaceAndNotaryMemberNeedTheirData)
{
    struct Case
    {
        const char *name;
        QString jelzőszám, bíróság;
        bool address;
        TStateHint want;
    };
    // A malformed index number and a missing one have different messages: "Vh. 1" fails for its
    // blank, an empty value for being absent.
    const Case cases[] = {
        {"all data", "Vh.1", "Fővárosi Törvényszék", true, OK()},
        {"index number with a blank", "Vh. 1", "Fővárosi Törvényszék", true, Error(SJelzőszámHibás)},
        {"no index number", {}, "Fővárosi Törvényszék", true, Error(SBíróságJelzőszámKötelező)},
        {"no court", "Vh.1", {}, true, Error(SBíróságNeveKötelező)},
        {"no address", "Vh.1", "Fővárosi Törvényszék", false, Error(SBíróságCímeKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *place = doc.Build<TSzolgálatiHely>(QStringLiteral("SzolgálatiHely"));
        place->JelzőSzám->SetXMLNodeText(c.jelzőszám);
        place->BíróságNeve->SetXMLNodeText(c.bíróság);
        // Skipping this leaves the address as Build made it, which must count as missing.
        if (c.address)
            FillAddress(place->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
        EXPECT_EQ(StateOf(place), c.want);
    }

    // The address is filled first so that the voting right is the only thing still missing.
    // Setting it to 50 must then turn the same handler from error to OK, without building it
    // again.
    TTestDocument doc(dtRegistration);
    auto *member = doc.Build<TKözjegyzőTagokAdatai>(QStringLiteral("KözjegyzőTagokAdatai"));
    FillAddress(member->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
    EXPECT_EQ(StateOf(member), Error(SSzavazatiJogKötelező));
    member->SzavazatiJogTerjedelme->SetXMLNodeText(QStringLiteral("50"));
    EXPECT_EQ(StateOf(member), OK());
}

} // namespace
