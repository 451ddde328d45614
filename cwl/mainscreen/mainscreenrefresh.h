#pragma once

#include <QDate>

class frmMain;

// Keeps a main screen current while it is loaded: a change to the task file made elsewhere shows within a
// second, and a main screen that showed today moves to the new today when the day changes. Neither loses what
// the user is typing in the details.
void followChanges(frmMain& form);

// Shows the task file's present state on the day already shown: entries, icons, "T" and the past-due button.
// The selected task stays selected; its details follow the file unless the user has edited them.
void refreshMainScreen(frmMain& form);

// Today moved from previous to today: a screen on the old today goes to the new one (unless the user is typing
// in the details, whose task stays in view); any other day stays and its "T" and past-due count follow.
void mainScreenDayChanged(frmMain& form, const QDate& previous, const QDate& today);
