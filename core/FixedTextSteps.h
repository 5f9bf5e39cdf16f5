// The steps of FixedDigits and FormatFixed that their files share: the
// entry points (FixedText.cpp), the shared steps (FixedTextSteps.cpp), the
// 128-bit digit route (FixedTextFast.cpp), the route of the totals
// (FixedTextTotals.cpp) and the exact big-integer route (FixedTextExact.cpp).
// Internal to those files.
#pragma once

#include "FixedText.h"

#include <cstdint>
#include <string>

namespace fixedtext {

inline constexpr int kSignificant = 17;

constexpr std::uint64_t Pow10(int n) {  // 0 <= n <= 19
    std::uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}
inline constexpr std::uint64_t kPow10[20] = {
    Pow10(0),  Pow10(1),  Pow10(2),  Pow10(3),  Pow10(4),  Pow10(5),  Pow10(6),
    Pow10(7),  Pow10(8),  Pow10(9),  Pow10(10), Pow10(11), Pow10(12), Pow10(13),
    Pow10(14), Pow10(15), Pow10(16), Pow10(17), Pow10(18), Pow10(19)};

// The result of FixedDigits without allocation.
struct Digits {
    char d[kMaxFixedDigits + 1];
    int len = 0;
    int pointPos = 0;
    bool negative = false;
};

// Writes v as exactly n decimal digits (zero-filled) at out.
inline void WriteDigits(char* out, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

// Step 1's last move: 18 truncated digits (an integer in [10^17, 10^18))
// rounded half-up to 17, raising e on a carry.
inline void RoundTo17(std::uint64_t d18, std::uint64_t& sig, int& e) {
    sig = d18 / 10 + (d18 % 10 >= 5 ? 1 : 0);
    if (sig == kPow10[kSignificant]) {
        sig = kPow10[kSignificant - 1];
        ++e;
    }
}

// Zero's digits: k = decimals zeros; false for any other value.
bool ZeroCase(double value, int decimals, Digits& out);
// Step 2: 17 significant digits and exponent e cut to `decimals` places.
void Cut(std::uint64_t sig, int e, int decimals, Digits& out);

// Steps 1 and 2 on the 128-bit route, for normal values from about 1e-5 up
// to 2^64; false for any other value.
bool FastDigits(double value, int decimals, Digits& out);
// Steps 1 and 2 on the exact value, for any finite double.
void ExactDigits(double value, int decimals, Digits& out);

// The route of the totals: |value| rounded in both steps to a count of units
// of 10^-decimals (false where it cannot reach), and the text of such a count
// (decimals <= 19).
bool RoundedUnits(double value, int decimals, std::uint64_t& units);
std::string WriteUnits(bool negative, std::uint64_t units, int decimals);

}  // namespace fixedtext
