// The embedded court-form declaration templates: their frame, the tags their
// generators fill, and what LibreOffice reads of each one filled.
#include "RtfTestSupport.h"

#include "support/PaperDates.h"

#include "rtf/URTFGeneratorCommon.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/URTFReplacer.h"
#include "rtf/URTFUtils.h"

#include "platform/Resources.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Decides three things for a row: the tags tagsOf expects, the heading, and the generator fill
// calls. A Fixed value stands for a mandate with an end date and shares its generator with the
// plain value; the difference lies in the data, where setOffice writes "Vége" for the Fixed ones
// alone.
enum class Family { Gt23, Acceptance, AcceptanceFixed, Supervisor, SupervisorFixed, Specimen, Property };

// For the officer papers a row is input and expected result in one: family, form and offices set
// up the entry, and name is what the chooser must return for it. 09_ELFOGADNYIL and
// 09_ELFOGADNYILH share form 7 and the office, so the end date alone has to lead to the H
// template.
struct TemplateCase
{
    // Upper case, because fill compares it with the chooser's result after toUpper(); the chooser
    // itself returns mixed case such as "09_ElfogadnyilH".
    const char *name;
    Family family;
    // Specimen and property rows hold 0, which is not used as a form: fill returns for them before
    // the cast to TFirmTypeID.
    int form;           // officer templates: the company form that chooses it
    // t1 goes into "Tisztségviselő" and t2 into "VezetőTisztségviselő". An empty string leaves
    // that element out; a null pointer is not allowed, as setOffice reads the first character.
    const char *t1, *t2; // and the offices
};

// All 39, with the office and form that lead to each.
const TemplateCase kTemplates[] = {
    {"GT23NYILC", Family::Gt23, 7, "cégvezető", ""},
    {"02_GT23NYIL", Family::Gt23, 2, "", "igazgatósági tag"},
    {"02_GT23NYILE", Family::Gt23, 2, "", "igazgató elnök"},
    {"03_GT23NYIL", Family::Gt23, 3, "", "ügyvezető"},
    {"06_GT23NYIL", Family::Gt23, 4, "", "ügyvezető"},
    {"09_GT23NYIL", Family::Gt23, 7, "", "ügyvezető"},
    {"10_GT23NYIL", Family::Gt23, 9, "", "igazgatósági tag"},
    {"10B_GT23NYIL", Family::Gt23, 8, "", "vezérigazgató"},
    {"11_GT23NYIL", Family::Gt23, 10, "", "ügyvezető"},
    {"02_ELFOGADNYIL", Family::Acceptance, 2, "", "igazgatósági tag"},
    {"02_ELFOGADNYILH", Family::AcceptanceFixed, 2, "", "igazgatósági tag"},
    {"02_ELFOGADNYILE", Family::Acceptance, 2, "", "igazgató elnök"},
    {"02_ELFOGADNYILEH", Family::AcceptanceFixed, 2, "", "igazgató elnök"},
    {"03_ELFOGADNYIL", Family::Acceptance, 3, "", "ügyvezető"},
    {"03_ELFOGADNYILH", Family::AcceptanceFixed, 3, "", "ügyvezető"},
    {"06_ELFOGADNYIL", Family::Acceptance, 4, "", "ügyvezető"},
    {"06_ELFOGADNYILH", Family::AcceptanceFixed, 4, "", "ügyvezető"},
    {"09_ELFOGADNYIL", Family::Acceptance, 7, "", "ügyvezető"},
    {"09_ELFOGADNYILH", Family::AcceptanceFixed, 7, "", "ügyvezető"},
    {"10_ELFOGADNYIL", Family::Acceptance, 8, "", "igazgatósági tag"},
    {"10_ELFOGADNYILH", Family::AcceptanceFixed, 8, "", "igazgatósági tag"},
    {"10B_ELFOGADNYIL", Family::Acceptance, 8, "", "vezérigazgató"},
    {"10B_ELFOGADNYILH", Family::AcceptanceFixed, 8, "", "vezérigazgató"},
    {"10C_ELFOGADNYIL", Family::Acceptance, 9, "", "igazgatótanácsi tag"},
    {"10C_ELFOGADNYILH", Family::AcceptanceFixed, 9, "", "igazgatótanácsi tag"},
    {"11_ELFOGADNYIL", Family::Acceptance, 10, "", "ügyvezető"},
    {"11_ELFOGADNYILH", Family::AcceptanceFixed, 10, "", "ügyvezető"},
    {"ELFOGADNYILC", Family::Acceptance, 7, "cégvezető", ""},
    {"ELFOGADNYILV", Family::Acceptance, 7, "végelszámoló", ""},
    {"ELFOGADNYILVH", Family::AcceptanceFixed, 7, "végelszámoló", ""},
    {"02_ELFOGADNYILFB", Family::Supervisor, 2, "", ""},
    {"02_ELFOGADNYILFBH", Family::SupervisorFixed, 2, "", ""},
    {"ELFOGADNYIL-FB", Family::Supervisor, 8, "", ""},
    {"ELFOGADNYIL-FBH", Family::SupervisorFixed, 8, "", ""},
    {"AMINTA", Family::Specimen, 0, "", ""},
    {"AMINTA_MODOSITAS", Family::Specimen, 0, "", ""},
    {"AMINTA-SZMINTA_ALAPITAS", Family::Specimen, 0, "", ""},
    {"AMINTA-SZMINTA_MODOSITAS", Family::Specimen, 0, "", ""},
    {"INGATLANHASZNALATI_NYILATKOZAT", Family::Property, 0, "", ""},
};

