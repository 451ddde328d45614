#pragma once

#include <QString>

namespace platform {

// Names of the session-bus object through which "ADO25Test" reports success to Setup. One program cannot
// retitle another's window on this platform, so Setup offers this small object for its check window's caption
// instead. Both programs include it from here, neither from the other's folder; a plain header, nothing to link.
namespace checkwindow {
inline const QString Service = QStringLiteral("com.vantrey.Setup");
inline const QString Path = QStringLiteral("/frmTestADO");
inline const QString Interface = QStringLiteral("com.vantrey.Setup.CheckWindow");
inline const QString Method = QStringLiteral("SetWindowText");
// The check window's caption as the two programs name it, in English whatever language the window shows; the
// test program sets it to a text that holds SUCCESS.
inline const QString Caption = QStringLiteral("ADO Test");
inline const QString SuccessCaption = QStringLiteral("ADO Test: SUCCESS");
} // namespace checkwindow

} // namespace platform
