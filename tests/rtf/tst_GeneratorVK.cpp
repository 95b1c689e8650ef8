// Declarations from a court-form request: readers of the request XML, the
// template choice, the availability predicates and the generators.
#include "RtfTestSupport.h"

#include "support/RtfLint.h"

#include "rtf/URTFGeneratorCommon.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFEscape.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks court-form declarations from reading a request to the finished RTF. Helpers build small
// requests in memory, and two fixture files supply whole ones. The choosers pick a template for
// one officer entry, the readers and predicates work on the whole document, and the person list
// needs both. The generators then fill templates, whose RTF is searched for escaped phrases and
// leftover tags. Tests that generate RTF hold a ScopedFakeServices for their whole run. The
// constant below is the default namespace of the requests built by request().
const QString kNs = QStringLiteral("http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/cegnyomtatvany-20250101#");

QString fixturePath(const char *name)
{
    // VK_FIXTURES_DIR has to be a string literal, because it is joined to the folder name at
    // compile time. The name is taken as Latin-1, so a UTF-8 file name with accents would come out
    // wrong.
    return QStringLiteral(VK_FIXTURES_DIR "/declarations/") + QLatin1String(name);
}

vk::xml::DocumentPtr loadFixture(const char *name)
{
    // A fixture that cannot be loaded ends the test with the loader's own message instead of
    // letting a null document be dereferenced further on.
    auto loaded = vk::xml::Document::load(fixturePath(name));
    if (!loaded)
        throw std::runtime_error(("fixture does not load: " + loaded.error).toStdString());
    return loaded.document;
}

// A request around the given general-data rovats.
QString request(const QString &kind, const QString &generalData, const QString &sheet = QString(),
                const QString &attributes = QString())
{
    // All five values go into one arg() call, which replaces the markers in a single pass, so a
    // "%1" inside the inserted XML stays as it is. %2 names both the opening and the closing tag.
    // %5 follows the quote of Cégforma directly, so extra attributes must bring their own leading
    // space.
    return QStringLiteral("<Nyomtatvány xmlns=\"%1\"><%2 Cégforma=\"09\"%5><Adatlap>%3</Adatlap>"
                          "<ÁltalánosAdatok>%4</ÁltalánosAdatok></%2></Nyomtatvány>")
        .arg(kNs, kind, sheet, generalData, attributes);
}

QString entry(const QString &content, const QString &deleted = QStringLiteral("false"))
{
    // An empty deleted text still writes the attribute, as Törölve="". That is a different case
    // from an entry without the attribute, and the reader test covers both.
    return QStringLiteral("<Alrovat Törölve=\"%1\">%2</Alrovat>").arg(deleted, content);
}

// An officer entry with the given offices and mandate end.
QString officer(const QString &t1, const QString &t2, const QString &end)
{
    // An empty office leaves its element out altogether, so the choosers meet an absent element
    // and not an empty one.
    QString office;
    if (!t1.isEmpty())
        office += QStringLiteral("<Tisztségviselő>%1</Tisztségviselő>").arg(t1);
    if (!t2.isEmpty())
        office += QStringLiteral("<VezetőTisztségviselő>%1</VezetőTisztségviselő>").arg(t2);
    QString xml = QStringLiteral("<Tisztség>%1</Tisztség>").arg(office);
    xml += QStringLiteral("<TermészetesSzemély><Személymutató><Név>Teszt Elek</Név></Személymutató></TermészetesSzemély>");
    // The whole Jogviszony depends on the end date: an officer without one has no start date
    // either, and one with an end starts on 2024-01-01.
    if (!end.isEmpty())
        xml += QStringLiteral("<Jogviszony><Kezdete>2024-01-01</Kezdete><Vége>%1</Vége></Jogviszony>").arg(end);
    return entry(xml);
}

TLawyer sampleLawyer()
{
    // The address is filled by position, so a change in the order of its members would shift these
    // values without a compile error: all nine are strings.
    TLawyer l;
    l.Name = QStringLiteral("Dr. Szabó Győző");
    l.KASZ = QStringLiteral("36061234");
    l.Address = {QString(), QStringLiteral("1052"), QStringLiteral("Budapest"), QStringLiteral("Váci"),
                 QStringLiteral("utca"), QStringLiteral("5"), QString(), QString(), QString()};
    return l;
}

