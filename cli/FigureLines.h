// The nine figures the terminal front end prints for a birth moment, as
// lines of text or as one JSON object.
#pragma once

#include "Age.h"
#include "DateTime.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The figures' names in the JSON object and in templates, in their order.
inline constexpr const char* kFigureKeys[] = {"birth",       "age",        "total_years",   "total_months",
                                              "total_weeks", "total_days", "total_hours",   "total_minutes",
                                              "total_seconds"};
inline constexpr const char kFigureKeyList[] =
    "birth, age, total_years, total_months, total_weeks, total_days, total_hours, total_minutes and total_seconds";

// One figure as the text output shows it: `label` + `value` is its line.
struct Figure {
    const char* key;    // its name in the JSON object
    const char* label;  // "" for the date line
    std::string value;
};

// The date line, the age and the seven totals at `now`, or nothing when the
// span cannot be computed.
std::optional<std::vector<Figure>> Figures(const CDateTime& birth, const CDateTime& now);

// The nine figures named, from a date line and an age computed before (the
// window's, as it shows them).
std::vector<Figure> NamedFigures(std::string birthLine, AgeFigures age);

// The figures as the nine lines of text, each ended by "\n" (as the
// terminal front end prints them, and the window copies them).
std::string FigureText(const std::vector<Figure>& figures);

// The same as the nine lines of text.
std::optional<std::vector<std::string>> FigureLines(const CDateTime& birth, const CDateTime& now);

// The figures as one JSON object on one line (no newline), each value a
// string exactly as its line shows it.
std::string FiguresJson(const std::vector<Figure>& figures);

// text as a JSON string, quotes included. Bytes from 0x80 up pass as they
// are (the text is UTF-8).
std::string JsonString(std::string_view text);

// A line cut to fit a terminal `width` columns wide without wrapping
// (width 0: unknown, the line stays whole).
std::string FitToWidth(const std::string& line, std::size_t width);