const TRtfTag *const kAddressTags[] = {
    &RtfTag_cjLakóhelyIrsz, &RtfTag_cjLakóhelyVáros, &RtfTag_cjLakóhelyKözterületNeve,
    &RtfTag_cjLakóhelyKözterületJellege, &RtfTag_cjLakóhelyHázszám, &RtfTag_cjLakóhelyÉpület,
    &RtfTag_cjLakóhelyEmelet, &RtfTag_cjLakóhelyAjtó,
};
const TRtfTag *const kLawyerTags[] = {
    &RtfTag_jkNeve, &RtfTag_jkKASZ, &RtfTag_jkLakóhelyIrsz, &RtfTag_jkLakóhelyVáros,
    &RtfTag_jkLakóhelyKözterületNeve, &RtfTag_jkLakóhelyKözterületJellege, &RtfTag_jkLakóhelyHázszám,
    &RtfTag_jkLakóhelyÉpület, &RtfTag_jkLakóhelyEmelet, &RtfTag_jkLakóhelyAjtó,
};

// The tags the generator of a family replaces.
QList<const TRtfTag *> tagsOf(Family family)
{
    // Goes from the shared tags to the special ones. Ten lawyer tags and three general ones make
    // 13; a property declaration adds 6 and stops at 19. The others add 8 address tags and 2 for
    // the person, which gives 23 for Gt23. A specimen ends with 27, an open-ended acceptance with
    // 24 and a fixed-term one with 25.
    QList<const TRtfTag *> tags;
    for (const TRtfTag *t : kLawyerTags)
        tags << t;
    tags << &RtfTag_Kelt << &RtfTag_Dátum << &RtfTag_CégTeljesNeve;
    if (family == Family::Property) {
        tags << &RtfTag_Cégjegyzékszám << &RtfTag_KépviseletreJogosultNeve << &RtfTag_CégCíme << &RtfTag_IngatlanCíme
             << &RtfTag_IngatlanTípusa << &RtfTag_CégRövidNeve;
        return tags;
    }
    for (const TRtfTag *t : kAddressTags)
        tags << t;
    const bool supervisor = family == Family::Supervisor || family == Family::SupervisorFixed;
    tags << (supervisor ? &RtfTag_FBtagNeve : &RtfTag_cjNeve) << (supervisor ? &RtfTag_FBtagAnyjaNeve : &RtfTag_cjAnyjaNeve);
    if (family == Family::Specimen)
        tags << &RtfTag_cjÁllampolgársága << &RtfTag_cjSzig << &RtfTag_cjLckártya << &RtfTag_TisztségMegnevezése;
    // Written as an exclusion, so a family added to the enum is expected to carry a start date
    // unless it is named here or returns earlier.
    if (family != Family::Gt23 && family != Family::Specimen)
        tags << &RtfTag_JogviszonyKezdeteDátum;
    if (family == Family::AcceptanceFixed || family == Family::SupervisorFixed)
        tags << &RtfTag_JogviszonyVégeDátum;
    return tags;
}

