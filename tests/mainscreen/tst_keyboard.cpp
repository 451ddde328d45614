/*
 * Drives the main screen and the past-due list with keystrokes alone and checks what each key
 * changed. Each data-driven test adds tasks through the fixture's add, then opens the screen with
 * openShown. It sends keys with QtTest and checks the store through AppFunctions on m_other, along
 * with the form's selection fields, focus, the undo stack and MessageBox's record of questions.
 * whenOpen queues an answer before a key opens a modal dialog, and m_openedMenu reports which
 * popup a key brought up. actionFor and inAMenu map a shortcut back to its action by searching the
 * window's own actions and then each menu bar menu.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/frmnewduedate.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/popupmenu.h"
#include "tests/support/mainscreenfixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

using platform::MessageBox;
using namespace store;

// The main screen and the past-due list without a mouse: every shortcut, the keys on the lists, focus after a
// command, and Return and Escape in the dialogs. On Monday 1/5/2004.
class TestKeyboard : public QObject, MainScreenFixture {
    Q_OBJECT

private:
    // Sends a whole QKeySequence, modifiers included, so data rows can hold sequences such as
    // Ctrl+Shift+Z rather than single keys.
    void press(QWidget* target, const QKeySequence& keys) { QTest::keySequence(target, keys); }

    // The action of the main screen (a menu item, or one of the window's own) that answers keys.
    QAction* actionFor(const QKeySequence& keys) const
    {
        // The window's own actions come first, then the items of each top-level menu, so shortcuts
        // that live only on the window, such as Alt+Left, are found as well.
        QList<QAction*> all = m_form->actions();
        for (QAction* top : m_form->menuBar()->actions())
            all += top->menu()->actions();
        // The first action whose shortcut list contains the keys wins; a null result means no
        // command takes them, which everyShortcut reports through QVERIFY2.
        for (QAction* a : all) {
            if (a->shortcuts().contains(keys))
                return a;
        }
        return nullptr;
    }

    // True only when the action sits directly in one of the menu bar's menus; actions held only by
    // the window give false, which is what the shownInAMenu column checks.
    bool inAMenu(QAction* action) const
    {
        for (QAction* top : m_form->menuBar()->actions()) {
            if (top->menu()->actions().contains(action))
                return true;
        }
        return false;
    }

private slots:
    // Fixed before any test runs, so widgets created later format text and dates as US English
    // whatever the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each test function gets its own freshly set-up main screen, torn down afterwards;
    // keysOnAnEmptyListDoNothing relies on this, expecting no undo entries and no message-box
    // history.
    void init() { setUpMainScreen(); }
    void cleanup() { tearDownMainScreen(); }

    // Each row gives the keys, the exact action text and whether a menu shows it; the undo and
    // redo texts carry the last command's name, here Mark Special.
    void everyShortcut_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("shownInAMenu");
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << "Add New Task..." << true;
        QTest::newRow("Escape") << QKeySequence(Qt::Key_Escape) << "Hide" << true;
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Quit" << true;
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "Show Help" << true;
        QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "Undo Mark Special" << true;
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "Redo Mark Special" << true;
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y) << "Redo Mark Special" << true;
        QTest::newRow("Alt+Left") << QKeySequence(Qt::ALT | Qt::Key_Left) << "Previous Day" << false;
        QTest::newRow("Alt+Right") << QKeySequence(Qt::ALT | Qt::Key_Right) << "Next Day" << false;
        QTest::newRow("Alt+Home") << QKeySequence(Qt::ALT | Qt::Key_Home) << "Today" << false;
        QTest::newRow("F10") << QKeySequence(Qt::Key_F10) << "Menus" << false;
    }

    void everyShortcut()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, item);
        QFETCH(bool, shownInAMenu);
        // Bread is dated yesterday, so today's list holds only Milk.
        add(1, "Milk", m_today);
        add(2, "Bread", m_today.addDays(-1));
        QVERIFY(openShown());
        // Something to undo and redo, and a day away from today.
        m_form->mnuMarkSpecial->trigger();
        // Redo rows undo first so there is a step to redo, and the Today row moves a day ahead so
        // Today has somewhere to return from.
        if (item.startsWith("Redo"))
            actionFor(QKeySequence::Undo)->trigger();
        if (item == "Today")
            m_form->cmdNext->click();

        QAction* action = actionFor(keys);
        QVERIFY2(action, "no command takes these keys");
        QCOMPARE(action->text(), item);
        QCOMPARE(inAMenu(action), shownInAMenu);

        QSignalSpy triggered(action, &QAction::triggered);
        // Queued before the key so the modal new-task dialog is rejected instead of holding the
        // test inside press.
        if (item == "Add New Task...")
            whenOpen<frmNewTask>([](frmNewTask* dialog) { dialog->reject(); });
        // The keys go to the task list rather than the window, so every shortcut must still fire
        // while the list has focus.
        press(m_form->tvwTasks, keys);
        QCOMPARE(triggered.count(), 1);

        if (item == "Hide" || item == "Quit") {
            // QTRY_VERIFY keeps processing events until m_form reports null, because the window
            // need not be gone by the time the key press returns.
            QTRY_VERIFY(m_form.isNull());
        } else if (item == "Show Help") {
            QVERIFY(platform::FormRegistry::instance().isLoaded("frmHelp"));
        } else if (item.startsWith("Undo")) {
            // Undo turns Milk back from Special, so Mark Special acted on task 1, the only task
            // shown today.
            QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusIncomplete);
        } else if (item.startsWith("Redo")) {
            QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusSpecial);
        } else if (item == "Previous Day" || item == "Next Day" || item == "Today") {
            // Previous Day gives -1 and Next Day +1; for Today the earlier cmdNext click moved a
            // day ahead, so Today lands back on offset 0.
            const int offset = item == "Previous Day" ? -1 : item == "Next Day" ? 1 : 0;
            QCOMPARE(m_form->DTPicker1->date(), m_today.addDays(offset));
            // Changing the day must leave keyboard focus on the task list.
            QVERIFY(m_form->tvwTasks->hasFocus());
        } else if (item == "Menus") {
            // F10 opens the first menu bar menu; a Right key inside it must move to the second,
            // showing the menus are live to the keyboard.
            QMenu* file = m_form->menuBar()->actions().first()->menu();
            QTRY_VERIFY(file->isVisible());
            QCOMPARE(m_form->menuBar()->activeAction()->text(), QString("File"));
            QTest::keyClick(file, Qt::Key_Right); // on to the next menu
            QTRY_COMPARE(m_form->menuBar()->activeAction()->text(), QString("Edit"));
        }
    }

    void arrowKeysSelectAsAClick_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("selected");
        // Rows trace from the first task: Down reaches 2, End reaches 3, Down then Up returns to
        // 1, and Down after End stays on 3 because nothing follows it.
        QTest::newRow("down") << QList<int>{Qt::Key_Down} << 2;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 3;
        QTest::newRow("down and up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << 1;
        QTest::newRow("past the end") << QList<int>{Qt::Key_End, Qt::Key_Down} << 3;
    }

    void arrowKeysSelectAsAClick()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, selected);
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        add(3, "Eggs", m_today);
        QVERIFY(openShown());
        for (int key : keys)
            QTest::keyClick(m_form->tvwTasks, Qt::Key(key));
        // A key selection must act like a click: SelectedTaskID, the title box and the shown
        // Update button all follow it, and exactly one row is selected.
        QTRY_COMPARE(m_form->SelectedTaskID, selected);
        QCOMPARE(m_form->txtTitle->text(), AppFunctions::FindTask(*m_other, selected)->title);
        QVERIFY(!m_form->cmdUpdate->isHidden());
        QCOMPARE(m_form->tvwTasks->selectedItems().size(), 1);
    }

    void spaceTogglesComplete_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("becomes");
        // Both Incomplete and Special become Complete, and only Complete goes back to Incomplete.
        QTest::newRow("incomplete") << StatusIncomplete << StatusComplete;
        QTest::newRow("special") << StatusSpecial << StatusComplete;
        QTest::newRow("complete") << StatusComplete << StatusIncomplete;
    }

    void spaceTogglesComplete()
    {
        QFETCH(QString, status);
        QFETCH(QString, becomes);
        add(1, "Milk", m_today);
        add(2, "Bread", m_today, status);
        QVERIFY(openShown());
        m_form->ShowTasks(2);
        QTest::keyClick(m_form->tvwTasks, Qt::Key_Space);
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 2), becomes);
        QCOMPARE(m_form->SelectedTaskID, 2); // still the task it touched
        QVERIFY(m_form->tvwTasks->hasFocus());
        // The undo text names the command that ran, so it tells the two directions of the toggle
        // apart.
        QCOMPARE(actionFor(QKeySequence::Undo)->text(),
                 becomes == StatusComplete ? QString("Undo Mark Complete") : QString("Undo Mark Incomplete"));
    }

    // Space marks the selected task and selects the next one, so Space, Space, Space walks down the list.
    void spaceWalksDownTheList()
    {
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        add(3, "Eggs", m_today);
        QVERIFY(openShown());
        // Three presses from the first row mark 1, 2 and 3; after the last press the selection
        // stays on 3, and each press is a separate undo step.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(m_form->tvwTasks, Qt::Key_Space);
        for (int id : {1, 2, 3})
            QCOMPARE(AppFunctions::GetTaskStatus(*m_other, id), StatusComplete);
        QCOMPARE(m_form->SelectedTaskID, 3);
        QCOMPARE(taskcommands::undoStack().count(), 3);
    }

    // Shift with the arrow keys and Ctrl+A select several tasks; Space then marks them all, as one step.
    void keysSelectSeveralTasks_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QList<int>>("selected");
        // Shift+Down extends the selection from the first row to the second; Ctrl+A takes all
        // three.
        QTest::newRow("Shift+Down") << QKeySequence(Qt::SHIFT | Qt::Key_Down) << QList<int>{1, 2};
        QTest::newRow("Ctrl+A") << QKeySequence(QKeySequence::SelectAll) << QList<int>{1, 2, 3};
    }

    void keysSelectSeveralTasks()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QList<int>, selected);
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        add(3, "Eggs", m_today);
        QVERIFY(openShown());
        press(m_form->tvwTasks, keys);
        QCOMPARE(m_form->SelectedTaskIDs(), selected);
        // A single Space marks every selected task, pushes one undo entry and leaves unselected
        // tasks Incomplete.
        QTest::keyClick(m_form->tvwTasks, Qt::Key_Space);
        for (int id : {1, 2, 3})
            QCOMPARE(AppFunctions::GetTaskStatus(*m_other, id),
                     selected.contains(id) ? StatusComplete : StatusIncomplete);
        QCOMPARE(taskcommands::undoStack().count(), 1);
    }

    void deleteKeyAsksAsTheMenuDoes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << int(MessageBox::Yes) << true;
        QTest::newRow("no") << int(MessageBox::No) << false;
    }

    void deleteKeyAsksAsTheMenuDoes()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        QVERIFY(openShown());
        m_form->ShowTasks(2);
        // The queued answer is given to the next message box instead of waiting for a user, and
        // history keeps a record of every box shown.
        MessageBox::setNextAnswer(MessageBox::Button(answer));
        QTest::keyClick(m_form->tvwTasks, Qt::Key_Delete);
        // Exactly one question, worded with the task's title and offering Yes and No, the same
        // confirmation the menu command gives.
        QCOMPARE(MessageBox::history().size(), 1);
        QCOMPARE(MessageBox::history().first().text, QString("Delete Bread?"));
        QCOMPARE(MessageBox::history().first().buttons, MessageBox::YesNo);
        // FindTask gives null once the task is gone, so its negation is true exactly when Bread
        // was deleted.
        QCOMPARE(!AppFunctions::FindTask(*m_other, 2), deleted);
        QCOMPARE(m_form->mnuDeleteTask->shortcut(), QKeySequence(QKeySequence::Delete)); // shown in the menu
    }

    void keysOnAnEmptyListDoNothing()
    {
        QVERIFY(openShown());
        // With no task selected, Delete must ask nothing and Space must push no undo entry.
        QTest::keyClick(m_form->tvwTasks, Qt::Key_Delete);
        QTest::keyClick(m_form->tvwTasks, Qt::Key_Space);
        QVERIFY(MessageBox::history().isEmpty());
        QCOMPARE(taskcommands::undoStack().count(), 0);
    }

    void menuKeysOpenTheTaskMenu_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<bool>("tasks");
        QTest::addColumn<QString>("menu");
        // Which popup opens depends on the day: mnuPopUp when there are tasks, mnuNewTaskPopUp on
        // an empty day, for both the Menu key and Shift+F10.
        QTest::newRow("Menu key") << QKeySequence(Qt::Key_Menu) << true << "mnuPopUp";
        QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << true << "mnuPopUp";
        QTest::newRow("Menu key, empty day") << QKeySequence(Qt::Key_Menu) << false << "mnuNewTaskPopUp";
        QTest::newRow("Shift+F10, empty day") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << false << "mnuNewTaskPopUp";
    }

    void menuKeysOpenTheTaskMenu()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(bool, tasks);
        QFETCH(QString, menu);
        if (tasks) {
            add(1, "Milk", m_today);
            add(2, "Done", m_today, StatusComplete);
        }
        QVERIFY(openShown());
        if (tasks)
            m_form->ShowTasks(2);
        press(m_form->tvwTasks, keys);
        QVERIFY(m_openedMenu);
        QCOMPARE(m_openedMenu->objectName(), menu);
        // Task 2 is Complete, so the popup must offer Mark Incomplete and hide Mark Complete.
        if (tasks) {
            QCOMPARE(m_form->SelectedTaskID, 2);
            QVERIFY(m_form->mnuMarkIncomplete->isVisible()); // prepared for the task's status
            QVERIFY(!m_form->mnuMarkComplete->isVisible());
        }
    }

    void focusAndSelectionAfterCommands()
    {
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        QVERIFY(openShown());
        m_form->ShowTasks(2);
        // Focus starts in a text box so the check below shows the command moved it back to the
        // list, keeping task 2 selected.
        m_form->txtTitle->setFocus();
        m_form->mnuMarkSpecial->trigger();
        QVERIFY(m_form->tvwTasks->hasFocus());
        QCOMPARE(m_form->SelectedTaskID, 2);

        // The same holds for Update: editing the description and clicking Update returns focus to
        // the list on the same task.
        m_form->txtDescription->setFocus();
        m_form->txtDescription->setPlainText("wholemeal");
        m_form->cmdUpdate->click();
        QVERIFY(m_form->tvwTasks->hasFocus());
        QCOMPARE(m_form->SelectedTaskID, 2);

        // A new task is selected at once.
        whenOpen<frmNewTask>([](frmNewTask* dialog) {
            dialog->txtTitle->setText("Eggs");
            QTest::keyClick(dialog->txtTitle, Qt::Key_Return);
        });
        QTest::keySequence(m_form->tvwTasks, QKeySequence::New);
        // QTRY_COMPARE waits for the dialog to close and the main screen to show and select the
        // new task.
        QTRY_COMPARE(m_form->txtTitle->text(), QString("Eggs"));
        QCOMPARE(m_form->tvwTasks->selectedItems().first()->text(0), QString("Eggs"));
        QCOMPARE(m_form->focusWidget(), m_form->tvwTasks); // the window's focus, once it is active again
    }

    void tabOrder()
    {
        add(1, "Milk", m_today);
        add(2, "Old", m_today.addDays(-2));
        add(3, "Tomorrow's", m_today.addDays(1));
        QVERIFY(openShown());
        m_form->cmdNext->click(); // "T" is off on today
        // Tab inside the date box moves between its day, month and year first, so the round starts after it.
        m_form->cmdPrev->setFocus();
        QStringList order;
        // Focus is read before each press, so the ten entries are cmdPrev followed by the nine
        // widgets Tab reaches after it.
        for (int i = 0; i < 10; ++i) {
            order.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"cmdPrev", "cmdToday", "cmdNext", "cmdAddNew", "cmdPastDue", "tvwTasks",
                                     "txtTitle", "txtDescription", "cmdUpdate", "DTPicker1"}));
    }

    void returnSavesEscapeCancels_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saved");
        // Return and Enter both accept, while Escape rejects; the due-date dialog is checked with
        // Return and Escape only.
        QTest::newRow("new task, Return") << "frmNewTask" << int(Qt::Key_Return) << true;
        QTest::newRow("new task, Enter") << "frmNewTask" << int(Qt::Key_Enter) << true;
        QTest::newRow("new task, Escape") << "frmNewTask" << int(Qt::Key_Escape) << false;
        QTest::newRow("due date, Return") << "frmNewDueDate" << int(Qt::Key_Return) << true;
        QTest::newRow("due date, Escape") << "frmNewDueDate" << int(Qt::Key_Escape) << false;
    }

    void returnSavesEscapeCancels()
    {
        QFETCH(QString, dialog);
        QFETCH(int, key);
        QFETCH(bool, saved);
        add(1, "Milk", m_today);
        if (dialog == "frmNewTask") {
            // The dialogs are built on their own without a parent, so each row reads result() and
            // the store directly rather than going through the main screen.
            frmNewTask box(*m_other, m_today, nullptr);
            box.show();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            QTest::keyClicks(box.txtTitle, "Bread");
            QTest::keyClick(box.txtTitle, Qt::Key(key));
            QCOMPARE(box.result(), saved ? int(QDialog::Accepted) : int(QDialog::Rejected));
            // Milk holds id 1, so a saved Bread is looked up as id 2.
            QCOMPARE(bool(AppFunctions::FindTask(*m_other, 2)), saved);
        } else {
            frmNewDueDate box(*m_other, nullptr);
            box.setTaskID(1);
            box.show();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            // The date box has focus when the key arrives, so Return and Escape must reach the
            // dialog from inside the date editor; a cancel leaves Milk on today.
            box.DTPicker1->setFocus();
            box.DTPicker1->setDate(QDate(2004, 2, 2));
            QTest::keyClick(box.DTPicker1, Qt::Key(key));
            QCOMPARE(box.result(), saved ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(AppFunctions::FindTask(*m_other, 1)->date, saved ? QDate(2004, 2, 2) : m_today);
        }
    }

    void pastDueListKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QStringList>("titlesLeft");
        QTest::addColumn<QString>("menu");
        // The list holds "Older" and "Newer"; Down selects "Newer" first.
        QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << QStringList{"Older"} << QString();
        QTest::newRow("Space") << QKeySequence(Qt::Key_Space) << QStringList{"Older"} << QString();
        QTest::newRow("Menu key") << QKeySequence(Qt::Key_Menu) << QStringList{"Older", "Newer"} << "mnuPopUp";
        QTest::newRow("Shift+F10") << QKeySequence(Qt::SHIFT | Qt::Key_F10) << QStringList{"Older", "Newer"}
                                   << "mnuPopUp";
    }

    void pastDueListKeys()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(QStringList, titlesLeft);
        QFETCH(QString, menu);
        add(1, "Older", m_today.addDays(-5));
        add(2, "Newer", m_today.addDays(-1));
        frmPastDue list(*m_other);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.lstTasks->setFocus();
        QTest::keyClick(list.lstTasks, Qt::Key_Down);
        QTest::keyClick(list.lstTasks, Qt::Key_Down);
        // Before the key under test exactly one row, Newer, is selected; column 2 holds the title.
        QCOMPARE(list.lstTasks->selectedItems().size(), 1);
        QCOMPARE(list.lstTasks->selectedItems().first()->text(2), QString("Newer"));

        // Delete and Space each leave only Older in the list, while the menu keys leave both rows
        // and open mnuPopUp.
        press(list.lstTasks, keys);
        QStringList titles;
        for (int i = 0; i < list.lstTasks->topLevelItemCount(); ++i)
            titles.append(list.lstTasks->topLevelItem(i)->text(2));
        QCOMPARE(titles, titlesLeft);
        // No popup gives a null m_openedMenu, compared as an empty name against the rows whose
        // menu column is empty.
        QCOMPARE(m_openedMenu ? m_openedMenu->objectName() : QString(), menu);

        // Undone there with its own keys: the row comes back, selected.
        if (titlesLeft.size() == 1) {
            // Ctrl+Z goes to the past-due list itself, so undo must work from that window's own
            // keys and bring the row back selected.
            press(list.lstTasks, QKeySequence(Qt::CTRL | Qt::Key_Z));
            QCOMPARE(list.lstTasks->topLevelItemCount(), 2);
            QCOMPARE(list.lstTasks->selectedItems().first()->text(2), QString("Newer"));
        }
    }
};

// Builds main, which creates the application and runs every private slot in order; the moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
