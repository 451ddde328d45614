#pragma once

#include "platform/gui/formregistry.h"

#include <QString>

// True when a loaded window of the program has this name, whatever the letter case. Inline, so the windows of
// the folders the host builds on (the tray window among them) can ask without linking the host.
inline bool IsFormLoaded(const QString& name)
{
    return platform::FormRegistry::instance().isLoaded(name);
}
