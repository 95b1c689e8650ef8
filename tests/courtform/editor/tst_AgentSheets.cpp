/*
 * Drives the party blocks and the sheets they insert against real XML-backed documents, with no
 * user present. A typical test builds a handler tree from a test document, binds a block to one
 * handler, toggles the block's agent check box, and then compares the sheets on offer, the texts
 * in the XML nodes and the geometry of the surrounding page. A question that a toggle raises is
 * answered by a scripted presenter, so its expectation has to be registered before the toggle.
 * Binding and unbinding connect controls and handlers in both directions, which is why several
 * tests check for a null control after UnassignControls or after one side has been destroyed. The
 * last test draws the block classes into image files.
 */
#include "courtform/CourtFormTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/Uvk4KulfoldiVallalkozasMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemely.h"
#include "courtform/editor/Uvk4NemTermSzemelyKezbesitesiMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemelyMegbizott.h"
#include "courtform/editor/Uvk4NemTermSzemelyX.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdo.h"
#include "courtform/editor/Uvk4NemTermSzemelyXAdoNincsKulfoldiAzonosito.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/editor/Uvk4PotlapKezbesitesi.h"
#include "courtform/editor/Uvk4PotlapKiskoru.h"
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
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4Section.h"
#include "framework/widgets/Uvk4Shape.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include "courtform/editor/Uvk4PotlapCommon.h"

#include "framework/model/Uvk4Document.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A removed agent's data goes back to the defaults of the handlers that own it;
// whatever no handler owns stays.
TEST(AgentSheets, ResetGivesEveryHandledTextItsDefault)
{
    // The agent element mixes the cases the reset has to tell apart: a filled text, a nested
    // element with one filled and one empty text, and an attribute and a child for which no
    // handler is created below.
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(
        u"<Kérelem><Megbízott Jel=\"a\"><Név>Nagy Péter</Név><Lakóhely><Hely>Pécs</Hely><Irsz/></Lakóhely>"
        u"<Megjegyzés>marad</Megjegyzés></Megbízott></Kérelem>"_s);
    ASSERT_TRUE(parsed);
    auto document = std::make_unique<TvkDocument>(parsed.document);
    int position = 0;
    IvkXMLHandlerComponent *agent =
        document->GetDocumentElementHandler()->AutoChild(u"Megbízott"_s, position, true, {}, {}, false, {}, {}, {});
    // Siblings share one position variable, and every nesting level has its own: Név and Lakóhely
    // use this one, Hely and Irsz use inHome.
    int inAgent = 0;
    agent->AutoChild(u"Név"_s, inAgent, false, {}, {}, false, {}, {}, {});
    IvkXMLHandlerComponent *home = agent->AutoChild(u"Lakóhely"_s, inAgent, false, {}, {}, false, {}, {}, {});
    int inHome = 0;
    // The fourth argument is the default that the reset must bring back. Név above was given an
    // empty one, so its expected text after the reset is empty.
    home->AutoChild(u"Hely"_s, inHome, false, u"Budapest"_s, {}, false, {}, {}, {});
    home->AutoChild(u"Irsz"_s, inHome, false, u"1011"_s, {}, false, {}, {}, {});

    // The reset starts at the agent and has to reach the handlers nested under Lakóhely. Hely goes
    // from Pécs to Budapest and Irsz from empty to 1011, so a filled text is overwritten and an
    // empty one is filled.
    ResetNodeToDefaults(agent);
    const vk::xml::Node element = agent->GetXMLNode();
    EXPECT_EQ(element.findChild(u"Név"_s).peekText(), QString());
    EXPECT_EQ(element.findChild(u"Lakóhely"_s).findChild(u"Hely"_s).peekText(), u"Budapest"_s);
    EXPECT_EQ(element.findChild(u"Lakóhely"_s).findChild(u"Irsz"_s).peekText(), u"1011"_s);
    EXPECT_EQ(element.findChild(u"Megjegyzés"_s).peekText(), u"marad"_s);
    EXPECT_EQ(element.attribute(u"Jel"_s), u"a"_s);
    ResetNodeToDefaults(nullptr); // no handler: nothing to do
}

} // namespace

// --- the agent box of the party blocks and the sheets it inserts

