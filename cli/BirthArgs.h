// The birth moment from the command line's fields, without any output: the
// form's seven fields, or an ISO date with an optional time on the 24-hour
// clock, both read by the form's rules.
#pragma once

#include "DateTime.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct BirthFault {
    std::string message;  // one line, without the newline
    bool usage;           // a fault of the command line's shape: the usage text follows
};

// From the fields the command line gives after its options:
//   MONTH DAY YEAR HOUR MINUTE SECOND AM|PM   (seven fields, as the form reads them)
//   YYYY-MM-DD                               (midnight)
//   YYYY-MM-DD HH:MM | YYYY-MM-DD HH:MM:SS   (one field, or the date and the time as two)
//   YYYY-MM-DDTHH:MM[:SS]
// each time optionally followed by its offset from UTC (Z, +HH:MM, -HH:MM);
// a moment with an offset is turned into local time.
// The moment the calendar made, which may be invalid (31 April, 29 February
// 1900) as the form's own is; or the first fault, named as the form names it.
std::variant<BirthFault, CDateTime> ReadBirth(const std::vector<std::string>& fields);

// The birth moment in this computer's local time, and a note for standard
// error (empty, or the earlier of a moment that happens twice was taken).
struct BirthRead {
    CDateTime moment;
    std::string note;
};

// The same, where the moment may be written in the zone `zoneName` of the
// zone files under `zoneDirectory` (or with an offset from UTC): it is
// turned into local time. A moment the zone skips, an unknown zone or a zone
// together with an offset is a fault.
std::variant<BirthFault, BirthRead> ReadBirthIn(const std::vector<std::string>& fields,
                                                 const std::optional<std::string>& zoneName,
                                                 const std::string& zoneDirectory);
