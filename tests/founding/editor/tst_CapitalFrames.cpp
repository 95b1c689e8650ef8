/*
 * Binds the frames for capital, shares, valuer and auditor to founding documents and compares what
 * the controls show with what the document holds. A parameterised suite runs the same
 * natural-person-or-firm checks over three pairs of handler and frame, reached through the
 * functions of a case record. Window tests then open whole forms, find a chapter's frame by its
 * caption and check that opening a saved document leaves its markup alone. The rest drives a
 * choice whose first side is a repeated element, and the pickers behind the firm buttons, with
 * hooks in place of dialogs. A question that a test expects has to be scripted before the click
 * that raises it.
 */
#include "EditorTestSupport.h"

#include "courtform/editor/ClientBase.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LOFrameKit.h"
#include "founding/editor/Uvk4LONTSzemelyPicker.h"
#include "founding/editor/Uvk4LOTSzemelyPicker.h"
#include "founding/editor/Uvk4LOSzemelyTipusValaszto.h"
#include "founding/editor/Uvk4LOStripes.h"
#include "founding/editor/Uvk4LO_Konyvvizsgalo.h"
#include "founding/editor/Uvk4LO_Common.MoneyType.h"
#include "founding/editor/Uvk4LO_Common.Number.h"
#include "founding/editor/Uvk4LO_Toke.h"
#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Konyvvizsgalo.h"
#include "founding/model/Uvk4LOXML.Vezetes.h"

#include "framework/model/Cipher.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "platform/AppPaths.h"
#include "platform/DataFolders.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include "platform/xml/Dom.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The document's markup; an element bound to a control may get an empty text
// node, which is the same value, so empty elements are written one way.
QString DocumentText(TvkDocument &Document)
{
    // The backreference makes the closing tag carry the same name as the opening one, so an empty
    // pair of Név tags becomes the single self-closing form. The name may not contain a space, so
    // an element with attributes keeps its long form.
    static const QRegularExpression Empty(u"<([^<>/ ]+)></\\1>"_s);
    return Document.GetXMLDocument()->toString().replace(Empty, u"<\\1/>"_s);
}

// The document saved and opened again.
std::unique_ptr<TvkDocument> Reopened(TvkDocument &Document)
{
    // Only serialized text passes from the old document to the new one, so the handlers of the
    // result start from what a file would hold and not from state gathered while the test filled
    // the first document.
    return BindLODocument(vk::xml::Document::parse(Document.GetXMLDocument()->serialize()).document);
}

// One member of the person-type choice family: where its handler is, how its
// frame is made, and the natural person's name and the firm's name in it.
struct TChoiceCase
{
    // Becomes the last part of the test name, so it may hold only letters, digits and underscores
    // and must differ from the other cases.
    const char *Name;
    TLOType Form;
    // These are functions and not pointers because the case list is built while tests are
    // registered, before a document or a frame exists. The test passes in the root of its own
    // document and gets the handler from there.
    std::function<TLOParentedNodeHandler *(TLétesítőOkirat *)> Handler;
    std::function<std::unique_ptr<TvkLOSzemelyTipusValaszto>()> Frame;
    std::function<TTermészetesSzemély *(TLOParentedNodeHandler *)> Natural;
    std::function<TvkNodeHandler *(TLOParentedNodeHandler *)> FirmName;
};

// The valuer frame appears twice because the two share-company forms keep the valuation in
// different places: directly under the capital in the one-member form, and under the contribution
// in kind in the other. The same frame class has to work with both parents.
std::vector<TChoiceCase> ChoiceCases()
{
    return {
        {"valuer", tlotEgyszemélyesZrtAlapszabály,
         [](TLétesítőOkirat *Root) { return Root->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés; },
         [] { return std::make_unique<TvkLOTokeNemPenzbeliVagyoniHozzajarulasE>(); },
         [](TLOParentedNodeHandler *H) -> TTermészetesSzemély * {
             // An unchecked downcast. It holds because Natural and FirmName are given the handler
             // that Handler of the same row returned; mixing functions of different rows would
             // read the wrong type.
             return static_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(H)->TermészetesSzemély;
         },
         [](TLOParentedNodeHandler *H) -> TvkNodeHandler * {
             return static_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(H)->Cégmutató->Elnevezés;
         }},
        {"valuerInAZrt", tlotZrtAlapszabály,
         [](TLétesítőOkirat *Root) {
             return Root->ZrtAlapszabály->AlapTőke->NemPénzbeliVagyoniHozzájárulás->Értékelése;
         },
         [] { return std::make_unique<TvkLOTokeNemPenzbeliVagyoniHozzajarulasE>(); },
         [](TLOParentedNodeHandler *H) -> TTermészetesSzemély * {
             return static_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(H)->TermészetesSzemély;
         },
         [](TLOParentedNodeHandler *H) -> TvkNodeHandler * {
             return static_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(H)->Cégmutató->Elnevezés;
         }},
        {"auditor", tlotKftTársaságiSzerződés,
         [](TLétesítőOkirat *Root) { return Root->KftTársaságiSzerződés->Könyvvizsgáló; },
         [] { return std::make_unique<TvkLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus>(); },
         [](TLOParentedNodeHandler *H) -> TTermészetesSzemély * {
             return static_cast<TKönyvvizsgáló *>(H)->TermészetesSzemély;
         },
         [](TLOParentedNodeHandler *H) -> TvkNodeHandler * {
             return static_cast<TKönyvvizsgáló *>(H)->Cégmutató->Elnevezés;
         }},
    };
}

