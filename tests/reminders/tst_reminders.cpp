#include "cwl/reminders/duetasks.h"
#include "cwl/reminders/remindermenu.h"
#include "cwl/reminders/remindersettings.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "tests/support/testdatabase.h"

#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace reminders;

Q_DECLARE_METATYPE(reminders::DueCounts)

// What the reminder says and when, on Monday 1/5/2004, with the settings in a temporary config folder.
class TestReminders : public QObject {
    Q_OBJECT

private:
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<QTemporaryDir> m_config;

private slots:
    void init()
    {
        platform::Clock::setFixed(QDateTime(m_today, QTime(8, 30)));
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
        qputenv("XDG_STATE_HOME", (m_config->path() + "/state").toUtf8());
    }

    void cleanup() { platform::Clock::reset(); }

    void bodyText_data()
    {
        QTest::addColumn<int>("dueToday");
        QTest::addColumn<int>("pastDue");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0 << 0 << "";
        QTest::newRow("one today") << 1 << 0 << "1 task due today";
        QTest::newRow("two today") << 2 << 0 << "2 tasks due today";
        QTest::newRow("one past due") << 0 << 1 << "1 task past due";
        QTest::newRow("three past due") << 0 << 3 << "3 tasks past due";
        QTest::newRow("one today, three past due") << 1 << 3 << "1 task due today, 3 past due";
        QTest::newRow("eleven today, one past due") << 11 << 1 << "11 tasks due today, 1 past due";
        QTest::newRow("one and one") << 1 << 1 << "1 task due today, 1 past due";
    }

    void bodyText()
    {
        QFETCH(int, dueToday);
        QFETCH(int, pastDue);
        QFETCH(QString, text);
        QCOMPARE(reminderText({dueToday, pastDue}), text);
    }

    // Open tasks of today count; complete ones and other days' do not; the past-due part is what the past-due
    // button counts (complete ones left out, special ones in).
    void countsOnTheTaskFile()
    {
        TestDatabase file;
        store::TaskConnection db(file.path());
        TestDatabase::addTask(db, 1, "today open", m_today);
        TestDatabase::addTask(db, 2, "today special", m_today, store::StatusSpecial);
        TestDatabase::addTask(db, 3, "today done", m_today, store::StatusComplete);
        TestDatabase::addTask(db, 4, "yesterday open", m_today.addDays(-1));
        TestDatabase::addTask(db, 5, "yesterday done", m_today.addDays(-1), store::StatusComplete);
        TestDatabase::addTask(db, 6, "last year special", QDate(2003, 1, 5), store::StatusSpecial);
        TestDatabase::addTask(db, 7, "tomorrow", m_today.addDays(1));
        QCOMPARE(countDueTasks(db), (DueCounts{2, 2}));
        QCOMPARE(reminderText(countDueTasks(db)), QString("2 tasks due today, 2 past due"));

        // The next morning today's open tasks are past due and tomorrow's are today's.
        platform::Clock::setFixed(QDateTime(m_today.addDays(1), QTime(0, 0, 1)));
        QCOMPARE(countDueTasks(db), (DueCounts{1, 4}));
    }

    void actions_data()
    {
        QTest::addColumn<DueCounts>("counts");
        QTest::addColumn<bool>("serverHasActions");
        QTest::addColumn<QStringList>("actions");
        const QStringList show{"default", "Show Tasks", "show-tasks", "Show Tasks"};
        QTest::newRow("today only") << DueCounts{2, 0} << true << show;
        QTest::newRow("past due") << DueCounts{0, 1} << true << show + QStringList{"show-past-due", "Show Past Due"};
        QTest::newRow("both") << DueCounts{1, 3} << true << show + QStringList{"show-past-due", "Show Past Due"};
        QTest::newRow("server without actions") << DueCounts{1, 3} << false << QStringList();
    }

