/*
 * Checks for a newer version on a worker thread and reports the end on the thread that made the
 * object. The run sends a query, reads the INI text that comes back and, when the conditions hold,
 * fetches the installer and stores it if its digest matches. URL carries the state between the
 * steps: first the check address, then the download address, empty when there is nothing to fetch.
 * A failed check or an exception sets FTerminated, which also decides which end handler is called.
 * Inputs and results have no lock, so set the former before start and read the latter after the
 * end.
 */
#include "UpdateThread.h"

#include "UHTTPCOMWrapper.h"
#include "UPercentEncoding.h"
#include "UUserAgent.h"
#include "UVKHost.h"

#include "framework/model/AnsiCodec.h"
#include "framework/model/Cipher.h"
#include "platform/AppPaths.h"
#include "platform/FileOperations.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <exception>

namespace {

QString S(const char16_t *Text)
{
    return QString::fromUtf16(Text);
}

// Whether a file can be made in the folder: one with a random name, made
// exclusively and removed at once.
bool CanCreateFileIn(const QString &Folder)
{
    if (Folder.isEmpty())
        return false;
    // The number is padded to seven hex digits, so 255 gives "~00000FF".
    const QString name = vk::withTrailingSlash(Folder) + QLatin1Char('~')
                       + QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(2147483647), 7, 16, QLatin1Char('0')).toUpper();
    QFile file(name);
    // NewOnly fails when the name already exists, so the probe can neither empty nor remove a file
    // that was there before.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.close();
    file.remove();
    return true;
}

} // namespace

