/*
 * Keeps one shared pair of dictionaries for the whole program and answers lookups in both
 * directions. The queries go through loaded(), which fills the dictionaries at first use, while
 * LoadTEAORZList splits each "code=text" line and writes both maps together.
 */
#include "Uvk4TEAORList.h"

#include "UReferenceLists.h"

#include <QHash>

namespace {

struct TTEAORState
{
    QHash<QString, QString> TextOfCode;
    QHash<QString, QString> CodeOfText;
    bool Loaded = false;
};

TTEAORState &state()
{
    static TTEAORState s;
    return s;
}

const TTEAORState &loaded()
{
    // The loader stores through state(), so it cannot come back here. When it throws, Loaded stays
    // false and the next query tries again.
    if (!state().Loaded)
        TTEAORList::LoadTEAORZList(QStringLiteral("TEAOR"));
    return state();
}

} // namespace

void TTEAORList::LoadTEAORZList(const QString &ResourceName)
{
    // Built aside and swapped in whole, so a damaged list leaves the old one.
    TTEAORState fresh;
    for (const QString &line : ReferenceListLines(ResourceName, true)) {
        if (line.isEmpty())
            continue;
        if (!line.contains(u'='))
            throw EReferenceListError(QString::fromUtf16(SReferenceListBadLine).arg(ResourceName, line));
        const QString code = ListLineName(line);
        const QString text = ListLineValue(line);
        // insert() would silently replace an earlier entry and the maps would stop mirroring each
        // other: after "1=a", the line "2=a" is refused.
        if (fresh.TextOfCode.contains(code) || fresh.CodeOfText.contains(text))
            throw EReferenceListError(QString::fromUtf16(SReferenceListDuplicate).arg(ResourceName, line));
        fresh.TextOfCode.insert(code, text);
        fresh.CodeOfText.insert(text, code);
    }
    fresh.Loaded = true;
    state() = std::move(fresh);
}

bool TTEAORList::TEAORExists(const QString &Code)
{
    return loaded().TextOfCode.contains(Code);
}

bool TTEAORList::TextExists(const QString &Text)
{
    return loaded().CodeOfText.contains(Text);
}

QString TTEAORList::TextFromTEAOR(const QString &Code)
{
    return loaded().TextOfCode.value(Code);
}

QString TTEAORList::TEAORFromText(const QString &Text)
{
    return loaded().CodeOfText.value(Text);
}

int TTEAORList::Count()
{
    return int(loaded().TextOfCode.size());
}
