/*
 * Turns values stored in the XML into Hungarian text and appends them as RTF lines to the caller's
 * list. Numbers and dates are parsed first; a text that does not parse is still printed, so no
 * formatter reports an error. The Format functions yield plain text and the AddRtf functions
 * escape it, which must happen just once. AddRtfHeader opens the document group and defines the
 * colour of the value lines, so it goes first; AddRtfClosing ends the group and goes last.
 */
#include "rtf/Uvk4LORTFCommon.h"

#include "framework/model/UTextUtils.h"
#include "rtf/URTFUtils.h"
#include "rtf/Uvk4LORTFEscape.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

TRtfFormatSettings makeParseSettings()
{
    TRtfFormatSettings s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.DateSeparator = u'-';
    s.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    s.LongDateFormat = QStringLiteral("MMMM d, yyyy");
    s.LongMonthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return s;
}

TRtfFormatSettings makePrintSettings()
{
    TRtfFormatSettings s;
    s.DecimalSeparator = u',';
    // RtfEscape writes U+00A0 as "\~", so a grouped number such as 1 234 567 cannot break across
    // two lines.
    s.ThousandSeparator = kNoBreakSpace;
    s.DateSeparator = u'.';
    // The Hungarian short date with its blanks made unbreakable.
    s.ShortDateFormat = QStringLiteral("yyyy. MM. dd.").replace(u' ', kNoBreakSpace);
    // "2025. március 1.": the signing line's date, as a deed is dated.
    s.LongDateFormat = QStringLiteral("yyyy. MMMM d.").replace(u' ', kNoBreakSpace);
    s.LongMonthNames = {QStringLiteral("január"), QStringLiteral("február"), QStringLiteral("március"),
                        QStringLiteral("április"), QStringLiteral("május"), QStringLiteral("június"),
                        QStringLiteral("július"), QStringLiteral("augusztus"), QStringLiteral("szeptember"),
                        QStringLiteral("október"), QStringLiteral("november"), QStringLiteral("december")};
    return s;
}

// A date as the XML stores it: four-digit year, month and day, blanks around allowed.
std::optional<QDate> parseXmlDate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^ *(\\d{4})-(\\d{1,2})-(\\d{1,2}) *$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // The pattern lets "2025-02-30" through; the calendar check stops it, and the callers then
    // print the text as stored.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Our own date formatter, so month names never come from the machine's locale.
QString formatDate(const QDate &date, const QString &format, const TRtfFormatSettings &settings)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = format.size();
    // Counts equal letters from the current position, as i is captured by reference. The run
    // length picks the form: for March, "MMMM" gives the name, "MM" gives 03 and "M" gives 3.
    auto runOf = [&](QChar c) {
        qsizetype j = i;
        while (j < n && format.at(j) == c)
            ++j;
        return j - i;
    };
    while (i < n) {
        const QChar c = format.at(i);
        if (c == u'y') {
            const qsizetype run = runOf(c);
            out += run >= 4 ? QString::number(date.year()).rightJustified(4, u'0')
                            : QString::number(date.year() % 100).rightJustified(2, u'0');
            i += run;
        } else if (c == u'M') {
            const qsizetype run = runOf(c);
            if (run >= 4)
                out += settings.LongMonthNames.value(date.month() - 1);
            else if (run == 2 || run == 3)
                out += QString::number(date.month()).rightJustified(2, u'0');
            else
                out += QString::number(date.month());
            i += run;
        } else if (c == u'd') {
            const qsizetype run = runOf(c);
            out += run >= 2 ? QString::number(date.day()).rightJustified(2, u'0') : QString::number(date.day());
            i += run;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString groupThousands(const QString &digits, QChar separator)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes where the digits left are a multiple of three: in "1234567" before the
        // 2 (six left) and the 5 (three left).
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

// Adds one unit in the last place of a digit string; true when it carried out of
// the first digit (the string then starts with an extra "1").
bool incrementDigits(QString &digits)
{
    // Nines turn to zeros until another digit takes the carry: "1299" becomes "1300". An empty
    // string becomes "1", which formatNumberStyle needs when it rounds 0.6 to no decimals.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != u'9') {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return false;
        }
        digits[i] = u'0';
    }
    digits.prepend(u'1');
    return true;
}

