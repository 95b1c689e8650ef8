// "Címszerkesztés..." on a real X server under a window manager: while it
// shows, it stays above the founding-document window it edits, also when that
// window is raised and activated as a click into it does. ctest runs this
// executable on a virtual X server of its own (xvfb-run); the suite starts the
// openbox window manager and waits until it frames a window.

#include "founding/editor/UVisualLODoc.h"
#include "founding/editor/Uvk4LOAddressEdit.h"
#include "founding/editor/Uvk4LOAddressInput.h"
#include "founding/model/Uvk4TCTagoltCim.h"

#include "framework/model/Uvk4Document.h"

#include "framework/widgets/Uvk4Memo.h"
#include "framework/widgets/Uvk4OiletPaper.h"
#include "platform/xml/Dom.h"
#include "support/ScriptedPresenter.h"
#include "support/WindowInput.h"
#include "support/WindowManager.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using vktest::CWindowManagerSettleMs;
using vktest::Framed;
using vktest::TopLevelAt;

class FoundingWindowManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }
};

} // namespace

// Clicking back into the address line raises and activates the document
// window; the open editor stays above it, not modal.
TEST_F(FoundingWindowManagerTest, TheAddressEditorStaysAboveTheDocumentWindowWhenThatIsRaised)
{
    vktest::ScriptedPresenter Messages;
    TvkVisualLODoc Window;
    ASSERT_TRUE(Window.OpenFile(QStringLiteral(VK_FIXTURES_DIR "/founding/roundtrip-kft.xml")));
    Window.setGeometry(100, 80, 1000, 760);
    Window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(Window); }, CWindowManagerSettleMs));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window, CWindowManagerSettleMs));

    TvkLOAddressInput *Seat = nullptr;
    for (QWidget *Child : Window.findChildren<QWidget *>())
        if (auto *Input = dynamic_cast<TvkLOAddressInput *>(Child); Input && Input->GetAddress() && !Seat
            && Input->GetAddress()->GetXMLNode().parent().localName() == QStringLiteral("Székhely")
            && Input->GetAddress()->GetXMLNode().parent().parent().localName() == QStringLiteral("ÁltalánosAdatok"))
            Seat = Input;
    ASSERT_NE(Seat, nullptr);
    Window.OiletPaperLO->AutoScrollInView(Seat);
    QWidget *Line = Seat->vkmemAddress->viewport();
    const auto ClickLine = [Line] {
        vktest::WindowClick(Line, QPoint(20, Line->height() / 2));
        QApplication::processEvents();
    };
    ClickLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Seat->Editor() && Framed(*Seat->Editor()); }, CWindowManagerSettleMs));
    TvkLOAddressEdit *Editor = Seat->Editor();
    EXPECT_FALSE(Editor->isModal());
    // A point of the editor over the document window.
    const QRect Over = Editor->frameGeometry() & Window.frameGeometry();
    ASSERT_FALSE(Over.isEmpty());
    const QPoint Probe = Over.center();
    ASSERT_TRUE(QTest::qWaitFor([&] { return TopLevelAt(Probe) == Editor; }, CWindowManagerSettleMs));

    // What the window manager does on a click into the document window, then
    // the click itself.
    ASSERT_TRUE(vktest::RaiseAsOnAClick(Window));
    ClickLine();
    QTest::qWait(0);
    ASSERT_EQ(Seat->Editor(), Editor);
    ASSERT_TRUE(Editor->isVisible());
    EXPECT_EQ(TopLevelAt(Probe), Editor) << "the editor went behind the document window";
    Window.vkDocument()->StoreCurrentXML();
    Window.close();
}
