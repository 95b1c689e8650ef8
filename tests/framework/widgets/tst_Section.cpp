/*
 * Exercises section pages, the references that stand for them in a window and the document entries
 * they are bound to. Tests that need an entry load a small request in memory, bind a page to one
 * of its entries with Bind, and may attach a TSectionReference whose events a TWindowRecorder
 * counts. A tick on the continue box then travels from the box to the page's click events, on to
 * the reference and out to the recorder, which itself touches no entries. Tests of pooled frames
 * depend on an order: BackupStripe, then UnassignControls, then SetStripe(nullptr). The rest check
 * where the state icon sits and, pixel by pixel, what a printed frame looks like.
 */
#include "WidgetTestSupport.h"

#include "support/ScriptedPresenter.h"

#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/Uvk4BSection.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4Shape.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4XMLLabel.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace widgettest;
using namespace Qt::StringLiterals;

namespace {

// A numbered page with a "Folytatás" box, as the court-form pages have.
class TSectionPage : public TvkBSection
{
    VK_STRIPE_CLASS(TSectionPage)
public:
    // The box is a child of the page and is freed with it. Being a member does not make it the
    // continue box; the call to SetContinueCheckbox does.
    explicit TSectionPage(QWidget *Parent = nullptr) : TvkBSection(Parent)
    {
        Folytatás = new TvkCheckBox(this);
        Folytatás->SetCaption(u"Folytatás:"_s);
        Folytatás->setGeometry(8, 80, 130, TCRBase::CDefaultHeight);
        SetContinueCheckbox(Folytatás);
    }
    TvkCheckBox *Folytatás;
};

// A request with one rovat of Count entries, of the given kind.
struct TRovatDocument
{
    // Count 2 gives <R><Rovat><Alrovat/><Alrovat/></Rovat></R>, and one entry handler is expected
    // for each Alrovat element.
    TRovatDocument(TDocumentType Type, int Count)
    {
        QString Xml = u"<R><Rovat>"_s;
        for (int I = 0; I < Count; ++I)
            Xml += u"<Alrovat/>"_s;
        Xml += u"</Rovat></R>"_s;
        Document = LoadDocument(Xml);
        // The type is in place before the rovat and its entries are created, so whatever they read
        // of it while being built is already right.
        Document->SetDocumentType(Type);
        int Position = 0;
        Rovat = TvkParentedNodeHandler::Create<TRovat>(Document->GetDocumentElementHandler(), u"Rovat"_s, Position,
                                                       AlrovatClassOf<TAlrovat>, u"13"_s, u"Teszt"_s);
    }
    // Index counts from 0. An index outside the list gives a null pointer, because value() returns
    // a default instead of asserting.
    TAlrovat *Entry(int Index) const { return Rovat->GetAlrovatok().value(Index); }
    int Entries() const { return static_cast<int>(Rovat->GetAlrovatok().size()); }

    // Owns the whole handler tree. Rovat and the entries are plain pointers into it that this
    // struct never deletes, so they must not be used once the document is gone.
    std::unique_ptr<TvkDocument> Document;
    TRovat *Rovat = nullptr;
};

// What the window hears from a reference.
struct TWindowRecorder
{
    int Continued = 0;
    int Discontinued = 0;
    // Optional. It runs inside the continue event, which lets a test do something while the tick
    // is still being handled.
    std::function<void()> OnContinue;
    void ContinueSection(vk::Object *)
    {
        ++Continued;
        if (OnContinue)
            OnContinue();
    }
    void DiscontinueSection(vk::Object *) { ++Discontinued; }
    // The events hold this recorder's address, so it must stay where it is, uncopied and alive,
    // until the reference has fired its last event.
    void Hook(TSectionReference &Reference)
    {
        Reference.SetOnContinueSection(TNotifyEvent(this, &TWindowRecorder::ContinueSection));
        Reference.SetOnDiscontinueSection(TNotifyEvent(this, &TWindowRecorder::DiscontinueSection));
    }
};

// A page bound to Handler, as the paper binds a frame it takes from the pool.
void Bind(TvkSection &Page, IvkXMLHandlerComponent *Handler)
{
    // The handler goes in first: AssignControls takes no argument and can only connect the
    // controls to the handler the page already has.
    Page.SetNodeHandler(Handler);
    Page.AssignControls();
}

// Presses and releases in the middle of the tick column, not of the widget, so the hit does not
// depend on how wide the caption makes the box. The change goes through the box's own mouse
// handling, unlike a call to SetChecked.
void Click(TvkCheckBox *Box)
{
    QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier, Box->BoxColumnRect().center());
}

