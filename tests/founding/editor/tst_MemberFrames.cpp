/*
 * Checks how the founding-document editor shows, binds and deletes the members of a company form.
 * Most tests create a new document in a window, look up a chapter by its caption, and work on the
 * rows of its list or on its single frame through the real buttons and fields. The results are
 * then read back from the model's handlers and XML nodes, so the rows on screen and the entries in
 * the document are compared with each other. Delete questions are answered by a scripted
 * presenter, and an answer has to be queued before the click that raises the question. Other tests
 * build frames without a window, to show what an unregistered frame class or a handler of the
 * wrong type does.
 */
#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/editor/Uvk4LOEmbeddedFrame.h"
#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Common.Szemely.h"
#include "founding/editor/Uvk4LO_Common.TermeszetesSzemely.h"
#include "founding/editor/Uvk4LO_Felosztas.h"
#include "founding/editor/Uvk4LO_Gyules.h"
#include "founding/editor/Uvk4LO_Hozzajarulas.h"
#include "founding/editor/Uvk4LO_Tagsag.h"
#include "founding/model/Uvk4LOXML.Cegformak.h"
#include "founding/model/Uvk4LOXML.Tagsag.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/UStripeRegistry.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4RadioButton.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QToolButton>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

class MemberFramesTest : public ::testing::Test
{
protected:
    // Holds the expected questions with their answers. As a fixture member it is created before a
    // test's windows and outlives them.
    vktest::ScriptedPresenter m_Messages;
};

// Finds a chapter by its exact caption and returns a copy of its list item. A missing caption
// records a failure without stopping the test and yields a default item, so callers still check
// what they take from it.
TvkVisualLODoc::TChapterListItem Chapter(const TvkVisualLODoc &Window, const QString &Caption)
{
    for (const auto &Item : Window.ChapterListItems())
        if (Item.Caption == Caption)
            return Item;
    ADD_FAILURE() << "no chapter " << Caption.toStdString();
    return {};
}

TvkLORepeatStripeContainer *Members(const TvkVisualLODoc &Window, const QString &Caption)
{
    // The cast gives null for a chapter whose frame is not a member list, such as the
    // single-founder forms, and so callers assert the result before using it.
    auto *List = dynamic_cast<TvkLOTagsagListBase *>(Chapter(Window, Caption).Frame);
    return List ? List->vkLORSCTagok : nullptr;
}

// Joins the two halves of the program's own message around the noun, so a test states only the
// noun and the rest follows the message constants.
QString DeleteQuestion(const QString &Naming)
{
    return Q(SAskDeleteNamedData1) + Naming + Q(SAskDeleteNamedData2);
}

// --- member lists of a new document ---

struct TListCase
{
    TLOType Type;
    const char16_t *Caption;
    int Rows;
};

