#pragma once

// Between the launcher and a CWL it starts in its own place. "CWL --show-main-screen <fd>": serve, show the main
// screen (or ask the CWL that already serves), tell the user about a failure, then send one report on the stream
// socket <fd> and close it. "CWL --report-failure <text>": only show the launcher's failure and end with 1.
// Plain C++, so the launcher includes it without Qt.
namespace launchprotocol {

inline constexpr char ShowMainScreenOption[] = "--show-main-screen";
inline constexpr char ReportFailureOption[] = "--report-failure";

// The report: the outcome, whether this CWL goes on serving (the launcher waits for one that ends), then for a
// failure its description in UTF-8.
inline constexpr char Shown = '0';
inline constexpr char Failed = '1';
inline constexpr char Serves = 'S';
inline constexpr char Ends = 'E';

} // namespace launchprotocol
