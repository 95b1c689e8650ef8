// A filled founding document of each company form opens in the window with
// every frame bound and comes back from Save As unchanged, apart from the
// program version and the time stamp of the form-filler data.

#include "EditorTestSupport.h"

#include "founding/editor/Uvk4LO_Common.KozlemenyHelye.h"

#include "framework/model/UValueNotShown.h"
#include "framework/widgets/Uvk4CRBase.h"
#include "framework/widgets/Uvk4RadioButton.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/xml/Dom.h"
#include "support/XmlTreeDifference.h"

#include <QFile>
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

// Many members: every row after the first is made by the list as the
// document is opened; none of them may change what is saved.
TEST(RoundTripManyMembersTest, AKftOfFiftyMembersSavesAsItWasOpened)
{
    vktest::ScriptedPresenter Messages;
    QString Text = KftText();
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
    const QString Opened = WriteFile(Dir, u"members.xml"_s, Text);
    ASSERT_FALSE(Opened.isEmpty());
    auto Window = NewWindow();
    ASSERT_TRUE(Window->OpenFile(Opened));
    EXPECT_EQ(SavedDifference(*Window, Opened, Dir), std::string());
}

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
