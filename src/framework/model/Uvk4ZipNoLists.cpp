/*
 * Answers postal code lookups from two in-memory lists of "name=value" lines, one giving
 * settlements and one giving districts. The queries reach their list through withZipNo or
 * withDist, which load it under a default resource name if nothing has loaded it yet, so an
 * earlier explicit load stays in effect. Both lists share one function-local state without
 * locking, and the list getters return references into it, so a later load changes what their
 * holders see.
 */
#include "Uvk4ZipNoLists.h"

#include "UReferenceLists.h"

#include <QSet>

namespace {

struct TZipNoState
{
    QStringList ZipNo;
    QSet<QString> ZipNoFolded; // the lines case-folded, for the city check
    QStringList Dist;
    // A flag rather than a test for emptiness, so a list that loaded with no lines is not read
    // again on each query.
    bool ZipNoLoaded = false;
    bool DistLoaded = false;
};

TZipNoState &state()
{
    static TZipNoState s;
    return s;
}

const TZipNoState &withZipNo()
{
    if (!state().ZipNoLoaded)
        TZipNoLists::LoadZipNoList(QStringLiteral("IRSZ"));
    return state();
}

const TZipNoState &withDist()
{
    if (!state().DistLoaded)
        TZipNoLists::LoadDistList(QStringLiteral("KER"));
    return state();
}

} // namespace

void TZipNoLists::LoadZipNoList(const QString &ResourceName)
{
    // The lines are read and folded into locals first; if reading throws, the previous list and
    // its flag stay as they were.
    QStringList lines = ReferenceListLines(ResourceName, true);
    QSet<QString> folded;
    folded.reserve(lines.size());
    for (const QString &line : lines)
        folded.insert(line.toCaseFolded());
    auto &s = state();
    s.ZipNo = std::move(lines);
    s.ZipNoFolded = std::move(folded);
    s.ZipNoLoaded = true;
}

void TZipNoLists::LoadDistList(const QString &ResourceName)
{
    QStringList lines = ReferenceListLines(ResourceName, true);
    auto &s = state();
    s.Dist = std::move(lines);
    s.DistLoaded = true;
}

bool TZipNoLists::IsZipNoInDB(const QString &ZipNo, const QString &City)
{
    // The whole line is compared: "1011" and "BUDAPEST" are looked up as "1011=budapest".
    return withZipNo().ZipNoFolded.contains((ZipNo + u'=' + City).toCaseFolded());
}

const QStringList &TZipNoLists::ZipNoList()
{
    return withZipNo().ZipNo;
}

const QStringList &TZipNoLists::DistList()
{
    return withDist().Dist;
}

QStringList TZipNoLists::CitiesOfZipNo(const QString &ZipNo)
{
    const QStringList &lines = withZipNo().ZipNo;
    QStringList cities;
    // The lines of one code are consecutive: take the first match and those after it.
    qsizetype i = 0;
    // An unknown code runs to the end here, so the second loop adds nothing and the result is
    // empty.
    while (i < lines.size() && ListLineName(lines.at(i)).compare(ZipNo, Qt::CaseInsensitive) != 0)
        ++i;
    for (; i < lines.size() && ListLineName(lines.at(i)).compare(ZipNo, Qt::CaseInsensitive) == 0; ++i)
        cities.append(ListLineValue(lines.at(i)));
    return cities;
}

QString TZipNoLists::DistrictOfZipNo(const QString &ZipNo)
{
    for (const QString &line : withDist().Dist)
        if (ListLineName(line).compare(ZipNo, Qt::CaseInsensitive) == 0)
            return ListLineValue(line);
    return {};
}
