#include "founding/model/Uvk4LOXML.Cegformak.h"


namespace Uvk4LOXML {

namespace {
const TChildDef<TBtTársaságiSzerződés> CTBtTársaságiSzerződés[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TBtTársaságiSzerződés::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Beltagok", .Make = Into<&TBtTársaságiSzerződés::Beltagok>, .MandatoryMessage = u"A beltagok adatainak megadása kötelező."},
    {.Name = u"Kültagok", .Make = Into<&TBtTársaságiSzerződés::Kültagok>, .MandatoryMessage = u"A kültagok adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TBtTársaságiSzerződés::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TBtTársaságiSzerződés::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"Vagyon", .Make = Into<&TBtTársaságiSzerződés::Vagyon>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = u"Pótbefizetés", .Make = Into<&TBtTársaságiSzerződés::Pótbefizetés>},
    {.Name = u"TagokGyűlése", .Make = Into<&TBtTársaságiSzerződés::TagokGyűlése>, .MandatoryMessage = u"A társasági tagok gyűlésének meghatározása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TBtTársaságiSzerződés::ÜgyvezetésKépviselet>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TBtTársaságiSzerződés::EgyüttesKépviselet>},
    {.Name = u"Cégvezetők", .Make = Into<&TBtTársaságiSzerződés::Cégvezetők>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TBtTársaságiSzerződés::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TBtTársaságiSzerződés::Könyvvizsgáló>},
    {.Name = u"KözleményHelye", .Make = Into<&TBtTársaságiSzerződés::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = u"Kelt", .Make = Into<&TBtTársaságiSzerződés::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TBtTársaságiSzerződés::Ellenjegyzés>},
};
} // namespace

void TBtTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTBtTársaságiSzerződés, FChildIndex);
}

namespace {
const TChildDef<TKftTársaságiSzerződés> CTKftTársaságiSzerződés[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TKftTársaságiSzerződés::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Tagok", .Make = Into<&TKftTársaságiSzerződés::Tagok>, .MandatoryMessage = u"A tagok adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TKftTársaságiSzerződés::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TKftTársaságiSzerződés::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"Törzstőke", .Make = Into<&TKftTársaságiSzerződés::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = u"Pótbefizetés", .Make = Into<&TKftTársaságiSzerződés::Pótbefizetés>},
    {.Name = u"KözösÜzletrész", .Make = Into<&TKftTársaságiSzerződés::KözösÜzletrész>},
    {.Name = u"ÜzletrészÁtruházás", .Make = Into<&TKftTársaságiSzerződés::ÜzletrészÁtruházás>, .MandatoryMessage = u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TKftTársaságiSzerződés::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"TagGyűlés", .Make = Into<&TKftTársaságiSzerződés::Taggyűlés>, .MandatoryMessage = u"A társaság taggyűlésének meghatározása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TKftTársaságiSzerződés::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TKftTársaságiSzerződés::Cégvezetők>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TKftTársaságiSzerződés::EgyüttesKépviselet>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TKftTársaságiSzerződés::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TKftTársaságiSzerződés::Könyvvizsgáló>},
    {.Name = u"KözleményHelye", .Make = Into<&TKftTársaságiSzerződés::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = u"Kelt", .Make = Into<&TKftTársaságiSzerződés::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TKftTársaságiSzerződés::Ellenjegyzés>},
};
} // namespace

void TKftTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKftTársaságiSzerződés, FChildIndex);
}

namespace {
const TChildDef<TEgyszemélyesKftAlapítóOkirat> CTEgyszemélyesKftAlapítóOkirat[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Alapító", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Alapító>, .MandatoryMessage = u"Az alapító adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"Törzstőke", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Cégvezetők>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::EgyüttesKépviselet>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Könyvvizsgáló>},
    {.Name = u"KözleményHelye", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = u"Kelt", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TEgyszemélyesKftAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEgyszemélyesKftAlapítóOkirat, FChildIndex);
}

