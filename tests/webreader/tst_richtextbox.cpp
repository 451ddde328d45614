/*
 * Checks that RTF written by HTMLToRTF, read by RtfReader and shown in a RichTextBox gives the
 * expected plain text, character formats and paragraph alignment, and that the box handles
 * selection and hand-written RTF. Each test function gets a fresh box from init and loses it in
 * cleanup, so no content or selection carries over between functions or data rows. The data-driven
 * functions pair an input with the text() expected back, in which paragraphs are joined by "\r\n".
 * Two helpers look inside the box's document: one reads the format of a single character, the
 * other rebuilds the text block by block for comparison with text().
 */
#include "webreader/core/htmltortf.h"
#include "webreader/core/rtfreader.h"
#include "webreader/richtextbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include <memory>

using namespace webreader;

// The rich text box reading what the converter writes: its plain text, its formatting and its paragraphs.
class TestRichTextBox : public QObject {
    Q_OBJECT

private:
    // Created in init and reset in cleanup, so each test and each data row starts from an empty
    // box.
    std::unique_ptr<RichTextBox> m_box;

    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(m_box->document());
        // QTextCursor::charFormat gives the format of the character before the cursor, so the
        // cursor goes one past the index asked for; formatAt(0) puts it at 1 and reads the first
        // character.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    QString documentText() const
    {
        QString text;
        // Joins the document's blocks with "\r\n" and puts no separator before the first block, so
        // two blocks "a" and "b" give "a\r\nb"; this rebuilds from the real block structure what
        // text() is expected to return.
        for (QTextBlock b = m_box->document()->begin(); b.isValid(); b = b.next())
            text += (b == m_box->document()->begin() ? QString() : QStringLiteral("\r\n")) + b.text();
        return text;
    }

private slots:
    void init() { m_box = std::make_unique<RichTextBox>(); }
    void cleanup() { m_box.reset(); }

