// The contract-template deed verb of vkbench: writes the editable RTF deed of a
// template file without a dialog. See README.md.

#include "VkBench.h"

#include "rtf/UContractDeed.h"
#include "rtf/URTFUtils.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "framework/model/UDocumentInformation.h"
#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"

#include "platform/xml/Dom.h"

#include <QString>
#include <QStringList>

#include <memory>

using namespace vkbench;

namespace {

// Shown when ContractDeedTemplateName has no name for the form; the verb then ends before anything
// is written.
const QString SNoDeed = QStringLiteral("Ehhez a cégformához nem készíthető szerkeszthető szerződés.");

// Failures in loading and binding the file go out through Refused, a form without a template and a
// failed build or write through Fail. The template line is printed after the deed is built but
// before it is written, so a failed write can still follow it.
int CmdDeed(const QStringList &Args)
{
    const bool teaor = Args.contains(QStringLiteral("--teaor"));
    QStringList files = Args;
    // The flag may stand anywhere and be repeated: "--teaor a.xml b.rtf" leaves a.xml and b.rtf.
    files.removeAll(QStringLiteral("--teaor"));
    if (files.size() != 2)
        return Usage();
    vk::xml::ParseResult parsed = vk::xml::Document::load(files.at(0));
    if (!parsed)
        return Refused(parsed.error);
    SetUTF8Encoding(*parsed.document);
    auto document = std::make_unique<TvkDocument>(parsed.document);
    document->SetFilename(files.at(0));
    Uvk4SZM::TSzerződésminta *root = nullptr;
    try {
        root = Uvk4SZM::GetContractTemplateRootHandler(document.get());
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    const TvkSZMType form = GetSZMType(*document->GetXMLDocument());
    const auto name = ContractDeedTemplateName(form);
    if (!name)
        return Fail(SNoDeed);
    // The flag is captured by value, so the hook stays usable after this function has returned.
    SetTeaorPrintingHook([teaor] { return teaor; });
    try {
        const auto deed = BuildContractDeed(*root, form);
        Out(QStringLiteral("template: %1").arg(*name));
        WriteRtfFile(files.at(1), *deed);
    } catch (const std::exception &e) {
        return Fail(vk::exceptionText(e));
    }
    return 0;
}

} // namespace

VKBENCH_VERB("ct-deed", "ct-deed FILE OUT [--teaor]  the editable RTF deed of a contract template", CmdDeed);
