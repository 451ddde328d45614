/*
 * Tests frmMain, the day view, against a real task database that MainScreenFixture sets up for
 * Monday 5 January 2004: which tasks it lists and selects, the day buttons and date picker, how
 * typed titles and descriptions are saved, the task menu's commands and the undo history they
 * feed. init gives each test a fresh main screen and cleanup tears it down, so no test sees
 * another's tasks or history. add stores tasks, open shows the form, and the store is checked
 * through m_other rather than through the form's own widgets. MessageBox keeps a history of what
 * it showed and can be given answers ahead, and m_openedMenu holds the menu a press opened.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/pastdue/frmpastdue.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/popupmenu.h"
#include "tests/support/bracketlanguage.h"
#include "tests/support/mainscreenfixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using platform::MessageBox;
using namespace store;

// The day view and its task menu on a real database, on Monday 1/5/2004.
class TestFrmMain : public QObject, MainScreenFixture {
    Q_OBJECT

private:
    // Calls the form's press handler directly with the point of the given row, with no real mouse
    // event and so no double-click timing.
    void rightPress(int row) { m_form->tvwTasks_MouseDown(Qt::RightButton, entryPoint(row)); }

    // Separators become "-" so the expected lists show where they fall; hidden actions are left
    // out, which is how the menu differs by status.
    QStringList visibleItems(QMenu* menu) const
    {
        QStringList items;
        for (QAction* a : menu->actions()) {
            if (a->isVisible())
                items.append(a->isSeparator() ? QString("-") : a->text());
        }
        return items;
    }

private slots:
    // English (US) so titles and dates read as expected, such as "Monday January 5, 2004".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() { setUpMainScreen(); }
    void cleanup() { tearDownMainScreen(); }

    void emptyDay()
    {
        open();
        QCOMPARE(m_form->windowTitle(), QString("Chorewell      Monday January 5, 2004"));
        QCOMPARE(m_form->tvwTasks->topLevelItemCount(), 0);
        QVERIFY(m_form->txtTitle->text().isEmpty());
        QVERIFY(m_form->txtDescription->toPlainText().isEmpty());
        QVERIFY(m_form->cmdUpdate->isHidden());
        QVERIFY(m_form->cmdPastDue->isHidden());
        QVERIFY(!m_form->cmdToday->isEnabled());
        QCOMPARE(m_form->SelectedTaskID, 0);
        QVERIFY(platform::FormRegistry::instance().isLoaded("FRMMAIN"));
    }

    // Screen readers name the boxes by their labels, in whatever language the labels are.
    void labelsStayWithTheirBoxesInAnotherLanguage()
    {
        // Translates frmMain's strings by wrapping them in brackets, as the expected texts show,
        // so a label found by its buddy proves the pairing holds after translation.
        const BracketLanguage language({"frmMain"});
        frmMain& form = open();
        const auto labelOf = [&form](const QWidget* box) {
            for (const QLabel* label : form.findChildren<QLabel*>()) {
                if (label->buddy() == box)
                    return label->text();
            }
            return QString();
        };
        QCOMPARE(labelOf(form.DTPicker1), QStringLiteral("[Date]"));
        QCOMPARE(labelOf(form.txtTitle), QStringLiteral("[Title:]"));
        QCOMPARE(labelOf(form.txtDescription), QStringLiteral("[Description]"));
    }

    void listsTheDayAndShowsTheFirstTask()
    {
        add(1, "Milk", m_today, StatusIncomplete, "two litres");
        add(2, "Dentist", m_today, StatusSpecial);
        add(3, "Tomorrow's", m_today.addDays(1));
        open();
        QCOMPARE(titles(), (QStringList{"Milk", "Dentist"}));
        QCOMPARE(selectedTitle(), QString("Milk"));
        QCOMPARE(m_form->SelectedTaskID, 1);
        QCOMPARE(m_form->txtDescription->toPlainText(), QString("two litres"));
        QVERIFY(!m_form->cmdUpdate->isHidden());
        // Dentist, the special task, carries an icon.
        QVERIFY(!m_form->tvwTasks->topLevelItem(1)->icon(0).isNull());
    }

    void showTasksSelection_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::addColumn<QString>("selected");
        QTest::newRow("a task of the day") << 2 << "Dentist";
        // A task of another day, like none or an unknown id, falls back to the first task listed.
        QTest::newRow("a task of another day") << 3 << "Milk";
        QTest::newRow("none") << 0 << "Milk";
        QTest::newRow("no such task") << 99 << "Milk";
    }

    void showTasksSelection()
    {
        QFETCH(int, wanted);
        QFETCH(QString, selected);
        add(1, "Milk", m_today);
        add(2, "Dentist", m_today);
        add(3, "Elsewhere", m_today.addDays(4));
        // open returns the form, so ShowTasks runs on it right after it is shown.
        open().ShowTasks(wanted);
        QCOMPARE(selectedTitle(), selected);
        QCOMPARE(m_form->txtTitle->text(), selected);
    }

    void dayButtonsAndTheTodayButton()
    {
        add(1, "Monday's", m_today);
        add(2, "Tuesday's", m_today.addDays(1));
        open();
        QTest::mouseClick(m_form->cmdNext, Qt::LeftButton);
        QCOMPARE(m_form->windowTitle(), QString("Chorewell      Tuesday January 6, 2004"));
        QCOMPARE(titles(), QStringList{"Tuesday's"});
        QVERIFY(m_form->cmdToday->isEnabled());
        QTest::mouseClick(m_form->cmdPrev, Qt::LeftButton);
        QTest::mouseClick(m_form->cmdPrev, Qt::LeftButton);
        // Two steps back from Tuesday the 6th reach Sunday the 4th, which has no tasks.
        QCOMPARE(m_form->DTPicker1->date(), QDate(2004, 1, 4));
        QVERIFY(titles().isEmpty());
        QTest::mouseClick(m_form->cmdToday, Qt::LeftButton);
        QCOMPARE(titles(), QStringList{"Monday's"});
        QVERIFY(!m_form->cmdToday->isEnabled());
    }

    // Mirrored for a right-to-left language, the day buttons still point the way the days run.
    void dayArrowsFollowTheLayoutDirection()
    {
        QCOMPARE(open().cmdPrev->text(), QStringLiteral("<"));
        QCOMPARE(m_form->cmdNext->text(), QStringLiteral(">"));
        // A fresh screen, since the arrows are set when the form opens.
        tearDownMainScreen();
        setUpMainScreen();
        // Set only while opening and set back at once: the arrows are chosen when the form is
        // built, so they stay mirrored afterwards.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        open();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(m_form->cmdPrev->text(), QStringLiteral(">"));
        QCOMPARE(m_form->cmdNext->text(), QStringLiteral("<"));
    }

    // Setting the date while the calendar is open does not refresh the list; only closing the
    // popup does.
    void typedDateWaitsForTheCalendarToClose()
    {
        add(1, "Monday's", m_today);
        add(2, "Friday's", QDate(2004, 1, 9));
        open();
        m_form->DTPicker1->setDate(QDate(2004, 1, 9));
        QCOMPARE(titles(), QStringList{"Monday's"});
        QWidget* popup = m_form->DTPicker1->calendarWidget()->window();
        popup->show();
        popup->hide();
        // QTRY, since the list follows the closing popup on a later event.
        QTRY_COMPARE(titles(), QStringList{"Friday's"});
    }

    // One task before today counts; added later, a special one counts and a complete one does not,
    // making 2.
    void pastDueButtonCounts()
    {
        add(1, "Yesterday's", m_today.addDays(-1));
        open();
        QVERIFY(!m_form->cmdPastDue->isHidden());
        QCOMPARE(m_form->cmdPastDue->text(), QString("1 Past Due"));
        add(2, "Older", QDate(2003, 12, 1), StatusSpecial);
        add(3, "Done", QDate(2003, 12, 1), StatusComplete);
        m_form->ShowTasks(0);
        QCOMPARE(m_form->cmdPastDue->text(), QString("2 Past Due"));
    }

    void updateSavesTitleAndDescription()
    {
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        open().ShowTasks(2);
        m_form->txtTitle->setText("Rolls");
        m_form->txtDescription->setPlainText("wholemeal\nsliced");
        QTest::mouseClick(m_form->cmdUpdate, Qt::LeftButton);
        const auto task = AppFunctions::FindTask(*m_other, 2);
        QCOMPARE(task->title, QString("Rolls"));
        QCOMPARE(task->description, QString("wholemeal\nsliced"));
        QCOMPARE(titles(), (QStringList{"Milk", "Rolls"}));
        QCOMPARE(m_form->SelectedTaskID, 2);
    }

    // Types into the shown task's details as a user does: at the end of the title and of the description.
    void typeIntoDetails(const QString& title, const QString& description)
    {
        // end(false) moves the cursor without selecting, so the typed text is added, not put in
        // place of the title.
        m_form->txtTitle->end(false);
        QTest::keyClicks(m_form->txtTitle, title);
        m_form->txtDescription->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_form->txtDescription, description);
    }

    // Every way of leaving a task saves what was typed for it, as one step that Undo takes back.
    void leavingATaskKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("leave");
        for (const char* way : {"another task", "next day", "previous day", "picked day", "Return", "hide", "close",
                                "quit", "past due list", "new task", "mark special"})
            QTest::newRow(way) << QString(way);
    }

    void leavingATaskKeepsWhatWasTyped()
    {
        QFETCH(QString, leave);
        add(1, "Milk", m_today, StatusIncomplete, "two litres");
        add(2, "Bread", m_today);
        add(3, "Old", m_today.addDays(-3));
        open().ShowTasks(1);
        // Afterwards the title reads "Milk and eggs" and the description "two litres, fresh".
        typeIntoDetails(" and eggs", ", fresh");

        if (leave == "another task") {
            // Row 1 is Bread, the second task listed.
            m_form->tvwTasks_MouseDown(Qt::LeftButton, entryPoint(1));
            QCOMPARE(m_form->SelectedTaskID, 2);
        } else if (leave == "next day") {
            QTest::mouseClick(m_form->cmdNext, Qt::LeftButton);
        } else if (leave == "previous day") {
            QTest::mouseClick(m_form->cmdPrev, Qt::LeftButton);
        } else if (leave == "picked day") {
            m_form->DTPicker1->setDate(m_today.addDays(4));
            QWidget* popup = m_form->DTPicker1->calendarWidget()->window();
            popup->show();
            popup->hide();
            // The 9th has no tasks, so an empty list shows the picked day has been reached.
            QTRY_VERIFY(titles().isEmpty());
        } else if (leave == "Return") {
            QTest::keyClick(m_form->txtTitle, Qt::Key_Return);
            QCOMPARE(titles(), (QStringList{"Milk and eggs", "Bread"}));
        } else if (leave == "hide") {
            m_form->mnuHide->trigger();
        } else if (leave == "close") {
            QVERIFY(m_form->close());
        } else if (leave == "quit") {
            m_form->mnuExit->trigger();
        } else if (leave == "past due list") {
            // Registered before the click, since the dialog would otherwise wait for a user.
            whenOpen<frmPastDue>([](frmPastDue* list) { list->reject(); });
            m_form->cmdPastDue->click();
        } else if (leave == "new task") {
            whenOpen<frmNewTask>([](frmNewTask* dialog) { dialog->reject(); });
            m_form->mnuAddNew->trigger();
        } else if (leave == "mark special") {
            m_form->mnuMarkSpecial->trigger();
            // The typed text is saved as well as the status changed.
            QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusSpecial);
        }

        const auto stored = AppFunctions::FindTask(*m_other, 1);
        QCOMPARE(stored->title, QString("Milk and eggs"));
        QCOMPARE(stored->description, QString("two litres, fresh"));
        QUndoStack& history = taskcommands::undoStack();
        // At least one, since some ways, such as marking special, add their own step after the
        // save.
        QVERIFY(history.count() >= 1);
        // command(0) is the oldest step, so the save comes before whatever the leaving did.
        QCOMPARE(history.command(0)->text(), QString("Update"));
        // Both boxes' changes are one step: undoing it (and whatever came after) restores the task.
        while (history.canUndo())
            taskcommands::undo(*m_other);
        // Undoing every step restores both boxes at once, so title and description were saved as
        // one step.
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->title, QString("Milk"));
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->description, QString("two litres"));
    }

    // Undo with an unsaved change saves it first, so the undo takes back just that change.
    void undoTakesBackTheTypedChange()
    {
        add(1, "Milk", m_today);
        open().ShowTasks(1);
        m_form->mnuMarkSpecial->trigger(); // something to undo before
        typeIntoDetails("!", "");
        m_form->findChild<QMenuBar*>()->actions().at(1)->menu()->actions().at(0)->trigger(); // Edit > Undo
        // Only the typed "!" was undone; the earlier special mark remains.
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->title, QString("Milk"));
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusSpecial);
        QCOMPARE(m_form->txtTitle->text(), QString("Milk"));
        QVERIFY(taskcommands::undoStack().canRedo());
        // Redo holds the saved typing as a step of its own, named Update.
        QCOMPARE(taskcommands::undoStack().redoText(), QString("Update"));
    }

    // Nothing that leaves the task, nor Update or Return, stores an empty title: the new-task dialog's message
    // says why, the task keeps its title, and the emptied box stays as the user left it, on the same task.
    void anEmptyTitleIsRefusedAndKept_data()
    {
        QTest::addColumn<QString>("leave");
        for (const char* way : {"Update", "Return", "another task", "next day", "hide", "close", "quit", "new task"})
            QTest::newRow(way) << QString(way);
    }

    void anEmptyTitleIsRefusedAndKept()
    {
        QFETCH(QString, leave);
        add(1, "Milk", m_today, StatusIncomplete, "two litres");
        add(2, "Bread", m_today);
        open().ShowTasks(1);
        m_form->show();
        m_form->txtTitle->selectAll();
        // Selecting all and pressing Backspace empties the title as a user would.
        QTest::keyClick(m_form->txtTitle, Qt::Key_Backspace);
        m_form->txtDescription->moveCursor(QTextCursor::End);
        QTest::keyClicks(m_form->txtDescription, "!");

        // A refused close returns false, and "new task" opens no dialog, since the title is
        // checked first.
        if (leave == "Update")
            QTest::mouseClick(m_form->cmdUpdate, Qt::LeftButton);
        else if (leave == "Return")
            QTest::keyClick(m_form->txtTitle, Qt::Key_Return);
        else if (leave == "another task")
            m_form->tvwTasks_MouseDown(Qt::LeftButton, entryPoint(1));
        else if (leave == "next day")
            QTest::mouseClick(m_form->cmdNext, Qt::LeftButton);
        else if (leave == "hide")
            m_form->mnuHide->trigger();
        else if (leave == "close")
            QVERIFY(!m_form->close());
        else if (leave == "quit")
            m_form->mnuExit->trigger();
        else if (leave == "new task")
            m_form->mnuAddNew->trigger(); // no dialog opens

        // Lets anything queued by the attempt run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(m_form);
        QVERIFY(m_form->isVisible());
        // Exactly one message, whichever way was tried.
        QCOMPARE(MessageBox::history().size(), 1);
        QCOMPARE(MessageBox::history().first().text, QString("Please Enter A Title"));
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->title, QString("Milk"));
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->description, QString("two litres"));
        QCOMPARE(m_form->DTPicker1->date(), m_today);
        QCOMPARE(m_form->SelectedTaskID, 1);
        QCOMPARE(selectedTitle(), QString("Milk"));
        QCOMPARE(m_form->txtTitle->text(), QString());
        QCOMPARE(m_form->txtDescription->toPlainText(), QString("two litres!"));
        // Nothing was stored, so there is no step to undo.
        QCOMPARE(taskcommands::undoStack().count(), 0);
    }

    // The details take typing only while they show a task.
    void detailsAreOffWithoutATask()
    {
        add(1, "Milk", m_today);
        open();
        QVERIFY(m_form->txtTitle->isEnabled());
        QVERIFY(m_form->txtDescription->isEnabled());
        m_form->cmdNext->click();
        QCOMPARE(m_form->SelectedTaskID, 0);
        QVERIFY(!m_form->txtTitle->isEnabled());
        QVERIFY(!m_form->txtDescription->isEnabled());
        m_form->cmdPrev->click();
        QVERIFY(m_form->txtTitle->isEnabled());
    }

    // A long title shows from its start, and a title cut off in the list shows whole in its tooltip.
    void longTitlesShowTheirStart()
    {
        // "Start ", 300 x's and " end", 310 characters in all.
        const QString longTitle = QString("Start ") + QString(300, QChar('x')) + " end";
        add(1, longTitle, m_today);
        open();
        m_form->show();
        // Cursor at 0, so the box shows the title's start.
        QCOMPARE(m_form->txtTitle->cursorPosition(), 0);
        QCOMPARE(m_form->tvwTasks->topLevelItem(0)->toolTip(0), longTitle);
    }

    // The task menu's commands act on every selected task, as one step of the undo history.
    void commandsActOnEverySelectedTask_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("gone");
        const QDate monday(2004, 1, 5);
        QTest::newRow("Mark Complete") << "Mark Complete" << StatusComplete << monday << false;
        QTest::newRow("Mark Special") << "Mark Special" << StatusSpecial << monday << false;
        // Both move from today, 5 January, to the 6th and to the 8th.
        QTest::newRow("Due Tomorrow") << "Due Tomorrow" << StatusIncomplete << monday.addDays(1) << false;
        QTest::newRow("3 Days") << "3 Days" << StatusIncomplete << monday.addDays(3) << false;
        // A deleted task has no status or date to compare.
        QTest::newRow("Delete Task") << "Delete Task" << QString() << QDate() << true;
    }

    void commandsActOnEverySelectedTask()
    {
        QFETCH(QString, command);
        QFETCH(QString, status);
        QFETCH(QDate, day);
        QFETCH(bool, gone);
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        add(3, "Eggs", m_today);
        open();
        m_form->show();
        // Milk, then Ctrl+click on Eggs (not so soon after the last test's click that the two make a double click).
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // The wait before keeps this click from pairing with an earlier one as a double click;
        // entryPoint(2) is Eggs, third in the list.
        QTest::mouseClick(m_form->tvwTasks->viewport(), Qt::LeftButton, Qt::ControlModifier, entryPoint(2));
        QCOMPARE(m_form->SelectedTaskIDs(), (QList<int>{1, 3}));
        // QTRY, since the current task follows the click on a later event.
        QTRY_COMPARE(m_form->SelectedTaskID, 3);

        rightPress(2);
        QCOMPARE(m_openedMenu, m_form->mnuPopUp);
        QCOMPARE(m_form->SelectedTaskIDs(), (QList<int>{1, 3})); // the right press kept both
        QAction* item = nullptr;
        // The Procrastinate submenu's actions are searched too, so "3 Days" can be found.
        for (QAction* a : m_form->mnuPopUp->actions() + m_form->mnuProcrastinate->menu()->actions()) {
            if (a->text() == command)
                item = a;
        }
        QVERIFY(item);
        item->trigger();

        for (int id : {1, 3}) {
            const auto task = AppFunctions::FindTask(*m_other, id);
            QCOMPARE(bool(task), !gone);
            if (task) {
                QCOMPARE(task->status, status);
                QCOMPARE(task->date, day);
            }
        }
        // Bread, not selected, is untouched.
        QCOMPARE(AppFunctions::FindTask(*m_other, 2)->status, StatusIncomplete);
        QCOMPARE(AppFunctions::FindTask(*m_other, 2)->date, m_today);
        if (gone) {
            QCOMPARE(MessageBox::history().size(), 1); // one question for both
            QCOMPARE(MessageBox::history().first().text, QString("Delete these 2 tasks?"));
        }
        QUndoStack& history = taskcommands::undoStack();
        // One step for both tasks, so one undo restores both.
        QCOMPARE(history.count(), 1);
        taskcommands::undo(*m_other);
        for (int id : {1, 3}) {
            QCOMPARE(AppFunctions::FindTask(*m_other, id)->status, StatusIncomplete);
            QCOMPARE(AppFunctions::FindTask(*m_other, id)->date, m_today);
        }
    }

    void popupItemsByStatus_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("items");
        const QStringList dates{"Due Today", "Due Tomorrow", "Procrastinate", "Choose Due Date...", "Repeat..."};
        QTest::newRow("special") << StatusSpecial
                                 << (QStringList{"Mark Complete", "Mark Not Special", "Delete Task", "-"} + dates);
        // A complete task offers no date commands.
        QTest::newRow("complete") << StatusComplete << QStringList{"Mark Incomplete", "Delete Task", "-"};
        QTest::newRow("incomplete") << StatusIncomplete
                                    << (QStringList{"Mark Complete", "Mark Special", "Delete Task", "-"} + dates);
        // Deleted after the form opened: the menu falls back to the layout for an incomplete task.
        QTest::newRow("task gone") << QString()
                                   << (QStringList{"Mark Complete", "Mark Special", "Delete Task", "-"} + dates);
    }

    void popupItemsByStatus()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, items);
        add(1, "Task", m_today, status.isEmpty() ? StatusIncomplete : status);
        open();
        if (status.isEmpty())
            AppFunctions::DeleteTask(*m_other, 1);
        // Sets the items from the status of the shown task.
        m_form->SetPopUpMenuItems();
        QCOMPARE(visibleItems(m_form->mnuPopUp), items);
    }

    void pressesOpenTheRightMenu()
    {
        add(1, "First", m_today);
        add(2, "Second", m_today, StatusComplete);
        open().show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));

        // Right press on the empty part: the new-task menu, nothing selected or changed.
        m_form->tvwTasks_MouseDown(Qt::RightButton, QPoint(5, entryPoint(1).y() + 60));
        // The press 60 pixels below the second entry lands on the empty part; the new-task menu
        // opens and the selection stays on First.
        QCOMPARE(m_openedMenu, m_form->mnuNewTaskPopUp);
        QCOMPARE(m_form->SelectedTaskID, 1);

        // Right press on an entry: selects it, then the task menu for its status.
        m_openedMenu = nullptr;
        // Second is complete, so its menu has only Mark Incomplete and Delete Task.
        rightPress(1);
        QCOMPARE(m_openedMenu, m_form->mnuPopUp);
        QCOMPARE(m_form->SelectedTaskID, 2);
        QCOMPARE(visibleItems(m_form->mnuPopUp), (QStringList{"Mark Incomplete", "Delete Task", "-"}));

        // Left press selects without a menu; a double click opens the menu for the last press.
        m_openedMenu = nullptr;
        // The left press selects First and opens no menu.
        m_form->tvwTasks_MouseDown(Qt::LeftButton, entryPoint(0));
        QCOMPARE(m_openedMenu, nullptr);
        QCOMPARE(m_form->txtTitle->text(), QString("First"));
        // The double click opens the task menu for First, the task of the last press.
        m_form->tvwTasks_DblClick();
        QCOMPARE(m_openedMenu, m_form->mnuPopUp);
        QCOMPARE(m_form->SelectedTaskID, 1);
    }

    void realClicksReachTheHandlers()
    {
        add(1, "First", m_today);
        add(2, "Second", m_today);
        open().show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        QWidget* viewport = m_form->tvwTasks->viewport();
        // Real events through the viewport, so QTRY waits for them to be handled.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, entryPoint(1));
        QTRY_COMPARE(m_form->SelectedTaskID, 2);
        QTest::mouseClick(viewport, Qt::RightButton, {}, entryPoint(0));
        QTRY_COMPARE(m_openedMenu, m_form->mnuPopUp);
        QCOMPARE(m_form->SelectedTaskID, 1);
    }

    void statusCommandsAndTheirSelection()
    {
        add(1, "First", m_today);
        add(2, "Second", m_today);
        open().ShowTasks(2);
        m_form->mnuMarkSpecial->trigger();
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 2), StatusSpecial);
        QCOMPARE(selectedTitle(), QString("Second"));

        m_form->mnuMarkNotSpecial->trigger();
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 2), StatusIncomplete);
        QCOMPARE(selectedTitle(), QString("Second"));

        m_form->mnuMarkComplete->trigger();
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 2), StatusComplete);
        // Marking complete moves the selection to First, while the special marks keep it on
        // Second.
        QCOMPARE(selectedTitle(), QString("First"));
    }

    // A repeating task is marked in the list and for screen readers, its rule is in the details, its menu offers
    // "Skip This Time", and completing it leaves the time done on the day while the task moves to its next time.
    void repeatingTasks()
    {
        add(1, "Milk", m_today);
        add(2, "Water the plants", m_today);
        // Every 3 days, counted from when it is done.
        RepeatRules::Set(*m_other, 2, RepeatRule{"FREQ=DAILY;INTERVAL=3", true});
        open().ShowTasks(2);
        // Two spaces and the circling-arrow glyph mark a repeating task in the list.
        QCOMPARE(titles(), (QStringList{"Milk", "Water the plants  \u21BB"}));
        QCOMPARE(m_form->tvwTasks->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString(), "Milk, incomplete");
        QCOMPARE(m_form->tvwTasks->topLevelItem(1)->data(0, Qt::AccessibleTextRole).toString(),
                 "Water the plants, incomplete, repeats every 3 days after it is done");
        QCOMPARE(m_form->lblRepeat->text(), "Repeats every 3 days after it is done");
        QVERIFY(!m_form->lblRepeat->isHidden());
        QCOMPARE(m_form->txtTitle->text(), "Water the plants");

        m_form->SetPopUpMenuItems();
        // Emitted by hand, since showing the menu is where Skip This Time is made visible.
        emit m_form->mnuPopUp->aboutToShow();
        QVERIFY(m_form->mnuSkipThisTime->isVisible());
        // The task moves to its next time while the done time stays listed today, without the
        // arrow.
        m_form->mnuMarkComplete->trigger();
        QCOMPARE(titles(), (QStringList{"Milk", "Water the plants"}));
        QCOMPARE(m_form->tvwTasks->topLevelItem(1)->data(0, Qt::AccessibleTextRole).toString(),
                 "Water the plants, complete");
        // 5 January plus 3 days is the 8th.
        QCOMPARE(AppFunctions::FindTask(*m_other, 2)->date, m_today.addDays(3));

        m_form->ShowTasks(1);
        QCOMPARE(m_form->lblRepeat->text(), QString());
        QVERIFY(m_form->lblRepeat->isHidden());
        emit m_form->mnuPopUp->aboutToShow();
        QVERIFY(!m_form->mnuSkipThisTime->isVisible());
    }

    void dateCommandsMoveTheTaskOffTheList()
    {
        add(1, "Stays", QDate(2004, 1, 30));
        add(2, "Moves", QDate(2004, 1, 30));
        open();
        m_form->DTPicker1->setDate(QDate(2004, 1, 30));
        m_form->ShowTasks(2);
        // "3 Days" from 30 January is 2 February, so Moves leaves the list.
        m_form->mnuPro[2]->trigger(); // "3 Days"
        QCOMPARE(AppFunctions::FindTask(*m_other, 2)->date, QDate(2004, 2, 2));
        QCOMPARE(titles(), QStringList{"Stays"});
        QCOMPARE(selectedTitle(), QString("Stays"));

        // Due Tomorrow counts from today, 5 January, not from the day shown, so Stays goes to the
        // 6th.
        m_form->mnuDueTomorrow->trigger();
        QCOMPARE(AppFunctions::FindTask(*m_other, 1)->date, m_today.addDays(1));
        // Refreshing the 30th now lists nothing.
        m_form->ShowTasks(0);
        QVERIFY(titles().isEmpty());
    }

    void deleteAsksWithTheUnsavedTitle()
    {
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        open().ShowTasks(2);
        m_form->txtTitle->setText("Bread (edited)");

        MessageBox::setNextAnswer(MessageBox::No);
        m_form->mnuDeleteTask->trigger();
        // The question uses the unsaved title, not the stored "Bread".
        QCOMPARE(MessageBox::history().last().text, QString("Delete Bread (edited)?"));
        QCOMPARE(MessageBox::history().last().buttons, MessageBox::YesNo);
        QCOMPARE(titles().size(), 2);

        MessageBox::setNextAnswer(MessageBox::Yes);
        m_form->mnuDeleteTask->trigger();
        QVERIFY(!AppFunctions::FindTask(*m_other, 2));
        QCOMPARE(titles(), QStringList{"Milk"});
        // After the delete, the selection falls to the remaining task.
        QCOMPARE(m_form->SelectedTaskID, 1);
    }

    void taskChangedElsewhereBeforeTheCommand()
    {
        add(1, "Milk", m_today);
        add(2, "Bread", m_today);
        open().ShowTasks(2);
        AppFunctions::DeleteTask(*m_other, 2); // gone while the menu was open
        // The command finds the task gone: no message, the list refreshed, and Milk selected and
        // untouched.
        m_form->mnuMarkSpecial->trigger();
        QCOMPARE(titles(), QStringList{"Milk"});
        QCOMPARE(m_form->SelectedTaskID, 1);
        QVERIFY(!AppFunctions::FindTask(*m_other, 2));
        QCOMPARE(AppFunctions::GetTaskStatus(*m_other, 1), StatusIncomplete);
        QVERIFY(MessageBox::history().isEmpty());
    }

    void databaseErrorsEndTheCommandNotTheWindow()
    {
        add(1, "Milk", m_today);
        open();
        // Every query on TASKS now fails until the table is named back.
        m_other->execute("ALTER TABLE TASKS RENAME TO TASKS_AWAY");

        m_form->mnuMarkSpecial->trigger(); // the setter reports its own failure
        QVERIFY(MessageBox::history().size() >= 1);
        QVERIFY(MessageBox::history().first().text.startsWith("ERROR:\n"));
        QCOMPARE(MessageBox::history().first().title, QString("CWL"));

        MessageBox::clearHistory();
        // Answers on its own, so no message waits for a user.
        MessageBox::setAutoAnswer(true);
        QTest::mouseClick(m_form->cmdNext, Qt::LeftButton); // the refresh fails: a message, no crash
        QCOMPARE(MessageBox::history().size(), 1);
        QVERIFY2(MessageBox::history().first().text.contains("TASKS"), qPrintable(MessageBox::history().first().text));

        // With the table back, the next refresh lists Milk again.
        m_other->execute("ALTER TABLE TASKS_AWAY RENAME TO TASKS");
        QTest::mouseClick(m_form->cmdToday, Qt::LeftButton);
        QCOMPARE(titles(), QStringList{"Milk"});
    }

    void closingUnloadsTheWindow()
    {
        open().show();
        m_form->close();
        // QTRY, since the form is deleted on a later event.
        QTRY_VERIFY(m_form.isNull());
        QVERIFY(!platform::FormRegistry::instance().isLoaded("frmMain"));
    }
};

// A full application, since the form needs widgets.
QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
