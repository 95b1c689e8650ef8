// Every value a rovat page offers in its option groups and check boxes, for
// the request's kind, is one a request may hold: stored in a file and opened
// in the window it gives no warning, neither from opening nor once its page is
// bound, so it adds nothing to the question on save. A value no option offers
// warns from opening, and choosing an option ends the warning.
//
// What a page offers is read from the pages as the user meets them: a
// generated request of every company form and both kinds is paged through and
// every bound group and box is asked. Each value then goes into an entry of
// its own (the rovat continued where it holds fewer), so that one file holds
// them all.

#include "support/XmlPaths.h"
#include "courtform/editor/UVisualFirmDoc.h"
#include "courtform/editor/Uvk4RovatPage.h"
#include "courtform/model/URequestSamples.h"
#include "courtform/model/Uvk4XMLRequests.h"

#include "framework/model/UValueNotShown.h"
#include "framework/model/UsrMessages.h"
#include "framework/model/Uvk4Document.h"
#include "framework/model/Uvk4XMLCommonBuildingBlocks.h"
#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4CheckBox.h"
#include "framework/widgets/Uvk4Paper.h"
#include "framework/widgets/UStripeReferenceList.h"

#include "support/ScriptedPresenter.h"
#include "platform/xml/Dom.h"

#include <QApplication>
#include <QListWidget>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Uvk4XMLGenerator;

using vktest::NodeAt;
using vktest::PathOf;

