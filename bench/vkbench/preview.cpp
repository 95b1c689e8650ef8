// The web-preview verb of vkbench: serves a request's clean copy and the
// stylesheet on the local preview server until a browser (or curl) has fetched
// both, or the time limit passes. See README.md.

#include "VkBench.h"

#include "courtform/model/Uvk4XMLRequests.h"
#include "framework/model/Uvk4Document.h"
#include "platform/Exception.h"
#include "platform/widgets/ShellOpen.h"
#include "shell/UPreviewLauncher.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

using namespace vkbench;

namespace {

// Prints the address the browser would be sent to, at once.
class TPrintingOpener final : public vk::ShellOpener
{
public:
    bool open(const QString &Target) override
    {
        Out(QStringLiteral("url: %1").arg(Target));
        std::fflush(stdout);
        return true;
    }
};

int CmdPreview(const QStringList &Args)
{
    if (Args.size() != 1)
        return Usage();
    std::unique_ptr<TvkDocument> request;
    try {
        request = Uvk4XMLGenerator::LoadCourtFormRequest(Args.at(0));
    } catch (const std::exception &e) {
        return Refused(vk::exceptionText(e));
    }
    QElapsedTimer timer;
    timer.start();
    vk::xml::DocumentPtr clean;
    if (!Uvk4XMLGenerator::ExportCleanCourtForm(*request, clean, QString::fromUtf16(SPreviewStylesheetName)))
        return Fail(QStringLiteral("the clean copy failed"));
    const qint64 exportMs = timer.elapsed();

    TPrintingOpener opener;
    vk::setShellOpener(&opener);
    TPreviewLauncher launcher;
    QEventLoop loop;
    launcher.OnAvailableChanged = [&loop](TPreviewLauncher *Sender) {
        if (Sender->Available())
            loop.quit();
    };
    launcher.PreviewDocument(*clean, QString::fromUtf16(SPreviewStylesheetName));
    if (!launcher.Available())
        loop.exec();
    vk::setShellOpener(nullptr);

    Out(QStringLiteral("export-ms: %1").arg(exportMs));
    Out(QStringLiteral("bytes: %1").arg(clean->serialize().size()));
    Out(QStringLiteral("ended: %1").arg(launcher.LastPreviewServed() ? QStringLiteral("served") : QStringLiteral("timeout")));
    Out(QStringLiteral("peak-rss-kib: %1").arg(PeakRssKiB()));
    return 0;
}

} // namespace

VKBENCH_VERB("preview", "preview FILE  serve a request's clean copy and the stylesheet until both are fetched (30 s at most)",
             CmdPreview);
