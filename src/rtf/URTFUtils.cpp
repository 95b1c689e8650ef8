#include "rtf/URTFUtils.h"

#include "framework/model/AnsiCodec.h"
#include "framework/model/UTextUtils.h"
#include "rtf/Uvk4LORTFEscape.h"

#include "platform/Resources.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace {

const QRegularExpression &lineBreaks()
{
    static const QRegularExpression pattern(QStringLiteral("\r\n|\r|\n"));
    return pattern;
}

// Resource bytes as text: code page 1250 unless a byte-order mark says otherwise.
QString decodeTemplate(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") && bytes.size() % 2 == 0)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    if (bytes.startsWith("\xFE\xFF") && bytes.size() % 2 == 0) {
        QString text;
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2)
            text.append(QChar(char16_t((uchar(bytes.at(i)) << 8) | uchar(bytes.at(i + 1)))));
        return text;
    }
    return vk::fromAnsi(bytes);
}

// An RTF fragment ending in a date of the papers, short or long form, as the
// escaping writes it: "2025.\~03.\~01.", "2025.\~m\'e1rcius\~1.".
bool endsWithRtfDate(const QString &rtf)
{
    static const QRegularExpression date(
        QStringLiteral(R"(\d{4}\.(\\~| )(\d{1,2}\.|([a-z]|\\'[0-9a-f]{2})+)(\\~| )\d{1,2}\.$)"));
    return date.match(rtf).hasMatch();
}

// The first character a reader shows from position `at` on. Group braces,
// source line breaks and control words that only format ("\b0", "\ulnone ")
// show nothing; a break, a tab or a special character shows a blank.
QChar nextShownChar(const QString &rtf, qsizetype at)
{
    static const QStringList shownWords = {
        QStringLiteral("par"),    QStringLiteral("line"),   QStringLiteral("tab"),      QStringLiteral("page"),
        QStringLiteral("sect"),   QStringLiteral("cell"),   QStringLiteral("row"),      QStringLiteral("emdash"),
        QStringLiteral("endash"), QStringLiteral("bullet"), QStringLiteral("emspace"), QStringLiteral("enspace")};
    const qsizetype n = rtf.size();
    qsizetype i = at;
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c == u'\r' || c == u'\n' || c == u'{' || c == u'}') {
            ++i;
            continue;
        }
        if (c != u'\\' || i + 1 >= n)
            return c;
        const QChar d = rtf.at(i + 1);
        if (d.unicode() < 0x80 && d.isLetter()) {
            qsizetype j = i + 1;
            while (j < n && rtf.at(j).unicode() < 0x80 && rtf.at(j).isLetter())
                ++j;
            const QString word = rtf.mid(i + 1, j - i - 1);
            if (j + 1 < n && rtf.at(j) == u'-' && rtf.at(j + 1).isDigit())
                ++j;
            while (j < n && rtf.at(j).isDigit())
                ++j;
            if (j < n && rtf.at(j) == u' ')
                ++j;
            if (shownWords.contains(word))
                return u' ';
            i = j;
            continue;
        }
        if (d == u'\'')
            return QChar(rtf.mid(i + 2, 2).toUShort(nullptr, 16));
        if (d == u'_')
            return u'-'; // non-breaking hyphen
        if (d == u'~')
            return QChar(0x00A0);
        if (d == u'\\' || d == u'{' || d == u'}')
            return d;
        i += 2; // an optional hyphen or another symbol that shows nothing
    }
    return {};
}

} // namespace

