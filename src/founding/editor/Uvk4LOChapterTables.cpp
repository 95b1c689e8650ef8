/*
 * Describes, as constant tables, the chapters each company form's founding document has and how to
 * reach the node behind each chapter. LOFormDef picks a form's row by type; the row's Fm function
 * takes the form element from the document root, and the Ch functions in its chapter table then
 * take each chapter's handler from that element. The tables hold functions instead of node
 * pointers, so one set of tables serves any document, and a node is read afresh at each call. For
 * tlotKftTársaságiSzerződés the path runs from the root's KftTársaságiSzerződés to, for example,
 * its Tagok, paired with "TvkLOTagsagKFTTagok".
 */
#include "Uvk4LOChapterTables.h"

#include "founding/model/Uvk4LOXML.SzerzodesMinta.h"

using namespace Uvk4LOXML;

namespace {

// Left without a body on purpose: only the specialisation for pointers to members can be used, so
// giving Ch anything else as Member stops the build instead of producing a wrong cast.
template <class>
struct TMemberOf;
// Splits a pointer to member into its class and its value type and keeps the class, which lets
// Ch<&Kft::Tagok> find its cast target without naming it a second time. The language gives such a
// pointer the class that declares the member: for a member inherited from a base, Class is that
// base, not the form named in the table.
template <class C, class T>
struct TMemberOf<T C::*>
{
    using Class = C;
};

// The chapter handler: the property of the company-form element.
template <auto Member>
TvkNodeHandler *Ch(TLOParentedNodeHandler *Form)
{
    // The table hands over the form as its general base type, so the real type is checked at run
    // time. A null Form, or a form that is not of the member's class, gives null here; a static
    // cast would read the member from an unrelated object.
    auto *Typed = dynamic_cast<typename TMemberOf<decltype(Member)>::Class *>(Form);
    // Null therefore has two sources: the form does not match, or the matching form holds no node
    // in that member. The result does not tell them apart, and a caller has to expect it.
    return Typed ? Typed->*Member : nullptr;
}

// The company-form element: the property of the root.
template <auto Member>
TLOParentedNodeHandler *Fm(TLétesítőOkirat *Root)
{
    // No cast is needed because every form is a member of the same root class. Root must not be
    // null, since it is dereferenced unchecked, unlike Form in Ch. The result is whatever the root
    // holds at the moment of the call.
    return Root->*Member;
}

using Bt = TBtTársaságiSzerződés;
using Kft = TKftTársaságiSzerződés;
using EKft = TEgyszemélyesKftAlapítóOkirat;
using Zrt = TZrtAlapszabály;
using EZrt = TEgyszemélyesZrtAlapszabály;
using Kkt = TKKTTársaságiSzerződés;
using Ec = TEgyéniCégAlapítóOkirat;
using Vi = TVégrehajtóiIrodaAlapítóOkirat;
using EVi = TEszVégrehajtóiIrodaAlapítóOkirat;

// Beltagok and Kültagok are separate nodes that share the name "TvkLOTagsagBTTagok", so that name
// alone does not identify a chapter; the accessor does. Here and in CKkt the row for Együttes
// képviselet stands before Cégvezető, while the other tables that have both put Cégvezető first.
const TLOChapterDef CBt[] = {
    {u"Általános adatok", Ch<&Bt::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Beltagok", Ch<&Bt::Beltagok>, "TvkLOTagsagBTTagok"},
    {u"Kültagok", Ch<&Bt::Kültagok>, "TvkLOTagsagBTTagok"},
    {u"Tevékenységi körök", Ch<&Bt::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&Bt::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Vagyon", Ch<&Bt::Vagyon>, "TvkLOTokeVagyon"},
    {u"Pótbefizetés", Ch<&Bt::Pótbefizetés>, "TvkLOPotbefizetesPotbefizetes"},
    {u"Tagok gyűlése", Ch<&Bt::TagokGyűlése>, "TvkLOGyulesTagokGyulese"},
    {u"Ügyvezetés és képviselet", Ch<&Bt::ÜgyvezetésKépviselet>, "TvkLOCommonMegbizatas"},
    {u"Együttes képviselet", Ch<&Bt::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Cégvezető", Ch<&Bt::Cégvezetők>, "TvkLOVezetoCegvezetok"},
    {u"Felügyelőbizottság", Ch<&Bt::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&Bt::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", Ch<&Bt::KözleményHelye>, "TvkLOCommonKozlemenyHelye"},
    {u"Kelt", Ch<&Bt::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&Bt::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// The title is free text and need not match the member: "Üzletrész" reads KözösÜzletrész.
// Cégvezető uses "TvkLOVezetoCegvezetokKepviseletiJogMegadhato" in this table and in CEKft, CZrt
// and CEZrt; the remaining five use the shorter "TvkLOVezetoCegvezetok". Copying a row between
// those two groups changes more than the alias. The compiler checks the members but not these
// strings, so a misspelt one still builds.
const TLOChapterDef CKft[] = {
    {u"Általános adatok", Ch<&Kft::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Tagok", Ch<&Kft::Tagok>, "TvkLOTagsagKFTTagok"},
    {u"Tevékenységi körök", Ch<&Kft::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&Kft::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Törzstőke", Ch<&Kft::TörzsTőke>, "TvkLOTokeTorzstoke"},
    {u"Pótbefizetés", Ch<&Kft::Pótbefizetés>, "TvkLOPotbefizetesPotbefizetes"},
    {u"Üzletrész", Ch<&Kft::KözösÜzletrész>, "TvkLOUzletreszKozosUzletresz"},
    {u"Üzletrész átruházás", Ch<&Kft::ÜzletrészÁtruházás>, "TvkLOAtruhazasUzletreszAtruhazas"},
    {u"Nyereségfelosztás", Ch<&Kft::NyereségFelosztás>, "TvkLOFelosztasNyeresegFelosztas"},
    {u"Taggyűlés", Ch<&Kft::Taggyűlés>, "TvkLOGyulesTaggyules"},
    {u"Ügyvezetés és képviselet", Ch<&Kft::ÜgyvezetésKépviselet>, "TvkLOVezetesKFTUgyvezetes"},
    {u"Cégvezető", Ch<&Kft::Cégvezetők>, "TvkLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", Ch<&Kft::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", Ch<&Kft::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&Kft::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", Ch<&Kft::KözleményHelye>, "TvkLOCommonKozlemenyHelye"},
    {u"Kelt", Ch<&Kft::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&Kft::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// Against CKft, the rows for Pótbefizetés, Üzletrész, Üzletrész átruházás and Taggyűlés are
// absent, which leaves 14 of 18. Alapító takes the place of Tagok, and the profit chapter has its
// own single-person name, while Törzstőke and Ügyvezetés share theirs with CKft, so a change
// behind those two names concerns both forms.
const TLOChapterDef CEKft[] = {
    {u"Általános adatok", Ch<&EKft::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Alapító", Ch<&EKft::Alapító>, "TvkLOTagsagEKFTTag"},
    {u"Tevékenységi körök", Ch<&EKft::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&EKft::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Törzstőke", Ch<&EKft::TörzsTőke>, "TvkLOTokeTorzstoke"},
    {u"Nyereségfelosztás", Ch<&EKft::NyereségFelosztás>, "TvkLOFelosztasEgyszemelyesNyeresegFelosztas"},
    {u"Ügyvezetés és képviselet", Ch<&EKft::ÜgyvezetésKépviselet>, "TvkLOVezetesKFTUgyvezetes"},
    {u"Cégvezető", Ch<&EKft::Cégvezetők>, "TvkLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", Ch<&EKft::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", Ch<&EKft::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&EKft::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", Ch<&EKft::KözleményHelye>, "TvkLOCommonKozlemenyHelye"},
    {u"Kelt", Ch<&EKft::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&EKft::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// Follows the layout of CKft with share-based chapters: Alaptőke for Törzstőke, Részvények for
// Üzletrész and Közgyűlés for Taggyűlés. Pótbefizetés and Nyereségfelosztás keep the very names
// used in CKft.
const TLOChapterDef CZrt[] = {
    {u"Általános adatok", Ch<&Zrt::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Részvényesek", Ch<&Zrt::Részvényesek>, "TvkLOTagsagZRTTagok"},
    {u"Tevékenységi körök", Ch<&Zrt::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&Zrt::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Alaptőke", Ch<&Zrt::AlapTőke>, "TvkLOTokeAlaptoke"},
    {u"Részvények", Ch<&Zrt::Részvény>, "TvkLOTokeReszveny"},
    {u"Pótbefizetés", Ch<&Zrt::Pótbefizetés>, "TvkLOPotbefizetesPotbefizetes"},
    {u"Részvényátruházás", Ch<&Zrt::RészvényÁtruházás>, "TvkLOAtruhazasReszvenyAtruhazas"},
    {u"Nyereségfelosztás", Ch<&Zrt::NyereségFelosztás>, "TvkLOFelosztasNyeresegFelosztas"},
    {u"Közgyűlés", Ch<&Zrt::Közgyűlés>, "TvkLOGyulesKozGyules"},
    {u"Ügyvezetés és képviselet", Ch<&Zrt::ÜgyvezetésKépviselet>, "TvkLOVezetesZrtUgyvezetes"},
    {u"Cégvezető", Ch<&Zrt::Cégvezetők>, "TvkLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", Ch<&Zrt::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", Ch<&Zrt::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&Zrt::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", Ch<&Zrt::KözleményHelye>, "TvkLOCommonKozlemenyHelye"},
    {u"Kelt", Ch<&Zrt::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&Zrt::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// Pótbefizetés, Részvényátruházás and Közgyűlés are absent compared with CZrt. Alaptőke and
// Részvények have EZRT names of their own, but Ügyvezetés shares "TvkLOVezetesZrtUgyvezetes" with
// CZrt, and the profit chapter shares its name with CEKft and CEVi.
const TLOChapterDef CEZrt[] = {
    {u"Általános adatok", Ch<&EZrt::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Részvényes", Ch<&EZrt::Részvényes>, "TvkLOTagsagEZRTTag"},
    {u"Tevékenységi körök", Ch<&EZrt::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&EZrt::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Alaptőke", Ch<&EZrt::AlapTőke>, "TvkLOTokeEZRTAlaptoke"},
    {u"Részvények", Ch<&EZrt::Részvény>, "TvkLOTokeEZRTReszveny"},
    {u"Nyereségfelosztás", Ch<&EZrt::NyereségFelosztás>, "TvkLOFelosztasEgyszemelyesNyeresegFelosztas"},
    {u"Ügyvezetés és képviselet", Ch<&EZrt::ÜgyvezetésKépviselet>, "TvkLOVezetesZrtUgyvezetes"},
    {u"Cégvezető", Ch<&EZrt::Cégvezetők>, "TvkLOVezetoCegvezetokKepviseletiJogMegadhato"},
    {u"Együttes képviselet", Ch<&EZrt::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", Ch<&EZrt::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&EZrt::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", Ch<&EZrt::KözleményHelye>, "TvkLOCommonKozlemenyHelye"},
    {u"Kelt", Ch<&EZrt::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&EZrt::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// The same chapters in the same order as CBt, except that one Tagok row stands where CBt has
// Beltagok and Kültagok: 15 rows against 16.
const TLOChapterDef CKkt[] = {
    {u"Általános adatok", Ch<&Kkt::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Tagok", Ch<&Kkt::Tagok>, "TvkLOTagsagKKTTagok"},
    {u"Tevékenységi körök", Ch<&Kkt::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&Kkt::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Vagyon", Ch<&Kkt::Vagyon>, "TvkLOTokeVagyon"},
    {u"Pótbefizetés", Ch<&Kkt::Pótbefizetés>, "TvkLOPotbefizetesPotbefizetes"},
    {u"Tagok gyűlése", Ch<&Kkt::TagokGyűlése>, "TvkLOGyulesTagokGyulese"},
    {u"Ügyvezetés és képviselet", Ch<&Kkt::ÜgyvezetésKépviselet>, "TvkLOCommonMegbizatas"},
    {u"Együttes képviselet", Ch<&Kkt::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Cégvezető", Ch<&Kkt::Cégvezetők>, "TvkLOVezetoCegvezetok"},
    {u"Felügyelőbizottság", Ch<&Kkt::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&Kkt::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Közlemény helye", Ch<&Kkt::KözleményHelye>, "TvkLOCommonKozlemenyHelye"},
    {u"Kelt", Ch<&Kkt::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&Kkt::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// Has no Közlemény helye row, and neither do CVi and CEVi. Tőke, Nyereségfelosztás and Ügyvezetés
// each use an EC name that no other table has.
const TLOChapterDef CEc[] = {
    {u"Általános adatok", Ch<&Ec::ÁltalánosAdatok>, "TvkLOAltalanosAltalanosAdatok"},
    {u"Tag", Ch<&Ec::Tag>, "TvkLOTagsagECTag"},
    {u"Tevékenységi körök", Ch<&Ec::TevékenységiKörök>, "TvkLOTEAORTevekenysegiKorok"},
    {u"Működés időtartama", Ch<&Ec::MűködésIdőtartama>, "TvkLOIdoMukodesIdotartama"},
    {u"Tőke", Ch<&Ec::Tőke>, "TvkLOTokeECToke"},
    {u"Nyereségfelosztás", Ch<&Ec::NyereségFelosztás>, "TvkLOFelosztasECNyeresegFelosztas"},
    {u"Ügyvezetés és képviselet", Ch<&Ec::ÜgyvezetésKépviselet>, "TvkLOVezetesECUgyvezetes"},
    {u"Cégvezető", Ch<&Ec::Cégvezetők>, "TvkLOVezetoCegvezetok"},
    {u"Együttes képviselet", Ch<&Ec::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", Ch<&Ec::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&Ec::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Kelt", Ch<&Ec::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&Ec::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// Főtevékenység replaces the Tevékenységi körök row, and there is no Működés időtartama. The title
// "Irodavezető" still reads the member ÜgyvezetésKépviselet. The member is TagGyűlés here but
// Taggyűlés in CKft, so a row copied from there does not compile unchanged.
const TLOChapterDef CVi[] = {
    {u"Általános adatok", Ch<&Vi::ÁltalánosAdatok>, "TvkLOAltalanosVHIAltalanosAdatok"},
    {u"Tagok", Ch<&Vi::Tagok>, "TvkLOTagsagVHITagok"},
    {u"Főtevékenység", Ch<&Vi::Főtevékenység>, "TvkLOTEAORFotevekenyseg"},
    {u"Törzstőke", Ch<&Vi::TörzsTőke>, "TvkLOTokeTorzstoke"},
    {u"Pótbefizetés", Ch<&Vi::Pótbefizetés>, "TvkLOPotbefizetesPotbefizetes"},
    {u"Üzletrész", Ch<&Vi::KözösÜzletrész>, "TvkLOUzletreszKozosUzletresz"},
    {u"Üzletrész átruházás", Ch<&Vi::ÜzletrészÁtruházás>, "TvkLOAtruhazasUzletreszAtruhazas"},
    {u"Nyereségfelosztás", Ch<&Vi::NyereségFelosztás>, "TvkLOFelosztasNyeresegFelosztas"},
    {u"Taggyűlés", Ch<&Vi::TagGyűlés>, "TvkLOGyulesVHITaggyules"},
    {u"Irodavezető", Ch<&Vi::ÜgyvezetésKépviselet>, "TvkloVezetesVHIUgyvezetes"},
    {u"Cégvezető", Ch<&Vi::Cégvezetők>, "TvkLOVezetoCegvezetok"},
    {u"Együttes képviselet", Ch<&Vi::EgyüttesKépviselet>, "TvkLOKepviseletKepviselet"},
    {u"Felügyelőbizottság", Ch<&Vi::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&Vi::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Kelt", Ch<&Vi::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&Vi::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// The shortest table, with 11 rows. It alone has no Együttes képviselet, so code working across
// forms cannot count on that chapter being present.
const TLOChapterDef CEVi[] = {
    {u"Általános adatok", Ch<&EVi::ÁltalánosAdatok>, "TvkLOAltalanosVHIAltalanosAdatok"},
    {u"Alapító", Ch<&EVi::Alapító>, "TvkloTagsagEVHITag"},
    {u"Főtevékenység", Ch<&EVi::Főtevékenység>, "TvkLOTEAORFotevekenyseg"},
    {u"Törzstőke", Ch<&EVi::TörzsTőke>, "TvkLOTokeTorzstoke"},
    {u"Nyereségfelosztás", Ch<&EVi::NyereségFelosztás>, "TvkLOFelosztasEgyszemelyesNyeresegFelosztas"},
    {u"Irodavezető", Ch<&EVi::ÜgyvezetésKépviselet>, "TvkLOVezeteseVHIUgyvezetes"},
    {u"Cégvezető", Ch<&EVi::Cégvezetők>, "TvkLOVezetoCegvezetok"},
    {u"Felügyelőbizottság", Ch<&EVi::FelügyelőBizottság>, "TvkLOFelugyeloBizottsagFelugyeloBizottsag"},
    {u"Könyvvizsgáló", Ch<&EVi::Könyvvizsgáló>, "TvkLOKonyvvizsgaloKonyvvizsgalo"},
    {u"Kelt", Ch<&EVi::Kelt>, "TvkLOCommonKelt"},
    {u"Ellenjegyzés", Ch<&EVi::Ellenjegyzés>, "TvkLOEllenjegyzes"},
};

// Shared by the Bt, Kft and Kkt rows of CForms; a change of wording here reaches all three forms.
constexpr char16_t STársaságiSzerződés[] = u"Társasági szerződés - adatbevitel";
// Shared by four rows: the single-person Kft, the Ec and both Végrehajtói Iroda forms.
constexpr char16_t SAlapítóOkirat[] = u"Alapító okirat - adatbevitel";
// Shared by the Zrt row and the single-person Zrt row.
constexpr char16_t SAlapszabály[] = u"Alapszabály - adatbevitel";

// The type, the Fm accessor and the chapter table of a row must belong to the same form. If the
// Kft row were given CBt, it would still compile, but Ch would cast the Kft element to the class
// declaring Beltagok, fail and return null for that chapter. A new form needs its alias and
// chapter table defined above, then a row here; without the row LOFormDef does not find it.
const TLOFormDef CForms[] = {
    {tlotBtTársaságiSzerződés, Fm<&TLétesítőOkirat::BtTársaságiSzerződés>, "TvkLOTarsasagiSzerzodesKezdeteBt",
     STársaságiSzerződés, u"Új társasági szerződés", CBt},
    {tlotKftTársaságiSzerződés, Fm<&TLétesítőOkirat::KftTársaságiSzerződés>, "TvkLOTarsasagiSzerzodesKezdeteKft",
     STársaságiSzerződés, u"Új társasági szerződés", CKft},
    {tlotEgyszemélyesKftAlapítóOkirat, Fm<&TLétesítőOkirat::ESzKftAlapítóOkirat>, "TvkAlapitoOkiratKezdeteEgyszKft",
     SAlapítóOkirat, u"Új alapító okirat", CEKft},
    {tlotZrtAlapszabály, Fm<&TLétesítőOkirat::ZrtAlapszabály>, "TvkLOAlapszabalyKezdeteZrt", SAlapszabály,
     u"Új ZRT alapszabály", CZrt},
    {tlotEgyszemélyesZrtAlapszabály, Fm<&TLétesítőOkirat::EgyszemélyesZrtAlapszabály>,
     "TvkAlapszabalyKezdeteEgyszZrt", SAlapszabály, u"Új eZRT alapszabály", CEZrt},
    {tlotKKTTársaságiSzerződés, Fm<&TLétesítőOkirat::KKTTársaságiSzerződés>, "TvkLOTarsasagiSzerzodesKezdeteKkt",
     STársaságiSzerződés, u"Új KKT társasági szerződés", CKkt},
    {tlotEgyéniCégAlapítóOkirat, Fm<&TLétesítőOkirat::EgyéniCégAlapítóOkirat>, "TvkLOAlapitoOkiratKezdeteEc",
     SAlapítóOkirat, u"Új EC alapító okirat", CEc},
    {tlotVégrehajtóiIrodaAlapítóOkirat, Fm<&TLétesítőOkirat::VégrehajtóiIrodaAlapítóOkirat>,
     "TvkLOAlapitoOkiratKezdeteVhi", SAlapítóOkirat, u"Új VI alapító okirat", CVi},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, Fm<&TLétesítőOkirat::EszVégrehajtóiIrodaAlapítóOkirat>,
     "TvkLOAlapitoOkiratKezdeteEvhi", SAlapítóOkirat, u"Új eVI alapító okirat", CEVi},
};

} // namespace

// The result points into the constant table: the caller does not own it, must not delete it, and
// may keep it for as long as the program runs. Repeated calls with one type give the same address.
const TLOFormDef *LOFormDef(TLOType Type)
{
    // The loop variable has to stay a reference, because its address is returned; with a copy the
    // pointer would dangle as soon as the function ended. Each type has one row, so the first
    // match is the only one.
    for (const TLOFormDef &Form : CForms)
        if (Form.Type == Type)
            return &Form;
    // A type without a row in CForms ends here, so callers must test for null before using the
    // row.
    return nullptr;
}
