// A filled founding document of each company form opens in the window with
// every frame bound and comes back from Save As unchanged, apart from the
// program version and the time stamp of the form-filler data. A long list
// gives frames only to the rows near the view, and the rows without one
// validate and save as the rows that have one.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LORepeatStripeContainer.h"
#include "founding/editor/Uvk4LO_Common.KozlemenyHelye.h"

#include "framework/model/UValueNotShown.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/UPaperPaging.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"
#include "support/XmlTreeDifference.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QSet>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// Saves the window's document through Save As and tells where the saved tree
// differs from the file at Opened ("" when it does not).
std::string SavedDifference(TvkVisualLODoc &Window, const QString &Opened, const QTemporaryDir &Dir)
{
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    const bool Done = Window.SaveFileAs();
    vk::setSaveFileHook(nullptr);
    if (!Done)
        return "not saved";
    return vktest::FileTreeDifference(Opened, Saved);
}

// The filled Kft document's text.
QString KftText()
{
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-kft.xml"));
    return Fixture.open(QIODevice::ReadOnly) ? QString::fromUtf8(Fixture.readAll()) : QString();
}

// Text written as Name in Dir: its path, or "" when it could not be written.
QString WriteFile(const QTemporaryDir &Dir, const QString &Name, const QString &Text)
{
    const QString Path = Dir.filePath(Name);
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Text.toUtf8()) < 0)
        return QString();
    return Path;
}

class RoundTripTest : public ::testing::TestWithParam<const char *>
{
protected:
    void TearDown() override { vk::setSaveFileHook(nullptr); }
    QTemporaryDir m_Dir;
    vktest::ScriptedPresenter m_Messages;
};

TEST_P(RoundTripTest, AFilledDocumentSurvivesOpeningAndSavingInTheWindow)
{
    const QString Fixture = QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-%1.xml").arg(QLatin1String(GetParam()));
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Fixture));
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    // Every chapter's frame is bound to its chapter.
    const auto Items = Window->ChapterListItems();
    ASSERT_GT(Items.size(), 10);
    for (const auto &Item : Items) {
        ASSERT_NE(Item.Frame, nullptr) << Item.Caption.toStdString();
        EXPECT_NE(Item.Frame->GetNodeHandler(), nullptr) << Item.Caption.toStdString();
    }
    // Every chapter holds data.
    for (const auto &Item : Items.mid(1))
        EXPECT_NE(Item.State, vksIrrelevant) << Item.Caption.toStdString();

    EXPECT_EQ(SavedDifference(*Window, Fixture, m_Dir), std::string());
}

// The filled Kft with its first member repeated to Count members, written
// in Dir: its path, or "" when it could not be written.
QString ManyMembersFile(const QTemporaryDir &Dir, int Count)
{
    QString Text = KftText();
    const qsizetype From = Text.indexOf(u"<Tag>"_s);
    const qsizetype Till = Text.indexOf(u"</Tag>"_s, From) + 6;
    if (From < 0 || Text.count(u"<Tag>"_s) != 2)
        return QString();
    const QString Member = Text.mid(From, Till - From);
    QString Members;
    // Every third member lives in a street of a long name: its row is taller.
    const QString Street = u"<tc:Terület>Király</tc:Terület>"_s;
    const QString LongStreet = u"<tc:Terület>%1</tc:Terület>"_s.arg(u"Király Ferenc József "_s.repeated(8));
    for (int I = 0; I < Count - 2; ++I)
        Members += QString(Member)
                       .replace(u"</Név>"_s, u" %1</Név>"_s.arg(I))
                       .replace(Street, I % 3 == 1 ? LongStreet : Street);
    Text.insert(Till, Members);
    return WriteFile(Dir, u"members-%1.xml"_s.arg(Count), Text);
}

