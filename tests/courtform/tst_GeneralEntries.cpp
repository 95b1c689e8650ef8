// The entries of the general-data rovats: their own rules, the tax and
// birth-date switches of rovat 13 to 15, the switching mandatory fields of
// rovats 22 and 64, and the per-document flags of capital decrease and conflicts.

#include "CourtFormTestSupport.h"

#include "framework/model/Uvk4TEAORList.h"

#include <gtest/gtest.h>

using namespace courtformtest;

namespace {

// Both constants carry the same company number, with hyphens inside the EUID and as ten plain
// digits in the registration number. Both are valid, so an error in a row comes from their
// combination and not from their format.
const QString CEUID = QStringLiteral("HUOCCSZ.01-09-123456");
const QString CRegNo = QStringLiteral("0109123456");

TEST(Rovat01, CompanyFormMustBeNamed)
{
    TTestDocument doc(dtRegistration);
    // The rovat is built with a null entry class, so it has no entries to list. Its content is the
    // company form field, which is why its state depends on that field.
    auto *rovat = doc.Build<TRovat_01>(QStringLiteral("Cégforma"), TAlrovatClass(nullptr), QStringLiteral("1"),
                                       QStringLiteral("A választott cégforma"), true);
    EXPECT_TRUE(rovat->GetAlrovatok().isEmpty());
    // The same gap is reported with two messages: the rovat says that it is mandatory, while the
    // field says that the name is missing. Filling in the field settles both.
    EXPECT_EQ(StateOf(rovat), Error(SRovatMandatory));
    EXPECT_EQ(StateOf(rovat->CégformaMegnevezés), Error(SMegnevezésKötelező));
    rovat->CégformaMegnevezés->SetXMLNodeText(QStringLiteral("Korlátolt felelősségű társaság"));
    EXPECT_EQ(StateOf(rovat), OK());
}

TEST(Rovat02, StateOwnedNameNeedsTheGovernmentDecision)
{
    struct Case
    {
        const char *name;
        QString név, határozat;
        TStateHint want;
    };
    // The words are found in any letter case, which includes the accented capital in "ÁLLAMI". A
    // decision number made of blanks counts as missing. The result is a warning and not an error.
    const Case cases[] = {
        {"plain name", "Példa Kft.", {}, OK()},
        {"'nemzeti' in capitals", "Magyar NEMZETI Kft.", {}, Warning(SÁllamiNemzeti)},
        {"'állami' with accented capital", "ÁLLAMI Példa Zrt.", {}, Warning(SÁllamiNemzeti)},
        {"decision number of blanks only", "Nemzeti Kft.", "   ", Warning(SÁllamiNemzeti)},
        {"with a decision number", "Nemzeti Kft.", "1234/2024.", OK()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *entry = doc.BuildEntry<TAlrovat_02>();
        entry->Név->SetXMLNodeText(c.név);
        entry->KormányhatározatSzáma->SetXMLNodeText(c.határozat);
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

TEST(Rovat09, ActivityCodeAndDescription)
{
    // The description is taken from the list itself, so the row that expects a match follows the
    // wording of the list and does not depend on a copied text.
    const QString programming = TTEAORList::TextFromTEAOR(QStringLiteral("6210"));
    // With an empty description the rows below would no longer test a match, so the test stops
    // here if the code is not in the list.
    ASSERT_FALSE(programming.isEmpty());
    struct Case
    {
        const char *name;
        QString code, description;
        TStateHint want;
    };
    // A blank at the end of the description is looked at first: "0000" with "Valami " gives that
    // warning, although the code by itself would be an error. Next comes the code, where four
    // blanks mean that it is missing and a two-digit division is not detailed enough. A
    // description that does not match a known code only warns.
    const Case cases[] = {
        {"code with its description", "6210", programming, OK()},
        {"description ending in a blank", "6210", programming + " ", Warning(STevékenységSzóköz)},
        {"the blank is reported before a wrong code", "0000", "Valami ", Warning(STevékenységSzóköz)},
        {"known code, unknown description", "6210", "Programozás", Warning(STevékenységIsmeretlen)},
        {"code missing from the list", "0000", programming, Error(SHibásTEÁOR)},
        {"two-digit division", "62", programming, Error(SHibásTEÁOR)},
        {"code left at its blanks", "    ", programming, Error(STEÁORKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *entry = doc.BuildEntry<TAlrovat_09>();
        entry->TEÁOR25->SetXMLNodeText(c.code);
        entry->TevékenységiKörMegnevezés->SetXMLNodeText(c.description);
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

TEST(Rovat11, ChangeDateWhileTheCapitalDecreases)
{
    struct Case
    {
        const char *name;
        bool decrease;
        QString date;
        TStateHint want;
    };
    // Only a decrease together with a given date warns. No change-date mode is set in this test,
    // so a given date by itself stays OK, as the last row shows.
    const Case cases[] = {
        {"decrease with change date", true, "2024-03-05", Warning(STőkeleszállításIdőpont)},
        {"decrease without change date", true, "", OK()},
        {"increase with change date", false, "2024-03-05", OK()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Two change requests are open at once and receive the same entry data. A flag kept in one
        // shared place would make the second one warn as well.
        TTestDocument change(dtChange);
        TTestDocument other(dtChange);
        // The flag is set in the document's state before the entry is built, so the entry meets it
        // at its first judgement.
        CourtFormDocState(change.Document.get())->CapitalDecrease = c.decrease;
        for (TTestDocument *doc : {&change, &other}) {
            auto *entry = doc->BuildEntry<TAlrovat_11>();
            entry->Összeg->SetXMLNodeText(QStringLiteral("3000000"));
            entry->Pénznem->SetXMLNodeText(QStringLiteral("HUF"));
            entry->VáltozásIdőpontja->SetXMLNodeText(c.date);
            // The flag is the change request's own: another request does not see it.
            EXPECT_EQ(StateOf(entry), doc == &change ? c.want : OK());
        }
    }
}

// --- persons of rovat 13 to 15 ----------------------------------------------------

void FillRepresentative(TAlrovat_13 *Entry)
{
    // The entry gets what it needs apart from the tax identifier and the birth date, which stay
    // empty for the tests to set. One office field is filled, since a second one would be an error
    // of its own.
    Entry->KépviseletMódja->SetXMLNodeText(QStringLiteral("önálló"));
    Entry->Tisztség->VezetőTisztségviselő->SetXMLNodeText(QStringLiteral("ügyvezető"));
    FillPerson(Entry->TermészetesSzemély->Személymutató);
}

TEST(Rovat13, RegistrationNeedsTheBirthDate)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        QString birthDate;
        TStateHint want;
    };
    // The Adjust methods are not called here, so the rows show the requirements a new entry starts
    // with. A registration demands the birth date but not the tax identifier. A change request
    // without either reports the identifier and only warns.
    const Case cases[] = {
        {"registration without birth date", dtRegistration, "", Error(SSzületésiIdőKötelező)},
        {"registration with birth date", dtRegistration, "1980-05-17", OK()},
        {"change request without birth date", dtChange, "", Warning(SAdóazonosítóHiányábanElutasíthatják)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(c.type);
        auto *entry = doc.BuildEntry<TAlrovat_13>();
        FillRepresentative(entry);
        // The date is written after the helper has filled the person, so an empty text in a row
        // really means no birth date.
        entry->TermészetesSzemély->Személymutató->SzületésiIdő->SetXMLNodeText(c.birthDate);
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

TEST(Rovat13, DeletedMarkSwitchesTheTaxAndBirthDateRequirements)
{
    struct Case
    {
        const char *name;
        QString törölve, taxId, birthDate;
        // When true, an organisation is filled in beside the person. Its tax number is left out,
        // which is what the two rows with true are about.
        bool firm;
        TStateHint want;
    };
    // The rows mostly come in pairs that differ only in the deleted mark: what is an error on a
    // live entry becomes a warning on a deleted one. The values are checked against each other
    // too: 8414090001 codes 17 May 1980, so 18 May is an error. In the organisation rows the
    // person's data are complete and consistent, which leaves the tax number as the only gap.
    const Case cases[] = {
        {"tax identifier needed", "false", "", "1980-05-17", false, Error(SAdóazonosítóJelKötelező)},
        {"deleted: its absence only warns", "true", "", "1980-05-17", false,
         Warning(SAdóazonosítóHiányábanElutasíthatják)},
        {"birth date needed", "false", "8414090001", "", false, Error(SSzületésiIdőKötelező)},
        {"deleted: missing birth date only warns", "true", "8414090001", "", false,
         Warning(SSzületésiIdőHiányábanElutasíthatják)},
        {"identifier of the birth date", "false", "8414090001", "1980-05-17", false, OK()},
        {"identifier of another birth date", "false", "8414090001", "1980-05-18", false,
         Error(SAdóazonosítóSzületésiIdő)},
        {"organisation needs its tax number", "false", "8414090001", "1980-05-17", true, Error(SAdószámKötelező)},
        {"deleted organisation only warns", "true", "8414090001", "1980-05-17", true,
         Warning(SAdószámHiányábanElutasíthatják)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        auto *entry = doc.BuildEntry<TAlrovat_13>();
        FillRepresentative(entry);
        TSzemélymutató *person = entry->TermészetesSzemély->Személymutató;
        person->AdóazonosítóJel->SetXMLNodeText(c.taxId);
        person->SzületésiIdő->SetXMLNodeText(c.birthDate);
        if (c.firm)
            FillFirm(entry->Cégmutató->CégAzonosító);
        // The page binds the entry and shows its state; then the user changes
        // the "Törölve:" box, and the entry must be judged again.
        entry->AdjustTaxIdNeeded(false);
        entry->AdjustBirthdateNeeded(false);
        // The result is dropped on purpose. The call makes the entry compute a state before the
        // mark is written, so a state kept from here would fail the check at the end.
        entry->GetState();
        entry->Törölve->SetXMLNodeText(c.törölve);
        // The argument is the same in each row. Whether a gap ends as an error or as a warning
        // therefore depends on the mark written just before and not on these calls.
        entry->AdjustTaxIdNeeded(true);
        entry->AdjustBirthdateNeeded(true);
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

TEST(Rovat14And15, TaxIdentifierOfAuditorsAndSupervisors)
{
    struct Case
    {
        const char *name;
        bool auditor;
        QString törölve;
        TStateHint want;
    };
    const Case cases[] = {
        {"auditor", true, "false", Error(SAdóazonosítóJelKötelező)},
        {"deleted auditor", true, "true", Warning(SAdóazonosítóHiányábanElutasíthatják)},
        {"supervisor", false, "false", Error(SAdóazonosítóJelKötelező)},
        {"deleted supervisor", false, "true", Warning(SAdóazonosítóHiányábanElutasíthatják)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        // The branches fill the entry through its concrete type and then leave it in a base
        // pointer, so one check serves both kinds. The document owns the entry.
        TAlrovat *entry = nullptr;
        if (c.auditor) {
            auto *auditor = doc.BuildEntry<TAlrovat_14>();
            // The person has neither a tax identifier nor a birth date here, yet the expected
            // messages speak only of the identifier.
            FillPerson(auditor->TermészetesSzemély->Személymutató);
            auditor->Törölve->SetXMLNodeText(c.törölve);
            auditor->AdjustTaxIdNeeded(true);
            entry = auditor;
        } else {
            auto *supervisor = doc.BuildEntry<TAlrovat_15>();
            FillPerson(supervisor->TermészetesSzemély->Személymutató);
            supervisor->Törölve->SetXMLNodeText(c.törölve);
            supervisor->AdjustTaxIdNeeded(true);
            entry = supervisor;
        }
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

// --- predecessors and successors ------------------------------------------------------

TEST(Rovat16And63, EUIDAndForeignRegisterRules)
{
    struct Case
    {
        const char *name;
        QString euid, nincsEUID, külföldiSzám, külföldiHatóság;
        // The same input is given to both kinds of entry, and each has its own expected result,
        // because their rules differ in one row.
        TStateHint want16, want63;
    };
    // Exactly one of the EUID and the mark of having none must be present: both together and
    // neither give the same error. A foreign register number needs its authority in rovat 63.
    // Rovat 16 gets only the first two values, so it stays OK in that row.
    const Case cases[] = {
        {"EUID", CEUID, {}, {}, {}, OK(), OK()},
        {"mark of having none", {}, "true", {}, {}, OK(), OK()},
        {"both", CEUID, "true", {}, {}, Error(SEUIDKötelező), Error(SEUIDKötelező)},
        {"neither", {}, {}, {}, {}, Error(SEUIDKötelező), Error(SEUIDKötelező)},
        {"foreign number without authority", CEUID, {}, "HRB 1", {}, OK(), Error(SKülföldiNyilvántartásEgyütt)},
        {"foreign number with authority", CEUID, {}, "HRB 1", "Amtsgericht", OK(), OK()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        auto *entry16 = doc.BuildEntry<TAlrovat_16>(QStringLiteral("Jogelőd"));
        // The type of succession, the name and the address are filled in for each row, so the only
        // thing left to object to is the EUID rule.
        entry16->JogutódlásTípus->SetXMLNodeText(QStringLiteral("beolvadás"));
        entry16->Cégjegyzékszám->SetXMLNodeText(CRegNo);
        entry16->EUID->SetXMLNodeText(c.euid);
        entry16->NincsEUID->SetXMLNodeText(c.nincsEUID);
        entry16->JogelődElnevezése->SetXMLNodeText(QStringLiteral("Régi Kft."));
        FillAddress(entry16->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
        EXPECT_EQ(StateOf(entry16), c.want16);

        auto *entry63 = doc.BuildEntry<TAlrovat_63>(QStringLiteral("TőkeegyesítőJogelőd"));
        entry63->TőkeegyesítőJogutódlásTípus->SetXMLNodeText(QStringLiteral("egyesülés"));
        entry63->EUID->SetXMLNodeText(c.euid);
        entry63->NincsEUID->SetXMLNodeText(c.nincsEUID);
        entry63->KülföldiNyilvántartásiSzám->SetXMLNodeText(c.külföldiSzám);
        entry63->KülföldiNyilvántartóHatóságNeve->SetXMLNodeText(c.külföldiHatóság);
        entry63->TársaságElnevezése->SetXMLNodeText(QStringLiteral("Example GmbH"));
        // The public-space type is passed as empty, which a German address may leave out.
        FillAddress(entry63->TagoltCím, QStringLiteral("DE"), QStringLiteral("10115"), QStringLiteral("Berlin"),
                    QString());
        entry63->TársaságiForma->SetXMLNodeText(QStringLiteral("GmbH"));
        EXPECT_EQ(StateOf(entry63), c.want63);
    }
}

TEST(Rovat22, RegistrationNumberNeededExactlyWithAnEUID)
{
    struct Case
    {
        const char *name;
        QString euid, nincsEUID, cégjegyzékszám;
        // The expected mandatory flag is kept apart from the state because the two can differ: a
        // number without an EUID is an error, although the number itself is not mandatory.
        bool mandatory;
        TStateHint want;
    };
    // Either the EUID or the mark makes the registration number mandatory. In the other direction,
    // a number needs exactly one of the two. The last row has all three filled: the number is
    // mandatory and present, and the error is about EUID and mark together.
    const Case cases[] = {
        {"nothing of the three", {}, {}, {}, false, OK()},
        {"EUID without number", CEUID, {}, {}, true, Error(SCégjegyzékszámKötelező)},
        {"mark without number", {}, "true", {}, true, Error(SCégjegyzékszámKötelező)},
        {"EUID with number", CEUID, {}, CRegNo, true, OK()},
        {"number without EUID", {}, {}, CRegNo, false, Error(SEUIDKötelező)},
        {"number with EUID and mark", CEUID, "true", CRegNo, true, Error(SEUIDKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        auto *entry = doc.BuildEntry<TAlrovat_22>(QStringLiteral("Jogutód"));
        entry->JogutódlásTípus->SetXMLNodeText(QStringLiteral("beolvadás"));
        entry->JogutódElnevezése->SetXMLNodeText(QStringLiteral("Új Kft."));
        FillAddress(entry->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
        // The entry is valid and has been judged once before the three fields are edited. A
        // mandatory flag or a state kept from this moment would be exposed by the checks below.
        EXPECT_EQ(StateOf(entry), OK());
        entry->EUID->SetXMLNodeText(c.euid);
        entry->NincsEUID->SetXMLNodeText(c.nincsEUID);
        entry->Cégjegyzékszám->SetXMLNodeText(c.cégjegyzékszám);
        // The first computation after the edit already tells.
        EXPECT_EQ(StateOf(entry), c.want);
        // The flag is read after the state, at a point where the computation has settled it.
        EXPECT_EQ(entry->Cégjegyzékszám->GetMandatory(), c.mandatory);
    }

    // The second part goes the other way: the requirement has to disappear again when its reason
    // is removed.
    TTestDocument doc(dtChange);
    auto *entry = doc.BuildEntry<TAlrovat_22>(QStringLiteral("Jogutód"));
    entry->JogutódlásTípus->SetXMLNodeText(QStringLiteral("beolvadás"));
    entry->JogutódElnevezése->SetXMLNodeText(QStringLiteral("Új Kft."));
    FillAddress(entry->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
    entry->EUID->SetXMLNodeText(CEUID);
    EXPECT_EQ(StateOf(entry), Error(SCégjegyzékszámKötelező));
    // With the EUID cleared, none of the three fields is filled, which is the valid starting
    // position.
    entry->EUID->Clear();
    EXPECT_EQ(StateOf(entry), OK());
    EXPECT_FALSE(entry->Cégjegyzékszám->GetMandatory());
    // The message has to go along with the flag. A text left behind would belong to a requirement
    // that no longer exists.
    EXPECT_EQ(entry->Cégjegyzékszám->GetMandatoryMessage(), QString());
}

TEST(Rovat64, RegistrationDataNeededWithAnyOfThem)
{
    struct Case
    {
        const char *name;
        QString euid, nincsEUID, külföldiSzám, külföldiHatóság, cégjegyzékszám;
        bool mandatory;
        TStateHint want;
    };
    // Any one of these fields makes the registration number, the foreign number and the authority
    // mandatory together. With the mark alone, the missing registration number is reported first.
    // With a foreign number and a registration number, what remains is the authority. The last row
    // is complete, but it has both an EUID and the mark, which exclude each other.
    const Case cases[] = {
        {"none of them", {}, {}, {}, {}, {}, false, OK()},
        {"mark of no EUID alone", {}, "true", {}, {}, {}, true, Error(SCégjegyzékszámKötelező)},
        {"foreign number alone", {}, {}, "HRB 1", {}, CRegNo, true, Error(SKülföldiHatóságKötelező)},
        {"all registration data", CEUID, {}, "HRB 1", "Amtsgericht", CRegNo, true, OK()},
        {"EUID and mark", CEUID, "true", "HRB 1", "Amtsgericht", CRegNo, true, Error(SEUIDKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        auto *entry = doc.BuildEntry<TAlrovat_64>(QStringLiteral("TőkeegyesítőJogutód"));
        entry->TőkeegyesítőJogutódlásTípus->SetXMLNodeText(QStringLiteral("egyesülés"));
        entry->TársaságElnevezése->SetXMLNodeText(QStringLiteral("Example GmbH"));
        FillAddress(entry->TagoltCím, QStringLiteral("DE"), QStringLiteral("10115"), QStringLiteral("Berlin"),
                    QString());
        entry->TársaságiForma->SetXMLNodeText(QStringLiteral("GmbH"));
        // The entry is valid while the registration data are empty, so these data are optional as
        // a group. This check also has a state computed before the edits.
        EXPECT_EQ(StateOf(entry), OK());
        entry->EUID->SetXMLNodeText(c.euid);
        entry->NincsEUID->SetXMLNodeText(c.nincsEUID);
        entry->KülföldiNyilvántartásiSzám->SetXMLNodeText(c.külföldiSzám);
        entry->KülföldiNyilvántartóHatóságNeve->SetXMLNodeText(c.külföldiHatóság);
        entry->Cégjegyzékszám->SetXMLNodeText(c.cégjegyzékszám);
        EXPECT_EQ(StateOf(entry), c.want);
        // A braced list in a range-for needs elements of one type, so the first pointer is cast to
        // the common base. The flag has to agree on all three fields, including those that already
        // have a value.
        for (TvkParentedNodeHandler *field :
             {static_cast<TvkParentedNodeHandler *>(entry->Cégjegyzékszám), entry->KülföldiNyilvántartásiSzám,
              entry->KülföldiNyilvántartóHatóságNeve})
            EXPECT_EQ(field->GetMandatory(), c.mandatory) << field->GetXMLNode().localName().toStdString();
    }
}

TEST(Conflicts, FlagsOfOneRequestMakeItsFilledEntriesWarn)
{
    struct Case
    {
        const char *name;
        // A pointer to member names the flag of a row, so the loop can set any of the four without
        // a branch.
        bool TCourtFormDocState::*flag;
        // The builders return a base pointer and fill the entry completely. Without the flag there
        // is nothing to report, and the expected warning can come only from the conflict.
        std::function<TAlrovat *(TTestDocument &)> build;
        const char16_t *message;
    };
    // The return type is written out because the body returns a pointer to the derived entry,
    // while the table needs the base type.
    const auto rovat16 = [](TTestDocument &doc) -> TAlrovat * {
        auto *e = doc.BuildEntry<TAlrovat_16>();
        e->JogutódlásTípus->SetXMLNodeText(QStringLiteral("beolvadás"));
        e->Cégjegyzékszám->SetXMLNodeText(CRegNo);
        e->EUID->SetXMLNodeText(CEUID);
        e->JogelődElnevezése->SetXMLNodeText(QStringLiteral("Régi Kft."));
        FillAddress(e->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
        return e;
    };
    const auto rovat22 = [](TTestDocument &doc) -> TAlrovat * {
        auto *e = doc.BuildEntry<TAlrovat_22>();
        e->JogutódlásTípus->SetXMLNodeText(QStringLiteral("beolvadás"));
        e->JogutódElnevezése->SetXMLNodeText(QStringLiteral("Új Kft."));
        FillAddress(e->TagoltCím, QString(), QStringLiteral("1011"), QStringLiteral("Budapest"));
        return e;
    };
    // Rovats 63 and 64 have these fields under the same names, so a generic lambda fills either
    // one without a shared base class.
    const auto crossBorder = [](auto *e) {
        e->TőkeegyesítőJogutódlásTípus->SetXMLNodeText(QStringLiteral("egyesülés"));
        // The mark stands in for the EUID. In rovat 64 it makes the registration number and both
        // foreign register fields mandatory, which is why the next three lines fill them.
        e->NincsEUID->SetXMLNodeText(QStringLiteral("true"));
        e->Cégjegyzékszám->SetXMLNodeText(CRegNo);
        e->KülföldiNyilvántartásiSzám->SetXMLNodeText(QStringLiteral("HRB 1"));
        e->KülföldiNyilvántartóHatóságNeve->SetXMLNodeText(QStringLiteral("Amtsgericht"));
        e->TársaságElnevezése->SetXMLNodeText(QStringLiteral("Example GmbH"));
        FillAddress(e->TagoltCím, QStringLiteral("DE"), QStringLiteral("10115"), QStringLiteral("Berlin"), QString());
        e->TársaságiForma->SetXMLNodeText(QStringLiteral("GmbH"));
        return e;
    };
    // Rovats 16 and 63 share the message about predecessors, 22 and 64 the one about successors,
    // but each has a flag of its own. Two rows hold crossBorder by reference, so it has to stay
    // alive as long as the table is used.
    const Case cases[] = {
        {"rovat 16", &TCourtFormDocState::PredecessorConflict16, rovat16, SJogelődÜtközés},
        {"rovat 63", &TCourtFormDocState::PredecessorConflict63,
         [&](TTestDocument &doc) -> TAlrovat * { return crossBorder(doc.BuildEntry<TAlrovat_63>()); },
         SJogelődÜtközés},
        {"rovat 22", &TCourtFormDocState::SuccessorConflict22, rovat22, SJogutódÜtközés},
        {"rovat 64", &TCourtFormDocState::SuccessorConflict64,
         [&](TTestDocument &doc) -> TAlrovat * { return crossBorder(doc.BuildEntry<TAlrovat_64>()); },
         SJogutódÜtközés},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument conflicting(dtChange);
        TTestDocument other(dtChange);
        // The flag is raised in one of the two documents before its entry exists. The other
        // document gets the same entry and must stay OK, which would fail if the flags were
        // shared.
        CourtFormDocState(conflicting.Document.get())->*c.flag = true;
        EXPECT_EQ(StateOf(c.build(conflicting)), Warning(c.message));
        EXPECT_EQ(StateOf(c.build(other)), OK());
    }
}

// --- electronic contacts ------------------------------------------------------------

TEST(Rovat45, SimplifiedProcedureDeliveryAddressAndWebPage)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        QString szerződésminta, honlap, elektronikus, email, törölve;
        TStateHint want;
    };
    // In a registration, choosing the simplified procedure forbids the e-mail address. The
    // delivery address is mandatory in both document types, unless the entry is marked as deleted.
    // A web page with the FTP scheme or with a user name in it is a format error, while the ".de"
    // domain only warns. An https address with a path is accepted.
    const Case cases[] = {
        {"registration, simplified, with e-mail", dtRegistration, "igen", {}, "kezbesites@pelda.hu", "info@pelda.hu",
         {}, Error(SEmailEgyszerűsített)},
        {"registration, not simplified, with e-mail", dtRegistration, "nem", {}, "kezbesites@pelda.hu",
         "info@pelda.hu", {}, OK()},
        {"registration without delivery address", dtRegistration, "nem", {}, {}, "info@pelda.hu", {},
         Error(SElektronikusCímKötelező)},
        {"change request without delivery address", dtChange, {}, "www.pelda.hu", {}, {}, {},
         Error(SElektronikusCímKötelező)},
        {"deleted entry without delivery address", dtChange, {}, "www.pelda.hu", {}, {}, "true", OK()},
        {"web page with the FTP scheme", dtChange, {}, "ftp://pelda.hu", "kezbesites@pelda.hu", {}, {},
         Error(SHonlapFormátum)},
        {"web page with a user", dtChange, {}, "http://user@pelda.hu", "kezbesites@pelda.hu", {}, {},
         Error(SHonlapFormátum)},
        {"unusual top-level domain", dtChange, {}, "http://pelda.de", "kezbesites@pelda.hu", {}, {},
         Warning(SHonlapSzokatlan)},
        {"usual web page", dtChange, {}, "https://www.pelda.hu/kapcsolat", "kezbesites@pelda.hu", {}, {}, OK()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(c.type);
        // The choice lies outside the entry, in a node of its own, and a plain handler is enough
        // to hold it.
        auto *choice = doc.Build<TvkParentedNodeHandler>(QStringLiteral("Szerződésminta"));
        auto *entry = doc.BuildEntry<TAlrovat_45>();
        choice->SetXMLNodeText(c.szerződésminta);
        // The entry is handed the choice by this call, so the call has to come after the text is
        // written. Called earlier, it would pass on a choice that is still empty.
        entry->OnSimplifiedChange(choice);
        entry->Honlap->SetXMLNodeText(c.honlap);
        entry->ElektronikusKézbesítésiCím->SetXMLNodeText(c.elektronikus);
        entry->EMail->SetXMLNodeText(c.email);
        // The mark is written only where a row gives one, so the other rows keep the field as it
        // was created.
        if (!c.törölve.isEmpty())
            entry->Törölve->SetXMLNodeText(c.törölve);
        EXPECT_EQ(StateOf(entry), c.want);
    }

    // The error goes as soon as the contract-template choice changes.
    TTestDocument doc(dtRegistration);
    auto *choice = doc.Build<TvkParentedNodeHandler>(QStringLiteral("Szerződésminta"));
    auto *entry = doc.BuildEntry<TAlrovat_45>();
    entry->ElektronikusKézbesítésiCím->SetXMLNodeText(QStringLiteral("kezbesites@pelda.hu"));
    entry->EMail->SetXMLNodeText(QStringLiteral("info@pelda.hu"));
    choice->SetXMLNodeText(QStringLiteral("igen"));
    entry->OnSimplifiedChange(choice);
    EXPECT_EQ(StateOf(entry), Error(SEmailEgyszerűsített));
    choice->SetXMLNodeText(QStringLiteral("nem"));
    // Nothing in the entry itself is edited between the two results, and the e-mail address is
    // still there. The call has to make the entry drop the error it has just reported.
    entry->OnSimplifiedChange(choice);
    EXPECT_EQ(StateOf(entry), OK());
}

// --- balance-sheet date ------------------------------------------------------------

TEST(Rovat53, MonthAndDayMakeADate)
{
    struct Case
    {
        const char *name;
        QString hónap, nap;
        TStateHint want;
    };
    // Month and day are first checked one by one and then as a pair. Month 13 and day 32 fail
    // alone, while 31 April fails only together. Month 0 passes the first check and is caught by
    // the second. The date must exist in each year, so 29 February is refused. One or two digits
    // are accepted, a leading blank is not, and a day without a month asks for the month.
    const Case cases[] = {
        {"30 June", "6", "30", OK()},
        {"31 December", "12", "31", OK()},
        {"29 February", "02", "29", Error(SHónapNapHibás)},
        {"31 April", "4", "31", Error(SHónapNapHibás)},
        {"month 13", "13", "1", Error(SHónapHibás)},
        {"month with a leading blank", " 6", "30", Error(SHónapHibás)},
        {"month of letters", "jún", "30", Error(SHónapHibás)},
        {"day 32", "6", "32", Error(SNapHibás)},
        {"month 0", "0", "10", Error(SHónapNapHibás)},
        {"no month", "", "10", Error(SMérlegHónapKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *entry = doc.BuildEntry<TAlrovat_53>();
        entry->MérlegfordulónapHónap->SetXMLNodeText(c.hónap);
        entry->MérlegfordulónapNap->SetXMLNodeText(c.nap);
        EXPECT_EQ(StateOf(entry), c.want);
    }
}

// --- other entries with mandatory children -------------------------------------------

TEST(Entries, MandatoryChildrenOfTheSimpleEntries)
{
    struct Case
    {
        const char *name;
        // A builder fills in just enough for the entry to be judged and leaves out one mandatory
        // child. An entirely empty entry would not show which child is missed.
        std::function<TAlrovat *(TTestDocument &)> build;
        TStateHint want;
    };
    const Case cases[] = {
        {"foreign name without language",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_04>();
             e->Név->SetXMLNodeText(QStringLiteral("Example Ltd."));
             return e;
         },
         Error(SNyelvKötelező)},
        {"seat without city",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_05>();
             // The postal code is written straight into the address field so that the city stays
             // empty.
             e->Cím->Irsz->SetXMLNodeText(QStringLiteral("1011"));
             return e;
         },
         Error(SHelységnévKötelező)},
        {"chamber without number",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_18>();
             e->Név->SetXMLNodeText(QStringLiteral("BKIK"));
             return e;
         },
         Error(SKamaraiSzámjelKötelező)},
        {"liquidation without start",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_26>();
             // The end date alone is enough to make the start mandatory.
             e->VégelszámolásVége->SetXMLNodeText(QStringLiteral("2024-03-05"));
             return e;
         },
         Error(SVégelszámolásKezdeteKötelező)},
        {"group member left at the default quality",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_46>();
             // The change date is the only value given. It makes the entry count as filled in,
             // while the quality keeps the value it was created with, and that value is not
             // accepted as a choice.
             e->VáltozásIdőpontja->SetXMLNodeText(QStringLiteral("2024-03-05"));
             return e;
         },
         Error(SMinőségKötelező)},
        {"owner's rights without address",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_54>();
             // The name is given and the address is left untouched. The error is about the address
             // as a whole and not about its postal code or city.
             e->Név->SetXMLNodeText(QStringLiteral("MNV Zrt."));
             return e;
         },
         Error(SCímKötelező)},
        {"translation without language",
         [](TTestDocument &doc) -> TAlrovat * {
             auto *e = doc.BuildEntry<TAlrovat_56>();
             // As with the group member, the change date alone brings the entry under the check,
             // so the language is missed.
             e->VáltozásIdőpontja->SetXMLNodeText(QStringLiteral("2024-03-05"));
             return e;
         },
         Error(SNyelvKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange);
        // The returned entry belongs to the document, so the document has to outlive the
        // judgement.
        EXPECT_EQ(StateOf(c.build(doc)), c.want);
    }
}

TEST(Entries, RepresentativeKeepsTheAttachedSpecimenMark)
{
    TTestDocument doc(dtRegistration);
    auto *entry = doc.BuildEntry<TAlrovat_13>();
    // The two marks of a new entry differ in this setting, and the entry sets it up by itself.
    // Together with the default "nem" below, it fixes how the specimen mark of an untouched entry
    // is treated.
    EXPECT_TRUE(entry->CímpéldányCsatolva->GetMustKeep());
    EXPECT_FALSE(entry->MeghatározóAláíró->GetMustKeep());
    EXPECT_EQ(entry->CímpéldányCsatolva->GetDefaultValue(), QStringLiteral("nem"));
}

TEST(Entries, OwnerRecordInterface)
{
    TTestDocument doc(dtRegistration);
    auto *entry = doc.BuildEntry<TAlrovat_54>();
    TNTSzemély in;
    // The leading blank is deliberate: it shows that the name comes back exactly as it was given.
    in.Elnevezés = QStringLiteral(" MNV Zrt.");
    in.Cégjegyzékszám = CRegNo;
    in.Székhely.Irsz = QStringLiteral("1133");
    in.Székhely.Hely = QStringLiteral("Budapest");
    // The calls go through the interface pointer, so the test covers the way a caller reaches the
    // entry without knowing its type. The pointer refers to the same entry and owns nothing.
    INTSzemély *party = entry;
    party->SetNTSzemély(in);
    TNTSzemély out;
    party->GetNTSzemély(out);
    EXPECT_EQ(out.Elnevezés, in.Elnevezés) << "the name is not trimmed";
    // The registration number was set in the input record but does not come back, because this
    // entry does not carry it. A caller that needs the number has to keep it elsewhere.
    EXPECT_EQ(out.Cégjegyzékszám, QString());
    EXPECT_EQ(out.Székhely.Irsz, QStringLiteral("1133"));
}

} // namespace
