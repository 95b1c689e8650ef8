/*
 * Drives the management, representation, executive and supervisory board frames against founding
 * documents and checks both sides of the binding. A typical test makes a new document or loads a
 * fixture, walks from LODocumentRoot() to a node handler, binds a frame to it and operates the
 * controls as a user would. It then compares row counts, outlines and the text of the XML nodes.
 * Delete questions get their answers from a scripted presenter and the person picker from a modal
 * hook, so no test waits for input. Controls assigned here are released with UnassignControls()
 * while the frame and its document still exist.
 */
#include "EditorTestSupport.h"

#include "courtform/editor/ClientBase.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LOChapterTables.h"
#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LOStripes.h"
#include "founding/editor/Uvk4LOTSzemelyPicker.h"
#include "founding/editor/Uvk4LO_Common.MegbizatasIdeje.h"
#include "founding/editor/Uvk4LO_Common.Megbizott.h"
#include "founding/editor/Uvk4LO_Common.Szemely.h"
#include "founding/editor/Uvk4LO_Common.TermeszetesSzemely.h"
#include "founding/editor/Uvk4LO_FelugyeloBizottsag.h"
#include "founding/editor/Uvk4LO_Kepviselet.h"
#include "founding/editor/Uvk4LO_Vezetes.h"
#include "founding/editor/Uvk4LO_VezetesValasztas.h"
#include "founding/editor/Uvk4LO_Vezeto.h"
#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.FelugyeloBizottsag.h"
#include "founding/model/Uvk4LOXML.Kepviselet.h"
#include "founding/model/Uvk4LOXML.Vezetes.h"
#include "founding/model/Uvk4LOXML.Vezeto.h"

#include "framework/model/Cipher.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include "platform/DataFolders.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The document's markup; an element bound to a control may get an empty text
// node, which is the same value, so empty elements are written one way.
QString DocumentText(TvkDocument &Document)
{
    // The back-reference makes the closing name equal the opening one. The name class excludes
    // spaces, so an element with attributes is not matched and stays in its long form. Text that
    // consists of blanks also stays, since nothing may stand between the two tags.
    static const QRegularExpression Empty(u"<([^<>/ ]+)></\\1>"_s);
    return Document.GetXMLDocument()->toString().replace(Empty, u"<\\1/>"_s);
}

// A frame of class T bound to Handler as the window binds it.
template <class T>
std::unique_ptr<T> Bound(IvkXMLHandlerComponent *Handler)
{
    // The handler is set first because AssignControls() connects the controls to the nodes that
    // this handler gives access to. The handler comes from a document that the caller must keep
    // alive; the tests declare the document before the frame, so the frame is destroyed first.
    auto Frame = std::make_unique<T>();
    Frame->SetNodeHandler(Handler);
    Frame->AssignControls();
    Frame->show();
    return Frame;
}

// Puts the noun between the two halves of the delete question, which gives the text a test passes
// to m_Messages.expect(). The noun carries its own article, as in "A cégvezető", so it has to
// match the wording of the frame being tested.
QString Asked(const char16_t *Noun)
{
    return Q(SAskDeleteNamedData1) + Q(Noun) + Q(SAskDeleteNamedData2);
}

// The chapters whose frames are built here, by caption.
const QSet<QString> CManagementChapters = {u"Ügyvezetés és képviselet"_s, u"Irodavezető"_s, u"Cégvezető"_s,
                                           u"Együttes képviselet"_s, u"Felügyelőbizottság"_s};

const TLOType CAllForms[] = {tlotBtTársaságiSzerződés,       tlotKftTársaságiSzerződés,
                             tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                             tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés,
                             tlotEgyéniCégAlapítóOkirat,     tlotVégrehajtóiIrodaAlapítóOkirat,
                             tlotEszVégrehajtóiIrodaAlapítóOkirat};

class ManagementFramesTest : public ::testing::Test
{
protected:
    // Holds the scripted answers to message boxes. A test queues the expected question and its
    // answer before the action that raises it. The test framework builds a new fixture object for
    // each test, so answers do not carry over between tests.
    vktest::ScriptedPresenter m_Messages;
};

