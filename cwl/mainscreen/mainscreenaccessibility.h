#pragma once

class frmMain;

// Names every control of the main screen for screen readers, without changing what is on show: the day
// buttons by what they do rather than by "<", "T" and ">", the text boxes by their own labels (made their
// buddies), the date box and the task list by what they hold.
void nameControls(frmMain& form);
