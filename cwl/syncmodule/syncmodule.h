#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace store {
class TaskConnection;
}

// Sync with a calendar server and iCalendar export/import live in a module of their own (modules/cwl-sync.so in
// CWL's folder), loaded the first time one of them is used: a CWL that never syncs maps none of the network,
// secret-service and iCalendar libraries. The module's code runs on CWL's own store, seams and task commands (CWL
// exports the symbols it needs), so everything behaves as if it were linked in. Programs that link the code itself
// (the tests) hand it to useLinked() instead.
namespace syncmodule {

// What the module offers CWL, filled in by its entry point.
struct Calls {
    int version = 0;
    // Extras -> "Export Tasks..." and "Import Tasks..."; changed runs after an import wrote to the file.
    void (*exportTasks)(QWidget* parent, store::TaskConnection& db) = nullptr;
    void (*importTasks)(QWidget* parent, store::TaskConnection& db, const std::function<void()>& changed) = nullptr;
    // Extras -> "Sync Settings...": the window of mainScreen's, opened or raised; the schedule starts with it.
    void (*openSyncSettings)(QWidget* mainScreen) = nullptr;
    // The process's sync schedule, started (once).
    void (*startSchedule)() = nullptr;
};

// Bumped whenever Calls changes, so a module from another build is refused rather than called wrongly.
inline constexpr int CallsVersion = 1;
// The module's entry point, extern "C": const syncmodule::Calls* chorewell_sync_module();
inline constexpr char EntryPoint[] = "chorewell_sync_module";
// In a folder of its own beside CWL: a shared object right in the Debian package's /usr/lib/chorewell would be
// taken for a system library (ldconfig maintainer scripts).
inline constexpr char ModuleFolder[] = "modules";
inline constexpr char ModuleFileName[] = "cwl-sync.so";

// The module in the running program's folder, found from the program's own path.
QString modulePath();

// The module's calls, loaded on first use. Throws std::runtime_error with a sentence for the user when the module is
// missing or cannot be loaded; every later call says the same without trying again.
const Calls& calls();

// The code is linked into this program: calls() gives these and loads nothing.
void useLinked(const Calls* linked);

// Adds a separator, "Export Tasks..." and "Import Tasks..." at the end of menu; the commands work on db and report
// in message boxes over parent.
void addCalendarFileItems(QMenu* menu, QWidget* parent, store::TaskConnection& db, std::function<void()> changed);

// Adds "Sync Settings..." behind a separator; it opens the window (one, raised when open) as a window of
// mainScreen's.
void addSyncSettingsItem(QMenu* extras, QWidget* mainScreen);

// At CWL's start: when the saved account syncs by itself, the module is loaded shortly after and its schedule
// started; otherwise nothing is loaded until one of the Extras items above is used. A module that will not load is
// kept as the last sync's outcome and written to standard error.
void startScheduleWhenSyncing();

} // namespace syncmodule