// The presenter is a member of the fixture, so it outlives the frames, which are locals of the
// test bodies. A question raised while a frame is being destroyed would still find it.
class PersonTypeChoiceTest : public ::testing::TestWithParam<TChoiceCase>
{
protected:
    // Runs before the body of every test in the suite, so the registration has to bear being
    // repeated when the tests share one process.
    void SetUp() override { RegisterFoundingEditorStripes(); }

    // The frame bound to the case's handler in Document, as the window binds it.
    std::unique_ptr<TvkLOSzemelyTipusValaszto> Bound(TvkDocument &Document)
    {
        auto Frame = GetParam().Frame();
        // The handler has to be set before the controls are assigned, since assigning connects the
        // controls to the nodes of that handler.
        Frame->SetNodeHandler(Handler(Document));
        Frame->AssignControls();
        // Qt reports a child as visible only when its ancestors are shown too, so without this the
        // isVisible check on a sub-frame would fail even with the right choice made.
        Frame->show();
        return Frame;
    }
    TLOParentedNodeHandler *Handler(TvkDocument &Document) { return GetParam().Handler(LODocumentRoot(Document)); }
    QString NaturalName(TvkDocument &Document)
    {
        // Reads the XML node and not the memo, so a control that shows a name without having
        // written it is noticed.
        return GetParam().Natural(Handler(Document))->Név->GetXMLNode().peekText();
    }

    vktest::ScriptedPresenter m_Messages;
};

