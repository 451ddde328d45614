#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using platform::MessageBox;
using namespace store;

// The new-task dialog on a task file that another program writes at the same time.
class TestSharedTaskFile : public QObject {
    Q_OBJECT

private:
    const QDate m_day{2004, 1, 30};
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<TaskConnection> m_db;

    // Types a task into a new dialog and presses Save; true when the dialog closed with the task stored.
    bool addThroughTheDialog(const QString& title, const QString& description)
    {
        frmNewTask dialog(*m_db, m_day, nullptr);
        dialog.txtTitle->setText(title);
        dialog.txtDescription->setPlainText(description);
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    }

private slots:
    void init()
    {
        platform::Clock::setFixed(QDate(2004, 1, 5).startOfDay());
        MessageBox::clearHistory();
        MessageBox::setAutoAnswer(true);
        // Memory-backed storage where there is one: many durable commits, no disk flushes, the same locking.
        m_dir = std::make_unique<QTemporaryDir>(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                                    ? QStringLiteral("/dev/shm/cwl-XXXXXX")
                                                    : QDir::tempPath() + "/cwl-XXXXXX");
        m_path = m_dir->filePath(DatabaseFileName);
        createEmptyDatabase(m_path);
        m_db = std::make_unique<TaskConnection>(m_path);
    }

    void cleanup()
    {
        m_db.reset();
        m_dir.reset();
        platform::Clock::reset();
    }

    // A file that opens read-only (here an immutable one, refused even to root) is named once as the main
    // screen opens, not at the first change.
    void readOnlyFileIsSaidOnceOnOpening()
    {
        AppFunctions::AddTask(*m_db, {0, "Milk", QString(), QDate(2004, 1, 5), StatusIncomplete});
        m_db.reset();
        const auto unlock = qScopeGuard([this] { QProcess::execute("chattr", {"-i", m_path}); });
        if (QProcess::execute("chattr", {"+i", m_path}) != 0)
            QSKIP("this file system or container does not allow immutable files");

        frmMain form(m_path);
        QTRY_COMPARE(MessageBox::history().size(), 1);
        const QString said = MessageBox::history().first().text;
        QVERIFY2(said.contains(m_path) && said.contains("can only be read"), qPrintable(said));
        QCOMPARE(form.tvwTasks->topLevelItemCount(), 1);
        form.ShowTasks(0);
        QTest::qWait(50);
        QCOMPARE(MessageBox::history().size(), 1);

        frmMain again(m_path);
        QTRY_COMPARE(MessageBox::history().size(), 2);
    }

    void dialogAndAnotherProgramAddSideBySide()
    {
        QProcess writer;
        writer.start(QStringLiteral(TASKWRITER), {m_path, "300", "elsewhere", "60000"});
        QVERIFY(writer.waitForReadyRead(10000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
        // A writer adding tasks back to back keeps the file busy: a long time-out lets the dialog have its turns.
        m_db->execute("PRAGMA busy_timeout = 60000");
        writer.write("go\n");

        QList<int> mine;
        for (int i = 0; i < 20; ++i) {
            QVERIFY(addThroughTheDialog(QStringLiteral("mine %1").arg(i), QStringLiteral("notes %1").arg(i)));
            mine.append(NewTaskID);
        }
        QVERIFY(writer.waitForFinished(120000));
        QCOMPARE(writer.exitCode(), 0);

        for (int i = 0; i < 20; ++i) {
            const auto task = AppFunctions::FindTask(*m_db, mine[i]);
            QVERIFY(task);
            QCOMPARE(task->title, QStringLiteral("mine %1").arg(i));
            QCOMPARE(task->description, QStringLiteral("notes %1").arg(i));
        }
        const QList<QByteArray> theirs = writer.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(theirs.size(), 300);
        for (int i = 0; i < 300; ++i)
            QCOMPARE(AppFunctions::FindTask(*m_db, theirs[i].toInt())->title, QStringLiteral("elsewhere %1").arg(i));
        QVERIFY(MessageBox::history().isEmpty());
    }

    // Held past the time-out, the file refuses the save: the message says why, the dialog keeps what was typed,
    // and neither a task nor a number is used up. The window waits a moment for the other writer, never seconds.
    // Once free, the same dialog saves.
    void saveOnABusyFileIsShownAndKeepsTheDialog()
    {
        TaskConnection holder(m_path);
        holder.execute("BEGIN IMMEDIATE");
        frmMain window(m_path);
        {
            QSqlQuery wait = window.TaskConnection().execute("PRAGMA busy_timeout");
            QVERIFY(wait.next());
            QCOMPARE(wait.value(0).toInt(), TaskConnection::WindowBusyWaitMs);
            QVERIFY(TaskConnection::WindowBusyWaitMs <= 250);
        }

        frmNewTask dialog(window.TaskConnection(), m_day, nullptr);
        dialog.show();
        dialog.txtTitle->setText("Dentist");
        dialog.txtDescription->setPlainText("9:30");
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        QCOMPARE(MessageBox::history().size(), 1);
        QVERIFY2(MessageBox::history().first().text.contains("Another program is writing to the task file; try again."),
                 qPrintable(MessageBox::history().first().text));
        QVERIFY(dialog.isVisible());
        QCOMPARE(NewTaskID, 0);
        QCOMPARE(dialog.txtTitle->text(), QString("Dentist"));
        QCOMPARE(dialog.txtDescription->toPlainText(), QString("9:30"));

        holder.execute("ROLLBACK");
        QSqlQuery rows = m_db->execute("SELECT (SELECT COUNT(*) FROM TASKS) + (SELECT COUNT(*) FROM sysIDS)");
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 0);
        rows.finish();

        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(NewTaskID, 1);
        QCOMPARE(AppFunctions::FindTask(*m_db, 1)->title, QString("Dentist"));
    }
};

QTEST_MAIN(TestSharedTaskFile)
#include "tst_sharedtaskfile.moc"
