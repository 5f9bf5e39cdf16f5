// The exact route of FixedDigits: the double expanded to all its decimal
// digits with a small big integer. Slow, and taken only where neither
// 128-bit route reaches (huge or tiny values, many decimals).
#include "FixedTextSteps.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace fixedtext {

namespace {
constexpr std::uint32_t Pow5(int n) {  // 0 <= n <= 13
    std::uint32_t p = 1;
    while (n-- > 0) p *= 5;
    return p;
}

// A small unsigned big integer, 32-bit limbs, least significant first.
class BigUInt {
public:
    explicit BigUInt(std::uint64_t v) {
        while (v) {
            m_limbs.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    void MulSmall(std::uint32_t f) {
        std::uint64_t carry = 0;
        for (auto& l : m_limbs) {
            const std::uint64_t p = std::uint64_t{l} * f + carry;
            l = static_cast<std::uint32_t>(p);
            carry = p >> 32;
        }
        if (carry) m_limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    void ShiftLeft(int n) {
        const int words = n / 32, bitsLeft = n % 32;
        if (bitsLeft) {
            std::uint32_t carry = 0;
            for (auto& l : m_limbs) {
                const std::uint32_t next = l >> (32 - bitsLeft);
                l = (l << bitsLeft) | carry;
                carry = next;
            }
            if (carry) m_limbs.push_back(carry);
        }
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(words), 0u);
    }
    // The decimal digits, most significant first ("" for zero).
    std::string ToDecimal() const {
        std::vector<std::uint32_t> n = m_limbs;
        std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
        while (!n.empty()) {
            std::uint64_t rem = 0;
            for (std::size_t i = n.size(); i-- > 0;) {
                const std::uint64_t cur = (rem << 32) | n[i];
                n[i] = static_cast<std::uint32_t>(cur / 1000000000u);
                rem = cur % 1000000000u;
            }
            chunks.push_back(static_cast<std::uint32_t>(rem));
            while (!n.empty() && n.back() == 0) n.pop_back();
        }
        std::string s;
        for (std::size_t i = chunks.size(); i-- > 0;) {
            char buf[9];
            WriteDigits(buf, chunks[i], 9);
            s.append(buf, 9);
        }
        const std::size_t firstNonZero = s.find_first_not_of('0');
        return firstNonZero == std::string::npos ? std::string() : s.substr(firstNonZero);
    }

private:
    std::vector<std::uint32_t> m_limbs;
};

}  // namespace

void ExactDigits(double value, int decimals, Digits& out) {
    if (ZeroCase(value, decimals, out)) return;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int q = -1074;  // subnormal: value = m * 2^-1074
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        q = biased - 1075;
    }
    // value = N * 10^p with N an integer: m * 2^q, or m * 5^-q * 10^q.
    BigUInt n(m);
    int p = 0;
    if (q >= 0) {
        n.ShiftLeft(q);
    } else {
        // 5^13 is the largest power of five in 32 bits.
        for (int left = -q; left > 0; left -= 13) n.MulSmall(Pow5(std::min(left, 13)));
        p = q;
    }
    const std::string all = n.ToDecimal();
    int e = static_cast<int>(all.size()) + p;
    std::uint64_t d18 = 0;
    for (int i = 0; i < 18; ++i)
        d18 = d18 * 10 + (i < static_cast<int>(all.size()) ? static_cast<std::uint64_t>(all[i] - '0') : 0);
    std::uint64_t sig;
    RoundTo17(d18, sig, e);
    out.negative = value < 0;
    Cut(sig, e, decimals, out);
}

}  // namespace fixedtext
