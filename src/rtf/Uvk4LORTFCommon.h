#pragma once

// Building blocks of the RTF documents written without templates (the founding-
// document deed and its declarations): header, heading, closing brace, signature
// lines, place-and-date line, countersignature block; and the Hungarian print
// form of the numbers, dates and amounts stored in the XML.
//
// The AddRtf... operations append whole lines to the caller's list and never fail
// on missing data. The Format... operations return unescaped text; callers pass
// it through RtfEscape.

#include "rtf/RtfNeighbours.h"

#include <QString>
#include <QStringList>

class QDate;

// --- texts written into the documents
inline const QString RtfHeaderLine1 = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038{\\fonttbl{\\f0\\froman\\fprq2\\fcharset238"
    "{\\*\\fname Times New Roman;}Times New Roman CE;}}\\paperw11907\\paperh16840\\margl1418\\margr1418"
    "\\margt1418\\margb1418");
inline const QString RtfHeaderLine2 = QStringLiteral("{\\colortbl ;\\red0\\green0\\blue96;}");
inline const QString RtfGeneratorFormat = QStringLiteral("{\\*\\generator Vendrik %1}\\viewkind1\\uc1 ");
inline const QString RtfTitlePrefix = QStringLiteral("\\pard\\widctlpar\\sb160\\sa160\\sl405\\slmult0\\qc\\b ");
inline const QString RtfTitleSuffix = QStringLiteral("\\b0\\par");
inline const QString RtfClosing = QStringLiteral("}");
// A filled-in value: bold, colour 1.
inline const QString RtfValueStart = QStringLiteral("\\b\\cf1 ");
inline const QString RtfValueEnd = QStringLiteral("\\cf0\\b0\\par");
inline const QString RtfPar = QStringLiteral("\\par");
inline const QString RtfJustifiedParagraph = QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qj ");
inline const QString RtfCountersignParagraph = QStringLiteral("\\pard\\widctlpar\\sl405\\slmult0\\qj\\i ");
inline const QString RtfCountersignHeadingEnd = QStringLiteral("\\i0\\par\\par");

inline const QString RtfNévLabel = QStringLiteral("Név: ");
inline const QString RtfNévLabelEmpty = QStringLiteral("Név:");
inline const QString RtfKépviseletébenLabel = QStringLiteral("Képviseletében eljár: ");
inline const QString RtfKeltLabel = QStringLiteral("Kelt: ");
inline const QString RtfCountersignHeading = QStringLiteral("(Okirati ellenjegyzés / közjegyzői okirat elemei)");
inline const QString RtfKeltSeparator = QStringLiteral(", ");
inline const QString RtfHUF = QStringLiteral("HUF");
inline const QString RtfForintSymbol = QStringLiteral("Ft");
inline const QString RtfForintName = QStringLiteral("forint");

// --- number and date formats

// How numbers and dates are read or written. The program's own data, never the
// machine's locale.
struct TRtfFormatSettings
{
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QChar DateSeparator;
    QString ShortDateFormat; // yyyy, MM, M, dd, d, MMMM; other characters literal
    QString LongDateFormat;
    QStringList LongMonthNames; // January first
};

// Reading what the XML stores: decimal point ".", dates "yyyy-MM-dd".
const TRtfFormatSettings &RtfParseSettings();
// Writing Hungarian: decimal comma, U+00A0 between thousands, short dates
// "yyyy. MM. dd." and long dates "yyyy. MMMM d." with U+00A0 for the blanks.
const TRtfFormatSettings &RtfPrintSettings();

// Grouped Hungarian number with as many decimals as the text has characters
// after its first "."; a text that is not a number keeps its characters, with
// every "." made the Hungarian decimal separator.
QString FormatRtfNumber(const QString &text);
// The one form every date of the papers takes, whatever paper carries it: the
// Hungarian short date "2025. 03. 01." with no-break spaces, so that a date
// never breaks across lines.
QString RtfDateText(const QDate &date);
// Short Hungarian date of a "yyyy-MM-dd" text; any other text unchanged.
QString FormatRtfDate(const QString &text);
// Long Hungarian date ("2025. március 1.") of a "yyyy-MM-dd" text; any other
// text unchanged. The "Kelt:" line of a deed carries it; every other date of
// the papers takes the short form.
QString FormatRtfLongDate(const QString &text);
// A text ending in a date (either form), as it stands before what follows it
// in the sentence: the date's own full stop goes where the next character is
// a full stop (the stop is never doubled) or a hyphenated suffix ("2040. 12.
// 31-ig"), as Hungarian spelling wants. Any other text comes back unchanged.
QString RtfDateBefore(const QString &date, QStringView next);
// Number, "(" words ") " and the ISO code, each when present, trimmed.
QString FormatRtfMoney(const IRtfMoneyType &amount);
// Number and "(" words ")", each when present, trimmed.
QString FormatRtfNumberWithWords(const IRtfNumber &number);
// "Ft" for exactly "HUF"; else the code as stored.
QString FormatRtfCurrencySymbol(const IRtfMoneyType &amount);
// "forint" for exactly "HUF"; else the currency's name with A-Z made lower case,
// or the code when the name is unknown.
QString FormatRtfCurrencyName(const IRtfMoneyType &amount);

// --- lines

// The document header: code page 1250, Hungarian, Times New Roman CE, A4 with
// 1418-twip margins, colour 1 dark blue, the generator tag with the program's
// file version.
void AddRtfHeader(QStringList &list);
void AddRtfTitle(const QString &heading, QStringList &list);
void AddRtfClosing(QStringList &list);
void AddRtfPersonNameLine(const IRtfTermészetesSzemély &person, QStringList &list);
// Name, register or company-registration number, seat, representative.
void AddRtfFirmLines(const IRtfCégmutató &firm, QStringList &list);
void AddRtfKeltLine(const IRtfKelt &kelt, QStringList &list);
// The heading, then one paragraph per line of the handler's text.
void AddRtfCountersignBlock(const IRtfNodeHandler &countersignature, QStringList &list);
