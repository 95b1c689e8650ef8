/*
 * Routes file access through a replaceable operations object, and reads files under a size limit.
 * Callers fetch the current object for each operation, so a replacement takes effect at the next
 * call. The installed pointer is not owned and must outlive its use.
 */
#include "FileOperations.h"

#include <QFile>
#include <QSaveFile>

namespace vk {

namespace {

FileOperations g_real;
FileOperations *g_operations = nullptr;

} // namespace

bool FileOperations::openForReading(QFile &file)
{
    return file.open(QIODevice::ReadOnly);
}

bool FileOperations::rename(const QString &from, const QString &to)
{
    return QFile::rename(from, to);
}

bool FileOperations::replace(const QString &fileName, const QByteArray &bytes, QString *error)
{
    QSaveFile file(fileName);
    // A short write counts as failure. Without a commit, QSaveFile discards its temporary file and
    // the old content stays.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

FileOperations *fileOperations()
{
    return g_operations ? g_operations : &g_real;
}

void setFileOperations(FileOperations *operations)
{
    g_operations = operations;
}

BoundedRead readBounded(QFile &file, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    if (!file.isSequential()) {
        if (file.size() > limit)
            return BoundedRead::TooLarge;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            bytes.clear();
            return BoundedRead::Failed;
        }
        if (bytes.size() > limit) { // grew while we looked
            bytes.clear();
            return BoundedRead::TooLarge;
        }
        return BoundedRead::Read;
    }
    // A sequential device has no size to ask beforehand, so the limit is checked before each chunk
    // is appended. With a limit of 100000, a first chunk of 65536 is kept and a second of 40000
    // gives TooLarge.
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof(chunk));
        if (n < 0) {
            bytes.clear();
            return BoundedRead::Failed;
        }
        if (n == 0)
            return BoundedRead::Read;
        if (bytes.size() + n > limit) {
            bytes.clear();
            return BoundedRead::TooLarge;
        }
        bytes.append(chunk, n);
    }
}

} // namespace vk