TEST_P(PersonTypeChoiceTest, AFirmOnlyDocumentOpensWithTheFirmChosenAndBindingChangesNothing)
{
    auto Made = NewLODocument(GetParam().Form);
    // The firm's name is the one value filled. The natural person stays empty, so the frame has to
    // derive the choice from content alone; no button state is stored by the test.
    GetParam().FirmName(Handler(*Made))->SetXMLNodeText(u"Könyv Kft."_s);
    auto Document = Reopened(*Made);
    // Taken after reopening and before binding, so a difference found later can come only from the
    // frame.
    const QString Before = DocumentText(*Document);

    auto Frame = Bound(*Document);
    EXPECT_TRUE(Frame->vkrbB->GetChecked());
    EXPECT_FALSE(Frame->vkrbA->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_TRUE(Frame->SubFrame(lochB)->isVisible());
    EXPECT_TRUE(Frame->shpSzemelyTipusHiba->isHidden());
    EXPECT_EQ(DocumentText(*Document), Before);
    // Releasing the controls is a second chance to write into the document, so the markup is
    // compared again afterwards.
    Frame->UnassignControls();
    EXPECT_EQ(DocumentText(*Document), Before);
}

TEST_P(PersonTypeChoiceTest, LeavingAFilledNaturalPersonAsksAndOnlyYesEmptiesIt)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    // The height with no type chosen. It is the baseline for checking that the frame grows to make
    // room for the sub-frame.
    const int Empty = Frame->height();
    Frame->vkrbA->SetChecked(true);
    ASSERT_NE(Frame->SubFrame(lochA), nullptr);
    EXPECT_GT(Frame->height(), Empty);
    // The cast relies on the first alternative being shown by the natural-person frame. The
    // pointer is of use only while that alternative is chosen: after the Yes below,
    // SubFrame(lochA) is null, so the name is then read from the document.
    auto *Natural = static_cast<TvkLOCommonTermeszetesSzemely *>(Frame->SubFrame(lochA));
    Natural->vkmemNev->SetText(u"Fehér Ilona"_s);
    EXPECT_EQ(NaturalName(*Document), u"Fehér Ilona"_s);

    // The answer is queued first because the question is asked inside SetChecked. With No the
    // buttons return to the first alternative, the firm's sub-frame is not created and the typed
    // name survives.
    m_Messages.expect(Q(SAskDeleteNaturalPerson), vk::No);
    Frame->vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame->vkrbA->GetChecked());
    EXPECT_FALSE(Frame->vkrbB->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochB), nullptr);
    EXPECT_EQ(NaturalName(*Document), u"Fehér Ilona"_s);

    // The same click with Yes runs the whole switch: the natural person is emptied, its frame
    // goes, the firm's frame appears, and the emptied side stops being mandatory. A side left
    // mandatory would keep reporting missing data that nobody can see.
    m_Messages.expect(Q(SAskDeleteNaturalPerson), vk::Yes);
    Frame->vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame->vkrbB->GetChecked());
    EXPECT_FALSE(Frame->vkrbA->GetChecked());
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_TRUE(NaturalName(*Document).isEmpty());
    EXPECT_FALSE(GetParam().Natural(Handler(*Document))->GetMandatory());
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, AnEmptyAlternativeSwitchesWithoutAQuestion)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    Frame->vkrbA->SetChecked(true);
    Frame->vkrbB->SetChecked(true); // an unexpected question would fail here
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    // QRect::bottom is the last row inside the rectangle, so adding 3 leaves two free rows. A
    // panel at y 0 with height 30 has its bottom at 29, and the sub-frame starts at 32, with rows
    // 30 and 31 empty.
    EXPECT_EQ(Frame->SubFrame(lochB)->y(), Frame->pnlSzemelyTipus->geometry().bottom() + 3);
    Frame->vkrbA->SetChecked(true);
    EXPECT_EQ(Frame->SubFrame(lochB), nullptr);
    // Covers both switches above, from the natural person to the firm and back.
    EXPECT_TRUE(m_Messages.shown().isEmpty());
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, AnUntouchedOptionalChoiceShowsNoOutlineAndAChosenTypeCountsAsContent)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    TLOParentedNodeHandler *Choice = Handler(*Document);
    // The expectations below hold for an optional choice. A mandatory one without a type is
    // outlined from the start, as the management test further down shows, so the test stops here
    // if the form changes.
    ASSERT_FALSE(Choice->GetMandatory());
    EXPECT_TRUE(Frame->shpSzemelyTipusHiba->isHidden());
    EXPECT_FALSE(Choice->Changed());
    EXPECT_NE(Choice->GetState(), vksError);

    // A chosen type without data is content: the chapter now reports what is missing.
    Frame->vkrbA->SetChecked(true);
    // No text has been entered yet. Choosing the type alone makes the handler count as changed and
    // the chosen side mandatory.
    EXPECT_TRUE(Choice->Changed());
    EXPECT_TRUE(GetParam().Natural(Choice)->GetMandatory());
    // Clicking the checked button again takes the choice back: untouched again.
    Frame->vkrbA->SetChecked(false);
    EXPECT_EQ(Frame->SubFrame(lochA), nullptr);
    EXPECT_FALSE(Choice->Changed());
    EXPECT_TRUE(Frame->shpSzemelyTipusHiba->isHidden());
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, BothAlternativesFilledShowBothSubFramesWithNeitherButtonChecked)
{
    auto Made = NewLODocument(GetParam().Form);
    // Both sides are filled straight in the document, because the buttons would empty one before
    // the other could be filled.
    GetParam().FirmName(Handler(*Made))->SetXMLNodeText(u"Könyv Kft."_s);
    GetParam().Natural(Handler(*Made))->Név->SetXMLNodeText(u"Fehér Ilona"_s);
    auto Document = Reopened(*Made);
    const QString Before = DocumentText(*Document);

    auto Frame = Bound(*Document);
    ASSERT_NE(Frame->SubFrame(lochA), nullptr);
    ASSERT_NE(Frame->SubFrame(lochB), nullptr);
    EXPECT_FALSE(Frame->vkrbA->GetChecked());
    EXPECT_FALSE(Frame->vkrbB->GetChecked());
    // One row past the bottom is the row directly below, so the two frames touch: a first frame at
    // y 30 with height 100 ends at 129 and the second starts at 130. With a single sub-frame below
    // the panel the gap is two rows.
    EXPECT_EQ(Frame->SubFrame(lochB)->y(), Frame->SubFrame(lochA)->geometry().bottom() + 1);
    EXPECT_EQ(Handler(*Document)->GetState(), vksError);
    // The conflict is reported as an error state but not resolved: binding must not pick a side
    // and drop data that was in the file.
    EXPECT_EQ(DocumentText(*Document), Before);
    Frame->UnassignControls();
}

TEST_P(PersonTypeChoiceTest, AFrameFreedWhileBoundLeavesTheHandlerUsable)
{
    auto Document = NewLODocument(GetParam().Form);
    auto Frame = Bound(*Document);
    Frame->vkrbA->SetChecked(true);
    // The frame is destroyed without UnassignControls. The handler lives on in the document, so it
    // must not keep pointers to the dead controls; the write and the state call that follow would
    // run into them.
    Frame.reset();
    GetParam().Natural(Handler(*Document))->Név->SetXMLNodeText(u"Fehér Ilona"_s);
    EXPECT_TRUE(Handler(*Document)->Changed());
    // The result does not matter. The call only has to return after the frame is gone.
    Handler(*Document)->GetState();
}

