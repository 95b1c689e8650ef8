#pragma once

// Reads a printed PDF back as its reader meets it: the text of every sheet,
// through poppler's pdftotext (installed by scripts/test.sh). A missing tool
// is a failure, never a skipped check.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace testsupport {

struct TPdfSheets
{
    QStringList Sheets; // the text of each sheet, in order
    QString Error;      // why nothing could be read; empty on success
};

enum class TPdfTextOrder
{
    Layout,  // as the text stands on the sheet, line by line
    Drawing, // as the sheet draws it: each piece of text in one run
};

TPdfSheets ReadPdfSheets(const QString &PdfFile, TPdfTextOrder Order = TPdfTextOrder::Layout);

// One word as the sheet draws it, in points from the sheet's top left corner.
struct TPdfWord
{
    QString Text;
    QRectF Box;
};

struct TPdfSheetWords
{
    QSizeF Size; // the sheet, in points
    QList<TPdfWord> Words;
};

struct TPdfWords
{
    QList<TPdfSheetWords> Sheets;
    QString Error; // why nothing could be read; empty on success
};

// Where every word of a printed PDF stands (pdftotext -bbox).
TPdfWords ReadPdfWords(const QString &PdfFile);

// Pairs of words on Sheet drawn over each other: their boxes share more than
// a sliver across and more than a third of the lower one's height, so two
// lines set one under the other never count, a text printed over another
// does. One line per pair, naming both words and where they stand.
QStringList OverlappingWords(const TPdfSheetWords &Sheet);

struct TPdfPictures
{
    QList<QImage> Sheets; // each sheet in grey, in order
    QString Error;        // why nothing could be drawn; empty on success
};

// Every sheet of a printed PDF drawn as its reader sees it, at Dpi dots per
// inch, through poppler's pdftoppm.
TPdfPictures DrawPdfSheets(const QString &PdfFile, int Dpi);

// Words of a sheet the paper shows cut, read from Picture (that sheet drawn,
// see DrawPdfSheets): the sheet's text holds a word whole where a clip at a
// control's or a page's edge cuts its ink. Reported are words whose ink stops
// short of their end, and words without any ink that reach past RightEdge
// (points from the sheet's left; a clip there hid them whole). A word without
// ink elsewhere is a control a page break cut, printed whole on the next sheet.
// One line per word, naming it and where its ink ends.
QStringList CutWords(const TPdfSheetWords &Sheet, const QImage &Picture, double RightEdge);

// Whether Picture (Word's sheet drawn) has ink across the body of Word's
// letters, the band just above their baseline where every letter has some:
// false for a word hidden whole and for one whose line a clip at a control's
// or a sheet's edge shows only the tops of.
bool LettersInked(const TPdfWord &Word, const QImage &Picture, const QSizeF &SheetSize);
// Words of at least two letters on Sheet with ink in their box but none
// across their letters' body: a clip left only the tops (or the feet) of
// their line. One line per word, naming it and where it stands.
QStringList TopsOnlyWords(const TPdfSheetWords &Sheet, const QImage &Picture);

// Where Picture (a sheet drawn) holds ink right of X points: empty when
// nowhere, else where the right-most ink stands.
QString InkRightOf(const QImage &Picture, const QSizeF &SheetSize, double X);

// How far Picture (a sheet drawn) stays blank below Top, between Left and
// Right (all in points): the length of the band without ink that starts
// there, up to Till at most. Ink right at Top belongs to the line above it (an
// underline, a descender) and is passed first.
double BlankBelow(const QImage &Picture, const QSizeF &SheetSize, double Left, double Right, double Top, double Till);

// Text without any white space (blanks, line and word breaks, no-break
// spaces): a value found in it is on the sheet however the line was broken.
QString Squashed(const QString &Text);

} // namespace testsupport
