#pragma once

// A month and a day (gMonthDay, stored as --MM-DD) in five boxes, M M – D D:
// the middle box is fixed and stands for "-" in the value. An empty input
// stores an empty value, not "--".

#include "framework/widgets/Uvk4FramedBoxes.h"

class TvkDateMonthDay : public TFramedBoxes
{
public:
    explicit TvkDateMonthDay(QWidget *Parent = nullptr);

    void Change() override;
    // Reading outside the own change handling runs it first, so the bound
    // handler sees the value read.
    QString GetXMLValue() override;
    // A value longer than four characters starting with "--" loses them.
    void SetXMLValue(const QString &Value) override;

private:
    bool FRunningOnChange = false;
};
