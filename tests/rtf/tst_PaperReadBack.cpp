// Every kind of paper the program writes, made from full data and read back by
// LibreOffice as its reader meets it: each date joined with what follows it as
// Hungarian spelling wants, no doubled full stop, each address in one form
// (its one-line text), and the deeds' "Kelt:" line dated in the long form.
#include "ContractDeedSupport.h"
#include "RtfTestSupport.h"

#include "support/PaperDates.h"

#include "founding/rtf/Uvk4LORTFDeed.h"
#include "rtf/RtfNeighbours.h"
#include "rtf/UContractDeed.h"
#include "rtf/URTFGeneratorLO.h"
#include "rtf/URTFGeneratorSZM.h"
#include "rtf/URTFGeneratorVK.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct ScopedServices
{
    ScopedServices() { SetRtfFrameworkServices(&FrameworkRtfServices()); }
    ~ScopedServices() { SetRtfFrameworkServices(nullptr); }
};

vk::xml::DocumentPtr LoadXml(const QString &Path)
{
    auto loaded = vk::xml::Document::load(Path);
    if (!loaded)
        throw std::runtime_error(("fixture does not load: " + loaded.error).toStdString());
    return loaded.document;
}

QString Fixture(const QString &Name)
{
    return QStringLiteral(VK_FIXTURES_DIR "/") + Name;
}

// One address as a paper may print it: its one-line text, a Hungarian one
// also without its "HU-" (the court-form declarations write a Hungarian
// address so); and the street part by which a reader finds it in the text.
struct TAddress
{
    QStringList Forms;
    QString Street;
};

void CollectAddresses(const vk::xml::Node &Node, QList<TAddress> &Addresses)
{
    if (!Node.isElement())
        return;
    if (Node.localName() == QStringLiteral("TagoltCím")) {
        const auto part = [&](const char *Name) {
            const vk::xml::Node child = Node.findChild(QString::fromUtf8(Name));
            return child.isNull() ? QString() : TrimSpacesAndControls(child.peekText());
        };
        if (part("Terület").isEmpty())
            return;
        TAddress address{{AddressToText(Node)}, QStringList{part("Terület"), part("Jelleg"), part("Hsz")}.join(u' ')};
        if (address.Forms.first().startsWith(QStringLiteral("HU-")))
            address.Forms << address.Forms.first().mid(3);
        Addresses.append(address);
        return;
    }
    for (int i = 0; i < Node.childCount(); ++i)
        CollectAddresses(Node.child(i), Addresses);
}

// The places where the paper gives an address otherwise than in its one-line
// text, or one address in two forms: each with what surrounds it.
QStringList AddressesOutOfForm(const QString &Text, const QList<TAddress> &Addresses)
{
    QStringList wrong;
    QHash<QString, QString> formUsed; // an address (its one-line text) and the form the paper gives it in
    for (const TAddress &address : Addresses) {
        for (qsizetype at = Text.indexOf(address.Street); at >= 0; at = Text.indexOf(address.Street, at + 1)) {
            QString key, form;
            for (const TAddress &other : Addresses)
                for (const QString &candidate : other.Forms) {
                    const qsizetype offset = candidate.indexOf(address.Street);
                    if (offset >= 0 && at >= offset && candidate.size() > form.size()
                        && QStringView(Text).mid(at - offset, candidate.size()) == candidate) {
                        key = other.Forms.first();
                        form = candidate;
                    }
                }
            const QString place = Text.mid(std::max<qsizetype>(0, at - 30), address.Street.size() + 60);
            if (form.isEmpty())
                wrong << place;
            else if (formUsed.value(key, form) != form)
                wrong << QStringLiteral("two forms: ") + place;
            else
                formUsed.insert(key, form);
        }
    }
    return wrong;
}

struct TPaper
{
    QString Rtf;
    QList<TAddress> Addresses; // every address of its source, and the lawyer's
    bool Deed = false;         // its "Kelt:" line gives the date in the long form
};

// The managing director of a founding document, as the dialogs offer them.
Uvk4LOXML::TKFTÜgyvezető *Director(Uvk4LOXML::TLétesítőOkirat *Root)
{
    const auto directors = LOManagingDirectors(Root);
    return directors.isEmpty() ? nullptr : directors.first().Handler;
}

} // namespace