// Many members: every row after the first is made by the list as the
// document is opened; none of them may change what is saved.
TEST(RoundTripManyMembersTest, AKftOfFiftyMembersSavesAsItWasOpened)
{
    vktest::ScriptedPresenter Messages;
    QTemporaryDir Dir;
    const QString Opened = ManyMembersFile(Dir, 50);
    ASSERT_FALSE(Opened.isEmpty());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    EXPECT_EQ(SavedDifference(*Window, Opened, Dir), std::string());
}

// The window's list of the members (the longest list of the document).
TvkLORepeatStripeContainer *MembersList(TvkVisualLODoc &Window)
{
    TvkLORepeatStripeContainer *Longest = nullptr;
    for (QWidget *Child : Window.findChildren<QWidget *>())
        if (auto *List = dynamic_cast<TvkLORepeatStripeContainer *>(Child);
            List && (!Longest || List->RowCount() > Longest->RowCount()))
            Longest = List;
    return Longest;
}

// Every element in a warning or error state with its hint, in document order.
void CollectProblems(TvkDocument &Document, const vk::xml::Node &Element, const QString &Path, QStringList &Out)
{
    const QString Here = Path + u'/' + Element.localName();
    if (TvkNodeHandler *Handler = Document.GetHandler(Element); Handler && Handler->GetState() >= vksWarning)
        Out << Here + u' ' + QString::number(int(Handler->GetState())) + u' ' + Handler->GetStateString();
    for (vk::xml::Node Child = Element.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        if (Child.isElement())
            CollectProblems(Document, Child, Here, Out);
}

// What a lawyer gets from the opened document: the chapter list with its
// pictures, every element in a warning or error state, and the saved file.
struct TWindowOutput
{
    QStringList Chapters;
    QStringList Problems;
    QString Saved;
};

TWindowOutput OutputOf(TvkVisualLODoc &Window, const QTemporaryDir &Dir, const QString &Name)
{
    TWindowOutput Result;
    for (const auto &Item : Window.ChapterListItems())
        Result.Chapters << Item.Caption + u' ' + QString::number(int(Item.State)) + u' ' +
                               QString::number(Item.ImageIndex);
    TvkDocument &Document = *Window.vkDocument();
    CollectProblems(Document, Document.GetXMLDocument()->documentElement(), QString(), Result.Problems);
    Result.Saved = Dir.filePath(Name);
    vk::setSaveFileHook([&Result](const vk::SaveFileRequest &) { return Result.Saved; });
    EXPECT_TRUE(Window.SaveFileAs());
    vk::setSaveFileHook(nullptr);
    return Result;
}

// Checks that the built rows of List lie one under the other in list order,
// the rows without a frame standing for their height, and that the list is
// as tall as its rows.
void ExpectRowsStacked(TvkLORepeatStripeContainer &List)
{
    int Top = 0;
    int Previous = -1;
    for (int I = 0; I < List.RowCount(); ++I) {
        if (!List.RowBuilt(I))
            continue;
        TvkLORepeatStripe *Row = List.RepeatStripes.at(I);
        ASSERT_GE(Row->y(), Top) << "row " << I;
        if (Previous == I - 1)
            ASSERT_EQ(Row->y(), Top) << "row " << I << " leaves a gap or overlaps the row above";
        Top = Row->y() + Row->height();
        Previous = I;
    }
    EXPECT_GE(List.height(), Top);
}

// The window on a Kft of sixty members, opened and not scrolled.
class LongListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString Opened = ManyMembersFile(m_Dir, 60);
        ASSERT_FALSE(Opened.isEmpty());
        Window = NewWindow();
        ASSERT_TRUE(Window->OpenFile(Opened));
        Members = MembersList(*Window);
        ASSERT_NE(Members, nullptr);
    }
    vktest::ScriptedPresenter m_Messages;
    QTemporaryDir m_Dir;
    std::unique_ptr<TvkVisualLODoc> Window;
    TvkLORepeatStripeContainer *Members = nullptr;
};