QString heading(Family family)
{
    // The spelling counts, as contains() is case-sensitive: the property declaration has
    // "Nyilatkozat", the five families under default have capitals.
    switch (family) {
    case Family::Specimen:
        return QStringLiteral("Aláírás-minta");
    case Family::Property:
        return QStringLiteral("Nyilatkozat");
    default:
        return QStringLiteral("NYILATKOZAT");
    }
}

vk::xml::DocumentPtr loadFixture(const char *name)
{
    // Parsed anew on each call, so what fill changes in one row's document does not reach the next
    // row. A failed load throws, which GoogleTest reports as a failure of the running test,
    // instead of handing on a null document.
    auto loaded = vk::xml::Document::load(QStringLiteral(VK_FIXTURES_DIR "/declarations/") + QLatin1String(name));
    if (!loaded)
        throw std::runtime_error(loaded.error.toStdString());
    return loaded.document;
}

// Rewrites the office and mandate of a fixture entry to fit the row. Node is taken by value, yet
// fill reads the changes through its own copy, so a Node refers to its element rather than holding
// it.
void setOffice(vk::xml::Node entry, const char *t1, const char *t2, bool fixed)
{
    vk::xml::Node office = entry.childOrCreate(QStringLiteral("Tisztség"));
    // The fixture's own office has to go first. For "cégvezető" t2 is empty, and a
    // "VezetőTisztségviselő" left from the file would stay beside it and could steer the choice of
    // template.
    office.removeAllChildren();
    if (*t1)
        office.childOrCreate(QStringLiteral("Tisztségviselő")).setText(QString::fromUtf8(t1));
    if (*t2)
        office.childOrCreate(QStringLiteral("VezetőTisztségviselő")).setText(QString::fromUtf8(t2));
    vk::xml::Node mandate = entry.childOrCreate(QStringLiteral("Jogviszony"));
    // Also drops an end date the fixture may hold, which could make an open-ended row look like a
    // fixed term. The dates written below are the ones the read-back test looks for.
    mandate.removeAllChildren();
    mandate.childOrCreate(QStringLiteral("Kezdete")).setText(QStringLiteral("2024-03-05"));
    if (fixed)
        mandate.childOrCreate(QStringLiteral("Vége")).setText(QStringLiteral("2025-03-04"));
}

struct Filled
{
    QString rtf;
    QString person;
};

