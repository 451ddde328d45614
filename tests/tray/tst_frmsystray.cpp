/*
 * Exercises the tray form end to end. init() installs the recording icon factory, pins the clock
 * to Monday 09:30 and builds a fresh temporary database. It points the main-screen loader at that
 * database, creates the tray form and keeps the icon the form made. Tests drive the form through
 * mouse messages, menu triggers and aboutToShow. They then check which forms the registry holds,
 * what the icon recorded and which message boxes appeared.
 */
#include "cwl/mainscreen/frmmain.h"
#include "cwl/store/taskconnection.h"
#include "cwl/tray/frmsystray.h"
#include "cwl/tray/systray.h"
#include "platform/core/clock.h"
#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/isformloaded.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"
#include "tests/tray/recordingnotifyicon.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using platform::MessageBox;

namespace {

// The day init() pins the clock to, so date pickers that open on today can be compared with it.
const QDate Monday(2004, 1, 5);

// Looks the form up by object name in the registry; null when none is loaded or the form found is
// not an frmMain.
frmMain* mainScreen()
{
    return qobject_cast<frmMain*>(platform::FormRegistry::instance().find(QStringLiteral("frmMain")));
}

// Operation names from the static journal, which also keeps calls made to icons that have since
// been destroyed.
QStringList journalOps()
{
    QStringList ops;
    for (const auto& call : RecordingNotifyIcon::journal())
        ops.append(call.op);
    return ops;
}

} // namespace

