#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/icalerror.h"

#include <QBuffer>

#include <QtTest>

using namespace ical;

namespace {

const QDate Today(2004, 1, 5);

QByteArray fixture(const QString& name)
{
    // QFINDTESTDATA looks the fixture up near the test's source or binary; a missing fixture
    // aborts the run.
    QFile file(QFINDTESTDATA("fixtures/" + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// Appends the line end after every line, the last one included; CRLF by default, and other endings
// where a row tests them.
QByteArray lines(const QList<QByteArray>& list, const QByteArray& end = "\r\n")
{
    QByteArray text;
    for (const QByteArray& line : list)
        text += line + end;
    return text;
}

struct Expected {
    QString title;
    QString description;
    QDate day;
    QString status;
    QString uid;
};

} // namespace

// Registers the list type so QTest can hold it in a data column.
Q_DECLARE_METATYPE(QList<Expected>)

// Reading calendar files: what other programs write, and broken files. Local time is America/New_York.
class TestCalendarReader : public QObject {
    Q_OBJECT

private slots:
    void readsWhatOtherProgramsWrite_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<Expected>>("expected");
        QTest::addColumn<int>("skipped");

        QTest::newRow("Thunderbird: VTIMEZONE, VALARM, RRULE, X-, folded lines")
            << fixture("thunderbird.ics")
            << QList<Expected>{{"Renew the passport before the trip to Lisbon, with photos and the old passport",
                                "Appointment at the town hall.\nBring the form.", QDate(2024, 3, 4), "SPECIAL",
                                "3c5e6f0a-8d3b-4b9e-9a1e-2f1d7c0b5a11"},
                               {"Water the plants", "", QDate(2024, 3, 1), "COMPLETE",
                                "5d1f2a3b-0c4d-4e5f-8a9b-0c1d2e3f4a5b"}}
            << 1;
        QTest::newRow("Nextcloud Tasks: categories, sub-task, journal")
            << fixture("nextcloud.ics")
            << QList<Expected>{{"Buy paint", "Two litres, white", QDate(2024, 2, 15), "INCOMPLETE", "nextcloud-4711"},
                               {"Sand the door", "", QDate(2024, 2, 14), "INCOMPLETE", "nextcloud-4712"}}
            << 1;
        QTest::newRow("Apple Reminders: LF line ends, zone without VTIMEZONE, non-ASCII")
            << fixture("apple.ics")
            << QList<Expected>{{"Call the dentist", "", QDate(2024, 1, 9), "INCOMPLETE",
                                "A1B2C3D4-E5F6-4789-ABCD-EF0123456789"},
                               {QString::fromUtf8("Überweisung für die Miete – Januar ✓"), "", Today, "INCOMPLETE",
                                "C3D4E5F6-A7B8-4901-CDEF-012345678901"}}
            << 0;
        // The byte-order mark comes before the first line, lines end in a bare CR, and the fold
        // splits the two bytes of é, so the bytes must be joined before UTF-8 decoding for the
        // title to come out right.
        QTest::newRow("CR line ends, byte-order mark, a fold inside a UTF-8 character")
            << "\xEF\xBB\xBF" + lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:Caf\xC3", " \xA9 au lait",
                                       "END:VTODO", "END:VCALENDAR"},
                                      "\r")
            << QList<Expected>{{QString::fromUtf8("Café au lait"), "", Today, "INCOMPLETE", ""}} << 0;
        // Names are matched whatever their case, unknown properties and the blank line are passed
        // over, and an empty DESCRIPTION gives an empty description.
        QTest::newRow("unknown and empty properties, blank lines, lower-case names")
            << lines({"BEGIN:VCALENDAR", "VERSION:2.0", "FOO-BAR:baz", "begin:vtodo", "summary:a", "DESCRIPTION:", "",
                      "NOT-A-KNOWN-PROPERTY;X-P=1:value", "X-EMPTY:", "end:vtodo", "END:VCALENDAR"})
            << QList<Expected>{{"a", "", Today, "INCOMPLETE", ""}} << 0;
        QTest::newRow("two calendars, a private component, VTIMEZONE after its VTODO")
            << lines({"BEGIN:VCALENDAR",
                      "BEGIN:VTODO",
                      "SUMMARY:late zone",
                      "DUE;TZID=Far East:20040110T020000",
                      "END:VTODO",
                      "BEGIN:VTIMEZONE",
                      "TZID:Far East",
                      "BEGIN:STANDARD",
                      "DTSTART:19700101T000000",
                      "TZOFFSETFROM:+0900",
                      "TZOFFSETTO:+0900",
                      "END:STANDARD",
                      "END:VTIMEZONE",
                      "BEGIN:X-PRIVATE",
                      "X-A:1",
                      "END:X-PRIVATE",
                      "END:VCALENDAR",
                      "BEGIN:VCALENDAR",
                      "BEGIN:VTODO",
                      "SUMMARY:second",
                      "END:VTODO",
                      "BEGIN:VEVENT",
                      "SUMMARY:e",
                      "END:VEVENT",
                      "END:VCALENDAR"})
            << QList<Expected>{{"late zone", "", QDate(2004, 1, 9), "INCOMPLETE", ""},
                               {"second", "", Today, "INCOMPLETE", ""}}
            << 2;
    }

