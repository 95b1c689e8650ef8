/*
 * Describes the business-share chapters as tables of items: fixed text, hints, input fields,
 * option groups and nested rows. An item that holds data carries an id from the szmuzletresz enum
 * and a path into the model, relative to the node of the stripe that owns the table. The classes
 * add only constructors, which hand a table and a test for the accepted model class to the shared
 * table bases. Data nests in three levels: the chapter lists shares, a share row lists its owners,
 * and an owner row holds a name.
 */
#include "Uvk4SZM_uzletresz.h"

#include "contract/model/Uvk4SZM_XMLComplexTypes.h"

using namespace szmtab;
using namespace szmuzletresz;
using namespace Uvk4SZM;

namespace {

// Hint shared by the three option groups of the transfer chapter.
constexpr char16_t IPont[] = u"Valamelyik pont jelölendő ";
constexpr char16_t ISzázalék[] = u"Százalékos adattal megadva";

// The path is relative to the owner's own entry, so it is just the name element, not the longer
// path that leads to the list.
const TItem CTulajdonos[] = {
    Nev(idTulajdonos, u"Név", u"Név|", fHiddenLabel),
};

// Holds the fields of both cases, a share held alone (aa, ab) and a joint one (ba to bd); the
// table itself does not choose between them. Joint values sit under KözösÜzletrész, so the two
// percentages never share an element. Each per cent sign names the id of its number field and is
// marked to print only if that is filled: with 25 entered it prints "25% ", with nothing entered
// the sign is left out too.
const TItem CÜzletrész[] = {
    Heading(u"3.", u". A tag üzletrésze ", idFejléc),
    Br(),
    T(u"a) Önálló üzletrész esetén: "), Info(u"Önálló üzletrész esetén kötelezően kitöltendő"),
    Br(),
    T(u"aa) üzletrész mértéke "), Dec(idSzázalék, u"Százalék", 70, ISzázalék),
    T(u"% ", fPrintIfFilled, idSzázalékJel, idSzázalék), Info(ISzázalék),
    Nev(idNév, u"Név", u"ab) a tag neve|ab) a tag neve "),
    T(u"b) Közös üzletrész esetén: "), Info(u"Közös üzletrész esetén kötelezően kitöltendő"),
    Br(),
    T(u"ba) üzletrész mértéke "), Dec(idKözösSzázalék, u"KözösÜzletrész/Százalék", 70, ISzázalék),
    T(u"% ", fPrintIfFilled, idKözösSzázalékJel, idKözösSzázalék),
    Br(),
    T(u"bb) üzletrész jogosultjainak neve (elnevezése) "),
    Rows(idTulajdonosok, u"KözösÜzletrész/Tulajdonosok", &RowOf<TvkSZMRS_uzletresz_tulajdonos>, 1),
    NevCim(idKözösKépviselő, u"KözösÜzletrész/KözösKépviselő/Név", u"KözösÜzletrész/KözösKépviselő/TagoltCím",
           u"bc) közös képviselő neve|bc) közös képviselő neve |bd) közös képviselő lakcíme. "),
};

// The list hangs under point 3, and the heading in the share row repeats that number, so
// renumbering the points here means changing CÜzletrész as well.
const TItem CÜzletrészKft[] = {
    P(u"1. "),
    // ours
    Para(u"Az üzletrész a tagot a társaságban megillető jogok és az őt terhelő kötelezettségek összessége. Ha az "
         u"üzletrész több személy közös tulajdonában áll, a tulajdonostársak a társasággal szemben a tagsági jogokat "
         u"közös képviselőjük útján gyakorolják, a tagot terhelő kötelezettségekért pedig egyetemlegesen felelnek. "),
    P(u"2. "),
    Para(u"Az üzletrész mértéke a tagok törzsbetétjéhez igazodik. "),
    P(u"3. "),
    T(u"A üzletrészek megoszlása "),
    Rows(idÜzletrészek, u"Üzletrészek", &RowOf<TvkSZMRS_uzletreszek_kft>, 1),
};

// In an Opt the first string is the caption and the second the value kept in the document.
// Rewording a caption is harmless to stored data, but changing a value stops documents that hold
// the old wording from matching it. An Opt names no group; in the table only its place after a
// Group item shows where it belongs, so keep the two together when moving items.
const TItem CÁtruházásKft[] = {
    P(u"1. "),
    Para(u"Az üzletrész a társaság tagjaira szabadon átruházható. "),
    P(u"2. "),
    // ours, up to the words the chosen item continues
    Para(u"Az üzletrész kívülálló személyre csak a törzsbetét teljes befizetését követően ruházható át. A többi "
         u"tagot, a társaságot, illetve a taggyűlés által kijelölt személyt elővásárlási jog alapján a "
         u"pénzszolgáltatás ellenében átruházni kívánt üzletrész megszerzésére"),
    Info(IPont),
    Group(idElővásárlás, u"ElővásárlásiJog/Érték"),
    Br(),
    Opt(u"jogosultság a fenti sorrendben illeti meg. ", u"jogosultság a fenti sorrendben illeti meg.", idElővásárlásA),
    Br(),
    Opt(u"jogosultság nem illeti meg. ", u"jogosultság nem illeti meg.", idElővásárlásB),
    P(u"3. "),
    T(u"Az üzletrész kívülálló személyre történő átruházásához "), Info(IPont),
    Group(idSzemélyre, u"SzemélyreÁtruházás/Érték"),
    Br(),
    Opt(u"a taggyűlés (a társaság) beleegyezése szükséges. ", u"a taggyűlés (a társaság) beleegyezése szükséges.",
        idSzemélyreA),
    Br(),
    Opt(u"a taggyűlés (a társaság) beleegyezése nem szükséges. ",
        u"a taggyűlés (a társaság) beleegyezése nem szükséges.", idSzemélyreB),
    P(u"4. "),
    T(u"Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen "), Info(IPont),
    Group(idJogcím, u"AdásvételKívüliJogcím/Érték"),
    Br(),
    // Stored without the full stop of its caption.
    Opt(u"az üzletrész átruházható. ", u"az üzletrész átruházható", idJogcímA),
    Br(),
    Opt(u"az üzletrész nem ruházható át. ", u"az üzletrész nem ruházható át.", idJogcímB),
    P(u"5. "),
    Para(u"Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges. "),
};

// Plain paragraphs with no id or path, so there is nothing to bind; the same holds for the next
// table.
const TItem CÜzletrészEgyszKft[] = {
    Para(u"A törzsbetéthez kapcsolódó tagsági jogok és kötelezettségek összessége az üzletrész, amely a társaság "
         u"bejegyzésével keletkezik. "),
};

const TItem CMűködésEgyszKft[] = {
    P(u"1. "),
    Para(u"Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg. "),
    P(u"2. "),
    // ours
    Para(u"Ha a társaságba újabb tag lép be, vagy az üzletrész átruházásával, felosztásával a tagok száma "
         u"növekszik, a tagok az alapító okiratot társasági szerződéssé alakítják át, és azt a cégbíróságnak "
         u"bejelentik. "),
};

// Stands in for SZMHandlerIs where a stripe has fixed text only: it turns down every node, so no
// model class is ever accepted.
bool NoHandler(IvkXMLHandlerComponent *)
{
    return false;
}

} // namespace

