// Company identifiers, agents, legal representatives, natural persons,
// organisations and pledge parties.

#include "CourtFormTestSupport.h"

#include "framework/model/Uvk4NodeHandlerList.h"

#include <gtest/gtest.h>

using namespace courtformtest;

namespace {

// --- company identifier --------------------------------------------------------

TEST(Cégazonosító, RegistrationEUIDAndTaxRules)
{
    // The fill step runs on a firm that FillFirm has already completed, so a row states just how
    // its firm departs from that baseline and which hint this must give.
    struct Case
    {
        const char *name;
        TDocumentType type;
        // The two flags act separately. With the tax number missing, both on give an error in a
        // registration; verification alone gives OK() there but a warning in a change request.
        bool verifyTaxID, taxIDNeeded;
        std::function<void(TCégazonosító *)> fill;
        TStateHint want;
    };
    // Leaves the baseline alone. The first row uses it to show that FillFirm's own data is
    // acceptable with both tax flags off; if that row fails, the results of the others say little.
    const auto none = [](TCégazonosító *) {};
    // The rows capture this helper by reference, so the table must not outlive this scope.
    const auto text = [](TvkParentedNodeHandler *h, const char *value) { h->SetXMLNodeText(QString::fromUtf8(value)); };
    const Case cases[] = {
        {"name, address, number and EUID", dtRegistration, false, false, none, OK()},
        {"tax number needed and verified", dtRegistration, true, true, none, Error(SAdószámKötelező)},
        {"registration and register number", dtRegistration, false, false,
         [&](TCégazonosító *f) { text(f->NyilvántartásiSzám, "123"); }, Error(SNyilvántartásiKitöltésiMódok)},
        {"foreign number without authority", dtRegistration, false, false,
         [&](TCégazonosító *f) {
             // FillFirm sets a Cégjegyzékszám, so it has to go first. Left in place, the firm
             // would carry two kinds of number at once, which is the clash the row before this one
             // tests.
             f->Cégjegyzékszám->Clear();
             text(f->KülföldiNyilvántartásiSzám, "HRB 1");
         },
         Error(SKülföldiNyilvántartásEgyütt)},
        {"foreign number with authority", dtRegistration, false, false,
         [&](TCégazonosító *f) {
             // Differs from the row above by the authority's name alone: "HRB 1" without
             // "Amtsgericht" is an error, the pair together is accepted.
             f->Cégjegyzékszám->Clear();
             text(f->KülföldiNyilvántartásiSzám, "HRB 1");
             text(f->KülföldiNyilvántartóHatóságNeve, "Amtsgericht");
         },
         OK()},
        {"no identifier at all", dtRegistration, false, false, [](TCégazonosító *f) { f->Cégjegyzékszám->Clear(); },
         OK()},
        {"EUID and its missing mark", dtRegistration, false, false,
         [&](TCégazonosító *f) { text(f->NincsEUID, "true"); }, Error(SEUIDKötelező)},
        {"neither EUID nor mark", dtRegistration, false, false, [](TCégazonosító *f) { f->EUID->Clear(); },
         Error(SEUIDKötelező)},
        {"mark instead of EUID", dtRegistration, false, false,
         [&](TCégazonosító *f) {
             // Exactly one of EUID and its missing mark must be present. The baseline has the
             // EUID, so adding the mark without this Clear() would give SEUIDKötelező, just as
             // having neither does.
             f->EUID->Clear();
             text(f->NincsEUID, "true");
         },
         OK()},
        {"country alone", dtRegistration, false, false, [&](TCégazonosító *f) { text(f->Ország, "AT"); },
         Error(SKülföldiKözteherviselés)},
        {"tax number and its missing mark", dtRegistration, false, false,
         [&](TCégazonosító *f) {
             // The number and the mark contradict each other, and this is an error even with both
             // tax flags off, so the check does not depend on a tax number being needed.
             text(f->Adószám, "12345676241");
             text(f->NincsAdószám, "true");
         },
         Error(SAdószámEgyféle)},
        {"foreign tax number with country", dtRegistration, true, true,
         [&](TCégazonosító *f) {
             // With both flags on, a firm without any tax number fails with SAdószámKötelező, so
             // OK() here shows that the foreign number takes the place of the domestic one. The
             // country has to come with it.
             text(f->KülföldiAdószám, "ATU123");
             text(f->Ország, "AT");
         },
         OK()},
        {"change request: tax number verified, not needed, missing", dtChange, true, false, none,
         Warning(SAdószámHiányábanElutasíthatják)},
        {"registration: the same gives no warning", dtRegistration, true, false, none, OK()},
        {"no name", dtRegistration, false, false, [](TCégazonosító *f) { f->Név->Clear(); }, Error(SCégNeveKötelező)},
        {"no address", dtRegistration, false, false, [](TCégazonosító *f) { f->TagoltCím->Clear(); },
         Error(SCégCímeKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each row keeps one row's firm from influencing the next, and lets the
        // document type vary.
        TTestDocument doc(c.type);
        auto *firm = doc.Build<TCégazonosító>(QStringLiteral("CégAzonosító"));
        firm->SetVerifyTaxID(c.verifyTaxID);
        firm->SetTaxIDNeeded(c.taxIDNeeded);
        FillFirm(firm);
        // Must follow FillFirm, because many rows clear a field the baseline has set; in the other
        // order FillFirm would put it back and the row would test nothing.
        c.fill(firm);
        EXPECT_EQ(StateOf(firm), c.want);
    }
}

TEST(Cégazonosító, RecordInterface)
{
    TTestDocument doc(dtRegistration);
    auto *firm = doc.Build<TCégazonosító>(QStringLiteral("CégAzonosító"));
    FillFirm(firm);
    // The blanks around the name are there to be lost: the record must hold "Példa Kft." without
    // them.
    firm->Név->SetXMLNodeText(QStringLiteral(" Példa Kft. "));
    firm->Adószám->SetXMLNodeText(QStringLiteral("12345676241"));
    // Reading and writing go through the interface, as for a caller that knows the party only as
    // an INTSzemély.
    INTSzemély *party = firm;
    TNTSzemély record;
    party->GetNTSzemély(record);
    EXPECT_EQ(record.Elnevezés, QStringLiteral("Példa Kft."));
    EXPECT_EQ(record.Cégjegyzékszám, QStringLiteral("0109123456"));
    EXPECT_EQ(record.Székhely.Hely, QStringLiteral("Budapest"));

    // The record read above is reused, so the seat and the other fields keep the firm's own values
    // and just the name and the number differ when it is written back.
    record.Elnevezés = QStringLiteral("Másik Zrt.");
    record.Cégjegyzékszám = QStringLiteral("0110123456");
    party->SetNTSzemély(record);
    EXPECT_EQ(TextOf(firm->Név), QStringLiteral("Másik Zrt."));
    EXPECT_EQ(TextOf(firm->Cégjegyzékszám), QStringLiteral("0110123456"));
    // The copied party brings no EUID or tax data of the one it replaced.
    EXPECT_FALSE(firm->EUID->Changed());
    // The number was set to 12345676241 above, so being unchanged now means SetNTSzemély emptied
    // it, not that it was never filled.
    EXPECT_FALSE(firm->Adószám->Changed());
}

// --- agents and representatives ------------------------------------------------

TEST(KézbesítésiMegbízott, MandatoryOnlyWhenLoaded)
{
    // The content decides whether the element is already in the loaded XML or is newly made. The
    // agent is equally empty in both rows, but an element that came with the file must be filled,
    // while a new one may stay empty.
    struct Case
    {
        const char *name;
        QString content;
        TStateHint want;
    };
    const Case cases[] = {
        {"new request", QString(), Irrelevant()},
        {"loaded and empty", QStringLiteral("<KézbesítésiMegbízott/>"), Error(SMegbízottNincsKitöltve)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtChange, c.content);
        auto *agent = doc.Build<TKézbesítésiMegbízott>(QStringLiteral("KézbesítésiMegbízott"));
        EXPECT_EQ(StateOf(agent), c.want);
    }
    // The representatives of a minor follow the same rule and report the same hint when they are
    // loaded empty.
    TTestDocument doc(dtChange, QStringLiteral("<KiskorúKépviselője/>"));
    auto *minor = doc.Build<TKiskorúKépviselője>(QStringLiteral("KiskorúKépviselője"));
    EXPECT_EQ(StateOf(minor), Error(SMegbízottNincsKitöltve));
}

TEST(KézbesítésiMegbízott, PersonOrOrganisation)
{
    // The two switches say which half of the agent gets data; filling both is an error, since an
    // agent is either a person or an organisation.
    struct Case
    {
        const char *name;
        bool person, firm;
        TStateHint want;
    };
    const Case cases[] = {
        {"person", true, false, OK()},
        {"organisation", false, true, OK()},
        {"both", true, true, Error(STermészetesVagyNemTermészetes)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *agent = doc.Build<TKézbesítésiMegbízott>(QStringLiteral("KézbesítésiMegbízott"));
        if (c.person) {
            FillPerson(agent->Személymutató);
            // FillPerson gives no tax identifier, and an agent's person must have one or declare
            // that there is none. Without this mark the "person" row would end in
            // SAdóazonosítóJelKötelező, as the last case of this test shows.
            agent->Személymutató->NincsAdóazonosítóJel->SetXMLNodeText(QStringLiteral("true"));
        }
        if (c.firm) {
            FillFirm(agent->CégAzonosító);
        }
        EXPECT_EQ(StateOf(agent), c.want);
    }
    // The agent's person must give a tax identifier.
    TTestDocument doc(dtRegistration);
    auto *agent = doc.Build<TKézbesítésiMegbízott>(QStringLiteral("KézbesítésiMegbízott"));
    FillPerson(agent->Személymutató);
    EXPECT_EQ(StateOf(agent), Error(SAdóazonosítóJelKötelező));
}

TEST(KépviselőAdatai, NameTaxIdentifierAndOneResidence)
{
    struct Case
    {
        const char *name;
        std::function<void(TKépviselőAdatai *)> fill;
        TStateHint want;
    };
    // The country also decides the last argument: an empty country gives "utca", while "AT" gives
    // an empty string. The same postcode and town serve for both kinds of residence.
    const auto address = [](TLakóhelyType *residence, const char *country) {
        FillAddress(residence->TagoltCím, QString::fromUtf8(country), QStringLiteral("1011"),
                    QStringLiteral("Budapest"), QString::fromUtf8(country).isEmpty() ? QStringLiteral("utca") : QString());
    };
    const Case cases[] = {
        {"all data", [&](TKépviselőAdatai *r) { address(r->Lakóhely, ""); }, OK()},
        {"both residences",
         [&](TKépviselőAdatai *r) {
             // Exactly one residence is allowed. Both filled and none filled give the same hint,
             // SKépviselőLakóhely.
             address(r->Lakóhely, "");
             address(r->KülföldiLakóhely, "AT");
         },
         Error(SKépviselőLakóhely)},
        {"no residence", [](TKépviselőAdatai *) {}, Error(SKépviselőLakóhely)},
        {"no tax identifier",
         [&](TKépviselőAdatai *r) {
             // The residence is filled here so that the missing tax identifier is the one thing
             // wrong with the representative.
             address(r->Lakóhely, "");
             r->AdóAzonosítóJel->Clear();
         },
         Error(SAdóazonosítóJelKötelező)},
        {"mark of having none",
         [&](TKépviselőAdatai *r) {
             address(r->Lakóhely, "");
             // The identifier is removed before the mark is set, so the mark stands in for it; the
             // row above shows that removing it without the mark is an error.
             r->AdóAzonosítóJel->Clear();
             r->NincsAdóazonosítóJel->SetXMLNodeText(QStringLiteral("true"));
         },
         OK()},
        {"no mother's name",
         [&](TKépviselőAdatai *r) {
             // A valid residence again, so that the error can come from the mother's name alone.
             address(r->Lakóhely, "");
             r->AnyjaNeve->Clear();
         },
         Error(SKépviselőAnyjaNeveKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *representative = doc.Build<TKépviselőAdatai>(QStringLiteral("KépviselőAdatai"));
        // The common data leaves out the residence on purpose, because the rows differ in it; a
        // representative with just these three fields is the "no residence" error.
        representative->Név->SetXMLNodeText(QStringLiteral("Kovács Péter"));
        representative->AnyjaNeve->SetXMLNodeText(QStringLiteral("Nagy Ilona"));
        representative->AdóAzonosítóJel->SetXMLNodeText(QStringLiteral("8123456786"));
        c.fill(representative);
        EXPECT_EQ(StateOf(representative), c.want);
    }
}

TEST(KépviselőAdatai, RecordKeepsTheLastAddressOfEachKind)
{
    TTestDocument doc(dtRegistration);
    auto *representative = doc.Build<TKépviselőAdatai>(QStringLiteral("KépviselőAdatai"));
    TTSzemély in;
    in.Név = QStringLiteral("Kovács Péter");
    TCím first, second;
    // No country is given here, and this too counts as a domestic address. Both addresses
    // therefore compete for Lakóhely, and the later one, Pécs, replaces Budapest.
    first.Hely = QStringLiteral("Budapest");
    second.Ország = QStringLiteral("hu"); // Hungarian in any letter case
    second.Hely = QStringLiteral("Pécs");
    in.Címek = {first, second};
    ITSzemély *party = representative;
    party->SetTSzemély(in);
    EXPECT_EQ(TextOf(representative->Lakóhely->TagoltCím->Hely), QStringLiteral("Pécs"));
    // Had either the missing country or the lower-case "hu" been taken as foreign, its address
    // would have landed here.
    EXPECT_FALSE(representative->KülföldiLakóhely->Changed());
    TTSzemély out;
    party->GetTSzemély(out);
    EXPECT_EQ(out.Név, in.Név);
    // Two addresses went in and one comes back, as there is one place for each kind. This is an
    // ASSERT because the next line reads element 0, which an empty list does not have.
    ASSERT_EQ(out.Címek.size(), 1);
    EXPECT_EQ(out.Címek[0].Hely, QStringLiteral("Pécs"));
}

// --- persons and organisations -------------------------------------------------

TEST(TermészetesSzemély, PersonAndOrganisationNeedTheirData)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(QStringLiteral("TermészetesSzemély"));
    // Gives the person some content outside the personal data, so that the missing data becomes an
    // error.
    person->AláíróTanúsítvány->SetXMLNodeText(QStringLiteral("-----BEGIN CERTIFICATE-----"));
    EXPECT_EQ(StateOf(person), Error(STermészetesSzemélyAdataiKötelező));
    FillPerson(person->Személymutató);
    EXPECT_EQ(StateOf(person), OK());

    auto *firm = doc.Build<TCégmutató>(QStringLiteral("Cégmutató"));
    // A name in the agent alone: the organisation now has content, but its own CégAzonosító is
    // still empty.
    firm->KézbesítésiMegbízott->Személymutató->Név->SetXMLNodeText(QStringLiteral("Kiss Ádám"));
    EXPECT_EQ(StateOf(firm), Error(SNemTermészetesSzemélyAdataiKötelező));
    // Empties the agent again, so that the final OK() rests on the organisation's own data.
    firm->KézbesítésiMegbízott->Személymutató->Név->Clear();
    FillFirm(firm->CégAzonosító);
    EXPECT_EQ(StateOf(firm), OK());

    auto *relation = doc.Build<TJogviszony>(QStringLiteral("Jogviszony"));
    // The text has the right shape for a date, but there is no month 13, so the check must look at
    // the values and not just at the pattern.
    relation->Kezdete->SetXMLNodeText(QStringLiteral("2024-13-01"));
    EXPECT_EQ(StateOf(relation), Error(SDátumHibás));
}

TEST(TermészetesSzemély, AgentsFollowThePersonsTaxFlags)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(QStringLiteral("TermészetesSzemély"));
    // Reading these members also creates the agents, so the flag changes below have to reach
    // agents that already exist: the person's own, and one under each of the two representatives.
    const QList<TSzemélymutató *> agents = {
        person->KézbesítésiMegbízott->Személymutató,
        person->KiskorúKépviselője->KépviselőAdatai1->KézbesítésiMegbízott->Személymutató,
        person->KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató};
    for (bool value : {false, true}) {
        // The opposite value is set first so that the second call is a real change whatever the
        // flag held before. In the pass for false the calls are true, then false; a single call
        // with the current value might pass nothing on.
        person->Személymutató->SetTaxIDNeeded(!value);
        person->Személymutató->SetTaxIDNeeded(value);
        person->Személymutató->SetVerifyTaxID(!value);
        person->Személymutató->SetVerifyTaxID(value);
        for (TSzemélymutató *agent : agents) {
            EXPECT_EQ(agent->GetTaxIDNeeded(), value);
            EXPECT_EQ(agent->GetVerifyTaxID(), value);
        }
    }
    // A filled agent without tax identifier is re-judged once told.
    TSzemélymutató *agent = agents.first();
    // The last pass of the loop left both flags true, so a filled agent without a tax identifier
    // must be an error at this point.
    FillPerson(agent);
    EXPECT_EQ(StateOf(agent), Error(SAdóazonosítóJelKötelező));
    // Verification stays on from the loop; dropping the need alone is enough to make the agent
    // acceptable.
    person->Személymutató->SetTaxIDNeeded(false);
    person->TaxIdCheckBehaviourChanged();
    EXPECT_EQ(StateOf(agent), OK());
}

TEST(TermészetesSzemély, AgentAndRepresentativesAreMadeWhenFirstAskedFor)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(QStringLiteral("TermészetesSzemély"));
    EXPECT_EQ(ChildNames(person->GetXMLNode()), QStringList({"Személymutató", "AláíróTanúsítvány"}));
    // IfMade() looks without creating. Reaching the member with -> would make the node and defeat
    // the check.
    EXPECT_EQ(person->KézbesítésiMegbízott.IfMade(), nullptr);
    EXPECT_EQ(person->KiskorúKépviselője.IfMade(), nullptr);
    // This stored XML is what IsDocumentModified() compares with below. It is taken before the two
    // elements exist, so their mere creation could show up as a difference.
    doc.Document->StoreCurrentXML();

    // Asked for in reverse order, they still stand in schema order; unchanged,
    // they are no modification of the document.
    TKépviselőAdatai *parent = person->KiskorúKépviselője->KépviselőAdatai1;
    TSzemélymutató *agent = person->KézbesítésiMegbízott->Személymutató;
    EXPECT_EQ(ChildNames(person->GetXMLNode()),
              QStringList({"Személymutató", "AláíróTanúsítvány", "KézbesítésiMegbízott", "KiskorúKépviselője"}));
    EXPECT_EQ(StateOf(person->KiskorúKépviselője), Irrelevant());
    EXPECT_FALSE(doc.Document->IsDocumentModified());
    // As soon as a created element holds a value it counts as a modification; clearing the value
    // undoes that, so the answer comes from comparing content and not from a flag that stays set.
    parent->Név->SetXMLNodeText(QStringLiteral("Kiss Éva"));
    EXPECT_TRUE(doc.Document->IsDocumentModified());
    parent->Név->Clear();
    EXPECT_FALSE(doc.Document->IsDocumentModified());
    // The places stepped aside for the comparison only.
    EXPECT_EQ(ChildNames(person->GetXMLNode()),
              QStringList({"Személymutató", "AláíróTanúsítvány", "KézbesítésiMegbízott", "KiskorúKépviselője"}));
    // The agent's node must still lead to the same handler after the comparisons, so pointers held
    // by callers remain usable.
    EXPECT_EQ(doc.Document->GetHandler(agent->GetXMLNode()), agent);

    // An agent made after the person's tax flags changed takes them; one whose
    // person's flags never changed keeps its own.
    auto *flagged = doc.Build<TTermészetesSzemély>(QStringLiteral("TermészetesSzemély"));
    // Turned on and off again, so the flag has changed and ends as false. An agent's own default
    // is true, as the last two checks of this test show, so false in the new agents can only have
    // come from the person.
    flagged->Személymutató->SetVerifyTaxID(true);
    flagged->Személymutató->SetVerifyTaxID(false);
    flagged->Személymutató->SetTaxIDNeeded(true);
    EXPECT_FALSE(flagged->KézbesítésiMegbízott->Személymutató->GetVerifyTaxID());
    EXPECT_TRUE(flagged->KézbesítésiMegbízott->Személymutató->GetTaxIDNeeded());
    EXPECT_FALSE(flagged->KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató->GetVerifyTaxID());
    // This agent belongs to the first person, whose flags were never set, so it shows the
    // defaults.
    EXPECT_TRUE(agent->GetVerifyTaxID());
    EXPECT_TRUE(agent->GetTaxIDNeeded());
}

TEST(TermészetesSzemély, AgentAndRepresentativesInTheFileAreAdoptedAtOnce)
{
    // The loaded person has an empty KiskorúKépviselője but no KézbesítésiMegbízott, so one of the
    // two is adopted and the other stays unmade.
    TTestDocument doc(dtChange, QStringLiteral("<TermészetesSzemély><Személymutató/><KiskorúKépviselője/>"
                                               "</TermészetesSzemély>"));
    auto *person = doc.Build<TTermészetesSzemély>(QStringLiteral("TermészetesSzemély"));
    // Checked before the member is used directly, since such use could create it and hide that it
    // was not adopted.
    ASSERT_NE(person->KiskorúKépviselője.IfMade(), nullptr);
    EXPECT_EQ(person->KézbesítésiMegbízott.IfMade(), nullptr);
    EXPECT_EQ(StateOf(person->KiskorúKépviselője), Error(SMegbízottNincsKitöltve));
    // The agent made later goes between the person's data and the representatives.
    (void)person->KézbesítésiMegbízott.get();
    // AláíróTanúsítvány was not in the loaded XML either, so it too had to be inserted ahead of
    // the existing KiskorúKépviselője.
    EXPECT_EQ(ChildNames(person->GetXMLNode()),
              QStringList({"Személymutató", "AláíróTanúsítvány", "KézbesítésiMegbízott", "KiskorúKépviselője"}));
}

// --- pledge parties ---------------------------------------------------------------

TEST(Zálog, PledgorAndPledgeeArePersonOrOrganisation)
{
    struct Case
    {
        const char *name;
        bool person, firm;
        // Goes to the pledgee alone, as the pledgor has no such choice to make. The row with two
        // blanks shows that white space does not count as a choice.
        QString choice;
        TStateHint pledgor, pledgee;
    };
    const Case cases[] = {
        {"person", true, false, "zálogjogosult", OK(), OK()},
        {"organisation", false, true, "bizományos", OK(), OK()},
        {"both", true, true, "zálogjogosult", Error(STermészetesVagyNemTermészetes),
         Error(STermészetesVagyNemTermészetes)},
        {"pledgee without choice", true, false, "  ", OK(), Error(SZálogjogosultKiválasztásaKötelező)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        auto *pledgor = doc.Build<TZálogkötelezett>(QStringLiteral("Zálogkötelezett"));
        auto *pledgee = doc.Build<TZálogjogosult>(QStringLiteral("Zálogjogosult"));
        pledgee->ZálogjogosultVagyBizományos->SetXMLNodeText(c.choice);
        // Both parties get the same data, so where their expected states differ, as in the last
        // row, the cause is the pledgee's choice.
        if (c.person) {
            FillPerson(pledgor->TermészetesSzemély->Személymutató);
            FillPerson(pledgee->TermészetesSzemély->Személymutató);
        }
        if (c.firm) {
            FillFirm(pledgor->Cégmutató->CégAzonosító);
            FillFirm(pledgee->Cégmutató->CégAzonosító);
        }
        EXPECT_EQ(StateOf(pledgor), c.pledgor);
        EXPECT_EQ(StateOf(pledgee), c.pledgee);
    }
}

// --- registration with the request ------------------------------------------------

// A registration request as the persons see it.
class TTestRequest : public TvkParentedNodeHandler, public IRegistrationRequestPersons
{
public:
    // The lists need the owner document, which the base class provides; bases are constructed
    // before members, so GetOwnerDocument() can be called in these initialisers.
    TTestRequest(IvkXMLHandlerComponent *Parent, const QString &Name, int &Position)
        : TvkParentedNodeHandler(Parent, Name, Position)
        , Natural(GetOwnerDocument())
        , NonNatural(GetOwnerDocument())
    {
    }
    // Hands out the address of a member: the list stays owned by the request, and the pointer is
    // good only as long as the request lives.
    TNodeHandlerList *GetTermészetesSzemélyekNHList() override { return &Natural; }
    TNodeHandlerList *GetNemTermészetesSzemélyekNHList() override { return &NonNatural; }
    TNodeHandlerList Natural;
    TNodeHandlerList NonNatural;
};

TEST(Registration, PersonsJoinTheirRegistrationRequest)
{
    TTestDocument doc(dtRegistration);
    auto *request = doc.Build<TTestRequest>(QStringLiteral("CégbejegyzésiKérelem"));
    int P = 0;
    // Created with the request as parent and not through doc.Build, so that the request is above
    // these elements when they register.
    auto *person = TvkParentedNodeHandler::Create<TTermészetesSzemély>(request, QStringLiteral("TermészetesSzemély"), P);
    auto *firm = TvkParentedNodeHandler::Create<TCégmutató>(request, QStringLiteral("Cégmutató"), P);
    auto *owner = TvkParentedNodeHandler::Create<TAlrovat_54>(request, QStringLiteral("Alrovat"), P);
    EXPECT_TRUE(request->Natural.contains(person->Személymutató));
    // The representatives are created by this very access, so it also shows that a person made
    // later still joins the list.
    EXPECT_TRUE(request->Natural.contains(person->KiskorúKépviselője->KépviselőAdatai1));
    EXPECT_TRUE(request->NonNatural.contains(firm->CégAzonosító));
    // Here the list holds the element itself, whereas for the organisation above it holds the
    // CégAzonosító inside it.
    EXPECT_TRUE(request->NonNatural.contains(owner));
    EXPECT_FALSE(request->Natural.contains(firm->CégAzonosító));

    // Outside a request nothing is registered, and a removed person leaves the list.
    auto *outside = doc.Build<TTermészetesSzemély>(QStringLiteral("TermészetesSzemély"));
    EXPECT_FALSE(request->Natural.contains(outside->Személymutató));
    // Taken before the removal, because person should not be followed once RemoveChild has run.
    // Afterwards the pointer is just compared with the list's entries and never dereferenced.
    TvkNodeHandler *removed = person->Személymutató;
    request->RemoveChild(person);
    EXPECT_FALSE(request->Natural.contains(removed));
}

} // namespace