// The "number" style of the print settings: minus in front, thousands grouped,
// at most 15 significant digits (the rest zeros), `decimals` decimals; numbers
// with more than 15 integer digits in the general form with an exponent.
QString formatNumberStyle(double value, int decimals, const TRtfFormatSettings &settings)
{
    constexpr int kPrecision = 15;
    decimals = std::clamp(decimals, 0, 18);
    const bool negative = std::signbit(value);
    // 15 significant digits, rounded once on their decimal form.
    const QString sci = QString::number(std::fabs(value), 'e', kPrecision - 1);
    const qsizetype ePos = sci.indexOf(u'e');
    // 1234.5 gives "1.23450000000000e+03", so digits is "123450000000000" and intDigits is 4, the
    // digits before the decimal point. For 0.05 intDigits is -1: one zero stands between the point
    // and the first digit.
    QString digits = sci.left(1) + sci.mid(2, ePos - 2);
    int intDigits = sci.mid(ePos + 1).toInt() + 1;
    if (value == 0.0)
        intDigits = 1;

    // From 16 integer digits on, `decimals` plays no part: 1234567890123456 becomes
    // "1,23456789012346E15".
    if (intDigits > kPrecision) {
        while (digits.size() > 1 && digits.endsWith(u'0'))
            digits.chop(1);
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += settings.DecimalSeparator + digits.mid(1);
        return (negative ? QStringLiteral("-") : QString()) + mantissa + u'E' + QString::number(intDigits - 1);
    }

    // The number of digits that survive. With 9.996 and 2 decimals it is 3: "999" is rounded up to
    // "1000", the carry makes intDigits 2, and the result is "10,00". Without that increment it
    // would read "1,00".
    const int keep = intDigits + decimals;
    if (keep < digits.size()) {
        // The first digit lies beyond even the rounding position, so nothing is left: 0.0004 with
        // 2 decimals prints "0,00".
        if (keep < 0) {
            digits.clear();
        } else {
            const bool roundUp = digits.at(keep) >= u'5';
            digits.truncate(keep);
            if (roundUp && incrementDigits(digits))
                ++intDigits;
        }
    }

    QString intPart;
    QString fraction;
    if (intDigits <= 0) {
        intPart = QStringLiteral("0");
        fraction = QString(-intDigits, u'0') + digits;
    } else {
        intPart = digits.left(intDigits).leftJustified(intDigits, u'0');
        fraction = digits.mid(intDigits);
    }
    fraction = fraction.leftJustified(decimals, u'0', true);
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);

    const auto allZeros = [](const QString &d) {
        return std::all_of(d.begin(), d.end(), [](QChar c) { return c == u'0'; });
    };
    // Tested after rounding, so -0.004 with 2 decimals prints "0,00" and not "-0,00".
    const bool isZero = allZeros(intPart) && allZeros(fraction);
    QString out;
    if (negative && !isZero)
        out += u'-';
    out += groupThousands(intPart, settings.ThousandSeparator);
    if (decimals > 0)
        out += settings.DecimalSeparator + fraction;
    return out;
}

// Both texts are escaped here, so callers pass plain text; an empty label leaves just the value on
// the line.
void addValueLine(const QString &label, const QString &value, QStringList &list)
{
    list.append(RtfEscape(label) + RtfValueStart + RtfEscape(value) + RtfValueEnd);
}

} // namespace

const TRtfFormatSettings &RtfParseSettings()
{
    static const TRtfFormatSettings settings = makeParseSettings();
    return settings;
}

const TRtfFormatSettings &RtfPrintSettings()
{
    static const TRtfFormatSettings settings = makePrintSettings();
    return settings;
}

QString FormatRtfNumber(const QString &text)
{
    // A floating-point number as the XML writes it (no grouping).
    static const QRegularExpression number(
        QStringLiteral("^ *[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)? *$"));
    const TRtfFormatSettings &print = RtfPrintSettings();
    if (number.match(text).hasMatch()) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) {
            // Counted on the text, since a double keeps no trailing zeros: "1234.50" gives 2 and
            // prints "1 234,50". An exponent counts too: "1.5e3" gives 3 and prints "1 500,000".
            const qsizetype point = text.indexOf(u'.');
            const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
            return formatNumberStyle(value, decimals, print);
        }
    }
    // Reached by text that is no number, so "12.a" becomes "12,a", and by a number too large for a
    // double, such as "1e999".
    QString copy = text;
    return copy.replace(u'.', print.DecimalSeparator);
}

QString RtfDateText(const QDate &date)
{
    return formatDate(date, RtfPrintSettings().ShortDateFormat, RtfPrintSettings());
}

QString FormatRtfDate(const QString &text)
{
    const auto date = parseXmlDate(text);
    return date ? RtfDateText(*date) : text;
}

QString FormatRtfLongDate(const QString &text)
{
    const auto date = parseXmlDate(text);
    return date ? formatDate(*date, RtfPrintSettings().LongDateFormat, RtfPrintSettings()) : text;
}

