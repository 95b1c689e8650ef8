#pragma once

// The background update check: asks the web service for the newest version
// and, when allowed, downloads the announced installer into the update folder,
// keeping it only when its MD5 digest equals the announced one.
//
// Linux meanings of the machine data sent with the query: the IPv4 address is
// that of the first network interface that is up and not the loopback (from
// getifaddrs, no name lookup); the "volume serial" is a digest of
// /etc/machine-id; the system version is the kernel release from uname; an
// "administrator" is a user who may write into the executable's folder.

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class THTTPCOMWrapper;

inline constexpr char16_t SCheckPath[] = u"/download/chkdandgtvrsn.php?szd=";
inline constexpr char16_t SVersionSection[] = u"CurrentVersions";
inline constexpr char16_t SDownloadURLSection[] = u"DownloadURL";
inline constexpr char16_t SFileHashSection[] = u"FileHash";
inline constexpr char16_t SVersionKey[] = u"Vendrik";

class TUpdateThread : public QThread
{
public:
    // Takes the web host now, on the creating (GUI) thread.
    explicit TUpdateThread(QObject *Parent = nullptr);
    // Stops a running check through the client's cancel callback and waits for it.
    ~TUpdateThread() override;

    // --- inputs, set before start
    QString OldVersionNumber;
    bool DownloadEnabled = false;
    QString SavePath; // with a trailing "/"
    // Called on the GUI thread after the thread ended without being terminated.
    std::function<void(TUpdateThread *)> OnNormalTerminate;
    // Called on the GUI thread after the thread ended by termination (a failed
    // check, an exception or its owner), so the owner can let go of it.
    std::function<void(TUpdateThread *)> OnAbnormalTerminate;

    // --- results, read in OnNormalTerminate
    bool NewUpdateAvailable() const { return FNewUpdateAvailable; }
    QString DownloadedFileVersion() const { return FDownloadedFileVersion; }
    QString DownloadedFileLocation() const { return FDownloadedFileLocation; }
    QString DownloadedFileHash() const { return FDownloadedFileHash; }

    // Marks the thread terminated; a running request stops within a few
    // tens of milliseconds.
    void Terminate() { FTerminated = true; }
    bool IsTerminated() const { return FTerminated.load(); }

    // --- the steps
    QString BuildCheckQuery() const;
    static QString GetHostIPv4Text();
    static QString GetVolumeSerialText();
    static QString GetWindowsVersionText();
    bool CheckForUpdate();
    void ParseVersionInfo();
    bool CanDownload();
    bool IsUserAdmin() const;
    bool IsSavePathWritable() const;
    void SaveDownloadedInstaller();
    // The last segment of the URL's path, without query or fragment; empty
    // when that is no plain file name (empty, ".", "..", or holding "\").
    static QString FileNameFromURL(const QString &URL);

    // The host the check goes to.
    QString Host() const { return FHost; }

protected:
    void run() override;

private:
    void HandleOnTerminate();

    QString FHost;
    QString URL;
    std::atomic<bool> FTerminated{false};
    std::unique_ptr<THTTPCOMWrapper> FHTTPCOMWrapper;
    bool FNewUpdateAvailable = false;
    QString FDownloadedFileVersion;
    QString FDownloadedFileLocation;
    QString FDownloadedFileHash;
};

// Reads one value of INI text held in memory; sections and keys match without
// regard to case, a missing one reads as empty.
QString ReadIniText(const QString &Text, const QString &Section, const QString &Key);