namespace {

using namespace courtformtest;

// Reads the XML node behind a handler, not the control bound to it, so an expectation built on it
// shows that an edit really reached the document. The handler must not be null.
QString Text(const IvkXMLHandlerComponent *Handler)
{
    return Handler->GetXMLNode().peekText();
}

// A person whose service agent already has a name and a mother's name. That content is what makes
// a block tick its agent box on binding; a person built from an empty document binds unticked.
const QString LoadedPersonWithAgent =
    u"<TermészetesSzemély><Személymutató><Név>Kovács Éva</Név></Személymutató>"
    u"<KézbesítésiMegbízott><Személymutató><Név>Ügynök Ádám</Név><AnyjaNeve>Kiss Anna</AnyjaNeve>"
    u"</Személymutató></KézbesítésiMegbízott></TermészetesSzemély>"_s;

// A page holding a block at the top and a label below it.
struct TPage
{
    // Takes ownership of the block through its Qt parent, so the block must come from new. With a
    // block 200 high, the label lands at y = 10 + 200 + 5 = 215 and the page ends at 215 + 30 =
    // 245. The block must have its sheetless height here, because the tests measure growth from
    // this layout.
    TPage(TvkStripe *Block)
    {
        Page.resize(700, 100);
        Block->setParent(&Page);
        Block->move(0, 10);
        Below = new TvkLabel(u"alatta"_s, &Page);
        Below->move(0, 10 + Block->height() + 5);
        Page.resize(700, Below->y() + 30);
    }
    // Deletes the block and the label with itself. Tests declare their TPage after the document,
    // so on leaving the test the controls are destroyed before the handlers they were bound to.
    TvkSection Page;
    TvkLabel *Below = nullptr;
};

// Adds up the heights of the sheets currently inserted; a kind that is not shown returns null and
// counts as 0. The sum is how far the label and the page's lower edge must have moved.
int SheetsHeight(TvkPartyBlock &Block)
{
    int height = 0;
    for (TvkStripe *sheet : {Block.GetKézbesítési(), Block.GetKiskorú1(), Block.GetKiskorú2()})
        height += sheet ? sheet->height() : 0;
    return height;
}

// Follows one full binding: existing agent data ticks the box and inserts the sheet without
// asking, and unbinding takes the sheet away again while the data stays in the document.
TEST(AgentBox, ALoadedPersonWithAServiceAgentBindsTickedWithoutAQuestion)
{
    TTestDocument doc(dtRegistration, LoadedPersonWithAgent);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    auto *block = new TvkTermSzemelyXAdoNincsKulfoldiAzonosito();
    TPage page(block);
    // These three values are the baseline without sheets. They have to be read before
    // SetNodeHandler, since binding already inserts the sheet and makes the block, the label's
    // position and the page grow by the same amount.
    const int blockHeight = block->height();
    const int belowY = page.Below->y();
    const int pageHeight = page.Page.height();
    vktest::ScriptedPresenter presenter; // any question fails the test
    block->SetNodeHandler(person);
    ASSERT_TRUE(block->vkKézbesítésiMegbízott->GetChecked());
    auto *sheet = dynamic_cast<TvkPotlapKezbesitesi *>(block->GetKézbesítési());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(block->GetKiskorú1(), nullptr);
    EXPECT_EQ(sheet->parentWidget(), block);
    // The sheet starts directly under the check box and is aligned with its left edge.
    EXPECT_EQ(sheet->y(), block->vkKézbesítésiMegbízott->y() + block->vkKézbesítésiMegbízott->height());
    EXPECT_EQ(sheet->x(), block->vkKézbesítésiMegbízott->x());
    EXPECT_LE(sheet->x() + sheet->width(), block->width()) << "the whole sheet shows inside its block";
    EXPECT_EQ(sheet->vkTermSzemely->vkNév->GetText(), u"Ügynök Ádám"_s);
    EXPECT_EQ(sheet->vkTermSzemely->vkLakóhely->GetAddressType(), CAddressMixed);
    // The sheet that is shown as the single kind makes its agent element mandatory, with a message
    // of its own for the case that it is left empty.
    EXPECT_TRUE(person->KézbesítésiMegbízott->GetMandatory());
    EXPECT_EQ(person->KézbesítésiMegbízott->GetMandatoryMessage(), QString::fromUtf16(SMegbízottNincsKitöltve));
    // The print setting follows the sheet: it is on while the sheet is inserted and is expected to
    // be off again once the agent has been removed by unticking.
    EXPECT_TRUE(block->vkKézbesítésiMegbízott->GetPrintSettings()->GetMightBreakBefore());
    EXPECT_EQ(block->height(), blockHeight + sheet->height());
    EXPECT_EQ(page.Below->y(), belowY + sheet->height());
    EXPECT_EQ(page.Page.height(), pageHeight + sheet->height());

    // A page going back to the pool keeps the agent's data.
    block->UnassignControls();
    // Unbinding unticks the box without the data-loss question and without the reset that a user's
    // untick brings. The presenter from above is still active, so a question here would fail the
    // test as well.
    EXPECT_FALSE(block->vkKézbesítésiMegbízott->GetChecked());
    EXPECT_EQ(block->GetKézbesítési(), nullptr);
    EXPECT_EQ(Text(person->KézbesítésiMegbízott->Személymutató->Név), u"Ügynök Ádám"_s);
    // The link must be cut on the handler's side too; a handler that kept its control pointer
    // would reach into an edit that may be bound elsewhere or destroyed.
    EXPECT_EQ(person->KézbesítésiMegbízott->Személymutató->Név->GetXMLInputControl(), nullptr);
    EXPECT_EQ(block->height(), blockHeight);
    EXPECT_EQ(page.Below->y(), belowY);
    EXPECT_EQ(page.Page.height(), pageHeight);
}

// Unticking a filled agent is a two-step action: the question comes first, and the sheet, the data
// and the mandatory flag change only after Yes.
TEST(AgentBox, UntickingAsksAndOnlyYesRemovesAndResetsTheAgent)
{
    TTestDocument doc(dtRegistration, LoadedPersonWithAgent);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    auto *block = new TvkTermSzemelyXSzuletesiIdoAdo();
    TPage page(block);
    // Measured before binding, so the comparisons after the removal expect the page as it was
    // without any sheet.
    const int pageHeight = page.Page.height();
    const int belowY = page.Below->y();
    block->SetNodeHandler(person);
    TKézbesítésiMegbízott *agent = person->KézbesítésiMegbízott;
    {
        // The presenter lives in its own scope so that its answer serves just this toggle; the Yes
        // further down gets a new one.
        vktest::ScriptedPresenter presenter;
        presenter.expect(QString::fromUtf16(SAskAgentDataLoss), vk::No);
        block->vkKézbesítésiMegbízott->ToggleState();
    }
    // After No the box is ticked again even though ToggleState had been called, and the sheet and
    // its texts are as before.
    EXPECT_TRUE(block->vkKézbesítésiMegbízott->GetChecked());
    EXPECT_NE(block->GetKézbesítési(), nullptr);
    EXPECT_EQ(Text(agent->Személymutató->Név), u"Ügynök Ádám"_s);
    {
        vktest::ScriptedPresenter presenter;
        presenter.expect(QString::fromUtf16(SAskAgentDataLoss), vk::Yes);
        block->vkKézbesítésiMegbízott->ToggleState();
    }
    EXPECT_FALSE(block->vkKézbesítésiMegbízott->GetChecked());
    EXPECT_EQ(block->GetKézbesítési(), nullptr);
    // Both texts of the loaded agent must be gone, not merely the sheet; otherwise the document
    // would still carry an agent that the form no longer shows.
    EXPECT_EQ(Text(agent->Személymutató->Név), QString());
    EXPECT_EQ(Text(agent->Személymutató->AnyjaNeve), QString());
    // The flag has to fall together with the sheet, or an agent that nobody can see would still be
    // demanded.
    EXPECT_FALSE(agent->GetMandatory());
    EXPECT_FALSE(block->vkKézbesítésiMegbízott->GetPrintSettings()->GetMightBreakBefore());
    EXPECT_EQ(page.Page.height(), pageHeight);
    EXPECT_EQ(page.Below->y(), belowY);

    // Ticking again shows an empty, required sheet.
    block->vkKézbesítésiMegbízott->ToggleState();
    ASSERT_NE(block->GetKézbesítési(), nullptr);
    EXPECT_TRUE(agent->GetMandatory());
    // Unbinds while the document is still alive; the page and then the document are destroyed when
    // the test returns.
    block->UnassignControls();
}

// A block keeps its sheets for its next binding; a sheet kept from the
// three-sheet case must draw its own frame again when it stands alone.
TEST(AgentBox, AKeptSheetBoundAloneDrawsItsWholeFrame)
{
    TTestDocument doc(dtRegistration, LoadedPersonWithAgent);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    auto *block = new TvkTermSzemelyXAdoNincsKulfoldiAzonosito();
    // The kinds are combined as flags and set while the block is unbound, because binding is the
    // moment at which the sheets are chosen. The loaded agent ticks the box, so all three sheets
    // appear although both minor's sheets are empty.
    block->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
    TPage page(block);
    const int blockHeight = block->height();
    vktest::ScriptedPresenter presenter; // any question fails the test
    block->SetNodeHandler(person);
    auto *agent = dynamic_cast<TvkPotlapKezbesitesi *>(block->GetKézbesítési());
    ASSERT_TRUE(agent && block->GetKiskorú1() && block->GetKiskorú2());
    EXPECT_FALSE(agent->Frame.Shape4->isVisibleTo(agent)) << "one frame round the three";

    block->UnassignControls();
    EXPECT_EQ(block->GetKézbesítési(), nullptr);
    EXPECT_EQ(block->height(), blockHeight);

    block->SetMegbízottak(cmtKézbesítési);
    block->SetNodeHandler(person);
    // Compares pointers: it must be the very same object. That is what makes the next checks
    // meaningful, since a kept sheet still carries the parent, visibility and hidden frame parts
    // of its earlier use until the new binding corrects them.
    EXPECT_EQ(block->GetKézbesítési(), agent) << "the kept sheet is used again";
    EXPECT_EQ(block->GetKiskorú1(), nullptr);
    EXPECT_EQ(agent->parentWidget(), block);
    // isVisibleTo asks whether the sheet would show if its block did. The page is never shown
    // here, so isVisible would be false whatever the block had done.
    EXPECT_TRUE(agent->isVisibleTo(block));
    EXPECT_TRUE(agent->Frame.Shape1->isVisibleTo(agent));
    EXPECT_TRUE(agent->Frame.Shape4->isVisibleTo(agent));
    EXPECT_EQ(agent->vkTermSzemely->vkNév->GetText(), u"Ügynök Ádám"_s);
    // With one sheet bound, the block grows by that sheet alone; height left over from the
    // three-sheet binding would show up here.
    EXPECT_EQ(block->height(), blockHeight + agent->height());
}

// With both kinds offered, one tick brings three sheets stacked under each other, one question
// covers them all, and unlike the single-kind cases none of their elements becomes mandatory.
TEST(AgentBox, BothKindsShowThreeSheetsInOneFrameAndNoneIsRequired)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    auto *block = new TvkTermSzemelyXAdoNincsKulfoldiAzonosito();
    block->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
    TPage page(block);
    const int belowY = page.Below->y();
    const int pageHeight = page.Page.height();
    block->SetNodeHandler(person);
    EXPECT_FALSE(block->vkKézbesítésiMegbízott->GetChecked()) << "nothing filled, nothing required";
    block->vkKézbesítésiMegbízott->ToggleState();
    auto *agent = dynamic_cast<TvkPotlapKezbesitesi *>(block->GetKézbesítési());
    auto *first = dynamic_cast<TvkPotlapKiskoru *>(block->GetKiskorú1());
    auto *second = dynamic_cast<TvkPotlapKiskoru *>(block->GetKiskorú2());
    ASSERT_TRUE(agent && first && second);
    // Each sheet begins where the previous one ends, with no gap, so that the three can read as
    // one framed area.
    EXPECT_EQ(first->y(), agent->y() + agent->height());
    EXPECT_EQ(second->y(), first->y() + first->height());
    // Both minor's sheets are of the same class; the captions set by the block are what tells the
    // first from the second.
    EXPECT_EQ(first->lblHeading1->text(), u"Kiskorú egyik törvényes képviselőjének adatai:"_s);
    EXPECT_EQ(second->lblHeading1->text(), u"Kiskorú másik törvényes képviselőjének adatai:"_s);
    EXPECT_EQ(second->lblHeading2->text(), u"Kiskorú másik törvényes képviselője kézbesítési megbízottjának adatai:"_s);
    EXPECT_EQ(first->vkNemTermSzemely->lblCégjegyzékszám->text(), u"Cég esetén cégjegyzékszám:"_s);
    // One outer frame: no line between the sheets.
    EXPECT_FALSE(agent->Frame.Shape4->isVisibleTo(agent));
    // The middle sheet loses both shapes, while the first keeps its Shape1 and the last keeps its
    // Shape4. A change in the order or number of sheets has to move these settings along.
    EXPECT_FALSE(first->Frame.Shape1->isVisibleTo(first));
    EXPECT_FALSE(first->Frame.Shape4->isVisibleTo(first));
    EXPECT_FALSE(second->Frame.Shape1->isVisibleTo(second));
    EXPECT_TRUE(agent->Frame.Shape1->isVisibleTo(agent));
    EXPECT_TRUE(second->Frame.Shape4->isVisibleTo(second));
    // Compare the single-kind tests, where the same elements are mandatory once shown. Here the
    // user may fill one kind and leave the other, so requiring any one of them would block a valid
    // form.
    EXPECT_FALSE(person->KézbesítésiMegbízott->GetMandatory());
    EXPECT_FALSE(person->KiskorúKépviselője->KépviselőAdatai1->GetMandatory());
    EXPECT_FALSE(person->KiskorúKépviselője->KépviselőAdatai2->GetMandatory());
    EXPECT_EQ(page.Below->y(), belowY + SheetsHeight(*block));
    EXPECT_EQ(page.Page.height(), pageHeight + SheetsHeight(*block));

