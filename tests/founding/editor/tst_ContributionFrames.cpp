#include "EditorTestSupport.h"

#include "contract/editor/Uvk4TEAORPicker.h"
#include "founding/editor/Uvk4LORS_Hozzajarulas.h"
#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LOStripes.h"
#include "founding/editor/Uvk4LO_Common.MoneyType.h"
#include "founding/editor/Uvk4LO_Common.Number.h"
#include "founding/editor/Uvk4LO_Hozzajarulas.h"
#include "founding/editor/Uvk4LO_TEAOR.h"
#include "founding/model/Uvk4LOXML.Atruhazas.h"
#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Felosztas.h"
#include "founding/model/Uvk4LOXML.Hozzajarulas.h"
#include "founding/model/Uvk4LOXML.Ido.h"
#include "founding/model/Uvk4LOXML.Tagsag.h"
#include "founding/model/Uvk4LOXML.TEAOR.h"

#include "framework/model/Uvk4TEAORList.h"
#include "framework/widgets/UDocumentHost.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/Uvk4TEAOR.h"
#include "framework/widgets/RectShape.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/ModalRunner.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The handler must be set before AssignControls, which connects the controls to its nodes. The
// caller owns the frame; the handler stays with its document, so that document has to outlive the
// frame. The tests declare the document first, which makes the frame go first.
template <class T>
std::unique_ptr<T> Bound(IvkXMLHandlerComponent *Handler)
{
    auto Frame = std::make_unique<T>();
    Frame->SetNodeHandler(Handler);
    Frame->AssignControls();
    Frame->show();
    return Frame;
}

// The casts are unchecked, so Document must be of the Kft form and hold at least one member, as a
// new one is expected to.
TKFTTag *KftMember(TvkDocument &Document)
{
    return static_cast<TKFTTag *>(LODocumentRoot(Document)->KftTársaságiSzerződés->Tagok->Tag->Items(0));
}

// isVisibleTo tells whether the outline would be seen if Frame were shown, so a hidden window
// above Frame does not change the answer, while a hidden parent between the two does.
bool Shown(TShape *Outline, QWidget *Frame)
{
    return Outline->isVisibleTo(Frame);
}