TEST_F(ManagementFramesTest, TheChaptersOfThisPartAreBuiltInEveryForm)
{
    for (TLOType Type : CAllForms) {
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Type));
        // Counts the chapters that pass the caption filter. Without the count, a renamed caption
        // would match nothing and the loop would succeed without checking anything.
        int Seen = 0;
        for (const auto &Item : Window->ChapterListItems()) {
            if (!CManagementChapters.contains(Item.Caption))
                continue;
            ++Seen;
            // An expectation instead of an assertion, so one chapter that is not built does not
            // hide the result for the rest of the form.
            EXPECT_TRUE(Item.Built) << int(Type) << " " << Item.Caption.toStdString();
        }
        EXPECT_GE(Seen, 3) << int(Type);
    }
}

// Each filled fixture bound chapter by chapter through the class names of the
// chapter tables: binding erases, adds or moves nothing.
TEST_F(ManagementFramesTest, BindingALoadedDocumentModifiesNothing)
{
    // Comes before the FindStripeClass() calls below, which turn the class names in the chapter
    // tables into classes that can be created.
    RegisterFoundingEditorStripes();
    const char *const Files[] = {"bt", "kft", "ekft", "zrt", "ezrt", "kkt", "ec", "vhi", "evhi"};
    for (int I = 0; I < 9; ++I) {
        SCOPED_TRACE(Files[I]);
        auto Document = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/") + QString::fromLatin1(Files[I]) +
                                       u"-full.xml"_s);
        ASSERT_TRUE(Document);
        TLétesítőOkirat *Root = LODocumentRoot(*Document);
        const TLOFormDef *Form = LOFormDef(CAllForms[I]);
        ASSERT_NE(Form, nullptr);
        TLOParentedNodeHandler *FormHandler = Form->Form(Root);
        ASSERT_NE(FormHandler, nullptr);
        // This counter hides the function template Bound inside the loop body. The template could
        // not serve here anyway: the frame class is known only at run time, so the same binding
        // steps are written out below.
        int Bound = 0;
        for (const TLOChapterDef &Chapter : Form->Chapters) {
            if (!CManagementChapters.contains(QString::fromUtf16(Chapter.Caption)))
                continue;
            TvkStripeClass Class = FindStripeClass(QString::fromLatin1(Chapter.FrameClass));
            ASSERT_NE(Class, nullptr) << Chapter.FrameClass;
            // Each chapter definition finds its own handler from the handler of the form, so the
            // chapter tables are tested together with the frames.
            TvkNodeHandler *Handler = Chapter.Handler(FormHandler);
            ASSERT_NE(Handler, nullptr) << Chapter.FrameClass;
            // Taken anew for each chapter, after the handler is fetched and before the frame
            // exists. A difference found afterwards therefore comes from binding, showing or
            // evaluating this one frame.
            const QString Before = DocumentText(*Document);
            std::unique_ptr<TvkStripe> Frame(Class->Create());
            Frame->SetNodeHandler(Handler);
            Frame->AssignControls();
            Frame->show();
            // The result is dropped. The call is made so that a change to the document caused by
            // evaluating the state would also show up in the comparison.
            Handler->GetState();
            EXPECT_EQ(DocumentText(*Document), Before) << Chapter.FrameClass;
            // The unique_ptr deletes the frame at the end of this pass, so the controls are
            // released here, while the frame and the nodes are both still there.
            Frame->UnassignControls();
            ++Bound;
        }
        EXPECT_GE(Bound, 3);
    }
}

