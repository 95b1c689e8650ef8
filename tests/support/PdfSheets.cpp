/*
 * Turns a PDF into text, word boxes and grey pictures by running pdftotext and pdftoppm, then
 * measures boxes and pictures against each other. The readers hand back an error text inside their
 * result. Boxes are in points and pictures in pixels, both counted from the top left, so the
 * checks derive the pixels a point from the two widths; the words and the picture passed together
 * must therefore be of the same sheet.
 */
#include "PdfSheets.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace testsupport {

namespace {

// pdftotext's output for Arguments, or an error text in Error.
QByteArray RunPdfToText(QStringList Arguments, const QString &PdfFile, QString &Error)
{
    const QString Tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (Tool.isEmpty()) {
        Error = QStringLiteral("pdftotext is not installed (poppler-utils; scripts/test.sh installs it)");
        return {};
    }
    QProcess Process;
    // Prepended in reverse, so the command line starts with "-enc UTF-8"; the callers decode the
    // output as UTF-8.
    Arguments.prepend(QStringLiteral("UTF-8"));
    Arguments.prepend(QStringLiteral("-enc"));
    Process.start(Tool, Arguments << PdfFile << QStringLiteral("-"));
    // False as well when the tool could not start or is still running after a minute.
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0) {
        Error = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(Process.readAllStandardError());
        return {};
    }
    return Process.readAllStandardOutput();
}

// An attribute that is missing or not a number reads as 0.
double Attribute(const QXmlStreamReader &Reader, const char *Name)
{
    return Reader.attributes().value(QLatin1String(Name)).toDouble();
}

} // namespace

TPdfSheets ReadPdfSheets(const QString &PdfFile, TPdfTextOrder Order)
{
    TPdfSheets Result;
    QStringList Arguments;
    if (Order == TPdfTextOrder::Drawing)
        Arguments << QStringLiteral("-raw");
    const QByteArray Output = RunPdfToText(Arguments, PdfFile, Result.Error);
    if (!Result.Error.isEmpty())
        return Result;
    // pdftotext ends every sheet with a form feed.
    Result.Sheets = QString::fromUtf8(Output).split(QChar(u'\f'));
    // The split leaves one empty piece after the last form feed: "A\fB\f" gives "A", "B" and "".
    // Only that one goes, so a blank last sheet of the PDF still counts as a sheet.
    if (!Result.Sheets.isEmpty() && Result.Sheets.last().trimmed().isEmpty())
        Result.Sheets.removeLast();
    return Result;
}

TPdfPictures DrawPdfSheets(const QString &PdfFile, int Dpi)
{
    TPdfPictures Result;
    const QString Tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (Tool.isEmpty()) {
        Result.Error = QStringLiteral("pdftoppm is not installed (poppler-utils; scripts/test.sh installs it)");
        return Result;
    }
    // Deleted with its files on return, so the pictures are loaded into memory before that.
    QTemporaryDir Folder;
    QProcess Process;
    Process.start(Tool, {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                         PdfFile, Folder.filePath(QStringLiteral("sheet"))});
    if (!Process.waitForFinished(120000) || Process.exitCode() != 0) {
        Result.Error = QStringLiteral("pdftoppm failed: ") + QString::fromLocal8Bit(Process.readAllStandardError());
        return Result;
    }
    // The files are numbered with as many digits as the last sheet needs: by name is in order.
    const QStringList Files = QDir(Folder.path()).entryList({QStringLiteral("sheet-*.png")}, QDir::Files, QDir::Name);
    // A file that does not load still adds a null picture, which keeps the later sheets at their
    // own index.
    for (const QString &File : Files)
        Result.Sheets.append(QImage(Folder.filePath(File)).convertToFormat(QImage::Format_Grayscale8));
    if (Result.Sheets.isEmpty())
        Result.Error = QStringLiteral("pdftoppm drew no sheet");
    return Result;
}

