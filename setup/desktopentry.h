#pragma once

// The Desktop Entry writer is shared with CWL's autostart entry.
#include "platform/core/desktopentry.h"

namespace setup {
using platform::DesktopEntry;
}
