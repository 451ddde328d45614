#pragma once

#include "cwl/store/task.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace ical {

// One VTODO of a calendar file, read as a task (id 0), with its UID (empty when it has none), the line where it
// begins and its repeat rule (Vtodo::readRule).
struct ImportedTodo {
    store::Task task;
    QString uid;
    int line = 0;
    std::optional<store::RepeatRule> rule;
};

struct CalendarContents {
    QList<ImportedTodo> todos; // in the order of the file
    int skipped = 0;           // other components: events, journal entries, free/busy, private ones
};

// Reads iCalendar text (one or more VCALENDARs) through libical, one VTODO at a time so a large file never
// has to sit in memory as a whole tree. Lenient where the text is sound but unfamiliar (unknown and X-
// properties, empty values, CR, LF or CRLF line ends, a byte-order mark), strict where it is broken: a line
// that cannot be read, text that is not UTF-8, BEGIN and END that do not pair up, a truncated file or a day that
// does not exist throw IcalError naming the line.
CalendarContents readCalendar(const QByteArray& data, const QDate& today);

} // namespace ical
