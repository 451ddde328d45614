/*
 * Qt Test suite for finding tasks across all days. Before each test, init sets up the main screen,
 * adds six tasks through the second connection m_other, and cleanup tears it all down, so every
 * test starts from the same data. The first tests drive TaskIndex directly: which tasks a text
 * finds, and when a search may look only at the answer to the text before it. The rest drive
 * frmFind: results while typing, opening a task on the main screen, following file changes, a
 * locked file, a file renamed over, the task menu, and the Extras menu entry. frmFind answers
 * asynchronously, so these tests wait with answered() before reading its model.
 */
#include "cwl/find/findresultsmodel.h"
#include "cwl/find/frmfind.h"
#include "cwl/find/taskindex.h"
#include "cwl/live/changewatcher.h"
#include "cwl/mainscreen/findmenu.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/resources/icons.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"
#include "platform/gui/messagebox.h"
#include "platform/gui/popupmenu.h"
#include "tests/support/mainscreenfixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace store;
namespace Store = store::AppFunctions;

// Finding tasks of every day: which tasks a search finds, the find window as the user types, and the way back to
// the main screen.
class TestFind : public QObject, MainScreenFixture {
    Q_OBJECT

private:
    // Reads the display text of one column in every row of the window's results, in row order; the
    // DueDate, DaysLate and Description columns are read through it too.
    QStringList titles(const find::frmFind& window, int column = find::FindResultsModel::Title) const
    {
        QStringList list;
        for (int row = 0; row < window.results->rowCount(); ++row)
            list.append(window.results->index(row, column).data().toString());
        return list;
    }

