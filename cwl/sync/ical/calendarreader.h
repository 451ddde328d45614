#pragma once

#include "cwl/store/task.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace ical {

// One VTODO of a calendar file, read as a task (id 0), with its UID (empty when it has none), the line where it
// begins and its repeat rule (Vtodo::readRule).
struct ImportedTodo {
    store::Task task;
    QString uid;
    int line = 0;
    std::optional<store::RepeatRule> rule;
    QString start; // with a rule: the series' start in its zone (Vtodo::readStart)
};

struct CalendarContents {
    QList<ImportedTodo> todos; // in the order of the file
    int skipped = 0;           // other components: events, journal entries, free/busy, private ones
};

// What a calendar may hold at most. Real calendars stay far below each; a file past one is refused rather than
// read into memory or into libical's recursive walks.
inline constexpr qsizetype MaxLineBytes = 4 << 20;          // one content line (so one property value), unfolded
inline constexpr qint64 MaxCalendarBytes = qint64(1) << 30; // a whole file
inline constexpr int MaxNesting = 16;                       // components inside one another, VCALENDAR included

// Reads iCalendar text (one or more VCALENDARs) through libical, one VTODO at a time, handing each to todo in
// the order of the file as soon as it is read, so a large file never has to sit in memory. Lenient where the
// text is sound but unfamiliar (unknown and X- properties, empty values, CR, LF or CRLF line ends, a byte-order
// mark), strict where it is broken: a line that cannot be read, text that is not UTF-8, BEGIN and END that do not
// pair up, a truncated file, a day that does not exist or a size past the limits above throw IcalError naming the
// line. Returns the number of other components skipped.
int readCalendar(QIODevice& in, const QDate& today, const std::function<void(ImportedTodo&&)>& todo);

// The same for text in memory, collecting every VTODO.
CalendarContents readCalendar(const QByteArray& data, const QDate& today);

} // namespace ical
