#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "Age.h"
#include "FixedText.h"

namespace {

// ---------------------------------------------------------------- oracle
// An independent model: the exact decimal expansion of the double comes from
// std::to_chars with more fraction digits than any double has (1074), and
// both roundings are done on that string.
std::string exactExpansion(double magnitude, int& exponent) {
    static char buf[1500];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 1100);
    const std::string text(buf, res.ptr);
    const std::size_t point = text.find('.');
    std::string intPart = text.substr(0, point), frac = text.substr(point + 1);
    if (intPart != "0") {
        exponent = static_cast<int>(intPart.size());
        return intPart + frac;
    }
    const std::size_t z = frac.find_first_not_of('0');
    if (z == std::string::npos) {
        exponent = 0;
        return "0";
    }
    exponent = -static_cast<int>(z);
    return frac.substr(z);
}

// Adds one to a digit string; true when the carry runs out of the front.
bool incrementDigits(std::string& d) {
    for (std::size_t i = d.size(); i-- > 0;) {
        if (d[i] != '9') {
            ++d[i];
            return false;
        }
        d[i] = '0';
    }
    return true;
}

std::string oracleFixed(double value, int decimals) {
    const bool negative = value < 0;
    int e = 0;
    std::string sig = exactExpansion(std::fabs(value), e);
    if (sig != "0") {
        sig.resize(std::max<std::size_t>(sig.size(), 18), '0');
        const bool up = sig[17] >= '5';
        sig.resize(17);
        if (up && incrementDigits(sig)) {
            sig = "1" + std::string(16, '0');
            ++e;
        }
    }
    int k = std::min(e + decimals, 347);
    std::string digits;
    int pointPos = e;
    if (k >= 0) {
        digits = sig.substr(0, std::min<std::size_t>(k, sig.size()));
        digits.resize(k, '0');
        const char next = static_cast<std::size_t>(k) < sig.size() ? sig[k] : '0';
        if (next >= '5' && incrementDigits(digits)) {
            digits = "1" + std::string(k, '0');
            pointPos = e + 1;
        }
    }
    std::string out = negative ? "-" : "";
    out += pointPos > 0 ? digits.substr(0, pointPos) : "0";
    if (decimals > 0) {
        out += ".";
        if (pointPos >= 0) out += digits.substr(std::min<std::size_t>(pointPos, digits.size()));
        else out += std::string(std::min(decimals, -pointPos), '0') + digits;
    }
    return out;
}

std::string layoutOf(const FixedDigitsResult& r) {
    return std::string(r.negative ? "-" : "+") + r.digits + "e" + std::to_string(r.pointPos);
}

// --------------------------------------------------------------- tables
struct Case {
    double value;
    int decimals;
    const char* text;
};

const Case kCases[] = {
    {10000.25, 5, "10000.25000"},
    {0.5, 5, "0.50000"},
    {0.05, 5, "0.05000"},
    {0.000006, 5, "0.00001"},
    {0.000004, 5, "0.00000"},
    {0.0, 5, "0.00000"},
    {-0.0, 5, "0.00000"},
    {-0.5, 5, "-0.50000"},
    {-0.05, 5, "-0.05000"},
    {-0.000001, 5, "-0.00000"},
    {9.999996, 5, "10.00000"},
    {0.015625, 5, "0.01563"},    // an exact half goes away from zero
    {0.123455, 5, "0.12346"},    // just below the half; the 17-digit step rounds it up
    {12.345675, 5, "12.34568"},  // the same, with integer digits
    {123.456, 2, "123.46"},
    {1152921504606846976.0, 2, "1152921504606847000.00"},  // 2^60: 17 digits, then zeros
    {1e20, 5, "100000000000000000000.00000"},
    {12.6, 0, "13"},
    {-12.6, 0, "-13"},
    {0.4, 0, "0"},
    {-0.4, 0, "-0"},
    {0.5, 0, "1"},
    {-0.5, 0, "-1"},
    {0.0, 0, "0"},
    {999999.999996, 5, "1000000.00000"},  // carry through every digit
    {999999.999995, 5, "999999.99999"},   // 999999.9999949999...: below the half
    {99999999999999999.0, 0, "100000000000000000"},
    {0.99999999999999994, 5, "1.00000"},
    {1e-5, 5, "0.00001"},
    {5e-6, 5, "0.00001"},
    {3.168808781402895e-08, 5, "0.00000"},
    {1464647003.0, 5, "1464647003.00000"},
    {-34603200.0, 5, "-34603200.00000"},
    {std::ldexp(1.0, -1074), 38, "0.00000000000000000000000000000000000000"},
};

