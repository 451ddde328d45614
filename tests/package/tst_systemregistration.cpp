#include "cwl/host/serviceregistration.h"

#include <QtTest>

// CWL started on its own registers itself for the user, unless the installation already registered it for every
// user: then it must not write a per-user file (which would outlive the package and shadow its file).
class TestSystemRegistration : public QObject {
    Q_OBJECT

private slots:
    void perUserFileOnlyWithoutASystemOne_data()
    {
        QTest::addColumn<QString>("systemExec"); // the Exec of the system-wide file, empty for none
        QTest::addColumn<bool>("inSecondFolder");
        QTest::addColumn<bool>("perUserFile");
        QTest::newRow("no system-wide file") << QString() << false << true;
        QTest::newRow("system-wide file for this CWL") << "/usr/lib/chorewell/CWL" << false << false;
        QTest::newRow("in a later data folder") << "/usr/lib/chorewell/CWL" << true << false;
        QTest::newRow("system-wide file for another CWL") << "/opt/Chorewell/CWL" << false << true;
    }

    void perUserFileOnlyWithoutASystemOne()
    {
        QFETCH(QString, systemExec);
        QFETCH(bool, inSecondFolder);
        QFETCH(bool, perUserFile);
        QTemporaryDir root;
        const QString first = root.filePath("first"), second = root.filePath("second");
        const QString services = (inSecondFolder ? second : first) + "/dbus-1/services";
        QVERIFY(QDir().mkpath(services));
        QVERIFY(QDir().mkpath(root.filePath("home")));
        if (!systemExec.isEmpty()) {
            QFile file(services + "/com.vantrey.CWL.service");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ServiceRegistration::serviceFileText(systemExec).toUtf8());
        }
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(first + ":" + second));

        QString error;
        QVERIFY2(ServiceRegistration::registerExecutable("/usr/lib/chorewell/CWL", &error), qPrintable(error));
        const QString own = root.filePath("home/dbus-1/services/com.vantrey.CWL.service");
        QCOMPARE(ServiceRegistration::serviceFilePath(), own);
        QCOMPARE(QFile::exists(own), perUserFile);
    }
};

QTEST_GUILESS_MAIN(TestSystemRegistration)
#include "tst_systemregistration.moc"
