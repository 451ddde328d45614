#pragma once

// Puts every process-wide seam of the programs back to rest: the clock runs again, message boxes show for real
// with no answer queued and nothing recorded, the notification icon is the real one, pop-up menus open for real,
// window places go to the user's file again, and every loaded window is unloaded (so the next test starts with an empty
// form registry). A widget test calls it from cleanup(), after releasing what it holds itself, so one test's seams
// never leak into the next.
void restoreSeams();
