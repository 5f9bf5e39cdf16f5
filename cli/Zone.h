// Birth moments written in another zone: a zone of the IANA database read
// from its TZif file (RFC 8536), with the POSIX TZ rule of its footer for
// the years after its last transition, and fixed offsets from UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Where the system keeps its zone files.
inline constexpr char kZoneDirectory[] = "/usr/share/zoneinfo";

// A POSIX TZ rule ("CET-1CEST,M3.5.0,M10.5.0/3"): standard time, and
// daylight time between two rule dates each year when it has one.
struct PosixZoneRule {
    std::int32_t standardOffset = 0;  // seconds east of UTC
    bool hasDaylight = false;
    std::int32_t daylightOffset = 0;
    struct Date {
        char kind = 'M';  // 'J' (1..365, no 29 February), 'D' (0..365) or 'M'
        std::int32_t month = 0, week = 0, day = 0;  // M: month, week 1..5, weekday 0..6; J and D: day
        std::int32_t time = 7200;                   // seconds after local midnight
    } start, end;
};
std::optional<PosixZoneRule> ParsePosixZoneRule(const std::string& text);

struct Zone {
    std::vector<std::int64_t> transitions;  // UTC seconds, ascending
    std::vector<std::uint8_t> typeOf;       // the type each transition starts
    std::vector<std::int32_t> offsets;      // each type's offset east of UTC, seconds
    std::optional<PosixZoneRule> rule;      // after the last transition
};

// The offset east of UTC in force at the UTC instant t.
std::int32_t UtcOffsetAt(const Zone& zone, std::int64_t t);

// A zone name checked before it becomes a path: components of letters,
// digits and "_-+", separated by single slashes, none "." or "..", no
// leading slash. The fault, or nothing.
std::optional<std::string> ZoneNameFault(const std::string& name);

// The zone of that name under `directory`, or the fault (one line).
std::variant<std::string, Zone> ReadZone(const std::string& name, const std::string& directory = kZoneDirectory);
// The zone from a TZif file's bytes; nothing when they are not one.
std::optional<Zone> ParseZoneFile(const std::string& bytes);

// A wall-clock time written in a zone: seconds since 1970-01-01 00:00 as if
// the wall clock were UTC.
std::int64_t WallSeconds(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                         std::int32_t minute, std::int32_t second);

// The UTC instants at which the zone's clocks show `wall`, earliest first:
// none in a gap, two in an overlap.
std::vector<std::int64_t> InstantsOfWallTime(const Zone& zone, std::int64_t wall);