// Six tests over three cases give eighteen runs, with names that end in the case name, such as
// auditor.
INSTANTIATE_TEST_SUITE_P(Members, PersonTypeChoiceTest, ::testing::ValuesIn(ChoiceCases()),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// --- the chapters in the window

const TLOType CAllForms[] = {tlotBtTársaságiSzerződés,       tlotKftTársaságiSzerződés,
                             tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                             tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés,
                             tlotEgyéniCégAlapítóOkirat,     tlotVégrehajtóiIrodaAlapítóOkirat,
                             tlotEszVégrehajtóiIrodaAlapítóOkirat};

// The forms name their capital chapter differently, so the captions are gathered in one set. They
// are compared letter for letter, accents included.
const QSet<QString> CCapitalChapters = {u"Vagyon"_s, u"Törzstőke"_s, u"Alaptőke"_s,
                                        u"Részvények"_s, u"Tőke"_s, u"Könyvvizsgáló"_s};

// The chapter's frame in the window, when it is of class T.
template <class T>
T *ChapterFrame(TvkVisualLODoc &Window, const QString &Caption)
{
    // The first item with the caption ends the search, even if its frame is of another class; the
    // cast then gives null, just as a missing chapter does. Callers assert on the result, and may
    // use it only while the window exists.
    for (const auto &Item : Window.ChapterListItems())
        if (Item.Caption == Caption)
            return dynamic_cast<T *>(Item.Frame);
    return nullptr;
}

class CapitalWindowTest : public ::testing::Test
{
protected:
    // A new document of the form, filled by Fill, saved as the program saves it.
    QString SavedFilled(TLOType Type, const std::function<void(TLétesítőOkirat *)> &Fill)
    {
        auto Window = NewWindow();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(Window->NewEmptyDocument(Type));
        Fill(Window->LétesítőOkirat());
        const QString File = m_Dir.filePath(u"filled.xml"_s);
        // Answers the save dialog with the prepared path. The path is captured by value, so the
        // hook does not depend on the local variable.
        vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
        EXPECT_TRUE(Window->SaveFileAs());
        // The hook is global to the process. Left in place, it would send a later test's save to a
        // temporary folder that no longer exists.
        vk::setSaveFileHook(nullptr);
        return File;
    }

    // A new folder for each test, removed with the fixture. SavedFilled uses one fixed file name
    // in it, so a second call within a test would overwrite the first file.
    QTemporaryDir m_Dir;
    vktest::ScriptedPresenter m_Messages;
};

TEST_F(CapitalWindowTest, EveryFormShowsItsCapitalAndAuditorFrames)
{
    for (TLOType Type : CAllForms) {
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Type));
        int Seen = 0;
        for (const auto &Item : Window->ChapterListItems()) {
            if (!CCapitalChapters.contains(Item.Caption))
                continue;
            ++Seen;
            EXPECT_TRUE(Item.Built) << int(Type) << " " << Item.Caption.toStdString();
            // Stops the test here, because the next two checks go through the pointer.
            ASSERT_NE(Item.Frame, nullptr);
            EXPECT_EQ(Item.Frame->ClassType()->Name, Item.StripeClass) << Item.Caption.toStdString();
            EXPECT_NE(Item.Frame->GetNodeHandler(), nullptr) << Item.Caption.toStdString();
        }
        // Guards the loop itself: if the captions stopped matching, every chapter would be skipped
        // and the test would pass without having checked one.
        EXPECT_GE(Seen, 2) << int(Type);
    }
}

// A filled capital chapter of each kind opens with its values on screen and
// leaves the document as it was read.
struct TFilledCase
{
    const char *Name;
    TLOType Type;
    // Fill works on the document before it is saved, Check on a window that has opened the saved
    // file, so values pass between them only through the file. A failed ASSERT inside Check ends
    // that function alone.
    std::function<void(TLétesítőOkirat *)> Fill;
    std::function<void(TvkVisualLODoc &)> Check;
};

// Fills figures, words and currency together so that the amount is complete. The words are the
// same for each amount, so a case may compare the figures but must not expect the two to agree.
void Money(TMoneyType *Money, const QString &Figures)
{
    Money->Számmal->SetXMLNodeText(Figures);
    Money->Betűvel->SetXMLNodeText(u"sok"_s);
    Money->Pénznem->SetXMLNodeText(u"HUF"_s);
}

// The window fixture is already a gtest fixture, so the parameter comes from the interface class.
// TestWithParam would bring in the Test base a second time.
class FilledCapitalTest : public CapitalWindowTest, public ::testing::WithParamInterface<TFilledCase>
{
};

