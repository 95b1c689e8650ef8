/*
 * Builds small requests with a model, a paper and pages, and checks that model entries and page
 * controls stay tied to each other through editing, continuation, deletion and reuse of frames. A
 * reference stands for a page permanently and keeps its entry, while the frame with the controls
 * is borrowed from a pool when the page comes into view and goes back when it is far away. Tests
 * therefore reach controls through the reference and must expect null for a page out of view. Most
 * tests run for both registration and change request, because a page adapts its controls to the
 * kind.
 */
#include "PageTestSupport.h"

#include "courtform/CourtFormTestSupport.h"
#include "support/ScriptedPresenter.h"

#include "framework/model/UsrMessages.h"
#include "framework/widgets/UStripePool.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Date.h"
#include "framework/widgets/Uvk4Edit.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4NumEdit.h"
#include "framework/widgets/Uvk4StatusThumbnail.h"
#include "framework/widgets/Uvk4XMLLabel.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace courtformtest;
using namespace pagetest;
using namespace Qt::StringLiterals;

namespace {

// Any kind other than dtRegistration is called a change request; the tests here pass just these
// two.
const char *KindName(TDocumentType Type)
{
    return Type == dtRegistration ? "registration" : "change request";
}

// Sends a real mouse click to the middle of the box column, so the control's own click handling
// runs, which setting the state from code might bypass.
void Click(TvkCheckBox *Box)
{
    QTest::mouseClick(Box, Qt::LeftButton, Qt::NoModifier, Box->BoxColumnRect().center());
}

// The elements of a rovat with Count empty entries, as a loaded file has them.
QString RovatXml(const QString &Name, int Count)
{
    // A Count of 2 with the name X gives <X><Alrovat/><Alrovat/></X>; a Count of 0 gives the outer
    // element with nothing in it.
    QString Xml = u"<%1>"_s.arg(Name);
    for (int I = 0; I < Count; ++I)
        Xml += u"<Alrovat/>"_s;
    return Xml + u"</%1>"_s.arg(Name);
}

// A request of one kind with a representatives rovat (13) of Representatives
// entries followed by a company-name rovat (2), each rovat laid on a paper
// with its pages.
class TRequest
{
public:
    // BeforePages fills the model before the pages are laid out.
    TRequest(TDocumentType Type, int Representatives, QSize PaperSize = QSize(800, 600),
             const std::function<void(TRequest &)> &BeforePages = {})
        : Doc(std::make_unique<TTestDocument>(Type, Representatives > 1 ? RovatXml(u"KépviseletreJogosultak"_s,
                                                                                        Representatives)
                                                                             : QString()))
    {
        Representatives13 = Doc->Build<TRovat>(u"KépviseletreJogosultak"_s, AlrovatClassOf<TAlrovat_13>, u"13"_s,
                                                u"Képviseletre jogosultak"_s);
        Name2 = Doc->Build<TRovat>(u"Cégnév"_s, AlrovatClassOf<TAlrovat_02>, u"2"_s, u"Cégnév"_s);
        // At this point both rovats exist, but window, paper and pages do not. The callback may
        // use Representative() and Name(), but not References(), Reference() or Frame(), which
        // need the paper.
        if (BeforePages)
            BeforePages(*this);
        Window = std::make_unique<QWidget>();
        // Leaves 20 pixels more than the paper each way: a paper of 800 by 600 sits in a window of
        // 820 by 620.
        Window->resize(PaperSize + QSize(20, 20));
        // The window is the parent and deletes the paper, so this plain pointer must not be used
        // after Window.reset().
        Paper = new TvkPaper(Window.get());
        Paper->setGeometry(QRect(QPoint(0, 0), PaperSize));
        Window->show();
        QApplication::setActiveWindow(Window.get());
        Sequence = std::make_unique<TPageSequence>(Paper);
        // Both rovats are appended between DisableUpdate and EnableUpdate, and the paper size is
        // adjusted last, when all pages are in the list.
        Paper->DisableUpdate();
        // The order fixes the indexes used by the tests: representatives' pages start at reference
        // 0 and the name page is the last one.
        RepresentativesPage = Sequence->AppendRovatPages(StripeClassOf<TExampleRepresentativePage>(), Representatives13);
        NamePage = Sequence->AppendRovatPages(StripeClassOf<TExampleNamePage>(), Name2);
        Paper->EnableUpdate();
        Paper->AutoAdjustPaperSize();
    }

