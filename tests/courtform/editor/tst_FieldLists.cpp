// Every drop-down list of the court form, driven through the window system:
// on the paper of both request kinds, in the pickers and in the client
// database dialogs. Each list is opened by a press, then closed by Esc, by a
// press outside and by a click on a row; after each the list's state, the
// field's text, the bound node, the document's modified flag and that the
// window or dialog is still open are checked.

#include "courtform/editor/ClientBase.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4Adatlap6.h"
#include "courtform/editor/Uvk4Address.h"
#include "courtform/editor/Uvk4AltPages1.h"
#include "courtform/editor/Uvk4AltPages2.h"
#include "courtform/editor/Uvk4CegfPages.h"
#include "courtform/editor/Uvk4ClientBaseForm.h"
#include "courtform/editor/Uvk4NaturalPersonBlock.h"
#include "courtform/editor/Uvk4OrganisationBlock.h"
#include "courtform/editor/Uvk4PartyPickers.h"
#include "courtform/editor/Uvk4RovatPage.h"
#include "support/FieldListDriver.h"
#include "support/ScriptedPresenter.h"

#include "courtform/model/Uvk4XMLElementTypes.h"
#include "courtform/model/Uvk4XMLPersons.h"

#include "framework/model/UTextUtils.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4EditWithList.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4MemoWithList.h"
#include "framework/widgets/Uvk4Paper.h"
#include "platform/AppPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace vktest;