QString ReadIniText(const QString &Text, const QString &Section, const QString &Key)
{
    QString current;
    bool inSection = false;
    for (QString line : Text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return left by splitting CRLF text at the line feed.
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2).trimmed();
            inSection = current.compare(Section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        // Only the first "=" separates key from value, so a value may hold more of them:
        // "Key=a?b=c" reads as "a?b=c". A line starting with "=" has no key and is passed over;
        // the first matching key wins.
        if (equals > 0 && line.left(equals).trimmed().compare(Key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

TUpdateThread::TUpdateThread(QObject *Parent) : QThread(Parent), FHost(GetServerHostName())
{
    setObjectName(QStringLiteral("TUpdateThread"));
    // The end is handled on the thread that made the object (the GUI thread).
    QObject::connect(this, &QThread::finished, this, [this] { HandleOnTerminate(); }, Qt::QueuedConnection);
}

TUpdateThread::~TUpdateThread()
{
    // The worker uses this object's members, so they must outlive it. Once the object is gone, Qt
    // drops a queued finished call, and neither end handler runs.
    FTerminated = true;
    wait();
}

void TUpdateThread::HandleOnTerminate()
{
    // The flag is read when the queued call arrives, so a Terminate made after run has returned
    // but before this point still counts as an abnormal end.
    if (!IsTerminated()) {
        if (OnNormalTerminate)
            OnNormalTerminate(this);
    } else if (OnAbnormalTerminate) {
        OnAbnormalTerminate(this);
    }
}

QString TUpdateThread::GetHostIPv4Text()
{
    QString result = QStringLiteral("0.0.0.0");
    ifaddrs *list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    for (ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, so the pointer is tested before the
        // family is read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if ((entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP))
            continue;
        const auto *address = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
        const quint32 value = ntohl(address->sin_addr.s_addr);
        result = QStringLiteral("%1.%2.%3.%4").arg(value >> 24).arg((value >> 16) & 0xFF).arg((value >> 8) & 0xFF).arg(value & 0xFF);
        break;
    }
    freeifaddrs(list);
    return result;
}

QString TUpdateThread::GetVolumeSerialText()
{
    QFile file(QStringLiteral("/etc/machine-id"));
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly) || vk::readBounded(file, 4096, bytes) != vk::BoundedRead::Read)
        return QString();
    const QByteArray id = bytes.trimmed();
    if (id.isEmpty())
        return QString();
    // Four bytes of a digest stand for the 32-bit serial.
    const QByteArray digest = QCryptographicHash::hash(id, QCryptographicHash::Sha1);
    // The first digest byte becomes the highest. The quint8 casts keep a byte above 7F from being
    // sign-extended over the others. Leading zeros are lost in the text: 00 0A 1B 2C gives
    // "A1B2C".
    const quint32 serial = (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16)
                         | (quint32(quint8(digest[2])) << 8) | quint32(quint8(digest[3]));
    return QString::number(serial, 16).toUpper();
}

QString TUpdateThread::GetWindowsVersionText()
{
    utsname name{};
    if (uname(&name) != 0)
        return QStringLiteral(" ");
    // The release, then the blank before an (empty) service-pack text.
    return QString::fromLocal8Bit(name.release) + QLatin1Char(' ');
}

QString TUpdateThread::BuildCheckQuery() const
{
    // The four fields are joined first and encoded as one text, so their "&" and "=" do not split
    // the outer query, where they are a single value.
    const QString query = QStringLiteral("ci=") + GetHostIPv4Text() + QStringLiteral("&svi=") + GetVolumeSerialText()
                        + QStringLiteral("&os=") + GetWindowsVersionText() + QStringLiteral("&ver=") + OldVersionNumber;
    // The Base64 text is percent-encoded: a "+" would arrive as a blank.
    return QStringLiteral("https://") + FHost + S(SCheckPath)
         + QString::fromLatin1(PercentEncode(Base64EncodeString(query)));
}

void TUpdateThread::run()
{
    URL = BuildCheckQuery();
    try {
        FHTTPCOMWrapper = std::make_unique<THTTPCOMWrapper>(UserAgentString());
        FHTTPCOMWrapper->OnCheckTerminated = [this] { return IsTerminated(); };
        // Each step tests the flag again, since the owner may call Terminate at any moment from
        // another thread.
        if (!IsTerminated() && !CheckForUpdate())
            Terminate(); // a failed check ends the thread abnormally
        if (!IsTerminated())
            ParseVersionInfo();
        if (!IsTerminated() && CanDownload()) {
            FHTTPCOMWrapper->CleanSlate();
            FHTTPCOMWrapper->URL = URL;
            // A download that does not answer 200 leaves the flag alone: the thread ends normally,
            // with the version known and no file location.
            if (FHTTPCOMWrapper->Send() == 200 && !IsTerminated())
                SaveDownloadedInstaller();
        }
    } catch (const std::exception &) {
        Terminate();
    }
    FHTTPCOMWrapper.reset();
}

bool TUpdateThread::CheckForUpdate()
{
    FHTTPCOMWrapper->URL = URL;
    FHTTPCOMWrapper->SetHTTPMethod(QStringLiteral("GET"));
    return FHTTPCOMWrapper->Send() == 200;
}

void TUpdateThread::ParseVersionInfo()
{
    const QString text = vk::fromAnsi(FHTTPCOMWrapper->ResponseStream());
    FDownloadedFileVersion = ReadIniText(text, S(SVersionSection), S(SVersionKey));
    // The versions are compared as text and only for being different, not for which is higher.
    FNewUpdateAvailable = !FDownloadedFileVersion.isEmpty() && FDownloadedFileVersion != OldVersionNumber;
    const QString downloadURL = ReadIniText(text, S(SDownloadURLSection), S(SVersionKey));
    FDownloadedFileHash = ReadIniText(text, S(SFileHashSection), S(SVersionKey)).toUpper();
    const QString name = FileNameFromURL(downloadURL);
    if (name.isEmpty()) {
        URL.clear(); // no file name to keep an installer under: nothing to download
        return;
    }
    const QString localFile = SavePath + name;
    if (QFile::exists(localFile)) {
        try {
            // An installer kept from an earlier run is reported at once when its digest still
            // matches; the cleared URL then makes CanDownload refuse a second download.
            if (GetFileMD5Hex(localFile).toUpper() == FDownloadedFileHash) {
                URL.clear();
                FDownloadedFileLocation = localFile;
                return;
            }
        } catch (const std::exception &) {
            // Unreadable: downloaded again.
        }
    }
    URL = downloadURL;
}

bool TUpdateThread::CanDownload()
{
    // The first two tests each create and remove a probe file, even when DownloadEnabled is off.
    // The last one stops a download when the announced version is the installed one.
    return IsUserAdmin() && IsSavePathWritable() && DownloadEnabled && !URL.isEmpty()
        && FDownloadedFileVersion != OldVersionNumber;
}

bool TUpdateThread::IsUserAdmin() const
{
    return CanCreateFileIn(vk::executableFolder());
}

bool TUpdateThread::IsSavePathWritable() const
{
    // A folder that does not exist counts as not writable, because opening a file creates no
    // folders.
    return CanCreateFileIn(SavePath);
}

void TUpdateThread::SaveDownloadedInstaller()
{
    const QByteArray &body = FHTTPCOMWrapper->ResponseStream();
    // Both digests are in upper case here. A reply without a hash leaves an empty text, which no
    // MD5 digest equals, so nothing is stored.
    if (StreamMD5Hex(body).toUpper() != FDownloadedFileHash)
        return; // not the announced installer: discarded
    const QString name = FileNameFromURL(URL);
    if (name.isEmpty())
        return;
    QDir().mkpath(SavePath);
    const QString location = SavePath + name;
    QString error;
    // The location is set only after a successful write; its being empty tells the owner that
    // there is no installer to run.
    FDownloadedFileLocation = vk::fileOperations()->replace(location, body, &error) ? location : QString();
}

QString TUpdateThread::FileNameFromURL(const QString &URL)
{
    // Only the path: the text after the scheme's "//" and the host.
    QString path = URL;
    const int scheme = path.indexOf(QStringLiteral("://"));
    if (scheme >= 0) {
        int end = scheme + 3;
        while (end < path.size() && path[end] != QLatin1Char('/') && path[end] != QLatin1Char('?')
               && path[end] != QLatin1Char('#'))
            ++end;
        // A host followed directly by "?", "#" or the end has no path, and the host must not pass
        // for a file name. With the path "/dl/setup.run?v=2#top" the cuts below leave "setup.run".
        path = end < path.size() && path[end] == QLatin1Char('/') ? path.mid(end) : QString();
    }
    const int fragment = path.indexOf(QLatin1Char('#'));
    if (fragment >= 0)
        path.truncate(fragment);
    const int query = path.indexOf(QLatin1Char('?'));
    if (query >= 0)
        path.truncate(query);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // The name is appended to SavePath, so it has to be one plain segment; "." and ".." would name
    // folders.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return name;
}