TEST_F(ManagementFramesTest, ARepresentationRightIsOutlinedOnlyWhereItIsMandatory)
{
    // A Kft manager's right is optional: no outline.
    auto KftDocument = NewLODocument(tlotKftTársaságiSzerződés);
    TKFTÜgyvezetés *Kft = LODocumentRoot(*KftDocument)->KftTársaságiSzerződés->ÜgyvezetésKépviselet;
    auto KftFrame = Bound<TvkLOVezetesKFTUgyvezetes>(Kft);
    // An assertion, because the next line takes the first row and casts it without a check. A new
    // document already supplies one manager row.
    ASSERT_EQ(KftFrame->vkLORSCUgyvezeto->RepeatStripes.size(), 1);
    auto *KftRow = static_cast<TvkLORSVezetesKFTUgyvezeto *>(KftFrame->vkLORSCUgyvezeto->RepeatStripes.first());
    TvkLOVezetesKepviseletiJog *KftRight = KftRow->vkLOVezetesKFTUgyvezeto->vkLOVezetesKepviseletiJog;
    // Called for its effect on the display, not for its result: the outline is read after the
    // state has been evaluated. isHidden() reports the widget's own flag, so the visibility of its
    // parents plays no part.
    Kft->GetState();
    EXPECT_TRUE(KftRight->shpKepviseletiJogHiba->isHidden());
    KftFrame->UnassignControls();

    // An office manager's right is mandatory: outlined until a choice is made.
    auto OfficeDocument = NewLODocument(tlotVégrehajtóiIrodaAlapítóOkirat);
    TVHIÜgyvezetés *Office = LODocumentRoot(*OfficeDocument)->VégrehajtóiIrodaAlapítóOkirat->ÜgyvezetésKépviselet;
    auto OfficeFrame = Bound<TvkloVezetesVHIUgyvezetes>(Office);
    ASSERT_EQ(OfficeFrame->vkLORSCIrodavezeto->RepeatStripes.size(), 1);
    auto *OfficeRow = static_cast<TvkLORSVezetesIrodavezeto *>(OfficeFrame->vkLORSCIrodavezeto->RepeatStripes.first());
    // The only office manager cannot be deleted.
    EXPECT_TRUE(OfficeRow->btnDelete->isHidden());
    TvkLOVezetesKepviseletiJog *OfficeRight = OfficeRow->vkLOVezetesKepviseletiJog;
    Office->GetState();
    EXPECT_FALSE(OfficeRight->shpKepviseletiJogHiba->isHidden());
    // Checking the button writes to the document at once: the node holds "Együttes" before
    // GetState() is called again. The outline is read after that second evaluation.
    OfficeRight->vkrbEgyuttes->SetChecked(true);
    auto *Manager = static_cast<TIrodavezető *>(Office->Irodavezető->Items(0));
    EXPECT_EQ(Manager->KépviseletiJog->GetXMLNode().peekText(), u"Együttes"_s);
    Office->GetState();
    EXPECT_TRUE(OfficeRight->shpKepviseletiJogHiba->isHidden());
    OfficeFrame->UnassignControls();
}

TEST_F(ManagementFramesTest, APartnersManagementShowsItsStatesOnlyOnceFilled)
{
    auto Document = NewLODocument(tlotBtTársaságiSzerződés);
    auto *Member = static_cast<TBTTag *>(LODocumentRoot(*Document)->BtTársaságiSzerződés->Beltagok->Tag->Items(0));
    TBTÜgyvezetés *Management = Member->Ügyvezetés;
    // The precondition of this test: the partner's management is optional. The status display is
    // therefore off while it is empty, and no outline appears even though no representation right
    // is chosen.
    ASSERT_FALSE(Management->GetMandatory());
    auto Frame = Bound<TvkLOVezetesBTUgyvezetes>(Management);
    EXPECT_FALSE(Management->GetStatusDisplayEnabled());
    EXPECT_TRUE(Frame->vkLOVezetesKepviseletiJog->shpKepviseletiJogHiba->isHidden());
    Frame->vkLOVezetesKepviseletiJog->vkrbOnallo->SetChecked(true);
    // The choice of "Önálló" has filled the node, and this evaluation comes before the check that
    // the status display is now on.
    Management->GetState();
    EXPECT_TRUE(Management->GetStatusDisplayEnabled());
    EXPECT_EQ(Management->Képviselet->GetXMLNode().peekText(), u"Önálló"_s);
    Frame->UnassignControls();

    // A Kkt handler is not one of the Bt's frame: the Kkt frame takes it.
    auto KktDocument = NewLODocument(tlotKKTTársaságiSzerződés);
    auto *KktMember = static_cast<TKKTTag *>(LODocumentRoot(*KktDocument)->KKTTársaságiSzerződés->Tagok->Tag->Items(0));
    // This frame and the next one get a handler but no assigned controls, so neither needs
    // UnassignControls(). The test is only about which handler type the frame accepts.
    TvkLOVezetesKKTUgyvezetes KktFrame;
    KktFrame.SetNodeHandler(KktMember->Ügyvezetés);
    EXPECT_EQ(KktFrame.GetÜgyvezetés(), KktMember->Ügyvezetés);
    TvkLOVezetesKKTUgyvezetes Other;
    Other.SetNodeHandler(Management);
    // A handler of another form's type gives a null pointer from the getter, so code that uses the
    // getter has to expect null.
    EXPECT_EQ(Other.GetÜgyvezetés(), nullptr);
}