namespace {

// A missing handler gives a marker text instead of a crash. The marker matches none of the literal
// codes the checks expect, so a lost binding shows up as a failed comparison that names the cause.
QString NodeText(IvkXMLHandlerComponent *Handler)
{
    return Handler ? TrimSpacesAndControls(Handler->GetXMLNode().peekText()) : u"<no node>"_s;
}

// The whole line must match, so callers pass "AT - Ausztria" and not the bare code "AT". A line
// that isn't offered gives -1, which is no valid row.
int RowOf(const TvkEditWithList *Edit, const QString &Line)
{
    return static_cast<int>(Edit->GetLines().indexOf(Line));
}

// The pages the paper shows now.
QList<TvkStripe *> PagesInView(TvkPaper &Paper)
{
    QList<TvkStripe *> Pages;
    const TStripeReferenceObjectList &Displayed = Paper.GetDisplayedStripeReferences();
    // A displayed reference may have no stripe, and a stripe may be hidden. Both are skipped, so
    // callers can use each returned pointer without a null check.
    for (int I = 0; I < Displayed.Count(); ++I)
        if (TvkStripe *Page = Displayed.Items(I)->GetStripe(); Page && Page->isVisible())
            Pages.append(Page);
    return Pages;
}

// Scrolls the paper from the top until Find gives a field, then brings that
// field whole into the view; nil when no page in reach gives one.
template <class T>
T *FieldInView(TvkVisualFirmDoc &Window, const std::function<T *(TvkStripe *)> &Find)
{
    TvkPaper &Paper = *Window.GetPaper();
    QScrollBar *Bar = Paper.verticalScrollBar();
    // Half a view a step makes neighbouring positions overlap, so a page is not jumped over. The
    // floor of 50 keeps the loop moving even when the viewport has almost no height. A viewport
    // 700 high steps by 350.
    const int Step = std::max(50, Paper.viewport()->height() / 2);
    // Position runs on unclamped while the bar gets the clamped value, so the very end of the
    // paper is searched too before giving up. With a maximum of 1000 and a step of 350 the bar
    // visits 0, 350, 700 and 1000, and the last Position, 1050, ends the loop. The maximum is read
    // afresh each round, since it may change as pages are laid out.
    for (int Position = 0;; Position += Step) {
        Bar->setValue(std::min(Position, Bar->maximum()));
        // Pending events are handled before the pages are listed, so the list reflects the new
        // scroll position and not the previous one.
        QApplication::processEvents();
        // The search returns at the first hit, so whatever Find stored in its captures during that
        // call still belongs to the field returned. The callers rely on this to get the page or
        // block around the field.
        for (TvkStripe *Page : PagesInView(Paper))
            if (T *Field = Find(Page)) {
                const int Top = Field->mapTo(Paper.viewport(), QPoint(0, 0)).y();
                // Moves the field's top to a third of the view's height, which leaves room below
                // it. With a viewport 600 high and the top at 500, the bar goes on by 300 and the
                // top lands at 200. Near either end of the paper the bar stops at its limit and
                // the field sits elsewhere in the view.
                Bar->setValue(Bar->value() + Top - Paper.viewport()->height() / 3);
                // The right edge counts here, because the arrow that opens a list may lie outside
                // a view that already shows the field's start. With the edge at 1250 in a view
                // 1180 wide, the paper moves by 90: the 70 that stick out and a margin of 20.
                const int Right = Field->mapTo(Paper.viewport(), QPoint(Field->width(), 0)).x();
                if (Right > Paper.viewport()->width())
                    Paper.horizontalScrollBar()->setValue(Paper.horizontalScrollBar()->value() + Right
                                                          - Paper.viewport()->width() + 20);
                // The field's position must be final before the caller presses on it, so the
                // scrolling is carried out here.
                QApplication::processEvents();
                return Field;
            }
        // Tested after the pages at this position were searched, so the last stretch of the paper
        // counts as well.
        if (Position >= Bar->maximum())
            return nullptr;
    }
}

// The attachment name's list of suggestions, opened by the arrow beside the name.
TFieldList NameListOf(TvkMellekletBase *Entry)
{
    TFieldList Result;
    // The functions below outlive this call, and the entry may be destroyed while the driver still
    // holds them. The guarded pointer turns to null then, and each function has an answer for that
    // case.
    const QPointer<TvkMellekletBase> Alive(Entry);
    Result.Field = Entry->btnDropDown;
    // The point is in the button's own coordinates, as the button is the field that gets the
    // press.
    Result.OpenAt = [Alive] { return Alive ? Alive->btnDropDown->rect().center() : QPoint(); };
    // The suggestions widget exists apart from being shown, so it is handed out only while the
    // list is open. A closed list gives null.
    Result.List = [Alive]() -> QAbstractItemView * {
        return Alive && Alive->IsListShown() ? Alive->lbSuggestions : nullptr;
    };
    Result.IsOpen = [Alive] { return Alive && Alive->IsListShown(); };
    // The text comes from the memo beside the button, not from the button that is pressed. A
    // destroyed entry gives a marker text, which a comparison with a real name then reports.
    Result.Text = [Alive] { return Alive ? Alive->vkMemo->GetText() : u"<the entry is gone>"_s; };
    return Result;
}

// The list a rovat page of class Page binds at Path, on the first such page in
// reach, brought into view; Node gives the bound node's text, looked up afresh.
template <class Page>
TvkEditWithList *PageListInView(TvkVisualFirmDoc &Window, const QString &Path, std::function<QString()> &Node)
{
    // Kept outside the search because the field alone doesn't tell its page, and the node is
    // reached through the page's handler. It is overwritten for each stripe tried, so it belongs
    // to the result only when a field was found.
    Page *Found = nullptr;
    TvkEditWithList *Field = FieldInView<TvkEditWithList>(Window, [&](TvkStripe *Stripe) -> TvkEditWithList * {
        Found = dynamic_cast<Page *>(Stripe);
        // A page without a node handler is passed over, as it is bound to nothing and the text of
        // its node could not be read. The search then goes on to the next page of the class.
        return Found && Found->GetNodeHandler() ? Found->template ControlOf<TvkEditWithList>(Path) : nullptr;
    });
    // Node is called long after this function has returned, so it holds a guarded pointer to the
    // page and its own copy of Path.
    const QPointer<TvkStripe> Alive(Found);
    Node = [Alive, Path] {
        return Alive ? NodeText(TvkRovatPage::HandlerAt(Alive->GetNodeHandler(), Path)) : u"<the page is gone>"_s;
    };
    return Field;
}

// The first block of class Block in reach whose country shows an arrow and
// takes input, brought into view.
template <class Block>
Block *BlockWithCountryInView(TvkVisualFirmDoc &Window)
{
    // The block is what the caller needs, so the country field returned by the search is dropped.
    // Found is set only when all the conditions hold, and it stays null when no page has such a
    // block.
    Block *Found = nullptr;
    FieldInView<TvkEditWithList>(Window, [&](TvkStripe *Stripe) -> TvkEditWithList * {
        // Stripes have no meta-object of their own: findChildren cannot tell them apart.
        QList<QWidget *> All = Stripe->findChildren<QWidget *>();
        // A stripe can itself be a block of the class sought, and findChildren lists only what
        // lies below it. Without this step such a stripe would be missed.
        All.prepend(Stripe);
        for (QWidget *Child : All)
            if (auto *Candidate = dynamic_cast<Block *>(Child); Candidate && Candidate->GetNodeHandler()
                && Candidate->vkOrszág && Candidate->vkOrszág->isVisible() && Candidate->vkOrszág->isEnabled()
                && Candidate->vkOrszág->GetButtonVisible() && !Candidate->vkOrszág->isReadOnly()) {
                Found = Candidate;
                return Candidate->vkOrszág;
            }
        return nullptr;
    });
    return Found;
}

// One parameter of the suite. The name becomes part of the test's name, so it must be unique in
// the suite and made of letters, digits or underscores, as GoogleTest demands.
struct TRequestKind
{
    const char *Name;
    // Chooses which empty document is opened, and whether the successor page is looked for, which
    // only the change request is expected to have.
    bool Change;
    // GoogleTest finds this function through the argument's type and prints the name in its
    // messages, where it would otherwise print the raw bytes of the struct.
    friend void PrintTo(const TRequestKind &Kind, std::ostream *Out) { *Out << Kind.Name; }
};

// TEST_P needs a fixture class that carries the parameter type. It keeps no state, so each test
// opens its own window.
class CourtFormFieldLists : public testing::TestWithParam<TRequestKind>
{
};

// An empty request of the company form, shown in its window and stored as
// the baseline of the modified check.
std::unique_ptr<TvkVisualFirmDoc> OpenShownPaper(int CompanyForm, bool Change)
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1200, 800);
    if (Change)
        Window->OpenEmptyChangeDocument(CompanyForm);
    else
        Window->OpenEmptyRegDocument(CompanyForm);
    Window->show();
    QApplication::setActiveWindow(Window.get());
    // Lets the window show and bind its pages first. Anything written while that happens then
    // belongs to the baseline stored below and doesn't count as a user's change.
    QApplication::processEvents();
    // A window without a document is returned all the same, and the tests assert on the document
    // before they use it.
    if (TvkDocument *Document = Window->GetvkDocument())
        Document->StoreCurrentXML();
    return Window;
}

