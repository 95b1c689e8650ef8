#pragma once

#include <QByteArray>
#include <QString>

class QFile;

namespace vk {

// The file operations that the "set aside, never overwrite" guards rest on:
// opening a file for reading, moving a file aside and replacing a file whole.
// The program uses the real ones; tests install their own to make any of them
// fail whoever runs them (root reads and renames what permissions forbid).
class FileOperations
{
public:
    virtual ~FileOperations() = default;
    // Opens `file` read-only; false when it cannot be opened.
    virtual bool openForReading(QFile &file);
    // Renames without replacing an existing target; false on failure.
    virtual bool rename(const QString &from, const QString &to);
    // Replaces the file's content atomically (a temporary file beside it,
    // flushed, then renamed over it): a failure leaves an existing file whole.
    // False with the reason in `error` on failure.
    virtual bool replace(const QString &fileName, const QByteArray &bytes, QString *error);
};

// The current operations: the real ones until a test installs its own.
FileOperations *fileOperations();
// Installs operations (not owned); null restores the real ones.
void setFileOperations(FileOperations *operations);

enum class BoundedRead { Read, TooLarge, Failed };

// Reads the whole of an open file into `bytes`, refusing one that holds more
// than `limit` bytes. A regular file is refused by its size before anything is
// read, so a huge (or sparse) file never reaches memory; a pipe or device is
// read until it passes the limit. `bytes` is empty unless the result is Read.
BoundedRead readBounded(QFile &file, qint64 limit, QByteArray &bytes);

} // namespace vk
