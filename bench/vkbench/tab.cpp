// The tab verb of vkbench: how long one Tab takes in the main window with a
// document open through File > Open, key by key as the window system hands
// the keys to the window. It runs offscreen, in a private data folder, with
// every message and modal window answered at once. See README.md.

#include "VkBench.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "app/CourtFormDocumentWindow.h"
#include "app/FoundingDocumentWindow.h"

#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4Paper.h"
#include "platform/AppPaths.h"
#include "platform/MessagePresenter.h"
#include "platform/widgets/ModalRunner.h"
#include "shell/StoredSettings.h"
#include "shell/UMainWindow.h"
#include "shell/UVKHost.h"
#include "shell/UVisualDocument.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <ctime>

// The window system's way in for keys, as the platform plugins use it.
Q_WIDGETS_EXPORT void qt_handleKeyEvent(QWindow *Window, QEvent::Type Type, int Key, Qt::KeyboardModifiers Modifiers,
                                        const QString &Text = QString(), bool Autorepeat = false, ushort Count = 1);

using namespace vkbench;

namespace {

class TQuietPresenter final : public vk::MessagePresenter
{
public:
    TQuietPresenter() : FPrevious(vk::messagePresenter()) { vk::setMessagePresenter(this); }
    ~TQuietPresenter() override { vk::setMessagePresenter(FPrevious); }
    vk::MessageButton present(const vk::MessageRequest &Request) override { return Request.defaultButton; }

private:
    vk::MessagePresenter *FPrevious;
};

// The processor time this thread has used, in nanoseconds: unlike the wall
// clock it does not count the time other programs of a busy machine take.
qint64 ThreadCpuNs()
{
    timespec Now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
    return qint64(Now.tv_sec) * 1000000000 + Now.tv_nsec;
}

// The P-th percentile of the sorted times, in milliseconds.
double PercentileMs(const QList<qint64> &SortedNs, int P)
{
    return SortedNs[std::min<qsizetype>(SortedNs.size() * P / 100, SortedNs.size() - 1)] / 1e6;
}

// The topmost field of the paper that Tab would stop at, in view.
QWidget *TopField(QAbstractScrollArea &Paper)
{
    QWidget *Best = nullptr;
    const auto Top = [&](const QWidget *W) { return W->mapTo(Paper.viewport(), QPoint()).y(); };
    for (QWidget *W : Paper.viewport()->findChildren<QWidget *>()) {
        if (!W->isVisible() || !W->isEnabled() || (W->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || W->focusProxy())
            continue;
        if (Top(W) >= 0 && (!Best || Top(W) < Top(Best)))
            Best = W;
    }
    return Best;
}

int CmdTab(const QStringList &Args)
{
    if (Args.isEmpty() || Args.size() > 2)
        return Usage();
    bool Ok = true;
    const int Presses = Args.size() == 2 ? Args[1].toInt(&Ok) : 400;
    if (!Ok || Presses < 1)
        return Usage();

    // The program's own folders in a private place; its update check meets a
    // closed port of this machine.
    QTemporaryDir Root;
    if (!Root.isValid())
        return Fail(QStringLiteral("no temporary folder"));
    const QString Data = Root.path() + QStringLiteral("/data");
    const QString Exe = Root.path() + QStringLiteral("/exe");
    QDir().mkpath(Data);
    QDir().mkpath(Exe);
    qputenv(vk::kDataRootVariable, QFile::encodeName(Data));
    qputenv(vk::kExecutableFolderVariable, QFile::encodeName(Exe));
    QFile Host(Exe + QStringLiteral("/.VK_HOSTNAME"));
    if (!Host.open(QIODevice::WriteOnly) || Host.write("127.0.0.1:9") < 0)
        return Fail(QStringLiteral("cannot write the host file"));
    Host.close();
    ForgetServerHostName();
    RegisterCourtFormDocumentWindow();
    RegisterContractTemplateDocumentWindow();
    RegisterFoundingDocumentWindow();
    TQuietPresenter Presenter;
    vk::setModalHook([](QDialog &) { return 0; });

    int Result = 0;
    {
        TForm1 Main;
        Main.resize(1280, 900);
        Main.show();
        QApplication::setActiveWindow(&Main);
        QApplication::processEvents();
        Main.ActFileOpenAccept(Args[0]);
        QApplication::processEvents();
        TvkVisualDocument *Documents = Main.VisualDocument();
        IvkDocumentWindow *Window = nullptr;
        if (Documents)
            for (IvkDocumentWindow *Kind :
                 {Documents->vkVisualFirmDoc(), Documents->vkVisualSZMDoc(), Documents->vkVisualLODoc()})
                if (Kind && Kind->Widget()->isVisible())
                    Window = Kind;
        QAbstractScrollArea *Paper = nullptr;
        if (Window) {
            Paper = Window->Widget()->findChild<TvkPaper *>();
            if (!Paper)
                Paper = Window->Widget()->findChild<TOiletPaper *>();
        }
        QWidget *First = Paper ? TopField(*Paper) : nullptr;
        if (!First) {
            Result = Fail(QStringLiteral("the document did not open or has no field"));
        } else {
            First->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QList<qint64> Ns;
            QList<qint64> CpuNs;
            QSet<QWidget *> Reached;
            QElapsedTimer Timer;
            for (int I = 0; I < Presses; ++I) {
                // A tool window that a field opened (an address editor) gives
                // the keys back to the main window, as a click on it would.
                if (QApplication::activeWindow() != &Main)
                    QApplication::setActiveWindow(&Main);
                QWindow *Handle = Main.windowHandle();
                const qint64 Cpu = ThreadCpuNs();
                Timer.start();
                qt_handleKeyEvent(Handle, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
                qt_handleKeyEvent(Handle, QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
                // Where the key put the focus, before a tool window takes it.
                if (QWidget *Focus = QApplication::focusWidget(); Focus && Paper->isAncestorOf(Focus))
                    Reached.insert(Focus);
                QApplication::processEvents();
                Ns.append(Timer.nsecsElapsed());
                CpuNs.append(ThreadCpuNs() - Cpu);
            }
            std::sort(Ns.begin(), Ns.end());
            std::sort(CpuNs.begin(), CpuNs.end());
            Out(QStringLiteral("presses: %1").arg(Ns.size()));
            Out(QStringLiteral("fields-reached: %1").arg(Reached.size()));
            Out(QStringLiteral("tab-median-ms: %1").arg(PercentileMs(Ns, 50), 0, 'f', 2));
            Out(QStringLiteral("tab-p90-ms: %1").arg(PercentileMs(Ns, 90), 0, 'f', 2));
            Out(QStringLiteral("tab-cpu-median-ms: %1").arg(PercentileMs(CpuNs, 50), 0, 'f', 2));
            Out(QStringLiteral("tab-cpu-p90-ms: %1").arg(PercentileMs(CpuNs, 90), 0, 'f', 2));
        }
        if (Documents)
            for (IvkDocumentWindow *Kind :
                 {Documents->vkVisualFirmDoc(), Documents->vkVisualSZMDoc(), Documents->vkVisualLODoc()})
                if (Kind)
                    Kind->StoreCurrentXML(); // closed without the save question
        Main.close();
    }
    vk::setModalHook({});
    CloseStoredSettings();
    ReleaseInstanceMutex();
    ForgetServerHostName();
    return Result;
}

} // namespace

VKBENCH_VERB("tab", "tab FILE [N]  N Tabs (400) in the main window from the first field of FILE: median and 90th percentile",
             CmdTab);
