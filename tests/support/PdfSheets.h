#pragma once

// Reads a printed PDF back as its reader meets it: the text of every sheet,
// through poppler's pdftotext (installed by scripts/test.sh). A missing tool
// is a failure, never a skipped check.

#include <QString>
#include <QStringList>

namespace testsupport {

struct TPdfSheets
{
    QStringList Sheets; // the text of each sheet, in order
    QString Error;      // why nothing could be read; empty on success
};

TPdfSheets ReadPdfSheets(const QString &PdfFile);

// Text without any white space (blanks, line and word breaks, no-break
// spaces): a value found in it is on the sheet however the line was broken.
QString Squashed(const QString &Text);

} // namespace testsupport