// Tags left in a filled document: "<" + letters and escapes + ">".
bool hasTagLeft(const QString &rtf)
{
    // The class allows a backslash and an apostrophe because an accented letter in a tag is
    // written as an RTF escape: "<N\'e9v>" is found, as is "<<Nev>>". A tag with a space or an
    // underscore in it would not match.
    static const QRegularExpression tag(QStringLiteral("<{1,2}[A-Za-z0-9\\\\']+>{1,2}"));
    return rtf.contains(tag);
}

} // namespace

// Every edge of the three choosers, by office, company form and mandate end.
TEST(CourtFormDeclarations, ChoosersByOfficeFormAndMandate)
{
    // One row is an officer entry, a form and the template expected from each of the three
    // choosers. An empty string stands for no template.
    struct Case
    {
        // t1 goes into Tisztségviselő and t2 into VezetőTisztségviselő. With both set the choosers
        // differ: for cégvezető plus ügyvezető in form 7 the Gt23 template follows t1 (Gt23nyilC),
        // while the acceptance follows t2 (09_Elfogadnyil).
        const char *t1, *t2, *end;
        // The form's number is not the number in the template names: form 7 gives "09_" names,
        // form 4 "06_" and form 10 "11_".
        int form;
        // A mandate end adds H to the acceptance and supervisor names, except for ElfogadnyilC,
        // and leaves the Gt23 name alone. In these rows the supervisor name follows from form and
        // end date, whatever the office: form 3 gives Elfogadnyil-FB even with both offices empty.
        const char *gt23, *acceptance, *supervisor;
    };
    const Case cases[] = {
        // cégvezető: Gt23nyilC whatever the form; ElfogadnyilC in forms 3, 4, 7, 8, 9, 10, never with H
        {"cégvezető", "", "", 7, "Gt23nyilC", "ElfogadnyilC", "Elfogadnyil-FB"},
        {"cégvezető", "", "2025-01-01", 7, "Gt23nyilC", "ElfogadnyilC", "Elfogadnyil-FBH"},
        {"cégvezető", "", "", 11, "Gt23nyilC", "", ""},
        {"cégvezető", "", "", 2, "Gt23nyilC", "", "02_ElfogadnyilFB"},
        {"cégvezető", "ügyvezető", "", 7, "Gt23nyilC", "09_Elfogadnyil", "Elfogadnyil-FB"},
        // végelszámoló: forms 2, 3, 4, 7, 8, 9, 11 only; a sole firm's goes on to its office
        {"végelszámoló", "", "", 10, "", "", ""},
        {"végelszámoló", "", "", 11, "", "ElfogadnyilV", ""},
        {"végelszámoló", "", "2025-01-01", 7, "", "ElfogadnyilVH", "Elfogadnyil-FBH"},
        {"végelszámoló", "ügyvezető", "", 10, "11_Gt23nyil", "11_Elfogadnyil", ""},
        // the executives by form
        {"", "ügyvezető", "", 7, "09_Gt23nyil", "09_Elfogadnyil", "Elfogadnyil-FB"},
        {"", "ügyvezető", "2025-03-04", 7, "09_Gt23nyil", "09_ElfogadnyilH", "Elfogadnyil-FBH"},
        {"", "igazgatósági tag", "", 2, "02_Gt23nyil", "02_Elfogadnyil", "02_ElfogadnyilFB"},
        {"", "igazgató elnök", "2025-01-01", 2, "02_Gt23nyilE", "02_ElfogadnyilEH", "02_ElfogadnyilFBH"},
        {"", "bármi", "", 3, "03_Gt23nyil", "", "Elfogadnyil-FB"},
        {"", "ügyvezető", "", 4, "06_Gt23nyil", "06_Elfogadnyil", "Elfogadnyil-FB"},
        {"", "vezérigazgató", "", 8, "10b_Gt23nyil", "10b_Elfogadnyil", "Elfogadnyil-FB"},
        {"", "igazgatósági tag", "", 8, "10_Gt23nyil", "10_Elfogadnyil", "Elfogadnyil-FB"},
        {"", "igazgatósági tag", "", 9, "10_Gt23nyil", "10_Elfogadnyil", ""},
        {"", "igazgatótanácsi tag", "2025-01-01", 9, "", "10c_ElfogadnyilH", ""},
        {"", "vezérigazgató", "", 9, "", "", ""},
        {"", "ügyvezető", "", 10, "11_Gt23nyil", "11_Elfogadnyil", ""},
        {"", "ügyvezető", "", 3, "03_Gt23nyil", "03_Elfogadnyil", "Elfogadnyil-FB"},
        // nothing applies: empty offices, unknown form, other case of letters
        {"", "", "", 3, "", "", "Elfogadnyil-FB"},
        {"", "ügyvezető", "", 12, "", "", ""},
        {"", "Ügyvezető", "", 7, "", "", "Elfogadnyil-FB"},
    };
    for (const Case &c : cases) {
        // The root of this small document is the officer's Alrovat itself, which is the node the
        // choosers expect. The texts pass through fromUtf8 because the offices contain accented
        // letters.
        XmlFixture xml(officer(QString::fromUtf8(c.t1), QString::fromUtf8(c.t2), QString::fromUtf8(c.end)));
        const auto form = static_cast<TFirmTypeID>(c.form);
        // All rows share the same three checks, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.t1) + "/" + c.t2 + "/" + c.end + " form " + std::to_string(c.form));
        EXPECT_EQ(ChooseGt23Template(xml.root(), form), QString::fromUtf8(c.gt23));
        EXPECT_EQ(ChooseAcceptanceTemplate(xml.root(), form), QString::fromUtf8(c.acceptance));
        EXPECT_EQ(ChooseSupervisorTemplate(xml.root(), form), QString::fromUtf8(c.supervisor));
    }
}

