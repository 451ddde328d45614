/*
 * Wait sets the waiting flag around platform::Wait, so isWaiting reports a pause in progress.
 */
#include "setup/engine/clswaitabletimer.h"

#include "platform/core/wait.h"

namespace setup {

clsWaitableTimer::~clsWaitableTimer() = default;

void clsWaitableTimer::Wait(int MilliSeconds)
{
    m_waiting = true;
    platform::Wait(MilliSeconds);
    m_waiting = false;
}

} // namespace setup
