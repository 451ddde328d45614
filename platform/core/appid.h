#pragma once

#include <QString>

namespace platform {

// The desktop file id ("com.vantrey.Chorewell.desktop" without its suffix), which is also the name of the
// program's icon in the icon theme.
inline const QString AppId = QStringLiteral("com.vantrey.Chorewell");

// The one-colour icon for the notification area, which the desktop recolours to suit its panel.
inline const QString SymbolicIconName = AppId + QStringLiteral("-symbolic");

} // namespace platform