TEST_F(LongListTest, RowsFarBelowTheViewGetTheirFramesWhenPagedTo)
{
    ASSERT_EQ(Members->RowCount(), 60);
    // The first rows are in the band around the screen, the last ones far below it.
    EXPECT_TRUE(Members->RowBuilt(0));
    EXPECT_TRUE(Members->RowBuilt(1));
    EXPECT_FALSE(Members->RowBuilt(59));
    ASSERT_NO_FATAL_FAILURE(ExpectRowsStacked(*Members));

    // Paging down builds every row on its way and gives the frames of the rows
    // left far above back, so that only a part of the list has frames at a time.
    QSet<int> Built;
    int MostBuilt = 0;
    Window->HandleEvents(true);
    const int Steps = PageDownToEnd(*Window->OiletPaperLO, [this, &Built, &MostBuilt](QWidget *) {
        ASSERT_NO_FATAL_FAILURE(ExpectRowsStacked(*Members));
        int Count = 0;
        for (int I = 0; I < Members->RowCount(); ++I)
            if (Members->RowBuilt(I)) {
                Built.insert(I);
                ++Count;
            }
        MostBuilt = std::max(MostBuilt, Count);
    });
    Window->HandleEvents(false);
    EXPECT_GT(Steps, 20);
    EXPECT_EQ(Built.size(), 60);
    EXPECT_LT(MostBuilt, 40);
    EXPECT_FALSE(Members->RowBuilt(10));
    ASSERT_NO_FATAL_FAILURE(ExpectRowsStacked(*Members));
    // The items of the rows that gave their frames back show their states on
    // no control any more: revalidating reaches every handler.
    Members->GetNamedSequence()->Items(10)->ChildNodeChanged();
    EXPECT_EQ(Window->LétesítőOkirat()->GetState(), vksError);
    EXPECT_EQ(Members->height(), Members->RepeatStripes.last()->geometry().bottom() + 1);
}

// Sends a key release to the paper, as the window pages on it.
void Release(TvkVisualLODoc &Window, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QKeyEvent Event(QEvent::KeyRelease, Key, Modifiers);
    QApplication::sendEvent(Window.OiletPaperLO->viewport(), &Event);
    QApplication::processEvents();
}

TEST_F(LongListTest, PagingUpIntoRowsWithoutFramesMovesTheScreenByOneStep)
{
    // The row holding the focus keeps its frame when the view leaves it.
    ASSERT_TRUE(Members->Row(1)->FocusFirstControl());
    Window->HandleEvents(true);
    Release(*Window, Qt::Key_End, Qt::ControlModifier);
    ASSERT_FALSE(Members->RowBuilt(20));
    EXPECT_FALSE(Members->RowBuilt(2));
    EXPECT_TRUE(Members->RowBuilt(1));
    QWidget *Viewport = Window->OiletPaperLO->viewport();
    const int Step = (Window->height() * 3 + 2) / 4;
    int Steps = 0;
    while (Window->OiletPaperLO->VertScrollPosition() > 2 * Step) {
        // A row on the screen keeps its place on the paper while the rows
        // above it get their frames and their true heights.
        TvkLORepeatStripe *Shown = nullptr;
        for (int I = 0; I < Members->RowCount() && !Shown; ++I)
            if (Members->RowBuilt(I) && Members->RepeatStripes.at(I)->mapTo(Viewport, QPoint()).y() >= 0)
                Shown = Members->RepeatStripes.at(I);
        if (!Shown) { // the members are all above the screen
            Release(*Window, Qt::Key_PageUp);
            continue;
        }
        if (Shown->mapTo(Viewport, QPoint()).y() >= Viewport->height())
            break; // and now all below it
        const int TopBefore = Shown->mapTo(Viewport, QPoint()).y();
        Release(*Window, Qt::Key_PageUp);
        ASSERT_EQ(Shown->mapTo(Viewport, QPoint()).y(), TopBefore + Step) << "step " << Steps;
        ASSERT_NO_FATAL_FAILURE(ExpectRowsStacked(*Members)) << "step " << Steps;
        ++Steps;
    }
    Window->HandleEvents(false);
    EXPECT_GT(Steps, 20);
    EXPECT_TRUE(Members->RowBuilt(3));
}

