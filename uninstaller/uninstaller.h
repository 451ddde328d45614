#pragma once

#include "platform/core/filesystem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace uninstall {

// Removes an installation of Chorewell by its install log "CHOREWELL-InstallLog.txt": the shortcuts, the
// files, then the folders (deepest first, each only when empty), and CWL's D-Bus service file and log-on
// entry when they start this installation's CWL. The task database is removed only when the user says Yes;
// a kept database keeps the log and the uninstaller beside it, so it can be run again later. Nothing is
// removed that the log does not name, and a log line is refused when it points outside the installation:
// a file must lie in the installation folder, a shortcut must start a program of it, and a folder must be
// the installation folder, lie in it, or hold it or one of its shortcuts (never the home folder or one
// above it). Paths are compared where they really lead (every folder resolved), so a symbolic link never
// takes a removal outside; a link the log names is removed as a link. Running it again does no harm.
class Uninstaller {
    Q_DECLARE_TR_FUNCTIONS(Uninstaller)

public:
    struct Result {
        bool logFound = false;     // a log of this folder was there and readable
        QStringList removed;       // everything removed, in order
        QStringList refused;       // log lines not acted on
        bool databaseKept = false; // the user kept the task database
        QString message;           // what to tell the user at the end
    };

    // installFolder: the folder the uninstaller was installed into (its own folder). dataHome and
    // configHome: $XDG_DATA_HOME and $XDG_CONFIG_HOME, where CWL registers itself and its log-on entry.
    Uninstaller(const QString& installFolder, const QString& dataHome, const QString& configHome);

    // Does the removal; asks through platform::MessageBox before it deletes the database.
    Result run(QWidget* parent = nullptr);

private:
    enum Kind { File, Shortcut, Folder, Database };
    struct Entry {
        QString path;
        Kind kind;
    };

    // The steps of run(), in order.
    std::optional<QStringList> readLog(Result& result);
    QList<Entry> classify(const QStringList& lines, Result& result) const;
    void removeShortcutsAndFiles(const QList<Entry>& entries, Result& result);
    void removeRegistrations(Result& result);
    bool askAboutDatabase(const QList<Entry>& entries, QWidget* parent, Result& result);
    void removeUninstallerAndLog(const QList<Entry>& entries, Result& result);
    void removeFolders(QList<Entry> entries, Result& result);
    QString closingMessage(const Result& result) const;

    bool isInside(const QString& path) const; // strictly inside the installation folder, as written
    bool startsThisInstallation(const QString& entryFile, const QString& group) const;
    void remove(const QString& path, Result& result);
    QString logPath() const;
    QString selfPath() const;

    QString m_installFolder;
    QString m_realInstallFolder; // every folder resolved
    QString m_dataHome;
    QString m_configHome;
    platform::FileSystem m_fs;
};

} // namespace uninstall
