/*
 * Qt Test cases for the help window opened through ShowHelp. init checks that no frmHelp is
 * loaded. open() calls ShowHelp and takes the window from the form registry along with its topic
 * combo box and text editor, and cleanup deletes whatever help window is still loaded. Expected
 * texts come from HelpTopics and HelpTopicText; shown() converts their CRLF line breaks into the
 * LF form the editor returns. Topics are chosen three ways: a click in the drop-down list, arrow
 * keys, and emitting activated with arbitrary edit text, which is matched against the topic keys
 * ignoring case.
 */
#include "cwl/help/helpcommands.h"
#include "cwl/help/helptopics.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/twips.h"
#include "tests/support/bracketlanguage.h"
#include "tests/support/seams.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace help;

// The help window opened through "Show Help": its topics, how a topic is chosen, and its resize rule.
class TestFrmHelp : public QObject {
    Q_OBJECT

private:
    // Non-owning pointers set by open(). The window belongs to the registry and is deleted in
    // cleanup.
    QWidget* m_form = nullptr;
    QComboBox* m_topic = nullptr;
    QPlainTextEdit* m_text = nullptr;

    // Null when no help window is loaded.
    static QWidget* loadedHelp() { return platform::FormRegistry::instance().find(QStringLiteral("frmHelp")); }

    void open()
    {
        ShowHelp();
        m_form = loadedHelp();
        QVERIFY(m_form);
        m_topic = m_form->findChild<QComboBox*>(QStringLiteral("txtTopic"));
        m_text = m_form->findChild<QPlainTextEdit*>(QStringLiteral("txtHelp"));
        QVERIFY(m_topic && m_text);
    }

    // QPlainTextEdit returns line breaks as "\n", so the CRLF topic text is converted before
    // comparing.
    static QString shown(int topic) { return HelpTopicText(HelpTopics().at(topic)).replace("\r\n", "\n"); }

    // A click on a list entry in the combo box's drop-down list.
    void pickFromList(int row)
    {
        m_topic->showPopup();
        QAbstractItemView* view = m_topic->view();
        // Waits for the popup to show before reading the row's rectangle, which is only valid once
        // the view is laid out.
        QTRY_VERIFY(view->isVisible());
        const QRect entry = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        // Waits for the popup to close so the caller reads the text after the choice has been
        // handled.
        QTRY_VERIFY(!view->isVisible());
    }

    // The combo box's click with whatever its text part holds.
    void clickWithText(const QString& text)
    {
        // Changes only the edit text and leaves currentIndex as it was, so the handler has to work
        // from the text.
        m_topic->setEditText(text);
        emit m_topic->activated(m_topic->currentIndex());
    }

private slots:
    void init() { QVERIFY(!loadedHelp()); }

    void cleanup()
    {
        // Deleting a null pointer does nothing, so cases whose window is already gone need no
        // check here.
        delete loadedHelp();
        m_form = nullptr;
        restoreSeams();
    }

    void topicTexts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("headings");

