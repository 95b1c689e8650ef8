// The update check thread and the main window's update cycle against a fake
// web service on 127.0.0.1.

#include "NetworkTestSupport.h"
#include "ShellTestSupport.h"

#include "framework/model/AnsiCodec.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/VerString.h"
#include "platform/NamedMutex.h"
#include "shell/ProgramSettings.h"
#include "shell/UDelayedPoster.h"
#include "shell/UMainWindow.h"
#include "shell/UVKHost.h"
#include "shell/UpdateThread.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <thread>

using namespace shelltest;

namespace {

// Runs the real main window and its update thread against an HTTPS server on the loopback address.
// The fixture writes the fake's host name into a file in ExeDir() and drops the remembered name,
// so the window's check finds the fake. A case sets the service's reply, sends
// WM_START_UPDATE_CHECK and pumps events until the check ends. It then compares the recorded
// settings, the update folder, the retry timer and the named mutex. Notices are driven by hand
// through the delayed poster's Tick().
QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// The explicit length is needed because of the zero byte in fourth place: without it the array
// would end after three bytes. The whole installer is 22 + 5000 = 5022 bytes.
const QByteArray CInstaller = QByteArray("MZ\x90\x00 Vendrik installer ", 22) + QByteArray(5000, '\xF5');

// The update service: the check answers the INI text a case sets; "/files/"
// serves the installer.
class FakeUpdateService
{
public:
    FakeUpdateService()
    {
        fake.server().Get("/download/chkdandgtvrsn.php", [this](const httplib::Request &request,
                                                                httplib::Response &response) {
            std::string reply;
            int status;
            {
                std::lock_guard lock(mutex);
                // Recorded before any stall, so a case can see that the check has arrived while
                // its answer is still held back.
                targets.push_back(request.target);
                userAgent = request.get_header_value("User-Agent");
                reply = checkReply;
                status = checkStatus;
            }
            // Waits outside the lock; inside it, a stalled check would also block Reply() and the
            // installer handler. Clearing stall or setting fake.released ends the loop.
            while (stall && !fake.released)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.status = status;
            response.set_content(reply, "text/plain");
        });
        // The pattern takes any name below /files/, even an empty one, and answers with the same
        // bytes. Whether a file is kept therefore depends on the client's handling of the name and
        // digest, not on the server.
        fake.server().Get(R"(/files/.*)", [this](const httplib::Request &request, httplib::Response &response) {
            std::lock_guard lock(mutex);
            downloads.push_back(request.target);
            response.set_content(CInstaller.toStdString(), "application/octet-stream");
        });
        // Started last, when the handlers are registered and the fields they use exist.
        fake.start();
    }

    // Builds the INI text with one arg() call for all three values, which replaces the markers in
    // a single pass: a percent sequence inside the URL is not taken for a marker. Empty arguments
    // still give all sections and keys, with nothing after the equals signs.
    void Reply(const QString &Version, const QString &Url, const QString &Hash)
    {
        std::lock_guard lock(mutex);
        checkReply = QStringLiteral("[currentversions]\r\nvendrik=%1\r\n[DownloadURL]\r\nVendrik=%2\r\n"
                                    "[FileHash]\r\nVendrik=%3\r\n")
                         .arg(Version, Url, Hash)
                         .toStdString();
    }

    vktest::FakeHttpsServer fake;
    std::mutex mutex;
    std::string checkReply;
    int checkStatus = 200;
    // Atomic because the handler polls it without taking the mutex.
    std::atomic<bool> stall{false};
    std::vector<std::string> targets;
    std::vector<std::string> downloads;
    std::string userAgent;
};

// toHex() gives lower case, while the settings are expected to hold the digest in upper case. The
// service's digest must therefore match whatever its letter case.
QString LowerMD5(const QByteArray &Bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(Bytes, QCryptographicHash::Md5).toHex());
}

class UpdateCycleTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        PointAtFake();
    }
    void PointAtFake()
    {
        WriteFile(ExeDir() + QStringLiteral(".VK_HOSTNAME"), Service.fake.host().toLatin1());
        // Must follow the write: a host name remembered from an earlier read would otherwise stay
        // in use.
        ForgetServerHostName();
    }
    // Starts the window's check and waits until it ended (at most 20 s).
    static void RunCheck(TForm1 &Window)
    {
        vk::sendWindowMessage(&Window, WM_START_UPDATE_CHECK);
        QElapsedTimer clock;
        clock.start();
        while (Window.UpdateCheckRunning() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Carries out pending deleteLater() requests now, since processEvents() called outside a
        // running event loop can leave them queued.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // When the 20 seconds run out the loop ends and the failure shows here, instead of the
        // test hanging.
        EXPECT_FALSE(Window.UpdateCheckRunning());
    }
    QString InstallerUrl(const QString &Name) const { return Service.fake.url(QStringLiteral("/files/") + Name); }
    QStringList UpdateFiles() const
    {
        // Hidden files are listed too, so a leftover cannot go unnoticed. The sort is by character
        // code, which puts "Vendrik-setup.exe" before "notes.txt".
        QStringList files = QDir(UpdateDir()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }
    // Looks the mutex up by name, so it also sees a handle that the window or its thread failed to
    // let go.
    static bool MutexHeld() { return vk::NamedMutex::exists(S(SUpdateMutexName)); }

    // Declared before Service, so it is in place before the fake server starts and outlives it.
    TrustFakes trust;
    FakeUpdateService Service;
    ModalScript Modal{[](QDialog &) { return 0; }};
};

TEST_F(UpdateCycleTest, NewVersionWithTheRightDigestIsKeptRecordedAndAnnounced)
{
    QDir().mkpath(UpdateDir());
    // An installer from an earlier update, which the new one must replace; notes.txt beside it
    // must survive.
    WriteFile(UpdateDir() + QStringLiteral("Vendrik-4.0.0.1.exe"), "old");
    WriteFile(UpdateDir() + QStringLiteral("notes.txt"), "kept");
    Service.Reply(QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("Vendrik-setup.exe?v=2#x")), LowerMD5(CInstaller));
    TForm1 window;
    bool active = false;
    // The probe captures the flag by reference, so the case can bring the window "to the front"
    // later by changing the variable.
    window.SetActiveFormProbe([&] { return active; });
    RunCheck(window);

    const QString installer = UpdateDir() + QStringLiteral("Vendrik-setup.exe");
    EXPECT_EQ(FileBytes(installer), CInstaller);
    EXPECT_EQ(UpdateFiles(), (QStringList{QStringLiteral("Vendrik-setup.exe"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(GetUpdatedVersion(), QStringLiteral("9.9.9.9"));
    EXPECT_EQ(GetUpdateFileLocation(), installer);
    EXPECT_EQ(GetUpdateFileHash(), LowerMD5(CInstaller).toUpper());
    EXPECT_FALSE(window.UpdateTimerObject()->isActive()) << "no further check in this run";
    EXPECT_FALSE(MutexHeld());

    // The query: the Base64 of the machine data, percent-encoded.
    ASSERT_EQ(Service.targets.size(), 1u);
    const std::string prefix = "/download/chkdandgtvrsn.php?szd=";
    // rfind() with position 0 can match only at the start, so this tests that the target begins
    // with the prefix.
    ASSERT_EQ(Service.targets[0].rfind(prefix, 0), 0u);
    const QByteArray encoded = QByteArray::fromStdString(Service.targets[0].substr(prefix.size()));
    // These three Base64 characters have a meaning of their own in a query; a bare plus sign, for
    // one, may be read as a space.
    EXPECT_FALSE(encoded.contains('+') || encoded.contains('/') || encoded.contains('='));
    const QString query = vk::fromAnsi(QByteArray::fromBase64(QByteArray::fromPercentEncoding(encoded)));
    // The expected values come from the thread's own functions, so this checks the fields, their
    // order and the encoding, not the machine data itself.
    EXPECT_EQ(query, QStringLiteral("ci=") + TUpdateThread::GetHostIPv4Text() + QStringLiteral("&svi=")
                         + TUpdateThread::GetVolumeSerialText() + QStringLiteral("&os=")
                         + TUpdateThread::GetWindowsVersionText() + QStringLiteral("&ver=") + GetFileVersion());
    EXPECT_EQ(QString::fromStdString(Service.userAgent), QStringLiteral("Vendrik/") + GetFileVersion());

    // The notice waits on the delayed poster until the window is in front.
    window.DelayedPoster()->Tick();
    active = true;
    // Set after the first tick, which ran with the window inactive: the notice is due on the
    // second tick.
    Messages.expect(S(SShowUpdateDownloaded1) + QStringLiteral("9.9.9.9") + S(SShowUpdateDownloaded2));
    window.DelayedPoster()->Tick();
}

TEST_F(UpdateCycleTest, WhatTheCheckRecordsDependsOnDigestSwitchAndVersion)
{
    struct Case
    {
        const char *name;
        QString version;
        QString url;
        QString hash;
        bool downloadOn;
        bool recorded;      // the settings record the version
        QString keptFile;   // the installer kept in the update folder, or empty
        // In this table the timer is rearmed exactly where nothing was recorded; a recorded
        // version ends the checks of this run.
        bool timerRearmed;
    };
    const QString good = LowerMD5(CInstaller);
    const Case cases[] = {
        {"wrong digest", QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("a.exe")), LowerMD5("other"), true, true, QString(), false},
        {"download switched off", QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("a.exe")), good, false, true, QString(), false},
        {"same version", GetFileVersion(), InstallerUrl(QStringLiteral("a.exe")), good, true, false, QString(), true},
        {"older version counts as new", QStringLiteral("1.0.0.0"), InstallerUrl(QStringLiteral("a.exe")), good, true, true, QStringLiteral("a.exe"), false},
        {"URL ending in a slash", QStringLiteral("9.9.9.9"), InstallerUrl(QString()), good, true, true, QString(), false},
        {"URL ending in ..", QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("..")), good, true, true, QString(), false},
        {"backslash in the name", QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("..\\x.exe")), good, true, true, QString(), false},
        {"query after the name", QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("x.exe?v=2")), good, true, true, QStringLiteral("x.exe"), false},
        {"empty reply", QString(), QString(), QString(), true, false, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left; the host file is written again afterwards, before
        // the window is made.
        ResetFolders();
        PointAtFake();
        Service.Reply(c.version, c.url, c.hash);
        TForm1 window;
        window.MenuItem(miAutomatikusprogramfrissítés)->setChecked(c.downloadOn);
        bool active = true;
        window.SetActiveFormProbe([&] { return active; });
        RunCheck(window);
        EXPECT_EQ(GetUpdatedVersion(), c.recorded ? c.version : QString());
        EXPECT_EQ(GetUpdateFileLocation(), c.keptFile.isEmpty() ? QString() : UpdateDir() + c.keptFile);
        EXPECT_EQ(UpdateFiles(), c.keptFile.isEmpty() ? QStringList() : QStringList{c.keptFile});
        if (!c.keptFile.isEmpty())
            EXPECT_EQ(FileBytes(UpdateDir() + c.keptFile), CInstaller);
        EXPECT_EQ(window.UpdateTimerObject()->isActive(), c.timerRearmed);
        EXPECT_FALSE(MutexHeld());
        if (c.recorded) {
            // Download off: the notice tells why the update cannot install itself.
            const QString notice = c.keptFile.isEmpty() || !c.downloadOn
                ? S(SShowUpdateNotInstallable1) + QLatin1Char('(') + c.version + QStringLiteral(") ")
                      + S(SShowUpdateNotInstallable2)
                : S(SShowUpdateDownloaded1) + c.version + S(SShowUpdateDownloaded2);
            Messages.expect(notice);
            window.DelayedPoster()->Tick();
        }
    }
}

