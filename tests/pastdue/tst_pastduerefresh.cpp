/*
 * Tests that an open past-due list updates when a second connection to the same file changes
 * tasks, and when the day moves on. init fixes the clock one second before midnight on 1/5/2004,
 * lets the day watcher take that day as today, and adds three tasks through the other connection.
 * Each row of follows makes one change and then runs either the file's change watcher or the day
 * watcher. It then compares the titles, days-late counts and selection.
 */
#include "cwl/live/changewatcher.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"
#include "tests/support/testdatabase.h"

#include <QTreeWidget>
#include <QtTest>

#include <memory>

using platform::Clock;
using namespace store;
namespace Store = store::AppFunctions;

// An open past-due list following changes made by another connection and the day moving on.
class TestPastDueRefresh : public QObject {
    Q_OBJECT

private:
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_db;    // the list's own (the main screen's)
    std::unique_ptr<TaskConnection> m_other; // another program's

    static QStringList column(const frmPastDue& list, int c)
    {
        QStringList values;
        for (int i = 0; i < list.lstTasks->topLevelItemCount(); ++i)
            values.append(list.lstTasks->topLevelItem(i)->text(c));
        return values;
    }

    static QString selectedTitle(const frmPastDue& list)
    {
        const auto selected = list.lstTasks->selectedItems();
        return selected.size() == 1 ? selected.first()->text(2) : QString("<none>");
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        Clock::setFixed(QDateTime(m_today, QTime(23, 59, 59)));
        // Makes the watcher record 1/5 as today, so that only the midnight row's later check
        // counts as a day change.
        platform::DayWatcher::instance().check();
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<TaskConnection>(m_file->path());
        m_other = std::make_unique<TaskConnection>(m_file->path());
        TestDatabase::addTask(*m_other, 1, "Old", m_today.addDays(-3));
        TestDatabase::addTask(*m_other, 2, "Older", m_today.addDays(-4), StatusSpecial);
        // Today's is due today, so it is not listed until the day changes.
        TestDatabase::addTask(*m_other, 3, "Today's", m_today);
    }

    void cleanup()
    {
        m_other.reset();
        m_db.reset();
        m_file.reset();
        Clock::reset();
    }

    void follows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("daysLate");
        QTest::addColumn<QString>("selected");
        QTest::newRow("selected task renamed elsewhere")
            << "rename" << QStringList{"Older", "Very old"} << QStringList{"4", "3"} << "Very old";
        QTest::newRow("an older task added elsewhere")
            << "add" << QStringList{"Oldest", "Older", "Old"} << QStringList{"9", "4", "3"} << "Old";
        // Completing the selected task removes its row and leaves nothing selected.
        QTest::newRow("completed elsewhere") << "complete" << QStringList{"Older"} << QStringList{"4"} << "<none>";
        // Past midnight, every count rises by one and Today's becomes one day late, listed last.
        QTest::newRow("midnight") << "midnight" << QStringList{"Older", "Old", "Today's"} << QStringList{"5", "4", "1"}
                                  << "Old";
    }

    void follows()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, daysLate);
        QFETCH(QString, selected);
        frmPastDue list(*m_db);
        list.show();
        QCOMPARE(column(list, 2), (QStringList{"Older", "Old"}));
        // Row 1 is Old (task 1), the task that the rename and complete rows change.
        list.lstTasks->setCurrentItem(list.lstTasks->topLevelItem(1));

        if (change == "rename")
            Store::UpdateTitleAndDescription(*m_other, 1, "Very old", "");
        else if (change == "add")
            TestDatabase::addTask(*m_other, 4, "Oldest", m_today.addDays(-9));
        else if (change == "complete")
            Store::SetTaskStatus(*m_other, 1, StatusComplete);
        if (change == "midnight") {
            Clock::setFixed(QDateTime(m_today.addDays(1), QTime(0, 0, 1)));
            platform::DayWatcher::instance().check();
        } else {
            // Checks the file for changes at once, so the list refreshes before the comparisons
            // below.
            live::ChangeWatcher::forFile(m_file->path())->check();
        }

        QCOMPARE(column(list, 2), titles);
        QCOMPARE(column(list, 1), daysLate);
        QCOMPARE(selectedTitle(list), selected);
    }
};

QTEST_MAIN(TestPastDueRefresh)
#include "tst_pastduerefresh.moc"
