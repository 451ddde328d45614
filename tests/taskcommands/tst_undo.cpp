/*
 * Drives each task command through the real main screen and checks that the Edit menu's Undo and
 * Redo put the task file back exactly, using a second connection (m_other) to read and to change
 * the file behind the screen's back. Each test starts from four seeded tasks and compares
 * whole-table snapshots taken by table() before and after a command, an undo and a redo. perform()
 * maps a command name to the clicks that give it, selecting the task first and arranging any
 * dialog's answers before the menu item fires. The undo stack belongs to the process rather than
 * to one form, so steps survive closing the screen and are shared with the past-due list.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/frmnewduedate.h"
#include "cwl/taskcommands/frmrepeat.h"
#include "cwl/taskcommands/repeateditor.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"
#include "tests/support/mainscreenfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSqlRecord>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using platform::MessageBox;
using namespace store;

// Undo and redo through the main screen's Edit menu, on a real task file, on Monday 1/5/2004.
class TestUndo : public QObject, MainScreenFixture {
    Q_OBJECT

private:
    using Rows = QList<QVariantList>;

    // The whole task table and the repeat rules, row by row, exactly as stored.
    Rows table()
    {
        // Reads through m_other rather than the form's own connection, so the snapshot shows what
        // is really stored.
        Rows rows;
        // Covers both tables because several commands change a task and its repeat rule in one
        // step; undo must restore both.
        for (const char* sql : {"SELECT * FROM TASKS ORDER BY TASK_ID", "SELECT * FROM TASK_REPEAT ORDER BY TASK_ID"}) {
            QSqlQuery query = m_other->execute(sql);
            while (query.next()) {
                QVariantList row;
                // Every column of SELECT * is kept, so a column that no test names still has to
                // come back unchanged.
                for (int c = 0; c < query.record().count(); ++c)
                    row.append(query.value(c));
                rows.append(row);
            }
            // A marker row ends each table, so a row cannot count toward the other table when the
            // snapshots are compared.
            rows.append(QVariantList{"--"});
        }
        return rows;
    }

    // Menus are found by position; index 1 is Edit, as editMenuSitsBetweenFileAndExtras checks, so
    // reordering the menu bar breaks these helpers.
    QMenu* menu(int index) const { return m_form->menuBar()->actions().at(index)->menu(); }
    // Undo is the first item of Edit and Redo the second.
    QAction* undoItem() const { return menu(1)->actions().at(0); }
    QAction* redoItem() const { return menu(1)->actions().at(1); }

    // One of the commands that change a task, as the user gives it.
    void perform(const QString& command)
    {
        frmMain& form = *m_form;
        // Each branch first calls ShowTasks with the number of the task the command acts on,
        // matching the touched column of the data table.
        if (command == "Mark Complete") {
            form.ShowTasks(1);
            form.mnuMarkComplete->trigger();
        } else if (command == "Mark Special") {
            form.ShowTasks(1);
            form.mnuMarkSpecial->trigger();
        } else if (command == "Mark Not Special") {
            form.ShowTasks(2);
            form.mnuMarkNotSpecial->trigger();
        } else if (command == "Mark Incomplete") {
            form.ShowTasks(3);
            form.mnuMarkIncomplete->trigger();
        } else if (command == "Due Today") {
            // Task 4 is due 1/9, so the picker moves there first to show it; Due Today then brings
            // it back to 1/5.
            form.DTPicker1->setDate(QDate(2004, 1, 9));
            form.ShowTasks(4);
            form.mnuDueToday->trigger();
        } else if (command == "Due Tomorrow") {
            form.ShowTasks(1);
            form.mnuDueTomorrow->trigger();
        } else if (command == "Procrastinate 3 Days") {
            form.ShowTasks(1);
            // The test takes index 2 of mnuPro as the three-day item.
            form.mnuPro[2]->trigger();
        } else if (command == "New Due Date") {
            form.ShowTasks(2);
            // The dialog's answer is arranged before the menu item that opens it is triggered.
            whenOpen<frmNewDueDate>([](frmNewDueDate* dialog) {
                dialog->DTPicker1->setDate(QDate(2004, 3, 1));
                dialog->cmdSave->click();
            });
            form.mnuNewDueDate->trigger();
        } else if (command == "Update") {
            form.ShowTasks(1);
            form.txtTitle->setText("Oat milk");
            form.cmdUpdate->click();
        } else if (command == "Add New Task") {
            whenOpen<frmNewTask>([](frmNewTask* dialog) {
                dialog->txtTitle->setText("Bread");
                dialog->cmdSave->click();
            });
            form.mnuAddNew->trigger();
        } else if (command == "Skip This Time") {
            form.ShowTasks(1);
            form.mnuSkipThisTime->trigger();
        } else if (command == "Repeat") {
            form.ShowTasks(1);
            whenOpen<taskcommands::frmRepeat>([](taskcommands::frmRepeat* dialog) {
                // Changing the repeat choice to weeks gives a rule either way: a new one for a
                // plain task, a changed one when task 1 already repeats daily.
                dialog->editor->cboRepeat->setCurrentIndex(taskcommands::RepeatEditor::Weeks);
                dialog->cmdOK->click();
            });
            form.mnuRepeat->trigger();
        } else if (command == "Delete Task") {
            form.ShowTasks(2);
            // Answers the delete question; the test later accepts boxes only if they start with
            // "Delete ".
            MessageBox::setNextAnswer(MessageBox::Yes);
            form.mnuDeleteTask->trigger();
        } else {
            QFAIL(qPrintable("no such command: " + command));
        }
    }

private slots:
    void init()
    {
        setUpMainScreen();
        // Tasks 1 to 3 sit on today with three different statuses; task 4 sits on a later day, so
        // Due Today has something to move.
        TestDatabase::addTask(*m_other, 1, "Milk", m_today, StatusIncomplete, "two litres");
        TestDatabase::addTask(*m_other, 2, "Dentist", m_today, StatusSpecial, "at nine");
        TestDatabase::addTask(*m_other, 3, "Done", m_today, StatusComplete);
        TestDatabase::addTask(*m_other, 4, "Later", QDate(2004, 1, 9));
        // Opened only after seeding, so the screen shows the four tasks from the start.
        open();
    }

    void cleanup() { tearDownMainScreen(); }

    void editMenuSitsBetweenFileAndExtras()
    {
        QStringList titles;
        for (QAction* a : m_form->menuBar()->actions())
            titles.append(a->text());
        QCOMPARE(titles, (QStringList{"File", "Edit", "Extras"}));
        QCOMPARE(undoItem()->text(), QString("Undo"));
        QVERIFY(!undoItem()->isEnabled());
        QVERIFY(!redoItem()->isEnabled());
    }

    void everyCommandUndoesAndRedoes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("touched");    // the task the step changed; shown selected after undo
        QTest::addColumn<bool>("repeating"); // task 1 repeats every day, five times
        QTest::newRow("mark complete") << "Mark Complete" << 1 << false;
        // Both rows, the time done and the task moved on with its rule, are one step.
        QTest::newRow("mark complete, repeating") << "Mark Complete" << 1 << true;
        QTest::newRow("skip this time") << "Skip This Time" << 1 << true;
        QTest::newRow("set a rule") << "Repeat" << 1 << false;
        QTest::newRow("change a rule") << "Repeat" << 1 << true;
        QTest::newRow("mark special") << "Mark Special" << 1 << false;
        QTest::newRow("mark not special") << "Mark Not Special" << 2 << false;
        QTest::newRow("mark incomplete") << "Mark Incomplete" << 3 << false;
        QTest::newRow("due today") << "Due Today" << 4 << false;
        QTest::newRow("due tomorrow") << "Due Tomorrow" << 1 << false;
        QTest::newRow("procrastinate") << "Procrastinate 3 Days" << 1 << false;
        QTest::newRow("chosen date") << "New Due Date" << 2 << false;
        QTest::newRow("title and description") << "Update" << 1 << false;
        // A new task has no earlier row, so 0 skips the check of the shown day and selection.
        QTest::newRow("new task") << "Add New Task" << 0 << false;
        QTest::newRow("delete") << "Delete Task" << 2 << false;
    }

    void everyCommandUndoesAndRedoes()
    {
        QFETCH(QString, command);
        QFETCH(int, touched);
        QFETCH(bool, repeating);
        // The rule is written before the first snapshot, so it belongs to the state that undo must
        // restore.
        if (repeating)
            RepeatRules::Set(*m_other, 1, RepeatRule{"FREQ=DAILY;COUNT=5", false});
        const Rows before = table();
        perform(command);
        const Rows after = table();
        // Ensures the command really changed the file; otherwise undo restoring "before" would
        // prove nothing.
        QVERIFY(after != before);
        // The step is named after the command, so each command string must equal its menu label.
        QCOMPARE(undoItem()->text(), "Undo " + command);

        m_form->DTPicker1->setDate(QDate(2004, 6, 1)); // somewhere else: undo shows the task's own day
        // Clears the selection, so the later SelectedTaskID check shows that undo itself selected
        // the task.
        m_form->ShowTasks(0);
        undoItem()->trigger();
        QCOMPARE(table(), before);
        QCOMPARE(redoItem()->text(), "Redo " + command);
        if (touched != 0) {
            // The expected day is read from the task as restored, e.g. 1/9 for task 4 after
            // undoing Due Today.
            QCOMPARE(m_form->DTPicker1->date(), AppFunctions::FindTask(*m_other, touched)->date);
            QCOMPARE(m_form->SelectedTaskID, touched);
        }

        // Redo then a second undo shows the same step can be replayed in both directions.
        redoItem()->trigger();
        QCOMPARE(table(), after);
        undoItem()->trigger();
        QCOMPARE(table(), before);
        // Disabled after the final undo, which proves the command left exactly one step.
        QVERIFY(!undoItem()->isEnabled());
        for (const MessageBox::Shown& box : MessageBox::history()) // only the delete question, no refusal
            QVERIFY2(box.text.startsWith("Delete "), qPrintable(box.text));
    }

    // Every task of the day marked complete at once, one of them repeating: its time done, the task moved on and
    // the others completed are one step, undone together.
    void markingSeveralWithARepeatingOneIsOneStep()
    {
        RepeatRules::Set(*m_other, 1, RepeatRule{"FREQ=DAILY;COUNT=5", false});
        const Rows before = table();
        m_form->ShowTasks(1);
        m_form->tvwTasks->selectAll();
        // The three tasks of 1/5 are selected; task 4 lies on another day.
        QCOMPARE(m_form->SelectedTaskIDs().size(), 3);
        m_form->mnuMarkComplete->trigger();
        // The daily rule moves task 1 from 1/5 to 1/6.
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->date, m_today.addDays(1));
        QCOMPARE(AppFunctions::FindTask(*m_other, 2)->status, StatusComplete);
        QCOMPARE(AppFunctions::DayTasks(*m_other, m_today).size(), 3); // the time done took task 1's place
        // Both tasks and the time-done row count as one step.
        QCOMPARE(taskcommands::undoStack().count(), 1);
        undoItem()->trigger();
        QCOMPARE(table(), before);
    }

    // Of several repeating tasks marked complete, one the file refuses is said and stays as it was; the others are
    // done all the same, and undone by the one step.
    void aRepeatingTaskThatFailsLeavesTheOthersDoneInOneStep()
    {
        RepeatRules::Set(*m_other, 1, RepeatRule{"FREQ=DAILY;COUNT=5", false});
        RepeatRules::Set(*m_other, 2, RepeatRule{"FREQ=DAILY;COUNT=5", false});
        // The snapshot is taken before the trigger exists; the trigger lives in the schema, not in
        // either table read, so it does not disturb the comparison.
        const Rows before = table();
        // The time done of task 1, the first of the day, cannot be written.
        m_other->execute("CREATE TRIGGER REFUSE_MILK BEFORE INSERT ON TASKS WHEN NEW.TASK_TITLE = 'Milk'"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        m_form->ShowTasks(1);
        m_form->tvwTasks->selectAll();
        QCOMPARE(m_form->SelectedTaskIDs().size(), 3);
        m_form->mnuMarkComplete->trigger();

        // Exactly one message: the refusal for task 1, none for the tasks that succeeded.
        QCOMPARE(MessageBox::history().size(), 1);
        QVERIFY2(MessageBox::history().first().text.contains("refused"),
                 qPrintable(MessageBox::history().first().text));
        // Task 1 keeps both its day and status, so nothing of its part was half-written.
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->date, m_today);
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->status, StatusIncomplete);
        QCOMPARE(AppFunctions::FindTask(*m_other, 2)->date, m_today.addDays(1));
        // Despite the failure, the successful changes still form a single step.
        QCOMPARE(taskcommands::undoStack().count(), 1);
        undoItem()->trigger();
        QCOMPARE(table(), before);
    }

    // A deleted series that came from elsewhere comes back with its start and zone.
    void undoingADeleteKeepsTheSeriesStart()
    {
        RepeatRules::Set(*m_other, 2, RepeatRule{"FREQ=WEEKLY", false});
        // The start carries a zone; since table() includes TASK_REPEAT, undo must restore this
        // text as it was.
        RepeatRules::SetStart(*m_other, 2, "DTSTART;TZID=America/New_York:20040105T233000");
        const Rows before = table();
        perform("Delete Task");
        QVERIFY(table() != before);
        undoItem()->trigger();
        QCOMPARE(table(), before);
    }

    void commandsThatChangeNothingLeaveNoStep_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("delete answered No") << "No";
        // Task 1 is already due today, so Due Today has nothing to change.
        QTest::newRow("due today on today's task") << "today";
        QTest::newRow("task deleted elsewhere") << "gone";
    }

    void commandsThatChangeNothingLeaveNoStep()
    {
        QFETCH(QString, command);
        m_form->ShowTasks(1);
        if (command == "No") {
            MessageBox::setNextAnswer(MessageBox::No);
            m_form->mnuDeleteTask->trigger();
        } else if (command == "today") {
            m_form->mnuDueToday->trigger();
        } else {
            // Deleted through the other connection, so the screen still lists task 1 when Mark
            // Special is triggered.
            AppFunctions::DeleteTask(*m_other, 1);
            m_form->mnuMarkSpecial->trigger();
        }
        QVERIFY(!undoItem()->isEnabled());
        // No step at all, not merely a disabled item.
        QCOMPARE(taskcommands::undoStack().count(), 0);
    }

    // A step remembers the row it left: a change made elsewhere to that task since refuses that step only.
    void changeElsewhereInvalidatesOnlyTheStepsOfThatTask_data()
    {
        QTest::addColumn<int>("changedElsewhere");
        QTest::addColumn<QStringList>("statusesAfterTwoUndos"); // of tasks 1 and 2
        QTest::addColumn<QStringList>("refused");
        // Steps: Mark Complete on task 1, then Mark Not Special on task 2. If task 2 was changed,
        // the first undo is refused and the second restores task 1, giving INCOMPLETE and
        // INCOMPLETE; if task 1 was changed, task 2 returns to SPECIAL and task 1 stays COMPLETE.
        QTest::newRow("the newer step's task") << 2 << QStringList{"INCOMPLETE", "INCOMPLETE"}
                                               << QStringList{"\"Mark Not Special\" cannot be undone: the task has "
                                                              "been changed since."};
        QTest::newRow("the older step's task")
            << 1 << QStringList{"COMPLETE", "SPECIAL"}
            << QStringList{"\"Mark Complete\" cannot be undone: the task has been changed since."};
        QTest::newRow("a task with no step") << 3 << QStringList{"INCOMPLETE", "SPECIAL"} << QStringList{};
    }

    void changeElsewhereInvalidatesOnlyTheStepsOfThatTask()
    {
        QFETCH(int, changedElsewhere);
        QFETCH(QStringList, statusesAfterTwoUndos);
        QFETCH(QStringList, refused);
        perform("Mark Complete");    // task 1
        perform("Mark Not Special"); // task 2
        // Changes only title and description, not status, so the status of the changed task shows
        // whether its step was undone.
        AppFunctions::UpdateTitleAndDescription(*m_other, changedElsewhere, "Changed elsewhere", "");

        undoItem()->trigger();
        undoItem()->trigger();
        QCOMPARE((QStringList{AppFunctions::GetTaskStatus(*m_other, 1), AppFunctions::GetTaskStatus(*m_other, 2)}),
                 statusesAfterTwoUndos);
        QStringList shown;
        for (const MessageBox::Shown& box : MessageBox::history())
            shown.append(box.text);
        QCOMPARE(shown, refused);
        // The change made elsewhere stays as it was made.
        QCOMPARE(AppFunctions::FindTask(*m_other, changedElsewhere)->title, QString("Changed elsewhere"));
        // A refused step is dropped, so after two undos none remain in any row.
        QVERIFY(!undoItem()->isEnabled());
    }

    void redoIsRefusedToo()
    {
        perform("Delete Task");
        undoItem()->trigger();
        // The restored task is changed after the undo, so redoing the delete would remove a row
        // the step never saw.
        AppFunctions::SetTaskStatus(*m_other, 2, StatusComplete);
        const Rows before = table();
        redoItem()->trigger();
        QCOMPARE(table(), before);
        QCOMPARE(MessageBox::history().last().text,
                 QString("\"Delete Task\" cannot be redone: the task has been changed since."));
        // The refused redo is dropped, so Redo has nothing left.
        QVERIFY(!redoItem()->isEnabled());
    }

    void deleteOnThePastDueListUndoneFromTheMainScreen()
    {
        // Dated three days before today, so it appears on the past-due list.
        TestDatabase::addTask(*m_other, 5, "Overdue", m_today.addDays(-3), StatusSpecial, "really");
        const Rows before = table();
        m_form->ShowTasks(0);
        // Runs once the event loop turns, which happens inside the list that the click below
        // opens; QTRY_VERIFY waits until the list is the active modal widget.
        QTimer::singleShot(0, this, []() {
            frmPastDue* list = nullptr;
            QTRY_VERIFY((list = qobject_cast<frmPastDue*>(QApplication::activeModalWidget())) != nullptr);
            list->lstTasks->setCurrentItem(list->lstTasks->topLevelItem(0));
            MessageBox::setNextAnswer(MessageBox::Yes);
            list->mnuDelete->trigger();
            list->close();
        });
        // Returns only after the queued code has deleted the task and closed the list.
        m_form->cmdPastDue->click();
        QVERIFY(!AppFunctions::FindTask(*m_other, 5));

        QCOMPARE(undoItem()->text(), QString("Undo Delete Task"));
        undoItem()->trigger();
        QCOMPARE(table(), before); // back with its own number and data
        QCOMPARE(m_form->DTPicker1->date(), m_today.addDays(-3));
        QCOMPARE(m_form->SelectedTaskID, 5);
        // The count of past-due tasks includes task 5 again after the undo.
        QCOMPARE(m_form->cmdPastDue->text(), QString("1 Past Due"));
    }

    void oneStackForTheProcess()
    {
        perform("Mark Special");
        // Hiding deletes the form; the QPointer becomes null, which QTRY_VERIFY waits for.
        m_form->mnuHide->trigger();
        QTRY_VERIFY(m_form.isNull());
        open(); // shown again later
        // A new form still offers the old step, because the stack outlives the form.
        QCOMPARE(undoItem()->text(), QString("Undo Mark Special"));
        undoItem()->trigger();
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusIncomplete);

        // The past-due list undoes with the same keys, on the same stack.
        TestDatabase::addTask(*m_other, 5, "Overdue", m_today.addDays(-3));
        // Built on the form's connection and never shown; only its actions are inspected.
        frmPastDue list(m_form->TaskConnection());
        QAction* listUndo = nullptr;
        for (QAction* a : list.actions()) {
            // The list's undo item is found by the standard Undo shortcut rather than by position.
            if (a->shortcuts().contains(QKeySequence::Undo))
                listUndo = a;
        }
        QVERIFY(listUndo);
        QCOMPARE(listUndo->text(), QString("Undo"));
        // Disabled because the only step was just undone.
        QVERIFY(!listUndo->isEnabled());
        redoItem()->trigger();
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusSpecial);
        // Redo on the main screen renames the list's item, showing both follow one stack.
        QCOMPARE(listUndo->text(), QString("Undo Mark Special"));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test, with init before and
// cleanup after each one.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
