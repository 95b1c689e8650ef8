/*
 * Binds chapter frames to handlers of newly made documents, works their controls and checks the
 * document together with the outlines and captions that depend on it. A table of input pairs that
 * exclude each other goes through one loop: filling one side has to empty the other, while a
 * document that already holds both is bound without change. The remaining tests follow single
 * chapters, where a state call or an explicit update often has to come between a change and the
 * check of an outline or caption. The last test renders two chapters of a window to images and
 * looks for painted text.
 */
#include "EditorTestSupport.h"

#include "founding/editor/Uvk4DateMonthDay.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Altalanos.h"
#include "founding/editor/Uvk4LO_Felosztas.h"
#include "founding/editor/Uvk4LO_Gyules.h"
#include "founding/editor/Uvk4LORS_Hozzajarulas.h"
#include "founding/editor/Uvk4LO_Hozzajarulas.h"
#include "founding/editor/Uvk4LO_TEAOR.h"
#include "founding/editor/Uvk4LO_Uzletresz.h"
#include "founding/model/Uvk4LOXML.Altalanos.h"
#include "founding/model/Uvk4LOXML.Atruhazas.h"
#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Felosztas.h"
#include "founding/model/Uvk4LOXML.Gyules.h"
#include "founding/model/Uvk4LOXML.Hozzajarulas.h"
#include "founding/model/Uvk4LOXML.Tagsag.h"
#include "founding/model/Uvk4LOXML.Ido.h"
#include "founding/model/Uvk4LOXML.Potbefizetes.h"
#include "founding/model/Uvk4LOXML.TEAOR.h"
#include "founding/model/Uvk4LOXML.Uzletresz.h"

#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4DateSimple.h"
#include "framework/widgets/Uvk4Label.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "framework/widgets/RectShape.h"

#include "platform/xml/Dom.h"

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// The document's markup; an element bound to a control may get an empty text
// node, which is the same value, so empty elements are written one way.
QString DocumentText(TvkDocument &Document)
{
    // Both sides of a comparison go through this, so the change of form cancels out. One pass is
    // enough, because an element that holds an empty element is not itself empty.
    static const QRegularExpression Empty(u"<([^<>/ ]+)></\\1>"_s);
    return Document.GetXMLDocument()->toString().replace(Empty, u"<\\1/>"_s);
}

// Where two document texts part, for a readable failure.
std::string FirstDifference(const QString &A, const QString &B)
{
    // Counts the common beginning. The loop also stops at the end of the shorter text, so a text
    // that is just the start of the other is still reported as different.
    qsizetype I = 0;
    while (I < A.size() && I < B.size() && A[I] == B[I])
        ++I;
    // Both texts ended together, so they are equal; the empty result is what the callers compare
    // with.
    if (I == A.size() && I == B.size())
        return {};
    // Shows 160 characters starting 80 before the difference. A difference at 200 gives positions
    // 120 to 279; one at 30 would start at -50, which is raised to 0. The type is named because 0
    // and the index are of different integer types.
    return (A.mid(std::max<qsizetype>(0, I - 80), 160) + u"\n  vs\n"_s + B.mid(std::max<qsizetype>(0, I - 80), 160))
        .toStdString();
}

// A frame of class T bound to Handler as the window binds it.
template <class T>
std::unique_ptr<T> Bound(IvkXMLHandlerComponent *Handler)
{
    auto Frame = std::make_unique<T>();
    // The handler comes first, since assigning the controls needs its nodes. It belongs to the
    // document, so the document has to outlive the returned frame; the tests declare it earlier
    // for that reason.
    Frame->SetNodeHandler(Handler);
    Frame->AssignControls();
    Frame->show();
    return Frame;
}

void FillAddress(TTagoltCím *Address)
{
    // Place and postcode are enough for the address to count as filled.
    Address->TagoltCím->Hely->SetXMLNodeText(u"Budapest"_s);
    Address->TagoltCím->Irsz->SetXMLNodeText(u"1011"_s);
}

// Ticks the box as a click does.
void Check(TvkCheckBox *Box)
{
    // Toggling a ticked box would clear it, so the state is looked at first. A second call leaves
    // the box ticked.
    if (!Box->GetChecked())
        Box->ToggleState();
}