TEST_F(MemberFramesTest, NewDocumentsShowTheMinimumOfRowsWithoutDeleteButtons)
{
    // Rows is the exact number a new document starts with. The Bt has two separate lists of one
    // row, while the other forms here have one list of two.
    const TListCase Cases[] = {
        {tlotBtTársaságiSzerződés, u"Beltagok", 1},
        {tlotBtTársaságiSzerződés, u"Kültagok", 1},
        {tlotKftTársaságiSzerződés, u"Tagok", 2},
        {tlotZrtAlapszabály, u"Részvényesek", 2},
        {tlotKKTTársaságiSzerződés, u"Tagok", 2},
        {tlotVégrehajtóiIrodaAlapítóOkirat, u"Tagok", 2},
    };
    for (const TListCase &Case : Cases) {
        SCOPED_TRACE(QString::fromUtf16(Case.Caption).toStdString() + " " + std::to_string(int(Case.Type)));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Case.Type));
        const auto Item = Chapter(*Window, Q(Case.Caption));
        EXPECT_TRUE(Item.Built);
        TvkLORepeatStripeContainer *Container = Members(*Window, Q(Case.Caption));
        // A fatal assertion leaves the whole test function, so the cases after a failing one do
        // not run.
        ASSERT_NE(Container, nullptr);
        ASSERT_EQ(Container->RepeatStripes.size(), Case.Rows);
        for (TvkLORepeatStripe *Row : Container->RepeatStripes) {
            EXPECT_NE(Row->ParentedNodeHandler(), nullptr);
            // The window is never shown here, so isVisible() would be false for every button.
            // isVisibleTo() tells whether the button would appear once the window is shown.
            EXPECT_FALSE(Row->btnDelete->isVisibleTo(Window.get()));
            EXPECT_TRUE(Row->btnAdd->isVisibleTo(Window.get()));
        }
        // Rows are stacked without gaps and the list frame holds them all.
        int Top = 0;
        // Top adds up the heights of the rows passed so far. With rows 100 and 120 high, the
        // expected positions are 0 and 100, and the container has to be 220 high.
        for (TvkLORepeatStripe *Row : Container->RepeatStripes) {
            EXPECT_EQ(Row->y(), Top);
            Top += Row->height();
        }
        EXPECT_EQ(Container->height(), Top);
        // The frame may be higher than its rows, since it can hold more than the list, but never
        // lower, or the last row would be cut.
        EXPECT_GE(Item.Frame->height(), Top);
    }
}

TEST_F(MemberFramesTest, EveryMembersChapterOfTheNineFormsIsBuilt)
{
    // Wider than the row test above: the one-person forms are included, whose chapters need not be
    // lists, so only the chapter's frame and its handler are checked.
    const std::pair<TLOType, const char16_t *> Cases[] = {
        {tlotBtTársaságiSzerződés, u"Beltagok"},          {tlotBtTársaságiSzerződés, u"Kültagok"},
        {tlotKftTársaságiSzerződés, u"Tagok"},            {tlotEgyszemélyesKftAlapítóOkirat, u"Alapító"},
        {tlotZrtAlapszabály, u"Részvényesek"},            {tlotEgyszemélyesZrtAlapszabály, u"Részvényes"},
        {tlotKKTTársaságiSzerződés, u"Tagok"},            {tlotEgyéniCégAlapítóOkirat, u"Tag"},
        {tlotVégrehajtóiIrodaAlapítóOkirat, u"Tagok"},    {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"Alapító"},
    };
    for (const auto &[Type, Caption] : Cases) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Type));
        const auto Item = Chapter(*Window, Q(Caption));
        // On failure the stripe class name is printed, which tells which frame the chapter wanted.
        EXPECT_TRUE(Item.Built) << Item.StripeClass.toStdString();
        ASSERT_NE(Item.Frame, nullptr);
        EXPECT_NE(Item.Frame->GetNodeHandler(), nullptr);
    }
}

// --- delete questions ---

struct TDeleteCase
{
    const char *Name;
    TLOType Type;
    const char16_t *Caption;
    const char16_t *Naming;
    // Fills the row as the user would.
    std::function<void(TvkLORepeatStripe *)> Fill;
};

