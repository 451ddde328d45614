#pragma once

#include <QPixmap>
#include <QSize>

namespace help {

// The about window's banner: the program's name beside a checklist and the three task-state shields,
// drawn at the given size in device pixels.
QPixmap DrawBanner(const QSize& size);

} // namespace help
