#pragma once

class QAction;
class QMenu;

// The date commands that both task menus share, added to menu in their order: "Due Today", "Due Tomorrow" and
// the "Procrastinate" submenu with "1 Day" … "7 Days".
struct DateMenuItems {
    QAction* dueToday = nullptr;
    QAction* dueTomorrow = nullptr;
    QAction* procrastinate = nullptr; // the submenu's own entry
    QAction* days[7] = {};
};

DateMenuItems addDateMenuItems(QMenu* menu);