// Gives a test a shown and active window. Pages made as its children can then take clicks, the
// focus and geometry changes as they would on screen; each test deletes its own pages, since the
// window outlives the single case.
class SectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Window.resize(800, 600);
        Window.show();
        // In a window that is not active, setFocus only marks the widget for later and
        // QApplication::focusWidget does not report it.
        QApplication::setActiveWindow(&Window);
    }
    QWidget Window;
};

} // namespace

// --- the continue box

TEST(TvkSection, TheContinueBoxCarriesTheClickEventsWhicheverIsSetFirst)
{
    struct TCounter
    {
        int Continue = 0, Discontinue = 0;
        // Neither handler touches the bool it gets by reference, so the value the caller passed in
        // stands.
        void OnContinue(vk::Object *, bool &) { ++Continue; }
        void OnDiscontinue(vk::Object *, bool &) { ++Discontinue; }
    };
    // Both orders must end the same: a box set later takes over the events the page already has,
    // and events set later reach the box that is already there.
    for (bool BoxFirst : {true, false}) {
        SCOPED_TRACE(BoxFirst ? "box first" : "events first");
        TvkSection Page;
        auto *Box = new TvkCheckBox(&Page);
        TCounter Counter;
        if (BoxFirst)
            Page.SetContinueCheckbox(Box);
        Page.SetOnContinueClicked(TCheckEvent(&Counter, &TCounter::OnContinue));
        Page.SetOnDiscontinueClicked(TCheckEvent(&Counter, &TCounter::OnDiscontinue));
        if (!BoxFirst)
            Page.SetContinueCheckbox(Box);
        Box->SetChecked(true);
        Box->SetChecked(false);
        EXPECT_EQ(Counter.Continue, 1);
        EXPECT_EQ(Counter.Discontinue, 1);

        // A box that is replaced asks nobody any more.
        auto *Other = new TvkCheckBox(&Page);
        Page.SetContinueCheckbox(Other);
        // The old box is still a living child of the page. Had its events been left on it, this
        // tick and the next would bring the count to 3 instead of 2.
        Box->SetChecked(true);
        Other->SetChecked(true);
        EXPECT_EQ(Counter.Continue, 2) << "only the new box continues";
        EXPECT_FALSE(Box->GetOnCheckedTrue());
    }
}

TEST(TvkSection, ABoxThatIsDestroyedIsForgotten)
{
    TvkSection Page;
    auto *Box = new TvkCheckBox(&Page);
    Page.SetContinueCheckbox(Box);
    // Deleting the child takes it off the page's child list, so it is not freed twice. What
    // remains to be checked is the page's separate pointer to its continue box.
    delete Box;
    EXPECT_EQ(Page.GetContinueCheckbox(), nullptr);
    Page.UnassignControls(); // would untick a freed box
}

// --- continuing and discontinuing

TEST_F(SectionTest, TickingFolytatásAddsAnEntryOnlyAfterTheLastOne)
{
    struct Case
    {
        const char *name;
        // page is the zero-based index of the entry that the page is bound to, so with 3 entries
        // page 2 is the last one.
        int entries, page, wantEntries;
    };
    // A new entry is made only when the bound one has no successor: page 2 of 3 makes a fourth,
    // while page 0 of 3 goes on to the entry that is already there and the count stays at 3. The
    // continue event fires once either way.
    const Case cases[] = {
        {"sole entry: a second one is made", 1, 0, 2},
        {"last of three: a fourth one is made", 3, 2, 4},
        {"first of three (its continuation was dropped): the next one exists", 3, 0, 3},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        TRovatDocument Doc(dtChange, C.entries);
        auto *Page = new TSectionPage(&Window);
        Page->show();
        auto *Elsewhere = new QLineEdit(&Window);
        Elsewhere->show();
        TSectionReference Reference(nullptr);
        Reference.SetStripe(Page);
        Bind(*Page, Doc.Entry(C.page));
        TWindowRecorder Recorder;
        Recorder.Hook(Reference);
        // The window takes the focus while it inserts the page.
        Recorder.OnContinue = [&] { Elsewhere->setFocus(); };

        Click(Page->Folytatás);

        EXPECT_TRUE(Page->Folytatás->GetChecked());
        EXPECT_EQ(Doc.Entries(), C.wantEntries);
        EXPECT_EQ(Recorder.Continued, 1);
        // OnContinue has moved the focus to Elsewhere during the click, so finding it on the box
        // proves that it was brought back, not that it never left.
        EXPECT_EQ(QApplication::focusWidget(), Page->Folytatás) << "the user goes on where they clicked";
        delete Elsewhere;
        // Deleted by hand because its parent, the fixture's window, lives on into the next case.
        // The page goes before Reference and Doc, which are locals of the loop body and end after
        // it.
        delete Page;
    }
}

