// yearwise-cli --watch: the figures redrawn in place until q or a signal.
#pragma once

#include "DateTime.h"

#include <cstddef>
#include "OutputSink.h"
#include <string>
#include <vector>

// Runs the watch on the real terminal; the exit code for the program.
int RunWatch(const CDateTime& birth, OutputSink& err);

// The lines of one frame on a terminal `rows` high (0: unknown): the
// figures and the hint, or as many figures as fit above a last line that
// says the terminal is too small. Never more lines than rows, so a redraw
// in place never scrolls.
std::vector<std::string> WatchFrameLines(const std::vector<std::string>& figures, std::size_t rows);

// A frame as terminal text: up `linesAbove` lines to the first line of the
// frame drawn before, each line erased and written cut to `columns`, the
// cursor left at column 0 of the last line.
std::string WatchFrameText(const std::vector<std::string>& shown, std::size_t columns, std::size_t linesAbove);

// Column 0, the frame's last line and anything below it erased: what the
// shell writes next starts on a clean line, not after the hint.
inline constexpr char kWatchLeave[] = "\r\x1b[J";
// The cursor to the top-left of a cleared screen.
inline constexpr char kWatchClearScreen[] = "\x1b[H\x1b[2J";