TEST(CourtFormDeclarations, RegistrationNumberHyphenated)
{
    // A hyphen goes in after the second and the fourth digit, but only if more digits follow: "01"
    // stays "01", "010" becomes "01-0" and "01091" becomes "01-09-1". Spaces around the number are
    // dropped, and an empty number stays empty.
    const std::pair<const char *, const char *> cases[] = {
        {"0109123456", "01-09-123456"}, {"01091", "01-09-1"}, {"01", "01"}, {"010", "01-0"},
        {" 0109123456 ", "01-09-123456"}, {"", ""},
    };
    for (const auto &[stored, written] : cases)
        EXPECT_EQ(HyphenateRegistrationNumber(QString::fromUtf8(stored)), QString::fromUtf8(written)) << stored;

    // A change request carries its number as an attribute of the request element. The registration
    // below has it in EljárásAdatai on the data sheet, so the reader has to cover both places.
    XmlFixture change(request(QStringLiteral("VáltozásbejegyzésiKérelem"), QString(), QString(),
                              QStringLiteral(" cégjegyzékszám=\"0109123456\"")));
    EXPECT_EQ(ReadRegistrationNumber(*change.document), QStringLiteral("01-09-123456"));
    XmlFixture registration(request(QStringLiteral("CégbejegyzésiKérelem"), QString(),
                                    QStringLiteral("<EljárásAdatai><Cégjegyzékszám>01091</Cégjegyzékszám></EljárásAdatai>")));
    EXPECT_EQ(ReadRegistrationNumber(*registration.document), QStringLiteral("01-09-1"));
}

