// FormatFixed against the library's fixed-point formatters, on two inputs:
// a pool of values shaped like the totals, and the seven real totals of a few
// thousand birth moments; and ComputeAge end to end. bench/ratios.py runs
// the formatters interleaved and turns each repetition pair into a ratio.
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
const std::vector<double>& pool() {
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

// What the window writes: years, months, weeks, days, hours, minutes and
// seconds of 4096 birth moments from 1900 to 2026, against one "now", as
// the age computation makes them.
const std::vector<double>& realTotals() {
    static const std::vector<double> values = [] {
        CDateTime now;
        now.FromParts(2026, 12, 15, 12, 0, 0);
        std::mt19937_64 rng(1980);
        std::vector<double> v;
        while (v.size() < 4096 * 7) {
            CDateTime birth;
            const auto year = static_cast<std::int32_t>(1900 + rng() % 127);
            const auto month = static_cast<std::int32_t>(1 + rng() % 12);
            const auto day = static_cast<std::int32_t>(1 + rng() % 28);
            const auto hour = static_cast<std::int32_t>(rng() % 24);
            const auto minute = static_cast<std::int32_t>(rng() % 60);
            const auto second = static_cast<std::int32_t>(rng() % 60);
            if (birth.FromParts(year, month, day, hour, minute, second) != DateTimeStatus::valid) continue;
            const auto t = TotalsFromSpan(now.Difference(birth));
            if (!t) continue;
            v.insert(v.end(), {t->years, t->months, t->weeks, t->days, t->hours, t->minutes, t->seconds});
        }
        return v;
    }();
    return values;
}

const std::vector<double>& input(int which) { return which == 0 ? pool() : realTotals(); }

// Every formatter produces a std::string, so all pay the same for the result
// object. Argument 0 is the pool, 1 the real totals.
void BM_FormatFixed(benchmark::State& state) {
    const auto& v = input(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = FormatFixed(v[i], 5);
        benchmark::DoNotOptimize(s);
        if (++i == v.size()) i = 0;
    }
}
BENCHMARK(BM_FormatFixed)->Arg(0)->Arg(1);

void BM_ToCharsFixed(benchmark::State& state) {
    const auto& v = input(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        const auto r = std::to_chars(buf, buf + sizeof buf, v[i], std::chars_format::fixed, 5);
        std::string s(buf, r.ptr);
        benchmark::DoNotOptimize(s);
        if (++i == v.size()) i = 0;
    }
}
BENCHMARK(BM_ToCharsFixed)->Arg(0)->Arg(1);

void BM_Snprintf(benchmark::State& state) {
    const auto& v = input(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        const int n = std::snprintf(buf, sizeof buf, "%.5f", v[i]);
        std::string s(buf, static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(s);
        if (++i == v.size()) i = 0;
    }
}
BENCHMARK(BM_Snprintf)->Arg(0);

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
