#include "adotest/dataaccesscheck.h"

#include "platform/core/checkwindowcontract.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace adotest::DataAccessCheck {

namespace {

const QString Driver = QStringLiteral("QSQLITE");
const QString ConnectionName = QStringLiteral("ADO25Test");

bool exercise(QSqlDatabase& db, QString* reason)
{
    const auto fail = [reason](const QSqlQuery& query, const char* step) {
        *reason = QStringLiteral("%1 failed: %2").arg(QLatin1String(step), query.lastError().text());
        return false;
    };
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE ADOTEST (ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL)")))
        return fail(query, "create");
    const QString probe = QStringLiteral("Chorewell \u00e9 '\"");
    query.prepare(QStringLiteral("INSERT INTO ADOTEST (ID, NAME) VALUES (?, ?)"));
    query.addBindValue(7);
    query.addBindValue(probe);
    if (!query.exec())
        return fail(query, "insert");
    query.prepare(QStringLiteral("SELECT NAME FROM ADOTEST WHERE ID = ?"));
    query.addBindValue(7);
    if (!query.exec())
        return fail(query, "select");
    if (!query.next() || query.value(0).toString() != probe) {
        *reason = QStringLiteral("the stored row did not read back");
        return false;
    }
    query.finish();
    if (!query.exec(QStringLiteral("DROP TABLE ADOTEST")))
        return fail(query, "drop");
    return true;
}

} // namespace

bool databaseWorks(QString* reason)
{
    if (!QSqlDatabase::isDriverAvailable(Driver)) {
        *reason = QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed");
        return false;
    }
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *reason = QStringLiteral("no temporary folder: ") + folder.errorString();
        return false;
    }
    bool works = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, ConnectionName);
        if (!db.isValid()) {
            *reason = QStringLiteral("Qt's SQLite driver (QSQLITE) does not load");
        } else {
            db.setDatabaseName(folder.filePath(QStringLiteral("ADO25Test.mdb")));
            if (!db.open())
                *reason = QStringLiteral("the test database does not open: ") + db.lastError().text();
            else
                works = exercise(db, reason);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(ConnectionName);
    return works;
}

bool reportSuccess(QString* reason)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        *reason = QStringLiteral("no session bus: ") + bus.lastError().message();
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(platform::checkwindow::Service, platform::checkwindow::Path,
                                                       platform::checkwindow::Interface, platform::checkwindow::Method);
    call << QStringLiteral("ADO Test") << QStringLiteral("ADO Test: SUCCESS");
    // Setup takes its verdict about three seconds after starting this program; a later answer is useless.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        *reason = QStringLiteral("Setup did not take the report: ") + reply.errorMessage();
        return false;
    }
    if (reply.arguments().isEmpty() || !reply.arguments().first().toBool()) {
        *reason = QStringLiteral("Setup has no window captioned \"ADO Test\"");
        return false;
    }
    return true;
}

} // namespace adotest::DataAccessCheck
