/*
 * Finds a date by fixing its two ends first: the last digit of the text closes the day, and four
 * digits in a row open the year. Whatever lies between them must name the month. ExtractDate moves
 * the year start rightwards while dateFrom judges each candidate, and the out date is written once
 * a candidate has passed every check.
 */
#include "rtf/UDateExtractor.h"

#include <QStringList>

namespace {

const QStringList RomanMonths = {
    QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
    QStringLiteral("V"), QStringLiteral("VI"), QStringLiteral("VII"), QStringLiteral("VIII"),
    QStringLiteral("IX"), QStringLiteral("X"), QStringLiteral("XI"), QStringLiteral("XII"),
};
const QStringList MonthPrefixes = {
    QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MÁR"), QStringLiteral("ÁPR"),
    QStringLiteral("MÁJ"), QStringLiteral("JÚN"), QStringLiteral("JÚL"), QStringLiteral("AUG"),
    QStringLiteral("SZE"), QStringLiteral("OKT"), QStringLiteral("NOV"), QStringLiteral("DEC"),
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool allOf(const QString &s, bool (*pred)(QChar))
{
    for (QChar c : s)
        if (!pred(c))
            return false;
    return true;
}

bool isRomanLetter(QChar c)
{
    return c == u'I' || c == u'V' || c == u'X';
}

// 1 to 12, or 0 when the text names no month.
int monthNumber(const QString &monthText)
{
    QString m;
    for (QChar c : monthText)
        if (c.isLetterOrNumber())
            m.append(c);
    if (m.isEmpty())
        return 0;
    // Roman letters are tested before the name prefixes. A run such as "IIII" is not in the list,
    // so indexOf gives -1 and the result is 0.
    if (allOf(m, isRomanLetter))
        return int(RomanMonths.indexOf(m)) + 1;
    if (allOf(m, isDigit)) {
        bool ok = false;
        const int n = m.toInt(&ok);
        return ok ? n : 0;
    }
    // "május" is cut to "MÁJ", index 4, month 5; an unknown prefix gives -1 + 1 = 0.
    return int(MonthPrefixes.indexOf(m.left(3).toUpper())) + 1;
}

// The date read with the year starting at `start` and the day ending at `end`.
bool dateFrom(const QString &text, qsizetype start, qsizetype end, QDate &date)
{
    // Four year digits, one character of month and one of day do not suffice: the span must be at
    // least seven characters, as in "2023.V5".
    if (end <= start + 5)
        return false;
    const QString c = text.mid(start, end - start + 1);
    const qsizetype n = c.size();
    const bool twoDigitDay = isDigit(c.at(n - 2));
    const QString dayText = twoDigitDay ? c.right(2) : c.right(1);
    // For "2023.03.05" n is 10 and the day takes two characters, so four remain, ".03.", which
    // monthNumber strips to "03".
    const QString monthText = c.mid(4, n - 4 - (twoDigitDay ? 2 : 1));
    const int month = monthNumber(monthText);
    if (month < 1 || month > 12)
        return false;
    bool yearOk = false, dayOk = false;
    const int year = c.left(4).toInt(&yearOk);
    const int day = dayText.toInt(&dayOk);
    if (!yearOk || !dayOk)
        return false;
    const QDate d(year, month, day);
    if (!d.isValid())
        return false;
    date = d;
    return true;
}

} // namespace

bool ExtractDate(const QString &text, QDate &date)
{
    qsizetype end = -1;
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (isDigit(text.at(i))) {
            end = i;
            break;
        }
    // The start moves one character at a time, so in "12023" both "1202" and "2023" are tried.
    for (qsizetype start = 0; start + 4 <= text.size(); ++start) {
        if (!(isDigit(text.at(start)) && isDigit(text.at(start + 1)) && isDigit(text.at(start + 2))
              && isDigit(text.at(start + 3))))
            continue;
        if (dateFrom(text, start, end, date))
            return true;
    }
    return false;
}
