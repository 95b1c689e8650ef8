#pragma once

#include <QString>

// The postal code and the city stand together in the postal-code list (letter
// case ignored). Used by the court-form address rule.
bool ZipNoExists(const QString &ZipNo, const QString &City);
