/*
 * Asks the program-wide form registry whether a window of this name is loaded.
 */
#include "cwl/host/isformloaded.h"

#include "platform/gui/formregistry.h"

bool IsFormLoaded(const QString& name)
{
    return platform::FormRegistry::instance().isLoaded(name);
}
