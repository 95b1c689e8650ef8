#pragma once

// The EU member states' country codes a court-form VAT declaration may name, and
// the reduction of a comma-separated list of country codes to those codes.

#include <QString>
#include <QStringList>

// A list of codes read and written as one comma-separated text: only commas
// separate items, blanks stay inside them.
class TCodesList
{
public:
    // Splits at the commas. A double quote at the start of an item quotes it up to
    // the next lone double quote (two in a row stand for one), so that a quoted
    // item may hold commas.
    static QStringList SplitDelimited(const QString &Text);

    QStringList Items;
};

// The codes of the embedded list "CountryCodes", loaded once on first use; empty
// when the list is missing or unreadable.
const TCodesList &EUCountryCodes();

// Loads the lines of the embedded list ResName into List, one item per line,
// replacing its items. Any error leaves List unchanged.
void LoadCountryCodes(const QString &ResName, TCodesList &List);

// Text upper-cased and split at the commas; each item trimmed, empty ones
// skipped, kept when it is an EU code and not taken yet. The kept codes joined
// by "," without blanks; empty when none is kept.
QString FilterEUCountryCodes(const QString &Text);
// The same against a given list of codes.
QString FilterCountryCodes(const QString &Text, const TCodesList &Codes);
