// The licence page: the acceptance box gates Continue, the page covers the screen and follows its resize rules,
// the agreement has its fixed structure, and Continue/Cancel lead on or end.
#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmfirst.h"
#include "setup/frmlicense.h"
#include "setup/startchecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using platform::FormRegistry;
using platform::pixelsToTwips;
using platform::twipsToPixels;
using setup::frmLicense;

// init shows a fresh licence page for each test; cleanup deletes it through FormRegistry along
// with any page it led to.
class tst_frmLicense : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acceptanceBoxGatesContinue();
    void coversTheScreen();
    void resizeRulesOn1024x768();
    void textScrollsButCannotBeEdited();
    void agreementStructure();
    void continueLeadsToWelcomePage();
    void cancelEndsWithoutAFile();

private:
    frmLicense* m_page = nullptr;
    QTemporaryDir m_dir;
};

void tst_frmLicense::init()
{
    setup::InstallerState::reset();
    // The Setup folder is the empty temporary folder, so the Cancel test can check that nothing
    // was written there.
    setup::AppFunctions::setSetupFolder(m_dir.path());
    m_page = new frmLicense;
    m_page->show();
    // Waiting until the window is exposed makes geometry and focus real before any test reads
    // them.
    QVERIFY(QTest::qWaitForWindowExposed(m_page));
}

void tst_frmLicense::cleanup()
{
    for (QWidget* form : FormRegistry::instance().loadedForms())
        delete form;
    setup::AppFunctions::setSetupFolder(QString());
}

void tst_frmLicense::acceptanceBoxGatesContinue()
{
    QCOMPARE(m_page->windowTitle(), QStringLiteral("End-User License"));
    QCOMPARE(m_page->chkAccept->text(), QStringLiteral("I have read and accept all parts of the license agreement."));
    QVERIFY(!m_page->chkAccept->isChecked());
    QVERIFY(!m_page->cmdContinue->isVisible());
    // Two rounds show the box toggles Continue on and off again and again.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(m_page->chkAccept, Qt::LeftButton, {}, QPoint(8, m_page->chkAccept->height() / 2));
        QVERIFY(m_page->chkAccept->isChecked());
        QVERIFY(m_page->cmdContinue->isVisible());
        // Focus moves asynchronously, so QTRY polls until Continue has it.
        QTRY_COMPARE(QApplication::focusWidget(), m_page->cmdContinue);
        QTest::keyClick(m_page->chkAccept, Qt::Key_Space); // clearing by keyboard counts as a click too
        QVERIFY(!m_page->chkAccept->isChecked());
        QVERIFY(!m_page->cmdContinue->isVisible());
    }
}

void tst_frmLicense::coversTheScreen()
{
    const QRect screen = m_page->screen()->geometry();
    // The outer frame starts at the screen's corner, is as wide as the screen, and is 20 twips
    // short of its height.
    QCOMPARE(m_page->frameGeometry(), QRect(0, 0, screen.width(), screen.height() - twipsToPixels(20)));
}

void tst_frmLicense::resizeRulesOn1024x768()
{
    // The rules work on the outer size, frame included.
    m_page->setFixedSize(QSize(1024, 768 - twipsToPixels(20)) - (m_page->frameGeometry().size() - m_page->size()));
    QCOMPARE(m_page->frameGeometry().size(), QSize(1024, 767));
    // The rules are written in twips: the text is W−500 wide and H−2500 high, and lblTop is W−100
    // wide.
    const int W = pixelsToTwips(1024);
    const int H = pixelsToTwips(767);
    QCOMPARE(m_page->txtLicense->width(), twipsToPixels(W - 500));
    QCOMPARE(m_page->txtLicense->height(), twipsToPixels(H - 2500));
    QCOMPARE(m_page->lblTop->width(), twipsToPixels(W - 100));
    // The box and the buttons right-aligned 500 twips from the right edge, the buttons below the box.
    const QRect box = m_page->chkAccept->geometry();
    const QRect next = m_page->cmdContinue->geometry();
    const QRect cancel = m_page->cmdCancel->geometry();
    // One pixel of slack allows for rounding between twips and pixels.
    QVERIFY(qAbs(1024 - (box.x() + box.width()) - twipsToPixels(500)) <= 1);
    QVERIFY(qAbs(1024 - (next.x() + next.width()) - twipsToPixels(500)) <= 1);
    // QRect::bottom() is the last row, so bottom()+1 is the first row below the text; the box sits
    // 100 twips lower.
    QVERIFY(qAbs(box.y() - (m_page->txtLicense->geometry().bottom() + 1) - twipsToPixels(100)) <= 1);
    QVERIFY(next.y() > box.bottom());
    QCOMPARE(cancel.y(), next.y());
    // 200 twips separate Cancel's right edge from Continue's left edge.
    QVERIFY(qAbs(next.x() - (cancel.x() + cancel.width()) - twipsToPixels(200)) <= 1);
    // The coloured band: immediately left of the box, as high as it.
    const QRect band = m_page->lblCheckLeft->geometry();
    QCOMPARE(band.x() + band.width(), box.x());
    QCOMPARE(band.y(), box.y());
    QCOMPARE(band.height(), box.height());
    QCOMPARE(band.width(), twipsToPixels(375));
    // The buttons stay inside the 767-pixel window.
    QVERIFY(next.bottom() < 767);
}