// The template filled by its generator from the fixtures, with the offices and
// form that choose it.
Filled fill(const TemplateCase &c)
{
    const QString name = QString::fromUtf8(c.name);
    const TLawyer lawyer = SampleLawyer();
    switch (c.family) {
    case Family::Specimen: {
        // Two switches give the four specimen rows: MODOSITAS in the name picks the change
        // fixture, SZMINTA sets the contract flag to yes. "AMINTA" has neither and uses the
        // registration file with "nem"; "AMINTA-SZMINTA_MODOSITAS" has both.
        const bool change = name.contains(QStringLiteral("MODOSITAS"));
        const auto xml = loadFixture(change ? "kft-change.xml" : "kft-registration.xml");
        vk::xml::Node contract = RequestElement(*xml)
                                     .childOrCreate(SVK_Adatlap)
                                     .childOrCreate(SVK_EljárásAdatai)
                                     .childOrCreate(SVK_Szerződésminta);
        contract.setText(name.contains(QStringLiteral("SZMINTA")) ? SVK_igen : QStringLiteral("nem"));
        // The generator is not given the template's name, so this check is what ties the row to
        // the paper; the choosers further down serve the same end. Being an EXPECT, it lets the
        // filling go on after a wrong choice.
        EXPECT_EQ(ChooseSpecimenSignatureTemplate(*xml).toUpper(), name);
        TProcurator p;
        p.Name = QStringLiteral("Kovács János");
        p.MothersName = QStringLiteral("Tóth Mária");
        p.IDCardNo = QStringLiteral("123456AB");
        p.Nationality = QStringLiteral("magyar");
        p.AddressCardNo = QStringLiteral("654321CD");
        p.Address = {QString(), QStringLiteral("1052"), QStringLiteral("Budapest"), QStringLiteral("Váci"),
                     QStringLiteral("utca"), QStringLiteral("19"), QString(), QString(), QString()};
        p.OfficeName = QStringLiteral("ügyvezető");
        return {GenerateSpecimenSignature(*xml, p, lawyer), p.Name};
    }
    case Family::Property: {
        const auto xml = loadFixture("kft-registration.xml");
        const vk::xml::Node seat =
            VKChild(CurrentEntries(GeneralDataRovat(*xml, SVK_CégSzékhelye)).value(0), SVK_TagoltCím);
        return {GeneratePropertyUseDeclaration(*xml, QStringLiteral("Kovács János"), seat, lawyer),
                QStringLiteral("Kovács János")};
    }
    default:
        break;
    }
    const bool supervisor = c.family == Family::Supervisor || c.family == Family::SupervisorFixed;
    const bool fixed = c.family == Family::AcceptanceFixed || c.family == Family::SupervisorFixed;
    const auto xml = loadFixture("kft-change.xml");
    // Supervisors take the first current entry, representatives the second. Reordering the entries
    // of kft-change.xml changes whose data is filled in; the expected name follows, as it is read
    // from the same entry.
    const vk::xml::Node entry =
        CurrentEntries(GeneralDataRovat(*xml, supervisor ? SVK_FelügyelőbizottságiTagok : SVK_KépviseletreJogosultak))
            .value(supervisor ? 0 : 1);
    // Has to come before ReadOfficeHolder and the choosers, which work from this entry.
    setOffice(entry, c.t1, c.t2, fixed);
    // The form comes from the row, not from the fixture, so one kft-change.xml can serve the
    // officer rows of all forms.
    const auto form = static_cast<TFirmTypeID>(c.form);
    const TOfficeHolder holder = ReadOfficeHolder(entry);
    switch (c.family) {
    case Family::Gt23:
        EXPECT_EQ(ChooseGt23Template(entry, form).toUpper(), name);
        return {GenerateGt23Declaration(entry, form, lawyer), holder.Procurator.Name};
    case Family::Supervisor:
    case Family::SupervisorFixed:
        EXPECT_EQ(ChooseSupervisorTemplate(entry, form).toUpper(), name);
        return {GenerateSupervisorAcceptance(entry, form, lawyer), holder.Procurator.Name};
    default:
        EXPECT_EQ(ChooseAcceptanceTemplate(entry, form).toUpper(), name);
        return {GenerateAcceptanceDeclaration(entry, form, lawyer), holder.Procurator.Name};
    }
}

} // namespace

