/*
 * Turns text or bytes into enciphered file images and back, and computes digests and Base64. On
 * the way out, text is first encoded as its XML declaration asks, then closed with a counted final
 * block, enciphered, and handed over as one complete image to replace the file. On the way in, a
 * size-limited read is deciphered, and the final block is checked before any plain text is
 * released. Both directions depend on the same key and block layout, so a change to EncipherBytes
 * needs its mirror in DecipherBytes. File problems, damaged content and failures of the crypto
 * library raise different exception types.
 */
#include "Cipher.h"

#include "AnsiCodec.h"

#include "platform/FileOperations.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringView>

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace {

// The program's own key, the same for every installation and both directions.
// Files written with another key cannot be read.
constexpr unsigned char CBuiltInKey[CipherBlockSize] = {
    0x5B, 0xC2, 0x17, 0x8E, 0xA4, 0x39, 0xF0, 0x6D,
    0x21, 0x97, 0xDE, 0x4A, 0x0C, 0x73, 0xB8, 0xE5,
};

// The explicit length makes this a copy of all 16 bytes, whatever their values; without it the
// array would be read as a zero-terminated string.
QByteArray builtInKey()
{
    return QByteArray(reinterpret_cast<const char *>(CBuiltInKey), CipherBlockSize);
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// AES-128 over whole blocks, without padding (the layout brings its own final block).
QByteArray aes(const EVP_CIPHER *mode, bool encrypt, const QByteArray &key, const QByteArray &iv,
               const QByteArray &data)
{
    // The smart pointer frees the context on every way out, including the throws below.
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // An empty iv stands for a mode that uses none, as in the ECB call. OpenSSL receives no
    // lengths for key and iv and reads 16 bytes of each in AES-128, so callers must check sizes
    // beforehand.
    const auto *ivBytes = iv.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(iv.constData());
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), mode, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                             ivBytes, encrypt ? 1 : 0) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw Exception(QStringLiteral("AES initialisation failed"));
    // The spare block gives OpenSSL the room it may ask for during an update; the resize below
    // cuts the array to what was really written. With padding off, data that is not whole blocks
    // makes the final call fail.
    QByteArray out(data.size() + CipherBlockSize, Qt::Uninitialized);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                         reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &tail) != 1)
        throw Exception(QStringLiteral("AES failed"));
    out.resize(written + tail);
    return out;
}

// Guards the buffers whose length OpenSSL cannot see; a shorter one would be read past its end.
// The name goes into the message, for example "key must be 16 bytes".
void requireBlock(const QByteArray &bytes, const char *what)
{
    if (bytes.size() != CipherBlockSize)
        throw Exception(QStringLiteral("%1 must be %2 bytes").arg(QLatin1String(what)).arg(CipherBlockSize));
}

// The buffer fits the largest digest OpenSSL offers, and length tells how much of it was used: 16
// bytes for MD5 give 32 digits, 20 for SHA-1 give 40.
QString digestHex(const EVP_MD *md, const QByteArray &data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, md, nullptr) != 1)
        throw Exception(QStringLiteral("digest failed"));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex().toUpper());
}

// The encoding an XML text declares for itself; empty when it has no declaration.
QString declaredEncoding(const QString &text)
{
    // Matches only at the very start of the text. Excluding ">" keeps the search inside the
    // declaration, and the back-reference demands the same quote on both sides, so
    // encoding="ISO-8859-2" yields ISO-8859-2 as group 2.
    static const QRegularExpression declaration(
        QStringLiteral(R"(^<\?xml\s[^>]*?encoding\s*=\s*(["'])([^"']*)\1)"));
    const auto match = declaration.match(text);
    return match.hasMatch() ? match.captured(2) : QString();
}

// The text in the encoding its declaration names. A character the encoding lacks
// becomes a character reference: the XML reader turns it back, where plain
// replacement would lose it for good.
QByteArray bytesInDeclaredEncoding(const QString &text)
{
    QStringView body(text);
    // Has to come before the search for the declaration, whose pattern would not match behind the
    // mark.
    if (body.startsWith(QChar(0xFEFF)))
        body = body.mid(1); // a byte-order mark is not content; the encoding decides
    const QString encoding = declaredEncoding(body.toString());
    if (encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0
        || encoding.compare(u"UTF8", Qt::CaseInsensitive) == 0)
        return body.toUtf8();
    const auto codec = vk::singleByteCodecForName(encoding);
    if (!codec)
        throw ECipherFileError(QString::fromUtf16(SUnsupportedEncoding).arg(encoding));
    QByteArray out;
    out.reserve(body.size());
    // Going through UCS-4 joins surrogate pairs, so a character above U+FFFF becomes one
    // reference, not two invalid ones. The euro sign, U+20AC, is absent from ISO-8859-2 and is
    // written as &#8364; there.
    for (const char32_t cp : body.toUcs4()) {
        const int b = vk::singleByteOf(cp, *codec);
        if (b >= 0)
            out.append(char(b));
        else
            out.append("&#" + QByteArray::number(quint32(cp)) + ';');
    }
    return out;
}

