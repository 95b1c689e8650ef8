// The start-up windows on a real X server under a window manager, where the
// main window gets its final place and frame only after it is shown. ctest
// runs this executable on a virtual X server of its own (xvfb-run); the suite
// starts the openbox window manager and waits until it frames a window.

#include "ShellTestSupport.h"

#include "shell/FirstRunAbout.h"
#include "shell/UMainWindow.h"

#include "support/WindowManager.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace shelltest;

namespace {

using vktest::CWindowManagerSettleMs;
using vktest::Exposed;
using vktest::FrameOnTheServer;

class WindowManagerTest : public ShellTest
{
protected:
    static void SetUpTestSuite() { vktest::StartWindowManager(); }
    static void TearDownTestSuite() { vktest::StopWindowManager(); }
};

} // namespace

// At the first start the welcome window comes while the window manager is
// still placing, framing and maximising the main window: it must end up
// centred on the main window as the user sees it, maximised or not.
TEST_F(WindowManagerTest, TheWelcomeWindowOpensCentredOnTheMainWindow)
{
    struct Case { const char *name; bool maximised; QRect geometry; };
    const Case cases[] = {
        {"maximised", true, QRect()},
        {"placed by the program", false, QRect(140, 90, 1100, 760)},
    };
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetFolders();
        QRect welcomeAt, mainAt;
        bool settled = false;
        int welcomes = 0;
        TForm1 *main = nullptr;
        ModalScript modal([&](QDialog &dialog) {
            if (!dynamic_cast<TfrmFirstRunAbout *>(&dialog))
                return 0; // the data-protection notice after it is not this test's
            ++welcomes;
            QTimer::singleShot(0, &dialog, [&] {
                // Waits until the main window stands as the window manager
                // leaves it and the welcome window is centred on it.
                settled = QTest::qWaitFor([&] {
                    if (!Exposed(*main) || !Exposed(dialog) || main->windowHandle()->frameMargins().top() <= 0)
                        return false;
                    mainAt = FrameOnTheServer(*main);
                    welcomeAt = FrameOnTheServer(dialog);
                    if (c.maximised && mainAt != available)
                        return false;
                    return (welcomeAt.center() - mainAt.center()).manhattanLength() <= 3;
                }, CWindowManagerSettleMs);
                dialog.done(0);
            });
            return dialog.exec();
        });
        TForm1 window;
        main = &window;
        window.setWindowTitle(QApplication::applicationName());
        if (c.maximised) {
            window.showMaximized();
        } else {
            window.setGeometry(c.geometry);
            window.show();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return welcomes == 1 && !QApplication::activeModalWidget(); }, 2 * CWindowManagerSettleMs));
        EXPECT_TRUE(settled) << "main window at " << mainAt.x() << "," << mainAt.y() << " " << mainAt.width() << "x"
                             << mainAt.height() << ", welcome window at " << welcomeAt.x() << "," << welcomeAt.y()
                             << " " << welcomeAt.width() << "x" << welcomeAt.height();
        window.close();
    }
}
