/*
 * Tests the editor blocks for persons and organisations against the XML nodes they edit. Two
 * tables pair a factory for each block with the controls, address type and copied values expected
 * of it, and the loops over them build a handler, bind the block with SetNodeHandler, write
 * through its controls and read the nodes back through Text. The picker tests either fill a picker
 * straight from parsed XML or answer the dialog through the modal hook, which is shared state and
 * is cleared after use. Options such as the address type are set before SetNodeHandler, and
 * UnassignControls ends a binding before the block or its node is used again.
 */
#include "courtform/CourtFormTestSupport.h"
#include "support/LayoutChecks.h"
#include "support/ScriptedPresenter.h"

#include "courtform/editor/Uvk4KulfoldiVallalkozasMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemely.h"
#include "courtform/editor/Uvk4NemTermSzemelyKezbesitesiMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemelyMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemelyX.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/editor/Uvk4TermSzemely.h"
#include "courtform/editor/Uvk4TermSzemelyAdo.h"
#include "courtform/editor/Uvk4TermSzemelyAdoCsakMagyarAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyAdoNincsAdoazonosito.h"
#include "courtform/editor/Uvk4TermSzemelyAdoSzulidoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyMegbizott.h"
#include "courtform/editor/Uvk4TermSzemelyX.h"
#include "courtform/editor/Uvk4TermSzemelyXAdo.h"
#include "courtform/editor/Uvk4TermSzemelyXAdoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdo.h"
#include "courtform/editor/Uvk4TermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito.h"

#include "courtform/model/Uvk4XMLCompanyFormEntries.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4ComponentPrinter.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4FirmRegNo.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Section.h"

#include "platform/widgets/ModalRunner.h"

#include <QAction>
#include <QPushButton>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace courtformtest;
using namespace Qt::StringLiterals;