// Checks that row I of List shows item I of its sequence, building every row.
void ExpectRowsShowTheirItems(TvkLORepeatStripeContainer &List)
{
    ASSERT_EQ(List.RowCount(), List.GetNamedSequence()->Count());
    List.BuildAllRows();
    for (int I = 0; I < List.RowCount(); ++I)
        ASSERT_EQ(List.RepeatStripes.at(I)->ParentedNodeHandler(), List.GetNamedSequence()->Items(I)) << "row " << I;
}

TEST_F(LongListTest, AddingAndDeletingAmongRowsWithoutFramesKeepsRowsAndItemsInStep)
{
    ASSERT_FALSE(Members->RowBuilt(40));
    // A row added after the second one, then the last row, far below the view, deleted.
    Members->Row(1)->btnAdd->click();
    ASSERT_EQ(Members->RowCount(), 61);
    EXPECT_TRUE(Members->RowBuilt(2));
    EXPECT_FALSE(Members->RowBuilt(40));
    ASSERT_TRUE(Members->Row(60)->ParentedNodeHandler()->Changed());
    m_Messages.expect(Q(SAskDeleteNamedData1) + u"A tag"_s + Q(SAskDeleteNamedData2), vk::Yes);
    Members->Row(60)->btnDelete->click();
    QApplication::processEvents();
    EXPECT_EQ(Members->RowCount(), 60);
    // The focus went to the new last row.
    EXPECT_TRUE(Members->RowBuilt(59));
    EXPECT_TRUE(Members->RepeatStripes.at(59)->isAncestorOf(QApplication::focusWidget()));
    ASSERT_NO_FATAL_FAILURE(ExpectRowsStacked(*Members));
    ASSERT_NO_FATAL_FAILURE(ExpectRowsShowTheirItems(*Members));
    ASSERT_NO_FATAL_FAILURE(ExpectRowsStacked(*Members));
}

// Opened once and saved without scrolling, once after paging through every
// row: the chapter list, the validation and the saved file are the same.
// The files: many members, and every list of the Kft a dozen items long.
class LongListsTest : public RoundTripTest
{
};

TEST_P(LongListsTest, RowsNotSeenValidateAndSaveAsSeenOnes)
{
    const QString Opened = QLatin1String(GetParam()) == "members"_L1
                               ? ManyMembersFile(m_Dir, 60)
                               : QStringLiteral(VK_FIXTURES_DIR "/founding/long-lists-kft.xml");
    ASSERT_FALSE(Opened.isEmpty());

    auto Unseen = NewWindow();
    ASSERT_TRUE(Unseen->OpenFile(Opened));
    ASSERT_FALSE(MembersList(*Unseen)->RowBuilt(MembersList(*Unseen)->RowCount() - 1));
    const TWindowOutput FromUnseen = OutputOf(*Unseen, m_Dir, u"unseen.xml"_s);
    Unseen.reset();

    auto Seen = NewWindow();
    ASSERT_TRUE(Seen->OpenFile(Opened));
    // Every row of every list is built on the way (and the rows left far above
    // give their frames back).
    // A list is known by its items: the lists inside a row come and go with it.
    QSet<std::pair<const void *, int>> Built;
    QHash<const void *, int> Rows;
    const auto Record = [&Built, &Rows](QWidget *Viewport) {
        for (QWidget *Child : Viewport->findChildren<QWidget *>())
            if (auto *List = dynamic_cast<TvkLORepeatStripeContainer *>(Child); List && List->GetNamedSequence()) {
                Rows[List->GetNamedSequence()] = List->RowCount();
                for (int I = 0; I < List->RowCount(); ++I)
                    if (List->RowBuilt(I))
                        Built.insert({List->GetNamedSequence(), I});
            }
    };
    Seen->HandleEvents(true);
    PageDownToEnd(*Seen->OiletPaperLO, Record);
    Seen->HandleEvents(false);
    for (auto List = Rows.cbegin(); List != Rows.cend(); ++List)
        for (int I = 0; I < List.value(); ++I)
            ASSERT_TRUE(Built.contains({List.key(), I})) << "row " << I << " of a list of " << List.value();
    const TWindowOutput FromSeen = OutputOf(*Seen, m_Dir, u"seen.xml"_s);

    // The lists leave some fields in error: the comparison is not of two empty lists.
    EXPECT_FALSE(FromSeen.Problems.isEmpty());
    EXPECT_EQ(FromUnseen.Chapters.join(u'\n').toStdString(), FromSeen.Chapters.join(u'\n').toStdString());
    EXPECT_EQ(FromUnseen.Problems.join(u'\n').toStdString(), FromSeen.Problems.join(u'\n').toStdString());
    EXPECT_EQ(vktest::FileTreeDifference(FromUnseen.Saved, FromSeen.Saved), std::string());
    EXPECT_EQ(vktest::FileTreeDifference(Opened, FromSeen.Saved), std::string());
}

