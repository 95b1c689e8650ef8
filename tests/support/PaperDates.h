#pragma once

// The dates a paper carries, as its reader meets them (text read back from the
// RTF or PDF): every date of the papers has one Hungarian form, and meets what
// follows it as Hungarian spelling wants.

#include <QString>
#include <QStringList>

namespace testsupport {

struct TPaperDates
{
    // "2025. 03. 01." with no-break spaces; "2025. 03. 01-ig" before a
    // hyphenated suffix, which takes the date's full stop.
    int InForm = 0;
    // "2025. március 1.", the form of a deed's "Kelt:" line.
    int LongForm = 0;
    // Any other run that reads as a date ("2025.01.15", "2025-03-01", "2025. 3.
    // 1.", "2025. 03. 01 napján"), and a date with the character after it where
    // the two do not join: a doubled full stop ("2030. 01. 09..") or a full stop
    // before a suffix ("2040. 12. 31.-ig").
    QStringList Others;
};

TPaperDates PaperDates(const QString &Text);

} // namespace testsupport
