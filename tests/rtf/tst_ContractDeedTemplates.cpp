// The embedded deed templates and fragments: every tag, list pattern and
// alternative the deed code fills or marks is there, each alternative and list
// pattern exactly once (a mark underlines every occurrence).

#include "RtfTestSupport.h"

#include "rtf/UContractDeed.h"
#include "rtf/URTFUtils.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One row per template or fragment. The two lists are held to different counts: an entry of Once
// must occur exactly one time, an entry of Present one time or more. Cases fills the members by
// position, so this order has to stay; swapping the two lists would still compile, as they have
// the same type, and would turn the strict check onto tags that may repeat.
struct TTemplateCase
{
    // Plain ASCII resource name. It is read with fromLatin1, so an accented letter in a UTF-8
    // source would become two characters and ask for another resource.
    const char *Name;
    // Entries need enough text to be unique in their template, since count() finds substrings. The
    // final stop in "a) \i0 sor kerül." keeps it from matching inside "a) \i0 sor kerülhet.",
    // which the same deeds also carry. In 06_BT_SZM_RTFEXPORT one sentence stands three times,
    // marked 1, 3 and 5; without the digit each of those entries would count at least 3 and fail.
    QStringList Once;    // alternatives, list patterns, digit-marked sentences
    // Both brackets belong to the entry: "<TörzsTőke>" does not match inside
    // "<TörzsTőkeKészpénz>", nor "<Név>" inside "<CégNév>". Without them the longer tag would hide
    // the absence of the shorter one. A double-bracketed tag does satisfy a single-bracket entry,
    // as "<X>" is part of "<<X>>".
    QStringList Present; // tags filled wherever they stand
};

// The shared chapters of every full template.
const QStringList CommonOnce = {
    u"\\tab <<TársaságIdegenÉsRövidNevei>>\\par"_qs,
    u"a) \\i0 egyben a központi ügyintézés helye is."_qs,
    u"b) \\i0 nem azonos a központi ügyintézés helyével:"_qs,
    u"<<TársaságTelephelyei>>\\par"_qs,
    u"<<TársaságFiókTelepei>>\\par"_qs,
    u"<<EgyébTevékenységiKörök>>\\par"_qs,
    u"a) \\i0 határozatlan"_qs,
    u"b) \\i0 határozott, <MűködésIdőtartama>-ig"_qs,
    u"\\tab <<ÖnállóCégjegyzésreJogosultak>>\\par"_qs,
    u"\\i\\tab\\i0 <<EgyüttesCégjegyzésiJoggalRendelkezők>>\\par"_qs,
    u"a) \\i0 sor kerülhet."_qs,
    u"b) \\i0 nem kerülhet sor."_qs,
    u"\\tab <<Cégvezetők>>\\par"_qs,
    u"a)\\~ \\i0 a Cégközlönyben"_qs,
};
// The limited companies: supervisory board and dividend advance.
const QStringList KftOnce = {
    u"a) \\i0 sor kerül."_qs,
    u"b) \\i0 nem kerül sor."_qs,
    u"\\tab <<FelügyelőBizottságTagjai>>\\par"_qs,
    u"jogosult / nem jogosult osztalékelőleg fizetéséről határozni."_qs,
};
// Added to the Present list of the four full deeds: 09_KFT, 09_EGYSZ_KFT, 06_BT and 10_ZRT. A tag
// dropped from one of them has to move from here into the rows that still carry it.
// "<MűködésIdőtartama>" is also part of a CommonOnce pattern; that pattern demands one place with
// its exact surroundings, while this entry lets the tag stand elsewhere too.
const QStringList CommonPresent = {
    u"<TársaságCégneve>"_qs, u"<TársaságRövidCégneve>"_qs, u"<TársaságSzékhelye>"_qs,
    u"<TársaságKözpontiÜgyintézésHelye>"_qs, u"<Főtevékenység>"_qs, u"<MűködésIdőtartama>"_qs,
    u"<KönyvvizsgálóNeve>"_qs, u"<KönyvvizsgálóLakcíme>"_qs, u"<KönyvvizsgálóNyilvántartásiSzáma>"_qs,
    u"<KönyvvizsgálóCégNeve>"_qs, u"<KönyvvizsgálóCégjegyzékSzáma>"_qs, u"<KönyvvizsgálóSzékhelye>"_qs,
    u"<KönyvvizsgálóFelelősSzemélyNeve>"_qs, u"<KönyvvizsgálóFelelősSzemélyNyilvántartásiSzáma>"_qs,
    u"<KönyvvizsgálóFelelősSzemélyLakcíme>"_qs, u"<HelyettesKönyvvizsgálóNeve>"_qs,
    u"<HelyettesKönyvvizsgálóLakcíme>"_qs, u"<HelyettesKönyvvizsgálóMegbízásKezdete>"_qs,
    u"<HelyettesKönyvvizsgálóMegbízásLejárata>"_qs, u"<Kelt>"_qs, u"<JogiKépviselőNeve>"_qs,
    u"<JogiKépviselőKASZ>"_qs,
};
// Tags that nine of the fragments carry as a set. 10_ZRT_IGAZGATOSAG_TAGJAI_SZM_RTFEXPORT has its
// own list with just <Név> and <Lakcím>; using this block there would demand five more tags.
const QStringList PersonBlock = {
    u"<Név>"_qs, u"<Lakcím>"_qs, u"<CégNév>"_qs, u"<Cégjegyzékszám>"_qs, u"<Székhely>"_qs,
    u"<KépviseletreJogosultNeve>"_qs, u"<KépviseletreJogosultLakcím>"_qs,
};
// Here a) is the fixed term and b) the open-ended one, the reverse of the pair in CommonOnce,
// where a) is "határozatlan" and b) "határozott". Letter and wording therefore have to be matched
// as one string; the letter alone would confirm the wrong alternative. The board row of 10_ZRT
// spells out its own pair, as its a) is checked with the comma that follows it.
const QStringList Mandate = {u"a) \\i0 határozott időre"_qs, u"b) \\i0 határozatlan időre"_qs};
// Kept apart from Mandate because the two go to different lists: the alternatives must be unique,
// while a date tag may be repeated inside a fragment. The board row of 10_ZRT takes these tags
// without Mandate, and 06_BT_KORLATOZAS_NELKULI_TAGOK_SZM_RTFEXPORT lists the start tag alone.
const QStringList MandateTags = {u"<JogviszonyKezdete>"_qs, u"<JogviszonyVége>"_qs};

