/*
 * Lays out a ten-box date and has each outside read run Change first, while FRunningOnChange stops
 * reads made during Change from recursing.
 */
#include "Uvk4DateSimple.h"

#include <QFont>

TvkDateSimple::TvkDateSimple(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(10);
    // Counted from zero, 2027-01-05 has its separators at 4 and 7.
    SetCellToFixedValue(4, QChar(0x2013), u'-');
    SetCellToFixedValue(7, QChar(0x2013), u'-');
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(13);
    setFont(Font);
    SetDefaultRowHeight(24);
    resize(width(), 24);
    SetDefaultColWidth(12);
}

void TvkDateSimple::Change()
{
    // Only the outermost call clears the flag, so a nested Change leaves it set.
    const bool Outer = !FRunningOnChange;
    FRunningOnChange = true;
    try {
        TFramedBoxes::Change();
    } catch (...) {
        if (Outer)
            FRunningOnChange = false;
        throw;
    }
    if (Outer)
        FRunningOnChange = false;
}

QString TvkDateSimple::GetXMLValue()
{
    if (!FRunningOnChange)
        Change();
    return TFramedBoxes::GetXMLValue();
}
