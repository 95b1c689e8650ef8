// vkbench verbs of the update check: one check against the web host named in
// ".VK_HOSTNAME" beside the executable (VK_EXE_DIR), downloading into a folder.

#include "VkBench.h"

#include "framework/model/VerString.h"
#include "platform/HttpClient.h"
#include "shell/UpdateThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>

namespace {

// Strips an optional leading "--ca FILE", after which exactly one argument must remain. "--ca
// ca.pem out" leaves "out" as the folder, while "out extra" prints the usage text.
int UpdateCheck(const QStringList &Args)
{
    QStringList args = Args;
    QString caFile;
    if (args.size() >= 2 && args[0] == QLatin1String("--ca")) {
        caFile = args[1];
        args = args.mid(2);
    }
    if (args.size() != 1)
        return vkbench::Usage();
    vk::httpGlobalInit();
    // The certificate file has to be set before the thread starts, as the check it makes is what
    // should use it.
    if (!caFile.isEmpty())
        vk::setHttpCaFile(caFile);
    const QString folder = QDir(args[0]).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);

    QElapsedTimer clock;
    clock.start();
    TUpdateThread thread;
    thread.OldVersionNumber = GetFileVersion();
    thread.DownloadEnabled = true;
    thread.SavePath = folder;
    QEventLoop loop;
    bool normal = false;
    // Both handlers end the loop, but only this one sets normal. An abnormal end therefore prints
    // "failed" and gives exit code 1.
    thread.OnNormalTerminate = [&](TUpdateThread *) {
        normal = true;
        loop.quit();
    };
    thread.OnAbnormalTerminate = [&](TUpdateThread *) { loop.quit(); };
    thread.start();
    loop.exec();
    // A handler may end the loop while the thread is still finishing. Joining it here keeps the
    // results below from being read too early, and keeps the thread object and the locals its
    // handlers capture alive until the run is over.
    thread.wait();
    const qint64 ms = clock.elapsed();

    vkbench::Out(QStringLiteral("host: ") + thread.Host());
    vkbench::Out(QStringLiteral("result: ")
                 + (!normal ? QStringLiteral("failed") : thread.NewUpdateAvailable() ? QStringLiteral("new")
                                                                                     : QStringLiteral("same")));
    vkbench::Out(QStringLiteral("version: ") + thread.DownloadedFileVersion());
    vkbench::Out(QStringLiteral("location: ") + thread.DownloadedFileLocation());
    vkbench::Out(QStringLiteral("hash: ") + thread.DownloadedFileHash());
    vkbench::Out(QStringLiteral("ms: %1").arg(ms));
    vkbench::Out(QStringLiteral("peak-rss-kib: %1").arg(vkbench::PeakRssKiB()));
    return normal ? 0 : 1;
}

} // namespace

VKBENCH_VERB("update-check", "update-check [--ca FILE] DIR  one update check (host from .VK_HOSTNAME), installer into DIR",
             UpdateCheck);
