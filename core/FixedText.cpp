// The entry points of the fixed-point text and its layout; the digit routes
// live beside it (FixedTextSteps.h names each file).
#include "FixedText.h"
#include "FixedTextSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// How a double becomes fixed-point text, in three small steps:
//
//   1. Significand: the first 18 significant digits of the exact value,
//      truncated, rounded half-up on the 18th to 17 digits (a carry out of
//      the first digit raises the decimal exponent E).
//   2. Cut: k = E + decimals digits are kept; the digit after them decides a
//      second half-up rounding, again with carry.
//   3. Layout: sign, integer digits, point, decimals.
//
// Worked example, 12.345675 (the double just below it) with 5 decimals:
//   exact   12.345674999999999954525...  E = 2
//   step 1  18 digits 123456749999999999, 18th digit 9 -> 12345675000000000
//   step 2  k = 7: "1234567", next digit 5 -> "1234568"
//   step 3  "12.34568"
// Rounding the exact value once would give "12.34567".
//
// Steps 1 and 2 run on one of three routes: the totals' route (both steps
// in one 128-bit product, FixedTextTotals.cpp), the 128-bit digit route
// (FixedTextFast.cpp), and the exact big-integer route for every value the
// other two cannot reach (FixedTextExact.cpp).

using namespace fixedtext;

namespace {

// Step 3 on the digits of FixedDigits.
std::string WriteText(const Digits& d, int decimals) {
    char buf[2 * kMaxFixedDigits + 8];
    char* w = buf;
    if (d.negative) *w++ = '-';
    if (d.pointPos > 0) {
        w = std::copy(d.d, d.d + d.pointPos, w);
    } else {
        *w++ = '0';
    }
    if (decimals > 0) {
        *w++ = '.';
        if (d.pointPos >= 0) {
            if (d.len > d.pointPos) w = std::copy(d.d + d.pointPos, d.d + d.len, w);
        } else {
            const int zeros = std::min(decimals, -d.pointPos);
            w = std::fill_n(w, zeros, '0');
            w = std::copy(d.d, d.d + d.len, w);
        }
    }
    return std::string(buf, w);
}

// Beyond the contract's range the digit count (E + decimals) could overflow.
int ClampDecimals(int decimals) { return std::clamp(decimals, 0, kMaxFixedDecimals); }

void DigitsOf(double value, int decimals, Digits& out) {
    decimals = ClampDecimals(decimals);
    if (ZeroCase(value, decimals, out)) return;
    if (!FastDigits(value, decimals, out)) ExactDigits(value, decimals, out);
}

FixedDigitsResult ToResult(const Digits& d) {
    return {std::string(d.d, static_cast<std::size_t>(d.len)), d.pointPos, d.negative};
}

}  // namespace

namespace fixedtext {

bool FixedDigitsFast(double value, int decimals, FixedDigitsResult& out) {
    Digits d;
    decimals = ClampDecimals(decimals);
    if (ZeroCase(value, decimals, d) || FastDigits(value, decimals, d)) {
        out = ToResult(d);
        return true;
    }
    return false;
}

FixedDigitsResult FixedDigitsExact(double value, int decimals) {
    Digits d;
    ExactDigits(value, ClampDecimals(decimals), d);
    return ToResult(d);
}

bool FormatFixedFast(double value, int decimals, std::string& out) {
    decimals = ClampDecimals(decimals);
    std::uint64_t units;
    if (!RoundedUnits(value, decimals, units)) return false;
    out = WriteUnits(value < 0, units, decimals);
    return true;
}

std::string FormatFixedExact(double value, int decimals) {
    decimals = ClampDecimals(decimals);
    Digits d;
    ExactDigits(value, decimals, d);
    return WriteText(d, decimals);
}

}  // namespace fixedtext

FixedDigitsResult FixedDigits(double value, int decimals) {
    Digits d;
    DigitsOf(value, decimals, d);
    return ToResult(d);
}

std::string FormatFixed(double value, int decimals) {
    decimals = ClampDecimals(decimals);
    // Infinities and NaNs are never totals; they get a plain word, not digits.
    if (value != value) return "nan";
    if (value - value != 0.0) return value < 0 ? "-inf" : "inf";

    std::uint64_t units;
    if (RoundedUnits(value, decimals, units)) return WriteUnits(value < 0, units, decimals);
    // Below 0.4 units of the last decimal no rounding can reach a digit (the
    // first rounding moves a value by a relative 5e-17 at most), so a tiny
    // total needs no exact expansion to be written as zero.
    if (decimals <= 19 && std::fabs(value) < 0.4 / static_cast<double>(kPow10[decimals]))
        return WriteUnits(value < 0, 0, decimals);

    Digits d;
    DigitsOf(value, decimals, d);
    return WriteText(d, decimals);
}