constexpr char CBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of CBase64Alphabet: "b" gives 1 + 26 = 27. The padding sign also gives -1, so the
// decoder has to handle it before calling this.
int base64Value(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

} // namespace

// Twenty bytes of Plain give one full block and a final block of 4 data bytes, 11 zeros and the
// count 4; with the leading vector the image is 48 bytes. The result depends on the arguments
// alone, so equal inputs give equal images.
QByteArray EncipherBytes(const QByteArray &Plain, const QByteArray &Key, const QByteArray &Seed)
{
    requireBlock(Key, "key");
    requireBlock(Seed, "seed");
    const QByteArray iv = aes(EVP_aes_128_ecb(), true, Key, QByteArray(), Seed);
    const qsizetype whole = Plain.size() - Plain.size() % CipherBlockSize;
    QByteArray body = Plain.left(whole);
    QByteArray last(CipherBlockSize, '\0');
    const qsizetype remaining = Plain.size() - whole;
    // At most 15 bytes are left over, which keeps byte 15 free for the count. When Plain is a
    // multiple of 16, nothing is copied and the block is still appended with count 0, because the
    // reader expects one.
    std::copy(Plain.cbegin() + whole, Plain.cend(), last.begin());
    last[CipherBlockSize - 1] = char(remaining);
    body.append(last);
    return iv + aes(EVP_aes_128_cbc(), true, Key, iv, body);
}

// A damaged image is an ordinary result and returns nothing, whereas a key of the wrong length is
// a caller's error and throws.
std::optional<QByteArray> DecipherBytes(const QByteArray &Image, const QByteArray &Key)
{
    requireBlock(Key, "key");
    // Two blocks are the minimum: the vector and the final block that even an empty text has.
    if (Image.size() % CipherBlockSize != 0 || Image.size() < 2 * CipherBlockSize)
        return std::nullopt;
    const QByteArray iv = Image.left(CipherBlockSize);
    QByteArray plain = aes(EVP_aes_128_cbc(), false, Key, iv, Image.mid(CipherBlockSize));
    const qsizetype lastStart = plain.size() - CipherBlockSize;
    // The cast matters where char is signed: a byte such as 0xF0 would turn negative and slip past
    // the upper limit check.
    const int count = static_cast<unsigned char>(plain.at(plain.size() - 1));
    // The count byte decides how much of the last block is read: it must point
    // inside the block, and the fill after the data must be the zeros we wrote.
    // Anything else is damage or a foreign key, never a reason to read further.
    if (count >= CipherBlockSize)
        return std::nullopt;
    // With count 4 this checks bytes 4 to 14 of the last block; byte 15 is the count itself and is
    // left out. For count 15 there is no fill to check.
    for (qsizetype i = lastStart + count; i < plain.size() - 1; ++i)
        if (plain.at(i) != '\0')
            return std::nullopt;
    plain.truncate(lastStart + count);
    return plain;
}

