// The steps every digit route of FixedDigits ends with: zero's digits, and
// step 2, the cut of 17 significant digits to the wanted decimals.
#include "FixedTextSteps.h"

#include <algorithm>

namespace fixedtext {

namespace {

// Step 2 on integers: the magnitude rounded to `decimals` places, as a count
// of units of 10^-decimals. Possible while every kept digit is significant
// (k <= 17); false otherwise.
bool KeptUnits(std::uint64_t sig, int e, int decimals, std::uint64_t& units) {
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

}  // namespace

bool ZeroCase(double value, int decimals, Digits& out) {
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
void Cut(std::uint64_t sig, int e, int decimals, Digits& out) {
    const int k = std::min(e + decimals, kMaxFixedDigits);
    out.pointPos = e;
    if (k > kSignificant) {
        // All 17 digits kept; the places past them are 0 and round nothing.
        WriteDigits(out.d, sig, kSignificant);
        std::fill(out.d + kSignificant, out.d + k, '0');
        out.len = k;
        return;
    }
    if (k < 0) {  // every wanted decimal is zero
        out.len = 0;
        return;
    }
    std::uint64_t units;
    KeptUnits(sig, e, decimals, units);
    if (units == kPow10[k]) {  // carry out of the first digit (k = 0: "" + 1)
        out.d[0] = '1';
        std::fill(out.d + 1, out.d + k + 1, '0');
        out.len = k + 1;
        out.pointPos = e + 1;
        return;
    }
    WriteDigits(out.d, units, k);
    out.len = k;
}

}  // namespace fixedtext