TEST_F(MemberFramesTest, DeletingAFilledMemberAsksWithTheListsNoun)
{
    // Type, Caption and Fill have to agree: Fill casts the row statically to the row class of that
    // form, so a wrong pairing is undefined behaviour, not a test failure.
    const TDeleteCase Cases[] = {
        {"Bt", tlotBtTársaságiSzerződés, u"Beltagok", u"A tag",
         [](TvkLORepeatStripe *Row) { TypeInto(static_cast<TvkLORSTagsagBTTag *>(Row)->vkneSzavazatSzam, u"3"_s); }},
        {"Kft", tlotKftTársaságiSzerződés, u"Tagok", u"A tag",
         [](TvkLORepeatStripe *Row) {
             TypeInto(static_cast<TvkLORSTagsagKFTTag *>(Row)->vkLOGyulesSzavazat->vkneSzavazatSzam, u"3"_s);
         }},
        {"Zrt", tlotZrtAlapszabály, u"Részvényesek", u"A részvényes",
         [](TvkLORepeatStripe *Row) {
             TypeInto(static_cast<TvkLORSTagsagZrtTag *>(Row)->vkLOFelosztasReszesedes->vkneArany, u"40"_s);
         }},
        {"Kkt", tlotKKTTársaságiSzerződés, u"Tagok", u"A tag",
         [](TvkLORepeatStripe *Row) { TypeInto(static_cast<TvkLORSTagsagKKTTag *>(Row)->vkneSzavazatSzam, u"3"_s); }},
        {"executor's office", tlotVégrehajtóiIrodaAlapítóOkirat, u"Tagok", u"A tag",
         [](TvkLORepeatStripe *Row) {
             static_cast<TvkLORSTagsagVHITag *>(Row)->vkLOTagsagVHISzemelyAdatok->vkmemSzolgalatiHely->SetText(
                 u"Budai Központi Kerületi Bíróság"_s);
         }},
    };
    for (const TDeleteCase &Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Case.Type));
        TvkLORepeatStripeContainer *Container = Members(*Window, Q(Case.Caption));
        ASSERT_NE(Container, nullptr);
        const int Before = static_cast<int>(Container->RepeatStripes.size());
        // Adding from the first row puts the new row right after it, at index 1. In a list of two,
        // the old second row moves to index 2.
        Container->RepeatStripes.first()->btnAdd->click();
        ASSERT_EQ(Container->RepeatStripes.size(), Before + 1);
        TvkLORepeatStripe *Added = Container->RepeatStripes.at(1);
        EXPECT_TRUE(Added->btnDelete->isVisibleTo(Window.get()));
        Case.Fill(Added);
        // Makes sure the filling reached the model. An untouched row is deleted without a
        // question, and the expectations below would then go unmet.
        ASSERT_TRUE(Added->GetNodeHandler()->Changed());

        // After a No the same row has to stay, because its delete button is clicked again below.
        m_Messages.expect(DeleteQuestion(Q(Case.Naming)), vk::No);
        Added->btnDelete->click();
        QApplication::processEvents();
        EXPECT_EQ(Container->RepeatStripes.size(), Before + 1);

        m_Messages.expect(DeleteQuestion(Q(Case.Naming)), vk::Yes);
        Added->btnDelete->click();
        // Lets queued events run before the rows are counted. After a Yes, Added is not used
        // again, as its row has left the list.
        QApplication::processEvents();
        ASSERT_EQ(Container->RepeatStripes.size(), Before);
        // The row and its entry in the model have to go together. A difference here would leave an
        // entry in the document that no row shows.
        EXPECT_EQ(Container->GetNamedSequence()->Count(), Before);
        EXPECT_FALSE(Container->RepeatStripes.first()->btnDelete->isVisibleTo(Window.get()) && Before > 1);

        // An empty row goes without a question.
        Container->RepeatStripes.first()->btnAdd->click();
        // No answer is queued for this click, since the row was added just before and nothing was
        // entered in it.
        Container->RepeatStripes.at(1)->btnDelete->click();
        QApplication::processEvents();
        EXPECT_EQ(Container->RepeatStripes.size(), Before);
    }
}

