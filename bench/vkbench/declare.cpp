// The court-form declaration verb of vkbench: makes the paper a declaration
// dialog makes on OK with its defaults, without windows. See README.md.

#include "VkBench.h"

#include "rtf/RtfNeighbours.h"
#include "rtf/URTFGeneratorVK.h"
#include "rtf/URTFUtils.h"
#include "rtf/widgets/UvkPropertyUsage.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"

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

const QString SNobody = QStringLiteral("Nincs olyan személy vagy ingatlan, amelyre a nyilatkozat elkészíthető.");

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
    QStringList declarations;
    for (const TDeclarationPerson &person : persons) {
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
    const vk::xml::Node entry = candidates.first().Entry.parentElement();
    TProcurator p = ReadOfficeHolder(entry).Procurator;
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
    std::unique_ptr<TvkDocument> document;
    try {
        document = Uvk4XMLGenerator::LoadCourtFormRequest(File);
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    const Uvk4XMLGenerator::TÁltalánosAdatokBase *general = nullptr;
    if (auto *registration = RegistrationRequestOf(*document))
        general = registration->ÁltalánosAdatok;
    else if (auto *change = ChangeRequestOf(*document))
        general = change->ÁltalánosAdatok;
    const TPropertyUsageChoices choices = PropertyUsageChoices(general);
    if (choices.Representatives.isEmpty() || choices.Properties.isEmpty())
        return Fail(SNobody);
    vkbench::Out(QStringLiteral("template: %1").arg(SVK_ingatlanhasznalati_nyilatkozat));
    return Write(Out, GeneratePropertyUseDeclaration(*document->GetXMLDocument(), choices.Representatives.first().Text,
                                                     choices.Properties.first().Node, SampleLawyer()));
}

int CmdDeclare(const QStringList &Args)
{
    if (Args.size() != 3)
        return Usage();
    const QString kind = Args.at(0);
    SetRtfFrameworkServices(&FrameworkRtfServices());
    try {
        if (kind == QLatin1String("property"))
            return Property(Args.at(1), Args.at(2));
        const auto persons = ParseKind(kind);
        if (!persons && kind != QLatin1String("signature"))
            return Usage();
        auto loaded = vk::xml::Document::load(Args.at(1));
        if (!loaded)
            return Refused(loaded.error);
        if (!persons)
            return Signature(*loaded.document, Args.at(2));
        return Persons(*persons, *loaded.document, Args.at(2));
    } catch (const std::exception &e) {
        return Fail(vk::exceptionText(e));
    }
}

} // namespace

VKBENCH_VERB("declare", "declare KIND FILE OUT  the declaration paper (KIND gt23, acceptance, supervisor, signature, property) made with the dialog's defaults",
             CmdDeclare);