TEST_P(FilledCapitalTest, OpensWithItsValuesAndBindingChangesNothing)
{
    const QString File = SavedFilled(GetParam().Type, GetParam().Fill);
    // The same file loaded without a window. Whatever loading does to the markup is on both sides
    // of the comparison, so a difference comes from the window and its frames.
    auto Unframed = LoadLODocument(File);
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(File));
    EXPECT_EQ(DocumentText(*Window->vkDocument()), DocumentText(*Unframed));
    // A frame that wrote a value during binding could leave equal markup and still mark the
    // document as modified, which would ask the user to save a file that was just opened.
    EXPECT_TRUE(Window->DocumentSaved());
    GetParam().Check(*Window);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FilledCapitalTest,
    ::testing::Values(
        TFilledCase{"BtAssetsInKindAreAnAmount", tlotBtTársaságiSzerződés,
                    [](TLétesítőOkirat *Root) {
                        TVagyon *Vagyon = Root->BtTársaságiSzerződés->Vagyon;
                        Money(Vagyon->Összeg, u"3000000"_s);
                        // In this form the contribution in kind is itself an amount. The Kft case
                        // below has to go one level deeper, to an amount with a ratio beside it.
                        Money(Vagyon->NemPénzbeliVagyoniHozzájárulás, u"1000000"_s);
                    },
                    [](TvkVisualLODoc &Window) {
                        auto *Frame = ChapterFrame<TvkLOTokeVagyon>(Window, u"Vagyon"_s);
                        ASSERT_NE(Frame, nullptr);
                        EXPECT_EQ(Frame->vkLOMoneyNemPenzbeli->vknedtOsszeg->text(), u"1000000"_s);
                    }},
        TFilledCase{"KftContributionInKindHasARatio", tlotKftTársaságiSzerződés,
                    [](TLétesítőOkirat *Root) {
                        TTörzsTőke *Tőke = Root->KftTársaságiSzerződés->TörzsTőke;
                        Money(Tőke->Összeg, u"3000000"_s);
                        Money(Tőke->NemPénzbeliVagyoniHozzájárulás->Összege, u"1000000"_s);
                        // Agrees with the amounts above: 1000000 of 3000000 is 33.33 percent. The
                        // text is also exactly five characters long, the most the ratio input
                        // takes.
                        Tőke->NemPénzbeliVagyoniHozzájárulás->Aránya->SetXMLNodeText(u"33.33"_s);
                    },
                    [](TvkVisualLODoc &Window) {
                        auto *Frame = ChapterFrame<TvkLOTokeTorzstoke>(Window, u"Törzstőke"_s);
                        ASSERT_NE(Frame, nullptr);
                        EXPECT_EQ(Frame->vkLONemPenzbeli->vkneArany->text(), u"33.33"_s);
                        EXPECT_EQ(Frame->vkLOMoneyOsszeg->vknedtOsszeg->text(), u"3000000"_s);
                    }},
        TFilledCase{"ZrtValuerAndDematerialisedShares", tlotZrtAlapszabály,
                    [](TLétesítőOkirat *Root) {
                        TAlapTőke *Tőke = Root->ZrtAlapszabály->AlapTőke;
                        Money(Tőke->Összeg, u"5000000"_s);
                        Tőke->NemPénzbeliVagyoniHozzájárulás->Értékelése->TermészetesSzemély->Név->SetXMLNodeText(
                            u"Szakértő Sára"_s);
                        Root->ZrtAlapszabály->Részvény->Előállítása->SetXMLNodeText(u"Dematerializált"_s);
                    },
                    [](TvkVisualLODoc &Window) {
                        auto *Capital = ChapterFrame<TvkLOTokeAlaptoke>(Window, u"Alaptőke"_s);
                        ASSERT_NE(Capital, nullptr);
                        // The valuer stripe belongs to the share company's variant of the
                        // contribution stripe, so the pointer held by the capital frame is cast to
                        // that variant first.
                        auto *Valuer = static_cast<TvkLOTokeZrtNemPenzbeliVagyoniHozzajarulas *>(Capital->vkLONemPenzbeli)
                                           ->vkLOErtekelese;
                        EXPECT_TRUE(Valuer->vkrbA->GetChecked());
                        ASSERT_NE(Valuer->TermeszetesSzemely(), nullptr);
                        EXPECT_EQ(Valuer->TermeszetesSzemely()->vkmemNev->GetText(), u"Szakértő Sára"_s);
                        auto *Shares = ChapterFrame<TvkLOTokeReszveny>(Window, u"Részvények"_s);
                        ASSERT_NE(Shares, nullptr);
                        EXPECT_TRUE(Shares->vkrbDematerializalt->GetChecked());
                        EXPECT_TRUE(Shares->shpElollitasaHiba->isHidden());
                    }},
        TFilledCase{"OneMemberZrtSharesSplitByContribution", tlotEgyszemélyesZrtAlapszabály,
                    [](TLétesítőOkirat *Root) {
                        TEZRTRészvény *Részvény = Root->EgyszemélyesZrtAlapszabály->Részvény;
                        Részvény->PénzbeliVagyoniHozzájárulásUtán->Számmal->SetXMLNodeText(u"80"_s);
                        Részvény->NemPénzbeliVagyoniHozzájárulásUtán->Számmal->SetXMLNodeText(u"20"_s);
                        // Only the firm's name is given, which is why Check expects the second
                        // button chosen and a firm sub-frame present.
                        Root->EgyszemélyesZrtAlapszabály->AlapTőke->Értékelés->Cégmutató->Elnevezés->SetXMLNodeText(
                            u"Érték Kft."_s);
                    },
                    [](TvkVisualLODoc &Window) {
                        auto *Shares = ChapterFrame<TvkLOTokeEZRTReszveny>(Window, u"Részvények"_s);
                        ASSERT_NE(Shares, nullptr);
                        EXPECT_EQ(Shares->vkLONumberNemPenzbeliUtan->vknedtSzammal->text(), u"20"_s);
                        auto *Capital = ChapterFrame<TvkLOTokeEZRTAlaptoke>(Window, u"Alaptőke"_s);
                        ASSERT_NE(Capital, nullptr);
                        EXPECT_TRUE(Capital->vkLOErtekeles->vkrbB->GetChecked());
                        EXPECT_NE(Capital->vkLOErtekeles->Ceg(), nullptr);
                    }},
        TFilledCase{"AuditorFirm", tlotEgyéniCégAlapítóOkirat,
                    [](TLétesítőOkirat *Root) {
                        TKönyvvizsgáló *Auditor = Root->EgyéniCégAlapítóOkirat->Könyvvizsgáló;
                        // The firm's own name stays empty. A value two levels down, in the
                        // responsible person, is enough for the frame to choose the firm.
                        Auditor->Cégmutató->FelelősSzemély->KamaraiNyilvántartásiSzám->SetXMLNodeText(u"K-123"_s);
                        Auditor->MegbízatásKezdete->SetXMLNodeText(u"2024-01-01"_s);
                    },
                    [](TvkVisualLODoc &Window) {
                        auto *Frame = ChapterFrame<TvkLOKonyvvizsgaloKonyvvizsgalo>(
                            Window, u"Könyvvizsgáló"_s);
                        ASSERT_NE(Frame, nullptr);
                        EXPECT_TRUE(Frame->vkLOSzemelyTipus->vkrbB->GetChecked());
                        ASSERT_NE(Frame->vkLOSzemelyTipus->Ceg(), nullptr);
                        EXPECT_EQ(Frame->vkLOSzemelyTipus->Ceg()->vkedtFelelosSzemelyKamaraiSzam->text(), u"K-123"_s);
                    }}),
    [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(CapitalWindowTest, ZrtFormOfIssueIsOutlinedUntilChosenAndWritesItsValue)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotZrtAlapszabály));
    auto *Shares = ChapterFrame<TvkLOTokeReszveny>(*Window, u"Részvények"_s);
    ASSERT_NE(Shares, nullptr);
    TRészvényElőállítása *Issue = Window->LétesítőOkirat()->ZrtAlapszabály->Részvény->Előállítása;
    EXPECT_FALSE(Shares->shpElollitasaHiba->isHidden());
    // Both buttons are pressed in turn on the same document, so the second round also shows that
    // the new text replaces the stored one and that the outline stays away.
    for (auto [Button, Stored] : {std::pair{Shares->vkrbNyomdai, u"Nyomdai"_s},
                                  std::pair{Shares->vkrbDematerializalt, u"Dematerializált"_s}}) {
        Button->SetChecked(true);
        EXPECT_EQ(Issue->GetXMLNode().peekText(), Stored);
        EXPECT_TRUE(Shares->shpElollitasaHiba->isHidden());
    }
}