// A file that cannot be opened gives the same empty string as an empty file, so a check that some
// text is absent needs another one beside it that some text is present.
QString ReadText(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

// Common ground of the frame, saving and toolbar tests: the stripe classes are registered before
// each test, files go to a temporary directory, and the hooks are cleared afterwards.
class ContributionFramesTest : public ::testing::Test
{
protected:
    // The stripes are looked up by class name, so they must be registered before a test creates a
    // frame or a window.
    void SetUp() override { RegisterFoundingEditorStripes(); }
    // Runs after a failed ASSERT too, so a hook set by a test that stopped halfway does not answer
    // the dialogs of the next one.
    void TearDown() override
    {
        vk::setSaveFileHook(nullptr);
        vk::setModalHook(nullptr);
    }
    QString Path(const QString &Name) const { return m_Dir.filePath(Name); }
    // The window opens File and saves it to Out as Save As does.
    bool OpenAndSave(const QString &File, const QString &Out)
    {
        auto Window = NewWindow();
        // Leaves before the hook is set, so there is nothing to clear on this path.
        if (!Window->OpenFile(File))
            return false;
        // Out is captured by value, so the hook holds its own copy of the path. The result is kept
        // in Saved so that the hook can be cleared before returning.
        vk::setSaveFileHook([Out](const vk::SaveFileRequest &) { return Out; });
        const bool Saved = Window->SaveFileAs();
        vk::setSaveFileHook(nullptr);
        return Saved;
    }
    // The clean copy of Document written to Name, as a saved file would be.
    QString Written(TvkDocument &Document, const QString &Name)
    {
        vk::xml::DocumentPtr Clean;
        // EXPECT is used because the fatal ASSERT macros need a function that returns void.
        EXPECT_TRUE(ExportCleanLODocument(Document, Clean));
        const QString File = Path(Name);
        // An empty result from saveToFile means success.
        EXPECT_TRUE(Clean->saveToFile(File).isEmpty());
        return File;
    }

    // The directory and the files in it are removed when the fixture is destroyed, so each test
    // starts with an empty one.
    QTemporaryDir m_Dir;
    vktest::ScriptedPresenter m_Messages;
};

// Creates each frame by its registered name and takes it through two rounds of assigning and
// releasing, first with a handler it is not made for, then with its own.
TEST_F(ContributionFramesTest, EveryClassIsFoundByNameAndBindsItsModel)
{
    // The pointers in the table below reach into these four documents, which is why the documents
    // stay in locals until the end of the test.
    auto Kft = NewLODocument(tlotKftTársaságiSzerződés);
    auto Bt = NewLODocument(tlotBtTársaságiSzerződés);
    auto Zrt = NewLODocument(tlotZrtAlapszabály);
    auto One = NewLODocument(tlotEgyszemélyesKftAlapítóOkirat);
    TTörzsBetét *KftShare = KftMember(*Kft)->TörzsBetét;
    TVagyoniHozzájárulás *BtShare =
        static_cast<TBTTag *>(LODocumentRoot(*Bt)->BtTársaságiSzerződés->Beltagok->Tag->Items(0))->TörzsBetét;
    TZrtVagyoniHozzájárulás *ZrtShare =
        static_cast<TZRTTag *>(LODocumentRoot(*Zrt)->ZrtAlapszabály->Részvényesek->Részvényes->Items(0))->TörzsBetét;
    TETörzsBetét *OneShare =
        LODocumentRoot(*One)->ESzKftAlapítóOkirat->Alapító->TörzsBetét;
    // Pairs a class name with the model node it edits. The three cash part frames get the cash
    // node of three different forms: Zrt for the plain one, Kft for the one with a payment place,
    // Bt for the one with handing over.
    const std::pair<const char *, IvkXMLHandlerComponent *> Cases[] = {
        {"TvkLOHozzajarulasTorzsBetet", KftShare},
        {"TvkLOHozzajarulasETorzsBetet", OneShare},
        {"TvkLOHozzajarulasVagyoniHozzajarulas", BtShare},
        {"TvkLOHozzajarulasZrtVagyoniHozzajarulas", ZrtShare},
        {"TvkLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek", ZrtShare->Részvények},
        {"TvkLOHozzajarulasPenzbeliVagyoniBetet", ZrtShare->PénzbeliVagyoniBetét},
        {"TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel", KftShare->PénzbeliVagyoniBetét},
        {"TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal", BtShare->PénzbeliVagyoniBetét},
        {"TvkLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas", OneShare->NemPénzbeliVagyoniHozzájárulás->Items(0)},
        {"TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas", BtShare->NemPénzbeliVagyoniHozzájárulás->Items(0)},
        {"TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal",
         KftShare->NemPénzbeliVagyoniHozzájárulás->Items(0)},
    };
    for (const auto &[Name, Handler] : Cases) {
        // Every row runs the same lines, so the name is added to a failure message to tell which
        // class failed.
        SCOPED_TRACE(Name);
        TvkStripeClass Class = FindStripeClass(QString::fromLatin1(Name));
        ASSERT_NE(Class, nullptr);
        // Create hands over a new frame; the unique_ptr deletes it at the end of the round.
        std::unique_ptr<TvkStripe> Frame(Class->Create());
        ASSERT_NE(Frame, nullptr);
        // Asked while the frame is new and has no handler yet.
        EXPECT_TRUE(Frame->Unassignable());
        // A handler of another model class is not kept.
        Frame->SetNodeHandler(LODocumentRoot(*Kft));
        Frame->AssignControls();
        Frame->UnassignControls();
        // The same frame is used again, so this also covers binding after an earlier release.
        Frame->SetNodeHandler(Handler);
        Frame->AssignControls();
        Frame->UnassignControls();
    }
}

// Takes one cash part through its cases: empty gives no outline, 500000 without a place gives one,
// choosing a place removes it, and clearing the place brings it back.
TEST_F(ContributionFramesTest, KftMembersCashPartOutlinesItsPaymentPlaceOnceItHasAmounts)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TTörzsBetét *Share = KftMember(*Document)->TörzsBetét;
    TPénzbeliVagyoniBetétBefizetésHelyével *Cash = Share->PénzbeliVagyoniBetét;
    auto Frame = Bound<TvkLOHozzajarulasTorzsBetet>(Share);
    EXPECT_EQ(Frame->vklblOsszeg->GetCaption(), u"A tag törzsbetétjének mértéke "_s);
    EXPECT_EQ(Frame->vkLORSCNemPenzbeliVagyoniHozzajarulas->GetRSWarningNaming(),
              u"A nem pénzbeli vagyoni hozzájárulás"_s);
    // The outer frame holds its cash part by a general type; the cast proves that the Kft form
    // gets the variant with a payment place.
    auto *CashFrame = dynamic_cast<TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *>(Frame->vkLOPenzbeliVagyoniBetet);
    ASSERT_NE(CashFrame, nullptr);
    // An empty optional cash part has no outline.
    Share->GetState();
    // GetState is called for its effect: the outline is read after the model has judged its state
    // again. The same call comes before the later outline checks here.
    Cash->GetState();
    EXPECT_FALSE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));

    TypeInto(CashFrame->vkLOMoneyTypeOsszeg->vknedtOsszeg, u"500000"_s);
    EXPECT_EQ(Cash->Összeg->Számmal->GetXMLNode().peekText(), u"500000"_s);
    Cash->GetState();
    EXPECT_TRUE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));

    const auto Members = CashFrame->vkrgBefizetesHelye->Members();
    ASSERT_EQ(Members.size(), 2);
    EXPECT_EQ(Members.at(0)->GetCaption(), u"Pénzforgalmi számla "_s);
    EXPECT_EQ(Members.at(1)->GetCaption(), u"Házipénztár "_s);
    Members.at(1)->SetChecked(true);
    // The stored value is spelled differently from the caption: the button reads "Házipénztár "
    // and the node gets "HáziPénztár".
    EXPECT_EQ(Cash->BefizetésHelye->GetXMLNode().peekText(), u"HáziPénztár"_s);
    Cash->GetState();
    EXPECT_FALSE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));
    // Picking the other button replaces the stored value directly, with no clearing in between.
    Members.at(0)->SetChecked(true);
    EXPECT_EQ(Cash->BefizetésHelye->GetXMLNode().peekText(), u"PénzforgalmiSzámla"_s);

    // Released: the outline goes with the controls.
    Members.at(0)->SetChecked(false);
    // Button and node are both emptied, so the amount stands again without a place. This brings
    // the outline back, and the release below then has something to hide.
    Cash->BefizetésHelye->Clear();
    Cash->GetState();
    EXPECT_TRUE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));
    Frame->UnassignControls();
    EXPECT_FALSE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));
}

