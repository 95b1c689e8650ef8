/*
 * Turns text into bytes for a URL or form body: PercentEncode converts it to the ANSI code page
 * and KeptAsIs decides which bytes stay unescaped.
 */
#include "UPercentEncoding.h"

#include "framework/model/AnsiCodec.h"

namespace {

bool KeptAsIs(unsigned char Byte)
{
    if ((Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z') || (Byte >= '0' && Byte <= '9'))
        return true;
    switch (Byte) {
    case '!': case '$': case '\'': case '(': case ')': case '*': case ',': case '-': case '.':
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray PercentEncode(const QString &Value)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    for (const char c : vk::toAnsi(Value)) {
        // A plain char may be negative, which would make the table index negative. Byte 0x26 gives
        // 2 and 6, hence %26.
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) {
            result += char(byte);
        } else {
            result += '%';
            result += hex[byte >> 4];
            result += hex[byte & 0x0F];
        }
    }
    return result;
}
