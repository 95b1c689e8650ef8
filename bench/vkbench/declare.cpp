// The court-form declaration verb of vkbench: makes the paper a declaration
// dialog makes on OK with its defaults, without windows. See README.md.

#include "VkBench.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFGeneratorLO.h"
#include "rtf/URTFGeneratorSZM.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/URTFUtils.h"
#include "rtf/widgets/UvkPropertyUsage.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

using namespace vkbench;

namespace {

// The countersigning lawyer of every bench paper.
TLawyer SampleLawyer()
{
    TLawyer l;
    l.Name = QStringLiteral("Dr. Minta Ügyvéd");
    l.KASZ = QStringLiteral("36000001");
    l.Address.ZipNo = QStringLiteral("1055");
    l.Address.City = QStringLiteral("Budapest");
    l.Address.PublicPlaceName = QStringLiteral("Kossuth Lajos");
    l.Address.PublicPlaceType = QStringLiteral("tér");
    l.Address.HouseNo = QStringLiteral("1");
    return l;
}

// Matches the exact, case-sensitive words. An empty result does not yet mean a wrong kind:
// CmdDeclare also lets "signature" through, which has no TDeclarationKind in this mapping.
std::optional<TDeclarationKind> ParseKind(const QString &Text)
{
    if (Text == QLatin1String("gt23"))
        return TDeclarationKind::Gt23;
    if (Text == QLatin1String("acceptance"))
        return TDeclarationKind::Acceptance;
    if (Text == QLatin1String("supervisor"))
        return TDeclarationKind::Supervisor;
    return std::nullopt;
}

// Printed whenever a list that a paper draws its people or property from is empty. The test comes
// before the write in each case, so no output file is made.
const QString SNobody = QStringLiteral("Nincs olyan személy vagy ingatlan, amelyre a nyilatkozat elkészíthető.");

// Turns a write error into the verb's exit code: 0 means WriteRtfFile came back without throwing,
// otherwise the exception's text goes out through Fail.
int Write(const QString &FileName, const QString &Rtf)
{
    try {
        WriteRtfFile(FileName, Rtf);
    } catch (const std::exception &e) {
        return Fail(vk::exceptionText(e));
    }
    return 0;
}

// Every listed person ticked, in list order.
int Persons(TDeclarationKind Kind, const vk::xml::Document &XML, const QString &Out)
{
    const TFirmTypeID form = GetFirmTypeID(XML);
    const QList<TDeclarationPerson> persons = DeclarationPersons(XML, Kind, form);
    if (persons.isEmpty())
        return Fail(SNobody);
    // All declarations are collected first and joined into a single file: three listed persons
    // give three template lines on the output but one paper file.
    QStringList declarations;
    for (const TDeclarationPerson &person : persons) {
        // The qualified name is needed because the parameter Out, the target file name, hides the
        // printing function here. The template is chosen with the same kind, entry and form that
        // the generator gets on the next line.
        vkbench::Out(QStringLiteral("template: %1").arg(ChooseDeclarationTemplate(Kind, person.Entry, form)));
        declarations << GenerateDeclaration(Kind, person.Entry, form, SampleLawyer());
    }
    return Write(Out, JoinDeclarations(declarations));
}

// The first candidate, a Hungarian national with sample card numbers.
int Signature(const vk::xml::Document &XML, const QString &Out)
{
    const QList<TDeclarationPerson> candidates = SignatureCandidates(XML);
    if (candidates.isEmpty())
        return Fail(SNobody);
    // The candidate's Entry lies one level below the element that ReadOfficeHolder and
    // OfficeNameOf read, hence the step up to its parent.
    const vk::xml::Node entry = candidates.first().Entry.parentElement();
    TProcurator p = ReadOfficeHolder(entry).Procurator;
    // These three values replace whatever was read from the file, so the paper is filled in even
    // where the document has no such data. The remaining fields stay as ReadOfficeHolder gave
    // them, apart from the office name set below.
    p.Nationality = QStringLiteral("magyar");
    p.IDCardNo = QStringLiteral("123456AB");
    p.AddressCardNo = QStringLiteral("654321CD");
    p.OfficeName = OfficeNameOf(entry);
    vkbench::Out(QStringLiteral("template: %1").arg(ChooseSpecimenSignatureTemplate(XML)));
    return Write(Out, GenerateSpecimenSignature(XML, p, SampleLawyer()));
}

// The first representative and the first property, read through the handlers.
int Property(const QString &File, const QString &Out)
{
    // Loaded here from the file name, as the choices are read from a bound TvkDocument and not
    // from bare XML. The separate try makes a loading error a Refused; errors after it reach the
    // catch in CmdDeclare and become a Fail.
    std::unique_ptr<TvkDocument> document;
    try {
        document = Uvk4XMLGenerator::LoadCourtFormRequest(File);
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    // Stays null when the document is neither a registration nor a change request, and is handed
    // on like that.
    const Uvk4XMLGenerator::TÁltalánosAdatokBase *general = nullptr;
    if (auto *registration = RegistrationRequestOf(*document))
        general = registration->ÁltalánosAdatok;
    else if (auto *change = ChangeRequestOf(*document))
        general = change->ÁltalánosAdatok;
    const TPropertyUsageChoices choices = PropertyUsageChoices(general);
    if (choices.Representatives.isEmpty() || choices.Properties.isEmpty())
        return Fail(SNobody);
    vkbench::Out(QStringLiteral("template: %1").arg(SVK_ingatlanhasznalati_nyilatkozat));
    // The representative is passed as the text shown in the choice, the property as its XML node.
    return Write(Out, GeneratePropertyUseDeclaration(*document->GetXMLDocument(), choices.Representatives.first().Text,
                                                     choices.Properties.first().Node, SampleLawyer()));
}

const QString SNoPaper = QStringLiteral("Ebből a dokumentumból ez a papír nem készíthető.");

// Each question the dialog would ask is printed and answered Yes.
bool AskedYes(TSZMCheck Check)
{
    // Printing the question leaves a trace of which checks the document set off, since the answer
    // itself is the same for all of them.
    vkbench::Out(QStringLiteral("asked: %1").arg(SZMCheckName(Check)));
    return true;
}

// Founding minutes and warrant from a contract template: the first person of
// each list, as the dialog selects.
int ContractTemplatePaper(const QString &Kind, const vk::xml::Document &XML, const QString &Out)
{
    const TvkSZMType type = GetSZMType(XML);
    // Handled before the company type is looked at, so a warrant can be made from a template of
    // any type that has a signatory.
    if (Kind == QLatin1String("warrant")) {
        const QList<TSZMPersonChoice> signatories = SZMWarrantPersons(XML);
        if (signatories.isEmpty())
            return Fail(SNobody);
        return Write(Out, GenerateSZMWarrant(XML, signatories.first().Person, SampleLawyer()));
    }
    // What is left is minutes for a Kkt or a Bt. IsFoundingPaper also lets kinds such as
    // "decision" or "deposit" come this far, and they end here for a contract template.
    if (Kind != QLatin1String("minutes") || (type != vkSZMKkt && type != vkSZMBt))
        return Fail(SNoPaper);
    const bool kkt = type == vkSZMKkt;
    const QString group = kkt ? SSZM_KözkeresetiTársaságTagjai : SSZM_BetétiTársaságBeltagja;
    const QList<TSZMPersonChoice> chairmen = SZMMemberPersons(XML, group, false);
    // Differs from the chairman's list just in the last argument: true for a Kkt, false for a Bt.
    // For a Bt both calls are therefore the same, and the first director and the first chairman
    // come from equal lists.
    const QList<TSZMPersonChoice> directors = SZMMemberPersons(XML, group, kkt);
    if (chairmen.isEmpty() || directors.isEmpty())
        return Fail(SNobody);
    const std::optional<QString> rtf =
        kkt ? GenerateCheckedKktFoundingMinutes(XML, directors.first().Person, chairmen.first().Person, AskedYes)
            : GenerateCheckedBtFoundingMinutes(XML, directors.first().Person, chairmen.first().Person, AskedYes);
    return Write(Out, *rtf);
}

// The papers of a founding document, for a Kft or a one-member Kft.
int FoundingDocumentPaper(const QString &Kind, const QString &File, const QString &Out)
{
    using namespace Uvk4LOXML;
    // CmdDeclare has already parsed the file to learn its document kind. It is loaded again here
    // because the papers are made from handlers, which LoadLODocument provides.
    std::unique_ptr<TvkDocument> document;
    try {
        document = LoadLODocument(File);
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    TLétesítőOkirat *root = LODocumentRoot(*document);
    // A missing root counts as tlotUnknown, so both flags below are false and every kind except
    // the warrant, which does not look at the form, ends in SNoPaper.
    const TLOType type = root ? root->GetLOType() : tlotUnknown;
    const bool kft = type == tlotKftTársaságiSzerződés;
    const bool ekft = type == tlotEgyszemélyesKftAlapítóOkirat;
    const TLawyer lawyer = SampleLawyer();
    if (Kind == QLatin1String("warrant")) {
        const auto signatories = LOWarrantPersons(root);
        if (signatories.isEmpty())
            return Fail(SNobody);
        return Write(Out, GenerateLOWarrant(root, signatories.first().Handler, lawyer));
    }
    // Minutes need the Kft contract, a decision needs the one-member deed, and the other three
    // papers work with both. The branches below rely on this: once it has passed, a false kft
    // means the one-member form, so the ternaries pick the matching root member.
    const bool known = (Kind == QLatin1String("minutes") && kft) || (Kind == QLatin1String("decision") && ekft)
                       || ((Kind == QLatin1String("members-list") || Kind == QLatin1String("apport")
                            || Kind == QLatin1String("deposit"))
                           && (kft || ekft));
    if (!known)
        return Fail(SNoPaper);
    const auto directors = LOManagingDirectors(root);
    if (directors.isEmpty())
        return Fail(SNobody);
    TKFTÜgyvezető *director = directors.first().Handler;
    // The chairman is looked up just for the minutes, so a document without one can still give the
    // other papers.
    if (Kind == QLatin1String("minutes")) {
        const auto chairmen = LOKftChairmen(root->KftTársaságiSzerződés);
        if (chairmen.isEmpty())
            return Fail(SNobody);
        return Write(Out, GenerateKftFoundingMinutes(root->KftTársaságiSzerződés, director, chairmen.first().Handler));
    }
    if (Kind == QLatin1String("decision"))
        return Write(Out, GenerateEKftFoundingDecision(root->ESzKftAlapítóOkirat, director));
    if (Kind == QLatin1String("members-list"))
        return Write(Out, kft ? GenerateKftMembersList(root->KftTársaságiSzerződés, director)
                              : GenerateEKftMembersList(root->ESzKftAlapítóOkirat, director));
    if (Kind == QLatin1String("apport"))
        return Write(Out, kft ? GenerateKftApport(root->KftTársaságiSzerződés, director, lawyer)
                              : GenerateEKftApport(root->ESzKftAlapítóOkirat, director, lawyer));
    // No test is needed for the last kind: the check above and the earlier returns leave "deposit"
    // alone.
    return Write(Out, kft ? GenerateKftDeposit(root->KftTársaságiSzerződés, director, lawyer)
                          : GenerateEKftDeposit(root->ESzKftAlapítóOkirat, director, lawyer));
}

// Tells CmdDeclare that the paper depends on the document kind found in the file. "minutes" and
// "warrant" exist for both a contract template and a founding document, so the word alone cannot
// choose the function.
bool IsFoundingPaper(const QString &Kind)
{
    static const QStringList kinds = {QStringLiteral("minutes"),      QStringLiteral("warrant"),
                                      QStringLiteral("decision"),     QStringLiteral("members-list"),
                                      QStringLiteral("apport"),       QStringLiteral("deposit")};
    return kinds.contains(Kind);
}

int CmdDeclare(const QStringList &Args)
{
    if (Args.size() != 3)
        return Usage();
    const QString kind = Args.at(0);
    // Installed ahead of the branches, so the services are in place whichever generator runs.
    SetRtfFrameworkServices(&FrameworkRtfServices());
    try {
        // Goes first because Property loads the file itself, through handlers; the paths below
        // start from parsed XML.
        if (kind == QLatin1String("property"))
            return Property(Args.at(1), Args.at(2));
        if (IsFoundingPaper(kind)) {
            auto loaded = vk::xml::Document::load(Args.at(1));
            if (!loaded)
                return Refused(loaded.error);
            switch (GetDocumentKind(*loaded.document)) {
            case dkSzerződésminta:
                return ContractTemplatePaper(kind, *loaded.document, Args.at(2));
            case dkLétesítőOkirat:
                return FoundingDocumentPaper(kind, Args.at(1), Args.at(2));
            default:
                return Fail(SNoPaper);
            }
        }
        const auto persons = ParseKind(kind);
        // Checked before the file is loaded, so a mistyped kind gives the usage text whatever the
        // file is.
        if (!persons && kind != QLatin1String("signature"))
            return Usage();
        auto loaded = vk::xml::Document::load(Args.at(1));
        if (!loaded)
            return Refused(loaded.error);
        // The check above lets an empty value pass for "signature" alone, so no second comparison
        // is needed.
        if (!persons)
            return Signature(*loaded.document, Args.at(2));
        return Persons(*persons, *loaded.document, Args.at(2));
    } catch (const std::exception &e) {
        // Catches what the paper functions do not handle themselves, such as a generator that
        // throws, and reports it as a failure instead of ending the program.
        return Fail(vk::exceptionText(e));
    }
}

} // namespace

VKBENCH_VERB("declare", "declare KIND FILE OUT  the declaration paper (KIND gt23, acceptance, supervisor, signature, property; minutes, warrant, decision, members-list, apport, deposit) made with the dialog's defaults",
             CmdDeclare);
