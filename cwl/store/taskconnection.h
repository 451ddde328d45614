#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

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

    // Runs one statement with its values bound in order; throws StoreError with the database's description.
    QSqlQuery execute(const QString& sql, const QVariantList& values = {});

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
