#include "cwl/store/taskconnection.h"

#include "cwl/store/schema.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskfilelocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QUuid>

#include <sqlite3.h>
#include <sys/stat.h>

namespace store {

namespace {

// Both tables must answer with every column the program reads and writes.
const char* const SchemaProbes[] = {
    "SELECT TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS FROM TASKS LIMIT 0",
    "SELECT CODE, VALUE FROM sysIDS LIMIT 0",
};

QString describe(const QSqlError& error)
{
    // SQLITE_BUSY, after the busy time-out: another connection holds the write lock.
    if (error.nativeErrorCode() == QLatin1String("5"))
        return QCoreApplication::translate("StoreErrors", "Another program is writing to the task file; try again.");
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// The device and inode the path names now; false when nothing is there.
bool fileIdentity(const QString& path, quint64& device, quint64& inode)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    device = quint64(info.st_dev);
    inode = quint64(info.st_ino);
    return true;
}

} // namespace

TaskConnection::TaskConnection(const QString& path, int busyWaitMs)
    : m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath())), m_busyWaitMs(busyWaitMs)
{
    m_connectionName = open();
    fileIdentity(m_path, m_device, m_inode);
}

QString TaskConnection::open() const
{
    const QString name = QStringLiteral("tasks-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (!db.isValid()) {
            failure = QCoreApplication::translate("StoreErrors", "The SQLite database driver is not installed.");
        } else {
            // mode=rw: open an existing file only, never create an empty database in its place.
            QUrl url = QUrl::fromLocalFile(m_path);
            url.setQuery(QStringLiteral("mode=rw"));
            db.setDatabaseName(url.toString(QUrl::FullyEncoded));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyWaitMs));
            if (!db.open()) {
                failure = describe(db.lastError());
            } else {
                // A file that is not a database opens fine and fails at its first statement.
                QSqlQuery probe(db);
                for (const char* sql : SchemaProbes) {
                    if (!probe.exec(QString::fromLatin1(sql))) {
                        failure = describe(probe.lastError());
                        break;
                    }
                }
                if (failure.isEmpty() && !probe.exec(QStringLiteral("PRAGMA synchronous = EXTRA")))
                    failure = describe(probe.lastError());
                // The pages the windows read again and again (a day's tasks, the past-due ones) stay in memory:
                // in a file of a million tasks a day's 500 tasks lie on 500 pages, past SQLite's usual 2 MiB.
                // A small file never fills it.
                if (failure.isEmpty() && !probe.exec(QStringLiteral("PRAGMA cache_size = -16384")))
                    failure = describe(probe.lastError());
                // A file this program may write gains what later versions keep beside the tables (repeat
                // rules, an index); one opened read-only is read as it is.
                sqlite3* handle = nullptr;
                if (const QVariant h = db.driver()->handle(); qstrcmp(h.typeName(), "sqlite3*") == 0)
                    handle = *static_cast<sqlite3* const*>(h.constData());
                if (failure.isEmpty() && handle && sqlite3_db_readonly(handle, "main") == 0)
                    failure = upgradeSchema(db);
                if (!failure.isEmpty())
                    db.close();
            }
        }
    }
    if (!failure.isEmpty()) {
        QSqlDatabase::removeDatabase(name);
        //: %1 is the task database's file path, %2 the reason.
        throw StoreError(QCoreApplication::translate("StoreErrors", "The task database %1 could not be opened: %2")
                             .arg(m_path, failure));
    }
    return name;
}

bool TaskConnection::replacedOnDisk() const
{
    quint64 device = 0;
    quint64 inode = 0;
    return fileIdentity(m_path, device, inode) && (device != m_device || inode != m_inode);
}

void TaskConnection::reopen()
{
    if (m_transactionDepth > 0)
        throw StoreError(QCoreApplication::translate(
                             "StoreErrors", "The task database %1 cannot be opened again inside a transaction.")
                             .arg(m_path));
    quint64 device = 0;
    quint64 inode = 0;
    // Noted before opening: should the file be replaced again meanwhile, the next look sees that too.
    fileIdentity(m_path, device, inode);
    const QString opened = open();
    {
        QSqlDatabase old = QSqlDatabase::database(m_connectionName, false);
        old.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName = opened;
    m_device = device;
    m_inode = inode;
}

TaskConnection::~TaskConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString TaskConnection::defaultPath()
{
    return TaskFileLocation::resolve(QCoreApplication::applicationDirPath());
}

QSqlQuery TaskConnection::execute(const QString& sql, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw StoreError(describe(query.lastError()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw StoreError(describe(query.lastError()));
    return query;
}

bool TaskConnection::isReadOnly() const
{
    // SQLite opens a file it may not write read-only without a word; only its own handle tells.
    const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3* db = *static_cast<sqlite3* const*>(handle.constData());
    return db && sqlite3_db_readonly(db, "main") == 1;
}

sqlite3* TaskConnection::sqliteHandle() const
{
    const QVariant handle = QSqlDatabase::database(m_connectionName, false).driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void TaskConnection::reportError(const QString& message) const
{
    if (m_errorSink)
        m_errorSink(message);
}

QString idList(const QList<int>& ids)
{
    QJsonArray list;
    for (int id : ids)
        list.append(id);
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

} // namespace store
