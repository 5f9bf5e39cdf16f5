/*
 * Turns the birth-moment form's entries into checked numbers and then into a CDateTime, without
 * touching a window. A field's text goes through ParseInteger and the number through RangeMessage;
 * BirthMoment then applies the February rule before it converts the hour and builds the date. A
 * refusal comes back as an empty optional or as message text, so the caller decides how to show
 * it.
 */
#include "FormRules.h"

#include <limits>
#include <utility>

namespace form {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = text.substr(0, 31);  // a longer text is judged by its first 31 characters
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) return std::nullopt;
    // Taken before the sign is skipped, so "-0" is remembered by its '-' and fails the zero test
    // at the end.
    const char first = text[i];

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    // Accumulate as a 64-bit magnitude capped just past the 32-bit range, so
    // any run of digits clamps to the nearest limit without overflowing.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (i < text.size() && IsDigit(text[i])) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kCap) magnitude = kCap;
        ++i;
    }
    if (i == digitsStart) return std::nullopt;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return std::nullopt;

    std::int64_t value = negative ? -magnitude : magnitude;
    // The cap of 2147483648 is one past the largest positive value, so "-2147483648" is read
    // exactly while "2147483648" comes down to 2147483647.
    if (value > std::numeric_limits<std::int32_t>::max()) value = std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) value = std::numeric_limits<std::int32_t>::min();
    // A zero is an integer only when written with a leading digit: "0", "00".
    if (value == 0 && first != '0') return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::string> RangeMessage(std::int32_t value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) return std::nullopt;
    std::string text = "Please enter an integer between %1 and %2.";
    text.replace(text.find("%1"), 2, std::to_string(low));
    // The number put in for %1 holds only digits and perhaps a minus sign, so this search cannot
    // hit it by mistake.
    text.replace(text.find("%2"), 2, std::to_string(high));
    return text;
}

std::optional<std::string> FebruaryMessage(const BirthFields& f) {
    if (f.month != 2) return std::nullopt;
    const bool leap = f.year % 4 == 0;
    if (leap && f.day >= 30) return std::string(kLeapFebruary);
    if (!leap && f.day >= 29) return std::string(kCommonFebruary);
    return std::nullopt;
}

std::int32_t To24Hour(std::int32_t hour12, std::int32_t am) {
    if (hour12 < 1 || hour12 > 12) return -1;  // also keeps the +12 from overflowing
    // Twelve counts as zero before the half day is added: 12 PM gives 0 + 12 = 12, and 11 PM gives
    // 23.
    std::int32_t hour = hour12 == 12 ? 0 : hour12;
    if (am == 0) hour += 12;
    return hour;
}

std::variant<std::string, CDateTime> BirthMoment(const BirthFields& f) {
    if (auto message = FebruaryMessage(f)) return *std::move(message);
    CDateTime birth;
    birth.FromParts(f.year, f.month, f.day, To24Hour(f.hour, f.am), f.minute, f.second);
    return birth;
}

}  // namespace form
