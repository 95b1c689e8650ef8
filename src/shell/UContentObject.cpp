/*
 * Builds content items from bytes, a device or a compressed resource. The device and resource
 * variants only obtain the bytes and hand them to CreateFromBytes, which fills the fields, so a
 * new field needs setting in one place.
 */
#include "UContentObject.h"

#include "platform/Resources.h"

#include <QIODevice>

TContentObject TContentObject::CreateFromBytes(const QString &AFileName, const QString &AContentType,
                                               const QString &ACharset, const QByteArray &ASource)
{
    TContentObject item;
    item.FileName = AFileName;
    item.ContentType = AContentType;
    item.CharSet = ACharset;
    item.ContentStream = ASource;
    return item;
}

TContentObject TContentObject::CreateFromStream(const QString &AFileName, const QString &AContentType,
                                                const QString &ACharset, QIODevice &ASourceStream)
{
    // A sequential device, such as a socket, cannot seek, so it gives what is still unread; others
    // are rewound first, wherever an earlier reader left them.
    if (!ASourceStream.isSequential())
        ASourceStream.seek(0);
    return CreateFromBytes(AFileName, AContentType, ACharset, ASourceStream.readAll());
}

TContentObject TContentObject::CreateFromZResource(const QString &AFileName, const QString &AContentType,
                                                   const QString &ACharset, const QString &ZResourceName)
{
    const std::optional<QByteArray> bytes = vk::inflatedResource(ZResourceName);
    // Only an absent result raises; a resource that inflates to zero bytes still gives an item.
    if (!bytes)
        throw EResourceNotFound(QStringLiteral("Hiányzó erőforrás: %1").arg(ZResourceName));
    return CreateFromBytes(AFileName, AContentType, ACharset, *bytes);
}
