#pragma once

// Code page 1250 (Central European), which the program treats as "the ANSI code
// page" on every machine: generated RTF declares it and the templates use it.
// Our own table, so the result never depends on how Qt or ICU were built.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vk {

// The byte of a UTF-16 code unit in code page 1250; nothing when it has none.
// Bytes 0x81, 0x83, 0x88, 0x90 and 0x98 are unassigned and map back to the C1
// controls of the same number, as Windows does.
std::optional<unsigned char> cp1250Byte(char16_t unit);

// Bytes of code page 1250 as text (every byte has a character).
QString fromCp1250(const QByteArray &bytes);

// Text as code page 1250 bytes; a character without a byte becomes '?'.
QByteArray toCp1250(const QString &text);

} // namespace vk
