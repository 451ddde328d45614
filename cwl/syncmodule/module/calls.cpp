// The module's side: its calls over the sync and calendar-file code, and the entry point CWL looks up.
#include "cwl/syncmodule/module/calls.h"

#include "cwl/sync/calendarfilemenu.h"
#include "cwl/sync/frmsyncsettings.h"
#include "cwl/sync/syncscheduler.h"

namespace syncmodule {

const Calls& linkedCalls()
{
    static const Calls calls = [] {
        Calls table;
        table.version = CallsVersion;
        table.exportTasks = &calendarfiles::exportTasks;
        table.importTasks = &calendarfiles::importTasks;
        table.openSyncSettings = [](QWidget* mainScreen) {
            // A CWL that did not sync when it started has no schedule yet: an account saved now syncs by itself.
            syncsettings::SyncScheduler::instance().start();
            syncsettings::openSyncSettings(mainScreen);
        };
        table.startSchedule = [] { syncsettings::SyncScheduler::instance().start(); };
        return table;
    }();
    return calls;
}

} // namespace syncmodule

extern "C" __attribute__((visibility("default"))) const syncmodule::Calls* chorewell_sync_module()
{
    return &syncmodule::linkedCalls();
}