TEST_F(SectionTest, UntickingFolytatásAsksBeforeAnythingIsLost)
{
    struct Case
    {
        const char *name;
        vk::MessageButton answer;
        bool wantTicked;
        int wantDiscontinued;
    };
    const Case cases[] = {
        {"Yes: the window drops the following pages", vk::Yes, false, 1},
        {"No: nothing changes", vk::No, true, 0},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        TRovatDocument Doc(dtChange, 2);
        auto *Page = new TSectionPage(&Window);
        Page->show();
        TSectionReference Reference(nullptr);
        Reference.SetStripe(Page);
        Bind(*Page, Doc.Entry(0));
        Page->Folytatás->SetCheckedNQ(true);
        TWindowRecorder Recorder;
        // Hooked only after the box has been ticked quietly, so the counts cover the click alone
        // and nothing from the set-up.
        Recorder.Hook(Reference);

        // The presenter has to be in place before the click, as the question comes up while the
        // click is being handled. The expected text and the answer are scripted together, so the
        // case does not wait for a user.
        vktest::ScriptedPresenter Presenter;
        Presenter.expect(QString::fromUtf16(SAskDiscontinueRovat), C.answer);
        Click(Page->Folytatás);

        EXPECT_EQ(Page->Folytatás->GetChecked(), C.wantTicked);
        EXPECT_EQ(Recorder.Discontinued, C.wantDiscontinued);
        EXPECT_EQ(Recorder.Continued, 0);
        EXPECT_EQ(Doc.Entries(), 2) << "the entries are the window's to drop";
        delete Page;
    }
}

TEST(TSectionReference, ContinueIfNeededFollowsTheEntriesOfALoadedFile)
{
    struct Case
    {
        const char *name;
        int page;
        // False means that the frame has been unbound and taken from the reference, which then has
        // only what it kept.
        bool attached;
        bool wantTicked;
        int wantContinued;
    };
    // What decides is whether the entry has a successor: of three entries, pages 0 and 1 have one
    // and page 2 has none. In the detached case there is no frame to tick, yet the event still
    // fires once, because the reference goes by the entry it kept.
    const Case cases[] = {
        {"first of three", 0, true, true, 1},
        {"second of three", 1, true, true, 1},
        {"last of three", 2, true, false, 0},
        {"first of three, frame back in the pool", 0, false, false, 1},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        TRovatDocument Doc(dtChange, 3);
        TSectionPage Page;
        TSectionReference Reference(nullptr);
        Reference.SetStripe(&Page);
        Bind(Page, Doc.Entry(C.page));
        // Copies the binding into the reference. It must run before UnassignControls, which clears
        // the page's entry and would leave nothing to copy.
        Reference.BackupStripe();
        if (!C.attached) {
            Page.UnassignControls();
            Reference.SetStripe(nullptr);
        }
        TWindowRecorder Recorder;
        Recorder.Hook(Reference);
        Reference.ContinueIfNeeded();
        EXPECT_EQ(Page.Folytatás->GetChecked(), C.wantTicked);
        EXPECT_EQ(Recorder.Continued, C.wantContinued);
        EXPECT_EQ(Doc.Entries(), 3) << "ticking without asking makes no entry";
    }
}

// --- detached references and reused frames

