/*
 * Tests how the main screen follows its task file and the calendar. Each test starts from init,
 * which fixes the clock at 10:00 on m_today, turns on automatic message answers and clears their
 * history, then creates a fresh file with three tasks written through a second connection. A test
 * opens the screen, changes the file through that connection, or by renaming another file over it,
 * or moves the fixed clock. It then makes the screen catch up at once with lookAtTheFile or
 * setMoment, or waits for the watcher's own timer. The checks read the task tree, the detail
 * fields, the past-due button and the date picker.
 */
#include "cwl/live/changewatcher.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/resources/icons.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"
#include "platform/gui/messagebox.h"
#include "tests/support/testdatabase.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <cstdio>
#include <memory>

using platform::Clock;
using platform::DayWatcher;
using namespace store;
namespace Store = store::AppFunctions;

// The main screen following the task file and the calendar: changes made by another connection (as another
// program would), while the user reads or types, and today moving on under a screen left open.
class TestMainScreenRefresh : public QObject {
    Q_OBJECT

private:
    // Every date in the tests is counted from this day, so the expected lists and past-due counts
    // hold only for it.
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_other;
    // A QPointer, so deleting it in cleanup is a no-op when the test never opened a form, and it
    // goes null if the form is destroyed first.
    QPointer<frmMain> m_form;

    // Writes through m_other rather than the form's own connection, so the screen has to notice
    // the row as a change made elsewhere.
    void add(int id, const QString& title, const QDate& day, const QString& status = StatusIncomplete,
             const QString& description = {})
    {
        TestDatabase::addTask(*m_other, id, title, day, status, description);
    }

    // Returns the form so a test can select a task in the same statement, as in
    // open().ShowTasks(2).
    frmMain& open()
    {
        m_form = new frmMain(m_file->path());
        m_form->show();
        return *m_form;
    }

    // Looks at the file now rather than waiting for the next tick.
    void lookAtTheFile() { live::ChangeWatcher::forFile(m_file->path())->check(); }

    // Collects column 0 of the top-level items in display order, so the comparisons check order as
    // well as content.
    QStringList titles() const
    {
        QStringList list;
        for (int i = 0; i < m_form->tvwTasks->topLevelItemCount(); ++i)
            list.append(m_form->tvwTasks->topLevelItem(i)->text(0));
        return list;
    }

    QString selectedTitle() const
    {
        const auto selected = m_form->tvwTasks->selectedItems();
        return selected.size() == 1 ? selected.first()->text(0) : QString("<none>");
    }

    // A hidden button reads as an empty string, so an expected "" means no past-due button at all
    // rather than a zero count.
    QString pastDue() const { return m_form->cmdPastDue->isHidden() ? QString() : m_form->cmdPastDue->text(); }