// Captions are compared exactly. The members' meeting has three names here because the forms call
// it differently.
const QSet<QString> CBuiltChapters = {
    u"Általános adatok"_s, u"Tevékenységi körök"_s, u"Főtevékenység"_s, u"Működés időtartama"_s,
    u"Pótbefizetés"_s,     u"Üzletrész"_s,          u"Üzletrész átruházás"_s, u"Részvényátruházás"_s,
    u"Nyereségfelosztás"_s, u"Taggyűlés"_s,         u"Tagok gyűlése"_s,       u"Közgyűlés"_s,
};

const TLOType CAllForms[] = {tlotBtTársaságiSzerződés,       tlotKftTársaságiSzerződés,
                             tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                             tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés,
                             tlotEgyéniCégAlapítóOkirat,     tlotVégrehajtóiIrodaAlapítóOkirat,
                             tlotEszVégrehajtóiIrodaAlapítóOkirat};

class ChapterFramesTest : public ::testing::Test
{
protected:
    // No test of this file scripts an answer, so a question raised by a frame counts as
    // unexpected.
    vktest::ScriptedPresenter m_Messages;
};

TEST_F(ChapterFramesTest, TheChaptersOfThisPartAreBuiltInEveryForm)
{
    for (TLOType Type : CAllForms) {
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Type));
        int Seen = 0;
        for (const auto &Item : Window->ChapterListItems()) {
            if (!CBuiltChapters.contains(Item.Caption))
                continue;
            ++Seen;
            EXPECT_TRUE(Item.Built) << int(Type) << " " << Item.Caption.toStdString();
        }
        // Without a minimum, captions that no longer match would let the loop pass with nothing
        // checked.
        EXPECT_GE(Seen, 3) << int(Type);
    }
}

// One pair of inputs that exclude each other: the setup binds a frame to a new
// Kft (or the named form), the two actions fill one side as the user would,
// and the probes tell whether each side is filled.
struct TPairCase
{
    // Goes into the failure trace and not into a test name, so spaces and brackets are fine.
    const char *Name;
    // The loop takes the Kft node from the root for each case, so this has to be the Kft form for
    // the frame and the probes to work.
    TLOType Type;
    // Returns the base type so that frames of different classes fit one table; the fill functions
    // of the same case cast it back to the class that Bind made.
    std::function<std::unique_ptr<TvkStripe>(TLOParentedNodeHandler *Form)> Bind;
    std::function<void(TvkStripe *)> FillFirst;
    std::function<void(TvkStripe *)> FillSecond;
    // The probes start from the form and not from the frame, so they see what reached the document
    // and also work before a frame exists.
    std::function<TvkNodeHandler *(TLOParentedNodeHandler *Form)> First;
    std::function<TvkNodeHandler *(TLOParentedNodeHandler *Form)> Second;
    // Fills both sides straight in the document (as a loaded file would).
    std::function<void(TLOParentedNodeHandler *Form)> LoadBoth;
};

TKftTársaságiSzerződés *Kft(TLOParentedNodeHandler *Form)
{
    // Unchecked, so the argument must be the handler of a Kft.
    return static_cast<TKftTársaságiSzerződés *>(Form);
}

// The first member's first contribution in kind, and its row in a bound contribution frame.
TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *InKind(TLOParentedNodeHandler *F)
{
    // Relies on a new Kft having one member and that member one contribution in kind. Without them
    // the index 0 would have nothing to return.
    auto *Member = static_cast<TKFTTag *>(Kft(F)->Tagok->Tag->Items(0));
    return static_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(
        Member->TörzsBetét->NemPénzbeliVagyoniHozzájárulás->Items(0));
}

TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *InKindRow(TvkStripe *S)
{
    // Holds only for the frame bound in the first case below; the list of rows must not be empty
    // when its first one is taken.
    return static_cast<TvkLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(
        static_cast<TvkLOHozzajarulasTorzsBetet *>(S)->vkLORSCNemPenzbeliVagyoniHozzajarulas->RepeatStripes.first());
}

