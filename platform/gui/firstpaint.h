#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace platform {

// Work that must not hold up what the user is waiting to see: it runs at the turn of the event loop after the
// first paint of any of this program's windows (so after that paint reaches the screen), or at the next turn when
// a window has been painted already. With a longest wait, it runs after that time even when no window paints.
// Nothing runs once the context is gone.
void afterFirstPaint(QObject* context, std::function<void()> work,
                     std::chrono::milliseconds longest = std::chrono::milliseconds::zero());

} // namespace platform
