// FormatFixed's own route: both roundings from one 128-bit product, for
// values whose scaled integer part has at most 17 digits (the totals: below
// 10^12 with 5 decimals), and the text of its result.
//
// Why it is exact. Let Y = |value| * 10^d exactly (d decimals), I = floor(Y),
// f = Y - I, and n the number of digits of I. When I >= 1, n = E + d = k, the
// number of digits kept; when I = 0, k <= 0. Step 1 keeps 17 significant
// digits: sig = floor(Y * 10^j + 1/2) with j = 17 - n (half-up on the 18th
// digit). Step 2 drops those j digits, half-up again:
//   units = floor((sig + 10^j / 2) / 10^j)          (j >= 1; units = sig at j = 0)
// With sig = I * 10^j + g, g = floor(f * 10^j + 1/2) in [0, 10^j]:
//   units = I + [g >= 10^j / 2] = I + [f >= 1/2 - 10^-j / 2]
// (10^j / 2 is a whole number, so the floor may be dropped). Carries need no
// case of their own: step 2's is the +1 reaching 10^n, and when step 1 carries
// out of its first digit (sig = 10^17, I = 10^n - 1, g = 10^j) the formula
// gives 10^n as well. With I = 0 and k < 0 nothing may round up: then
// Y < 0.1, below every threshold.
//
// So the whole rounding is one comparison of the fraction f against
// t_j = 1/2 - 10^-j / 2 (t_0 = 1/2). |value| = m / 2^p, so Y = (m * 10^d) / 2^p:
// one 64 x 64 -> 128-bit product, exact; its bits above p are I, the p bits
// below are f. Moved to the top of 128 bits, f becomes the whole number
// F = f * 2^128, and F >= t_j * 2^128 exactly when F >= ceil(t_j * 2^128),
// the table below: no approximation anywhere.
//
// Worked example, 12.345675 (the double just below it), d = 5:
//   m = 6949997166204656, p = 49       value = m / 2^49 = 12.345674999999999954525...
//   m * 10^5 = 694999716620465600000   70 bits
//   I = 1234567, n = 7, j = 10         f = 0.4999999999954525...
//   t_10 = 0.49999999995               f >= t_10: units = 1234568, "12.34568"
// A single rounding of the exact value would give 1234567, "12.34567".
#include "FixedTextSteps.h"
#include "FixedTextU128.h"

#include <bit>
#include <cstring>

