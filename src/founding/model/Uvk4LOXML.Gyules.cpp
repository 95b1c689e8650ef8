/*
 * Builds the child nodes of the meeting types and lists the values their repeated-meeting day may
 * take. Each node type has a table that ties an XML name to the field receiving the child, and its
 * CreateChildNodes hands that table to BuildChildren after the base class has run. The three
 * concrete meetings first build the part they share through TTagokGyűlése and then add their own
 * rows. The venue also decides in Changed whether its address shows a status.
 */
#include "founding/model/Uvk4LOXML.Gyules.h"


namespace Uvk4LOXML {

std::span<const char16_t *const> TMegismételtTaggyűlésNapja::Values() const
{
    // The returned span only points at the array, so the array must be static; a plain local one
    // would be gone when the caller reads it.
    static constexpr const char16_t *CValues[] = {SVAznap, SVMax15NappalKésőbb, SVMin3Max15NappalKésőbb};
    return CValues;
}

std::span<const char16_t *const> TMegismételtKözgyűlésNapja::Values() const
{
    // Same scheme as for the members' meeting, but the two later choices end at 21 days instead of
    // 15.
    static constexpr const char16_t *CValues[] = {SVAznap, SVMax21NappalKésőbb, SVMin3Max21NappalKésőbb};
    return CValues;
}

namespace {
// Neither row has a mandatory message, as the two are different ways to state the same frequency.
const TChildDef<TÖsszehívás> CTÖsszehívás[] = {
    {.Name = SÉventeEgyszer, .Make = Into<&TÖsszehívás::ÉventeEgyszer>},
    {.Name = SGyakoriságÉvente, .Make = Into<&TÖsszehívás::GyakoriságÉvente>},
};
} // namespace

void TÖsszehívás::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTÖsszehívás, FChildIndex);
}

namespace {
const TChildDef<THelyszín> CTHelyszín[] = {
    {.Name = SSzékhely, .Make = Into<&THelyszín::Székhely>},
    {.Name = SCím, .Make = Into<&THelyszín::Cím>},
};
} // namespace

void THelyszín::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTHelyszín, FChildIndex);
}

// Besides answering, this switches the address's status display, so calling it has a side effect.
// The result is the base class's answer alone.
bool THelyszín::Changed()
{
    const bool changed = TLOParentedNodeHandler::Changed();
    // Cím is null until CreateChildNodes has run, and Changed may not rely on that.
    if (Cím) {
        // The address shows its status only while it holds a change of its own. With an untouched
        // address shown is false, so a display that was on is turned off.
        const bool shown = Cím->Changed();
        if (Cím->GetStatusDisplayEnabled() != shown)
            Cím->SetStatusDisplayEnabled(shown);
    }
    return changed;
}

namespace {
const TChildDef<TSzavazat> CTSzavazat[] = {
    {.Name = SSzavazatSzám, .Make = Into<&TSzavazat::SzavazatSzám>, .MandatoryMessage = u"A szavazatszám megadása kötelező."},
    {.Name = SSzavazatiArány, .Make = Into<&TSzavazat::SzavazatiArány>, .MandatoryMessage = u"A szavazati arány megadása kötelező."},
};
} // namespace

void TSzavazat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTSzavazat, FChildIndex);
}

namespace {
const TChildDef<TTagokGyűlése> CTTagokGyűlése[] = {
    {.Name = SDöntéshozatalGyűlésenKivülIs, .Make = Into<&TTagokGyűlése::DöntéshozatalGyűlésenKivülIs>, .MandatoryMessage = u"A döntéshozatal módjának meghatározása kötelező."},
    {.Name = SÖsszehívás, .Make = Into<&TTagokGyűlése::Összehívás>, .MandatoryMessage = u"Az összehívás gyakorisgának meghatározása kötelező."},
    {.Name = SHelyszín, .Make = Into<&TTagokGyűlése::Helyszín>, .MandatoryMessage = u"A taggyűlés helyszínének meghatározása kötelező."},
};
} // namespace

void TTagokGyűlése::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTTagokGyűlése, FChildIndex);
}

namespace {
const TChildDef<TTaggyűlés> CTTaggyűlés[] = {
    {.Name = SMegismételtTaggyűlésNapja, .Make = Into<&TTaggyűlés::MegismételtTaggyűlésNapja>, .MandatoryMessage = u"A megismételt taggyűlés napjának meghatározása kötelező."},
};
} // namespace

void TTaggyűlés::CreateChildNodes()
{
    // Builds the shared children first, so the decision mode, convening and venue exist before the
    // repeated-meeting day is added.
    TTagokGyűlése::CreateChildNodes();
    BuildChildren(this, CTTaggyűlés, FChildIndex);
}

namespace {
const TChildDef<TVHITaggyűlés> CTVHITaggyűlés[] = {
    {.Name = SMegismételtTaggyűlésNapja, .Make = Into<&TVHITaggyűlés::MegismételtTaggyűlésNapja>, .MandatoryMessage = u"A megismételt taggyűlés napjának meghatározása kötelező."},
    {.Name = SÉrtékhatár, .Make = Into<&TVHITaggyűlés::Értékhatár>, .MandatoryMessage = u"Az értékhatár megadása kötelező."},
};
} // namespace

void TVHITaggyűlés::CreateChildNodes()
{
    // Starts from TTagokGyűlése, not TTaggyűlés, which is why the table above has its own row for
    // the repeated-meeting day.
    TTagokGyűlése::CreateChildNodes();
    BuildChildren(this, CTVHITaggyűlés, FChildIndex);
}

namespace {
const TChildDef<TKözgyűlés> CTKözgyűlés[] = {
    {.Name = SMegismételtKözgyűlésNapja, .Make = Into<&TKözgyűlés::MegismételtKözgyűlésNapja>, .MandatoryMessage = u"A megismételt közgyűlés napjának meghatározása kötelező."},
    {.Name = SElektronikusMeghívó, .Make = Into<&TKözgyűlés::ElektronikusMeghívó>, .MandatoryMessage = u"Az elektronikus meghívó meghatározása kötelező."},
};
} // namespace

void TKözgyűlés::CreateChildNodes()
{
    TTagokGyűlése::CreateChildNodes();
    BuildChildren(this, CTKözgyűlés, FChildIndex);
}

} // namespace Uvk4LOXML