INSTANTIATE_TEST_SUITE_P(TwoFiles, LongListsTest, ::testing::Values("members", "lists"),
                         [](const ::testing::TestParamInfo<const char *> &Info) { return std::string(Info.param); });

// A value neither option has (a file from an older tool or written by hand):
// no option is ticked and the group says so, saving keeps the value, and
// choosing an option writes that option's value.
TEST(RoundTripUnexpectedValueTest, APublicationPlaceNoOptionOffersIsKeptUntilAnOptionIsChosen)
{
    vktest::ScriptedPresenter Messages;
    QString Text = KftText();
    const QString Unexpected = u"Magyar Közlöny"_s;
    const QString Element = u"<KözleményHelye>%1</KözleményHelye>"_s;
    ASSERT_TRUE(Text.contains(Element.arg(u"Cégközlöny"_s)));
    Text.replace(Element.arg(u"Cégközlöny"_s), Element.arg(Unexpected));
    QTemporaryDir Dir;
    const QString Opened = WriteFile(Dir, u"handmade.xml"_s, Text);
    ASSERT_FALSE(Opened.isEmpty());

    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    EXPECT_FALSE(Window->vkDocument()->IsDocumentModified());
    // The stripe bound to the element (the pools hold unbound ones).
    QList<TvkLOCommonKozlemenyHelye *> Places;
    for (QWidget *Child : Window->findChildren<QWidget *>())
        if (auto *Stripe = dynamic_cast<TvkLOCommonKozlemenyHelye *>(Child); Stripe && Stripe->GetNodeHandler())
            Places << Stripe;
    ASSERT_EQ(Places.size(), 1);
    TvkLOCommonKozlemenyHelye *Place = Places.first();
    EXPECT_FALSE(Place->vkrbCegkozlony->GetChecked());
    EXPECT_FALSE(Place->vkrbSajatHonlap->GetChecked());
    EXPECT_EQ(Place->vkrgKozlemenyHelye->GetValueNotShownHint(), ValueNotOfferedHint(Unexpected));
    IvkXMLHandlerComponent *Handler = Place->GetNodeHandler();
    EXPECT_EQ(Handler->GetXMLNode().peekText(), Unexpected);

    EXPECT_EQ(SavedDifference(*Window, Opened, Dir), std::string());

    QTest::keyClick(Place->vkrbSajatHonlap, Qt::Key_Space);
    EXPECT_TRUE(Place->vkrbSajatHonlap->GetChecked());
    EXPECT_EQ(Handler->GetXMLNode().peekText(), u"SajátHonlap"_s);
    EXPECT_EQ(Place->vkrgKozlemenyHelye->GetValueNotShownHint(), QString());
    EXPECT_TRUE(Window->vkDocument()->IsDocumentModified());
}

INSTANTIATE_TEST_SUITE_P(NineForms, RoundTripTest,
                         ::testing::Values("bt", "kft", "ekft", "zrt", "ezrt", "kkt", "ec", "vhi", "evhi"),
                         [](const ::testing::TestParamInfo<const char *> &Info) { return std::string(Info.param); });

} // namespace
