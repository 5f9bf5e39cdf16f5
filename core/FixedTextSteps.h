// The steps that the two routes of FixedDigits share: the 128-bit route in
// FixedText.cpp and the exact big-integer route in FixedTextExact.cpp.
// Internal to those two files.
#pragma once

#include "FixedText.h"

#include <cstdint>

namespace fixed_detail {

inline constexpr int kSignificant = 17;

constexpr std::uint64_t pow10(int n) {  // 0 <= n <= 19
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}
inline constexpr std::uint64_t kPow10[20] = {
    pow10(0),  pow10(1),  pow10(2),  pow10(3),  pow10(4),  pow10(5),  pow10(6),
    pow10(7),  pow10(8),  pow10(9),  pow10(10), pow10(11), pow10(12), pow10(13),
    pow10(14), pow10(15), pow10(16), pow10(17), pow10(18), pow10(19)};

// The result of FixedDigits without allocation.
struct Digits {
    char d[kMaxFixedDigits + 1];
    int len = 0;
    int pointPos = 0;
    bool negative = false;
};

// Writes v as exactly n decimal digits (zero-filled) at out.
void writeDigits(char* out, std::uint64_t v, int n);
// Step 1's last move: 18 truncated digits (an integer in [10^17, 10^18))
// rounded half-up to 17, raising e on a carry.
void roundTo17(std::uint64_t d18, std::uint64_t& sig, int& e);
// Zero's digits: k = decimals zeros; false for any other value.
bool zeroCase(double value, int decimals, Digits& out);
// Step 2: 17 significant digits and exponent e cut to `decimals` places.
void cut(std::uint64_t sig, int e, int decimals, Digits& out);
// Steps 1 and 2 on the exact value, for any finite double.
void exactDigits(double value, int decimals, Digits& out);

}  // namespace fixed_detail