    // The sheets write their own elements.
    first->vkNév->SetText(u"Első Képviselő"_s);
    second->vkTermSzemely->vkNév->SetText(u"Második Megbízottja"_s);
    EXPECT_EQ(Text(person->KiskorúKépviselője->KépviselőAdatai1->Név), u"Első Képviselő"_s);
    EXPECT_EQ(Text(person->KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató->Név),
              u"Második Megbízottja"_s);
    {
        vktest::ScriptedPresenter presenter;
        // A single question is scripted for three sheets; one question per sheet would not match
        // the script.
        presenter.expect(QString::fromUtf16(SAskAgentDataLoss), vk::Yes);
        block->vkKézbesítésiMegbízott->ToggleState();
    }
    // The reset reaches both representatives and also the agent nested one level deeper in the
    // second.
    EXPECT_EQ(Text(person->KiskorúKépviselője->KépviselőAdatai1->Név), QString());
    EXPECT_EQ(Text(person->KiskorúKépviselője->KépviselőAdatai2->KézbesítésiMegbízott->Személymutató->Név), QString());
    EXPECT_EQ(page.Page.height(), pageHeight);
    EXPECT_EQ(page.Below->y(), belowY);
}

// Complements the test with both kinds: when minor's sheets are the single kind on offer, both of
// their elements become mandatory on ticking.
TEST(AgentBox, OnlyTheMinorsSheetsAreRequiredWhenTheyAreTheOnlyKind)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    auto *block = new TvkTermSzemelyX();
    block->SetMegbízottak(cmtKiskorú);
    TPage page(block);
    block->SetNodeHandler(person);
    block->vkKézbesítésiMegbízott->ToggleState();
    // Ticking shows just the configured kind, so the service agent's sheet must stay absent.
    EXPECT_EQ(block->GetKézbesítési(), nullptr);
    ASSERT_NE(block->GetKiskorú2(), nullptr);
    EXPECT_TRUE(person->KiskorúKépviselője->KépviselőAdatai1->GetMandatory());
    EXPECT_TRUE(person->KiskorúKépviselője->KépviselőAdatai2->GetMandatory());
    block->UnassignControls();
}

