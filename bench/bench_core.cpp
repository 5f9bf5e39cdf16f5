// FormatFixed against the library's fixed-point formatters on values shaped
// like the seven totals, and ComputeAge end to end.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Age.h"
#include "FixedText.h"

namespace {

// 1e-5 to 1e12, both signs, log-uniform: the magnitudes the totals take.
const std::vector<double>& totalsShaped() {
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> exponent(-5.0, 12.0);
        std::vector<double> v(4096);
        for (double& x : v) {
            x = std::pow(10.0, exponent(rng));
            if (rng() & 1) x = -x;
        }
        return v;
    }();
    return values;
}

void BM_FormatFixed(benchmark::State& state) {
    const auto& v = totalsShaped();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = FormatFixed(v[i++ & 4095], 5);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatFixed);

// Both library formatters also produce a std::string, so all three pay the
// same for the result object.
void BM_ToCharsFixed(benchmark::State& state) {
    const auto& v = totalsShaped();
    std::size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        const auto r = std::to_chars(buf, buf + sizeof buf, v[i++ & 4095], std::chars_format::fixed, 5);
        std::string s(buf, r.ptr);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ToCharsFixed);

void BM_Snprintf(benchmark::State& state) {
    const auto& v = totalsShaped();
    std::size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.5f", v[i++ & 4095]);
        std::string s(buf, static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_Snprintf);

void BM_ComputeAge(benchmark::State& state) {
    CDateTime birth, now;
    birth.FromParts(1980, 7, 18, 1, 1, 1);
    now.FromParts(2026, 12, 15, 12, 0, 0);
    for (auto _ : state) {
        auto f = ComputeAge(birth, now);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_ComputeAge);

}  // namespace

BENCHMARK_MAIN();