// A contribution frame standing in for the real one: a non-cash list under
// its own noun, bound to the member's contribution.
class TStandInTorzsBetet : public TvkStripe
{
public:
    explicit TStandInTorzsBetet(QWidget *Parent = nullptr) : TvkStripe(Parent)
    {
        // The height of 40 differs on purpose from the 123 the embedding test asks for, so the two
        // can be told apart.
        resize(666, 40);
        auto *Row = new TvkLORepeatStripe();
        vkLORSCNemPenzbeli = new TvkLORepeatStripeContainer(this);
        // Makes the container the row's Qt parent, and so its owner, before the row is handed over
        // as the first child.
        Row->setParent(vkLORSCNemPenzbeli);
        vkLORSCNemPenzbeli->SetRSWarningNaming(u"A nem pénzbeli vagyoni hozzájárulás"_s);
        vkLORSCNemPenzbeli->SetFirstChild(Row);
    }
    // The inner list is bound only if the component behind the handler is a TTörzsBetét: it gets
    // the sequence first and the contribution as its handler second. For null or another component
    // the list's binding is left as it is.
    void SetNodeHandler(IvkXMLHandlerComponent *Value) override
    {
        TvkStripe::SetNodeHandler(Value);
        if (auto *Contribution = Value ? dynamic_cast<TTörzsBetét *>(Value->GetComponent()) : nullptr) {
            vkLORSCNemPenzbeli->SetNamedSequence(Contribution->NemPénzbeliVagyoniHozzájárulás.get());
            vkLORSCNemPenzbeli->SetNodeHandler(Contribution);
        }
    }
    void AssignControls() override { vkLORSCNemPenzbeli->AssignControls(); }
    void UnassignControls() override
    {
        // The inner list lets go of its controls before the base class does the same for the frame
        // around it.
        vkLORSCNemPenzbeli->UnassignControls();
        TvkStripe::UnassignControls();
    }
    bool Unassignable() const override { return true; }

    TvkLORepeatStripeContainer *vkLORSCNemPenzbeli = nullptr;
};

const TvkStripeClassInfo CStandInTorzsBetet{
    u"TvkLOHozzajarulasTorzsBetet"_s, &typeid(TStandInTorzsBetet), []() -> TvkStripe * { return new TStandInTorzsBetet(); },
    [](const TvkStripe *Stripe) { return dynamic_cast<const TStandInTorzsBetet *>(Stripe) != nullptr; }};

// Registers a class for the test's life and puts the previous one back.
class TRegistration
{
public:
    // The previous class is looked up in the initialiser list, before the body registers the new
    // one. Looked up afterwards, it would be the new class itself, and the destructor would
    // restore nothing.
    explicit TRegistration(TvkStripeClass Class) : FName(Class->Name), FPrevious(FindStripeClass(Class->Name))
    {
        RegisterStripeClass(Class);
    }
    ~TRegistration()
    {
        // A name that had no class before is removed again, so that later tests find the registry
        // as it was.
        if (FPrevious)
            RegisterStripeClass(FPrevious);
        else
            UnregisterStripeClass(FName);
    }

private:
    QString FName;
    TvkStripeClass FPrevious;
};

TEST_F(MemberFramesTest, AMembersNonCashContributionIsAskedAboutInTheMembersWords)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotKftTársaságiSzerződés));
    TvkLORepeatStripeContainer *Container = Members(*Window, u"Tagok"_s);
    ASSERT_NE(Container, nullptr);
    auto *Row = static_cast<TvkLORSTagsagKFTTag *>(Container->RepeatStripes.first());
    auto *Contribution = dynamic_cast<TvkLOHozzajarulasTorzsBetet *>(Row->vkLOHozzajarulas);
    ASSERT_NE(Contribution, nullptr);
    TvkLORepeatStripeContainer *NonCash = Contribution->vkLORSCNemPenzbeliVagyoniHozzajarulas;
    EXPECT_EQ(NonCash->GetRSWarningNaming(), Q(SLOTagNemPenzbeliNaming));
    // The only row cannot be deleted.
    EXPECT_FALSE(NonCash->RepeatStripes.first()->btnDelete->isVisibleTo(Window.get()));

    NonCash->RepeatStripes.first()->btnAdd->click();
    ASSERT_EQ(NonCash->RepeatStripes.size(), 2);
    // Taken from the member's model and not from the container, so the rows and the document are
    // counted independently.
    TLOSequence *Sequence = Row->GetKFTTag()->TörzsBetét->NemPénzbeliVagyoniHozzájárulás.get();
    ASSERT_EQ(Sequence->Count(), 2);
    // Fills the second entry through the model, which is enough to make its deletion ask.
    static_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(Sequence->Items(1))
        ->Megnevezés->SetXMLNodeText(u"Személygépkocsi"_s);
    // The noun is written out here, so the wording itself is checked and not only the constant
    // compared above.
    m_Messages.expect(DeleteQuestion(u"A tag nem pénzbeli vagyoni hozzájárulásának"_s), vk::Yes);
    NonCash->RepeatStripes.at(1)->btnDelete->click();
    QApplication::processEvents();
    EXPECT_EQ(NonCash->RepeatStripes.size(), 1);
    EXPECT_EQ(Sequence->Count(), 1);

    // Rows added later are the member's as well; the Zrt row keeps the frame's own noun.
    Container->RepeatStripes.first()->btnAdd->click();
    // The Kft list starts with two rows, so this is its third member, though it stands at index 1,
    // right after the row whose button was clicked.
    auto *Third = static_cast<TvkLORSTagsagKFTTag *>(Container->RepeatStripes.at(1));
    EXPECT_EQ(static_cast<TvkLOHozzajarulasTorzsBetet *>(Third->vkLOHozzajarulas)
                  ->vkLORSCNemPenzbeliVagyoniHozzajarulas->GetRSWarningNaming(),
              Q(SLOTagNemPenzbeliNaming));
}