namespace {

// A missing handler yields a marker and not an empty string, so a comparison with QString() fails
// for it and cannot be mistaken for an empty node.
QString Text(const IvkXMLHandlerComponent *Handler)
{
    return Handler ? Handler->GetXMLNode().peekText() : u"<no handler>"_s;
}

// Returns a factory and not a block: the case table is initialised before main, when no
// QApplication exists yet and no widget may be built. The caller owns the new block; the tests put
// it in a unique_ptr.
template <class T>
std::function<TvkNaturalPersonBlock *()> Person()
{
    return [] { return new T(); };
}

// The organisation counterpart of Person, with the same delayed construction and the same
// ownership by the caller.
template <class T>
std::function<TvkOrganisationBlock *()> Firm()
{
    return [] { return new T(); };
}

// Where a natural-person block's handler comes from.
enum TPersonHandler { phSzemélymutató, phOwnerEntry, phTermészetesSzemély };

// Builds the node a row's block is bound to. The result has one of two types, TSzemélymutató or
// the TTermészetesSzemély that wraps one, so callers pass it through PersonData before they look
// at the fields.
IvkXMLHandlerComponent *PersonHandler(TTestDocument &Doc, TPersonHandler Kind)
{
    switch (Kind) {
    case phSzemélymutató:
        return Doc.Build<TSzemélymutató>(u"Személymutató"_s);
    case phOwnerEntry:
        // The entry itself is not returned but the Személymutató inside it, so the block is bound
        // one level below the entry.
        return Doc.BuildEntry<TAlrovat_11_01>()->Személymutató;
    case phTermészetesSzemély:
        return Doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    }
    // Reached only for a value outside the enumerators, since each of those returns in the switch.
    // A new enumerator needs its own case, or the ASSERT on the person data stops the test here.
    return nullptr;
}

// Finds the fields whichever kind of handler was built: a TTermészetesSzemély is opened to its
// Személymutató, and anything else must be a TSzemélymutató itself or the result is null. Handler
// must not be null, as it is dereferenced at once.
TSzemélymutató *PersonData(IvkXMLHandlerComponent *Handler)
{
    if (auto *person = dynamic_cast<TTermészetesSzemély *>(Handler->GetComponent()))
        return person->Személymutató;
    return dynamic_cast<TSzemélymutató *>(Handler->GetComponent());
}

// One row of expectations for a natural-person block. The flags say which optional controls exist,
// while the two copies flags say what a picker passes on; these are separate because a block can
// show a field and still not take it from the picker.
struct TPersonCase
{
    // Serves both as the trace label and as the class name that ClassType must report, so it has
    // to match the template argument of the factory.
    const char *name;
    std::function<TvkNaturalPersonBlock *()> make;
    TPersonHandler handler;
    // foreignId stands for two controls that come and go together, the foreign tax identifier and
    // its country.
    bool birthDate, taxId, foreignId;
    const char16_t *box; // caption of the box on "NincsAdóazonosítóJel", or nil
    // The address type the residence has after binding with no option set on the block; a test
    // that sets an option can get another one.
    TAddressTypeSet residence;
    // foreignResidence governs both the presence of the lower address and the copying of it. The
    // copies flags can differ from each other: the Szulido row takes the tax identifiers but not
    // the country.
    bool foreignResidence, agentBox, copiesTaxIds, copiesCountry;
};

// The rows are filled by position, and several bool columns stand side by side, so a swapped pair
// still compiles. For example, TvkTermSzemelyMegbizott has true for taxId and foreignId but false
// for both copies columns: it shows the identifiers and leaves them empty after a pick.
const TPersonCase PersonCases[] = {
    {"TvkTermSzemely", Person<TvkTermSzemely>(), phSzemélymutató, false, false, false, nullptr, atHungarian, false, false, false, false},
    {"TvkTermSzemelyAdo", Person<TvkTermSzemelyAdo>(), phSzemélymutató, false, true, true, nullptr, atHungarian, false, false, true, true},
    {"TvkTermSzemelyAdoNincsAdoazonosito", Person<TvkTermSzemelyAdoNincsAdoazonosito>(), phSzemélymutató, false, true, true,
     SNincsAdóazonosítóA, atHungarian, false, false, true, true},
    {"TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito", Person<TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>(), phOwnerEntry,
     true, true, true, SNincsAdóazonosítóB, CAddressMixed, false, true, true, false},
    {"TvkTermSzemelyAdoCsakMagyarAzonosito", Person<TvkTermSzemelyAdoCsakMagyarAzonosito>(), phSzemélymutató, false, true, false,
     nullptr, atHungarian, false, false, false, false},
    {"TvkTermSzemelyX", Person<TvkTermSzemelyX>(), phTermészetesSzemély, false, false, false, nullptr, atHungarian, true, true, false, false},
    {"TvkTermSzemelyXAdo", Person<TvkTermSzemelyXAdo>(), phTermészetesSzemély, false, true, true, nullptr, atHungarian, true, true, true, true},
    {"TvkTermSzemelyXAdoNincsKulfoldiAzonosito", Person<TvkTermSzemelyXAdoNincsKulfoldiAzonosito>(), phTermészetesSzemély, false,
     true, true, SNincsAdóazonosítóB, atHungarian, true, true, true, true},
    {"TvkTermSzemelyXSzuletesiIdoAdo", Person<TvkTermSzemelyXSzuletesiIdoAdo>(), phTermészetesSzemély, true, true, true, nullptr,
     atHungarian, true, true, true, true},
    {"TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito", Person<TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>(),
     phTermészetesSzemély, true, true, true, SNincsAdóazonosítóB, atHungarian, true, true, true, true},
    {"TvkTermSzemelyMegbizott", Person<TvkTermSzemelyMegbizott>(), phTermészetesSzemély, false, true, true, SNincsAdóazonosítóA,
     atHungarian, false, true, false, false},
};

// A picked person with everything filled: Hungarian and foreign residence.
const QString PickedPerson =
    u"<Személymutató><Név>Kovács Éva</Név><SzületésiIdő>19800102</SzületésiIdő><AnyjaNeve>Szabó Mária</AnyjaNeve>"
    u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><KülföldiAdóazonosítóJel>DE-77</KülföldiAdóazonosítóJel>"
    u"<Ország>DE</Ország><Lakóhely><TagoltCím><Irsz>7621</Irsz><Hely>Pécs</Hely><Terület>Király</Terület>"
    u"<Jelleg>utca</Jelleg><Hsz>1.</Hsz></TagoltCím></Lakóhely><KülföldiLakóhely><TagoltCím><Ország>DE</Ország>"
    u"<Irsz>80331</Irsz><Hely>München</Hely><Terület>Marienplatz</Terület></TagoltCím></KülföldiLakóhely>"
    u"</Személymutató>"_s;

// Uses EXPECT because the fatal ASSERT macros can only stand in functions returning void. A parse
// error therefore marks the test as failed, with the parser's message, and control still goes back
// to the caller.
vk::xml::DocumentPtr Parse(const QString &Text)
{
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(Text);
    EXPECT_TRUE(parsed) << parsed.error.toStdString();
    return parsed.document;
}

TEST(PartyBlocks, EachNaturalPersonBlockShowsBindsAndReleasesItsFields)
{
    // An ASSERT that fails inside this loop ends the whole test, so the rows after it are not run;
    // a failed EXPECT lets the loop go on.
    for (const TPersonCase &c : PersonCases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own document, so text written through one block cannot satisfy the
        // checks of the next.
        TTestDocument doc(dtRegistration);
        IvkXMLHandlerComponent *handler = PersonHandler(doc, c.handler);
        TSzemélymutató *person = PersonData(handler);
        ASSERT_TRUE(person);
        std::unique_ptr<TvkNaturalPersonBlock> block(c.make());
        EXPECT_EQ(block->ClassType()->Name, QString::fromLatin1(c.name));
        EXPECT_EQ(block->vkSzületésiIdő != nullptr, c.birthDate);
        EXPECT_EQ(block->vkAdóazonosítóJel != nullptr, c.taxId);
        EXPECT_EQ(block->vkKülföldiAdóazonosítóJel != nullptr, c.foreignId);
        EXPECT_EQ(block->vkOrszág != nullptr, c.foreignId);
        // ASSERT and not EXPECT, since the caption check below dereferences the box whenever the
        // row names a caption.
        ASSERT_EQ(block->vkNincsAdóazonosítóJel != nullptr, c.box != nullptr);
        if (c.box)
            EXPECT_EQ(block->vkNincsAdóazonosítóJel->GetCaption(), QString::fromUtf16(c.box));
        EXPECT_EQ(block->vkKülföldiLakóhely != nullptr, c.foreignResidence);
        EXPECT_EQ(block->vkKézbesítésiMegbízott != nullptr, c.agentBox);
        // Of the table's blocks only these four carry a heading. The name is a char pointer, so
        // one side is made a std::string to compare characters and not addresses.
        EXPECT_EQ(block->lblHeading != nullptr, c.name == std::string("TvkTermSzemely")
                                                    || c.name == std::string("TvkTermSzemelyAdo")
                                                    || c.name == std::string("TvkTermSzemelyAdoNincsAdoazonosito")
                                                    || c.name == std::string("TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito"));

        // From here on the controls write into the nodes, so every SetText below is checked by
        // reading the node and not the control.
        block->SetNodeHandler(handler);
        EXPECT_EQ(block->vkLakóhely->GetAddressType(), c.residence);
        block->vkNév->SetText(u"Nagy Péter"_s);
        block->vkAnyjaNeve->SetText(u"Kiss Anna"_s);
        EXPECT_EQ(Text(person->Név), u"Nagy Péter"_s);
        EXPECT_EQ(Text(person->AnyjaNeve), u"Kiss Anna"_s);
        if (block->vkSzületésiIdő) {
            block->vkSzületésiIdő->SetXMLValue(u"19700102"_s);
            // Checks only that a date arrived, which leaves the stored date format open to change.
            EXPECT_FALSE(Text(person->SzületésiIdő).isEmpty());
        }
        if (block->vkAdóazonosítóJel) {
            block->vkAdóazonosítóJel->SetText(u"8123456789"_s);
            EXPECT_EQ(Text(person->AdóazonosítóJel), u"8123456789"_s);
        }
        if (block->vkKülföldiAdóazonosítóJel) {
            block->vkKülföldiAdóazonosítóJel->SetText(u"X-1"_s);
            // A code the program sets stands as it is; only the user's input is upper-cased.
            block->vkOrszág->SetText(u"at"_s);
            EXPECT_EQ(Text(person->KülföldiAdóazonosítóJel), u"X-1"_s);
            EXPECT_EQ(Text(person->Ország), u"at"_s);
        }
        if (block->vkNincsAdóazonosítóJel) {
            // One toggle from the freshly bound state must store "true", so the box has to start
            // out unticked for an empty node.
            block->vkNincsAdóazonosítóJel->ToggleState();
            EXPECT_EQ(Text(person->NincsAdóazonosítóJel), u"true"_s);
        }
        block->vkLakóhely->vkHely->SetText(u"Szeged"_s);
        EXPECT_EQ(Text(person->Lakóhely->TagoltCím->Hely), u"Szeged"_s);
        if (block->vkKülföldiLakóhely) {
            block->vkKülföldiLakóhely->vkHely->SetText(u"Wien"_s);
            EXPECT_EQ(Text(person->KülföldiLakóhely->TagoltCím->Hely), u"Wien"_s);
        }

        block->UnassignControls();
        EXPECT_EQ(block->GetNodeHandler(), nullptr);
        // The casts give the list one element type, which the braces need in order to be deduced.
        // The list is the same for all rows, so for a block with no tax identifier or foreign
        // residence control those two checks hold from the start.
        for (IvkXMLHandlerComponent *released :
             {static_cast<IvkXMLHandlerComponent *>(person->Név), static_cast<IvkXMLHandlerComponent *>(person->AnyjaNeve),
              static_cast<IvkXMLHandlerComponent *>(person->AdóazonosítóJel),
              static_cast<IvkXMLHandlerComponent *>(person->Lakóhely->TagoltCím->Hely),
              static_cast<IvkXMLHandlerComponent *>(person->KülföldiLakóhely->TagoltCím->Hely)})
            EXPECT_EQ(released->GetXMLInputControl(), nullptr);
    }
}

TEST(PartyBlocks, EachNaturalPersonBlockCopiesWhatItHasFromThePicker)
{
    // The picker is filled once, from a node and without opening a dialog, and then serves every
    // row; copying from it must therefore leave its contents unchanged.
    const vk::xml::DocumentPtr source = Parse(PickedPerson);
    TvkPersonPicker picker;
    picker.FillFieldsFromXMLNode(source->documentElement());
    for (const TPersonCase &c : PersonCases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        IvkXMLHandlerComponent *handler = PersonHandler(doc, c.handler);
        TSzemélymutató *person = PersonData(handler);
        std::unique_ptr<TvkNaturalPersonBlock> block(c.make());
        block->SetNodeHandler(handler);
        block->CopyFromPicker(picker);
        EXPECT_EQ(Text(person->Név), u"Kovács Éva"_s);
        EXPECT_EQ(Text(person->AnyjaNeve), u"Szabó Mária"_s);
        // The source has a birth date, so the node stays empty exactly when the block has no
        // control for it.
        EXPECT_EQ(Text(person->SzületésiIdő).isEmpty(), !c.birthDate);
        // Depends on copiesTaxIds and not on taxId: TvkTermSzemelyAdoCsakMagyarAzonosito has the
        // control, yet its node must stay empty.
        EXPECT_EQ(Text(person->AdóazonosítóJel), c.copiesTaxIds ? u"8123456789"_s : QString());
        EXPECT_EQ(Text(person->KülföldiAdóazonosítóJel), c.copiesTaxIds ? u"DE-77"_s : QString());
        // This is the country directly under the person, apart from the one inside each address,
        // so "DE" here does not come from the foreign residence.
        EXPECT_EQ(Text(person->Ország), c.copiesCountry ? u"DE"_s : QString());
        // The Hungarian residence goes to the residence, the foreign one below.
        EXPECT_EQ(Text(person->Lakóhely->TagoltCím->Hely), u"Pécs"_s);
        // A block without the lower address must drop München altogether; the check above shows
        // that it does not replace Pécs either.
        EXPECT_EQ(Text(person->KülföldiLakóhely->TagoltCím->Hely), c.foreignResidence ? u"München"_s : QString());
        if (block->vkNincsAdóazonosítóJel)
            EXPECT_EQ(Text(person->NincsAdóazonosítóJel), QString()) << "boxes are not copied";
    }
}

TEST(PartyBlocks, AForeignOnlyPersonPickedIntoAMixedResidenceFillsIt)
{
    // The person to pick stands in the document under another element and has no Hungarian
    // residence. The node built below is the empty target, so whatever it holds at the end came
    // through the picker.
    TTestDocument doc(dtRegistration,
                      u"<Tag><Személymutató><Név>Müller Hans</Név><AnyjaNeve>Weber Anna</AnyjaNeve>"
                      u"<KülföldiLakóhely><TagoltCím><Ország>DE</Ország><Irsz>80331</Irsz><Hely>München</Hely>"
                      u"<Terület>Marienplatz</Terület></TagoltCím></KülföldiLakóhely></Személymutató></Tag>"_s);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TvkTermSzemelyXAdo block;
    // Has to come before binding. The same block has atHungarian in the case table; with this
    // option its upper residence takes both kinds, and so a foreign address can land there.
    block.SetUpperAddressForeign(true);
    block.SetNodeHandler(person);
    ASSERT_EQ(block.vkLakóhely->GetAddressType(), CAddressMixed);
    // Takes the place of running the dialog: the hook plays the user and its return value stands
    // for the dialog's result. The reference cast throws std::bad_cast if some other dialog is
    // opened.
    vk::setModalHook([](QDialog &Dialog) -> int {
        auto &picker = dynamic_cast<TvkPersonPickerBase &>(Dialog);
        // The picker has to learn from the block that a foreign address is acceptable.
        EXPECT_EQ(picker.GetAcceptedAddressTypes(), CAddressMixed);
        picker.FillLists();
        for (const TPickableEntry &entry : picker.DocumentEntries()) {
            if (entry.Text.startsWith(u"Müller Hans"_s))
                picker.ChooseFrom(picker.vkEditWithList1, entry.Text);
        }
        // Accepts only if the choice enabled the OK button, as a user could not confirm otherwise.
        // If no entry matches and the button stays disabled, nothing is copied and the checks
        // below fail.
        return picker.btnOK->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    block.Személykiválasztása1->trigger();
    // The hook is set by a free function and is not tied to this test's objects, so it is cleared
    // before anything else can open a dialog.
    vk::setModalHook({});
    // The picked address was stored under KülföldiLakóhely but must arrive in Lakóhely, its
    // country included.
    TTagoltCím *home = person->Személymutató->Lakóhely->TagoltCím;
    EXPECT_EQ(Text(home->Ország), u"DE"_s);
    EXPECT_EQ(Text(home->Irsz), u"80331"_s);
    EXPECT_EQ(Text(home->Hely), u"München"_s);
    EXPECT_EQ(Text(person->Személymutató->AnyjaNeve), u"Weber Anna"_s);

    // A cancelled picker changes nothing.
    vk::setModalHook([](QDialog &) { return int(QDialog::Rejected); });
    // The name is changed first, so that a wrongly copied Müller Hans would show up after the
    // cancelled dialog.
    block.vkNév->SetText(u"Más Név"_s);
    block.LaunchPersonPicker();
    vk::setModalHook({});
    EXPECT_EQ(Text(person->Személymutató->Név), u"Más Név"_s);
}

TEST(PartyBlocks, WithDeleteLowerAddressTheForeignResidenceIsNeitherShownPrintedBoundNorCopied)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TvkTermSzemelyX block;
    // Set before binding, because one of the effects checked is that the lower address never gets
    // attached to its node. Without the option TvkTermSzemelyX has a foreign residence and copies
    // it, as its table row says.
    block.SetDeleteLowerAddress(true);
    block.SetNodeHandler(person);
    // The block is never shown, so isVisible would be false for any child. isVisibleTo asks
    // whether the child would appear if the block were shown.
    EXPECT_FALSE(block.vkKülföldiLakóhely->isVisibleTo(&block));
    EXPECT_FALSE(block.vkKülföldiLakóhely->GetPrintSettings()->GetPrintable());
    EXPECT_EQ(person->Személymutató->KülföldiLakóhely->TagoltCím->Hely->GetXMLInputControl(), nullptr);
    const vk::xml::DocumentPtr source = Parse(PickedPerson);
    TvkPersonPicker picker;
    picker.FillFieldsFromXMLNode(source->documentElement());
    block.CopyFromPicker(picker);
    // The source does contain München, so an empty node means that the copy was held back and not
    // that there was nothing to copy.
    EXPECT_EQ(Text(person->Személymutató->KülföldiLakóhely->TagoltCím->Hely), QString());
    block.UnassignControls();
}

// What the user puts into a tax identifier keeps only its digits, up to the
// field's count; a value the program sets (a stored one, a copied party)
// stands as it is.
TEST(PartyBlocks, TaxIdentifiersTakeOnlyDigitsFromTheUser)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    auto *firm = doc.Build<TCégmutató>(u"Cégmutató"_s);
    TvkTermSzemelyXAdo personBlock;
    personBlock.SetNodeHandler(person);
    // InsertInput goes the user's way. The digits are 123456789012, twelve of them, and the field
    // keeps the first ten: 1234567890.
    personBlock.vkAdóazonosítóJel->InsertInput(u"adó: 12 3456 789012 x"_s);
    EXPECT_EQ(personBlock.vkAdóazonosítóJel->GetText(), u"1234567890"_s);
    EXPECT_EQ(Text(person->Személymutató->AdóazonosítóJel), u"1234567890"_s);
    // SetText goes the program's way, so the hyphen survives in the control and in the node.
    personBlock.vkAdóazonosítóJel->SetText(u"8100-477700"_s);
    EXPECT_EQ(personBlock.vkAdóazonosítóJel->GetText(), u"8100-477700"_s);
    EXPECT_EQ(Text(person->Személymutató->AdóazonosítóJel), u"8100-477700"_s);
    TvkNemTermSzemelyXAdo firmBlock;
    firmBlock.SetNodeHandler(firm);
    // The digits are 1234567890123, thirteen of them, and this field keeps the first eleven:
    // 12345678901. The digit after the words is among those dropped.
    firmBlock.vkAdószám->InsertInput(u"12345678-9-012 és még 3"_s);
    EXPECT_EQ(firmBlock.vkAdószám->GetText(), u"12345678901"_s);
    EXPECT_EQ(Text(firm->CégAzonosító->Adószám), u"12345678901"_s);
    personBlock.UnassignControls();
    firmBlock.UnassignControls();
}

TEST(PartyBlocks, SavingThePersonNeedsNameMothersNameAndACity)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TvkTermSzemelyXSzuletesiIdoAdo block;
    block.SetNodeHandler(person);
    block.vkNév->SetText(u"Nagy Péter"_s);
    // The city is given only in the foreign residence and the upper one stays blank, so a city in
    // either address must be enough for saving.
    block.vkKülföldiLakóhely->vkHely->SetText(u"Wien"_s);
    // The menu item's state is worked out when the menu pops up, so the handler has to be called
    // again after each change before isEnabled is read.
    block.PopupMenu1Popup();
    EXPECT_FALSE(block.Szemlymentseadatbzisba1->isEnabled()) << "mother's name blank";
    // Spaces count as blank, so a test for an empty string alone would not be enough.
    block.vkAnyjaNeve->SetText(u"   "_s);
    block.PopupMenu1Popup();
    EXPECT_FALSE(block.Szemlymentseadatbzisba1->isEnabled()) << "mother's name of blanks";
    block.vkAnyjaNeve->SetText(u"Kiss Anna"_s);
    block.PopupMenu1Popup();
    EXPECT_TRUE(block.Szemlymentseadatbzisba1->isEnabled());

