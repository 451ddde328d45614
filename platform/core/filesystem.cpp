/*
 * Implements FileSystem over QFile, QFileInfo, QDir and QSaveFile. Every method treats an empty
 * path as failure and checks the kind of entry before it acts, so a folder is never copied from or
 * deleted as a file.
 */
#include "platform/core/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

FileSystem::~FileSystem() = default;

bool FileSystem::FileExists(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A link to a file counts as a file; a dangling link does not exist.
    return info.exists() && !info.isDir();
}

bool FileSystem::FolderExists(const QString& path) const
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool FileSystem::CopyFile(const QString& source, const QString& destination)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes beside the destination and renames over it on commit: a reader of the old file
    // (a running program) keeps it, and a failed copy leaves the old file untouched.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        // read returns 0 at the end of the file and a negative count on an error.
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        // On a short write, cancelWriting drops the temporary file and leaves the destination as
        // it was.
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit())
        return false;
    QFile::setPermissions(destination, in.permissions());
    return true;
}

bool FileSystem::CreateFolder(const QString& path)
{
    // Also refuses a file of that name; mkdir makes only the last folder level.
    if (path.isEmpty() || QFileInfo::exists(path))
        return false;
    return QDir().mkdir(path);
}

bool FileSystem::CreateTextFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool FileSystem::DeleteFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A link to a folder is removed as a link; a real folder is refused.
    if (info.isDir() && !info.isSymLink())
        return false;
    return QFile::remove(path);
}

} // namespace platform
