// The figures in the formats that status bars read: Waybar's custom module
// (return-type json) and the i3bar protocol of i3bar and swaybar.
#pragma once

#include "FigureLines.h"
#include "Template.h"

#include <string>
#include <vector>

// The template bars show when none is given.
inline constexpr char kDefaultBarTemplate[] = "{age}";

// One Waybar object: text (the template), tooltip (the nine lines) and
// class ("yearwise", and "future" for a birth moment still to come).
std::string WaybarLine(const LineTemplate& t, const std::vector<Figure>& figures, bool future);

// The i3bar protocol's header: the version, and the signals the bar sends
// to pause and resume the program (stopped and continued, as it is by
// default; named here so the bar need not guess).
std::string I3barHeader();

// One i3bar block array: full_text the template, short_text the age, name
// "yearwise", min_width a text at least as wide as any this block shows.
std::string I3barBlocks(const LineTemplate& t, const std::vector<Figure>& figures, const std::string& minWidth);

// A text at least as wide as the template's line will be while the figures
// keep their number of digits and one more: every digit a "0" (as wide as
// the widest digit in a bar's fonts), each total's whole part one digit
// longer, the age's days three digits and its clock parts two.
std::string WidestLine(const LineTemplate& t, const std::vector<Figure>& figures);
// The block's min_width: the wider of the template's widest line and the
// short text's.
std::string I3barMinWidth(const LineTemplate& t, const std::vector<Figure>& figures);
