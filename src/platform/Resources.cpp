/*
 * Finds embedded files by name and converts their bytes: inflating, deflating and decoding as
 * text. A lookup goes through an index built on first use, then opens the file by its stored path.
 * The zlib functions work on whole arrays in memory and need no lookup; inflatedResource chains
 * the two.
 */
#include "Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <zlib.h>

#include <mutex>

namespace vk {

namespace {

// Resource names by their upper-case form, read once from the resource tree.
const QHash<QString, QString> &resourceIndex()
{
    static QHash<QString, QString> index;
    static std::once_flag once;
    // Concurrent first callers wait here until the index is full; after that it is only read, so
    // lookups need no lock.
    std::call_once(once, [] {
        // Without the Subdirectories flag, only files directly under :/vk are indexed.
        QDirIterator it(QStringLiteral(":/vk"), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = path.mid(QStringLiteral(":/vk/").size());
            index.insert(name.toUpper(), path);
        }
    });
    return index;
}

} // namespace

std::optional<QByteArray> resourceBytes(const QString &name)
{
    const QString path = resourceIndex().value(name.toUpper());
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QByteArray> zlibInflate(const QByteArray &data, qsizetype limit)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return std::nullopt;
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    char buffer[64 * 1024];
    int rc = Z_OK;
    do {
        zs.next_out = reinterpret_cast<Bytef *>(buffer);
        zs.avail_out = sizeof(buffer);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Empty input ends here too: inflate can make no progress and returns Z_BUF_ERROR.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        const auto produced = static_cast<qsizetype>(sizeof(buffer) - zs.avail_out);
        // Checked before appending, so out never exceeds the limit. With a limit of 100000 and a
        // first round of 65536 bytes, the second may add at most 34464.
        if (produced > limit - out.size()) {
            inflateEnd(&zs);
            return std::nullopt;
        }
        out.append(buffer, produced);
        // A full buffer may hide more pending output, so only a partly filled one proves the input
        // ran out.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            // Input ended before the stream did: truncated data.
            inflateEnd(&zs);
            return std::nullopt;
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    return out;
}

QByteArray zlibDeflate(const QByteArray &data, int level)
{
    // The worst-case size lets one compress2 call suffice; that call then sets size to the bytes
    // really written.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    // Even empty input yields a non-empty stream, so an empty result means failure, such as a
    // level out of range.
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(data.constData()), static_cast<uLong>(data.size()), level)
        != Z_OK)
        return {};
    out.resize(static_cast<qsizetype>(size));
    return out;
}

std::optional<QByteArray> inflatedResource(const QString &name)
{
    auto bytes = resourceBytes(name);
    if (!bytes)
        return std::nullopt;
    return zlibInflate(*bytes, MaxInflatedResourceSize);
}

QString utf8WithoutBom(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return QString::fromUtf8(bytes);
}

} // namespace vk
