#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace resources {

// The 32 × 32 status pictures, keyed by the stored status word: a yellow shield with "!" for "SPECIAL",
// a green shield with a check for "COMPLETE", a red shield with a cross for "INCOMPLETE".
// Any other key gives a null icon.
QIcon statusIcon(const QString& status);

// The program's own icon: an open day planner with a red day number.
QIcon dayPlannerIcon();

// Has the icons above kept in the user's cache (IconCache) and read from there by later starts, instead of
// drawn by each. Called by a program that shows them as it starts, before it first asks for one.
void keepIconsInCache();

// The same picture drawn at size × size pixels (the menu and package icons at their own sizes).
QPixmap dayPlannerPixmap(int size);

} // namespace resources
