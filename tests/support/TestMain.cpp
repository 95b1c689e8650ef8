// Test executables run without a display: widgets go to the offscreen platform.
// They draw with the fonts of the test run (TestFonts.conf.in), not whatever
// else the machine has, run by ctest or by hand alike.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("FONTCONFIG_FILE"))
        setenv("FONTCONFIG_FILE", VK_TEST_FONTCONFIG_FILE, 1);
    setenv("VK_TESTING", "1", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrik"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
