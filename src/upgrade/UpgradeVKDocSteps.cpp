#include "UpgradeVKDocSteps.h"

#include "UpgradeVKDoc.h"

#include "framework/model/Uvk4TEAORList.h"

using XNode = vk::xml::Node;

namespace {

struct TActivityCodeChange
{
    const char16_t *Old;
    const char16_t *New;
};

// Codes whose number changed between the two activity classifications; every
// other code keeps its number.
const TActivityCodeChange CActivityCodeChanges[] = {
    {u"3514", u"3515"},
    {u"4520", u"9531"},
};

QString NewActivityCode(const QString &OldCode)
{
    for (const TActivityCodeChange &change : CActivityCodeChanges)
        if (OldCode == QStringView(change.Old))
            return QString::fromUtf16(change.New);
    return OldCode;
}

} // namespace

void UpgradeVKStep_4_24_1(vk::xml::Document &, bool &Changed)
{
    Changed = true;
}

void UpgradeVKStep_4_24_5(vk::xml::Document &Document, bool &Changed)
{
    const XNode activities = FindChildPath(VKRequestElement(Document),
                                           {QStringLiteral("ÁltalánosAdatok"), QStringLiteral("CégTevékenységiKöre")});
    if (activities.isNull())
        return;
    bool converted = false;
    for (XNode entry = activities.firstChild(); entry; entry = entry.nextSibling()) {
        if (!entry.isElement())
            continue;
        const QString name = entry.localName();
        if (name != QLatin1String("Alrovat") && name != QLatin1String("Alrovat1"))
            continue;
        const XNode oldCode = FindChildByName(entry, STEÁOR08);
        if (oldCode.isNull())
            continue;
        converted = true;
        const QString code = NewActivityCode(oldCode.peekText());
        InsertChildElement(entry, oldCode.indexInParent() + 1, STEÁOR25).setText(code);
        entry.removeChild(oldCode);
        const QString descriptionName = QStringLiteral("TevékenységiKörMegnevezés");
        XNode description = FindChildByName(entry, descriptionName);
        if (description.isNull())
            description = AppendChildElement(entry, descriptionName);
        description.setText(TTEAORList::TextFromTEAOR(code));
    }
    if (converted)
        Changed = true;
}