    // Waits until the window has shown the answer for what was last typed (or read).
    static bool answered(const find::frmFind& window)
    {
        // qWaitFor keeps processing events while it polls, so the window's answer can arrive;
        // after 10 seconds it returns false and the calling QVERIFY fails rather than hanging.
        return QTest::qWaitFor([&window]() { return !window.searching(); }, 10000);
    }

private slots:
    // The expected dates below, such as 1/9/04, are in US English short form, so the default
    // locale is set once for the whole run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        setUpMainScreen();
        platform::DayWatcher::instance().check();
        // From the dates the window shows later, m_today is 2004-01-05; tasks 1 and 5 fall on it,
        // and the others spread from 2003-12-30 to 2004-01-09 with mixed statuses.
        TestDatabase::addTask(*m_other, 1, "Water the plants", m_today, StatusIncomplete, "balcony and kitchen");
        TestDatabase::addTask(*m_other, 2, "Buy MILK", QDate(2004, 1, 3), StatusSpecial, "two litres");
        TestDatabase::addTask(*m_other, 3, QString::fromUtf8("Äpfel kaufen"), QDate(2004, 1, 9), StatusComplete);
        TestDatabase::addTask(*m_other, 4, "Call Grandma", QDate(2004, 1, 1), StatusComplete, "about the PLANTS");
        TestDatabase::addTask(*m_other, 5, "Plan trip", m_today, StatusIncomplete, "line one\nline two");
        TestDatabase::addTask(*m_other, 6, "Pay 50% now", QDate(2003, 12, 30), StatusIncomplete, "rent");
    }

    void cleanup() { tearDownMainScreen(); }

    void matchingRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found"); // the latest day first, then in the order the tasks were made
        QTest::newRow("a word in titles and descriptions")
            << "plants" << QStringList{"Water the plants", "Call Grandma"};
        QTest::newRow("letter case ignored") << "PlAnTs" << QStringList{"Water the plants", "Call Grandma"};
        QTest::newRow("upper case stored, lower typed") << "milk" << QStringList{"Buy MILK"};
        QTest::newRow("only in the description") << "litres" << QStringList{"Buy MILK"};
        QTest::newRow("letter case beyond ASCII")
            << QString::fromUtf8("ÄPFEL") << QStringList{QString::fromUtf8("Äpfel kaufen")};
        QTest::newRow("accents ignored, typed plain") << "apfel" << QStringList{QString::fromUtf8("Äpfel kaufen")};
        QTest::newRow("accents ignored, typed with accents")
            << QString::fromUtf8("wáter") << QStringList{"Water the plants"};
        // Order traced: Water the plants and Plan trip share today, so creation order (1 before 5)
        // decides; Call Grandma on 1/1/04 comes last.
        QTest::newRow("part of a word") << "plan" << QStringList{"Water the plants", "Plan trip", "Call Grandma"};
        QTest::newRow("words from title and description") << "water kitchen" << QStringList{"Water the plants"};
        QTest::newRow("words in any order") << "kitchen   WATER" << QStringList{"Water the plants"};
        QTest::newRow("every word must be there") << "water grandma" << QStringList{};
        QTest::newRow("nothing typed") << "" << QStringList{};
        QTest::newRow("only spaces") << "   " << QStringList{};
        QTest::newRow("no such word") << "zebra" << QStringList{};
        // Only Pay 50% now contains a literal percent sign, and no task contains an underscore, so
        // neither character may match anything else.
        QTest::newRow("wildcards are plain characters") << "%" << QStringList{"Pay 50% now"};
        QTest::newRow("underscore is plain too") << "_" << QStringList{};
        // Water the plants' description ends in kitchen and Buy MILK's title starts with Buy; text
        // joined across tasks would contain kitchenbuy.
        QTest::newRow("never across two tasks") << "kitchenbuy" << QStringList{};
        // Title and description joined without a break would read plantsbalcony.
        QTest::newRow("never from title into description") << "plantsbalcony" << QStringList{};
        QTest::newRow("a second line of a description") << "line two" << QStringList{"Plan trip"};
    }

    // Loads the index from the file, searches, and maps the returned entry positions back to
    // titles in result order.
    void matchingRules()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        find::TaskIndex index;
        index.load(*m_other);
        QStringList titles;
        const std::vector<int> matches = index.search(text);
        for (int i : matches)
            titles.append(index.entry(i).title);
        QCOMPARE(titles, found);
        // Typed a letter at a time: each text that narrows the one before looks only at the earlier answer, and
        // finds the same.
        for (qsizetype length = 1; length < text.size(); ++length) {
            const QString earlier = text.left(length);
            // Only prefixes that narrows() accepts are tried; for a text with no prefix found,
            // such as an empty one, the loop does nothing.
            if (find::TaskIndex::narrows(earlier, text)) {
                const std::vector<int> before = index.search(earlier);
                // Passing the earlier matches limits the search to them; equality with the full
                // search shows no task is lost by narrowing.
                QCOMPARE(index.search(text, &before), matches);
            }
        }
    }

    void narrowing_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("narrows");
        QTest::newRow("one more letter") << "plan"
                                         << "plant" << true;
        QTest::newRow("one more word") << "water"
                                       << "water kit" << true;
        QTest::newRow("a space typed") << "water"
                                       << "water " << true;
        // Case and accents are folded before comparing, so Apf is a prefix of äPFE.
        QTest::newRow("letter case and accents") << "Apf" << QString::fromUtf8("äPFE") << true;
        QTest::newRow("a letter taken back") << "plant"
                                             << "plan" << false;
        QTest::newRow("a word taken back") << "water kit"
                                           << "water" << false;
        QTest::newRow("another word") << "milk"
                                      << "bread" << false;
        // Nothing typed finds nothing, so that empty answer cannot bound a later search.
        QTest::newRow("nothing typed before") << ""
                                              << "milk" << false;
    }

    // When the tasks found for a text can only be among those found for the one before.
    void narrowing()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        QFETCH(bool, narrows);
        QCOMPARE(find::TaskIndex::narrows(earlier, later), narrows);
    }

    // Every keystroke searches again; each task shows its day, status icon and days late.
    void resultsAsYouType()
    {
        // A window on the task file alone, not opened from a main screen.
        find::frmFind window(m_file->path(), {});
        window.show();
        QVERIFY(window.results->rowCount() == 0);
        // p finds five tasks; Buy MILK has no p in title or description. Äpfel kaufen, due 1/9/04,
        // is the latest day and so comes first.
        QTest::keyClicks(window.txtFind, "p");
        QVERIFY(answered(window));
        QCOMPARE(titles(window), (QStringList{QString::fromUtf8("Äpfel kaufen"), "Water the plants", "Plan trip",
                                              "Call Grandma", "Pay 50% now"}));
        // keyClicks appends, so the box now holds pla.
        QTest::keyClicks(window.txtFind, "la");
        QVERIFY(answered(window));
        QCOMPARE(titles(window), (QStringList{"Water the plants", "Plan trip", "Call Grandma"}));
        QCOMPARE(window.lblFound->text(), QString("3 tasks found"));
        QTest::keyClicks(window.txtFind, "x");
        QVERIFY(answered(window));
        QVERIFY(titles(window).isEmpty());
        QCOMPARE(window.lblFound->text(), QString("No tasks found"));

        // setText replaces the text; every one of the six tasks has an e in its title or
        // description.
        window.txtFind->setText("e");
        QVERIFY(answered(window));
        using Model = find::FindResultsModel;
        QCOMPARE(titles(window, Model::DueDate),
                 (QStringList{"1/9/04", "1/5/04", "1/5/04", "1/3/04", "1/1/04", "12/30/03"}));
        // Late: open and due before today. Not late: due today or later, or complete.
        QCOMPARE(titles(window, Model::DaysLate), (QStringList{"", "", "", "2", "", "6"}));
        // A line break in a description is shown as a space.
        QCOMPARE(titles(window, Model::Description), (QStringList{"", "balcony and kitchen", "line one line two",
                                                                  "two litres", "about the PLANTS", "rent"}));
        const QString statuses[] = {StatusComplete, StatusIncomplete, StatusIncomplete,
                                    StatusSpecial,  StatusComplete,   StatusIncomplete};
        for (int row = 0; row < 6; ++row) {
            const QIcon icon = window.results->index(row, Model::Title).data(Qt::DecorationRole).value<QIcon>();
            // QIcon cannot be compared directly, so the icons are compared as 16-pixel images.
            QCOMPARE(icon.pixmap(16).toImage(), resources::statusIcon(statuses[row]).pixmap(16).toImage());
        }
        QCOMPARE(window.results->index(1, Model::Title).data(Qt::AccessibleTextRole).toString(),
                 QString("Water the plants, incomplete"));
    }

    void enterOrDoubleClickShowsTheTaskOnTheMainScreen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("task");
        QTest::addColumn<QDate>("day");
        // milk finds only Buy MILK, task 2 on 1/3/04.
        QTest::newRow("Enter in the box: the first found") << "enter in box" << 2 << QDate(2004, 1, 3);
        QTest::newRow("Down into the list, on, Enter") << "down down enter" << 4 << QDate(2004, 1, 1);
        QTest::newRow("double click on a task") << "double click" << 4 << QDate(2004, 1, 1);
    }

    void enterOrDoubleClickShowsTheTaskOnTheMainScreen()
    {
        QFETCH(QString, how);
        QFETCH(int, task);
        QFETCH(QDate, day);
        // A second task on 1/1/04 makes the check on SelectedTaskID mean more than the day alone.
        TestDatabase::addTask(*m_other, 7, "Another task of the first", QDate(2004, 1, 1));
        open();
        m_form->show();
        find::frmFind* window = find::openFind(*m_form);
        // A second openFind on the same main screen returns the same window.
        QCOMPARE(find::openFind(*m_form), window); // one per main screen
        if (how == "enter in box") {
            QTest::keyClicks(window->txtFind, "milk");
            // Return follows straight on the typing, maybe before the answer.
            QTest::keyClick(window->txtFind, Qt::Key_Return);
        } else {
            // Äpfel kaufen, Water the plants, Plan trip, Call Grandma, Another task of the first, Pay 50% now
            QTest::keyClicks(window->txtFind, "a");
            if (how == "down down enter") {
                // Down before the results came: into the list as soon as they do.
                QTest::keyClick(window->txtFind, Qt::Key_Down);
                QVERIFY(answered(*window));
                // The Down pressed before the answer lands on row 0 once the results come.
                QCOMPARE(window->lstResults->currentIndex().row(), 0);
                // Three more Downs move from row 0 to row 3, Call Grandma, task 4.
                for (int i = 0; i < 3; ++i)
                    QTest::keyClick(window->lstResults, Qt::Key_Down);
                QTest::keyClick(window->lstResults, Qt::Key_Return);
            } else {
                QVERIFY(answered(*window));
                const QRect cell = window->lstResults->visualRect(window->results->index(3, 0));
                // The first click selects row 3, Call Grandma; the double click then opens it.
                QTest::mouseClick(window->lstResults->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(window->lstResults->viewport(), Qt::LeftButton, {}, cell.center());
            }
        }
        // Enter in the box may come before the search answers: the task is shown when it does.
        QTRY_COMPARE(m_form->DTPicker1->date(), day);
        QCOMPARE(m_form->SelectedTaskID, task);
        QCOMPARE(m_form->txtTitle->text(), Store::FindTask(*m_other, task)->title);
        // Showing the task leaves the find window open.
        QVERIFY(window->isVisible());
    }

    void followsChangesAndKeepsTheSelection()
    {
        find::frmFind window(m_file->path(), {});
        window.txtFind->setText("plan");
        QVERIFY(answered(window));
        window.lstResults->setCurrentIndex(window.results->index(1, 0)); // Plan trip
        QCOMPARE(window.selectedTaskId(), 5);
        // Plant tulips is due 2004-02-01, later than every other task, so it shows first.
        TestDatabase::addTask(*m_other, 8, "Plant tulips", QDate(2004, 2, 1));
        // Clearing the description takes PLANTS away, so Call Grandma no longer matches plan.
        Store::UpdateTitleAndDescription(*m_other, 4, "Call Grandma", "");
        live::ChangeWatcher::forFile(m_file->path())->check();
        QVERIFY(answered(window));
        QCOMPARE(titles(window), (QStringList{"Plant tulips", "Water the plants", "Plan trip"}));
        // The selection follows the task id, not the row: Plan trip moved from row 1 to row 2.
        QCOMPARE(window.selectedTaskId(), 5);
    }

    // Typing faster than the answers come: whatever the list shows at any moment belongs to the text then in the
    // box, never to one typed before it.
    void neverShowsResultsForAnOlderText()
    {
        // One transaction for the 390 inserts keeps the setup short.
        m_other->execute("BEGIN");
        for (int id = 10; id < 400; ++id)
            TestDatabase::addTask(*m_other, id, QString("Plan %1 plants").arg(id), m_today.addDays(id % 30));
        m_other->execute("COMMIT");
        find::frmFind window(m_file->path(), {});
        find::TaskIndex index;
        index.load(*m_other);
        QStringList wrong;
        // On each model reset, the shown titles are checked against a fresh search for the text in
        // the box at that moment; a mismatch records that text.
        connect(window.results, &QAbstractItemModel::modelReset, &window, [&]() {
            QStringList expected;
            for (int i : index.search(window.txtFind->text()))
                expected.append(index.entry(i).title);
            if (titles(window) != expected)
                wrong.append(window.txtFind->text());
        });
        // The sequence also widens the text (plan 12 back to plan 1, then plan), where an older
        // answer cannot be narrowed.
        for (const char* text : {"p", "pl", "pla", "plan", "plan 1", "plan 12", "plan 1", "plan", "plants 3"}) {
            window.txtFind->setText(text);
            // Lets queued answers arrive between texts, so some resets happen while typing goes
            // on.
            QCoreApplication::processEvents();
        }
        QVERIFY(answered(window));
        QCOMPARE(wrong, QStringList());
        // Once settled, the list holds the answer to the last text.
        QCOMPARE(window.results->rowCount(), int(index.search("plants 3").size()));
    }

    // Another program holding the file while the window reads it: the window goes on answering the user and reads
    // the file once it is free, with no error.
    void aBusyFileDoesNotHoldTheWindow()
    {
        find::frmFind window(m_file->path(), {});
        window.txtFind->setText("tulips");
        QVERIFY(answered(window));
        QCOMPARE(window.results->rowCount(), 0);
        // The exclusive transaction keeps the lock until the COMMIT below.
        m_other->execute("BEGIN EXCLUSIVE");
        TestDatabase::addTask(*m_other, 8, "Plant tulips", QDate(2004, 2, 1));
        // The reread starts and has to wait on the lock.
        window.reload();
        QVERIFY(window.searching());
        // The reading waits on the lock meanwhile; the window's own events still run.
        QTest::qWait(300);
        // Still waiting after 300 ms, yet this test's own event loop keeps running.
        QVERIFY(window.searching());
        // The text changes while the read is blocked; the answer after the COMMIT must be for this
        // new text.
        window.txtFind->setText("plant tulips");
        m_other->execute("COMMIT");
        QVERIFY(answered(window));
        QCOMPARE(titles(window), QStringList{"Plant tulips"});
        // No message box was shown for the locked file.
        QVERIFY(platform::MessageBox::history().isEmpty());
    }

    // A new file renamed over the task file: the window's own reading thread opens the new file too.
    void followsAFileRenamedOver()
    {
        find::frmFind window(m_file->path(), {});
        window.txtFind->setText("tulips");
        QVERIFY(answered(window));
        QCOMPARE(window.results->rowCount(), 0);
        const QString incoming = m_file->folder() + "/incoming.mdb";
        QVERIFY(QFile::copy(m_file->path(), incoming));
        {
            // Scoped so this connection to the copy closes before the rename.
            TaskConnection next(incoming);
            TestDatabase::addTask(next, 8, "Plant tulips", QDate(2004, 2, 1));
        }
        // The C library rename replaces the task file with the copy that holds task 8.
        QVERIFY(::rename(QFile::encodeName(incoming).constData(), QFile::encodeName(m_file->path()).constData()) == 0);
        // Tells watchers the file changed, which makes the window reread it.
        live::ChangeWatcher::forFile(m_file->path())->check();
        QVERIFY(answered(window));
        QCOMPARE(titles(window), QStringList{"Plant tulips"});
        QVERIFY(platform::MessageBox::history().isEmpty());
    }

    void taskMenuOnAFoundTask_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("status"); // afterwards; empty: deleted
        QTest::newRow("mark complete") << "water"
                                       << "Mark Complete" << 1 << StatusComplete;
        QTest::newRow("mark incomplete") << "grandma"
                                         << "Mark Incomplete" << 4 << StatusIncomplete;
        QTest::newRow("mark special") << "trip"
                                      << "Mark Special" << 5 << StatusSpecial;
        QTest::newRow("delete") << "milk"
                                << "Delete Task" << 2 << "";
    }

    // The day view's task menu, on a task found, from the keyboard; the window shows the outcome at once.
    void taskMenuOnAFoundTask()
    {
        QFETCH(QString, search);
        QFETCH(QString, item);
        QFETCH(int, task);
        QFETCH(QString, status);
        QMenu* opened = nullptr;
        // Records the menu that would pop up instead of showing it.
        platform::setPopUpMenuHandler([&opened](QMenu* menu, const QPoint&) { opened = menu; });
        open();
        find::frmFind* window = find::openFind(*m_form);
        QTest::keyClicks(window->txtFind, search);
        QVERIFY(answered(*window));
        QCOMPARE(window->results->rowCount(), 1);
        // Down moves from the box into the list on the one found task.
        QTest::keyClick(window->txtFind, Qt::Key_Down);
        QTest::keyClick(window->lstResults, Qt::Key_Menu);
        QCOMPARE(opened, window->mnuPopUp);
        QAction* action = nullptr;
        // Only visible actions count; if several match, the last one wins.
        for (QAction* a : opened->actions())
            if (a->text() == item && a->isVisible())
                action = a;
        QVERIFY2(action, qPrintable(item));
        action->trigger();

        // After Delete Task, the status read back is empty.
        QCOMPARE(Store::GetTaskStatus(*m_other, task), status);
        QVERIFY(answered(*window));
        // A deleted task drops out of the results; otherwise its icon shows the new status.
        QCOMPARE(window->results->rowCount(), status.isEmpty() ? 0 : 1);
        if (!status.isEmpty()) {
            const QIcon icon = window->results->index(0, 0).data(Qt::DecorationRole).value<QIcon>();
            QCOMPARE(icon.pixmap(16).toImage(), resources::statusIcon(status).pixmap(16).toImage());
        }
        // Clears the handler so later tests get normal pop-up menus.
        platform::setPopUpMenuHandler({});
    }

    void extrasMenuAndShortcut()
    {
        open();
        QMenu* extras = nullptr;
        for (QAction* menu : m_form->menuBar()->actions())
            if (menu->text() == "Extras")
                extras = menu->menu();
        QVERIFY(extras);
        QStringList items;
        // Separators are written as a dash so the layout can be compared as text.
        for (QAction* item : extras->actions())
            items.append(item->isSeparator() ? QString("-") : item->text());
        // Other features' items may follow.
        QCOMPARE(items.mid(0, 7),
                 (QStringList{"Show Help", "-", "Auto-Start Options", "-", "About", "-", "Find Tasks..."}));
        // Index 6 is Find Tasks..., the seventh entry compared above.
        QCOMPARE(extras->actions().at(6)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));

        m_form->show();
        m_form->activateWindow();
        // The window must be active for Ctrl+F to reach its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QTest::keyClick(m_form->tvwTasks, Qt::Key_F, Qt::ControlModifier);
        // The find window is created as a child of the main screen.
        auto* window = m_form->findChild<find::frmFind*>();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Find Tasks"));
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
