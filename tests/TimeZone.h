// Time-zone and UTC helpers for tests that run on Linux and, as Windows
// programs, under Wine.
//
// The Windows C runtime reads no zone database: TZ must be written
// "NAME[+|-]hh[:mm][DSTNAME]" (three-letter names), and a zone with a DST
// name follows the United States' daylight-saving dates, whatever the zone.
// Tests name IANA zones; on Windows they are replaced by the form with the
// same offsets from the table below.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace test_tz {

#ifdef _WIN32
inline constexpr bool kUsDaylightDatesOnly = true;
#else
inline constexpr bool kUsDaylightDatesOnly = false;
#endif

// The TZ value that stands for an IANA zone on this system.
inline std::string ZoneValue(const std::string& iana) {
#ifdef _WIN32
    static const struct {
        const char* iana;
        const char* windows;
    } kZones[] = {
        {"UTC", "UTC0"},
        {"America/New_York", "EST5EDT"},
        {"Asia/Kolkata", "IST-5:30"},
        {"Europe/Berlin", "CET-1CEST"},
        {"Pacific/Chatham", "CHS-12:45CHD"},
    };
    for (const auto& z : kZones)
        if (iana == z.iana) return z.windows;
    throw std::invalid_argument("no Windows TZ form for the zone " + iana +
                                "; add it to the table in tests/TimeZone.h");
#else
    return iana;
#endif
}

// Sets TZ (an IANA name) for this process, or removes it with nullopt, and
// makes the C runtime read it again.
inline void SetZone(const std::optional<std::string>& iana) {
#ifdef _WIN32
    // An empty value removes the variable.
    _putenv_s("TZ", iana ? ZoneValue(*iana).c_str() : "");
    _tzset();
#else
    if (iana)
        setenv("TZ", iana->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
#endif
}

// Sets TZ raw, as read back from the environment (no table look-up).
inline void SetRawZone(const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s("TZ", value ? value->c_str() : "");
    _tzset();
#else
    if (value)
        setenv("TZ", value->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
#endif
}

// Keeps the process's TZ as it was when constructed and puts it back.
class SavedZone {
public:
    SavedZone() {
        const char* tz = std::getenv("TZ");
        if (tz) saved_ = tz;
    }
    ~SavedZone() { SetRawZone(saved_); }
    SavedZone(const SavedZone&) = delete;
    SavedZone& operator=(const SavedZone&) = delete;

private:
    std::optional<std::string> saved_;
};

// The clock value of a UTC calendar moment.
inline std::time_t Utc(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
#ifdef _WIN32
    return _mkgmtime(&tm);
#else
    return timegm(&tm);
#endif
}

}  // namespace test_tz
