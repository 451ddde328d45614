/*
 * Tests the past-due list form against a fresh test database for each test, with the clock fixed
 * at 8 AM on Monday 1/5/2004 and with message boxes and pop-up menus caught by seams. init
 * installs those seams, a new database file and a connection, and cleanup restores the seams and
 * drops the connection before the file. Each test adds tasks, builds a frmPastDue on the
 * connection, drives its list, context menu and actions, and checks the columns shown and what the
 * database holds. The last test goes through the main screen, which opens the list as a modal
 * window.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/popupmenu.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using platform::MessageBox;
using namespace store;

// The past-due list on a real database, on Monday 1/5/2004.
class TestFrmPastDue : public QObject {
    Q_OBJECT

private:
    // The day the fixed clock is set to; every days-late count in these tests is measured from it.
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_db;
    // Set by the pop-up menu handler installed in init to the menu the form asked to show, in
    // place of showing it; it stays null when no menu opened.
    QMenu* m_openedMenu = nullptr;

    // Texts of column c down the rows, top to bottom; for example, column 1 gives the days-late
    // counts.
    QStringList column(const frmPastDue& list, int c) const
    {
        QStringList values;
        for (int i = 0; i < list.lstTasks->topLevelItemCount(); ++i)
            values.append(list.lstTasks->topLevelItem(i)->text(c));
        return values;
    }

    // Right press on a row, over the given column.
    void rightPress(frmPastDue& list, int row, int col)
    {
        QTreeWidgetItem* item = list.lstTasks->topLevelItem(row);
        const QRect cell = list.lstTasks->visualItemRect(item);
        // Three pixels into the column's section, so the press lands inside that cell rather than
        // on its edge.
        const int x = list.lstTasks->header()->sectionViewportPosition(col) + 3;
        // Calls the form's mouse handler directly at the row's vertical center instead of sending
        // a real mouse event.
        list.lstTasks_MouseDown(Qt::RightButton, QPoint(x, cell.center().y()));
    }

private slots:
    // US English, so dates show as M/d/yy, for example 12/31/03.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        platform::setPopUpMenuHandler([this](QMenu* menu, const QPoint&) { m_openedMenu = menu; });
        // 8 AM on the test day, so a task due today is not yet late.
        platform::Clock::setFixed(m_today.startOfDay().addSecs(8 * 3600));
        MessageBox::clearHistory();
        MessageBox::setAutoAnswer(true);
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<TaskConnection>(m_file->path());
        m_openedMenu = nullptr;
    }

    void cleanup()
    {
        restoreSeams();
        // The connection is reset before the file it was opened on.
        m_db.reset();
        m_file.reset();
    }

    void listsOverdueOpenTasksOldestFirst()
    {
        TestDatabase::addTask(*m_db, 1, "Yesterday's", m_today.addDays(-1), StatusSpecial, "notes");
        TestDatabase::addTask(*m_db, 2, "Done", m_today.addDays(-9), StatusComplete);
        TestDatabase::addTask(*m_db, 3, "Today's", m_today);
        TestDatabase::addTask(*m_db, 4, "Last year's", QDate(2003, 12, 31));
        frmPastDue list(*m_db);
        QCOMPARE(list.windowTitle(), QString("Past Due Tasks"));
        QCOMPARE(list.lstTasks->headerItem()->text(0), QString("Due Date"));
        QCOMPARE(list.lstTasks->columnCount(), 5);
        // Only tasks 4 and 1 are listed, because task 2 is complete and task 3 is due today.
        // 12/31/03 is 5 days before 1/5/04, so it comes first.
        QCOMPARE(column(list, 0), (QStringList{"12/31/03", "1/4/04"}));
        QCOMPARE(column(list, 1), (QStringList{"5", "1"}));
        QCOMPARE(column(list, 2), (QStringList{"Last year's", "Yesterday's"}));
        QCOMPARE(column(list, 3), (QStringList{"", "notes"}));
        // A task added without a status shows INCOMPLETE.
        QCOMPARE(column(list, 4), (QStringList{"INCOMPLETE", "SPECIAL"}));
        // The oldest-first order holds; clicking a header does not re-sort the list.
        QVERIFY(!list.lstTasks->isSortingEnabled());
    }

    // Another tool stored a day that is no date: the task is listed without a date, and "Due Today" brings it back.
    void taskWithoutAReadableDayIsListedAndCanBeMoved()
    {
        TestDatabase::addTask(*m_db, 1, "Yesterday's", m_today.addDays(-1));
        TestDatabase::addTask(*m_db, 2, "Imported", m_today);
        // Writes text that is not a date straight into the table, bypassing the store's functions.
        m_db->execute("UPDATE TASKS SET TASK_DATE = 'next week' WHERE TASK_ID = 2");
        frmPastDue list(*m_db);
        QCOMPARE(column(list, 2), (QStringList{"Imported", "Yesterday's"}));
        // The undated task comes before the dated ones, with empty date and days-late cells.
        QCOMPARE(column(list, 0), (QStringList{"", "1/4/04"}));
        QCOMPARE(column(list, 1), (QStringList{"", "1"}));

        list.lstTasks->setCurrentItem(list.lstTasks->topLevelItem(0));
        list.mnuDueToday->trigger();
        // Due Today stored a real date, so the task is no longer late and leaves the list.
        QCOMPARE(AppFunctions::FindTask(*m_db, 2)->date, m_today);
        QCOMPARE(column(list, 2), QStringList{"Yesterday's"});
    }

    void rightPressSelectsTheRowAnywhereAcrossIt()
    {
        TestDatabase::addTask(*m_db, 1, "First", m_today.addDays(-2));
        TestDatabase::addTask(*m_db, 2, "Second", m_today.addDays(-1));
        frmPastDue list(*m_db);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Row 1, pressed over column 3 and away from the title, must still be selected.
        rightPress(list, 1, 3); // over "Description"
        QCOMPARE(m_openedMenu, list.mnuPopUp);
        QCOMPARE(list.lstTasks->selectedItems().first()->text(2), QString("Second"));

        // Below the last row: nothing selected, no menu.
        m_openedMenu = nullptr;
        // Two pixels above the viewport's bottom edge, which is below both rows in the shown
        // window.
        list.lstTasks_MouseDown(Qt::RightButton, QPoint(200, list.lstTasks->viewport()->height() - 2));
        QVERIFY(list.lstTasks->selectedItems().isEmpty());
        QCOMPARE(m_openedMenu, nullptr);
    }

    void emptyListOpensNoMenu()
    {
        TestDatabase::addTask(*m_db, 1, "Done", m_today.addDays(-1), StatusComplete);
        frmPastDue list(*m_db);
        QCOMPARE(list.lstTasks->topLevelItemCount(), 0);
        list.lstTasks_MouseDown(Qt::RightButton, QPoint(10, 10));
        QCOMPARE(m_openedMenu, nullptr);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("daysLate");
        // The list holds one task five days late and one a day late (selected).
        QTest::newRow("mark complete") << "Mark Complete" << QStringList{"5"};
        QTest::newRow("due today") << "Due Today" << QStringList{"5"};
        QTest::newRow("due tomorrow") << "Due Tomorrow" << QStringList{"5"};
        // Procrastinating the five-days-late task in row 0 by 3 days leaves it 2 days late, still
        // listed above the other task.
        QTest::newRow("procrastinate less than late") << "3 Days@0" << (QStringList{"2", "1"});
        // Five days brings the five-days-late task to today, so it drops out of the list.
        QTest::newRow("procrastinate to today") << "5 Days@0" << QStringList{"1"};
    }

    void actions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, daysLate);
        TestDatabase::addTask(*m_db, 1, "Five late", m_today.addDays(-5));
        TestDatabase::addTask(*m_db, 2, "One late", m_today.addDays(-1));
        frmPastDue list(*m_db);
        const QStringList parts = action.split('@');
        // For example, 3 Days@0 selects row 0; with no suffix, row 1 (the one-day-late task) is
        // selected.
        list.lstTasks->setCurrentItem(list.lstTasks->topLevelItem(parts.size() > 1 ? parts[1].toInt() : 1));
        QList<QAction*> all = list.mnuPopUp->actions();
        // The procrastinate submenu's entries are searched too, since they are not among
        // mnuPopUp's own actions.
        for (QAction* a : list.mnuProcrastinate->menu()->actions())
            all.append(a);
        QAction* chosen = nullptr;
        for (QAction* a : all) {
            // If two actions share a text, the last one found is used.
            if (a->text() == parts[0])
                chosen = a;
        }
        QVERIFY(chosen);
        chosen->trigger();
        QCOMPARE(column(list, 1), daysLate);
        // None of these actions asks for confirmation.
        QVERIFY(MessageBox::history().isEmpty());
    }

    void deleteAsksFirst()
    {
        TestDatabase::addTask(*m_db, 1, "Old chore", m_today.addDays(-3));
        frmPastDue list(*m_db);
        list.lstTasks->setCurrentItem(list.lstTasks->topLevelItem(0));
        // The first answer is No, so the task stays in both the list and the database.
        MessageBox::setNextAnswer(MessageBox::No);
        list.mnuDelete->trigger();
        // The question names the task by its title.
        QCOMPARE(MessageBox::history().last().text, QString("Delete Old chore?"));
        QCOMPARE(list.lstTasks->topLevelItemCount(), 1);
        QVERIFY(AppFunctions::FindTask(*m_db, 1));
        MessageBox::setNextAnswer(MessageBox::Yes);
        list.mnuDelete->trigger();
        QCOMPARE(list.lstTasks->topLevelItemCount(), 0);
        QVERIFY(!AppFunctions::FindTask(*m_db, 1));
    }

    // Ctrl+A (or Shift, Ctrl) selects many overdue tasks; one command moves them all, as one step of the undo
    // history.
    void selectAllAndMoveToToday()
    {
        // The undo stack is shared across tests, so it is emptied before and after to keep counts
        // from carrying over.
        taskcommands::undoStack().clear();
        for (int id = 1; id <= 5; ++id)
            TestDatabase::addTask(*m_db, id, QString("Late %1").arg(id), m_today.addDays(-id));
        frmPastDue list(*m_db);
        list.show();
        list.lstTasks->setFocus();
        QTest::keySequence(list.lstTasks, QKeySequence::SelectAll);
        QCOMPARE(list.lstTasks->selectedItems().size(), 5);
        // A right press on a row that is already selected keeps the whole selection.
        rightPress(list, 2, 3);
        QCOMPARE(list.lstTasks->selectedItems().size(), 5); // the right press keeps them all
        list.mnuDueToday->trigger();
        QCOMPARE(list.lstTasks->topLevelItemCount(), 0);
        for (int id = 1; id <= 5; ++id)
            QCOMPARE(AppFunctions::GetTaskDate(*m_db, id).date(), m_today);
        // Five date changes make one undo entry; undoing it puts task 4 back to four days late.
        QCOMPARE(taskcommands::undoStack().count(), 1);
        taskcommands::undo(*m_db);
        QCOMPARE(AppFunctions::GetTaskDate(*m_db, 4).date(), m_today.addDays(-4));
        taskcommands::undoStack().clear();
    }

    // After a command the next row is selected, so Space, Space walks down the list; the columns show their
    // whole content at the window's first size.
    void spaceWalksDownAndColumnsFit()
    {
        taskcommands::undoStack().clear();
        TestDatabase::addTask(*m_db, 1, "Oldest", m_today.addDays(-3), StatusSpecial);
        TestDatabase::addTask(*m_db, 2, "Older", m_today.addDays(-2));
        TestDatabase::addTask(*m_db, 3, "Old", m_today.addDays(-1));
        frmPastDue list(*m_db);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QHeaderView* header = list.lstTasks->header();
        // The last column's right edge, at its wanted width, fits inside the viewport, so nothing
        // is cut off at the first size.
        QVERIFY(header->sectionViewportPosition(4) + header->sectionSizeHint(4) <= list.lstTasks->viewport()->width());
        for (int c = 0; c < 5; ++c)
            QVERIFY2(list.lstTasks->columnWidth(c) >=
                         static_cast<QAbstractItemView*>(list.lstTasks)->sizeHintForColumn(c),
                     qPrintable(QString::number(c)));

        list.lstTasks->setCurrentItem(list.lstTasks->topLevelItem(0));
        list.lstTasks->setFocus();
        // Space removes the current row's task from the list and makes the following row current
        // and selected.
        QTest::keyClick(list.lstTasks, Qt::Key_Space);
        QCOMPARE(column(list, 2), (QStringList{"Older", "Old"}));
        QCOMPARE(list.lstTasks->currentItem()->text(2), QString("Older"));
        QVERIFY(list.lstTasks->currentItem()->isSelected());
        QTest::keyClick(list.lstTasks, Qt::Key_Space);
        QCOMPARE(column(list, 2), QStringList{"Old"});
        QVERIFY(list.lstTasks->currentItem()->isSelected());
        taskcommands::undoStack().clear();
    }

    void resizeRuleAndTinyWindows()
    {
        frmPastDue list(*m_db);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.resize(500, 300);
        const QSize outer = list.frameGeometry().size();
        // The list keeps a 10-pixel margin from the window's outer frame width and a 36-pixel
        // margin from its height.
        QTRY_COMPARE(list.lstTasks->geometry(), QRect(0, 0, outer.width() - 10, outer.height() - 36));
        const QRect before = list.lstTasks->geometry();
        // A window this small would leave the list no positive size, so the list keeps its last
        // geometry instead of shrinking.
        list.resize(5, 5);
        QTRY_COMPARE(list.size(), QSize(5, 5));
        QCOMPARE(list.lstTasks->geometry(), before);
    }

    void mainScreenRecountsWhenTheListCloses()
    {
        TestDatabase::addTask(*m_db, 1, "Overdue", m_today.addDays(-2));
        frmMain form(m_file->path());
        QCOMPARE(form.cmdPastDue->text(), QString("1 Past Due"));
        // Queued so that it runs inside the modal loop started by the click below. It waits for
        // the list to become the active modal window, completes the only task, and closes the
        // list.
        QTimer::singleShot(0, this, []() {
            frmPastDue* list = nullptr;
            QTRY_VERIFY((list = qobject_cast<frmPastDue*>(QApplication::activeModalWidget())) != nullptr);
            list->lstTasks->setCurrentItem(list->lstTasks->topLevelItem(0));
            list->mnuMarkComplete->trigger();
            list->close();
        });
        form.cmdPastDue->click();
        // With no past-due tasks left once the list closes, the main screen hides its button.
        QVERIFY(form.cmdPastDue->isHidden());
    }
};

QTEST_MAIN(TestFrmPastDue)
#include "tst_frmpastdue.moc"
