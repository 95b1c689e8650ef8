#pragma once

#include <QString>

namespace vk {

// The shell's "open" verb: a web address goes to the browser, a file to the
// program the desktop associates with it. The program uses the desktop; tests
// install a recorder.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    // True when the desktop took the target.
    virtual bool open(const QString &target) = 0;
};

// The current opener. Until one is installed the desktop is used, except in a
// test run (VK_TESTING set), where nothing is opened.
ShellOpener *shellOpener();
// Installs an opener (not owned); null restores the default.
void setShellOpener(ShellOpener *opener);

// Opens an address ("https://...") or a local file path.
bool shellOpen(const QString &target);

} // namespace vk
