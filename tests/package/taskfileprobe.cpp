// Opens the task file the way every Chorewell program does and writes one counter into it:
// taskfileprobe <code>. Prints the path it chose; on failure the reason goes to stderr and it ends with 1.
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString code = app.arguments().value(1, QStringLiteral("PROBE"));
    const QString path = store::TaskConnection::defaultPath();
    QTextStream(stdout) << path << '\n';
    try {
        store::TaskConnection db(path);
        db.execute(QStringLiteral("INSERT INTO sysIDS (CODE, VALUE) VALUES (?, 1)"), {code});
    } catch (const store::StoreError& error) {
        QTextStream(stderr) << error.description() << '\n';
        return 1;
    }
    return 0;
}
