/*
 * Holds the user-visible Hungarian texts of the validation rules as UTF-16 constants, which the
 * handlers convert with QString::fromUtf16 when a rule fails. The first group concerns single
 * values, the later one mostly choices between elements that exclude or require each other. Being
 * inline, the constants can be included in many sources and still have one definition.
 */
#pragma once

// The validation messages of the founding-document rules (the mandatory
// messages of the elements stand in the child tables beside their elements).

namespace Uvk4LOXML {

// Same wording as the default that CreateAsMandatory documents for an empty message, so the two
// should change together.
inline constexpr char16_t SLOÉrtékKötelező[] = u"Az érték megadása kötelező.";
inline constexpr char16_t SLOÉrvénytelenKarakter[] = u"Érvénytelen karakter a beviteli mezőben.";
inline constexpr char16_t SLOTúlHosszú[] = u"A bevitt adat túl hosszú.";
// Set by TLOXMLDate when IsLODate refuses the text, for example for a blank inside it.
inline constexpr char16_t SLODátumHibás[] = u"A dátum kitöltése nem megfelelő.";
// Set by TLOXMLDecimal, for example for "nan" or "1,5", whose characters IsLODecimal does not
// admit.
inline constexpr char16_t SLOSzámFormátumHibás[] = u"A megadott szám formátuma hibás.";
inline constexpr char16_t SLOSzázalékHibás[] = u"A megadott százalék érték hibás.";
// Shared by both integer types. "0" brings it up for the positive integer only, "007" for both.
inline constexpr char16_t SLOSzámNemMegfelelő[] = u"A megadott szám nem megfelelő.";
inline constexpr char16_t SLOHónapNapHibás[] = u"A hónap vagy annak napja nem megfelelő.";
// A warning for exactly "--02-29"; the value itself stays accepted.
inline constexpr char16_t SLOSzökőnap[] = u"A hónap és a nap csak szökőévekben elfogadható.";
inline constexpr char16_t SLOOrszágHibás[] = u"Az ország kitöltése nem megfelelő.";
inline constexpr char16_t SLOCégjegyzékszámHibás[] = u"A cégjegyzékszám kitöltése nem megfelelő.";
// The error for a code of the wrong form. The line break is part of the text.
inline constexpr char16_t SLOPénznemHibás[] =
    u"A megadott pénznem formátuma nem megfelelő.\r\n"
    u"Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs rövidítést, pl. HUF";
// A warning, in contrast to the message above: the form may be right while the code is not a known
// one.
inline constexpr char16_t SLOPénznemIsmeretlen[] = u"A megadott pénznem nem szerepel az ISO 4217 szabványban.";
// Ends with a colon and a blank so that text can follow directly; trimming it would run the two
// together.
inline constexpr char16_t SLOHibásÉrték[] = u"Hibás XML érték. Node: ";
inline constexpr char16_t SLOHibásDokumentumTípus[] = u"Hibás dokumentum típus.";

// The wording fits both failures of the choice, neither person given and both given.
inline constexpr char16_t SLOSzemélyVálasztandó[] = u"Vagy a természetes, vagy a nem természetes személy választandó.";
inline constexpr char16_t SLONyilvántartásiVagyCégjegyzékszám[] =
    u"Vagy a nyilvántartási szám, vagy a cégjegyzékszám megadása kötelező. A két adat kizárja egymást.";
// Covers the case where an indefinite term and an end date are both given; the message after it
// covers a missing term.
inline constexpr char16_t SLOMegbízatásLejártaKizáró[] =
    u"A megbízatás lejárta vagy határozatlan lehet, vagy végdátummal rendelkezhet.";
inline constexpr char16_t SLOMegbízatásLejártaKötelező[] = u"A megbízatás lejártának megadása kötelező.";
inline constexpr char16_t SLOKözpontiÜgyintézésKizáró[] =
    u"A központi ügyintézés helye vagy megegyezhet a székhellyel, vagy a cím megadandó. A két adat kizárja egymást.";
inline constexpr char16_t SLOTevékenységIsmeretlen[] = u"A tevékenység a megadott megnevezéssel nem ismert.";
inline constexpr char16_t SLOMűködésIdőtartama[] =
    u"A működés időtartama vagy határozatlan lehet, vagy végdátummal rendelkezhet.";
// Differs from the next text only in its first words, "vagyoni betét" against "vagyoni
// hozzájárulás", so the two are not interchangeable.
inline constexpr char16_t SLOHozzájárulásTörzsBetét[] =
    u"A pénzbeli vagyoni betét vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező.";
inline constexpr char16_t SLOHozzájárulásVagyoni[] =
    u"A pénzbeli vagyoni hozzájárulás vagy legalább egy nem pénzbeli vagyoni hozzájárulás megadása kötelező.";
inline constexpr char16_t SLORendelkezésreBocsátás[] =
    u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két eset kizárja egymást.";
// Speaks of the non-monetary contribution as a single item, where the two contribution messages
// above ask for at least one.
inline constexpr char16_t SLOTőke[] =
    u"A pénzbeli vagyoni betét vagy a nem pénzbeli vagyoni hozzájárulás megadása kötelező.";
inline constexpr char16_t SLORészvényÁtruházás[] =
    u"Vagy a beleegyezés nem szükséges, vagy a megtagadás oka megadható. A két eset kizárja egymást.";
inline constexpr char16_t SLOOsztalékelőleg[] =
    u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat meghatározható. A két "
    u"eset kizárja egymást.";
inline constexpr char16_t SLOÜgyvezetőVagyVezérigazgató[] =
    u"Vagy az ügyvezető(k) személye, vagy a vezérigazgató meghatározandó.";
// "magbízatás" is how the message has always been spelled.
inline constexpr char16_t SLOMegbízatásVagyÜgyvezető[] =
    u"Vagy magbízatás, vagy az ügyvezető(k) személye meghatározandó. A két eset kizárja egymást.";
// Set by TCégvezetőkKépviseletiJogMegadható::DoQueryState when an executive is filled in but the
// flag is untouched.
inline constexpr char16_t SLOCégvezetőKépviseletiJog[] =
    u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező.";

} // namespace Uvk4LOXML