namespace {
const TChildDef<TZrtAlapszabály> CTZrtAlapszabály[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TZrtAlapszabály::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Részvényesek", .Make = Into<&TZrtAlapszabály::Részvényesek>, .MandatoryMessage = u"A részvényesek adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TZrtAlapszabály::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TZrtAlapszabály::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"AlapTőke", .Make = Into<&TZrtAlapszabály::AlapTőke>, .MandatoryMessage = u"A társaság alaptőkéjének megadása kötelező."},
    {.Name = u"Részvény", .Make = Into<&TZrtAlapszabály::Részvény>, .MandatoryMessage = u"A kibocsátott részvények megadása kötelező."},
    {.Name = u"Pótbefizetés", .Make = Into<&TZrtAlapszabály::Pótbefizetés>},
    {.Name = u"RészvényÁtruházás", .Make = Into<&TZrtAlapszabály::RészvényÁtruházás>, .MandatoryMessage = u"A részvényátruházás meghatározása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TZrtAlapszabály::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"Közgyűlés", .Make = Into<&TZrtAlapszabály::Közgyűlés>, .MandatoryMessage = u"A társaság közgyűlésének meghatározása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TZrtAlapszabály::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TZrtAlapszabály::Cégvezetők>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TZrtAlapszabály::EgyüttesKépviselet>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TZrtAlapszabály::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TZrtAlapszabály::Könyvvizsgáló>},
    {.Name = u"KözleményHelye", .Make = Into<&TZrtAlapszabály::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = u"Kelt", .Make = Into<&TZrtAlapszabály::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TZrtAlapszabály::Ellenjegyzés>},
};
} // namespace

void TZrtAlapszabály::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTZrtAlapszabály, FChildIndex);
}

namespace {
const TChildDef<TEgyszemélyesZrtAlapszabály> CTEgyszemélyesZrtAlapszabály[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TEgyszemélyesZrtAlapszabály::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Részvényes", .Make = Into<&TEgyszemélyesZrtAlapszabály::Részvényes>, .MandatoryMessage = u"A részvényes adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TEgyszemélyesZrtAlapszabály::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TEgyszemélyesZrtAlapszabály::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"AlapTőke", .Make = Into<&TEgyszemélyesZrtAlapszabály::AlapTőke>, .MandatoryMessage = u"A társaság alaptőkéjének megadása kötelező."},
    {.Name = u"Részvény", .Make = Into<&TEgyszemélyesZrtAlapszabály::Részvény>, .MandatoryMessage = u"A kibocsátott részvények megadása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TEgyszemélyesZrtAlapszabály::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TEgyszemélyesZrtAlapszabály::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TEgyszemélyesZrtAlapszabály::Cégvezetők>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TEgyszemélyesZrtAlapszabály::EgyüttesKépviselet>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TEgyszemélyesZrtAlapszabály::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TEgyszemélyesZrtAlapszabály::Könyvvizsgáló>},
    {.Name = u"KözleményHelye", .Make = Into<&TEgyszemélyesZrtAlapszabály::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = u"Kelt", .Make = Into<&TEgyszemélyesZrtAlapszabály::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TEgyszemélyesZrtAlapszabály::Ellenjegyzés>},
};
} // namespace

void TEgyszemélyesZrtAlapszabály::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEgyszemélyesZrtAlapszabály, FChildIndex);
}

namespace {
const TChildDef<TKKTTársaságiSzerződés> CTKKTTársaságiSzerződés[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TKKTTársaságiSzerződés::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Tagok", .Make = Into<&TKKTTársaságiSzerződés::Tagok>, .MandatoryMessage = u"A tagok adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TKKTTársaságiSzerződés::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TKKTTársaságiSzerződés::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"Vagyon", .Make = Into<&TKKTTársaságiSzerződés::Vagyon>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = u"Pótbefizetés", .Make = Into<&TKKTTársaságiSzerződés::Pótbefizetés>},
    {.Name = u"TagokGyűlése", .Make = Into<&TKKTTársaságiSzerződés::TagokGyűlése>, .MandatoryMessage = u"A társasági tagok gyűlésének meghatározása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TKKTTársaságiSzerződés::ÜgyvezetésKépviselet>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TKKTTársaságiSzerződés::EgyüttesKépviselet>},
    {.Name = u"Cégvezetők", .Make = Into<&TKKTTársaságiSzerződés::Cégvezetők>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TKKTTársaságiSzerződés::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TKKTTársaságiSzerződés::Könyvvizsgáló>},
    {.Name = u"KözleményHelye", .Make = Into<&TKKTTársaságiSzerződés::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = u"Kelt", .Make = Into<&TKKTTársaságiSzerződés::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TKKTTársaságiSzerződés::Ellenjegyzés>},
};
} // namespace

void TKKTTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTKKTTársaságiSzerződés, FChildIndex);
}

namespace {
const TChildDef<TEgyéniCégAlapítóOkirat> CTEgyéniCégAlapítóOkirat[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TEgyéniCégAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Tag", .Make = Into<&TEgyéniCégAlapítóOkirat::Tag>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
    {.Name = u"TevékenységiKörök", .Make = Into<&TEgyéniCégAlapítóOkirat::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = u"MűködésIdőtartama", .Make = Into<&TEgyéniCégAlapítóOkirat::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = u"Tőke", .Make = Into<&TEgyéniCégAlapítóOkirat::Tőke>, .MandatoryMessage = u"A társaság tőkéjének megadása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TEgyéniCégAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TEgyéniCégAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TEgyéniCégAlapítóOkirat::Cégvezetők>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TEgyéniCégAlapítóOkirat::EgyüttesKépviselet>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TEgyéniCégAlapítóOkirat::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TEgyéniCégAlapítóOkirat::Könyvvizsgáló>},
    {.Name = u"Kelt", .Make = Into<&TEgyéniCégAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TEgyéniCégAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TEgyéniCégAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEgyéniCégAlapítóOkirat, FChildIndex);
}

namespace {
const TChildDef<TVégrehajtóiIrodaAlapítóOkirat> CTVégrehajtóiIrodaAlapítóOkirat[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Tagok", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Tagok>, .MandatoryMessage = u"A tagok adatainak megadása kötelező."},
    {.Name = u"Főtevékenység", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Főtevékenység>, .MandatoryMessage = u"A főtevékenység megadása kötelező."},
    {.Name = u"Törzstőke", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = u"Pótbefizetés", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Pótbefizetés>},
    {.Name = u"KözösÜzletrész", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::KözösÜzletrész>},
    {.Name = u"ÜzletrészÁtruházás", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::ÜzletrészÁtruházás>, .MandatoryMessage = u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"TagGyűlés", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::TagGyűlés>, .MandatoryMessage = u"A társaság taggyűlésének meghatározása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Cégvezetők>},
    {.Name = u"EgyüttesKépviselet", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::EgyüttesKépviselet>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Könyvvizsgáló>},
    {.Name = u"Kelt", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TVégrehajtóiIrodaAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTVégrehajtóiIrodaAlapítóOkirat, FChildIndex);
}

namespace {
const TChildDef<TEszVégrehajtóiIrodaAlapítóOkirat> CTEszVégrehajtóiIrodaAlapítóOkirat[] = {
    {.Name = u"ÁltalánosAdatok", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = u"Alapító", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Alapító>, .MandatoryMessage = u"Az alapító adatainak megadása kötelező."},
    {.Name = u"Főtevékenység", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Főtevékenység>, .MandatoryMessage = u"A főtevékenység megadása kötelező."},
    {.Name = u"Törzstőke", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = u"NyereségFelosztás", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = u"ÜgyvezetésKépviselet", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = u"Cégvezetők", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Cégvezetők>},
    {.Name = u"FelügyelőBizottság", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::FelügyelőBizottság>},
    {.Name = u"Könyvvizsgáló", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Könyvvizsgáló>},
    {.Name = u"Kelt", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = u"Ellenjegyzés", .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TEszVégrehajtóiIrodaAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    BuildChildren(this, CTEszVégrehajtóiIrodaAlapítóOkirat, FChildIndex);
}

} // namespace Uvk4LOXML
