#include <gtest/gtest.h>

#include <cmath>

#include "Age.h"

namespace {

CDateTimeSpan days(double d) { return {d, DateTimeStatus::valid}; }

CDateTime moment(int y, int mo, int d, int h, int mi, int s) {
    CDateTime t;
    t.FromParts(y, mo, d, h, mi, s);
    return t;
}

// Expected texts; an empty field is not checked in that row.
struct Expected {
    const char* age;
    const char* years;
    const char* months;
    const char* weeks;
    const char* days;
    const char* hours;
    const char* minutes;
    const char* seconds;
};

void expectFigures(const AgeFigures& f, const Expected& e, const std::string& where) {
    const std::pair<const std::string*, const char*> pairs[] = {
        {&f.age, e.age},     {&f.totalYears, e.years}, {&f.totalMonths, e.months},
        {&f.totalWeeks, e.weeks}, {&f.totalDays, e.days}, {&f.totalHours, e.hours},
        {&f.totalMinutes, e.minutes}, {&f.totalSeconds, e.seconds}};
    for (const auto& [got, want] : pairs)
        if (*want) {
            EXPECT_EQ(*got, want) << where;
        }
}

TEST(ComputeAge, SpansGivenDirectly) {
    struct Case {
        double span;
        Expected e;
    } cases[] = {
        {10000.25, {"27 Years, 138 Days, 06:00:00", "27.37919", "328.55031", "1428.60714", "10000.25000",
                    "240006.00000", "14400360.00000", "864021600.00000"}},
        // Four years of 365.25 days are four years in every figure.
        {1461, {"4 Years, 0 Days, 00:00:00", "4.00000", "48.00000", "", "1461.00000", "", "", ""}},
        {365, {"0 Years, 365 Days, 00:00:00", "0.99932", "", "", "", "", "", ""}},
        {366, {"1 Years, 0 Days, 00:00:00", "", "", "", "", "", "", ""}},
        {0, {"0 Years, 0 Days, 00:00:00", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000", "0.00000",
             "0.00000"}},
        {-10, {"0 Years, -10 Days, 00:00:00", "-0.02738", "-0.32854", "-1.42857", "-10.00000", "", "", ""}},
        {-400.5, {"-1 Years, -34 Days, -12:00:00", "-1.09651", "", "", "-400.50000", "", "",
                  "-34603200.00000"}},
        {-0.25, {"0 Years, 0 Days, -6:00:00", "-0.00068", "", "-0.03571", "", "-6.00000", "", ""}},
        {1.0 / 86400, {"0 Years, 0 Days, 00:00:01", "0.00000", "0.00000", "0.00000", "0.00001", "0.00028",
                       "0.01667", "1.00000"}},
    };
    for (const Case& c : cases) {
        const auto f = AgeFromSpan(days(c.span));
        ASSERT_TRUE(f.has_value()) << c.span;
        expectFigures(*f, c.e, "span " + std::to_string(c.span));
    }
}

// The age line of two real moments counts whole seconds, although their day
// numbers differ by a hair more or less than that.
TEST(ComputeAge, AgeLineOfMomentsCountsWholeSeconds) {
    struct Case {
        CDateTime birth, now;
        const char* age;
    } cases[] = {
        {moment(1980, 7, 18, 1, 1, 1), moment(1998, 7, 18, 1, 1, 2), "17 Years, 364 Days, 00:00:01"},
        {moment(2000, 1, 1, 0, 0, 0), moment(2000, 1, 1, 1, 0, 0), "0 Years, 0 Days, 01:00:00"},
        {moment(2000, 1, 1, 0, 0, 0), moment(2000, 1, 1, 0, 0, 10), "0 Years, 0 Days, 00:00:10"},
        {moment(2000, 1, 1, 0, 0, 10), moment(2000, 1, 1, 0, 0, 0), "0 Years, 0 Days, 00:00:-10"},
        {moment(1980, 7, 18, 1, 1, 1), moment(2026, 12, 15, 12, 0, 0), "46 Years, 149 Days, 10:58:59"},
        // A whole day that the double difference puts a hair short of 1.0.
        {moment(1899, 12, 29, 12, 0, 0), moment(1899, 12, 30, 12, 0, 0), "0 Years, 1 Days, 00:00:00"},
        {moment(100, 1, 1, 0, 0, 0), moment(9999, 12, 31, 23, 59, 59), "9899 Years, 289 Days, 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto f = ComputeAge(c.birth, c.now);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->age, c.age);
    }
}

TEST(ComputeAge, InvalidMomentsGiveNoFigures) {
    CDateTime badBirth;
    badBirth.FromParts(1990, 4, 31, 0, 0, 0);
    EXPECT_FALSE(ComputeAge(badBirth, moment(2026, 1, 1, 0, 0, 0)).has_value());
    EXPECT_FALSE(ComputeAge(moment(1990, 1, 1, 0, 0, 0), CDateTime::FromValue(0, DateTimeStatus::invalid))
                     .has_value());
    EXPECT_FALSE(AgeFromSpan(CDateTimeSpan(0.0, DateTimeStatus::null)).has_value());
}

// The weekly factor is one unit below the nearest double to 1/604800.
TEST(ComputeAge, WeekFactorIsOneUnitBelowTheNearest) {
    EXPECT_EQ(std::nextafter(1.0 / 604800.0, 0.0), 1.6534391534391533e-06);
    const auto week = AgeFromSpan(days(7));
    ASSERT_TRUE(week.has_value());
    EXPECT_EQ(week->totalWeeks, "1.00000");
    // 378 seconds are 0.000625 weeks: the lower factor lands just below the
    // half and shows 0.00062, where the nearest factor would show 0.00063.
    const auto f = ComputeAge(moment(2000, 1, 1, 0, 0, 0), moment(2000, 1, 1, 0, 6, 18));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->totalWeeks, "0.00062");
}

}  // namespace
