/*
 * One function-local static set; reset assigns it a freshly built default.
 */
#include "setup/engine/installerstate.h"

namespace setup {

InstallerState& InstallerState::instance()
{
    static InstallerState state;
    return state;
}

void InstallerState::reset()
{
    instance() = InstallerState();
}

} // namespace setup