TEST_F(CapitalWindowTest, TheRatioOfContributionsInKindTakesTwoDecimalsInFiveCharacters)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
    auto *Frame = ChapterFrame<TvkLOTokeTorzstoke>(*Window, u"Törzstőke"_s);
    ASSERT_NE(Frame, nullptr);
    // Six characters are typed and five fit, so the last digit is dropped. The value is cut and
    // not rounded: rounding up would have given 12.35.
    TypeInto(Frame->vkLONemPenzbeli->vkneArany, u"12.345"_s);
    EXPECT_EQ(Window->LétesítőOkirat()->KftTársaságiSzerződés->TörzsTőke->NemPénzbeliVagyoniHozzájárulás->Aránya
                  ->GetXMLNode()
                  .peekText(),
              u"12.34"_s);
}

// --- a member whose first alternative is a repeated element

// The management choice of a Zrt as a member of the family would build it:
// the managers' sequence or the chief executive; bare stripes stand in for
// the sub-frames.
class TvkTestManagementChoice : public TvkLOSzemelyTipusValaszto
{
public:
    // Built without a parent, so the test can keep it on the stack.
    TvkTestManagementChoice()
        : TvkLOSzemelyTipusValaszto(nullptr, u"Ügyvezető"_s, u"Vezérigazgató"_s)
    {
    }
    // The cast is unchecked because AcceptHandler lets through no other handler type. It must not
    // be used before a handler is set.
    TZRTÜgyvezetés *Handler() const { return static_cast<TZRTÜgyvezetés *>(ChoiceHandler()); }

protected:
    TLOParentedNodeHandler *AcceptHandler(IvkXMLHandlerComponent *Value) const override
    {
        return Value ? dynamic_cast<TZRTÜgyvezetés *>(Value->GetComponent()) : nullptr;
    }
    // Each side is answered by exactly one of two methods: the chief executive is a single element
    // and comes from here, the managers are repeated and come from AlternativeSequence. The other
    // method returns null for that side.
    TLOParentedNodeHandler *AlternativeElement(TLOChoice Which) const override
    {
        return Which == lochB ? Handler()->Vezérigazgató : nullptr;
    }
    TLOSequence *AlternativeSequence(TLOChoice Which) const override
    {
        return Which == lochA ? Handler()->Ügyvezető.get() : nullptr;
    }
    TvkStripe *CreateSubFrame(TLOChoice) override
    {
        // A plain stripe of height 40 is enough, since the test asks only whether a sub-frame
        // exists.
        auto *Frame = new TvkStripe();
        Frame->resize(lokit::CFrameWidth, 40);
        return Frame;
    }
    TLOChoice ReadChoice() const override
    {
        // Must be the exact reverse of WriteChoice, so that a choice written for the first side is
        // read back as the first side. A type outside the two known ones counts as no choice.
        const TÜgyvezetőTípus Type = Handler()->GetÜgyvezetőTípus();
        return Type == utÜgyvezető ? lochA : Type == utVezérigazgató ? lochB : lochNone;
    }
    void WriteChoice(TLOChoice Value) override
    {
        Handler()->SetÜgyvezetőTípus(Value == lochA ? utÜgyvezető : Value == lochB ? utVezérigazgató : utNone);
    }
    bool AskLeave(TLOChoice Which) override { return Which == lochA ? AskDeleteAllManagers() : AskDeleteCEO(); }
};