    // Fixing the clock alone changes nothing on screen; asking the DayWatcher to check at once
    // delivers any day change before the next line, without waiting for a timer.
    void setMoment(const QDateTime& moment)
    {
        Clock::setFixed(moment);
        DayWatcher::instance().check();
    }

private slots:
    // English (US) makes the window title's day and month names and the messages match the literal
    // strings below.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        // Fixed before any form opens, so the screen's today is m_today.
        setMoment(QDateTime(m_today, QTime(10, 0)));
        platform::MessageBox::clearHistory();
        platform::MessageBox::setAutoAnswer(true);
        m_file = std::make_unique<TestDatabase>();
        m_other = std::make_unique<TaskConnection>(m_file->path());
        // Two tasks for today, one of them Special, and one for four days later; only the first
        // has a description, which the detail field shows while Milk is selected.
        add(1, "Milk", m_today, StatusIncomplete, "two litres");
        add(2, "Dentist", m_today, StatusSpecial);
        add(3, "Friday's", QDate(2004, 1, 9));
    }

    void cleanup()
    {
        // The form goes first, while its file and the second connection still exist.
        delete m_form.data();
        m_other.reset();
        m_file.reset();
        // Drops the fixed moment so no test inherits another's time; init sets it again.
        Clock::reset();
    }

    // Each row names a change, then the expected list, the selected title, the title field and the
    // past-due text; both is the unchanged list.
    void changesFromElsewhere_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("pastDue");
        const QStringList both{"Milk", "Dentist"};
        // Selection follows task 2 through the rename, and the title field shows the new name.
        QTest::newRow("selected task renamed") << "rename 2" << QStringList{"Milk", "Dental"} << "Dental"
                                               << "Dental"
                                               << "";
        QTest::newRow("another task renamed") << "rename 1" << QStringList{"Bread", "Dentist"} << "Dentist"
                                              << "Dentist"
                                              << "";
        QTest::newRow("new task for the day") << "add today" << QStringList{"Milk", "Dentist", "Post"} << "Dentist"
                                              << "Dentist"
                                              << "";
        // When the selected task leaves today's list, the selection falls to the task that
        // remains.
        QTest::newRow("selected task deleted") << "delete 2" << QStringList{"Milk"} << "Milk"
                                               << "Milk"
                                               << "";
        // Moving the task to tomorrow takes it out of today's list just as deleting it does.
        QTest::newRow("selected task moved away") << "move 2" << QStringList{"Milk"} << "Milk"
                                                  << "Milk"
                                                  << "";
        QTest::newRow("task for another day") << "add friday" << both << "Dentist"
                                              << "Dentist"
                                              << "";
        // A task two days overdue stays out of today's list but turns on the past-due button with
        // a count of 1.
        QTest::newRow("overdue task appears") << "add overdue" << both << "Dentist"
                                              << "Dentist"
                                              << "1 Past Due";
        // Only the status changes, so list, selection and fields stay as they were; the icon loop
        // below catches the new status.
        QTest::newRow("status only") << "complete 2" << both << "Dentist"
                                     << "Dentist"
                                     << "";
    }

    void changesFromElsewhere()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, titles);
        QFETCH(QString, selected);
        QFETCH(QString, details);
        QFETCH(QString, pastDue);
        // Task 2, Dentist, is selected before each change so every row tests what happens to a
        // selection.
        open().ShowTasks(2);

        // Dispatches on the row's change code; an unknown code changes nothing.
        if (change == "rename 2")
            Store::UpdateTitleAndDescription(*m_other, 2, "Dental", "");
        else if (change == "rename 1")
            Store::UpdateTitleAndDescription(*m_other, 1, "Bread", "");
        else if (change == "add today")
            add(4, "Post", m_today);
        else if (change == "delete 2")
            Store::DeleteTask(*m_other, 2);
        else if (change == "move 2")
            Store::SetTaskDate(*m_other, 2, m_today.addDays(1));
        else if (change == "add friday")
            add(4, "Also Friday's", QDate(2004, 1, 9));
        else if (change == "add overdue")
            add(4, "Late", m_today.addDays(-2));
        else if (change == "complete 2")
            Store::SetTaskStatus(*m_other, 2, StatusComplete);

        // Makes the watcher look at once, so the checks below need no waiting.
        lookAtTheFile();
        QCOMPARE(this->titles(), titles);
        QCOMPARE(selectedTitle(), selected);
        QCOMPARE(m_form->txtTitle->text(), details);
        QCOMPARE(this->pastDue(), pastDue);
        // Each item's icon must match its current status in the file, found through the task id
        // kept in Qt::UserRole.
        for (int i = 0; i < m_form->tvwTasks->topLevelItemCount(); ++i) {
            QTreeWidgetItem* entry = m_form->tvwTasks->topLevelItem(i);
            const QString status = Store::GetTaskStatus(*m_other, entry->data(0, Qt::UserRole).toInt());
            // Compared as 32-pixel images because QIcon itself cannot be compared.
            QCOMPARE(entry->icon(0).pixmap(32).toImage(), resources::statusIcon(status).pixmap(32).toImage());
        }
    }

    // Nobody calls for it: the watcher's own timer brings the change in.
    void aChangeArrivesByItself()
    {
        // Opened without a choice, the screen selects Milk, so its description is in the details.
        open();
        QCOMPARE(titles(), (QStringList{"Milk", "Dentist"}));
        Store::UpdateTitleAndDescription(*m_other, 1, "Oat milk", "one carton");
        // Waits up to three seconds for the watcher's timer to bring the rename in.
        QTRY_COMPARE_WITH_TIMEOUT(titles(), (QStringList{"Oat milk", "Dentist"}), 3000);
        QCOMPARE(m_form->txtDescription->toPlainText(), QString("one carton"));
    }

    // A tool that writes a whole new file and renames it over the task file (as editors and sync tools do): the
    // screen shows the new file, and what the user does next is written to it, not to the one replaced.
    void fileReplacedByRename_data()
    {
        // When true, a file that is not a database is renamed in first, before the real
        // replacement.
        QTest::addColumn<bool>("notADatabaseFirst");
        QTest::newRow("a new task file") << false;
        QTest::newRow("after a file that is not a task file") << true;
    }

    void fileReplacedByRename()
    {
        QFETCH(bool, notADatabaseFirst);
        open().ShowTasks(2);
        // The incoming file starts as a copy of the current one and is changed through its own
        // connection, which closes at the end of the block before any rename.
        const QString incoming = m_file->folder() + "/incoming.mdb";
        QVERIFY(QFile::copy(m_file->path(), incoming));
        {
            TaskConnection next(incoming);
            Store::UpdateTitleAndDescription(next, 1, "Oat milk", "one carton");
            TestDatabase::addTask(next, 5, "Stamps", m_today);
        }
        // From here on the file is read only through the screen and fresh connections.
        m_other.reset();

        if (notADatabaseFirst) {
            const QString junk = m_file->folder() + "/junk";
            QFile file(junk);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
            file.close();
            // rename replaces the task file's path with 4096 bytes of 'x'; the screen must keep
            // the list it has and say nothing.
            QVERIFY(::rename(QFile::encodeName(junk).constData(), QFile::encodeName(m_file->path()).constData()) == 0);
            lookAtTheFile();
            QCOMPARE(titles(), (QStringList{"Milk", "Dentist"}));
            QVERIFY(platform::MessageBox::history().isEmpty());
        }
        // The copy with the renamed task 1 and the new task 5 now takes the task file's path.
        QVERIFY(::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(m_file->path()).constData()) == 0);
        // Nobody asks: the watcher's own look finds it.
        QTRY_COMPARE_WITH_TIMEOUT(titles(), (QStringList{"Oat milk", "Dentist", "Stamps"}), 3000);
        // Task 2's selection survives the swap because it is kept by id.
        QCOMPARE(selectedTitle(), QString("Dentist"));

        m_form->txtTitle->end(false); // typing at the end, as after a click there
        QTest::keyClicks(m_form->txtTitle, "!");
        QTest::mouseClick(m_form->cmdUpdate, Qt::LeftButton);
        // A fresh connection reads whatever file is at the path now; finding the saved title there
        // along with task 5 proves the save reached the new file.
        TaskConnection now(m_file->path());
        QCOMPARE(Store::FindTask(now, 2)->title, QString("Dentist!"));
        QCOMPARE(Store::FindTask(now, 5)->title, QString("Stamps"));
        QVERIFY(platform::MessageBox::history().isEmpty());
    }

    void typingSurvivesChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("the same task renamed") << "rename 1" << QStringList{"Oat milk", "Dentist"};
        QTest::newRow("another task renamed") << "rename 2" << QStringList{"Milk", "Dental"};
        QTest::newRow("a task added to the day") << "add" << QStringList{"Milk", "Dentist", "Post"};
        QTest::newRow("a task deleted from the day") << "delete 2" << QStringList{"Milk"};
    }

    void typingSurvivesChanges()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, titles);
        open();
        // Milk is selected by default, so the typing below goes into task 1's fields.
        QCOMPARE(m_form->SelectedTaskID, 1);
        m_form->txtTitle->end(false); // typing at the end, as after a click there
        QTest::keyClicks(m_form->txtTitle, " and eggs");
        m_form->txtDescription->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_form->txtDescription, ", fresh");
        // Kept so the check after the change can show the caret did not jump.
        const int titleCursor = m_form->txtTitle->cursorPosition();

        if (change == "rename 1")
            Store::UpdateTitleAndDescription(*m_other, 1, "Oat milk", "one carton");
        else if (change == "rename 2")
            Store::UpdateTitleAndDescription(*m_other, 2, "Dental", "");
        else if (change == "add")
            add(4, "Post", m_today);
        else if (change == "delete 2")
            Store::DeleteTask(*m_other, 2);
        lookAtTheFile();

        QCOMPARE(this->titles(), titles);
        QCOMPARE(m_form->SelectedTaskID, 1);
        // The tree shows the file's name for task 1 (Oat milk in the first row) while the title
        // field keeps the typed text.
        QCOMPARE(selectedTitle(), titles.first());
        QCOMPARE(m_form->txtTitle->text(), QString("Milk and eggs"));
        QCOMPARE(m_form->txtTitle->cursorPosition(), titleCursor);
        QCOMPARE(m_form->txtDescription->toPlainText(), QString("two litres, fresh"));
        // 17 is the length of "two litres, fresh": the caret is still at the end of what was
        // typed.
        QCOMPARE(m_form->txtDescription->textCursor().position(), 17);

        // And what was typed still saves, and is then followed as usual.
        m_form->txtTitle->end(false); // typing at the end, as after a click there
        QTest::keyClicks(m_form->txtTitle, "!");
        QTest::mouseClick(m_form->cmdUpdate, Qt::LeftButton);
        // The typed title, with the extra "!", is what was saved.
        QCOMPARE(Store::FindTask(*m_other, 1)->title, QString("Milk and eggs!"));
        // After the save the fields follow changes from elsewhere again.
        Store::UpdateTitleAndDescription(*m_other, 1, "Milk", "from elsewhere");
        lookAtTheFile();
        QCOMPARE(m_form->txtDescription->toPlainText(), QString("from elsewhere"));
    }

    void ownChangesDoNotDisturb()
    {
        // The screen's own save is also a change to the file; once the watcher looks, the list and
        // selection must simply show the new title.
        open().ShowTasks(2);
        m_form->txtTitle->end(false); // typing at the end, as after a click there
        QTest::keyClicks(m_form->txtTitle, "!");
        QTest::mouseClick(m_form->cmdUpdate, Qt::LeftButton);
        lookAtTheFile();
        QCOMPARE(titles(), (QStringList{"Milk", "Dentist!"}));
        QCOMPARE(selectedTitle(), QString("Dentist!"));
    }

    // Each row gives the moment before, the day shown then, the moment after, the day the picker
    // should show after, whether Today is enabled, and the past-due text.
    void dayRollover_data()
    {
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<QDateTime>("after");
        QTest::addColumn<QDate>("showsAfter");
        QTest::addColumn<bool>("todayEnabled");
        QTest::addColumn<QString>("pastDue");
        // One second before and one second after midnight, so a single step crosses the day.
        const QDateTime lastSecond(m_today, QTime(23, 59, 59));
        const QDateTime midnight(m_today.addDays(1), QTime(0, 0, 1));
        const QDateTime threeDays(m_today.addDays(3), QTime(0, 0, 1));
        // On 6 January, Milk and Dentist are overdue (the Special one counts too), giving 2.
        QTest::newRow("midnight, on today")
            << lastSecond << m_today << midnight << m_today.addDays(1) << false << "2 Past Due";
        // On 8 January, Tuesday's joins them for 3; Wednesday's is Complete and is not counted.
        QTest::newRow("three days later, on today")
            << lastSecond << m_today << threeDays << m_today.addDays(3) << false << "3 Past Due";
        // A picker already on tomorrow is on today after midnight, so Today is disabled.
        QTest::newRow("midnight, on tomorrow")
            << lastSecond << m_today.addDays(1) << midnight << m_today.addDays(1) << false << "2 Past Due";
        // A later or earlier day stays in view, so Today remains enabled.
        QTest::newRow("midnight, on a later day")
            << lastSecond << QDate(2004, 1, 9) << midnight << QDate(2004, 1, 9) << true << "2 Past Due";
        QTest::newRow("midnight, on yesterday")
            << lastSecond << m_today.addDays(-1) << midnight << m_today.addDays(-1) << true << "2 Past Due";
        // Going back to 4 January, nothing is overdue, so the button hides; the picker on today
        // follows to the new today.
        QTest::newRow("clock set back a day")
            << QDateTime(m_today, QTime(9, 0)) << m_today << QDateTime(m_today.addDays(-1), QTime(9, 0))
            << m_today.addDays(-1) << false << "";
    }

    void dayRollover()
    {
        QFETCH(QDateTime, before);
        QFETCH(QDate, shown);
        QFETCH(QDateTime, after);
        QFETCH(QDate, showsAfter);
        QFETCH(bool, todayEnabled);
        QFETCH(QString, pastDue);
        // Extra tasks on the next two days, one of them Complete, so the counts tell due from
        // done.
        add(4, "Tuesday's", m_today.addDays(1));
        add(5, "Wednesday's", m_today.addDays(2), StatusComplete);
        // Set before opening, so the form starts with before as its now.
        setMoment(before);
        open();
        if (shown != m_today) {
            m_form->DTPicker1->setDate(shown);
            m_form->ShowTasks(0);
        }
        setMoment(after);
        QCOMPARE(m_form->DTPicker1->date(), showsAfter);
        QCOMPARE(m_form->windowTitle(),
                 "Chorewell      " + QLocale().toString(showsAfter, QStringLiteral("dddd MMMM d, yyyy")));
        QStringList expected;
        // The expected list comes from the store for the day shown, in the store's order.
        for (const Task& task : Store::DayTasks(*m_other, showsAfter))
            expected.append(task.title);
        QCOMPARE(titles(), expected);
        QCOMPARE(m_form->cmdToday->isEnabled(), todayEnabled);
        QCOMPARE(this->pastDue(), pastDue);
    }

    // Activating the window reads the clock again even when no timer has run (a resume from suspend).
    void activationReadsTheClock()
    {
        setMoment(QDateTime(m_today, QTime(23, 59, 59)));
        open();
        // Only the clock moves; the DayWatcher is not asked, so only the activation event can
        // notice the new day.
        Clock::setFixed(QDateTime(m_today.addDays(3), QTime(0, 0, 1)));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(m_form, &activate);
        QCOMPARE(m_form->DTPicker1->date(), m_today.addDays(3));
        // On 8 January only Milk and Dentist are overdue; Friday's falls on the 9th.
        QCOMPARE(pastDue(), QString("2 Past Due"));
    }

    // Midnight while the user types: the task stays in view with the text, "T" and the count follow.
    void typingAtMidnightKeepsTheDay()
    {
        setMoment(QDateTime(m_today, QTime(23, 59, 59)));
        open();
        // Typed before the existing description, which gives "call first two litres".
        QTest::keyClicks(m_form->txtDescription, "call first ");
        setMoment(QDateTime(m_today.addDays(1), QTime(0, 0, 1)));
        // While there is typing in progress the picker stays on the old day, which is now
        // yesterday; that is why Today is enabled.
        QCOMPARE(m_form->DTPicker1->date(), m_today);
        QCOMPARE(m_form->txtDescription->toPlainText(), QString("call first two litres"));
        QVERIFY(m_form->cmdToday->isEnabled());
        QCOMPARE(pastDue(), QString("2 Past Due"));
    }
};

// One executable per test class; the moc include below provides the Q_OBJECT code.
QTEST_MAIN(TestMainScreenRefresh)
#include "tst_mainscreenrefresh.moc"
