// Pictures of the start-up windows, written into the build tree for a look;
// the checks only make sure something was drawn.
#include "ShellTestSupport.h"

#include "shell/ClientBaseWarning.h"
#include "shell/FirstRunAbout.h"
#include "shell/UMainWindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

using namespace shelltest;

namespace {

class ScreenshotTest : public ShellTest
{
protected:
    // A fixture member, so it is in place before the test body builds the first window.
    ModalScript Modal{[](QDialog &) { return 0; }};
};

// Compares every seventh pixel in both directions with the top left corner and stops at the first
// difference. The image must not be null, and a detail that falls between the samples goes unseen.
bool HasSeveralColours(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

TEST_F(ScreenshotTest, StartUpWindowsArePainted)
{
    TForm1 window;
    window.resize(1280, 860);
    window.show();
    // Lets the pending show, layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    TfrmFirstRunAbout welcome(&window);
    TfrmClientBaseWarning notice(&window);
    // The two dialogs are not shown, so they are given their size here; grab can paint a hidden
    // widget.
    welcome.adjustSize();
    notice.adjustSize();

    struct Shot { const char *file; QWidget *widget; };
    const Shot shots[] = {
        {"main-window.png", &window},
        {"welcome-window.png", &welcome},
        {"data-protection-notice.png", &notice},
    };
    for (const Shot &shot : shots) {
        SCOPED_TRACE(shot.file);
        const QImage image = shot.widget->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(HasSeveralColours(image));
        EXPECT_TRUE(image.save(QStringLiteral(VK_SCREENSHOT_DIR "/") + QString::fromLatin1(shot.file)));
    }
}
