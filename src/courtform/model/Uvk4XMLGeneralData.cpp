/*
 * Builds the numbered rovats of a registration or change request from constant tables, then tracks
 * pairs of rovats that conflict when both are filled. The base constructor makes the rovats common
 * to both request kinds; the constructor of the request kind then adds its own, finding their
 * neighbours by number. The company-form group instead filters a single table by company form and
 * request kind. Rows of either group go through MakeFromDef, which calls the row's factory with a
 * running element position, so the order of rows matters. Later, InvalidateState recomputes the
 * conflicts and keeps them as flags in the document state, and a flag that flips makes the filled
 * entries of its rovat validate again.
 */
#include "courtform/model/Uvk4XMLGeneralData.h"

#include "courtform/model/Uvk4CourtFormDocState.h"

#include "framework/model/UDocUtils.h"

#include <algorithm>

namespace Uvk4XMLGenerator {

namespace {

using B = TÁltalánosAdatokBase;
using Reg = TÁltalánosAdatokBejegyzés;
using Chg = TÁltalánosAdatokVáltozás;
using F = TCégformátólFüggőAdatok;

// --- the general data: every rovat, in schema order ----------------------------

// An entry of rovat 45, announced to the enclosing registration request.
TAlrovat *NewAlrovat_45(TRovat *ParentRovat, int &Position)
{
    // The entry is complete before anyone hears of it, so a listener may use its fields at once.
    TAlrovat_45 *entry = TAlrovat::Create<TAlrovat_45>(ParentRovat, Position);
    // The search starts above the rovat itself and climbs to the root. IRovat45Listener is not
    // related to the handler classes, so only the run-time type of an ancestor can tell whether it
    // listens, hence the dynamic_cast. With no listener on the way up, the entry is still made and
    // returned, just not announced.
    for (IvkXMLHandlerComponent *h = ParentRovat->ParentNode(); h; h = h->ParentNode())
        if (auto *listener = dynamic_cast<IRovat45Listener *>(h)) {
            // Only the nearest listener is told; the loop ends here, so a second one further up
            // would not be called for the same entry.
            listener->Rovat45EntryAdded(entry);
            break;
        }
    return entry;
}

// Rows without an After are placed at the running position, so here the row order is the element
// order. Rovat 63 has to stay the last row, because the constructors of both request kinds take
// its index as the end of the shared part. Rovats 8, 18 and 63 are also anchors named by the two
// tables below. A row that leaves out Presence and Make gets Both and a plain TRovat. Presence has
// no effect in these general tables, since BuildRovatok does not call RovatExists.
const TGeneralRovatDef<B> CÁltalánosRovatok[] = {
    {{u"2", u"A cég elnevezése", u"Cégnév", TRovatMandatory::InRegistration,
      AlrovatClassOf<TAlrovat_02>},
     nullptr, &StoreInto<&B::Rovat_02>},
    {{u"3", u"A cég rövidített elnevezése", u"CégRövidNeve", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_03>},
     nullptr, &StoreInto<&B::Rovat_03>},
    {{u"4",
      u"A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i)",
      u"CégIdegenNeve", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_04>},
     nullptr, &StoreInto<&B::Rovat_04>},
    {{u"5", u"A cég székhelye", u"CégSzékhelye", TRovatMandatory::InRegistration,
      AlrovatClassOf<TAlrovat_05>},
     nullptr, &StoreInto<&B::Rovat_05>},
    {{u"6", u"A cég telephelye(i)", u"CégTelephelye", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_06>},
     nullptr, &StoreInto<&B::Rovat_06>},
    {{u"7", u"A cég fióktelepe(i)", u"CégFióktelepe", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_07>},
     nullptr, &StoreInto<&B::Rovat_07>},
    {{u"8", u"A létesítő okirat kelte", u"AlapítóOkiratKelte", TRovatMandatory::InRegistration,
      AlrovatClassOf<TAlrovat_08>},
     nullptr, &StoreInto<&B::Rovat_08>},
    {{u"10",
      u"A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának napja",
      u"MűködésBefejezése", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_10>},
     nullptr, &StoreInto<&B::Rovat_10>},
    {{u"11", u"A cég jegyzett tőkéje", u"JegyzettTőke", TRovatMandatory::InRegistration,
      AlrovatClassOf<TAlrovat_11>},
     nullptr, &StoreInto<&B::Rovat_11>},
    {{u"13", u"A képviseletre jogosult(ak) adatai", u"KépviseletreJogosultak", TRovatMandatory::InRegistration,
      AlrovatClassOf<TAlrovat_13>},
     nullptr, &StoreInto<&B::Rovat_13>},
    {{u"14", u"A könyvvizsgáló(k) adatai", u"Könyvvizsgálók", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_14>},
     nullptr, &StoreInto<&B::Rovat_14>},
    {{u"15", u"A felügyelőbizottsági tagok adatai", u"FelügyelőbizottságiTagok", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_15>},
     nullptr, &StoreInto<&B::Rovat_15>},
    {{u"16", u"Átalakulás folytán létrejött cég esetében a jogelőd cég(ek) adatai", u"Jogelőd", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_16>},
     nullptr, &StoreInto<&B::Rovat_16>},
    {{u"18", u"Annak a kamarának a megnevezése, melynek a cég tagja", u"KamaraiTagság", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_18>},
     nullptr, &StoreInto<&B::Rovat_18>},
    {{u"45", u"A cég elektronikus elérhetősége", u"ElektronikusElérhetőség", TRovatMandatory::InRegistration,
      &NewAlrovat_45},
     nullptr, &StoreInto<&B::Rovat_45>},
    {{u"46", u"Az elismert vállalatcsoportban való tagság adatai", u"VállalatcsoportiTagság", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_46>},
     nullptr, &StoreInto<&B::Rovat_46>},
    {{u"47", u"Az elismert vállalatcsoporthoz tartozó többi cég adatai", u"VállalatcsoportCégei", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_47>},
     nullptr, &StoreInto<&B::Rovat_47>},
    {{u"48", u"A közhasznú jogállás adatai", u"KözhasznúságiFokozat", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_48>},
     nullptr, &StoreInto<&B::Rovat_48>},
    {{u"50", u"A cég központi ügyintézésének helye", u"KözpontiÜgyintézésHelye", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_50>},
     nullptr, &StoreInto<&B::Rovat_50>},
    {{u"51",
      u"Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok",
      u"ÖsszevontBeszámolóAdatai", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_51>},
     nullptr, &StoreInto<&B::Rovat_51>},
    {{u"52",
      u"Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai",
      u"ÖsszevontBeszámolóCégei", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_52>},
     nullptr, &StoreInto<&B::Rovat_52>},
    {{u"53", u"A cég üzleti évének mérlegfordulónapja", u"Mérlegfordulónap", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_53>},
     nullptr, &StoreInto<&B::Rovat_53>},
    {{u"54",
      u"Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló",
      u"TulajdonosiJoggyakorló", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_54>},
     nullptr, &StoreInto<&B::Rovat_54>},
    {{u"56",
      u"A cégiratok fordítása az Európai Unió melyik hivatalos nyelvén szerepel a cégnyilvántartásban",
      u"CégiratokFordítása", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_56>},
     nullptr, &StoreInto<&B::Rovat_56>},
    {{u"63",
      u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a jogelőd "
      u"tőkeegyesítő társaság(ok) adatai",
      u"TőkeegyesítőJogelőd", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_63>},
     nullptr, &StoreInto<&B::Rovat_63>},
};

// Rovat 1 opens a registration's general data; rovat 9 follows rovat 8.
const TGeneralRovatDef<Reg> CBejegyzésRovatok[] = {
    {{u"1", u"A választott cégforma", u"Cégforma", TRovatMandatory::Always, nullptr, TRovatPresence::Both,
      &MakeRovat<TRovat_01>},
     nullptr, &StoreInto<&Reg::Rovat_01>},
    {{u"9", u"A cég tevékenysége", u"CégTevékenységiKöre", TRovatMandatory::No, AlrovatClassOf<TAlrovat_09>,
      TRovatPresence::Both, &MakeRovat<TRovat_09>},
     u"8", &StoreInto<&Reg::Rovat_09>},
};

// The ends of a company: successors, dissolution and winding-up.
const TGeneralRovatDef<Chg> CVáltozásRovatok[] = {
    {{u"22", u"Átalakulás folytán megszűnt cég esetében a jogutód cég(ek) adatai", u"Jogutód", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_22>},
     u"18", &StoreInto<&Chg::Rovat_22>},
    {{u"25", u"A jogutód nélküli megszűnés elhatározásának időpontja", u"JogutódNélküliMegszűnés",
      TRovatMandatory::No, AlrovatClassOf<TAlrovat_25>},
     u"22", &StoreInto<&Chg::Rovat_25>},
    {{u"26", u"A végelszámolás kezdete és befejezése", u"Végelszámolás", TRovatMandatory::No,
      AlrovatClassOf<TAlrovat_26>},
     u"25", &StoreInto<&Chg::Rovat_26>},
    {{u"64",
      u"Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, szétválása esetében a jogutód "
      u"tőkeegyesítő társaság(ok) adatai",
      u"TőkeegyesítőJogutód", TRovatMandatory::No, AlrovatClassOf<TAlrovat_64>},
     u"63", &StoreInto<&Chg::Rovat_64>},
};

// --- the company-form data: the rovats of every company form, in creation order --
// FirmTypeID 0, 2, 12, 13 and 14 have none. "Részvényátruházás" (8) and
// "RészvényÁtruházás" (19) differ in one letter's case, as the schema has them.

const TCégformaRovatDef CCégformaRovatok[] = {
    {1, {u"1(01)", u"A vállalat típusa",
         u"VállalatTípusa", TRovatMandatory::No, AlrovatClassOf<TAlrovat_01_01>, TRovatPresence::ChangeOnly}},
    {1, {u"2(01)", u"A vállalat irányítási formája",
         u"VállalatIrányításiForma", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_01_02>, TRovatPresence::ChangeOnly}},
    {3, {u"1(03)", u"A tag(ok) adatai",
         u"KözkeresetiTársaságTagjai", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_03_01>, TRovatPresence::Both}, &F::KözkeresetiTársaságTagjai},
    {4, {u"1(06)", u"A beltag(ok) adatai",
         u"BetétiTársaságBeltagja", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_06_01>, TRovatPresence::Both}, &F::BetétiTársaságBeltagja},
    {4, {u"2(06)", u"A kültag(ok) adatai",
         u"BetétiTársaságKültagja", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_06_02>, TRovatPresence::Both}, &F::BetétiTársaságKültagja},
    {5, {u"1(07)", u"A tag(ok) adatai",
         u"EgyesülésTagjai", TRovatMandatory::InRegistration, AlrovatClassOf<TAlrovat_07_01>, TRovatPresence::Both}},
    {6, {u"1(08)", u"A tag(ok) adatai",
         u"KözösVállalatTagjai", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_08_01>, TRovatPresence::ChangeOnly}},
    {7, {u"1(09)", u"A tag(ok) adatai",
         u"KftTagokAdatai", TRovatMandatory::InRegistration, AlrovatClassOf<TAlrovat_09_01>, TRovatPresence::Both}},
    {7, {u"2(09)", u"Az üzletrészen alapított zálogjog adatai",
         u"ÜzletrészenJelzálog", TRovatMandatory::No, AlrovatClassOf<TAlrovat_09_02>, TRovatPresence::Both}},
    {7, {u"3(09)", u"Közös tulajdonú üzletrész esetén a tulajdonosok adatai",
         u"KftKözösTulajdonúÜzletrészTulajdonosai", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_09_03>, TRovatPresence::Both}},
    {7, {u"4(09)", u"Az üzletrészen alapított zálogjog alzálogjogának adatai",
         u"ÜzletrészenAlzálog", TRovatMandatory::No, AlrovatClassOf<TAlrovat_09_04>, TRovatPresence::Both}},
    {8, {u"1(10)", u"A részvényes(ek) adatai",
         u"RészvényesekAdatai", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_01>, TRovatPresence::Both}},
    {8, {u"3(10)", u"A részvény átruházását az alapszabály korlátozza",
         u"Részvényátruházás", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_03>, TRovatPresence::Both}},
    {8, {u"5(10)", u"Névre szóló részvények",
         u"NévreSzólóRészvények", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_05>, TRovatPresence::ChangeOnly}},
    {8, {u"6(10)", u"A kibocsátott átváltoztatható kötvények száma és névértéke",
         u"ÁtváltoztathatóKötvények", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_06>, TRovatPresence::Both}},
    {8, {u"7(10)", u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke",
         u"JegyzésiJogotBiztosítóKötvények", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_10_07>, TRovatPresence::Both}},
    {8, {u"9(10)", u"Az ügyvezetés típusa",
         u"ÜgyvezetésTípusa", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_09>, TRovatPresence::Both}},
    {8, {u"10(10)", u"A részvények száma és névértéke",
         u"RészvényekSzámaNévértéke", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_10>, TRovatPresence::Both}},
    {9, {u"4(10)", u"Bemutatóra szóló részvények",
         u"BemutatóraSzólóRészvények", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_04>, TRovatPresence::Both}},
    {9, {u"5(10)", u"Névre szóló részvények",
         u"NévreSzólóRészvények", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_05>, TRovatPresence::Both}},
    {9, {u"6(10)", u"A kibocsátott átváltoztatható kötvények száma és névértéke",
         u"ÁtváltoztathatóKötvények", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_06>, TRovatPresence::Both}},
    {9, {u"7(10)", u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke",
         u"JegyzésiJogotBiztosítóKötvények", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_10_07>, TRovatPresence::Both}},
    {9, {u"8(10)", u"A részvénytársasági hirdetmények közzétételének módja és helye",
         u"HirdetményekKözzététele", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_10_08>, TRovatPresence::ChangeOnly}},
    {9, {u"9(10)", u"Az ügyvezetés típusa",
         u"ÜgyvezetésTípusa", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_09>, TRovatPresence::Both}},
    {9, {u"10(10)", u"A részvények száma és névértéke",
         u"RészvényekSzámaNévértéke", TRovatMandatory::No, AlrovatClassOf<TAlrovat_10_10>, TRovatPresence::Both}},
    {10, {u"1(11)", u"Az egyéni cég tagjának adatai",
         u"Cégtulajdonos", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_11_01>, TRovatPresence::Both}, &F::Cégtulajdonos},
    {11, {u"1(12)", u"A külföldi vállalkozás adatai",
         u"KülföldiVállalkozásAdatai", TRovatMandatory::No, AlrovatClassOf<TAlrovat_12_01>, TRovatPresence::Both}},
    {11, {u"2(12)", u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság illetve hatóság adatai",
         u"KülföldiVállalkozástNyilvántartóHatóság", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_12_02>, TRovatPresence::Both}},
    {11, {u"3(12)", u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai",
         u"KülföldiVállalkozásKépviselője", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_12_03>, TRovatPresence::Both}},
    {15, {u"1(16)", u"A társulat típusa",
         u"VízgazdálkodásiTársulatTípusa", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_16_01>, TRovatPresence::Both}},
    {15, {u"2(16)", u"Az ellenőrző bizottsági tag(ok) adatai",
         u"VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_16_02>, TRovatPresence::Both}},
    {16, {u"1(17)", u"A külföldi vállalkozás adatai",
         u"KülföldiVállalkozásFióktelepeAdatai", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_17_01>, TRovatPresence::Both}},
    {16, {u"2(17)", u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság illetve hatóság adatai",
         u"KülföldiVállalkozásFióktelepétNyilvántartóHatóság", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_17_02>, TRovatPresence::Both}},
    {16, {u"3(17)", u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai",
         u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_17_03>, TRovatPresence::Both}},
    {17, {u"1(18)", u"A végrehajtói iroda tagjának/tagjainak adatai",
         u"VégrehajtóIrodaTagjai", TRovatMandatory::No, AlrovatClassOf<TAlrovat_18_01>, TRovatPresence::ChangeOnly}},
    {17, {u"2(18)", u"A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai",
         u"VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_18_02>, TRovatPresence::Both}},
    {18, {u"1(19)", u"A tag(ok) adatai",
         u"EuGazdaságiEgyesülésTagjai", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_19_01>, TRovatPresence::Both}},
    {18, {u"2(19)", u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok",
         u"EuGazdaságiEgyesülésElőzőSzékhelyAdatai", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_19_02>, TRovatPresence::RegistrationOnly}},
    {19, {u"1(20)", u"A részvényes(ek) adatai",
         u"EuRtRészvényesekAdatai", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_20_01>, TRovatPresence::Both}},
    {19, {u"3(20)", u"A részvények száma és névértéke",
         u"EuRtRészvény", TRovatMandatory::No, AlrovatClassOf<TAlrovat_20_03>, TRovatPresence::Both}},
    {19, {u"4(20)", u"A kibocsátott átváltoztatható kötvények száma és névértéke",
         u"EuRtÁtváltoztathatóKötvény", TRovatMandatory::No, AlrovatClassOf<TAlrovat_20_04>, TRovatPresence::Both}},
    {19, {u"5(20)", u"A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke",
         u"EuRtJegyzésiKötvény", TRovatMandatory::No, AlrovatClassOf<TAlrovat_20_05>, TRovatPresence::Both}},
    {19, {u"6(20)", u"A részvénytársasági hirdetmények közzétételének módja és helye",
         u"EuRtHirdetményekKözzététele", TRovatMandatory::No, AlrovatClassOf<TAlrovat_20_06>, TRovatPresence::Both}},
    {19, {u"7(20)", u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok",
         u"EuRtElőzőSzékhelySzerintiAdatok", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_20_07>, TRovatPresence::RegistrationOnly}},
    {19, {u"8(20)", u"Az ügyvezetés típusa",
         u"EuRtÜgyvezetésTípusa", TRovatMandatory::No, AlrovatClassOf<TAlrovat_20_08>, TRovatPresence::Both}},
    {19, {u"10(20)", u"A részvény átruházását az alapszabály korlátozza",
         u"RészvényÁtruházás", TRovatMandatory::No, AlrovatClassOf<TAlrovat_20_10>, TRovatPresence::Both}},
    {20, {u"1(21)", u"A közjegyzői iroda tagjainak adatai",
         u"KözjegyzőiIrodaTagjai", TRovatMandatory::InRegistration,
         AlrovatClassOf<TAlrovat_21_01>, TRovatPresence::Both}},
    {21, {u"1(22)", u"A külföldi székhelyű európai gazdasági egyesülés adatai",
         u"KülföldiSzékhelyűEuGazdaságiEgyesülés", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_22_01>, TRovatPresence::Both}},
    {21, {u"2(22)", u"A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai",
         u"KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_22_02>, TRovatPresence::Both}},
    {22, {u"1(23)", u"Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok",
         u"EuSzövSzékhelyÁthelyezés", TRovatMandatory::No,
         AlrovatClassOf<TAlrovat_23_01>, TRovatPresence::RegistrationOnly}},
    {22, {u"2(23)", u"Az ügyvezetés típusa",
         u"EuSzövÜgyvezetésTípusa", TRovatMandatory::No, AlrovatClassOf<TAlrovat_23_02>, TRovatPresence::Both}},
};

// Shared by both groups. Position is passed by reference through to the factory, so the caller's
// counter moves on with each rovat. The mandatory flag is worked out here, once, from the request
// kind: rovat 2 gets true in a registration and false in a change request.
TRovat *MakeFromDef(IvkXMLHandlerComponent *Parent, const TRovatDef &Def, int &Position, TDocumentType Type)
{
    TRovat *rovat = Def.Make(Parent, Str(Def.Element), Position, Def.EntryClass, Str(Def.Number),
                             Str(Def.Caption), RovatMandatory(Def, Type));
    // A mandatory rovat left empty (or continued and left empty) says why it is an error.
    if (rovat->GetMandatoryMessage().isEmpty())
        rovat->SetMandatoryMessage(SRovatMandatory);
    // A message that the rovat's own constructor has set is kept; the general one only fills the
    // gap.
    return rovat;
}

// Invalidates the filled entries of type T of Rovat and reports the rovat changed.
template <class T>
void RevalidateFilledEntries(TRovat *Rovat)
{
    // Empty entries are passed over, as are entries of another class than T. T therefore has to be
    // the entry class named in the rovat's table row, otherwise the cast fails for each entry and
    // none is validated again.
    for (TAlrovat *entry : Rovat->GetAlrovatok())
        if (dynamic_cast<T *>(entry) && entry->Changed())
            entry->InvalidateState();
    // Called once after the loop, and also when no entry matched.
    Rovat->ChildNodeChanged();
}

// Null counts as not filled. The rovat fields start as null and are set one by one while the
// tables are worked through, so a comparison made before both exist yields no conflict.
bool IsFilled(TRovat *Rovat)
{
    return Rovat && Rovat->Changed();
}

// A domestic and a cross-border rovat of the same kind (predecessors 16 and
// 63, successors 22 and 64) conflict when both are filled. Each rovat keeps its
// own flag; a rovat whose flag changed re-validates its filled entries of type
// TFirst or TSecond.
template <class TFirst, class TSecond>
void UpdateConflict(TvkNodeHandler *Handler, TRovat *First, bool TCourtFormDocState::*FirstFlag, TRovat *Second,
                    bool TCourtFormDocState::*SecondFlag)
{
    // The flags belong to the document state, not to the rovats. If no state can be reached from
    // the handler, nothing is compared or validated.
    TCourtFormDocState *state = CourtFormDocStateOf(Handler);
    if (!state)
        return;
    // Example: rovat 16 is filled and 63 is empty, so both is false and matches the flags. Once 63
    // is filled as well, both becomes true, the two flags flip and the filled entries on each side
    // are validated again. When 16 is emptied later, both falls back to false and the entries
    // still filled in 63 get another validation, which they need to drop a conflict error.
    const bool both = IsFilled(First) && IsFilled(Second);
    if (both != state->*FirstFlag) {
        // The flag is written before the entries are invalidated. An entry that reads it while
        // validating sees the new value, and if the invalidation leads back into this function,
        // the comparison above no longer differs, so the branch is not entered twice for one
        // change.
        state->*FirstFlag = both;
        RevalidateFilledEntries<TFirst>(First);
    }
    // Compared separately from the first flag, as the call above may already have brought this one
    // up to date.
    if (both != state->*SecondFlag) {
        state->*SecondFlag = both;
        RevalidateFilledEntries<TSecond>(Second);
    }
}

} // namespace

// Decides whether a company-form row is built at all. For instance 2(19) is RegistrationOnly: it
// is made when Type is dtRegistration and left out for dtChange.
bool RovatExists(const TRovatDef &Def, TDocumentType Type)
{
    switch (Def.Presence) {
    case TRovatPresence::Both:
        return true;
    case TRovatPresence::ChangeOnly:
        return Type == dtChange;
    case TRovatPresence::RegistrationOnly:
        return Type == dtRegistration;
    }
    // Reached only with a value that is none of the enumerators; such a rovat is left out. The
    // switch has no default label, so a compiler that checks enum switches can point out an
    // enumerator added later but not handled here.
    return false;
}

// Looks at Mandatory alone and not at Presence, so the answer is meaningful only for a rovat that
// RovatExists accepts for the same Type.
bool RovatMandatory(const TRovatDef &Def, TDocumentType Type)
{
    switch (Def.Mandatory) {
    case TRovatMandatory::No:
        return false;
    case TRovatMandatory::InRegistration:
        return Type == dtRegistration;
    case TRovatMandatory::Always:
        return true;
    }
    return false;
}

// The span views the whole constant table, which lives as long as the program, so callers may keep
// it and must not free anything. It is not filtered: a caller interested in one request has to
// compare FirmTypeID and ask RovatExists itself, as the TCégformátólFüggőAdatok constructor does.
std::span<const TCégformaRovatDef> CégformaRovatDefs()
{
    return CCégformaRovatok;
}

// ---------------------------------------------------------------------------
// TRovat_09

TRovat_09::TRovat_09(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                     TAlrovatClass AlrovatClass, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
    : TRovat(ParentHandler, NodeName, Position, AlrovatClass, Rovatszám, Leírás, AMandatory)
{
    // Counts the child positions inside this rovat and is unrelated to the Position parameter,
    // which places the rovat in its parent.
    int P = 0;
    // Made directly as a child at position 0 and not through AlrovatClass, which serves the
    // repeated entries. AddToTevékenységiKörList relies on this split and handles Alrovat1 on its
    // own before it goes through GetAlrovatok.
    Alrovat1 = TvkParentedNodeHandler::Create<TAlrovat_09>(this, Str(SAlrovat1), P);
    Alrovat1->Sorszám->MakeConstant(QStringLiteral("1"));
    // The fixed entry is the main activity, whatever a loaded file said.
    Alrovat1->Főtevékenység->GetXMLNode().setText(Str(SIgen));
    // P now stands behind Alrovat1, so the repeated entries are counted from there. Without this
    // they would start at position 0, where the fixed entry sits.
    SetStartingNodeNumber(P);
}

// Appends to whatever List already holds and never clears it, so several rovats can be collected
// into one list. Order is kept: records from earlier calls, then Alrovat1, then the entries in
// their own order.
void TRovat_09::AddToTevékenységiKörList(TTevékenységiKörList &List)
{
    // Both texts are trimmed before the comparison, so entries that differ only in surrounding
    // spaces count as one. An entry with no text is not skipped: it yields a record with two empty
    // strings, added once at most.
    const auto add = [&List](TAlrovat_09 *Entry) {
        TRTevékenységiKör record;
        record.TEÁOR = TrimSpacesAndControls(TextOf(Entry->TEÁOR25));
        record.Megnevezés = TrimSpacesAndControls(TextOf(Entry->TevékenységiKörMegnevezés));
        // Code and name must both be equal, with case significant. Two entries with code "1111"
        // and the names "A" and "B" give two records, while a second "1111" with "A" is dropped.
        const bool known = std::any_of(List.cbegin(), List.cend(), [&record](const TRTevékenységiKör &Item) {
            return Item.TEÁOR == record.TEÁOR && Item.Megnevezés == record.Megnevezés;
        });
        if (!known)
            List.append(record);
    };
    add(Alrovat1);
    // Entries of another class have no activity fields to read and are passed over.
    for (TAlrovat *entry : GetAlrovatok())
        if (auto *activity = dynamic_cast<TAlrovat_09 *>(entry))
            add(activity);
}

// ---------------------------------------------------------------------------
// TÁltalánosAdatokBase and its two kinds

template <class Owner>
void TÁltalánosAdatokBase::BuildRovatok(Owner *Self, std::span<const TGeneralRovatDef<Owner>> Defs, int &Position)
{
    // Precondition for the loop below: a rovat named in After must already be in FRovatok, made by
    // the base table or by an earlier row of the same table, because the result of the lookup is
    // used without a null test.
    const TDocumentType type = DocumentType();
    for (const TGeneralRovatDef<Owner> &def : Defs) {
        qsizetype listIndex = FRovatok.size();
        if (def.After) {
            TRovat *after = RovatByNumber(Str(def.After));
            // The index is read from the element each time, since rovats inserted before it may
            // have shifted it. In a change request 22, 25 and 26 each name the one before. Rovat
            // 18 has list index 13, so they land at 14, 15 and 16, which moves 63 from 24 to 27
            // and puts 64 at 28. If all three named 18, they would end up in reverse order.
            Position = after->IndexOfXMLNode() + 1;
            listIndex = FRovatok.indexOf(after) + 1;
        }
        TRovat *rovat = MakeFromDef(Self, def.Rovat, Position, type);
        // Store casts to the type of the field without a check, so the row's Make has to create
        // that type: the row of Rovat_09 needs MakeRovat<TRovat_09>, as a plain TRovat there would
        // be undefined behaviour.
        def.Store(Self, rovat);
        FRovatok.insert(listIndex, rovat);
    }
}

// Makes only the shared rovats. The fields of a subclass are initialised to null after this
// constructor returns, so anything stored into them from here would be lost; that is why each
// subclass runs its own table in its own constructor.
TÁltalánosAdatokBase::TÁltalánosAdatokBase(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                           int &Position)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position)
{
    int P = 0;
    // The template argument is spelled out because the table is an array, and the compiler cannot
    // deduce Owner through the conversion from array to span.
    BuildRovatok<B>(this, CÁltalánosRovatok, P);
    // Has to follow BuildRovatok, which sets the pointer.
    Rovat_45->SetWarningTovábbításÜresen(true);
}

// Compares the whole text, so "2" does not find rovat 22. While the object is still being built,
// it finds only the rovats made so far, and BuildRovatok depends on the earlier ones being there.
// Callers outside have to expect nil: "22", for example, exists only in a change request.
TRovat *TÁltalánosAdatokBase::RovatByNumber(const QString &Number) const
{
    for (TRovat *rovat : FRovatok)
        if (rovat->Rovatszám && TextOf(rovat->Rovatszám) == Number)
            return rovat;
    return nullptr;
}

// The conflict flags are refreshed first, so that whatever the inherited call sets off already
// works with the current values.
void TÁltalánosAdatokBase::InvalidateState()
{
    UpdatePredecessorConflict();
    TvkParentedNodeHandler::InvalidateState();
}

// The template arguments must match the entry classes given for rovats 16 and 63 in the table, and
// each flag must stand beside its own rovat.
void TÁltalánosAdatokBase::UpdatePredecessorConflict()
{
    UpdateConflict<TAlrovat_16, TAlrovat_63>(this, Rovat_16, &TCourtFormDocState::PredecessorConflict16, Rovat_63,
                                             &TCourtFormDocState::PredecessorConflict63);
}

TÁltalánosAdatokBejegyzés::TÁltalánosAdatokBejegyzés(IvkXMLHandlerComponent *ParentHandler,
                                                     const QString &NodeName, int &Position)
    : TÁltalánosAdatokBase(ParentHandler, NodeName, Position)
{
    // Rovat 1 has no After and is therefore created at position 0, ahead of the shared rovats.
    // Rovat 9 then sets P again from the place of rovat 8.
    int P = 0;
    BuildRovatok<Reg>(this, CBejegyzésRovatok, P);
    // P is no use as the end here, because it was last set from rovat 8, in the middle of the
    // elements. Rovat 63 is the last one in a registration, so the check begins right behind it.
    // The base constructor cannot make this check, as the subclass rovats are not yet placed at
    // that time.
    CheckNoUnexpectedNode(GetXMLNode(), Rovat_63->IndexOfXMLNode() + 1);
}

TÁltalánosAdatokVáltozás::TÁltalánosAdatokVáltozás(IvkXMLHandlerComponent *ParentHandler,
                                                   const QString &NodeName, int &Position)
    : TÁltalánosAdatokBase(ParentHandler, NodeName, Position)
{
    // The starting value is not used for placing: each row of this table has an After, which
    // overwrites P first.
    int P = 0;
    BuildRovatok<Chg>(this, CVáltozásRovatok, P);
    // Rovat 64 is placed behind 63 and so closes the list in a change request; its index marks
    // where the expected elements end.
    CheckNoUnexpectedNode(GetXMLNode(), Rovat_64->IndexOfXMLNode() + 1);
}

// Successors are compared here and predecessors in the base version, so a change request refreshes
// both pairs before the general invalidation runs. Leaving out the base call would stop the check
// of 16 against 63.
void TÁltalánosAdatokVáltozás::InvalidateState()
{
    UpdateSuccessorConflict();
    TÁltalánosAdatokBase::InvalidateState();
}

// Works like the predecessor check, for rovats that only a change request has, which is why it is
// not part of the base class.
void TÁltalánosAdatokVáltozás::UpdateSuccessorConflict()
{
    UpdateConflict<TAlrovat_22, TAlrovat_64>(this, Rovat_22, &TCourtFormDocState::SuccessorConflict22, Rovat_64,
                                             &TCourtFormDocState::SuccessorConflict64);
}

// ---------------------------------------------------------------------------
// TCégformátólFüggőAdatok

TCégformátólFüggőAdatok::TCégformátólFüggőAdatok(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                                 int &Position, TFirmTypeID FirmTypeID)
    : TvkParentedNodeHandler(ParentHandler, NodeName, Position), FFirmTypeID(FirmTypeID)
{
    // The company form and the request kind together decide the set of rovats, and they are
    // evaluated only in this constructor. FFirmTypeID has no setter, so another company form needs
    // a new object.
    const TDocumentType type = DocumentType();
    int P = 0;
    for (const TCégformaRovatDef &def : CCégformaRovatok) {
        // A skipped row uses up no position, so the rovats made stay next to each other. For
        // company form 19 a registration gets eight rovats, with 8(20) at list index 6; a change
        // request lacks 7(20), so 8(20) moves up to 5. Company form 1 gets none in a registration,
        // as both of its rows are ChangeOnly.
        if (def.FirmTypeID != FirmTypeID || !RovatExists(def.Rovat, type))
            continue;
        TRovat *rovat = MakeFromDef(this, def.Rovat, P, type);
        Rovatok.append(rovat);
        // Only the rows 1(03), 1(06), 2(06) and 1(11) name a field. For other company forms the
        // four pointers remain null, so code that uses them has to test them first.
        if (def.Field)
            this->*def.Field = rovat;
    }
    // Unlike in the general data, P only moves forward here, so it already marks the end of the
    // expected elements. For a company form without rovats it is still 0 and the check starts at
    // the first child.
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

} // namespace Uvk4XMLGenerator
