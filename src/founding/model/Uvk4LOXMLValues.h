#pragma once

// The values of the enumerated founding-document elements, and the texts of
// the flags.

namespace Uvk4LOXML {

inline constexpr char16_t SLOTrue[] = u"true";
inline constexpr char16_t SLOFalse[] = u"false";

inline constexpr char16_t SCégközlöny[] = u"Cégközlöny";
inline constexpr char16_t SSajátHonlap[] = u"SajátHonlap";
inline constexpr char16_t SMegbízásiJogviszony[] = u"MegbízásiJogviszony";
inline constexpr char16_t SMunkaviszony[] = u"Munkaviszony";
inline constexpr char16_t SAznap[] = u"Aznap";
inline constexpr char16_t SMax15NappalKésőbb[] = u"Max15NappalKésőbb";
inline constexpr char16_t SMin3Max15NappalKésőbb[] = u"Min3Max15NappalKésőbb";
inline constexpr char16_t SMax21NappalKésőbb[] = u"Max21NappalKésőbb";
inline constexpr char16_t SMin3Max21NappalKésőbb[] = u"Min3Max21NappalKésőbb";
inline constexpr char16_t SPénzforgalmiSzámla[] = u"PénzforgalmiSzámla";
inline constexpr char16_t SHáziPénztár[] = u"HáziPénztár";
inline constexpr char16_t SÖnálló[] = u"Önálló";
inline constexpr char16_t SEgyüttes[] = u"Együttes";
inline constexpr char16_t SNyomdai[] = u"Nyomdai";
inline constexpr char16_t SDematerializált[] = u"Dematerializált";

// What the form-filler data get at every save.
inline constexpr char16_t SLOCégMegnevezése[] = u"Morvell Kft";
inline constexpr char16_t SLOAlkalmazásNeve[] = u"Vendrik";

} // namespace Uvk4LOXML
