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

inline constexpr int kMaxFixedDigits = 347;

// decimals >= 0; exact for every finite value and decimals up to 38.
FixedDigitsResult FixedDigits(double value, int decimals);
std::string FormatFixed(double value, int decimals);

namespace fixed_detail {
// The two halves of FixedDigits, exposed so tests can run every case against
// both: the 128-bit path (returns false when the value is outside its reach)
// and the big-integer path that takes any finite value.
bool FixedDigitsFast(double value, int decimals, FixedDigitsResult& out);
FixedDigitsResult FixedDigitsExact(double value, int decimals);
}  // namespace fixed_detail
