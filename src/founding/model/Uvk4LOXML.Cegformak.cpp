/*
 * Defines the chapters of nine founding documents and decides whether a company form holds
 * anything the user entered. Each document type has a constant table that ties an XML element name
 * to the member receiving its handler, with a message where the chapter is mandatory.
 * CreateChildNodes runs the base step and then gives the table to BuildChildren, so adding or
 * moving a chapter is a matter of editing a row. The tables resemble one another but differ in
 * rows, order and mandatory messages, so a change to one does not carry over to the rest.
 * TLOCompanyForm::Changed works on the finished tree and looks at the handlers of the direct child
 * elements.
 */
#include "founding/model/Uvk4LOXML.Cegformak.h"

namespace Uvk4LOXML {

// Tells entered data from values the program wrote itself. The inherited answer is needed but not
// enough: it can be true because of a derived value alone. Take a form whose one filled chapter is
// a TRészvényÁtruházás with its flag at true and no reason given. That chapter's
// HoldsEnteredValues returns false, so the form counts as unchanged. Add one reason and the same
// call returns true, and so does this method.
bool TLOCompanyForm::Changed()
{
    // An unchanged answer from the base ends the matter, and the chapters are not asked at all. A
    // chapter's HoldsEnteredValues can therefore narrow the base answer but cannot turn a false
    // into a true.
    if (!TLOParentedNodeHandler::Changed())
        return false;
    // The document is what maps an XML node to its handler. Without an owner the chapters cannot
    // be looked up, and the form reports unchanged even though the base said otherwise.
    TvkDocument *document = GetOwnerDocument();
    if (!document)
        return false;
    // Walks the XML children instead of the typed members, so one loop serves forms with different
    // chapters and a new table row needs no change here. Grandchildren are not visited; each
    // chapter answers for what lies below it.
    for (vk::xml::Node child = GetXMLNode().firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Text, comments and other nodes that are not elements yield a null handler and are
        // skipped below, as is an element for which the document has no handler.
        TvkNodeHandler *handler = child.isElement() ? document->GetHandler(child) : nullptr;
        if (!handler)
            continue;
        // The cast picks the question to ask. HoldsEnteredValues belongs to
        // TLOParentedNodeHandler, so a handler of another kind gives null here and is asked
        // Changed instead. Asking Changed of the chapters too would bring derived values back in
        // as user entries.
        auto *chapter = dynamic_cast<TLOParentedNodeHandler *>(handler);
        // The first chapter with an entry settles the answer, so later ones may not be asked; do
        // not rely on this loop to reach each child.
        if (chapter ? chapter->HoldsEnteredValues() : handler->Changed())
            return true;
    }
    // Reached when the base saw a change but no direct child claims an entry, which is the case of
    // a form holding nothing but derived values.
    return false;
}

namespace {
// The members are split into two chapters, Beltagok and Kültagok, and both are mandatory. Nine of
// the sixteen rows carry a message. ÜgyvezetésKépviselet has none here or in
// TKKTTársaságiSzerződés, while the other seven forms demand it. EgyüttesKépviselet stands before
// Cégvezetők in these same two forms and after it wherever else both occur, so do not copy a block
// of rows from another table without checking the order.
const TChildDef<TBtTársaságiSzerződés> CTBtTársaságiSzerződés[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TBtTársaságiSzerződés::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = SBeltagok, .Make = Into<&TBtTársaságiSzerződés::Beltagok>, .MandatoryMessage = u"A beltagok adatainak megadása kötelező."},
    {.Name = SKültagok, .Make = Into<&TBtTársaságiSzerződés::Kültagok>, .MandatoryMessage = u"A kültagok adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TBtTársaságiSzerződés::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TBtTársaságiSzerződés::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = SVagyon, .Make = Into<&TBtTársaságiSzerződés::Vagyon>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = SPótbefizetés, .Make = Into<&TBtTársaságiSzerződés::Pótbefizetés>},
    {.Name = STagokGyűlése, .Make = Into<&TBtTársaságiSzerződés::TagokGyűlése>, .MandatoryMessage = u"A társasági tagok gyűlésének meghatározása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TBtTársaságiSzerződés::ÜgyvezetésKépviselet>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TBtTársaságiSzerződés::EgyüttesKépviselet>},
    {.Name = SCégvezetők, .Make = Into<&TBtTársaságiSzerződés::Cégvezetők>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TBtTársaságiSzerződés::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TBtTársaságiSzerződés::Könyvvizsgáló>},
    {.Name = SKözleményHelye, .Make = Into<&TBtTársaságiSzerződés::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = SKelt, .Make = Into<&TBtTársaságiSzerződés::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TBtTársaságiSzerződés::Ellenjegyzés>},
};
} // namespace

void TBtTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The table's element type has to match the class of this object, because the rows hold
    // pointers to members of that class. A table copied for a new form needs its class name
    // changed in each row as well as in its declaration.
    BuildChildren(this, CTBtTársaságiSzerződés, FChildIndex);
}

namespace {
// Eighteen rows, eleven of them with a message. The chapters on Pótbefizetés and KözösÜzletrész
// may be left out, but the transfer of business shares has to be settled. Some element constants
// and members differ in letter case: STagGyűlés fills Taggyűlés and STörzstőke fills TörzsTőke.
// The constant gives the XML name and the member is merely where the handler is kept, so the two
// need not be spelled alike.
const TChildDef<TKftTársaságiSzerződés> CTKftTársaságiSzerződés[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TKftTársaságiSzerződés::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = STagok, .Make = Into<&TKftTársaságiSzerződés::Tagok>, .MandatoryMessage = u"A tagok adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TKftTársaságiSzerződés::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TKftTársaságiSzerződés::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = STörzstőke, .Make = Into<&TKftTársaságiSzerződés::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = SPótbefizetés, .Make = Into<&TKftTársaságiSzerződés::Pótbefizetés>},
    {.Name = SKözösÜzletrész, .Make = Into<&TKftTársaságiSzerződés::KözösÜzletrész>},
    {.Name = SÜzletrészÁtruházás, .Make = Into<&TKftTársaságiSzerződés::ÜzletrészÁtruházás>, .MandatoryMessage = u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TKftTársaságiSzerződés::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = STagGyűlés, .Make = Into<&TKftTársaságiSzerződés::Taggyűlés>, .MandatoryMessage = u"A társaság taggyűlésének meghatározása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TKftTársaságiSzerződés::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TKftTársaságiSzerződés::Cégvezetők>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TKftTársaságiSzerződés::EgyüttesKépviselet>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TKftTársaságiSzerződés::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TKftTársaságiSzerződés::Könyvvizsgáló>},
    {.Name = SKözleményHelye, .Make = Into<&TKftTársaságiSzerződés::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = SKelt, .Make = Into<&TKftTársaságiSzerződés::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TKftTársaságiSzerződés::Ellenjegyzés>},
};
} // namespace

void TKftTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // FChildIndex is the handler's own member, passed on after the base step has run; keep the two
    // calls in this order.
    BuildChildren(this, CTKftTársaságiSzerződés, FChildIndex);
}

namespace {
// The founder's form of the Kft table: Alapító takes the place of Tagok, and four chapters fall
// away, namely Pótbefizetés, KözösÜzletrész, ÜzletrészÁtruházás and the members' meeting. That
// takes eighteen rows down to fourteen. The rows that remain keep the same order and the same
// mandatory or optional standing, so a change to a shared chapter usually has to be weighed for
// both tables.
const TChildDef<TEgyszemélyesKftAlapítóOkirat> CTEgyszemélyesKftAlapítóOkirat[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = SAlapító, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Alapító>, .MandatoryMessage = u"Az alapító adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = STörzstőke, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Cégvezetők>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::EgyüttesKépviselet>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Könyvvizsgáló>},
    {.Name = SKözleményHelye, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = SKelt, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TEgyszemélyesKftAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TEgyszemélyesKftAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // BuildChildren receives the table as an array and is given no separate count, so a row can be
    // added or removed without adjusting this call.
    BuildChildren(this, CTEgyszemélyesKftAlapítóOkirat, FChildIndex);
}

namespace {
// Shares take the place of business shares: AlapTőke is followed by a mandatory Részvény chapter,
// and RészvényÁtruházás and Közgyűlés are mandatory too. Twelve of the eighteen rows carry a
// message. The transfer chapter is the one to mind when changing TLOCompanyForm::Changed, since
// TRészvényÁtruházás fills in its own flag while the tree is built and a new document would
// otherwise look edited.
const TChildDef<TZrtAlapszabály> CTZrtAlapszabály[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TZrtAlapszabály::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = SRészvényesek, .Make = Into<&TZrtAlapszabály::Részvényesek>, .MandatoryMessage = u"A részvényesek adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TZrtAlapszabály::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TZrtAlapszabály::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = SAlapTőke, .Make = Into<&TZrtAlapszabály::AlapTőke>, .MandatoryMessage = u"A társaság alaptőkéjének megadása kötelező."},
    {.Name = SRészvény, .Make = Into<&TZrtAlapszabály::Részvény>, .MandatoryMessage = u"A kibocsátott részvények megadása kötelező."},
    {.Name = SPótbefizetés, .Make = Into<&TZrtAlapszabály::Pótbefizetés>},
    {.Name = SRészvényÁtruházás, .Make = Into<&TZrtAlapszabály::RészvényÁtruházás>, .MandatoryMessage = u"A részvényátruházás meghatározása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TZrtAlapszabály::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = SKözgyűlés, .Make = Into<&TZrtAlapszabály::Közgyűlés>, .MandatoryMessage = u"A társaság közgyűlésének meghatározása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TZrtAlapszabály::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TZrtAlapszabály::Cégvezetők>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TZrtAlapszabály::EgyüttesKépviselet>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TZrtAlapszabály::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TZrtAlapszabály::Könyvvizsgáló>},
    {.Name = SKözleményHelye, .Make = Into<&TZrtAlapszabály::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = SKelt, .Make = Into<&TZrtAlapszabály::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TZrtAlapszabály::Ellenjegyzés>},
};
} // namespace

void TZrtAlapszabály::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Handlers are created here from the table, and any value derived from several children, such
    // as the flag in TRészvényÁtruházás, is left to AfterBuild, when the siblings it depends on
    // exist.
    BuildChildren(this, CTZrtAlapszabály, FChildIndex);
}

namespace {
// One shareholder, so the singular Részvényes stands where the table above has Részvényesek.
// Pótbefizetés, RészvényÁtruházás and Közgyűlés are absent, which leaves fifteen rows. Both the
// element constant and the member are singular; using the plural constant here would make the row
// refer to another element name.
const TChildDef<TEgyszemélyesZrtAlapszabály> CTEgyszemélyesZrtAlapszabály[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TEgyszemélyesZrtAlapszabály::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = SRészvényes, .Make = Into<&TEgyszemélyesZrtAlapszabály::Részvényes>, .MandatoryMessage = u"A részvényes adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TEgyszemélyesZrtAlapszabály::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TEgyszemélyesZrtAlapszabály::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = SAlapTőke, .Make = Into<&TEgyszemélyesZrtAlapszabály::AlapTőke>, .MandatoryMessage = u"A társaság alaptőkéjének megadása kötelező."},
    {.Name = SRészvény, .Make = Into<&TEgyszemélyesZrtAlapszabály::Részvény>, .MandatoryMessage = u"A kibocsátott részvények megadása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TEgyszemélyesZrtAlapszabály::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TEgyszemélyesZrtAlapszabály::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TEgyszemélyesZrtAlapszabály::Cégvezetők>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TEgyszemélyesZrtAlapszabály::EgyüttesKépviselet>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TEgyszemélyesZrtAlapszabály::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TEgyszemélyesZrtAlapszabály::Könyvvizsgáló>},
    {.Name = SKözleményHelye, .Make = Into<&TEgyszemélyesZrtAlapszabály::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = SKelt, .Make = Into<&TEgyszemélyesZrtAlapszabály::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TEgyszemélyesZrtAlapszabály::Ellenjegyzés>},
};
} // namespace

void TEgyszemélyesZrtAlapszabály::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // A chapter missing from the table gets no member filled by this call, so code shared between
    // the two share company forms cannot count on a transfer or general meeting chapter being
    // there.
    BuildChildren(this, CTEgyszemélyesZrtAlapszabály, FChildIndex);
}

namespace {
// The same rows in the same order as TBtTársaságiSzerződés, except that one Tagok chapter replaces
// Beltagok and Kültagok, giving fifteen rows instead of sixteen. As there, the capital is given in
// Vagyon, there is no NyereségFelosztás chapter, and ÜgyvezetésKépviselet can stay empty without a
// mandatory message.
const TChildDef<TKKTTársaságiSzerződés> CTKKTTársaságiSzerződés[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TKKTTársaságiSzerződés::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = STagok, .Make = Into<&TKKTTársaságiSzerződés::Tagok>, .MandatoryMessage = u"A tagok adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TKKTTársaságiSzerződés::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TKKTTársaságiSzerződés::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = SVagyon, .Make = Into<&TKKTTársaságiSzerződés::Vagyon>, .MandatoryMessage = u"A társaság vagyonának megadása kötelező."},
    {.Name = SPótbefizetés, .Make = Into<&TKKTTársaságiSzerződés::Pótbefizetés>},
    {.Name = STagokGyűlése, .Make = Into<&TKKTTársaságiSzerződés::TagokGyűlése>, .MandatoryMessage = u"A társasági tagok gyűlésének meghatározása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TKKTTársaságiSzerződés::ÜgyvezetésKépviselet>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TKKTTársaságiSzerződés::EgyüttesKépviselet>},
    {.Name = SCégvezetők, .Make = Into<&TKKTTársaságiSzerződés::Cégvezetők>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TKKTTársaságiSzerződés::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TKKTTársaságiSzerződés::Könyvvizsgáló>},
    {.Name = SKözleményHelye, .Make = Into<&TKKTTársaságiSzerződés::KözleményHelye>, .MandatoryMessage = u"A közlemény helyének megadása kötelező."},
    {.Name = SKelt, .Make = Into<&TKKTTársaságiSzerződés::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TKKTTársaságiSzerződés::Ellenjegyzés>},
};
} // namespace

void TKKTTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // The rows name members of this class even where the chapter also occurs in the Bt form, so
    // each form keeps its own handlers.
    BuildChildren(this, CTKKTTársaságiSzerződés, FChildIndex);
}

namespace {
// Close to the single-founder Kft table, with Tag for Alapító and Tőke for TörzsTőke. There is no
// KözleményHelye row, which makes thirteen rows against fourteen. The two executor's office forms
// below lack that chapter as well; the six forms above have it and make it mandatory.
const TChildDef<TEgyéniCégAlapítóOkirat> CTEgyéniCégAlapítóOkirat[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TEgyéniCégAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = STag, .Make = Into<&TEgyéniCégAlapítóOkirat::Tag>, .MandatoryMessage = u"A tag adatainak megadása kötelező."},
    {.Name = STevékenységiKörök, .Make = Into<&TEgyéniCégAlapítóOkirat::TevékenységiKörök>, .MandatoryMessage = u"A tevékenységi körök megadása kötelező."},
    {.Name = SMűködésIdőtartama, .Make = Into<&TEgyéniCégAlapítóOkirat::MűködésIdőtartama>, .MandatoryMessage = u"A működés időtartamának megadása kötelező."},
    {.Name = STőke, .Make = Into<&TEgyéniCégAlapítóOkirat::Tőke>, .MandatoryMessage = u"A társaság tőkéjének megadása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TEgyéniCégAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TEgyéniCégAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TEgyéniCégAlapítóOkirat::Cégvezetők>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TEgyéniCégAlapítóOkirat::EgyüttesKépviselet>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TEgyéniCégAlapítóOkirat::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TEgyéniCégAlapítóOkirat::Könyvvizsgáló>},
    {.Name = SKelt, .Make = Into<&TEgyéniCégAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TEgyéniCégAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TEgyéniCégAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Names are matched through the constants in the table, so STag and STőke must not be swapped
    // for the similar STagok or STörzstőke used by other forms.
    BuildChildren(this, CTEgyéniCégAlapítóOkirat, FChildIndex);
}

namespace {
// Follows the Kft table with three differences: a single Főtevékenység replaces TevékenységiKörök,
// and both MűködésIdőtartama and KözleményHelye are absent. Eighteen rows become sixteen. The
// meeting's member is spelled TagGyűlés here but Taggyűlés in the Kft class, so code written for
// one class does not compile against the other unaltered.
const TChildDef<TVégrehajtóiIrodaAlapítóOkirat> CTVégrehajtóiIrodaAlapítóOkirat[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = STagok, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Tagok>, .MandatoryMessage = u"A tagok adatainak megadása kötelező."},
    {.Name = SFőtevékenység, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Főtevékenység>, .MandatoryMessage = u"A főtevékenység megadása kötelező."},
    {.Name = STörzstőke, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = SPótbefizetés, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Pótbefizetés>},
    {.Name = SKözösÜzletrész, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::KözösÜzletrész>},
    {.Name = SÜzletrészÁtruházás, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::ÜzletrészÁtruházás>, .MandatoryMessage = u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = STagGyűlés, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::TagGyűlés>, .MandatoryMessage = u"A társaság taggyűlésének meghatározása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Cégvezetők>},
    {.Name = SEgyüttesKépviselet, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::EgyüttesKépviselet>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Könyvvizsgáló>},
    {.Name = SKelt, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TVégrehajtóiIrodaAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TVégrehajtóiIrodaAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // Runs for this form's direct chapters; what lies inside each of them is described by the
    // chapter's own table and CreateChildNodes.
    BuildChildren(this, CTVégrehajtóiIrodaAlapítóOkirat, FChildIndex);
}

namespace {
// The shortest table, with eleven rows. Against the office with several members it has Alapító for
// Tagok and drops Pótbefizetés, KözösÜzletrész, ÜzletrészÁtruházás, TagGyűlés and
// EgyüttesKépviselet. That last chapter is present in the other eight forms, so code that handles
// all forms must allow for its absence here.
const TChildDef<TEszVégrehajtóiIrodaAlapítóOkirat> CTEszVégrehajtóiIrodaAlapítóOkirat[] = {
    {.Name = SÁltalánosAdatok, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::ÁltalánosAdatok>, .MandatoryMessage = u"Az általános adatok kitöltése kötelező."},
    {.Name = SAlapító, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Alapító>, .MandatoryMessage = u"Az alapító adatainak megadása kötelező."},
    {.Name = SFőtevékenység, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Főtevékenység>, .MandatoryMessage = u"A főtevékenység megadása kötelező."},
    {.Name = STörzstőke, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::TörzsTőke>, .MandatoryMessage = u"A társaság törzstőkéjének megadása kötelező."},
    {.Name = SNyereségFelosztás, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::NyereségFelosztás>, .MandatoryMessage = u"A nyereségfelosztás megadása kötelező."},
    {.Name = SÜgyvezetésKépviselet, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::ÜgyvezetésKépviselet>, .MandatoryMessage = u"Az ügyvezetés és képviselet megadása kötelező."},
    {.Name = SCégvezetők, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Cégvezetők>},
    {.Name = SFelügyelőBizottság, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::FelügyelőBizottság>},
    {.Name = SKönyvvizsgáló, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Könyvvizsgáló>},
    {.Name = SKelt, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Kelt>, .MandatoryMessage = u"A dokumentum keltezése kötelező."},
    {.Name = SEllenjegyzés, .Make = Into<&TEszVégrehajtóiIrodaAlapítóOkirat::Ellenjegyzés>},
};
} // namespace

void TEszVégrehajtóiIrodaAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    // A mandatory chapter needs its message in the table row, not a check here; a row without one
    // leaves MandatoryMessage at its default, as for Cégvezetők and Ellenjegyzés.
    BuildChildren(this, CTEszVégrehajtóiIrodaAlapítóOkirat, FChildIndex);
}

} // namespace Uvk4LOXML