namespace {

const QString SNotOfferedStart = ValueNotOfferedHint(u"%1"_s).section(u'%', 0, 0);

// One choice of one entry: the entry's element, the choice's path under it,
// and the values its bound group or box offers (the empty value aside).
struct TChoice
{
    bool Group;
    QString Page;
    QString Entry;
    QString Path;
    QStringList Offered;
};

// The pages the paper shows now (frames kept hidden aside).
QList<TvkStripe *> PagesInView(TvkPaper &Paper)
{
    QList<TvkStripe *> Pages;
    const TStripeReferenceObjectList &Displayed = Paper.GetDisplayedStripeReferences();
    for (int I = 0; I < Displayed.Count(); ++I)
        if (TvkStripe *Page = Displayed.Items(I)->GetStripe(); Page && Page->isVisible())
            Pages.append(Page);
    return Pages;
}

// The choices of the rovat pages in view, each entry's once.
void CollectChoices(TvkPaper &Paper, QList<TChoice> &Choices)
{
    for (TvkStripe *Stripe : PagesInView(Paper)) {
        auto *Page = dynamic_cast<TvkRovatPage *>(Stripe);
        IvkXMLHandlerComponent *Entry = Page ? Page->GetNodeHandler() : nullptr;
        if (!Entry)
            continue;
        const QString EntryPath = PathOf(Entry->GetXMLNode());
        for (const TvkRovatPage::TBoundControl &Bound : Page->BoundControls()) {
            if (Bound.Widget.isNull() && Bound.Group.isNull())
                continue;
            QStringList Offered;
            if (auto *Group = dynamic_cast<TvkRadioButtonGroup *>(Bound.Control)) {
                Offered << Group->GetTxtUnchecked();
                for (const TCRBase *Member : Group->Members())
                    Offered << Member->GetTxtChecked();
            } else if (auto *Box = dynamic_cast<TvkCheckBox *>(Bound.Control)) {
                Offered << Box->GetTxtChecked() << Box->GetTxtUnchecked();
                if (Box->GetAllowGrayed())
                    Offered << Box->GetTxtGrayed();
            } else {
                continue;
            }
            // Only what the page shows bound to the element counts.
            IvkXMLHandlerComponent *Handler = TvkRovatPage::HandlerAt(Entry, Bound.Path);
            if (!Handler || Handler->GetXMLInputControl() != Bound.Control)
                continue;
            Offered.removeAll(QString());
            Offered.removeDuplicates();
            const bool Known = std::any_of(Choices.begin(), Choices.end(), [&](const TChoice &C) {
                return C.Entry == EntryPath && C.Path == Bound.Path;
            });
            if (!Offered.isEmpty() && !Known)
                Choices.append({dynamic_cast<TvkRadioButtonGroup *>(Bound.Control) != nullptr, Page->ClassType()->Name,
                                EntryPath, Bound.Path, Offered});
        }
    }
}

// The values of one file: element path (entry, then the choice's path under
// it) to value.
using TFileValues = QMap<QString, QString>;

// The entry's path with another index of its own: "…/Alrovat[1]" as "…/Alrovat[N]".
QString NthEntry(const QString &Entry, qsizetype N)
{
    return Entry.section(u'[', 0, -2) + u"[%1]"_s.arg(N);
}

// Every offered value of a page's choice in an entry of its own: the first
// entry of the page's rovat, then entries the rovat is continued with (the
// pages are the same for each), so that one file holds them all.
TFileValues SpreadOverEntries(const QList<TChoice> &Choices)
{
    TFileValues Values;
    QSet<QString> Done;
    for (const TChoice &Choice : Choices) {
        const QString Key = Choice.Page + u'|' + NthEntry(Choice.Entry, 1) + u'|' + Choice.Path;
        if (Done.contains(Key))
            continue;
        Done.insert(Key);
        for (qsizetype J = 0; J < Choice.Offered.size(); ++J)
            Values.insert(NthEntry(Choice.Entry, J + 1) + u'/' + Choice.Path, Choice.Offered.at(J));
    }
    return Values;
}

// The entry at Path, the rovat it belongs to continued until it has one.
vk::xml::Node EntryAt(TvkDocument &Document, const QString &Path)
{
    for (int Guard = 0; Guard < 64; ++Guard) {
        if (const vk::xml::Node Entry = NodeAt(*Document.GetXMLDocument(), Path); !Entry.isNull())
            return Entry;
        const vk::xml::Node RovatNode = NodeAt(*Document.GetXMLDocument(), Path.section(u'/', 0, -2));
        auto *Rovat = RovatNode.isNull() ? nullptr : dynamic_cast<TRovat *>(Document.GetHandler(RovatNode));
        if (!Rovat)
            return {};
        Rovat->ContinueLastAlrovat();
    }
    return {};
}

// Base with Values written into it, saved as FileName through the clean copy
// (what the program itself writes).
bool WriteWithValues(const QString &Base, const TFileValues &Values, const QString &FileName)
{
    std::unique_ptr<TvkDocument> Document = LoadCourtFormRequest(Base);
    if (!Document)
        return false;
    for (auto It = Values.begin(); It != Values.end(); ++It) {
        const QString Entry = It.key().section(u']', 0, -2) + u']';
        const QString Path = It.key().mid(Entry.size() + 1);
        const vk::xml::Node EntryNode = EntryAt(*Document, Entry);
        IvkXMLHandlerComponent *Handler =
            EntryNode.isNull() ? nullptr : TvkRovatPage::HandlerAt(Document->GetHandler(EntryNode), Path);
        if (!Handler)
            return false;
        Handler->GetXMLNode().setText(It.value());
    }
    vk::xml::DocumentPtr Clean;
    return ExportCleanCourtForm(*Document, Clean) && Clean->saveToFile(FileName).isEmpty();
}

// Every handler of the window's document whose hint says a value is not offered.
QStringList NotOfferedWarnings(TvkVisualFirmDoc &Window)
{
    QStringList Warnings;
    TvkDocument *Document = Window.GetvkDocument();
    std::vector<vk::xml::Node> Pending{Document->GetXMLDocument()->documentElement()};
    while (!Pending.empty()) {
        const vk::xml::Node Node = Pending.back();
        Pending.pop_back();
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElement())
                Pending.push_back(Child);
        // The element whose own value warns, not those the warning rolls up to.
        bool Leaf = true;
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull() && Leaf; Child = Child.nextSibling())
            Leaf = !Child.isElement();
        if (!Leaf)
            continue;
        if (TvkNodeHandler *Handler = Document->GetHandler(Node);
            Handler && Handler->GetState() == vksWarning && Handler->GetStateString().startsWith(SNotOfferedStart))
            Warnings << PathOf(Node) + u": "_s + Handler->GetStateString();
    }
    return Warnings;
}

// The warnings the boxes and groups in view give of values they cannot show.
void CollectNotShown(TvkPaper &Paper, QStringList &Hints)
{
    for (TvkStripe *Page : PagesInView(Paper))
        for (QObject *Object : Page->findChildren<QObject *>())
            if (auto *Control = dynamic_cast<IValueNotShown *>(Object))
                if (const QString Hint = Control->GetValueNotShownHint(); !Hint.isEmpty() && !Hints.contains(Hint))
                    Hints << Hint;
}

