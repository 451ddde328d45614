/*
 * Calls processEvents once per pass; a count of zero or less does nothing.
 */
#include "platform/core/eventpump.h"

#include <QCoreApplication>

namespace platform {

void pumpEvents(int passes)
{
    for (int i = 0; i < passes; ++i)
        QCoreApplication::processEvents();
}

} // namespace platform
