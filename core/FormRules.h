// The birth-moment form's rules that need no window: reading an integer
// field, the range check, the February rule and the 12-hour clock. The
// window and the terminal front end both use these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "DateTime.h"

namespace form {

inline constexpr const char* kNotAnInteger = "Please enter an integer.";
inline constexpr const char* kLeapFebruary = "There are only 29 days in Feburary in a leap year";
inline constexpr const char* kCommonFebruary = "There are only 28 days in Feburary in a non leap year";
inline constexpr const char* kCalculateError = "An error has occured while attempting to calculate age";

// The field's text as an integer, or nothing when it is no integer. Only the
// first 31 characters count; blanks and tabs may surround one optionally
// signed run of digits; values beyond 32 bits clamp to the nearest limit;
// "-0" and "+0" are no integer.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// The message for a number outside [low, high], or nothing when it is inside.
std::optional<std::string> RangeMessage(std::int32_t value, std::int32_t low, std::int32_t high);

// The seven values of the form as read, the hour on the 12-hour clock.
// Built with designated initializers, so that no caller can mix up the
// order of month, day and year.
struct BirthFields {
    std::int32_t month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, am = 0;
};

// The February message, or nothing when the day passes. Every year divisible
// by 4 counts as a leap year here, centuries included.
std::optional<std::string> FebruaryMessage(const BirthFields& f);

// 12-hour clock to 24-hour: 12 AM is 0, 12 PM is 12. Any non-zero am is AM.
// An hour outside 1..12 gives -1, an hour no calendar accepts.
std::int32_t To24Hour(std::int32_t hour12, std::int32_t am);

// What Calculate makes of the form once every field has been read: the
// February message when that rule refuses the day, else the birth moment,
// which the calendar may still find invalid (31 April, day 0, 29 Feb 1900,
// an hour outside 1..12).
std::variant<std::string, CDateTime> BirthMoment(const BirthFields& f);

}  // namespace form
