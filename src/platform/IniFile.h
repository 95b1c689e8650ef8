#pragma once

#include <QString>
#include <QStringList>

namespace vk {

// A few remembered lines; a file past this is not one of ours.
inline constexpr qint64 MaxIniFileSize = 1024 * 1024;

// An INI file read and written the way the Windows profile-string functions do
// it: sections and keys match without regard to letter case, values are read
// trimmed (and without one pair of surrounding double quotes), and every write
// goes to disk at once (atomically, so a failed write leaves the file whole).
// Lines the reader does not understand are kept. The file is UTF-8. A file that
// cannot be read or is larger than MaxIniFileSize reads as empty.
class IniFile
{
public:
    explicit IniFile(QString fileName);

    const QString &fileName() const { return m_fileName; }

    // The value, or `defaultValue` when the file, section or key is missing.
    QString readString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // Sets the key, creating section and file as needed. Raises Exception on failure.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Removes the section with all its keys. Raises Exception on failure.
    void eraseSection(const QString &section);

private:
    QStringList readLines() const;
    void writeLines(const QStringList &lines) const;

    QString m_fileName;
};

} // namespace vk
