#include "DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

const char* const kLongDatePattern = "%A, %B %d, %Y %H:%M:%S";

namespace {

// Days of a common year before each month; entry 12 is the whole year.
constexpr std::int32_t kMonthStart[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Day count of 30 December 1899 from 1 January of year 0.
constexpr std::int32_t kEpochDays = 693959;
constexpr std::int32_t kLastDay = 2958465;  // 31 December 9999

// The double nearest 1/86400: the time fraction is a product with it, never
// a quotient (the two differ in the last bit for about a third of all s).
constexpr double kDayPerSecond = 1.1574074074074073e-05;
// The double nearest 1/172800, half a second in days.
constexpr double kHalfSecond = 5.787037037037037e-06;

constexpr double kFirstShown = -657434.0;  // 1 January 100 00:00:00
constexpr double kLastShown = 2958465.0;   // 31 December 9999 00:00:00

constexpr const char* kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};

CDateTime::TimeSource& InstalledTimeSource() {
    static CDateTime::TimeSource source;
    return source;
}

// The zone is looked up afresh at every reading, so that a change of zone
// (a laptop that travels, a user who picks another one) shows at the next
// tick rather than after a restart: the conversions load it once and keep
// it. glibc's tzset() re-reads TZ and, without TZ, /etc/localtime when that
// file changed (one stat a call); the Windows runtime's _tzset() re-reads
// TZ and, without it, the system's current zone.
bool LocalTime(std::time_t t, std::tm& out) {
#ifdef _WIN32
    _tzset();
    return localtime_s(&out, &t) == 0;
#else
    tzset();
    return localtime_r(&t, &out) != nullptr;
#endif
}

void AppendTwoDigits(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

}  // namespace

bool IsGregorianLeapYear(std::int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t DaysFromCivil(std::int32_t y, std::int32_t m, std::int32_t d) {
    if (y < 0 || y > 9999 || m < 1 || m > 12 || d < 1) return kNoDayNumber;
    const bool leapDay = m == 2 && d == 29 && IsGregorianLeapYear(y);
    if (d > kMonthStart[m] - kMonthStart[m - 1] && !leapDay) return kNoDayNumber;
    // y*365 <= 3649635 and the rest is smaller: far inside 32 bits.
    std::int32_t n = y * 365 + y / 4 - y / 100 + y / 400 + kMonthStart[m - 1] + d;
    if (IsGregorianLeapYear(y) && m <= 2) --n;  // y/4.. counted this year's 29 February already
    return n - kEpochDays;
}

CivilDate CivilFromDays(std::int32_t n) {
    // Clamped first: n + kEpochDays would overflow near INT32_MAX.
    n = std::clamp(n, -kEpochDays, kLastDay);
    std::int32_t r = n + kEpochDays;  // [0, 3652058]: days since 1 January of year 0
    std::int32_t year = (r / 146097) * 400;
    r %= 146097;  // [0, 146096]: day in the 400-year cycle

    // The first century of a cycle starts with a leap year 0 and has one day more.
    std::int32_t century = 0;
    if (r >= 36525) {
        r -= 36525;
        century = 1 + r / 36524;  // [1, 3]
        r %= 36524;
    }
    year += century * 100;  // r: [0, 36524]: day in the century

    // A century that starts with a non-leap year has a 1460-day first group.
    bool groupStartsLeap = true;
    std::int32_t group = 0;
    if (century == 0) {
        group = r / 1461;  // [0, 24]
        r %= 1461;
    } else if (r < 1460) {
        groupStartsLeap = false;
    } else {
        r -= 1460;
        group = 1 + r / 1461;  // [1, 24]
        r %= 1461;
    }
    year += group * 4;  // r: [0, 1460]: day in the 4-year group

    std::int32_t yearInGroup = 0;
    if (groupStartsLeap) {
        if (r >= 366) {
            r -= 366;
            yearInGroup = 1 + r / 365;  // [1, 3]
            r %= 365;
        }
    } else {
        yearInGroup = r / 365;  // [0, 3]
        r %= 365;
    }
    year += yearInGroup;  // r: [0, 365]: day of the year

    const bool leap = IsGregorianLeapYear(year);
    if (leap && r == 59) return {year, 2, 29};
    if (leap && r > 59) --r;  // from here on the common-year table applies
    std::int32_t month = 1;
    while (r >= kMonthStart[month]) ++month;
    return {year, month, r - kMonthStart[month - 1] + 1};
}

DateTimeStatus CDateTime::FromParts(std::int32_t year, std::int32_t month, std::int32_t day,
                                    std::int32_t hour, std::int32_t minute, std::int32_t second) {
    const bool ok = [&] {
        if (year < 0 || year > 9999) return false;
        if (month < 1 || month > 12) return false;
        std::int32_t length = kMonthStart[month] - kMonthStart[month - 1];
        if (month == 2 && day == 29 && IsGregorianLeapYear(year)) ++length;
        if (day < 1 || day > length) return false;
        if (hour < 0 || hour > 23) return false;
        if (minute < 0 || minute > 59) return false;
        return second >= 0 && second <= 59;
    }();
    if (!ok) {
        m_status = DateTimeStatus::invalid;
        return m_status;
    }
    const std::int32_t n = DaysFromCivil(year, month, day);
    const std::int32_t s = hour * 3600 + minute * 60 + second;  // [0, 86399]
    const double f = s * kDayPerSecond;
    m_date = n >= 0 ? n + f : n - f;
    m_status = DateTimeStatus::valid;
    return m_status;
}

void CDateTime::SetTimeSource(TimeSource source) { InstalledTimeSource() = std::move(source); }

CDateTime CDateTime::FromLocalTime(const std::tm& local) {
    CDateTime t;
    // tm_year + 1900 overflows for a clock some two billion years ahead.
    if (local.tm_year < -1900 || local.tm_year > 9999 - 1900) {
        t.m_status = DateTimeStatus::invalid;
        return t;
    }
    const std::int32_t second = local.tm_sec == 60 ? 59 : local.tm_sec;
    t.FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second);
    return t;
}

CDateTime CDateTime::Now() {
    const TimeSource& source = InstalledTimeSource();
    const std::time_t t = source ? source() : std::time(nullptr);
    std::tm tm{};
    if (t < 0 || !LocalTime(t, tm)) {
        CDateTime now;
        now.m_status = DateTimeStatus::invalid;
        return now;
    }
    return FromLocalTime(tm);
}

CDateTime CDateTime::FromValue(double date, DateTimeStatus status) {
    CDateTime t;
    t.m_date = date;
    t.m_status = status;
    return t;
}

double CDateTime::LinearDays(double v) {
    if (v >= 0) return v;
    // Before day 0 the time of day runs the other way: -1.25 (29 Dec 06:00)
    // becomes -0.75 on the linear scale.
    const double c = std::ceil(v);
    return c - (v - c);
}

CDateTimeSpan CDateTime::Difference(const CDateTime& other) const {
    if (m_status == DateTimeStatus::null || other.m_status == DateTimeStatus::null)
        return {0.0, DateTimeStatus::null};
    if (m_status == DateTimeStatus::invalid || other.m_status == DateTimeStatus::invalid)
        return {0.0, DateTimeStatus::invalid};
    return {LinearDays(m_date) - LinearDays(other.m_date), DateTimeStatus::valid};
}

std::string CDateTime::Format(const std::string& pattern) const {
    if (m_status != DateTimeStatus::valid) return {};
    const double v = m_date;
    if (!(v >= kFirstShown && v <= kLastShown)) return {};

    // Half a second pushes a value that lies a hair below a whole second
    // over it before the fields are cut off.
    const double r = v > 0 ? v + kHalfSecond : v - kHalfSecond;
    const std::int32_t days = static_cast<std::int32_t>(std::trunc(r)) + kEpochDays;
    const double ar = std::fabs(r);
    const std::int32_t secs = static_cast<std::int32_t>((ar - std::floor(ar)) * 86400.0);

    const CivilDate date = CivilFromDays(days - kEpochDays);
    std::tm tm{};
    tm.tm_year = date.year - 1900;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = secs / 3600;
    tm.tm_min = (secs / 60) % 60;
    tm.tm_sec = secs % 60;
    tm.tm_wday = (days - 1) % 7;
    tm.tm_yday = kMonthStart[date.month - 1] + date.day - 1 +
                 (IsGregorianLeapYear(date.year) && date.month > 2 ? 1 : 0);

    // The seven conversions the program uses are expanded here so that the
    // names stay English whatever locale a toolkit may have switched to.
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const char conv = pattern[++i];
        switch (conv) {
        case 'A': out += kWeekdays[tm.tm_wday]; break;
        case 'B': out += kMonths[tm.tm_mon]; break;
        case 'd': AppendTwoDigits(out, tm.tm_mday); break;
        case 'Y': {
            char year[8];
            std::snprintf(year, sizeof year, "%04d", date.year);
            out += year;
            break;
        }
        case 'H': AppendTwoDigits(out, tm.tm_hour); break;
        case 'M': AppendTwoDigits(out, tm.tm_min); break;
        case 'S': AppendTwoDigits(out, tm.tm_sec); break;
        default: {
            const char one[3] = {'%', conv, '\0'};
            char buf[128];
            const std::size_t n = std::strftime(buf, sizeof buf, one, &tm);
            out.append(buf, n);
        }
        }
    }
    // The text has room for 127 characters; a longer one cannot be shown.
    if (out.size() > 127) return {};
    return out;
}

std::int64_t CDateTimeSpan::RoundedSeconds() const {
    if (m_status != DateTimeStatus::valid) return 0;
    const double s = m_days * 86400.0;
    // Spans of two moments stay below 4e11 seconds; anything beyond the
    // 64-bit range is clamped rather than left undefined.
    if (!(std::fabs(s) < 9.0e18)) return s < 0 ? INT64_MIN : INT64_MAX;
    return std::llround(s);
}

std::int32_t CDateTimeSpan::Hours() const {
    const std::int64_t r = RoundedSeconds() % 86400;
    return static_cast<std::int32_t>(r / 3600);
}

std::int32_t CDateTimeSpan::Minutes() const {
    const std::int64_t r = RoundedSeconds() % 86400;
    return static_cast<std::int32_t>((r / 60) % 60);
}

std::int32_t CDateTimeSpan::Seconds() const {
    return static_cast<std::int32_t>(RoundedSeconds() % 60);
}
