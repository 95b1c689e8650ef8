/*
 * Supplies the program's own version text and normalizes and compares version texts of free form.
 * TakeVersionNumber is the core: it cuts the next run of digits off the front of its argument, and
 * normalizing and comparing both call it repeatedly on copies they own. Numbers stay texts
 * throughout, so a long one cannot overflow.
 */
#include "VerString.h"

#include "VkVersion.h"

#include <QStringList>

#include <algorithm>

namespace {

QString FirstNumbers(int count)
{
    QStringList parts = GetFileVersion().split(QLatin1Char('.'));
    while (parts.size() < count)
        parts << QStringLiteral("0");
    return parts.mid(0, count).join(QLatin1Char('.'));
}

} // namespace

QString GetFileVersion()
{
    const QString version = QStringLiteral(VK_FILE_VERSION);
    return version.isEmpty() ? QStringLiteral("0.0.0.0") : version;
}

QString GetFileVersion3()
{
    return FirstNumbers(3);
}

QString GetFileVersion2()
{
    return FirstNumbers(2);
}

namespace {

// QChar::isDigit would also accept the digits of other scripts, which the digit by digit
// comparison could not order against these.
bool IsAsciiDigit(QChar C)
{
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

QString NormalizeVersion(const QString &Text, int Count)
{
    QString rest = Text;
    QStringList numbers;
    for (int i = 0; i < Count; ++i)
        numbers << TakeVersionNumber(rest);
    return numbers.join(QLatin1Char('.'));
}

// The number without leading zeros, so that numbers of any length compare by
// length first and then digit by digit.
QStringView SignificantDigits(QStringView Number)
{
    // The last digit stays, so "000" becomes "0" and matches the "0" of a text that has run out.
    while (Number.size() > 1 && Number.front() == QLatin1Char('0'))
        Number = Number.mid(1);
    return Number;
}

} // namespace

QString TakeVersionNumber(QString &Text)
{
    qsizetype start = 0;
    while (start < Text.size() && !IsAsciiDigit(Text.at(start)))
        ++start;
    qsizetype end = start;
    while (end < Text.size() && IsAsciiDigit(Text.at(end)))
        ++end;
    const QString number = Text.mid(start, end - start);
    // Separators before the number go too: "v5.02" returns "5" and leaves ".02". When no digit is
    // left the text ends up empty and the result is "0", so callers may go on asking.
    Text.remove(0, end);
    return number.isEmpty() ? QStringLiteral("0") : number;
}

QString NormalizeVersion4(const QString &Text)
{
    return NormalizeVersion(Text, 4);
}

QString NormalizeVersion3(const QString &Text)
{
    return NormalizeVersion(Text, 3);
}

QString NormalizeVersion2(const QString &Text)
{
    return NormalizeVersion(Text, 2);
}

int CompareVersions(const QString &A, const QString &B)
{
    QString restA = A;
    QString restB = B;
    // Every number of the longer text counts; the shorter one runs out into zeros.
    while (true) {
        const bool moreA = std::any_of(restA.cbegin(), restA.cend(), IsAsciiDigit);
        const bool moreB = std::any_of(restB.cbegin(), restB.cend(), IsAsciiDigit);
        if (!moreA && !moreB)
            return 0;
        const QString numberA = TakeVersionNumber(restA);
        const QString numberB = TakeVersionNumber(restB);
        const QStringView a = SignificantDigits(numberA);
        const QStringView b = SignificantDigits(numberB);
        // Without leading zeros the longer number is the greater: "10" beats "9", which a plain
        // text comparison would reverse.
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        if (const int order = a.compare(b); order != 0)
            return order < 0 ? -1 : 1;
    }
}