// The functions hold a reference to the window, so the host must not outlive it. The document is
// asked for at each call, so the answer comes from the one the window has at that moment.
TListHost PaperHost(TvkVisualFirmDoc &Window)
{
    TListHost Host;
    Host.Modified = [&Window] { return Window.GetvkDocument()->IsDocumentModified(); };
    Host.Open = [&Window] { return Window.isVisible(); };
    return Host;
}

} // namespace

// The lists on the paper of a limited company's request: the foreign name's
// language, an address's country, the attachments' names and languages.
TEST_P(CourtFormFieldLists, ThePapersListsCloseAndChoose)
{
    // Declared before the window and therefore destroyed after it, so the presenter is still in
    // place while the window closes.
    vktest::ScriptedPresenter Messages;
    auto Window = OpenShownPaper(7, GetParam().Change);
    TvkDocument *Document = Window->GetvkDocument();
    ASSERT_NE(Document, nullptr);
    const TListHost Host = PaperHost(*Window);

    // The foreign name's language: "angol [en]" offered, "en" written.
    {
        // Set by the search below. A field that is not null proves that Page is not null either,
        // which is why the assertion must come before the page's handler is used.
        TvkAlt4 *Page = nullptr;
        TvkEditWithList *Language = FieldInView<TvkEditWithList>(*Window, [&](TvkStripe *Stripe) {
            Page = dynamic_cast<TvkAlt4 *>(Stripe);
            return Page && Page->GetNodeHandler() ? Page->edNyelv : nullptr;
        });
        ASSERT_NE(Language, nullptr) << "the request has a foreign-name page";
        IvkXMLHandlerComponent *Node = TvkRovatPage::HandlerAt(Page->GetNodeHandler(), u"Nyelv"_s);
        // The row is looked up by the line the list offers, while the field and the node are both
        // expected to hold the bare code. For the row "angol [en]" that is "en" in both places.
        CheckFieldList(Host, {"4 - foreign name, language", [=] { return FieldListOf(Language); }, TListOpens::Yes,
                              RowOf(Language, u"angol [en]"_s), u"en"_s, [=] { return NodeText(Node); }, u"en"_s,
                              true});
        // Makes the choice just written the new baseline. Without it the document would already
        // count as modified when the next list is opened, and the check that opening and closing a
        // list changes nothing could not tell the difference.
        Document->StoreCurrentXML();
    }
    // An address's country, where the address shows one.
    {
        // The address is remembered beside its country field, because the node is reached through
        // the address and not through the field.
        TvkAddress *Address = nullptr;
        TvkEditWithList *Country = FieldInView<TvkEditWithList>(*Window, [&](TvkStripe *Stripe) -> TvkEditWithList * {
            // Stripes have no meta-object of their own: findChildren cannot tell them apart.
            for (QWidget *Child : Stripe->findChildren<QWidget *>())
                if (auto *Candidate = dynamic_cast<TvkAddress *>(Child); Candidate && Candidate->GetTagoltCím() && Candidate->vkOrszág->isVisible()
                    && Candidate->vkOrszág->GetButtonVisible() && !Candidate->vkOrszág->isReadOnly()) {
                    Address = Candidate;
                    return Candidate->vkOrszág;
                }
            return nullptr;
        });
        ASSERT_NE(Country, nullptr) << "the request has an address with a country on its paper";
        IvkXMLHandlerComponent *Node = TvkRovatPage::HandlerAt(Address->GetTagoltCím(), u"Ország"_s);
        CheckFieldList(Host, {"an address's country", [=] { return FieldListOf(Country); }, TListOpens::Yes,
                              RowOf(Country, u"AT - Ausztria"_s), u"AT"_s, [=] { return NodeText(Node); }, u"AT"_s,
                              true});
        Document->StoreCurrentXML();
    }
    // "Mellékletek": the first entry's name suggestions and its language.
    {
        // An attachments page may have no entries yet, and first() must not be called on an empty
        // list. Such a page gives null and the search goes on.
        TvkMellekletNyelv *Entry = FieldInView<TvkMellekletNyelv>(*Window, [](TvkStripe *Stripe) {
            auto *Page = dynamic_cast<TvkAdatlap6 *>(Stripe);
            return Page && !Page->Entries().isEmpty() ? Page->Entries().first().data() : nullptr;
        });
        ASSERT_NE(Entry, nullptr) << "the request has an attachments page";
        ASSERT_NE(Entry->GetNodeHandler(), nullptr);
        IvkXMLHandlerComponent *Name = TvkRovatPage::HandlerAt(Entry->GetNodeHandler(), u"Megnevezés"_s);
        IvkXMLHandlerComponent *Language = TvkRovatPage::HandlerAt(Entry->GetNodeHandler(), u"Nyelv"_s);
        TvkEditWithList *LanguageField = Entry->edNyelv;
        // Read-only bars typing, yet the list must still open and choose. The assertion makes sure
        // that the check further down really meets a field of that kind.
        ASSERT_TRUE(LanguageField->isReadOnly());
        // The first line is the empty one, so index 1 is the first real language. value() gives an
        // empty string when the list is too short, where at() would stop the whole program.
        const QString Language1 = LanguageField->GetLines().value(1);
        // An empty name is offered every name, the common ones first.
        const QString Suggestion = AttachmentNames(u"att_com"_s).value(0);
        // An empty suggestion would equal the name that was never filled in, and the check below
        // could then pass without any choice being made.
        ASSERT_FALSE(Suggestion.isEmpty());
        // Row 0 is right only while the name is empty, as the suggestion was taken from the head
        // of the full list of names. This check therefore has to come before anything fills the
        // name.
        CheckFieldList(Host, {"Mellékletek, the attachment's name", [=] { return NameListOf(Entry); },
                              TListOpens::Yes, 0, Suggestion, [=] { return NodeText(Name); }, Suggestion, true});
        Document->StoreCurrentXML();
        CheckFieldList(Host, {"Mellékletek, the attachment's language (read-only)",
                              [=] { return FieldListOf(LanguageField); }, TListOpens::Yes, 1, Language1,
                              [=] { return NodeText(Language); }, Language1, true});
        Document->StoreCurrentXML();
    }
    // The read-only lists of the rovat pages: an empty line first, then what they offer.
    {
        std::function<QString()> Node;
        TvkEditWithList *Succession = PageListInView<TvkAlt16>(*Window, u"JogutódlásTípus"_s, Node);
        ASSERT_NE(Succession, nullptr) << "the request has a predecessor page";
        ASSERT_TRUE(Succession->isReadOnly());
        const QString Kind = Succession->GetLines().value(2);
        CheckFieldList(Host, {"16 - predecessor, kind of succession (read-only)",
                              [=] { return FieldListOf(Succession); }, TListOpens::Yes, 2, Kind, Node, Kind, true});
        Document->StoreCurrentXML();
    }
    // The successor page is expected in the change request only; the registration run leaves this
    // part out.
    if (GetParam().Change) {
        std::function<QString()> Node;
        TvkEditWithList *Succession = PageListInView<TvkAlt22>(*Window, u"JogutódlásTípus"_s, Node);
        ASSERT_NE(Succession, nullptr) << "the change request has a successor page";
        const QString Kind = Succession->GetLines().value(1);
        CheckFieldList(Host, {"22 - successor, kind of succession (read-only)",
                              [=] { return FieldListOf(Succession); }, TListOpens::Yes, 1, Kind, Node, Kind, true});
        Document->StoreCurrentXML();
    }
    {
        std::function<QString()> Node;
        TvkEditWithList *Translation = PageListInView<TvkAlt56>(*Window, u"CégiratNyelve"_s, Node);
        ASSERT_NE(Translation, nullptr) << "the request has a translations page";
        const int Row = RowOf(Translation, u"német"_s);
        // Rules out two cases at once: -1, when the language is not offered, and 0, which is the
        // empty line.
        ASSERT_GT(Row, 0);
        CheckFieldList(Host, {"56 - language of the translated documents (read-only)",
                              [=] { return FieldListOf(Translation); }, TListOpens::Yes, Row, u"német"_s, Node,
                              u"német"_s, true});
        Document->StoreCurrentXML();
    }
    {
        std::function<QString()> Node;
        TvkEditWithList *Ban = PageListInView<TvkCegf09_2>(*Window, u"ÜzletrésztTerhelőTilalomTípus"_s, Node);
        ASSERT_NE(Ban, nullptr) << "the limited company's request has a mortgage page";
        const QString Kind = Ban->GetLines().value(2);
        CheckFieldList(Host, {"company form, mortgage: kind of ban on the share (read-only)",
                              [=] { return FieldListOf(Ban); }, TListOpens::Yes, 2, Kind, Node, Kind, true});
        Document->StoreCurrentXML();
    }
    // The country of the natural-person and organisation blocks.
    {
        TvkNaturalPersonBlock *Block = BlockWithCountryInView<TvkNaturalPersonBlock>(*Window);
        ASSERT_NE(Block, nullptr) << "the request has a natural person with a country on its paper";
        // The block can be destroyed when the paper rebuilds its pages, so the function that reads
        // the node goes through a guarded pointer.
        const QPointer<TvkNaturalPersonBlock> Alive(Block);
        TvkEditWithList *Country = Block->vkOrszág;
        CheckFieldList(Host, {"a natural person's country", [=] { return FieldListOf(Country); }, TListOpens::Yes,
                              RowOf(Country, u"AT - Ausztria"_s), u"AT"_s,
                              [=] {
                                  // The person is fetched again for each reading and may be null
                                  // even while the block lives. Either loss gives the marker text.
                                  auto *Person = Alive ? Alive->GetSzemélymutató() : nullptr;
                                  return Person ? NodeText(Person->Ország) : u"<no node>"_s;
                              },
                              u"AT"_s, true});
        Document->StoreCurrentXML();
    }
    {
        TvkOrganisationBlock *Block = BlockWithCountryInView<TvkOrganisationBlock>(*Window);
        ASSERT_NE(Block, nullptr) << "the request has an organisation with a country on its paper";
        const QPointer<TvkOrganisationBlock> Alive(Block);
        TvkEditWithList *Country = Block->vkOrszág;
        CheckFieldList(Host, {"an organisation's country", [=] { return FieldListOf(Country); }, TListOpens::Yes,
                              RowOf(Country, u"AT - Ausztria"_s), u"AT"_s,
                              [=] {
                                  auto *Id = Alive ? Alive->GetCégazonosító() : nullptr;
                                  return Id ? NodeText(Id->Ország) : u"<no node>"_s;
                              },
                              u"AT"_s, true});
    }
}

