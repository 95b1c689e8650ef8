#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vk {

// Single-byte code pages the program reads and writes. Qt 6.4's QStringConverter
// knows none of the Central European ones, so they are tables of ours.
enum class SingleByteCodec { Windows1250, Latin2, Latin1, Ascii };

// The codec of an encoding name as XML declarations spell it ("windows-1250",
// "ISO-8859-2", "latin2", "US-ASCII"...), letter case ignored; nothing when unknown.
std::optional<SingleByteCodec> singleByteCodecForName(const QString &name);

// The byte of a code point, or -1 when the code page has no such character.
int singleByteOf(char32_t codePoint, SingleByteCodec codec);
// The code point of a byte. Bytes the code page leaves undefined map to the code
// point of the same number, as Windows does.
char32_t codePointOfByte(unsigned char byte, SingleByteCodec codec);

// Windows-1250 stands for "the system's ANSI code page" everywhere: the program
// behaves the same on every machine. Characters outside it become '?'.
QByteArray toAnsi(const QString &text);
QString fromAnsi(const QByteArray &bytes);

} // namespace vk
