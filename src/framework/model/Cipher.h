#pragma once

// The enciphered local data files (settings store, client database), the MD5 and
// SHA-1 digests compared by the settings store and the updater, and Base64.
//
// File layout, a sequence of 16-byte AES-128 blocks chained in CBC mode:
//   block 0      the initialisation vector, fresh for every file;
//   then         one block per full 16 bytes of the plain text;
//   last block   the remaining 0 to 15 bytes, zero-filled, whose byte 15 holds
//                their number (so the empty text gives two blocks).

#include "platform/Exception.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A data file that cannot be created, opened, read or written.
class ECipherFileError : public Exception
{
public:
    using Exception::Exception;
};

// A file that is not a whole enciphered data file of this program: a length
// that is not whole blocks, too few blocks, a final block whose count or fill
// is impossible (also what a file written with another key looks like).
class EDamagedDataFile : public Exception
{
public:
    using Exception::Exception;
};

// Base64 text with a character outside the Base64 alphabet.
class EInvalidBase64 : public Exception
{
public:
    using Exception::Exception;
};

inline constexpr char16_t SInvalidBase64Character[] = u"Invalid Base64 Character";
inline constexpr char16_t SCannotWriteDataFile[] = u"A fájl nem írható: %1 (%2)";
inline constexpr char16_t SCannotReadDataFile[] = u"A fájl nem olvasható: %1 (%2)";
inline constexpr char16_t SDamagedDataFile[] = u"A fájl sérült vagy nem ennek a programnak az adatfájlja: %1";
inline constexpr char16_t SUnsupportedEncoding[] = u"Nem támogatott karakterkódolás: %1";

inline constexpr int CipherBlockSize = 16;
// The largest data file read: the settings store and even a large office's
// client database stay far below it. A larger file counts as damaged and is
// refused before it is read.
inline constexpr qint64 MaxDataFileSize = 64 * 1024 * 1024;

// Enciphers the text into the file, which is replaced atomically: a failed write
// leaves an existing file whole. The text is stored in the encoding that its own
// XML declaration names (UTF-8 without a declaration); characters that encoding
// lacks are written as XML character references, so nothing is lost.
// Raises ECipherFileError (also for an encoding it cannot write).
void EncryptStringToFile(const QString &AString, const QString &AFileName);
// The same for bytes that are already the serialised document.
void EncryptBytesToFile(const QByteArray &Plain, const QString &AFileName);

// Deciphers the file into Stream (replacing its content). Raises ECipherFileError
// when the file cannot be read and EDamagedDataFile when it is damaged or larger
// than MaxDataFileSize; Stream is then left empty.
void DecryptFileToStream(const QString &AFileName, QByteArray &Stream);

// The file image of Plain enciphered with Key (16 bytes); Seed (16 bytes) is the
// block that, enciphered, becomes the initialisation vector. For tests and tools;
// the file routines use the program's key and a fresh random seed.
QByteArray EncipherBytes(const QByteArray &Plain, const QByteArray &Key, const QByteArray &Seed);
// The plain text of a file image, or nothing when the image is damaged.
std::optional<QByteArray> DecipherBytes(const QByteArray &Image, const QByteArray &Key);

// Digests as upper-case hexadecimal digits.
QString StreamMD5Hex(const QByteArray &Stream);
QString StreamSHA1Hex(const QByteArray &Stream);
// MD5 of a file's content; raises ECipherFileError when it cannot be read.
QString GetFileMD5Hex(const QString &AFileName);

// Standard Base64 (padded with "=", no line breaks). Decoding raises EInvalidBase64
// on a character outside the alphabet; "=" may only pad the end.
QString Base64EncodeBytes(const QByteArray &Bytes);
QByteArray Base64DecodeBytes(const QString &Text);
// Base64 of the text's ANSI (Windows-1250) bytes, and back.
QString Base64EncodeString(const QString &AString);
QString Base64DecodeString(const QString &AString);
