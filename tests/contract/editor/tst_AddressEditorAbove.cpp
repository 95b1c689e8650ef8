// The contract template's "Címszerkesztés..." in the program's window on a
// real X server under a window manager: while it shows, it stays above the
// window of the template it edits, also when the user clicks that window's
// title bar or back into the address line. ctest runs this executable on a
// virtual X server of its own (xvfb-run); the suite starts openbox.

#include "ContractEditorTestSupport.h"

#include "app/ContractTemplateDocumentWindow.h"
#include "contract/editor/Uvk4SZM_Address.h"
#include "contract/model/Uvk4SZM_XMLComplexTypes.h"
#include "framework/model/UsrMessages.h"
#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "shell/ShellTestSupport.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace szmtest;
using namespace Uvk4SZM;
using vktest::CWindowManagerSettleMs;
using vktest::Framed;
using vktest::TopLevelAt;

namespace {

class ContractWindowManagerTest : public shelltest::ShellTest
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }
    void TearDown() override
    {
        RegisterDocumentWindow(dkSzerződésminta, nullptr);
        ShellTest::TearDown();
    }
};

} // namespace

// The editor opens over the main window from a click into the seat's line.
// A click on the main window's title bar raises and activates that window;
// the editor stays above it, and stays above after a click into the line.
TEST_F(ContractWindowManagerTest, TheAddressEditorStaysAboveTheMainWindowWhenThatIsRaised)
{
    RegisterContractTemplateDocumentWindow();
    shelltest::ModalScript Modal([](QDialog &) { return 0; });
    TForm1 Main;
    Main.setGeometry(100, 80, 1200, 820);
    Main.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(Main); }, CWindowManagerSettleMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main, CWindowManagerSettleMs));
    Messages.expect(QString::fromUtf16(SShowLegacyFormatNotice));
    Main.ActFileOpenAccept(FixturePath(vkSZMKft));
    ASSERT_TRUE(Main.VisualDocument() && Main.VisualDocument()->IsSZMDocumentOpen());
    auto *Template = dynamic_cast<TvkVisualSZMDoc *>(Main.VisualDocument()->vkVisualSZMDoc()->Widget());
    ASSERT_NE(Template, nullptr);

    auto *Seat = static_cast<TAlrovat_Székhely *>(
        Template->Szerződésminta()->ÁltalánosAdatok->CégSzékhelye->GetAlrovatok().first());
    TvkSZM_Address_field *Field = nullptr;
    for (TvkSZM_Address_field *Candidate : Template->findChildren<TvkSZM_Address_field *>())
        if (Candidate->TagoltCím() == Seat->Cím)
            Field = Candidate;
    ASSERT_NE(Field, nullptr);
    Template->Paper()->AutoScrollInView(Field);
    QApplication::processEvents();
    QWidget *Line = Field->vkMemo1->viewport();
    const auto ClickLine = [Line] {
        vktest::WindowClick(Line, QPoint(20, Line->height() / 2));
        QApplication::processEvents();
    };
    ClickLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Field->Editor() && Framed(*Field->Editor()); }, CWindowManagerSettleMs));
    TvkSZM_Address *Editor = Field->Editor();
    // A point of the editor over the main window.
    const QRect Over = Editor->frameGeometry() & Main.frameGeometry();
    ASSERT_FALSE(Over.isEmpty());
    const QPoint Probe = Over.center();
    ASSERT_TRUE(QTest::qWaitFor([&] { return TopLevelAt(Probe) == Editor; }, CWindowManagerSettleMs));

    ASSERT_TRUE(vktest::RaiseAsOnAClick(Main));
    QTest::qWait(0);
    ASSERT_EQ(Field->Editor(), Editor);
    ASSERT_TRUE(Editor->isVisible());
    EXPECT_EQ(TopLevelAt(Probe), Editor) << "the editor went behind the main window on a click on its title bar";

    ClickLine();
    QTest::qWait(0);
    ASSERT_EQ(Field->Editor(), Editor);
    EXPECT_EQ(TopLevelAt(Probe), Editor) << "a click into the address line left the editor behind the main window";
    Template->vkDocument()->StoreCurrentXML();
    Main.close();
}
