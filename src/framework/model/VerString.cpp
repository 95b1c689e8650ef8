#include "VerString.h"

#include "VkVersion.h"

#include <QStringList>

namespace {

QString FirstNumbers(int count)
{
    QStringList parts = GetFileVersion().split(QLatin1Char('.'));
    while (parts.size() < count)
        parts << QStringLiteral("0");
    return parts.mid(0, count).join(QLatin1Char('.'));
}

} // namespace

QString GetFileVersion()
{
    const QString version = QStringLiteral(VK_FILE_VERSION);
    return version.isEmpty() ? QStringLiteral("0.0.0.0") : version;
}

QString GetFileVersion3()
{
    return FirstNumbers(3);
}

QString GetFileVersion2()
{
    return FirstNumbers(2);
}
