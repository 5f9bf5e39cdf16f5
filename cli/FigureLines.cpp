#include "FigureLines.h"

#include "Age.h"

// The nine output lines for a birth moment at a current moment, or nothing
// when the span cannot be computed.
std::optional<std::vector<std::string>> FigureLines(const CDateTime& birth, const CDateTime& now) {
    const std::optional<AgeFigures> f = ComputeAge(birth, now);
    if (!f) return std::nullopt;
    return std::vector<std::string>{
        birth.Format(kLongDatePattern),     "Age: " + f->age,
        "Total Years: " + f->totalYears,    "Total Months: " + f->totalMonths,
        "Total Weeks: " + f->totalWeeks,    "Total Days: " + f->totalDays,
        "Total Hours: " + f->totalHours,    "Total Minutes: " + f->totalMinutes,
        "Total Seconds: " + f->totalSeconds};
}


std::string FitToWidth(const std::string& line, std::size_t width) {
    // The last column stays free: writing into it makes some terminals wrap.
    if (width == 0 || line.size() < width) return line;
    return line.substr(0, width - 1);
}