TEST(FormatFixed, Table) {
    for (const Case& c : kCases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
    // The largest double: 309 integer digits, of which 17 are significant.
    EXPECT_EQ(FormatFixed(1.7976931348623157e308, 0), "17976931348623157" + std::string(292, '0'));
    EXPECT_EQ(FormatFixed(-1.7976931348623157e308, 2), "-17976931348623157" + std::string(292, '0') + ".00");
}

// Every table case through both halves of the conversion and the oracle.
TEST(FixedDigits, TableAgreesAcrossImplementations) {
    for (const Case& c : kCases) {
        const FixedDigitsResult exact = fixedtext::FixedDigitsExact(c.value, c.decimals);
        FixedDigitsResult fast;
        if (fixedtext::FixedDigitsFast(c.value, c.decimals, fast)) {
            EXPECT_EQ(layoutOf(fast), layoutOf(exact)) << c.value;
        }
        EXPECT_EQ(layoutOf(FixedDigits(c.value, c.decimals)), layoutOf(exact)) << c.value;
        EXPECT_EQ(oracleFixed(c.value, c.decimals), c.text) << "oracle " << c.value;
    }
}

TEST(FixedDigits, ContractFields) {
    struct DigitsCase {
        double value;
        int decimals;
        const char* digits;
        int pointPos;
        bool negative;
    } cases[] = {
        {0.05, 5, "5000", -1, false},  // point one place before the first digit
        {0.4, 0, "", 0, false},        // no digit wanted, none kept
        {0.5, 0, "1", 1, false},       // rounds to one: the carry raises the point
        {-0.000001, 5, "", -6, true},  // 9.99...e-7: rounds to zero, keeps its sign
        {0.000004, 5, "", -5, false},
        {-0.0, 3, "000", 0, false},    // a zero of either sign is not negative
        {9.999996, 5, "1000000", 2, false},
        {123.456, 2, "12346", 3, false},
    };
    for (const DigitsCase& c : cases) {
        const FixedDigitsResult r = FixedDigits(c.value, c.decimals);
        EXPECT_EQ(r.digits, c.digits) << c.value;
        EXPECT_EQ(r.pointPos, c.pointPos) << c.value;
        EXPECT_EQ(r.negative, c.negative) << c.value;
    }
}

// Random doubles of every magnitude and random decimals against the oracle,
// and the fast path against the exact one wherever it claims the value.
TEST(FixedDigits, RandomDoublesMatchTheOracle) {
    std::mt19937_64 rng(20261215);
    for (int i = 0; i < 60000; ++i) {
        double v;
        do {
            v = std::bit_cast<double>(rng());
        } while (!std::isfinite(v));
        const int decimals = static_cast<int>(rng() % 39);
        ASSERT_EQ(FormatFixed(v, decimals), oracleFixed(v, decimals))
            << std::hexfloat << v << " decimals " << decimals;
    }
}

TEST(FixedDigits, TotalsShapedValuesMatchTheOracleOnBothPaths) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> exponent(-7.0, 13.0);
    for (int i = 0; i < 150000; ++i) {
        double v = std::pow(10.0, exponent(rng));
        if (rng() & 1) v = -v;
        const int decimals = (i % 4 == 0) ? static_cast<int>(rng() % 12) : 5;
        const FixedDigitsResult exact = fixedtext::FixedDigitsExact(v, decimals);
        FixedDigitsResult fast;
        if (fixedtext::FixedDigitsFast(v, decimals, fast)) {
            ASSERT_EQ(layoutOf(fast), layoutOf(exact)) << std::hexfloat << v;
        }
        if (i % 10 == 0) {
            ASSERT_EQ(FormatFixed(v, decimals), oracleFixed(v, decimals)) << std::hexfloat << v;
        }
    }
}

