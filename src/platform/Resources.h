#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vk {

// Embedded resources, looked up by name without regard to letter case
// ("cegnyomtatvany_ns" and "CEGNYOMTATVANY_NS" are the same resource).
// Returns nothing when no such resource exists.
std::optional<QByteArray> resourceBytes(const QString &name);

// Bound on what an embedded resource inflates to: they are our own lists and
// maps, the largest well under a megabyte.
inline constexpr qsizetype MaxInflatedResourceSize = 8 * 1024 * 1024;

// Inflates a zlib stream of at most `limit` inflated bytes; nothing when the
// data is not a whole, valid stream or would inflate past the limit. Inflation
// stops at the limit, so a few kilobytes that would expand to gigabytes never
// get the memory. Every use names its own limit; the default suits resources.
std::optional<QByteArray> zlibInflate(const QByteArray &data, qsizetype limit = MaxInflatedResourceSize);
// Compresses into a zlib stream at the given level (9 is the best).
QByteArray zlibDeflate(const QByteArray &data, int level = 9);

// A stored resource inflated (for the ones kept zlib-compressed).
std::optional<QByteArray> inflatedResource(const QString &name);

// UTF-8 text with an optional byte-order mark removed.
QString utf8WithoutBom(const QByteArray &bytes);

} // namespace vk
