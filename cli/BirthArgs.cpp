/*
 * Turns the birth fields of the command line into a moment in this computer's local time, or into
 * the first fault found. The number of fields picks a reader, and both readers produce the same
 * Written: values on the form's 12-hour clock, plus an offset if the text carried one. momentOf
 * then applies the form's own rules to those values. Without an offset or a zone that moment is
 * the answer; otherwise the wall time becomes an instant, and the instant becomes local time.
 * Faults travel as the BirthFault side of a variant, and each step returns as soon as it meets
 * one.
 */
#include "BirthArgs.h"

#include "Cli.h"
#include "FormFields.h"
#include "FormRules.h"

#include "Zone.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace {

// The birth moment as written: the form's values, and the offset from UTC
// it was written with, if any.
struct Written {
    // Here am is 1 for AM and 0 for PM, and the hour is on the 12-hour clock; readIso converts its
    // own hour before it returns.
    form::BirthFields values;
    // Empty when none was written, which is not the same as 0: a "Z" gives 0 and still leads to a
    // conversion into local time.
    std::optional<std::int32_t> offset;  // seconds east of UTC
};

// Gives 1 for AM and 0 for PM, the values that BirthFields::am holds. Case is ignored, so "aM"
// passes, while "A" or "a.m." fails on its length.
std::optional<std::int32_t> parseAmPm(const std::string& s) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (s.size() != 2 || lower(s[1]) != 'm') return std::nullopt;
    if (lower(s[0]) == 'a') return 1;
    if (lower(s[0]) == 'p') return 0;
    return std::nullopt;
}

// Finds the form's field by comparing pointers to members, so that readIso can borrow its name and
// range.
const FormField& formField(std::int32_t form::BirthFields::* value) {
    for (const FormField& f : kFormFields)
        if (f.value == value) return f;
    return kFormFields[0];  // every member has its field
}

// A refusal by the form is not a fault of the command line's shape, hence usage is false. A moment
// that comes back may still have an invalid status, so the caller has to look at it.
std::variant<BirthFault, CDateTime> momentOf(const form::BirthFields& values) {
    auto moment = form::BirthMoment(values);
    if (auto* message = std::get_if<std::string>(&moment)) return BirthFault{std::move(*message), false};
    return std::get<CDateTime>(moment);
}

// Needs exactly seven elements, which readWritten ensures. AM or PM is judged before the numbers,
// so a bad seventh field is reported even when the month is wrong too.
std::variant<BirthFault, Written> readSevenFields(const std::vector<std::string>& fields) {
    const std::optional<std::int32_t> am = parseAmPm(fields[6]);
    if (!am)
        return BirthFault{"the seventh field must be AM or PM, got \"" + ShownArgument(fields[6]) + "\"", true};
    // In the form's order (the year before the day), so the first failing
    // field is the one the window would report.
    form::BirthFields values{.am = *am};
    // The loop's order decides which fault comes first; field.position says where that field
    // stands on the command line. The two orders differ, so neither can replace the other.
    for (const FormField& field : kFormFields) {
        const std::optional<std::int32_t> v = form::ParseInteger(fields[static_cast<std::size_t>(field.position)]);
        if (!v) return BirthFault{std::string(field.name) + ": " + form::kNotAnInteger, false};
        if (auto msg = form::RangeMessage(*v, field.accepted.low, field.accepted.high))
            return BirthFault{std::string(field.name) + ": " + *msg, false};
        values.*(field.value) = *v;
    }
    return Written{values, std::nullopt};
}

// False when the text ends before the run does, so callers may ask about positions that a short
// text lacks.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

constexpr const char* kIsoShape = "YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DD HH:MM:SS";

// "Z" or "+HH:MM" / "-HH:MM" after the time: seconds east of UTC, or the fault.
std::variant<BirthFault, std::int32_t> readOffset(std::string_view text, const std::string& shown) {
    // Only called with the text left over after a time, so an empty text does not arrive here.
    if (text == "Z" || text == "z") return 0;
    if (!(text.size() == 6 && (text[0] == '+' || text[0] == '-') && digitsAt(text, 1, 2) && text[3] == ':' &&
          digitsAt(text, 4, 2)))
        return BirthFault{"unexpected \"" + ShownArgument(std::string(text)) + "\" after the time in " + shown +
                              " (an offset is written Z, +HH:MM or -HH:MM)",
                          true};
    // For "+05:30" this gives 5 and 30, so 330 minutes and in the end 19800 seconds.
    const std::int32_t hours = (text[1] - '0') * 10 + (text[2] - '0');
    const std::int32_t minutes = (text[4] - '0') * 10 + (text[5] - '0');
    // The minutes need their own check: "+01:75" would come to 135 minutes and pass the limit on
    // the total. The total may reach 840, so "+14:00" is accepted and "+14:01" is not.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60)
        return BirthFault{"the offset " + std::string(text) + " in " + shown +
                              " is beyond the -14:00 to +14:00 that zones use",
                          true};
    const std::int32_t seconds = (hours * 60 + minutes) * 60;
    return text[0] == '-' ? -seconds : seconds;
}

