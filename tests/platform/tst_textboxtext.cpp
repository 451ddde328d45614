#include "platform/gui/textboxtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace platform;

namespace {

// About 64 KiB of everyday text: words, tabs, both line ends and a few characters beyond the basic plane.
QString mixed64k()
{
    QString text;
    for (int i = 0; text.size() < 32768; ++i)
        text += QStringLiteral("line %1\twith\u00A0words \U0001F600 ").arg(i) + (i % 3 ? "\r\n" : "\n");
    return text;
}

// A word of n characters with no break anywhere.
QString word(int n)
{
    QString text(n, u'x');
    for (int i = 0; i < n; i += 7)
        text[i] = QChar(u'a' + i % 26);
    return text;
}

QString longestBlockOf(const QPlainTextEdit& box)
{
    QString longest;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        if (b.length() > longest.size())
            longest = b.text();
    }
    return longest;
}

} // namespace

// Text boxes give back exactly the text they were given, and what the user typed into it.
class TestTextBoxText : public QObject {
    Q_OBJECT

private slots:
    void untouchedTextComesBackWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString("");
        QTest::newRow("no-break space") << QString("10\u00A0km");
        QTest::newRow("line separator") << QString("first\u2028second");
        QTest::newRow("paragraph separator") << QString("first\u2029second");
        QTest::newRow("tabs") << QString("\tindented\tand\t");
        QTest::newRow("CR LF") << QString("one\r\ntwo\r\n");
        QTest::newRow("CR alone") << QString("one\rtwo");
        QTest::newRow("mixed line ends") << QString("a\r\nb\nc\rd\u2029e");
        QTest::newRow("blank lines at both ends") << QString("\n\nmiddle\n\n");
        QTest::newRow("emoji") << QString("\U0001F44D\U0001F3FD done \U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("right to left") << QString("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 mixed");
        QTest::newRow("64 KiB") << mixed64k();
        QTest::newRow("1 MB without a break") << word(512 * 1024);
        QTest::newRow("long prose") << QString("word ").repeated(20000);
        QTest::newRow("combining marks around a piece end") << QString("e\u0301").repeated(3000);
        QTest::newRow("emoji around a piece end") << QString("\U0001F600").repeated(3000);
    }

    void untouchedTextComesBackWhole()
    {
        QFETCH(QString, text);
        QPlainTextEdit box;
        setTextBoxText(&box, text);
        QCOMPARE(textBoxText(&box), text);

        QLineEdit line;
        allowAnyLength(&line);
        line.setText(text);
        QCOMPARE(line.text(), text);
    }

    // Changes go where the user made them; everything else keeps its own characters.
    void editsKeepTheRest_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");  // the text to select, first occurrence
        QTest::addColumn<QString>("typed"); // what replaces it ("\n" is the Return key)
        QTest::addColumn<QString>("expected");
        QTest::newRow("added at the end")
            << QString("a\u00A0b\r\nc") << QString("c") << QString("c!") << QString("a\u00A0b\r\nc!");
        QTest::newRow("new line in a CR LF text")
            << QString("one\r\ntwo") << QString("two") << QString("two\nthree") << QString("one\r\ntwo\r\nthree");
        QTest::newRow("new line in an LF text")
            << QString("one\ntwo\u2028x") << QString("one") << QString("zero\none") << QString("zero\none\ntwo\u2028x");
        QTest::newRow("typed no-break space and separators")
            << QString("a b") << QString(" ") << QString("\u00A0\u2028") << QString("a\u00A0\u2028b");
        QTest::newRow("a line end removed")
            << QString("a\r\nb\r\nc") << QString("b") << QString("B") << QString("a\r\nB\r\nc");
        QTest::newRow("inside a long word") << (word(600000).replace(300100, 4, "MARK")) << QString("MARK")
                                            << QString("here") << (word(600000).replace(300100, 4, "here"));
        QTest::newRow("emoji replaced") << QString("x\U0001F600y") << QString("\U0001F600") << QString("\U0001F601")
                                        << QString("x\U0001F601y");
    }

    void editsKeepTheRest()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QPlainTextEdit box;
        setTextBoxText(&box, text);
        QTextCursor at = box.document()->find(find);
        QVERIFY(!at.isNull());
        at.insertText(typed);
        QCOMPARE(textBoxText(&box), expected);
    }

    // Joining two pieces of a long line (deleting the break between them) changes no character of the text.
    void piecesJoinWithoutAChange()
    {
        const QString text = word(10000);
        QPlainTextEdit box;
        setTextBoxText(&box, text);
        QVERIFY(box.document()->blockCount() > 1);
        QTextCursor at(box.document()->begin().next());
        at.deletePreviousChar();
        QCOMPARE(textBoxText(&box), text);
    }

    // A megabyte without a break is shown as lines Qt can lay out one at a time.
    void longLinesAreShownInPieces()
    {
        QPlainTextEdit box;
        setTextBoxText(&box, word(1024 * 1024));
        QVERIFY2(longestBlockOf(box).size() <= 4000, qPrintable(QString::number(longestBlockOf(box).size())));
        setTextBoxText(&box, "short\nlines");
        QCOMPARE(box.document()->blockCount(), 2);
    }

    void textTypedIntoAFreshBox()
    {
        QPlainTextEdit box;
        QTest::keyClicks(&box, "a\u00A0b");
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier); // a line separator
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, "c");
        QCOMPARE(textBoxText(&box), QString("a\u00A0b\u2028\nc"));
    }
};

QTEST_MAIN(TestTextBoxText)
#include "tst_textboxtext.moc"