std::vector<TPairCase> PairCases()
{
    std::vector<TPairCase> Cases;
    Cases.push_back({"alapításkor and Dátumig (contribution in kind)", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         // The frame is bound to the whole contribution of the member, while the
                         // two excluding inputs sit in one of its rows. The case therefore also
                         // covers exclusion inside a repeated stripe.
                         auto *Member = static_cast<TKFTTag *>(Kft(F)->Tagok->Tag->Items(0));
                         return Bound<TvkLOHozzajarulasTorzsBetet>(Member->TörzsBetét);
                     },
                     [](TvkStripe *S) { Check(InKindRow(S)->vkcbAlapitaskor); },
                     [](TvkStripe *S) {
                         auto *Boxes = InKindRow(S)->vkdsDatumig;
                         Boxes->SetXMLValue(u"2026-06-30"_s);
                         // The value is set from code, so the change is announced by hand, as an
                         // edit by the user would announce it.
                         Boxes->Change();
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * {
                         return InKind(F)->RendelkezésreBocsátás->Alapításkor;
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * {
                         return InKind(F)->RendelkezésreBocsátás->Dátumig;
                     },
                     [](TLOParentedNodeHandler *F) {
                         InKind(F)->RendelkezésreBocsátás->Alapításkor->SetTrue();
                         InKind(F)->RendelkezésreBocsátás->Dátumig->SetXMLNodeText(u"2026-06-30"_s);
                     }});
    // The other side is a day that returns each year, so it has its own input class and not the
    // full date used in the cases around it.
    Cases.push_back({"döntéskor and the month-day (dividend entitlement)", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         return Bound<TvkLOFelosztasNyeresegFelosztas>(Kft(F)->NyereségFelosztás);
                     },
                     [](TvkStripe *S) { Check(static_cast<TvkLOFelosztasNyeresegFelosztas *>(S)->vkcbDontesKor); },
                     [](TvkStripe *S) {
                         auto *Boxes = static_cast<TvkLOFelosztasNyeresegFelosztas *>(S)->vkdmdDatumig;
                         // The XML Schema form of a day without a year: two hyphens stand where
                         // the year would be, so this is 31 May.
                         Boxes->SetXMLValue(u"--05-31"_s);
                         Boxes->Change();
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * {
                         return Kft(F)->NyereségFelosztás->OsztalékraJogosult->DöntéskorTagságiJog;
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * {
                         return Kft(F)->NyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog;
                     },
                     [](TLOParentedNodeHandler *F) {
                         Kft(F)->NyereségFelosztás->OsztalékraJogosult->DöntéskorTagságiJog->SetTrue();
                         Kft(F)->NyereségFelosztás->OsztalékraJogosult->DátumigTagságiJog->SetXMLNodeText(u"--05-31"_s);
                     }});
    Cases.push_back({"határozatlan and the end date", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         return Bound<TvkLOIdoMukodesIdotartama>(Kft(F)->MűködésIdőtartama);
                     },
                     [](TvkStripe *S) { Check(static_cast<TvkLOIdoMukodesIdotartama *>(S)->vkcbHatarozatlan); },
                     [](TvkStripe *S) {
                         // The open-ended box and the end date contradict each other, so setting
                         // the date has to clear the tick and ticking has to empty the date.
                         auto *Boxes = static_cast<TvkLOIdoMukodesIdotartama *>(S)->vkdsVegDatum;
                         Boxes->SetXMLValue(u"2030-12-31"_s);
                         Boxes->Change();
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->MűködésIdőtartama->Határozatlan; },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->MűködésIdőtartama->VégDátum; },
                     [](TLOParentedNodeHandler *F) {
                         Kft(F)->MűködésIdőtartama->Határozatlan->SetTrue();
                         Kft(F)->MűködésIdőtartama->VégDátum->SetXMLNodeText(u"2030-12-31"_s);
                     }});
    Cases.push_back({"legalább egyszer and the months", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         return Bound<TvkLOGyulesTaggyules>(Kft(F)->Taggyűlés);
                     },
                     [](TvkStripe *S) { Check(static_cast<TvkLOGyulesTaggyules *>(S)->vkcbOsszehivasLegalabbEgy); },
                     [](TvkStripe *S) { TypeInto(static_cast<TvkLOGyulesTaggyules *>(S)->vkneOsszehivasGyakorisagEvente, u"6"_s); },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->Taggyűlés->Összehívás->ÉventeEgyszer; },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->Taggyűlés->Összehívás->GyakoriságÉvente; },
                     [](TLOParentedNodeHandler *F) {
                         // The flag is set and the number is written as text, as both would stand
                         // in a file.
                         Kft(F)->Taggyűlés->Összehívás->ÉventeEgyszer->SetTrue();
                         Kft(F)->Taggyűlés->Összehívás->GyakoriságÉvente->SetXMLNodeText(u"6"_s);
                     }});
    Cases.push_back({"Üzleti évenként legfeljebb egy alkalommal and the count", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         return Bound<TvkLOPotbefizetesPotbefizetes>(Kft(F)->Pótbefizetés);
                     },
                     [](TvkStripe *S) { Check(static_cast<TvkLOPotbefizetesPotbefizetes *>(S)->vkcbEgyAlkalommal); },
                     [](TvkStripe *S) { TypeInto(static_cast<TvkLOPotbefizetesPotbefizetes *>(S)->vkneUzletiEvenkent, u"2"_s); },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->Pótbefizetés->Gyakoriság->EgyAlkalommal; },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->Pótbefizetés->Gyakoriság->ÜzletiÉvenként; },
                     [](TLOParentedNodeHandler *F) {
                         Kft(F)->Pótbefizetés->Gyakoriság->EgyAlkalommal->SetTrue();
                         Kft(F)->Pótbefizetés->Gyakoriság->ÜzletiÉvenként->SetXMLNodeText(u"2"_s);
                     }});
    // Uses the same frame as the yearly meeting case, but another pair in it. The two pairs do not
    // share nodes, so each is tried on a document of its own.
    Cases.push_back({"meeting seat and address", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         return Bound<TvkLOGyulesTaggyules>(Kft(F)->Taggyűlés);
                     },
                     [](TvkStripe *S) { Check(static_cast<TvkLOGyulesTaggyules *>(S)->vkcbHelyszinSzekhely); },
                     [](TvkStripe *S) {
                         auto *Input = static_cast<TvkLOGyulesTaggyules *>(S)->vkloaiHelyszinCim;
                         Input->GetAddress()->Hely->SetXMLNodeText(u"Budapest"_s);
                         // The place was written into the address handler behind the input's back.
                         // UpdateMemo makes the input take notice, which shows the new text and
                         // lets the seat flag be cleared.
                         Input->UpdateMemo();
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->Taggyűlés->Helyszín->Székhely; },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * { return Kft(F)->Taggyűlés->Helyszín->Cím; },
                     [](TLOParentedNodeHandler *F) {
                         Kft(F)->Taggyűlés->Helyszín->Székhely->SetTrue();
                         // The address side is a whole subtree and not one node. A value in one of
                         // its parts makes it count as filled.
                         FillAddress(Kft(F)->Taggyűlés->Helyszín->Cím);
                     }});
    Cases.push_back({"central administration flag and address", tlotKftTársaságiSzerződés,
                     [](TLOParentedNodeHandler *F) -> std::unique_ptr<TvkStripe> {
                         return Bound<TvkLOAltalanosAltalanosAdatok>(Kft(F)->ÁltalánosAdatok);
                     },
                     [](TvkStripe *S) {
                         Check(static_cast<TvkLOAltalanosAltalanosAdatok *>(S)->vkcbHelyeMegegyezikASzekhellyel);
                     },
                     [](TvkStripe *S) {
                         auto *Input = static_cast<TvkLOAltalanosAltalanosAdatok *>(S)->vkloaiAKozpontiUgyintezesCime;
                         Input->GetAddress()->Hely->SetXMLNodeText(u"Budapest"_s);
                         // Needed for the same reason as in the meeting case: the address is
                         // changed in its handler and not typed.
                         Input->UpdateMemo();
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * {
                         return Kft(F)->ÁltalánosAdatok->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel;
                     },
                     [](TLOParentedNodeHandler *F) -> TvkNodeHandler * {
                         return Kft(F)->ÁltalánosAdatok->KözpontiÜgyintézésHelye->Cím;
                     },
                     [](TLOParentedNodeHandler *F) {
                         Kft(F)->ÁltalánosAdatok->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel->SetTrue();
                         FillAddress(Kft(F)->ÁltalánosAdatok->KözpontiÜgyintézésHelye->Cím);
                     }});
    return Cases;
}

