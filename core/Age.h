// The age of a birth moment at a current moment, as the eight texts the
// window and the terminal front end show.
#pragma once

#include <optional>
#include <string>

#include "DateTime.h"

struct AgeFigures {
    std::string age;  // "%d Years, %d Days, %02d:%02d:%02d"
    std::string totalYears;
    std::string totalMonths;
    std::string totalWeeks;
    std::string totalDays;
    std::string totalHours;
    std::string totalMinutes;
    std::string totalSeconds;
};

// The seven totals as numbers, before they are written with five decimals.
struct AgeTotals {
    double years, months, weeks, days, hours, minutes, seconds;
};

// The totals of a span, or nothing when the span is not valid.
std::optional<AgeTotals> TotalsFromSpan(const CDateTimeSpan& span);

// All eight texts, or nothing when the span between the moments is not valid.
std::optional<AgeFigures> ComputeAge(const CDateTime& birth, const CDateTime& now);

// The same, from a span given directly.
std::optional<AgeFigures> AgeFromSpan(const CDateTimeSpan& span);