TEST_F(ManagementFramesTest, ExecutivesWithoutTheRepresentationChoiceAreOutlined)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TCégvezetőkKépviseletiJogMegadható *Executives = LODocumentRoot(*Document)->KftTársaságiSzerződés->Cégvezetők;
    auto Frame = Bound<TvkLOVezetoCegvezetokKepviseletiJogMegadhato>(Executives);
    ASSERT_EQ(Frame->vkLORSCCegvezeto->RepeatStripes.size(), 1);
    // An empty executive row does not require the choice yet. Entering a name below makes it
    // mandatory, and picking either answer clears the outline again.
    EXPECT_TRUE(Frame->shpKepviseletiJogHiba->isHidden());
    auto *Row = static_cast<TvkLORSVezetoCegvezeto *>(Frame->vkLORSCCegvezeto->RepeatStripes.first());
    EXPECT_TRUE(Row->btnDelete->isHidden());
    Row->vkmemNev->SetText(u"Fekete Ádám"_s);
    Executives->GetState();
    EXPECT_FALSE(Frame->shpKepviseletiJogHiba->isHidden());
    EXPECT_EQ(Executives->GetStateString(), u"Cégvezető megadása esetén a képviseleti jog meghatározása kötelező."_s);
    Frame->vkrbNemBiztosithato->SetChecked(true);
    // The negative answer is stored as the text "false", which differs from a missing value. It
    // counts as a completed choice, so the outline disappears in the next evaluation.
    EXPECT_EQ(Executives->ÁltalánosKépviseletiJogBiztosítható->GetXMLNode().peekText(), u"false"_s);
    Executives->GetState();
    EXPECT_TRUE(Frame->shpKepviseletiJogHiba->isHidden());

    // A filled executive is deleted only after the question.
    Frame->vkLORSCCegvezeto->AddButtonClick(Row);
    // A lone row hides its delete button, so a second row is added before the deletion is tried on
    // the filled one.
    ASSERT_EQ(Frame->vkLORSCCegvezeto->RepeatStripes.size(), 2);
    m_Messages.expect(Asked(u"A cégvezető"), vk::No);
    Frame->vkLORSCCegvezeto->DeleteButtonClick(Row);
    // The test runs no event loop of its own. Delivering the posted events here means that a
    // removal that had been queued would be finished before the rows are counted.
    QApplication::sendPostedEvents();
    EXPECT_EQ(Frame->vkLORSCCegvezeto->RepeatStripes.size(), 2);
    Frame->UnassignControls();
}

