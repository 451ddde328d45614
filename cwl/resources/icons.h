#pragma once

#include <QIcon>
#include <QString>

namespace resources {

// The 32 × 32 status pictures, keyed by the stored status word: a yellow shield with "!" for "SPECIAL",
// a green shield with a check for "COMPLETE", a red shield with a cross for "INCOMPLETE".
// Any other key gives a null icon.
QIcon statusIcon(const QString& status);

// The program's own icon: an open day planner with a red day number (one calendar page at the smallest sizes).
QIcon dayPlannerIcon();

// The notification area's icon: named after the icon theme's one-colour icon (platform::SymbolicIconName) where
// that is installed, so that the desktop loads it and recolours it to suit its panel; the day planner's pixels
// in every case, for a desktop that draws the pixels it is given.
QIcon trayIcon();

} // namespace resources
