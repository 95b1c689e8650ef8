#include "NamedMutex.h"

#include "AppPaths.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vk {

namespace {

// The lock file, opened only when that is safe: a link planted at its path is
// not followed (O_NOFOLLOW), and what is found there must be a plain file of
// our own with no other name, or it may lead to, or belong to, someone else.
// -1 when it cannot be opened safely.
int openLockFile(const QString &name)
{
    const QString path = NamedMutex::lockFilePath(name);
    if (path.isEmpty())
        return -1;
    const QByteArray encoded = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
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
        return true; // what cannot be opened safely is never taken as free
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
