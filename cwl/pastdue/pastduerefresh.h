#pragma once

class frmPastDue;

namespace store {
class TaskConnection;
}

// Keeps a past-due list current while it is open: a change to the task file made elsewhere, or a new day (days
// late count on, tasks fall due), shows at once, with the selected task still selected and the list where it was.
void followChanges(frmPastDue& list, store::TaskConnection& connection);

void refreshPastDue(frmPastDue& list);
