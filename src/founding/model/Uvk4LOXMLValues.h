/*
 * Collects fixed texts that founding-document elements can hold, as UTF-16 constants.
 * TLOXMLBoolean reads and writes the two flag texts, and the other values have the pointer form
 * that TextIsOneOf accepts.
 */
#pragma once

// The values of the enumerated founding-document elements, and the texts of
// the flags.

namespace Uvk4LOXML {

// TLOXMLBoolean turns a loaded "1" into this text, so later comparisons need to know just one
// spelling.
inline constexpr char16_t SLOTrue[] = u"true";
inline constexpr char16_t SLOFalse[] = u"false";

// These are document content, not labels: TextIsOneOf compares exactly, so a changed accent or
// capital would no longer match stored documents.
inline constexpr char16_t SVCégközlöny[] = u"Cégközlöny";
inline constexpr char16_t SVSajátHonlap[] = u"SajátHonlap";
inline constexpr char16_t SVMegbízásiJogviszony[] = u"MegbízásiJogviszony";
inline constexpr char16_t SVMunkaviszony[] = u"Munkaviszony";
inline constexpr char16_t SVAznap[] = u"Aznap";
inline constexpr char16_t SVMax15NappalKésőbb[] = u"Max15NappalKésőbb";
inline constexpr char16_t SVMin3Max15NappalKésőbb[] = u"Min3Max15NappalKésőbb";
inline constexpr char16_t SVMax21NappalKésőbb[] = u"Max21NappalKésőbb";
inline constexpr char16_t SVMin3Max21NappalKésőbb[] = u"Min3Max21NappalKésőbb";
inline constexpr char16_t SVPénzforgalmiSzámla[] = u"PénzforgalmiSzámla";
inline constexpr char16_t SVHáziPénztár[] = u"HáziPénztár";
inline constexpr char16_t SVÖnálló[] = u"Önálló";
inline constexpr char16_t SVEgyüttes[] = u"Együttes";
inline constexpr char16_t SVNyomdai[] = u"Nyomdai";
inline constexpr char16_t SVDematerializált[] = u"Dematerializált";

// What the form-filler data get at every save.
inline constexpr char16_t SLOCégMegnevezése[] = u"Morvell Kft";
inline constexpr char16_t SLOAlkalmazásNeve[] = u"Vendrik";

} // namespace Uvk4LOXML
