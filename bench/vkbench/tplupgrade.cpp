// The upgrade verbs of vkbench for contract templates and founding documents: an
// old file brought to the current structure as its window opens it, written out
// and bound to its model. See README.md.

#include "VkBench.h"

#include "upgrade/UpgradeLODoc.h"
#include "upgrade/UpgradeSZMDoc.h"

#include "contract/model/Uvk4SZM_XMLGenerator.h"
#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"
#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4Document.h"

#include "platform/MessagePresenter.h"
#include "platform/xml/Dom.h"

#include <QElapsedTimer>

#include <memory>

using namespace vkbench;

namespace {

// Every message box on standard error, on one line.
class TErrorLinePresenter final : public vk::MessagePresenter
{
public:
    // Installs itself for its own lifetime and puts the previous presenter back at the end, so
    // instances must be destroyed in reverse order of creation.
    TErrorLinePresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TErrorLinePresenter() override { vk::setMessagePresenter(FPrevious); }

    vk::MessageButton present(const vk::MessageRequest &Request) override
    {
        // Only the printing matters here: the 1 that Fail() returns is dropped, so a message box
        // alone does not change the exit code.
        Fail(OneLine(Request.text));
        return vk::Ok;
    }

private:
    vk::MessagePresenter *FPrevious;
};

QString BindTemplate(const vk::xml::DocumentPtr &Document)
{
    auto bound = std::make_unique<TvkDocument>(Document);
    try {
        // The handler it returns is not used; the test is whether getting it throws.
        Uvk4SZM::GetContractTemplateRootHandler(bound.get());
    } catch (const std::exception &e) {
        // A failed bind becomes text for the "bound:" line, not an error, so the verb still
        // returns 0.
        return QStringLiteral("no: ") + OneLine(vk::exceptionText(e));
    }
    return QStringLiteral("yes");
}

QString BindFounding(const vk::xml::DocumentPtr &Document)
{
    try {
        Uvk4LOXML::BindLODocument(Document);
    } catch (const std::exception &e) {
        return QStringLiteral("no: ") + OneLine(vk::exceptionText(e));
    }
    return QStringLiteral("yes");
}

using TUpgrade = bool (*)(vk::xml::Document &);
using TBind = QString (*)(const vk::xml::DocumentPtr &);

// Shared run of both upgrade verbs, which differ only in the two functions passed in. One document
// is loaded, upgraded in place, saved if OUT is given, then bound.
int UpgradeAndBind(const QStringList &Args, TUpgrade Upgrade, TBind Bind)
{
    if (Args.size() != 1 && Args.size() != 2)
        return Usage();
    // In place before the load, so that message boxes from any later step are answered without a
    // user.
    TErrorLinePresenter presenter;
    QElapsedTimer timer;
    timer.start();
    const vk::xml::ParseResult loaded = vk::xml::Document::load(Args.at(0));
    if (!loaded)
        return Refused(loaded.error);
    const vk::xml::DocumentPtr document = loaded.document;
    bool changed = false;
    QString version;
    try {
        // Read before the upgrade changes the document, so the output names the version the file
        // came with.
        version = GetDocumentVersion(*document);
        changed = Upgrade(*document);
    } catch (const EInvalidDocumentVersion &) {
        // Returns without Refused(), which would print a second message for the same failure.
        return 1; // its box is on standard error
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    // Written even when nothing changed, and before the bind, so OUT is there to inspect if
    // binding fails.
    if (Args.size() == 2) {
        // An empty string means the save succeeded; otherwise it holds the error text.
        const QString error = document->saveToFile(Args.at(1));
        if (!error.isEmpty())
            return Fail(error);
    }
    const QString bound = Bind(document);
    // Covers loading, upgrade and bind, and also the save when OUT is given, so compare only runs
    // with the same number of arguments.
    const qint64 ms = timer.elapsed();
    Out(QStringLiteral("version: ") + version);
    Out(QStringLiteral("changed: ") + (changed ? QStringLiteral("true") : QStringLiteral("false")));
    Out(QStringLiteral("bound: ") + bound);
    Out(QStringLiteral("ms: %1").arg(ms));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

int CmdTemplateUpgrade(const QStringList &Args)
{
    return UpgradeAndBind(Args, UpgradeSZMDocument, BindTemplate);
}

int CmdFoundingUpgrade(const QStringList &Args)
{
    return UpgradeAndBind(Args, UpgradeLODocument, BindFounding);
}

} // namespace

VKBENCH_VERB("ct-upgrade", "ct-upgrade FILE [OUT]  an old contract template brought to the current structure (written to OUT) and bound",
             CmdTemplateUpgrade);
VKBENCH_VERB("lo-upgrade", "lo-upgrade FILE [OUT]  an old founding document brought to the current structure (written to OUT) and bound",
             CmdFoundingUpgrade);
