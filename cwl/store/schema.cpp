#include "cwl/store/schema.h"

#include "cwl/store/storeerror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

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

} // namespace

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