// The foreign enterprise's country on its company-form page ("Cégmutató").
TEST_P(CourtFormFieldLists, TheForeignEnterprisesCountryClosesAndChooses)
{
    vktest::ScriptedPresenter Messages;
    auto Window = OpenShownPaper(11, GetParam().Change);
    TvkDocument *Document = Window->GetvkDocument();
    ASSERT_NE(Document, nullptr);
    const TListHost Host = PaperHost(*Window);
    std::function<QString()> Node;
    // The path leads through two levels to the country, so the handler found is that of the
    // enterprise's own identifier and not one of another country on the same page.
    TvkEditWithList *Country = PageListInView<TvkCegf12_1>(*Window, u"Cégmutató/CégAzonosító/Ország"_s, Node);
    ASSERT_NE(Country, nullptr) << "the branch's request has the foreign enterprise's page";
    CheckFieldList(Host, {"company form, the foreign enterprise's country", [=] { return FieldListOf(Country); },
                          TListOpens::Yes, RowOf(Country, u"AT - Ausztria"_s), u"AT"_s, Node, u"AT"_s, true});
}

// Runs both tests above once per kind. The last argument builds the end of the test's name, for
// example "BothRequestKinds/CourtFormFieldLists.ThePapersListsCloseAndChoose/change".
INSTANTIATE_TEST_SUITE_P(BothRequestKinds, CourtFormFieldLists,
                         testing::Values(TRequestKind{"registration", false}, TRequestKind{"change", true}),
                         [](const testing::TestParamInfo<TRequestKind> &Info) { return std::string(Info.param.Name); });