TEST_F(ChapterFramesTest, ExcludingInputsClearEachOtherOnlyWhileAssigned)
{
    for (const TPairCase &Case : PairCases()) {
        // All pairs run in one test, so this puts the case name into each failure message.
        SCOPED_TRACE(Case.Name);
        auto Document = NewLODocument(Case.Type);
        auto *Form = static_cast<TLOParentedNodeHandler *>(LODocumentRoot(*Document)->KftTársaságiSzerződés);
        auto Frame = Case.Bind(Form);
        // The second side goes first so that the first side has something to clear. With the dates
        // of the first case: the date is filled, the tick empties it, and the date filled again
        // removes the tick. Exclusion is thus seen in both directions.
        Case.FillSecond(Frame.get());
        EXPECT_TRUE(Case.Second(Form)->Changed());
        Case.FillFirst(Frame.get());
        EXPECT_TRUE(Case.First(Form)->Changed());
        EXPECT_FALSE(Case.Second(Form)->Changed());
        Case.FillSecond(Frame.get());
        EXPECT_TRUE(Case.Second(Form)->Changed());
        EXPECT_FALSE(Case.First(Form)->Changed());
        // Released before the second half, which binds another frame of the same class to another
        // document.
        Frame->UnassignControls();

        // A document holding both sides is bound unchanged.
        auto Loaded = NewLODocument(Case.Type);
        auto *LoadedForm = static_cast<TLOParentedNodeHandler *>(LODocumentRoot(*Loaded)->KftTársaságiSzerződés);
        // Filled before binding, because afterwards the same writes could reach the controls and
        // set off the exclusion.
        Case.LoadBoth(LoadedForm);
        const QString Before = DocumentText(*Loaded);
        auto LoadedFrame = Case.Bind(LoadedForm);
        // Comparing the excerpt with an empty string makes a failure print the place of the change
        // and not two whole documents.
        EXPECT_EQ(FirstDifference(DocumentText(*Loaded), Before), std::string());
        // The rule applies to edits, not to loading. If binding cleared one side, data would be
        // lost just by opening the file.
        EXPECT_TRUE(Case.First(LoadedForm)->Changed());
        EXPECT_TRUE(Case.Second(LoadedForm)->Changed());
        LoadedFrame->UnassignControls();
    }
}

