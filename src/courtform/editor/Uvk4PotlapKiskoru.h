#pragma once

// One legal representative of a minor member: the representative's own data
// and residences, and the representative's service agent (a natural person or
// an organisation); inserted below the minor's block.

#include "courtform/editor/Uvk4PartyBlock.h"
#include "courtform/editor/Uvk4PotlapKezbesitesi.h"

class TvkAddress;
class TvkNemTermSzemely;
class TvkPersonPickerBase;
class TvkTermSzemelyAdoNincsAdoazonosito;

// Formats whose "%s" names which representative ("egyik ", "másik ").
inline constexpr char16_t SKiskorúKépviselőjénekAdatai[] = u"Kiskorú %störvényes képviselőjének adatai:";
inline constexpr char16_t SKiskorúKépviselőjeMegbízottjának[] =
    u"Kiskorú %störvényes képviselője kézbesítési megbízottjának adatai:";
inline constexpr char16_t SEgyik[] = u"egyik ";
inline constexpr char16_t SMásik[] = u"másik ";
inline constexpr char16_t SANemTermészetesSzemélyAdatai[] = u"A nem természetes személy adatai:";
inline constexpr char16_t SNemRendelkezikAdóazonosítóJellel[] = u"Nem rendelkezik adóazonosító jellel";

class TvkPotlapKiskoru : public TvkPartyBlock
{
    VK_STRIPE_CLASS(TvkPotlapKiskoru)
public:
    explicit TvkPotlapKiskoru(QWidget *Parent = nullptr);
    ~TvkPotlapKiskoru() override;

    // Fills both headings' "%s" with Which.
    void SetRepresentative(const QString &Which);

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    // "Személy kiválasztása": name, mother's name, tax identifier and both residences.
    void LaunchPersonPicker();
    void LaunchPicker() override { LaunchPersonPicker(); }
    void CopyFromPicker(const TvkPersonPickerBase &Picker);
    // The box "Nem rendelkezik adóazonosító jellel" changed.
    void NincsAdóazonosítóJelChanged();

    TvkLabel *lblHeading1 = nullptr;
    TvkEdit *vkNév = nullptr;
    TvkEdit *vkAnyjaNeve = nullptr;
    TvkEdit *vkAdóazonosítóJel = nullptr;
    TvkCheckBox *vkNincsAdóazonosítóJel = nullptr;
    TvkAddress *vkLakóhely = nullptr;
    TvkAddress *vkKülföldiLakóhely = nullptr;
    TvkLabel *lblHeading2 = nullptr;
    TvkTermSzemelyAdoNincsAdoazonosito *vkTermSzemely = nullptr;
    TvkLabel *lblNemTermSzemely = nullptr;
    TvkNemTermSzemely *vkNemTermSzemely = nullptr;
    TSheetFrame Frame;

private:
    bool FBound = false;
};