// The tray window: its icon, its menu, the double click and the shut-down, against a recording notification
// area and a real main screen on a temporary database.
class TestFrmSysTray : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Installed before the tray form is built, so the icon it creates is a recording one that
        // last() can return.
        RecordingNotifyIcon::install();
        // The journal is static and survives from test to test; clearing it keeps each test's
        // journal to its own calls.
        RecordingNotifyIcon::journal().clear();
        // Message boxes answer themselves instead of blocking, and their history starts empty for
        // each test.
        MessageBox::setAutoAnswer(true);
        MessageBox::clearHistory();
        platform::Clock::setFixed(QDateTime(Monday, QTime(9, 30)));
        m_db = std::make_unique<TestDatabase>();
        // Captures this, so each main screen opens on the current test's database, which init()
        // has just replaced.
        frmSysTray::setMainScreenLoader([this] { return new frmMain(m_db->path()); });
        m_tray = new frmSysTray();
        // Works only because the tray form created its icon while being constructed; m_shell turns
        // null if that icon is destroyed.
        m_shell = RecordingNotifyIcon::last();
    }

    void cleanup()
    {
        restoreSeams();
        frmSysTray::setMainScreenLoader({});
        // The database goes last, after the loader that points at it has been cleared.
        m_db.reset();
    }

    void loadPutsUpTheIconAndShowsNothing()
    {
        QCOMPARE(m_tray->objectName(), QStringLiteral("frmSysTray"));
        // The name is upper case here and mixed case elsewhere, so these checks expect the lookup
        // to ignore case.
        QVERIFY(IsFormLoaded(QStringLiteral("FRMSYSTRAY")));
        QVERIFY(!m_tray->isVisible());
        // Loading adds the icon exactly once, and nothing else reaches the area yet.
        QCOMPARE(m_shell->ops(), QStringList{"add"});
        QCOMPARE(m_shell->calls.first().data.tip, QStringLiteral("Chorewell"));
        QVERIFY(!m_shell->calls.first().data.icon.isNull());
        QCOMPARE(m_tray->SysTray1->TrayType(), 0);
        QCOMPARE(m_shell->contextMenu(), m_tray->mnuTrayPopUp);
        QCOMPARE(m_tray->mnuTrayPopUp->title(), QStringLiteral("Tray PopUp"));
        QStringList captions;
        for (QAction* item : m_tray->mnuTrayPopUp->actions())
            captions << item->text();
        // Compared in sequence against the menu's action list, so the order of the items matters
        // too.
        QCOMPARE(captions, (QStringList{"Hide Tasks", "Show Tasks", "Quit"}));
        QCOMPARE(m_tray->SysTray1->Font().family(), QStringLiteral("Courier New"));
    }

    void menuOffersWhatFits_data()
    {
        QTest::addColumn<bool>("mainLoaded");
        QTest::addColumn<bool>("byRightClick");
        // Each row pairs whether the main screen is open with how the menu opens: a
        // right-button-up from the area, or the menu's own aboutToShow.
        QTest::newRow("main open, right click") << true << true;
        QTest::newRow("main closed, right click") << false << true;
        QTest::newRow("main open, host opens the menu") << true << false;
        QTest::newRow("main closed, host opens the menu") << false << false;
    }

    void menuOffersWhatFits()
    {
        QFETCH(bool, mainLoaded);
        QFETCH(bool, byRightClick);
        if (mainLoaded)
            frmSysTray::showMainScreen();
        // Start from the opposite state so the check sees a change.
        m_tray->mnuHideTasks->setVisible(!mainLoaded);
        m_tray->mnuShowTasks->setVisible(mainLoaded);
        // Cleared, so only the calls caused by opening the menu are compared below.
        m_shell->calls.clear();
        if (byRightClick)
            m_shell->sendMouseMessage(platform::NotifyIcon::RightButtonUp);
        else
            emit m_tray->mnuTrayPopUp->aboutToShow();
        // Hide Tasks is offered only with the main screen open, Show Tasks only without it, and
        // Quit every time.
        QCOMPARE(m_tray->mnuHideTasks->isVisible(), mainLoaded);
        QCOMPARE(m_tray->mnuShowTasks->isVisible(), !mainLoaded);
        QVERIFY(m_tray->mnuExit->isVisible());
        // Only the right click asks the area to pop the menu up; with aboutToShow alone, the host
        // is already showing the menu.
        QCOMPARE(m_shell->ops(), byRightClick ? QStringList{"popUpMenu"} : QStringList{});
    }

    // With nowhere to show the icon, the main screen says once how the program goes on, and "Hide" puts it into
    // the task bar instead of leaving nothing on screen; starting Chorewell brings it back.
    void withoutANotificationAreaHideMinimizes()
    {
        // Set before the main screen loads, so the tray reports no notification area when the
        // screen opens.
        m_shell->area = false;
        frmSysTray::showMainScreen();
        frmMain* main = mainScreen();
        QVERIFY(main);
        auto* notice = main->findChild<QLabel*>(QStringLiteral("lblBackground"));
        QVERIFY(notice);
        // Polled, because the notice may turn visible only after the event loop runs.
        QTRY_VERIFY(notice->isVisible());
        QVERIFY(notice->text().contains(QStringLiteral("starting Chorewell again brings it back")));

        // Without an area, Hide minimises the window instead of unloading it, so the form stays
        // loaded.
        main->mnuHide->trigger();
        QVERIFY(IsFormLoaded(QStringLiteral("FRMMAIN")));
        QVERIFY(main->isMinimized());
        // Showing again restores that same minimised window instead of loading a second one.
        frmSysTray::showMainScreen();
        QCOMPARE(mainScreen(), main);
        QVERIFY(!main->isMinimized());
        QVERIFY(main->isVisible());

        // Said once: a main screen loaded later says nothing more.
        QVERIFY(main->close());
        // close() returned true above, but the unload finishes through the event loop, hence the
        // polled check.
        QTRY_VERIFY(!IsFormLoaded(QStringLiteral("FRMMAIN")));
        frmSysTray::showMainScreen();
        QCoreApplication::processEvents();
        // The new main screen has the same label, but it stays hidden.
        QVERIFY(!mainScreen()->findChild<QLabel*>(QStringLiteral("lblBackground"))->isVisible());
    }

    void doubleClickOpensTheMainScreenOnlyWhenClosed()
    {
        m_shell->sendMouseMessage(platform::NotifyIcon::LeftButtonDoubleClick);
        // A QPointer, so the test can see the form being deleted after Hide Tasks.
        QPointer<frmMain> first = mainScreen();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // Opened as a top-level window, not as a child of the tray form.
        QVERIFY(!first->parentWidget());
        QCOMPARE(first->DTPicker1->date(), Monday);

        // Already open, even minimised and on another day: left as it is.
        first->DTPicker1->setDate(Monday.addDays(3));
        // Changing the date and minimising make a reload visible, as a reset date or a restored
        // window.
        first->showMinimized();
        m_shell->sendMouseMessage(platform::NotifyIcon::LeftButtonDoubleClick);
        QCOMPARE(mainScreen(), first.data());
        QVERIFY(first->windowState() & Qt::WindowMinimized);
        QCOMPARE(first->DTPicker1->date(), Monday.addDays(3));

        // Hide Tasks: the icon stays; a double click then opens a fresh main screen on today.
        m_tray->mnuHideTasks->trigger();
        // Polled: the form is deleted later, and that nulls the QPointer.
        QTRY_VERIFY(!first);
        QVERIFY(!IsFormLoaded(QStringLiteral("frmMain")));
        // Hiding the tasks neither removes nor modifies the icon.
        QCOMPARE(m_shell->ops(), QStringList{"add"});
        m_shell->sendMouseMessage(platform::NotifyIcon::LeftButtonDoubleClick);
        QVERIFY(mainScreen());
        QCOMPARE(mainScreen()->DTPicker1->date(), Monday);
        // No message box appeared at any step of this sequence.
        QVERIFY(MessageBox::history().isEmpty());
    }

    void showTasksAndHideTasks()
    {
        // Triggered before any main screen exists, so this must succeed as a no-op.
        m_tray->mnuHideTasks->trigger(); // nothing to hide
        QVERIFY(!IsFormLoaded(QStringLiteral("frmMain")));
        m_tray->mnuShowTasks->trigger();
        QVERIFY(mainScreen() && mainScreen()->isVisible());
        m_tray->mnuHideTasks->trigger();
        QTRY_VERIFY(!IsFormLoaded(QStringLiteral("frmMain")));
        QVERIFY(IsFormLoaded(QStringLiteral("frmSysTray")));
    }

    void databaseThatWillNotOpenIsReported_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("Show Tasks") << false;
        QTest::newRow("double click") << true;
    }

    void databaseThatWillNotOpenIsReported()
    {
        QFETCH(bool, byDoubleClick);
        // Removing the database file is what makes opening the main screen fail here.
        QVERIFY(QFile::remove(m_db->path()));
        if (byDoubleClick)
            m_shell->sendMouseMessage(platform::NotifyIcon::LeftButtonDoubleClick);
        else
            m_tray->mnuShowTasks->trigger();
        // One report only, whichever way the main screen was asked for.
        QCOMPARE(MessageBox::history().size(), 1);
        QVERIFY2(MessageBox::history().first().text.contains(m_db->path()),
                 qPrintable(MessageBox::history().first().text));
        QCOMPARE(MessageBox::history().first().title, QStringLiteral("CWL"));
        QVERIFY(!IsFormLoaded(QStringLiteral("frmMain")));
        QVERIFY(IsFormLoaded(QStringLiteral("frmSysTray")));
        QCOMPARE(m_shell->ops(), QStringList{"add"});
    }

    void quitClosesEveryWindowAndRemovesTheIcon_data()
    {
        QTest::addColumn<bool>("fromMainScreen");
        QTest::newRow("icon menu") << false;
        QTest::newRow("main screen") << true;
    }

    void quitClosesEveryWindowAndRemovesTheIcon()
    {
        QFETCH(bool, fromMainScreen);
        // Opened first, so Quit has both a main screen and the help window to close.
        frmSysTray::showMainScreen();
        // A modeless window such as the help window goes too.
        auto* help = new QWidget();
        help->setObjectName(QStringLiteral("frmHelp"));
        help->setAttribute(Qt::WA_DeleteOnClose);
        // Registered, so the registry counts it among the forms Quit must unload.
        platform::FormRegistry::instance().add(help);
        help->show();
        // lastFormUnloaded is expected to fire once, when the registry becomes empty.
        QSignalSpy ended(&platform::FormRegistry::instance(), &platform::FormRegistry::lastFormUnloaded);

        if (fromMainScreen)
            mainScreen()->mnuExit->trigger();
        else
            m_tray->mnuExit->trigger();
        QTRY_COMPARE(ended.count(), 1);
        // m_shell is null by now because the icon was destroyed, so the removes below are read
        // from the static journal.
        QVERIFY(platform::FormRegistry::instance().loadedForms().isEmpty());
        // The unload removes the icon; so does the control when it goes.
        QCOMPARE(journalOps(), (QStringList{"add", "remove", "remove"}));
    }

    // Unloaded while a dialog is open (the session ends, say, rather than the icon's menu): the dialog is
    // closed and left to the code that opened it, which may hold it on the stack and use the window under it.
    void unloadWithADialogOpenLeavesItToItsOpener_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("new task, owned by the main screen") << "Add New";
        QTest::newRow("past-due list, on its own") << "Past Due";
    }

    void unloadWithADialogOpenLeavesItToItsOpener()
    {
        QFETCH(QString, opener);
        {
            // Scoped, so this connection is gone before the main screen opens the same file.
            store::TaskConnection db(m_db->path());
            // Dated the day before the pinned Monday, so the past-due list has an entry to show.
            TestDatabase::addTask(db, 1, "Late", Monday.addDays(-1));
        }
        frmSysTray::showMainScreen();
        QPointer<frmMain> main = mainScreen();
        QSignalSpy ended(&platform::FormRegistry::instance(), &platform::FormRegistry::lastFormUnloaded);
        QPointer<QWidget> dialog;
        // Queued before the click, because the click opens a modal dialog that runs its own event
        // loop. The timer fires inside that loop, waits until the dialog is the active modal
        // widget, and closes the tray form under it.
        QTimer::singleShot(0, m_tray, [&] {
            QTRY_VERIFY((dialog = QApplication::activeModalWidget()) != nullptr);
            m_tray->close();
        });
        if (opener == "Add New")
            main->cmdAddNew->click();
        else
            main->cmdPastDue->click();
        // By the time the click returns, the dialog has been destroyed.
        QVERIFY(dialog.isNull());
        QTRY_COMPARE(ended.count(), 1);
        // The main screen is gone too, though the dialog it opened was on the stack when the
        // unload began.
        QVERIFY(main.isNull());
        QVERIFY(platform::FormRegistry::instance().loadedForms().isEmpty());
    }

    // Left open by design: while one of the program's modal dialogs is up, the icon's menu does nothing.
    void modalDialogKeepsTheMenuFromActing()
    {
        frmSysTray::showMainScreen();
        // exec() below runs the dialog modally, and the timer's lambda runs inside that modal
        // loop.
        QDialog dialog(mainScreen());
        bool disabled = false;
        bool stillLoaded = false;
        QTimer::singleShot(0, &dialog, [&] {
            m_shell->sendMouseMessage(platform::NotifyIcon::RightButtonUp);
            // Read right after the right click, while the menu's items reflect the open dialog.
            disabled = !m_tray->mnuExit->isEnabled() && !m_tray->mnuHideTasks->isEnabled();
            m_tray->mnuExit->trigger();
            m_tray->mnuHideTasks->trigger();
            m_shell->sendMouseMessage(platform::NotifyIcon::LeftButtonDoubleClick);
            // Gives any queued quit, unload or open a chance to run before the forms are checked.
            platform::pumpEvents(3);
            stillLoaded = IsFormLoaded(QStringLiteral("frmSysTray")) && IsFormLoaded(QStringLiteral("frmMain"));
            // Ends exec(), so the checks after it run.
            dialog.reject();
        });
        dialog.exec();
        QVERIFY(disabled);
        QVERIFY(stillLoaded);
        // Opening the menu again after the dialog is gone enables its items once more.
        emit m_tray->mnuTrayPopUp->aboutToShow();
        QVERIFY(m_tray->mnuExit->isEnabled());
    }

private:
    std::unique_ptr<TestDatabase> m_db;
    frmSysTray* m_tray = nullptr;
    QPointer<RecordingNotifyIcon> m_shell;
};

QTEST_MAIN(TestFrmSysTray)
#include "tst_frmsystray.moc"
