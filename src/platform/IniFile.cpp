/*
 * Reads and edits settings as a list of text lines, with nothing cached: each call loads the file
 * again, and each change writes it back whole. Editing lines rather than parsed values keeps
 * comments, blank lines and the order of entries. Section and key names are compared without
 * regard to case, and the first match wins.
 */
#include "IniFile.h"

#include "Exception.h"
#include "FileOperations.h"

#include <QFile>

#include <optional>

namespace vk {

namespace {

std::optional<QString> sectionName(const QString &line)
{
    const QString t = line.trimmed();
    // Spaces are trimmed outside and inside the brackets, so " [ Net ] " names "Net".
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

// The key of a "key=value" line, or nothing for blanks and comments.
std::optional<QString> keyOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return std::nullopt;
    const int eq = t.indexOf(QLatin1Char('='));
    // A line without "=" counts as a key with an empty value.
    if (eq < 0)
        return t;
    return t.left(eq).trimmed();
}

QString valueOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    QString v = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
    // One pair of quotes is removed after trimming, so quoted text keeps its outer spaces. The
    // size check leaves a single quote mark as it is.
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        v = v.mid(1, v.size() - 2);
    return v;
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The half-open line range of a section's body; nothing when it is missing.
std::optional<std::pair<int, int>> sectionRange(const QStringList &lines, const QString &section)
{
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !same(*name, section))
            continue;
        int end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(QString fileName) : m_fileName(std::move(fileName)) {}

QStringList IniFile::readLines() const
{
    // A file that cannot be read, or one far larger than any list of settings
    // (MaxIniFileSize), reads as empty: the next write starts it afresh.
    QFile file(m_fileName);
    if (!fileOperations()->openForReading(file))
        return {};
    QByteArray bytes;
    if (readBounded(file, MaxIniFileSize, bytes) != BoundedRead::Read)
        return {};
    QString text = QString::fromUtf8(bytes);
    // Left in place, the byte order mark would hide a section header on the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final line break yields an empty last element: "a\nb\n" splits into "a", "b" and "". As
    // writeLines ends each line with a break, keeping it would add a blank line at each write.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void IniFile::writeLines(const QStringList &lines) const
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    if (!fileOperations()->replace(m_fileName, bytes, nullptr))
        throw Exception(QStringLiteral("A fájl nem írható: ") + m_fileName);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QStringList lines = readLines();
    const auto range = sectionRange(lines, section);
    if (!range)
        return defaultValue;
    for (int i = range->first; i < range->second; ++i) {
        const auto k = keyOf(lines[i]);
        if (k && same(*k, key))
            return valueOf(lines[i]);
    }
    return defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    QStringList lines = readLines();
    const QString entry = key + QLatin1Char('=') + value;
    const auto range = sectionRange(lines, section);
    if (!range) {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    } else {
        int at = -1;
        // Starts at the header, so a section without keys gets its entry right below it. Otherwise
        // a new entry follows the last key and stays above trailing blanks: with the header at 4,
        // keys at 5 and 6 and a blank at 7, it is inserted at 7.
        int lastKey = range->first - 1;
        for (int i = range->first; i < range->second; ++i) {
            const auto k = keyOf(lines[i]);
            if (!k)
                continue;
            lastKey = i;
            if (same(*k, key)) {
                at = i;
                break;
            }
        }
        if (at >= 0)
            lines[at] = entry;
        else
            lines.insert(lastKey + 1, entry);
    }
    writeLines(lines);
}

void IniFile::eraseSection(const QString &section)
{
    QStringList lines = readLines();
    bool changed = false;
    // A section may occur more than once, so the search repeats until none is left. The range
    // covers only the body; one is subtracted to take the header too.
    while (const auto range = sectionRange(lines, section)) {
        lines.erase(lines.begin() + (range->first - 1), lines.begin() + range->second);
        changed = true;
    }
    // Without a match the file is not written at all.
    if (changed)
        writeLines(lines);
}

} // namespace vk