std::unique_ptr<TvkVisualFirmDoc> Opened(const QString &FileName)
{
    auto Window = std::make_unique<TvkVisualFirmDoc>();
    Window->resize(1400, 900);
    Window->show();
    if (!Window->OpenFile(FileName))
        return nullptr;
    return Window;
}

// Whether saving the window's document asks the faulty-document question.
bool SavingAsks(TvkVisualFirmDoc &Window, const QString &FileName)
{
    vktest::GoOnPresenter Presenter;
    TvkVisualFirmDoc::SetSaveFileChooser([FileName](QWidget *, const QString &) { return FileName; });
    const bool Saved = Window.SaveFileAs();
    TvkVisualFirmDoc::SetSaveFileChooser({});
    EXPECT_TRUE(Saved);
    return Presenter.shown.contains(QString::fromUtf16(SConfirmFaultyDocument));
}

// The rovat page of Entry brought into view, bound; nil when none shows it.
TvkRovatPage *PageInView(TvkVisualFirmDoc &Window, const QString &Entry)
{
    for (int I = 0; I < Window.ListView1->count(); ++I) {
        Window.ScrollToItem(Window.ListView1->item(I));
        QApplication::processEvents();
        for (TvkStripe *Stripe : PagesInView(*Window.GetPaper()))
            if (auto *Page = dynamic_cast<TvkRovatPage *>(Stripe);
                Page && Page->GetNodeHandler() && PathOf(Page->GetNodeHandler()->GetXMLNode()) == Entry)
                return Page;
    }
    return nullptr;
}

struct TOfferedCase
{
    TDocumentType Kind;
    int Form;
};

class OfferedValuesTest : public testing::TestWithParam<TOfferedCase>
{
};