namespace {

// The texts go into the XML as they are, so they must not hold "&" or "<". Both are passed in one
// arg() call, which fills the places in a single pass, and a "%2" inside the country would not be
// replaced.
QString Address(const QString &Country, const QString &City)
{
    return u"<TagoltCím><Ország>%1</Ország><Irsz>1011</Irsz><Hely>%2</Hely><Terület>Fő</Terület>"
           u"<Jelleg>utca</Jelleg><Hsz>1.</Hsz></TagoltCím>"_s.arg(Country, City);
}

// Two elements named Ország result: the person's own, left empty, and the one inside the home
// address, which is "HU". The foreign address is present but has no content. Persons made here
// differ only in name and city.
QString Person(const QString &Name, const QString &City)
{
    return u"<Személymutató><Név>%1</Név><SzületésiIdő>1970.01.02</SzületésiIdő><AnyjaNeve>Kiss Mária</AnyjaNeve>"
           u"<AdóazonosítóJel>8123456789</AdóazonosítóJel><KülföldiAdóazonosítóJel/><Ország/>"
           u"<Lakóhely>%2</Lakóhely><KülföldiLakóhely><TagoltCím/></KülföldiLakóhely></Személymutató>"_s.arg(
               Name, Address(u"HU"_s, City));
}

// The address stands directly in CégAzonosító, between the name and the tax number. The register
// and tax numbers are the same for each firm, so only name and city tell firms apart.
QString Firm(const QString &Name, const QString &City)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><Név>%1</Név>%2"
           u"<Adószám>12345678-2-42</Adószám></CégAzonosító></Cégmutató>"_s.arg(Name, Address(u"HU"_s, City));
}

// A parse error is reported with EXPECT_TRUE because the ASSERT macros return without a value,
// which a function with a result doesn't allow. The test goes on after the report.
vk::xml::DocumentPtr Parse(const QString &Text)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::parseString(Text);
    EXPECT_TRUE(Parsed) << Parsed.error.toStdString();
    return Parsed.document;
}

// The first element of that name at or below Node.
vk::xml::Node Child(const vk::xml::Node &Node, const QString &Name)
{
    if (Node.isElement() && Node.localName() == Name)
        return Node;
    // Searches depth first in document order, so a match inside an earlier child wins over a later
    // sibling nearer the top. When nothing matches, the result is a null node.
    for (vk::xml::Node Each = Node.firstChild(); !Each.isNull(); Each = Each.nextSibling())
        if (vk::xml::Node Found = Child(Each, Name); !Found.isNull())
            return Found;
    return {};
}