    TAlrovat_13 *Representative(int Index) const
    {
        // value() gives null for an index past the end, and the cast passes null on, so a missing
        // entry shows as null instead of stopping the program.
        return dynamic_cast<TAlrovat_13 *>(Representatives13->GetAlrovatok().value(Index));
    }
    TAlrovat_02 *Name() const { return dynamic_cast<TAlrovat_02 *>(Name2->GetAlrovatok().value(0)); }
    int References() const { return Paper->GetStripeReferenceList().Count(); }
    TSectionReference *Reference(int Index) const
    {
        return dynamic_cast<TSectionReference *>(Paper->GetStripeReferenceList().Items(Index));
    }
    // The frame of a reference in view.
    template <class T>
    T *Frame(TSectionReference *Reference) const
    {
        // Null has three causes: no reference, a page that holds no frame at the moment, or a
        // frame of another class.
        return Reference ? dynamic_cast<T *>(Reference->GetStripe()) : nullptr;
    }

    // Members are destroyed in reverse order: first the sequence, then the window with its paper,
    // and the document last. Frames still bound to entries are thus gone before the entries are.
    // Keep this order when adding members.
    std::unique_ptr<TTestDocument> Doc;
    TRovat *Representatives13 = nullptr;
    TRovat *Name2 = nullptr;
    std::unique_ptr<QWidget> Window;
    TvkPaper *Paper = nullptr;
    std::unique_ptr<TPageSequence> Sequence;
    TSectionReference *RepresentativesPage = nullptr;
    TSectionReference *NamePage = nullptr;
};

// The first row below the control, so Bottom(X) + 6 leaves six free rows under X.
int Bottom(const QWidget *Control)
{
    return Control->y() + Control->height();
}

// Every handler a representatives page binds, with the control it binds.
QList<std::pair<IvkXMLHandlerComponent *, IvkXMLInputControl *>> RepresentativeBindings(
    TAlrovat_13 *Entry, const TExampleRepresentativePage &Page, bool Change)
{
    // Five pairs hold for both kinds; a change adds three and a registration one, giving 8 or 6.
    // Call it after the page has adapted, because the controls of the other kind are null and
    // those of its own kind are final by then.
    QList<std::pair<IvkXMLHandlerComponent *, IvkXMLInputControl *>> Result{
        {Entry->MeghatározóAláíró, Page.vkMeghatározóAláíró},
        {Entry->MásikAláíróNeve, Page.vkEditMásikAláíró},
        {Entry->TermészetesSzemély->Személymutató->AdóazonosítóJel, Page.vkEditAdóazonosító},
        {Entry->Jogviszony->Kezdete, Page.vkDateKezdete},
        {Entry->Jogviszony->Vége, Page.vkDateVége},
    };
    if (Change) {
        Result.append({Entry->VáltozásIdőpontja, Page.ChangeOnly.ChangeDate.data()});
        Result.append({Entry->Törölve, Page.ChangeOnly.Törölve.data()});
        Result.append({Entry->Sorszám, Page.vkNumEdit1.data()});
    } else {
        // The same serial-number handler as in the change branch, tied to the read-only label
        // instead of the number editor.
        Result.append({Entry->Sorszám, Page.vkXMLLabel1.data()});
    }
    return Result;
}

// Leaves the entry with one error, the missing tax identifier, which the test of "Törölve:" takes
// as its starting state.
void FillRepresentative(TAlrovat_13 *Entry)
{
    Entry->Sorszám->SetXMLNodeText(u"1"_s);
    Entry->KépviseletMódja->SetXMLNodeText(u"önálló"_s);
    Entry->Tisztség->VezetőTisztségviselő->SetXMLNodeText(u"ügyvezető"_s);
    FillPerson(Entry->TermészetesSzemély->Személymutató);
    Entry->TermészetesSzemély->Személymutató->SzületésiIdő->SetXMLNodeText(u"1980-05-17"_s);
}

} // namespace

