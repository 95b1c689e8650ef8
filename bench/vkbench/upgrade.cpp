// The upgrade and import verbs of vkbench: an old court-form request brought to
// the current structure and bound, and a company-register extract imported as
// the court-form window does it, with the change-selection dialog answered from
// the command line. See README.md.

#include "VkBench.h"

#include "upgrade/ConvertSelection.h"
#include "upgrade/ExtractConversion.h"
#include "upgrade/UpgradeVKDoc.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/UDocUtils.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"

#include "platform/MessagePresenter.h"
#include "platform/xml/Dom.h"

#include <QElapsedTimer>

#include <memory>

using namespace vkbench;

namespace {

// Message boxes on one line: questions on standard output as "asked: TEXT",
// answered with Answer; every other box on standard error.
class TLinePresenter final : public vk::MessagePresenter
{
public:
    explicit TLinePresenter(vk::MessageButton Answer) : FAnswer(Answer), FPrevious(vk::messagePresenter())
    {
        vk::setMessagePresenter(this);
    }
    ~TLinePresenter() override { vk::setMessagePresenter(FPrevious); }

    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        if (Request.icon == vk::MessageIcon::Question) {
            Out(QStringLiteral("asked: ") + OneLine(Request.text));
            return FAnswer;
        }
        Fail(OneLine(Request.text));
        return vk::Ok;
    }

private:
    vk::MessageButton FAnswer;
    vk::MessagePresenter *FPrevious;
};

// "yes", or "no: " and the reason the model refused the request.
QString Bind(const vk::xml::DocumentPtr &Document)
{
    auto bound = std::make_unique<TvkDocument>(Document);
    try {
        Uvk4XMLGenerator::BindCourtFormRequest(bound.get());
    } catch (const std::exception &e) {
        return QStringLiteral("no: ") + OneLine(vk::exceptionText(e));
    }
    return QStringLiteral("yes");
}

// The verb that opens a document of another kind than a court-form request, or
// null for a request (or a file whose kind only the court-form chain may tell:
// an old request before its namespace layout is repaired).
const char *OtherKindVerb(TDocumentKind Kind)
{
    switch (Kind) {
    case dkSzerződésminta: return "ct-upgrade";
    case dkLétesítőOkirat: return "lo-upgrade";
    case dkKiadmány: return "import";
    case dkKérelem:
    case dkUnknown: return nullptr;
    }
    return nullptr;
}

int CmdUpgrade(const QStringList &Args)
{
    if (Args.size() != 1 && Args.size() != 2)
        return Usage();
    TLinePresenter presenter(vk::No);
    QElapsedTimer timer;
    timer.start();
    const vk::xml::ParseResult loaded = vk::xml::Document::load(Args.at(0));
    if (!loaded)
        return Refused(loaded.error);
    vk::xml::DocumentPtr document = loaded.document;
    // The court-form chain is for requests: another kind of document has its own
    // verb, and the court-form steps would only damage it.
    TDocumentInformation info;
    GetDocumentInformation(*document, info);
    if (const char *verb = OtherKindVerb(info.DocumentKind))
        return Fail(QStringLiteral("not a court-form request: use \"vkbench %1\" for this file").arg(QLatin1String(verb)));
    bool changed = false;
    QString version;
    try {
        WrapLegacyDocument(document);
        version = GetDocumentVersion(*document);
        changed = UpgradeVKDocument(*document);
    } catch (const EInvalidDocumentVersion &) {
        return 1; // its box is on standard error
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    if (Args.size() == 2) {
        const QString error = document->saveToFile(Args.at(1));
        if (!error.isEmpty())
            return Fail(error);
    }
    const QString bound = Bind(document);
    const qint64 ms = timer.elapsed();
    Out(QStringLiteral("version: ") + version);
    Out(QStringLiteral("changed: ") + (changed ? QStringLiteral("true") : QStringLiteral("false")));
    Out(QStringLiteral("bound: ") + bound);
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdImport(const QStringList &Args)
{
    if (Args.size() < 2)
        return Usage();
    QStringList keep;
    bool publicCompany = false;
    for (int i = 2; i < Args.size(); ++i) {
        if (Args.at(i) == QLatin1String("--public"))
            publicCompany = true;
        else if (Args.at(i) == QLatin1String("--keep") && i + 1 < Args.size())
            keep << Args.at(++i);
        else
            return Usage();
    }
    TLinePresenter presenter(publicCompany ? vk::No : vk::Yes);
    QElapsedTimer timer;
    timer.start();
    vk::xml::DocumentPtr document;
    switch (ImportExtractFile(Args.at(0), document)) {
    case TExtractImport::NotImportable:
        ShowNotImportable();
        return 1;
    case TExtractImport::Failed:
        ShowImportFailed();
        return 1;
    case TExtractImport::Converted:
        break;
    }
    const vk::xml::Node request = document->documentElement().firstChild();
    QSet<vk::xml::Node> kept;
    for (const TConvertGroupItem &group : BuildConvertTree(request)) {
        Out(group.Caption);
        for (const TConvertRovatItem &rovat : group.Rovats) {
            Out(QStringLiteral("  ") + rovat.Caption);
            const bool ticked = keep.isEmpty() || keep.contains(rovat.Rovat.nodeName());
            for (const TConvertEntryItem &entry : rovat.Entries) {
                Out(QStringLiteral("    ") + entry.Caption);
                if (ticked)
                    kept.insert(entry.Entry);
            }
        }
    }
    RemoveUnkeptEntries(request, kept);
    const QString error = document->saveToFile(Args.at(1));
    if (!error.isEmpty())
        return Fail(error);
    const QString bound = Bind(document);
    const qint64 ms = timer.elapsed();
    Out(QStringLiteral("bound: ") + bound);
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

} // namespace

VKBENCH_VERB("upgrade", "upgrade FILE [OUT]  an old request brought to the current structure (written to OUT) and bound",
             CmdUpgrade);
VKBENCH_VERB("import", "import EXTRACT OUT [--keep ROVAT]... [--public]  a company-register extract imported as a change request",
             CmdImport);
