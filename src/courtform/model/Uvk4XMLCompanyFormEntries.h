#pragma once

// The entries ("Alrovat") of the company-form rovats N(MM) of registration and
// change requests: rovat N of the company form whose registry code is MM.
//
// The 46 entry types differ only in their children and in a few switches, so
// they are one class, TCégformaAlrovat, built from one row of a table per
// type; TAlrovat_01_01 ... TAlrovat_23_02 are distinct types (a page can tell
// them apart by dynamic_cast) that name their row. The fields of children an
// entry type does not have stay nil.

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLGeneratorCommon.h"
#include "courtform/model/Uvk4XMLPersons.h"
#include "courtform/model/Uvk4XMLValueElements.h"

#include <QString>

#include <cstdint>
#include <span>

namespace Uvk4XMLGenerator {

// --- messages ----------------------------------------------------------------

inline constexpr char16_t SVállalatTípusKötelező[] = u"A vállalat típusának megadása kötelező.";
inline constexpr char16_t SVállalatirányításiFormaKötelező[] = u"A vállalatirányítási forma megadása kötelező.";
inline constexpr char16_t SZálogkötelezettKötelező[] = u"A zálogkötelezett adatainak kitöltése kötelező.";
inline constexpr char16_t SZálogjogosultKötelező[] = u"A zálogjogosult adatainak kitöltése kötelező.";
inline constexpr char16_t SKorlátozásKötelező[] = u"A korlátozás megjelölése kötelező.";
inline constexpr char16_t SRészvényekAdataiKötelező[] = u"A részvények adatainak megadása kötelező.";
inline constexpr char16_t SKötvényekAdataiKötelező[] = u"A kötvények adatainak megadása kötelező.";
inline constexpr char16_t SKözzétételMódjaKötelező[] = u"A közzététel módjának megadása kötelező.";
inline constexpr char16_t SÜgyvezetésTípusaKötelező[] = u"Az ügyvezetés típusának megadása kötelező.";
inline constexpr char16_t SEgyéniCégTagjaKötelező[] = u"Az egyéni cég tagjának kiválasztása kötelező.";
inline constexpr char16_t SCégAdataiKötelező[] = u"A cég adatainak megadása kötelező.";
inline constexpr char16_t STársulatTípusaKötelező[] = u"A társulat típusának megadása kötelező.";
inline constexpr char16_t SSzolgálatiHelyKötelező[] = u"A szolgálati hely megadása kötelező.";
inline constexpr char16_t SÖsszegPénznemEgyütt[] = u"Az összeg és a pénznem csak együttesen adható meg.";

// --- the entry types -----------------------------------------------------------

enum TCégformaAlrovatKind : std::uint8_t {
    cak01_01, cak01_02,
    cak03_01,
    cak06_01, cak06_02,
    cak07_01,
    cak08_01,
    cak09_01, cak09_02, cak09_03, cak09_04,
    cak10_01, cak10_03, cak10_04, cak10_05, cak10_06, cak10_07, cak10_08, cak10_09, cak10_10,
    cak11_01,
    cak12_01, cak12_02, cak12_03,
    cak16_01, cak16_02,
    cak17_01, cak17_02, cak17_03,
    cak18_01, cak18_02,
    cak19_01, cak19_02,
    cak20_01, cak20_03, cak20_04, cak20_05, cak20_06, cak20_07, cak20_08, cak20_10,
    cak21_01,
    cak22_01, cak22_02,
    cak23_01, cak23_02,
    cakCount
};

// Whose tax identifier an entry's tax switch governs.
enum class TTaxSwitch : std::uint8_t {
    None,
    PersonAndFirm, // the person's and the organisation's
    PersonOnly,    // the person's only
    OwnPerson,     // the entry's own natural person ("Személymutató")
    PledgeParties, // person and organisation of the pledgor, then of the pledgee
};

// Whose birth date an entry's birth-date switch governs.
enum class TBirthSwitch : std::uint8_t { None, Person, OwnPerson, PledgeParties };

// The entry's own rule, checked before the inherited entry checks.
enum class TCégformaRule : std::uint8_t {
    None,
    PersonOrFirm,       // exactly one of the natural person and the organisation
    AmountWithCurrency, // amount and currency both or neither
    VotingExtent,       // extent of the voting right: an integer from 0 to 100
};

class TCégformaAlrovat;

struct TCégformaAlrovatDef
{
    TCégformaAlrovatKind Kind;
    std::span<const TChildDef<TCégformaAlrovat>> Children;
    TCégformaRule Rule = TCégformaRule::None;
    TTaxSwitch Tax = TTaxSwitch::None;
    TBirthSwitch Birth = TBirthSwitch::None;
    // In a registration request the person's birth date is mandatory from the start.
    bool BirthDateMandatoryInRegistration = false;
};

// The row of every entry type, indexed by its kind.
const TCégformaAlrovatDef &CégformaAlrovatDef(TCégformaAlrovatKind Kind);

class TCégformaAlrovat : public TAlrovat
{
public:
    TCégformaAlrovat(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position,
                     TCégformaAlrovatKind Kind);