TEST_F(ManagementFramesTest, ANewGroupHasTwoNamesAndAFilledGroupIsDeletedOnlyAfterTheQuestion)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TKépviselet *Representation = LODocumentRoot(*Document)->KftTársaságiSzerződés->EgyüttesKépviselet;
    auto Frame = Bound<TvkLOKepviseletKepviselet>(Representation);
    TvkLORepeatStripeContainer *Groups = Frame->vkLORSCEgyuttes;
    ASSERT_EQ(Groups->RepeatStripes.size(), 1);
    auto *First = static_cast<TvkLORSKepviseletEgyuttes *>(Groups->RepeatStripes.first());
    EXPECT_EQ(First->vkLORSCNev->RepeatStripes.size(), 2);
    // Two names are the minimum of a joint group, so at this count the delete button of the name
    // row is hidden.
    EXPECT_TRUE(First->vkLORSCNev->RepeatStripes.first()->btnDelete->isHidden());
    EXPECT_EQ(First->btnAdd->toolTip(), u"Együtt jegyző csoport hozzáadása"_s);

    Groups->AddButtonClick(First);
    ASSERT_EQ(Groups->RepeatStripes.size(), 2);
    auto *Second = static_cast<TvkLORSKepviseletEgyuttes *>(Groups->RepeatStripes.at(1));
    EXPECT_EQ(Second->vkLORSCNev->RepeatStripes.size(), 2); // a new group has two name rows
    // The document has to follow the rows: adding a group on screen also adds an entry to the
    // handler's list.
    EXPECT_EQ(Representation->Együttes->Count(), 2);
    // One filled name is enough to make the whole group count as filled, which is why deleting the
    // group raises a question below.
    auto *Name = static_cast<TvkLORSKepviseletEgyuttesNev *>(Second->vkLORSCNev->RepeatStripes.first());
    Name->vkmemNev->SetText(u"Kovács Béla"_s);

    m_Messages.expect(Asked(u"Az együttesen cégjegyzésre jogosultak"), vk::No);
    Groups->DeleteButtonClick(Second);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Groups->RepeatStripes.size(), 2);

    // A third name can go again, after its own question once filled.
    Second->vkLORSCNev->AddButtonClick(Name);
    ASSERT_EQ(Second->vkLORSCNev->RepeatStripes.size(), 3);
    // Index 1 is the row directly after Name, which is at index 0 and whose add button was
    // clicked. The group now has one row more than its minimum of two.
    auto *Third = static_cast<TvkLORSKepviseletEgyuttesNev *>(Second->vkLORSCNev->RepeatStripes.at(1));
    Third->vkmemNev->SetText(u"Nagy Éva"_s);
    m_Messages.expect(Asked(u"Az együttes cégjegyzésre jogosult"), vk::Yes);
    Second->vkLORSCNev->DeleteButtonClick(Third);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Second->vkLORSCNev->RepeatStripes.size(), 2);

    // The first refusal left the group and its name in place, so the same question is expected
    // again. After the confirmed deletion, Second no longer belongs to the container and is not
    // used any more.
    m_Messages.expect(Asked(u"Az együttesen cégjegyzésre jogosultak"), vk::Yes);
    Groups->DeleteButtonClick(Second);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Groups->RepeatStripes.size(), 1);
    EXPECT_EQ(Representation->Együttes->Count(), 1);
    Frame->UnassignControls();
}

TEST_F(ManagementFramesTest, DeletingAFilledBoardMemberAsks)
{
    auto Document = NewLODocument(tlotZrtAlapszabály);
    TFelügyelőBizottság *Board = LODocumentRoot(*Document)->ZrtAlapszabály->FelügyelőBizottság;
    auto Frame = Bound<TvkLOFelugyeloBizottsagFelugyeloBizottsag>(Board);
    TvkLORepeatStripeContainer *Members = Frame->vkLORSCFelugyeloBizottsagiTag;
    ASSERT_EQ(Members->RepeatStripes.size(), 1);
    auto *First = static_cast<TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag *>(Members->RepeatStripes.first());
    EXPECT_TRUE(First->btnDelete->isHidden());
    // An untouched optional member shows no outline.
    EXPECT_TRUE(First->vkLOCommonMegbizott->Szemely->shpSzemelyTipusHiba->isHidden());

    Members->AddButtonClick(First);
    ASSERT_EQ(Members->RepeatStripes.size(), 2);
    auto *Second = static_cast<TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag *>(Members->RepeatStripes.at(1));
    // An empty member goes without a question.
    Members->DeleteButtonClick(Second);
    QApplication::sendPostedEvents();
    ASSERT_EQ(Members->RepeatStripes.size(), 1);

    Members->AddButtonClick(First);
    // The earlier row was removed, so the pointer is fetched again from the container before it is
    // used.
    Second = static_cast<TvkLORSFelugyeloBizottsagFelugyeloBizottsagiTag *>(Members->RepeatStripes.at(1));
    Second->vkLOCommonMegbizott->Szemely->vkrbTermeszetesSzemely->SetChecked(true);
    // The name field lives in the sub-frame for a natural person. Its pointer is checked after the
    // person type is selected, because the next line dereferences it.
    ASSERT_NE(Second->vkLOCommonMegbizott->Szemely->TermeszetesSzemely(), nullptr);
    Second->vkLOCommonMegbizott->Szemely->TermeszetesSzemely()->vkmemNev->SetText(u"Szabó Anna"_s);
    m_Messages.expect(Asked(u"A felügyelőbizottsági tag"), vk::No);
    Members->DeleteButtonClick(Second);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Members->RepeatStripes.size(), 2);
    m_Messages.expect(Asked(u"A felügyelőbizottsági tag"), vk::Yes);
    Members->DeleteButtonClick(Second);
    QApplication::sendPostedEvents();
    EXPECT_EQ(Members->RepeatStripes.size(), 1);
    // Rows and document entries are counted separately, which would reveal a row that vanished
    // from the screen while its element stayed in the XML.
    EXPECT_EQ(Board->FelügyelőBizottságiTag->Count(), 1);
    Frame->UnassignControls();
}

