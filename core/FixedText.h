// Plain fixed-point text of a double: "-", integer digits, ".", decimals.
//
// Digits are rounded twice, half away from zero on decimal digits: first to
// 17 significant digits of the exact value, then to the last wanted decimal.
#pragma once

#include <string>

struct FixedDigitsResult {
    std::string digits;   // decimal digits, no sign or point; may be empty
    int pointPos = 0;     // magnitude = 0.<digits> x 10^pointPos
    bool negative = false;
};

// The most decimals written; 309 integer digits plus these fill kMaxFixedDigits.
inline constexpr int kMaxFixedDecimals = 38;
inline constexpr int kMaxFixedDigits = 347;

// decimals is taken as clamped to [0, kMaxFixedDecimals]: a negative count is
// none, a larger one is 38. Exact for every finite value. FormatFixed writes
// "nan", "inf" and "-inf" for the values that have no digits.
FixedDigitsResult FixedDigits(double value, int decimals);
std::string FormatFixed(double value, int decimals);

namespace fixedtext {
// The two halves of FixedDigits, exposed so tests can run every case against
// both: the 128-bit path (returns false when the value is outside its reach)
// and the big-integer path that takes any finite value. decimals is clamped
// as for FixedDigits.
bool FixedDigitsFast(double value, int decimals, FixedDigitsResult& out);
FixedDigitsResult FixedDigitsExact(double value, int decimals);
// FormatFixed's own route for the totals, both roundings in one 128-bit
// product (false outside its reach: zero, non-finite, |value| * 10^decimals
// of 10^17 or more, |value| below 2^-75 or from 2^52, decimals past 19), and
// the same text from the exact route for any finite value.
bool FormatFixedFast(double value, int decimals, std::string& out);
std::string FormatFixedExact(double value, int decimals);
}  // namespace fixedtext