    const TCégformaAlrovatDef &GetDef() const { return *FDef; }

    // Whether the persons of the entry need a tax identifier and a birth date:
    // always in a registration, while the entry is not marked deleted in a
    // change request, never otherwise. The court-form page calls them with
    // false when it binds the entry and with true when the deleted mark
    // changes (CallChildNodeChanged re-validates the persons). They do nothing
    // for entry types without such a switch.
    void AdjustTaxIdNeeded(bool CallChildNodeChanged);
    void AdjustBirthdateNeeded(bool CallChildNodeChanged);

    TvkParentedNodeHandler *VállalatTípus = nullptr;
    TvkParentedNodeHandler *Forma = nullptr;
    TDátum *CsatlakozásIdőpontja = nullptr;
    TvkParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TvkParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TSzemélymutató *Személymutató = nullptr;
    // Made on first use when optional and absent from the file: most members
    // and owners are natural persons.
    TMadeOnDemand<TCégmutató, TCégformaAlrovat> Cégmutató;
    TvkParentedNodeHandler *KözösKépviselő = nullptr;
    TZálogkötelezett *Zálogkötelezett = nullptr;
    TZálogjogosult *Zálogjogosult = nullptr;
    TvkParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;
    TvkParentedNodeHandler *ÜzletrésztTerhelőTilalomTípus = nullptr;
    TvkParentedNodeHandler *Korlátozás = nullptr;
    TRészvény *Részvény = nullptr;
    TRészvényX *RészvényAdatok = nullptr;
    TKötvény *Kötvény = nullptr;
    TvkParentedNodeHandler *KözzétételMódja = nullptr;
    TvkParentedNodeHandler *RtÜgyvezetésTípusa = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;
    TvkParentedNodeHandler *EgyéniCégTagja = nullptr;
    TvkParentedNodeHandler *KülföldiCégforma = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TvkParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TvkParentedNodeHandler *VízgazdálkodásiTársulatTípus = nullptr;
    TvkParentedNodeHandler *SzavazatiJogTerjedelme = nullptr;
    TSzolgálatiHely *SzolgálatiHely = nullptr;
    TKözjegyzőTagokAdatai *KözjegyzőTagokAdatai = nullptr;
    TvkParentedNodeHandler *Típus = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TvkParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
    TEgyéniVállalkozóiNyilvántartásiSzám *EgyéniVállalkozóiNyilvántartásiSzám = nullptr;

    void MakeDeferredChildren() override { (void)Cégmutató.get(); }
    TvkNodeHandler *MakeChildLeftForLater(const QString &Name) override { return Cégmutató.MakeIfPendingAs(Name); }
    bool LeavesChildForLater(const QString &Name) const override { return Cégmutató.PendingAs(Name); }
    // The organisation, made on first use, takes the tax flags set so far.
    void FirmMade(TCégmutató *Made);

protected:
    void DoQueryState() override;

private:
    // The individual company's member passes its tax flags on to its service agent.
    void OwnPersonTaxIDNeededChanged(vk::Object *Sender);
    void OwnPersonVerifyTaxIDChanged(vk::Object *Sender);