// The pickers read the client database of a data root of the test's own.
class ManagementPickerTest : public ManagementFramesTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no picker is opened on a
        // database that could not be opened.
        ASSERT_TRUE(m_ClientBase.Open());
        // Stands in for running the dialog. It calls FormShow() itself before reading the list,
        // selects the entry at index 1 and reports acceptance. The cast to a reference throws if a
        // dialog of another type appears, so an unexpected dialog cannot pass unnoticed.
        vk::setModalHook([](QDialog &Dialog) {
            auto &Picker = dynamic_cast<TvkLOTSzemelyPicker &>(Dialog);
            Picker.FormShow();
            Picker.vkewlAdatbazis->SetText(Picker.vkewlAdatbazis->GetLines().value(1)); // "Nagy Péter"
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The hook is set through a free function and is not tied to this fixture object, so it is
        // removed here. Otherwise dialogs of later tests in the same process would still reach it.
        vk::setModalHook(nullptr);
        m_ClientBase.Close();
    }

    TFixtureClientBase m_ClientBase;
};

TEST_F(ManagementPickerTest, AJointSignatoryTakesOnlyTheNameAndAnExecutiveTheAddressToo)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *Kft = LODocumentRoot(*Document)->KftTársaságiSzerződés;
    auto Representation = Bound<TvkLOKepviseletKepviselet>(Kft->EgyüttesKépviselet);
    auto *Group = static_cast<TvkLORSKepviseletEgyuttes *>(Representation->vkLORSCEgyuttes->RepeatStripes.first());
    auto *Name = static_cast<TvkLORSKepviseletEgyuttesNev *>(Group->vkLORSCNev->RepeatStripes.first());
    // Fetched before the click, so the checks below show that the picker fills the element the row
    // is already bound to.
    const vk::xml::Node Element = Name->ParentedNodeHandler()->GetXMLNode();
    Name->btnNevClick();
    EXPECT_EQ(Element.peekText(), u"Nagy Péter"_s);
    EXPECT_EQ(Name->vkmemNev->GetText(), u"Nagy Péter"_s);
    EXPECT_EQ(Element.childCount(), 1); // the name's text, no address
    Representation->UnassignControls();

    auto Executives = Bound<TvkLOVezetoCegvezetokKepviseletiJogMegadhato>(Kft->Cégvezetők);
    auto *Row = static_cast<TvkLORSVezetoCegvezeto *>(Executives->vkLORSCCegvezeto->RepeatStripes.first());
    Row->btnNevClick();
    auto *Executive = static_cast<TCégvezető *>(Kft->Cégvezetők->Cégvezető->Items(0));
    // The person is read back from the document through the model, not from the controls, so it
    // proves that the picked data was written.
    TTSzemély Written;
    Executive->GetTSzemély(Written);
    EXPECT_EQ(Written.Név, u"Nagy Péter"_s);
    // The size is asserted because the next line reads index 0.
    ASSERT_EQ(Written.Címek.size(), 1);
    EXPECT_EQ(Written.Címek[0].Hely, u"Budapest"_s);
    // The address control must show the picked address as well. The check looks for the town
    // within the text and leaves the rest of the address open.
    EXPECT_TRUE(Row->vkLOAILakcim->vkmemAddress->GetText().contains(u"Budapest"_s));
    Executives->UnassignControls();
}

} // namespace

// --- the management choice of the Zrt and the sole trader ---

