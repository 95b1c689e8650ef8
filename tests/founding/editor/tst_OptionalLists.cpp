// Optional lists of every company form keep their entries across saving and
// reopening: one filled and one empty extra entry in every optional list
// show the same errors after reopening as before, and a second save still
// writes every entry.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LORepeatStripeContainer.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// "A/B[2]/C": the element's place below Top, by local names and the index
// among equally named siblings.
QString PathOf(vk::xml::Node Node, const vk::xml::Node &Top)
{
    QStringList Steps;
    for (; !Node.isNull() && Node != Top; Node = Node.parent()) {
        int Index = 1;
        for (vk::xml::Node Before = Node.previousSibling(); !Before.isNull(); Before = Before.previousSibling())
            if (Before.isElement() && Before.localName() == Node.localName())
                ++Index;
        Steps.prepend(Node.localName() + u'[' + QString::number(Index) + u']');
    }
    return Steps.join(u'/');
}

// Every error and warning of the document, by the place of its element.
QMap<QString, QString> Problems(TvkDocument &Document)
{
    QMap<QString, QString> Result;
    const vk::xml::Node Root = Document.GetXMLDocument()->documentElement();
    std::function<void(const vk::xml::Node &)> Walk = [&](const vk::xml::Node &Node) {
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
            if (!Child.isElement())
                continue;
            if (TvkNodeHandler *Handler = Document.GetHandler(Child)) {
                const TvkState State = Handler->GetState();
                if (State == vksError || State == vksWarning)
                    Result.insert(PathOf(Child, Root),
                                  QString::number(int(State)) + u' ' + Handler->GetStateString());
            }
            Walk(Child);
        }
    };
    Walk(Root);
    return Result;
}

// Fills the first leaf element below the item (or the item itself when it
// holds text only) that has a handler.
QString FillFirstLeaf(TvkDocument &Document, const vk::xml::Node &Item, const QString &Value)
{
    bool HasElements = false;
    for (vk::xml::Node Child = Item.firstChild(); !Child.isNull(); Child = Child.nextSibling()) {
        if (!Child.isElement())
            continue;
        HasElements = true;
        if (const QString Filled = FillFirstLeaf(Document, Child, Value); !Filled.isEmpty())
            return Filled;
    }
    if (HasElements)
        return QString();
    TvkNodeHandler *Handler = Document.GetHandler(Item);
    if (!Handler)
        return QString();
    Handler->SetXMLNodeText(Value);
    return Item.localName();
}

// How many elements named Name the element at Path holds in the saved file.
int EntriesInFile(const QString &File, const QString &Path, const QString &Name)
{
    vk::xml::ParseResult Parsed = vk::xml::Document::load(File);
    if (!Parsed)
        return -1;
    vk::xml::Node Node = Parsed.document->documentElement();
    for (const QString &Step : Path.split(u'/', Qt::SkipEmptyParts)) {
        const qsizetype Open = Step.indexOf(u'[');
        const QString StepName = Step.left(Open);
        int Index = Step.mid(Open + 1, Step.size() - Open - 2).toInt();
        vk::xml::Node Found;
        for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
            if (Child.isElement() && Child.localName() == StepName && --Index == 0) {
                Found = Child;
                break;
            }
        if (Found.isNull())
            return 0;
        Node = Found;
    }
    int Count = 0;
    for (vk::xml::Node Child = Node.firstChild(); !Child.isNull(); Child = Child.nextSibling())
        Count += Child.isElement() && Child.localName() == Name ? 1 : 0;
    return Count;
}

struct TList
{
    QString Parent; // the place of the element that holds the entries
    QString Name;   // the entries' element name
};

class OptionalListsTest : public ::testing::TestWithParam<TLOType>
{
protected:
    void TearDown() override { vk::setSaveFileHook(nullptr); }
    bool SaveAs(TvkVisualLODoc &Window, const QString &Path)
    {
        vk::setSaveFileHook([Path](const vk::SaveFileRequest &) { return Path; });
        const bool Saved = Window.SaveFileAs();
        vk::setSaveFileHook(nullptr);
        return Saved;
    }
    QTemporaryDir m_Dir;
    vktest::ScriptedPresenter m_Messages;
};