// The last current entry wins; deleted entries and entries without "false" are skipped.
TEST(CourtFormDeclarations, ReadersTakeTheLastCurrentEntry)
{
    // Five names compete. The last three are marked "true", marked with an empty text and not
    // marked at all, so none of them counts as current, and the second name wins although it is
    // not last in the document.
    const QString names = QStringLiteral("<Cégnév>") + entry(QStringLiteral("<Név> Első Kft. </Név>"))
                          + entry(QStringLiteral("<Név>Második Kft.</Név>"))
                          + entry(QStringLiteral("<Név>Törölt Kft.</Név>"), QStringLiteral("true"))
                          + entry(QStringLiteral("<Név>Üres jelölés Kft.</Név>"), QString())
                          + QStringLiteral("<Alrovat><Név>Jelöletlen Kft.</Név></Alrovat></Cégnév>")
                          + QStringLiteral("<AlapítóOkiratKelte>") + entry(QStringLiteral("<OkiratDátuma>2023-01-31</OkiratDátuma>"))
                          + QStringLiteral("</AlapítóOkiratKelte><CégSzékhelye>")
                          + entry(QStringLiteral("<TagoltCím><Hely> Pécs </Hely></TagoltCím>"))
                          + QStringLiteral("</CégSzékhelye>");
    XmlFixture registration(request(QStringLiteral("CégbejegyzésiKérelem"), names));
    EXPECT_EQ(ReadCompanyName(*registration.document), QStringLiteral("Második Kft."));
    EXPECT_EQ(ReadFoundingDocumentDate(*registration.document), QStringLiteral("2023.\u00A001.\u00A031."));
    // The city is stored with a space on each side, so this also checks that the reader trims it.
    EXPECT_EQ(ReadSeatCity(*registration.document), QStringLiteral("Pécs"));
    EXPECT_TRUE(IsRegistrationRequestXML(*registration.document));
    EXPECT_FALSE(IsChangeRequestXML(*registration.document));

    // Without entries: a change request falls back on its data sheet, a
    // registration gives nothing; a missing date is today's.
    const QString sheet = QStringLiteral("<Név>Adatlap Kft.</Név><TagoltCím><Hely>Eger</Hely></TagoltCím>");
    XmlFixture change(request(QStringLiteral("VáltozásbejegyzésiKérelem"), QString(), sheet));
    EXPECT_EQ(ReadCompanyName(*change.document), QStringLiteral("Adatlap Kft."));
    // The short name has no source of its own here, and the full name on the data sheet is used
    // for it.
    EXPECT_EQ(ReadCompanyShortName(*change.document), QStringLiteral("Adatlap Kft."));
    EXPECT_EQ(ReadSeatCity(*change.document), QStringLiteral("Eger"));
    EXPECT_EQ(ReadFoundingDocumentDate(*change.document), TodayDateText());
    // The sheet is the same as in the change request above, so the kind of request alone decides
    // whether it is used. It holds no Cégnév element, which means that one found in the XML
    // afterwards could only have been added by a reader.
    XmlFixture bare(request(QStringLiteral("CégbejegyzésiKérelem"), QString(), sheet));
    EXPECT_EQ(ReadCompanyName(*bare.document), QString());
    EXPECT_EQ(ReadSeatCity(*bare.document), QString());
    // The document is only read: nothing was created in it.
    EXPECT_FALSE(bare.document->documentElement().toXml().contains(QStringLiteral("Cégnév")));
}

