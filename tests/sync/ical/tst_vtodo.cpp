/*
 * Tests the mapping between a task and a VTODO: readCalendar turning VTODOs into tasks,
 * Vtodo::create building one from a task, Vtodo::update rewriting a parsed VTODO in place and
 * returning whether anything besides DTSTAMP changed, and readRule and readStart for repeat rules.
 * Fixtures are built as text with calendar() and parsed with libical, and parseTodo detaches the
 * VTODO so the returned pointer owns it alone. Statuses map as COMPLETED to COMPLETE, NEEDS-ACTION
 * or no status with priority 1 to 4 to SPECIAL, and anything else to INCOMPLETE. Today is the
 * default day, and Now appears as 20040105T153000Z in stamps.
 */
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/vtodo.h"

#include <libical/ical.h>

#include <QtTest>

using namespace ical;

namespace {

const QDate Today(2004, 1, 5);
const QDateTime Now(QDate(2004, 1, 5), QTime(15, 30), Qt::UTC);

// A calendar around the given VTODO lines (and whatever comes before them, such as a VTIMEZONE).
QByteArray calendar(const QByteArray& todoLines, const QByteArray& before = {})
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + before + "BEGIN:VTODO\r\n" + todoLines +
           "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// A VTIMEZONE under a name the system does not know, at UTC+1 in winter and UTC+2 from the last
// Sunday of March to the last Sunday of October, so only the file defines "My Berlin".
const QByteArray Berlin = "BEGIN:VTIMEZONE\r\nTZID:My Berlin\r\n"
                          "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
                          "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
                          "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
                          "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";

// The VTODO is removed from the calendar before the calendar's pointer frees it, so the returned
// pointer is its only owner. The text must contain a VTODO.
ComponentPtr parseTodo(const QByteArray& text)
{
    ComponentPtr calendar(icalparser_parse_string(text.constData()));
    icalcomponent* vtodo = icalcomponent_get_first_component(calendar.get(), ICAL_VTODO_COMPONENT);
    icalcomponent_remove_component(calendar.get(), vtodo);
    return ComponentPtr(vtodo);
}

// Gives the value of the first property of that kind, or a null QString when there is none, so
// comparing with "" also checks that the property is absent.
QString valueOf(icalcomponent* vtodo, icalproperty_kind kind)
{
    icalproperty* found = icalcomponent_get_first_property(vtodo, kind);
    return found ? QString::fromUtf8(icalproperty_get_value_as_string(found)) : QString();
}

int count(icalcomponent* vtodo, icalproperty_kind kind)
{
    return icalcomponent_count_properties(vtodo, kind);
}

} // namespace

// The mapping between a task and a VTODO, both ways. Local time is America/New_York (set by CTest).
class TestVtodo : public QObject {
    Q_OBJECT

private slots:
    void readsTheTask_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("status");

