// A portable unsigned 128-bit value for the two 128-bit routes of the
// fixed-point text (FixedTextFast.cpp, FixedTextTotals.cpp); 32-bit targets
// have no native one. Internal to those files.
#pragma once

#include <cstdint>

namespace fixedtext {

struct U128 {
    std::uint64_t hi = 0, lo = 0;
};

// a * b in full, on 32-bit halves.
constexpr U128 Mul64(std::uint64_t a, std::uint64_t b) {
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
constexpr U128 Mul(U128 a, std::uint64_t b) {
    U128 r = Mul64(a.lo, b);
    r.hi += a.hi * b;
    return r;
}

// a * b in full, with the compiler's own type where it has one.
inline U128 MulWide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Native;  // GCC's and Clang's own type
    const Native p = static_cast<Native>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
    return Mul64(a, b);  // 32-bit targets
#endif
}

constexpr U128 ShiftRight(U128 a, int n) {  // 0 <= n <= 127
    if (n == 0) return a;
    if (n >= 64) return {0, a.hi >> (n - 64)};
    return {a.hi >> n, (a.lo >> n) | (a.hi << (64 - n))};
}

constexpr bool operator>=(U128 a, U128 b) { return a.hi != b.hi ? a.hi > b.hi : a.lo >= b.lo; }

}  // namespace fixedtext