// The same rule on a Bt partner, whose cash frame is another class: no outline while empty, one at
// an amount of 100 without a choice, none after the second button is picked.
TEST_F(ContributionFramesTest, EmptyOptionalCashPartOfAPartnerHasNoOutline)
{
    auto Document = NewLODocument(tlotBtTársaságiSzerződés);
    TVagyoniHozzájárulás *Share =
        static_cast<TBTTag *>(LODocumentRoot(*Document)->BtTársaságiSzerződés->Beltagok->Tag->Items(0))->TörzsBetét;
    auto Frame = Bound<TvkLOHozzajarulasVagyoniHozzajarulas>(Share);
    auto *CashFrame =
        dynamic_cast<TvkLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal *>(Frame->vkLOPenzbeliVagyoniBetet);
    ASSERT_NE(CashFrame, nullptr);
    EXPECT_EQ(Frame->vklblOsszeg->GetCaption(), u"A vagyoni hozzájárulás összege "_s);
    Share->GetState();
    EXPECT_FALSE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));
    TypeInto(CashFrame->vkLOMoneyTypeOsszeg->vknedtOsszeg, u"100"_s);
    Share->PénzbeliVagyoniBetét->GetState();
    EXPECT_TRUE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));
    CashFrame->vkrgBefizetesHelye->Members().at(1)->SetChecked(true);
    EXPECT_TRUE(Share->PénzbeliVagyoniBetét->BefizetésHelye->IsHáziPénztár());
    Share->PénzbeliVagyoniBetét->GetState();
    EXPECT_FALSE(Shown(CashFrame->shpBefizetesHelyeHiba, CashFrame));
    // The partner's row hands over by a date.
    auto *Row = dynamic_cast<TvkLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas *>(
        Frame->vkLORSCNemPenzbeliVagyoniHozzajarulas->RepeatStripes.value(0));
    // value(0) gives null when there is no row, so a missing row stops the test here instead of
    // crashing below.
    ASSERT_NE(Row, nullptr);
    Row->vkdsRendelkezesreBocsatas->SetXMLValue(u"2026-03-01"_s);
    // Setting the value from code is followed by Change, which stands for the user's edit; the
    // node is read after that.
    Row->vkdsRendelkezesreBocsatas->Change();
    EXPECT_EQ(static_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(Share->NemPénzbeliVagyoniHozzájárulás->Items(0))
                  ->RendelkezésreBocsátás->GetXMLNode()
                  .peekText(),
              u"2026-03-01"_s);
    Frame->UnassignControls();
}