// Values next to the two rounding points, where a one-off rounding or a lost
// carry shows: exact halves at the 5th decimal, runs of 9s, and neighbours of
// powers of ten that carry out of the first digit.
TEST(FixedDigits, HardCasesMatchTheOracle) {
    std::vector<double> hard;
    for (int n = 0; n < 2000; ++n) {
        const double half = (2 * n + 1) / 200000.0 + n;  // x.xxxx5 in decimal, near half
        hard.push_back(half);
        hard.push_back(std::nextafter(half, 0.0));
        hard.push_back(std::nextafter(half, 1e300));
    }
    for (int p = -20; p <= 25; ++p) {
        const double ten = std::pow(10.0, p);
        for (double v : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300), ten * 0.999999999999999,
                         ten - ten * 5e-6, ten * 9.9999999999999995})
            hard.push_back(v);
    }
    for (int bits = 1; bits <= 1023; bits += 7) hard.push_back(std::ldexp(1.0, bits) - 1.0);
    for (int k = 1; k <= 17; ++k) hard.push_back(std::pow(10.0, k) - 0.5);  // exact halves of integers
    for (double v : hard) {
        for (int decimals : {0, 1, 5, 17, 38}) {
            ASSERT_EQ(FormatFixed(v, decimals), oracleFixed(v, decimals)) << std::hexfloat << v << " " << decimals;
            ASSERT_EQ(FormatFixed(-v, decimals), oracleFixed(-v, decimals)) << std::hexfloat << -v;
        }
    }
}

TEST(FormatFixed, NonFiniteValuesGetWordsNotDigits) {
    EXPECT_EQ(FormatFixed(std::nan(""), 5), "nan");
    EXPECT_EQ(FormatFixed(HUGE_VAL, 5), "inf");
    EXPECT_EQ(FormatFixed(-HUGE_VAL, 5), "-inf");
    EXPECT_EQ(FormatFixed(1.5, -3), "2");  // negative decimals count as none
    EXPECT_EQ(FormatFixed(1.5, INT_MIN), "2");
}

}  // namespace

namespace {
// Counts past 38 decimals are taken as 38, on every route, even where the
// digit count E + decimals would leave the int range.
TEST(FixedDigits, DecimalsBeyondTheContractClampTo38) {
    const std::string zeros38(38, '0');
    EXPECT_EQ(FormatFixed(1.0, INT_MAX), "1." + zeros38);
    EXPECT_EQ(FormatFixed(1.0, 39), "1." + zeros38);
    EXPECT_EQ(FormatFixed(-2.5e-300, INT_MAX), "-0." + zeros38);
    EXPECT_EQ(FormatFixed(1.7976931348623157e308, INT_MAX),
              "17976931348623157" + std::string(292, '0') + "." + zeros38);
    for (double v : {1.0, 0.1, 1e-300, 1.7976931348623157e308, 123456.789}) {
        const std::string expected = layoutOf(FixedDigits(v, 38));
        EXPECT_EQ(layoutOf(FixedDigits(v, INT_MAX)), expected) << v;
        EXPECT_EQ(layoutOf(fixedtext::FixedDigitsExact(v, INT_MAX)), expected) << v;
        FixedDigitsResult fast;
        if (fixedtext::FixedDigitsFast(v, INT_MAX, fast)) {
            EXPECT_EQ(layoutOf(fast), expected) << v;
        }
    }
}
}  // namespace

