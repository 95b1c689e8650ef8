#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vk {

// Embedded resources, looked up by name without regard to letter case
// ("cegnyomtatvany_ns" and "CEGNYOMTATVANY_NS" are the same resource).
// Returns nothing when no such resource exists.
std::optional<QByteArray> resourceBytes(const QString &name);

// Inflates a zlib stream; nothing when the data is not a whole, valid stream.
std::optional<QByteArray> zlibInflate(const QByteArray &data);
// Compresses into a zlib stream at the given level (9 is the best).
QByteArray zlibDeflate(const QByteArray &data, int level = 9);

// A stored resource inflated (for the ones kept zlib-compressed).
std::optional<QByteArray> inflatedResource(const QString &name);

// UTF-8 text with an optional byte-order mark removed.
QString utf8WithoutBom(const QByteArray &bytes);

} // namespace vk