        // One heading per paragraph; "" marks a paragraph with no " -- " heading. The main screen
        // has 7 paragraphs: one opening paragraph, then six headed ones.
        QTest::newRow("main screen") << 0 << "The Main Screen" << 7 << "The Main Screen has several components."
                                     << QStringList{"",
                                                    "The Task List",
                                                    "The Date Dropdown",
                                                    "The Navigation Buttons",
                                                    "The Add New Button",
                                                    "The Details Frame",
                                                    "The Past Due Button"};
        QTest::newRow("create") << 1 << "Create A Task" << 1
                                << "To create a new task, click the 'Add New' button on the main screen."
                                << QStringList{""};
        QTest::newRow("status") << 2 << "Changing A Status" << 1
                                << "To mark a task as complete, or otherwise change the status," << QStringList{""};
        QTest::newRow("date") << 3 << "Changing A Date" << 5 << "Locate the task in the Task List, and Right-Click it."
                              << QStringList{"", "Due Today", "Due Tomorrow", "Procrastinate", "Choose Due Date"};
        QTest::newRow("past due") << 4 << "The Past Due Screen" << 1
                                  << "When one or more tasks have past their due date" << QStringList{""};
        QTest::newRow("auto-start")
            << 5 << "Auto-Start Option" << 1
            << "To enable or disable Auto-Start, click the 'Extras' menu on the main screen, and select 'Auto-Start "
               "Options'."
            << QStringList{""};
        QTest::newRow("hiding") << 6 << "Hiding and Closing" << 1
                                << "When Chorewell is started, an icon will be placed in your system tray."
                                << QStringList{""};
    }

    void topicTexts()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        QFETCH(QString, opening);
        QFETCH(QStringList, headings);

        const HelpTopic& topic = HelpTopics().at(row);
        QCOMPARE(topic.title, title);
        // The key is the upper-cased title; for example, "Create A Task" has the key "CREATE A
        // TASK".
        QCOMPARE(topic.key, title.toUpper());

        // Paragraphs are separated by exactly one empty line, with no break at either end or inside a paragraph.
        const QString text = HelpTopicText(topic);
        // Splitting on a blank line gives the paragraph count. Together with the no CR or LF check
        // below, this proves exactly one empty line between paragraphs.
        const QStringList parts = text.split("\r\n\r\n");
        QCOMPARE(parts.size(), paragraphs);
        QVERIFY(text.startsWith(opening));
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY2(!parts.at(i).isEmpty() && !parts.at(i).contains('\r') && !parts.at(i).contains('\n'),
                     qPrintable(parts.at(i)));
            if (headings.at(i).isEmpty())
                QVERIFY2(!parts.at(i).contains(" -- "), qPrintable(parts.at(i)));
            else
                QVERIFY2(parts.at(i).startsWith(headings.at(i) + " -- "), qPrintable(parts.at(i)));
        }
        // Paragraph index 4 of the first topic is its fifth paragraph, the "Add New" entry.
        if (row == 0)
            QCOMPARE(parts.at(4), QStringLiteral("The Add New Button -- Use this button to create a new task."));
        // Our own name throughout, and nothing about another system.
        QVERIFY(!text.contains("Windows"));
        // Rows 5 and 6 are the last topics in the data table, and only they are required to name
        // the program.
        if (row >= 5)
            QVERIFY(text.contains("Chorewell"));

        // Choosing the entry from the list shows it; choosing it again shows the same text.
        open();
        pickFromList(row);
        QCOMPARE(m_text->toPlainText(), shown(row));
        QCOMPARE(m_text->toPlainText().split("\n\n").size(), paragraphs);
        // Choosing the row already current must not change or empty the text.
        pickFromList(row);
        QCOMPARE(m_text->toPlainText(), shown(row));
    }

    void opensOnTheMainScreenTopic()
    {
        open();
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Help"));
        QVERIFY(m_form->isVisible());
        // No parent means the window is top-level.
        QVERIFY(!m_form->parentWidget());
        QCOMPARE(m_form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Help Topic:"));

        QStringList titles;
        for (int i = 0; i < m_topic->count(); ++i)
            titles.append(m_topic->itemText(i));
        // The seven first topics as they were; then one for each newer feature.
        QCOMPARE(titles,
                 (QStringList{"The Main Screen", "Create A Task", "Changing A Status", "Changing A Date",
                              "The Past Due Screen", "Auto-Start Option", "Hiding and Closing", "Saving Your Changes",
                              "Working With Many Tasks", "Repeating Tasks", "Undo and Redo", "Finding Tasks",
                              "Using the Keyboard", "Export and Import", "Sync", "Reminders", "The Command Line"}));
        QCOMPARE(m_topic->currentIndex(), 0);
        QCOMPARE(m_text->toPlainText(), shown(0));
        QCOMPARE(m_text->toPlainText().split("\n\n").size(), 7);
        QVERIFY(m_text->isReadOnly());
        // The text area starts at x 0 and 720 twips down, converted to pixels the way the window
        // lays it out.
        QCOMPARE(m_text->pos(), QPoint(0, platform::twipsToPixels(720)));
    }

    void arrowKeysChooseTopics()
    {
        open();
        // Down on the closed combo box changes the current item, and that alone shows the next
        // topic.
        QTest::keyClick(m_topic, Qt::Key_Down);
        QCOMPARE(m_text->toPlainText(), shown(1));
        QTest::keyClick(m_topic, Qt::Key_Down);
        QCOMPARE(m_text->toPlainText(), shown(2));
        QTest::keyClick(m_topic, Qt::Key_Up);
        QCOMPARE(m_text->toPlainText(), shown(1));
    }

    void choiceMatchesKeyIgnoringCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("topic"); // -1: nothing matches

        QTest::newRow("lower case") << "the main screen" << 0;
        QTest::newRow("mixed case") << "cHANGING a DATE" << 3;
        QTest::newRow("exact") << "Hiding and Closing" << 6;
        QTest::newRow("unknown") << "Printing" << -1;
        // The trailing space is not trimmed, so the text fails to match any key.
        QTest::newRow("trailing blank") << "Create A Task " << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void choiceMatchesKeyIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(int, topic);
        open();
        // Starts on topic 2, so a text that doesn't match is seen to clear the text area rather
        // than leave topic 2 shown.
        pickFromList(2);
        clickWithText(text);
        QCOMPARE(m_text->toPlainText(), topic < 0 ? QString() : shown(topic));
        // The same lookup without the window; an unknown or empty text gives an empty string.
        QCOMPARE(HelpTextFor(text), topic < 0 ? QString() : HelpTopicText(HelpTopics().at(topic)));
    }

    // In another language the list shows the titles as translated, and a choice is matched against those.
    void topicsInAnotherLanguage()
    {
        // While this object lives, the assertions expect every string of the "HelpTopics" context
        // to appear in square brackets.
        const BracketLanguage language({"HelpTopics"});
        open();
        QCOMPARE(m_topic->itemText(1), QStringLiteral("[Create A Task]"));
        QVERIFY(m_text->toPlainText().startsWith(QStringLiteral("[The Main Screen has several components.")));
        clickWithText(QStringLiteral("[cREATE a tASK]"));
        QVERIFY(shown(1).startsWith(QStringLiteral("[To create a new task,")));
        QCOMPARE(m_text->toPlainText(), shown(1));
        // Once the titles are translated, the untranslated title no longer matches any key.
        QCOMPARE(HelpTextFor(QStringLiteral("Create A Task")), QString());
    }

    void typingChoosesNothing()
    {
        open();
        m_topic->lineEdit()->selectAll();
        QTest::keyClicks(m_topic->lineEdit(), "Create A Task");
        QTest::keyClick(m_topic->lineEdit(), Qt::Key_Return);
        QCOMPARE(m_topic->currentText(), QStringLiteral("Create A Task"));
        QCOMPARE(m_text->toPlainText(), shown(0));
        QCOMPARE(m_topic->count(), int(HelpTopics().size()));
        QCOMPARE(m_topic->currentIndex(), 0);
    }

    void textAreaFollowsTheWindowSize()
    {
        open();
        m_form->resize(600, 500);
        QTRY_COMPARE(m_form->size(), QSize(600, 500));
        const auto expected = [this] {
            const QRect outer = m_form->frameGeometry();
            // Expected size: the window's outer width minus 150 twips, and its outer height minus
            // the 720-twip top offset and another 575 twips, converted back to pixels.
            return QSize(platform::twipsToPixels(platform::pixelsToTwips(outer.width()) - 150),
                         platform::twipsToPixels(platform::pixelsToTwips(outer.height()) - 720 - 575));
        };
        QCOMPARE(m_text->size(), expected());
        QVERIFY(m_text->height() > 300);

        // Too low for the text area: its height stays, its width still follows.
        const QSize before = m_text->size();
        // At 30 pixels high the height formula goes below zero, so the old height is kept while
        // the width is still updated.
        m_form->resize(450, 30);
        QTRY_COMPARE(m_form->size(), QSize(450, 30));
        QCOMPARE(m_text->height(), before.height());
        QCOMPARE(m_text->width(), expected().width());

        // Too narrow as well: nothing changes.
        const QSize low = m_text->size();
        // At 4 pixels wide the width is also below its margin, so neither dimension changes.
        m_form->resize(4, 30);
        QTRY_COMPARE(m_form->width(), 4);
        QCOMPARE(m_text->size(), low);
    }

    // Escape closes the window; its texts are in the desktop's font, and a larger one keeps every control whole.
    void escapeClosesAndTheDesktopFontIsUsed()
    {
        // Saved so that the application font can be restored before the case ends; later cases
        // assume the default font.
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSizeF(16);
        QApplication::setFont(large);
        open();
        QCOMPARE(m_text->font().pointSizeF(), 16.0);
        for (QWidget* control :
             {static_cast<QWidget*>(m_topic), m_form->findChild<QWidget*>(QStringLiteral("Label1"))}) {
            QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(control->objectName()));
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        }
        // With the larger font the text area must still begin at or below the combo box's bottom
        // edge.
        QVERIFY(m_text->y() >= m_topic->geometry().bottom());
        QApplication::setFont(before);

        // A QPointer becomes null when the window is destroyed, which shows that Escape unloads
        // the window and does not only hide it.
        QPointer<QWidget> window = m_form;
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QTest::keyClick(m_text, Qt::Key_Escape);
        QTRY_VERIFY(window.isNull());
        // Cleared because the window it pointed to has been deleted.
        m_form = nullptr;
    }

    void showingAgainOnlyBringsItForward()
    {
        open();
        pickFromList(4);
        QWidget* first = m_form;
        // Minimized, so the next ShowHelp must restore and raise this same instance with topic 4
        // still chosen.
        m_form->showMinimized();

        ShowHelp();
        QCOMPARE(loadedHelp(), first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isMinimized());
        QCOMPARE(m_topic->currentIndex(), 4);
        QCOMPARE(m_topic->count(), int(HelpTopics().size()));
        QCOMPARE(m_text->toPlainText(), shown(4));
        int helpWindows = 0;
        // Counts loaded forms by object name, so a second help window would show up here.
        for (QWidget* form : platform::FormRegistry::instance().loadedForms())
            helpWindows += form->objectName() == QLatin1String("frmHelp");
        QCOMPARE(helpWindows, 1);

        // Closing unloads it; the next "Show Help" starts afresh on the first topic.
        QPointer<QWidget> closed = first;
        first->close();
        QTRY_VERIFY(closed.isNull());
        // Checked under an upper-case name, which the registry matches ignoring case.
        QVERIFY(!platform::FormRegistry::instance().isLoaded("FRMHELP"));
        open();
        QCOMPARE(m_topic->currentIndex(), 0);
        QCOMPARE(m_text->toPlainText(), shown(0));
    }
};

QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
