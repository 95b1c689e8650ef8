#pragma once

// The natural-person blocks: name, mother's name and residence, and by kind the
// birth date, the tax identifiers, a box for "no tax identifier", a foreign
// residence and the agent box. Every kind is one layout of this block; the
// classes that pages embed (TvkTermSzemely ... TvkTermSzemelyMegbizott) choose
// their layout in their constructors.

#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4PartyBlock.h"

class TvkDateSimple;
class TvkEditWithList;
class TvkPersonPickerBase;

namespace Uvk4XMLGenerator {
class TSzemélymutató;
class TTermészetesSzemély;
}

inline constexpr char16_t STermészetesSzemélyAdatai[] = u"Természetes személy adatai:";
inline constexpr char16_t SEgyéniCégTagjánakAdatai[] = u"Az egyéni cég tagjának adatai:";
inline constexpr char16_t SNincsAdóazonosítóA[] = u"Közteherviselési azonosítóval nem rendelkezik:";
inline constexpr char16_t SNincsAdóazonosítóB[] = u"A tag külföldi közteherviselési azonosítóval nem rendelkezik:";

// What one kind of natural-person block shows, binds and copies.
struct TNaturalPersonLayout
{
    // Bound to a "Személymutató" itself, or to a "TermészetesSzemély" whose
    // "Személymutató" holds the person's data.
    enum THandler { hSzemélymutató, hTermészetesSzemély } Handler = hSzemélymutató;
    bool Heading = false;
    // The heading's text, when another than the general one.
    const char16_t *HeadingText = STermészetesSzemélyAdatai;
    bool BirthDate = false;
    // Disabled and hidden: only filled from the picker.
    bool BirthPlace = false;
    bool TaxId = false;
    // The foreign tax identifier and the country.
    bool ForeignTaxId = false;
    // Tax identifier edits keep only ten digits, also of pasted text.
    enum TBox { bxNone, bxA, bxB } Box = bxNone;
    // Hungarian, mixed, or mixed when the page's property asks for it.
    enum TResidence { rsHungarian, rsMixed, rsByUpperAddressForeign, rsByAddressForeign } Residence = rsHungarian;
    bool ForeignResidence = false;
    // No agent box; the person's own agent (and minor's representatives); the
    // agent of the entry that owns the person.
    enum TAgent { agNone, agOwn, agEntry } Agent = agNone;
    // What a picked person gives besides name, mother's name and residence.
    bool CopiesTaxIds = false;
    bool CopiesCountry = false;
    TAddressTypeSet PickerAccepts = atHungarian;
    // Unused rows are left out, so the rows stand one below the other.
};

class TvkNaturalPersonBlock : public TvkPartyBlock
{
public:
    // Set by the embedding page before binding.
    bool GetDeleteLowerAddress() const { return FDeleteLowerAddress; }
    // Without the foreign residence the block closes its band and shrinks.
    void SetDeleteLowerAddress(bool Value);
    bool GetUpperAddressForeign() const { return FUpperAddressForeign; }
    void SetUpperAddressForeign(bool Value) { FUpperAddressForeign = Value; }
    bool GetAddressForeign() const { return FAddressForeign; }
    void SetAddressForeign(bool Value) { FAddressForeign = Value; }
    // A host that shows the residence in another form than the block's own
    // (the agent sheets make it mixed); 0 keeps the block's form.
    void SetResidenceForm(TAddressTypeSet Value) { FResidenceForm = Value; }

    const TNaturalPersonLayout &Layout() const { return FLayout; }

    void SetNodeHandler(IvkXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    // "Személy kiválasztása": copies the picked person into the controls.
    virtual void LaunchPersonPicker();
    void LaunchPicker() override { LaunchPersonPicker(); }
    // What LaunchPersonPicker copies after OK.
    void CopyFromPicker(const TvkPersonPickerBase &Picker);

    // The bound person data ("Személymutató"); nil when unbound.
    Uvk4XMLGenerator::TSzemélymutató *GetSzemélymutató() const;
    // The bound "TermészetesSzemély" (nil in the "Személymutató" blocks).
    Uvk4XMLGenerator::TTermészetesSzemély *GetTermészetesSzemély() const;
    // The residence is in the mixed form for the current settings.
    bool ResidenceMixed() const;
    // The birth place, hidden and disabled in the pages, gets a row of its own
    // below the birth date and is shown and enabled (the client dialog edits it).
    void ShowBirthPlace();

    TvkLabel *lblHeading = nullptr;
    TvkEdit *vkNév = nullptr;
    TvkEdit *vkAnyjaNeve = nullptr;
    TvkDateSimple *vkSzületésiIdő = nullptr;
    TvkLabel *lblSzületésiHely = nullptr;
    TvkEdit *vkSzületésiHely = nullptr;
    TvkEdit *vkAdóazonosítóJel = nullptr;
    TvkEdit *vkKülföldiAdóazonosítóJel = nullptr;
    TvkEditWithList *vkOrszág = nullptr;
    TvkCheckBox *vkNincsAdóazonosítóJel = nullptr;
    TvkAddress *vkLakóhely = nullptr;
    TvkAddress *vkKülföldiLakóhely = nullptr;

protected:
    TvkNaturalPersonBlock(QWidget *Parent, const TNaturalPersonLayout &Layout);

    bool CanSaveToClientDatabase() const override;
    void SaveToClientDatabase() override;
    Uvk4XMLGenerator::TKézbesítésiMegbízott *AgentHandler() const override;
    Uvk4XMLGenerator::TKiskorúKépviselője *MinorsHandler() const override;
    Uvk4XMLGenerator::TKézbesítésiMegbízott *AgentHandlerIfMade() const override;
    Uvk4XMLGenerator::TKiskorúKépviselője *MinorsHandlerIfMade() const override;
    bool AgentAlwaysMandatory() const override { return FLayout.Agent == TNaturalPersonLayout::agEntry; }
    // An owner's block holds only the entry's service agent.
    TMegbízottak OfferedSheets() const override
    {
        return FLayout.Agent == TNaturalPersonLayout::agEntry ? TMegbízottak(cmtKézbesítési)
                                                              : TMegbízottak(cmtKézbesítési | cmtKiskorú);
    }

private:
    bool ShowsForeignResidence() const;

    TNaturalPersonLayout FLayout;
    bool FDeleteLowerAddress = false;
    bool FUpperAddressForeign = false;
    bool FAddressForeign = false;
    TAddressTypeSet FResidenceForm = 0;
    bool FForeignResidenceBound = false;
};
