/*
 * Shows the real message box for each button set and answers it with one key press, checking which
 * button the returned value names.
 */
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"

#include <QApplication>
#include <QMessageBox>
#include <QtTest>

using platform::MessageBox;

// The real box, answered from the keyboard: Return takes the first button of the question, as its style intends;
// Escape (closing it) takes its escape button.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row so changes made through the seams helpers do not carry into the next
    // row.
    void cleanup() { restoreSeams(); }

    void keysAnswer_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes/No, Return") << int(MessageBox::YesNo) << int(Qt::Key_Return) << int(MessageBox::Yes);
        QTest::newRow("Yes/No, Escape") << int(MessageBox::YesNo) << int(Qt::Key_Escape) << int(MessageBox::No);
        QTest::newRow("OK/Cancel, Return") << int(MessageBox::OkCancel) << int(Qt::Key_Return) << int(MessageBox::Ok);
        QTest::newRow("Yes/No/Cancel, Return")
            << int(MessageBox::YesNoCancel) << int(Qt::Key_Return) << int(MessageBox::Yes);
        QTest::newRow("Retry/Cancel, Return")
            << int(MessageBox::RetryCancel) << int(Qt::Key_Return) << int(MessageBox::Retry);
    }

    void keysAnswer()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, answer);
        // show blocks in the box's own event loop, so the key is sent from a zero-delay timer that
        // fires inside that loop; QTRY_VERIFY waits until the box is the active modal widget
        // before pressing.
        QTimer::singleShot(0, this, [key]() {
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(int(MessageBox::show(nullptr, "Delete Milk?", MessageBox::Buttons(buttons), MessageBox::Question)),
                 answer);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
