#include "UUserManual.h"

#include "framework/model/UValueChecks.h"
#include "platform/Resources.h"

#include <QString>

std::optional<QByteArray> UserManualBytes()
{
    const std::optional<QByteArray> page = vk::resourceBytes(QString::fromUtf16(SHelpResource));
    if (!page)
        return std::nullopt;
    // The list comes from the same resource the address check reads, so the
    // manual never names a type the check would refuse.
    QString items;
    for (const QString &type : LoadPublicSpaceTypes())
        items += QStringLiteral("<div>") + type.toHtmlEscaped() + QStringLiteral("</div>\n");
    QByteArray bytes = *page;
    bytes.replace(QByteArray(SManualPublicSpaceTypesMark), items.toUtf8());
    return bytes;
}
