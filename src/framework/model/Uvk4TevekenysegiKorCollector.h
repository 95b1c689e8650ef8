#pragma once

#include <QList>
#include <QString>

// One activity of a request: its TEÁOR code and its name.
struct TRTevékenységiKör
{
    QString TEÁOR;
    QString Megnevezés;
    void Clear()
    {
        TEÁOR.clear();
        Megnevezés.clear();
    }
};

// The activities carried from a court-form request into the activity panels of
// the contract template and the founding document.
class TTevékenységiKörList : public QList<TRTevékenységiKör>
{
public:
    // Orders by name, comparing UTF-16 code units (ordinal, case-sensitive).
    static bool Compare(const TRTevékenységiKör &A, const TRTevékenységiKör &B);
    void Sort();
};
