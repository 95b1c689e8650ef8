/*
 * Sorts activities by name; the stable sort keeps those with equal names in their previous order.
 */
#include "Uvk4TevekenysegiKorCollector.h"

#include <algorithm>

bool TTevékenységiKörList::Compare(const TRTevékenységiKör &A, const TRTevékenységiKör &B)
{
    return QStringView(A.Megnevezés).compare(QStringView(B.Megnevezés), Qt::CaseSensitive) < 0;
}

void TTevékenységiKörList::Sort()
{
    std::stable_sort(begin(), end(), Compare);
}