TEST(TSectionReference, AReusedFrameShowsTheKeptEntryAndItsContinuation)
{
    struct Case
    {
        const char *name;
        bool hasNext;
    };
    for (const Case &C : {Case{"a continuation page follows", true}, Case{"the last page of its rovat", false}}) {
        SCOPED_TRACE(C.name);
        TRovatDocument Doc(dtChange, 2);
        TSectionPage Frame;
        TSectionReference First(nullptr);
        TSectionReference Second(nullptr);
        // The restored tick follows this link and not the document. Entry 0 has a successor in
        // both cases, since the document has two entries, yet the box is expected to be ticked
        // only when the next section is set.
        if (C.hasNext)
            First.SetNextSection(&Second);

        // Bound to the first entry, backed up and given back to the pool.
        First.SetStripe(&Frame);
        Bind(Frame, Doc.Entry(0));
        First.BackupStripe();
        Frame.UnassignControls();
        First.SetStripe(nullptr);
        EXPECT_EQ(First.GetAlrovat(), Doc.Entry(0)) << "kept while detached";
        // The rovat itself is kept beside the entry. The cast turns it into the interface pointer
        // that the getter returns, so like is compared with like.
        EXPECT_EQ(First.GetSectionNodeHandler(), static_cast<IvkXMLHandlerComponent *>(Doc.Rovat));

        // The same frame lent to another page, then back to the first one.
        Second.SetStripe(&Frame);
        Bind(Frame, Doc.Entry(1));
        Second.BackupStripe();
        Frame.UnassignControls();
        Second.SetStripe(nullptr);

        TWindowRecorder Recorder;
        Recorder.Hook(First);
        Bind(Frame, Doc.Entry(0));
        // This time the frame is bound before it is attached, the reverse of the first loan.
        // RestoreStripe comes last, as it needs both the attached frame and the values kept by
        // BackupStripe.
        First.SetStripe(&Frame);
        First.RestoreStripe();
        EXPECT_EQ(Frame.GetAlrovat(), Doc.Entry(0));
        EXPECT_EQ(Frame.Folytatás->GetChecked(), C.hasNext);
        EXPECT_EQ(Recorder.Continued, 0) << "ticking a reused frame fires nothing";
        EXPECT_EQ(Doc.Entries(), 2);
        // The frame now serves the first reference.
        Frame.Folytatás->SetCheckedNQ(false);
        Frame.Folytatás->SetChecked(true);
        EXPECT_EQ(Recorder.Continued, 1);
    }
}

TEST(TSectionReference, AKeptEntryThatIsRemovedIsForgotten)
{
    TRovatDocument Doc(dtChange, 2);
    TSectionPage Frame;
    TSectionReference Reference(nullptr);
    Reference.SetStripe(&Frame);
    Bind(Frame, Doc.Entry(1));
    Reference.BackupStripe();
    Frame.UnassignControls();
    Reference.SetStripe(nullptr);

    // Entry 0 is the argument, but the reference kept entry 1, which comes after it and is
    // dropped. The reference must hear of this, or it would be left with a pointer to a freed
    // entry.
    Doc.Rovat->Discontinue(Doc.Entry(0));
    EXPECT_EQ(Reference.GetAlrovat(), nullptr);
    EXPECT_EQ(Reference.GetNodeHandler(), nullptr);
    TWindowRecorder Recorder;
    Recorder.Hook(Reference);
    Reference.ContinueIfNeeded();
    EXPECT_EQ(Recorder.Continued, 0);
    // Lent again, the frame gets no entry from the reference.
    Reference.SetStripe(&Frame);
    // Nothing is kept any more, so restoring must leave the frame unbound instead of handing it a
    // stale entry.
    Reference.RestoreStripe();
    EXPECT_EQ(Frame.GetAlrovat(), nullptr);
}

TEST(TSectionReference, AFrameThatOutlivesItsReferenceNoLongerCallsIt)
{
    TRovatDocument Doc(dtChange, 1);
    TSectionPage Frame;
    {
        TSectionReference Reference(nullptr);
        Reference.SetStripe(&Frame);
        Bind(Frame, Doc.Entry(0));
    }
    // An event left behind would point into the destroyed reference, and the tick below would call
    // it. Entry 0 is the sole entry, so a continuation that still worked would also raise the
    // count from 1 to 2.
    EXPECT_FALSE(Frame.GetOnContinueClicked());
    Frame.Folytatás->SetChecked(true);
    EXPECT_EQ(Doc.Entries(), 1);
}

// --- the numbered page