TvkSZMRS_uzletresz_tulajdonos::TvkSZMRS_uzletresz_tulajdonos(QWidget *Parent)
    : TvkSZMTableRow(CTulajdonos, &SZMHandlerIs<TAlrovat_Név>, Parent, 560)
{
}

// The accepted class is the entry type of the Üzletrészek list, not the chapter's node. The row in
// turn creates owner rows through RowOf.
TvkSZMRS_uzletreszek_kft::TvkSZMRS_uzletreszek_kft(QWidget *Parent)
    : TvkSZMTableRow(CÜzletrész, &SZMHandlerIs<TAlrovat_KftÜzletrészek>, Parent, 640)
{
}

TvkSZM_uzletresz_kft::TvkSZM_uzletresz_kft(QWidget *Parent)
    : TvkSZMTableStripe(CÜzletrészKft, 16, &SZMHandlerIs<TKftÜzletrész>, Parent)
{
}

// The table is a constant at namespace scope, so it lives as long as the program and outlasts any
// stripe built from it.
TvkSZM_uzletresz_atruhazas_kft::TvkSZM_uzletresz_atruhazas_kft(QWidget *Parent)
    : TvkSZMTableStripe(CÁtruházásKft, 16, &SZMHandlerIs<TÜzletrészÁtruházás>, Parent)
{
}

TvkSZM_uzletresz_egysz_kft::TvkSZM_uzletresz_egysz_kft(QWidget *Parent)
    : TvkSZMTableStripe(CÜzletrészEgyszKft, 0, &NoHandler, Parent)
{
}

TvkSZM_uzletresz_atruhazas_egysz_kft::TvkSZM_uzletresz_atruhazas_egysz_kft(QWidget *Parent)
    : TvkSZMTableStripe(CMűködésEgyszKft, 16, &NoHandler, Parent)
{
}
