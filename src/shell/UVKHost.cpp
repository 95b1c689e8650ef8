#include "UVKHost.h"

#include "framework/model/AnsiCodec.h"
#include "framework/model/UTextUtils.h"
#include "platform/AppPaths.h"
#include "platform/FileOperations.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

#ifndef VK_WEB_HOST
#define VK_WEB_HOST "vendrik.example"
#endif

namespace {

std::optional<QString> &Decided()
{
    static std::optional<QString> host;
    return host;
}

// The file's text: a byte-order mark selects UTF-8 or UTF-16, otherwise the
// ANSI code page.
QString DecodeHostFile(const QByteArray &Bytes)
{
    if (Bytes.startsWith("\xEF\xBB\xBF") || Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        auto encoding = QStringConverter::encodingForData(Bytes);
        QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
        QString text = decoder(Bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return vk::fromAnsi(Bytes);
}

// Only a host name or address with an optional port may go into the addresses
// the program builds; anything else (a path, "user@", blanks) would change them.
bool IsHostAndPort(const QString &Text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*"
        "|\\[[0-9A-Fa-f:.]+\\])(?::[0-9]{1,5})?$"));
    return pattern.match(Text).hasMatch();
}

QString DecideHost()
{
    QFile file(vk::executableFolder() + QString::fromUtf16(SHostNameFile));
    if (!file.exists())
        return DefaultServerHostName();
    if (!file.open(QIODevice::ReadOnly))
        return DefaultServerHostName();
    // A host name with a port fits in a line: a larger file holds no host.
    QByteArray bytes;
    if (vk::readBounded(file, MaxHostFileSize, bytes) != vk::BoundedRead::Read)
        return DefaultServerHostName();
    const QString host = TrimSpacesAndControls(DecodeHostFile(bytes));
    if (host.isEmpty() || IsHostAndPort(host))
        return host;
    return DefaultServerHostName();
}

} // namespace

QString DefaultServerHostName()
{
    return QStringLiteral(VK_WEB_HOST);
}

QString GetServerHostName()
{
    if (!Decided())
        Decided() = DecideHost();
    return *Decided();
}

void ForgetServerHostName()
{
    Decided().reset();
}