// Exactly one of the two ways to hand over may be given. The test goes through neither, the check
// box alone and the date alone by way of the controls, then through both by way of the model.
TEST_F(ContributionFramesTest, HandOverAtFoundationOrByADateIsOutlinedWhenBothOrNeither)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TTörzsBetét *Share = KftMember(*Document)->TörzsBetét;
    auto *Item = static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
        Share->NemPénzbeliVagyoniHozzájárulás->Items(0));
    auto Frame = Bound<TvkLOHozzajarulasTorzsBetet>(Share);
    auto *Row = dynamic_cast<TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(
        Frame->vkLORSCNemPenzbeliVagyoniHozzajarulas->RepeatStripes.value(0));
    ASSERT_NE(Row, nullptr);
    // The lone empty row does not count for validation yet.
    Item->GetState();
    EXPECT_FALSE(Shown(Row->shpRendelkezesreBocsatasHiba, Row));
    // With a name the row is no longer empty, so the missing hand-over now counts.
    Row->vkmemMegnevezes->SetText(u"Gépjármű"_s);
    Item->GetState();
    EXPECT_TRUE(Shown(Row->shpRendelkezesreBocsatasHiba, Row));
    // ToggleState flips the box, so it is called only when the box is unchecked; otherwise it
    // would turn off what the test needs on.
    if (!Row->vkcbAlapitaskor->GetChecked())
        Row->vkcbAlapitaskor->ToggleState();
    EXPECT_TRUE(Item->RendelkezésreBocsátás->Alapításkor->IsTrue());
    Item->GetState();
    EXPECT_FALSE(Shown(Row->shpRendelkezesreBocsatasHiba, Row));
    Row->vkdsDatumig->SetXMLValue(u"2026-06-30"_s);
    Row->vkdsDatumig->Change();
    // Entering the date withdrew the check box's value, so editing through the controls cannot
    // leave both set here.
    EXPECT_FALSE(Item->RendelkezésreBocsátás->Alapításkor->Changed());
    EXPECT_EQ(Item->RendelkezésreBocsátás->Dátumig->GetXMLNode().peekText(), u"2026-06-30"_s);
    Frame->UnassignControls();
    EXPECT_FALSE(Shown(Row->shpRendelkezesreBocsatasHiba, Row));

    // Loaded with both: kept, outlined, the model's message.
    Item->RendelkezésreBocsátás->Alapításkor->SetTrue();
    // Writing to the nodes while no frame is bound goes round the controls that exclude each
    // other, which is how both values come to stand together.
    Item->RendelkezésreBocsátás->Dátumig->SetXMLNodeText(u"2026-06-30"_s);
    // A new frame is bound to the same share to see what loading does to the pair: both values
    // must survive, with the outline visible.
    auto Loaded = Bound<TvkLOHozzajarulasTorzsBetet>(Share);
    auto *LoadedRow = static_cast<TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(
        Loaded->vkLORSCNemPenzbeliVagyoniHozzajarulas->RepeatStripes.value(0));
    EXPECT_TRUE(Item->RendelkezésreBocsátás->Alapításkor->IsTrue());
    EXPECT_TRUE(Item->RendelkezésreBocsátás->Dátumig->Changed());
    EXPECT_TRUE(Shown(LoadedRow->shpRendelkezesreBocsatasHiba, LoadedRow));
    // The values were written straight to the child nodes, so the parent is told of the change
    // before its state is asked.
    Item->RendelkezésreBocsátás->ChildNodeChanged();
    EXPECT_EQ(Item->RendelkezésreBocsátás->GetState(), vksError);
    EXPECT_EQ(Item->RendelkezésreBocsátás->GetStateString(),
              u"A rendelkezésre bocsátás vagy alapításkor, vagy a megadott dátumig történhet. A két eset kizárja egymást."_s);
    Loaded->UnassignControls();
}