TEST_P(OptionalListsTest, EmptyExtraEntriesSurviveReopeningAndSavingAgain)
{
    auto Window = NewWindow();
    ASSERT_TRUE(Window->NewEmptyDocument(GetParam()));
    Window->StoreCurrentXML();
    TvkDocument &Document = *Window->vkDocument();
    const vk::xml::Node Root = Document.GetXMLDocument()->documentElement();

    // Every optional list of the new document: its first entry filled, an
    // empty second one added through its rows as the user adds it.
    QList<TList> Lists;
    QList<Uvk4LOXML::TLOSequence *> Seen;
    // The container class has no meta-object of its own: the type test is the language's.
    for (TvkStripe *Stripe : Window->findChildren<TvkStripe *>()) {
        auto *Rows = dynamic_cast<TvkLORepeatStripeContainer *>(Stripe);
        if (!Rows)
            continue;
        Uvk4LOXML::TLOSequence *Sequence = Rows->GetNamedSequence();
        if (!Sequence || Sequence->GetMinOccurrences() > 0 || Sequence->Count() != 1 || Seen.contains(Sequence) ||
            Rows->RepeatStripes.isEmpty())
            continue;
        Seen << Sequence;
        const vk::xml::Node First = Sequence->Items(0)->GetXMLNode();
        // Digits: a value that text, number and code fields all keep.
        const QString Filled = FillFirstLeaf(Document, First, QString::number(11 + Lists.size()));
        EXPECT_FALSE(Filled.isEmpty()) << Sequence->GetNodeName().toStdString();
        Rows->AddButtonClick(Rows->RepeatStripes.first());
        ASSERT_EQ(Sequence->Count(), 2) << Sequence->GetNodeName().toStdString();
        Lists << TList{PathOf(First.parent(), Root), Sequence->GetNodeName()};
    }
    ASSERT_FALSE(Lists.isEmpty());

    const QString FirstSave = m_Dir.filePath(u"first.xml"_s);
    ASSERT_TRUE(SaveAs(*Window, FirstSave));
    const QMap<QString, QString> Before = Problems(Document);
    for (const TList &List : Lists) {
        SCOPED_TRACE((List.Parent + u" / "_s + List.Name).toStdString());
        EXPECT_EQ(EntriesInFile(FirstSave, List.Parent, List.Name), 2);
        // The empty entry is an error as long as it stands beside the filled one.
        const QString Empty = List.Parent + u'/' + List.Name + u"[2]"_s;
        EXPECT_TRUE(Before.contains(Empty)) << Empty.toStdString();
    }

    auto Reopened = NewWindow();
    ASSERT_TRUE(Reopened->OpenFile(FirstSave));
    EXPECT_FALSE(Reopened->vkDocument()->IsDocumentModified());
    const QMap<QString, QString> After = Problems(*Reopened->vkDocument());
    QStringList Differences;
    for (const QString &Key : QStringList(Before.keys()) + After.keys())
        if (Before.value(Key) != After.value(Key))
            Differences << Key + u": '"_s + Before.value(Key) + u"' became '"_s + After.value(Key) + u'\'';
    Differences.removeDuplicates();
    EXPECT_TRUE(Differences.isEmpty()) << Differences.join(u'\n').toStdString();

    const QString SecondSave = m_Dir.filePath(u"second.xml"_s);
    ASSERT_TRUE(SaveAs(*Reopened, SecondSave));
    for (const TList &List : Lists)
        EXPECT_EQ(EntriesInFile(SecondSave, List.Parent, List.Name), 2) << (List.Parent + u" / "_s + List.Name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(NineForms, OptionalListsTest,
                         ::testing::Values(tlotBtTársaságiSzerződés, tlotKftTársaságiSzerződés,
                                           tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                                           tlotEgyszemélyesZrtAlapszabály, tlotKKTTársaságiSzerződés,
                                           tlotEgyéniCégAlapítóOkirat, tlotVégrehajtóiIrodaAlapítóOkirat,
                                           tlotEszVégrehajtóiIrodaAlapítóOkirat),
                         [](const ::testing::TestParamInfo<TLOType> &Info) {
                             return "Form" + std::to_string(int(Info.param));
                         });

} // namespace
