// A filled founding document of each company form opens in the window with
// every frame bound and comes back from Save As unchanged, apart from the
// program version and the time stamp of the form-filler data.

#include "EditorTestSupport.h"

#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

// Where two element trees differ ("" when they do not): names, namespaces,
// attributes, the text of leaf elements and the order of child elements.
// Comments and white space between elements do not count; neither do the
// texts of the two elements that every save renews.
std::string TreeDifference(vk::xml::Node A, vk::xml::Node B, const QString &Path)
{
    const QString Here = Path + u'/' + A.nodeName();
    if (A.nodeName() != B.nodeName() || A.namespaceURI() != B.namespaceURI())
        return (Here + u" vs "_s + B.nodeName()).toStdString();
    auto Attributes = [](const vk::xml::Node &Node) {
        QStringList List;
        for (int I = 0; I < Node.attributeCount(); ++I)
            List << Node.attributeAt(I).nodeName() + u'=' + Node.attribute(Node.attributeAt(I).nodeName());
        List.sort();
        return List;
    };
    if (Attributes(A) != Attributes(B))
        return (Here + u" attributes: "_s + Attributes(A).join(u' ') + u" vs "_s + Attributes(B).join(u' ')).toStdString();
    auto Elements = [](const vk::xml::Node &Node) {
        QList<vk::xml::Node> List;
        for (vk::xml::Node Child = Node.firstChild(); Child; Child = Child.nextSibling())
            if (Child.isElement())
                List << Child;
        return List;
    };
    const QList<vk::xml::Node> ChildrenA = Elements(A);
    const QList<vk::xml::Node> ChildrenB = Elements(B);
    if (ChildrenA.isEmpty() && ChildrenB.isEmpty()) {
        static const QStringList Renewed = {u"AlkalmazásVerziója"_s, u"XmlGenerálásIdőpontja"_s};
        if (!Renewed.contains(A.localName()) && A.peekText().trimmed() != B.peekText().trimmed())
            return (Here + u": '"_s + A.peekText() + u"' vs '"_s + B.peekText() + u"'"_s).toStdString();
        return {};
    }
    for (qsizetype I = 0; I < std::min(ChildrenA.size(), ChildrenB.size()); ++I)
        if (std::string Difference = TreeDifference(ChildrenA[I], ChildrenB[I], Here); !Difference.empty())
            return Difference;
    if (ChildrenA.size() != ChildrenB.size()) {
        const auto &Longer = ChildrenA.size() > ChildrenB.size() ? ChildrenA : ChildrenB;
        const qsizetype From = std::min(ChildrenA.size(), ChildrenB.size());
        return (Here + (ChildrenA.size() > ChildrenB.size() ? u" only in the first: "_s : u" only in the second: "_s) +
                Longer[From].nodeName())
            .toStdString();
    }
    return {};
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

    const QString Saved = m_Dir.filePath(u"saved.xml"_s);
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    ASSERT_TRUE(Window->SaveFileAs());

    vk::xml::ParseResult Original = vk::xml::Document::load(Fixture);
    vk::xml::ParseResult Written = vk::xml::Document::load(Saved);
    ASSERT_TRUE(Original) << Original.error.toStdString();
    ASSERT_TRUE(Written) << Written.error.toStdString();
    EXPECT_EQ(TreeDifference(Original.document->documentElement(), Written.document->documentElement(), QString()),
              std::string());
}

// Many members: every row after the first is made by the list as the
// document is opened; none of them may change what is saved.
TEST(RoundTripManyMembersTest, AKftOfFiftyMembersSavesAsItWasOpened)
{
    vktest::ScriptedPresenter Messages;
    QFile Fixture(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-kft.xml"));
    ASSERT_TRUE(Fixture.open(QIODevice::ReadOnly));
    QString Text = QString::fromUtf8(Fixture.readAll());
    const qsizetype From = Text.indexOf(u"<Tag>"_s);
    const qsizetype Till = Text.indexOf(u"</Tag>"_s, From) + 6;
    ASSERT_GT(From, 0);
    const QString Member = Text.mid(From, Till - From);
    QString Members;
    for (int I = 0; I < 48; ++I)
        Members += QString(Member).replace(u"</Név>"_s, u" %1</Név>"_s.arg(I));
    Text.insert(Till, Members);
    ASSERT_EQ(Text.count(u"<Tag>"_s), 50);

    QTemporaryDir Dir;
    const QString Opened = Dir.filePath(u"members.xml"_s);
    const QString Saved = Dir.filePath(u"saved.xml"_s);
    QFile Out(Opened);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(Text.toUtf8());
    Out.close();

    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    vk::setSaveFileHook([Saved](const vk::SaveFileRequest &) { return Saved; });
    const bool Done = Window->SaveFileAs();
    vk::setSaveFileHook(nullptr);
    ASSERT_TRUE(Done);
    vk::xml::ParseResult Original = vk::xml::Document::load(Opened);
    vk::xml::ParseResult Written = vk::xml::Document::load(Saved);
    ASSERT_TRUE(Original && Written);
    EXPECT_EQ(TreeDifference(Original.document->documentElement(), Written.document->documentElement(), QString()),
              std::string());
}

INSTANTIATE_TEST_SUITE_P(NineForms, RoundTripTest,
                         ::testing::Values("bt", "kft", "ekft", "zrt", "ezrt", "kkt", "ec", "vhi", "evhi"),
                         [](const ::testing::TestParamInfo<const char *> &Info) { return std::string(Info.param); });

} // namespace