// Fills two of the three share counts, 10 and 25, and checks that the third stays untouched: no
// count is worked out from the others, such as 15 for the rest.
TEST_F(ContributionFramesTest, ShareholdersContributionEditsTheThreeCountsApart)
{
    auto Document = NewLODocument(tlotZrtAlapszabály);
    TZrtVagyoniHozzájárulás *Share =
        static_cast<TZRTTag *>(LODocumentRoot(*Document)->ZrtAlapszabály->Részvényesek->Részvényes->Items(0))->TörzsBetét;
    auto Frame = Bound<TvkLOHozzajarulasZrtVagyoniHozzajarulas>(Share);
    ASSERT_NE(Frame->vkLOReszvenyek, nullptr);
    // The two casts belong together: the first accepts the plain cash frame, the second rules out
    // the variant with a payment place.
    EXPECT_NE(dynamic_cast<TvkLOHozzajarulasPenzbeliVagyoniBetet *>(Frame->vkLOPenzbeliVagyoniBetet), nullptr);
    EXPECT_EQ(dynamic_cast<TvkLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *>(Frame->vkLOPenzbeliVagyoniBetet),
              nullptr);
    TypeInto(Frame->vkLOReszvenyek->vkLONumberPenzbeliUtan->vknedtSzammal, u"10"_s);
    TypeInto(Frame->vkLOReszvenyek->vkLONumberOsszesen->vknedtSzammal, u"25"_s);
    EXPECT_EQ(Share->Részvények->PénzbeliVagyoniHozzájárulásUtán->Számmal->GetXMLNode().peekText(), u"10"_s);
    EXPECT_FALSE(Share->Részvények->NemPénzbeliVagyoniHozzájárulásUtán->Changed());
    EXPECT_EQ(Share->Részvények->Összesen->Számmal->GetXMLNode().peekText(), u"25"_s);
    Frame->UnassignControls();
}

// --- saving through the window ---

TEST_F(ContributionFramesTest, SavingKeepsBothSidesOfALoadedConflict)
{
    // A Kft with an indefinite duration and an end date.
    auto Kft = NewLODocument(tlotKftTársaságiSzerződés);
    // Both sides are set in the model before a window sees the document. A control that dropped
    // one side on loading would therefore show up as a missing value in the file saved by the
    // window.
    TMűködésIdőtartama *Duration = LODocumentRoot(*Kft)->KftTársaságiSzerződés->MűködésIdőtartama;
    Duration->Határozatlan->SetTrue();
    Duration->VégDátum->SetXMLNodeText(u"2030-12-31"_s);
    // The file passes through four steps: written from the model, opened by the window, saved
    // under another name, and loaded again for the checks.
    ASSERT_TRUE(OpenAndSave(Written(*Kft, u"kft.xml"_s), Path(u"kft-saved.xml"_s)));
    auto KftSaved = LoadLODocument(Path(u"kft-saved.xml"_s));
    TMűködésIdőtartama *SavedDuration = LODocumentRoot(*KftSaved)->KftTársaságiSzerződés->MűködésIdőtartama;
    EXPECT_TRUE(SavedDuration->Határozatlan->IsTrue());
    EXPECT_EQ(SavedDuration->VégDátum->GetXMLNode().peekText(), u"2030-12-31"_s);

    // A sole trader that may not pay an interim dividend and whose management decides on it.
    auto Ec = NewLODocument(tlotEgyéniCégAlapítóOkirat);
    TECNyereségFelosztás *Profit = LODocumentRoot(*Ec)->EgyéniCégAlapítóOkirat->NyereségFelosztás;
    Profit->OsztalékelőlegNemAdható->SetTrue();
    Profit->OsztalékelőlegrőlÜgyvezetésHatározhat->SetTrue();
    ASSERT_TRUE(OpenAndSave(Written(*Ec, u"ec.xml"_s), Path(u"ec-saved.xml"_s)));
    auto EcSaved = LoadLODocument(Path(u"ec-saved.xml"_s));
    TECNyereségFelosztás *SavedProfit = LODocumentRoot(*EcSaved)->EgyéniCégAlapítóOkirat->NyereségFelosztás;
    EXPECT_TRUE(SavedProfit->OsztalékelőlegNemAdható->IsTrue());
    EXPECT_EQ(SavedProfit->OsztalékelőlegrőlÜgyvezetésHatározhat->GetXMLNode().peekText(), u"true"_s);
    // The contradiction is still an error after reloading, so saving neither settles it nor is
    // stopped by it.
    EXPECT_EQ(SavedProfit->GetState(), vksError);
    EXPECT_EQ(SavedProfit->GetStateString(),
              u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat meghatározható. A két eset kizárja egymást."_s);

    // A contribution in kind handed over at foundation and by a date.
    auto Member = NewLODocument(tlotKftTársaságiSzerződés);
    auto *Item = static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
        KftMember(*Member)->TörzsBetét->NemPénzbeliVagyoniHozzájárulás->Items(0));
    Item->Megnevezés->SetXMLNodeText(u"Gépjármű"_s);
    Item->RendelkezésreBocsátás->Alapításkor->SetTrue();
    Item->RendelkezésreBocsátás->Dátumig->SetXMLNodeText(u"2026-06-30"_s);
    ASSERT_TRUE(OpenAndSave(Written(*Member, u"member.xml"_s), Path(u"member-saved.xml"_s)));
    auto MemberSaved = LoadLODocument(Path(u"member-saved.xml"_s));
    auto *SavedItem = static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
        KftMember(*MemberSaved)->TörzsBetét->NemPénzbeliVagyoniHozzájárulás->Items(0));
    EXPECT_TRUE(SavedItem->RendelkezésreBocsátás->Alapításkor->IsTrue());
    EXPECT_EQ(SavedItem->RendelkezésreBocsátás->Dátumig->GetXMLNode().peekText(), u"2026-06-30"_s);
}

