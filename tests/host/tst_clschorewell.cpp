/*
 * Qt Test cases for clsChorewell, the object published on the session bus, and for
 * ServiceRegistration, which writes the bus service file. initTestCase publishes one clsChorewell
 * for the whole run and opens a second named connection that acts as the caller. Each case fixes
 * the clock to a Monday morning, installs a recording tray icon and auto-answering message boxes,
 * and makes a fresh test database from which the tray's loader builds the main screen.
 * ShowMainScreen calls go out on the second connection and wait in an event loop, because the
 * object answers on this same thread.
 */
#include "cwl/host/clschorewell.h"
#include "cwl/host/serviceregistration.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/tray/frmsystray.h"
#include "platform/core/clock.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/isformloaded.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"
#include "tests/tray/recordingnotifyicon.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateEdit>
#include <QDomDocument>
#include <QtTest>

#include <memory>

using platform::MessageBox;

namespace {

// Fixed "today" for every case; init sets the clock to 08:00 on this date, so the main screen's
// date picker can be compared with it.
const QDate Monday(2004, 1, 5);

frmMain* mainScreen()
{
    // Null when no main screen is loaded.
    return qobject_cast<frmMain*>(platform::FormRegistry::instance().find(QStringLiteral("frmMain")));
}

int loadedNamed(const QString& name)
{
    // Counts by object name so that a second copy of a form would be seen, which a loaded-or-not
    // check can't show.
    int count = 0;
    for (QWidget* form : platform::FormRegistry::instance().loadedForms())
        count += form->objectName() == name;
    return count;
}

} // namespace

