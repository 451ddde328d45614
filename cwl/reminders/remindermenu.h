#pragma once

class QMenu;

namespace reminders {

// Adds "Remind Me Of Due Tasks" to the Extras menu behind a separator: a checked item by default that turns
// reminders on and off, kept between runs. Turned on, today's reminder goes out at once if it has not yet.
void addMenuItems(QMenu* extras);

} // namespace reminders