// The flag is not set by the test, so it has to come from the new document itself. It is checked
// twice, in the file's text and in the model loaded from it.
TEST_F(ContributionFramesTest, NewZrtIsSavedWithTheConsentFlag)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotZrtAlapszabály));
    Window->StoreCurrentXML();
    const QString Out = Path(u"zrt.xml"_s);
    vk::setSaveFileHook([Out](const vk::SaveFileRequest &) { return Out; });
    ASSERT_TRUE(Window->SaveFileAs());
    // The text begins with the element's local name and runs into its closing tag, so a namespace
    // prefix in front of the name would not disturb the match.
    EXPECT_TRUE(ReadText(Out).contains(u"KívülállóraÁtruházáshozBelegyezésNemSzükséges>true<"_s));
    auto Saved = LoadLODocument(Out);
    EXPECT_TRUE(LODocumentRoot(*Saved)->ZrtAlapszabály->RészvényÁtruházás->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue());
}

// --- activities ---

TvkLOTEAORTevekenysegiKorok *ActivityFrame(TvkVisualLODoc &Window)
{
    // The chapter is found by its caption. The result is null when no chapter has it or when its
    // frame is of another class, and the callers check for that before using it.
    for (const auto &Item : Window.ChapterListItems())
        if (Item.Caption == u"Tevékenységi körök"_s)
            return dynamic_cast<TvkLOTEAORTevekenysegiKorok *>(Item.Frame);
    return nullptr;
}

// The code is worked out from the activity's name, so the file needs to hold the name alone. The
// reopened window must show the same code although the file does not contain it.
TEST_F(ContributionFramesTest, ActivityCodeIsShownButNeverSaved)
{
    const QString Name = u"Számítógépes programozás"_s;
    const QString Code = TTEAORList::TEAORFromText(Name);
    // An empty code would make the later checks worthless, since every string contains the empty
    // one.
    ASSERT_FALSE(Code.isEmpty());
    const QString Out = Path(u"activities.xml"_s);
    {
        // The inner block destroys the first window before the file is read, so the second window
        // has only the file to work from.
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
        TvkLOTEAORTevekenysegiKorok *Frame = ActivityFrame(*Window);
        ASSERT_NE(Frame, nullptr);
        Frame->vkLOTKFotevekenyseg->vkmemTevekenysegiKorMegnevezes->SetText(Name);
        Frame->vkLOTKFotevekenyseg->FillTEAORFromText();
        EXPECT_EQ(Frame->vkLOTKFotevekenyseg->vkTEAOR->GetXMLValue(), Code);
        vk::setSaveFileHook([Out](const vk::SaveFileRequest &) { return Out; });
        ASSERT_TRUE(Window->SaveFileAs());
    }
    const QString Saved = ReadText(Out);
    // Finding the name proves that the file was read and the activity was saved, which gives the
    // two absence checks below their meaning.
    EXPECT_TRUE(Saved.contains(Name));
    EXPECT_FALSE(Saved.contains(Code));
    EXPECT_FALSE(Saved.contains(u"TEÁOR"_s));
    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(Out));
    TvkLOTEAORTevekenysegiKorok *Frame = ActivityFrame(*Reopened);
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->vkLOTKFotevekenyseg->vkTEAOR->GetXMLValue(), Code);
}

