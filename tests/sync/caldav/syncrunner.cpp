// One sync of a task file, as a process of its own, so a test can kill it part way: syncrunner TASKFILE
// COLLECTION USER, the password in CHOREWELL_TEST_PASSWORD. Prints the result; exit status 0 when it worked.
#include "cwl/store/taskconnection.h"
#include "cwl/sync/caldav/syncengine.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    store::TaskConnection db(arguments.at(1));
    QNetworkAccessManager network;
    caldav::SyncEngine engine(db, network);
    caldav::Account account;
    account.collection = QUrl(arguments.at(2));
    account.server = account.collection.resolved(QUrl(QStringLiteral("/")));
    account.user = arguments.at(3);
    int status = 1;
    QObject::connect(&engine, &caldav::SyncEngine::finished, &app, [&](const caldav::SyncResult& result) {
        QTextStream(stdout) << result.text() << Qt::endl;
        status = result.ok ? 0 : 1;
        app.quit();
    });
    engine.start(account, qEnvironmentVariable("CHOREWELL_TEST_PASSWORD"));
    app.exec();
    return status;
}
