/*
 * Wait blocks the caller in a nested event loop that one single-shot precise timer ends.
 */
#include "platform/core/wait.h"

#include <QEventLoop>
#include <QTimer>

namespace platform {

void Wait(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

} // namespace platform
