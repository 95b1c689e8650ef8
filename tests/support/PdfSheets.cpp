#include "PdfSheets.h"

#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

TPdfSheets ReadPdfSheets(const QString &PdfFile)
{
    TPdfSheets Result;
    const QString Tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (Tool.isEmpty()) {
        Result.Error = QStringLiteral("pdftotext is not installed (poppler-utils; scripts/test.sh installs it)");
        return Result;
    }
    QProcess Process;
    Process.start(Tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), PdfFile, QStringLiteral("-")});
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0) {
        Result.Error = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(Process.readAllStandardError());
        return Result;
    }
    // pdftotext ends every sheet with a form feed.
    Result.Sheets = QString::fromUtf8(Process.readAllStandardOutput()).split(QChar(u'\f'));
    if (!Result.Sheets.isEmpty() && Result.Sheets.last().trimmed().isEmpty())
        Result.Sheets.removeLast();
    return Result;
}

QString Squashed(const QString &Text)
{
    QString Result;
    Result.reserve(Text.size());
    for (QChar C : Text)
        if (!C.isSpace())
            Result.append(C);
    return Result;
}

} // namespace testsupport