// Checks two hosts whose agent element sits elsewhere than for a plain person: an owner's entry
// and a firm.
TEST(AgentBox, TheOwnersEntryAgentAndTheFirmsAgentAreRequiredWhenShown)
{
    TTestDocument doc(dtRegistration);
    auto *entry = doc.BuildEntry<TAlrovat_11_01>();
    auto *owner = new TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito();
    TPage ownerPage(owner);
    owner->SetMegbízottak(cmtKézbesítési | cmtKiskorú); // an owner has no minor's sheets to offer
    // The block is bound to the person inside the entry, yet the agent is a member of the entry
    // itself. The block therefore has to find the agent next to the party it was given, not below
    // it.
    owner->SetNodeHandler(entry->Személymutató);
    owner->vkKézbesítésiMegbízott->ToggleState();
    ASSERT_NE(owner->GetKézbesítési(), nullptr);
    EXPECT_EQ(owner->GetKiskorú1(), nullptr);
    EXPECT_TRUE(entry->KézbesítésiMegbízott->GetMandatory());
    owner->UnassignControls();

    auto *firm = doc.Build<TCégmutató>(u"Cégmutató"_s);
    auto *firmBlock = new TvkKulfoldiVallalkozasMegbizott();
    TPage firmPage(firmBlock);
    firmBlock->SetNodeHandler(firm);
    // The firm's block is ticked without a SetMegbízottak call, so this also covers the kind a
    // block offers by default.
    firmBlock->vkKézbesítésiMegbízott->ToggleState();
    auto *sheet = dynamic_cast<TvkPotlapKezbesitesi *>(firmBlock->GetKézbesítési());
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(firm->KézbesítésiMegbízott->GetMandatory());
    // Typing into the organisation part of the sheet must fill the agent's CégAzonosító, not the
    // firm's own identification.
    sheet->vkNemTermSzemely->vkNév->SetText(u"Kézbesítő Kft."_s);
    EXPECT_EQ(Text(firm->KézbesítésiMegbízott->CégAzonosító->Név), u"Kézbesítő Kft."_s);
    firmBlock->UnassignControls();
}

