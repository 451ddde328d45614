#pragma once

namespace platform {

// Lets every pending window event run once per pass, the given number of times.
void pumpEvents(int passes);

} // namespace platform