// --- binding

TEST(PagePattern, ThePagesShowAndEditTheirEntries)
{
    for (TDocumentType Type : {dtRegistration, dtChange}) {
        SCOPED_TRACE(KindName(Type));
        // The texts are set before the pages exist, so the checks below prove that binding brings
        // existing data into the controls. The inner R is the request under construction.
        TRequest R(Type, 1, QSize(800, 600), [](TRequest &R) {
            R.Name()->Név->SetXMLNodeText(u"Példa Kft."_s);
            R.Representative(0)->MásikAláíróNeve->SetXMLNodeText(u"Kiss Péter"_s);
        });

        auto *Name = R.Frame<TExampleNamePage>(R.NamePage);
        auto *Representatives = R.Frame<TExampleRepresentativePage>(R.RepresentativesPage);
        ASSERT_NE(Name, nullptr);
        ASSERT_NE(Representatives, nullptr);
        EXPECT_EQ(Name->GetAlrovat(), R.Name());
        EXPECT_EQ(Name->GetSectionNodeHandler(), static_cast<IvkXMLHandlerComponent *>(R.Name2));
        EXPECT_EQ(Representatives->GetAlrovat13(), R.Representative(0));

        EXPECT_EQ(Name->vkMemoNév->GetText(), u"Példa Kft."_s);
        // The opposite direction: text set in the control must be in the XML node at once, with no
        // further step to store it.
        Name->vkEditKormányhatározat->SetText(u"1234/2024"_s);
        EXPECT_EQ(R.Name()->KormányhatározatSzáma->GetXMLNode().text(), u"1234/2024"_s);

        EXPECT_EQ(Representatives->vkEditMásikAláíró->GetText(), u"Kiss Péter"_s);
        // A tick in this box is stored as the word "igen", not as "true", which "Törölve:" uses.
        Click(Representatives->vkMeghatározóAláíró);
        EXPECT_EQ(R.Representative(0)->MeghatározóAláíró->GetXMLNode().text(), u"igen"_s);
        for (const auto &[Handler, Control] : RepresentativeBindings(R.Representative(0), *Representatives,
                                                                     Type == dtChange))
            EXPECT_EQ(Handler->GetXMLInputControl(), Control);
    }
}