// The lists above are built at run time in the order they stand in this file, so they must stay
// ahead of this table; moved below it, they would not be constructed yet when the sums here are
// formed. Texts are compared character by character, blanks included: the sentence of
// 09_KFT_UGYVEZETO has two blanks before its slash, that of 09_EGYSZ_KFT_UGYVEZETO has one. An
// empty Once, as in 06_BT_TAGOK_NYERESEGE_VESZTESEGE, just skips the strict loop.
const TTemplateCase Cases[] = {
    {"09_KFT_SZM_RTFEXPORT",
     CommonOnce + KftOnce + QStringList{
         u"A KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG SZERZŐDÉSMINTÁJA"_qs, u"Társasági szerződés"_qs,
         u"Alulírott tagok, szerződésminta alkalmazásával"_qs,
         u"<<TársaságTagjai>>\\par"_qs, u"<<TagokTörzsbetétje>>\\par"_qs,
         u"a) \\i0 pótbefizetést előírhat."_qs, u"b) \\i0 pótbefizetést nem írhat elő."_qs,
         u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó taggyűlésen"_qs,
         u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés gyakorisága)."_qs,
         u"a) \\i0 a tagok törzsbetétjéhez igazodik."_qs, u"b) \\i0 a tagok törzsbetétjétől eltér."_qs,
         u"\\tab <<FixÜzletrészek>>\\par"_qs, u"\\tab <<Üzletrészek>>\\par"_qs,
         u"a)\\~ \\i0 jogosultság a fenti sorrendben illeti meg."_qs, u"b)\\~ \\i0 jogosultság nem illeti meg."_qs,
         u"a)\\~ \\i0 a taggyűlés (a társaság) beleegyezése szükséges."_qs,
         u"b)\\~ \\i0 a taggyűlés (a társaság) beleegyezése nem szükséges."_qs,
         u"a)\\~ \\i0 az üzletrész átruházható."_qs, u"b)\\~ \\i0 az üzletrész nem ruházható át."_qs,
         u"a) \\i0 a törzsbetétek arányában oszlik meg."_qs, u"b) \\i0 az alábbi arányban oszlik meg:"_qs,
         u"\\tab <<NyereségFelosztása>>\\par"_qs,
         u"a) \\i0 az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a tagsági jogai gyakorlására jogosult."_qs,
         u"b) \\i0 a tárgyév <NyereségFelosztásaHónap> hónap <NyereségFelosztásaNap> napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt."_qs,
         u"a) \\i0 taggyűlés tartásával"_qs, u"b) \\i0írásbeli döntéshozatallal is"_qs,
         u"a) \\i0 legalább egyszer"_qs, u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"_qs,
         u"a) \\i0 székhelyére vagy telephelyére."_qs, u"b) \\i0 <TaggyűlésCím> címre."_qs,
         u"\\tab <<TársaságTaggyűlése>>\\par"_qs,
         u"a) \\i0 a taggyűlés napjára is összehívható."_qs,
         u"b) \\i0 az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze."_qs,
         u"c) \\i0 az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze."_qs,
         u"\\super\\tab\\nosupersub <<Ügyvezetők>>\\~\\par"_qs,
         u"a) \\i0 biztosíthat."_qs, u"b) \\i0 nem biztosíthat."_qs,
         u"A társaságnál nem ügydöntő felügyelőbizottság működik."_qs,
         u"b)\\~ \\i0 a társaság honlapján\\super"_qs, u"\\tab <<TagokAláírása>>\\par"_qs,
         u"A törzsbetétek teljesítésének megtörténtét az ügyvezető köteles a cégbírósághoz bejelenteni."_qs,
         u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"18. Egyéb rendelkezések"_qs},
     CommonPresent + QStringList{
         u"<TörzsTőke>"_qs, u"<TörzsTőkeSzövegesen>"_qs, u"<TörzsTőkeKészpénz>"_qs,
         u"<TörzsTőkeKészpénzSzövegesen>"_qs, u"<TörzsTőkeNempénzbeli>"_qs, u"<TörzsTőkeNempénzbeliSzövegesen>"_qs,
         u"<TörzsTőkeNempénzbeliSzázalék>"_qs, u"<PótbefizetésLegmagasabbÖsszege>"_qs}},
    {"09_EGYSZ_KFT_SZM_RTFEXPORT",
     CommonOnce + KftOnce + QStringList{
         u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_qs, u"Alapító okirat"_qs,
         u"Alulírott alapító, szerződésminta alkalmazásával"_qs,
         u"befizetés a társaság pénzforgalmi számlájára / a társaság házipénztárába."_qs,
         u"\\tab <<TörzsbetétNemPénzbeliMegnevezéseÉsÉrtéke>>\\par"_qs,
         u"A pótbefizetés esetén annak feltételeit az egyedüli tag a határozatában állapítja meg."_qs,
         u"\\tab <<Ügyvezetők>>\\par"_qs, u"b)\\~ \\i0 a társaság honlapján"_qs, u"<AlapítóAláírása>"_qs},
     CommonPresent + QStringList{
         u"<TársaságAlapítójánakNeve>"_qs, u"<TársaságAlapítójánakLakcíme>"_qs, u"<AlapítóCégCégnév>"_qs,
         u"<AlapítóCégCégjegyzékSzám>"_qs, u"<AlapítóCégSzékhely>"_qs, u"<KépviseletreJogosultNeve>"_qs,
         u"<KépviseletreJogosultLakcím>"_qs, u"<TörzsTőke>"_qs, u"<TörzsTőkeNempénzbeli>"_qs,
         u"<TörzsbetétesNeve>"_qs, u"<TörzsbetétÖsszege>"_qs, u"<TörzsbetétÖsszetételeKészpénz>"_qs,
         u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_qs, u"<PénzbetétRendelkezésreBocsátásIdeje>"_qs}},
    {"CEGJEGYZES_EGYUTTES_SZM_RTFEXPORT", {u"<S>)"_qs},
     {u"<EgyüttesCégjegyzésiJoggalRendelkező1>"_qs, u"<EgyüttesCégjegyzésiJoggalRendelkező2>"_qs}},
    {"09_KFT_TAG_SZM_RTFEXPORT", {u"2.<S>.\\tab Név: <Név>\\par"_qs}, PersonBlock},
    {"09_KFT_TAGOK_TORZSBETETJE_SZM_RTFEXPORT",
     {u"6.<S>.\\tab Név (Cégnév): <Név>\\par"_qs,
      u"a szolgáltatás módja: befizetés a társaság pénzforgalmi számlájára/ a társaság házipénztárába."_qs,
      u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_qs,
      u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_qs},
     {u"<Összeg>"_qs, u"<KészpénzÖsszeg>"_qs, u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_qs,
      u"<PénzbetétRendelkezésreBocsátásIdeje>"_qs}},
    {"09_KFT_UZLETRESZ_SZM_RTFEXPORT", {u"<<ÜzletrészTulajdonosok>>\\par"_qs},
     {u"<S>"_qs, u"<Százalék>"_qs, u"<KözösKépviselő>"_qs, u"<KözösKépviselőLakcím>"_qs}},
    {"09_KFT_UGYVEZETO_SZM_RTFEXPORT",
     Mandate + QStringList{u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / munkaviszonyban  látja el."_qs},
     PersonBlock + MandateTags},
    {"09_KFT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT", Mandate, PersonBlock + MandateTags},
    {"09_EGYSZ_KFT_UGYVEZETO_SZM_RTFEXPORT",
     Mandate + QStringList{u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban  látja el."_qs},
     PersonBlock + MandateTags},
    {"06_BT_SZM_RTFEXPORT",
     CommonOnce + QStringList{
         u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA"_qs, u"Társasági szerződés"_qs,
         u"Alulírott tagok, szerződésminta alkalmazásával"_qs,
         u"<<TársaságBeltagjai>>\\par"_qs, u"<<TársaságKültagjai>>\\par"_qs,
         u"\\tab <<VagyonNempénzbeliHozzájárulások>>\\par"_qs, u"<<TagokVagyonihozzájárulása>>\\par"_qs,
         u"a) \\i0 pótbefizetést előírhat."_qs, u"b) \\i0 pótbefizetést nem írhat elő."_qs,
         u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó tagok gyűlésén"_qs,
         u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés gyakorisága)."_qs,
         u"a)\\~ \\i0 a vagyoni hozzájárulásuk arányában oszlik meg."_qs,
         u"b)\\~ az \\i0 alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből egyik tagot sem lehet kizárni:"_qs,
         u"\\tab <<TagokNyereségeVesztesége>>\\par"_qs,
         u"a) \\i0 legalább egyszer"_qs, u"b) \\i0 <TaggyűlésGyakoriságHónap>  hónapi gyakorisággal"_qs,
         u"a) \\i0 székhelyére vagy telephelyére."_qs, u"b) \\i0 <TaggyűlésCím> címre."_qs,
         u"a) több mint felét képviselő szavazásra jogosult tag"_qs,
         u"b) <SzavazásraJogosultSzázalék> %-át képviselő szavazásra jogosult tag"_qs,
         u"a) \\i0 minden tagnak azonos mértékű szavazata van."_qs,
         u"b) \\i0 a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy szavazata van:"_qs,
         u"\\tab <<TagokSzavazatszáma>>\\par"_qs,
         u"a) \\tab\\i0 minden beltag időbeli korlátozás nélkül jogosult."_qs,
         u"b) \\tab az \\i0 alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):"_qs,
         u"c) \\tab\\i0 minden beltag határozott ideig jogosult,"_qs,
         u"d) \\tab\\i0 az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"_qs,
         u"e) \\tab\\i0 az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli korlátozás nélkül jogosult:"_qs,
         u"1A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el."_qs,
         u"3A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el."_qs,
         u"5A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el."_qs,
         u"\\super\\tab\\nosupersub <<KorlátozásNélküliTagok>>\\par"_qs,
         u"\\super\\tab\\nosupersub <<HatározottIdejűTagok>>\\par"_qs,
         u"a)\\~ \\i0 a Cégközlönyben "_qs, u"b)\\~ \\i0 a társaság honlapján\\super "_qs,
         u"\\tab <<TagokAláírása>>\\par"_qs, u"Kelt: \\tab <Kelt> "_qs,
         u"1. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs,
         u"18. Vegyes és záró rendelkezések, nyilatkozatok"_qs},
     CommonPresent + QStringList{
         u"<Vagyon>"_qs, u"<VagyonSzövegesen>"_qs, u"<VagyonKészpénz>"_qs, u"<VagyonKészpénzSzövegesen>"_qs,
         u"<VagyonNempénzbeli>"_qs, u"<VagyonNempénzbeliSzövegesen>"_qs, u"<PótbefizetésLegmagasabbÖsszege>"_qs,
         u"<SzavazásraJogosultSzázalék>"_qs, u"<ÜzletvezetésJogviszonyKezdete>"_qs,
         u"<BeltagHatározottIdejűJogosultságKezdete>"_qs, u"<BeltagHatározottIdejűJogosultságVége>"_qs,
         u"<KorlátozásNélküliTagNeve>"_qs, u"<JogiSzemélyTagÁltalKijelöltNeve>"_qs,
         u"<JogiSzemélyTagÁltalKijelöltLakcíme>"_qs, u"<JogiSzemélyTagÁltalKijelöltJogviszonyKezdete>"_qs}},
    {"06_BT_BELTAG_SZM_RTFEXPORT", {u"2.<S>.\\tab Név: <Név>\\par"_qs}, PersonBlock},
    {"06_BT_KULTAG_SZM_RTFEXPORT", {u"3.<S>.\\tab Név: <Név>\\par"_qs}, PersonBlock},
    {"06_BT_TAGOK_VAGYONI_HOZZAJARULASA_SZM_RTFEXPORT",
     {u"8.<S>."_qs, u"a társaság pénzforgalmi számlájára / a társaság házipénztárába"_qs, u"<NemPénzbeliNév>"_qs},
     {u"<Név>"_qs, u"<Összeg>"_qs, u"<Összetétel>"_qs, u"<RendelkezésreBocsátásIdeje>"_qs, u"<NemPénzbeliÉrték>"_qs,
      u"<NPRendelkezésreBocsátásIdeje>"_qs}},
    {"06_BT_TAGOK_NYERESEGE_VESZTESEGE_SZM_RTFEXPORT", {},
     {u"<Név>"_qs, u"<NyereségMegosztásánakAránya>"_qs, u"<VeszteségViselésénekAránya>"_qs}},
    {"06_BT_KORLATOZAS_NELKULI_TAGOK_SZM_RTFEXPORT",
     {u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el."_qs},
     {u"<Név>"_qs, u"<TermészetesSzemélyNeve>"_qs, u"<Lakcím>"_qs, u"<JogviszonyKezdete>"_qs}},
    {"06_BT_HATAROZOTT_IDEJU_TAGOK_SZM_RTFEXPORT",
     {u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban / munkaviszonyban látja el."_qs},
     {u"<Név>"_qs, u"<TermészetesSzemélyNeve>"_qs, u"<Lakcím>"_qs, u"<JogviszonyKezdete>"_qs, u"<JogviszonyVége>"_qs}},
    {"10_ZRT_SZM_RTFEXPORT",
     CommonOnce + KftOnce + QStringList{
         u"A ZÁRTKÖRŰEN MŰKÖDŐ RÉSZVÉNYTÁRSASÁG ALAPSZABÁLYMINTÁJA"_qs, u"Alapszabály"_qs,
         u"Alulírott részvényesek, szerződésminta alkalmazásával,"_qs,
         u"<<TársaságTagjai>>\\par"_qs, u"<<TagokTörzsbetétje>>\\par"_qs, u"6.<S>.\\tab Amennyiben a részvényesek"_qs,
         u"(1i) \\i0 névértékének."_qs, u"(1ii) \\i0 kibocsátási értékének."_qs,
         u"(2i) \\i0 névértékének."_qs, u"(2ii) \\i0 kibocsátási értékének."_qs,
         u"a) \\i0 jelen alapszabály melléklete, és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát"_qs,
         u"b) \\i0 készítésére nem kerül sor."_qs,
         u"a) \\i0 nyomdai úton történik."_qs, u"b) \\i0 dematerializált módon történik."_qs,
         u"a) \\i0 megegyezik a részvények névértékével."_qs,
         u"b) \\i0 <RészvényKibocsátásiÉrtéke> Ft, azaz <RészvényKibocsátásiÉrtékeSzöveges> \\~forint."_qs,
         u"a) \\i0 pótbefizetést előírhat."_qs, u"b) \\i0 pótbefizetést nem írhat elő."_qs,
         u"a) \\i0üzleti évenként egy alkalommal, a számviteli törvény szerinti éves beszámolót jóváhagyó közgyűlésen"_qs,
         u"b) \\i0üzleti évenként <PótbefizetésGyakorisága> alkalommal írható elő (pótbefizetés gyakorisága)."_qs,
         u"a)\\~ \\i0 a részvénytársaság beleegyezésére nincs szükség."_qs,
         u"b)\\~ \\i0 a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) 3:220 §-ában meghatározott módon."_qs,
         u"a) \\i0 legalább egyszer"_qs, u"b) \\i0 <KözgyűlésGyakoriságHónap> \\~hónapi gyakorisággal"_qs,
         u"a) \\i0 székhelyére vagy telephelyére."_qs, u"b) \\i0 <KözgyűlésCím>\\~címre."_qs,
         u"A közgyűlést a vezérigazgató/igazgatóság hívja össze."_qs,
         u"a)\\~ \\i0 postai úton"_qs, u"b)\\~ \\i0 elektronikus úton"_qs,
         u"a)\\~ \\i0 ülés tartásával"_qs, u"b)\\~ \\i0írásbeli döntéshozatallal is"_qs,
         u"a) \\i0 a közgyűlés napjára is összehívható."_qs,
         u"b) \\i0 az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze."_qs,
         u"c) \\i0 az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze."_qs,
         u"a)\\~ \\i0 igazgatóság működik és a társaságot az igazgatóság tagjai képviselik."_qs,
         u"b)\\~ \\i0 igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezérigazgató gyakorolja, és a vezérigazgató képviseli a társaságot."_qs,
         u"<<IgazgatóságTagjai>>\\par"_qs, u"<Vezérigazgató>\\par"_qs,
         u"a) \\i0 működik."_qs, u"b) \\i0 nem működik."_qs,
         u"b)\\~ \\i0 társaság honlapján"_qs, u"<<RészvényesekAláírása>>\\par"_qs,
         u"1. A társaság neve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"17. Egyéb rendelkezések"_qs},
     CommonPresent + QStringList{
         u"<AlapTőke>"_qs, u"<AlapTőkeSzöveges>"_qs, u"<AlapTőkeKészpénz>"_qs, u"<AlapTőkeKészpénzSzöveges>"_qs,
         u"<AlapTőkeKészpénzSzázalék>"_qs, u"<AlapTőkeKészpénzBefizetett>"_qs, u"<AlapTőkeKészpénzBefizetettSzázalék>"_qs,
         u"<AlapTőkeNemPénzbeli>"_qs, u"<AlapTőkeNemPénzbeliSzöveges>"_qs, u"<AlapTőkeNemPénzbeliSzázalék>"_qs,
         u"<RendelkezésreBocsátottÖsszeg>"_qs, u"<RendelkezésreBocsátottÖsszegSzázalék>"_qs,
         u"<NemPénzbeliHozzájárulástÉrtékelőNeve>"_qs, u"<NemPénzbeliHozzájárulástÉrtékelőCíme>"_qs,
         u"<NemPénzbeliHozzájárulástÉrtékelőCég>"_qs, u"<NemPénzbeliHozzájárulástÉrtékelőCégjegyzékszáma>"_qs,
         u"<NemPénzbeliHozzájárulástÉrtékelőSzékhelye>"_qs, u"<TörzsRészvényDarab>"_qs, u"<TörzsRészvényNévérték>"_qs,
         u"<AlapTőkeKészpénzBefizetésiHatáridő>"_qs, u"<PótbefizetésLegmagasabbÖsszege>"_qs,
         u"<TársaságiBeleegyezésMegtagadásánakOkai>"_qs}},
    {"10_ZRT_RESZVENYES_SZM_RTFEXPORT", {u"2.<S>.\\tab Név: <Név>\\par"_qs}, PersonBlock},
    {"10_ZRT_TAGOK_TORZSBETETJE_SZM_RTFEXPORT",
     {u"6.<S>."_qs, u"\\tab <<NemPénzbeliHozzájárulások>>\\par"_qs,
      u"alapításkor/cégbejegyzést követően <NemPénzbeliRendelkezésreBocsátásIdeje>-ig"_qs},
     PersonBlock + QStringList{u"<VagyoniHozzájárulásÖsszeg>"_qs, u"<VagyoniHozzájárulásKészpénz>"_qs,
                               u"<CégbejegyzésigSzolgáltatandóÖsszeg>"_qs, u"<RészvényekSzámaPénzbeliHozzájárulásUtán>"_qs,
                               u"<RészvényekSzámaNemPénzbeliHozzájárulásUtán>"_qs, u"<RészvényekSzámaÖsszesen>"_qs}},
    {"10_ZRT_IGAZGATOSAG_TAGJAI_SZM_RTFEXPORT",
     {u"a) \\i0 határozott időre,"_qs, u"b) \\i0 határozatlan időre"_qs,
      u"A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban  / munkaviszonyban  látja el."_qs},
     QStringList{u"<Név>"_qs, u"<Lakcím>"_qs} + MandateTags},
    {"10_ZRT_FELUGYELOBIZOTTSAG_SZM_RTFEXPORT", Mandate, PersonBlock + MandateTags},
};

} // namespace

// Loads each row's template by name and counts the row's texts in it. The expected texts are
// readable Hungarian while the template is 7-bit, so each goes through DeedRtf and the result is
// what is searched for. The checks are EXPECT, not ASSERT, so a run goes on after a miss and lists
// the gaps of all rows together. A new tag or alternative in the deed code needs its own entry in
// Cases, since nothing here derives the lists from that code.
TEST(ContractDeedTemplates, CarryEveryTagPatternAndAlternative)
{
    for (const TTemplateCase &c : Cases) {
        // Puts the template's name on failures in this pass. The messages below carry just the
        // text, and texts such as "<Név>" are shared by several rows.
        SCOPED_TRACE(c.Name);
        // An empty template would still be noticed: the 7-bit check holds for an empty string, but
        // each row names at least one text, whose count would then be 0.
        const QString rtf = LoadRtfTemplate(QString::fromLatin1(c.Name));
        // RTF is a 7-bit format that writes other characters as escapes. An "á" stored raw is 225,
        // above the limit of 127, and the searches below would not find the word around it, so a
        // template saved in the wrong encoding is named here as the cause.
        EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](QChar ch) { return ch.unicode() < 0x80; }));
        // A count of 0 means the wording is gone or spelled differently; 2 or more means the text
        // no longer points to a single place. Formatting codes are part of the pattern, so an \i0
        // moved by one word also gives 0. The message prints the readable text, not the form that
        // was searched for.
        for (const QString &text : c.Once)
            EXPECT_EQ(rtf.count(DeedRtf(text)), 1) << text.toStdString();
        // A lower bound is enough, because a tag is filled wherever it stands: a name used in the
        // opening and again at the signatures is right with a count of 2.
        for (const QString &text : c.Present)
            EXPECT_GE(rtf.count(DeedRtf(text)), 1) << text.toStdString();
    }
}