// Sheets are inserted into a block that sits on a page. A block with no parent must bind and
// unbind without them, even though the loaded agent data would otherwise bring one up.
TEST(AgentBox, AHostWithoutAPageGetsNoSheets)
{
    TTestDocument doc(dtRegistration, LoadedPersonWithAgent);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TvkTermSzemelyX block;
    block.SetNodeHandler(person);
    EXPECT_EQ(block.GetKézbesítési(), nullptr);
    block.UnassignControls();
}

// Uses a minor's sheet on its own, without a host block, to check the link between its tax
// identifier and the no-identifier box, and then the copying from a picker.
TEST(AgentSheets, TheMinorsNoTaxIdBoxEmptiesAndDisablesTheTaxId)
{
    TTestDocument doc(dtRegistration);
    auto *person = doc.Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TKépviselőAdatai *representative = person->KiskorúKépviselője->KépviselőAdatai1;
    TvkPotlapKiskoru sheet;
    sheet.SetNodeHandler(representative);
    sheet.vkAdóazonosítóJel->SetText(u"8123456789"_s);
    EXPECT_EQ(Text(representative->AdóAzonosítóJel), u"8123456789"_s);
    // Ticking has two effects in the document: the box writes the text true, and the tax
    // identifier is emptied, so the two can't contradict each other. The disabled edit keeps the
    // user from typing a new one.
    sheet.vkNincsAdóazonosítóJel->ToggleState();
    EXPECT_EQ(Text(representative->NincsAdóazonosítóJel), u"true"_s);
    EXPECT_FALSE(sheet.vkAdóazonosítóJel->isEnabled());
    EXPECT_EQ(Text(representative->AdóAzonosítóJel), QString());
    // Unticking enables the edit again but does not bring back 8123456789; the number was dropped
    // from the document and has to be typed anew.
    sheet.vkNincsAdóazonosítóJel->ToggleState();
    EXPECT_TRUE(sheet.vkAdóazonosítóJel->isEnabled());
    EXPECT_EQ(sheet.vkAdóazonosítóJel->GetText(), QString());

    // The picker gives name, mother's name, tax identifier and both residences.
    vk::xml::ParseResult parsed = vk::xml::Document::parseString(
        u"<Személymutató><Név>Tóth Ödön</Név><AnyjaNeve>Kiss Anna</AnyjaNeve><AdóazonosítóJel>8123456789</AdóazonosítóJel>"
        u"<Lakóhely><TagoltCím><Irsz>7621</Irsz><Hely>Pécs</Hely></TagoltCím></Lakóhely><KülföldiLakóhely><TagoltCím>"
        u"<Ország>AT</Ország><Hely>Wien</Hely></TagoltCím></KülföldiLakóhely></Személymutató>"_s);
    ASSERT_TRUE(parsed);
    TvkPersonPicker picker;
    // The picker first reads the party into its own fields; CopyFromPicker then passes them to the
    // sheet. Because the sheet is bound, the values must arrive in the representative's nodes,
    // which the expectations read directly.
    picker.FillFieldsFromXMLNode(parsed.document->documentElement());
    sheet.CopyFromPicker(picker);
    EXPECT_EQ(Text(representative->Név), u"Tóth Ödön"_s);
    EXPECT_EQ(Text(representative->AnyjaNeve), u"Kiss Anna"_s);
    EXPECT_EQ(Text(representative->AdóAzonosítóJel), u"8123456789"_s);
    EXPECT_EQ(Text(representative->Lakóhely->TagoltCím->Hely), u"Pécs"_s);
    EXPECT_EQ(Text(representative->KülföldiLakóhely->TagoltCím->Hely), u"Wien"_s);
    EXPECT_EQ(Text(representative->KülföldiLakóhely->TagoltCím->Ország), u"AT"_s);
    sheet.UnassignControls();
    EXPECT_EQ(representative->Név->GetXMLInputControl(), nullptr);
}

