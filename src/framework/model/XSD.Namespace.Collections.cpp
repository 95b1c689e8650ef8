/*
 * Loads two embedded maps, the namespace list in stored order and the element prefixes keyed by
 * path hash, and looks up prefixes. Both loads go through LoadMembers, which fetches the resource,
 * inflates it and reads the JSON into name and text pairs, throwing EXSDMapError when a stage
 * fails. PrefixOf hashes the path with PathHash and searches for the number that a hexadecimal key
 * of the resource was parsed to. The hash must therefore keep its results bit for bit, or the
 * stored keys are no longer found.
 */
#include "XSD.Namespace.Collections.h"

#include "platform/Resources.h"

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <array>
#include <bit>
#include <string>
#include <vector>

#ifndef VK_SCHEMA_HOST
#define VK_SCHEMA_HOST "schema.e-cegjegyzek.hu"
#endif

namespace {

using TMembers = std::vector<std::pair<QString, QString>>;

// Reads a flat JSON object of texts member by member, in stored order and with
// every member kept: a parsed object would keep one of two equal names only.
class TMemberReader : public nlohmann::json_sax<nlohmann::json>
{
public:
    TMembers Members;
    bool NotFlat = false;

    bool null() override { return Fail(); }
    bool boolean(bool) override { return Fail(); }
    bool number_integer(number_integer_t) override { return Fail(); }
    bool number_unsigned(number_unsigned_t) override { return Fail(); }
    bool number_float(number_float_t, const string_t &) override { return Fail(); }
    bool binary(binary_t &) override { return Fail(); }
    bool start_array(std::size_t) override { return Fail(); }
    bool end_array() override { return Fail(); }
    // The depth rises before the test: the outermost object makes it 1 and passes, one nested
    // inside makes it 2 and fails.
    bool start_object(std::size_t) override { return ++FDepth == 1 || Fail(); }
    bool end_object() override
    {
        --FDepth;
        return true;
    }
    bool key(string_t &Name) override
    {
        // The parser reports a name before its value, so the name waits here until string() pairs
        // them.
        FKey = QString::fromStdString(Name);
        return true;
    }
    bool string(string_t &Value) override
    {
        // A document that is just a bare text arrives at depth 0; without this test it would
        // become a member with an empty name.
        if (FDepth != 1)
            return Fail();
        Members.emplace_back(FKey, QString::fromStdString(Value));
        return true;
    }
    // Returning false ends the parse without an exception from the library, and LoadMembers then
    // throws its own error.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    // The false result, passed on by the callbacks, makes the parser stop at once.
    bool Fail()
    {
        NotFlat = true;
        return false;
    }

    int FDepth = 0;
    QString FKey;
};

TMembers LoadMembers(const QString &ResourceName)
{
    const std::optional<QByteArray> stored = vk::resourceBytes(ResourceName);
    if (!stored)
        throw EXSDMapError(QStringLiteral("Resource \"%1\" not found.").arg(ResourceName));
    const std::optional<QByteArray> text = vk::zlibInflate(*stored);
    if (!text)
        throw EXSDMapError(QStringLiteral("Resource \"%1\" is not a valid zlib stream.").arg(ResourceName));
    TMemberReader reader;
    if (!nlohmann::json::sax_parse(text->cbegin(), text->cend(), &reader) || reader.NotFlat)
        throw EXSDMapError(QStringLiteral("Resource \"%1\" does not hold a JSON object of texts.").arg(ResourceName));
    // A plain return would copy the vector, since a member of a local object is not moved
    // implicitly.
    return std::move(reader.Members);
}

std::uint32_t Rot(std::uint32_t X, int K)
{
    // K must lie between 1 and 31, as a shift by 32 is undefined; the callers here pass 4 to 25.
    return (X << K) | (X >> (32 - K));
}

void Mix(std::uint32_t &A, std::uint32_t &B, std::uint32_t &C)
{
    // Each step reads what the previous ones changed, so the order is part of the result, as is
    // the wraparound of unsigned arithmetic.
    A -= C; A ^= Rot(C, 4);  C += B;
    B -= A; B ^= Rot(A, 6);  A += C;
    C -= B; C ^= Rot(B, 8);  B += A;
    A -= C; A ^= Rot(C, 16); C += B;
    B -= A; B ^= Rot(A, 19); A += C;
    C -= B; C ^= Rot(B, 4);  B += A;
}

void Final(std::uint32_t &A, std::uint32_t &B, std::uint32_t &C)
{
    C ^= B; C -= Rot(B, 14);
    A ^= C; A -= Rot(C, 11);
    B ^= A; B -= Rot(A, 25);
    C ^= B; C -= Rot(B, 16);
    A ^= C; A -= Rot(C, 4);
    B ^= A; B -= Rot(A, 14);
    C ^= B; C -= Rot(B, 24);
}

// A little-endian word of four bytes.
std::uint32_t Word(const unsigned char *Bytes)
{
    // The casts come before the shifts because a byte promotes to signed int, which a shift by 24
    // could overflow. The bytes 61 00 62 00 (hexadecimal) give 0x00620061 on any machine.
    return std::uint32_t(Bytes[0]) | std::uint32_t(Bytes[1]) << 8 | std::uint32_t(Bytes[2]) << 16
           | std::uint32_t(Bytes[3]) << 24;
}

} // namespace