TEST(PagePattern, PagesAdaptToTheRequestKind)
{
    // The layouts as made, before any adaptation.
    const TExampleNamePage NameLayout;
    // These two pages are never bound to an entry, so they keep their design sizes and serve as
    // the measure for the adapted ones.
    const TExampleRepresentativePage RepresentativeLayout;
    const int RepresentativeRowTop = RepresentativeLayout.ChangeOnly.RowTop();
    ASSERT_GT(RepresentativeRowTop, 0);

    for (TDocumentType Type : {dtRegistration, dtChange}) {
        SCOPED_TRACE(KindName(Type));
        const bool Change = Type == dtChange;
        TRequest R(Type, 1);
        auto *Name = R.Frame<TExampleNamePage>(R.NamePage);
        auto *Representatives = R.Frame<TExampleRepresentativePage>(R.RepresentativesPage);
        ASSERT_NE(Name, nullptr);
        ASSERT_NE(Representatives, nullptr);

        // The serial number: a read-only label in a registration, an editable number in a change.
        for (TvkBSection *Page : {static_cast<TvkBSection *>(Name), static_cast<TvkBSection *>(Representatives)}) {
            EXPECT_EQ(Page->vkXMLLabel1 != nullptr, !Change);
            EXPECT_EQ(Page->vkNumEdit1 != nullptr, Change);
        }

        // Company name: a rovat of one entry in a registration.
        EXPECT_EQ(Name->ChangeOnly.ChangeDate != nullptr, Change);
        EXPECT_EQ(Name->ChangeOnly.ChangeDateLabel != nullptr, Change);
        EXPECT_EQ(Name->ChangeOnly.Törölve != nullptr, Change);
        EXPECT_EQ(Name->Folytatás != nullptr, Change);
        EXPECT_EQ(Name->GetContinueCheckbox(), Change ? Name->Folytatás.data() : nullptr);
        // In a registration the page ends six rows below its last remaining field: a field ending
        // at 180 gives a height of 186. A change keeps the design height.
        EXPECT_EQ(Name->height(), Change ? NameLayout.height() : Bottom(Name->vkEditKormányhatározat) + 6);
        // The first page starts at 0, so the second one must start at the first one's height. A
        // stack built with the design heights would leave a gap in a registration.
        EXPECT_EQ(R.NamePage->GetPosition().y(), R.RepresentativesPage->GetSize().height())
            << "the pages stack at their adapted heights";

        // Representatives: "Folytatás:" stays, in the change-date row's place in a registration.
        EXPECT_EQ(Representatives->ChangeOnly.ChangeDate != nullptr, Change);
        EXPECT_EQ(Representatives->ChangeOnly.Törölve != nullptr, Change);
        ASSERT_NE(Representatives->Folytatás, nullptr);
        EXPECT_EQ(Representatives->GetContinueCheckbox(), Representatives->Folytatás.data());
        if (Change) {
            EXPECT_EQ(Representatives->height(), RepresentativeLayout.height());
            EXPECT_EQ(R.Representative(0)->VáltozásIdőpontja->GetXMLInputControl(),
                      static_cast<IvkXMLInputControl *>(Representatives->ChangeOnly.ChangeDate.data()));
            EXPECT_EQ(R.Name()->Törölve->GetXMLInputControl(),
                      static_cast<IvkXMLInputControl *>(Name->ChangeOnly.Törölve.data()));
        } else {
            // The box moves up to where the change-date row was, and the page ends right at its
            // bottom edge, without the six rows of the name page.
            EXPECT_EQ(Representatives->Folytatás->y(), RepresentativeRowTop);
            EXPECT_EQ(Representatives->height(), Bottom(Representatives->Folytatás));
            // The entry still has its change-date handler in a registration, but no control is
            // tied to it.
            EXPECT_EQ(R.Representative(0)->VáltozásIdőpontja->GetXMLInputControl(), nullptr);
        }
    }
}

// --- continuation

