// The entries of the company-form rovats N(MM): their children in schema order,
// the person-or-organisation rule, the pledge and voting-extent rules, and the
// tax-identifier and birth-date switches the court-form pages call.

#include "CourtFormTestSupport.h"

#include "courtform/model/Uvk4XMLCompanyFormEntries.h"

#include <gtest/gtest.h>

#include <functional>

using namespace courtformtest;

namespace {

using TMakeEntry = std::function<TCégformaAlrovat *(TTestDocument &)>;

// Returns a factory instead of a built entry, because each case gets its own document and that
// does not exist yet when the table is written. The pointer to T converts to TCégformaAlrovat *,
// so rows for different entry classes fit in one column.
template <class T>
TMakeEntry Entry()
{
    return [](TTestDocument &Doc) { return Doc.BuildEntry<T>(); };
}

// Compares the complete list of child names, so a missing, an extra or a swapped child fails the
// row. A change to the children of one of these entries has to be repeated in its row here.
TEST(CompanyFormEntries, ChildrenInSchemaOrder)
{
    struct Case
    {
        const char *name;
        TMakeEntry make;
        QStringList children;
    };
    const Case cases[] = {
        {"1(09) member of a limited company", Entry<TAlrovat_09_01>(),
         {"SzavazatiJogMértéke", "TermészetesSzemély", "Cégmutató", "KözösKépviselő", "Jogviszony",
          "VáltozásIdőpontja", "BizalmiVagyonkezelő", "EgyéniVállalkozóiNyilvántartásiSzám"}},
        {"2(09) pledge: amount and currency between the parties and the ban",
         Entry<TAlrovat_09_02>(),
         {"Zálogkötelezett", "Zálogjogosult", "Összeg", "Pénznem", "ÜzletrésztTerhelőTilalomTípus",
          "VáltozásIdőpontja"}},
        {"4(09) sub-pledge: no amount", Entry<TAlrovat_09_04>(),
         {"Zálogkötelezett", "Zálogjogosult", "ÜzletrésztTerhelőTilalomTípus", "VáltozásIdőpontja"}},
        {"1(07) member of an association", Entry<TAlrovat_07_01>(),
         {"CsatlakozásIdőpontja", "FelelősségKorlátozása", "TermészetesSzemély", "Cégmutató", "Jogviszony",
          "VáltozásIdőpontja", "BizalmiVagyonkezelő"}},
        {"1(11) owner of an individual company", Entry<TAlrovat_11_01>(),
         {"Személymutató", "KézbesítésiMegbízott", "EgyéniCégTagja", "EgyéniVállalkozóiNyilvántartásiSzám",
          "VáltozásIdőpontja"}},
        {"2(18) independent bailiff", Entry<TAlrovat_18_02>(),
         {"Személymutató", "SzavazatiJogTerjedelme", "SzolgálatiHely", "Jogviszony", "VáltozásIdőpontja"}},
        {"3(20) shares with their eight data", Entry<TAlrovat_20_03>(), {"RészvényAdatok", "VáltozásIdőpontja"}},
        {"5(10) shares with their four data", Entry<TAlrovat_10_05>(), {"Részvény", "VáltozásIdőpontja"}},
        {"1(21) notary member", Entry<TAlrovat_21_01>(),
         {"TermészetesSzemély", "KözjegyzőTagokAdatai", "VáltozásIdőpontja", "BizalmiVagyonkezelő"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the row's name into each failure message below, since the assertions themselves are
        // the same for every row.
        TTestDocument doc(dtRegistration);
        TCégformaAlrovat *entry = c.make(doc);
        // ASSERT rather than EXPECT, because the next lines dereference the entry. A null here
        // ends the whole test, so the later rows do not run.
        ASSERT_NE(entry, nullptr);
        // With the places made only when first asked for.
        MakeAllDeferredChildren(*doc.Document, entry->GetXMLNode());
        EXPECT_EQ(ChildNames(entry->GetXMLNode()), c.children);
    }
}

TEST(CompanyFormEntries, PersonOrOrganisation)
{
    // Says which of the two alternatives, person and organisation, gets data. Both takes part in
    // each of the two conditions in the loop, Neither in none of them.
    enum Fill { Neither, PersonOnly, FirmOnly, Both };
    struct Case
    {
        const char *name;
        TMakeEntry make;
        Fill fill;
        // True means the state must be exactly the rule's error. False only means it is not that
        // error; a different hint would still pass.
        bool ruleError;
    };
    const Case cases[] = {
        {"1(03) with only the legal relationship", Entry<TAlrovat_03_01>(), Neither, true},
        {"1(03) with a person", Entry<TAlrovat_03_01>(), PersonOnly, false},
        {"1(03) with an organisation", Entry<TAlrovat_03_01>(), FirmOnly, false},
        {"1(09) with both", Entry<TAlrovat_09_01>(), Both, true},
        {"2(22) with both", Entry<TAlrovat_22_02>(), Both, true},
        {"3(12) may hold both", Entry<TAlrovat_12_03>(), Both, false},
        {"3(17) may hold neither", Entry<TAlrovat_17_03>(), Neither, false},
    };
    const TStateHint ruleError = Error(STermészetesVagyNemTermészetes);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        TCégformaAlrovat *entry = c.make(doc);
        // Set in every row, so even a Neither entry is not blank. Jogviszony is dereferenced
        // unchecked, so an entry class added to the table must have that child.
        entry->Jogviszony->Kezdete->SetXMLNodeText(QStringLiteral("2020-01-01"));
        if (c.fill == PersonOnly || c.fill == Both)
            FillPerson(entry->TermészetesSzemély->Személymutató);
        if (c.fill == FirmOnly || c.fill == Both)
            FillFirm(entry->Cégmutató->CégAzonosító);
        // Compares two booleans, which is why the real state is printed on failure. With Both
        // filled, 1(09) must give the rule's error, while 3(12) with the same data must not.
        EXPECT_EQ(StateOf(entry) == ruleError, c.ruleError) << StateOf(entry);
    }
}

TEST(CompanyFormEntries, PledgeAmountNeedsItsCurrency)
{
    struct Case
    {
        const char *name;
        // An empty string stands for a value that was not given; it is still written to the node,
        // like the others.
        QString összeg, pénznem;
        bool error;
    };
    const Case cases[] = {
        {"amount without currency", "1000", {}, true},
        {"currency without amount", {}, "HUF", true},
        {"both", "1000", "HUF", false},
        {"neither", {}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        auto *entry = doc.BuildEntry<TAlrovat_09_02>();
        // StateOf gives a single hint for the entire entry, so both parties are filled first.
        // Otherwise a complaint about them could take the place of the one under test.
        FillPerson(entry->Zálogkötelezett->TermészetesSzemély->Személymutató);
        entry->Zálogjogosult->ZálogjogosultVagyBizományos->SetXMLNodeText(QStringLiteral("zálogjogosult"));
        FillPerson(entry->Zálogjogosult->TermészetesSzemély->Személymutató);
        entry->Összeg->SetXMLNodeText(c.összeg);
        entry->Pénznem->SetXMLNodeText(c.pénznem);
        // "1000" with no currency must give exactly this error, and so must "HUF" with no amount.
        // Both together, or neither, must not.
        EXPECT_EQ(StateOf(entry) == Error(SÖsszegPénznemEgyütt), c.error) << StateOf(entry);
    }
}

TEST(CompanyFormEntries, BailiffVotingExtentIsAnIntegerUpTo100)
{
    struct Case
    {
        // Kept as text, not as a number, so that malformed values can be tried too.
        const char *extent;
        bool error;
    };
    // 0 and 100 are the accepted ends of the range, with -1 and 101 just outside it. 100.5 is
    // refused as a fraction, and "5 0" must not be read as 50 with the space dropped.
    const Case cases[] = {{"100", false}, {"0", false}, {"101", true}, {"100.5", true}, {"-1", true}, {"5 0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extent);
        TTestDocument doc(dtChange);
        auto *entry = doc.BuildEntry<TAlrovat_18_02>();
        FillPerson(entry->Személymutató);
        entry->SzolgálatiHely->JelzőSzám->SetXMLNodeText(QStringLiteral("0101"));
        entry->SzolgálatiHely->BíróságNeve->SetXMLNodeText(QStringLiteral("Fővárosi Törvényszék"));
        FillAddress(entry->SzolgálatiHely->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
        entry->SzavazatiJogTerjedelme->SetXMLNodeText(QString::fromUtf8(c.extent));
        EXPECT_EQ(StateOf(entry) == Error(SSzavazatiJogFormátum), c.error) << StateOf(entry);
    }
}

TEST(CompanyFormEntries, BirthDateOfMembers)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        bool bound;     // a page has bound the entry (the switches ran)
        QString törölve;
        TStateHint want;
    };
    // The second and third rows differ only in bound: the same data goes from OK to an error once
    // the switches have run. The registration row expects that error without them.
    const Case cases[] = {
        {"registration: needed from the start", dtRegistration, false, "false", Error(SSzületésiIdőKötelező)},
        {"change, not yet bound", dtChange, false, "false", OK()},
        {"change, bound", dtChange, true, "false", Error(SSzületésiIdőKötelező)},
        {"change, bound, deleted: a warning only", dtChange, true, "true",
         Warning(SAdóazonosítóHiányábanElutasíthatják)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(c.type);
        auto *entry = doc.BuildEntry<TAlrovat_09_01>();
        // The data filled in here has to lack a birth date, or the rows expecting the missing-date
        // error would fail.
        FillPerson(entry->TermészetesSzemély->Személymutató);
        // Written before the switches, so that in the last row they run on an entry already marked
        // deleted.
        entry->Törölve->SetXMLNodeText(c.törölve);
        if (c.bound) {
            entry->AdjustTaxIdNeeded(false);
            // Passing false does not lift the demand for a birth date: the third row passes it and
            // still expects the error.
            entry->AdjustBirthdateNeeded(false);
        }
        // Compares the full hint, so an error in place of a warning fails even if the text
        // matches.
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

TEST(CompanyFormEntries, TaxSwitchReachesTheRightPersons)
{
    struct Case
    {
        const char *name;
        TMakeEntry make;
        // The identifiers the switch must make needed, as (entry) -> flags.
        std::function<QList<bool>(TCégformaAlrovat *)> flags;
        QList<bool> want;
    };
    // Shared by the rows whose entry holds a person and an organisation directly. The order of the
    // flags must match want: for 3(09), {true, false} means the organisation's identifier stays
    // optional.
    const auto personAndFirm = [](TCégformaAlrovat *E) {
        return QList<bool>{E->TermészetesSzemély->Személymutató->GetTaxIDNeeded(),
                           E->Cégmutató->CégAzonosító->GetTaxIDNeeded()};
    };
    const Case cases[] = {
        {"1(09): person and organisation", Entry<TAlrovat_09_01>(), personAndFirm, {true, true}},
        {"3(09): the person only", Entry<TAlrovat_09_03>(), personAndFirm, {true, false}},
        {"2(09): both parties of the pledge", Entry<TAlrovat_09_02>(),
         [](TCégformaAlrovat *E) {
             return QList<bool>{E->Zálogkötelezett->TermészetesSzemély->Személymutató->GetTaxIDNeeded(),
                                E->Zálogkötelezett->Cégmutató->CégAzonosító->GetTaxIDNeeded(),
                                E->Zálogjogosult->TermészetesSzemély->Személymutató->GetTaxIDNeeded(),
                                E->Zálogjogosult->Cégmutató->CégAzonosító->GetTaxIDNeeded()};
         },
         {true, true, true, true}},
        {"1(11): the owner and its service agent", Entry<TAlrovat_11_01>(),
         [](TCégformaAlrovat *E) {
             // Here the owner's Személymutató hangs directly on the entry, not under
             // TermészetesSzemély, so the shared lambda would not fit.
             return QList<bool>{E->Személymutató->GetTaxIDNeeded(),
                                E->KézbesítésiMegbízott->Személymutató->GetTaxIDNeeded()};
         },
         {true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        TCégformaAlrovat *entry = c.make(doc);
        entry->AdjustTaxIdNeeded(true);
        EXPECT_EQ(c.flags(entry), c.want);
        // Marked deleted, nothing is needed any more.
        entry->Törölve->SetXMLNodeText(QStringLiteral("true"));
        // The switch is run again with the same true, so the flags are read after it has seen the
        // deletion mark. Nothing here requires the mark alone to clear them.
        entry->AdjustTaxIdNeeded(true);
        // The parentheses matter: they pick the count-and-value constructor, so a want of two
        // flags gives {false, false}. Braces would be taken as a list of elements.
        EXPECT_EQ(c.flags(entry), QList<bool>(c.want.size(), false));
    }
}

TEST(CompanyFormEntries, ForeignElementAfterTheLastChild)
{
    TTestDocument doc(dtChange, QStringLiteral("<Rovat><Alrovat sorszám=\"1\"><BizalmiVagyonkezelő>nem"
                                               "</BizalmiVagyonkezelő><Idegen/></Alrovat></Rovat>"));
    // The entry is built inside the lambda so that RaisedMessage can catch what building raises.
    // The document is made outside it, so loading the XML must itself tolerate the foreign
    // element.
    EXPECT_EQ(RaisedMessage([&] { doc.BuildEntry<TAlrovat_10_01>(); }), QStringLiteral("Hibás XML elem: <Idegen>"));
}

} // namespace
