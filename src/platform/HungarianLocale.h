#pragma once

#include <QLocale>

class QDateTime;

namespace vk {

// The program speaks Hungarian whatever the system's language: dates and
// numbers shown or written for the user follow these conventions.
QLocale hungarianLocale();

// A moment as the Hungarian regional settings write it: short date and long
// time ("2026. 12. 13. 0:53:20"), or the short date alone ("2026. 12. 13.").
QString hungarianDateTimeText(const QDateTime &moment);
QString hungarianDateText(const QDate &date);

} // namespace vk