    void plainTextOfConvertedPages_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        QTest::newRow("two lines") << "Line one<br>Line two"
                                   << "Line one\r\nLine two";
        // A trailing break is expected to leave no empty last paragraph, so the result is "Hello"
        // and not "Hello\r\n".
        QTest::newRow("br ends the input") << "Hello<br>"
                                           << "Hello";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("bold") << "<b>Hi</b> there"
                              << "Hi there";
        // The space after the closing font is consumed as the end of the control word, so only
        // "world" is left.
        QTest::newRow("space after closing font is its delimiter") << "</font> world"
                                                                   << "world";
        QTest::newRow("fonts") << "<font color=#FF0000 size=24>Red</font>, <font color=#ff0000>again</font>."
                               << "Red, again.";
        // The opening paragraph is expected to start a new block even at the very start, which
        // leaves an empty first line before "Title".
        QTest::newRow("paragraphs") << "<p align=center>Title</p>Body"
                                    << "\r\nTitle\r\nBody";
        QTest::newRow("escapes") << "a{b}\\c"
                                 << "a{b}\\c";
        QTest::newRow("leading space is text") << " Hello"
                                               << " Hello";
        // Raw CR and LF in the HTML add nothing, so "a\r\nb\nc" becomes "abc".
        QTest::newRow("raw line breaks are not text") << "a\r\nb\nc"
                                                      << "abc";
        // The entity is expected to give no character at all, so the two letters touch.
        QTest::newRow("nbsp") << "a&nbsp;b"
                              << "ab";
        QTest::newRow("greater-than") << "x > y"
                                      << "x > y";
        // "\parHi" is one (unknown) control word by RTF's rules, so the text glued to it does not show.
        QTest::newRow("text glued to par") << "<p class=x>Hi"
                                           << "";
        // With a space after the control word the text is read, and the paragraph break puts it on
        // a second line.
        QTest::newRow("par then space") << "<p class=x> Hi"
                                        << "\r\nHi";
        QTest::newRow("unicode and separators") << QString::fromUtf8("é€\u2029日") << QString::fromUtf8("é€\u2029日");
    }

    void plainTextOfConvertedPages()
    {
        QFETCH(QString, html);
        QFETCH(QString, plain);
        const QString rtf = HTMLToRTF(html);
        // The reader on its own and the box must agree on the same RTF.
        QCOMPARE(RtfReader::read(rtf).plainText(), plain);
        m_box->setTextRTF(rtf);
        QCOMPARE(m_box->text(), plain);
        // Each "\r\n" in text() must match one block boundary in the document, so "Line
        // one\r\nLine two" needs exactly 2 blocks and the empty text needs 1.
        QCOMPARE(m_box->document()->blockCount(), int(plain.count(u"\r\n")) + 1);
    }

    void showsCharacterFormatting()
    {
        // One letter per format, in order: indexes 0 to 5 are bold, italic, underline, strike,
        // subscript and superscript, 6 is the red sized font, 7 plain, 8 blue.
        m_box->setTextRTF(HTMLToRTF(u"<b>B</b><i>I</i><u>U</u><strike>S</strike><sub>d</sub><super>u</super>"
                                    u"<font color=#FF0000 size=24>R</font>n<font color=#0000ff>c"));
        QCOMPARE(m_box->text(), QStringLiteral("BIUSduRnc"));
        QCOMPARE(formatAt(0).fontWeight(), QFont::Bold);
        // Each check also reads the next character, so a format must end where its closing tag is
        // and not spill over.
        QCOMPARE(formatAt(1).fontWeight(), QFont::Normal);
        QVERIFY(formatAt(1).fontItalic() && !formatAt(2).fontItalic());
        QVERIFY(formatAt(2).fontUnderline() && !formatAt(3).fontUnderline());
        QVERIFY(formatAt(3).fontStrikeOut() && !formatAt(4).fontStrikeOut());
        QCOMPARE(formatAt(4).verticalAlignment(), QTextCharFormat::AlignSubScript);
        QCOMPARE(formatAt(5).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatAt(6).verticalAlignment(), QTextCharFormat::AlignNormal);
        QCOMPARE(formatAt(6).foreground().color(), QColor(255, 0, 0));
        // size=24 is expected to show as 12 points, and the "n" after </font> as 10 points.
        QCOMPARE(formatAt(6).fontPointSize(), 12.0);
        QCOMPARE(formatAt(7).fontPointSize(), 10.0);
        // After the font closes no foreground brush is set, so the box's own text colour applies.
        QCOMPARE(formatAt(7).foreground().style(), Qt::NoBrush);
        QCOMPARE(formatAt(8).foreground().color(), QColor(0, 0, 255));
        QVERIFY(!formatAt(5).hasProperty(QTextFormat::FontPointSize)); // before any size: the box's own font
    }

    void alignsParagraphs()
    {
        m_box->setTextRTF(HTMLToRTF(u"<p align=center>Title</p>Body<p align=right>R"));
        QCOMPARE(m_box->text(), QStringLiteral("\r\nTitle\r\nBody\r\nR"));
        QCOMPARE(documentText(), m_box->text());
        QList<Qt::Alignment> alignments;
        for (QTextBlock b = m_box->document()->begin(); b.isValid(); b = b.next())
            alignments << (b.blockFormat().alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter));
        // The first block is the empty one the leading paragraph creates, and Body goes back to
        // left after the centred paragraph ends.
        const QList<Qt::Alignment> expected = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight};
        QCOMPARE(alignments, expected);
    }

    // Hand-written RTF beyond what the converter writes: the reader keeps to RTF's rules and never fails.
    void readsOtherRtf_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("plain");
        // Of the two spaces after the colour table's group only one is skipped, so one leading
        // space stays in the text.
        QTest::newRow("only one space after the colour table is skipped") << "{\\rtf {\\colortbl;}  two}"
                                                                          << " two";
        QTest::newRow("font table skipped") << "{\\rtf1 {\\fonttbl{\\f0 Arial;}}{\\colortbl;}x}"
                                            << "x";
        QTest::newRow("starred group skipped, tab") << "{\\rtf {\\*\\generator Foo;}a\\tab b}"
                                                    << "a\tb";
        QTest::newRow("hex and nbsp escapes") << "{\\rtf a\\'e9b\\~c}" << QString::fromUtf8("aéb\u00a0c");
        // Text after the document's outer group closes is dropped.
        QTest::newRow("after the document's group") << "{\\rtf a}trailing"
                                                    << "a";
        // Groups left open at the end do not stop the reader, and their text still shows.
        QTest::newRow("unbalanced groups") << "{\\rtf {a}{{b}"
                                           << "ab";
        QTest::newRow("backslash at the end") << "{\\rtf a\\"
                                              << "a";
        // A backslash followed by a line break counts as a paragraph break.
        QTest::newRow("backslash before a line break is par") << "{\\rtf a\\\nb}"
                                                              << "a\r\nb";
        // A parameter too large to fit an int and a negative colour index are read without
        // failing, and the text after them still shows.
        QTest::newRow("huge parameter") << "{\\rtf \\fs99999999999999999999 \\cf-7 x}"
                                        << "x";
        // Input that is not RTF is shown as plain lines, and a lone "\n" is given back as "\r\n"
        // like the other breaks.
        QTest::newRow("not rtf: lines") << "plain\r\nsecond\nthird"
                                        << "plain\r\nsecond\r\nthird";
    }

    void readsOtherRtf()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, plain);
        m_box->setTextRTF(rtf);
        QCOMPARE(m_box->text(), plain);
    }

    void selectionAndEditing()
    {
        m_box->setTextRTF(HTMLToRTF(u"Hello world"));
        m_box->setSelStart(6);
        // Start 6 with length 5 covers "world" in "Hello world".
        m_box->setSelLength(5);
        QCOMPARE(m_box->textCursor().selectedText(), QStringLiteral("world"));
        m_box->setSelStart(3);
        // Setting only the start leaves a selection length of 0.
        QCOMPARE(m_box->selStart(), 3);
        QCOMPARE(m_box->selLength(), 0);
        m_box->setSelStart(100);
        // A start past the end is clamped to the text length, which is 11 for "Hello world".
        QCOMPARE(m_box->selStart(), 11);

        // Text the user types is part of the plain text, paragraphs still joined by "\r\n".
        QTextCursor cursor(m_box->document());
        // A block inserted at the end, as by typing, must show up in text() like one that came
        // from RTF.
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("again"));
        QCOMPARE(m_box->text(), QStringLiteral("Hello world\r\nagain"));
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
