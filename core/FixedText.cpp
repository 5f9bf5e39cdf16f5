#include "FixedText.h"
#include "FixedTextSteps.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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

using namespace fixed_detail;

namespace {

// ---------------------------------------------------------------- 128 bits
// A portable unsigned 128-bit value; 32-bit targets have no native one.
struct U128 {
    std::uint64_t hi = 0, lo = 0;
};

constexpr U128 mul64(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    U128 r;
    r.lo = (mid << 32) | (p00 & 0xFFFFFFFFu);
    r.hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
    return r;
}

// a * b where the product is known to fit in 128 bits.
constexpr U128 mul(U128 a, std::uint64_t b) {
    U128 r = mul64(a.lo, b);
    r.hi += a.hi * b;
    return r;
}

constexpr U128 shiftRight(U128 a, int n) {  // 0 <= n <= 127
    if (n == 0) return a;
    if (n >= 64) return {0, a.hi >> (n - 64)};
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
}

struct Pow10Table {
    U128 v[23];
    constexpr Pow10Table() : v{} {
        v[0] = {0, 1};
        for (int i = 1; i < 23; ++i) v[i] = mul(v[i - 1], 10);
    }
};
constexpr Pow10Table kPow10Wide;

// floor(n * log10(2)) for |n| < 2^20: 1292913986 / 2^32 is log10(2) to ten
// digits, and C++20 shifts a negative value arithmetically (a floor).
constexpr int floorLog10Pow2(int n) {
    return static_cast<int>((static_cast<std::int64_t>(n) * 1292913986) >> 32);
}

// ------------------------------------------------------------- fast path
// Step 1 for normal values from about 1e-5 up to 2^64: the first 18 digits
// are floor(m * 2^q * 10^s) for s = 18 - E, and m * 10^s stays below 2^127.
// Gives the 17 significant digits as an integer in [10^16, 10^17) and E.
bool fastSignificand(double value, std::uint64_t& sig, int& e) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF) return false;  // zero, subnormal, inf, nan
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = biased - 1075;  // value = m * 2^q
    const int b = q + 53;         // value in [2^(b-1), 2^b)
    if (b > 64) return false;
    e = floorLog10Pow2(b - 1) + 1;  // E or E - 1
    if (e < -4) return false;       // 10^s would need more than 128 bits
    const int s = 18 - e;           // [-2, 22]

    std::uint64_t d;
    if (q < 0) {
        // s >= 2 here since value < 2^53; the product m * 10^s < 2^127.
        d = shiftRight(mul(kPow10Wide.v[s], m), -q).lo;
    } else {
        const std::uint64_t whole = m << q;  // the value itself, below 2^64
        d = s >= 0 ? whole * kPow10[s] : whole / kPow10[-s];
    }
    if (d >= kPow10[18]) {  // the estimate of E was one short
        d /= 10;
        ++e;
    }
    roundTo17(d, sig, e);
    return true;
}

// Step 2 on integers: the magnitude rounded to `decimals` places, as a count
// of units of 10^-decimals. Possible while every kept digit is significant
// (k <= 17); false otherwise.
bool keptUnits(std::uint64_t sig, int e, int decimals, std::uint64_t& units) {
    const int k = e + decimals;
    if (k < 0) {
        units = 0;
        return true;
    }
    if (k > kSignificant) return false;
    if (k == kSignificant) {  // the place after the 17th digit is 0
        units = sig;
        return true;
    }
    const std::uint64_t t = sig / kPow10[kSignificant - 1 - k];  // k + 1 digits
    units = t / 10 + (t % 10 >= 5 ? 1 : 0);  // may reach 10^k: the carry
    return true;
}

bool fastDigits(double value, int decimals, Digits& out) {
    std::uint64_t sig;
    int e;
    if (!fastSignificand(value, sig, e)) return false;
    out.negative = value < 0;
    cut(sig, e, decimals, out);
    return true;
}

