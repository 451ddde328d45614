// CWL's D-Bus service file, proven by real activation: a private dbus-daemon reads the file from its service
// folder and starts the program it names, for a table of awkward installation folders. The program it starts
// is this test itself, linked into the folder as "CWL": it notes the path it was started by, claims CWL's name
// and stays until the bus goes.
#include "cwl/host/serviceregistration.h"
#include "tests/setup/setupfixture.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString BusName = QStringLiteral("com.vantrey.CWL");

// Started by the bus: claim the name on the bus that started us and stay until that bus goes away.
int serveAsActivatedProgram(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::ActivationBus, QStringLiteral("starter"));
    // Noted before the name is taken: the client's answer comes once the name is taken.
    QFile startedAs(qEnvironmentVariable("CHOREWELL_TEST_STARTED_AS"));
    if (startedAs.open(QIODevice::WriteOnly))
        startedAs.write(QFile::decodeName(argv[0]).toUtf8());
    startedAs.close();
    if (!bus.isConnected() || !bus.registerService(BusName))
        return 1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        if (!bus.isConnected())
            QCoreApplication::quit();
    });
    watch.start(100);
    // Never outlive the test by much, whatever happens to the bus.
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}

} // namespace

class tst_ServiceRegistration : public QObject {
    Q_OBJECT

private slots:
    void busActivationStartsTheProgram_data();
    void busActivationStartsTheProgram();
};

void tst_ServiceRegistration::busActivationStartsTheProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Chorewell";
    QTest::newRow("space") << "My Programs/Chore well";
    QTest::newRow("single quote") << "it's";
    QTest::newRow("backslash") << "back\\slash";
    QTest::newRow("backslash letters") << "a\\s\\n\\t";
    QTest::newRow("backslash before quote") << "a\\'b";
    QTest::newRow("trailing backslash") << "end\\";
    QTest::newRow("double quote") << "say \"hi\"";
    QTest::newRow("dollar and backtick") << "$HOME `id` $(id)";
    QTest::newRow("percent") << "100% %f";
    QTest::newRow("hash") << "#x";
    QTest::newRow("leading space") << " lead";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Prögramme Ωμέγα 日本");
}

void tst_ServiceRegistration::busActivationStartsTheProgram()
{
    QFETCH(QString, folder);
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
        QSKIP("dbus-run-session and dbus-send (Debian dbus-bin) are needed here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The installed program, in the awkward folder; CWL writes its service file for it.
    const QString installFolder = dir.filePath(QStringLiteral("inst/") + folder);
    QVERIFY(QDir().mkpath(installFolder));
    const QString program = installFolder + QStringLiteral("/CWL");
    QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), program));
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    QString error;
    const bool registered = ServiceRegistration::registerExecutable(program, &error);
    if (savedDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedDataHome);
    QVERIFY2(registered, qPrintable(error));

    // A bus of the test's own that looks for services only there, and one client that asks it to start CWL.
    const QString config = dir.filePath(QStringLiteral("bus.conf"));
    setuptest::writeFile(
        config, QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                               "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>\n"
                               "<auth>EXTERNAL</auth><servicedir>%2</servicedir>\n"
                               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                               "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                               "</policy></busconfig>\n")
                    .arg(dir.path(), dir.filePath(QStringLiteral("data/dbus-1/services")))
                    .toUtf8());
    const QString startedAs = dir.filePath(QStringLiteral("started-as.txt"));
    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CHOREWELL_TEST_STARTED_AS"), startedAs);
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--config-file=") + config, QStringLiteral("--"), QStringLiteral("dbus-send"),
                   QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.StartServiceByName"), QStringLiteral("string:") + BusName,
                   QStringLiteral("uint32:0")});
    QVERIFY(session.waitForFinished(60000));
    const QString output = QString::fromUtf8(session.readAll());
    // Reply 1: the daemon started the program, which then took the name.
    QVERIFY2(output.contains(QStringLiteral("uint32 1")), qPrintable(output));
    // And it started it by its exact path.
    QCOMPARE(QString::fromUtf8(setuptest::readAll(startedAs)), program);
}

int main(int argc, char* argv[])
{
    if (argc > 0 && QFileInfo(QFile::decodeName(argv[0])).fileName() == QLatin1String("CWL"))
        return serveAsActivatedProgram(argc, argv);
    QCoreApplication app(argc, argv);
    tst_ServiceRegistration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serviceregistration.moc"