TEST(TvkBSection, TheSerialNumberControlFollowsTheRequestKindOfTheFirstBinding)
{
    struct Case
    {
        const char *name;
        TDocumentType type;
        bool wantLabel, wantEdit;
    };
    const Case cases[] = {
        {"registration: a read-only label", dtRegistration, true, false},
        {"change request: an editable number", dtChange, false, true},
        {"no request kind: both stay", dtNone, true, true},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        TRovatDocument Doc(C.type, 2);
        TSectionPage Page;
        // The first binding decides which of the two number controls goes; its pointer is null
        // from then on. The second entry is used, so the number to be shown is 2.
        Bind(Page, Doc.Entry(1));
        EXPECT_EQ(Page.vkXMLLabel1 != nullptr, C.wantLabel);
        EXPECT_EQ(Page.vkNumEdit1 != nullptr, C.wantEdit);
        EXPECT_EQ(Page.GetSorszám(), static_cast<IvkXMLHandlerComponent *>(Doc.Entry(1)->Sorszám));
        EXPECT_EQ(Page.GetTörölve(), static_cast<IvkXMLHandlerComponent *>(Doc.Entry(1)->Törölve));
        EXPECT_EQ(Page.GetSectionNodeHandler(), static_cast<IvkXMLHandlerComponent *>(Doc.Rovat));
        if (C.type == dtRegistration) {
            EXPECT_EQ(Page.vkXMLLabel1->GetCaption(), u"2"_s) << "the constant number of the second entry";
        }
        if (C.type == dtChange) {
            // Text set in the edit must reach the bound XML node at once, with no separate step to
            // store it.
            Page.vkNumEdit1->SetText(u"7"_s);
            EXPECT_EQ(Doc.Entry(1)->Sorszám->GetXMLNode().text(), u"7"_s);
        }
        // Bound again, to another entry: the controls stay as they were made.
        Page.UnassignControls();
        Bind(Page, Doc.Entry(0));
        EXPECT_EQ(Page.vkXMLLabel1 != nullptr, C.wantLabel);
        EXPECT_EQ(Page.vkNumEdit1 != nullptr, C.wantEdit);
    }
}

TEST(TvkBSection, UnbindingLetsGoOfTheEntry)
{
    for (TDocumentType Type : {dtRegistration, dtChange}) {
        SCOPED_TRACE(Type == dtChange ? "change request" : "registration");
        TRovatDocument Doc(Type, 2);
        TSectionPage Page;
        Bind(Page, Doc.Entry(0));
        Page.Folytatás->SetCheckedNQ(true);
        // Called for its effect, with the result thrown away: working out the state is what sends
        // it to the bound icon.
        Doc.Entry(0)->GetState();
        EXPECT_NE(Page.vkStatusThumbnail1->GetVKState(), vksIrrelevant) << "the icon shows the entry's state";

        Page.UnassignControls();
        // The link has two ends. The entry must drop its input control just as the page drops its
        // entry, or the entry would go on addressing a control that no longer shows it.
        EXPECT_EQ(Doc.Entry(0)->Sorszám->GetXMLInputControl(), nullptr);
        EXPECT_FALSE(Page.Folytatás->GetChecked());
        EXPECT_EQ(Page.GetAlrovat(), nullptr);
        EXPECT_EQ(Page.GetSectionNodeHandler(), nullptr);
        EXPECT_EQ(Page.GetNodeHandler(), nullptr);
        EXPECT_FALSE(Page.GetOnContinueClicked());
        EXPECT_EQ(Page.vkStatusThumbnail1->GetVKState(), vksIrrelevant);
        // The entry's later states reach the icon no more.
        Doc.Entry(0)->Sorszám->SetXMLNodeText(QString());
        Doc.Entry(0)->ChildNodeChanged();
        Doc.Entry(0)->GetState();
        EXPECT_EQ(Page.vkStatusThumbnail1->GetVKState(), vksIrrelevant);
    }
}

