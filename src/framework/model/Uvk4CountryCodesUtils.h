#pragma once

// The country codes of the embedded list "CountryCodesAll": lines of a
// two-letter code, a tab and the Hungarian country name.

#include <QList>
#include <QString>

#include <utility>

// The code is a code of the country list, letter case ignored ("hu" exists).
// Raises EReferenceListError when the list is missing.
bool CountryCodeExists(const QString &Code);

// (code, Hungarian name) pairs in the order of the list, for drop-down lists.
QList<std::pair<QString, QString>> CountryCodeList();