TEST(CourtFormDeclarations, PredicatesOverTheFixtures)
{
    const auto registration = loadFixture("kft-registration.xml");
    const auto change = loadFixture("kft-change.xml");
    struct Case
    {
        const char *name;
        // Plain function pointers let one loop run all six predicates. Those that also need a form
        // have another signature and are checked separately below.
        bool (*predicate)(const vk::xml::Document &);
        bool onRegistration, onChange;
    };
    const Case cases[] = {
        {"registration", IsRegistrationRequestXML, true, false},
        {"change", IsChangeRequestXML, false, true},
        {"contract template", IsContractTemplateRequest, false, false},
        {"representatives", HasRepresentatives, true, true},
        {"signature candidate", HasSignatureTemplateCandidate, true, true},
        {"property addresses", HasPropertyAddresses, true, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.predicate(*registration), c.onRegistration) << c.name;
        EXPECT_EQ(c.predicate(*change), c.onChange) << c.name;
    }
    EXPECT_TRUE(HasGt23Candidates(*registration, 7));
    EXPECT_TRUE(HasAcceptanceCandidates(*registration, 7));
    // No supervisor is found in the registration, but one is in the change request. The same
    // change request gives none for form 9, and no acceptance for form 12, which agrees with the
    // chooser table: without a template for the form there is no candidate.
    EXPECT_FALSE(HasSupervisorCandidates(*registration, 7));
    EXPECT_TRUE(HasSupervisorCandidates(*change, 7));
    EXPECT_FALSE(HasSupervisorCandidates(*change, 9));
    EXPECT_FALSE(HasAcceptanceCandidates(*change, 12));

    // Signature candidates need a name, a mother's name and a complete address.
    const std::pair<const char *, bool> persons[] = {
        {"<Név>A</Név><AnyjaNeve>B</AnyjaNeve><Lakóhely><TagoltCím><Hely>Eger</Hely><Hsz>1</Hsz></TagoltCím></Lakóhely>", true},
        {"<Név>A</Név><AnyjaNeve>B</AnyjaNeve><Lakóhely><TagoltCím><Hely>Eger</Hely><Irsz>3300</Irsz></TagoltCím></Lakóhely>", false},
        {"<Név>A</Név><AnyjaNeve> </AnyjaNeve><Lakóhely><TagoltCím><Hely>Eger</Hely><Hsz>1</Hsz></TagoltCím></Lakóhely>", false},
        {"<Név>A</Név><AnyjaNeve>B</AnyjaNeve><KülföldiLakóhely><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely><Irsz>1010</Irsz></TagoltCím></KülföldiLakóhely>", true},
        {"<Név>A</Név><AnyjaNeve>B</AnyjaNeve><KülföldiLakóhely><TagoltCím><Hely>Wien</Hely><Irsz>1010</Irsz></TagoltCím></KülföldiLakóhely>", false},
    };
    // A home address passes with Hely and Hsz but not with Hely and Irsz. A foreign one passes
    // without Hsz if Ország, Hely and Irsz are there, and fails once Ország is gone. A mother's
    // name of one space counts as empty.
    for (const auto &[person, candidate] : persons) {
        XmlFixture xml(entry(QStringLiteral("<TermészetesSzemély><Személymutató>%1</Személymutató></TermészetesSzemély>")
                                 .arg(QString::fromUtf8(person))));
        EXPECT_EQ(IsSignatureCandidate(xml.root()), candidate) << person;
    }
}

TEST(CourtFormDeclarations, OfficeHolderPrefersACompleteAddress)
{
    const auto change = loadFixture("kft-change.xml");
    const QList<vk::xml::Node> entries = CurrentEntries(GeneralDataRovat(*change, SVK_KépviseletreJogosultak));
    // The count is asserted because at() below must not be called with an index outside the list.
    ASSERT_EQ(entries.size(), 2);
    const TOfficeHolder abroad = ReadOfficeHolder(entries.at(0));
    EXPECT_EQ(abroad.Procurator.Name, QStringLiteral("Müller Hans"));
    EXPECT_EQ(abroad.Procurator.Address.Country, QStringLiteral("AT"));
    EXPECT_EQ(abroad.Procurator.Address.ZipNo, QStringLiteral("1010"));
    EXPECT_EQ(abroad.Procurator.Address.City, QStringLiteral("Wien"));
    EXPECT_EQ(abroad.StartDate, QStringLiteral("2024.\u00A006.\u00A001."));
    // An open mandate gives an empty end date, unlike a missing founding date, which is replaced
    // by today's.
    EXPECT_EQ(abroad.EndDate, QString());
    const TOfficeHolder home = ReadOfficeHolder(entries.at(1));
    EXPECT_EQ(home.Procurator.Address.Country, QString());
    EXPECT_EQ(home.Procurator.Address.PublicPlaceType, QStringLiteral("sugárút"));
    EXPECT_EQ(OfficeNameOf(entries.at(0)), QStringLiteral("ügyvezető"));
    EXPECT_EQ(OfficeNameOf(entries.at(1)), QStringLiteral("cégvezető"));

    // A Tisztségviselő that is not a known office, here "tag", gives no office name even though
    // the second element says ügyvezető.
    XmlFixture other(officer(QStringLiteral("tag"), QStringLiteral("ügyvezető"), QString()));
    EXPECT_EQ(OfficeNameOf(other.root()), QString());
    // An entry without any content has to give an empty name too, since offices are optional in
    // the XML.
    XmlFixture none(entry(QString()));
    EXPECT_EQ(OfficeNameOf(none.root()), QString());
}

