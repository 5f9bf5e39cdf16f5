/*
 * Turns a wall-clock time in a named zone into UTC instants. ReadZone checks the name, loads the
 * bytes and hands them to ParseZoneFile, which fills a Zone and passes the footer to
 * ParsePosixZoneRule. UtcOffsetAt then answers from the transition table, or from the footer rule
 * past its end, and InstantsOfWallTime inverts that lookup by trying nearby offsets. Parsers
 * report failure as an empty optional, which ReadZone turns into one message.
 */
#include "Zone.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Days since 1970-01-01. The year is shifted to begin in March, so a leap day falls at its end and
// month lengths follow one formula. For 1970-01-01, y becomes 1969, era 4, yoe 369 and doy 306,
// which gives 584388 + 135080 - 719468 = 0. Month and day are not checked.
std::int64_t daysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool isLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::int32_t monthLength(std::int64_t y, std::int32_t m) {
    static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Rounds down where C++ division truncates toward zero: one second before 1970 must land on day
// -1, not day 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

std::int64_t yearOf(std::int64_t seconds) {
    std::int64_t days = floorDiv(seconds, 86400);
    // civil_from_days, year only
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    // mp counts months from March, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    return yoe + era * 400 + (mp >= 10 ? 1 : 0);
}

// Local midnight (as wall seconds) of a rule date in year y.
std::int64_t ruleDay(const PosixZoneRule::Date& d, std::int64_t y) {
    std::int64_t day;
    if (d.kind == 'J') {
        // J days skip 29 February: J60 is 1 March in every year, hence the extra day in leap years
        // from 60 on.
        day = daysFromCivil(y, 1, 1) + d.day - 1 + (isLeap(y) && d.day >= 60 ? 1 : 0);
    } else if (d.kind == 'D') {
        // Counted from zero with the leap day included, so 59 is 29 February in a leap year and 1
        // March otherwise.
        day = daysFromCivil(y, 1, 1) + d.day;
    } else {
        const std::int64_t first = daysFromCivil(y, d.month, 1);
        const std::int64_t weekday = ((first + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
        // First matching weekday of the month, then whole weeks on. Week 5 means the last one and
        // can overshoot: M10.5.0 in 2024 starts from a Tuesday, gives 1 + 5 + 28 = 34, and the
        // loop steps back to 27.
        std::int64_t mday = 1 + (d.day - weekday + 7) % 7 + 7 * (d.week - 1);
        while (mday > monthLength(y, d.month)) mday -= 7;
        day = first + mday - 1;
    }
    return day * 86400;
}

std::int32_t ruleOffsetAt(const PosixZoneRule& r, std::int64_t t) {
    if (!r.hasDaylight) return r.standardOffset;
    const std::int64_t y = yearOf(t + r.standardOffset);
    // Each date is written in the wall time in force just before the change, so the start is
    // converted with the standard offset and the end with the daylight one.
    const std::int64_t start = ruleDay(r.start, y) + r.start.time - r.standardOffset;
    const std::int64_t end = ruleDay(r.end, y) + r.end.time - r.daylightOffset;
    // When the start comes later in the year than the end, as in the southern hemisphere, daylight
    // time spans New Year and the standard period is the stretch between end and start.
    const bool daylight = start < end ? (t >= start && t < end) : !(t >= end && t < start);
    return daylight ? r.daylightOffset : r.standardOffset;
}

// The POSIX rule's pieces, read from the front of `s`.
struct Reader {
    // A reference, so the string must outlive the reader. A failed read may leave the position
    // advanced; callers give up rather than retry.
    const std::string& s;
    std::size_t at = 0;

    bool done() const { return at == s.size(); }
    bool take(char c) {
        if (at < s.size() && s[at] == c) return ++at, true;
        return false;
    }
    // Stops after three digits, so v cannot overflow. A fourth digit stays unread and makes the
    // next step fail.
    std::optional<std::int32_t> number(std::int32_t most) {
        const std::size_t from = at;
        std::int32_t v = 0;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9' && at - from < 3) v = v * 10 + (s[at++] - '0');
        if (at == from || v > most) return std::nullopt;
        return v;
    }
    // Skips an abbreviation without keeping it. The quoted form admits digits and signs, as in
    // "<+03>-3", and both forms need at least three characters.
    bool name() {
        if (take('<')) {
            const std::size_t close = s.find('>', at);
            if (close == std::string::npos || close - at < 3) return false;
            at = close + 1;
            return true;
        }
        const std::size_t from = at;
        while (at < s.size() && ((s[at] >= 'A' && s[at] <= 'Z') || (s[at] >= 'a' && s[at] <= 'z'))) ++at;
        return at - from >= 3;
    }
    // [+-]hh[:mm[:ss]] in seconds.
    std::optional<std::int32_t> clock(std::int32_t mostHours) {
        const bool negative = take('-');
        if (!negative) take('+');
        const auto h = number(mostHours);
        if (!h) return std::nullopt;
        std::int32_t v = *h * 3600;
        if (take(':')) {
            const auto m = number(59);
            if (!m) return std::nullopt;
            v += *m * 60;
            if (take(':')) {
                const auto sec = number(59);
                if (!sec) return std::nullopt;
                v += *sec;
            }
        }
        // The sign covers the whole value, so it is applied last: "-3:30" is -(10800 + 1800) =
        // -12600.
        return negative ? -v : v;
    }
    std::optional<PosixZoneRule::Date> date() {
        PosixZoneRule::Date d;
        if (take('M')) {
            const auto m = number(12);
            if (!m || *m < 1 || !take('.')) return std::nullopt;
            const auto w = number(5);
            if (!w || *w < 1 || !take('.')) return std::nullopt;
            const auto wd = number(6);
            if (!wd) return std::nullopt;
            d = {'M', *m, *w, *wd, 7200};
        } else if (take('J')) {
            const auto n = number(365);
            if (!n || *n < 1) return std::nullopt;
            d = {'J', 0, 0, *n, 7200};
        } else {
            const auto n = number(365);
            if (!n) return std::nullopt;
            d = {'D', 0, 0, *n, 7200};
        }
        if (take('/')) {
            // Hours run to 167 and may be negative, so a change can fall days away from its named
            // date.
            const auto t = clock(167);
            if (!t) return std::nullopt;
            d.time = *t;
        }
        return d;
    }
};

// Big-endian read. The casts through unsigned char stop bytes of 0x80 and up from sign-extending
// into the higher ones. The caller must ensure that four bytes exist at this position.
std::uint32_t be32(const std::string& b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

}  // namespace

std::optional<PosixZoneRule> ParsePosixZoneRule(const std::string& text) {
    Reader r{text};
    PosixZoneRule rule;
    if (!r.name()) return std::nullopt;
    const auto std = r.clock(24);
    if (!std) return std::nullopt;
    // For "CET-1CEST,M3.5.0,M10.5.0/3" clock gives -3600, stored as 3600 east.
    rule.standardOffset = -*std;  // POSIX counts west of UTC
    if (r.done()) return rule;
    if (!r.name()) return std::nullopt;
    rule.hasDaylight = true;
    // Daylight time defaults to one hour ahead of standard; an explicit offset before the comma
    // replaces it.
    rule.daylightOffset = rule.standardOffset + 3600;
    if (!r.done() && text[r.at] != ',') {
        const auto dst = r.clock(24);
        if (!dst) return std::nullopt;
        rule.daylightOffset = -*dst;
    }
    // Without dates POSIX leaves the rule to the system; zone files always
    // give them.
    if (!r.take(',')) return std::nullopt;
    const auto start = r.date();
    if (!start || !r.take(',')) return std::nullopt;
    const auto end = r.date();
    if (!end || !r.done()) return std::nullopt;
    rule.start = *start;
    rule.end = *end;
    return rule;
}

std::int32_t UtcOffsetAt(const Zone& zone, std::int64_t t) {
    // Finds the first transition later than t, so an instant equal to a transition already has the
    // new offset. This needs the ascending order that ParseZoneFile enforces.
    const auto after = std::upper_bound(zone.transitions.begin(), zone.transitions.end(), t);
    // Tested before the begin() case: with no transitions begin and end coincide, and the rule
    // must win over type 0. Without a rule the last transition's type stays in force.
    if (after == zone.transitions.end() && zone.rule) return ruleOffsetAt(*zone.rule, t);
    if (after == zone.transitions.begin()) return zone.offsets.empty() ? 0 : zone.offsets[0];
    return zone.offsets[zone.typeOf[static_cast<std::size_t>(after - zone.transitions.begin() - 1)]];
}

std::optional<std::string> ZoneNameFault(const std::string& name) {
    if (name.empty()) return std::string("the zone name is empty");
    if (name.size() > 255) return std::string("the zone name is too long");
    if (name[0] == '/') return std::string("the zone must be a name such as Europe/Berlin, not a path");
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // An empty part covers doubled and trailing slashes: "Europe/" ends with one.
        if (part.empty() || part == "." || part == "..")
            return std::string("the zone must be a name such as Europe/Berlin, not a path");
        for (const char c : part) {
            const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                            c == '-' || c == '+';
            if (!ok) return std::string("the zone name may hold only letters, digits, '_', '-', '+' and '/'");
        }
        if (slash == std::string::npos) return std::nullopt;
        start = slash + 1;
    }
}

std::optional<Zone> ParseZoneFile(const std::string& b) {
    constexpr std::size_t kHeader = 44;
    if (b.size() < kHeader || b.compare(0, 4, "TZif") != 0) return std::nullopt;
    auto counts = [&](std::size_t at, std::uint32_t (&c)[6]) {
        for (int i = 0; i < 6; ++i) c[i] = be32(b, at + 20 + 4 * static_cast<std::size_t>(i));
    };
    // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
    std::uint32_t c[6];
    counts(0, c);
    // Computed in 64 bits because the counts come straight from the file and their products could
    // wrap in 32, which would defeat the size checks below.
    auto blockSize = [&](const std::uint32_t (&n)[6], std::size_t timeSize) -> std::uint64_t {
        return std::uint64_t{n[3]} * timeSize + n[3] + std::uint64_t{n[4]} * 6 + n[5] +
               std::uint64_t{n[2]} * (timeSize + 4) + n[1] + n[0];
    };
    std::size_t at = kHeader;
    std::size_t timeSize = 4;
    if (b[4] >= '2') {  // skip the 32-bit block for the 64-bit one
        const std::uint64_t skip = blockSize(c, 4);
        if (b.size() < at + skip + kHeader) return std::nullopt;
        at += static_cast<std::size_t>(skip);
        if (b.compare(at, 4, "TZif") != 0) return std::nullopt;
        counts(at, c);
        at += kHeader;
        timeSize = 8;
    }
    // All table reads below rely on this size check. Types are indexed by one byte, so more than
    // 256 could not be addressed, and at least one is needed for times before the first
    // transition.
    if (b.size() < at + blockSize(c, timeSize) || c[4] == 0 || c[4] > 256) return std::nullopt;
    if (c[2] != 0) return std::nullopt;  // leap seconds: a "right/" zone counts another time scale
    Zone zone;
    for (std::uint32_t i = 0; i < c[3]; ++i) {
        const std::size_t p = at + i * timeSize;
        // Both widths are signed: the 32-bit value goes through int32_t so that times before 1970
        // stay negative when widened.
        const std::int64_t t = timeSize == 8 ? static_cast<std::int64_t>(std::uint64_t{be32(b, p)} << 32 | be32(b, p + 4))
                                              : static_cast<std::int32_t>(be32(b, p));
        if (!zone.transitions.empty() && t <= zone.transitions.back()) return std::nullopt;
        zone.transitions.push_back(t);
    }
    at += c[3] * timeSize;
    for (std::uint32_t i = 0; i < c[3]; ++i) {
        const auto type = static_cast<std::uint8_t>(b[at + i]);
        // Keeps the index into offsets valid, since UtcOffsetAt uses it unchecked.
        if (type >= c[4]) return std::nullopt;
        zone.typeOf.push_back(type);
    }
    at += c[3];
    for (std::uint32_t i = 0; i < c[4]; ++i) {
        // Type records are six bytes; only the leading four, the offset, are used.
        const auto offset = static_cast<std::int32_t>(be32(b, at + 6 * i));
        if (offset < -25 * 3600 || offset > 26 * 3600) return std::nullopt;
        zone.offsets.push_back(offset);
    }
    // Times and indexes are already passed, so this skips the rest of the block, type records
    // included, to reach the footer.
    at += static_cast<std::size_t>(blockSize(c, timeSize) - std::uint64_t{c[3]} * timeSize - c[3]);
    if (timeSize == 8 && at < b.size() && b[at] == '\n') {
        const std::size_t close = b.find('\n', at + 1);
        if (close == std::string::npos) return std::nullopt;
        const std::string footer = b.substr(at + 1, close - at - 1);
        if (!footer.empty()) {
            zone.rule = ParsePosixZoneRule(footer);
            // An empty footer just means no rule, but one that does not parse rejects the whole
            // file.
            if (!zone.rule) return std::nullopt;
        }
    }
    return zone;
}

std::variant<std::string, Zone> ReadZone(const std::string& name, const std::string& directory) {
    // Must come before the path is built, since the name is joined to the directory as it stands.
    if (auto fault = ZoneNameFault(name)) return *fault;
    const std::string path = directory + "/" + name;
    const std::string unknown = "unknown time zone \"" + name + "\" (no such zone in " + directory + ")";
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return unknown;
    std::string bytes;
    char buffer[4096];
    // Zone files are a few kilobytes; a directory reads as nothing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        bytes.append(buffer, n);
        // Checked after each chunk, so at most one buffer beyond 1 MiB is ever held.
        if (bytes.size() > (1u << 20)) return unknown;
    }
    auto zone = ParseZoneFile(bytes);
    if (!zone) return unknown;
    return std::move(*zone);
}

std::int64_t WallSeconds(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                         std::int32_t minute, std::int32_t second) {
    // Fields are not range-checked and simply carry over: hour 24 gives the next midnight.
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::vector<std::int64_t> InstantsOfWallTime(const Zone& zone, std::int64_t wall) {
    // Every offset in force within a day either side: a wall time's instant
    // is wall minus one of them, where that offset holds.
    std::vector<std::int64_t> instants;
    for (const std::int64_t probe : {-86400, -43200, 0, 43200, 86400}) {
        const std::int32_t offset = UtcOffsetAt(zone, wall + probe);
        const std::int64_t t = wall - offset;
        // Berlin at 02:30 on 27 October 2024 yields 00:30 UTC with 7200 and 01:30 UTC with 3600,
        // and both hold. On 31 March neither candidate has its own offset in force, so the result
        // is empty. Several probes usually find the same offset, hence the duplicate test.
        if (UtcOffsetAt(zone, t) == offset && std::find(instants.begin(), instants.end(), t) == instants.end())
            instants.push_back(t);
    }
    std::sort(instants.begin(), instants.end());
    return instants;
}