// The document area of the shell, as far as the activity inputs ask it.
class THostStandIn : public QWidget, public IvkDocumentHost
{
public:
    // The host is itself the widget that the toolbar is expected to have as its parent.
    QWidget *HostWidget() override { return this; }
    bool HasRequestActivities() const override { return RequestOpen; }
    void AddRequestActivities(TTevékenységiKörList &List) const override
    {
        // Adds to what List already holds and leaves it unchanged while no request is open.
        if (RequestOpen)
            List.append(Activities);
    }
    TvkDocument *FoundingDocument() const override { return nullptr; }

    // Tests switch this to open or close the request without touching the activities.
    bool RequestOpen = true;
    TTevékenységiKörList Activities;
};

// Searches all levels below Host. isVisible also needs every parent to be shown, so the host must
// be on screen for a toolbar to count.
QList<TvkTEAORToolbar *> VisibleToolbars(QWidget *Host)
{
    QList<TvkTEAORToolbar *> Result;
    for (TvkTEAORToolbar *Toolbar : Host->findChildren<TvkTEAORToolbar *>())
        if (Toolbar->isVisible())
            Result.append(Toolbar);
    return Result;
}

// Adds a host with two request activities, 6201 and 6202, to the common fixture, and helpers that
// open a window in it and move the focus.
class ActivityToolbarTest : public ContributionFramesTest
{
protected:
    void SetUp() override
    {
        ContributionFramesTest::SetUp();
        // Whole on the test screen (800 x 800), where the toolbar is placed.
        m_Host.resize(1400, 760);
        m_Host.Activities.append({u"6201"_s, u"Számítógépes programozás"_s});
        m_Host.Activities.append({u"6202"_s, u"Információ-technológiai szaktanácsadás"_s});
    }
    // The window on a new document of Type inside the host, shown and active.
    TvkVisualLODoc *Open(TLOType Type)
    {
        // The host is the window's parent and would delete it after a test that stops early. A
        // test that deletes it itself is fine too, as a deleted child leaves its parent.
        auto *Window = new TvkVisualLODoc(&m_Host);
        Window->resize(1400, 760);
        EXPECT_TRUE(Window->NewEmptyDocument(Type));
        m_Host.show();
        // Keyboard focus is given within the active window, so the host is made active before a
        // test enters a control.
        QApplication::setActiveWindow(&m_Host);
        QApplication::processEvents();
        return Window;
    }
    void Enter(QWidget *Control)
    {
        Control->setFocus(Qt::OtherFocusReason);
        // Lets events posted by the focus change run before the test looks at the toolbar.
        QApplication::processEvents();
    }

    // Being a member of the derived class, the host and any window left in it are destroyed before
    // the base's directory and presenter.
    THostStandIn m_Host;
};