TEST_F(ChapterFramesTest, CentralAdministrationOutlineShowsUntilFlagOrAddress)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *Form = LODocumentRoot(*Document)->KftTársaságiSzerződés;
    auto Frame = Bound<TvkLOAltalanosAltalanosAdatok>(Form->ÁltalánosAdatok);
    // Asks whether the outline would be seen if the frame were, so the answer does not depend on
    // the state of the windows above it.
    EXPECT_TRUE(Frame->shpKozpontiUgyintezesHiba->isVisibleTo(Frame.get()));
    // The window's state icons compute the state after every change.
    Check(Frame->vkcbHelyeMegegyezikASzekhellyel);
    // Called for its effect, so the result is dropped: the outline is brought up to date while the
    // state is computed.
    Form->ÁltalánosAdatok->GetState();
    EXPECT_FALSE(Frame->shpKozpontiUgyintezesHiba->isVisibleTo(Frame.get()));
    // The box is ticked at this point, so toggling clears it, and the outline has to come back.
    Frame->vkcbHelyeMegegyezikASzekhellyel->ToggleState();
    Form->ÁltalánosAdatok->GetState();
    EXPECT_TRUE(Frame->shpKozpontiUgyintezesHiba->isVisibleTo(Frame.get()));
    EXPECT_FALSE(Frame->vkmemShortName == nullptr);
    // The executor's office has no short names.
    auto Office = NewLODocument(tlotVégrehajtóiIrodaAlapítóOkirat);
    // Built without a handler. The names used in the warnings are set by the constructor, so they
    // can be read from an unbound frame.
    TvkLOAltalanosVHIAltalanosAdatok VHI;
    EXPECT_EQ(VHI.vkLORSCTelephely->GetRSWarningNaming(), u"A telephely"_s);
    EXPECT_EQ(VHI.vkLORSCFioktelep->GetRSWarningNaming(), u"A fióktelep"_s);
    Frame->UnassignControls();
}

