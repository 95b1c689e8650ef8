#include "NamedMutex.h"

#include "AppPaths.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vk {

namespace {

int openLockFile(const QString &name)
{
    const QString path = NamedMutex::lockFilePath(name);
    if (path.isEmpty())
        return -1;
    const QByteArray encoded = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int lockNonBlocking(int fd, int operation)
{
    int rc;
    do {
        rc = ::flock(fd, operation | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

} // namespace

QString NamedMutex::lockFilePath(const QString &name)
{
    const QString folder = runtimeFolder();
    if (folder.isEmpty())
        return QString();
    return folder + name + QStringLiteral(".lock");
}

std::unique_ptr<NamedMutex> NamedMutex::create(const QString &name)
{
    const int fd = openLockFile(name);
    if (fd < 0)
        return nullptr;
    bool existed = false;
    if (lockNonBlocking(fd, LOCK_EX) == 0) {
        // Created: stay a holder, but let later openers join with their own shared lock.
        lockNonBlocking(fd, LOCK_SH);
    } else {
        existed = true;
        // Join the holders so the mutex exists as long as any instance runs.
        lockNonBlocking(fd, LOCK_SH);
    }
    return std::unique_ptr<NamedMutex>(new NamedMutex(name, fd, existed));
}

bool NamedMutex::exists(const QString &name)
{
    const int fd = openLockFile(name);
    if (fd < 0)
        return false;
    const bool free = lockNonBlocking(fd, LOCK_EX) == 0;
    ::close(fd); // also drops the probe's lock
    return !free;
}

NamedMutex::NamedMutex(QString name, int fd, bool alreadyExisted)
    : m_name(std::move(name)), m_fd(fd), m_alreadyExisted(alreadyExisted)
{
}

NamedMutex::~NamedMutex()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace vk