TEST(PagePattern, FolytatásContinuesTheRovatAndUntickingDiscontinuesIt)
{
    // One way through ticking and unticking; wantEntries is the number of entries left after the
    // answer.
    struct Case
    {
        const char *name;
        TDocumentType type;
        vk::MessageButton answer;
        int wantEntries;
    };
    const Case cases[] = {
        {"registration, confirmed", dtRegistration, vk::Yes, 1},
        {"change request, confirmed", dtChange, vk::Yes, 1},
        {"change request, refused", dtChange, vk::No, 2},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        TRequest R(C.type, 1);
        // Noted while the rovat has one page, for comparing how far the name page moves down and
        // whether it comes back.
        const int NameTop = R.NamePage->GetPosition().y();
        auto *First = R.Frame<TExampleRepresentativePage>(R.RepresentativesPage);
        ASSERT_NE(First, nullptr);

        // The tick adds an entry and its page: entries go from 1 to 2, and references from 2 to 3
        // with the name page.
        Click(First->Folytatás);
        ASSERT_EQ(R.Representatives13->GetAlrovatok().size(), 2);
        ASSERT_EQ(R.References(), 3);
        TSectionReference *Next = R.Reference(1);
        EXPECT_EQ(R.RepresentativesPage->GetNextSection(), Next) << "the new page follows right after";
        EXPECT_EQ(Next->GetAlrovat(), R.Representative(1));
        // If the name page began at 400 and the new page is 400 high, it must now begin at 800.
        EXPECT_EQ(R.NamePage->GetPosition().y(), NameTop + Next->GetSize().height()) << "the pages below move down";
        // In a registration the new entry gets its serial number without input; for a change
        // request nothing is checked here.
        if (C.type == dtRegistration) {
            EXPECT_EQ(R.Representative(1)->Sorszám->GetXMLNode().text(), u"2"_s);
        }

        vktest::ScriptedPresenter Presenter;
        // Set up before the click, because the question is asked while the click is being handled.
        Presenter.expect(QString::fromUtf16(SAskDiscontinueRovat), C.answer);
        Click(First->Folytatás);
        EXPECT_EQ(R.Representatives13->GetAlrovatok().size(), C.wantEntries);
        // The name page is the one extra reference: 1 entry gives 2 references, 2 entries give 3.
        EXPECT_EQ(R.References(), C.wantEntries + 1);
        // After a refusal the box must be ticked again although the click cleared it, since the
        // second page still exists.
        EXPECT_EQ(First->Folytatás->GetChecked(), C.wantEntries == 2);
        EXPECT_EQ(R.RepresentativesPage->GetNextSection() != nullptr, C.wantEntries == 2);
        // Compares two truth values: the name page is back at its old place exactly when the
        // second entry is gone.
        EXPECT_EQ(R.NamePage->GetPosition().y() == NameTop, C.wantEntries == 1);
    }
}

TEST(PagePattern, ALoadedRovatShowsAPagePerEntryInARow)
{
    for (TDocumentType Type : {dtRegistration, dtChange}) {
        SCOPED_TRACE(KindName(Type));
        // The paper is 3000 high so that all three pages are in view together; otherwise Frame()
        // could return null for the lower ones.
        TRequest R(Type, 3, QSize(800, 3000));
        ASSERT_EQ(R.References(), 4);
        for (int I = 0; I < 3; ++I) {
            SCOPED_TRACE(I);
            TSectionReference *Page = R.Reference(I);
            EXPECT_EQ(Page->GetAlrovat(), R.Representative(I));
            EXPECT_EQ(Page->GetNextSection(), I < 2 ? R.Reference(I + 1) : nullptr);
            auto *Frame = R.Frame<TExampleRepresentativePage>(Page);
            ASSERT_NE(Frame, nullptr) << "the whole rovat is in view";
            // The box says whether a page follows, so it is ticked on pages 0 and 1 and clear on
            // page 2.
            EXPECT_EQ(Frame->Folytatás->GetChecked(), I < 2);
        }
        // Binding ticks the box from code. If that ran the same path as a user's click, every
        // shown page would add an entry.
        EXPECT_EQ(R.Representatives13->GetAlrovatok().size(), 3) << "showing adds no entry";
    }
}

// --- "Törölve:"