// ------------------------------------------- FormatFixed's route for totals
namespace {

// The route must take every total-sized value (below 10^12 with 5 decimals)
// and write what the exact route writes.
void expectFastMatchesExact(double v, int decimals, bool mustTake) {
    std::string fast;
    const bool taken = fixedtext::FormatFixedFast(v, decimals, fast);
    if (mustTake) {
        ASSERT_TRUE(taken) << std::hexfloat << v << " decimals " << decimals;
    }
    if (taken) {
        ASSERT_EQ(fast, fixedtext::FormatFixedExact(v, decimals)) << std::hexfloat << v << " decimals " << decimals;
    }
    ASSERT_EQ(FormatFixed(v, decimals), fixedtext::FormatFixedExact(v, decimals))
        << std::hexfloat << v << " decimals " << decimals;
}

TEST(FormatFixedFast, RandomValuesMatchTheExactRoute) {
    std::mt19937_64 rng(1112);
    // Every magnitude the route takes with 5 decimals, log-uniform, both signs.
    std::uniform_real_distribution<double> exponent(-22.5, 12.0);
    for (int i = 0; i < 200000; ++i) {
        double v = std::pow(10.0, exponent(rng));
        if (v >= 1e12) continue;
        if (rng() & 1) v = -v;
        expectFastMatchesExact(v, 5, std::fabs(v) >= std::ldexp(1.0, -75));
        if (HasFatalFailure()) return;
    }
    // Any bit pattern and decimals 0..19: wherever the route takes a value.
    for (int i = 0; i < 100000; ++i) {
        double v;
        do {
            v = std::bit_cast<double>(rng());
        } while (!std::isfinite(v));
        expectFastMatchesExact(v, static_cast<int>(rng() % 20), false);
        if (HasFatalFailure()) return;
    }
    // Integer parts of every length up to 17 digits, any decimals that fit.
    for (int i = 0; i < 100000; ++i) {
        const int decimals = static_cast<int>(rng() % 20);
        const int digits = 1 + static_cast<int>(rng() % 17);
        const double v = std::ldexp(static_cast<double>(rng() >> 11), -53) * std::pow(10.0, digits - decimals);
        expectFastMatchesExact(v, decimals, false);
        if (HasFatalFailure()) return;
    }
}

// Where the two roundings decide: exact halves of the last decimal, the
// window just below a half where only the first rounding carries it up,
// powers of ten and the carries through runs of 9s, the edges of the route.
TEST(FormatFixedFast, RoundingBoundariesMatchTheExactRoute) {
    std::vector<double> edges;
    auto withNeighbours = [&](double v) {
        double up = v, down = v;
        edges.push_back(v);
        for (int n = 0; n < 3; ++n) {
            up = std::nextafter(up, HUGE_VAL);
            down = std::nextafter(down, 0.0);
            edges.push_back(up);
            edges.push_back(down);
        }
    };
    std::mt19937_64 rng(5);
    for (int digits = 1; digits <= 17; ++digits) {
        for (int n = 0; n < 200; ++n) {
            // A whole number of units with `digits` digits, plus a half, and
            // plus the first rounding's threshold 1/2 - 10^-(17 - digits) / 2.
            const double units = std::floor(std::pow(10.0, digits - 1) * (1.0 + 9.0 * static_cast<double>(rng() % 1000000) / 1e6));
            withNeighbours((units + 0.5) / 1e5);
            withNeighbours((units + 0.5 - 0.5 * std::pow(10.0, digits - 17)) / 1e5);
        }
    }
    for (int p = -22; p <= 12; ++p) {
        const double ten = std::pow(10.0, p);
        withNeighbours(ten);
        withNeighbours(ten - 5e-6);  // 9s up to the last decimal, a half after them
        withNeighbours(ten * (1 - 5e-17));
    }
    withNeighbours(std::ldexp(1.0, -75));  // the smallest value the route takes
    withNeighbours(std::ldexp(1.0, 52));   // past here p < 1
    withNeighbours(1e12);
    withNeighbours(0.015625);
    for (double v : edges) {
        for (int decimals : {5, 0, 2, 9, 19}) {
            expectFastMatchesExact(v, decimals, decimals == 5 && v < 1e12 && v >= std::ldexp(1.0, -75));
            expectFastMatchesExact(-v, decimals, false);
            if (HasFatalFailure()) return;
        }
    }
}

// The seven totals of birth moments from 1900 to 2026 against one moment,
// as the age computation makes them, and of birth moments a few seconds to
// a day away, where the years and months are tiny.
TEST(FormatFixedFast, RealTotalsMatchTheExactRoute) {
    CDateTime now;
    ASSERT_EQ(now.FromParts(2026, 12, 15, 12, 0, 0), DateTimeStatus::valid);
    std::mt19937_64 rng(2026);
    for (int i = 0; i < 20000; ++i) {
        const auto part = [&](int n) { return static_cast<std::int32_t>(rng() % static_cast<unsigned>(n)); };
        CDateTime birth;
        // Births on the last day (some of them ahead of now: negative totals)
        // and over the whole range of years.
        const bool near = i < 1000;
        ASSERT_EQ(birth.FromParts(near ? 2026 : 1900 + part(127), near ? 12 : 1 + part(12), near ? 15 : 1 + part(28),
                                  part(24), part(60), part(60)),
                  DateTimeStatus::valid);
        const auto t = TotalsFromSpan(now.Difference(birth));
        ASSERT_TRUE(t.has_value());
        for (double v : {t->years, t->months, t->weeks, t->days, t->hours, t->minutes, t->seconds}) {
            expectFastMatchesExact(v, 5, v != 0.0);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
