// Calendar moments and the distance between them.
//
// A moment is an OLE Automation date: days since 30 December 1899 00:00 as a
// double, the fraction being the time of day. Before that day the whole part
// is negative and the time fraction is subtracted (-1.25 is 29 December 1899
// 06:00). Every moment this system makes is a whole number of seconds.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

enum class DateTimeStatus { valid = 0, invalid = 1, null = 2 };

class CDateTimeSpan {
public:
    CDateTimeSpan() = default;
    CDateTimeSpan(double days, DateTimeStatus status) : m_days(days), m_status(status) {}

    double TotalDays() const { return m_days; }
    // Clock parts of the span rounded to the nearest whole second (ties away
    // from zero). Each is <= 0 for a negative span; 0 for a span that is not
    // valid.
    std::int32_t Hours() const;
    std::int32_t Minutes() const;
    std::int32_t Seconds() const;
    // The span in whole seconds, rounded to nearest, ties away from zero;
    // beyond the 64-bit range it clamps to the nearer end, and a day count
    // that is not a number gives the upper end.
    std::int64_t RoundedSeconds() const;
    DateTimeStatus Status() const { return m_status; }

private:
    double m_days = 0.0;
    DateTimeStatus m_status = DateTimeStatus::valid;
};

class CDateTime {
public:
    using TimeSource = std::function<std::time_t()>;

    CDateTime() = default;

    // Year 0..9999 (proleptic Gregorian), hour on the 24-hour clock.
    // On failure the status becomes invalid and the value is left as it was.
    DateTimeStatus FromParts(std::int32_t year, std::int32_t month, std::int32_t day,
                             std::int32_t hour, std::int32_t minute, std::int32_t second);

    // The current local moment, to the whole second; invalid when the clock
    // reads before 1970 or past year 9999.
    static CDateTime Now();
    // The moment of a broken-down local time as the C library's conversion
    // gives it. A leap second (tm_sec 60, under a zone that counts them)
    // reads as the 59th second: the figures stand still for that second as
    // the clock does, instead of failing. Invalid outside years 0..9999.
    static CDateTime FromLocalTime(const std::tm& local);
    // Replaces the clock that Now() reads (tests run against a fixed,
    // steppable clock). An empty function restores the system clock.
    static void SetTimeSource(TimeSource source);

    // This moment minus the other.
    CDateTimeSpan Difference(const CDateTime& other) const;

    // Expands %A %B %d %Y %H %M %S (always English names and zero-filled
    // fields) and copies other characters; the empty text for a moment that
    // cannot be shown (not valid, or outside 1 Jan 100 00:00:00 ..
    // 31 Dec 9999 00:00:00).
    std::string Format(const std::string& pattern) const;

    DateTimeStatus Status() const { return m_status; }
    double Value() const { return m_date; }
    // The same moment with the same status.
    bool operator==(const CDateTime&) const = default;

    // Test and model hooks: a moment with an exact value and status.
    static CDateTime FromValue(double date, DateTimeStatus status = DateTimeStatus::valid);

private:
    static double LinearDays(double date);

    double m_date = 0.0;
    DateTimeStatus m_status = DateTimeStatus::valid;
};

// Calendar helpers of the moment code, public so that tests can check them
// directly. The form's February rule does not use them: it has its own,
// coarser leap rule (FormRules.h).
bool IsGregorianLeapYear(std::int32_t year);

// Day number (0 = 30 December 1899) of a proleptic Gregorian date with
// 0 <= year <= 9999, 1 <= month <= 12, 1 <= day <= month length; any other
// date gives kNoDayNumber.
inline constexpr std::int32_t kNoDayNumber = INT32_MIN;
std::int32_t DaysFromCivil(std::int32_t year, std::int32_t month, std::int32_t day);

struct CivilDate {
    std::int32_t year, month, day;
};
// Inverse of DaysFromCivil. A day number outside 1 January 0 .. 31 December
// 9999 is taken as the nearer of the two.
CivilDate CivilFromDays(std::int32_t n);

extern const char* const kLongDatePattern;  // "%A, %B %d, %Y %H:%M:%S"
