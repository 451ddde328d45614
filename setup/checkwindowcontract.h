#pragma once

#include <QString>

namespace setup {

// Names of the session-bus object through which "ADO25Test" reports success to Setup. One program cannot
// retitle another's window here, so Setup offers this small object for its check window's caption instead.
// Shared by both programs; a plain header, nothing to link.
namespace checkwindow {
inline const QString Service = QStringLiteral("com.vantrey.Setup");
inline const QString Path = QStringLiteral("/frmTestADO");
inline const QString Interface = QStringLiteral("com.vantrey.Setup.CheckWindow");
inline const QString Method = QStringLiteral("SetWindowText");
} // namespace checkwindow

} // namespace setup