// Follows the toolbar through its life: entering an input creates it, its button copies a request
// activity into the row, and leaving the input removes it.
TEST_F(ActivityToolbarTest, EnteringAnActivityOfAKftShowsTheToolbarAndCopiesARequestActivity)
{
    TvkVisualLODoc *Window = Open(tlotKftTársaságiSzerződés);
    TvkLOTEAORTevekenysegiKorok *Frame = ActivityFrame(*Window);
    ASSERT_NE(Frame, nullptr);
    TTevékenységiKörök *Held = LODocumentRoot(*Window->vkDocument())->KftTársaságiSzerződés->TevékenységiKörök;
    // The main activity takes the name of request activity 6201, so that only 6202 is left to
    // offer for the row below.
    Frame->vkLOTKFotevekenyseg->vkmemTevekenysegiKorMegnevezes->SetText(u"Számítógépes programozás"_s);

    auto *Row = static_cast<TvkLORSTEAORTevekenysegiKor *>(Frame->vkLORSCTovabbiTevekenyseg->RepeatStripes.value(0));
    ASSERT_NE(Row, nullptr);
    TvkLOTEAORTevekenysegiKor *Input = Row->vkLOTevekenysegiKor;
    Enter(Input->vkmemTevekenysegiKorMegnevezes);
    ASSERT_NE(Input->Toolbar(), nullptr);
    EXPECT_EQ(Input->Toolbar()->parentWidget(), &m_Host);
    EXPECT_EQ(Input->Toolbar()->windowTitle(), u"Bemásolás..."_s);
    EXPECT_EQ(VisibleToolbars(&m_Host).size(), 1);
    // One toolbar height above the input.
    const QPoint InputTop = Input->mapTo(&m_Host, QPoint(0, 0));
    // With the input's top at y 200 in the host and a toolbar 30 high, the toolbar must stand at y
    // 170, with the same left edge.
    EXPECT_EQ(Input->Toolbar()->pos(), QPoint(InputTop.x(), InputTop.y() - Input->Toolbar()->height()));

    QStringList Offered;
    // Answers the picker in place of the user: notes the offered lines, chooses the first and
    // accepts. Another kind of dialog is rejected and leaves Offered empty, which the check after
    // the click reports.
    vk::setModalHook([&](QDialog &Dialog) {
        auto *Picker = dynamic_cast<TvkTEAORPicker *>(&Dialog);
        if (!Picker)
            return int(QDialog::Rejected);
        Offered = Picker->Lines();
        Picker->Choose(Offered.value(0));
        return int(QDialog::Accepted);
    });
    Input->Toolbar()->sbtnLaunchTEAORPicker->click();
    EXPECT_EQ(Offered, QStringList{u"6202 Információ-technológiai szaktanácsadás"_s});
    // The chosen line "6202 Információ-technológiai szaktanácsadás" is split: the name goes to the
    // model's node and the code to the code field.
    EXPECT_EQ(Held->TovábbiTevékenység->Items(0)->GetXMLNode().peekText(), u"Információ-technológiai szaktanácsadás"_s);
    EXPECT_EQ(Input->vkTEAOR->GetXMLValue(), u"6202"_s);

    // Leaving the input releases the toolbar.
    Enter(Window->ListViewLO);
    EXPECT_EQ(Input->Toolbar(), nullptr);
    EXPECT_TRUE(VisibleToolbars(&m_Host).isEmpty());
    // A deferred delete is not carried out by processEvents, so these events are sent explicitly
    // before checking that the toolbar is really gone and not just hidden.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_Host.findChildren<TvkTEAORToolbar *>().isEmpty());
    delete Window;
}

// Two conditions are tested apart: a Bt gets no toolbar although a request is open, and a
// one-member Kft gets none until one is.
TEST_F(ActivityToolbarTest, NoToolbarBesideABtNorWithoutARequest)
{
    {
        TvkVisualLODoc *Window = Open(tlotBtTársaságiSzerződés);
        TvkLOTEAORTevekenysegiKorok *Frame = ActivityFrame(*Window);
        ASSERT_NE(Frame, nullptr);
        Enter(Frame->vkLOTKFotevekenyseg->vkmemTevekenysegiKorMegnevezes);
        // Proves that the input was really entered, so the missing toolbar is not due to focus
        // that did not arrive.
        EXPECT_TRUE(Frame->vkLOTKFotevekenyseg->vkmemTevekenysegiKorMegnevezes->hasFocus());
        EXPECT_EQ(Frame->vkLOTKFotevekenyseg->Toolbar(), nullptr);
        EXPECT_TRUE(VisibleToolbars(&m_Host).isEmpty());
        delete Window;
    }
    {
        m_Host.RequestOpen = false;
        TvkVisualLODoc *Window = Open(tlotEgyszemélyesKftAlapítóOkirat);
        TvkLOTEAORTevekenysegiKorok *Frame = ActivityFrame(*Window);
        ASSERT_NE(Frame, nullptr);
        Enter(Frame->vkLOTKFotevekenyseg->vkmemTevekenysegiKorMegnevezes);
        EXPECT_EQ(Frame->vkLOTKFotevekenyseg->Toolbar(), nullptr);
        m_Host.RequestOpen = true;
        // Focusing a control that already has the focus sends no event, so the focus goes to the
        // chapter list first and then comes back.
        Enter(Window->ListViewLO);
        Enter(Frame->vkLOTKFotevekenyseg->vkmemTevekenysegiKorMegnevezes);
        // The one-member Kft gets it once a request is open.
        EXPECT_NE(Frame->vkLOTKFotevekenyseg->Toolbar(), nullptr);
        // The window is deleted while the toolbar is still in use. The toolbar's parent is the
        // host, not the window, so the check below makes sure that it does not stay behind there.
        delete Window;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m_Host.findChildren<TvkTEAORToolbar *>().isEmpty());
    }
}

} // namespace
