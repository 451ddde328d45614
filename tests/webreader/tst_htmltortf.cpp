/*
 * Pins the fast converter in webreader/core to exact RTF output, and checks it row by row against
 * reference::HTMLToRTF. Table rows give worked results, edge cases, each tag-table entry,
 * attribute handling and "&nbsp;" removal, and both converters must produce every expected string.
 * Failing inputs must make the fast converter throw ConversionError and the reference return no
 * value. Further tests cover ParseColor, NextToken and SplitFirst directly, sizes past 16-bit
 * limits, and random short and long pages compared with the reference.
 */
#include "tests/webreader/referenceconverter.h"
#include "webreader/core/conversionerror.h"
#include "webreader/core/htmltortf.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace webreader;
using namespace Qt::StringLiterals;

namespace {

// Builds the same wrapper convert writes: the colour table after an empty first entry, then a
// space and the body.
QString rtf(const QString& body, const QString& colours = {})
{
    return u"{\\rtf {\\colortbl;"_s + colours + u"} "_s + body + u'}';
}

} // namespace

// The converter, character for character: its worked results, tags, attributes, colours and failures.
class TestHtmlToRtf : public QObject {
    Q_OBJECT

private slots:
    void converts_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");

        // Worked results.
        QTest::newRow("empty") << "" << rtf("");
        QTest::newRow("plain text") << "Hello" << rtf("Hello");
        // "\b0 " followed by " there" gives the double space.
        QTest::newRow("bold then text") << "<b>Hi</b> there" << rtf("\\b Hi\\b0  there");
        // The closing tag is the last token, so the loop ends before converting it.
        QTest::newRow("closing tag ends input") << "<B>Hi</B>" << rtf("\\b Hi");
        // The second "#ff0000" gives the same entry as "#FF0000", so it reuses \cf1. "/font" has
        // no trailing space, which glues "\f0" to the comma.
        QTest::newRow("font colour and size")
            << "<font color=#FF0000 size=24>Red</font>, <font color=#ff0000>again</font>."
            << rtf("\\cf1 \\fs24 Red\\fs20 \\cf0 \\f0, \\cf1 again\\fs20 \\cf0 \\f0.", "\\red255\\green0\\blue0;");
        QTest::newRow("centred paragraph") << "<p align=center>Title</p>Body" << rtf("\\par\\qc Title\\par \\ql Body");
        QTest::newRow("nbsp removed") << "a&nbsp;b" << rtf("ab");
        // The tag "br /" contains a space, so it takes the attribute path under the name "br",
        // which writes nothing.
        QTest::newRow("br with slash ignored") << "<br />x" << rtf("x");

        // Edge cases.
        QTest::newRow("case and spaces in tag") << "< B >x" << rtf("\\b x");
        QTest::newRow("par per attribute") << "<p class=x align=right>x" << rtf("\\par\\par\\qr x");
        QTest::newRow("par glued to text") << "<p class=x>Hi" << rtf("\\parHi");
        QTest::newRow("closing font") << "</font> world" << rtf("\\fs20 \\cf0 \\f0 world");
        QTest::newRow("two colours") << "<font color=#00FF00><font color=#0000ff>x"
                                     << rtf("\\cf1 \\cf2 x", "\\red0\\green255\\blue0;\\red0\\green0\\blue255;");
        QTest::newRow("spaces around =") << "<font size = 30>x" << rtf("\\fs30 x");
        QTest::newRow("relative size ignored") << "<font size=+2>x" << rtf("x");
        QTest::newRow("quoted colour is the same entry")
            << "<font color=\"#FF0000\">a<font color=#ff0000>b" << rtf("\\cf1 a\\cf1 b", "\\red255\\green0\\blue0;");
        QTest::newRow("escaped specials") << "a{b}\\c" << rtf("a\\{b\\}\\\\c");
        QTest::newRow("NBSP kept") << "&NBSP;" << rtf("&NBSP;");
        // Outside a tag, '>' is ordinary text; only '<' starts a token.
        QTest::newRow("greater-than is text") << "x > y" << rtf("x > y");

