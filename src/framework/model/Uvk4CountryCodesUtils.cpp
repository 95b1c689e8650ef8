#include "Uvk4CountryCodesUtils.h"

#include "UReferenceLists.h"

QList<std::pair<QString, QString>> CountryCodeList()
{
    // Read once: the list never changes while running, and every address
    // frame made asks for it.
    static const QList<std::pair<QString, QString>> countries = [] {
        QList<std::pair<QString, QString>> list;
        for (const QString &line : ReferenceListLines(QStringLiteral("CountryCodesAll"), false))
            list.append({ListLineName(line, u'\t'), ListLineValue(line, u'\t')});
        return list;
    }();
    return countries;
}

bool CountryCodeExists(const QString &Code)
{
    for (const auto &[code, name] : CountryCodeList())
        if (code.compare(Code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