TEST(PagePattern, TickingTörölveRedecidesTheRequirementsOfTheEntrysPersons)
{
    TRequest R(dtChange, 1);
    TAlrovat_13 *Entry = R.Representative(0);
    FillRepresentative(Entry);
    auto *Page = R.Frame<TExampleRepresentativePage>(R.RepresentativesPage);
    ASSERT_NE(Page, nullptr);
    ASSERT_NE(Page->ChangeOnly.Törölve, nullptr);
    EXPECT_EQ(StateOf(Entry), Error(SAdóazonosítóJelKötelező));

    // One click on "Törölve:", with the stored text and the state expected after it. The steps
    // build on each other and must stay in this order.
    struct Step
    {
        const char *name;
        QString wantTörölve;
        TStateHint want;
    };
    const Step steps[] = {
        {"ticked: a missing tax identifier only warns", u"true"_s, Warning(SAdóazonosítóHiányábanElutasíthatják)},
        {"unticked: it is required again", u"false"_s, Error(SAdóazonosítóJelKötelező)},
    };
    // The starting count is read from the page, and each step raises it by one, so a click that
    // sends no message or two of them fails.
    int Messages = Page->DeletedMessages;
    for (const Step &S : steps) {
        SCOPED_TRACE(S.name);
        Click(Page->ChangeOnly.Törölve);
        // Delivers the events posted to the page now; without this the count and the state could
        // be read before the page has reacted to the click.
        QCoreApplication::sendPostedEvents(Page);
        EXPECT_EQ(Entry->Törölve->GetXMLNode().text(), S.wantTörölve);
        EXPECT_EQ(Page->DeletedMessages, ++Messages);
        EXPECT_EQ(StateOf(Entry), S.want) << "no other edit is needed";
    }
}

// --- pooling

TEST(PagePattern, APooledFrameServesOnlyTheEntryItIsBoundTo)
{
    for (TDocumentType Type : {dtRegistration, dtChange}) {
        SCOPED_TRACE(KindName(Type));
        // Two empty entries and no paper: the test itself plays the paper's part of borrowing,
        // binding and returning the frame.
        TTestDocument Doc(Type, RovatXml(u"KépviseletreJogosultak"_s, 2));
        auto *Rovat = Doc.Build<TRovat>(u"KépviseletreJogosultak"_s, AlrovatClassOf<TAlrovat_13>, u"13"_s,
                                        u"Képviseletre jogosultak"_s);
        auto *First = dynamic_cast<TAlrovat_13 *>(Rovat->GetAlrovatok().value(0));
        auto *Second = dynamic_cast<TAlrovat_13 *>(Rovat->GetAlrovatok().value(1));
        TStripePool Pool;
        const TvkStripeClass Class = StripeClassOf<TExampleRepresentativePage>();
        auto *Page = dynamic_cast<TExampleRepresentativePage *>(Pool.GetStripe(Class));
        ASSERT_NE(Page, nullptr);
        // The entry must be set before AssignControls, which ties the controls to that entry's
        // handlers.
        Page->SetNodeHandler(First);
        Page->AssignControls();
        const int Height = Page->height();
        // Unbinding comes before the return, so that no handler of the first entry still points at
        // a control of a pooled frame.
        Page->UnassignControls();
        Pool.ReturnStripe(Page);
        for (const auto &[Handler, Control] : RepresentativeBindings(First, *Page, Type == dtChange))
            EXPECT_EQ(Handler->GetXMLInputControl(), nullptr) << "unbound in the pool";

        ASSERT_EQ(Pool.GetStripe(Class), Page) << "the same frame again";
        Page->SetNodeHandler(Second);
        Page->AssignControls();
        // Adapting takes controls out and moves others up. A second pass over the same frame would
        // shrink it again, so the height must stay what the first binding made it.
        EXPECT_EQ(Page->height(), Height) << "adapted once, never again";
        for (const auto &[Handler, Control] : RepresentativeBindings(Second, *Page, Type == dtChange))
            EXPECT_EQ(Handler->GetXMLInputControl(), Control);
        for (const auto &[Handler, Control] : RepresentativeBindings(First, *Page, Type == dtChange))
            EXPECT_EQ(Handler->GetXMLInputControl(), nullptr) << "the first entry stays alone";
        // An edit after the rebinding shows where the controls write: the second entry gets the
        // text and the first stays empty.
        Page->vkEditMásikAláíró->SetText(u"Nagy Anna"_s);
        EXPECT_EQ(Second->MásikAláíróNeve->GetXMLNode().text(), u"Nagy Anna"_s);
        EXPECT_EQ(First->MásikAláíróNeve->GetXMLNode().text(), QString());
        if (Type == dtRegistration) {
            // The loaded entries hold no serial number, so the "2" comes from the entry's place in
            // the rovat.
            EXPECT_EQ(Page->vkXMLLabel1->GetCaption(), u"2"_s);
        }
    }
}

