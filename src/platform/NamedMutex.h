#pragma once

#include <QString>

#include <memory>

namespace vk {

// The stand-in for a Windows named mutex, as far as the program uses one: its
// existence. A holder keeps a lock file (flock) in the runtime folder under the
// mutex's name; the mutex "exists" while any process holds such a lock, and the
// kernel drops the lock when its holder ends, so a crash leaves nothing stale.
class NamedMutex
{
public:
    // Creates the mutex, or opens it when another holder has it already (then
    // alreadyExisted() is true). Either way the handle keeps it existing until
    // the object goes. Null when the lock file cannot be made or opened safely
    // (a link or someone else's file at its path): callers take that as held
    // by another instance, never as free.
    static std::unique_ptr<NamedMutex> create(const QString &name);

    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    bool alreadyExisted() const { return m_alreadyExisted; }
    const QString &name() const { return m_name; }

    // Whether some process holds the mutex now (also true when its lock file
    // cannot be opened safely).
    static bool exists(const QString &name);
    static QString lockFilePath(const QString &name);

private:
    NamedMutex(QString name, int fd, bool alreadyExisted);
    QString m_name;
    int m_fd = -1;
    bool m_alreadyExisted = false;
};

} // namespace vk