QString LoadRtfTemplate(const QString &name)
{
    const auto bytes = vk::resourceBytes(name);
    if (!bytes)
        throw EResNotFound(RtfTemplateNotFoundMessage.arg(name));
    const QString text = decodeTemplate(*bytes);
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(lineBreaks());
    // A final line break ends the last line; it does not open another.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString StampRtfGenerator(const QString &rtf, const QString &version)
{
    return ReplaceRtfTag(rtf, RtfBareGeneratorTag, RtfGeneratorTagFormat.arg(version));
}

QString ReplaceRtfTag(const QString &text, const QString &tag, const QString &value)
{
    if (tag.isEmpty())
        return text;
    // A value's closing full stop ("Kft.", a date's) is not doubled by the
    // template's: "2030. 01. 09." not "09..". A date also leaves it out before a
    // hyphenated suffix ("31-ig"), where an abbreviation keeps it ("Kft.-nek").
    // A dotted run to fill in by hand stays whole.
    const bool closed = value.endsWith(u'.') && !value.endsWith(QStringLiteral(".."));
    const bool date = closed && endsWithRtfDate(value);
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(tag, 0, Qt::CaseSensitive); at >= 0;
         at = text.indexOf(tag, from, Qt::CaseSensitive)) {
        out += QStringView(text).mid(from, at - from);
        from = at + tag.size();
        const QChar next = closed ? nextShownChar(text, from) : QChar();
        out += next == u'.' || (date && next == u'-') ? QStringView(value).chopped(1) : QStringView(value);
    }
    if (from == 0)
        return text;
    out += QStringView(text).mid(from);
    return out;
}

QString ReplaceRtfAddressTag(const QString &text, const QString &tag, const QString &value)
{
    const QString search = u' ' + TrimSpacesAndControls(tag);
    QString replacement = TrimSpacesAndControls(value);
    if (!replacement.isEmpty())
        replacement.prepend(u' ');
    return ReplaceRtfTag(text, search, replacement);
}

QString TextToRtf(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QStringList lines = text.split(lineBreaks());
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += RtfParagraphBreak;
        out += RtfEscape(lines.at(i));
    }
    return out;
}

bool EndsWithRtfControlWord(const QString &rtf)
{
    qsizetype i = rtf.size();
    while (i > 0 && rtf.at(i - 1).isDigit() && rtf.at(i - 1).unicode() < 0x80)
        --i;
    if (i > 0 && i < rtf.size() && rtf.at(i - 1) == u'-')
        --i;
    const qsizetype lettersEnd = i;
    while (i > 0 && rtf.at(i - 1).unicode() < 0x80 && rtf.at(i - 1).isLetter())
        --i;
    if (i == lettersEnd)
        return false;
    // The letters follow a backslash that is not itself escaped ("\\par" is text).
    qsizetype backslashes = 0;
    while (i - backslashes > 0 && rtf.at(i - backslashes - 1) == u'\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

QString RtfJoin(const QString &rtf, const QString &next)
{
    if (next.isEmpty() || !EndsWithRtfControlWord(rtf))
        return rtf + next;
    const QChar first = next.front();
    const bool merges = first.unicode() < 0x80 && (first.isLetterOrNumber() || first == u'-');
    return merges ? rtf + u' ' + next : rtf + next;
}

QString ExtractRtfBody(const QString &rtf)
{
    const qsizetype start = rtf.indexOf(RtfBodyStart);
    const qsizetype end = rtf.lastIndexOf(u'}');
    if (start < 0 || end < 0 || end < start)
        return {};
    return rtf.mid(start, end - start);
}

QString AppendRtfPage(const QString &first, const QString &second)
{
    const qsizetype closing = first.lastIndexOf(u'}');
    const QString body = ExtractRtfBody(second);
    if (closing < 0 || body.isEmpty())
        throw ERtfPageJoin(RtfPageJoinMessage);
    return first.left(closing) + RtfPageBreak + body + first.mid(closing);
}

QString UnderlineRtfText(const QString &fragment)
{
    return RtfUnderlineOn + fragment + RtfUnderlineOff;
}

void WriteRtfFile(const QString &fileName, const QString &rtf)
{
    QString text = rtf;
    text.replace(lineBreaks(), QStringLiteral("\r\n"));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ERtfWrite(RtfWriteErrorMessage.arg(fileName, file.errorString()));
    const QByteArray bytes = vk::toAnsi(text);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw ERtfWrite(RtfWriteErrorMessage.arg(fileName, file.errorString()));
}