TEST_F(UpdateCycleTest, FailedOrSkippedCheckReleasesTheMutexAndComesBackInAnHour)
{
    {
        Service.checkStatus = 404;
        TForm1 window;
        RunCheck(window);
        EXPECT_TRUE(window.UpdateTimerObject()->isActive());
        EXPECT_EQ(window.UpdateTimerObject()->interval(), 3600000);
        EXPECT_FALSE(MutexHeld());
        EXPECT_EQ(GetUpdatedVersion(), QString());
    }
    {
        // No server at all.
        WriteClosedHostFile();
        ForgetServerHostName();
        TForm1 window;
        RunCheck(window);
        EXPECT_TRUE(window.UpdateTimerObject()->isActive());
        EXPECT_FALSE(MutexHeld());
    }
    {
        // Another instance checks: this one skips, keeps no hold and tries again later.
        PointAtFake();
        // Undoes the 404 of the first block, which the shared service would otherwise still send.
        Service.checkStatus = 200;
        Service.Reply(QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("a.exe")), LowerMD5(CInstaller));
        auto other = vk::NamedMutex::create(S(SUpdateMutexName));
        // Being the first holder also proves that the two failed checks above released the mutex.
        ASSERT_TRUE(other && !other->alreadyExisted());
        // The list still holds what the first block requested, so the count is compared with this
        // value, not with zero.
        const size_t before = Service.targets.size();
        TForm1 window;
        vk::sendWindowMessage(&window, WM_START_UPDATE_CHECK);
        // Needs no event loop: the skip is decided before sendWindowMessage() returns.
        EXPECT_FALSE(window.UpdateCheckRunning());
        EXPECT_TRUE(window.UpdateTimerObject()->isActive());
        EXPECT_EQ(Service.targets.size(), before);
        other.reset();
        // The case's own handle is gone by now, so a mutex that still exists would be the
        // window's.
        EXPECT_FALSE(MutexHeld()) << "the skipped check kept no handle";
        // The timer's tick starts the next check.
        window.UpdateTimerTimer();
        // The tick handler was called directly, in place of an hour's wait, and must itself stop
        // the timer.
        EXPECT_FALSE(window.UpdateTimerObject()->isActive());
        QElapsedTimer clock;
        clock.start();
        // Waits for a new request first, because UpdateCheckRunning() may still be false right
        // after the tick and the next loop would end at once. Both loops share one 20-second
        // limit.
        while (Service.targets.size() == before && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        while (window.UpdateCheckRunning() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(GetUpdatedVersion(), QStringLiteral("9.9.9.9"));
    }
}

TEST_F(UpdateCycleTest, ClosingTheWindowStopsAStalledCheck)
{
    Service.stall = true;
    Service.Reply(QStringLiteral("9.9.9.9"), InstallerUrl(QStringLiteral("a.exe")), LowerMD5(CInstaller));
    // Declared outside the window's scope, so the time measured includes the window's destruction.
    QElapsedTimer clock;
    {
        TForm1 window;
        vk::sendWindowMessage(&window, WM_START_UPDATE_CHECK);
        ASSERT_TRUE(window.UpdateCheckRunning());
        // Sleeps without pumping events; the request comes from the update thread. Closing before
        // it arrived would not test a check that is waiting for its answer.
        while (Service.targets.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(MutexHeld());
        clock.start();
        EXPECT_TRUE(window.close());
        EXPECT_FALSE(window.UpdateCheckRunning());
    }
    EXPECT_LT(clock.elapsed(), 10000) << "ended by the cancel callback, not by a time limit";
    EXPECT_FALSE(MutexHeld());
    EXPECT_TRUE(UpdateFiles().isEmpty());
    // stall is still set, so the handler may still be in its loop; the server is stopped before
    // the fixture is torn down.
    Service.fake.stop();
}

TEST(UpdateThreadParts, InstallerNamesAndIniText)
{
    struct Case { const char *url; const char *name; };
    // Query and fragment are cut before the last slash is sought, so the slash in "?x=/y.exe" does
    // not count. A bare host gives no name, nor do dot names or a name with a backslash.
    const Case cases[] = {
        {"https://h/x/Vendrik.exe", "Vendrik.exe"}, {"https://h/x.exe?v=2", "x.exe"}, {"https://h/x.exe#top", "x.exe"},
        {"https://h/x/", ""}, {"https://h/x/..", ""}, {"https://h/.", ""}, {"https://h/..\\x.exe", ""},
        {"https://h", ""}, {"https://h?x=/y.exe", ""}, {"plain.exe", "plain.exe"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TUpdateThread::FileNameFromURL(QString::fromLatin1(c.url)), QString::fromLatin1(c.name)) << c.url;
    // Section and key match in any letter case, blanks around key and value go, and the first
    // equals sign splits the line: "key=two=2" gives "two=2".
    const QString ini = QStringLiteral("; comment\r\n[A]\r\nKey = one \r\n[b]\r\nkey=two=2\r\n");
    EXPECT_EQ(ReadIniText(ini, QStringLiteral("a"), QStringLiteral("KEY")), QStringLiteral("one"));
    EXPECT_EQ(ReadIniText(ini, QStringLiteral("B"), QStringLiteral("key")), QStringLiteral("two=2"));
    EXPECT_EQ(ReadIniText(ini, QStringLiteral("C"), QStringLiteral("key")), QString());
}

} // namespace