// ------------------------------------------------ the route of the totals
// FormatFixed's own route: both roundings from one 128-bit product, for
// values whose scaled integer part has at most 17 digits (the totals: below
// 10^12 with 5 decimals).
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

// a * b in full.
inline U128 mulWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Native;  // GCC's and Clang's own type
    const Native p = static_cast<Native>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return mul64(a, b);  // 32-bit targets
#endif
}

constexpr bool operator>=(U128 a, U128 b) { return a.hi != b.hi ? a.hi > b.hi : a.lo >= b.lo; }

// floor(2^127 / d) for 1 <= d < 2^63, by long division one bit at a time.
constexpr U128 halfOver(std::uint64_t d) {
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
            const U128 q = halfOver(kPow10[j]);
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
constexpr int digitCount(std::uint64_t v) {
    const int t = (static_cast<int>(std::bit_width(v)) * 1233) >> 12;  // floor(width * log10 2) or one more
    return t + (v >= kPow10[t] ? 1 : 0);
}
static_assert(digitCount(0) == 0 && digitCount(9) == 1 && digitCount(10) == 2 && digitCount(99999) == 5 &&
              digitCount(100000) == 6 && digitCount(kPow10[17] - 1) == 17 && digitCount(kPow10[17]) == 18);

// |value| rounded in both steps to a count of units of 10^-decimals.
// false where the route cannot reach: zero, subnormals, infinities, NaNs,
// decimals > 19, |value| from 2^52 up or below 2^-75 (p outside 1..127), or an
// integer part of |value| * 10^d with more than 17 digits.
bool roundedUnits(double value, int decimals, std::uint64_t& units) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased == 0 || biased == 0x7FF || decimals > 19) return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);  // [2^52, 2^53)
    const int p = 1075 - biased;  // |value| = m / 2^p
    if (p < 1 || p > 127) return false;
    const U128 n = mulWide(m, kPow10[decimals]);  // m * 10^d < 2^53 * 10^19 < 2^117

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
    const int j = kSignificant - digitCount(whole);     // 0..17
    units = whole + (frac >= kThresholds.t[j] ? 1 : 0);  // <= 10^17
    return true;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes v in decimal ending just before `end`; returns the first character.