QString CourtSchemaHost()
{
    return QStringLiteral(VK_SCHEMA_HOST);
}

void TXSDNamespacesList::LoadFromZResource(const QString &ResourceName)
{
    // Cleared before the resource is read, so a failed load leaves the list empty.
    clear();
    for (const auto &member : LoadMembers(ResourceName))
        append(member);
}

TXSDPathPrefixes::TXSDPathPrefixes(const QString &ResourceName)
{
    LoadFromZResource(ResourceName);
}

void TXSDPathPrefixes::LoadFromZResource(const QString &ResourceName)
{
    // Only the constructor calls this, so a bad key partway through leaves no half-filled object
    // behind.
    FHashToPrefixDictionary.clear();
    for (const auto &[key, prefix] : LoadMembers(ResourceName)) {
        bool ok = false;
        // ok turns false for text that is not hexadecimal or exceeds 32 bits; toUInt would accept
        // a leading plus sign, hence the separate sign tests.
        const std::uint32_t hash = key.toUInt(&ok, 16);
        if (!ok || key.startsWith(QLatin1Char('+')) || key.startsWith(QLatin1Char('-')))
            throw EXSDMapError(QStringLiteral("Resource \"%1\" holds the key \"%2\", which is no hash.")
                                   .arg(ResourceName, key));
        // The first member with a given hash wins.
        const auto signedHash = static_cast<std::int32_t>(hash);
        // insert alone would overwrite and let the last member win. The key "FFFFFFFF" is stored
        // as -1, and PrefixOf casts its hash the same way.
        if (!FHashToPrefixDictionary.contains(signedHash))
            FHashToPrefixDictionary.insert(signedHash, prefix);
    }
}

QString TXSDPathPrefixes::PrefixOf(const QString &Path) const
{
    return FHashToPrefixDictionary.value(static_cast<std::int32_t>(PathHash(Path)));
}

std::uint32_t TXSDPathPrefixes::PathHash(const QString &Path)
{
    // The path's UTF-16 code units, low byte first: on a little-endian machine
    // that is the string's own memory (the clean copy hashes every element's
    // path, so no copy is made there).
    QByteArray bytes;
    const unsigned char *k;
    if constexpr (std::endian::native == std::endian::little) {
        k = reinterpret_cast<const unsigned char *>(Path.utf16());
    } else {
        // bytes is declared outside this branch because k points into it until the tail is copied.
        bytes.resize(Path.size() * 2);
        for (qsizetype i = 0; i < Path.size(); ++i) {
            bytes[2 * i] = static_cast<char>(Path.at(i).unicode() & 0xFF);
            bytes[2 * i + 1] = static_cast<char>(Path.at(i).unicode() >> 8);
        }
        k = reinterpret_cast<const unsigned char *>(bytes.constData());
    }
    // Counted in bytes, not characters: "ab" has 4, so the state starts from 0xDEADBEEF + 16 =
    // 0xDEADBEFF.
    std::size_t length = static_cast<std::size_t>(Path.size()) * 2;

    std::uint32_t a = 0xDEADBEEFu + 4u * static_cast<std::uint32_t>(length);
    std::uint32_t b = a;
    std::uint32_t c = a;
    // Strictly greater, so a last full block is left for Final: a path of 12 characters, 24 bytes,
    // takes one Mix and then Final on 12 bytes.
    while (length > 12) {
        a += Word(k);
        b += Word(k + 4);
        c += Word(k + 8);
        Mix(a, b, c);
        length -= 12;
        k += 12;
    }
    // Only an empty path gets here with 0, since the loop leaves at least one byte; its hash is
    // the bare starting value.
    if (length == 0)
        return c;
    // Zero padding lets three whole words be read without passing the end of the string; with 4
    // bytes left, b and c gain nothing.
    std::array<unsigned char, 12> tail{};
    std::copy(k, k + length, tail.begin());
    a += Word(tail.data());
    b += Word(tail.data() + 4);
    c += Word(tail.data() + 8);
    Final(a, b, c);
    return c;
}