// Walks the XHTML that -bbox prints: a page element opens a new sheet, and the words that follow
// go to the last one opened. If the markup breaks off, Error is set but the sheets read so far
// stay in the result.
TPdfWords ReadPdfWords(const QString &PdfFile)
{
    TPdfWords Result;
    const QByteArray Output = RunPdfToText({QStringLiteral("-bbox")}, PdfFile, Result.Error);
    if (!Result.Error.isEmpty())
        return Result;
    QXmlStreamReader Reader(Output);
    while (!Reader.atEnd()) {
        if (Reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (Reader.name() == QLatin1String("page")) {
            Result.Sheets.append({QSizeF(Attribute(Reader, "width"), Attribute(Reader, "height")), {}});
        } else if (Reader.name() == QLatin1String("word") && !Result.Sheets.isEmpty()) {
            // Taken before readElementText, which moves the reader on to the word's end tag, where
            // these attributes are gone.
            const QRectF Box(QPointF(Attribute(Reader, "xMin"), Attribute(Reader, "yMin")),
                             QPointF(Attribute(Reader, "xMax"), Attribute(Reader, "yMax")));
            Result.Sheets.last().Words.append({Reader.readElementText(), Box});
        }
    }
    if (Reader.hasError())
        Result.Error = QStringLiteral("pdftotext -bbox gave no readable page: ") + Reader.errorString();
    return Result;
}

QStringList OverlappingWords(const TPdfSheetWords &Sheet)
{
    QStringList Result;
    const auto Where = [](const TPdfWord &W) {
        return QStringLiteral("\"%1\" (%2, %3)").arg(W.Text).arg(W.Box.left(), 0, 'f', 1).arg(W.Box.top(), 0, 'f', 1);
    };
    // J starts after I, so a pair is reported once and no word is compared with itself.
    for (qsizetype I = 0; I < Sheet.Words.size(); ++I)
        for (qsizetype J = I + 1; J < Sheet.Words.size(); ++J) {
            const QRectF &A = Sheet.Words[I].Box;
            const QRectF &B = Sheet.Words[J].Box;
            const QRectF Common = A.intersected(B);
            // Neighbouring boxes may touch or share a sliver: boxes 12 and 9 pt high count as
            // overlapping only when they share more than 3 pt of height and more than 0.5 pt of
            // width.
            if (Common.width() > 0.5 && Common.height() > std::min(A.height(), B.height()) / 3)
                Result << Where(Sheet.Words[I]) + QStringLiteral(" over ") + Where(Sheet.Words[J]);
        }
    return Result;
}

namespace {

// A pixel of a grey sheet that carries ink (anti-aliased edges of thin strokes included).
bool Inked(const QImage &Picture, int X, int Y)
{
    // Grey runs from 0 for black to 255 for white, so pixels down to 192 still pass as blank
    // paper.
    return qGray(Picture.pixel(X, Y)) < 192;
}

} // namespace

// Finds words whose ink stops short of their box's right end. A word with no ink at all is
// reported only when its box reaches past RightEdge.
QStringList CutWords(const TPdfSheetWords &Sheet, const QImage &Picture, double RightEdge)
{
    QStringList Result;
    if (Picture.isNull() || Sheet.Size.width() <= 0)
        return {QStringLiteral("no picture of the sheet")};
    const double Scale = Picture.width() / Sheet.Size.width(); // pixels a point
    for (const TPdfWord &Word : Sheet.Words) {
        if (Word.Text.trimmed().isEmpty())
            continue;
        // Rounded outwards so that edge pixels are not missed, then held inside the picture, since
        // a box may reach beyond the sheet.
        const int Top = std::max(0, int(std::floor(Word.Box.top() * Scale)));
        const int Bottom = std::min(Picture.height() - 1, int(std::ceil(Word.Box.bottom() * Scale)));
        const int Left = std::max(0, int(std::floor(Word.Box.left() * Scale)));
        const int Right = std::min(Picture.width() - 1, int(std::ceil(Word.Box.right() * Scale)));
        // Columns are tried from the right, so the first ink met is the word's last; -1 means
        // none.
        int LastInk = -1;
        for (int X = Right; X >= Left && LastInk < 0; --X)
            for (int Y = Top; Y <= Bottom; ++Y)
                if (Inked(Picture, X, Y)) {
                    LastInk = X;
                    break;
                }
        // A word's box ends with its last letter's advance: a full stop or a
        // comma leaves a few points blank after its ink, never a letter's width.
        const double Slack = std::max(2.0, 0.35 * Word.Box.height());
        // For a box 10 pt high that ends at 300 pt the slack is 3.5 pt: ink up to 297 pt passes,
        // ink only up to 296 pt is reported.
        if (LastInk < 0 ? Word.Box.right() > RightEdge : LastInk / Scale < Word.Box.right() - Slack)
            Result << QStringLiteral("\"%1\" at (%2, %3) to %4 pt shows %5")
                          .arg(Word.Text)
                          .arg(Word.Box.left(), 0, 'f', 1)
                          .arg(Word.Box.top(), 0, 'f', 1)
                          .arg(Word.Box.right(), 0, 'f', 1)
                          .arg(LastInk < 0 ? QStringLiteral("no ink")
                                           : QStringLiteral("ink only to %1 pt").arg(LastInk / Scale, 0, 'f', 1));
    }
    return Result;
}

namespace {

// Whether Picture has ink within Box's columns between the fractions From and
// Till of its height (0 its top, 1 its bottom).
bool InkInBand(const QRectF &Box, const QImage &Picture, const QSizeF &SheetSize, double From, double Till)
{
    // Without a picture there is no ink to find, so TopsOnlyWords reports nothing then, unlike
    // CutWords.
    if (Picture.isNull() || SheetSize.width() <= 0)
        return false;
    const double Scale = Picture.width() / SheetSize.width();
    const int Left = std::max(0, int(std::floor(Box.left() * Scale)));
    const int Right = std::min(Picture.width() - 1, int(std::ceil(Box.right() * Scale)));
    // At 2 pixels a point, a box 12 pt high with its top at 100 pt and the band 0.45 to 0.75 spans
    // 105.4 to 109 pt, about rows 210 to 218.
    const int Top = std::max(0, int(std::floor((Box.top() + From * Box.height()) * Scale)));
    const int Bottom = std::min(Picture.height() - 1, int(std::ceil((Box.top() + Till * Box.height()) * Scale)));
    for (int Y = Top; Y <= Bottom; ++Y)
        for (int X = Left; X <= Right; ++X)
            if (Inked(Picture, X, Y))
                return true;
    return false;
}

} // namespace

bool LettersInked(const TPdfWord &Word, const QImage &Picture, const QSizeF &SheetSize)
{
    // The box runs from the font's ascent to its descent: the baseline stands
    // at about four fifths, the small letters' tops at about a third.
    return InkInBand(Word.Box, Picture, SheetSize, 0.45, 0.75);
}

QStringList TopsOnlyWords(const TPdfSheetWords &Sheet, const QImage &Picture)
{
    QStringList Result;
    for (const TPdfWord &Word : Sheet.Words) {
        int Letters = 0;
        for (QChar C : Word.Text)
            Letters += C.isLetterOrNumber() ? 1 : 0;
        // Passed over are words with fewer than two letters or digits, as a dash or a full stop
        // may leave the middle band blank by its shape, and words without any ink.
        if (Letters < 2 || !InkInBand(Word.Box, Picture, Sheet.Size, 0, 1) || LettersInked(Word, Picture, Sheet.Size))
            continue;
        Result << QStringLiteral("\"%1\" at (%2, %3) pt shows only part of its letters")
                      .arg(Word.Text)
                      .arg(Word.Box.left(), 0, 'f', 1)
                      .arg(Word.Box.top(), 0, 'f', 1);
    }
    return Result;
}

// Empty when nothing lies right of X. Going inwards from the right edge, it names the topmost ink
// of the outermost inked column; a missing picture gives a message too, so it cannot pass for a
// clear margin.
QString InkRightOf(const QImage &Picture, const QSizeF &SheetSize, double X)
{
    if (Picture.isNull() || SheetSize.width() <= 0)
        return QStringLiteral("no picture of the sheet");
    const double Scale = Picture.width() / SheetSize.width();
    for (int Column = Picture.width() - 1; Column > int(std::ceil(X * Scale)); --Column)
        for (int Y = 0; Y < Picture.height(); ++Y)
            if (Inked(Picture, Column, Y))
                return QStringLiteral("ink at (%1, %2) pt, right of %3 pt")
                    .arg(Column / Scale, 0, 'f', 1)
                    .arg(Y / Scale, 0, 'f', 1)
                    .arg(X, 0, 'f', 1);
    return QString();
}

// Height in points of the first blank band below Top, looking only between Left and Right and no
// further than Till; 0 without a picture.
double BlankBelow(const QImage &Picture, const QSizeF &SheetSize, double Left, double Right, double Top, double Till)
{
    if (Picture.isNull() || SheetSize.width() <= 0)
        return 0;
    const double Scale = Picture.width() / SheetSize.width();
    const int From = std::max(0, int(std::floor(Left * Scale)));
    const int To = std::min(Picture.width() - 1, int(std::ceil(Right * Scale)));
    const int Last = std::min(Picture.height() - 1, int(std::floor(Till * Scale)));
    const auto RowInked = [&](int Y) {
        for (int X = From; X <= To; ++X)
            if (Inked(Picture, X, Y))
                return true;
        return false;
    };
    int Y = std::max(0, int(std::floor(Top * Scale)));
    // The line's own ink reaches a few points below its box at most.
    const int OwnInkEnd = std::min(Last, Y + int(std::ceil(4 * Scale)));
    // Ink that goes on beyond these 4 pt belongs to something else, and the blank then measures 0.
    while (Y <= OwnInkEnd && RowInked(Y))
        ++Y;
    const int Start = Y;
    while (Y <= Last && !RowInked(Y))
        ++Y;
    // At 2 pixels a point with Top at 100 pt, own ink in rows 200 to 203 and the next ink in row
    // 240, this gives (240 - 204) / 2 = 18 pt.
    return (Y - Start) / Scale;
}

// Drops line breaks and no-break spaces as well, so texts compare equal however their lines were
// wrapped.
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