TEST_F(ChapterFramesTest, UnansweredTransferQuestionsAreOutlinedWhileTheChapterShowsItsState)
{
    auto Document = NewLODocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *Form = LODocumentRoot(*Document)->KftTársaságiSzerződés;
    TÜzletrészÁtruházás *Transfer = Form->ÜzletrészÁtruházás;
    auto Frame = Bound<TvkLOAtruhazasUzletreszAtruhazas>(Transfer);
    // The test does not assume whether the display is on at first; the outline has to follow it
    // either way. If it is off, it is switched on and the outlines are refreshed, so the checks
    // below start from one known state.
    const bool Displayed = Transfer->GetStatusDisplayEnabled();
    EXPECT_EQ(Frame->shpElovasarlasiJogHiba->isVisibleTo(Frame.get()), Displayed);
    if (!Displayed) {
        Transfer->SetStatusDisplayEnabled(true);
        Frame->UpdateHiba();
    }
    EXPECT_TRUE(Frame->shpElovasarlasiJogHiba->isVisibleTo(Frame.get()));
    EXPECT_TRUE(Frame->shpKivulalloHiba->isVisibleTo(Frame.get()));
    EXPECT_TRUE(Frame->shpNemPenzertHiba->isVisibleTo(Frame.get()));
    // The second button of the group stands for no. An explicit false is an answer, unlike an
    // empty node, so it removes the outline.
    Frame->vkrgElovasarlasiJog->Members().at(1)->SetChecked(true);
    EXPECT_TRUE(Transfer->ElővásárlásiJog->IsFalse());
    Frame->UpdateHiba();
    EXPECT_FALSE(Frame->shpElovasarlasiJogHiba->isVisibleTo(Frame.get()));
    // Each question has its own outline: answering one must leave the others marked.
    EXPECT_TRUE(Frame->shpKivulalloHiba->isVisibleTo(Frame.get()));
    Frame->UnassignControls();
}

TEST_F(ChapterFramesTest, ZrtConsentFlagFollowsTheRefusalReasons)
{
    auto Document = NewLODocument(tlotZrtAlapszabály);
    // Set before binding. With a new document and no reason for refusal, the flag that no consent
    // is needed reads true right after the frame is bound, without a click.
    Document->SetNewDocument(true);
    TRészvényÁtruházás *Transfer = LODocumentRoot(*Document)->ZrtAlapszabály->RészvényÁtruházás;
    auto Frame = Bound<TvkLOAtruhazasReszvenyAtruhazas>(Transfer);
    EXPECT_TRUE(Transfer->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue());
    // The space at the end belongs to the caption and to the comparison. The singular ends in oka
    // and the plural further down in okai.
    EXPECT_EQ(Frame->vklblMegtagadasOka->GetCaption(), u"A társasági beleegyezés megtagadásának oka "_s);
    ASSERT_FALSE(Frame->vkLORSCAtruhazasRAMegtagadasOka->RepeatStripes.isEmpty());
    auto *Row =
        static_cast<TvkLORSAtruhazasRAMegtagadasOka *>(Frame->vkLORSCAtruhazasRAMegtagadasOka->RepeatStripes.first());
    Row->vkmemMegtagadasOka->SetText(u"Versenytárs"_s);
    // The flag is recomputed with the state. A reason for refusal makes sense only if consent is
    // needed, so the flag loses its value and the box its tick.
    Transfer->GetState();
    EXPECT_FALSE(Transfer->KívülállóraÁtruházáshozBelegyezésNemSzükséges->Changed());
    EXPECT_FALSE(Frame->vkcbBeleegyezesNemKell->GetChecked());
    Frame->vkLORSCAtruhazasRAMegtagadasOka->AddButtonClick(Row);
    ASSERT_EQ(Frame->vkLORSCAtruhazasRAMegtagadasOka->RepeatStripes.size(), 2);
    // The new row is still empty. The handler is told that a child changed and then asked for its
    // state, so the caption is worked out again for two rows.
    Transfer->ChildNodeChanged();
    Transfer->GetState();
    EXPECT_EQ(Frame->vklblMegtagadasOka->GetCaption(), u"A társasági beleegyezés megtagadásának okai "_s);
    // Deleting the empty second reason and emptying the first leaves none.
    Frame->vkLORSCAtruhazasRAMegtagadasOka->DeleteButtonClick(
        Frame->vkLORSCAtruhazasRAMegtagadasOka->RepeatStripes.at(1));
    // Delivers posted events first, so that whatever the deletion left in the event queue is done
    // before the rows are counted.
    QApplication::sendPostedEvents();
    ASSERT_EQ(Frame->vkLORSCAtruhazasRAMegtagadasOka->RepeatStripes.size(), 1);
    // Row still points to the first row, since only the second was deleted. Emptying it leaves one
    // row without a reason, which counts as none, so the flag returns to true.
    Row->vkmemMegtagadasOka->SetText(QString());
    Transfer->GetState();
    EXPECT_EQ(Frame->vklblMegtagadasOka->GetCaption(), u"A társasági beleegyezés megtagadásának oka "_s);
    EXPECT_TRUE(Transfer->KívülállóraÁtruházáshozBelegyezésNemSzükséges->IsTrue());
    Frame->UnassignControls();
}

