/*
 * Checks that Qt's SQLite driver loads and can round-trip a row in a throwaway database, then
 * reports success to Setup over the session bus. databaseWorks adds a named connection on a file
 * in a temporary folder, hands the open database to exercise for the create, insert, select and
 * drop steps, and removes the connection again. reportSuccess makes one blocking method call to
 * Setup's check-window object. Both write a translated reason through the pointer they get, which
 * must not be null, and return false at the first step that fails.
 */
#include "adotest/dataaccesscheck.h"

#include "platform/core/checkwindowcontract.h"

#include <QCoreApplication>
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
// A named connection keeps the check away from the default connection; it is removed before
// databaseWorks returns, so a second call can add it again.
const QString ConnectionName = QStringLiteral("ADO25Test");

bool exercise(QSqlDatabase& db, QString* reason)
{
    // Writes the failing step and the database's error text, then returns false, so each step can
    // end with return fail(...).
    const auto fail = [reason](const QSqlQuery& query, const char* step) {
        //: %1 is the step (create, insert, select or drop, kept in English), %2 the database's reason.
        *reason = QCoreApplication::translate("DataAccessCheck", "%1 failed: %2")
                      .arg(QLatin1String(step), query.lastError().text());
        return false;
    };
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE ADOTEST (ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL)")))
        return fail(query, "create");
    // Mixes a non-ASCII letter with both quote characters, so the exact comparison on read-back
    // catches damage from encoding or quoting.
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
        *reason = QCoreApplication::translate("DataAccessCheck", "the stored row did not read back");
        return false;
    }
    // Ends the select's active statement first, because SQLite refuses to drop a table while a
    // statement still reads it.
    query.finish();
    if (!query.exec(QStringLiteral("DROP TABLE ADOTEST")))
        return fail(query, "drop");
    return true;
}

} // namespace

bool databaseWorks(QString* reason)
{
    if (!QSqlDatabase::isDriverAvailable(Driver)) {
        *reason = QCoreApplication::translate("DataAccessCheck", "Qt's SQLite driver (QSQLITE) is not installed");
        return false;
    }
    // Declared before the connection block, so the folder and its database file are removed only
    // after the connection is closed and removed.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        //: %1 is the system's reason.
        *reason = QCoreApplication::translate("DataAccessCheck", "no temporary folder: %1").arg(folder.errorString());
        return false;
    }
    bool works = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Driver, ConnectionName);
        if (!db.isValid()) {
            *reason = QCoreApplication::translate("DataAccessCheck", "Qt's SQLite driver (QSQLITE) does not load");
        } else {
            db.setDatabaseName(folder.filePath(QStringLiteral("ADO25Test.mdb")));
            if (!db.open())
                //: %1 is the database's reason.
                *reason = QCoreApplication::translate("DataAccessCheck", "the test database does not open: %1")
                              .arg(db.lastError().text());
            else
                works = exercise(db, reason);
            db.close();
        }
    }
    // Runs after the block so that no QSqlDatabase handle still uses the connection when Qt
    // removes it.
    QSqlDatabase::removeDatabase(ConnectionName);
    return works;
}

bool reportSuccess(QString* reason)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        //: %1 is the bus's reason.
        *reason = QCoreApplication::translate("DataAccessCheck", "no session bus: %1").arg(bus.lastError().message());
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(platform::checkwindow::Service, platform::checkwindow::Path,
                                                       platform::checkwindow::Interface, platform::checkwindow::Method);
    call << platform::checkwindow::Caption << platform::checkwindow::SuccessCaption;
    // Setup takes its verdict about three seconds after starting this program; a later answer is useless.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    // A timeout also comes back as an error message, so a Setup that answers late ends here.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        //: %1 is Setup's answer.
        *reason = QCoreApplication::translate("DataAccessCheck", "Setup did not take the report: %1")
                      .arg(reply.errorMessage());
        return false;
    }
    // Setup's answer is a boolean in the first argument; a missing argument counts as false.
    if (reply.arguments().isEmpty() || !reply.arguments().first().toBool()) {
        //: %1 is the window's caption as the programs name it (kept in English).
        *reason = QCoreApplication::translate("DataAccessCheck", "Setup has no window captioned \"%1\"")
                      .arg(platform::checkwindow::Caption);
        return false;
    }
    return true;
}

} // namespace adotest::DataAccessCheck