// "YYYY-MM-DD[( |T)HH:MM[:SS][Z|+HH:MM|-HH:MM]]", each part with exactly
// its digits.
std::variant<BirthFault, Written> readIso(std::string_view text) {
    const std::string shown = "\"" + ShownArgument(std::string(text)) + "\"";
    // The order of the tests matters: the length is known to be at least 10 before text[4] and
    // text[7] are read.
    if (!(digitsAt(text, 0, 4) && text.size() >= 10 && text[4] == '-' && digitsAt(text, 5, 2) && text[7] == '-' &&
          digitsAt(text, 8, 2)))
        return BirthFault{"the birth moment must be written " + std::string(kIsoShape) + ", got " + shown, true};
    // The parts are runs of digits, so the form's integer reading takes each.
    auto number = [&](std::size_t at, std::size_t count) { return *form::ParseInteger(text.substr(at, count)); };
    // These zeros stay when only a date is given, which makes it midnight.
    std::int32_t hour = 0, minute = 0, second = 0;
    // The index of the first character not yet read: 10 after the date, 16 after HH:MM, 19 after
    // the seconds. What follows it is an offset or a fault.
    std::size_t end = 10;
    if (text.size() > 10 && (text[10] == ' ' || text[10] == 'T' || text[10] == 't')) {
        // The first test proves 13 characters at most, so the length is tested again before
        // text[13] is read.
        if (!(digitsAt(text, 11, 2) && text.size() > 13 && text[13] == ':' && digitsAt(text, 14, 2)))
            return BirthFault{"the time after the date must be written HH:MM or HH:MM:SS, got " + shown, true};
        hour = number(11, 2);
        minute = number(14, 2);
        end = 16;
        if (text.size() > 16 && text[16] == ':') {
            if (!digitsAt(text, 17, 2))
                return BirthFault{"the seconds must be two digits, got " + shown, true};
            second = number(17, 2);
            end = 19;
        }
    }
    // An offset is taken only after a time. "1980-07-18Z" leaves end at 10 and is refused below,
    // since a date alone has no time for the offset to apply to.
    std::optional<std::int32_t> offset;
    if (end > 10 && text.size() > end) {
        auto read = readOffset(text.substr(end), shown);
        if (auto* fault = std::get_if<BirthFault>(&read)) return std::move(*fault);
        offset = std::get<std::int32_t>(read);
    } else if (text.size() > end)
        return BirthFault{"unexpected \"" + ShownArgument(std::string(text.substr(end))) + "\" after the " +
                              (end == 10 ? "date" : "time") + " in " + shown,
                          true};

    // The form's ranges and messages, in the form's order (month, year, day,
    // ...); only the hour is on the 24-hour clock here.
    struct Part {
        // Pairs each number read with the member it goes to; the array's order is the order in
        // which faults are reported.
        std::int32_t form::BirthFields::* value;
        std::int32_t read;
    } const parts[] = {{&form::BirthFields::month, number(5, 2)}, {&form::BirthFields::year, number(0, 4)},
                       {&form::BirthFields::day, number(8, 2)},   {&form::BirthFields::hour, hour},
                       {&form::BirthFields::minute, minute},      {&form::BirthFields::second, second}};
    form::BirthFields values{};
    for (const Part& p : parts) {
        const FormField& field = formField(p.value);
        const NumberRange range = p.value == &form::BirthFields::hour ? NumberRange{0, 23} : field.accepted;
        if (auto msg = form::RangeMessage(p.read, range.low, range.high))
            return BirthFault{std::string(field.name) + ": " + *msg, false};
        values.*(p.value) = p.read;
    }
    // The same moment on the form's 12-hour clock: 0 is 12 AM, 12 is 12 PM.
    values.am = hour < 12 ? 1 : 0;
    // Replaces the 24-hour value that the loop stored. For 13 the result is hour 1 with am 0, and
    // hour24 turns it back into 1 + 12 = 13.
    values.hour = hour % 12 == 0 ? 12 : hour % 12;
    return Written{values, offset};
}

// The reverse of the conversion at the end of readIso: 12 AM gives 0, 12 PM stays 12, and 1 PM
// gives 13.
std::int32_t hour24(const form::BirthFields& v) {
    return v.am ? (v.hour == 12 ? 0 : v.hour) : (v.hour == 12 ? 12 : v.hour + 12);
}

// Empty when the instant does not fit the system's time type or the C library cannot break it
// down.
std::optional<std::tm> localTime(std::int64_t t) {
    const auto clock = static_cast<std::time_t>(t);
    // Casting back shows whether a narrower time_t has lost part of the value.
    if (static_cast<std::int64_t>(clock) != t) return std::nullopt;
    std::tm tm{};
#ifdef _WIN32
    _tzset();
    if (localtime_s(&tm, &clock) != 0) return std::nullopt;
#else
    // localtime_r need not read the TZ setting by itself, so it is read here first.
    tzset();
    if (!localtime_r(&clock, &tm)) return std::nullopt;
#endif
    return tm;
}

