#include "founding/model/Uvk4LOXML.Tagsag.h"


namespace Uvk4LOXML {

namespace {
const TChildDef<TSzemélyAdatok> CTSzemélyAdatok[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&TSzemélyAdatok::TermészetesSzemély>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"AnyjaNeve", .Make = Into<&TSzemélyAdatok::AnyjaNeve>, .MandatoryMessage = u"A személy anyja nevének megadása kötelező."},
    {.Name = u"NyilvántartásiSzám", .Make = Into<&TSzemélyAdatok::NyilvántartásiSzám>, .MandatoryMessage = u"A nyilvántartási szám megadása kötelező."},
};
} // namespace

void TSzemélyAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTSzemélyAdatok, FChildIndex);
}

namespace {
const TChildDef<TVHISzemélyAdatok> CTVHISzemélyAdatok[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&TVHISzemélyAdatok::TermészetesSzemély>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"SzolgálatiHely", .Make = Into<&TVHISzemélyAdatok::SzolgálatiHely>, .MandatoryMessage = u"A szolgálati hely megadása kötelező."},
    {.Name = u"HivatalCíme", .Make = Into<&TVHISzemélyAdatok::HivatalCíme>, .MandatoryMessage = u"A hivatal címének megadása kötelező."},
    {.Name = u"Kiterjesztés", .Make = Into<&TVHISzemélyAdatok::Kiterjesztés>},
};
} // namespace

void TVHISzemélyAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHISzemélyAdatok, FChildIndex);
}

namespace {
const TChildDef<TBTTag> CTBTTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TBTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TBTTag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
    {.Name = u"SzavazatSzám", .Make = Into<&TBTTag::SzavazatSzám>},
    {.Name = u"Részesedés", .Make = Into<&TBTTag::Részesedés>},
    {.Name = u"Ügyvezetés", .Make = Into<&TBTTag::Ügyvezetés>},
};
} // namespace

void TBTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTBTTag, FChildIndex);
}

namespace {
const TChildDef<TKKTTag> CTKKTTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TKKTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TKKTTag::TörzsBetét>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = u"SzavazatSzám", .Make = Into<&TKKTTag::SzavazatSzám>},
    {.Name = u"Részesedés", .Make = Into<&TKKTTag::Részesedés>},
    {.Name = u"Ügyvezetés", .Make = Into<&TKKTTag::Ügyvezetés>},
};
} // namespace

void TKKTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKKTTag, FChildIndex);
}

namespace {
const TChildDef<TKFTTag> CTKFTTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TKFTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TKFTTag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
    {.Name = u"Üzletrész", .Make = Into<&TKFTTag::Üzletrész>},
    {.Name = u"Részesedés", .Make = Into<&TKFTTag::Részesedés>},
    {.Name = u"Szavazat", .Make = Into<&TKFTTag::Szavazat>, .MandatoryMessage = u"A szavazat megadása kötelező."},
};
} // namespace

void TKFTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKFTTag, FChildIndex);
}

namespace {
const TChildDef<TVHITag> CTVHITag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TVHITag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TVHITag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
    {.Name = u"Szavazat", .Make = Into<&TVHITag::Szavazat>, .MandatoryMessage = u"A szavazat megadása kötelező."},
    {.Name = u"Üzletrész", .Make = Into<&TVHITag::Üzletrész>},
    {.Name = u"Részesedés", .Make = Into<&TVHITag::Részesedés>},
};
} // namespace

void TVHITag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHITag, FChildIndex);
}

namespace {
const TChildDef<TZRTTag> CTZRTTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TZRTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TZRTTag::TörzsBetét>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = u"Részesedés", .Make = Into<&TZRTTag::Részesedés>},
};
} // namespace

void TZRTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZRTTag, FChildIndex);
}

namespace {
const TChildDef<TEKFTTag> CTEKFTTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TEKFTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TEKFTTag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
};
} // namespace

void TEKFTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEKFTTag, FChildIndex);
}

namespace {
const TChildDef<TEVHITag> CTEVHITag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TEVHITag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
    {.Name = u"TörzsBetét", .Make = Into<&TEVHITag::TörzsBetét>, .MandatoryMessage = u"A törzsbetét megadása kötelező."},
};
} // namespace

void TEVHITag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEVHITag, FChildIndex);
}

namespace {
const TChildDef<TEZRTTag> CTEZRTTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TEZRTTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
};
} // namespace

void TEZRTTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEZRTTag, FChildIndex);
}

namespace {
const TChildDef<TECTag> CTECTag[] = {
    {.Name = u"SzemélyAdatok", .Make = Into<&TECTag::SzemélyAdatok>, .MandatoryMessage = u"A személy adatainak megadása kötelező."},
};
} // namespace

void TECTag::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTECTag, FChildIndex);
}

namespace {
const TChildDef<TBTTagok> CTBTTagok[] = {
    {.Name = u"Tag", .Make = SequenceInto<&TBTTagok::Tag, TBTTag, 1, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TBTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTBTTagok, FChildIndex);
}

bool TBTTagok::Changed()
{
    bool changed = TLOParentedNodeHandler::Changed();
    if (Tag) {
        changed = Tag->Changed() || changed;
        Tag->UpdateStatusDisplays();
    }
    return changed;
}

namespace {
const TChildDef<TKFTTagok> CTKFTTagok[] = {
    {.Name = u"Tag", .Make = SequenceInto<&TKFTTagok::Tag, TKFTTag, 2, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TKFTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKFTTagok, FChildIndex);
}

bool TKFTTagok::Changed()
{
    bool changed = TLOParentedNodeHandler::Changed();
    if (Tag) {
        changed = Tag->Changed() || changed;
        Tag->UpdateStatusDisplays();
    }
    return changed;
}

namespace {
const TChildDef<TKKTTagok> CTKKTTagok[] = {
    {.Name = u"Tag", .Make = SequenceInto<&TKKTTagok::Tag, TKKTTag, 2, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TKKTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKKTTagok, FChildIndex);
}

bool TKKTTagok::Changed()
{
    bool changed = TLOParentedNodeHandler::Changed();
    if (Tag) {
        changed = Tag->Changed() || changed;
        Tag->UpdateStatusDisplays();
    }
    return changed;
}

namespace {
const TChildDef<TVHITagok> CTVHITagok[] = {
    {.Name = u"Tag", .Make = SequenceInto<&TVHITagok::Tag, TVHITag, 2, CUnbounded>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
};
} // namespace

void TVHITagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVHITagok, FChildIndex);
}

bool TVHITagok::Changed()
{
    bool changed = TLOParentedNodeHandler::Changed();
    if (Tag) {
        changed = Tag->Changed() || changed;
        Tag->UpdateStatusDisplays();
    }
    return changed;
}

namespace {
const TChildDef<TZRTTagok> CTZRTTagok[] = {
    {.Name = u"Részvényes", .Make = SequenceInto<&TZRTTagok::Részvényes, TZRTTag, 2, CUnbounded>, .MandatoryMessage = u"A részvényes adatainak megadása kötelező."},
};
} // namespace

void TZRTTagok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZRTTagok, FChildIndex);
}

bool TZRTTagok::Changed()
{
    bool changed = TLOParentedNodeHandler::Changed();
    if (Részvényes) {
        changed = Részvényes->Changed() || changed;
        Részvényes->UpdateStatusDisplays();
    }
    return changed;
}

} // namespace Uvk4LOXML