void EncryptBytesToFile(const QByteArray &Plain, const QString &AFileName)
{
    QByteArray seed(CipherBlockSize, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit words. A new seed each time makes two saves of the same
    // content produce different images.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(seed.data()), CipherBlockSize / 4);
    const QByteArray image = EncipherBytes(Plain, builtInKey(), seed);

    QString error;
    // The image is complete before the file is touched, so a failure while enciphering leaves the
    // existing file as it was.
    if (!vk::fileOperations()->replace(AFileName, image, &error))
        throw ECipherFileError(QString::fromUtf16(SCannotWriteDataFile).arg(AFileName, error));
}

void EncryptStringToFile(const QString &AString, const QString &AFileName)
{
    EncryptBytesToFile(bytesInDeclaredEncoding(AString), AFileName);
}

void DecryptFileToStream(const QString &AFileName, QByteArray &Stream)
{
    // Stream is emptied first and assigned only in the last statement, so no exception in between
    // can leave old content in it.
    Stream.clear();
    QFile file(AFileName);
    if (!vk::fileOperations()->openForReading(file))
        throw ECipherFileError(QString::fromUtf16(SCannotReadDataFile).arg(AFileName, file.errorString()));
    QByteArray image;
    switch (vk::readBounded(file, MaxDataFileSize, image)) {
    case vk::BoundedRead::Read:
        break;
    case vk::BoundedRead::TooLarge:
        // No data file of ours comes near the limit: one that does is not ours.
        throw EDamagedDataFile(QString::fromUtf16(SDamagedDataFile).arg(AFileName));
    case vk::BoundedRead::Failed:
        throw ECipherFileError(QString::fromUtf16(SCannotReadDataFile).arg(AFileName, file.errorString()));
    }
    auto plain = DecipherBytes(image, builtInKey());
    if (!plain)
        throw EDamagedDataFile(QString::fromUtf16(SDamagedDataFile).arg(AFileName));
    Stream = std::move(*plain);
}

QString StreamMD5Hex(const QByteArray &Stream)
{
    return digestHex(EVP_md5(), Stream);
}

QString StreamSHA1Hex(const QByteArray &Stream)
{
    return digestHex(EVP_sha1(), Stream);
}

// Digests the bytes as they lie on disk, without deciphering, and formats the result like
// StreamMD5Hex.
QString GetFileMD5Hex(const QString &AFileName)
{
    QFile file(AFileName);
    if (!vk::fileOperations()->openForReading(file))
        throw ECipherFileError(QString::fromUtf16(SCannotReadDataFile).arg(AFileName, file.errorString()));
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        throw Exception(QStringLiteral("digest failed"));
    // Installers are large: digest them piece by piece.
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // A negative result is a read error and zero is the end of the file. Treating both as the
        // end would return a digest of only part of the file.
        const qint64 n = file.read(chunk.data(), chunk.size());
        if (n < 0)
            throw ECipherFileError(QString::fromUtf16(SCannotReadDataFile).arg(AFileName, file.errorString()));
        if (n == 0)
            break;
        // Only the n bytes just read count; after a short read the rest of the chunk still holds
        // older data.
        EVP_DigestUpdate(ctx.get(), chunk.constData(), size_t(n));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        throw Exception(QStringLiteral("digest failed"));
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex().toUpper());
}

// Each group of three bytes becomes four characters. The two bytes of "Ma" are completed with a
// zero byte to 0x4D6100, whose sextets 19, 22 and 4 give "TWE", and "=" replaces the fourth.
QString Base64EncodeBytes(const QByteArray &Bytes)
{
    QString out;
    out.reserve((Bytes.size() + 2) / 3 * 4);
    const auto *p = reinterpret_cast<const unsigned char *>(Bytes.constData());
    const qsizetype n = Bytes.size();
    for (qsizetype i = 0; i < n; i += 3) {
        const quint32 b0 = p[i];
        const quint32 b1 = i + 1 < n ? p[i + 1] : 0;
        const quint32 b2 = i + 2 < n ? p[i + 2] : 0;
        const quint32 group = (b0 << 16) | (b1 << 8) | b2;
        out.append(QLatin1Char(CBase64Alphabet[(group >> 18) & 63]));
        out.append(QLatin1Char(CBase64Alphabet[(group >> 12) & 63]));
        out.append(i + 1 < n ? QLatin1Char(CBase64Alphabet[(group >> 6) & 63]) : QLatin1Char('='));
        out.append(i + 2 < n ? QLatin1Char(CBase64Alphabet[group & 63]) : QLatin1Char('='));
    }
    return out;
}

// Collects six bits per character and writes three bytes after every fourth. Spaces and line
// breaks are rejected like other foreign characters. Padding is not required: "TWE" decodes like
// "TWE=".
QByteArray Base64DecodeBytes(const QString &Text)
{
    QByteArray out;
    out.reserve(Text.size() / 4 * 3);
    quint32 group = 0;
    int sextets = 0;
    bool padding = false;
    for (const QChar ch : Text) {
        if (ch == u'=') {
            padding = true;
            continue;
        }
        const int v = base64Value(ch.unicode());
        // Once a "=" has been seen, even a valid character is an error, so padding cannot occur in
        // the middle.
        if (v < 0 || padding)
            throw EInvalidBase64(QString::fromUtf16(SInvalidBase64Character));
        group = (group << 6) | quint32(v);
        if (++sextets == 4) {
            out.append(char(group >> 16));
            out.append(char(group >> 8));
            out.append(char(group));
            group = 0;
            sextets = 0;
        }
    }
    // A short last group carries one or two bytes; a single sextet carries none.
    if (sextets == 2) {
        // Two sextets hold 12 bits, of which the low 4 are filler; three hold 18 with 2 of filler.
        // For "TWE" the shifts by 10 and 2 give 0x4D and 0x61, as the conversion to char keeps the
        // low eight bits.
        out.append(char(group >> 4));
    } else if (sextets == 3) {
        out.append(char(group >> 10));
        out.append(char(group >> 2));
    }
    return out;
}

// Text survives the round trip with Base64DecodeString only if Windows-1250 has all its
// characters; others are already "?" before encoding.
QString Base64EncodeString(const QString &AString)
{
    return Base64EncodeBytes(vk::toAnsi(AString));
}

QString Base64DecodeString(const QString &AString)
{
    return vk::fromAnsi(Base64DecodeBytes(AString));
}
