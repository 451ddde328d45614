/*
 * Qt Test cases for the about window, with a fresh frmAbout shown for each case. init swaps the
 * window's URL opener for a lambda that records every URL and returns true, clears the message
 * history, then shows the form and waits until it is exposed, so that pointer moves and clicks
 * reach a mapped window. cleanup destroys the form, puts back the default opener and checks that
 * the form registry no longer lists it. The cases cover the captions and fixed layout, version
 * formatting through BuildInfo::hardVersionText, the hover colours of the two links, the URLs
 * passed to the opener, silent opener failures, and ShowAbout's modal, ownerless window.
 */
#include "cwl/help/buildinfo.h"
#include "cwl/help/frmabout.h"
#include "cwl/help/helpcommands.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "tests/support/seams.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace help;

// The about window: its texts and version, the links' hover colours and the addresses they hand to the desktop.
class TestFrmAbout : public QObject {
    Q_OBJECT

private:
    // Owned form under test. shownModalWithoutOwner resets it so that ShowAbout loads its own
    // instance.
    std::unique_ptr<frmAbout> m_form;
    // Every URL the recording opener received, in call order. Its size counts only the clicks that
    // reached the opener.
    QList<QUrl> m_opened;
    const QColor m_white{255, 255, 255};
    // Resting colour of both links; loadsItsTexts checks that it equals LinkColor().
    const QColor m_blue{128, 128, 255};
    const QColor m_green{0, 255, 0};

    // Searches all descendants by object name and returns null when there is no such label.
    QLabel* label(const char* name) const { return m_form->findChild<QLabel*>(QString::fromLatin1(name)); }

    // The hover tests compare the label's WindowText palette colour, because the link colour is
    // read from there.
    static QColor colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

    // The default point (3, 3) lies just inside the top-left corner, so the move lands on that
    // widget and not on its parent.
    void moveOnto(QWidget* widget, QPoint at = {3, 3}) { QTest::mouseMove(widget, at); }

private slots:
    void init()
    {
        m_opened.clear();
        // Installed before the form is built so that every click in the case goes to this
        // recorder.
        frmAbout::setUrlOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
        // Cleared so that the empty-history check in failingOpenerIsSwallowed sees only this
        // case's message boxes.
        platform::MessageBox::clearHistory();
        m_form = std::make_unique<frmAbout>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        m_form.reset();
        // An empty function brings back the default opener for later cases.
        frmAbout::setUrlOpener({});
        // Destroying the form must also unload it from the registry.
        QVERIFY(!platform::FormRegistry::instance().isLoaded("frmAbout"));
        restoreSeams();
    }

