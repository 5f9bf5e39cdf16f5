// The nine lines the terminal front end prints for a birth moment.
#pragma once

#include "DateTime.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The date line, the age line and the seven totals at `now`, or nothing when
// the span cannot be computed.
std::optional<std::vector<std::string>> FigureLines(const CDateTime& birth, const CDateTime& now);

// A line cut to fit a terminal `width` columns wide without wrapping
// (width 0: unknown, the line stays whole).
std::string FitToWidth(const std::string& line, std::size_t width);
