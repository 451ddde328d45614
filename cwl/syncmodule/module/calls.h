#pragma once

#include "cwl/syncmodule/syncmodule.h"

namespace syncmodule {

// The calls over the sync and calendar-file code linked into this program: what the module's entry point gives
// CWL, and what a test that links the code passes to useLinked().
const Calls& linkedCalls();

} // namespace syncmodule

// The module's entry point (see EntryPoint).
extern "C" const syncmodule::Calls* chorewell_sync_module();