// The persons a dialog lists: sorted, identical descriptions once, none without a template.
TEST(CourtFormDeclarations, PersonListSortedWithoutDuplicates)
{
    // replace() returns a reference to the temporary string, but the lambda's deduced return type
    // is a plain QString, so the caller gets a copy and not a dangling reference. The name
    // searched for must stay the one that officer() writes.
    const auto person = [](const char *name, const char *t2) {
        return officer(QString(), QString::fromUtf8(t2), QString())
            .replace(QStringLiteral("Teszt Elek"), QString::fromUtf8(name));
    };
    // Five officers go in and three come out: the two Bíró Béla entries share one description, and
    // an igazgatósági tag has no Gt23 template in form 7.
    const QString rovat = QStringLiteral("<KépviseletreJogosultak>") + person("Zsák Zoltán", "ügyvezető")
                          + person("álmos Ádám", "ügyvezető") + person("Bíró Béla", "ügyvezető")
                          + person("Bíró Béla", "ügyvezető") + person("Cél Nélküli", "igazgatósági tag")
                          + QStringLiteral("</KépviseletreJogosultak>");
    XmlFixture xml(request(QStringLiteral("CégbejegyzésiKérelem"), rovat));
    QStringList listed;
    for (const TDeclarationPerson &p : DeclarationPersons(*xml.document, TDeclarationKind::Gt23, 7))
        listed << p.Description;
    // "álmos" is first although it begins with a small accented letter, which plain code-point
    // order would put after Z. The list therefore needs a comparison that knows letters, not
    // character codes.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("álmos Ádám"), QStringLiteral("Bíró Béla"),
                                   QStringLiteral("Zsák Zoltán")}));
}

TEST(CourtFormDeclarations, AcceptanceFilledWithMandateDates)
{
    // Declared before the generator calls so that it is still alive during each of them.
    ScopedFakeServices services;
    const auto registration = loadFixture("kft-registration.xml");
    const QList<TDeclarationPerson> persons =
        DeclarationPersons(*registration, TDeclarationKind::Acceptance, GetFirmTypeID(*registration));
    ASSERT_EQ(persons.size(), 2);
    const QString open = GenerateAcceptanceDeclaration(persons.at(0).Entry, 7, sampleLawyer());
    const QString fixed = GenerateAcceptanceDeclaration(persons.at(1).Entry, 7, sampleLawyer());
    // Expected phrases are written as they stand in the RTF: accented letters as hex escapes,
    // where \'e1 is á and \'f5 is ő, and \~ for the no-break space in dates. The first officer has
    // no mandate end and gets the open-ended wording; the second gets both dates.
    EXPECT_TRUE(open.contains(QStringLiteral("2024.\\~03.\\~05. napj\\'e1val kezd\\'f5d\\'f5 hat\\'e1rozatlan id\\'f5tartamra")));
    EXPECT_TRUE(fixed.contains(QStringLiteral(
        "2024.\\~03.\\~05. napj\\'e1t\\'f3l 2025.\\~03.\\~04. napj\\'e1ig terjed\\'f5 hat\\'e1rozott id\\'f5szakra")));
    EXPECT_TRUE(open.contains(QStringLiteral("Kov\\'e1cs J\\'e1nos (an.: T\\'f3th M\\'e1ria) 1052 Budapest V\\'e1ci utca 19 sz\\'e1m")));
    EXPECT_TRUE(open.contains(QStringLiteral("Alfa \\'c9p\\'edt\\'f5 Korl\\'e1tolt")));
    EXPECT_TRUE(open.contains(QStringLiteral("Gy\\'f5r, 2024.\\~03.\\~01. napj\\'e1n")));
    EXPECT_TRUE(open.contains(QStringLiteral("{\\*\\generator Vendrik ") + RtfFileVersion() + u'}'));
    EXPECT_FALSE(hasTagLeft(open));
    EXPECT_FALSE(hasTagLeft(fixed));

    const QString joined = JoinDeclarations({open, fixed});
    // Two declarations need one page break between them and none after the last. The count is of a
    // substring, so any other control word beginning with \page would be counted as well.
    EXPECT_EQ(joined.count(QStringLiteral("\\page")), 1);
    EXPECT_TRUE(isOneBalancedRtfDocument(joined));
    // With nothing to join the result is an empty string, not an RTF document without content.
    EXPECT_EQ(JoinDeclarations({}), QString());
}