TEST_P(OfferedValuesTest, EveryOfferedValueOpensWithoutWarningAndAnotherWarnsUntilChosen)
{
    const TOfferedCase &Case = GetParam();
    QTemporaryDir Dir;
    const QString Base = Dir.filePath(u"generated.xml"_s);
    {
        std::unique_ptr<TvkDocument> Document =
            URequestSamples::GenerateRequest(Case.Kind, static_cast<TFirmTypeID>(Case.Form), 1);
        vk::xml::DocumentPtr Clean;
        ASSERT_TRUE(ExportCleanCourtForm(*Document, Clean));
        ASSERT_TRUE(Clean->saveToFile(Base).isEmpty());
    }

    // What the pages offer, read from them bound.
    QList<TChoice> Choices;
    {
        vktest::GoOnPresenter Presenter;
        std::unique_ptr<TvkVisualFirmDoc> Window = Opened(Base);
        ASSERT_NE(Window, nullptr);
        TvkPaper &Paper = *Window->GetPaper();
        PageDownToEnd(Paper, [&](QWidget *) { CollectChoices(Paper, Choices); });
    }
    ASSERT_FALSE(Choices.isEmpty());

    // Every offered value, and in an entry of its own after them a value no
    // option offers, in a group where the pages have one.
    TFileValues Values = SpreadOverEntries(Choices);
    const auto Group = std::find_if(Choices.begin(), Choices.end(), [](const TChoice &Choice) { return Choice.Group; });
    const TChoice &Wrong = Group != Choices.end() ? *Group : Choices.first();
    const QString Rovat = Wrong.Entry.section(u'/', 0, -2) + u'/';
    qsizetype Used = 0;
    for (const QString &Key : Values.keys())
        if (Key.startsWith(Rovat))
            Used = std::max(Used, Key.mid(Rovat.size()).section(u'[', 1, 1).section(u']', 0, 0).toLongLong());
    const QString WrongEntry = NthEntry(Wrong.Entry, Used + 1);
    const QString WrongAt = WrongEntry + u'/' + Wrong.Path;
    const QString WrongValue = u"nincs ilyen lehetőség"_s;
    const QString WrongHint = ValueNotOfferedHint(WrongValue);
    Values.insert(WrongAt, WrongValue);
    const QString FileName = Dir.filePath(u"offered.xml"_s);
    ASSERT_TRUE(WriteWithValues(Base, Values, FileName));

    vktest::GoOnPresenter Presenter;
    std::unique_ptr<TvkVisualFirmDoc> Window = Opened(FileName);
    ASSERT_NE(Window, nullptr);
    TvkDocument *Document = Window->GetvkDocument();
    const vk::xml::Node Node = NodeAt(*Document->GetXMLDocument(), WrongAt);
    ASSERT_FALSE(Node.isNull()) << WrongAt.toStdString();
    const QStringList OnlyTheWrongOne{PathOf(Node) + u": "_s + WrongHint};
    // From opening, whether or not a page is ever seen: the value no option
    // offers warns, none of the others does. (A generated request leaves
    // mandatory fields empty, so saving it asks in any case: what a stored
    // value could add to the question is its warning.)
    QStringList Warnings = NotOfferedWarnings(*Window);
    EXPECT_EQ(Warnings.join(u'\n').toStdString(), OnlyTheWrongOne.join(u'\n').toStdString());
    EXPECT_TRUE(SavingAsks(*Window, Dir.filePath(u"saved.xml"_s)));

    // Every page bound on the way: each group and box shows its value, and
    // the page of each entry offers the value it was given.
    QStringList NotShown;
    QList<TChoice> Shown;
    TvkPaper &Paper = *Window->GetPaper();
    PageDownToEnd(Paper, [&](QWidget *) {
        CollectNotShown(Paper, NotShown);
        CollectChoices(Paper, Shown);
    });
    EXPECT_EQ(NotShown.join(u'\n').toStdString(), WrongHint.toStdString());
    Warnings = NotOfferedWarnings(*Window);
    EXPECT_EQ(Warnings.join(u'\n').toStdString(), OnlyTheWrongOne.join(u'\n').toStdString());
    QStringList Unseen;
    for (auto It = Values.begin(); It != Values.end(); ++It) {
        const bool Offered = std::any_of(Shown.begin(), Shown.end(), [&](const TChoice &Choice) {
            return Choice.Entry + u'/' + Choice.Path == It.key() && Choice.Offered.contains(It.value());
        });
        if (!Offered && It.key() != WrongAt)
            Unseen << It.key() + u" = "_s + It.value();
    }
    EXPECT_TRUE(Unseen.isEmpty()) << Unseen.join(u'\n').toStdString();

    // The user chooses the last option of the wrong value's page: the warning ends.
    TvkNodeHandler *Handler = Document->GetHandler(Node);
    ASSERT_NE(Handler, nullptr);
    ASSERT_NE(PageInView(*Window, WrongEntry), nullptr);
    IvkXMLInputControl *Control = Handler->GetXMLInputControl();
    ASSERT_NE(Control, nullptr);
    TCRBase *Option = nullptr;
    if (auto *Choice = dynamic_cast<TvkRadioButtonGroup *>(Control))
        Option = Choice->Members().empty() ? nullptr : Choice->Members().back();
    else
        Option = dynamic_cast<TvkCheckBox *>(Control);
    ASSERT_NE(Option, nullptr);
    QTest::keyClick(Option, Qt::Key_Space);
    EXPECT_TRUE(Wrong.Offered.contains(Node.peekText())) << Node.peekText().toStdString();
    EXPECT_NE(Handler->GetState(), vksWarning) << Handler->GetStateString().toStdString();
    Warnings = NotOfferedWarnings(*Window);
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(u'\n').toStdString();

    // A word against the value the bound choice now shows (as an opening
    // check that knew less than the page would give) does not stand.
    Handler->SetValueNotOffered(Node.peekText());
    EXPECT_NE(Handler->GetState(), vksWarning) << Handler->GetStateString().toStdString();
}

std::vector<TOfferedCase> EveryFormAndKind()
{
    std::vector<TOfferedCase> Cases;
    for (const TDocumentType Kind : {dtRegistration, dtChange})
        for (int Form = 1; Form <= MaxFirmTypeID; ++Form)
            // No new registration is filed for these forms.
            if (Kind == dtChange || !QList<int>{1, 9, 12, 13}.contains(Form))
                Cases.push_back({Kind, Form});
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(EveryForm, OfferedValuesTest, testing::ValuesIn(EveryFormAndKind()),
                         [](const testing::TestParamInfo<TOfferedCase> &Info) {
                             return std::string(Info.param.Kind == dtRegistration ? "Registration" : "Change")
                                 + std::to_string(Info.param.Form);
                         });

} // namespace
