/*
 * Drives the main window's Extras menu items for exporting and importing tasks against a temporary
 * task database. The clock is fixed, and message boxes are recorded and answered automatically.
 * init builds each test a fresh database with two tasks and a new frmMain, and cleanup removes
 * them in the reverse order. The helpers queue the name the file dialog will return and trigger a
 * menu item by object name. Then they read the last recorded message, the task tree's titles or
 * the database to judge the outcome.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/calendarfilemenu.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"

#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using platform::MessageBox;

// Extras -> "Export Tasks..." and "Import Tasks..." in the main screen, on Monday 1/5/2004. The file dialogs
// give queued names instead of showing.
class TestCalendarFileMenu : public QObject {
    Q_OBJECT

private:
    // Owns the temporary database folder; it is reset in cleanup only after the form is deleted.
    std::unique_ptr<TestDatabase> m_file;
    // QPointer turns null if the form is destroyed, which lets a test check that the window
    // survives a failed import.
    QPointer<frmMain> m_form;

    // Searches the menu bar's top-level actions by visible text and returns null if no Extras menu
    // is there.
    QMenu* extras()
    {
        for (QAction* menu : m_form->menuBar()->actions()) {
            if (menu->text() == "Extras")
                return menu->menu();
        }
        return nullptr;
    }

    void trigger(const QString& objectName, const QString& fileName)
    {
        // The name is queued before the trigger because the item opens its file dialog at once; an
        // empty name, as cancelledDialogDoesNothing uses, leads to no message at all.
        calendarfiles::FileDialog::setNextName(fileName);
        QAction* item = extras()->findChild<QAction*>(objectName);
        QVERIFY(item);
        item->trigger();
    }

    QString lastMessage() const
    {
        // Gives the text of the most recent message box, or an empty string if none was shown
        // since init cleared the history.
        const auto shown = MessageBox::history();
        return shown.isEmpty() ? QString() : shown.last().text;
    }

    QStringList titles() const
    {
        QStringList list;
        // Reads column 0 of each top-level row of the task tree, in display order.
        for (int i = 0; i < m_form->tvwTasks->topLevelItemCount(); ++i)
            list.append(m_form->tvwTasks->topLevelItem(i)->text(0));
        return list;
    }

    QString writeFile(const QString& name, const QByteArray& text)
    {
        const QString path = m_file->folder() + "/" + name;
        QFile file(path);
        // A file that cannot be written stops the whole run, so no test goes on without its input.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(text);
        return path;
    }

private slots:
    void init()
    {
        // The clock is fixed at 10:00 on the test day, so due dates and the day the form shows do
        // not depend on when the tests run.
        platform::Clock::setFixed(QDate(2004, 1, 5).startOfDay().addSecs(10 * 3600));
        MessageBox::clearHistory();
        // Every message box is answered yes and recorded, so no test waits for a click.
        MessageBox::setAutoAnswer(true);
        m_file = std::make_unique<TestDatabase>();
        {
            store::TaskConnection db(m_file->path());
            TestDatabase::addTask(db, 1, "Water the plants", QDate(2004, 1, 5));
            TestDatabase::addTask(db, 2, "Pay rent", QDate(2004, 1, 2), store::StatusSpecial);
        }
        m_form = new frmMain(m_file->path());
    }

    void cleanup()
    {
        // The form is deleted first, while its database file still exists; after that the seams
        // are restored and the temporary folder is removed.
        delete m_form;
        restoreSeams();
        m_file.reset();
    }

    void itemsFollowTheExtrasMenusOwn()
    {
        QStringList texts;
        for (QAction* item : extras()->actions())
            texts << (item->isSeparator() ? "-" : item->text());
        // The first five entries, with separators shown as "-", are Extras' own items; the export
        // pair must come after them, behind a separator of its own.
        QCOMPARE(texts.mid(0, 5), QStringList({"Show Help", "-", "Auto-Start Options", "-", "About"}));
        const qsizetype at = texts.indexOf("Export Tasks...");
        QVERIFY(at > 5);
        QCOMPARE(texts.mid(at - 1, 3), QStringList({"-", "Export Tasks...", "Import Tasks..."}));
    }

    void exportThenImportShowsTheReport()
    {
        const QString path = m_file->folder() + "/tasks.ics";
        trigger("mnuExportTasks", path);
        // Both tasks from init are exported, so the file holds two VTODO blocks.
        QCOMPARE(lastMessage(), "2 tasks exported");
        QFile exported(path);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        QCOMPARE(exported.readAll().count("BEGIN:VTODO"), 2);

        // The same tasks again: nothing is new or changed.
        trigger("mnuImportTasks", path);
        QCOMPARE(lastMessage(), "0 added, 0 updated, 2 unchanged, 0 skipped");

        // A new task due on the day shown appears in the list at once.
        trigger("mnuImportTasks", writeFile("new.ics", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:n\r\nSUMMARY:Imported\r\n"
                                                       "DUE;VALUE=DATE:20040105\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"));
        QCOMPARE(lastMessage(), "1 added, 0 updated, 0 skipped");
        // The imported task is due on the fixed clock's day and is listed after the task due that
        // day; Pay rent, due earlier, is not in the tree.
        QCOMPARE(titles(), QStringList({"Water the plants", "Imported"}));
    }

    // An import is one step of the undo history, however many tasks it brings or changes.
    void importIsOneUndoStep()
    {
        // The undo stack is shared across tests, so it is cleared here and again at the end, and
        // only this import is counted.
        taskcommands::undoStack().clear();
        trigger("mnuImportTasks",
                writeFile("two.ics", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a\r\nSUMMARY:First\r\n"
                                     "DUE;VALUE=DATE:20040105\r\nEND:VTODO\r\nBEGIN:VTODO\r\nUID:b\r\n"
                                     "SUMMARY:Second\r\nDUE;VALUE=DATE:20040106\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"));
        QCOMPARE(lastMessage(), "2 added, 0 updated, 0 skipped");
        QCOMPARE(taskcommands::undoStack().count(), 1);
        QCOMPARE(taskcommands::undoStack().undoText(), QString("Import Tasks"));
        store::TaskConnection db(m_file->path());
        // The two imported tasks take ids 3 and 4 after the two from init; one undo removes both
        // and leaves task 1 as it was.
        QVERIFY(store::AppFunctions::FindTask(db, 4));
        taskcommands::undo(db);
        QVERIFY(!store::AppFunctions::FindTask(db, 3));
        QVERIFY(!store::AppFunctions::FindTask(db, 4));
        QCOMPARE(store::AppFunctions::FindTask(db, 1)->title, QString("Water the plants"));
        taskcommands::undoStack().clear();
    }

    void cancelledDialogDoesNothing()
    {
        trigger("mnuExportTasks", QString());
        trigger("mnuImportTasks", QString());
        // Neither cancelled command shows any message, not even a report of zero tasks.
        QVERIFY(MessageBox::history().isEmpty());
    }

    void brokenFileIsReportedAndChangesNothing()
    {
        const QString path = writeFile("broken.ics", "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:half\r\n");
        trigger("mnuImportTasks", path);
        // The message starts with the file's path, followed by the reader's own description of the
        // fault and its line.
        QCOMPARE(lastMessage(),
                 path + " cannot be imported: the file ends before END:VTODO (BEGIN:VTODO is on line 2)");
        QVERIFY(m_form); // the window stays, as after any failed command
        store::TaskConnection db(m_file->path());
        // No task 3 exists, so nothing from the half-read file was added.
        QVERIFY(!store::AppFunctions::FindTask(db, 3));
    }
};

// QTEST_MAIN provides a full application, which the widgets of frmMain need.
QTEST_MAIN(TestCalendarFileMenu)
#include "tst_calendarfilemenu.moc"
