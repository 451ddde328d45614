#include "tests/e2e/session.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

constexpr int Deadline = 20000;

// The main screen's title names the day it shows.
QString mainScreenTitle(const QDate& day)
{
    return QStringLiteral("^Chorewell +") +
           QRegularExpression::escape(QLocale().toString(day, QStringLiteral("dddd MMMM d, yyyy"))) +
           QStringLiteral("$");
}

// Waits for a condition, looking again every 50 ms, until the deadline.
bool eventually(const std::function<bool()>& condition, int timeoutMs = Deadline)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

} // namespace

// A day's work done with the keyboard alone, on the real program: a task added, marked, moved, deleted, brought
// back, found and the program quit, with only key presses sent through the X server (no mouse), each one to a
// window that is checked to have the focus, and the task file read after every step.
class TestKeyboardE2E : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Session> m_session;

    // The task of that title, read afresh from the file.
    // The task of that title, read afresh from the file: id 0 when there is none, -1 when the file could not be
    // read just then (the program writing it under load); a poll simply looks again.
    store::Task task(const QString& title)
    {
        store::Task found;
        try {
            store::TaskConnection db(m_session->databasePath());
            QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID FROM TASKS WHERE TASK_TITLE = ?"), {title});
            if (!query.next())
                return found;
            const int id = query.value(0).toInt();
            query.finish();
            if (const auto stored = store::AppFunctions::FindTask(db, id))
                found = *stored;
        } catch (const store::StoreError&) {
            found.id = -1;
        }
        return found;
    }

    // Task id and its rule, read afresh; id 0 when there is no such task (or the file was busy just then).
    std::pair<store::Task, QString> taskAndRule(int id)
    {
        try {
            store::TaskConnection db(m_session->databasePath());
            const auto stored = store::AppFunctions::FindTask(db, id);
            const auto rule = store::RepeatRules::Get(db, id);
            return {stored.value_or(store::Task{}), rule ? rule->rrule : QString()};
        } catch (const store::StoreError&) {
            return {};
        }
    }

    int taskCount()
    {
        try {
            store::TaskConnection db(m_session->databasePath());
            QSqlQuery query = db.execute(QStringLiteral("SELECT COUNT(*) FROM TASKS"));
            return query.next() ? query.value(0).toInt() : -1;
        } catch (const store::StoreError&) {
            return -1;
        }
    }

    QString focusedWindow()
    {
        QString output;
        m_session->run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")}, &output);
        return output.trimmed();
    }

    // The one window on show whose title matches, once it is there.
    QString windowTitled(const QString& pattern)
    {
        QString window;
        eventually([&]() {
            const QStringList found = m_session->windows(pattern);
            window = found.size() == 1 ? found.first() : QString();
            return !window.isEmpty();
        });
        return window;
    }

    // True once the window has the keyboard focus.
    bool hasFocus(const QString& window)
    {
        return !window.isEmpty() && eventually([&]() { return focusedWindow() == window; });
    }

    // No window manager runs on the virtual display: the test plays its part, giving the focus to a window the
    // program has just shown (or back to the main screen when a dialog over it closed), and checks it arrived.
    QString giveFocus(const QString& pattern)
    {
        const QString window = windowTitled(pattern);
        if (window.isEmpty())
            return {};
        m_session->run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        return hasFocus(window) ? window : QString();
    }

    // Presses keys on the keyboard, as xdotool does through the X server's test extension: they go wherever the
    // focus is.
    void press(const QStringList& keys)
    {
        m_session->run(QStringLiteral("xdotool"),
                       QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} + keys);
    }

    void type(const QString& text)
    {
        m_session->run(QStringLiteral("xdotool"),
                       {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs a display: run under xvfb-run");
    }

    void init()
    {
        m_session = std::make_unique<Session>();
        QVERIFY2(m_session->start(), qPrintable(m_session->error()));
    }

    void cleanup() { m_session.reset(); }

    void aDayOfWorkWithTheKeyboardOnly()
    {
        const QString title = QStringLiteral("Water the plants");
        const QDate today = QDate::currentDate();
        // Past midnight during the test, the program would rightly move to the new day.
        if (QTime::currentTime() > QTime(23, 58))
            QSKIP("too close to midnight");

        QString errors;
        QCOMPARE(m_session->run(m_session->launcherPath(), {}, nullptr, &errors), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QString mainScreen = giveFocus(mainScreenTitle(today));
        QVERIFY2(!mainScreen.isEmpty(), "the main screen did not come up, or did not take the focus");

        // Ctrl+N, the title, Return: saved for the day on show, and selected at once.
        press({QStringLiteral("ctrl+n")});
        const QString newTask = giveFocus(QStringLiteral("^New Task$"));
        QVERIFY2(!newTask.isEmpty(), "the new-task dialog did not come up, or did not take the focus");
        type(title);
        press({QStringLiteral("Return")});
        QVERIFY(eventually([&]() { return task(title).id > 0; }));
        QCOMPARE(task(title).date, today);
        QCOMPARE(task(title).status, store::StatusIncomplete);
        const int id = task(title).id;
        QVERIFY(eventually([&]() { return m_session->windows(QStringLiteral("^New Task$")).isEmpty(); }));

        // Space marks the selected task complete, and again incomplete.
        QCOMPARE(giveFocus(mainScreenTitle(today)), mainScreen);
        press({QStringLiteral("space")});
        QVERIFY(eventually([&]() { return task(title).status == store::StatusComplete; }));
        press({QStringLiteral("space")});
        QVERIFY(eventually([&]() { return task(title).status == store::StatusIncomplete; }));

        // The task menu from the keyboard (Shift+F10): Mark Complete, Mark Special, Delete Task, Due Today, Due
        // Tomorrow.
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("shift+F10")});
        press({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
               QStringLiteral("Down"), QStringLiteral("Return")});
        QVERIFY(eventually([&]() { return task(title).date == today.addDays(1); }));
        QCOMPARE(task(title).status, store::StatusIncomplete);

        // To the next day, where the task is; Delete asks, Return answers Yes.
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("alt+Right")});
        QVERIFY(eventually([&]() { return !m_session->windows(mainScreenTitle(today.addDays(1))).isEmpty(); }));
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("Delete")});
        QVERIFY(!giveFocus(QStringLiteral("^CWL$")).isEmpty());
        press({QStringLiteral("Return")});
        QVERIFY(eventually([&]() { return task(title).id == 0; }));
        QCOMPARE(taskCount(), 0);

        // Ctrl+Z brings it back with its own number and data.
        QCOMPARE(giveFocus(mainScreenTitle(today.addDays(1))), mainScreen);
        press({QStringLiteral("ctrl+z")});
        QVERIFY(eventually([&]() { return task(title).id > 0; }));
        QCOMPARE(task(title).id, id);
        QCOMPARE(task(title).date, today.addDays(1));
        QCOMPARE(task(title).status, store::StatusIncomplete);

        // Back to today, then find the task from there: Enter shows its day on the main screen with it selected,
        // ready for the keyboard (Space marks that very task).
        press({QStringLiteral("alt+Home")});
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("ctrl+f")});
        // The program itself brings the find window to the front with the focus.
        const QString findWindow = windowTitled(QStringLiteral("^Find Tasks$"));
        QVERIFY2(hasFocus(findWindow), "the find window did not come up with the focus");
        type(QStringLiteral("PLANTS"));
        press({QStringLiteral("Return")});
        // And the main screen comes back to the front, on the task's day, by itself.
        QCOMPARE(windowTitled(mainScreenTitle(today.addDays(1))), mainScreen);
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("space")});
        QVERIFY(eventually([&]() { return task(title).status == store::StatusComplete; }));

        // Ctrl+Q quits: the program ends and the file keeps the task as it was left.
        press({QStringLiteral("ctrl+q")});
        QVERIFY(eventually([&]() { return m_session->cwlProcesses().isEmpty(); }));
        QCOMPARE(taskCount(), 1);
        QCOMPARE(task(title).id, id);
        QCOMPARE(task(title).status, store::StatusComplete);
    }

    // Nothing typed is lost, with the keyboard alone: a title changed and left for another day is stored, Ctrl+Z
    // brings the old one back, and a change left with Escape is stored too and there when the window shows again.
    void typedChangesAreKept()
    {
        const QDate today = QDate::currentDate();
        if (QTime::currentTime() > QTime(23, 58))
            QSKIP("too close to midnight");
        QCOMPARE(m_session->run(m_session->launcherPath()), 0);
        const QString mainScreen = giveFocus(mainScreenTitle(today));
        QVERIFY2(!mainScreen.isEmpty(), "the main screen did not come up, or did not take the focus");
        press({QStringLiteral("ctrl+n")});
        QVERIFY(!giveFocus(QStringLiteral("^New Task$")).isEmpty());
        type(QStringLiteral("Milk"));
        press({QStringLiteral("Return")});
        QVERIFY(eventually([&]() { return task(QStringLiteral("Milk")).id > 0; }));
        const int id = task(QStringLiteral("Milk")).id;
        QCOMPARE(giveFocus(mainScreenTitle(today)), mainScreen);

        // Into the title (Tab from the list), to its end, a change, then the next day and back.
        press({QStringLiteral("Tab"), QStringLiteral("End")});
        type(QStringLiteral(" and eggs"));
        press({QStringLiteral("alt+Right")});
        QVERIFY(eventually([&]() { return !m_session->windows(mainScreenTitle(today.addDays(1))).isEmpty(); }));
        QVERIFY(eventually([&]() { return task(QStringLiteral("Milk and eggs")).id == id; }));
        press({QStringLiteral("alt+Left")});
        QVERIFY(eventually([&]() { return !m_session->windows(mainScreenTitle(today)).isEmpty(); }));

        // Ctrl+Z: the old title again.
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("ctrl+z")});
        QVERIFY(eventually([&]() { return task(QStringLiteral("Milk")).id == id; }));

        // A change, then Escape: stored; the launcher brings the window back.
        press({QStringLiteral("Tab"), QStringLiteral("End")});
        type(QStringLiteral("!"));
        press({QStringLiteral("Escape")});
        QVERIFY(eventually([&]() { return task(QStringLiteral("Milk!")).id == id; }));
        QCOMPARE(m_session->run(m_session->launcherPath()), 0);
        QVERIFY(!giveFocus(mainScreenTitle(today)).isEmpty());
        QCOMPARE(taskCount(), 1);

        press({QStringLiteral("ctrl+q")});
        QVERIFY(eventually([&]() { return m_session->cwlProcesses().isEmpty(); }));
        QCOMPARE(task(QStringLiteral("Milk!")).id, id);
    }

    // A weekly chore set up and done with the keyboard alone: the rule chosen in "Repeat...", Space completes it and
    // it moves a week on while the time done stays today, and Ctrl+Z takes both back.
    void aWeeklyChoreWithTheKeyboardOnly()
    {
        const QString title = QStringLiteral("Put out the bins");
        const QDate today = QDate::currentDate();
        if (QTime::currentTime() > QTime(23, 58))
            QSKIP("too close to midnight");

        QCOMPARE(m_session->run(m_session->launcherPath(), {}), 0);
        const QString mainScreen = giveFocus(mainScreenTitle(today));
        QVERIFY2(!mainScreen.isEmpty(), "the main screen did not come up, or did not take the focus");
        press({QStringLiteral("ctrl+n")});
        QVERIFY(!giveFocus(QStringLiteral("^New Task$")).isEmpty());
        type(title);
        press({QStringLiteral("Return")});
        QVERIFY(eventually([&]() { return task(title).id > 0; }));
        const int id = task(title).id;

        // The task menu's "Repeat..." is its eighth item for an open task; Down twice in the dialog's first choice
        // is "Weekly", and Return is OK.
        QCOMPARE(giveFocus(mainScreenTitle(today)), mainScreen);
        press({QStringLiteral("shift+F10")});
        press(QStringList(8, QStringLiteral("Down")) + QStringList{QStringLiteral("Return")});
        QVERIFY2(!giveFocus(QStringLiteral("^Repeat$")).isEmpty(), "the repeat dialog did not come up");
        press({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
        QVERIFY(eventually([&]() { return taskAndRule(id).second == QStringLiteral("FREQ=WEEKLY"); }));

        // Space: the chore moves a week on, still open, and the time done stays complete on today.
        QCOMPARE(giveFocus(mainScreenTitle(today)), mainScreen);
        press({QStringLiteral("space")});
        QVERIFY(eventually([&]() { return taskAndRule(id).first.date == today.addDays(7); }));
        QCOMPARE(taskAndRule(id).first.status, store::StatusIncomplete);
        QCOMPARE(taskAndRule(id).second, QStringLiteral("FREQ=WEEKLY"));
        QCOMPARE(taskCount(), 2);
        const auto [done, doneRule] = taskAndRule(id + 1);
        QCOMPARE(done.title, title);
        QCOMPARE(done.date, today);
        QCOMPARE(done.status, store::StatusComplete);
        QCOMPARE(doneRule, QString());

        // A week on, the chore is on its day.
        for (int day = 0; day < 7; ++day)
            press({QStringLiteral("alt+Right")});
        QCOMPARE(windowTitled(mainScreenTitle(today.addDays(7))), mainScreen);

        // Ctrl+Z undoes both at once.
        QVERIFY(hasFocus(mainScreen));
        press({QStringLiteral("ctrl+z")});
        QVERIFY(eventually([&]() { return taskCount() == 1; }));
        QCOMPARE(taskAndRule(id).first.date, today);
        QCOMPARE(taskAndRule(id).first.status, store::StatusIncomplete);
        QCOMPARE(taskAndRule(id).second, QStringLiteral("FREQ=WEEKLY"));
        press({QStringLiteral("ctrl+q")});
        QVERIFY(eventually([&]() { return m_session->cwlProcesses().isEmpty(); }));
    }
};

QTEST_MAIN(TestKeyboardE2E)
#include "tst_keyboard_e2e.moc"
