#pragma once

class QString;
class QWidget;

namespace platform {

// A window's size and place kept between runs, by the window's object name, in
// $XDG_STATE_HOME/Chorewell/windows.conf (state of the user's desktop, not configuration, and never the task file).
// Restoring keeps a window no smaller than its layout needs, so a larger font than last time still fits.
void restoreWindowPlace(QWidget& window);
void saveWindowPlace(const QWidget& window);

// Tests: keep the places in this file instead; the empty text goes back to the user's.
void setWindowPlacesFile(const QString& file);

} // namespace platform