// Saves a firm from the sheet's context menu into a real client database and checks that the
// pickers then find it.
TEST(AgentSheets, AnAgentsOrganisationIsSavedAsAFirmThePickersOffer)
{
    QTemporaryDir root;
    const QByteArray savedRoot = qgetenv(vk::kDataRootVariable);
    // The variable must point at the temporary folder before the database is opened; otherwise the
    // test would read and write the real data of whoever runs it.
    qputenv(vk::kDataRootVariable, QFile::encodeName(root.path()));
    OpenClientDatabase();
    {
        // This scope ends before CloseClientDatabase, so the sheet and the document are gone while
        // the database is still open.
        TTestDocument doc(dtRegistration);
        auto *agent = doc.Build<TKézbesítésiMegbízott>(u"KézbesítésiMegbízott"_s);
        FillFirm(agent->CégAzonosító);
        TvkPotlapKezbesitesi sheet;
        sheet.SetNodeHandler(agent);
        // No real menu opens in the test, so the handler that prepares the menu is called
        // directly, before the enabled state of the save item is read.
        sheet.vkNemTermSzemely->PopupMenu1Popup();
        EXPECT_TRUE(sheet.vkNemTermSzemely->Szemlymentseadatbzisba1->isEnabled());
        {
            vktest::ScriptedPresenter presenter;
            presenter.expect(QString::fromUtf16(SShowPersonSaved));
            sheet.vkNemTermSzemely->Szemlymentseadatbzisba1Click();
        }
        const QList<TPickableEntry> offered = CollectPickableFirms(ClientDatabase());
        // The folder started out empty, so the saved firm must be the one and only offer.
        ASSERT_EQ(offered.size(), 1);
        EXPECT_TRUE(offered.first().Text.contains(u"Példa Kft."_s));
        sheet.UnassignControls();
    }
    CloseClientDatabase();
    // qgetenv returns a null array for an unset variable and an empty, non-null one for a variable
    // set to nothing. Testing for null puts back exactly the state found at the start.
    if (savedRoot.isNull())
        qunsetenv(vk::kDataRootVariable);
    else
        qputenv(vk::kDataRootVariable, savedRoot);
}

