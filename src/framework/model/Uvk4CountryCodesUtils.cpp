#include "Uvk4CountryCodesUtils.h"

#include "UReferenceLists.h"

QList<std::pair<QString, QString>> CountryCodeList()
{
    // Read at each use: the list is small and never changes while running.
    QList<std::pair<QString, QString>> countries;
    for (const QString &line : ReferenceListLines(QStringLiteral("CountryCodesAll"), false))
        countries.append({ListLineName(line, u'\t'), ListLineValue(line, u'\t')});
    return countries;
}

bool CountryCodeExists(const QString &Code)
{
    for (const auto &[code, name] : CountryCodeList())
        if (code.compare(Code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
