#include "tests/sync/caldav/syncside.h"

#include "cwl/store/appfunctions.h"
#include "cwl/sync/ical/taskcalendar.h"

#include <QSqlQuery>
#include <QTest>

SyncSide::SyncSide(const caldav::Account& syncAccount, const QString& syncPassword, const QString& path)
    : db(path.isEmpty() ? file.path() : path), engine(db, network), account(syncAccount), password(syncPassword)
{
}

caldav::SyncResult SyncSide::sync(bool allowMassDelete)
{
    caldav::SyncResult result;
    int calls = 0;
    const auto connection = QObject::connect(&engine, &caldav::SyncEngine::finished, [&](const caldav::SyncResult& r) {
        result = r;
        ++calls;
    });
    engine.start(account, password, allowMassDelete);
    if (!QTest::qWaitFor([&] { return calls > 0; }, 120000))
        result.error = QStringLiteral("(the sync did not finish)");
    QObject::disconnect(connection);
    if (calls > 1)
        result.error = QStringLiteral("(finished more than once)");
    return result;
}

QStringList SyncSide::tasks()
{
    QStringList found;
    for (const store::Task& task : store::AppFunctions::AllTasks(db))
        found.append(QStringLiteral("%1|%2|%3").arg(task.title, task.date.toString(Qt::ISODate), task.status));
    found.sort();
    return found;
}

int SyncSide::add(const QString& title, const QString& status)
{
    return store::AppFunctions::AddTask(db, {0, title, QString(), QDate(2026, 5, 1), status});
}

int SyncSide::idOf(const QString& title)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID FROM TASKS WHERE TASK_TITLE = ?"), {title});
    return query.next() ? query.value(0).toInt() : 0;
}

QString counts(const caldav::SyncResult& result)
{
    return result.ok ? QStringLiteral("%1/%2/%3").arg(result.sent).arg(result.received).arg(result.conflicts)
                     : result.error;
}