TEST_F(MemberFramesTest, AnEmbeddedFrameNotBuiltYetIsAnEmptyBandOfItsHeight)
{
    const QString Name = u"TvkLOProbeFrameNobodyRegisters"_s;
    QWidget Parent;
    // The arguments are parent, class name, left, top and height. The width of 666 expected below
    // is not passed in but set by EmbeddedFrame.
    TvkStripe *Frame = lokit::EmbeddedFrame(&Parent, Name, 5, 7, 123);
    ASSERT_NE(Frame, nullptr);
    EXPECT_FALSE(lokit::IsEmbeddedFrameBuilt(Frame));
    EXPECT_EQ(Frame->geometry(), QRect(5, 7, 666, 123));
    EXPECT_EQ(Frame->parentWidget(), &Parent);
    // A placeholder has to accept the same calls as a built frame, a null handler included,
    // because its owner makes them without asking which it holds.
    Frame->SetNodeHandler(nullptr);
    Frame->AssignControls();
    Frame->UnassignControls();
    TRegistration Registration(&CStandInTorzsBetet);
    TvkStripe *Built = lokit::EmbeddedFrame(&Parent, u"TvkLOHozzajarulasTorzsBetet"_s, 0, 0, 123);
    EXPECT_TRUE(lokit::IsEmbeddedFrameBuilt(Built));
    EXPECT_EQ(Built->height(), 40);
}

// --- binding ---

