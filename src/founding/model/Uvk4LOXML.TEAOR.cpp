/*
 * Handles the main and further activities, which are matched by name: against TTEAORList for a
 * warning, and against a caller's list to take out those already chosen.
 */
#include "founding/model/Uvk4LOXML.TEAOR.h"

#include "founding/model/Uvk4LOXMLUserMessages.h"
#include "framework/model/Uvk4TEAORList.h"
#include "framework/model/UTextUtils.h"

namespace Uvk4LOXML {

void TTevékenység::DoCheckWarning()
{
    // An unchanged activity gets no unknown-name warning, and the list is not searched for it. The
    // base check runs in either case.
    if (Changed() && !TTEAORList::TextExists(Text()))
        SetRuleWarning(QString::fromUtf16(SLOTevékenységIsmeretlen));
    TCJSzovegCJSzöveg::DoCheckWarning();
}

namespace {
const TChildDef<TTevékenységiKörök> CTTevékenységiKörök[] = {
    {.Name = SFőtevékenység, .Make = Into<&TTevékenységiKörök::Főtevékenység>, .MandatoryMessage = u"A főtevékenység megadása kötelező."},
    {.Name = STovábbiTevékenység, .Make = SequenceInto<&TTevékenységiKörök::TovábbiTevékenység, TTevékenység, 0, CUnbounded>, .MandatoryMessage = u"A további tevékenység megadása kötelező, vagy az elem törlendő."},
};
} // namespace

void TTevékenységiKörök::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTTevékenységiKörök, FChildIndex);
}

bool TTevékenységiKörök::Changed()
{
    return ChangedWithSequence(TLOParentedNodeHandler::Changed(), TovábbiTevékenység);
}

void TTevékenységiKörök::RemoveFromTevékenységiKörList(TTevékenységiKörList &List)
{
    // The name is trimmed before an exact comparison. One entry is removed per activity: with A,
    // B, A in List and A chosen once, B, A remain. Returning right after removeAt also ends the
    // loop before its index goes stale.
    auto remove = [&List](TvkNodeHandler *Activity) {
        if (!Activity)
            return;
        const QString name = TrimSpacesAndControls(Activity->GetXMLNode().peekText());
        for (qsizetype i = 0; i < List.size(); ++i)
            if (List.at(i).Megnevezés == name) {
                List.removeAt(i);
                return;
            }
    };
    remove(Főtevékenység);
    if (TovábbiTevékenység)
        for (TLOParentedNodeHandler *item : TovábbiTevékenység->List())
            remove(item);
}

} // namespace Uvk4LOXML
