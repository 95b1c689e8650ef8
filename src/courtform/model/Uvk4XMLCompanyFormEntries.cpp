/*
 * Defines the company-form entry types by tables instead of one hand-written class each. A row of
 * CDefs joins an entry kind to its child table, its validation rule and its tax and birth-date
 * switches, and TCégformaAlrovat keeps a pointer to its row. The constructor makes the children in
 * table order; AdjustTaxIdNeeded, AdjustBirthdateNeeded and DoQueryState later branch on the row's
 * switches. A Cégmutató child made on demand may not exist yet at that point, so the tax need is
 * remembered and handed over in FirmMade.
 */
#include "courtform/model/Uvk4XMLCompanyFormEntries.h"

#include <array>
#include <utility>

namespace Uvk4XMLGenerator {

namespace {

using E = TCégformaAlrovat;
using Row = TChildDef<E>;

// --- children of the entry types, one array per shape -------------------------

constexpr Row CVállalatTípus[] = {
    {.Name = u"VállalatTípus", .Make = Into<&E::VállalatTípus>, .MandatoryMessage = SVállalatTípusKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// The order of the rows matters here as in the other tables: the constructor makes the children in
// this order with one running position.
constexpr Row CIrányításiForma[] = {
    {.Name = u"Forma", .Make = Into<&E::Forma>, .MandatoryMessage = SVállalatirányításiFormaKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// A member of a general or limited partnership, a co-owner of a business share.
constexpr Row CTag[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// The person and the organisation carry no mandatory message because either may be given; the
// PersonOrFirm rule of cak07_01 checks the pair instead.
constexpr Row CEgyesülésTag[] = {
    {.Name = u"CsatlakozásIdőpontja", .Make = Into<&E::CsatlakozásIdőpontja>},
    {.Name = u"FelelősségKorlátozása", .Make = Into<&E::FelelősségKorlátozása>},
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// Like CEgyesülésTag but without BizalmiVagyonkezelő. Its entry type also switches the birth date,
// which cak07_01 does not.
constexpr Row CKözösVállalatTag[] = {
    {.Name = u"CsatlakozásIdőpontja", .Make = Into<&E::CsatlakozásIdőpontja>},
    {.Name = u"FelelősségKorlátozása", .Make = Into<&E::FelelősségKorlátozása>},
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// KözösKépviselő and BizalmiVagyonkezelő get SNem as default value from the constructor, right
// after they are made.
constexpr Row CKftTag[] = {
    {.Name = u"SzavazatiJogMértéke", .Make = Into<&E::SzavazatiJogMértéke>},
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"KözösKépviselő", .Make = Into<&E::KözösKépviselő>, .DefaultValue = SNem},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
    {.Name = u"EgyéniVállalkozóiNyilvántartásiSzám", .Make = Into<&E::EgyéniVállalkozóiNyilvántartásiSzám>},
};

// Összeg and Pénznem are optional one by one; the AmountWithCurrency rule of cak09_02 requires
// them to be filled together.
constexpr Row CJelzálog[] = {
    {.Name = u"Zálogkötelezett", .Make = Into<&E::Zálogkötelezett>, .MandatoryMessage = SZálogkötelezettKötelező},
    {.Name = u"Zálogjogosult", .Make = Into<&E::Zálogjogosult>, .MandatoryMessage = SZálogjogosultKötelező},
    {.Name = u"Összeg", .Make = Into<&E::Összeg>},
    {.Name = u"Pénznem", .Make = Into<&E::Pénznem>},
    {.Name = u"ÜzletrésztTerhelőTilalomTípus", .Make = Into<&E::ÜzletrésztTerhelőTilalomTípus>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Has no Összeg or Pénznem, so an entry type with this table must not use the AmountWithCurrency
// rule, which reads both.
constexpr Row CAlzálog[] = {
    {.Name = u"Zálogkötelezett", .Make = Into<&E::Zálogkötelezett>, .MandatoryMessage = SZálogkötelezettKötelező},
    {.Name = u"Zálogjogosult", .Make = Into<&E::Zálogjogosult>, .MandatoryMessage = SZálogjogosultKötelező},
    {.Name = u"ÜzletrésztTerhelőTilalomTípus", .Make = Into<&E::ÜzletrésztTerhelőTilalomTípus>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Differs from CEuRtRészvényes by the Jogviszony row.
constexpr Row CRészvényes[] = {
    {.Name = u"SzavazatiJogMértéke", .Make = Into<&E::SzavazatiJogMértéke>},
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// Shared by cak10_03 and cak20_10, so a change here reaches both.
constexpr Row CKorlátozás[] = {
    {.Name = u"Korlátozás", .Make = Into<&E::Korlátozás>, .MandatoryMessage = SKorlátozásKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Shared by cak10_04 and cak10_05.
constexpr Row CRészvény[] = {
    {.Name = u"Részvény", .Make = Into<&E::Részvény>, .MandatoryMessage = SRészvényekAdataiKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Serves four entry types: cak10_06, cak10_07, cak20_04 and cak20_05.
constexpr Row CKötvény[] = {
    {.Name = u"Kötvény", .Make = Into<&E::Kötvény>, .MandatoryMessage = SKötvényekAdataiKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Shared by cak10_08 and cak20_06.
constexpr Row CKözzététel[] = {
    {.Name = u"KözzétételMódja", .Make = Into<&E::KözzétételMódja>, .MandatoryMessage = SKözzétételMódjaKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Shared by cak10_09 and cak20_08.
constexpr Row CRtÜgyvezetés[] = {
    {.Name = u"RtÜgyvezetésTípusa", .Make = Into<&E::RtÜgyvezetésTípusa>, .MandatoryMessage = SÜgyvezetésTípusaKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// Shared by cak10_10 and cak20_03.
constexpr Row CRészvényAdatok[] = {
    {.Name = u"RészvényAdatok", .Make = Into<&E::RészvényAdatok>, .MandatoryMessage = SRészvényekAdataiKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// The person sits directly in Személymutató, not under TermészetesSzemély, hence the OwnPerson
// switches of cak11_01. KézbesítésiMegbízott follows that person's tax settings through the
// handlers attached in the constructor.
constexpr Row CCégtulajdonos[] = {
    {.Name = u"Személymutató", .Make = Into<&E::Személymutató>, .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"KézbesítésiMegbízott", .Make = Into<&E::KézbesítésiMegbízott>},
    {.Name = u"EgyéniCégTagja", .Make = Into<&E::EgyéniCégTagja>, .MandatoryMessage = SEgyéniCégTagjaKötelező},
    {.Name = u"EgyéniVállalkozóiNyilvántartásiSzám", .Make = Into<&E::EgyéniVállalkozóiNyilvántartásiSzám>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// The organisation is mandatory here and has no person as an alternative, so the entry types using
// this table need no PersonOrFirm rule. Its message is passed along although the child is made on
// demand.
constexpr Row CKülföldiVállalkozás[] = {
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>, .MandatoryMessage = SCégAdataiKötelező},
    {.Name = u"KülföldiCégforma", .Make = Into<&E::KülföldiCégforma>},
    {.Name = u"NyilvántartóHatóság", .Make = Into<&E::NyilvántartóHatóság>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

constexpr Row CNyilvántartóHatóság[] = {
    {.Name = u"Név", .Make = Into<&E::Név>},
    {.Name = u"TagoltCím", .Make = Into<&E::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// A representative of a foreign enterprise or association.
constexpr Row CKépviselő[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

constexpr Row CTársulatTípus[] = {
    {.Name = u"VízgazdálkodásiTársulatTípus",
     .Make = Into<&E::VízgazdálkodásiTársulatTípus>,
     .MandatoryMessage = STársulatTípusaKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// With no organisation to choose, the person is mandatory by its own message and the entry type
// has no rule.
constexpr Row CEllenőrzőBizottságiTag[] = {
    {.Name = u"TermészetesSzemély",
     .Make = Into<&E::TermészetesSzemély>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

constexpr Row CVégrehajtóIrodaTag[] = {
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// Uses Személymutató directly like CCégtulajdonos but has no KézbesítésiMegbízott, so the
// constructor attaches no tax handlers for it. The mandatory message covers a missing
// SzavazatiJogTerjedelme; its range is checked by the VotingExtent rule.
constexpr Row CÖnállóVégrehajtó[] = {
    {.Name = u"Személymutató", .Make = Into<&E::Személymutató>, .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"SzavazatiJogTerjedelme", .Make = Into<&E::SzavazatiJogTerjedelme>, .MandatoryMessage = SSzavazatiJogKötelező},
    {.Name = u"SzolgálatiHely", .Make = Into<&E::SzolgálatiHely>, .MandatoryMessage = SSzolgálatiHelyKötelező},
    {.Name = u"Jogviszony", .Make = Into<&E::Jogviszony>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// The rows of CEgyesülésTag without Jogviszony.
constexpr Row CEGETag[] = {
    {.Name = u"CsatlakozásIdőpontja", .Make = Into<&E::CsatlakozásIdőpontja>},
    {.Name = u"FelelősségKorlátozása", .Make = Into<&E::FelelősségKorlátozása>},
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// Serves cak19_02, cak20_07 and cak23_01.
constexpr Row CElőzőSzékhely[] = {
    {.Name = u"TagoltCím", .Make = Into<&E::TagoltCím>, .MandatoryMessage = SCímKötelező},
    {.Name = u"NyilvántartóHatóság", .Make = Into<&E::NyilvántartóHatóság>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

constexpr Row CEuRtRészvényes[] = {
    {.Name = u"SzavazatiJogMértéke", .Make = Into<&E::SzavazatiJogMértéke>},
    {.Name = u"TermészetesSzemély", .Make = Into<&E::TermészetesSzemély>},
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// The person is mandatory by message, so BizalmiVagyonkezelő and KözjegyzőTagokAdatai are the
// optional extras and no rule is needed.
constexpr Row CKözjegyzőiIrodaTag[] = {
    {.Name = u"TermészetesSzemély",
     .Make = Into<&E::TermészetesSzemély>,
     .MandatoryMessage = STermészetesSzemélyAdataiKötelező},
    {.Name = u"KözjegyzőTagokAdatai", .Make = Into<&E::KözjegyzőTagokAdatai>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
    {.Name = u"BizalmiVagyonkezelő", .Make = Into<&E::BizalmiVagyonkezelő>, .DefaultValue = SNem},
};

// Like CKülföldiVállalkozás but without KülföldiCégforma.
constexpr Row CKülföldiEGE[] = {
    {.Name = u"Cégmutató", .Make = OnDemand<&E::Cégmutató, &E::FirmMade>, .MandatoryMessage = SCégAdataiKötelező},
    {.Name = u"NyilvántartóHatóság", .Make = Into<&E::NyilvántartóHatóság>},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

constexpr Row CTípus[] = {
    {.Name = u"Típus", .Make = Into<&E::Típus>, .MandatoryMessage = SÜgyvezetésTípusaKötelező},
    {.Name = u"VáltozásIdőpontja", .Make = Into<&E::VáltozásIdőpontja>},
};

// --- the entry types -----------------------------------------------------------

using R = TCégformaRule;
using T = TTaxSwitch;
using B = TBirthSwitch;

// Columns are the kind, the children, the rule, the tax switch, the birth-date switch and whether
// registrations need the birth date; trailing columns left out take their defaults. The switches
// must fit the child table, because the methods below use many of the named members without a null
// check: Person needs TermészetesSzemély, OwnPerson needs Személymutató, PledgeParties needs both
// pledge parties. One child table can serve rows with different switches: CKépviselő has the
// PersonOrFirm rule in cak22_02 but none in cak12_03 and cak17_03.
constexpr TCégformaAlrovatDef CDefs[] = {
    {cak01_01, CVállalatTípus},
    {cak01_02, CIrányításiForma},
    {cak03_01, CTag, R::PersonOrFirm, T::PersonAndFirm, B::Person, true},
    {cak06_01, CTag, R::PersonOrFirm, T::PersonAndFirm, B::Person, true},
    {cak06_02, CTag, R::PersonOrFirm, T::PersonAndFirm, B::Person, true},
    {cak07_01, CEgyesülésTag, R::PersonOrFirm, T::PersonAndFirm},
    {cak08_01, CKözösVállalatTag, R::PersonOrFirm, T::PersonAndFirm, B::Person},
    {cak09_01, CKftTag, R::PersonOrFirm, T::PersonAndFirm, B::Person, true},
    {cak09_02, CJelzálog, R::AmountWithCurrency, T::PledgeParties, B::PledgeParties},
    {cak09_03, CTag, R::PersonOrFirm, T::PersonOnly, B::Person, true},
    {cak09_04, CAlzálog, R::None, T::PledgeParties, B::PledgeParties},
    {cak10_01, CRészvényes, R::PersonOrFirm, T::PersonAndFirm, B::Person, true},
    {cak10_03, CKorlátozás},
    {cak10_04, CRészvény},
    {cak10_05, CRészvény},
    {cak10_06, CKötvény},
    {cak10_07, CKötvény},
    {cak10_08, CKözzététel},
    {cak10_09, CRtÜgyvezetés},
    {cak10_10, CRészvényAdatok},
    {cak11_01, CCégtulajdonos, R::None, T::OwnPerson, B::OwnPerson, true},
    {cak12_01, CKülföldiVállalkozás},
    {cak12_02, CNyilvántartóHatóság},
    {cak12_03, CKépviselő, R::None, T::PersonOnly},
    {cak16_01, CTársulatTípus},
    {cak16_02, CEllenőrzőBizottságiTag, R::None, T::PersonOnly},
    {cak17_01, CKülföldiVállalkozás},
    {cak17_02, CNyilvántartóHatóság},
    {cak17_03, CKépviselő, R::None, T::PersonOnly},
    {cak18_01, CVégrehajtóIrodaTag, R::PersonOrFirm, T::PersonAndFirm},
    {cak18_02, CÖnállóVégrehajtó, R::VotingExtent, T::OwnPerson},
    {cak19_01, CEGETag, R::PersonOrFirm, T::PersonAndFirm},
    {cak19_02, CElőzőSzékhely},
    {cak20_01, CEuRtRészvényes, R::PersonOrFirm, T::PersonAndFirm, B::Person, true},
    {cak20_03, CRészvényAdatok},
    {cak20_04, CKötvény},
    {cak20_05, CKötvény},
    {cak20_06, CKözzététel},
    {cak20_07, CElőzőSzékhely},
    {cak20_08, CRtÜgyvezetés},
    {cak20_10, CKorlátozás},
    {cak21_01, CKözjegyzőiIrodaTag, R::None, T::PersonOnly},
    {cak22_01, CKülföldiEGE},
    {cak22_02, CKépviselő, R::PersonOrFirm, T::PersonOnly},
    {cak23_01, CElőzőSzékhely},
    {cak23_02, CTípus},
};

// Proves at compile time that a kind can index CDefs directly. The third row, cak03_01, must for
// instance have the enumerator value 2; swapping two rows or leaving one out of the middle stops
// the build.
constexpr bool RowsInKindOrder()
{
    for (std::size_t i = 0; i < std::size(CDefs); ++i)
        if (CDefs[i].Kind != i)
            return false;
    // Rows missing at the end would pass the loop, so the number of rows is compared too.
    return std::size(CDefs) == cakCount;
}
static_assert(RowsInKindOrder(), "one row per entry type, in the order of TCégformaAlrovatKind");

// Expands the indexes 0 to cakCount - 1 into one class entry per kind; index 2 yields the class of
// TCégformaAlrovatOf<cak03_01>. A new enumerator below cakCount gets its class here without a
// further edit.
template <std::size_t... I>
constexpr std::array<TAlrovatClass, cakCount> MakeAlrovatClasses(std::index_sequence<I...>)
{
    return {AlrovatClassOf<TCégformaAlrovatOf<static_cast<TCégformaAlrovatKind>(I)>>...};
}
constexpr std::array<TAlrovatClass, cakCount> CAlrovatClasses =
    MakeAlrovatClasses(std::make_index_sequence<cakCount>());

} // namespace

const TCégformaAlrovatDef &CégformaAlrovatDef(TCégformaAlrovatKind Kind)
{
    // No range check: Kind must be below cakCount. The reference is to static data and stays valid
    // for the whole run.
    return CDefs[Kind];
}

TAlrovatClass CégformaAlrovatClass(TCégformaAlrovatKind Kind)
{
    // Same precondition as for CégformaAlrovatDef: the kind is used as an index unchecked.
    return CAlrovatClasses[Kind];
}

// Builds the entry from its row of CDefs: children first, then the adjustments that need them, and
// last the check for leftover nodes. Members whose name is not in the child table are not filled,
// which is why the code below tests some of them.
TCégformaAlrovat::TCégformaAlrovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                                   TCégformaAlrovatKind Kind)
    : TAlrovat(ParentHandler, NodeName, Position), FDef(&CDefs[Kind])
{
    // Carried through the Make calls, so a child continues where the one before it stopped.
    int P = 0;
    for (const Row &row : FDef->Children) {
        TvkParentedNodeHandler *handler = row.Make(this, Str(row.Name), P, Str(row.MandatoryMessage));
        // The null test allows for a maker that returns no handler. The rows with a default value
        // are all made at once with Into, none on demand.
        if (handler && row.DefaultValue)
            handler->SetDefaultValue(Str(row.DefaultValue));
    }

    // Applies to registrations alone, so the same entry in a change request gets no mandatory
    // birth date from here. The flagged kinds have either TermészetesSzemély, as cak09_01, or
    // their own Személymutató, as cak11_01.
    if (FDef->BirthDateMandatoryInRegistration && DocumentType() == dtRegistration) {
        TSzemélymutató *person = TermészetesSzemély ? TermészetesSzemély->Személymutató : Személymutató;
        person->SzületésiIdő->MakeMandatory(Str(SSzületésiIdőKötelező));
    }
    // Of the two OwnPerson kinds, cak11_01 has a KézbesítésiMegbízott and cak18_02 has none, so
    // the handlers below are attached for the first alone and may use that member without a test.
    if (FDef->Tax == TTaxSwitch::OwnPerson && KézbesítésiMegbízott) {
        Személymutató->SetAfterTaxIDNeededChanged(
            TNotifyEvent(this, &TCégformaAlrovat::OwnPersonTaxIDNeededChanged));
        Személymutató->SetAfterVerifyTaxIDChanged(
            TNotifyEvent(this, &TCégformaAlrovat::OwnPersonVerifyTaxIDChanged));
    }
    // Must come after the loop, since P then stands behind the last expected child.
    CheckNoUnexpectedNode(GetXMLNode(), P);
}

// Callback named in the OnDemand rows, for an organisation made later than the rest of the entry.
// If AdjustTaxIdNeeded has already run for a PersonAndFirm entry, the new organisation receives
// the remembered need; otherwise there is nothing to catch up on and a later call will reach it
// through IfMade. Null stands for the person, whose setting was made at that time.
void TCégformaAlrovat::FirmMade(TCégmutató *Made)
{
    if (FFirmTaxSet)
        SetTaxNeeded(nullptr, Made, FFirmTaxNeeded);
}

void TCégformaAlrovat::OwnPersonTaxIDNeededChanged(vk::Object *)
{
    // Copies the owner's current value, so the two persons of the entry ask for the tax number
    // under the same condition.
    KézbesítésiMegbízott->Személymutató->SetTaxIDNeeded(Személymutató->GetTaxIDNeeded());
}

void TCégformaAlrovat::OwnPersonVerifyTaxIDChanged(vk::Object *)
{
    // Keeps the checking of the number in step in the same way.
    KézbesítésiMegbízott->Személymutató->SetVerifyTaxID(Személymutató->GetVerifyTaxID());
}

namespace {

// Registrations need the values; change requests while the entry is not
// marked deleted; other kinds never.
bool ValueNeeded(TAlrovat *Entry)
{
    switch (Entry->DocumentType()) {
    case dtRegistration:
        return true;
    case dtChange:
        // Any text other than STrue, an empty one included, counts as not deleted.
        return TextOf(Entry->Törölve) != Str(STrue);
    default:
        return false;
    }
}

} // namespace

// Passes the current need for a tax number to the persons and organisations the row's switch
// names. The need depends on the document type and on Törölve, so a call is required after either
// has changed. Within a case the flags are set before the notifications, so whoever reacts to
// those finds the new values. With CallChildNodeChanged false the values change without the
// explicit notifications.
void TCégformaAlrovat::AdjustTaxIdNeeded(bool CallChildNodeChanged)
{
    const bool needed = ValueNeeded(this);
    switch (FDef->Tax) {
    case TTaxSwitch::None:
        return;
    case TTaxSwitch::PersonAndFirm:
        // IfMade does not create the organisation. The need is stored in the next two lines so
        // that FirmMade can apply it to one made later.
        SetTaxNeeded(TermészetesSzemély, Cégmutató.IfMade(), needed);
        FFirmTaxSet = true;
        FFirmTaxNeeded = needed;
        if (CallChildNodeChanged) {
            TaxNeededChanged(TermészetesSzemély, Cégmutató.IfMade());
            // The notification the organisation not made yet would have passed up.
            if (Cégmutató.Pending())
                ChildNodeChanged();
        }
        return;
    case TTaxSwitch::PersonOnly:
        // Kinds with this switch may still have an organisation, as cak09_03 does, but its tax
        // setting is left alone and nothing is remembered for FirmMade.
        SetTaxNeeded(TermészetesSzemély, nullptr, needed);
        if (CallChildNodeChanged)
            TaxNeededChanged(TermészetesSzemély, nullptr);
        return;
    case TTaxSwitch::OwnPerson:
        // The flags of KézbesítésiMegbízott are not set here; they arrive through the handlers
        // attached in the constructor. The notification further down is sent to it separately.
        Személymutató->SetVerifyTaxID(true);
        Személymutató->SetTaxIDNeeded(needed);
        if (CallChildNodeChanged) {
            Személymutató->ChildNodeChanged();
            if (KézbesítésiMegbízott)
                KézbesítésiMegbízott->Személymutató->ChildNodeChanged();
        }
        return;
    case TTaxSwitch::PledgeParties:
        // Both parties get the same need, each with its own person and organisation.
        SetTaxNeeded(Zálogkötelezett->TermészetesSzemély, Zálogkötelezett->Cégmutató, needed);
        SetTaxNeeded(Zálogjogosult->TermészetesSzemély, Zálogjogosult->Cégmutató, needed);
        if (CallChildNodeChanged) {
            TaxNeededChanged(Zálogkötelezett->TermészetesSzemély, Zálogkötelezett->Cégmutató);
            TaxNeededChanged(Zálogjogosult->TermészetesSzemély, Zálogjogosult->Cégmutató);
        }
        return;
    }
}

// Works like AdjustTaxIdNeeded for the birth date, but the notification choice is passed down to
// SetBirthDateNeeded. Organisations have no part in it, so nothing has to be remembered for one
// made later.
void TCégformaAlrovat::AdjustBirthdateNeeded(bool CallChildNodeChanged)
{
    const bool needed = ValueNeeded(this);
    switch (FDef->Birth) {
    case TBirthSwitch::None:
        return;
    case TBirthSwitch::Person:
        // Relies on the child table having TermészetesSzemély, which holds for the kinds with this
        // switch.
        SetBirthDateNeeded(TermészetesSzemély->Személymutató, needed, CallChildNodeChanged);
        return;
    case TBirthSwitch::OwnPerson:
        SetBirthDateNeeded(Személymutató, needed, CallChildNodeChanged);
        return;
    case TBirthSwitch::PledgeParties:
        SetBirthDateNeeded(Zálogkötelezett->TermészetesSzemély->Személymutató, needed, CallChildNodeChanged);
        SetBirthDateNeeded(Zálogjogosult->TermészetesSzemély->Személymutató, needed, CallChildNodeChanged);
        return;
    }
}

// Adds the rule of the entry type to the inherited checks. The rules run before the inherited
// ones, except for VotingExtent, where the order is reversed.
void TCégformaAlrovat::DoQueryState()
{
    switch (FDef->Rule) {
    case TCégformaRule::None:
        break;
    case TCégformaRule::PersonOrFirm:
        // Checking must not create the organisation, so one not made yet is passed as null.
        CheckPersonOrFirm(this, TermészetesSzemély, Cégmutató.IfMade());
        break;
    case TCégformaRule::AmountWithCurrency:
        // The comparison is true when exactly one of the two is filled: an amount without a
        // currency gives true against false and sets the error, while both or neither pass.
        if (IsUsable(this) && Összeg->Changed() != Pénznem->Changed())
            SetError(this, Str(SÖsszegPénznemEgyütt));
        break;
    case TCégformaRule::VotingExtent:
        // The inherited checks come first here.
        TAlrovat::DoQueryState();
        // An untouched field is skipped here; a filled one such as "150" gets the format error.
        if (IsUsable(this) && SzavazatiJogTerjedelme->Changed()
            && !IsIntInRange(TextOf(SzavazatiJogTerjedelme), 0, 100))
            SetError(this, Str(SSzavazatiJogFormátum));
        // Returns instead of breaking, because the inherited checks have already run and would
        // otherwise run a second time below.
        return;
    }
    TAlrovat::DoQueryState();
}

} // namespace Uvk4XMLGenerator
