// The validation of the element types: mandatory children with their
// messages, and the rules of persons, organisations and registration numbers.

#include "ContractTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace contracttest;

namespace {

// Judges the validation state and message that element handlers report after chosen fields are
// filled, and also entry numbering, the composed birth text and the filtering of an activity list.
// Most cases are rows of one table: a row gives a template form, the texts to put in, the path of
// one handler and the result it must report, and a single loop runs them against a new template
// per row. The remaining tests work on handlers directly because they need steps that a row can't
// express, such as continuing or removing an entry. In those the lists are changed first and the
// numbers or states are read afterwards.
struct TRuleCase
{
    // Used only as the trace text of a failure. Nothing looks a row up by it, so it can be
    // reworded freely, but it should stay distinct because the rows share the same assertion
    // lines.
    const char *name;
    // Has to fit the paths of the row, since both the fills and the judged path are resolved in a
    // template of this form. The rows on BetétiTársaságÜzletvezetésKépviselet use vkSZMBt, for
    // example, and those on KözkeresetiTársaságÜzletvezetésKépviselet use vkSZMKkt.
    TvkSZMType form;
    // Paths start below the root element and are filled in the order given; an empty list judges
    // the template as it was created. Blanks are a real fill but don't count as a code: four of
    // them in TEÁOR_08 leave a further activity irrelevant, while "6210" makes the same entry an
    // error that asks for the name.
    std::vector<std::pair<const char16_t *, const char16_t *>> fills; // path, text
    // Need not be one of the filled paths. A row may fill one child and judge its parent, or a
    // sibling that becomes mandatory through it: "igen" in ÁllandóKönyvvizsgáló makes
    // MegbízásKezdete and MegbízásVége of the same Könyvvizsgáló an error. Under TársaságVagyona
    // the same fill leaves MegbízásKezdete irrelevant, so the full path matters and not just the
    // last element.
    const char16_t *path;                                             // the handler judged
    // An untouched optional element is expected as vksIrrelevant and not as vksOK, which is kept
    // for elements that have content and pass. An untouched mandatory one is vksError from the
    // start, as the entry of CégSzékhelye shows.
    TvkState state;
    // Compared as a whole, including the \r\n breaks and the indent inside the longer messages. A
    // parent is expected to show one message even if several children are missing, so the rows
    // also fix which child is reported first.
    const char16_t *hint;
};

// One filled child makes its entry count as given, and from then on its missing children are
// errors. With only Összeg filled, the Készpénz of a TagokTörzsbetétje entry asks for the text
// description, while its CégbejegyzésigSzolgáltatandóÖsszeg asks for the amount. The Készpénz of
// TársaságVagyona, filled in the same way, asks for the currency instead, so equal element names
// don't mean equal rules. Dates differ too: "1970-13-01" and "2024-02-30" are rejected as birth
// date and JogviszonyVége, whereas KinevezésIdőpontja accepts plain words.
const TRuleCase CRules[] = {
    // --- name, seat, sites and activities
    {"empty seat entry", vkSZMKft, {}, u"ÁltalánosAdatok/CégSzékhelye/Alrovat", vksError, u"A rovat kitöltése kötelező."},
    {"empty seat address", vkSZMKft, {}, u"ÁltalánosAdatok/CégSzékhelye/Alrovat/TagoltCím", vksError,
     u"A cím kitöltése kötelező."},
    {"empty place of administration", vkSZMKft, {}, u"ÁltalánosAdatok/CégSzékhelye/Alrovat/ÜgyintézésHelye", vksError, u""},
    {"empty place of administration value", vkSZMKft, {},
     u"ÁltalánosAdatok/CégSzékhelye/Alrovat/ÜgyintézésHelye/Érték", vksError, u""},
    {"empty optional site", vkSZMKft, {}, u"ÁltalánosAdatok/CégTelephelye", vksIrrelevant, u""},
    {"empty site address on its own", vkSZMKft, {}, u"ÁltalánosAdatok/CégTelephelye/Alrovat/TagoltCím", vksError,
     u"A cím kitöltése kötelező."},
    {"further activity with a blank code", vkSZMKft,
     {{u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat/TEÁOR_08", u"    "}},
     u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat", vksIrrelevant, u""},
    {"further activity with a code only", vkSZMKft,
     {{u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat/TEÁOR_08", u"6210"}},
     u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat", vksError, u"A megnevezés megadása kötelező."},
    {"further activity with a name and a blank code", vkSZMKft,
     {{u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat/TEÁOR_08", u"    "},
      {u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat/TevékenységiKörMegnevezés", u"Szoftver"}},
     u"ÁltalánosAdatok/CégTevékenységiKöre/Felsorolás/Alrovat", vksError, u""},
    {"main activity with a blank code", vkSZMKft,
     {{u"ÁltalánosAdatok/CégTevékenységiKöre/Főtevékenység/TEÁOR_08", u"    "}},
     u"ÁltalánosAdatok/CégTevékenységiKöre/Főtevékenység", vksError, u"A megnevezés megadása kötelező."},
    {"members' liability never bound", vkSZMKft, {}, u"ÁltalánosAdatok/TagokFelelőssége", vksError,
     u"A rovat kitöltése kötelező."},
    {"empty company name", vkSZMKft, {}, u"ÁltalánosAdatok/CégNeveÉsRövidNeve", vksError, u"A rovat kitöltése kötelező."},

    // --- persons, organisations, the auditor
    {"person without residence", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/Név", u"Kiss Anna"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/AnyjaNeve", u"Nagy Éva"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató", vksError,
     u"A lakóhely vagy a külföldi lakóhely egyikének megadása kötelező."},
    {"person with both residences", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/Név", u"Kiss Anna"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/AnyjaNeve", u"Nagy Éva"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/Lakóhely/TagoltCím/Hely", u"Budapest"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/KülföldiLakóhely/TagoltCím/Hely", u"Wien"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató", vksOK, u""},
    {"person with a foreign residence only", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/KülföldiLakóhely/TagoltCím/Hely", u"Wien"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató", vksError, u"A személy nevének magadása kötelező."},
    {"mother's name missing", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/KülföldiLakóhely/TagoltCím/Hely", u"Wien"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/AnyjaNeve", vksError, u"A személy anyja nevének magadása kötelező."},
    {"empty optional person", vkSZMKft, {}, u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató", vksIrrelevant, u""},
    {"impossible birth date", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/SzületésiIdő", u"1970-13-01"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Személymutató/SzületésiIdő", vksError, u"A dátum kitöltése nem megfelelő."},
    {"organisation identified twice", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Név", u"Audit Kft."},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/TagoltCím/Hely", u"Budapest"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám", u"01-09-123456"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/NyilvántartásiSzám", u"123"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító", vksError,
     u"Csak az alábbi kitöltési módok helyesek:\r\n- vagy csak a cégjegyzékszám\r\n- vagy csak a nyilvántartási szám\r\n"
     u"- vagy a külföldi nyilvántartási szám és\r\n  a külföldi hatóság megnevezése együttesen"},
    {"organisation with a foreign number only", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Név", u"Audit GmbH"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/TagoltCím/Hely", u"Wien"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/KülföldiNyilvántartásiSzám", u"FN 1"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító", vksError,
     u"A külföldi nyilvántartási számot és a külföldi hatóság\r\nmegnevezését együttesen kell megadni."},
    {"organisation with a foreign registration", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Név", u"Audit GmbH"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/TagoltCím/Hely", u"Wien"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/KülföldiNyilvántartásiSzám", u"FN 1"},
      {u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/KülföldiNyilvántartóHatóságNeve", u"Handelsgericht"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító", vksOK, u""},
    {"registration number with an empty box", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám", u"01-09-12345 "}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám", vksError,
     u"A cégjegyzékszám kitöltése nem megfelelő."},
    {"complete registration number", vkSZMKft,
     {{u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám", u"01-09-123456"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám", vksOK, u""},
    {"company auditor without start", vkSZMKft, {{u"ÁltalánosAdatok/Könyvvizsgáló/ÁllandóKönyvvizsgáló", u"igen"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/MegbízásKezdete", vksError, u"A megbízás kezdetének megadása kötelező."},
    {"company auditor without end", vkSZMKft, {{u"ÁltalánosAdatok/Könyvvizsgáló/ÁllandóKönyvvizsgáló", u"igen"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/MegbízásVége", vksError, u"A megbízás végének megadása kötelező."},
    {"capital's auditor needs no dates", vkSZMKft,
     {{u"ÁltalánosAdatok/TársaságVagyona/Könyvvizsgáló/ÁllandóKönyvvizsgáló", u"igen"}},
     u"ÁltalánosAdatok/TársaságVagyona/Könyvvizsgáló/MegbízásKezdete", vksIrrelevant, u""},
    {"auditor without deputy", vkSZMKft, {{u"ÁltalánosAdatok/Könyvvizsgáló/ÁllandóKönyvvizsgáló", u"igen"}},
     u"ÁltalánosAdatok/Könyvvizsgáló/Helyettes", vksError, u"A helyettes megadása kötelező."},

    // --- members, capital and contributions
    {"empty first contribution", vkSZMKft, {}, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat", vksError,
     u"A rovat kitöltése kötelező."},
    {"contribution with a name only", vkSZMKft, {{u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Név", u"Kiss Anna"}},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat", vksError, u"A szöveges leírás megadása kötelező."},
    {"contribution's currency", vkSZMKft, {{u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Név", u"Kiss Anna"}},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Pénznem", vksError, u"A pénznem megadása kötelező."},
    {"cash part with an amount only", vkSZMKft,
     {{u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/Összeg", u"100000"}},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", vksError,
     u"Az összeg megadása kötelező."},
    {"cash part's first missing field", vkSZMKft,
     {{u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/Összeg", u"100000"}},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz", vksError, u"A szöveges leírás megadása kötelező."},
    {"capital's cash part without currency", vkSZMKft, {{u"ÁltalánosAdatok/TársaságVagyona/Készpénz/Összeg", u"1"}},
     u"ÁltalánosAdatok/TársaságVagyona/Készpénz", vksError, u"A pénznem megadása kötelező."},
    {"in-kind item with a name only", vkSZMKft,
     {{u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Megnevezés", u"autó"}},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat", vksError,
     u"Az érték megadása kötelező."},
    {"in-kind item's currency", vkSZMKft,
     {{u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Megnevezés", u"autó"}},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Pénznem", vksError,
     u"A pénznem megadása kötelező."},
    {"capital item with a value only", vkSZMKft,
     {{u"ÁltalánosAdatok/TársaságVagyona/NemPénzbeliHozzájárulás/Felsorolás/Alrovat/Érték", u"1"}},
     u"ÁltalánosAdatok/TársaságVagyona/NemPénzbeliHozzájárulás/Felsorolás/Alrovat", vksError,
     u"A megnevezés megadása kötelező."},
    {"Kft member with its vote weight only", vkSZMKft,
     {{u"CégformátólFüggőAdatok/KftTagokAdatai/Alrovat/SzavazatiJogMértéke", u"50"}},
     u"CégformátólFüggőAdatok/KftTagokAdatai/Alrovat", vksOK, u""},

    // --- business shares
    {"common share without percentage", vkSZMKft,
     {{u"CégformátólFüggőAdatok/Üzletrész/Üzletrészek/Alrovat/Tulajdonosok/Alrovat/Név", u"Kiss Anna"}},
     u"CégformátólFüggőAdatok/Üzletrész/Üzletrészek/Alrovat", vksError, u""},
    {"Kft share with a name only", vkSZMKft,
     {{u"CégformátólFüggőAdatok/KftÜzletrész/Üzletrészek/Alrovat/Név", u"Kiss Anna"}},
     u"CégformátólFüggőAdatok/KftÜzletrész/Üzletrészek/Alrovat", vksError, u"Az érték megadása kötelező."},
    {"Kft common share without percentage", vkSZMKft,
     {{u"CégformátólFüggőAdatok/KftÜzletrész/Üzletrészek/Alrovat/KözösÜzletrész/Tulajdonosok/Alrovat/Név",
       u"Kiss Anna"}},
     u"CégformátólFüggőAdatok/KftÜzletrész/Üzletrészek/Alrovat/KözösÜzletrész", vksError,
     u"Az érték megadása kötelező."},
    {"transfer to named persons only", vkSZMKft,
     {{u"CégformátólFüggőAdatok/ÜzletrészÁtruházás/SzemélyreÁtruházás/Érték", u"szabad"}},
     u"CégformátólFüggőAdatok/ÜzletrészÁtruházás", vksOK, u""},

    // --- meetings, voting and profit
    {"partnership votes without entries", vkSZMBt,
     {{u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása/Érték", u"arányosan"}},
     u"CégformátólFüggőAdatok/TagokGyűlése/SzavazatMegosztása", vksError, u"A szavazatszámok megadása kötelező."},
    {"Kft vote entry with a name only", vkSZMKft,
     {{u"CégformátólFüggőAdatok/TársaságTaggyűlése/SzavazatMegosztása/Alrovat/Név", u"Kiss Anna"}},
     u"CégformátólFüggőAdatok/TársaságTaggyűlése/SzavazatMegosztása/Alrovat", vksError,
     u"A szavazatszám megadása kötelező."},
    {"Kft vote entry's share", vkSZMKft,
     {{u"CégformátólFüggőAdatok/TársaságTaggyűlése/SzavazatMegosztása/Alrovat/Név", u"Kiss Anna"}},
     u"CégformátólFüggőAdatok/TársaságTaggyűlése/SzavazatMegosztása/Alrovat/Arány", vksError,
     u"Az arány megadása kötelező."},
    {"general meeting with a place only", vkSZMZrt,
     {{u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne/TagoltCím/Hely", u"Budapest"}},
     u"CégformátólFüggőAdatok/Közgyűlés/KözgyűlésHelyszíne", vksError, u"Az érték megadása kötelező."},
    {"empty profit distribution", vkSZMKft, {}, u"ÁltalánosAdatok/NyereségFelosztása", vksIrrelevant, u""},
    {"partly filled profit distribution", vkSZMKft,
     {{u"ÁltalánosAdatok/NyereségFelosztása/Felsorolás/Alrovat/Név", u"Kiss Anna"}},
     u"ÁltalánosAdatok/NyereségFelosztása", vksOK, u""},

    // --- management, representation and supervision
    {"managing director without a term", vkSZMKft,
     {{u"CégformátólFüggőAdatok/TársaságÜgyvezetője/Alrovat/Személymutató/Név", u"Kiss Anna"}},
     u"CégformátólFüggőAdatok/TársaságÜgyvezetője/Alrovat/MegbízásIdeje", vksError,
     u"A megbízás idejének megadása kötelező."},
    {"empty Bt management", vkSZMBt, {}, u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet",
     vksIrrelevant, u""},
    {"Bt management with its choice only", vkSZMBt,
     {{u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet/Érték", u"a"}},
     u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet", vksError, u"Az érték megadása kötelező."},
    {"every member entitled, without a start", vkSZMBt,
     {{u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet/Érték", u"a"},
      {u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet/MindenTagKorlátozásNélkülJogosult/MegbízásMódja",
       u"x"}},
     u"CégformátólFüggőAdatok/BetétiTársaságÜzletvezetésKépviselet/MindenTagKorlátozásNélkülJogosult", vksError,
     u"Az érték megadása kötelező."},
    {"fixed-term person without an end", vkSZMKkt,
     {{u"CégformátólFüggőAdatok/KözkeresetiTársaságÜzletvezetésKépviselet/HatározottIdeigJogosultak/Alrovat/Név",
       u"Kiss Anna"},
      {u"CégformátólFüggőAdatok/KözkeresetiTársaságÜzletvezetésKépviselet/HatározottIdeigJogosultak/Alrovat/"
       u"JogviszonyKezdete",
       u"2024-01-01"}},
     u"CégformátólFüggőAdatok/KözkeresetiTársaságÜzletvezetésKépviselet/HatározottIdeigJogosultak/Alrovat", vksError,
     u"Az érték megadása kötelező."},
    {"fixed-term person with an impossible end", vkSZMKkt,
     {{u"CégformátólFüggőAdatok/KözkeresetiTársaságÜzletvezetésKépviselet/HatározottIdeigJogosultak/Alrovat/"
       u"JogviszonyVége",
       u"2024-02-30"}},
     u"CégformátólFüggőAdatok/KözkeresetiTársaságÜzletvezetésKépviselet/HatározottIdeigJogosultak/Alrovat/"
     u"JogviszonyVége",
     vksError, u"A dátum kitöltése nem megfelelő."},
    {"company manager's date is any text", vkSZMKft,
     {{u"ÁltalánosAdatok/Cégvezető/KinevezettMunkavállaló/Alrovat/KinevezésIdőpontja", u"jövő héten"}},
     u"ÁltalánosAdatok/Cégvezető/KinevezettMunkavállaló/Alrovat/KinevezésIdőpontja", vksOK, u""},
    {"supervisory board without election rule", vkSZMZrt,
     {{u"CégformátólFüggőAdatok/FelügyelőBizottság/Tagok/Alrovat/MegbízásIdeje/Érték", u"5 év"}},
     u"CégformátólFüggőAdatok/FelügyelőBizottság", vksError, u"Az érték megadása kötelező."},
    {"chief executive missing", vkSZMZrt, {{u"CégformátólFüggőAdatok/IgazgatóságVezérigazgató/Érték", u"vezérigazgató"}},
     u"CégformátólFüggőAdatok/IgazgatóságVezérigazgató", vksError, u"Az érték megadása kötelező."},
};

// Adding a rule normally means adding a row, not code. A wrong state or message doesn't hide later
// rows, because those two checks record the failure and let the loop go on.
TEST(ContractRules, StatesAndMessages)
{
    for (const TRuleCase &c : CRules) {
        // The trace lasts until the end of the loop body, so it is attached to a failure of this
        // row only. Without it a report would give the line of the assertion but not the row.
        SCOPED_TRACE(c.name);
        // Built anew for every row because fills change the states of their parents. If the
        // template were kept, the name filled by "contribution with a name only" would still be
        // there for later rows on the same entry, such as the one with only an amount.
        TTemplate t = NewTemplate(c.form);
        for (const auto &[path, text] : c.fills)
            Fill(t, QString::fromUtf16(path), QString::fromUtf16(text));
        // Looked up after the fills, so the handler is judged with the row's content in place.
        TvkNodeHandler *handler = HandlerAt(t, QString::fromUtf16(c.path));
        // Guards the calls below against a path that leads nowhere. Being an ASSERT, it leaves the
        // whole test and not just the row, so the rows after a mistyped path are not run until it
        // is corrected.
        ASSERT_NE(handler, nullptr);
        // The states are compared through their names so that a failure prints readable words
        // instead of enum numbers. EXPECT_STREQ compares the characters; a plain comparison would
        // compare the two pointers.
        EXPECT_STREQ(Name(handler->GetState()), Name(c.state));
        EXPECT_EQ(handler->GetStateString(), QString::fromUtf16(c.hint));
    }
}

// The table expects an untouched CégTelephelye to be irrelevant. Asking for a second site removes
// that excuse: the list becomes an error although no text has been entered, and the message
// belongs to the added entry.
TEST(ContractRules, SecondSiteMakesTheSitesMandatory)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TRovat *telephely = t.Root->ÁltalánosAdatok->CégTelephelye;
    // A new template has one site entry, so after this call the added one is at index 1, which the
    // message check below relies on.
    telephely->ContinueLastAlrovat();
    EXPECT_EQ(telephely->GetState(), vksError);
    EXPECT_EQ(telephely->GetAlrovatok().at(1)->GetStateString(),
              QStringLiteral("Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot."));
}

// Two vote entries are what a new partnership template offers, not an upper limit: a text that
// brings three must keep all three when it is bound.
TEST(ContractRules, PartnershipsOfferTwoVoteEntries)
{
    TTemplate bt = NewTemplate(vkSZMBt);
    EXPECT_EQ(Numbers(bt.Root->CégformátólFüggőAdatok->TagokGyűlése->SzavazatMegosztása->Felsorolás),
              (QStringList{"1", "2"}));

    // Serves as a pattern with one placeholder. arg returns a new string and leaves the pattern
    // unchanged, so it can be used three times, once for each of a, b and c.
    const QString entry = QStringLiteral("<Alrovat><Név>%1</Név><SzavazatSzám>1</SzavazatSzám></Alrovat>");
    // The three entries go in with a single arg call, which replaces %1, %2 and %3 in one pass.
    // Chained calls would search the text already inserted for further placeholders.
    TTemplate three = BindText(
        QStringLiteral("<SzerződésMinta><CégformátólFüggőAdatok><TagokGyűlése><SzavazatMegosztása><Érték>x</Érték>"
                       "<Felsorolás>%1%2%3</Felsorolás></SzavazatMegosztása></TagokGyűlése></CégformátólFüggőAdatok>"
                       "</SzerződésMinta>")
            .arg(entry.arg("a"), entry.arg("b"), entry.arg("c")));
    // Stops the test before Root is dereferenced and prints the error that binding left behind.
    ASSERT_TRUE(three.Root) << three.Error.toStdString();
    EXPECT_EQ(three.Root->CégformátólFüggőAdatok->TagokGyűlése->SzavazatMegosztása->Felsorolás->AlrovatCount(), 3);
}

// Both lists of Üzletrész share one sequence, FixÜzletrészek first and Üzletrészek after it. A
// change in the first list therefore has to reach the numbers of the second, which is what each
// step here looks at.
TEST(ContractRules, CommonSharesContinueTheSingleHolderNumbers)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TÜzletrész *üzletrész = t.Root->CégformátólFüggőAdatok->Üzletrész;
    // No single-holder share: its list still has one entry.
    EXPECT_EQ(Numbers(üzletrész->Üzletrészek), (QStringList{"2"}));
    // The first list grows to 1 and 2, which moves the only entry of the second from 2 to 3.
    // Continuing that one as well gives it a neighbour with number 4.
    üzletrész->FixÜzletrészek->ContinueAlrovat(üzletrész->FixÜzletrészek->GetAlrovat(0));
    üzletrész->Üzletrészek->ContinueAlrovat(üzletrész->Üzletrészek->GetAlrovat(0));
    // The lists are joined in numbering order, so the expected value also shows where the second
    // one starts. If each list counted for itself, the result would be 1, 2, 1, 2.
    EXPECT_EQ(Numbers(üzletrész->FixÜzletrészek) + Numbers(üzletrész->Üzletrészek), (QStringList{"1", "2", "3", "4"}));
    üzletrész->FixÜzletrészek->RemoveAlrovat(üzletrész->FixÜzletrészek->GetAlrovat(0));
    // Called on the shortened list only, yet the other list must follow: its entries go from 3 and
    // 4 to 2 and 3, while the entry left here becomes 1.
    üzletrész->FixÜzletrészek->SorszámUpdate();
    EXPECT_EQ(Numbers(üzletrész->FixÜzletrészek) + Numbers(üzletrész->Üzletrészek), (QStringList{"1", "2", "3"}));
}

// Place and date are stored in two elements and joined on request. The cases cover both given, one
// of them missing and neither given, because the separator depends on which parts exist.
TEST(ContractRules, BirthPlaceAndDate)
{
    const struct
    {
        const char16_t *place;
        const char16_t *date;
        // The blank after the place in the first case must be gone before the separator is added:
        // "Budapest " and 1970-01-01 give "Budapest, 1970-01-01", with no blank in front of the
        // comma.
        const char16_t *text;
    } cases[] = {
        {u"Budapest ", u"1970-01-01", u"Budapest, 1970-01-01"},
        {u"", u"1970-01-01", u"1970-01-01"},
        {u"Budapest", u"", u"Budapest, "},
        {u"", u"", u""},
    };
    for (const auto &c : cases) {
        TTemplate t = NewTemplate(vkSZMKft);
        TSzemélymutató *személy = t.Root->ÁltalánosAdatok->Könyvvizsgáló->Személymutató;
        személy->SzületésiHely->SetXMLNodeText(QString::fromUtf16(c.place));
        személy->SzületésiIdő->SetXMLNodeText(QString::fromUtf16(c.date));
        // Starts with old content on purpose. The result comes back through this argument, and
        // none of the expected texts contains "régi", so the call has to replace what it finds and
        // not append to it.
        QString text = QStringLiteral("régi");
        személy->SzületésiHelyÉsIdő(text);
        EXPECT_EQ(text, QString::fromUtf16(c.text));
    }
}

// An activity that the template already holds is taken out of the list offered for choosing. The
// name decides, for the main activity as well as for the further ones, and the code plays no part.
TEST(ContractRules, TemplateActivitiesLeaveThePickList)
{
    TTemplate t = NewTemplate(vkSZMKft);
    TCégTevékenységiKöre *körök = t.Root->ÁltalánosAdatok->CégTevékenységiKöre;
    // No entry of the list below has this code. The entry with the same name carries 9999, so it
    // can only be removed by its name.
    körök->Főtevékenység->TEÁOR_08->SetXMLNodeText(QStringLiteral("6201"));
    // The blank at the end is deliberate: the list has the name without it, and the two must still
    // match.
    körök->Főtevékenység->TevékenységiKörMegnevezés->SetXMLNodeText(QStringLiteral("Számítógépes programozás "));
    // Only the name is set and the code is left alone, so a further activity takes part in the
    // comparison even before it is complete.
    körök->Felsorolás->GetAlrovat(0)->TevékenységiKörMegnevezés->SetXMLNodeText(QStringLiteral("Adatfeldolgozás"));
    TTevékenységiKörList list;
    // Of these four, the first matches the main activity and the third the further one. The second
    // differs from the third only in its small first letter and must stay, so the comparison is
    // case-sensitive. The fourth matches nothing and stays too.
    list << TRTevékenységiKör{QStringLiteral("9999"), QStringLiteral("Számítógépes programozás")}
         << TRTevékenységiKör{QStringLiteral("6311"), QStringLiteral("adatfeldolgozás")}
         << TRTevékenységiKör{QStringLiteral("6311"), QStringLiteral("Adatfeldolgozás")}
         << TRTevékenységiKör{QStringLiteral("4711"), QStringLiteral("Kiskereskedelem")};
    // Works on the list it is given, so the same variable holds the remaining activities
    // afterwards.
    körök->RemoveFromTevékenységiKörList(list);
    // Names are collected instead of codes because two entries share the code 6311, and the code
    // would not tell which of them was left.
    QStringList left;
    for (const TRTevékenységiKör &kör : list)
        left << kör.Megnevezés;
    EXPECT_EQ(left, (QStringList{"adatfeldolgozás", "Kiskereskedelem"}));
}

} // namespace
