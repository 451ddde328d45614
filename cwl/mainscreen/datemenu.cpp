/*
 * Adds the shared date commands to the given menu and hands back their actions, so the caller can
 * connect and enable them.
 */
#include "cwl/mainscreen/datemenu.h"

#include <QMenu>

DateMenuItems addDateMenuItems(QMenu* menu)
{
    DateMenuItems items;
    items.dueToday = menu->addAction(QStringLiteral("Due Today"));
    items.dueTomorrow = menu->addAction(QStringLiteral("Due Tomorrow"));
    QMenu* later = menu->addMenu(QStringLiteral("Procrastinate"));
    // The submenu's own entry in the parent menu, kept so it can be treated like the other
    // commands.
    items.procrastinate = later->menuAction();
    // n runs 1 to 7 into days[n - 1], so "1 Day" is days[0] and "7 Days" is days[6]; only n == 1
    // takes the singular.
    for (int n = 1; n <= 7; ++n)
        items.days[n - 1] = later->addAction(n == 1 ? QStringLiteral("1 Day") : QStringLiteral("%1 Days").arg(n));
    return items;
}