        // Escaped comma and \n in DESCRIPTION come back as a plain comma and a newline.
        QTest::newRow("plain") << calendar("SUMMARY:Milk\r\nDESCRIPTION:Two\\, semi-skimmed\\nfrom the shop\r\n"
                                           "DUE;VALUE=DATE:20040110\r\n")
                               << "Milk"
                               << "Two, semi-skimmed\nfrom the shop" << QDate(2004, 1, 10) << "INCOMPLETE";
        // 03:00 UTC on the 10th is 22:00 on the 9th in New York.
        QTest::newRow("utc time is its local day") << calendar("SUMMARY:a\r\nDUE:20040110T030000Z\r\n") << "a"
                                                   << "" << QDate(2004, 1, 9) << "INCOMPLETE";
        // 08:00 in the file's Berlin zone is 07:00 UTC, which is 02:00 on the same day in New
        // York.
        QTest::newRow("zone from the file")
            << calendar("SUMMARY:a\r\nDUE;TZID=My Berlin:20040110T080000\r\n", Berlin) << "a"
            << "" << QDate(2004, 1, 10) << "INCOMPLETE";
        // 04:00 Berlin time is 03:00 UTC, which is 22:00 on the 9th in New York.
        QTest::newRow("zone from the file, across midnight")
            << calendar("SUMMARY:a\r\nDUE;TZID=My Berlin:20040110T040000\r\n", Berlin) << "a"
            << "" << QDate(2004, 1, 9) << "INCOMPLETE";
        // With no VTIMEZONE, the system's Tokyo zone (UTC+9) is used: 08:00 there is 23:00 UTC on
        // the 9th, or 18:00 on the 9th in New York.
        QTest::newRow("system zone without VTIMEZONE")
            << calendar("SUMMARY:a\r\nDUE;TZID=Asia/Tokyo:20040110T080000\r\n") << "a"
            << "" << QDate(2004, 1, 9) << "INCOMPLETE";
        // A zone found neither in the file nor on the system leaves the time as written, so 01:00
        // on the 10th stays on the 10th.
        QTest::newRow("unknown zone is floating")
            << calendar("SUMMARY:a\r\nDUE;TZID=Mars/Olympus_Mons:20040110T010000\r\n") << "a"
            << "" << QDate(2004, 1, 10) << "INCOMPLETE";
        // A path-like zone name is handled like an unknown zone, and the day is read as written.
        QTest::newRow("zone name that climbs out of the zone folder")
            << calendar("SUMMARY:a\r\nDUE;TZID=../../../../etc/passwd:20040110T010000\r\n") << "a"
            << "" << QDate(2004, 1, 10) << "INCOMPLETE";
        QTest::newRow("floating time") << calendar("SUMMARY:a\r\nDUE:20040110T235900\r\n") << "a"
                                       << "" << QDate(2004, 1, 10) << "INCOMPLETE";
        QTest::newRow("no DUE: DTSTART") << calendar("SUMMARY:a\r\nDTSTART;VALUE=DATE:20040201\r\n") << "a"
                                         << "" << QDate(2004, 2, 1) << "INCOMPLETE";
        QTest::newRow("DUE wins over DTSTART")
            << calendar("SUMMARY:a\r\nDTSTART;VALUE=DATE:20040201\r\nDUE;VALUE=DATE:20040203\r\n") << "a"
            << "" << QDate(2004, 2, 3) << "INCOMPLETE";
        QTest::newRow("neither: today") << calendar("SUMMARY:a\r\n") << "a"
                                        << "" << Today << "INCOMPLETE";
        QTest::newRow("last day of the calendar") << calendar("SUMMARY:a\r\nDUE;VALUE=DATE:99991231\r\n") << "a"
                                                  << "" << QDate(9999, 12, 31) << "INCOMPLETE";
        // Completion wins over a priority that would otherwise make the task SPECIAL.
        QTest::newRow("completed") << calendar("SUMMARY:a\r\nSTATUS:COMPLETED\r\nPRIORITY:1\r\n") << "a"
                                   << "" << Today << "COMPLETE";
        // Priorities 1 to 4 read as SPECIAL, while 0 (no priority in iCalendar) and 5 to 9 do not.
        for (int priority : {1, 4})
            QTest::addRow("priority %d", priority)
                << calendar("SUMMARY:a\r\nSTATUS:NEEDS-ACTION\r\nPRIORITY:" + QByteArray::number(priority) + "\r\n")
                << "a"
                << "" << Today << "SPECIAL";
        for (int priority : {0, 5, 9})
            QTest::addRow("priority %d", priority)
                << calendar("SUMMARY:a\r\nPRIORITY:" + QByteArray::number(priority) + "\r\n") << "a"
                << "" << Today << "INCOMPLETE";
        QTest::newRow("cancelled is not complete") << calendar("SUMMARY:a\r\nSTATUS:CANCELLED\r\n") << "a"
                                                   << "" << Today << "INCOMPLETE";
        // A missing or empty SUMMARY gives the placeholder title from Vtodo::untitled().
        QTest::newRow("no summary") << calendar("DESCRIPTION:b\r\n") << Vtodo::untitled() << "b" << Today
                                    << "INCOMPLETE";
        QTest::newRow("empty summary") << calendar("SUMMARY:\r\n") << Vtodo::untitled() << "" << Today << "INCOMPLETE";
    }

    void readsTheTask()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QDate, day);
        QFETCH(QString, status);
        // Today is passed as the day for a VTODO that has neither DUE nor DTSTART.
        const CalendarContents contents = readCalendar(file, Today);
        QCOMPARE(contents.todos.size(), 1);
        const store::Task& task = contents.todos[0].task;
        QCOMPARE(task.title, title);
        QCOMPARE(task.description, description);
        QCOMPARE(task.date, day);
        QCOMPARE(task.status, status);
    }

    void dayThatDoesNotExistIsAnError_data()
    {
        QTest::addColumn<QByteArray>("due");
        // Year 0, month 13 in a UTC time, and 30 February in a DTSTART each name a day that does
        // not exist.
        QTest::newRow("year 0") << QByteArray("DUE;VALUE=DATE:00000101");
        QTest::newRow("month 13") << QByteArray("DUE:20041301T100000Z");
        QTest::newRow("30 February") << QByteArray("DTSTART;VALUE=DATE:20040230");
    }

    void dayThatDoesNotExistIsAnError()
    {
        QFETCH(QByteArray, due);
        try {
            readCalendar(calendar("SUMMARY:a\r\n" + due + "\r\n"), Today);
            QFAIL("read a day that does not exist");
        } catch (const IcalError& error) {
            QVERIFY2(error.description().startsWith("line 4: in the VTODO that begins here, "),
                     qPrintable(error.description()));
            QVERIFY2(error.description().contains("is not a day on the calendar"), qPrintable(error.description()));
        }
    }

    void createdTodoCarriesEveryField_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("statusProperty");
        QTest::addColumn<int>("completed");
        QTest::addColumn<QString>("priority");
        // Columns are the task status, the STATUS written, how many COMPLETED properties appear,
        // and the PRIORITY written, where empty means none.
        QTest::newRow("incomplete") << "INCOMPLETE"
                                    << "NEEDS-ACTION" << 0 << "";
        QTest::newRow("special") << "SPECIAL"
                                 << "NEEDS-ACTION" << 0 << "1";
        QTest::newRow("complete") << "COMPLETE"
                                  << "COMPLETED" << 1 << "";
    }

    void createdTodoCarriesEveryField()
    {
        QFETCH(QString, status);
        QFETCH(QString, statusProperty);
        QFETCH(int, completed);
        QFETCH(QString, priority);
        const store::Task task{7, "Pay; rent, now", "Line one\nline two", QDate(2004, 1, 9), status};
        // No repeat rule is given; the UID and stamp time come from the caller.
        const ComponentPtr vtodo = Vtodo::create(task, std::nullopt, "uid-7@example", Now);
        QCOMPARE(valueOf(vtodo.get(), ICAL_UID_PROPERTY), "uid-7@example");
        QCOMPARE(valueOf(vtodo.get(), ICAL_DTSTAMP_PROPERTY), "20040105T153000Z");
        // The task's day is written as a DATE value, with no time of day.
        QCOMPARE(valueOf(vtodo.get(), ICAL_DUE_PROPERTY), "20040109");
        QCOMPARE(valueOf(vtodo.get(), ICAL_STATUS_PROPERTY), statusProperty);
        QCOMPARE(count(vtodo.get(), ICAL_COMPLETED_PROPERTY), completed);
        QCOMPARE(valueOf(vtodo.get(), ICAL_PRIORITY_PROPERTY), priority);
        const QByteArray text = icalcomponent_as_ical_string(vtodo.get());
        QVERIFY2(text.contains("DUE;VALUE=DATE:20040109\r\n"), text.constData());
        // SUMMARY escapes the semicolon and the comma.
        QVERIFY2(text.contains("SUMMARY:Pay\\; rent\\, now\r\n"), text.constData());

        // ... and reads back as the same task.
        const store::Task back = Vtodo::read(vtodo.get(), Today);
        QCOMPARE(back.title, task.title);
        QCOMPARE(back.description, task.description);
        QCOMPARE(back.date, task.date);
        QCOMPARE(back.status, task.status);
    }

    // Carriage returns and form feeds have no place in an iCalendar text value: they still come back exactly from
    // the text written, unless another program changed the value meanwhile.
    void exactTextThroughTheFile_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("changedElsewhere"); // a SUMMARY line that replaces ours, when not empty
        QTest::addColumn<QString>("titleBack");
        QTest::addColumn<QString>("descriptionBack");
        // A form feed in the title and CRs in the description cannot travel as plain text, so
        // these must come back exactly through the extra X- property.
        QTest::newRow("CR LF and form feed") << "Page\fbreak"
                                             << "Line one\r\nline two\r\n"
                                             << QByteArray() << "Page\fbreak"
                                             << "Line one\r\nline two\r\n";
        QTest::newRow("plain text adds nothing") << "Plain"
                                                 << "a\nb" << QByteArray() << "Plain"
                                                 << "a\nb";
        // When another program rewrites the SUMMARY, the new title is read instead of the one kept
        // in the X- property.
        QTest::newRow("title changed elsewhere") << "Page\fbreak"
                                                 << "" << QByteArray("SUMMARY:New title") << "New title"
                                                 << "";
    }

    void exactTextThroughTheFile()
    {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QByteArray, changedElsewhere);
        QFETCH(QString, titleBack);
        QFETCH(QString, descriptionBack);
        const ComponentPtr vtodo = Vtodo::create({1, title, description, Today, "INCOMPLETE"}, std::nullopt, "u", Now);
        QByteArray text = icalcomponent_as_ical_string(vtodo.get());
        if (!changedElsewhere.isEmpty()) {
            const qsizetype start = text.indexOf("SUMMARY:");
            // Replaces the SUMMARY line up to its CRLF with the changed line.
            text.replace(start, text.indexOf("\r\n", start) - start, changedElsewhere);
        }
        // The X-...-EXACT property is written only when the title has a form feed or the
        // description has a CR.
        QCOMPARE(text.contains("X-CHOREWELL-EXACT"), title.contains('\f') || description.contains('\r'));
        const CalendarContents contents =
            readCalendar(calendar(text.mid(text.indexOf("\r\n") + 2).replace("END:VTODO\r\n", "")), Today);
        // value(0) gives an empty task if nothing was read, so a missing VTODO fails the
        // comparison instead of crashing.
        QCOMPARE(contents.todos.value(0).task.title, titleBack);
        QCOMPARE(contents.todos.value(0).task.description, descriptionBack);
    }

    void updateKeepsWhatATaskDoesNotHold()
    {
        const ComponentPtr vtodo = parseTodo(calendar("UID:abc\r\nDTSTAMP:20030101T000000Z\r\nSUMMARY:Old\r\n"
                                                      "DUE;VALUE=DATE:20040105\r\nSEQUENCE:3\r\n"
                                                      "CATEGORIES:Home,Garden\r\nRRULE:FREQ=WEEKLY\r\n"
                                                      "X-MOZ-GENERATION:4\r\nPERCENT-COMPLETE:20\r\n"
                                                      "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Ring\r\n"
                                                      "TRIGGER:-PT15M\r\nEND:VALARM\r\n"));
        const store::Task task{1, "New", "Details", QDate(2004, 1, 7), "SPECIAL"};
        // The rule passed equals the existing RRULE, so the rule is kept as it is while the task's
        // own fields change.
        QVERIFY(Vtodo::update(vtodo.get(), task, store::RepeatRule{"FREQ=WEEKLY"}, Now));

        QCOMPARE(valueOf(vtodo.get(), ICAL_SUMMARY_PROPERTY), "New");
        QCOMPARE(valueOf(vtodo.get(), ICAL_DESCRIPTION_PROPERTY), "Details");
        QCOMPARE(valueOf(vtodo.get(), ICAL_DUE_PROPERTY), "20040107");
        // SPECIAL is written as PRIORITY 1 when the old VTODO had none.
        QCOMPARE(valueOf(vtodo.get(), ICAL_PRIORITY_PROPERTY), "1");
        // Because the update changes fields, SEQUENCE goes from 3 to 4 and LAST-MODIFIED and
        // DTSTAMP both take Now.
        QCOMPARE(valueOf(vtodo.get(), ICAL_SEQUENCE_PROPERTY), "4");
        QCOMPARE(valueOf(vtodo.get(), ICAL_LASTMODIFIED_PROPERTY), "20040105T153000Z");
        QCOMPARE(valueOf(vtodo.get(), ICAL_DTSTAMP_PROPERTY), "20040105T153000Z");
        QCOMPARE(valueOf(vtodo.get(), ICAL_UID_PROPERTY), "abc");
        // CATEGORIES keeps both of its values, and the other X- property, PERCENT-COMPLETE and the
        // VALARM all survive untouched.
        QCOMPARE(valueOf(vtodo.get(), ICAL_CATEGORIES_PROPERTY), "Home");
        QCOMPARE(count(vtodo.get(), ICAL_CATEGORIES_PROPERTY), 2);
        QCOMPARE(valueOf(vtodo.get(), ICAL_RRULE_PROPERTY), "FREQ=WEEKLY");
        QCOMPARE(valueOf(vtodo.get(), ICAL_PERCENTCOMPLETE_PROPERTY), "20");
        QCOMPARE(count(vtodo.get(), ICAL_X_PROPERTY), 1);
        QCOMPARE(icalcomponent_count_components(vtodo.get(), ICAL_VALARM_COMPONENT), 1);
        // Each of these appears exactly once afterwards, so update replaces properties rather than
        // adding copies.
        for (icalproperty_kind once : {ICAL_SUMMARY_PROPERTY, ICAL_DUE_PROPERTY, ICAL_SEQUENCE_PROPERTY,
                                       ICAL_DTSTAMP_PROPERTY, ICAL_PRIORITY_PROPERTY, ICAL_STATUS_PROPERTY})
            QCOMPARE(count(vtodo.get(), once), 1);
    }

    void updateWithTheSameTaskOnlyRestamps()
    {
        // A DATE-TIME due on the task's day stays as it is, with its time and zone.
        const ComponentPtr vtodo =
            parseTodo(calendar("UID:abc\r\nSUMMARY:Same\r\nDUE:20040107T170000Z\r\nSTATUS:IN-PROCESS\r\n"
                               "PRIORITY:7\r\nSEQUENCE:2\r\n"));
        const QByteArray before = icalcomponent_as_ical_string(vtodo.get());
        // 17:00 UTC on 7 January is 12:00 in New York on the task's day, so DUE stays as it is.
        // IN-PROCESS and PRIORITY 7 already read as INCOMPLETE, so update reports no change.
        QVERIFY(!Vtodo::update(vtodo.get(), {1, "Same", "", QDate(2004, 1, 7), "INCOMPLETE"}, std::nullopt, Now));
        QCOMPARE(valueOf(vtodo.get(), ICAL_SEQUENCE_PROPERTY), "2");
        QCOMPARE(count(vtodo.get(), ICAL_LASTMODIFIED_PROPERTY), 0);
        QCOMPARE(valueOf(vtodo.get(), ICAL_DUE_PROPERTY), "20040107T170000Z");
        QCOMPARE(valueOf(vtodo.get(), ICAL_STATUS_PROPERTY), "IN-PROCESS");
        QCOMPARE(valueOf(vtodo.get(), ICAL_PRIORITY_PROPERTY), "7");
        // Only DTSTAMP is renewed, which is why the text still differs from before.
        QCOMPARE(valueOf(vtodo.get(), ICAL_DTSTAMP_PROPERTY), "20040105T153000Z");
        QVERIFY(before != icalcomponent_as_ical_string(vtodo.get()));
    }

    void updateMovesBetweenStates_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("statusProperty");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<bool>("changes");
        // Columns give the VTODO's extra lines, the task's status, the expected STATUS, COMPLETED
        // and PRIORITY, and whether update reports a change.
        QTest::newRow("done") << QByteArray("STATUS:NEEDS-ACTION\r\n") << "COMPLETE"
                              << "COMPLETED"
                              << "20040105T153000Z"
                              << "" << true;
        // An existing COMPLETED time is kept rather than replaced with Now.
        QTest::newRow("done keeps its completion time")
            << QByteArray("STATUS:NEEDS-ACTION\r\nCOMPLETED:20031231T120000Z\r\n") << "COMPLETE"
            << "COMPLETED"
            << "20031231T120000Z"
            << "" << true;
        // Reopening removes COMPLETED.
        QTest::newRow("reopened") << QByteArray("STATUS:COMPLETED\r\nCOMPLETED:20031231T120000Z\r\n") << "INCOMPLETE"
                                  << "NEEDS-ACTION"
                                  << ""
                                  << "" << true;
        // A priority of 2 would still read as SPECIAL, so it is removed for an INCOMPLETE task.
        QTest::newRow("not special any more") << QByteArray("STATUS:NEEDS-ACTION\r\nPRIORITY:2\r\n") << "INCOMPLETE"
                                              << "NEEDS-ACTION"
                                              << ""
                                              << "" << true;
        // A priority of 3 already reads as SPECIAL, so nothing is written and update reports no
        // change.
        QTest::newRow("special keeps its own high priority")
            << QByteArray("STATUS:NEEDS-ACTION\r\nPRIORITY:3\r\n") << "SPECIAL"
            << "NEEDS-ACTION"
            << ""
            << "3" << false;
        // A priority of 9 would not read as SPECIAL, so it becomes 1.
        QTest::newRow("special from a low priority") << QByteArray("PRIORITY:9\r\n") << "SPECIAL"
                                                     << "NEEDS-ACTION"
                                                     << ""
                                                     << "1" << true;
    }

    void updateMovesBetweenStates()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, status);
        QFETCH(QString, statusProperty);
        QFETCH(QString, completed);
        QFETCH(QString, priority);
        QFETCH(bool, changes);
        const ComponentPtr vtodo = parseTodo(calendar("UID:abc\r\nSUMMARY:T\r\nDUE;VALUE=DATE:20040105\r\n" + lines));
        QCOMPARE(Vtodo::update(vtodo.get(), {1, "T", "", QDate(2004, 1, 5), status}, std::nullopt, Now), changes);
        QCOMPARE(valueOf(vtodo.get(), ICAL_STATUS_PROPERTY), statusProperty);
        QCOMPARE(valueOf(vtodo.get(), ICAL_COMPLETED_PROPERTY), completed);
        QCOMPARE(valueOf(vtodo.get(), ICAL_PRIORITY_PROPERTY), priority);
        // Reading the updated VTODO gives back the status it was updated with.
        QCOMPARE(Vtodo::read(vtodo.get(), Today).status, status);
    }
    void readsTheRule_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("rrule");
        QTest::addColumn<bool>("fromDone");
        QTest::newRow("none") << QByteArray() << "" << false;
        QTest::newRow("weekly") << QByteArray("RRULE:FREQ=WEEKLY;BYDAY=WE\r\n") << "FREQ=WEEKLY;BYDAY=WE" << false;
        QTest::newRow("from completion") << QByteArray(
                                                "RRULE:FREQ=DAILY;INTERVAL=3\r\nX-CHOREWELL-REPEAT-FROM:DONE\r\n")
                                         << "FREQ=DAILY;INTERVAL=3" << true;
        // The completion mark means nothing without an RRULE, and an RRULE with no FREQ counts as
        // no rule.
        QTest::newRow("mark without a rule") << QByteArray("X-CHOREWELL-REPEAT-FROM:DONE\r\n") << "" << false;
        QTest::newRow("unreadable") << QByteArray("RRULE:INTERVAL=2\r\n") << "" << false;
    }

    void readsTheRule()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, rrule);
        QFETCH(bool, fromDone);
        const ComponentPtr vtodo = parseTodo(calendar("UID:r\r\nSUMMARY:T\r\nDUE;VALUE=DATE:20040105\r\n" + lines));
        const std::optional<store::RepeatRule> rule = Vtodo::readRule(vtodo.get());
        // A rule is expected exactly when the row names an RRULE.
        QCOMPARE(rule.has_value(), !rrule.isEmpty());
        if (rule)
            QCOMPARE(*rule, (store::RepeatRule{rrule, fromDone}));
    }

    void createdRepeatingTodo_data()
    {
        QTest::addColumn<bool>("fromDone");
        QTest::newRow("from the due day") << false;
        QTest::newRow("from completion") << true;
    }

    void createdRepeatingTodo()
    {
        QFETCH(bool, fromDone);
        const store::RepeatRule rule{"FREQ=MONTHLY;BYDAY=-1FR", fromDone};
        const ComponentPtr vtodo =
            Vtodo::create({7, "Rent", "", QDate(2004, 1, 30), "INCOMPLETE"}, rule, "uid-7@example", Now);
        const QByteArray text = icalcomponent_as_ical_string(vtodo.get());
        QVERIFY2(text.contains("RRULE:FREQ=MONTHLY;BYDAY=-1FR\r\n"), text.constData());
        // A DTSTART on the task's day is added as a DATE, and the mark is written only when the
        // rule counts from completion.
        QVERIFY2(text.contains("DTSTART;VALUE=DATE:20040130\r\n"), text.constData());
        QCOMPARE(text.contains("X-CHOREWELL-REPEAT-FROM:DONE\r\n"), fromDone);
        // readRule gives back the same rule that create was given.
        QCOMPARE(Vtodo::readRule(vtodo.get()), std::optional(rule));
    }

    void updateWritesTheRuleOnlyWhenItDiffers_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("rrule"); // the task's; empty: none
        QTest::addColumn<bool>("fromDone");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("written"); // the RRULE afterwards, as libical reads it
        QTest::addColumn<int>("rules");       // RRULE properties afterwards
        QTest::addColumn<int>("marks");       // X-CHOREWELL-REPEAT-FROM afterwards
        // The same parts in another order count as the same rule, so the file is not rewritten.
        // The written column shows libical's own ordering.
        QTest::newRow("same rule, written differently")
            << QByteArray("RRULE:BYDAY=WE;FREQ=WEEKLY\r\n") << "FREQ=WEEKLY;BYDAY=WE" << false << false
            << "FREQ=WEEKLY;BYDAY=WE" << 1 << 0;
        QTest::newRow("rule set here") << QByteArray() << "FREQ=DAILY" << false << true << "FREQ=DAILY" << 1 << 0;
        QTest::newRow("rule taken away") << QByteArray("RRULE:FREQ=DAILY\r\n") << "" << false << true << "" << 0 << 0;
        QTest::newRow("now from completion")
            << QByteArray("RRULE:FREQ=DAILY\r\n") << "FREQ=DAILY" << true << true << "FREQ=DAILY" << 1 << 1;
        QTest::newRow("back to the due day") << QByteArray("RRULE:FREQ=DAILY\r\nX-CHOREWELL-REPEAT-FROM:DONE\r\n")
                                             << "FREQ=DAILY" << false << true << "FREQ=DAILY" << 1 << 0;
    }

    void updateWritesTheRuleOnlyWhenItDiffers()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, rrule);
        QFETCH(bool, fromDone);
        QFETCH(bool, changes);
        QFETCH(QString, written);
        QFETCH(int, rules);
        QFETCH(int, marks);
        const ComponentPtr vtodo =
            parseTodo(calendar("UID:r\r\nSUMMARY:T\r\nDUE;VALUE=DATE:20040105\r\nSEQUENCE:1\r\n" + lines));
        const std::optional<store::RepeatRule> rule =
            rrule.isEmpty() ? std::nullopt : std::optional(store::RepeatRule{rrule, fromDone});
        QCOMPARE(Vtodo::update(vtodo.get(), {1, "T", "", QDate(2004, 1, 5), "INCOMPLETE"}, rule, Now), changes);
        QCOMPARE(valueOf(vtodo.get(), ICAL_RRULE_PROPERTY), written);
        QCOMPARE(count(vtodo.get(), ICAL_RRULE_PROPERTY), rules);
        QCOMPARE(count(vtodo.get(), ICAL_X_PROPERTY), marks);
        // SEQUENCE goes up by one only when update reports a change.
        QCOMPARE(valueOf(vtodo.get(), ICAL_SEQUENCE_PROPERTY), changes ? "2" : "1");
    }

    // A task moved to another day (a repeating one moving on, too) moves DUE and DTSTART alike, each keeping its
    // time of day and zone.
    void movingKeepsTheTimesOfDay_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("start");
        // DUE moves 7 days, from the 5th to the 12th, and DTSTART moves by the same 7 days, from
        // the 3rd to the 10th.
        QTest::newRow("dates") << QByteArray("DTSTART;VALUE=DATE:20040103\r\nDUE;VALUE=DATE:20040105\r\n")
                               << QDate(2004, 1, 12) << "20040112"
                               << "20040110";
        // 22:00 UTC falls on the same local day in New York (17:00), so each time keeps its UTC
        // time of day on 1 March.
        QTest::newRow("UTC times") << QByteArray("DTSTART:20040105T140000Z\r\nDUE:20040105T220000Z\r\n")
                                   << QDate(2004, 3, 1) << "20040301T220000Z"
                                   << "20040301T140000Z";
        QTest::newRow("a zone's times")
            << QByteArray("DTSTART;TZID=My Berlin:20040105T090000\r\nDUE;TZID=My Berlin:20040105T180000\r\n")
            << QDate(2004, 1, 6) << "20040106T180000"
            << "20040106T090000";
        // With DTSTART alone, only DTSTART moves and no DUE is added.
        QTest::newRow("start only") << QByteArray("DTSTART;VALUE=DATE:20040105\r\n") << QDate(2004, 1, 2) << ""
                                    << "20040102";
        QTest::newRow("leap day") << QByteArray("DUE;VALUE=DATE:20040228\r\n") << QDate(2004, 2, 29) << "20040229"
                                  << "";
        // 05:30 in Berlin is 23:30 the day before here until New York moves its clocks (March 10), and 00:30 the
        // same day from then until Berlin does (March 31): a week on here is six days on there.
        QTest::newRow("a zone whose clocks change on another date")
            << QByteArray("DUE;TZID=Europe/Berlin:20240305T053000\r\n") << QDate(2024, 3, 11) << "20240311T053000"
            << "";
        // 05:30 Berlin time on 26 March (UTC+1) is 00:30 in New York, which has been on UTC-4
        // since 10 March. Once Berlin is on UTC+2, 05:30 on 1 April would be 23:30 on 31 March
        // here, so 1 April locally needs 2 April in Berlin.
        QTest::newRow("and back") << QByteArray("DUE;TZID=Europe/Berlin:20240326T053000\r\n") << QDate(2024, 4, 1)
                                  << "20240402T053000"
                                  << "";
    }

    void movingKeepsTheTimesOfDay()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QDate, day);
        QFETCH(QString, due);
        QFETCH(QString, start);
        // The whole calendar is kept alive so the VTODO can still reach the file's VTIMEZONE.
        // vtodo is borrowed from calendarPart, not owned.
        ComponentPtr calendarPart(
            icalparser_parse_string(calendar("UID:m\r\nSUMMARY:T\r\n" + lines, Berlin).constData()));
        icalcomponent* vtodo = icalcomponent_get_first_component(calendarPart.get(), ICAL_VTODO_COMPONENT);
        QVERIFY(Vtodo::update(vtodo, {1, "T", "", day, "INCOMPLETE"}, std::nullopt, Now));
        QCOMPARE(valueOf(vtodo, ICAL_DUE_PROPERTY), due);
        QCOMPARE(valueOf(vtodo, ICAL_DTSTART_PROPERTY), start);
        QCOMPARE(Vtodo::read(vtodo, Today).date, day);
        // Parameters stay: a zone's time keeps its TZID.
        const QByteArray text = icalcomponent_as_ical_string(vtodo);
        // The TZID parameter from the input appears unchanged in the output, and none appears when
        // the input had none.
        const qsizetype tzid = lines.indexOf("TZID=");
        if (tzid >= 0)
            QVERIFY(text.contains(lines.mid(tzid, lines.indexOf(':', tzid) - tzid)));
        else
            QVERIFY(!text.contains("TZID"));
    }

    // A repeating task's day in a zone is kept as its series' start, for the next days to step in that zone.
    void seriesStart_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("start"); // empty: days only

        // Only a time in a system zone or in UTC gives a start, as a DTSTART line. A DUE in a zone
        // is preferred over the DTSTART, as the Tokyo row shows.
        QTest::newRow("DUE in a zone") << QByteArray("DUE;TZID=America/New_York:20240108T233000\r\n")
                                       << "DTSTART;TZID=America/New_York:20240108T233000";
        QTest::newRow("DUE in UTC") << QByteArray("DUE:20240108T233000Z\r\n") << "DTSTART:20240108T233000Z";
        QTest::newRow("DUE before DTSTART")
            << QByteArray("DTSTART;TZID=Asia/Tokyo:20240101T090000\r\nDUE;TZID=Asia/Tokyo:20240108T090000\r\n")
            << "DTSTART;TZID=Asia/Tokyo:20240108T090000";
        QTest::newRow("DTSTART alone") << QByteArray("DTSTART:20240108T120000Z\r\n") << "DTSTART:20240108T120000Z";
        // DATEs, floating times, zones that only the file defines, unknown names and VTODOs with
        // no day all give an empty start.
        QTest::newRow("a DATE") << QByteArray("DUE;VALUE=DATE:20240108\r\n") << "";
        QTest::newRow("floating time") << QByteArray("DUE:20240108T233000\r\n") << "";
        QTest::newRow("a zone only the file defines") << QByteArray("DUE;TZID=My Berlin:20240108T233000\r\n") << "";
        QTest::newRow("a zone name that climbs out")
            << QByteArray("DUE;TZID=../../../../etc/passwd:20240108T233000\r\n") << "";
        QTest::newRow("no day") << QByteArray() << "";
    }

    void seriesStart()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, start);
        // The Berlin VTIMEZONE is in the file and an RRULE is present, so an empty start for "My
        // Berlin" comes from the zone being file-only.
        ComponentPtr calendarPart(icalparser_parse_string(
            calendar("UID:s\r\nSUMMARY:T\r\nRRULE:FREQ=WEEKLY\r\n" + lines, Berlin).constData()));
        icalcomponent* vtodo = icalcomponent_get_first_component(calendarPart.get(), ICAL_VTODO_COMPONENT);
        QCOMPARE(Vtodo::readStart(vtodo), start);
    }
};

QTEST_GUILESS_MAIN(TestVtodo)
#include "tst_vtodo.moc"
