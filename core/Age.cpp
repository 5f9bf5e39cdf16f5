#include "Age.h"

#include <cmath>
#include <cstdio>

#include "FixedText.h"

namespace {

// Seconds-to-unit factors, each an exact double.
constexpr double kMinutesPerSecond = 0.016666666666666666;     // nearest 1/60
constexpr double kHoursPerSecond = 0.0002777777777777778;      // nearest 1/3600
constexpr double kDaysPerSecond = 1.1574074074074073e-05;      // nearest 1/86400
// One unit in the last place below the double nearest 1/604800; the weekly
// figures have always been computed with this value.
constexpr double kWeeksPerSecond = 1.6534391534391533e-06;
constexpr double kMonthsPerSecond = 3.802570537683474e-07;     // nearest 1/2629800 (30.4375 days)
constexpr double kYearsPerSecond = 3.168808781402895e-08;      // nearest 1/31557600 (365.25 days)
constexpr double kYearsPerDay = 0.0027378507871321013;         // nearest 1/365.25

constexpr int kDecimals = 5;

}  // namespace

std::optional<AgeTotals> TotalsFromSpan(const CDateTimeSpan& span) {
    if (span.Status() != DateTimeStatus::valid) return std::nullopt;
    // Every total comes from this one value, not from the day count.
    const double seconds = span.TotalDays() * 86400.0;
    return AgeTotals{seconds * kYearsPerSecond,   seconds * kMonthsPerSecond, seconds * kWeeksPerSecond,
                     seconds * kDaysPerSecond,    seconds * kHoursPerSecond,  seconds * kMinutesPerSecond,
                     seconds};
}

std::optional<AgeFigures> AgeFromSpan(const CDateTimeSpan& span) {
    const std::optional<AgeTotals> totals = TotalsFromSpan(span);
    if (!totals) return std::nullopt;

    AgeFigures f;
    f.totalSeconds = FormatFixed(totals->seconds, kDecimals);
    f.totalMinutes = FormatFixed(totals->minutes, kDecimals);
    f.totalHours = FormatFixed(totals->hours, kDecimals);
    f.totalDays = FormatFixed(totals->days, kDecimals);
    f.totalWeeks = FormatFixed(totals->weeks, kDecimals);
    f.totalMonths = FormatFixed(totals->months, kDecimals);
    f.totalYears = FormatFixed(totals->years, kDecimals);

    // The age line counts whole seconds: a span of two moments lies a hair
    // off its true number of seconds, and truncating that would show an exact
    // hour as 00:59:59.
    const std::int64_t wholeSeconds = span.RoundedSeconds();
    const std::int64_t wholeDays = wholeSeconds / 86400;
    // The product is rounded to double before truncation: kept wider, it falls
    // just short of 4 at 1461 days and the line would lose a year.
    const double yearsProduct = static_cast<double>(wholeDays) * kYearsPerDay;
    const auto years = static_cast<std::int64_t>(yearsProduct);
    const auto dayRest = static_cast<std::int64_t>(static_cast<double>((4 * wholeDays) % 1461) * 0.25);

    char line[96];
    std::snprintf(line, sizeof line, "%lld Years, %lld Days, %02d:%02d:%02d",
                  static_cast<long long>(years), static_cast<long long>(dayRest), span.Hours(),
                  span.Minutes(), span.Seconds());
    f.age = line;
    return f;
}

std::optional<AgeFigures> ComputeAge(const CDateTime& birth, const CDateTime& now) {
    return AgeFromSpan(now.Difference(birth));
}
