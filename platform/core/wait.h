#pragma once

namespace platform {

// Sleeps for ms milliseconds inside a local event loop: the thread does not spin, and window events,
// timers and network replies are dispatched meanwhile. A wait of 0 ms or less returns at once.
void Wait(int ms);

} // namespace platform