// Each template as stored: 7-bit, code page 1250, the bare generator tag opening
// line 2, no body before the first "\pard", CR LF lines, one balanced document,
// and every tag its generator fills (address tags after a blank).
TEST(DeclarationTemplates, FrameAndTags)
{
    for (const TemplateCase &c : kTemplates) {
        SCOPED_TRACE(c.name);
        const auto bytes = vk::resourceBytes(QString::fromUtf8(c.name));
        // The bytes are dereferenced below, so a missing resource must stop the test here;
        // templates later in the table are then not checked in that run.
        ASSERT_TRUE(bytes.has_value());
        // The cast matters where char is signed: a byte such as 0xE1 would be negative there, pass
        // as less than 0x80 and go unnoticed.
        EXPECT_TRUE(std::all_of(bytes->cbegin(), bytes->cend(), [](char b) { return uchar(b) < 0x80; }));
        EXPECT_TRUE(bytes->startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        EXPECT_TRUE(bytes->endsWith("}\r\n"));
        EXPECT_EQ(bytes->count("\r\n"), bytes->count("\n"));
        const QString rtf = QString::fromLatin1(*bytes);
        const QStringList lines = rtf.split(QStringLiteral("\r\n"));
        // Guards at(1) and at(2). The file ends in CR LF, so split leaves an empty last piece: a
        // file of just two lines also has size 3, but fails at the body check, where that empty
        // piece is read.
        ASSERT_GE(lines.size(), 3);
        EXPECT_TRUE(lines.at(1).startsWith(RtfBareGeneratorTag));
        EXPECT_EQ(rtf.count(RtfBareGeneratorTag), 1);
        EXPECT_FALSE(lines.at(0).contains(RtfBodyStart) || lines.at(1).contains(RtfBodyStart));
        EXPECT_TRUE(lines.at(2).startsWith(RtfBodyStart));
        EXPECT_TRUE(isOneBalancedRtfDocument(rtf));
        for (const TRtfTag *tag : tagsOf(c.family)) {
            EXPECT_TRUE(rtf.contains(tag->Stored)) << tag->Stored.toStdString();
            if (tag->Treatment == TRtfTagTreatment::Address) {
                // An address tag without a blank before it raises the left count alone: three
                // tags, one of them right after a line break, give 3 against 2.
                EXPECT_EQ(rtf.count(tag->Stored), rtf.count(u' ' + tag->Stored)) << tag->Stored.toStdString();
            }
        }
    }
}

// Filled from the fixtures, no tag is left, the file carries the program's
// version, and LibreOffice reads the heading and the person's name of each.
TEST(DeclarationTemplates, FilledAndReadBack)
{
    ScopedFakeServices services;
    // Matches tags as stored, where an accented letter is a backslash, an apostrophe and two hex
    // digits: "<D\'e1tum>" is found whole, and so is a double-bracketed list pattern. Without the
    // backslash and apostrophe in the class, tags with accents would be missed.
    static const QRegularExpression tagLeft(QStringLiteral("<{1,2}[A-Za-z0-9\\\\']+>{1,2}"));
    QHash<QString, QString> rtfByName;
    QHash<QString, Filled> filled;
    for (const TemplateCase &c : kTemplates) {
        SCOPED_TRACE(c.name);
        const Filled f = fill(c);
        EXPECT_FALSE(f.rtf.contains(tagLeft)) << f.rtf.toStdString();
        EXPECT_TRUE(f.rtf.contains(QStringLiteral("{\\*\\generator Vendrik ") + RtfFileVersion() + u'}'));
        EXPECT_FALSE(f.rtf.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))));
        // Values filled in, such as "Kovács János", have accents, so this fails when one is
        // inserted without being escaped.
        EXPECT_TRUE(std::all_of(f.rtf.cbegin(), f.rtf.cend(), [](QChar ch) { return ch.unicode() < 0x80; }));
        rtfByName.insert(QString::fromUtf8(c.name), f.rtf);
        filled.insert(QString::fromUtf8(c.name), f);
    }
    // GTEST_SKIP leaves the test body, so it has to stay below the checks that need no
    // LibreOffice; those have run by now.
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";
    QString error;
    const QHash<QString, QString> texts = LibreOfficeText(rtfByName, &error);
    for (const TemplateCase &c : kTemplates) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        // A paper that gave no text must stop here: value() would return an empty string, and the
        // cause held in error would be lost among the failures that follow.
        ASSERT_TRUE(texts.contains(name)) << error.toStdString();
        const QString text = texts.value(name);
        EXPECT_TRUE(text.contains(heading(c.family))) << text.toStdString();
        EXPECT_TRUE(text.contains(filled.value(name).person)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Dr. Szabó Győző"))) << text.toStdString();
        // Stricter than tagLeft: the plain text should hold no angle bracket at all, so a tag with
        // a character outside that pattern is caught too.
        EXPECT_FALSE(text.contains(u'<')) << text.toStdString();
        // The lawyer's address is its one-line text: floor and door with their
        // words, never "Váci utca 12. 3 7.".
        EXPECT_TRUE(text.contains(QStringLiteral("1052 Budapest Váci utca 12. 3 em. 7 ajtó"))) << text.toStdString();
        // Every date of the paper in the one Hungarian form, never
        // "2025.01.15" beside "2025. 03. 01.".
        const testsupport::TPaperDates dates = testsupport::PaperDates(text);
        EXPECT_GE(dates.InForm, 1) << text.toStdString();
        EXPECT_EQ(dates.Others, QStringList()) << text.toStdString();
    }
    EXPECT_TRUE(texts.value(QStringLiteral("09_ELFOGADNYILH"))
                    .contains(QStringLiteral("2024.\u00A003.\u00A005. napjától 2025.\u00A003.\u00A004. napjáig terjedő határozott időszakra")));
    EXPECT_TRUE(texts.value(QStringLiteral("ELFOGADNYIL-FB")).contains(QStringLiteral("2024.\u00A003.\u00A005. napjától határozatlan időtartamra")));
    EXPECT_TRUE(texts.value(QStringLiteral("INGATLANHASZNALATI_NYILATKOZAT")).contains(QStringLiteral("ingatlant székhelyként")));
    EXPECT_TRUE(texts.value(QStringLiteral("AMINTA")).contains(QStringLiteral(
        "Kijelentem, hogy az aláírás-mintát aláírásával ellátó személyt a 2017. évi LXXVIII. tv. (Üttv.) 32. §-ban "
        "foglaltak szerint azonosítottam.")));
}

