/*
 * Checks that a screen reader can use the program: the test seeds four tasks, starts the
 * accessibility bus, makes sure the program is started with Qt's accessibility switched on, and
 * reads the window trees over AT-SPI. A Python script prints the tree, and tree() turns each line
 * into a Node. The test methods then look for required names and for controls with no name.
 * initTestCase must succeed first: m_session and the running accessibility bus are shared by every
 * test.
 */
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "tests/e2e/session.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDate>
#include <QtTest>

namespace {

// One line of the tree script's output, split on tabs: its depth, its AT-SPI role and its
// accessible name.
struct Node {
    int depth = 0;
    QString role;
    QString name;
};

// Roles a user acts on or reads: each must have a name a screen reader can say.
const QStringList ControlRoles{
    QStringLiteral("push button"), QStringLiteral("text"),       QStringLiteral("spin button"),
    QStringLiteral("combo box"),   QStringLiteral("tree table"), QStringLiteral("table"),
    QStringLiteral("tree"),        QStringLiteral("list"),       QStringLiteral("table cell"),
    QStringLiteral("list item"),   QStringLiteral("menu item"),  QStringLiteral("check box"),
    QStringLiteral("date editor"), QStringLiteral("tree item")};

} // namespace

// The windows read over AT-SPI, as a screen reader reads them: CWL started through the bus with the accessibility
// bus running, its tree read by pyatspi.
class TestAccessibility : public QObject {
    Q_OBJECT

private:
    Session m_session;
    QProcess* m_accessibilityBus = nullptr;

