/*
 * Hands start requests to the launcher in a global pointer, or to the built-in one, which makes
 * the file executable before starting it, while that pointer is null.
 */
#include "ProcessLauncher.h"

#include <QFile>
#include <QProcess>

namespace vk {

namespace {

class SystemLauncher final : public ProcessLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        // Only the variable's presence counts, so VK_TESTING=0 also returns false, before the
        // file's permissions are touched.
        if (qEnvironmentVariableIsSet("VK_TESTING"))
            return false;
        // A downloaded file carries no execute permission.
        QFile file(program);
        if (!(file.permissions() & QFile::ExeOwner))
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return QProcess::startDetached(program, arguments);
    }
};

SystemLauncher g_system;
ProcessLauncher *g_launcher = nullptr;

} // namespace

ProcessLauncher *processLauncher()
{
    return g_launcher ? g_launcher : &g_system;
}

void setProcessLauncher(ProcessLauncher *launcher)
{
    g_launcher = launcher;
}

bool startProcessDetached(const QString &program, const QStringList &arguments)
{
    return processLauncher()->startDetached(program, arguments);
}

} // namespace vk
