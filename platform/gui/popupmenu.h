#pragma once

#include <QPoint>

#include <functional>

class QMenu;

namespace platform {

// Opens a context menu at a screen position and returns when it closes. Tests install a handler that
// receives the menu instead, so they can see which menu opened and with which items.
void popUpMenu(QMenu* menu, const QPoint& globalPosition);

void setPopUpMenuHandler(std::function<void(QMenu*, const QPoint&)> handler);

} // namespace platform
