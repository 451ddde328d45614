#pragma once

#include <QFont>
#include <QString>

namespace help {

// The fonts the help and about windows were designed with. Each named family is asked for first; where it is
// not installed, the closest common Linux faces follow in order (URW's Palatino and Helvetica clones, then the
// TeX Gyre and Liberation faces, then DejaVu), so the windows keep their look and their text fits its places.
namespace DesignFonts {

// "MS Sans Serif" at the given size.
QFont msSansSerif(qreal pointSize, bool bold);

// "Palatino Linotype" 12 pt bold, the about window's face; underlined for its links.
QFont palatinoLinotype(qreal pointSize, bool bold, bool underline = false);

} // namespace DesignFonts

} // namespace help
