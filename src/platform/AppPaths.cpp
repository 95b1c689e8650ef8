/*
 * Works out the program's folders, letting an environment variable take precedence over the
 * platform's own location. The data and runtime folders are created when asked for, and an empty
 * string reports that this failed.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vk {

namespace {

QString environmentPath(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString createdFolder(const QString &path)
{
    // An empty path has to be caught here, because withTrailingSlash would turn it into "/".
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    return withTrailingSlash(path);
}

} // namespace

QString withTrailingSlash(const QString &path)
{
    QString result = path;
    // Stopping at one character keeps the root: "/data//" becomes "/data/", and "/" stays "/".
    while (result.size() > 1 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString commonAppDataFolder()
{
    QString root = environmentPath(kDataRootVariable);
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return createdFolder(root);
}

QString executableFolder()
{
    QString folder = environmentPath(kExecutableFolderVariable);
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    // Reached when no application object exists yet; section drops the file name, so
    // "/opt/app/program" gives "/opt/app".
    if (folder.isEmpty())
        folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    return withTrailingSlash(folder);
}

QString runtimeFolder()
{
    const QString root = environmentPath(kDataRootVariable);
    if (!root.isEmpty())
        return createdFolder(withTrailingSlash(root) + QStringLiteral("runtime"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        return createdFolder(folder);
    // Not the temporary folder: a lock there has a name anyone can predict, and
    // another local user could plant a link under it. This folder is ours alone.
    const QString data = commonAppDataFolder();
    // Without a data folder the result stays empty; the subfolder's name alone would be created
    // under the current directory.
    return data.isEmpty() ? QString() : createdFolder(data + QString::fromUtf16(kConfigurationSubfolder));
}

} // namespace vk