// Freed in any order, blocks, sheets and documents leave no binding behind
// (the sanitizer run finds any that would dangle).
TEST(AgentSheets, BlocksSheetsAndDocumentsMayBeFreedInAnyOrder)
{
    // Both orders run with the same setup: a person's block with three sheets and a firm's block
    // on a nested page, both bound to one document.
    for (const bool documentFirst : {true, false}) {
        SCOPED_TRACE(documentFirst ? "document first" : "block first");
        auto doc = std::make_unique<TTestDocument>(dtRegistration, LoadedPersonWithAgent);
        auto *person = doc->Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
        auto page = std::make_unique<TvkSection>();
        auto *block = new TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(page.get());
        block->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
        block->SetNodeHandler(person);
        ASSERT_NE(block->GetKiskorú2(), nullptr);
        // The firm's page is a child of the first page, so deleting page destroys both blocks and
        // all their sheets in one go.
        auto *firmPage = new TvkSection(page.get());
        auto *firmBlock = new TvkNemTermSzemelyXAdo(firmPage);
        firmBlock->SetNodeHandler(doc->Build<TCégmutató>(u"Cégmutató"_s));
        firmBlock->vkKézbesítésiMegbízott->ToggleState();
        if (documentFirst) {
            // The dying document must clear the handler in the bound block. person belongs to that
            // document and may not be used from here on; typing and unbinding afterwards must cope
            // with having no handler.
            doc.reset();
            EXPECT_EQ(block->GetNodeHandler(), nullptr);
            block->vkNév->SetText(u"senkié"_s);
            block->UnassignControls();
            page.reset();
        } else {
            // In the other order the handlers survive, so the agent's handler can be fetched first
            // and examined after its sheet has been deleted.
            TSzemélymutató *agentPerson = person->KézbesítésiMegbízott->Személymutató;
            page.reset();
            EXPECT_EQ(person->Személymutató->Név->GetXMLInputControl(), nullptr);
            EXPECT_EQ(agentPerson->Név->GetXMLInputControl(), nullptr);
            EXPECT_EQ(person->Személymutató->Lakóhely->TagoltCím->Hely->GetXMLInputControl(), nullptr);
            // Writes through a handler whose edit no longer exists. Had the control pointer not
            // been cleared, this would notify a destroyed widget.
            person->Személymutató->Név->SetXMLNodeText(u"marad"_s);
            doc.reset();
        }
    }
}

// The picker lists parties of a document, and choosing a line must still fill the fields after
// that document has been destroyed. Its entries can't rely on handlers that die with the document.
TEST(AgentSheets, APickerOutlivesTheDocumentItLists)
{
    auto doc = std::make_unique<TTestDocument>(dtRegistration, LoadedPersonWithAgent);
    auto *person = doc->Build<TTermészetesSzemély>(u"TermészetesSzemély"_s);
    TvkPersonPicker picker;
    picker.SetXML(DocumentOfHandler(person));
    picker.FillLists();
    ASSERT_FALSE(picker.DocumentEntries().isEmpty());
    // Copied by value before the reset, since it is needed afterwards to choose the same line.
    const QString line = picker.DocumentEntries().first().Text;
    doc.reset();
    picker.ChooseFrom(picker.vkEditWithList1, line);
    EXPECT_FALSE(picker.vkNév->GetText().isEmpty());
}