void tst_frmLicense::textScrollsButCannotBeEdited()
{
    // A small page makes the agreement overflow, so the scroll bar has a range to test.
    m_page->setFixedSize(640, 480);
    QPlainTextEdit* text = m_page->txtLicense;
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QString before = text->toPlainText();
    text->setFocus();
    // Typed text, Delete and Backspace leave the agreement unchanged.
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(text->toPlainText(), before);
    QScrollBar* bar = text->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // Ctrl+End must scroll to the very end.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->maximum());
}

void tst_frmLicense::agreementStructure()
{
    const QString text = frmLicense::agreementText();
    // Every line ends in CR LF.
    QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(QLatin1Char('\n')));
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(QLatin1Char('\n')));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(0), QStringLiteral("LICENSE ACCEPTANCE."));
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), lines.at(2).toUpper()); // the acceptance paragraph in capitals
    QCOMPARE(lines.at(3), QString());
    QVERIFY(lines.at(4).startsWith(QStringLiteral("You may install")));
    QCOMPARE(lines.at(5), lines.at(5).toUpper());
    QCOMPARE(lines.at(6), lines.at(6).toUpper());
    QCOMPARE(lines.at(7), QString());
    QCOMPARE(lines.at(8), QStringLiteral("LICENSE TERMS"));
    QCOMPARE(lines.at(9), QString());
    QCOMPARE(lines.at(10), QStringLiteral("These License Terms govern your Use of Chorewell"));
    QCOMPARE(lines.at(11), QString());
    const QStringList headings{"     2. License Grant.",      "     3. Ownership.", "     4. Copies and Adaptations.",
                               "     5. No Disassembly.",     "     6. Transfer.",  "     7. Termination.",
                               "     8. Export Requirements."};
    int line = 12;
    for (const QString& heading : headings) {
        QCOMPARE(lines.at(line), heading);
        QVERIFY(!lines.at(line + 1).isEmpty());
        QCOMPARE(lines.at(line + 2), QString());
        line += 3;
    }
    // Seven sections end at 12 + 21 = 33; the final CR LF leaves one empty piece, giving 34 lines.
    QCOMPARE(lines.size(), line + 1); // the last section's closing CR LF, nothing after it
    QVERIFY(text.contains(QStringLiteral("Vantrey Software")));
    // A five-space run appears in the shown text only in the seven headings.
    QCOMPARE(m_page->txtLicense->toPlainText().count(QStringLiteral("     ")), headings.size());
}

void tst_frmLicense::continueLeadsToWelcomePage()
{
    QTest::mouseClick(m_page->chkAccept, Qt::LeftButton, {}, QPoint(8, m_page->chkAccept->height() / 2));
    QTest::mouseClick(m_page->cmdContinue, Qt::LeftButton);
    QWidget* welcome = FormRegistry::instance().find(QStringLiteral("frmFirst"));
    QVERIFY(welcome);
    QVERIFY(welcome->isVisible());
    // The licence page unloads after Continue returns, so the test polls for it.
    QTRY_VERIFY(!FormRegistry::instance().isLoaded(QStringLiteral("frmLicense")));
    // Going on writes no "testrights.txt" into the Setup folder.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("testrights.txt"))));
}

void tst_frmLicense::cancelEndsWithoutAFile()
{
    bool lastGone = false;
    // lastFormUnloaded fires once no form remains, which is how Cancel ends.
    connect(&FormRegistry::instance(), &FormRegistry::lastFormUnloaded, this, [&] { lastGone = true; });
    QTest::mouseClick(m_page->cmdCancel, Qt::LeftButton);
    QTRY_VERIFY(lastGone);
    QVERIFY(FormRegistry::instance().loadedForms().isEmpty());
    // Cancel leaves the Setup folder empty.
    QVERIFY(QDir(m_dir.path()).isEmpty());
}

QTEST_MAIN(tst_frmLicense)
#include "tst_frmlicense.moc"
