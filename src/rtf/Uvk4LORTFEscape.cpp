/*
 * Turns plain UTF-16 text into ASCII-only RTF for a code-page-1250 document. RtfEscape looks each
 * unit up in a table shared by all calls; what the table lacks goes through tests in a fixed
 * order: tab, line break, control character, surrogates, code-page byte, Unicode escape. Text must
 * pass through once: a second pass would turn the backslash of "\'e9" into "\'5c".
 */
#include "rtf/Uvk4LORTFEscape.h"

#include "framework/model/AnsiCodec.h"

#include <optional>

namespace {

// The code-page-1250 byte of a UTF-16 unit; nothing when the code page lacks it.
std::optional<unsigned char> cp1250Byte(char16_t unit)
{
    const int byte = vk::singleByteOf(unit, vk::SingleByteCodec::Windows1250);
    if (byte < 0)
        return std::nullopt;
    return static_cast<unsigned char>(byte);
}


// The accented letters the table escapes by their code-page-1250 byte.
constexpr char16_t kCodePageLetters[] = u"ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß§";

QString hexEscape(unsigned char byte)
{
    return QStringLiteral("\\'") + QString::number(byte, 16).rightJustified(2, u'0').toLower();
}

// A readable stand-in for readers that skip \u: the ASCII letter under the
// accents when there is one ("c" for "č"), else "?".
QChar unicodeFallback(char16_t unit)
{
    const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_D);
    if (!decomposed.isEmpty()) {
        const QChar base = decomposed.at(0);
        if (base.unicode() < 0x80 && base.isLetterOrNumber())
            return base;
    }
    return u'?';
}

void appendUnicodeEscape(QString &out, char16_t unit, QChar fallback)
{
    // RTF reads N as a signed 16-bit number.
    const int n = unit >= 0x8000 ? int(unit) - 0x10000 : int(unit);
    out += QStringLiteral("\\u");
    out += QString::number(n);
    out += fallback;
}

bool isLineBreak(char16_t unit)
{
    return unit == u'\r' || unit == u'\n' || unit == 0x2028 || unit == 0x2029;
}

} // namespace

const QHash<char16_t, QString> &RtfEscapeTable()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> map;
        map.insert(0x00A0, QStringLiteral("\\~"));
        for (char16_t c = 0x20; c <= 0x7E; ++c) {
            // Braces get their own entries below. Backslash and backtick get none, so RtfEscape
            // writes them as "\'5c" and "\'60"; a bare backslash would start a control word.
            if (c == u'\\' || c == u'`' || c == u'{' || c == u'}')
                continue;
            map.insert(c, QString(QChar(c)));
        }
        // Runs to the literal's closing null. A letter added to the list must exist in code page
        // 1250, since the optional is dereferenced directly.
        for (const char16_t *letter = kCodePageLetters; *letter; ++letter)
            map.insert(*letter, hexEscape(*cp1250Byte(*letter)));
        map.insert(u'{', QStringLiteral("\\{"));
        map.insert(u'}', QStringLiteral("\\}"));
        return map;
    }();
    return table;
}

QString RtfEscape(const QString &text)
{
    if (text.isEmpty())
        return {};
    const auto &table = RtfEscapeTable();
    QString out;
    out.reserve(text.size() * 4);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = text.at(i).unicode();
        const auto entry = table.constFind(unit);
        if (entry != table.constEnd()) {
            out += *entry;
            continue;
        }
        if (unit == u'\t') {
            out += QStringLiteral("\\tab ");
            continue;
        }
        if (isLineBreak(unit)) {
            // CR LF is one break, so its LF is skipped.
            if (unit == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\\line ");
            continue;
        }
        if (unit < 0x20 || (unit >= 0x7F && unit <= 0x9F))
            continue; // control characters have no visible form
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                appendUnicodeEscape(out, unit, u'?');
                appendUnicodeEscape(out, text.at(i + 1).unicode(), u'?');
                ++i;
            }
            continue;
        }
        if (QChar::isLowSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF)
            continue;
        if (const auto byte = cp1250Byte(unit)) {
            out += hexEscape(*byte);
            continue;
        }
        appendUnicodeEscape(out, unit, unicodeFallback(unit));
    }
    out.squeeze();
    return out;
}
