// The terminal front end: the same form rules and figures as the window.
#pragma once

#include <string>
#include <vector>

#include "OutputCheck.h"

// Exit codes.
inline constexpr int kCliOk = 0;
inline constexpr int kCliCalcError = 1;  // the calendar or the clock gave no moment
inline constexpr int kCliOutputLost = kOutputLost; // standard output could not be written, or the terminal went away
inline constexpr int kCliUsage = 2;      // usage fault or a field the form would refuse

// Runs the front end on the arguments after the program name. Output and
// messages go to out and err; out is flushed before returning, and a failed
// write is reported on err with kCliOutputLost. --watch draws on the real
// terminal; a signal that ends it is raised again once the terminal is
// restored. --watch --json writes JSON Lines to out until the output is lost.
int RunCli(const std::vector<std::string>& args, OutputSink& out, OutputSink& err);

// An argument as it may be shown in a message: cut to 40 characters with
// "...", control and non-ASCII bytes written as \xNN and a backslash as \\.
std::string ShownArgument(const std::string& arg);
