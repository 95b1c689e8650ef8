#pragma once

// The countersigning lawyer's data that the document commands pass to a
// newly created or opened contract template.

#include <QString>

struct TCounterSigner
{
    QString LawyerName;
    QString LawyerLocation;
    QString CountersignLocation;
    QString CountersignDate;
    QString LawyerID;
};
