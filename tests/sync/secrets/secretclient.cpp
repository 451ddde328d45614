// secretclient write|read|remove KEY: the blocking secret-store calls in a process of their own, for tests that
// run them in a session of their choosing. write takes the secret from standard input; read prints it.
#include "cwl/sync/secretstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString& operation = arguments[1];
    const QString& key = arguments[2];
    QTextStream out(stdout);
    try {
        if (operation == QLatin1String("write")) {
            QFile in;
            in.open(stdin, QIODevice::ReadOnly);
            secrets::SecretStore::writeNow(key, QString::fromUtf8(in.readAll()));
        } else if (operation == QLatin1String("read")) {
            const auto secret = secrets::SecretStore::readNow(key);
            out << (secret ? QStringLiteral("found:") + *secret : QStringLiteral("none"));
        } else if (operation == QLatin1String("remove")) {
            secrets::SecretStore::removeNow(key);
        } else {
            return 2;
        }
    } catch (const secrets::SecretError& error) {
        QTextStream(stderr) << error.description();
        return 1;
    }
    return 0;
}