TEST(PersonTypeChoiceSequence, LeavingManyManagersAsksAndLeavesOneEmptiedEntry)
{
    vktest::ScriptedPresenter Messages;
    auto Document = NewLODocument(tlotZrtAlapszabály);
    TZRTÜgyvezetés *Management = LODocumentRoot(*Document)->ZrtAlapszabály->ÜgyvezetésKépviselet;
    TLOSequence *Managers = Management->Ügyvezető.get();
    // Declared after the presenter and the document, so it is destroyed before them and its
    // handler is still alive at that point.
    TvkTestManagementChoice Frame;
    Frame.SetNodeHandler(Management);
    Frame.AssignControls();
    ASSERT_TRUE(Management->GetMandatory());
    EXPECT_FALSE(Frame.shpSzemelyTipusHiba->isHidden()); // a mandatory choice without a type
    EXPECT_EQ(Frame.SubFrame(lochA), nullptr);
    EXPECT_EQ(Frame.SubFrame(lochB), nullptr);

    Frame.vkrbA->SetChecked(true);
    EXPECT_EQ(Managers->GetMinOccurrences(), 1);
    EXPECT_NE(Frame.SubFrame(lochA), nullptr);
    EXPECT_EQ(Management->GetÜgyvezetőTípus(), utÜgyvezető);
    EXPECT_TRUE(Frame.shpSzemelyTipusHiba->isHidden());
    // Adds after the first entry, then after the new second one, which gives three managers. With
    // several entries the switch has to shrink the list as well as empty it.
    Managers->AddNewItemAfter(Managers->Items(0));
    Managers->AddNewItemAfter(Managers->Items(1));
    ASSERT_EQ(Managers->Count(), 3);

    Messages.expect(Q(SAskDeleteAllManagers), vk::No);
    Frame.vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame.vkrbA->GetChecked());
    EXPECT_EQ(Managers->Count(), 3);
    EXPECT_EQ(Frame.SubFrame(lochB), nullptr);

    Messages.expect(Q(SAskDeleteAllManagers), vk::Yes);
    Frame.vkrbB->SetChecked(true);
    EXPECT_TRUE(Frame.vkrbB->GetChecked());
    // The list goes from three entries to one and not to zero. The entry that stays is empty, and
    // the minimum of 0 keeps it from being reported as missing.
    EXPECT_EQ(Managers->Count(), 1);
    EXPECT_FALSE(Managers->Items(0)->Changed());
    EXPECT_EQ(Managers->GetMinOccurrences(), 0);
    EXPECT_EQ(Frame.SubFrame(lochA), nullptr);
    EXPECT_NE(Frame.SubFrame(lochB), nullptr);
    EXPECT_EQ(Management->GetÜgyvezetőTípus(), utVezérigazgató);
    EXPECT_TRUE(Management->Vezérigazgató->GetMandatory());

    // Back to managers: the chief executive is empty, so nothing is asked.
    Frame.vkrbA->SetChecked(true);
    EXPECT_EQ(Managers->GetMinOccurrences(), 1);
    EXPECT_FALSE(Management->Vezérigazgató->GetMandatory());
    Frame.UnassignControls();
}