    const TCégformaAlrovatDef *FDef;
    // The organisation's tax identifier is needed (set by AdjustTaxIdNeeded
    // while it is not made yet).
    bool FFirmTaxSet = false;
    bool FFirmTaxNeeded = false;
};

// One entry type: the table row Kind.
template <TCégformaAlrovatKind Kind>
class TCégformaAlrovatOf final : public TCégformaAlrovat
{
public:
    TCégformaAlrovatOf(IvkXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
        : TCégformaAlrovat(ParentHandler, NodeName, Position, Kind)
    {
    }
};

using TAlrovat_01_01 = TCégformaAlrovatOf<cak01_01>;
using TAlrovat_01_02 = TCégformaAlrovatOf<cak01_02>;
using TAlrovat_03_01 = TCégformaAlrovatOf<cak03_01>;
using TAlrovat_06_01 = TCégformaAlrovatOf<cak06_01>;
using TAlrovat_06_02 = TCégformaAlrovatOf<cak06_02>;
using TAlrovat_07_01 = TCégformaAlrovatOf<cak07_01>;
using TAlrovat_08_01 = TCégformaAlrovatOf<cak08_01>;
using TAlrovat_09_01 = TCégformaAlrovatOf<cak09_01>;
using TAlrovat_09_02 = TCégformaAlrovatOf<cak09_02>;
using TAlrovat_09_03 = TCégformaAlrovatOf<cak09_03>;
using TAlrovat_09_04 = TCégformaAlrovatOf<cak09_04>;
using TAlrovat_10_01 = TCégformaAlrovatOf<cak10_01>;
using TAlrovat_10_03 = TCégformaAlrovatOf<cak10_03>;
using TAlrovat_10_04 = TCégformaAlrovatOf<cak10_04>;
using TAlrovat_10_05 = TCégformaAlrovatOf<cak10_05>;
using TAlrovat_10_06 = TCégformaAlrovatOf<cak10_06>;
using TAlrovat_10_07 = TCégformaAlrovatOf<cak10_07>;
using TAlrovat_10_08 = TCégformaAlrovatOf<cak10_08>;
using TAlrovat_10_09 = TCégformaAlrovatOf<cak10_09>;
using TAlrovat_10_10 = TCégformaAlrovatOf<cak10_10>;
using TAlrovat_11_01 = TCégformaAlrovatOf<cak11_01>;
using TAlrovat_12_01 = TCégformaAlrovatOf<cak12_01>;
using TAlrovat_12_02 = TCégformaAlrovatOf<cak12_02>;
using TAlrovat_12_03 = TCégformaAlrovatOf<cak12_03>;
using TAlrovat_16_01 = TCégformaAlrovatOf<cak16_01>;
using TAlrovat_16_02 = TCégformaAlrovatOf<cak16_02>;
using TAlrovat_17_01 = TCégformaAlrovatOf<cak17_01>;
using TAlrovat_17_02 = TCégformaAlrovatOf<cak17_02>;
using TAlrovat_17_03 = TCégformaAlrovatOf<cak17_03>;
using TAlrovat_18_01 = TCégformaAlrovatOf<cak18_01>;
using TAlrovat_18_02 = TCégformaAlrovatOf<cak18_02>;
using TAlrovat_19_01 = TCégformaAlrovatOf<cak19_01>;
using TAlrovat_19_02 = TCégformaAlrovatOf<cak19_02>;
using TAlrovat_20_01 = TCégformaAlrovatOf<cak20_01>;
using TAlrovat_20_03 = TCégformaAlrovatOf<cak20_03>;
using TAlrovat_20_04 = TCégformaAlrovatOf<cak20_04>;
using TAlrovat_20_05 = TCégformaAlrovatOf<cak20_05>;
using TAlrovat_20_06 = TCégformaAlrovatOf<cak20_06>;
using TAlrovat_20_07 = TCégformaAlrovatOf<cak20_07>;
using TAlrovat_20_08 = TCégformaAlrovatOf<cak20_08>;
using TAlrovat_20_10 = TCégformaAlrovatOf<cak20_10>;
using TAlrovat_21_01 = TCégformaAlrovatOf<cak21_01>;
using TAlrovat_22_01 = TCégformaAlrovatOf<cak22_01>;
using TAlrovat_22_02 = TCégformaAlrovatOf<cak22_02>;
using TAlrovat_23_01 = TCégformaAlrovatOf<cak23_01>;
using TAlrovat_23_02 = TCégformaAlrovatOf<cak23_02>;

// The entry type of Kind as a TAlrovatClass.
TAlrovatClass CégformaAlrovatClass(TCégformaAlrovatKind Kind);

} // namespace Uvk4XMLGenerator
