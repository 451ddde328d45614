#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs one user command. A failure that it throws ends the command and is shown to the user in a message
// box; nothing escapes into the event loop. Returns false when the command failed.
bool runCommand(QWidget* parent, const std::function<void()>& command);

} // namespace platform
