#pragma once

// The two maps of the clean copies handed in to the court registry, each loaded
// from an embedded zlib-compressed JSON object: the namespace prefixes with
// their URIs (declared on the root of a copy), and the prefix of an element by
// its path in the document. The path map is keyed by a 32-bit hash of the path,
// so the resource holds no paths.

#include "platform/Exception.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

// Raised when a map resource is missing, is not a whole zlib stream or does
// not hold a JSON object of texts.
class EXSDMapError : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

// The host of the court registry's schemas, which precedes every namespace
// path of the maps; a build setting.
QString CourtSchemaHost();

// Prefix and namespace URI pairs, in the order of the resource.
class TXSDNamespacesList : public QList<std::pair<QString, QString>>
{
public:
    // Clears the list and fills it from the resource, member by member.
    void LoadFromZResource(const QString &ResourceName);
};

class TXSDPathPrefixes
{
public:
    TXSDPathPrefixes() = default;
    explicit TXSDPathPrefixes(const QString &ResourceName);

    // The prefix stored for the path's hash; empty when the map lacks it.
    QString PrefixOf(const QString &Path) const;
    int Count() const { return static_cast<int>(FHashToPrefixDictionary.size()); }

    // Bob Jenkins' lookup3 "hashlittle" over the UTF-16 little-endian bytes of
    // Path, initial value 0, except that the state starts from 0xDEADBEEF plus
    // four times the byte length: the hash the stored maps were made with. The
    // same on every run and platform.
    static std::uint32_t PathHash(const QString &Path);

private:
    void LoadFromZResource(const QString &ResourceName);

    QHash<std::int32_t, QString> FHashToPrefixDictionary;
};