namespace {

TEST_F(ManagementFramesTest, ANewZrtShowsTheOutlinedChoiceWithoutASubFrame)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotZrtAlapszabály));
    TvkLOVezetesZrtUgyvezetes *Frame = nullptr;
    for (const auto &Item : Window->ChapterListItems())
        if (Item.Caption == u"Ügyvezetés és képviselet"_s)
            Frame = dynamic_cast<TvkLOVezetesZrtUgyvezetes *>(Item.Frame);
    // Frame is null both when the caption is not in the list and when the chapter has a frame of
    // another class. This assertion covers the two cases.
    ASSERT_NE(Frame, nullptr);
    EXPECT_FALSE(Frame->shpSzemelyTipusHiba->isHidden());
    // Neither sub-frame exists before a choice, so both getters return null and callers have to
    // check them.
    EXPECT_EQ(Frame->Ugyvezetok(), nullptr);
    EXPECT_EQ(Frame->Vezerigazgato(), nullptr);
    EXPECT_EQ(Frame->vkrbA->GetCaption(), u"Ügyvezető"_s);
    EXPECT_EQ(Frame->vkrbB->GetCaption(), u"Vezérigazgató"_s);
}

TEST_F(ManagementFramesTest, LeavingSeveralZrtManagersAsksAndKeepsOneEmptiedEntry)
{
    auto Document = NewLODocument(tlotZrtAlapszabály);
    TZRTÜgyvezetés *Management = LODocumentRoot(*Document)->ZrtAlapszabály->ÜgyvezetésKépviselet;
    auto Frame = Bound<TvkLOVezetesZrtUgyvezetes>(Management);
    // The height without a sub-frame, kept as the base for checking that the frame grows once the
    // manager list is shown.
    const int Empty = Frame->height();
    Frame->vkrbA->SetChecked(true);
    ASSERT_NE(Frame->Ugyvezetok(), nullptr);
    EXPECT_EQ(Management->GetÜgyvezetőTípus(), utÜgyvezető);
    // Choosing managers raises the minimum to one entry. Switching to the chief executive lowers
    // it to zero, so the entry left behind is no longer required.
    EXPECT_EQ(Management->Ügyvezető->GetMinOccurrences(), 1);
    EXPECT_GT(Frame->height(), Empty);
    TvkLORepeatStripeContainer *Rows = Frame->Ugyvezetok()->vkLORSCUgyvezeto;
    ASSERT_EQ(Rows->RepeatStripes.size(), 1);
    EXPECT_TRUE(Rows->RepeatStripes.first()->btnDelete->isHidden()); // the one manager stays
    Rows->AddButtonClick(Rows->RepeatStripes.first());
    // Together with the row from the start, the two clicks give three managers, so the later drop
    // from 3 to 1 shows that surplus entries are removed.
    Rows->AddButtonClick(Rows->RepeatStripes.last());
    ASSERT_EQ(Management->Ügyvezető->Count(), 3);
    auto *First = static_cast<TvkLORSVezetesUgyvezeto *>(Rows->RepeatStripes.first());
    // Setting one value makes the list count as filled. The question on switching depends on this,
    // as the switch away from an empty chief executive at the end of the test goes without one.
    First->vkLOVezetesUgyvezeto->vkLOVezetesKepviseletiJog->vkrbOnallo->SetChecked(true);

    m_Messages.expect(Q(SAskDeleteAllManagers), vk::No);
    Frame->vkrbB->SetChecked(true);
    // The question is raised while the other button is being checked. After a refusal the first
    // button is checked again, and the three entries are untouched.
    EXPECT_TRUE(Frame->vkrbA->GetChecked());
    EXPECT_FALSE(Frame->vkrbB->GetChecked());
    EXPECT_EQ(Management->Ügyvezető->Count(), 3);
    EXPECT_EQ(Frame->Vezerigazgato(), nullptr);

    m_Messages.expect(Q(SAskDeleteAllManagers), vk::Yes);
    Frame->vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame->vkrbB->GetChecked());
    EXPECT_EQ(Management->Ügyvezető->Count(), 1);
    // One entry remains in the document, but its content has been cleared, so it does not count as
    // changed.
    EXPECT_FALSE(Management->Ügyvezető->Items(0)->Changed());
    EXPECT_EQ(Management->Ügyvezető->GetMinOccurrences(), 0);
    EXPECT_EQ(Frame->Ugyvezetok(), nullptr);
    ASSERT_NE(Frame->Vezerigazgato(), nullptr);
    EXPECT_EQ(Management->GetÜgyvezetőTípus(), utVezérigazgató);
    EXPECT_TRUE(Management->Vezérigazgató->GetMandatory());

    // An empty chief executive goes back without a question.
    Frame->vkrbA->SetChecked(true);
    EXPECT_EQ(Frame->Vezerigazgato(), nullptr);
    ASSERT_NE(Frame->Ugyvezetok(), nullptr);
    EXPECT_FALSE(Management->Vezérigazgató->GetMandatory());
    Frame->UnassignControls();
}

