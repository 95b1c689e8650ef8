#include "HungarianLocale.h"

#include <QDateTime>

namespace vk {

QLocale hungarianLocale()
{
    return QLocale(QLocale::Hungarian, QLocale::Hungary);
}

QString hungarianDateText(const QDate &date)
{
    return hungarianLocale().toString(date, QStringLiteral("yyyy. MM. dd."));
}

QString hungarianDateTimeText(const QDateTime &moment)
{
    // The long time has seconds and an hour without a leading zero.
    return hungarianDateText(moment.date()) + u' ' + hungarianLocale().toString(moment.time(), QStringLiteral("H:mm:ss"));
}

} // namespace vk
