/*
 * Resolves the program's folders and picks free names for data files being set aside. Both
 * subfolders go through one helper, which builds on the common folder and turns failure into an
 * exception, so callers never get an empty path.
 */
#include "DataFolders.h"

#include "platform/FileOperations.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString SubFolder(const QString &Sub, const char16_t *FailureMessage)
{
    const QString path = CommonAppDataFolder() + Sub;
    if (!QDir().mkpath(path))
        throw EStoredSettingsFolder(QString::fromUtf16(FailureMessage));
    return vk::withTrailingSlash(path);
}

bool FileIsThere(const QString &Path)
{
    const QFileInfo info(Path);
    // A symbolic link whose target is missing reports exists() as false, yet its name is taken.
    return info.exists() || info.isSymLink();
}

} // namespace

QString CommonAppDataFolder()
{
    const QString folder = vk::commonAppDataFolder();
    if (folder.isEmpty())
        throw EStoredSettingsFolder(QString::fromUtf16(SCommonAppDataUnavailable));
    return folder;
}

QString ConfigurationFolder()
{
    return SubFolder(QString::fromUtf16(SConfigurationSubfolder), SConfigurationFolderNotCreated);
}

QString UpdateFolder()
{
    return SubFolder(QString::fromUtf16(SUpdateSubfolder), SUpdateFolderNotCreated);
}

QString SetAsideDataFile(const QString &Path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = Path + QLatin1Char('.') + stamp + QString::fromUtf16(SSetAsideSuffix);
    // When the stamped name is taken, a counter from 2 follows the stamp: 20260102-030405, then
    // 20260102-030405-2.
    for (int n = 2; FileIsThere(target); ++n)
        target = Path + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n) + QString::fromUtf16(SSetAsideSuffix);
    return vk::fileOperations()->rename(Path, target) ? target : QString();
}