// A file that can't be opened reads as empty, so two failed readings would compare equal. The
// fixture's snapshot is of use only because the database has been written by then.
QByteArray FileBytes(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// A private client database holding two persons and one firm.
class CourtFormDialogLists : public testing::Test
{
protected:
    void SetUp() override
    {
        // The old value is kept and the variable redirected before the database is opened, so that
        // the database lands in the temporary folder and the user's own data is left alone.
        m_SavedRoot = qgetenv(vk::kDataRootVariable);
        qputenv(vk::kDataRootVariable, QFile::encodeName(m_Root.path()));
        OpenClientDatabase();
        vktest::ScriptedPresenter Presenter;
        // One message for each of the three entries saved below. The number of expectations has to
        // follow the number of entries.
        Presenter.expect(QString::fromUtf16(SShowPersonSaved))
            .expect(QString::fromUtf16(SShowPersonSaved))
            .expect(QString::fromUtf16(SShowPersonSaved));
        for (const QString &Xml : {Person(u"Nagy Péter"_s, u"Pécs"_s), Person(u"Kovács Anna"_s, u"Győr"_s),
                                   Firm(u"Gamma Kft."_s, u"Szeged"_s)})
            SaveEntryToClientDatabase(Parse(Xml)->documentElement());
        // Taken after the last save, so the three entries belong to the state that later readings
        // are compared with.
        m_Before = FileBytes(ClientDatabasePath());
    }
    void TearDown() override
    {
        // The database is closed while the variable still points at the temporary folder. The real
        // data root comes back only after that.
        CloseClientDatabase();
        // qgetenv gives a null array for a variable that was not set, which differs from one set
        // to an empty value. The first must be removed again, the second put back as empty.
        if (m_SavedRoot.isNull())
            qunsetenv(vk::kDataRootVariable);
        else
            qputenv(vk::kDataRootVariable, m_SavedRoot);
    }
    // The dialog is open, and the database file is written on OK only.
    TListHost DialogHost(QWidget &Dialog)
    {
        TListHost Host;
        // Compares the whole file with the snapshot, so any write to the database shows, whichever
        // entry it concerns.
        Host.Modified = [this] { return FileBytes(ClientDatabasePath()) != m_Before; };
        Host.Open = [&Dialog] { return Dialog.isVisible(); };
        return Host;
    }

    // Deletes the folder in its destructor, which runs after TearDown has closed the database
    // inside it.
    QTemporaryDir m_Root;
    QByteArray m_SavedRoot;
    QByteArray m_Before;
};

} // namespace

