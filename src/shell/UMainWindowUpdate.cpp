// The main window's update cycle: starts one background check at a time under
// the system-wide update mutex, takes its results over on the GUI thread,
// announces a new version and re-arms the hourly check otherwise.

#include "UMainWindow.h"

#include "ProgramSettings.h"
#include "StoredSettings.h"
#include "UDelayedPoster.h"
#include "UpdateThread.h"

#include "framework/model/VerString.h"
#include "platform/NamedMutex.h"
#include "platform/WindowMessage.h"

#include <QAction>
#include <QScopeGuard>
#include <QTimer>

void TForm1::StartUpdateCheck(vk::WindowMessage &)
{
    StartUpdateCheck();
}

void TForm1::StartUpdateCheck()
{
    if (FUpdateThreadRef)
        return; // this window's check is still running
    FUpdateMutex = vk::NamedMutex::create(QString::fromUtf16(SUpdateMutexName));
    if (!FUpdateMutex || FUpdateMutex->alreadyExisted()) {
        // Another check runs (here or in another instance): skip this one, keep
        // no hold on the mutex, and try again in an hour.
        FUpdateMutex.reset();
        UpdateTimer->start();
        return;
    }
    auto *thread = new TUpdateThread(this); // a thread let go of but not yet freed goes with the window
    thread->OnNormalTerminate = [this](TUpdateThread *Sender) { UpdateThreadDone(Sender); };
    thread->OnAbnormalTerminate = [this](TUpdateThread *Sender) { UpdateThreadFailed(Sender); };
    thread->OldVersionNumber = GetFileVersion();
    thread->DownloadEnabled = MenuItem(miAutomatikusprogramfrissítés)->isChecked();
    try {
        thread->SavePath = UpdateFolder();
    } catch (const std::exception &) {
        thread->SavePath.clear(); // no folder: the check runs, nothing is downloaded
    }
    if (!thread->SavePath.isEmpty() && !thread->SavePath.endsWith(QLatin1Char('/')))
        thread->SavePath += QLatin1Char('/');
    FUpdateThreadRef = thread;
    thread->start();
}

void TForm1::ReleaseUpdateCheck()
{
    FUpdateMutex.reset();
    if (FUpdateThreadRef) {
        TUpdateThread *thread = FUpdateThreadRef;
        FUpdateThreadRef = nullptr;
        // Called from the thread's own end handler: it goes once that returns.
        thread->deleteLater();
    }
}

void TForm1::UpdateThreadDone(TUpdateThread *Sender)
{
    if (Sender != FUpdateThreadRef)
        return;
    const auto release = qScopeGuard([this] { ReleaseUpdateCheck(); });
    try {
        UpdateSaveReminder();
        if (Sender->NewUpdateAvailable()) {
            StoreUpdateInfo(Sender->DownloadedFileVersion(), Sender->DownloadedFileLocation(),
                            Sender->DownloadedFileHash());
            DeleteOtherInstallers(Sender->DownloadedFileLocation());
            FDelayedPoster->PostMessage(this, WM_UPDATE_READY, 0, 0);
        } else {
            UpdateTimer->start();
        }
    } catch (const std::exception &) {
        // Recording the result is no reason to bother the user; the mutex goes all the same.
    }
}

void TForm1::UpdateThreadFailed(TUpdateThread *Sender)
{
    if (Sender != FUpdateThreadRef)
        return;
    ReleaseUpdateCheck();
    if (!FExiting)
        UpdateTimer->start();
}

void TForm1::UpdateTimerTimer()
{
    UpdateTimer->stop();
    vk::postWindowMessage(this, WM_START_UPDATE_CHECK);
}

void TForm1::StopUpdateCheck()
{
    UpdateTimer->stop();
    if (!FUpdateThreadRef)
        return;
    TUpdateThread *thread = FUpdateThreadRef;
    FUpdateThreadRef = nullptr;
    thread->Terminate();
    delete thread; // waits for the request to stop through its cancel callback
    FUpdateMutex.reset();
}