TEST_F(ManagementFramesTest, ASoleTraderOpenedWithAMandateStartChecksTag)
{
    auto Document = NewLODocument(tlotEgyéniCégAlapítóOkirat);
    TECÜgyvezetés *Management = LODocumentRoot(*Document)->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet;
    // Written before binding, because the frame derives its initial choice from the data it finds:
    // a mandate with a start date checks the first button.
    Management->Megbízatás->MegbízatásKezdete->SetXMLNodeText(u"2025-03-01"_s);
    auto Frame = Bound<TvkLOVezetesECUgyvezetes>(Management);
    EXPECT_TRUE(Frame->vkrbA->GetChecked());
    EXPECT_EQ(Frame->vkrbA->GetCaption(), u"Tag"_s);
    ASSERT_NE(Frame->Tag(), nullptr);
    EXPECT_EQ(Frame->Ugyvezetok(), nullptr);
    EXPECT_EQ(Management->GetÜgyvezetőTípus(), ecutTag);
    EXPECT_EQ(Frame->Tag()->vkLOCommonMegbizatasIdeje->vkdsMegbizatasKezdete->GetXMLValue(), u"2025-03-01"_s);

    // Leaving the filled mandate asks with the member's mandate text.
    m_Messages.expect(Q(SAskDeleteMemberMandate), vk::Yes);
    Frame->vkrbB->SetChecked(true);
    // The confirmed switch clears the mandate in the document in addition to removing its
    // sub-frame.
    EXPECT_FALSE(Management->Megbízatás->Changed());
    ASSERT_NE(Frame->Ugyvezetok(), nullptr);
    EXPECT_EQ(Frame->Tag(), nullptr);
    EXPECT_EQ(Management->Ügyvezető->GetMinOccurrences(), 1);
    Frame->UnassignControls();

    // Both alternatives loaded: both sub-frames, no button checked, nothing written.
    auto Both = LoadLODocument(QStringLiteral(VK_FIXTURES_DIR "/founding/ec-full.xml"));
    ASSERT_TRUE(Both);
    TECÜgyvezetés *Loaded = LODocumentRoot(*Both)->EgyéniCégAlapítóOkirat->ÜgyvezetésKépviselet;
    // Recorded before binding. Finding both alternatives filled must not lead the frame to pick
    // one and erase the other.
    const QString Before = DocumentText(*Both);
    auto LoadedFrame = Bound<TvkLOVezetesECUgyvezetes>(Loaded);
    EXPECT_NE(LoadedFrame->Tag(), nullptr);
    EXPECT_NE(LoadedFrame->Ugyvezetok(), nullptr);
    EXPECT_FALSE(LoadedFrame->vkrbA->GetChecked());
    EXPECT_FALSE(LoadedFrame->vkrbB->GetChecked());
    // The two sub-frames are stacked without overlap: if the upper one started at 100 with a
    // height of 80, the lower one could not start above 180.
    EXPECT_GE(LoadedFrame->Ugyvezetok()->y(), LoadedFrame->Tag()->y() + LoadedFrame->Tag()->height());
    EXPECT_EQ(DocumentText(*Both), Before);
    Loaded->GetState();
    // Having both alternatives filled is shown as an error and left for the user to resolve. The
    // value compared is that of the second evaluation.
    EXPECT_EQ(Loaded->GetState(), vksError);
    LoadedFrame->UnassignControls();
}

} // namespace