// Every block class drawn offscreen: the images go to the test's own folder,
// or to VK_BLOCK_PNG_DIR when that is set (to look at them).
TEST(AgentSheets, EveryBlockRendersToPng)
{
    // Pairs each class name with a function that creates the block; the name also serves as trace
    // text and file name. The table is kept by hand, so a new block class is not drawn until it
    // gets a line here.
    const std::pair<const char *, std::function<QWidget *()>> blocks[] = {
        {"TvkTermSzemely", [] { return new TvkTermSzemely(); }},
        {"TvkTermSzemelyAdo", [] { return new TvkTermSzemelyAdo(); }},
        {"TvkTermSzemelyAdoNincsAdoazonosito", [] { return new TvkTermSzemelyAdoNincsAdoazonosito(); }},
        {"TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito", [] { return new TvkTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(); }},
        {"TvkTermSzemelyAdoCsakMagyarAzonosito", [] { return new TvkTermSzemelyAdoCsakMagyarAzonosito(); }},
        {"TvkTermSzemelyX", [] { return new TvkTermSzemelyX(); }},
        {"TvkTermSzemelyXAdo", [] { return new TvkTermSzemelyXAdo(); }},
        {"TvkTermSzemelyXAdoNincsKulfoldiAzonosito", [] { return new TvkTermSzemelyXAdoNincsKulfoldiAzonosito(); }},
        {"TvkTermSzemelyXSzuletesiIdoAdo", [] { return new TvkTermSzemelyXSzuletesiIdoAdo(); }},
        {"TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito",
         [] { return new TvkTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(); }},
        {"TvkTermSzemelyMegbizott", [] { return new TvkTermSzemelyMegbizott(); }},
        {"TvkNemTermSzemely", [] { return new TvkNemTermSzemely(); }},
        {"TvkNemTermSzemelyKezbesitesiMegbizott", [] { return new TvkNemTermSzemelyKezbesitesiMegbizott(); }},
        {"TvkNemTermSzemelyX", [] { return new TvkNemTermSzemelyX(); }},
        {"TvkNemTermSzemelyXAdo", [] { return new TvkNemTermSzemelyXAdo(); }},
        {"TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito", [] { return new TvkNemTermSzemelyXAdoNincsKulfoldiAzonosito(); }},
        {"TvkNemTermSzemelyMegbizott", [] { return new TvkNemTermSzemelyMegbizott(); }},
        {"TvkKulfoldiVallalkozasMegbizott", [] { return new TvkKulfoldiVallalkozasMegbizott(); }},
        {"TvkPotlapKezbesitesi", [] { return new TvkPotlapKezbesitesi(); }},
        {"TvkPotlapKiskoru", [] { return new TvkPotlapKiskoru(); }},
    };
    // Deletes itself and the images in it when the test ends, so pictures meant for viewing have
    // to go to a folder named by the variable. That folder must exist already, because saving an
    // image does not create it.
    QTemporaryDir temporary;
    const QString wanted = qEnvironmentVariable("VK_BLOCK_PNG_DIR");
    const QDir dir(wanted.isEmpty() ? temporary.path() : wanted);
    for (const auto &[name, make] : blocks) {
        SCOPED_TRACE(name);
        // The block has no parent here, so the pointer is its owner and deletes it before the next
        // one is made.
        std::unique_ptr<QWidget> block(make());
        const QImage image = block->grab().toImage();
        ASSERT_FALSE(image.isNull());
        // grab works in device pixels, so this equality holds at a device pixel ratio of 1.
        EXPECT_EQ(image.size(), block->size());
        // Captions and fields are drawn: the image is not all one colour.
        const QRgb corner = image.pixel(image.width() / 2, image.height() / 2);
        // The pixel in the middle is the reference, for example (350, 150) in an image of 700 by
        // 300. Sampling every third pixel in both directions is enough to hit text or borders, and
        // the first differing pixel ends both loops.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 3)
            for (int x = 0; x < image.width() && !drawn; x += 3)
                drawn = image.pixel(x, y) != corner;
        EXPECT_TRUE(drawn);
        const QString file = dir.filePath(QString::fromLatin1(name) + u".png"_s);
        EXPECT_TRUE(image.save(file, "PNG"));
        // Loading the file again shows that a readable PNG was written, beyond save having
        // reported success.
        EXPECT_FALSE(QImage(file).isNull());
    }
}

} // namespace