    // Runs the tree script for the application "Chorewell" and windows whose title starts with
    // windowPrefix. It tries up to 20 times, 200 ms apart, and stops at the first run that yields
    // at least one node. A run with a nonzero exit counts as a failed try. Lines with fewer than
    // three tab-separated fields are dropped; for example "2\tpush button\tToday" gives {2, "push
    // button", "Today"}. raw receives the output and errors as the last run left them, for failure
    // messages.
    QList<Node> tree(const QString& windowPrefix, QString* raw = nullptr)
    {
        QList<Node> nodes;
        QString output;
        QString errors;
        for (int attempt = 0; attempt < 20 && nodes.isEmpty(); ++attempt) {
            if (attempt > 0)
                QTest::qWait(200);
            if (m_session.run(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral(ATSPI_TREE_SCRIPT), QStringLiteral("Chorewell"), windowPrefix}, &output,
                              &errors) != 0)
                continue;
            for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.size() >= 3)
                    nodes.append({fields[0].toInt(), fields[1], fields[2]});
            }
        }
        if (raw)
            *raw = output + errors;
        return nodes;
    }

    static QStringList namesOf(const QList<Node>& nodes)
    {
        QStringList names;
        for (const Node& node : nodes)
            names.append(node.name);
        return names;
    }

    // Returns one role entry for each control whose name is empty or only whitespace, so "push
    // button, push button" means two unnamed buttons.
    static QStringList nameless(const QList<Node>& nodes)
    {
        QStringList missing;
        for (const Node& node : nodes)
            if (ControlRoles.contains(node.role) && node.name.trimmed().isEmpty())
                missing.append(node.role);
        return missing;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs a display: run under xvfb-run");
        if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
            QSKIP("needs at-spi2-core (tools/install-deps)");
        // The session must be up before its database path is used.
        QVERIFY2(m_session.start(), qPrintable(m_session.error()));
        {
            // The connection goes out of scope at the closing brace, before the bus and the
            // program are started.
            store::TaskConnection db(m_session.databasePath());
            const QDate today = QDate::currentDate();
            // The statuses seeded here show up in the list entries that mainScreen expects, such
            // as "Dentist, special".
            store::AppFunctions::AddTask(db, {0, "Water the plants", "balcony", today, store::StatusIncomplete});
            store::AppFunctions::AddTask(db, {0, "Call the bank", "", today, store::StatusComplete});
            store::AppFunctions::AddTask(db, {0, "Dentist", "", today, store::StatusSpecial});
            // Due two days ago and still incomplete: this is the single task behind the "1 Past
            // Due" name that mainScreen checks.
            store::AppFunctions::AddTask(db, {0, "Old bill", "", today.addDays(-2), store::StatusIncomplete});
        }
        // startHelper returns null when the launcher cannot be started, which the next check
        // catches.
        m_accessibilityBus = m_session.startHelper(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                                   {QStringLiteral("--launch-immediately")});
        QVERIFY(m_accessibilityBus);
        // Waits until the launcher has registered org.a11y.Bus on the session bus, so that AT-SPI
        // clients can find it.
        QTRY_VERIFY(m_session.bus().interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")).value());
        // The bus starts CWL with its own environment: tell it to switch accessibility on.
        qDBusRegisterMetaType<QMap<QString, QString>>();
        // UpdateActivationEnvironment adds variables to the environment of services that the bus
        // daemon itself activates.
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        // The argument is a string-to-string map, which is why its metatype is registered just
        // above.
        update << QVariant::fromValue(QMap<QString, QString>{{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}});
        // An error reply would mean the variable never reached activated services.
        QCOMPARE(m_session.bus().call(update).type(), QDBusMessage::ReplyMessage);

        // The launcher may start CWL itself, with its own environment.
        QProcessEnvironment environment = m_session.environment();
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QCOMPARE(m_session.run(m_session.launcherPath(), {}, nullptr, nullptr, 30000, &environment), 0);
        // Exactly one window titled "Chorewell ..." must appear within 15 s before any test reads
        // the tree.
        QTRY_COMPARE_WITH_TIMEOUT(m_session.windows(QStringLiteral("^Chorewell ")).size(), 1, 15000);
    }

    void cleanupTestCase()
    {
        // Asked to end, the launcher ends the accessibility bus it started; killed, it would leave it behind.
        if (m_accessibilityBus) {
            // terminate() asks the process to end; it does not kill it. waitForFinished gives it
            // up to 5 s.
            m_accessibilityBus->terminate();
            m_accessibilityBus->waitForFinished(5000);
        }
    }

    void mainScreen()
    {
        QString raw;
        const QList<Node> nodes = tree(QStringLiteral("Chorewell"), &raw);
        QVERIFY2(!nodes.isEmpty(), qPrintable(raw));
        QVERIFY2(nameless(nodes).isEmpty(), qPrintable(nameless(nodes).join(", ") + "\n" + raw));
        const QStringList names = namesOf(nodes);
        for (const char* name : {"Date", "Previous Day", "Today", "Next Day", "Add New", "1 Past Due", "Tasks",
                                 "Details", "Title", "Description", "Update"})
            QVERIFY2(names.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + "\n" + raw));
        // The buttons must not expose their bare glyphs as names; the spoken names checked above
        // must be used instead.
        for (const char* bare : {"<", "T", ">"})
            QVERIFY2(!names.contains(QLatin1String(bare)), bare);
        // Exactly one "Details", so the panel and its heading do not both announce it.
        QCOMPARE(names.count(QStringLiteral("Details")), 1);
        for (const char* entry : {"Water the plants, incomplete", "Call the bank, complete", "Dentist, special"})
            QVERIFY2(names.contains(QLatin1String(entry)), qPrintable(QLatin1String(entry) + "\n" + raw));
    }

    void findWindow()
    {
        // value(0) yields an empty id if no main screen is found.
        const QString window = m_session.windows(QStringLiteral("^Chorewell ")).value(0);
        m_session.keys(window, {QStringLiteral("ctrl+f")});
        QTRY_COMPARE_WITH_TIMEOUT(m_session.windows(QStringLiteral("^Find Tasks$")).size(), 1, 10000);
        // Lower-case "plant" has to match "Water the plants" in the find results.
        m_session.keys(m_session.windows(QStringLiteral("^Find Tasks$")).first(), {"p", "l", "a", "n", "t"});
        QString raw;
        QList<Node> nodes;
        // The results list fills in after typing, so the tree is read up to 10 times, each read
        // itself retrying.
        for (int attempt = 0; attempt < 10; ++attempt) {
            nodes = tree(QStringLiteral("Find Tasks"), &raw);
            if (namesOf(nodes).contains(QStringLiteral("Water the plants, incomplete")))
                break;
            QTest::qWait(200);
        }
        QVERIFY2(namesOf(nodes).contains(QStringLiteral("Water the plants, incomplete")), qPrintable(raw));
        QVERIFY2(nameless(nodes).isEmpty(), qPrintable(nameless(nodes).join(", ") + "\n" + raw));
        QVERIFY2(namesOf(nodes).contains(QStringLiteral("Find")), qPrintable(raw));
        QVERIFY2(namesOf(nodes).contains(QStringLiteral("Tasks found")), qPrintable(raw));
    }
};

// No GUI application object is needed: every window belongs to the separately started program.
QTEST_GUILESS_MAIN(TestAccessibility)

#include "tst_accessibility_e2e.moc"
