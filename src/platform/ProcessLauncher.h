#pragma once

#include <QString>
#include <QStringList>

namespace vk {

// Starts programs that run on their own (a downloaded installer). The program
// uses the real one; tests install one that records what would be started.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // True when the program was started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

// The current launcher. Until one is installed the real one is used, except in
// a test run (VK_TESTING set), where nothing is ever started.
ProcessLauncher *processLauncher();
// Installs a launcher (not owned); null restores the default.
void setProcessLauncher(ProcessLauncher *launcher);

bool startProcessDetached(const QString &program, const QStringList &arguments);

} // namespace vk
