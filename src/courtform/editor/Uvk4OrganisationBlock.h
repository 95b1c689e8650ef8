#pragma once

// The organisation blocks: a company, another registered organisation or a
// foreign enterprise, bound to a "CégAzonosító" or to a "Cégmutató" (whose
// "CégAzonosító" holds the data and whose "KézbesítésiMegbízott" is the
// service agent behind the agent box). Every kind is one layout of this block;
// the classes that pages embed (TvkNemTermSzemely ...
// TvkKulfoldiVallalkozasMegbizott) choose their layout in their constructors.

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4PartyBlock.h"

class TvkEditWithList;
class TvkFirmPickerBase;
class TvkFirmRegNo;
class TvkMemo;

namespace Uvk4XMLGenerator {
class TCégazonosító;
class TCégmutató;
}

inline constexpr char16_t SCégjegyzékszámCaption[] = u"Cégjegyzékszám:";
inline constexpr char16_t SCégEseténCégjegyzékszám[] = u"Cég esetén cégjegyzékszám:";

struct TOrganisationLayout
{
    enum THandler { hCégazonosító, hCégmutató } Handler = hCégazonosító;
    // Without the tools button and the identifiers: name, seat and agent box.
    bool NameSeatOnly = false;
    QString RegNoCaption = QString::fromUtf16(SCégjegyzékszámCaption);
    // "NyilvántartásiSzám" with the short caption, with the long one, or absent.
    enum TRegister { rgNone, rgShort, rgLong } Register = rgNone;
    // The foreign register number and authority.
    bool Foreign = false;
    QString NameCaption = QStringLiteral("Elnevezése:");
    // "Adószám", "KülföldiAdószám" and "Ország".
    bool Tax = false;
    // The box on "NincsAdószám".
    bool NoTaxBox = false;
    bool AgentBox = false;
};

class TvkOrganisationBlock : public TvkPartyBlock
{
public:
    // The seat's accepted forms; set by the host before binding (the pages leave
    // the "Cégmutató" blocks mixed, the client dialog makes its seat Hungarian).
    TAddressTypeSet GetAddressType() const { return FAddressType; }
    void SetAddressType(TAddressTypeSet Value) { FAddressType = Value; }

    const TOrganisationLayout &Layout() const { return FLayout; }
    // Makes the name box tall enough for Lines whole lines of text; what stands
    // below it moves down and the block grows. The pages keep their shorter box.
    void ShowNameLines(int Lines);
    // For a dialog, which does not grow with the block: the name and authority
    // boxes keep their height and scroll instead of growing with their text.
    void KeepMemoHeights();

    // The "Cégmutató" blocks accept nil: nothing is bound then.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    // "Személy kiválasztása": copies the picked organisation into the controls.
    virtual void LaunchFirmPicker();
    void LaunchPicker() override { LaunchFirmPicker(); }
    void CopyFromPicker(const TvkFirmPickerBase &Picker);

    // The bound organisation data; nil when unbound.
    Uvk4XMLGenerator::TCégazonosító *GetCégazonosító() const;
    // The bound "Cégmutató" (nil in the "CégAzonosító" blocks).
    Uvk4XMLGenerator::TCégmutató *GetCégmutató() const;

    TvkLabel *lblCégjegyzékszám = nullptr;
    TvkFirmRegNo *vkCégjegyzékszám = nullptr;
    TvkEdit *vkNyilvántartásiSzám = nullptr;
    TvkEdit *vkEUID = nullptr;
    TvkCheckBox *vkNincsEUID = nullptr;
    TvkEdit *vkKülföldiNyilvántartásiSzám = nullptr;
    TvkMemo *vkKülföldiNyilvántartóHatóságNeve = nullptr;
    TvkMemo *vkNév = nullptr;
    TvkAddress *vkSzékhely = nullptr;
    TvkEdit *vkAdószám = nullptr;
    TvkEdit *vkKülföldiAdószám = nullptr;
    TvkEditWithList *vkOrszág = nullptr;
    TvkCheckBox *vkNincsAdószám = nullptr;

protected:
    TvkOrganisationBlock(QWidget *Parent, const TOrganisationLayout &Layout);

    bool CanSaveToClientDatabase() const override;
    void SaveToClientDatabase() override;
    Uvk4XMLGenerator::TKézbesítésiMegbízott *AgentHandler() const override;
    void ShowUnmade() override;
    // An organisation has no minor's representatives.
    TMegbízottak OfferedSheets() const override { return cmtKézbesítési; }

private:
    TAddressTypeSet SeatForm() const;

    TOrganisationLayout FLayout;
    TAddressTypeSet FAddressType = CAddressMixed;
};