// The person, firm and address pickers over a request: a choice shows the
// party in the picker, which stays open, and writes nothing before OK. The
// shown party's fields are disabled: a press on them opens nothing.
TEST_F(CourtFormDialogLists, ThePickersListsCloseAndChoose)
{
    const vk::xml::DocumentPtr Request =
        Parse(u"<Cégbejegyzés><Rovat1>"_s + Person(u"Zöld Ágnes"_s, u"Eger"_s) + Person(u"Arany Béla"_s, u"Vác"_s)
              + Firm(u"Delta Kft."_s, u"Pécs"_s) + u"</Rovat1></Cégbejegyzés>"_s);
    const QString Saved = Request->toString();
    auto Changed = [&] { return Request->toString() != Saved; };

    TvkPersonPicker Persons;
    Persons.SetXML(Request);
    Persons.show();
    Settle();
    // The rows used below depend on these counts, so they are asserted first: two persons in the
    // request, two in the database. The firms in either source must not appear in these lists.
    ASSERT_EQ(Persons.vkEditWithList1->GetLines().size(), 2);
    ASSERT_EQ(Persons.vkEDBPersons->GetLines().size(), 2);
    const QString Request1 = Persons.vkEditWithList1->GetLines().at(1);
    const QString Base0 = Persons.vkEDBPersons->GetLines().at(0);
    TListHost PersonHost = DialogHost(Persons);
    // Adds the request to the check on the database file, since a picker could write into either
    // before OK.
    PersonHost.Modified = [&] { return Changed() || FileBytes(ClientDatabasePath()) != m_Before; };
    // The order matters. The first two cases choose a person, so by the third one a person is
    // shown and the country field belongs to that person. The fields are reached through functions
    // that refer to the picker, which has to live until the loop is done.
    const TListCase PersonCases[] = {
        {"person picker, the request's persons", [&] { return FieldListOf(Persons.vkEditWithList1); },
         TListOpens::Yes, 1, Request1},
        {"person picker, the database's persons", [&] { return FieldListOf(Persons.vkEDBPersons); },
         TListOpens::Yes, 0, Base0},
        {"person picker, the shown person's country (disabled)", [&] { return FieldListOf(Persons.vkOrszág); },
         TListOpens::No},
    };
    for (const TListCase &Case : PersonCases)
        CheckFieldList(PersonHost, Case);
    EXPECT_TRUE(Persons.btnOK->isEnabled());
    // The database's list was used last, so the request's list is the one that must be empty.
    EXPECT_TRUE(Persons.vkEditWithList1->text().isEmpty()) << "a choice in one list empties the other";
    Persons.hide();

    TvkFirmPicker Firms;
    Firms.SetXML(Request);
    Firms.show();
    Settle();
    ASSERT_EQ(Firms.vkEditWithList1->GetLines().size(), 1);
    ASSERT_EQ(Firms.vkEDBFirms->GetLines().size(), 1);
    TListHost FirmHost = DialogHost(Firms);
    // The check can be shared because it looks at the request and the database file and not at a
    // particular dialog. Only Open differs from picker to picker.
    FirmHost.Modified = PersonHost.Modified;
    const TListCase FirmCases[] = {
        {"firm picker, the request's firms (one)", [&] { return FieldListOf(Firms.vkEditWithList1); },
         TListOpens::Yes, 0, Firms.vkEditWithList1->GetLines().at(0)},
        {"firm picker, the database's firms (one)", [&] { return FieldListOf(Firms.vkEDBFirms); }, TListOpens::Yes,
         0, Firms.vkEDBFirms->GetLines().at(0)},
    };
    for (const TListCase &Case : FirmCases)
        CheckFieldList(FirmHost, Case);
    EXPECT_TRUE(Firms.btnOK->isEnabled());
    Firms.hide();

    TvkAddressPicker Addresses;
    Addresses.SetAcceptedAddressTypes(CAddressMixed);
    Addresses.SetXML(Request);
    Addresses.show();
    Settle();
    // The request holds five TagoltCím elements: two for each of the two persons and one for the
    // firm. The persons' foreign addresses are empty, and the three filled ones are left: Eger,
    // Vác and Pécs.
    ASSERT_EQ(Addresses.vkList->GetLines().size(), 3);
    TListHost AddressHost = DialogHost(Addresses);
    AddressHost.Modified = PersonHost.Modified;
    const TListCase AddressCases[] = {
        {"address picker, the request's addresses", [&] { return FieldListOf(Addresses.vkList); }, TListOpens::Yes,
         2, Addresses.vkList->GetLines().at(2)},
        {"address picker, the shown address's country (disabled)",
         [&] { return FieldListOf(Addresses.vkAddress->vkOrszág); }, TListOpens::No},
    };
    for (const TListCase &Case : AddressCases)
        CheckFieldList(AddressHost, Case);
    EXPECT_TRUE(Addresses.btnOK->isEnabled());
    Addresses.hide();

    // The dual pickers' third list offers the parties of the other open
    // document (a contract template here), which is left as it was too.
    const vk::xml::DocumentPtr Template = Parse(u"<SzerződésMinta>"_s + Person(u"Fehér Dóra"_s, u"Sopron"_s)
                                                + Firm(u"Epszilon Kft."_s, u"Győr"_s) + u"</SzerződésMinta>"_s);
    const QString TemplateSaved = Template->toString();
    SetPersonDualPickerDocument(Template);
    SetFirmDualPickerDocument(Template);
    // Clears the two shared documents in its destructor. A failed ASSERT leaves the test at once,
    // and plain calls at the end would then be skipped, leaving the template offered to later
    // tests.
    struct TForget
    {
        ~TForget()
        {
            SetPersonDualPickerDocument({});
            SetFirmDualPickerDocument({});
        }
    } Forget;
    // Starts as a host for the hidden person picker, so both of its functions are replaced before
    // the first check uses it.
    TListHost DualHost = DialogHost(Persons);
    // A third document is in play here, so the template is compared with its saved text along with
    // the request and the database file.
    auto DualChanged = [&] { return PersonHost.Modified() || Template->toString() != TemplateSaved; };

    TvkPersonDualPicker DualPersons;
    DualPersons.SetXML(Request);
    DualPersons.show();
    Settle();
    ASSERT_EQ(DualPersons.vkEditWithList2->GetLines().size(), 1);
    DualHost.Open = [&] { return DualPersons.isVisible(); };
    DualHost.Modified = DualChanged;
    CheckFieldList(DualHost, {"dual person picker, the contract template's persons (one)",
                              [&] { return FieldListOf(DualPersons.vkEditWithList2); }, TListOpens::Yes, 0,
                              DualPersons.vkEditWithList2->GetLines().at(0)});
    EXPECT_TRUE(DualPersons.btnOK->isEnabled());
    DualPersons.hide();

    TvkFirmDualPicker DualFirms;
    DualFirms.SetXML(Request);
    DualFirms.show();
    Settle();
    ASSERT_EQ(DualFirms.vkEditWithList2->GetLines().size(), 1);
    // Points the host at the new dialog. The function set before asks the dual person picker,
    // which is hidden by now and would count as closed.
    DualHost.Open = [&] { return DualFirms.isVisible(); };
    // The first case chooses the firm whose disabled country the second case then presses on, so
    // they can't change places.
    const TListCase DualFirmCases[] = {
        {"dual firm picker, the contract template's firms (one)",
         [&] { return FieldListOf(DualFirms.vkEditWithList2); }, TListOpens::Yes, 0,
         DualFirms.vkEditWithList2->GetLines().at(0)},
        {"dual firm picker, the shown firm's country (disabled)", [&] { return FieldListOf(DualFirms.vkOrszág); },
         TListOpens::No},
    };
    for (const TListCase &Case : DualFirmCases)
        CheckFieldList(DualHost, Case);
    EXPECT_TRUE(DualFirms.btnOK->isEnabled());
}

