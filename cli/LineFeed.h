// yearwise-cli --watch --json: the figures as JSON Lines for programs that
// read a pipe (status bars). No terminal is drawn on or needed.
#pragma once

#include "DateTime.h"

#include "OutputSink.h"

// Writes one JSON object a line at each refresh, twice a second, each line
// flushed as it is written, until the output is lost (exit code
// kCliOutputLost), the clock gives no moment (kCliCalcError) or a signal
// ends the program.
int RunJsonLines(const CDateTime& birth, OutputSink& out, OutputSink& err);
