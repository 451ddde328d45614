#pragma once

#include <QString>

namespace platform {

// The file and folder operations Setup and the uninstaller go through, over QFile/QDir. Every call reports
// failure by its result and never throws. The operations are virtual so a test can put a failing disk
// (a read-only destination, a full disk) in front of the real one.
class FileSystem {
public:
    virtual ~FileSystem();

    // True for an existing file (not a folder).
    virtual bool FileExists(const QString& path) const;

    // True for an existing folder.
    virtual bool FolderExists(const QString& path) const;

    // Copies source to destination, replacing an existing destination. The new file takes the place of the
    // old one in one step (so a running program keeps its old image) and keeps the source's permissions.
    virtual bool CopyFile(const QString& source, const QString& destination);

    // Creates one folder; its parent must exist. False when it exists already or cannot be made.
    virtual bool CreateFolder(const QString& path);

    // Creates a new, empty file; false when anything of that name exists already (a link is never followed)
    // or the file cannot be made.
    virtual bool CreateTextFile(const QString& path);

    // Deletes one file (or symbolic link). False when there is none or it cannot be removed.
    virtual bool DeleteFile(const QString& path);
};

} // namespace platform