TEST(TvkBSection, BoundPageAndEntriesGoInEitherOrder)
{
    for (bool PageFirst : {true, false}) {
        SCOPED_TRACE(PageFirst ? "page first" : "document first");
        auto Doc = std::make_unique<TRovatDocument>(dtChange, 2);
        auto Page = std::make_unique<TSectionPage>();
        // The reference stays attached in both branches, so it sees the page or the document freed
        // under it and has to survive either.
        TSectionReference Reference(nullptr);
        Reference.SetStripe(Page.get());
        Bind(*Page, Doc->Entry(1));
        Reference.BackupStripe();
        if (PageFirst) {
            // Fetched while the page still exists, to be asked afterwards whether it has let go of
            // the freed page's control.
            IvkXMLHandlerComponent *Sorszám = Doc->Entry(1)->Sorszám;
            Page.reset();
            EXPECT_EQ(Sorszám->GetXMLInputControl(), nullptr);
            // Works out the state with no page left, which must not reach the icon that was freed
            // with it.
            Doc->Entry(1)->GetState();
            Doc.reset();
        } else {
            Doc.reset();
            EXPECT_EQ(Page->GetAlrovat(), nullptr);
            EXPECT_EQ(Page->GetSorszám(), nullptr);
            EXPECT_EQ(Page->GetSectionNodeHandler(), nullptr);
            EXPECT_EQ(Reference.GetAlrovat(), nullptr);
            // Unbinding comes after the handlers have gone, so it has to work from pointers that
            // are already cleared.
            Page->UnassignControls();
            Page.reset();
        }
    }
}

TEST_F(SectionTest, TheStateIconStaysInViewOfATallPage)
{
    struct Case
    {
        const char *name;
        int top, height;
        TvkState state;
        int wantIconTop;
    };
    // The icon is designed 8 pixels below the page's top; the frame's line is 1 wide.
    const Case cases[] = {
        {"page in view: designed place", 10, 1000, vksWarning, 8},
        {"top 300 above the paper: top of the view", -300, 1000, vksWarning, 301},
        {"bottom near: stops at the frame's lower edge", -990, 1000, vksError, 1000 - 1 - 32},
        {"an irrelevant entry's empty icon stays", -300, 1000, vksIrrelevant, 8},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        auto *Page = new TSectionPage(&Window);
        Page->show();
        // The state is set before the page is moved, so the icon's final place comes from the
        // move. The next test takes the other order.
        Page->vkStatusThumbnail1->SetVKStateAndHint(C.state, QString());
        Page->setGeometry(0, C.top, TvkBSection::CPageWidth, C.height);
        // The icon's y counts from the page's top. A page at -300 has the paper's upper edge at
        // its row 300, and the frame's line makes that 301. At -990 the same sum gives 991, but
        // the limit 1000 - 1 - 32 = 967 holds the icon back.
        EXPECT_EQ(Page->vkStatusThumbnail1->y(), C.wantIconTop);
        delete Page;
    }
}

// The icon finds its place when the state comes or goes, not only when the
// page moves: a frame back from the pool shows an entry's state that arrives
// after the page was placed, and an icon that floated down a scrolled page
// goes back to its place when its state goes.
TEST_F(SectionTest, TheStateIconFindsItsPlaceWhenItsStateComesOrGoes)
{
    struct Case
    {
        const char *name;
        TvkState before, after;
        int top, wantIconTop;
    };
    const Case cases[] = {
        {"a state arrives while the page's top is 300 above the paper", vksIrrelevant, vksError, -300, 301},
        {"a state arrives for a page in view", vksIrrelevant, vksWarning, 10, 8},
        {"the state goes while the icon floats", vksError, vksIrrelevant, -300, 8},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        auto *Page = new TSectionPage(&Window);
        Page->show();
        // Floated to the bottom of a page scrolled far above, as a frame
        // given back to the pool keeps it.
        Page->vkStatusThumbnail1->SetVKStateAndHint(vksError, QString());
        Page->setGeometry(0, -990, TvkBSection::CPageWidth, 1000);
        // An ASSERT, because the case says nothing unless the icon really starts out floated, at
        // 967.
        ASSERT_EQ(Page->vkStatusThumbnail1->y(), 1000 - 1 - 32);
        Page->vkStatusThumbnail1->SetVKStateAndHint(C.before, QString());
        Page->setGeometry(0, C.top, TvkBSection::CPageWidth, 1000);
        // No move follows, so the state change alone has to place the icon. In the first case it
        // goes from 967 to 8 when the state is cleared, stays at 8 through the move to -300, and
        // jumps to 301 here.
        Page->vkStatusThumbnail1->SetVKStateAndHint(C.after, QString());
        EXPECT_EQ(Page->vkStatusThumbnail1->y(), C.wantIconTop);
        delete Page;
    }
}

