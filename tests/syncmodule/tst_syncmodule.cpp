// The main screen's Extras items for sync and calendar files when the module is not beside the program (none is
// beside the tests): each says why in a message box, every time, and the main screen goes on working.
#include "cwl/mainscreen/frmmain.h"
#include "cwl/store/taskconnection.h"
#include "cwl/syncmodule/syncmodule.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"
#include "tests/support/testdatabase.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using platform::MessageBox;

class TestSyncModule : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        MessageBox::clearHistory();
        MessageBox::setAutoAnswer(true);
        m_file = std::make_unique<TestDatabase>();
        m_form = new frmMain(m_file->path());
    }

    void cleanup()
    {
        delete m_form;
        restoreSeams();
        m_file.reset();
    }

    void missingModuleIsReportedWhereUsed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("Export Tasks...") << QStringLiteral("mnuExportTasks");
        QTest::newRow("Import Tasks...") << QStringLiteral("mnuImportTasks");
        QTest::newRow("Sync Settings...") << QStringLiteral("mnuSyncSettings");
    }

    void missingModuleIsReportedWhereUsed()
    {
        QFETCH(QString, item);
        QAction* action = m_form->menuBar()->findChild<QAction*>(item);
        QVERIFY(action);
        const QString expected = QStringLiteral("Sync and calendar files are not available: ") +
                                 QCoreApplication::applicationDirPath() +
                                 QStringLiteral("/modules/cwl-sync.so is missing.");
        for (int time = 0; time < 2; ++time) {
            action->trigger();
            QCOMPARE(MessageBox::history().size(), time + 1);
            QCOMPARE(MessageBox::history().last().text, expected);
        }
        // The rest works: the main screen still moves between days.
        QVERIFY(m_form);
        const QDate shown = m_form->DTPicker1->date();
        m_form->cmdNext->click();
        QCOMPARE(m_form->DTPicker1->date(), shown.addDays(1));
    }

private:
    std::unique_ptr<TestDatabase> m_file;
    QPointer<frmMain> m_form;
};

QTEST_MAIN(TestSyncModule)
#include "tst_syncmodule.moc"
