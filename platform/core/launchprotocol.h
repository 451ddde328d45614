#pragma once

// Between the launcher and CWL. "CWL --show-main-screen <fd>": serve, show the main screen (or ask the CWL that
// already serves), tell the user about a failure, then send one report on the stream socket <fd> and close it.
// "CWL --report-failure <text>": only show the launcher's failure and end with 1. A CWL that serves already is
// asked over the session bus. Plain C++, so that the launcher includes it without Qt; neither program includes it
// from the other's folder.
namespace launchprotocol {

inline constexpr char ShowMainScreenOption[] = "--show-main-screen";
inline constexpr char ReportFailureOption[] = "--report-failure";

// The report: the outcome, whether this CWL goes on serving (the launcher waits for one that ends), then for a
// failure its description in UTF-8.
inline constexpr char Shown = '0';
inline constexpr char Failed = '1';
inline constexpr char Serves = 'S';
inline constexpr char Ends = 'E';

// The desktop's permission to take the focus, which it gives the launcher: the Wayland activation token and the
// X11 startup notification id. A CWL the launcher starts inherits them; a serving CWL gets them as the arguments
// of this method, in this order (empty when the launcher has none).
inline constexpr const char* ActivationVariables[] = {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"};
inline constexpr char ShowMainScreenWithTokenMethod[] = "ShowMainScreenWithToken";

} // namespace launchprotocol