char* writeBackward(char* end, std::uint64_t v) {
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
char* writeFive(char* end, std::uint64_t v) {
    const std::uint64_t high = v / 100, top = high / 100;
    std::memcpy(end - 2, kPairs + (v - high * 100) * 2, 2);
    std::memcpy(end - 4, kPairs + (high - top * 100) * 2, 2);
    end[-5] = static_cast<char>('0' + top);
    return end - 5;
}

// The whole text from a count of units of 10^-decimals (decimals <= 19).
std::string writeUnits(bool negative, std::uint64_t units, int decimals) {
    char buf[48];
    char* const end = buf + sizeof buf;
    char* p = end;
    if (decimals == 5) {  // the totals: the divisions by a constant are multiplications
        const std::uint64_t whole = units / 100000;
        p = writeFive(end, units - whole * 100000);
        *--p = '.';
        p = writeBackward(p, whole);
    } else if (decimals > 0) {
        const std::uint64_t whole = units / kPow10[decimals];
        char* fracStart = writeBackward(end, units - whole * kPow10[decimals]);
        while (end - fracStart < decimals) *--fracStart = '0';
        p = fracStart;
        *--p = '.';
        p = writeBackward(p, whole);
    } else {
        p = writeBackward(p, units);
    }
    if (negative) *--p = '-';
    return std::string(p, end);
}

// The text of FixedDigits' result.
std::string writeText(const Digits& d, int decimals) {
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
int clampDecimals(int decimals) { return std::clamp(decimals, 0, kMaxFixedDecimals); }

void digitsOf(double value, int decimals, Digits& out) {
    decimals = clampDecimals(decimals);
    if (zeroCase(value, decimals, out)) return;
    if (!fastDigits(value, decimals, out)) exactDigits(value, decimals, out);
}

FixedDigitsResult toResult(const Digits& d) {
    return {std::string(d.d, static_cast<std::size_t>(d.len)), d.pointPos, d.negative};
}

}  // namespace

namespace fixed_detail {

// Writes v as exactly n decimal digits (zero-filled) at out.
void writeDigits(char* out, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

// Rounds 18 truncated digits (an integer in [10^17, 10^18)) to 17, half-up.
void roundTo17(std::uint64_t d18, std::uint64_t& sig, int& e) {
    sig = d18 / 10 + (d18 % 10 >= 5 ? 1 : 0);
    if (sig == kPow10[kSignificant]) {
        sig = kPow10[kSignificant - 1];
        ++e;
    }
}

bool zeroCase(double value, int decimals, Digits& out) {
    if (value != 0.0) return false;
    // Zero has the significant digit "0" and exponent 0: k = decimals zeros.
    const int k = std::min(decimals, kMaxFixedDigits);
    std::fill(out.d, out.d + k, '0');
    out.len = k;
    out.pointPos = 0;
    out.negative = false;
    return true;
}

// Step 2 as digits, for any k: the integer route where every kept digit is
// significant, zeros past the 17th digit otherwise.
void cut(std::uint64_t sig, int e, int decimals, Digits& out) {
    const int k = std::min(e + decimals, kMaxFixedDigits);
    out.pointPos = e;
    if (k > kSignificant) {
        // All 17 digits kept; the places past them are 0 and round nothing.
        writeDigits(out.d, sig, kSignificant);
        std::fill(out.d + kSignificant, out.d + k, '0');
        out.len = k;
        return;
    }
    if (k < 0) {  // every wanted decimal is zero
        out.len = 0;
        return;
    }
    std::uint64_t units;
    keptUnits(sig, e, decimals, units);
    if (units == kPow10[k]) {  // carry out of the first digit (k = 0: "" + 1)
        out.d[0] = '1';
        std::fill(out.d + 1, out.d + k + 1, '0');
        out.len = k + 1;
        out.pointPos = e + 1;
        return;
    }
    writeDigits(out.d, units, k);
    out.len = k;
}

bool FixedDigitsFast(double value, int decimals, FixedDigitsResult& out) {
    Digits d;
    decimals = clampDecimals(decimals);
    if (zeroCase(value, decimals, d) || fastDigits(value, decimals, d)) {
        out = toResult(d);
        return true;
    }
    return false;
}

FixedDigitsResult FixedDigitsExact(double value, int decimals) {
    Digits d;
    exactDigits(value, clampDecimals(decimals), d);
    return toResult(d);
}

bool FormatFixedFast(double value, int decimals, std::string& out) {
    decimals = clampDecimals(decimals);
    std::uint64_t units;
    if (!roundedUnits(value, decimals, units)) return false;
    out = writeUnits(value < 0, units, decimals);
    return true;
}

std::string FormatFixedExact(double value, int decimals) {
    decimals = clampDecimals(decimals);
    Digits d;
    exactDigits(value, decimals, d);
    return writeText(d, decimals);
}
}  // namespace fixed_detail

FixedDigitsResult FixedDigits(double value, int decimals) {
    Digits d;
    digitsOf(value, decimals, d);
    return toResult(d);
}

std::string FormatFixed(double value, int decimals) {
    decimals = clampDecimals(decimals);
    // Infinities and NaNs are never totals; they get a plain word, not digits.
    if (value != value) return "nan";
    if (value - value != 0.0) return value < 0 ? "-inf" : "inf";

    std::uint64_t units;
    if (roundedUnits(value, decimals, units)) return writeUnits(value < 0, units, decimals);
    // Below 0.4 units of the last decimal no rounding can reach a digit (the
    // first rounding moves a value by a relative 5e-17 at most), so a tiny
    // total needs no exact expansion to be written as zero.
    if (decimals <= 19 && std::fabs(value) < 0.4 / static_cast<double>(kPow10[decimals]))
        return writeUnits(value < 0, 0, decimals);

    Digits d;
    digitsOf(value, decimals, d);
    return writeText(d, decimals);
}