#ifndef _WIN32  // zones by name are read on POSIX systems only
// For 0 to 99 only; a larger value would make the first character something other than a digit.
std::string twoDigits(std::int32_t v) { return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}; }

// The sign is taken apart from the size, so that both divisions work on a positive number: -12600
// is 210 minutes and gives "-03:30". Seconds beyond a whole minute are dropped.
std::string offsetText(std::int32_t seconds) {
    const std::int32_t minutes = (seconds < 0 ? -seconds : seconds) / 60;
    return (seconds < 0 ? "-" : "+") + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

std::string wallText(const form::BirthFields& v) {
    return std::to_string(v.year) + "-" + twoDigits(v.month) + "-" + twoDigits(v.day) + " " + twoDigits(hour24(v)) +
           ":" + twoDigits(v.minute) + ":" + twoDigits(v.second);
}
#endif

}  // namespace

namespace {

// The number of fields alone decides the reading. A date and time given as two arguments are
// joined by a space, which puts the separator at index 10, where readIso looks for it.
std::variant<BirthFault, Written> readWritten(const std::vector<std::string>& fields) {
    switch (fields.size()) {
    case 7: return readSevenFields(fields);
    case 1: return readIso(fields[0]);
    case 2: return readIso(fields[0] + " " + fields[1]);  // the shell split the date from its time
    default:
        return BirthFault{"expected 7 fields (MONTH DAY YEAR HOUR MINUTE SECOND AM|PM) or a date YYYY-MM-DD "
                          "[HH:MM[:SS]], got " +
                              std::to_string(fields.size()),
                          true};
    }
}

}  // namespace

// Checks run from the text outward: the written form, the clash of offset and zone, the form's
// rules, and only then the zone files, so a mistyped date is reported without reading any zone.
std::variant<BirthFault, BirthRead> ReadBirthIn(const std::vector<std::string>& fields,
                                                 const std::optional<std::string>& zoneName,
                                                 const std::string& zoneDirectory) {
    auto read = readWritten(fields);
    if (auto* fault = std::get_if<BirthFault>(&read)) return std::move(*fault);
    const Written& w = std::get<Written>(read);
    if (w.offset && zoneName)
        return BirthFault{"--zone cannot be combined with a birth moment that carries its own offset", true};
    auto moment = momentOf(w.values);
    if (auto* fault = std::get_if<BirthFault>(&moment)) return std::move(*fault);
    const CDateTime written = std::get<CDateTime>(moment);
    // A moment the calendar refuses stays as the form's own would: no age.
    if ((!w.offset && !zoneName) || written.Status() != DateTimeStatus::valid) return BirthRead{written, {}};

    // The written clock time counted in seconds as if it were UTC. It becomes a real instant once
    // the offset is taken off.
    const std::int64_t wall = WallSeconds(w.values.year, w.values.month, w.values.day, hour24(w.values),
                                          w.values.minute, w.values.second);
    std::int64_t instant = 0;
    std::string note;
    if (w.offset) {
        // Clocks east of UTC run ahead, so their offset is subtracted: 13:05+02:00 is 11:05 UTC.
        instant = wall - *w.offset;
    } else {
#ifdef _WIN32
        (void)zoneDirectory;
        return BirthFault{"--zone is not supported on Windows, which has no zone database; write the offset "
                          "instead, e.g. 1980-07-18T13:05+02:00",
                          true};
#else
        auto zone = ReadZone(*zoneName, zoneDirectory);
        if (auto* fault = std::get_if<std::string>(&zone)) return BirthFault{std::move(*fault), true};
        // A wall time can match no instant, one, or more than one, and each case is handled apart
        // below.
        const std::vector<std::int64_t> instants = InstantsOfWallTime(std::get<Zone>(zone), wall);
        const std::string shown = wallText(w.values) + " in " + *zoneName;
        if (instants.empty())
            return BirthFault{"the birth moment " + shown + " does not exist: the clocks skip it (a daylight-saving gap)",
                              true};
        instant = instants.front();
        // The wall time less the instant is the offset in force at the instant chosen, for example
        // 7200 seconds for +02:00.
        if (instants.size() > 1)
            note = "yearwise-cli: note: " + shown + " happens twice (the clocks go back); the earlier, at UTC" +
                   offsetText(static_cast<std::int32_t>(wall - instant)) + ", is taken";
#endif
    }
    // From here on the offset and the zone no longer count; the moment is expressed in the same
    // local time as the clock it is compared with.
    const std::optional<std::tm> local = localTime(instant);
    if (!local) return BirthFault{"the birth moment cannot be turned into this computer's local time", false};
    return BirthRead{CDateTime::FromLocalTime(*local), note};
}

// No zone name is passed, so the directory goes unused and the note is empty; dropping the note
// loses nothing.
std::variant<BirthFault, CDateTime> ReadBirth(const std::vector<std::string>& fields) {
    auto read = ReadBirthIn(fields, std::nullopt, kZoneDirectory);
    if (auto* fault = std::get_if<BirthFault>(&read)) return std::move(*fault);
    return std::get<BirthRead>(read).moment;
}
