#include "cwl/mainscreen/frmmain.h"
#include "cwl/pastdue/frmpastdue.h"
#include "platform/gui/twips.h"
#include "tests/support/clipping.h"
#include "tests/support/mainscreenfixture.h"

#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace store;

// The main screen and the past-due list at a large desktop font (16 pt) and, run a second time with
// QT_SCALE_FACTOR=2, at twice the scale: every control gets at least the room its own size hint asks for, so
// nothing is clipped. With CHOREWELL_SCREENSHOTS set to a folder, each window is saved there as a picture.
class TestWindowsFit : public QObject, MainScreenFixture {
    Q_OBJECT

private:
    QFont m_desktopFont;

    static void screenshot(QWidget& window, const QString& name)
    {
        const QString folder = qEnvironmentVariable("CHOREWELL_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
        window.grab().save(QStringLiteral("%1/%2-16pt-x%3.png").arg(folder, name, scale));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_desktopFont = QApplication::font();
        QFont large = m_desktopFont;
        large.setPointSizeF(16);
        QApplication::setFont(large);
    }

    void cleanupTestCase() { QApplication::setFont(m_desktopFont); }

    void init() { setUpMainScreen(); }
    void cleanup() { tearDownMainScreen(); }

    void mainScreenFits()
    {
        add(1, "Water the plants on the balcony", m_today, StatusIncomplete, "and in the kitchen");
        add(2, "Old", m_today.addDays(-1));
        open();
        m_form->DTPicker1->setDate(QDate(2004, 12, 15)); // the widest day of the year to show
        m_form->ShowTasks(0);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        screenshot(*m_form, QStringLiteral("mainscreen"));
        QVERIFY2(clipped(*m_form).isEmpty(), qPrintable(clipped(*m_form).join("; ")));
        // The list's rows are as tall as their text.
        m_form->cmdPrev->click();
        while (m_form->DTPicker1->date() != m_today)
            m_form->cmdPrev->click();
        const QRect row = m_form->tvwTasks->visualItemRect(m_form->tvwTasks->topLevelItem(0));
        QVERIFY(row.height() >= m_form->tvwTasks->fontMetrics().height());

        // The user can make the window larger, and the list and the description take the room.
        const QSize listBefore = m_form->tvwTasks->size();
        const QSize descriptionBefore = m_form->txtDescription->size();
        m_form->resize(m_form->size() + QSize(300, 200));
        QTRY_VERIFY(m_form->tvwTasks->width() > listBefore.width());
        QVERIFY(m_form->tvwTasks->height() > listBefore.height());
        QVERIFY(m_form->txtDescription->width() > descriptionBefore.width());
        QVERIFY(m_form->txtDescription->height() > descriptionBefore.height());
    }

    void pastDueListFits()
    {
        add(1, "Water the plants on the balcony", m_today.addDays(-40), StatusSpecial, "and in the kitchen");
        add(2, "Old", m_today.addDays(-1));
        open();
        frmPastDue list(m_form->TaskConnection());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        screenshot(list, QStringLiteral("pastdue"));
        const QHeaderView* header = list.lstTasks->header();
        // Dates, days and status words whole; the last column in view.
        for (int column : {0, 1, 4})
            QVERIFY2(list.lstTasks->columnWidth(column) >=
                         static_cast<QAbstractItemView*>(list.lstTasks)->sizeHintForColumn(column),
                     qPrintable(QString::number(column)));
        QVERIFY(header->sectionViewportPosition(4) +
                    static_cast<QAbstractItemView*>(list.lstTasks)->sizeHintForColumn(4) <=
                list.lstTasks->viewport()->width());
    }
};

QTEST_MAIN(TestWindowsFit)
#include "tst_windowsfit.moc"
