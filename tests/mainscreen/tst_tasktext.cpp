#include "cwl/mainscreen/frmmain.h"
#include "cwl/mainscreen/frmnewtask.h"
#include "cwl/mainscreen/mainscreenrefresh.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/gui/messagebox.h"
#include "tests/support/testdatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

#include <memory>

using platform::MessageBox;
using namespace store;

// Titles and descriptions are stored exactly as typed: a task only looked at and saved keeps every character,
// and showing a task is quick whatever its text.
class TestTaskText : public QObject {
    Q_OBJECT

private:
    const QDate m_today{2004, 1, 5};
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_db;

    static void texts()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("no-break spaces") << QString("10\u00A0km run") << QString("pace\u00A05:30");
        QTest::newRow("line and paragraph separators")
            << QString("a\u2028b") << QString("first\u2028second\u2029third");
        QTest::newRow("tabs") << QString("\tcode") << QString("col1\tcol2\n\tindented");
        QTest::newRow("CR LF") << QString("title\r\n") << QString("one\r\ntwo\r\n\r\nfour");
        QTest::newRow("emoji") << QString("\U0001F382 party")
                               << QString("\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F44D\U0001F3FD");
        QTest::newRow("right to left") << QString("\u05E9\u05DC\u05D5\u05DD")
                                       << QString("\u0645\u0631\u062D\u0628\u0627 and \u05E9\u05DC\u05D5\u05DD");
        QTest::newRow("64 KiB") << QString("t\u00A0").repeated(32768) << QString("d\r\n\u00A0").repeated(21846);
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        platform::Clock::setFixed(m_today.startOfDay().addSecs(9 * 3600));
        MessageBox::clearHistory();
        MessageBox::setAutoAnswer(true);
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<TaskConnection>(m_file->path());
    }

    void cleanup()
    {
        m_db.reset();
        m_file.reset();
        platform::Clock::reset();
    }

    void updateOfAShownTaskChangesNothing_data() { texts(); }

    void updateOfAShownTaskChangesNothing()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        TestDatabase::addTask(*m_db, 1, title, m_today, StatusIncomplete, description);
        frmMain form(m_file->path());
        QCOMPARE(form.SelectedTaskID, 1);
        QTest::mouseClick(form.cmdUpdate, Qt::LeftButton);
        const auto task = AppFunctions::FindTask(*m_db, 1);
        QCOMPARE(task->title, title);
        QCOMPARE(task->description, description);
        QVERIFY(MessageBox::history().isEmpty());
    }

    // An edit changes only what was edited.
    void updateStoresTheEditAndKeepsTheRest()
    {
        TestDatabase::addTask(*m_db, 1, "Run", m_today, StatusIncomplete, "10\u00A0km\r\nslow");
        frmMain form(m_file->path());
        QTextCursor end(form.txtDescription->document());
        end.movePosition(QTextCursor::End);
        end.insertText("\nthen stretch");
        form.txtTitle->setText(form.txtTitle->text() + "\u00A0!");
        QTest::mouseClick(form.cmdUpdate, Qt::LeftButton);
        const auto task = AppFunctions::FindTask(*m_db, 1);
        QCOMPARE(task->title, QString("Run\u00A0!"));
        QCOMPARE(task->description, QString("10\u00A0km\r\nslow\r\nthen stretch"));
    }

    // A change made elsewhere refreshes the screen; the description shown stays the stored one, character for
    // character, with or without the user's own edit pending.
    void refreshFromElsewhereKeepsTheText_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("details untouched") << false;
        QTest::newRow("details being edited") << true;
    }

    void refreshFromElsewhereKeepsTheText()
    {
        QFETCH(bool, edited);
        const QString description = "10\u00A0km\r\nslow\u2028pace";
        TestDatabase::addTask(*m_db, 1, "Run", m_today, StatusIncomplete, description);
        frmMain form(m_file->path());
        if (edited) {
            form.txtTitle->setText("Run!");
            form.txtTitle->setModified(true);
        }
        AppFunctions::UpdateTitleAndDescription(*m_db, 1, "Run", description); // the same text, written again
        TestDatabase::addTask(*m_db, 2, "Swim", m_today);                      // and a new entry elsewhere
        refreshMainScreen(form);
        refreshMainScreen(form);
        QTest::mouseClick(form.cmdUpdate, Qt::LeftButton);
        QCOMPARE(AppFunctions::FindTask(*m_db, 1)->description, description);
    }

    void newTaskStoresWhatWasTyped_data() { texts(); }

    void newTaskStoresWhatWasTyped()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        frmNewTask dialog(*m_db, m_today, nullptr);
        dialog.txtTitle->setText(title);
        // Pasted: the box starts a new line at each line end, and a new line it holds is stored as LF.
        dialog.txtDescription->insertPlainText(description);
        QTest::mouseClick(dialog.cmdSave, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto task = AppFunctions::FindTask(*m_db, NewTaskID);
        QCOMPARE(task->title, title);
        QString typed = description;
        typed.replace("\r\n", "\n").replace(QChar::ParagraphSeparator, u'\n');
        QCOMPARE(task->description, typed);
    }

    // A megabyte without a space once took minutes to lay out as one line. The speed itself is measured in
    // bench/; here, the text box holds it as short lines and gives it back whole.
    void longDescriptionIsShownInShortLines()
    {
        QString word(1024 * 1024, u'x');
        for (int i = 0; i < word.size(); i += 5)
            word[i] = u'y';
        TestDatabase::addTask(*m_db, 1, "Long", m_today, StatusIncomplete, word);
        frmMain form(m_file->path());
        int longest = 0;
        for (QTextBlock b = form.txtDescription->document()->begin(); b.isValid(); b = b.next())
            longest = std::max(longest, b.length());
        QVERIFY2(longest <= 4000, qPrintable(QString::number(longest)));
        QTest::mouseClick(form.cmdUpdate, Qt::LeftButton);
        QCOMPARE(AppFunctions::FindTask(*m_db, 1)->description, word);
    }
};

QTEST_MAIN(TestTaskText)
#include "tst_tasktext.moc"
