// yearwise-cli --watch for programs that read a pipe (status bars): one line
// at each refresh, in the format asked for. No terminal is drawn on or
// needed.
#pragma once

#include "DateTime.h"
#include "FigureLines.h"
#include "OutputSink.h"

#include <functional>
#include <string>
#include <vector>

// Makes the line (without its newline) of one refresh; `first` for the
// first line the feed writes.
using FeedLine = std::function<std::string(const std::vector<Figure>& figures, bool future, bool first)>;

// Writes `header` (which may be empty) and then one line a refresh, twice a
// second, each flushed whole as it is made, until the reader goes away (exit
// code kCliOk, nothing said), the output is otherwise lost (kCliOutputLost),
// the clock gives no moment (kCliCalcError) or a signal ends the program.
// After a stop the next line is made at once from the clock, with no
// backlog of the lines missed.
int RunLineFeed(const CDateTime& birth, const std::string& header, const FeedLine& line, OutputSink& out,
                OutputSink& err);

// Whether the birth moment lies after `now`.
bool BirthToCome(const CDateTime& birth, const CDateTime& now);