    void loadsItsTexts()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("About Chorewell..."));
        QCOMPARE(label("lblAppName")->text(), QStringLiteral("Chorewell"));
        QCOMPARE(label("lblVirtualVersion")->text(), QStringLiteral("1.0"));
        // This release's version has no leading zeros, so it shows exactly as the build states it.
        QCOMPARE(label("lblHardVersion")->text(), QStringLiteral(EXPECTED_VERSION));
        QCOMPARE(label("lblWebsite")->text(), QStringLiteral(EXPECTED_WEBSITE));
        QCOMPARE(label("lblEmail")->text(), QStringLiteral(EXPECTED_SUPPORT_EMAIL));
        QCOMPARE(label("Label1")->text(), QStringLiteral("Vantrey Software"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("Program Title:"));
        QCOMPARE(label("Label3")->text(), QStringLiteral("Virtual Version:"));
        QCOMPARE(label("Label5")->text(), QStringLiteral("Hard Version:"));
        QCOMPARE(label("Label7")->text(), QStringLiteral("Vantrey Website:"));
        QCOMPARE(label("Label9")->text(), QStringLiteral("Questions, Comments, Tech Support:"));
        QCOMPARE(m_form->findChild<QPushButton*>("cmdClose")->text(), QStringLiteral("Close"));
        QVERIFY(!label("Image1")->pixmap().isNull());

        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(64, 64, 64));
        QCOMPARE(colour(label("Label9")), m_green);
        QCOMPARE(colour(label("lblAppName")), m_green);
        QCOMPARE(colour(label("lblWebsite")), m_blue);
        QCOMPARE(m_form->LinkColor(), m_blue);
        QVERIFY(label("lblEmail")->font().underline());
        // The fixed 407x440 size; minimum equal to maximum means the window can't be resized.
        QCOMPARE(m_form->size(), QSize(407, 440));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());

        // Every caption fits its place, whichever face stands in for the designed one.
        for (const QLabel* l : m_form->findChildren<QLabel*>()) {
            // Labels without text are skipped because they have no text width to measure.
            if (!l->text().isEmpty())
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        }
    }

    void hardVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        QTest::newRow("this release") << "1.0.3"
                                      << "1.0.3";
        // Each part is read as a number, so 01, 002 and 0030 become 1, 2 and 30.
        QTest::newRow("leading zeros") << "01.002.0030"
                                       << "1.2.30";
        // A missing third part is shown as 0.
        QTest::newRow("no revision") << "2.5"
                                     << "2.5.0";
        // Only the first three parts are kept, so a fourth part is dropped.
        QTest::newRow("tweak left out") << "1.0.3.7"
                                        << "1.0.3";
        QTest::newRow("large numbers") << "10.20.300"
                                       << "10.20.300";
    }

    void hardVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, shown);
        QCOMPARE(BuildInfo::hardVersionText(version), shown);
    }

    void linksTurnWhiteUnderThePointer()
    {
        QLabel* website = label("lblWebsite");
        QLabel* email = label("lblEmail");

        moveOnto(website);
        QCOMPARE(colour(website), m_white);
        // Hovering one link does not change the other.
        QCOMPARE(colour(email), m_blue);
        moveOnto(email);
        QCOMPARE(colour(email), m_white);
        // Moving from the website link onto the email link leaves the website link white as well.
        QCOMPARE(colour(website), m_white);

        // Only the window's own surface gives both links their colour back.
        moveOnto(m_form.get());
        QCOMPARE(colour(website), m_blue);
        QCOMPARE(colour(email), m_blue);
    }

    void linkStaysWhiteOverAnotherLabel_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("caption above") << "Label7";
        QTest::newRow("caption between") << "Label9";
        QTest::newRow("banner") << "Image1";
    }

    void linkStaysWhiteOverAnotherLabel()
    {
        QFETCH(QString, other);
        QLabel* website = label("lblWebsite");
        moveOnto(website);
        // The second move goes from the link onto another label; the following checks show this
        // does not restore the link colour.
        moveOnto(m_form->findChild<QLabel*>(other), {10, 5});
        QCOMPARE(colour(website), m_white);
        moveOnto(m_form->findChild<QPushButton*>("cmdClose"));
        QCOMPARE(colour(website), m_white);
        // (400, 430) is inside the 407x440 window near its bottom-right corner, on the window
        // surface itself rather than on a child.
        moveOnto(m_form.get(), {400, 430});
        QCOMPARE(colour(website), m_blue);
    }

    void linksOpenTheirAddresses()
    {
        // (5, 5) lies inside the label, so press and release both land on the link.
        QTest::mouseClick(label("lblWebsite"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.at(0).toString(), label("lblWebsite")->text());

        QTest::mouseClick(label("lblEmail"), Qt::LeftButton, {}, {5, 5});
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.at(1).toString(), QStringLiteral("mailto:" EXPECTED_SUPPORT_EMAIL "?subject=Chorewell"));
        // Scheme, path and query are checked one by one, so the address and subject are parsed
        // into the parts expected.
        QCOMPARE(m_opened.at(1).scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_opened.at(1).path(), QStringLiteral(EXPECTED_SUPPORT_EMAIL));
        QCOMPARE(m_opened.at(1).query(), QStringLiteral("subject=Chorewell"));

        // Neither a right click nor a press that leaves the link is a click.
        QTest::mouseClick(label("lblWebsite"), Qt::RightButton, {}, {5, 5});
        QTest::mousePress(label("lblEmail"), Qt::LeftButton, {}, {5, 5});
        // The release at x = -20 is left of the label, outside it, so no URL is opened.
        QTest::mouseRelease(label("lblEmail"), Qt::LeftButton, {}, {-20, 5});
        QCOMPARE(m_opened.size(), 2);

        // Called directly with a space in the address; the stored URL's string is expected to
        // match the input unchanged.
        m_form->OpenInternet(QStringLiteral("https://www.example.org/a b"), 1);
        QCOMPARE(m_opened.size(), 3);
        QCOMPARE(m_opened.at(2).toString(), QStringLiteral("https://www.example.org/a b"));
    }

    void failingOpenerIsSwallowed()
    {
        // One opener that throws and one that returns false; the window must stay open and no
        // message box may appear.
        frmAbout::setUrlOpener([](const QUrl&) -> bool { throw std::runtime_error("no browser"); });
        QTest::mouseClick(label("lblWebsite"), Qt::LeftButton, {}, {5, 5});
        QTest::mouseClick(label("lblEmail"), Qt::LeftButton, {}, {5, 5});
        frmAbout::setUrlOpener([](const QUrl&) { return false; });
        QTest::mouseClick(label("lblWebsite"), Qt::LeftButton, {}, {5, 5});
        QVERIFY(m_form->isVisible());
        QVERIFY(platform::MessageBox::history().isEmpty());
    }

    void shownModalWithoutOwner()
    {
        // Drops the case's own form so that ShowAbout creates and registers its own instance.
        m_form.reset();
        bool modal = false;
        bool owned = true;
        QPoint centreOffset;
        // ShowAbout only returns once its window has closed, so the checks are queued to run
        // inside its modal loop and end it by clicking Close.
        QTimer::singleShot(0, this, [&] {
            // The upper-case name still finds the form, so the lookup ignores case.
            auto* shown = qobject_cast<frmAbout*>(platform::FormRegistry::instance().find("FRMABOUT"));
            QVERIFY(shown);
            modal = shown->isModal() && QApplication::activeModalWidget() == shown;
            owned = shown->parentWidget() != nullptr;
            // Window frame centre against the centre of the screen's available area; up to 2
            // pixels of difference is allowed for rounding.
            centreOffset = shown->frameGeometry().center() - shown->screen()->availableGeometry().center();
            QTest::mouseClick(shown->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
        });
        ShowAbout();
        QVERIFY(modal);
        QVERIFY(!owned);
        QVERIFY(qAbs(centreOffset.x()) <= 2 && qAbs(centreOffset.y()) <= 2);
        QVERIFY(!platform::FormRegistry::instance().isLoaded("frmAbout"));

        // Unloaded from elsewhere while it is open (the program quitting): the call still returns cleanly.
        QTimer::singleShot(0, this, [] { platform::FormRegistry::instance().find("frmAbout")->deleteLater(); });
        ShowAbout();
        QVERIFY(!platform::FormRegistry::instance().isLoaded("frmAbout"));
    }
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
