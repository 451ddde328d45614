// libFuzzer target for reading iCalendar files, the import path's parsing and mapping: any input either reads
// as sound tasks or is refused with an error that names what is wrong; it never crashes or hangs.
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/icalerror.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const ical::CalendarContents contents = ical::readCalendar(input, QDate(2004, 1, 5));
        for (const ical::ImportedTodo& todo : contents.todos) {
            const store::Task& task = todo.task;
            const bool knownStatus = task.status == store::StatusIncomplete || task.status == store::StatusComplete ||
                                     task.status == store::StatusSpecial;
            // Every task read must be one the task file can keep.
            if (task.title.isEmpty() || !task.date.isValid() || task.date.year() < 1 || task.date.year() > 9999 ||
                !knownStatus || todo.line < 1)
                std::abort();
        }
        if (contents.skipped < 0)
            std::abort();
    } catch (const ical::IcalError& error) {
        if (error.description().isEmpty())
            std::abort();
    }
    return 0;
}
