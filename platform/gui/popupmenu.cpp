/*
 * A static handler, set by setPopUpMenuHandler(), receives each menu in place of QMenu::exec; an
 * empty handler brings back the blocking exec at the given position.
 */
#include "platform/gui/popupmenu.h"

#include <QMenu>

namespace platform {

namespace {
std::function<void(QMenu*, const QPoint&)>& handler()
{
    static std::function<void(QMenu*, const QPoint&)> h;
    return h;
}
} // namespace

void popUpMenu(QMenu* menu, const QPoint& globalPosition)
{
    if (handler())
        handler()(menu, globalPosition);
    else
        menu->exec(globalPosition);
}

void setPopUpMenuHandler(std::function<void(QMenu*, const QPoint&)> h)
{
    handler() = std::move(h);
}

} // namespace platform