TEST(PagePattern, FramesGoBackToThePoolUnboundAndEverythingFreesInAnyOrder)
{
    // An order of tearing down a request whose lowest pages are in view. Each function resets the
    // parts itself, and the destructor of TRequest deals with what is left.
    struct Case
    {
        const char *name;
        std::function<void(TRequest &)> free;
    };
    const Case cases[] = {
        {"paper first", [](TRequest &R) {
             // Deletes the paper and its frames while the entries still live; R.Paper is dangling
             // from here on.
             R.Window.reset();
             R.Doc.reset();
         }},
        {"document first", [](TRequest &R) {
             R.Doc.reset();
             // Scrolls after the document is gone, so the paper has to handle pages whose entries
             // no longer exist, both those leaving the view and those coming into it.
             R.Paper->VertScrollBy(-100000);
             R.Window.reset();
         }},
        {"entries dropped under bound frames", [](TRequest &R) {
             // Drops entries from the model while frames in view are bound to the last of them.
             // The scroll and Clear() then have to let go of those frames.
             R.Representatives13->Discontinue(R.Representative(0));
             R.Paper->VertScrollBy(-100000);
             R.Paper->Clear();
             R.Doc.reset();
             R.Window.reset();
         }},
    };
    for (const Case &C : cases) {
        SCOPED_TRACE(C.name);
        // Twelve entries on a paper 300 high make the rovat far longer than the view, so frames
        // must be returned and lent again. With the name page there are 13 references.
        TRequest R(dtChange, 12, QSize(800, 300));
        ASSERT_EQ(R.References(), 13);
        TAlrovat_13 *First = R.Representative(0);
        auto *FirstFrame = R.Frame<TExampleRepresentativePage>(R.Reference(0));
        ASSERT_NE(FirstFrame, nullptr);

        // The distance is far greater than the paper's length, so it stands for scrolling to the
        // end; the negative one below goes back to the top.
        R.Paper->VertScrollBy(100000);
        EXPECT_EQ(R.Reference(0)->GetStripe(), nullptr) << "far from the view the frame goes back to the pool";
        // The frame object still exists in the pool or on another page, so the old pointer may be
        // read, but it must have let go of the first entry.
        EXPECT_NE(FirstFrame->GetAlrovat13(), First) << "pooled, or lent to another page";
        for (const auto &[Handler, Control] : RepresentativeBindings(First, *FirstFrame, true))
            EXPECT_EQ(Handler->GetXMLInputControl(), nullptr);
        EXPECT_EQ(R.Reference(0)->GetAlrovat(), First) << "the page keeps its entry meanwhile";
        // The counter of frames made so far; if it grew during the way back, pages would be
        // getting new frames while returned ones lie unused.
        const int Made = TExampleRepresentativePage::Made;

        R.Paper->VertScrollBy(-100000);
        EXPECT_EQ(TExampleRepresentativePage::Made, Made) << "scrolling back reuses pooled frames";
        auto *Again = R.Frame<TExampleRepresentativePage>(R.Reference(0));
        ASSERT_NE(Again, nullptr);
        // The entry must be the same, but the frame need not be: any frame from the pool will do
        // once it is bound.
        EXPECT_EQ(Again->GetAlrovat13(), First);
        EXPECT_TRUE(Again->Folytatás->GetChecked()) << "a continuation page follows";

        // Goes to the end again, so that each order of freeing starts with the last pages bound
        // and the first one out of view.
        R.Paper->VertScrollBy(100000);
        // No expectation follows: the case passes if this call and the destruction of R at the end
        // of the round run through without a crash.
        C.free(R);
    }
}