    // A firm needs its registration number besides name and seat.
    auto *firm = doc.Build<TCégmutató>(u"Cégmutató"_s);
    TvkNemTermSzemelyX firmBlock;
    firmBlock.SetNodeHandler(firm);
    firmBlock.vkNév->SetText(u"Alfa Kft."_s);
    firmBlock.vkSzékhely->vkHely->SetText(u"Budapest"_s);
    firmBlock.PopupMenu1Popup();
    // Name and seat are already filled, which leaves the missing registration number as the reason
    // for the disabled item.
    EXPECT_FALSE(firmBlock.Szemlymentseadatbzisba1->isEnabled());
    firmBlock.vkCégjegyzékszám->SetXMLValue(u"0109123456"_s);
    firmBlock.PopupMenu1Popup();
    EXPECT_TRUE(firmBlock.Szemlymentseadatbzisba1->isEnabled());
    block.UnassignControls();
    firmBlock.UnassignControls();
}

// A member's name and mother's name longer than their boxes show from their
// start on the page ("Dr. ...", not "... Zsigmond"), as bound and as picked.
TEST(PartyBlocks, LongNamesShowFromTheirStartAsBoundAndAsPicked)
{
    TTestDocument doc(dtRegistration,
                      u"<TermészetesSzemély><Személymutató><Név>Dr. Kisfaludy-Wesselényi Szentgyörgyvölgyi Ferenc "
                      u"Zsigmond</Név><AnyjaNeve>Hosszúmezei-Kisfaludy Erzsébet Katalin Mária Terézia</AnyjaNeve>"
                      u"</Személymutató></TermészetesSzemély><Tag><Személymutató><Név>Szentgyörgyvölgyi-Hosszúmezei "
                      u"Kristóf Zsigmond Ödön Ákos</Név><AnyjaNeve>Wesselényi-Kisfaludy Anna Mária Erzsébet Ilona"
                      u"</AnyjaNeve><Lakóhely><TagoltCím><Irsz>7621</Irsz><Hely>Pécs</Hely></TagoltCím></Lakóhely>"
                      u"</Személymutató></Tag>"_s);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    QWidget page;
    // The page owns the block as its parent widget, hence the plain pointer and no delete. The
    // page takes the block's size and is shown, so that the names are checked in boxes as wide as
    // on the form.
    auto *block = new TvkTermSzemelyXAdoNincsKulfoldiAzonosito(&page);
    page.resize(block->size());
    page.show();
    // First makes sure that the name really overflows its box, for a name that fits would show its
    // start anyway and prove nothing. The second check then covers every value on the page, the
    // mother's name among them.
    const auto expectShownFromStart = [&] {
        EXPECT_FALSE(vktest::ValueFitProblems(block->vkNév).isEmpty()) << "the name is longer than its box";
        const QStringList problems = vktest::ValueStartProblems(&page);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    };
    block->SetNodeHandler(person);
    {
        SCOPED_TRACE("bound");
        expectShownFromStart();
    }
    // Picks the person stored under the other element of the document, whose name is also too long
    // for the box.
    vk::setModalHook([](QDialog &Dialog) -> int {
        auto &picker = dynamic_cast<TvkPersonPickerBase &>(Dialog);
        picker.FillLists();
        for (const TPickableEntry &entry : picker.DocumentEntries())
            if (entry.Text.startsWith(u"Szentgyörgyvölgyi"_s))
                picker.ChooseFrom(picker.vkEditWithList1, entry.Text);
        return picker.btnOK->isEnabled() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    block->Személykiválasztása1->trigger();
    vk::setModalHook({});
    {
        SCOPED_TRACE("picked");
        // Without this a failed pick would pass unnoticed: the first name would still be in the
        // box, and it too is overlong and shown from its start.
        ASSERT_TRUE(block->vkNév->GetText().startsWith(u"Szentgyörgyvölgyi"_s));
        expectShownFromStart();
    }
    block->UnassignControls();
}

TEST(PartyBlocks, ARebindShowsOnlyTheNewPerson)
{
    TTestDocument doc(dtRegistration);
    auto *first = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    // A second build under the same element name must give a separate node; the checks below rely
    // on it being empty while the first is filled.
    auto *second = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    FillPerson(first->Személymutató);
    TvkTermSzemelyXAdoNincsKulfoldiAzonosito block;
    block.SetNodeHandler(first);
    EXPECT_EQ(block.vkNév->GetText(), u"Kovács Éva"_s);
    // The first person is released before the second is bound, which is the order a caller has to
    // keep when it reuses a block.
    block.UnassignControls();
    block.SetNodeHandler(second);
    EXPECT_EQ(block.vkNév->GetText(), QString());
    EXPECT_EQ(block.vkLakóhely->vkHely->GetText(), QString());
    // The old node must no longer point to the control, or a later change could still reach the
    // first person.
    EXPECT_EQ(first->Személymutató->Név->GetXMLInputControl(), nullptr);
    EXPECT_EQ(first->Személymutató->Lakóhely->TagoltCím->Hely->GetXMLInputControl(), nullptr);
    // Writing after the rebind shows that the link is cut in this direction too: the first node
    // keeps Kovács Éva.
    block.vkNév->SetText(u"Második"_s);
    EXPECT_EQ(Text(first->Személymutató->Név), u"Kovács Éva"_s);
    block.UnassignControls();
}

// --- organisations

struct TFirmCase
{
    const char *name;
    std::function<TvkOrganisationBlock *()> make;
    // True if the block is bound to a TCégmutató, false if it is bound directly to the
    // TCégazonosító inside one.
    bool cégmutató;
    // Besides the caption, this decides whether the button, the registration number, the EUID and
    // the box for a missing EUID exist, as they come and go together.
    const char16_t *regNoCaption; // nil: only name, seat and agent box
    // The trailing underscore is needed because register is a reserved word. The tax flag covers
    // the tax number, the foreign tax number and the country, while noTaxBox is separate, since
    // TvkNemTermSzemelyXAdo has the numbers but no box.
    bool register_, foreign, tax, noTaxBox, agentBox;
};

// Filled by position like the person table. TvkKulfoldiVallalkozasMegbizott has nullptr for the
// caption and so is expected to lack the whole registration group.
const TFirmCase FirmCases[] = {
    {"TvkNemTermSzemely", Firm<TvkNemTermSzemely>(), false, SCégjegyzékszámCaption, false, false, false, false, false},
    {"TvkNemTermSzemelyKezbesitesiMegbizott", Firm<TvkNemTermSzemelyKezbesitesiMegbizott>(), false,
     SCégEseténCégjegyzékszám, true, false, false, false, false},
    {"TvkNemTermSzemelyX", Firm<TvkNemTermSzemelyX>(), true, SCégjegyzékszámCaption, true, true, false, false, true},
    {"TvkNemTermSzemelyXAdo", Firm<TvkNemTermSzemelyXAdo>(), true, SCégjegyzékszámCaption, true, true, true, false, true},
    {"TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito", Firm<TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito>(), true,
     SCégjegyzékszámCaption, true, true, true, true, true},
    {"TvkNemTermSzemelyMegbizott", Firm<TvkNemTermSzemelyMegbizott>(), true, SCégjegyzékszámCaption, false, false, false,
     false, true},
    {"TvkKulfoldiVallalkozasMegbizott", Firm<TvkKulfoldiVallalkozasMegbizott>(), true, nullptr, false, false, false, false,
     true},
};

// Builds the outer or the inner node to suit the block; FirmData then leads from either one to the
// same fields.
IvkXMLHandlerComponent *FirmHandler(TTestDocument &Doc, bool Cégmutató)
{
    if (Cégmutató)
        return Doc.Build<TCégmutató>(u"Cégmutató"_s);
    return Doc.Build<TCégazonosító>(u"CégAzonosító"_s);
}

// Opens a TCégmutató to its CégAzonosító and otherwise expects a TCégazonosító, giving null for
// any other type. Handler must not be null.
TCégazonosító *FirmData(IvkXMLHandlerComponent *Handler)
{
    if (auto *firm = dynamic_cast<TCégmutató *>(Handler->GetComponent()))
        return firm->CégAzonosító;
    return dynamic_cast<TCégazonosító *>(Handler->GetComponent());
}

// Numbers stand beside the boxes that deny them, EUID with NincsEUID and Adószám with
// NincsAdószám, so the copying of each can be checked on its own.
const QString PickedFirm =
    u"<Cégmutató><CégAzonosító><Cégjegyzékszám>0109123456</Cégjegyzékszám><NyilvántartásiSzám>NY-1</NyilvántartásiSzám>"
    u"<KülföldiNyilvántartásiSzám>HRB 1</KülföldiNyilvántartásiSzám>"
    u"<KülföldiNyilvántartóHatóságNeve>Amtsgericht</KülföldiNyilvántartóHatóságNeve><EUID>HUOCCSZ.01-09-123456</EUID>"
    u"<NincsEUID>true</NincsEUID><Név>Alfa Kft.</Név><TagoltCím><Ország>AT</Ország><Irsz>1010</Irsz><Hely>Wien</Hely>"
    u"<Terület>Ring</Terület></TagoltCím><Adószám>12345678242</Adószám><KülföldiAdószám>ATU1</KülföldiAdószám>"
    u"<Ország>AT</Ország><NincsAdószám>true</NincsAdószám></CégAzonosító></Cégmutató>"_s;

TEST(PartyBlocks, EachOrganisationBlockShowsBindsAndCopiesItsFields)
{
    const vk::xml::DocumentPtr source = Parse(PickedFirm);
    TvkFirmPicker picker;
    picker.FillFieldsFromXMLNode(source->documentElement());
    for (const TFirmCase &c : FirmCases) {
        SCOPED_TRACE(c.name);
        TTestDocument doc(dtRegistration);
        IvkXMLHandlerComponent *handler = FirmHandler(doc, c.cégmutató);
        TCégazonosító *id = FirmData(handler);
        ASSERT_TRUE(id);
        std::unique_ptr<TvkOrganisationBlock> block(c.make());
        EXPECT_EQ(block->ClassType()->Name, QString::fromLatin1(c.name));
        EXPECT_EQ(block->Button1 != nullptr, c.regNoCaption != nullptr);
        // Has to be an ASSERT, because the caption, which is read next, belongs to the same group
        // of controls.
        ASSERT_EQ(block->vkCégjegyzékszám != nullptr, c.regNoCaption != nullptr);
        if (c.regNoCaption)
            EXPECT_EQ(block->lblCégjegyzékszám->text(), QString::fromUtf16(c.regNoCaption));
        EXPECT_EQ(block->vkEUID != nullptr, c.regNoCaption != nullptr);
        EXPECT_EQ(block->vkNincsEUID != nullptr, c.regNoCaption != nullptr);
        EXPECT_EQ(block->vkNyilvántartásiSzám != nullptr, c.register_);
        EXPECT_EQ(block->vkKülföldiNyilvántartásiSzám != nullptr, c.foreign);
        EXPECT_EQ(block->vkKülföldiNyilvántartóHatóságNeve != nullptr, c.foreign);
        EXPECT_EQ(block->vkAdószám != nullptr, c.tax);
        EXPECT_EQ(block->vkOrszág != nullptr, c.tax);
        EXPECT_EQ(block->vkNincsAdószám != nullptr, c.noTaxBox);
        EXPECT_EQ(block->vkKézbesítésiMegbízott != nullptr, c.agentBox);

        block->SetNodeHandler(handler);
        // No address type was set, so every organisation block must offer both Hungarian and
        // foreign seats by default.
        EXPECT_EQ(block->vkSzékhely->GetAddressType(), CAddressMixed);
        block->vkNév->SetText(u"Béta Bt."_s);
        EXPECT_EQ(Text(id->Név), u"Béta Bt."_s);
        // The name typed above is still in the node, so this also shows that a pick overwrites
        // what was there.
        block->CopyFromPicker(picker);
        EXPECT_EQ(Text(id->Név), u"Alfa Kft."_s);
        EXPECT_EQ(Text(id->TagoltCím->Hely), u"Wien"_s);
        EXPECT_EQ(Text(id->TagoltCím->Ország), u"AT"_s);
        EXPECT_EQ(Text(id->Cégjegyzékszám), c.regNoCaption ? u"0109123456"_s : QString());
        EXPECT_EQ(Text(id->EUID), c.regNoCaption ? u"HUOCCSZ.01-09-123456"_s : QString());
        // The box for a missing EUID is copied along with the EUID, unlike the box for a missing
        // tax number checked below.
        EXPECT_EQ(Text(id->NincsEUID), c.regNoCaption ? u"true"_s : QString());
        EXPECT_EQ(Text(id->NyilvántartásiSzám), c.register_ ? u"NY-1"_s : QString());
        EXPECT_EQ(Text(id->KülföldiNyilvántartásiSzám), c.foreign ? u"HRB 1"_s : QString());
        EXPECT_EQ(Text(id->KülföldiNyilvántartóHatóságNeve), c.foreign ? u"Amtsgericht"_s : QString());
        EXPECT_EQ(Text(id->Adószám), c.tax ? u"12345678242"_s : QString());
        EXPECT_EQ(Text(id->KülföldiAdószám), c.tax ? u"ATU1"_s : QString());
        // This country goes with the tax numbers. The seat has its own, which is copied for every
        // block, so the two are checked apart.
        EXPECT_EQ(Text(id->Ország), c.tax ? u"AT"_s : QString());
        EXPECT_EQ(Text(id->NincsAdószám), QString()) << "the no-tax box is not copied";

        block->UnassignControls();
        EXPECT_EQ(id->Név->GetXMLInputControl(), nullptr);
        EXPECT_EQ(id->TagoltCím->Hely->GetXMLInputControl(), nullptr);
        EXPECT_EQ(id->Cégjegyzékszám->GetXMLInputControl(), nullptr);
    }
}

TEST(PartyBlocks, TheSeatFollowsTheAddressTypeAndAFirmBlockMayBeBoundToNil)
{
    TTestDocument doc(dtRegistration);
    auto *id = doc.Build<TCégazonosító>(u"CégAzonosító"_s);
    // One node serves all three passes, each with a new block. The controls are released at the
    // end of a pass, before the block is destroyed, so the next block finds the node free.
    for (TAddressTypeSet form : {TAddressTypeSet(atForeign), TAddressTypeSet(atHungarian), CAddressMixed}) {
        TvkNemTermSzemely block;
        block.SetAddressType(form);
        block.SetNodeHandler(id);
        EXPECT_EQ(block.vkSzékhely->GetAddressType(), form);
        // The country box is hidden for a purely Hungarian seat only; a mixed one needs it, since
        // the address may be foreign.
        EXPECT_EQ(block.vkSzékhely->vkOrszág->isVisibleTo(&block), form != atHungarian);
        block.UnassignControls();
    }
    TvkNemTermSzemelyXAdo block;
    // Binding to null must leave a usable, empty block, and the release that follows must cope
    // with having no node.
    block.SetNodeHandler(nullptr);
    EXPECT_EQ(block.vkNév->GetText(), QString());
    block.UnassignControls();
    EXPECT_EQ(block.GetNodeHandler(), nullptr);
}

} // namespace