// The registration fixture's acceptance paper: two "ügyvezető", one with an
// end date; one file of two pages, read back by LibreOffice.
TEST(DeclarationTemplates, KftRegistrationAcceptanceReadBack)
{
    ScopedFakeServices services;
    const auto xml = loadFixture("kft-registration.xml");
    QStringList names, declarations;
    for (const TDeclarationPerson &p : DeclarationPersons(*xml, TDeclarationKind::Acceptance, GetFirmTypeID(*xml))) {
        names << ChooseAcceptanceTemplate(p.Entry, GetFirmTypeID(*xml));
        declarations << GenerateAcceptanceDeclaration(p.Entry, GetFirmTypeID(*xml), SampleLawyer());
    }
    // Order is part of the check: the open-ended mandate comes first, the one with an end date
    // second. The names are compared in the chooser's own mixed case, with no toUpper().
    EXPECT_EQ(names, (QStringList{QStringLiteral("09_Elfogadnyil"), QStringLiteral("09_ElfogadnyilH")}));
    const QString rtf = JoinDeclarations(declarations);
    // Two papers need one break between them; another after the last paper would make the count 2.
    EXPECT_EQ(rtf.count(RtfPageBreak), 1);
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";
    // A failed conversion leaves no "kft" entry, so value() gives an empty text and the heading
    // count below fails with 0 instead of 2.
    const QString text = LibreOfficeText({{QStringLiteral("kft"), rtf}}).value(QStringLiteral("kft"));
    EXPECT_EQ(text.count(QStringLiteral("NYILATKOZAT")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ügyvezetőjévé")));
    EXPECT_TRUE(text.contains(QStringLiteral("2024.\u00A003.\u00A005. napjával kezdődő határozatlan időtartamra")));
    EXPECT_TRUE(text.contains(QStringLiteral("2024.\u00A003.\u00A005. napjától 2025.\u00A003.\u00A004. napjáig terjedő határozott időszakra")));
    EXPECT_FALSE(text.contains(u'<')) << text.toStdString();
}