TEST_F(ChapterFramesTest, SoleTraderInterimDividendWritesOneValueAndKeepsALoadedConflict)
{
    auto Document = NewLODocument(tlotEgyéniCégAlapítóOkirat);
    TECNyereségFelosztás *Profit = LODocumentRoot(*Document)->EgyéniCégAlapítóOkirat->NyereségFelosztás;
    // Three buttons share two nodes. False in this node is the third button's value, so it is
    // written before binding to see that it is told apart from an empty node.
    Profit->OsztalékelőlegrőlÜgyvezetésHatározhat->SetFalse();
    auto Frame = Bound<TvkLOFelosztasECNyeresegFelosztas>(Profit);
    EXPECT_TRUE(Frame->vkrbNemHatarozhat->GetChecked());
    // Moves from one node to the other: this button sets the first node to true and removes the
    // value of the second. Leaving a false there would store two answers.
    Frame->vkrbNemAdhato->SetChecked(true);
    EXPECT_TRUE(Profit->OsztalékelőlegNemAdható->IsTrue());
    EXPECT_FALSE(Profit->OsztalékelőlegrőlÜgyvezetésHatározhat->Changed());
    Frame->vkrbHatarozhat->SetChecked(true);
    EXPECT_FALSE(Profit->OsztalékelőlegNemAdható->Changed());
    EXPECT_TRUE(Profit->OsztalékelőlegrőlÜgyvezetésHatározhat->IsTrue());
    Frame->UnassignControls();

    // Both values loaded: no button, nothing changed, the model's message.
    auto Loaded = NewLODocument(tlotEgyéniCégAlapítóOkirat);
    TECNyereségFelosztás *Both = LODocumentRoot(*Loaded)->EgyéniCégAlapítóOkirat->NyereségFelosztás;
    // No button stands for both values at once, so this state can come only from a document. The
    // frame has to leave all three buttons unchecked and keep both values.
    Both->OsztalékelőlegNemAdható->SetTrue();
    Both->OsztalékelőlegrőlÜgyvezetésHatározhat->SetTrue();
    const QString Before = DocumentText(*Loaded);
    auto LoadedFrame = Bound<TvkLOFelosztasECNyeresegFelosztas>(Both);
    EXPECT_EQ(FirstDifference(DocumentText(*Loaded), Before), std::string());
    EXPECT_FALSE(LoadedFrame->vkrbNemAdhato->GetChecked());
    EXPECT_FALSE(LoadedFrame->vkrbHatarozhat->GetChecked());
    EXPECT_FALSE(LoadedFrame->vkrbNemHatarozhat->GetChecked());
    // Tells the handler that its content changed, so that the state and its message are worked out
    // from the two values set above.
    Both->ChildNodeChanged();
    EXPECT_EQ(Both->GetState(), vksError);
    EXPECT_EQ(Both->GetStateString(),
              u"Vagy osztalékelőleg nem adható, vagy az osztalékelőlegről való ügyvezetés határozat meghatározható. A két eset kizárja egymást."_s);
    LoadedFrame->UnassignControls();
}