    void actions()
    {
        QFETCH(DueCounts, counts);
        QFETCH(bool, serverHasActions);
        QFETCH(QStringList, actions);
        QCOMPARE(reminderActions(counts, serverHasActions), actions);
    }

    // Told once a day: a second start the same day (a fresh settings object on the same file) stays quiet, the
    // next day is told again, and nothing is told while reminders are off.
    void onceADay()
    {
        QVERIFY(ReminderSettings().shouldRemindToday());

        ReminderSettings().setLastDayTold(m_today);
        // The day told is state, not configuration.
        QCOMPARE(QSettings(m_config->path() + "/state/Chorewell/CWL.state", QSettings::IniFormat)
                     .value("Reminders/LastDayTold")
                     .toString(),
                 QString("2004-01-05"));
        QVERIFY(!QSettings(m_config->path() + "/Chorewell/CWL.conf", QSettings::IniFormat)
                     .contains("Reminders/LastDayTold"));
        const QString file = platform::SettingsFiles::configFile();
        QVERIFY(!ReminderSettings(file).shouldRemindToday());
        platform::Clock::setFixed(QDateTime(m_today, QTime(23, 59, 59)));
        QVERIFY(!ReminderSettings(file).shouldRemindToday());

        platform::Clock::setFixed(QDateTime(m_today.addDays(1), QTime(0, 0)));
        QVERIFY(ReminderSettings(file).shouldRemindToday());
        ReminderSettings(file).setEnabled(false);
        QVERIFY(!ReminderSettings(file).shouldRemindToday());
        ReminderSettings(file).setEnabled(true);
        QVERIFY(ReminderSettings(file).shouldRemindToday());

        // A clock set back by hand is a day not told either.
        platform::Clock::setFixed(QDateTime(m_today.addDays(-1), QTime(12, 0)));
        QVERIFY(ReminderSettings(file).shouldRemindToday());
    }

    // The day an earlier version kept in the configuration file still counts: today stays quiet after the upgrade,
    // and the day has moved to the state file.
    void dayToldBeforeTheUpgradeCounts()
    {
        const QString config = m_config->path() + "/Chorewell/CWL.conf";
        QSettings(config, QSettings::IniFormat).setValue("Reminders/LastDayTold", "2004-01-05");
        QSettings(config, QSettings::IniFormat).setValue("Reminders/Enabled", true);
        QVERIFY(!ReminderSettings().shouldRemindToday());
        QVERIFY(!QSettings(config, QSettings::IniFormat).contains("Reminders/LastDayTold"));
        QVERIFY(QSettings(config, QSettings::IniFormat).contains("Reminders/Enabled"));
        QCOMPARE(ReminderSettings().lastDayTold(), m_today);
    }

    // The Extras item: behind a separator after the items already there, checked on a fresh profile, and its
    // state kept in the config folder for the next menu (the next run).
    void menuItemKeepsTheSetting()
    {
        auto extras = std::make_unique<QMenu>();
        extras->addAction("About");
        addMenuItems(extras.get());
        QCOMPARE(extras->actions().size(), 3);
        QVERIFY(extras->actions().at(1)->isSeparator());
        QAction* item = extras->actions().at(2);
        QCOMPARE(item->text(), QString("Remind Me Of Due Tasks"));
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());
        QVERIFY(ReminderSettings().enabled());

        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(!ReminderSettings().enabled());
        QCOMPARE(QSettings(m_config->path() + "/Chorewell/CWL.conf", QSettings::IniFormat)
                     .value("Reminders/Enabled")
                     .toBool(),
                 false);

        auto next = std::make_unique<QMenu>();
        addMenuItems(next.get());
        QAction* again = next->actions().last();
        QVERIFY(!again->isChecked());
        again->trigger();
        QVERIFY(ReminderSettings().enabled());
        QVERIFY(ReminderSettings().shouldRemindToday());
    }
};

QTEST_MAIN(TestReminders)
#include "tst_reminders.moc"
