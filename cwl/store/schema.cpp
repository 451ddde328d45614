#include "cwl/store/schema.h"

#include "cwl/store/storeerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <initializer_list>

namespace store {

namespace {

const char* const Statements[] = {
    "CREATE TABLE TASKS ("
    " TASK_ID INTEGER PRIMARY KEY,"
    " TASK_TITLE TEXT NOT NULL,"
    " DESCRIPTION TEXT NOT NULL DEFAULT '',"
    " TASK_DATE TEXT NOT NULL,"
    " TASK_STATUS TEXT NOT NULL CHECK (TASK_STATUS IN ('INCOMPLETE','COMPLETE','SPECIAL')))",
    "CREATE TABLE sysIDS (CODE TEXT PRIMARY KEY, VALUE INTEGER NOT NULL)",
    // The day view: one day's tasks.
    "CREATE INDEX TASKS_BY_DATE ON TASKS (TASK_DATE)",
    // The past-due count and list: only open tasks, so the count walks the overdue tasks and nothing else.
    "CREATE INDEX TASKS_OPEN_BY_DATE ON TASKS (TASK_DATE) WHERE TASK_STATUS <> 'COMPLETE'",
};

// What each version adds to an older file, kept beside the tables so TASKS and sysIDS keep their columns and a
// program that knows only them keeps working.
struct Upgrade {
    int version;
    std::initializer_list<const char*> statements;
};

const Upgrade Upgrades[] = {
    {1,
     {"CREATE TABLE IF NOT EXISTS TASK_REPEAT ("
      " TASK_ID INTEGER PRIMARY KEY,"
      " RRULE TEXT NOT NULL,"
      " REPEAT_FROM TEXT NOT NULL DEFAULT 'DUE' CHECK (REPEAT_FROM IN ('DUE','DONE')))",
      // A program that knows only TASKS deletes a task: its rule goes with it.
      "CREATE TRIGGER IF NOT EXISTS TASK_REPEAT_DELETED AFTER DELETE ON TASKS"
      " BEGIN DELETE FROM TASK_REPEAT WHERE TASK_ID = OLD.TASK_ID; END"}},
    // The open tasks whose stored day does not read back as itself (not a date, or an impossible one such as
    // February 30): past due wherever they sort. Almost always empty, so the past-due count finds the later ones
    // without looking at every open task from today on.
    {2,
     {"CREATE INDEX IF NOT EXISTS TASKS_OPEN_UNREADABLE ON TASKS (TASK_DATE)"
      " WHERE TASK_STATUS <> 'COMPLETE' AND date(TASK_DATE, '+0 days') IS NOT TASK_DATE"}},
    // Where a series from a file or a server starts, with its time of day and zone (an iCalendar DTSTART line);
    // null for rules set here, which step through plain days.
    {3, {"ALTER TABLE TASK_REPEAT ADD COLUMN DTSTART TEXT"}},
};

} // namespace

QString upgradeSchema(QSqlDatabase& db)
{
    QSqlQuery query(db);
    auto version = [&query]() {
        return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : -1;
    };
    const int seen = version();
    if (seen < 0)
        return query.lastError().text();
    if (seen >= SchemaVersion)
        return {};
    query.finish();
    // IMMEDIATE: two programs opening an older file at once upgrade it one after the other; the second reads the
    // version again once it holds the file, and finds nothing left to do.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return query.lastError().text();
    const int from = version();
    query.finish();
    QString failure = from < 0 ? query.lastError().text() : QString();
    for (const Upgrade& upgrade : Upgrades) {
        if (!failure.isEmpty() || upgrade.version <= from)
            continue;
        for (const char* statement : upgrade.statements) {
            if (failure.isEmpty() && !query.exec(QString::fromLatin1(statement)))
                failure = query.lastError().text();
        }
    }
    if (failure.isEmpty() && from < SchemaVersion &&
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        failure = query.lastError().text();
    if (failure.isEmpty() && !query.exec(QStringLiteral("COMMIT")))
        failure = query.lastError().text();
    if (!failure.isEmpty())
        query.exec(QStringLiteral("ROLLBACK"));
    return failure;
}

void createEmptyDatabase(const QString& path)
{
    if (QFileInfo::exists(path))
        //: %1 is a file's path.
        throw StoreError(QCoreApplication::translate("StoreErrors", "%1 already exists.").arg(path));

    const QString name = QStringLiteral("template-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open()) {
            failure = db.lastError().text();
        } else {
            QSqlQuery query(db);
            for (const char* statement : Statements) {
                if (!query.exec(QString::fromLatin1(statement))) {
                    failure = query.lastError().text();
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!failure.isEmpty())
        //: %1 is a file's path, %2 the reason.
        throw StoreError(QCoreApplication::translate("StoreErrors", "Could not create %1: %2").arg(path, failure));
}

} // namespace store
