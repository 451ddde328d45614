#pragma once

#include <QString>

namespace resources {

// The pictures the build draws into the program's resources, each as "<name>-<size>.argb" under ":/icons": size ×
// size pixels, premultiplied ARGB32 in the machine's byte order, row after row.
inline const QString DayPlannerName = QStringLiteral("dayplanner");
inline const QString SpecialName = QStringLiteral("special");
inline const QString CompleteName = QStringLiteral("complete");
inline const QString IncompleteName = QStringLiteral("incomplete");

} // namespace resources
