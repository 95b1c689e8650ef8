/*
 * Adapts the framed boxes to month-and-day values by adding the "--" prefix on reading and
 * removing it on setting, with a flag that keeps a read during change handling from starting it
 * again.
 */
#include "Uvk4DateMonthDay.h"

#include "Uvk4LOFrameKit.h"

TvkDateMonthDay::TvkDateMonthDay(QWidget *Parent) : TFramedBoxes(Parent)
{
    SetColCount(5);
    SetCellToFixedValue(2, QChar(0x2013), u'-');
    setFont(lokit::TimesFont(12));
    SetDefaultRowHeight(24);
    SetDefaultColWidth(12);
    resize(width(), 24);
}

void TvkDateMonthDay::Change()
{
    const bool Outer = !FRunningOnChange;
    FRunningOnChange = true;
    // Only the outermost call clears the flag, and the destructor does so even when the base class
    // throws.
    struct TReset
    {
        bool Outer;
        bool &Flag;
        ~TReset()
        {
            if (Outer)
                Flag = false;
        }
    } Reset{Outer, FRunningOnChange};
    TFramedBoxes::Change();
}

QString TvkDateMonthDay::GetXMLValue()
{
    if (!FRunningOnChange)
        Change();
    const QString Value = TFramedBoxes::GetXMLValue();
    return Value.isEmpty() ? Value : QStringLiteral("--") + Value;
}

void TvkDateMonthDay::SetXMLValue(const QString &Value)
{
    // "--05-17" reaches the boxes as "05-17".
    if (Value.size() > 4 && Value.startsWith(QStringLiteral("--")))
        TFramedBoxes::SetXMLValue(Value.mid(2));
    else
        TFramedBoxes::SetXMLValue(Value);
}
