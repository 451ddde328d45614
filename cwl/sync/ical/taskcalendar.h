#pragma once

#include "cwl/store/task.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace store {
class TaskConnection;
}

namespace ical {

// Every task as one VTODO each in a VCALENDAR 2.0 (see Vtodo). A task that has no UID yet is given one, kept in
// the sync-state file so the same task always goes out under the same UID. count, when given, receives the
// number of tasks written. Written to out as it is made, a thousand tasks at a time, so a large task file never
// sits in memory as a whole; a write that fails throws IcalError with the device's reason.
void exportCalendar(store::TaskConnection& db, QIODevice& out, int* count = nullptr);
QByteArray exportCalendar(store::TaskConnection& db, int* count = nullptr);

struct ImportReport {
    int added = 0;
    int updated = 0;
    int skipped = 0;
    int unchanged = 0; // brought back exactly as the task is

    // "N added, M updated, K skipped", or "N added, M updated, U unchanged, K skipped" when some came back as
    // they are
    QString text() const;
};

// Adds every VTODO of the calendar text as a task, or, when its UID already belongs to a task here (exported
// from here or imported before), writes it over that task. New tasks take their ids from the task counter.
// All or nothing: a file that cannot be read (IcalError, naming the line) or a database failure (StoreError)
// leaves the task file and the sync-state file as they were. The file is read and written a thousand tasks at a
// time, inside one transaction, so its size never has to fit in memory.
ImportReport importCalendar(store::TaskConnection& db, QIODevice& in);
ImportReport importCalendar(store::TaskConnection& db, const QByteArray& data);

} // namespace ical