// The client database dialogs: the entry list chooses what to edit or delete
// and writes nothing; the citizenship or seat country writes the dialog's copy
// of the entry when it is edited and changes nothing where the entry is only
// shown (deleting).
TEST_F(CourtFormDialogLists, TheClientDatabaseDialogsListsCloseAndChoose)
{
    TvkClientBaseForm PersonForm;
    PersonForm.SetEditModeChoice();
    PersonForm.show();
    Settle();
    ASSERT_EQ(PersonForm.vkEditList->GetLines().size(), 2);
    const QString Person1 = PersonForm.vkEditList->GetLines().at(1);
    // The check ends with row 1 chosen, and that choice is what SetEditModeEdit goes on to edit.
    // Nothing has been written to the database at this point.
    CheckFieldList(DialogHost(PersonForm), {"persons, choosing the entry to edit",
                                            [&] { return FieldListOf(PersonForm.vkEditList); }, TListOpens::Yes, 1,
                                            Person1});
    PersonForm.SetEditModeEdit();
    Settle();
    // The dialog edits a copy of the entry; the database gets it on OK.
    auto Citizenship = [&] {
        // Fetches the copy at each reading, and gives a marker text when the dialog has none.
        TvkDocument *Copy = PersonForm.GetEntryDocument();
        return Copy ? Child(Copy->GetXMLDocument()->documentElement(), u"Személymutató"_s)
                          .findChild(u"Ország"_s)
                          .peekText()
                    : u"<no copy>"_s;
    };
    // Two things are checked apart: the copy's node must take "AT", while the host watches the
    // database file, which must stay as it was. That is why the last value is false here and true
    // for the lists on the paper.
    CheckFieldList(DialogHost(PersonForm),
                   {"persons, editing: citizenship", [&] { return FieldListOf(PersonForm.vkOrszág); },
                    TListOpens::Yes, RowOf(PersonForm.vkOrszág, u"AT - Ausztria"_s), u"AT"_s, Citizenship, u"AT"_s,
                    false});
    PersonForm.hide();

    // A form of its own, so neither the chosen entry nor the edited copy of the form above carries
    // over.
    TvkClientBaseForm DeleteForm;
    DeleteForm.SetDeleteMode();
    DeleteForm.show();
    Settle();
    const QString Person0 = DeleteForm.vkEditList->GetLines().value(0);
    CheckFieldList(DialogHost(DeleteForm), {"persons, choosing the entry to delete",
                                            [&] { return FieldListOf(DeleteForm.vkEditList); }, TListOpens::Yes, 0,
                                            Person0});
    // Comes after an entry was chosen, so there is a person to show. No expected text or node is
    // given, because the entry is about to be deleted and its country can't be changed here.
    CheckFieldList(DialogHost(DeleteForm), {"persons, deleting: citizenship (only shown)",
                                            [&] { return FieldListOf(DeleteForm.vkOrszág); }, TListOpens::Maybe, 3});
    DeleteForm.hide();

    TvkClientBaseNTForm FirmForm;
    FirmForm.SetEditModeChoice();
    FirmForm.show();
    Settle();
    ASSERT_EQ(FirmForm.vkEditList->GetLines().size(), 1);
    CheckFieldList(DialogHost(FirmForm), {"firms, choosing the entry to edit (one)",
                                          [&] { return FieldListOf(FirmForm.vkEditList); }, TListOpens::Yes, 0,
                                          FirmForm.vkEditList->GetLines().at(0)});
    FirmForm.hide();

    // Adding: the country writes the dialog's copy of the new entry only.
    TvkClientBaseForm AddPerson;
    AddPerson.SetAddMode();
    AddPerson.show();
    Settle();
    // Reads this form's copy. The function above refers to the edit form and would give the
    // country of the person edited there.
    auto AddedCitizenship = [&] {
        TvkDocument *Copy = AddPerson.GetEntryDocument();
        return Copy ? Child(Copy->GetXMLDocument()->documentElement(), u"Személymutató"_s)
                          .findChild(u"Ország"_s)
                          .peekText()
                    : u"<no copy>"_s;
    };
    CheckFieldList(DialogHost(AddPerson),
                   {"persons, adding: citizenship", [&] { return FieldListOf(AddPerson.vkOrszág); }, TListOpens::Yes,
                    RowOf(AddPerson.vkOrszág, u"AT - Ausztria"_s), u"AT"_s, AddedCitizenship, u"AT"_s, false});
    AddPerson.hide();

    TvkClientBaseNTForm AddFirm;
    AddFirm.SetAddMode();
    AddFirm.show();
    Settle();
    // A firm's country is looked up under CégAzonosító, where a person's is under Személymutató.
    auto AddedSeatCountry = [&] {
        TvkDocument *Copy = AddFirm.GetEntryDocument();
        return Copy ? Child(Copy->GetXMLDocument()->documentElement(), u"CégAzonosító"_s)
                          .findChild(u"Ország"_s)
                          .peekText()
                    : u"<no copy>"_s;
    };
    CheckFieldList(DialogHost(AddFirm),
                   {"firms, adding: country", [&] { return FieldListOf(AddFirm.vkOrszág); }, TListOpens::Yes,
                    RowOf(AddFirm.vkOrszág, u"AT - Ausztria"_s), u"AT"_s, AddedSeatCountry, u"AT"_s, false});
}
