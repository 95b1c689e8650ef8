// The place of a window beside a field on a screen area: the cases the
// program's windows rarely reach (no room on either side, a field at the
// area's edge, a window wider or taller than the area).

#include "framework/widgets/FieldPlacement.h"

#include <gtest/gtest.h>

TEST(FieldPlacement, TheFrameStandsBesideTheFieldWithinTheArea)
{
    const QRect Area(0, 40, 1000, 760); // y 40 to 799
    const QSize Frame(600, 200);
    struct Case
    {
        const char *Name;
        QRect Field;
        QSize Frame;
        QPoint Want;
    };
    const Case Cases[] = {
        {"room above: right above, 3 pixels away", QRect(100, 400, 300, 27), Frame, QPoint(100, 197)},
        {"exactly room above", QRect(100, 243, 300, 27), Frame, QPoint(100, 40)},
        {"a pixel short above: right below", QRect(100, 242, 300, 27), Frame, QPoint(100, 272)},
        {"no room: more below, on the area's bottom", QRect(100, 380, 300, 27), QSize(600, 400), QPoint(100, 400)},
        {"no room: more above, on the area's top", QRect(100, 420, 300, 27), QSize(600, 400), QPoint(100, 40)},
        {"taller than the area: its top on the area", QRect(100, 400, 300, 27), QSize(600, 900), QPoint(100, 40)},
        {"a field below the area: on the area's bottom", QRect(100, 900, 300, 27), Frame, QPoint(100, 600)},
        {"a field above the area: on the area's top", QRect(100, -50, 300, 27), Frame, QPoint(100, 40)},
        {"the right edge: moved left onto the area", QRect(700, 400, 300, 27), Frame, QPoint(400, 197)},
        {"left of the area: moved right onto it", QRect(-80, 400, 300, 27), Frame, QPoint(0, 197)},
        {"wider than the area: its left on the area", QRect(100, 400, 300, 27), QSize(1200, 200), QPoint(0, 197)},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(PlaceBeside(C.Field, C.Frame, Area, 3), C.Want);
    }
}
