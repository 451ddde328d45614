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
    explicit TaskConnection(const QString& path);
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

    QString m_path;
    QString m_connectionName;
    ErrorSink m_errorSink;
    int m_transactionDepth = 0;
};

} // namespace store
