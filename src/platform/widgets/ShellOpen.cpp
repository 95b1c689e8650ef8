/*
 * Sends shellOpen() through a replaceable global pointer, with a static desktop opener standing in
 * while that pointer is null.
 */
#include "ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace vk {

namespace {

class DesktopOpener final : public ShellOpener
{
public:
    bool open(const QString &target) override
    {
        if (qEnvironmentVariableIsSet("VK_TESTING"))
            return false;
        // Only "://" marks an address, so "C:/a.txt" is taken as a file despite its colon, and so
        // is "mailto:x".
        const QUrl url = target.contains(QStringLiteral("://")) ? QUrl(target) : QUrl::fromLocalFile(target);
        return QDesktopServices::openUrl(url);
    }
};

DesktopOpener g_desktop;
ShellOpener *g_opener = nullptr;

} // namespace

ShellOpener *shellOpener()
{
    return g_opener ? g_opener : &g_desktop;
}

void setShellOpener(ShellOpener *opener)
{
    g_opener = opener;
}

bool shellOpen(const QString &target)
{
    return shellOpener()->open(target);
}

} // namespace vk