QString RtfDateBefore(const QString &date, QStringView next)
{
    if (next.isEmpty() || (next.front() != u'.' && next.front() != u'-'))
        return date;
    // A date of either form: "2025. 03. 01." or "2025. március 1.".
    static const QRegularExpression endsWithDate(
        QStringLiteral(R"(\d{4}\.[ \x{00A0}](\d{1,2}|\p{Ll}+)\.?[ \x{00A0}]\d{1,2}\.$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // The pattern is anchored only at the end, so words may stand before the date. "2025. március
    // 1." before a full stop comes back as "2025. március 1".
    return endsWithDate.match(date).hasMatch() ? date.chopped(1) : date;
}

// Each part brings its own trailing blank, so either can be missing; the final trim takes the one
// left over from "12 (tizenkettő) ".
QString FormatRtfNumberWithWords(const IRtfNumber &number)
{
    QString out;
    if (number.Számmal().Changed())
        out += FormatRtfNumber(RtfNodeText(number.Számmal())) + u' ';
    if (number.Betűvel().Changed())
        out += u'(' + RtfNodeText(number.Betűvel()) + QStringLiteral(") ");
    return TrimSpacesAndControls(out);
}

QString FormatRtfMoney(const IRtfMoneyType &amount)
{
    QString out;
    if (amount.Számmal().Changed())
        out += FormatRtfNumber(RtfNodeText(amount.Számmal())) + u' ';
    if (amount.Betűvel().Changed())
        out += u'(' + RtfNodeText(amount.Betűvel()) + QStringLiteral(") ");
    // The code comes last and adds no blank: "1 500 (ezerötszáz) HUF", or "1 500 HUF" without the
    // words.
    if (amount.Pénznem().Changed())
        out += RtfNodeText(amount.Pénznem());
    return TrimSpacesAndControls(out);
}

QString FormatRtfCurrencySymbol(const IRtfMoneyType &amount)
{
    const QString code = RtfNodeText(amount.Pénznem());
    return code == RtfHUF ? RtfForintSymbol : code;
}

QString FormatRtfCurrencyName(const IRtfMoneyType &amount)
{
    const QString code = RtfNodeText(amount.Pénznem());
    if (code == RtfHUF)
        return RtfForintName;
    QString name = RtfFrameworkServices().CurrencyNameOf(code);
    if (name.isEmpty())
        return code;
    // Changes ASCII capitals alone, so the result does not depend on the system language; accented
    // letters keep their case.
    for (QChar &c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return name;
}

void AddRtfHeader(QStringList &list)
{
    list.append(RtfHeaderLine1);
    list.append(RtfHeaderLine2);
    list.append(RtfGeneratorFormat.arg(RtfFileVersion()));
}

void AddRtfTitle(const QString &heading, QStringList &list)
{
    list.append(RtfTitlePrefix + RtfEscape(heading) + RtfTitleSuffix);
}

void AddRtfClosing(QStringList &list)
{
    list.append(RtfClosing);
}

void AddRtfPersonNameLine(const IRtfTermészetesSzemély &person, QStringList &list)
{
    if (person.Név().Changed())
        addValueLine(RtfNévLabel, RtfNodeText(person.Név()), list);
    else
        list.append(RtfEscape(RtfNévLabelEmpty) + RtfPar);
}

// The name gets a line in either case, if only the bare label; identifier, seat and representative
// are left out when their Changed() is false.
void AddRtfFirmLines(const IRtfCégmutató &firm, QStringList &list)
{
    if (firm.Elnevezés().Changed())
        addValueLine(RtfNévLabel, RtfNodeText(firm.Elnevezés()), list);
    else
        list.append(RtfEscape(RtfNévLabelEmpty) + RtfPar);

    // Only one identifier is written, the register number first.
    if (firm.NyilvántartásiSzám().Changed())
        addValueLine(QString(), RtfNodeText(firm.NyilvántartásiSzám()), list);
    else if (firm.Cégjegyzékszám().Changed())
        addValueLine(QString(), RtfNodeText(firm.Cégjegyzékszám()), list);

    if (firm.Székhely().Changed()) {
        const QString address = RtfFrameworkServices().AddressToText(firm.Székhely().TagoltCím().GetXMLNode());
        addValueLine(QString(), address, list);
    }

    const IRtfNodeHandler &representative = firm.KépviseletreJogosult().Név();
    if (representative.Changed())
        addValueLine(RtfKépviseletébenLabel, RtfNodeText(representative), list);
}

void AddRtfKeltLine(const IRtfKelt &kelt, QStringList &list)
{
    QString text;
    if (kelt.Hely().Changed()) {
        text = RtfNodeText(kelt.Hely());
        if (kelt.Dátum().Changed())
            text += RtfKeltSeparator;
    }
    if (kelt.Dátum().Changed())
        text += FormatRtfLongDate(RtfNodeText(kelt.Dátum()));
    // Appended even when place and date are both missing, leaving the label with an empty value.
    // With both it reads "Kelt: Budapest, 2025. március 1."
    list.append(RtfJustifiedParagraph + RtfEscape(RtfKeltLabel) + RtfValueStart + RtfEscape(text) + RtfValueEnd);
}

void AddRtfCountersignBlock(const IRtfNodeHandler &countersignature, QStringList &list)
{
    list.append(RtfCountersignParagraph + RtfEscape(RtfCountersignHeading) + RtfCountersignHeadingEnd);
    const QString text = RtfNodeText(countersignature);
    // Splitting an empty string gives one empty item, which would add an empty paragraph under the
    // heading.
    if (text.isEmpty())
        return;
    // CR LF stands first so that it counts as one break, not two. Splitting comes before escaping,
    // because RtfEscape would turn the breaks into "\line " inside one paragraph.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : text.split(lineBreak))
        list.append(RtfEscape(line) + RtfPar);
}
