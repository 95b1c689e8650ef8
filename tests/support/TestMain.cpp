// Test executables run without a display: widgets go to the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("VK_TESTING", "1", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vendrik"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