    void readsWhatOtherProgramsWrite()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<Expected>, expected);
        QFETCH(int, skipped);
        const CalendarContents contents = readCalendar(file, Today);
        QCOMPARE(contents.todos.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QCOMPARE(contents.todos[i].task.title, expected[i].title);
            QCOMPARE(contents.todos[i].task.description, expected[i].description);
            QCOMPARE(contents.todos[i].task.date, expected[i].day);
            QCOMPARE(contents.todos[i].task.status, expected[i].status);
            QCOMPARE(contents.todos[i].uid, expected[i].uid);
        }
        QCOMPARE(contents.skipped, skipped);
    }

    void brokenFileNamesTheLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");

        // Empty input fails with no line number, since there is no line to name.
        QTest::newRow("empty") << QByteArray() << "the file holds no calendar (BEGIN:VCALENDAR)";
        // The first line has no colon; it is reported by number even with LF line ends.
        QTest::newRow("not a calendar") << QByteArray("Dear diary,\nno calendar here.\n")
                                        << "line 1: this is not an iCalendar line: Dear diary,";
        QTest::newRow("truncated") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:half"})
                                   << "the file ends before END:VTODO (BEGIN:VTODO is on line 2)";
        // Closing the VTODO is not enough: the message names the component still open and the line
        // of its BEGIN.
        QTest::newRow("truncated calendar") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "END:VTODO"})
                                            << "the file ends before END:VCALENDAR (BEGIN:VCALENDAR is on line 1)";
        QTest::newRow("line without a colon")
            << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:a", "garbage", "END:VTODO", "END:VCALENDAR"})
            << "line 4: this is not an iCalendar line: garbage";
        // A DUE value that is no date is reported with the whole raw line.
        QTest::newRow("value that is no date")
            << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "DUE:2024", "END:VTODO", "END:VCALENDAR"})
            << "line 3: this line cannot be read: DUE:2024";
        // A mismatched END names both the wrong END and the line of the BEGIN it should close.
        QTest::newRow("wrong END") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "END:VEVENT", "END:VCALENDAR"})
                                   << "line 3: END:VEVENT does not close BEGIN:VTODO from line 2";
        // An END with nothing open is reported on its own line.
        QTest::newRow("END before BEGIN") << lines({"END:VCALENDAR"}) << "line 1: END:VCALENDAR without a BEGIN";
        // Only VCALENDAR may open at top level.
        QTest::newRow("VTODO outside a calendar")
            << lines({"BEGIN:VTODO", "END:VTODO"}) << "line 1: a calendar begins with BEGIN:VCALENDAR, not BEGIN:VTODO";
        // Content after the last END:VCALENDAR is an error rather than ignored.
        QTest::newRow("text after the calendar") << lines({"BEGIN:VCALENDAR", "END:VCALENDAR", "SUMMARY:stray"})
                                                 << "line 3: text outside BEGIN:VCALENDAR and END:VCALENDAR: "
                                                    "SUMMARY:stray";
        // \xE9 on its own is not valid UTF-8, so the line is rejected with its number.
        QTest::newRow("Latin-1 text") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:Caf\xE9", "END:VTODO",
                                                "END:VCALENDAR"})
                                      << "line 3: the text is not UTF-8";
        // The explicit length 11 keeps the NUL and the b inside the QByteArray; a plain literal
        // would end at the NUL.
        QTest::newRow("NUL byte") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", QByteArray("SUMMARY:a\0b", 11),
                                            "END:VTODO", "END:VCALENDAR"})
                                  << "line 3: the line holds a NUL byte";
        QTest::newRow("folded line counts from its first line")
            << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:a", " b", "DUE:2004", " 01", "END:VTODO",
                      "END:VCALENDAR"})
            << "line 5: this line cannot be read: DUE:200401";
        // Calendar-level properties are checked too: a VERSION with a date value type fails.
        QTest::newRow("unreadable calendar property")
            << lines({"BEGIN:VCALENDAR", "VERSION;VALUE=DATE:2.0", "END:VCALENDAR"})
            << "line 2: this line cannot be read: VERSION;VALUE=DATE:2.0";
        // A year with a sign, minus here and plus in the next row, is refused with the property
        // name and value.
        QTest::newRow("a negative year") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:x",
                                                   "DUE;VALUE=DATE:-0010101", "END:VTODO", "END:VCALENDAR"})
                                         << "line 4: DUE -0010101 is not a day on the calendar";
        QTest::newRow("a year with a plus sign") << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:x",
                                                           "DTSTART;VALUE=DATE:+0010101", "END:VTODO", "END:VCALENDAR"})
                                                 << "line 4: DTSTART +0010101 is not a day on the calendar";
        QTest::newRow("components nested past the limit")
            << lines(QList<QByteArray>{"BEGIN:VCALENDAR", "BEGIN:VTODO"} + QList<QByteArray>(40, "BEGIN:X-DEEP"))
            << "line 17: components are nested more than 16 deep";
        // SUMMARY: plus MaxLineBytes bytes of value is longer than MaxLineBytes on its own.
        QTest::newRow("a value past the line limit")
            << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:" + QByteArray(MaxLineBytes, 'x'), "END:VTODO",
                      "END:VCALENDAR"})
            << "line 3: the line is longer than 4 MiB, the most a calendar line may hold";
        QTest::newRow("a value folded past the line limit")
            << lines(QList<QByteArray>{"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:x"} +
                     QList<QByteArray>(MaxLineBytes / (1 << 16) + 1, " " + QByteArray(1 << 16, 'y')))
            << "line 3: the line is longer than 4 MiB, the most a calendar line may hold";
        // With no line end, the whole input is one line; the length error comes and not the
        // NUL-byte one, so the length limit is met first.
        QTest::newRow("no line end at all")
            << QByteArray(MaxLineBytes + 10, '\0')
            << "line 1: the line is longer than 4 MiB, the most a calendar line may hold";
        QTest::newRow("a day that does not exist")
            << lines({"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:x", "DUE;VALUE=DATE:00000101", "END:VTODO",
                      "END:VCALENDAR"})
            << "line 2: in the VTODO that begins here, DUE 00000101 is not a day on the calendar";
    }

    // Any IcalError is caught and its description compared exactly; a row passes only by throwing.
    void brokenFileNamesTheLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            readCalendar(file, Today);
            // Reached only if readCalendar returns normally.
            QFAIL("a broken file was read");
        } catch (const IcalError& error) {
            QCOMPARE(error.description(), message);
        }
    }

    // Time-zone definitions come from the file: rules no real zone has are not expanded (they would take
    // minutes and gigabytes), and many zones read in linear time.
    void zoneDefinitions_data()
    {
        // Each row swaps in the RRULE of the STANDARD part; the DAYLIGHT part keeps the same real
        // yearly rule in every row.
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDate>("day");

        // 05:30 in a zone fourteen hours ahead of UTC is 10:30 the day before in New York; read as floating time,
        // the day as written.
        QTest::newRow("a real rule") << QByteArray("FREQ=YEARLY;BYMONTH=3;BYDAY=2SU") << QDate(9999, 12, 30);
        QTest::newRow("every hour of every day")
            << QByteArray("FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;BYMONTHDAY=1,2,3,4,5,6,7,8,9,10,11,12,13,"
                          "14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,"
                          "13,14,15,16,17,18,19,20,21,22,23")
            << QDate(9999, 12, 31);
        QTest::newRow("every minute") << QByteArray("FREQ=YEARLY;BYMONTH=1;BYMINUTE=0,10,20,30,40,50")
                                      << QDate(9999, 12, 31);
        // Even a plain monthly rule gives the written day, so it falls among the rules that are
        // not expanded.
        QTest::newRow("monthly") << QByteArray("FREQ=MONTHLY") << QDate(9999, 12, 31);
    }

    void zoneDefinitions()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDate, day);
        // Both parts have offset +14:00 and start in 1601, and the DUE is at 05:30 on the last day
        // of year 9999, so expanding the rule would span some 8400 years.
        const QByteArray file = lines({"BEGIN:VCALENDAR",
                                       "BEGIN:VTIMEZONE",
                                       "TZID:Bomb",
                                       "BEGIN:STANDARD",
                                       "DTSTART:16010101T000000",
                                       "RRULE:" + rule,
                                       "TZOFFSETFROM:+1400",
                                       "TZOFFSETTO:+1400",
                                       "END:STANDARD",
                                       "BEGIN:DAYLIGHT",
                                       "DTSTART:16010101T000000",
                                       "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU",
                                       "TZOFFSETFROM:+1400",
                                       "TZOFFSETTO:+1400",
                                       "END:DAYLIGHT",
                                       "END:VTIMEZONE",
                                       "BEGIN:VTODO",
                                       "SUMMARY:x",
                                       "DUE;TZID=Bomb:99991231T053000",
                                       "END:VTODO",
                                       "END:VCALENDAR"});
        QCOMPARE(readCalendar(file, Today).todos.value(0).task.date, day);
    }

    void manyZones()
    {
        QList<QByteArray> file{"BEGIN:VCALENDAR"};
        // Each of the 20000 zones is defined just before the VTODO that uses it, 12 lines per
        // pair, 240002 lines in all.
        constexpr int Zones = 20000;
        for (int i = 0; i < Zones; ++i) {
            const QByteArray zone = "Z" + QByteArray::number(i);
            file << "BEGIN:VTIMEZONE"
                 << "TZID:" + zone << "BEGIN:STANDARD"
                 << "DTSTART:19700101T000000"
                 << "TZOFFSETFROM:+0000"
                 << "TZOFFSETTO:+0000"
                 << "END:STANDARD"
                 << "END:VTIMEZONE"
                 << "BEGIN:VTODO"
                 << "SUMMARY:t"
                 << "DUE;TZID=" + zone + ":20240105T120000"
                 << "END:VTODO";
        }
        file << "END:VCALENDAR";
        const CalendarContents contents = readCalendar(lines(file), Today);
        QCOMPARE(contents.todos.size(), Zones);
        // 12:00 at +00:00 is 07:00 in New York, still the written day.
        QCOMPARE(contents.todos.last().task.date, QDate(2024, 1, 5));
    }

    void hugeLineAndManyTodos()
    {
        // Far beyond the 75 octets of a folded line, and far beyond libical's own line limit when it reads alone.
        const QByteArray longText(1 << 20, 'x');
        QList<QByteArray> file{"BEGIN:VCALENDAR", "BEGIN:VTODO", "SUMMARY:long", "DESCRIPTION:" + longText,
                               "END:VTODO"};
        for (int i = 0; i < 2000; ++i)
            file << "BEGIN:VTODO"
                 << "UID:" + QByteArray::number(i) << "SUMMARY:t" + QByteArray::number(i) << "END:VTODO";
        file << "END:VCALENDAR";
        const CalendarContents contents = readCalendar(lines(file), Today);
        QCOMPARE(contents.todos.size(), 2001);
        // The long description comes back at its full length.
        QCOMPARE(contents.todos[0].task.description.size(), longText.size());
        QCOMPARE(contents.todos[2000].task.title, "t1999");
        QCOMPARE(contents.todos[2000].uid, "1999");
        QCOMPARE(contents.todos[2000].line, 8002);
    }
};

// Runs with a core application only, since reading calendars needs no widgets.
QTEST_GUILESS_MAIN(TestCalendarReader)
#include "tst_calendarreader.moc"
