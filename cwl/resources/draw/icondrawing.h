#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The program's pictures drawn in code, for the build's icon tool (packaging/render_icons): the programs
// themselves read what it wrote from their resources or from the icon theme.
namespace resources::drawing {

// The 32 × 32 status pictures by their stored status word ("SPECIAL": a yellow shield with "!", "COMPLETE": a
// green shield with a check, "INCOMPLETE": a red shield with a cross), drawn at size × size; any other word gives
// a null image.
QImage statusPicture(const QString& status, int size);

// The program's icon at size × size: an open day planner with a red day number. Up to 24 pixels, where two pages
// and a font's digits blur into a smudge, it is one calendar page whose number is built from whole pixels.
QImage dayPlanner(int size);

// The day planner as a scalable picture (SVG), for the icon theme's "scalable" folder.
QByteArray dayPlannerSvg();

// The one-colour icon for the notification area (SVG on a 16-unit grid): a calendar page with the day number cut
// out of it, which the desktop recolours to suit its panel.
QByteArray symbolicSvg();

} // namespace resources::drawing
