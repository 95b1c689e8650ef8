#pragma once

// Reading a calendar date out of a free text written the Hungarian way, year
// first ("Budapest, 2023. március 15.", "2023.03.05", "2023. V. 5."). The month
// may be a number, an upper-case roman numeral or a Hungarian month name (its
// first three letters, accents counting, case ignored).

#include <QDate>
#include <QString>

// True and the date when the text holds a valid calendar date; false otherwise
// (the out value is then left alone). The day is taken from the last digits of
// the whole text. Every run of four digits is tried as the year from the left,
// and the first that yields a valid date wins, so a postcode before the date
// ("1011 Budapest, 2023. május 5.") does not hide it.
bool ExtractDate(const QString &text, QDate &date);
