#pragma once

// Names and messages of the contract template: the element names that code
// refers to outside the child tables, and every validation hint and exception
// text of its binding. Texts are stored exactly as files and users see them.

#include "framework/model/UDocUtils.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"

#include <QString>

namespace Uvk4SZM {

inline QString Str(const char16_t *Text)
{
    return Text ? QString::fromUtf16(Text) : QString();
}

// --- element names
inline constexpr char16_t SSzerződésMintaNode[] = u"SzerződésMinta";
inline constexpr char16_t SÁltalánosAdatokNode[] = u"ÁltalánosAdatok";
inline constexpr char16_t SCégformátólFüggőAdatokNode[] = u"CégformátólFüggőAdatok";
inline constexpr char16_t SCégTípusNode[] = u"CégTípus";
inline constexpr char16_t SAlrovatNode[] = u"Alrovat";
inline constexpr char16_t SKépviselőAdataiNode[] = u"KépviselőAdatai";

// --- validation hints (some carry the historic spelling "magadása": files and users know them so).
// The first two are the framework's SValueMandatory and SRovatMandatory, as arrays for the child tables.
inline constexpr char16_t SÉrtékKötelező[] = u"Az érték megadása kötelező.";
inline constexpr char16_t SRovatKötelező[] = u"A rovat kitöltése kötelező.";
inline constexpr char16_t SCímKötelező[] = u"A cím kitöltése kötelező.";
inline constexpr char16_t SMegnevezésKötelező[] = u"A megnevezés megadása kötelező.";
inline constexpr char16_t SMegbízásKezdeteKötelező[] = u"A megbízás kezdetének megadása kötelező.";
inline constexpr char16_t SMegbízásVégeKötelező[] = u"A megbízás végének megadása kötelező.";
inline constexpr char16_t SSzemélyNeveKötelező[] = u"A személy nevének magadása kötelező.";
inline constexpr char16_t SSzemélyAnyjaNeveKötelező[] = u"A személy anyja nevének magadása kötelező.";
inline constexpr char16_t STermészetesSzemélyAdataiKötelező[] = u"A természetes személy adatainak megadása kötelező.";
inline constexpr char16_t SNemTermészetesSzemélyAdataiKötelező[] =
    u"A nem természetes személy adatainak megadása kötelező.";
inline constexpr char16_t SCégNeveKötelező[] = u"A cég nevének megadása kötelező.";
inline constexpr char16_t SCégCímeKötelező[] = u"A cég címének megadása kötelező.";
inline constexpr char16_t SHelyettesKötelező[] = u"A helyettes megadása kötelező.";
inline constexpr char16_t SLakóhelyKötelező[] = u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező.";
inline constexpr char16_t SAzonosításiMódok[] =
    u"Csak az alábbi kitöltési módok helyesek:\r\n"
    u"- vagy csak a cégjegyzékszám\r\n"
    u"- vagy csak a nyilvántartási szám\r\n"
    u"- vagy a külföldi nyilvántartási szám és\r\n"
    u"  a külföldi hatóság megnevezése együttesen";
inline constexpr char16_t SKülföldiNyilvántartásEgyütt[] =
    u"A külföldi nyilvántartási számot és a külföldi hatóság\r\n"
    u"megnevezését együttesen kell megadni.";
inline constexpr char16_t SCégjegyzékszámHibás[] = u"A cégjegyzékszám kitöltése nem megfelelő.";
inline constexpr char16_t SÖsszegKötelező[] = u"Az összeg megadása kötelező.";
inline constexpr char16_t SSzövegesKötelező[] = u"A szöveges leírás megadása kötelező.";
inline constexpr char16_t SPénznemKötelező[] = u"A pénznem megadása kötelező.";
inline constexpr char16_t SNévKötelező[] = u"A név megadása kötelező.";
inline constexpr char16_t SSzavazatszámKötelező[] = u"A szavazatszám megadása kötelező.";
inline constexpr char16_t SSzavazatszámokKötelező[] = u"A szavazatszámok megadása kötelező.";
inline constexpr char16_t SAránykötelező[] = u"Az arány megadása kötelező.";
inline constexpr char16_t SMegbízásIdejeKötelező[] = u"A megbízás idejének megadása kötelező.";

// --- exceptions of the binding ("Hibás XML elem" is the framework's SBadXMLElement)
inline constexpr char16_t SNincsGyökérelem[] = u"Hibás dokumentum, nincs gyökérelem!";
// Filled with the expected root name.
inline constexpr char16_t SGyökérelemNem[] = u"A gyökérelem nem \"%1\"";
// Filled with the class name.
inline constexpr char16_t SHibásKonstruktor[] = u"Hibás konstruktor (%1)";

// Raised when a loaded file cannot be bound as a contract template.
class ESZMDocument : public vk::Exception
{
public:
    using vk::Exception::Exception;
};

} // namespace Uvk4SZM
