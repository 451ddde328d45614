/*
 * Tests the new-task dialog, the repeat editor and the due-date dialog, both on their own and
 * opened from the main screen. init fixes the clock at 9:00 on m_today, records message boxes with
 * automatic answers, opens a fresh test database and sets the NewTaskID global to -1. The new-task
 * dialog sets that global to 0 when built and to the new id on a save. Modal dialogs started by a
 * button or menu of the main screen are handled by whenOpen, which must be called before the click
 * that opens them. counter reads the stored task number, to show a refused save took none.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/repeat/recurrence.h"
#include "cwl/repeat/simplerule.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/frmnewduedate.h"
#include "cwl/taskcommands/repeateditor.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

using platform::MessageBox;
using namespace store;

// The new-task and due-date dialogs, on their own and opened from the main screen.
class TestTaskDialogs : public QObject {
    Q_OBJECT

private:
    // The date the clock is fixed at and the dialogs' fallback day.
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_db;

    // Runs body on the next modal dialog of type T once it is up.
    template <typename T> void whenOpen(std::function<void(T*)> body)
    {
        // Queued with no delay, so it runs inside the modal dialog's own event loop once the click
        // starts it; body is copied into the lambda, so it outlives the call to whenOpen.
        QTimer::singleShot(0, this, [body]() {
            T* dialog = nullptr;
            // Polls until the active modal widget is a T, since the dialog is not up when the
            // timer first fires.
            QTRY_VERIFY((dialog = qobject_cast<T*>(QApplication::activeModalWidget())) != nullptr);
            // body may close or delete the dialog; the guard goes null if it is deleted.
            QPointer<T> guard(dialog);
            body(dialog);
            // A failed check must not leave the modal dialog hanging the test.
            if (guard && guard->isVisible())
                guard->reject();
        });
    }

    // Reads the TASK row of sysIDS; with no row it gives 0, meaning no task number has been taken
    // yet.
    int counter()
    {
        QSqlQuery q = m_db->execute("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'");
        return q.next() ? q.value(0).toInt() : 0;
    }

private slots:
    void init()
    {
        platform::Clock::setFixed(m_today.startOfDay().addSecs(9 * 3600));
        MessageBox::clearHistory();
        MessageBox::setAutoAnswer(true);
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<TaskConnection>(m_file->path());
        // -1 so that a 0 afterwards proves the dialog set it.
        NewTaskID = -1;
    }

    void cleanup()
    {
        // Puts back any seams a test replaced, before the file goes away.
        restoreSeams();
        m_db.reset();
        m_file.reset();
    }

    void newTaskOpensEmptyOnTheShownDay()
    {
        frmNewTask dialog(*m_db, QDate(2004, 1, 30), nullptr);
        QCOMPARE(NewTaskID, 0);
        QCOMPARE(dialog.windowTitle(), QString("New Task"));
        QCOMPARE(dialog.DTPicker1->date(), QDate(2004, 1, 30));
        QVERIFY(dialog.txtTitle->text().isEmpty());
        QVERIFY(!dialog.chkSpecial->isChecked());
        // Walks the focus chain past widgets that take no Tab focus, giving the next stop Tab
        // would reach.
        auto nextStop = [](QWidget* w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QCOMPARE(nextStop(dialog.txtTitle), dialog.txtDescription);
        QCOMPARE(nextStop(dialog.txtDescription), dialog.chkSpecial);
        QCOMPARE(nextStop(dialog.chkSpecial), dialog.cmdSave);
        QCOMPARE(nextStop(dialog.cmdSave), dialog.DTPicker1);
        QWidget* afterDay = nextStop(dialog.DTPicker1);
        // Skips the date box's own edit field, which sits in the chain after it.
        while (dialog.DTPicker1->isAncestorOf(afterDay)) // the date box's own edit field
            afterDay = nextStop(afterDay);
        QCOMPARE(afterDay, dialog.repeatEditor->cboRepeat);
    }

    void newTaskSaves_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("special");
        QTest::addColumn<QString>("status");
        QTest::newRow("plain") << "Milk"
                               << "" << false << StatusIncomplete;
        QTest::newRow("special with notes") << "Dentist"
                                            << "9:30\nbring card" << true << StatusSpecial;
        // A title of spaces is not empty and is stored as typed.
        QTest::newRow("blanks are a title") << "   "
                                            << "" << false << StatusIncomplete;
    }

    void newTaskSaves()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(bool, special);
        QFETCH(QString, status);
        frmNewTask dialog(*m_db, QDate(2004, 1, 30), nullptr);
        dialog.txtTitle->setText(title);
        dialog.txtDescription->setPlainText(description);
        dialog.chkSpecial->setChecked(special);
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // An empty file gives the first task the number 1.
        QCOMPARE(NewTaskID, 1);
        const auto task = AppFunctions::FindTask(*m_db, 1);
        QCOMPARE(task->title, title);
        QCOMPARE(task->description, description);
        QCOMPARE(task->date, QDate(2004, 1, 30));
        QCOMPARE(task->status, status);
    }

    // What the repeat choice shows is what it gives back; a rule it has no simple form for stays as it is until
    // another choice is made.
    void repeatEditorKeepsEveryRule_data()
    {
        // An empty rule stands for no repeat and is given as nullopt.
        QTest::addColumn<QString>("rule"); // empty: never
        QTest::addColumn<bool>("fromDone");
        QTest::addColumn<int>("choice");
        QTest::newRow("never") << "" << false << int(taskcommands::RepeatEditor::Never);
        QTest::newRow("every 3 days from done")
            << "FREQ=DAILY;INTERVAL=3" << true << int(taskcommands::RepeatEditor::Days);
        QTest::newRow("weekly on days") << "FREQ=WEEKLY;BYDAY=MO,TH" << false << int(taskcommands::RepeatEditor::Weeks);
        QTest::newRow("last Friday, 5 times")
            << "FREQ=MONTHLY;BYDAY=-1FR;COUNT=5" << false << int(taskcommands::RepeatEditor::Months);
        QTest::newRow("day 15 until June")
            << "FREQ=MONTHLY;BYMONTHDAY=15;UNTIL=20240601" << false << int(taskcommands::RepeatEditor::Months);
        QTest::newRow("every 2 years") << "FREQ=YEARLY;INTERVAL=2" << false << int(taskcommands::RepeatEditor::Years);
        QTest::newRow("weekdays") << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR" << false
                                  << int(taskcommands::RepeatEditor::Weekdays);
        QTest::newRow("set elsewhere") << "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU" << false
                                       << int(taskcommands::RepeatEditor::Custom);
        QTest::newRow("last day of the month")
            << "FREQ=MONTHLY;BYMONTHDAY=-1" << true << int(taskcommands::RepeatEditor::Custom);
    }

    void repeatEditorKeepsEveryRule()
    {
        QFETCH(QString, rule);
        QFETCH(bool, fromDone);
        QFETCH(int, choice);
        taskcommands::RepeatEditor editor;
        // The rule is normalized before the editor sees it, so the round trip compares like with
        // like.
        const std::optional<RepeatRule> given =
            rule.isEmpty() ? std::nullopt : std::optional(RepeatRule{repeat::normalized(rule), fromDone});
        editor.setRule(given);
        QCOMPARE(editor.cboRepeat->currentIndex(), choice);
        // Whatever the choice shown, rule() must give back exactly the rule that was set.
        QCOMPARE(editor.rule(), given);
        if (choice == taskcommands::RepeatEditor::Custom) {
            QCOMPARE(editor.lblCustom->text(), repeat::describe(rule, fromDone));
            // Choosing a simple form replaces the custom rule with a plain daily one that is not
            // counted from done.
            editor.cboRepeat->setCurrentIndex(taskcommands::RepeatEditor::Days);
            QCOMPARE(editor.rule(), RepeatRule({"FREQ=DAILY", false}));
            // After that the Custom entry is gone, so the count equals Custom's index.
            QCOMPARE(editor.cboRepeat->count(), int(taskcommands::RepeatEditor::Custom));
        }
    }

    void newTaskSavesItsRule()
    {
        frmNewTask dialog(*m_db, QDate(2004, 1, 30), nullptr);
        dialog.txtTitle->setText("Bins");
        dialog.repeatEditor->cboRepeat->setCurrentIndex(taskcommands::RepeatEditor::Weeks);
        // Box 2 gives BYDAY=WE, so the day boxes start at Monday.
        dialog.repeatEditor->chkDay[2]->setChecked(true);
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        QCOMPARE(NewTaskID, 1);
        QCOMPARE(RepeatRules::Get(*m_db, 1), RepeatRule({"FREQ=WEEKLY;BYDAY=WE", false}));
    }

    void newTaskRefusesAnEmptyTitleWithoutTakingANumber()
    {
        frmNewTask dialog(*m_db, m_today, nullptr);
        dialog.show();
        // Save with an empty title is refused with a message, and the dialog stays open.
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        QCOMPARE(MessageBox::history().size(), 1);
        QCOMPARE(MessageBox::history().first().text, QString("Please Enter A Title"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(NewTaskID, 0);
        // No number was taken from the counter by the refused save.
        QCOMPARE(counter(), 0);
    }

    void addNewFromTheMainScreenSelectsTheNewTask()
    {
        // Task 1 already exists, so the dialog's task becomes 2.
        TestDatabase::addTask(*m_db, 1, "Earlier", QDate(2004, 1, 30));
        frmMain form(m_file->path());
        form.DTPicker1->setDate(QDate(2004, 1, 30));
        form.ShowTasks(0);

        whenOpen<frmNewTask>([](frmNewTask* dialog) {
            QCOMPARE(dialog->DTPicker1->date(), QDate(2004, 1, 30));
            dialog->txtTitle->setText("Later");
            dialog->cmdSave->click();
        });
        form.cmdAddNew->click();
        QCOMPARE(form.tvwTasks->topLevelItemCount(), 2);
        // The new task is on the shown day, so the screen lists and selects it.
        QCOMPARE(form.SelectedTaskID, 2);
        QCOMPARE(form.txtTitle->text(), QString("Later"));

        // Two in a row get consecutive numbers; one for another day leaves the list alone.
        whenOpen<frmNewTask>([](frmNewTask* dialog) {
            dialog->DTPicker1->setDate(QDate(2004, 2, 1));
            dialog->txtTitle->setText("Elsewhere");
            dialog->cmdSave->click();
        });
        // The menu path takes the next number, 3; a task for 1 February leaves the 30 January list
        // at two.
        form.mnuAddNew->trigger();
        QCOMPARE(AppFunctions::FindTask(*m_db, 3)->date, QDate(2004, 2, 1));
        QCOMPARE(form.tvwTasks->topLevelItemCount(), 2);

        // Closed without saving: nothing stored, nothing refreshed.
        form.ShowTasks(1);
        whenOpen<frmNewTask>([](frmNewTask* dialog) { dialog->reject(); });
        form.mnuAddNewPopUp->trigger();
        QCOMPARE(NewTaskID, 0);
        QCOMPARE(form.SelectedTaskID, 1);
        QVERIFY(!AppFunctions::FindTask(*m_db, 4));
    }

    void dueDateDialogShowsAndStoresTheTasksDay()
    {
        TestDatabase::addTask(*m_db, 1, "Taxes", QDate(2004, 2, 2));
        TestDatabase::addTask(*m_db, 2, "Tyres", QDate(2004, 3, 3));
        {
            frmNewDueDate dialog(*m_db, nullptr);
            // Loading a task puts its stored date in the picker.
            dialog.setTaskID(1);
            QCOMPARE(dialog.windowTitle(), QString("New Due Date"));
            QCOMPARE(dialog.DTPicker1->date(), QDate(2004, 2, 2));
            dialog.DTPicker1->setDate(QDate(2004, 2, 9));
            dialog.cmdSave->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QCOMPARE(AppFunctions::FindTask(*m_db, 1)->date, QDate(2004, 2, 9));

        frmNewDueDate second(*m_db, nullptr);
        second.setTaskID(2);
        QCOMPARE(second.DTPicker1->date(), QDate(2004, 3, 3));
        frmNewDueDate missing(*m_db, nullptr);
        missing.setTaskID(42);
        // An id with no task leaves the picker on today's date from the fixed clock.
        QCOMPARE(missing.DTPicker1->date(), m_today);
    }

    void chooseDueDateFromTheMainScreen()
    {
        TestDatabase::addTask(*m_db, 1, "Stays", m_today);
        TestDatabase::addTask(*m_db, 2, "Moves", m_today);
        frmMain form(m_file->path());
        form.ShowTasks(2);
        whenOpen<frmNewDueDate>([&form](frmNewDueDate* dialog) {
            // Opened from the screen, the dialog is parented to it.
            QCOMPARE(dialog->parentWidget(), &form);
            dialog->DTPicker1->setDate(QDate(2004, 2, 9));
            dialog->cmdSave->click();
        });
        form.mnuNewDueDate->trigger();
        QCOMPARE(AppFunctions::FindTask(*m_db, 2)->date, QDate(2004, 2, 9));
        // The moved task leaves today's list and the selection falls to task 1.
        QCOMPARE(form.tvwTasks->topLevelItemCount(), 1);
        QCOMPARE(form.SelectedTaskID, 1);
    }
};

// One executable per test class; the moc include provides the Q_OBJECT code.
QTEST_MAIN(TestTaskDialogs)
#include "tst_taskdialogs.moc"
