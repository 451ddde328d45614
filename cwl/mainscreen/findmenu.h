#pragma once

class QMenu;
class frmMain;

namespace find {

class frmFind;

// Adds "Find Tasks..." (Ctrl+F) to the end of the Extras menu, behind a separator.
void addMenuItems(QMenu* extras, frmMain* mainScreen);

// The main screen's find window, opened or brought to the front, with the search box ready for typing. It goes
// when the main screen goes. Throws store::StoreError when the file will not open.
frmFind* openFind(frmMain& mainScreen);

} // namespace find
