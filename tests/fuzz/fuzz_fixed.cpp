// Fuzz target: FormatFixed and FixedDigits on their quick routes against the
// exact big-integer route, for any double and any decimal count. Input: 8
// bytes of a double, then 4 bytes of the count.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FixedText.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    double value;
    std::memcpy(&value, data, 8);
    std::int32_t decimals = 5;
    if (size >= 12) std::memcpy(&decimals, data + 8, 4);
    // Counts that matter sit near the contract's range; keep most inputs there.
    if (size < 13 || data[12] != 0xFF) decimals %= 64;

    const std::string text = FormatFixed(value, decimals);
    check(!text.empty() && text.size() <= 2 * kMaxFixedDigits + 8);
    if (value != value || value - value != 0.0) return 0;  // nan and the infinities have words

    check(text == fixedtext::FormatFixedExact(value, decimals));
    const FixedDigitsResult exact = fixedtext::FixedDigitsExact(value, decimals);
    const FixedDigitsResult chosen = FixedDigits(value, decimals);
    check(chosen.digits == exact.digits && chosen.pointPos == exact.pointPos && chosen.negative == exact.negative);
    FixedDigitsResult fast;
    if (fixedtext::FixedDigitsFast(value, decimals, fast))
        check(fast.digits == exact.digits && fast.pointPos == exact.pointPos && fast.negative == exact.negative);
    return 0;
}
