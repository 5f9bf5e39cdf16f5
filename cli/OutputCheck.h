// Output that never reached its reader is a failure, not a success: both
// programs end their printing through this one check.
#pragma once

#include "OutputSink.h"

// The exit code when standard output could not be written.
inline constexpr int kOutputLost = 1;

// Flushes out. When a write did not reach its reader (a full disk, a closed
// descriptor, a pipe without reader), says "PROGRAM: cannot write WHAT:
// REASON" on err and gives kOutputLost; otherwise gives code.
int FinishOutput(OutputSink& out, OutputSink& err, const char* program, const char* what, int code);