TEST_F(MemberFramesTest, ARowGivenAnotherMembersHandlerStaysUnbound)
{
    auto Document = NewLODocument(tlotKKTTársaságiSzerződés);
    TKKTTársaságiSzerződés *Form = LODocumentRoot(*Document)->KKTTársaságiSzerződés;
    // Held by the common base type, so the compiler lets it be passed to a row of any form. The
    // row has to check the actual type itself.
    TLOParentedNodeHandler *KktMember = Form->Tagok->Tag->Items(0);
    // The whole XML as text, so that a change anywhere in the document shows up in the comparison
    // below.
    const QString Before = Document->GetXMLDocument()->toString();
    {
        // The inner block ends the row's life before the XML is compared, so anything written
        // while it is released or destroyed would be noticed too.
        TvkLORSTagsagBTTag Row;
        Row.SetNodeHandler(KktMember);
        Row.AssignControls();
        Row.show();
        EXPECT_EQ(Row.GetBTTag(), nullptr);
        EXPECT_EQ(Row.vkLOCommonSzemely->GetSzemély(), nullptr);
        EXPECT_EQ(Row.vkLOCommonSzemely->GetNodeHandler(), nullptr);
        EXPECT_EQ(Row.vkLOFelosztasNyeresegVeszteseg->GetNodeHandler(), nullptr);
        // Typing and choosing a person type are what would write to a bound member. On an unbound
        // row they must neither reach the document nor create a person frame.
        TypeInto(Row.vkneSzavazatSzam, u"5"_s);
        Row.vkLOCommonSzemely->vkrbTermeszetesSzemely->SetChecked(true);
        EXPECT_EQ(Row.vkLOCommonSzemely->TermeszetesSzemely(), nullptr);
        Row.UnassignControls();
    }
    EXPECT_EQ(Document->GetXMLDocument()->toString(), Before);

    // The Kkt row takes it.
    TvkLORSTagsagKKTTag Row;
    Row.SetNodeHandler(KktMember);
    Row.AssignControls();
    EXPECT_EQ(Row.GetKKTTag(), KktMember);
    // The row passes the matching part of its member on to the embedded person frame, so the two
    // work on the same data.
    EXPECT_EQ(Row.vkLOCommonSzemely->GetSzemély(), static_cast<TKKTTag *>(KktMember)->SzemélyAdatok);
    TypeInto(Row.vkneSzavazatSzam, u"5"_s);
    EXPECT_EQ(static_cast<TKKTTag *>(KktMember)->SzavazatSzám->GetXMLNode().peekText(), u"5"_s);
    Row.UnassignControls();
}

TEST_F(MemberFramesTest, TheSoleTraderIsEditedOnTheMembersFrame)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotEgyéniCégAlapítóOkirat));
    // This chapter is one frame for one member and not a list of rows, so it is cast directly
    // instead of going through Members.
    auto *Frame = dynamic_cast<TvkLOTagsagECTag *>(Chapter(*Window, u"Tag"_s).Frame);
    ASSERT_NE(Frame, nullptr);
    // The mother's name and the registration number lie directly in these data, the member's own
    // name one level deeper, in the natural person. Three controls on two frames therefore write
    // into one member.
    TSzemélyAdatok *Data = Frame->GetECTag()->SzemélyAdatok;
    EXPECT_EQ(Frame->vkLOCommonTermeszetesSzemely->GetTermészetesSzemély(), Data->TermészetesSzemély);
    Frame->vkmemAnyjaNeve->SetText(u"Kovács Mária"_s);
    TypeInto(Frame->vkedtNyilvantartasiSzam, u"12345"_s);
    Frame->vkLOCommonTermeszetesSzemely->vkmemNev->SetText(u"Nagy Péter"_s);
    EXPECT_EQ(Data->AnyjaNeve->GetXMLNode().peekText(), u"Kovács Mária"_s);
    EXPECT_EQ(Data->NyilvántartásiSzám->GetXMLNode().peekText(), u"12345"_s);
    EXPECT_EQ(Data->TermészetesSzemély->Név->GetXMLNode().peekText(), u"Nagy Péter"_s);
}

