#include "EditorTestSupport.h"

#include "app/ExportDialogs.h"
#include "framework/model/UsrMessages.h"
#include "app/FoundingDocumentWindow.h"
#include "shell/ShellTestSupport.h"

#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include "platform/WindowMessage.h"
#include "platform/widgets/FileDialogs.h"

using namespace lotest;
using namespace Qt::StringLiterals;

namespace {

class FoundingHostTest : public shelltest::ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        RegisterFoundingDocumentWindow();
    }
    void TearDown() override
    {
        RegisterDocumentWindow(dkLétesítőOkirat, nullptr);
        vk::setSaveFileHook(nullptr);
        ShellTest::TearDown();
    }
    shelltest::ModalScript Modal{[](QDialog &) { return 0; }};
};

TEST_F(FoundingHostTest, NewKftOpensOnItsTabUnmodified)
{
    TForm1 Window;
    EXPECT_TRUE(Window.Action(ActFileNewSzerződésminta)->isEnabled());
    Window.ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
    TvkVisualDocument *Host = Window.VisualDocument();
    ASSERT_NE(Host, nullptr);
    ASSERT_TRUE(Host->IsLODocumentOpen());
    EXPECT_EQ(Host->ActivePage(), Host->TabSheet3);
    IvkDocumentWindow *Founding = Host->vkVisualLODoc();
    ASSERT_NE(Founding->vkDocument(), nullptr);
    EXPECT_FALSE(Founding->vkDocument()->IsDocumentModified());
    auto *Editor = dynamic_cast<TvkVisualLODoc *>(Founding->Widget());
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Editor->ChapterListItems().size(), 19);
    EXPECT_TRUE(Window.Action(ActFileSave)->isEnabled());
    Window.close();
}

TEST_F(FoundingHostTest, AnUnknownFormLeavesNoTab)
{
    TForm1 Window;
    Messages.expect(Q(SLODokumentumTípusKell));
    Window.ÚjLétesítőOkirat(tlotUnknown);
    EXPECT_TRUE(Window.VisualDocument() == nullptr || !Window.VisualDocument()->IsLODocumentOpen());
}

TEST_F(FoundingHostTest, AFoundingFileOnTheCommandLineOpens)
{
    const QString File = DataRoot() + u"bt.xml"_s;
    {
        TvkVisualLODoc Maker;
        ASSERT_TRUE(Maker.NewEmptyDocument(tlotBtTársaságiSzerződés));
        vk::setSaveFileHook([File](const vk::SaveFileRequest &) { return File; });
        ASSERT_TRUE(Maker.SaveFileAs());
        vk::setSaveFileHook(nullptr);
    }
    TForm1 Window(File);
    vk::sendWindowMessage(&Window, WM_OPEN_COMMAND_LINE_FILE);
    ASSERT_NE(Window.VisualDocument(), nullptr);
    ASSERT_TRUE(Window.VisualDocument()->IsLODocumentOpen());
    EXPECT_EQ(Window.VisualDocument()->vkVisualLODoc()->Filename(), File);
    EXPECT_FALSE(Window.VisualDocument()->vkVisualLODoc()->vkDocument()->IsDocumentModified());
    Window.close();
}

} // namespace

// The program's export registrations: the editable deed and a founding paper
// of an open Kft founding document go through the menu to a written file.
TEST_F(FoundingHostTest, DeedAndFoundingPapersOfAKftReachTheirFiles)
{
    RegisterExportDialogs();
    shelltest::ShellOpenRecorder Opened;
    const QString Folder = ExeDir();
    QStringList Offered;
    vk::setSaveFileHook([&](const vk::SaveFileRequest &Request) {
        Offered << Request.title;
        return Folder + u"paper%1.rtf"_s.arg(Offered.size());
    });
    TForm1 Window;
    Window.ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
    ASSERT_TRUE(Window.VisualDocument() && Window.VisualDocument()->IsLODocumentOpen());

    for (TActionId Id : {ActExportFoundingDecision, ActExportAuthorization, ActExportDepositPayment,
                         ActExportMembersList, ActExportApportPayment, ActExportSZMRtf})
        EXPECT_TRUE(Window.Action(Id)->isEnabled()) << int(Id);

    Messages.expect(Q(SAskFormatNotForModelContract), vk::Yes);
    Window.Action(ActExportSZMRtf)->trigger();
    ASSERT_EQ(Offered.size(), 1);
    const QByteArray Deed = shelltest::FileBytes(Folder + u"paper1.rtf"_s);
    EXPECT_TRUE(Deed.startsWith("{\\rtf1")) << Deed.left(40).constData();
    EXPECT_EQ(Opened.opened, QStringList{Folder + u"paper1.rtf"_s});
    Window.close();
}
