// yearwise-cli --watch: the figures redrawn in place until q or a signal.
#pragma once

#include "DateTime.h"

#include <iosfwd>

// Runs the watch on the real terminal; the exit code for the program.
int RunWatch(const CDateTime& birth, std::ostream& err);
