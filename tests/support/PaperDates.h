#pragma once

// The dates a paper carries, as its reader meets them (text read back from the
// RTF or PDF): every date of the papers has one Hungarian form.

#include <QString>
#include <QStringList>

namespace testsupport {

struct TPaperDates
{
    int InForm = 0;     // "2025. 03. 01." with no-break spaces
    QStringList Others; // any other run that reads as a date: "2025.01.15", "2025-03-01", "2025. 3. 1."
};

TPaperDates PaperDates(const QString &Text);

} // namespace testsupport
