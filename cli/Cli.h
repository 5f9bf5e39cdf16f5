// The terminal front end: the same form rules and figures as the window.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit codes.
inline constexpr int kCliOk = 0;
inline constexpr int kCliCalcError = 1;  // the calendar or the clock gave no moment
inline constexpr int kCliUsage = 2;      // usage fault or a field the form would refuse

// Runs the front end on the arguments after the program name. Output and
// messages go to out and err; --watch draws on the real terminal.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