TEST(PaperReadBack, EveryPaperKindReadsAsAHungarianLawyerWritesIt)
{
    ScopedServices services;
    QHash<QString, TPaper> papers;
    const TLawyer lawyer = SampleLawyer();
    QList<TAddress> lawyerAddress;
    {
        vk::xml::DocumentPtr xml = vk::xml::Document::parseString(
                                       "<TagoltCím><Irsz>1052</Irsz><Hely>Budapest</Hely><Terület>Váci</Terület>"
                                       "<Jelleg>utca</Jelleg><Hsz>12.</Hsz><Szint>3</Szint><Ajtó>7</Ajtó></TagoltCím>")
                                       .document;
        CollectAddresses(xml->documentElement(), lawyerAddress);
    }
    const auto add = [&](const QString &Name, const QString &Rtf, const QString &Source, bool Deed = false) {
        QList<TAddress> addresses = lawyerAddress;
        CollectAddresses(LoadXml(Source)->documentElement(), addresses);
        papers.insert(Name, {Rtf, addresses, Deed});
    };

    // Declarations of a court-form request: one file per kind, every person.
    {
        const QString source = Fixture(QStringLiteral("declarations/kft-registration.xml"));
        const auto xml = LoadXml(source);
        const TFirmTypeID form = GetFirmTypeID(*xml);
        for (const auto &[name, kind] : {std::pair{"gt23", TDeclarationKind::Gt23},
                                         std::pair{"acceptance", TDeclarationKind::Acceptance},
                                         std::pair{"supervisor", TDeclarationKind::Supervisor}}) {
            QStringList declarations;
            for (const TDeclarationPerson &p : DeclarationPersons(*xml, kind, form))
                declarations << GenerateDeclaration(kind, p.Entry, form, lawyer);
            if (!declarations.isEmpty())
                add(QString::fromLatin1(name), JoinDeclarations(declarations), source);
        }
        const QList<TDeclarationPerson> signers = SignatureCandidates(*xml);
        ASSERT_FALSE(signers.isEmpty());
        add(QStringLiteral("specimen"), GenerateSpecimenSignature(*xml, ReadOfficeHolder(signers.first().Entry).Procurator, lawyer),
            source);
        const QString changeSource = Fixture(QStringLiteral("declarations/kft-change.xml"));
        const auto change = LoadXml(changeSource);
        const vk::xml::Node site = VKPath(CurrentEntries(GeneralDataRovat(*change, SVK_CégTelephelye)).value(0), {SVK_TagoltCím});
        add(QStringLiteral("property"), GeneratePropertyUseDeclaration(*change, QStringLiteral("Müller Hans"), site, lawyer),
            changeSource);
    }

    // The founding papers of the partnership contract templates.
    {
        const QString source = Fixture(QStringLiteral("declarations/bt-founding.xml"));
        const auto xml = LoadXml(source);
        const QList<TSZMPersonChoice> partners = SZMMemberPersons(*xml, SSZM_BetétiTársaságBeltagja, false);
        ASSERT_FALSE(partners.isEmpty());
        const auto minutes =
            GenerateCheckedBtFoundingMinutes(*xml, partners.first().Person, partners.first().Person, [](TSZMCheck) { return true; });
        ASSERT_TRUE(minutes.has_value());
        add(QStringLiteral("bt-minutes"), *minutes, source);
        add(QStringLiteral("bt-warrant"), GenerateSZMWarrant(*xml, SZMWarrantPersons(*xml).first().Person, lawyer), source);
    }

    // The founding papers of a Kft and a one-member Kft founding document.
    {
        const QString source = Fixture(QStringLiteral("founding/kft-full.xml"));
        auto document = Uvk4LOXML::LoadLODocument(source);
        auto *root = Uvk4LOXML::LODocumentRoot(*document);
        auto *kft = root->KftTársaságiSzerződés;
        auto *director = Director(root);
        ASSERT_NE(director, nullptr);
        ASSERT_FALSE(LOKftChairmen(kft).isEmpty());
        add(QStringLiteral("kft-members"), GenerateKftMembersList(kft, director), source);
        add(QStringLiteral("kft-minutes"), GenerateKftFoundingMinutes(kft, director, LOKftChairmen(kft).first().Handler), source);
        add(QStringLiteral("kft-warrant"), GenerateLOWarrant(root, LOWarrantPersons(root).first().Handler, lawyer), source);
        add(QStringLiteral("kft-apport"), GenerateKftApport(kft, director, lawyer), source);
        add(QStringLiteral("kft-deposit"), GenerateKftDeposit(kft, director, lawyer), source);
    }
    {
        const QString source = Fixture(QStringLiteral("founding/ekft-full.xml"));
        auto document = Uvk4LOXML::LoadLODocument(source);
        auto *root = Uvk4LOXML::LODocumentRoot(*document);
        auto *ekft = root->ESzKftAlapítóOkirat;
        auto *director = Director(root);
        ASSERT_NE(director, nullptr);
        add(QStringLiteral("ekft-members"), GenerateEKftMembersList(ekft, director), source);
        add(QStringLiteral("ekft-decision"), GenerateEKftFoundingDecision(ekft, director), source);
        if (!LOWarrantPersons(root).isEmpty())
            add(QStringLiteral("ekft-warrant"), GenerateLOWarrant(root, LOWarrantPersons(root).first().Handler, lawyer), source);
        add(QStringLiteral("ekft-apport"), GenerateEKftApport(ekft, director, lawyer), source);
        add(QStringLiteral("ekft-deposit"), GenerateEKftDeposit(ekft, director, lawyer), source);
    }

    // The contract-template deeds of the four forms.
    for (const char *name : {"kft", "ekft", "bt", "zrt"}) {
        const QString file = QString::fromLatin1(name) + QStringLiteral("-full.xml");
        const TOpenedTemplate opened = OpenDeedFixture(file);
        const auto deed = BuildContractDeed(*opened.Root, opened.Form);
        ASSERT_TRUE(deed.has_value()) << name;
        add(QStringLiteral("contract-") + QLatin1String(name), *deed, Fixture(QStringLiteral("contract-deed/") + file), true);
    }

    // The founding-document deeds of the nine forms.
    for (const char *name : {"bt", "kft", "ekft", "zrt", "ezrt", "kkt", "ec", "vhi", "evhi"}) {
        const QString source = Fixture(QStringLiteral("founding/%1-full.xml").arg(QLatin1String(name)));
        auto document = Uvk4LOXML::LoadLODocument(source);
        add(QStringLiteral("deed-") + QLatin1String(name),
            Uvk4LORTF::BuildLODeed(Uvk4LOXML::LODocumentRoot(*document)).join(QStringLiteral("\r\n")), source, true);
    }

    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice/libreoffice) is not installed: the read-back check needs it";
    QHash<QString, QString> rtfByName;
    for (auto it = papers.cbegin(); it != papers.cend(); ++it)
        rtfByName.insert(it.key(), it.value().Rtf);
    QString error;
    const QHash<QString, QString> texts = LibreOfficeText(rtfByName, &error);
    ASSERT_EQ(texts.size(), papers.size()) << error.toStdString();

    // Two full stops in a row that are no dotted run to fill in by hand.
    static const QRegularExpression doubledStop(QStringLiteral(R"((?<![.\x{2026}])\.\.(?![.\x{2026}]))"));
    static const QRegularExpression keltLine(QStringLiteral(R"(^\s*Kelt:.*$)"), QRegularExpression::MultilineOption);
    for (auto it = papers.cbegin(); it != papers.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString text = texts.value(it.key());
        ASSERT_FALSE(text.isEmpty());
        // The character after each date: "2030. 01. 09." never "09..", "31-ig" never "31.-ig".
        const testsupport::TPaperDates dates = testsupport::PaperDates(text);
        EXPECT_EQ(dates.Others, QStringList()) << text.toStdString();
        QStringList doubled;
        for (auto match = doubledStop.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            doubled << text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 40);
        }
        EXPECT_EQ(doubled, QStringList());
        EXPECT_EQ(AddressesOutOfForm(text, it.value().Addresses), QStringList());
        // A deed is dated "Kelt: Pécs, 2025. március 1."; the declarations beside
        // it keep the short form of every other date.
        const QString kelt = keltLine.match(text).captured();
        if (it.value().Deed) {
            EXPECT_EQ(testsupport::PaperDates(kelt).LongForm, 1) << kelt.toStdString();
            EXPECT_EQ(testsupport::PaperDates(kelt).InForm, 0) << kelt.toStdString();
        } else if (!kelt.isEmpty()) {
            EXPECT_EQ(testsupport::PaperDates(kelt).InForm, 1) << kelt.toStdString();
        }
    }
}