        // Every row of the tag table, each followed by text so it is converted.
        const QList<std::pair<QString, QString>> table = {
            {"br", "\\par "},
            {"p", "\\par "},
            {"b", "\\b "},
            {"strong", "\\b "},
            {"i", "\\i "},
            {"em", "\\i "},
            {"u", "\\ul "},
            {"strike", "\\strike "},
            {"sub", "\\sub "},
            {"super", "\\super "},
            {"/b", "\\b0 "},
            {"/strong", "\\b0 "},
            {"/i", "\\i0 "},
            {"/em", "\\i0 "},
            {"/u", "\\ul0 "},
            {"/strike", "\\strike0 "},
            {"/sub", "\\nosupersub "},
            {"/super", "\\nosupersub "},
            {"/p", "\\par \\ql "},
            {"/font", "\\fs20 \\cf0 \\f0"},
        };
        // Tags go in upper case to show that the lookup lower-cases them.
        for (const auto& [tag, out] : table)
            QTest::newRow(qPrintable(u"tag "_s + tag)) << u'<' + tag.toUpper() + u">x"_s << rtf(out + u'x');

        // Tags that add nothing, and text that shows anyway.
        QTest::newRow("sup, br/, center, bare font") << "<sup>a<br/>b<center>c<font>d" << rtf("abcd");
        QTest::newRow("empty tags") << "a<>b< >c" << rtf("abc");
        QTest::newRow("tag with attributes is not the tag") << "<b class=x>y" << rtf("y");
        QTest::newRow("title text shows") << "<html><title>T</title><body>B" << rtf("TB");
        QTest::newRow("other entities stay") << "&amp;&lt;" << rtf("&amp;&lt;");
        QTest::newRow("line breaks copied") << "a\r\nb\tc" << rtf("a\r\nb\tc");
        QTest::newRow("unicode copied") << QString::fromUtf8("Grüße € 日本") << rtf(QString::fromUtf8("Grüße € 日本"));

        // Attributes.
        QTest::newRow("upper-case attributes") << "<P ALIGN=CENTER>x" << rtf("\\par\\qc x");
        QTest::newRow("left and other align") << "<p align=left>a<p align=justify>b" << rtf("\\par\\ql a\\parb");
        // "a  b" splits into "a", "" and "b", so three \par codes come before the text.
        QTest::newRow("double space is an empty attribute") << "<p a  b>x" << rtf("\\par\\par\\parx");
        QTest::newRow("space before first attribute") << "<p  align=right>x" << rtf("\\par\\qr x");
        QTest::newRow("quoted size") << "<font size=\"24\">x" << rtf("\\fs24 x");
        QTest::newRow("size as written") << "<font size=024>x" << rtf("\\fs024 x");
        QTest::newRow("size not digits") << "<font size=2x size=>x" << rtf("x");
        // Names go through hexValue like hex. For "red", "re" gives 0 and "d" gives 13. For
        // "blue", "bl" gives 11 and "ue" gives 0.
        QTest::newRow("colour names read as hex")
            << "<font color=red>a<font color=blue>b"
            << rtf("\\cf1 a\\cf2 b", "\\red0\\green13\\blue0;\\red11\\green0\\blue0;");
        // An empty value still yields an all-zero entry, and it takes a table slot.
        QTest::newRow("empty colour") << "<font color=>x" << rtf("\\cf1 x", "\\red0\\green0\\blue0;");
        QTest::newRow("quoted with spaces around =")
            << "<font color = \"#00ff00\" >x" << rtf("\\cf1 x", "\\red0\\green255\\blue0;");
        QTest::newRow("empty quotes") << "<font color=\"\">x" << rtf("\\cf1 x", "\\red0\\green0\\blue0;");
        QTest::newRow("same colour twice in one tag")
            << "<font color=#FF0000 color=#FF0000>x" << rtf("\\cf1 \\cf1 x", "\\red255\\green0\\blue0;");
        QTest::newRow("other font attributes") << "<font face=arial>x" << rtf("x");
        // With a tab, the tag has no space, so it is neither an attribute tag nor a table entry.
        QTest::newRow("tab is not a space") << "<font\tsize=30>x" << rtf("x");

