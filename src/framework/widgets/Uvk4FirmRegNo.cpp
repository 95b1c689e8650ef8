/*
 * Lays out twelve boxes; indexes 2 and 5, counted from zero, hold the dashes.
 */
#include "Uvk4FirmRegNo.h"

namespace {

constexpr QChar CEnDash(0x2013);

} // namespace

TvkFirmRegNo::TvkFirmRegNo(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(12);
    SetCellToFixedValue(2, CEnDash, QChar());
    SetCellToFixedValue(5, CEnDash, QChar());
    FitWidthToBoxes();
}
