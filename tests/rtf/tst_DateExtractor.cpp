#include "rtf/UDateExtractor.h"

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    const char *text;
    QDate expected; // invalid: no date
};

const DateCase DateCases[] = {
    {"Budapest, 2023. március 15.", QDate(2023, 3, 15)},
    {"2023.03.05", QDate(2023, 3, 5)},
    {"2023.3.5", QDate(2023, 3, 5)},
    {"2023. V. 5.", QDate(2023, 5, 5)},
    {"2023. XII. 24.", QDate(2023, 12, 24)},
    {"2023. Március 5.", QDate(2023, 3, 5)},
    {"2023. ÁPRILIS 30.", QDate(2023, 4, 30)},
    {"2023. marcius 5.", QDate()},           // the accent counts
    {"2023. v. 5.", QDate()},                // roman numerals are upper case
    {"Kelt: 2023. június 31.", QDate()},     // no 31 June
    {"2023. február 29.", QDate()},          // common year
    {"2024. február 29.", QDate(2024, 2, 29)},
    {"2023. 13. 5.", QDate()},
    {"123 Budapest 2023. május 5.", QDate(2023, 5, 5)},
    // A postcode before the date is tried first and passed over.
    {"1011 Budapest, 2023. május 5.", QDate(2023, 5, 5)},
    {"Budapest, 1011 Fő utca 2023. május 5.", QDate(2023, 5, 5)},
    {"2023.5", QDate()},
    {"Budapest, május 5.", QDate()},
    {"", QDate()},
    // Digits after the date are taken as the day: callers pass the date line alone.
    {"2023. május 5., Fő utca 12", QDate(2023, 5, 12)},
    {"2023. május 5., Fő utca 40", QDate()},
};

} // namespace

TEST(DateExtractor, ReadsDatesOutOfFreeText)
{
    for (const DateCase &c : DateCases) {
        const QString text = QString::fromUtf8(c.text);
        QDate date(1999, 1, 1);
        const bool found = ExtractDate(text, date);
        EXPECT_EQ(found, c.expected.isValid()) << c.text;
        if (c.expected.isValid())
            EXPECT_EQ(date, c.expected) << c.text;
        else
            EXPECT_EQ(date, QDate(1999, 1, 1)) << "out value touched: " << c.text;
    }
}