        // "&nbsp;" removal: across tags that add nothing, once, left to right.
        QTest::newRow("nbsp across an ignored tag") << "&nb<span>sp;x" << rtf("x");
        // After one occurrence is removed, the "&" and "nbsp;" that now sit together are not
        // searched again.
        QTest::newRow("nbsp removal does not rescan") << "&&nbsp;nbsp;" << rtf("&nbsp;");
        QTest::newRow("nbsp twice") << "&nbsp;&nbsp;x&nbsp;" << rtf("x");
        QTest::newRow("nbsp broken by a tag that writes") << "&nb<b>sp;" << rtf("&nb\\b sp;");
    }

    void converts()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        // The reference's failure shows as "(failed)", so a throwing row reports a readable
        // mismatch.
        QCOMPARE(HTMLToRTF(html), expected);
        QCOMPARE(reference::HTMLToRTF(html).value_or("(failed)"), expected);
    }

    void rejects_data()
    {
        QTest::addColumn<QString>("html");
        // Each row has a '<' with no later '>', or a lone quote as a value, and both lead to a
        // negative length.
        QTest::newRow("lone less-than") << "a < b";
        QTest::newRow("tag never closed") << "<b>x</b";
        QTest::newRow("less-than after the last greater-than") << "x > y <";
        QTest::newRow("lone quote value") << "<font color=\">x";
        QTest::newRow("lone quote after spaced =") << "<font size = \" >x";
        QTest::newRow("lone quote in an ignored tag") << "<a href=\">x";
    }

    void rejects()
    {
        QFETCH(QString, html);
        QVERIFY_THROWS_EXCEPTION(ConversionError, HTMLToRTF(html));
        QVERIFY(!reference::HTMLToRTF(html).has_value());
    }

    void parseColor_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("#FF8000") << "#FF8000" << 255 << 128 << 0;
        QTest::newRow("ff8000") << "ff8000" << 255 << 128 << 0;
        // Short input leaves the slices "FF", "F" and "": 255, 15 and 0.
        QTest::newRow("#FFF") << "#FFF" << 255 << 15 << 0;
        QTest::newRow("red") << "red" << 0 << 13 << 0;
        QTest::newRow("blue") << "blue" << 11 << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
        // The slices "1g", "2h" and "3i" each stop at their second character.
        QTest::newRow("digit then junk") << "#1g2h3i" << 1 << 2 << 3;
        // Only the first six characters are read: "0a", "0b" and "0c".
        QTest::newRow("longer than six") << "#0a0b0c0d" << 10 << 11 << 12;
    }

    void parseColor()
    {
        QFETCH(QString, value);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const RTFColor colour = ParseColor(value);
        QCOMPARE(colour.Red, red);
        QCOMPARE(colour.Green, green);
        QCOMPARE(colour.Blue, blue);
        QCOMPARE(colour.TableEntry, QStringLiteral("\\red%1\\green%2\\blue%3").arg(red).arg(green).arg(blue));
    }

    void nextTokenAndSplitFirst()
    {
        // Unlike the reference's tag, the tag view keeps its case ("Font") but is trimmed.
        QStringView remaining = u"abc<  Font size=2 >x>y";
        QStringView tag;
        QCOMPARE(NextToken(remaining, tag).toString(), QStringLiteral("abc"));
        QVERIFY(tag.isEmpty());
        QCOMPARE(NextToken(remaining, tag).toString(), QStringLiteral(""));
        QCOMPARE(tag.toString(), QStringLiteral("Font size=2"));
        QCOMPARE(NextToken(remaining, tag).toString(), QStringLiteral("x>y"));
        QVERIFY(tag.isEmpty() && remaining.isEmpty());
        remaining = u"<b";
        QVERIFY_THROWS_EXCEPTION(ConversionError, NextToken(remaining, tag));

        // The first split leaves " 30". With no "=" left, the second split returns it whole and
        // empties the source.
        QStringView source = u"size = 30";
        QCOMPARE(SplitFirst(source, u"=").toString(), QStringLiteral("size "));
        QCOMPARE(source.toString(), QStringLiteral(" 30"));
        QCOMPARE(SplitFirst(source, u"=").toString(), QStringLiteral(" 30"));
        QVERIFY(source.isEmpty());
    }

    // Positions and colour counts past 16 bits convert like any others.
    void noSixteenBitLimits()
    {
        // 40000 is above 32767, so a position in this run does not fit a signed 16-bit value.
        const QString longRun(40000, u'a');
        QCOMPARE(HTMLToRTF(longRun + u"<b>x"_s), rtf(longRun + u"\\b x"_s));
        const QString longTag = u"<p "_s + QString(40000, u' ') + u"align=center>x"_s;
        QCOMPARE(HTMLToRTF(longTag), rtf("\\par\\qc x"));

        QString html;
        // Each i becomes its own six-digit hex colour, so all 33000 are distinct entries and the
        // last is \cf33000.
        for (int i = 0; i < 33000; ++i)
            html += QStringLiteral("<font color=#%1>").arg(i, 6, 16, QLatin1Char('0'));
        html += u'x';
        const QString out = HTMLToRTF(html);
        QVERIFY(out.contains(u"\\cf32768 \\cf32769 "));
        QVERIFY(out.endsWith(u"\\cf33000 x}"));
        QCOMPARE(out.count(u"\\red"), qsizetype(33000));
    }

    // Random pages made of the characters and words the converter reacts to, compared with the plain version.
    void agreesWithReferenceOnRandomPages()
    {
        const QStringList parts = {"<",     ">",      " ",      "=",  "\"",     "#",      "&nbsp;", "&nb",   "sp;",
                                   ";",     "\\",     "{",      "}",  "b",      "p",      "font",   "color", "size",
                                   "align", "center", "right",  "/",  "ff",     "0",      "24",     "x",     "\r\n",
                                   "B",     "FONT",   "COLOR=", "br", "strike", "\u212A", "\u00e9"};
        // A fixed seed makes a failing page repeat. A ConversionError leaves fast empty, which
        // must match the reference's empty result.
        QRandomGenerator random(20040105);
        for (int round = 0; round < 4000; ++round) {
            QString html;
            const int n = random.bounded(1, 24);
            for (int i = 0; i < n; ++i)
                html += parts[random.bounded(int(parts.size()))];
            std::optional<QString> fast;
            try {
                fast = HTMLToRTF(html);
            } catch (const ConversionError&) {
            }
            if (fast != reference::HTMLToRTF(html))
                QFAIL(qPrintable(u"differs on: "_s + html));
        }
    }

    // Long pages: text runs crossing the converter's internal chunks, "&nbsp;" and escapes everywhere, and
    // hundreds of colours, so the colour table outgrows the room first kept for it in front of the body.
    void agreesWithReferenceOnLongPages()
    {
        const QStringList parts = {
            "plain words here ", "&nbsp;",         "&nb",     "sp;",  "{",     "}", "\\", ";", "<b>", "</b>",
            "<p align=right>",   "<font size=12>", "</font>", "\r\n", "\u00e9"};
        QRandomGenerator random(19991231);
        for (int round = 0; round < 4; ++round) {
            QString html;
            // About one part in eight is a random colour, so rounds reach hundreds of colours. Odd
            // rounds sometimes add a 20000-character run.
            while (html.size() < 60000) {
                if (random.bounded(8) == 0)
                    html += QStringLiteral("<font color=#%1>").arg(random.bounded(1 << 24), 6, 16, QLatin1Char('0'));
                else
                    html += parts[random.bounded(int(parts.size()))];
                if (round % 2 == 1 && random.bounded(400) == 0)
                    html += QString(20000, u'a'); // one run longer than a chunk
            }
            if (HTMLToRTF(html) != reference::HTMLToRTF(html))
                QFAIL(qPrintable(u"differs on round "_s + QString::number(round)));
        }
    }
};

QTEST_GUILESS_MAIN(TestHtmlToRtf)
#include "tst_htmltortf.moc"