// Checks the full deeds for the frame a version stamp relies on: one bare generator tag at a known
// place and a single document around it. The names come from ContractDeedTemplateName rather than
// from Cases, so the test also shows that each form leads to a template that can be loaded. The
// fragments in Cases are not covered here.
TEST(ContractDeedTemplates, FullTemplatesAreStampableDocuments)
{
    // A form put in this list must have a deed template, as the name is dereferenced at once.
    for (TvkSZMType form : {vkSZMKft, vkSZM1szKft, vkSZMBt, vkSZMZrt}) {
        const QString name = *ContractDeedTemplateName(form);
        SCOPED_TRACE(name.toStdString());
        const QString rtf = LoadRtfTemplate(name);
        // section() counts from 0, so 1, 1 selects the second line. If the lines did not end in CR
        // LF there would be no second section, the result would be empty and the check would fail,
        // which ties down the line ends of the first lines too.
        EXPECT_TRUE(rtf.section(u"\r\n"_qs, 1, 1).startsWith(RtfBareGeneratorTag));
        EXPECT_EQ(rtf.count(RtfBareGeneratorTag), 1);
        // An edit by hand easily loses or adds a brace, which the two checks above would not
        // notice.
        EXPECT_TRUE(isOneBalancedRtfDocument(rtf));
    }
}
