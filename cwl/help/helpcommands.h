#pragma once

namespace help {

// The main screen's "Extras" commands for this part of the program.

// "Show Help": shows the one help window modeless, without an owner. While it is open, another call only brings
// it forward (restoring it when minimised); the list is not refilled and the chosen topic stays. After it has
// been closed the next call opens it afresh on "The Main Screen". Returns at once.
void ShowHelp();

// "About": shows a new about window modal, without an owner, and returns when the user has closed it.
void ShowAbout();

} // namespace help
