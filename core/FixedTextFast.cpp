// The 128-bit digit route of FixedDigits: step 1 on integers for the values
// it reaches; FixedText.cpp falls back to the exact route for the others.
#include "FixedTextSteps.h"
#include "FixedTextU128.h"

#include <bit>

namespace fixedtext {

namespace {

struct Pow10Table {
    U128 v[23];
    constexpr Pow10Table() : v{} {
        v[0] = {0, 1};
        for (int i = 1; i < 23; ++i) v[i] = Mul(v[i - 1], 10);
    }
};
constexpr Pow10Table kPow10Wide;

// floor(n * log10(2)) for |n| < 2^20: 1292913986 / 2^32 is log10(2) to ten
// digits, and C++20 shifts a negative value arithmetically (a floor).
constexpr int FloorLog10Pow2(int n) {
    return static_cast<int>((static_cast<std::int64_t>(n) * 1292913986) >> 32);
}

// Step 1 for normal values from about 1e-5 up to 2^64: the first 18 digits
// are floor(m * 2^q * 10^s) for s = 18 - E, and m * 10^s stays below 2^127.
// Gives the 17 significant digits as an integer in [10^16, 10^17) and E.
bool FastSignificand(double value, std::uint64_t& sig, int& e) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;  // zero, subnormal, inf, nan
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = biased - 1075;  // value = m * 2^q
    const int b = q + 53;         // value in [2^(b-1), 2^b)
    if (b > 64) return false;
    e = FloorLog10Pow2(b - 1) + 1;  // E or E - 1
    if (e < -4) return false;       // 10^s would need more than 128 bits
    const int s = 18 - e;           // [-2, 22]

    std::uint64_t d;
    if (q < 0) {
        // s >= 2 here since value < 2^53; the product m * 10^s < 2^127.
        d = ShiftRight(Mul(kPow10Wide.v[s], m), -q).lo;
    } else {
        const std::uint64_t whole = m << q;  // the value itself, below 2^64
        d = s >= 0 ? whole * kPow10[s] : whole / kPow10[-s];
    }
    if (d >= kPow10[18]) {  // the estimate of E was one short
        d /= 10;
        ++e;
    }
    RoundTo17(d, sig, e);
    return true;
}

}  // namespace

bool FastDigits(double value, int decimals, Digits& out) {
    std::uint64_t sig;
    int e;
    if (!FastSignificand(value, sig, e)) return false;
    out.negative = value < 0;
    Cut(sig, e, decimals, out);
    return true;
}

}  // namespace fixedtext
