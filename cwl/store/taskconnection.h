#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

struct sqlite3;

namespace store {

// The one connection to the task database. It opens an existing file read-write and never creates one:
// a missing file, a file that is not a task database, or one missing a table or column throws StoreError
// with a message that names the file. Closed when destroyed.
class TaskConnection {
public:
    // How long a statement waits for another program's write to end before it fails with "Another program is
    // writing to the task file; try again.": the command line and background work wait patiently; a window's
    // connection waits only briefly, so a busy file never freezes it for seconds.
    static constexpr int PatientBusyWaitMs = 3000;
    static constexpr int WindowBusyWaitMs = 250;

    explicit TaskConnection(const QString& path, int busyWaitMs = PatientBusyWaitMs);
    ~TaskConnection();

    TaskConnection(const TaskConnection&) = delete;
    TaskConnection& operator=(const TaskConnection&) = delete;

    // The task file of the running program: "Chorewell.mdb" beside it, or the user's own copy in a
    // system-wide installation (TaskFileLocation).
    static QString defaultPath();

    QString path() const { return m_path; }

    // True when the file could be opened for reading only (no write permission, an immutable file): every
    // change will fail.
    bool isReadOnly() const;

    // True when the path now names another file than the one this connection has open: a tool wrote a new file
    // and renamed it over the task file. A path with no file behind it (mid-replace) counts as not replaced.
    bool replacedOnDisk() const;
    // Opens the file now at the path in place of the one open, keeping this object (and everyone holding it).
    // Throws StoreError, keeping the old file open, when the new one will not open; never inside a transaction.
    void reopen();

    // Runs one statement with its values bound in order; throws StoreError with the database's description.
    QSqlQuery execute(const QString& sql, const QVariantList& values = {});

    // SQLite's own connection under Qt's driver, for bulk writes where binding values through Qt one at a time
    // costs more than the writing does. Null when the driver is not SQLite's.
    sqlite3* sqliteHandle() const;

    // Where the status and date setters report their own failures (the text is the full message).
    using ErrorSink = std::function<void(const QString&)>;
    void setErrorSink(ErrorSink sink) { m_errorSink = std::move(sink); }
    void reportError(const QString& message) const;

private:
    friend class Transaction;

    // Opens the file under a new connection name and gives the name; throws StoreError.
    QString open() const;

    QString m_path;
    int m_busyWaitMs;
    QString m_connectionName;
    // The file this connection opened (device and inode), to tell it from one renamed over it later.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    ErrorSink m_errorSink;
    int m_transactionDepth = 0;
};

// A list of task ids as one value to bind, for statements that take any number of them:
// "... WHERE TASK_ID IN (SELECT value FROM json_each(?))".
QString idList(const QList<int>& ids);

} // namespace store
