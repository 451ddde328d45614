#pragma once

#include "platform/gui/formregistry.h"

#include <QString>

// True when a loaded window of the program has this name, whatever the letter case.
inline bool IsFormLoaded(const QString& name)
{
    return platform::FormRegistry::instance().isLoaded(name);
}