TEST(TvkSection, AlignPageIsTheOutermostPagesBusiness)
{
    struct TCounter
    {
        int Hits = 0;
        void Hit(vk::Object *) { ++Hits; }
    };
    TvkSection Outer;
    auto *Inner = new TvkSection(&Outer);
    TCounter OuterAligned, InnerAligned;
    Outer.SetOnStripeAlignment(TNotifyEvent(&OuterAligned, &TCounter::Hit));
    Inner->SetOnStripeAlignment(TNotifyEvent(&InnerAligned, &TCounter::Hit));
    // The call is made on the nested page, but it is the outer page's event that fires.
    Inner->AlignPage();
    EXPECT_EQ(OuterAligned.Hits, 1);
    EXPECT_EQ(InnerAligned.Hits, 0);
}

// A page laid out only for the printer is never shown, so its children hear
// of no resize: its frame still goes round the whole page on paper.
TEST(TvkBSection, AFrameResizedUnseenPrintsRoundTheWholePage)
{
    QWidget Holder; // never shown, as the printer's pages are
    auto *Page = new TSectionPage(&Holder);
    Page->resize(TvkBSection::CPageWidth, 400);
    // The page is drawn at 10, 10, which leaves 10 columns free on either side and 30 rows below
    // its last row, 409.
    QImage Sheet(TvkBSection::CPageWidth + 20, 440, QImage::Format_RGB32);
    Sheet.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter Painter(&Sheet);
        Page->DoPrintTo(Painter, 10, 10);
    }
    // A column clear of every control: only the frame's edges cross it.
    const int X = 10 + TvkBSection::CPageWidth / 2;
    QList<int> Inked;
    for (int Y = 0; Y < Sheet.height(); ++Y)
        if (qGray(Sheet.pixel(X, Y)) < 128)
            Inked.append(Y);
    // first() and last() below need at least one element, so an empty list has to stop the test
    // here.
    ASSERT_FALSE(Inked.isEmpty());
    EXPECT_LE(Inked.first(), 12) << "the top edge";
    // The page covers rows 10 to 409. Ink is accepted in rows 10 to 12 and 407 to 409, so an edge
    // may be up to three rows thick.
    EXPECT_GE(Inked.last(), 10 + 400 - 3) << "the bottom edge is the page's";
    // Finds a bottom edge left at an earlier height, which would run across the middle of the
    // page.
    for (int Y : Inked)
        EXPECT_TRUE(Y <= 12 || Y >= 10 + 400 - 3) << "a line across the page at row " << Y;
}

// A page cut between sheets: each band drawn for a sheet shows the frame
// closed round it, the cut edges included.
TEST(TvkBSection, ABandOfAPagePrintsItsFrameClosedRoundIt)
{
    QWidget Holder;
    auto *Page = new TSectionPage(&Holder);
    Page->resize(TvkBSection::CPageWidth, 400);
    for (const auto &[From, Till] : {std::pair{0, 150}, std::pair{151, 300}, std::pair{301, 400}}) {
        SCOPED_TRACE(From);
        QImage Sheet(TvkBSection::CPageWidth + 20, 440, QImage::Format_RGB32);
        Sheet.fill(Qt::white);
        {
            QPainter Painter(&Sheet);
            Page->DrawFromTo(Painter, 10, 10, From, Till);
        }
        // Till is not part of the band: the three bands are 150, 149 and 99 rows high. Each is
        // drawn from row 10 of the sheet, whatever its From is.
        const int Height = Till - From;
        const auto Inked = [&Sheet](int X, int Y) { return qGray(Sheet.pixel(X, Y)) < 128; };
        const int X = 10 + TvkBSection::CPageWidth / 2;
        EXPECT_TRUE(Inked(X, 10)) << "the top edge";
        EXPECT_TRUE(Inked(X, 10 + Height - 1)) << "the bottom edge";
        for (int Y = 10; Y < 10 + Height; ++Y) {
            // ASSERT stops at the first gap, so a missing side edge gives one message and not one
            // for each row.
            ASSERT_TRUE(Inked(10, Y)) << "the left edge at row " << Y;
            ASSERT_TRUE(Inked(10 + TvkBSection::CPageWidth - 1, Y)) << "the right edge at row " << Y;
        }
        EXPECT_FALSE(Inked(X, 10 + Height + 2)) << "nothing below the band";
    }
}