TEST_F(ChapterFramesTest, ActivityLabelTurnsPluralFromTheSecondRow)
{
    auto Document = NewLODocument(tlotBtTársaságiSzerződés);
    TTevékenységiKörök *Activities = LODocumentRoot(*Document)->BtTársaságiSzerződés->TevékenységiKörök;
    auto Frame = Bound<TvkLOTEAORTevekenysegiKorok>(Activities);
    EXPECT_EQ(Frame->vklblTovabbiTevekenyseg->GetCaption(), u"További tevékenység"_s);
    // Goes from one row to two. The label is read straight afterwards with no state call in
    // between, so adding a row has to update it by itself.
    Frame->vkLORSCTovabbiTevekenyseg->AddButtonClick(Frame->vkLORSCTovabbiTevekenyseg->RepeatStripes.first());
    EXPECT_EQ(Frame->vklblTovabbiTevekenyseg->GetCaption(), u"További tevékenységek"_s);
    Frame->UnassignControls();
}

TEST_F(ChapterFramesTest, ZrtInvitationIsOutlinedWhileUnanswered)
{
    auto Document = NewLODocument(tlotZrtAlapszabály);
    TKözgyűlés *Meeting = LODocumentRoot(*Document)->ZrtAlapszabály->Közgyűlés;
    // Switched on before binding, so the outline is already right after it and no extra update is
    // needed, unlike in the transfer test.
    Meeting->SetStatusDisplayEnabled(true);
    auto Frame = Bound<TvkLOGyulesKozGyules>(Meeting);
    EXPECT_TRUE(Frame->shpMeghivoHiba->isVisibleTo(Frame.get()));
    // Here the second button stores true, while the second button in the transfer test stores
    // false. The position in a group says nothing about the value.
    Frame->vkrgMeghivo->Members().at(1)->SetChecked(true);
    EXPECT_TRUE(Meeting->ElektronikusMeghívó->IsTrue());
    Frame->UpdateHiba();
    EXPECT_FALSE(Frame->shpMeghivoHiba->isVisibleTo(Frame.get()));
    Frame->UnassignControls();
}

TEST_F(ChapterFramesTest, GeneralDataAndMeetingCaptionsRender)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
    QImage Images[2];
    int Index = 0;
    for (const auto &Item : Window->ChapterListItems()) {
        if (Item.Caption != u"Általános adatok"_s && Item.Caption != u"Taggyűlés"_s)
            continue;
        ASSERT_TRUE(Item.Built);
        // Checked before the image is stored, so a third matching chapter fails the test and does
        // not write past the array.
        ASSERT_LT(Index, 2);
        QImage Image(Item.Frame->size(), QImage::Format_RGB32);
        // A new QImage has undefined pixels. White makes sure that dark ones come from the frame.
        Image.fill(Qt::white);
        Item.Frame->render(&Image);
        // Counts dark pixels in the top left strip of 150 by 20, which is 3000 in all. More than
        // 20 below half brightness means that text was painted. The frame has to be at least that
        // large for the pixels to exist.
        int Dark = 0;
        for (int Y = 0; Y < 20; ++Y)
            for (int X = 0; X < 150; ++X)
                Dark += qGray(Image.pixel(X, Y)) < 128;
        EXPECT_GT(Dark, 20) << Item.Caption.toStdString();
        Images[Index++] = Image.copy(0, 0, 150, 20);
    }
    // The comparison needs both images; with one chapter missing it would compare against an empty
    // one and pass.
    ASSERT_EQ(Index, 2);
    // Dark pixels alone would also be found if both chapters painted the same caption, so the two
    // strips have to differ.
    EXPECT_NE(Images[0], Images[1]);
}

} // namespace