// --- the firm buttons of the auditor and the valuer

// Each case gets its own data root holding the fixture client database.
class AuditorFirmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no picker is opened on a database that is
        // not there.
        ASSERT_TRUE(m_ClientBase.Open());
    }
    void TearDown() override
    {
        // Done here and not at the end of the test, so the hook is also removed when an ASSERT
        // leaves the body early.
        vk::setModalHook(nullptr);
        m_ClientBase.Close();
    }

    TFixtureClientBase m_ClientBase;
    vktest::ScriptedPresenter m_Messages;
};

TEST_F(AuditorFirmTest, PickingAFirmAndItsResponsiblePersonFillsTheFirmAndRedrawsTheAddresses)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TKönyvvizsgáló *Auditor = LODocumentRoot(*Document)->KftTársaságiSzerződés->Könyvvizsgáló;
    TvkLOKonyvvizsgaloKonyvvizsgalo Frame;
    Frame.SetNodeHandler(Auditor);
    Frame.AssignControls();
    // The firm sub-frame exists only while the firm is chosen, so the button has to be set before
    // Ceg is called.
    Frame.vkLOSzemelyTipus->vkrbB->SetChecked(true);
    TvkLOKonyvvizsgaloKonyvvizsgaloCegmutato *Firm = Frame.vkLOSzemelyTipus->Ceg();
    ASSERT_NE(Firm, nullptr);
    EXPECT_TRUE(Auditor->Cégmutató->GetMandatory());

    vk::setModalHook([](QDialog &Dialog) {
        // The cast to a reference throws if another dialog is opened, so the hook cannot quietly
        // accept the wrong one.
        auto &Picker = dynamic_cast<TvkLONTSzemelyPicker &>(Dialog);
        // The hook runs in place of showing the dialog, so the step that belongs to showing it is
        // called by hand before the list is read.
        Picker.FormShow();
        const QStringList Lines = Picker.vkewlAdatbazis->GetLines();
        // Takes the second line, as indexes start at 0. For a shorter list value gives an empty
        // string, and the test then fails on the name below and not on the access.
        Picker.vkewlAdatbazis->SetText(Lines.value(1)); // "Minta Kft."
        return int(QDialog::Accepted);
    });
    Firm->btnNevClick();
    EXPECT_EQ(Auditor->Cégmutató->Elnevezés->GetXMLNode().peekText(), u"Minta Kft."_s);
    EXPECT_EQ(Firm->vkmemElnevezes->GetText(), u"Minta Kft."_s);
    EXPECT_EQ(Auditor->Cégmutató->Cégjegyzékszám->GetXMLNode().peekText(), u"0109123456"_s);
    // The test touches no address control, so this text can be here only if the pick filled the
    // seat and the memo was redrawn from it.
    EXPECT_TRUE(Firm->vkLOAISzekhely->vkmemAddress->GetText().contains(u"Nádor"_s));

    vk::setModalHook([](QDialog &Dialog) {
        auto &Picker = dynamic_cast<TvkLOTSzemelyPicker &>(Dialog);
        Picker.FormShow();
        Picker.vkewlAdatbazis->SetText(Picker.vkewlAdatbazis->GetLines().value(1)); // "Nagy Péter"
        return int(QDialog::Accepted);
    });
    Firm->btnFelelosSzemelyNeveClick();
    EXPECT_EQ(Auditor->Cégmutató->FelelősSzemély->Név->GetXMLNode().peekText(), u"Nagy Péter"_s);
    EXPECT_EQ(Firm->vkmemFelelosSzemelyNev->GetText(), u"Nagy Péter"_s);
    EXPECT_TRUE(Firm->vkLOAIFelelosSzemelyLakcim->vkmemAddress->GetText().contains(u"Budapest"_s));
    // Picking the responsible person comes second and must leave the firm picked before it as it
    // was.
    EXPECT_EQ(Auditor->Cégmutató->Elnevezés->GetXMLNode().peekText(), u"Minta Kft."_s);
    Frame.UnassignControls();
}

} // namespace