// The officer's home in the declaration is its one-line text: a floor that
// names itself gets no " em." after it, a bare number does.
TEST(CourtFormDeclarations, AFloorIsNamedOnceInTheDeclaration)
{
    ScopedFakeServices services;
    const auto registration = loadFixture("kft-registration.xml");
    const QList<TDeclarationPerson> persons =
        DeclarationPersons(*registration, TDeclarationKind::Acceptance, GetFirmTypeID(*registration));
    ASSERT_FALSE(persons.isEmpty());
    // The node refers to the tree that the person's entry belongs to, so changing it here changes
    // what the generator reads in the loop below.
    vk::xml::Node home = persons.at(0).Entry.findChild(QStringLiteral("TermészetesSzemély"))
                             .findChild(QStringLiteral("Személymutató"))
                             .findChild(QStringLiteral("Lakóhely"))
                             .findChild(QStringLiteral("TagoltCím"));
    ASSERT_FALSE(home.isNull());
    const struct
    {
        QString floor, written;
    } cases[] = {
        {QStringLiteral("fsz."), QStringLiteral("fsz.")},   {QStringLiteral("mfsz."), QStringLiteral("mfsz.")},
        {QStringLiteral("tt."), QStringLiteral("tt.")},     {QStringLiteral("padlástér"), QStringLiteral("padl\\'e1st\\'e9r")},
        {QStringLiteral("3em"), QStringLiteral("3em")},     {QStringLiteral("3"), QStringLiteral("3 em.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.floor.toStdString());
        // The same element is overwritten in each round, so one loaded fixture serves all the
        // floors, and a floor from an earlier round cannot remain.
        home.childOrCreate(QStringLiteral("Szint")).setText(c.floor);
        const QString rtf = GenerateAcceptanceDeclaration(persons.at(0).Entry, 7, sampleLawyer());
        // The text is matched up to the word after the floor, so an extra " em." would break it:
        // "3" must give "19 3 em. sz\'e1m", while "fsz." must be followed by that word at once.
        EXPECT_TRUE(rtf.contains(QStringLiteral("1052 Budapest V\\'e1ci utca 19 ") + c.written + QStringLiteral(" sz\\'e1m")))
            << rtf.toStdString();
    }
}

// Without a start date the founding-document date stands in; abroad the country
// goes before the postcode; a blank mother's name becomes dots.
TEST(CourtFormDeclarations, MissingValuesInTheDeclaration)
{
    ScopedFakeServices services;
    const auto change = loadFixture("kft-change.xml");
    const QList<vk::xml::Node> entries = CurrentEntries(GeneralDataRovat(*change, SVK_KépviseletreJogosultak));
    ASSERT_EQ(entries.size(), 2);
    // A default lawyer has no KASZ number, so the declaration shows a dotted line to fill in by
    // hand.
    const QString abroad = GenerateGt23Declaration(entries.at(0), 7, TLawyer());
    EXPECT_TRUE(abroad.contains(QStringLiteral("(an.: Weber Anna) AT-1010 Wien Graben 4 sz\\'e1m alatti")));
    // The generator receives an entry and no document, so the company name has to be found from
    // the entry itself.
    EXPECT_TRUE(abroad.contains(QStringLiteral("B\\'e9ta Kereskedelmi Kft.")));
    EXPECT_TRUE(abroad.contains(QStringLiteral("KASZ: ..............................")));
    EXPECT_FALSE(hasTagLeft(abroad));

    // A copy is needed because the list is const and childOrCreate() changes the tree. The copy
    // still refers to the loaded document, so the blank mother's name set next is seen by the
    // generator.
    vk::xml::Node procurator = entries.at(1);
    procurator.childOrCreate(QStringLiteral("TermészetesSzemély"))
        .childOrCreate(QStringLiteral("Személymutató"))
        .childOrCreate(QStringLiteral("AnyjaNeve"))
        .setText(QStringLiteral("  "));
    const QString acceptance = GenerateAcceptanceDeclaration(procurator, 7, sampleLawyer());
    // Today's date is expected because this request has no founding-document date either, so the
    // second fallback applies. It must be escaped before the comparison, since its no-break spaces
    // become \~ in the RTF.
    const QString today = RtfEscape(TodayDateText());
    EXPECT_TRUE(acceptance.contains(QStringLiteral("c\\'e9gvezet\\'f5j\\'e9v\\'e9 v\\'e1laszt\\'e1somat ") + today))
        << acceptance.toStdString();
    EXPECT_TRUE(acceptance.contains(QStringLiteral("(an.: ") + RtfEmptyMothersName + u')'));
}

TEST(CourtFormDeclarations, SpecimenSignatureAndPropertyUse)
{
    ScopedFakeServices services;
    const auto registration = loadFixture("kft-registration.xml");
    const auto change = loadFixture("kft-change.xml");
    EXPECT_EQ(ChooseSpecimenSignatureTemplate(*registration), SVK_aminta);
    EXPECT_EQ(ChooseSpecimenSignatureTemplate(*change), SVK_aminta_modositas);

    // The signer is built by hand and has no office, which is why the specimen is expected to show
    // dots after Tiszts\'e9g.
    TProcurator p;
    p.Name = QStringLiteral("Kovács János");
    p.MothersName = QStringLiteral("Tóth Mária");
    p.Nationality = QStringLiteral("magyar");
    p.IDCardNo = QStringLiteral("123456AB");
    p.AddressCardNo = QStringLiteral("654321CD");
    p.Address.City = QStringLiteral("Budapest");
    const QString specimen = GenerateSpecimenSignature(*registration, p, sampleLawyer());
    EXPECT_TRUE(specimen.contains(QStringLiteral("(Tiszts\\'e9g:..............................)")));
    EXPECT_TRUE(specimen.contains(QStringLiteral("magyar \\'e1llampolg\\'e1r")));
    EXPECT_TRUE(specimen.contains(QStringLiteral("c\\'e9gbejegyz\\'e9si elj\\'e1r\\'e1s")));
    EXPECT_FALSE(hasTagLeft(specimen));

    // value(0) gives a default node when the list is empty, where at(0) would be out of range.
    const vk::xml::Node site =
        VKPath(CurrentEntries(GeneralDataRovat(*change, SVK_CégTelephelye)).value(0), {SVK_TagoltCím});
    // The kind of property is told from the address node alone, here one inside a CégTelephelye
    // entry. The declaration then uses it with the ending "k\'e9nt".
    EXPECT_EQ(PropertyKindText(site), SVK_telephely);
    // The representative's name is passed with spaces around it, and the text expected below has
    // it trimmed inside the brackets.
    const QString property = GeneratePropertyUseDeclaration(*change, QStringLiteral(" Müller Hans "), site, sampleLawyer());
    EXPECT_TRUE(property.contains(QStringLiteral("ingatlant telephelyk\\'e9nt")));
    EXPECT_TRUE(property.contains(QStringLiteral("(Cg. 01-09-765432, k\\'e9pv.: M\\'fcller Hans)")));
    // Here the country is printed, and followed by a space, even for a Hungarian address. The Gt23
    // declaration joins it to the postcode with a hyphen instead, as in "AT-1010".
    EXPECT_TRUE(property.contains(QStringLiteral("HU 6724 Szeged Londoni k\\'f6r\\'fat 8 sz\\'e1m alatti ingatlant")));
    EXPECT_FALSE(hasTagLeft(property));
    for (const QString &rtf : {specimen, property})
        EXPECT_EQ(vktest::RtfSwallowedText(rtf), QStringList());
}
