// Another program writing the same task file: adds tasks through the store's new-task path and prints each
// number it was given, one a line. It prints "ready" once the file is open and starts when a line arrives on its
// input, so the tests can start several at the same moment.
//   taskwriter <task file> <count> <title prefix> [busy time-out in ms]
// Task i is titled "<prefix> <i>". A store failure prints "ERROR " and its description, and ends with 2.
#include "cwl/store/appfunctions.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() < 4) {
        QTextStream(stderr) << "usage: taskwriter <task file> <count> <title prefix> [busy time-out ms]\n";
        return 64;
    }
    try {
        store::TaskConnection db(args[1]);
        if (args.size() > 4)
            db.execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(args[4].toInt()));
        out << "ready" << Qt::endl;
        QTextStream(stdin).readLine();
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i) {
            const store::Task task{0, QStringLiteral("%1 %2").arg(args[3]).arg(i), QStringLiteral("written elsewhere"),
                                   QDate(2004, 1, 5), store::StatusIncomplete};
            out << store::AppFunctions::AddTask(db, task) << Qt::endl;
        }
    } catch (const store::StoreError& error) {
        out << "ERROR " << error.description() << Qt::endl;
        return 2;
    }
    return 0;
}
