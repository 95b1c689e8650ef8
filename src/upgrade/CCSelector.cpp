/*
 * Reduces a free text of country codes to the codes found in a reference list. The text is
 * upper-cased and split by SplitDelimited, the items are trimmed and looked up, and the first
 * occurrence of each match is joined back with commas. The EU variant uses a list that is loaded
 * on first use and shared afterwards.
 */
#include "CCSelector.h"

#include "framework/model/UReferenceLists.h"
#include "framework/model/UTextUtils.h"

QStringList TCodesList::SplitDelimited(const QString &Text)
{
    // Text after a closing quote still joins the item: "A,B"C,D gives the items A,BC and D. A
    // quote that is not closed runs to the end of the text.
    QStringList items;
    QString item;
    qsizetype i = 0;
    const qsizetype n = Text.size();
    bool atItemStart = true;
    while (i < n) {
        const QChar c = Text.at(i);
        if (atItemStart && c == u'"') {
            // A quoted item: up to the closing quote, "" standing for one quote.
            ++i;
            while (i < n) {
                if (Text.at(i) == u'"') {
                    if (i + 1 < n && Text.at(i + 1) == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += Text.at(i++);
            }
            atItemStart = false;
            continue;
        }
        atItemStart = false;
        if (c == u',') {
            items << item;
            item.clear();
            atItemStart = true;
        } else {
            item += c;
        }
        ++i;
    }
    // A trailing comma yields an empty last item: "HU," gives HU and an empty one.
    if (!Text.isEmpty())
        items << item;
    return items;
}

void LoadCountryCodes(const QString &ResName, TCodesList &List)
{
    try {
        List.Items = ReferenceListLines(ResName, false);
    } catch (const std::exception &) {
        // Without its list the filter keeps nothing; no message.
    }
}

const TCodesList &EUCountryCodes()
{
    static const TCodesList codes = [] {
        TCodesList list;
        LoadCountryCodes(QStringLiteral("CountryCodes"), list);
        return list;
    }();
    return codes;
}

QString FilterCountryCodes(const QString &Text, const TCodesList &Codes)
{
    QStringList result;
    for (const QString &item : TCodesList::SplitDelimited(Text.toUpper())) {
        const QString code = TrimSpacesAndControls(item);
        if (code.isEmpty())
            continue;
        // Only Text is upper-cased, so Codes must hold capitals to match. "hu, at,HU" gives
        // "HU,AT" when both are listed.
        if (Codes.Items.contains(code) && !result.contains(code))
            result << code;
    }
    return result.join(u',');
}

QString FilterEUCountryCodes(const QString &Text)
{
    return FilterCountryCodes(Text, EUCountryCodes());
}