namespace fixedtext {

namespace {

// floor(2^127 / d) for 1 <= d < 2^63, by long division one bit at a time.
constexpr U128 HalfOver(std::uint64_t d) {
    U128 q;
    std::uint64_t r = 0;
    for (int bit = 127; bit >= 0; --bit) {
        r = (r << 1) | (bit == 127 ? 1 : 0);  // the dividend's only bit is 127
        if (r >= d) {
            r -= d;
            if (bit >= 64) q.hi |= std::uint64_t{1} << (bit - 64);
            else q.lo |= std::uint64_t{1} << bit;
        }
    }
    return q;
}

// ceil(t_j * 2^128) for j = 0..17: 2^127 at j = 0, else 2^127 - floor(2^127 / 10^j)
// (2^127 / 10^j is never whole for j >= 1).
struct Thresholds {
    U128 t[kSignificant + 1];
    constexpr Thresholds() : t{} {
        t[0] = {std::uint64_t{1} << 63, 0};
        for (int j = 1; j <= kSignificant; ++j) {
            const U128 q = HalfOver(kPow10[j]);
            // 2^127 - q: q < 2^127, so only the low word can borrow.
            t[j].lo = 0 - q.lo;
            t[j].hi = (std::uint64_t{1} << 63) - q.hi - (q.lo != 0 ? 1 : 0);
        }
    }
};
constexpr Thresholds kThresholds;
static_assert(kThresholds.t[1].hi == 0x7333333333333333u && kThresholds.t[1].lo == 0x3333333333333334u,
              "t_1 = 0.45");

// Digits of v (0 for 0), v < 10^19: an estimate from the bit width, off by
// at most one below.
constexpr int DigitCount(std::uint64_t v) {
    const int t = (static_cast<int>(std::bit_width(v)) * 1233) >> 12;  // floor(width * log10 2) or one more
    return t + (v >= kPow10[t] ? 1 : 0);
}
static_assert(DigitCount(0) == 0 && DigitCount(9) == 1 && DigitCount(10) == 2 && DigitCount(99999) == 5 &&
              DigitCount(100000) == 6 && DigitCount(kPow10[17] - 1) == 17 && DigitCount(kPow10[17]) == 18);

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes v in decimal ending just before `end`; returns the first character.
char* WriteBackward(char* end, std::uint64_t v) {
    while (v >= 100) {
        const auto pair = static_cast<std::size_t>(v % 100) * 2;
        v /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    if (v >= 10) {
        *--end = kPairs[v * 2 + 1];
        *--end = kPairs[v * 2];
    } else {
        *--end = static_cast<char>('0' + v);
    }
    return end;
}

// The five decimals of the totals, v < 10^5, zeros in front.
char* WriteFive(char* end, std::uint64_t v) {
    const std::uint64_t high = v / 100, top = high / 100;
    std::memcpy(end - 2, kPairs + (v - high * 100) * 2, 2);
    std::memcpy(end - 4, kPairs + (high - top * 100) * 2, 2);
    end[-5] = static_cast<char>('0' + top);
    return end - 5;
}

}  // namespace

// false where the route cannot reach: zero, subnormals, infinities, NaNs,
// decimals > 19, |value| from 2^52 up or below 2^-75 (p outside 1..127), or an
// integer part of |value| * 10^d with more than 17 digits.
bool RoundedUnits(double value, int decimals, std::uint64_t& units) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF || decimals > 19) return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);  // [2^52, 2^53)
    const int p = 1075 - biased;  // |value| = m / 2^p
    if (p < 1 || p > 127) return false;
    const U128 n = MulWide(m, kPow10[decimals]);  // m * 10^d < 2^53 * 10^19 < 2^117

    // I = n >> p (below 2^64, checked), F = n << (128 - p) (f's p bits on top).
    std::uint64_t whole;  // I
    U128 frac;            // F in [0, 2^128)
    if (p < 64) {
        if (n.hi >> p) return false;
        whole = (n.hi << (64 - p)) | (n.lo >> p);
        frac = {n.lo << (64 - p), 0};
    } else if (p == 64) {
        whole = n.hi;
        frac = {n.lo, 0};
    } else {  // 65..127
        whole = n.hi >> (p - 64);
        frac = {(n.hi << (128 - p)) | (n.lo >> (p - 64)), n.lo << (128 - p)};
    }
    if (whole >= kPow10[kSignificant]) return false;  // a kept place past the 17th digit; now I < 10^17
    const int j = kSignificant - DigitCount(whole);     // 0..17
    units = whole + (frac >= kThresholds.t[j] ? 1 : 0);  // <= 10^17
    return true;
}

std::string WriteUnits(bool negative, std::uint64_t units, int decimals) {
    char buf[48];
    char* const end = buf + sizeof buf;
    char* p = end;
    if (decimals == 5) {  // the totals: the divisions by a constant are multiplications
        const std::uint64_t whole = units / 100000;
        p = WriteFive(end, units - whole * 100000);
        *--p = '.';
        p = WriteBackward(p, whole);
    } else if (decimals > 0) {
        const std::uint64_t whole = units / kPow10[decimals];
        char* fracStart = WriteBackward(end, units - whole * kPow10[decimals]);
        while (end - fracStart < decimals) *--fracStart = '0';
        p = fracStart;
        *--p = '.';
        p = WriteBackward(p, whole);
    } else {
        p = WriteBackward(p, units);
    }
    if (negative) *--p = '-';
    return std::string(p, end);
}

}  // namespace fixedtext