TEST_F(MemberFramesTest, TheExecutorsDataAreBoundInBothOfficeForms)
{
    // Both forms embed the same data frame. It is reached through the first row of a list in one
    // and through the chapter's own frame in the other, and the checks after the branch are
    // shared.
    for (TLOType Type : {tlotVégrehajtóiIrodaAlapítóOkirat, tlotEszVégrehajtóiIrodaAlapítóOkirat}) {
        SCOPED_TRACE(int(Type));
        auto Window = NewWindow();
        ASSERT_TRUE(Window->NewEmptyDocument(Type));
        TvkLOTagsagVHISzemelyAdatok *Data = nullptr;
        TVHISzemélyAdatok *Handler = nullptr;
        if (Type == tlotVégrehajtóiIrodaAlapítóOkirat) {
            auto *Row = static_cast<TvkLORSTagsagVHITag *>(Members(*Window, u"Tagok"_s)->RepeatStripes.first());
            Data = Row->vkLOTagsagVHISzemelyAdatok;
            Handler = Row->GetVHITag()->SzemélyAdatok;
        } else {
            auto *Frame = dynamic_cast<TvkloTagsagEVHITag *>(Chapter(*Window, u"Alapító"_s).Frame);
            ASSERT_NE(Frame, nullptr);
            Data = Frame->vkLOTagsagVHISzemelyAdatok;
            Handler = Frame->GetEVHITag()->SzemélyAdatok;
        }
        ASSERT_EQ(Data->GetVHISzemélyAdatok(), Handler);
        // The address input is bound to the structured address inside the office address, not to
        // the office address element itself.
        EXPECT_EQ(Data->vkLOAIHivatalCime->GetAddress(), Handler->HivatalCíme->TagoltCím);
        EXPECT_EQ(Data->vkLOCommonTermeszetesSzemely->GetTermészetesSzemély(), Handler->TermészetesSzemély);
        Data->vkmemKiterjesztes->SetText(u"Pest megye"_s);
        EXPECT_EQ(Handler->Kiterjesztés->GetXMLNode().peekText(), u"Pest megye"_s);
    }
}

// --- on screen ---

int InkedPixels(const QImage &Image, const QRect &Area)
{
    int Count = 0;
    // The top left pixel is taken as the paper's colour and every pixel that differs from it
    // counts as ink, so that corner has to be free of drawing.
    const QColor Ground = Image.pixelColor(Area.topLeft());
    // QRect's bottom and right are inclusive, hence the <=. An area 60 high from 10 ends at 69.
    // The second condition keeps the loop inside the image.
    for (int Y = Area.top(); Y <= Area.bottom() && Y < Image.height(); ++Y)
        for (int X = Area.left(); X <= Area.right() && X < Image.width(); ++X)
            if (Image.pixelColor(X, Y) != Ground)
                ++Count;
    return Count;
}

TEST_F(MemberFramesTest, ANewZrtShowsTwoShareholderRowsWithoutDeleteButtons)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(tlotZrtAlapszabály));
    // Needed here because the test uses isVisible(), which is true only in a window that is shown.
    Window->show();
    for (int I = 0; I < Window->ListViewLO->count(); ++I)
        if (Window->ListViewLO->item(I)->text() == u"Részvényesek"_s)
            Window->ListViewLO->setCurrentRow(I);
    // Selecting the chapter scrolls the paper, and that has to be finished before the picture is
    // taken and positions are mapped.
    QApplication::processEvents();
    TvkStripe *Frame = Chapter(*Window, u"Részvényesek"_s).Frame;
    TvkLORepeatStripeContainer *Container = Members(*Window, u"Részvényesek"_s);
    ASSERT_NE(Container, nullptr);
    ASSERT_EQ(Container->RepeatStripes.size(), 2);
    const QImage Shot = Window->grab().toImage();
    for (TvkLORepeatStripe *Row : Container->RepeatStripes) {
        EXPECT_TRUE(Row->isVisible());
        EXPECT_FALSE(Row->btnDelete->isVisible());
        EXPECT_TRUE(Row->btnAdd->isVisible());
        EXPECT_NE(dynamic_cast<TvkLORSTagsagZrtTag *>(Row), nullptr);
        // Each row is drawn: its caption and the person choice put ink on the paper.
        const QRect OnWindow(Row->mapTo(Window.get(), QPoint(0, 0)), QSize(Row->width(), 60));
        // Only the top 60 pixels of a row are examined, cut to the picture. A row wholly outside
        // the window leaves an empty area with no ink and fails the check.
        EXPECT_GT(InkedPixels(Shot, OnWindow.intersected(Shot.rect())), 50);
    }
    // The paper scrolled the chapter into view.
    EXPECT_TRUE(Window->OiletPaperLO->viewport()->rect().intersects(
        QRect(Frame->mapTo(Window->OiletPaperLO->viewport(), QPoint(0, 0)), Frame->size())));
}

} // namespace