// The activation object on a real session bus (the test runs under dbus-run-session), called from a second
// connection the way the launcher calls it.
class TestClsChorewell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "needs a session bus: run under dbus-run-session");
        // Claims the service name on the bus; theNameServesOneInstance relies on this first claim.
        QVERIFY(m_object.publish(bus));
        // A separate named connection, so calls reach the object through the bus as they would
        // from another client.
        m_client = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("launcher")));
        QVERIFY(m_client->isConnected());
    }

    void cleanupTestCase()
    {
        m_client.reset();
        // Closes the named connection once the test's handle to it is gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
    }

    void init()
    {
        RecordingNotifyIcon::install();
        RecordingNotifyIcon::journal().clear();
        MessageBox::setAutoAnswer(true);
        MessageBox::clearHistory();
        // Each fresh main screen then opens on Monday, which the date checks compare against.
        platform::Clock::setFixed(QDateTime(Monday, QTime(8, 0)));
        m_db = std::make_unique<TestDatabase>();
        // Reads m_db when called, so every main screen the tray builds uses the current case's
        // database.
        frmSysTray::setMainScreenLoader([this] { return new frmMain(m_db->path()); });
    }

    void cleanup()
    {
        restoreSeams();
        frmSysTray::setMainScreenLoader({});
        m_db.reset();
    }

    void twoCallsLoadTheTrayOnceAndDoNotReload()
    {
        QCOMPARE(callShowMainScreen().type(), QDBusMessage::ReplyMessage);
        QCOMPARE(loadedNamed(QStringLiteral("frmSysTray")), 1);
        QPointer<frmMain> main = mainScreen();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->DTPicker1->date(), Monday);
        // Changed by hand so the second call can show whether the screen was reused or rebuilt.
        main->DTPicker1->setDate(Monday.addDays(1));

        QCOMPARE(callShowMainScreen().type(), QDBusMessage::ReplyMessage);
        QCOMPARE(loadedNamed(QStringLiteral("frmSysTray")), 1);
        QCOMPARE(mainScreen(), main.data());
        QCOMPARE(main->DTPicker1->date(), Monday.addDays(1)); // shown again, not refreshed
        QCOMPARE(RecordingNotifyIcon::journal().size(), 1);   // one icon, added once
        QCOMPARE(RecordingNotifyIcon::journal().first().op, QStringLiteral("add"));
    }

    void afterHidingAFreshMainScreenOnToday()
    {
        QCOMPARE(callShowMainScreen().type(), QDBusMessage::ReplyMessage);
        QPointer<frmMain> first = mainScreen();
        first->DTPicker1->setDate(Monday.addDays(-2));
        // Closing unloads the main screen (QTRY_VERIFY waits for the pointer to clear) while the
        // tray stays loaded.
        first->close();
        QTRY_VERIFY(!first);
        QVERIFY(IsFormLoaded(QStringLiteral("frmSysTray")));

        QCOMPARE(callShowMainScreen().type(), QDBusMessage::ReplyMessage);
        QVERIFY(mainScreen());
        // A newly built main screen opens on today again, not on the date set before it was
        // closed.
        QCOMPARE(mainScreen()->DTPicker1->date(), Monday);
    }

    void failureGoesBackToTheCallerAndTheTrayStays()
    {
        const QString away = m_db->path() + QStringLiteral(".away");
        // With the database renamed away, loading the main screen fails, and the error must come
        // back to the caller as a bus reply.
        QVERIFY(QFile::rename(m_db->path(), away));
        const QDBusMessage reply = callShowMainScreen();
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), clsChorewell::ErrorName);
        QVERIFY2(reply.errorMessage().contains(m_db->path()), qPrintable(reply.errorMessage()));
        QVERIFY(MessageBox::history().isEmpty()); // the caller tells the user, not CWL
        QVERIFY(IsFormLoaded(QStringLiteral("frmSysTray")));
        QVERIFY(!IsFormLoaded(QStringLiteral("frmMain")));

        // With the file back, the next call succeeds without a second tray being loaded.
        QVERIFY(QFile::rename(away, m_db->path()));
        QCOMPARE(callShowMainScreen().type(), QDBusMessage::ReplyMessage);
        QVERIFY(mainScreen());
        QCOMPARE(loadedNamed(QStringLiteral("frmSysTray")), 1);
    }

    void onlyTheShowMainScreenMethodsAreExported()
    {
        QDBusMessage introspect = QDBusMessage::createMethodCall(clsChorewell::ServiceName, clsChorewell::ObjectPath,
                                                                 QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                                 QStringLiteral("Introspect"));
        const QDBusMessage reply = m_client->call(introspect, QDBus::BlockWithGui);
        QDomDocument xml;
        QVERIFY(xml.setContent(reply.arguments().value(0).toString()));
        QStringList ours;
        const QDomNodeList interfaces = xml.documentElement().elementsByTagName(QStringLiteral("interface"));
        for (int i = 0; i < interfaces.size(); ++i) {
            const QDomElement interface = interfaces.at(i).toElement();
            const QString name = interface.attribute(QStringLiteral("name"));
            // Skips the standard interfaces the bus layer adds to every object.
            if (name.startsWith(QLatin1String("org.freedesktop.DBus.")))
                continue;
            // Each entry reads "interface.kind:Name" followed by its argument count; for example,
            // ShowMainScreenWithToken2 is a method with two args.
            for (QDomElement member = interface.firstChildElement(); !member.isNull();
                 member = member.nextSiblingElement())
                ours << name + QLatin1Char('.') + member.tagName() + QLatin1Char(':') +
                            member.attribute(QStringLiteral("name")) +
                            QString::number(member.elementsByTagName(QStringLiteral("arg")).size());
        }
        QCOMPARE(ours, (QStringList{"com.vantrey.CWL.clsChorewell.method:ShowMainScreen0",
                                    "com.vantrey.CWL.clsChorewell.method:ShowMainScreenWithToken2"}));
    }

    void theNameServesOneInstance()
    {
        clsChorewell second;
        // The name is already owned by m_object, so a second object can't claim it on the other
        // connection.
        QVERIFY(!second.publish(*m_client));
    }

    void isFormLoaded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("as named") << "frmSysTray" << true;
        QTest::newRow("upper case") << "FRMSYSTRAY" << true;
        QTest::newRow("lower case") << "frmsystray" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("part of the name") << "frmSysTra" << false;
        QTest::newRow("not loaded") << "frmMain" << false;
    }

    void isFormLoaded()
    {
        QFETCH(QString, name);
        QFETCH(bool, loaded);
        // A tray form is loaded for each row; the expected results show that matching ignores case
        // but needs the whole name.
        new frmSysTray();
        QCOMPARE(IsFormLoaded(name), loaded);
    }

    void serviceFileText_data()
    {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/Chorewell/CWL"
                               << "/opt/Chorewell/CWL";
        // Paths with spaces or shell characters are placed in single quotes.
        QTest::newRow("space") << "/home/a b/CWL"
                               << "'/home/a b/CWL'";
        // A single quote is closed, escaped with a backslash and reopened; the expected file text
        // holds that backslash doubled.
        QTest::newRow("quote") << "/home/o'neil/CWL"
                               << "'/home/o'\\\\''neil/CWL'";
        QTest::newRow("shell characters") << "/tmp/$x `y`/CWL"
                                          << "'/tmp/$x `y`/CWL'";
    }

    void serviceFileText()
    {
        QFETCH(QString, executable);
        QFETCH(QString, exec);
        QCOMPARE(ServiceRegistration::serviceFileText(executable),
                 QStringLiteral("[D-BUS Service]\nName=com.vantrey.CWL\nExec=") + exec + QLatin1Char('\n'));
    }

    void registrationWritesTheServiceFile()
    {
        QTemporaryDir dataHome;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        // Points the service file at a temporary directory; restored before any QVERIFY, because a
        // failed QVERIFY returns early.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        QString error;
        const bool written = ServiceRegistration::registerExecutable(QStringLiteral("/opt/Chorewell/CWL"), &error);
        // A relative executable path is refused.
        const bool relativeRefused = !ServiceRegistration::registerExecutable(QStringLiteral("CWL"), &error);
        qputenv("XDG_DATA_HOME", saved);
        QVERIFY2(written, qPrintable(error));
        QVERIFY(relativeRefused);
        // The file is written under dbus-1/services in the data home, named after the service.
        QFile file(dataHome.filePath(QStringLiteral("dbus-1/services/com.vantrey.CWL.service")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), ServiceRegistration::serviceFileText("/opt/Chorewell/CWL"));
    }

private:
    QDBusMessage callShowMainScreen()
    {
        const QDBusMessage call =
            QDBusMessage::createMethodCall(clsChorewell::ServiceName, clsChorewell::ObjectPath,
                                           clsChorewell::InterfaceName, QStringLiteral("ShowMainScreen"));
        // The object lives on this thread: wait in an event loop so it can answer.
        return m_client->call(call, QDBus::BlockWithGui);
    }

    // Published once in initTestCase and shared by every case.
    clsChorewell m_object;
    std::unique_ptr<QDBusConnection> m_client;
    std::unique_ptr<TestDatabase> m_db;
};

QTEST_MAIN(TestClsChorewell)
#include "tst_clschorewell.moc"
