/*
 * Tests the date-time code against values worked out independently: day numbers, calendar
 * conversion, formatting, spans and the current moment. Most tests build a moment from calendar
 * parts through make() and then compare its status, day number, text or distance to another
 * moment. Moments count days from 30 December 1899, and the status travels with the value, so the
 * two are checked separately. The tests of Now() replace the process-wide time source and the time
 * zone, which is why they share a fixture that clears the source after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "DateTime.h"
#include "TimeZone.h"

namespace {

// Plain calendar components in FromParts() order. Nothing is checked here, so the tables can also
// hold impossible dates such as month 13 or second -1.
struct Parts {
    int y, mo, d, h, mi, s;
};

// Drops the status that FromParts() returns, because the moment keeps it too. Callers that pass
// rejected parts read it back through Status().
CDateTime make(Parts p) {
    CDateTime t;
    t.FromParts(p.y, p.mo, p.d, p.h, p.mi, p.s);
    return t;
}

// The whole part of the value is the day and the fraction's size is the time of day, also before
// day 0. 29 December 1899 is day -1, so 06:00 gives -1.25 and 18:00 gives -1.75: the later moment
// has the smaller number. 01:01:01 is 3661 of 86400 seconds, about 0.0423727.
TEST(FromParts, ProducesExactAutomationDates) {
    struct Case {
        Parts p;
        double expected;
    } cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1899, 12, 31, 0, 0, 0}, 1.0},
        {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{2000, 1, 1, 0, 0, 0}, 36526.0},
        {{1899, 12, 30, 6, 0, 0}, 0.25},
        {{1899, 12, 29, 6, 0, 0}, -1.25},
        {{1899, 12, 29, 18, 0, 0}, -1.75},
        {{100, 1, 1, 0, 0, 0}, -657434.0},
        {{0, 1, 1, 0, 0, 0}, -693959.0},
        // These two fail if the time fraction is a quotient or if n + f is
        // fused or carried in wider precision.
        {{1980, 7, 18, 1, 1, 1}, 29420.042372685184},
        {{1899, 12, 30, 1, 1, 1}, 0.04237268518518518},
    };
    for (const Case& c : cases) {
        CDateTime t;
        EXPECT_EQ(t.FromParts(c.p.y, c.p.mo, c.p.d, c.p.h, c.p.mi, c.p.s), DateTimeStatus::valid);
        // Compared with EXPECT_EQ and no tolerance, since a result one bit off has to fail.
        EXPECT_EQ(t.Value(), c.expected) << c.p.y << "-" << c.p.mo << "-" << c.p.d;
    }
}

TEST(FromParts, AcceptsAndRejectsComponents) {
    // The Gregorian leap rule holds back to year 0: 2000 and 0 divide by 400 and have a 29
    // February, while 1900 and 2100 in the table below divide only by 100 and have none.
    const Parts valid[] = {{2000, 2, 29, 0, 0, 0}, {1996, 2, 29, 0, 0, 0}, {0, 2, 29, 0, 0, 0},
                           {9999, 12, 31, 23, 59, 59}};
    for (const Parts& p : valid) EXPECT_EQ(make(p).Status(), DateTimeStatus::valid) << p.y;

    // Each row breaks one component just past its limit, low or high, or names a day its month
    // lacks. INT32_MIN as the year checks that range tests come before arithmetic that could
    // overflow.
    const Parts invalid[] = {
        {1900, 2, 29, 0, 0, 0}, {1981, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {1990, 4, 31, 0, 0, 0},
        {1990, 1, 0, 0, 0, 0},  {1990, 0, 1, 0, 0, 0},  {1990, 13, 1, 0, 0, 0}, {10000, 1, 1, 0, 0, 0},
        {-1, 1, 1, 0, 0, 0},    {1990, 1, 1, 24, 0, 0}, {1990, 1, 1, 0, 60, 0}, {1990, 1, 1, 0, 0, 60},
        {1990, -1, 1, 0, 0, 0}, {1990, 1, -1, 0, 0, 0}, {1990, 1, 1, -1, 0, 0}, {1990, 1, 1, 0, -1, 0},
        {1990, 1, 1, 0, 0, -1}, {1990, 2, 30, 0, 0, 0}, {INT32_MIN, 1, 1, 0, 0, 0},
    };
    for (const Parts& p : invalid)
        EXPECT_EQ(make(p).Status(), DateTimeStatus::invalid)
            << p.y << "-" << p.mo << "-" << p.d << " " << p.h << ":" << p.mi << ":" << p.s;
}

TEST(FromParts, FailureKeepsTheEarlierValueAndSuccessRestoresValidity) {
    CDateTime t;
    ASSERT_EQ(t.FromParts(2000, 1, 1, 0, 0, 0), DateTimeStatus::valid);
    // April has 30 days, so the call fails: the status turns invalid, but the value stays at
    // 36526.0 from the call before. A value alone therefore doesn't tell whether the last
    // assignment worked.
    EXPECT_EQ(t.FromParts(2000, 4, 31, 0, 0, 0), DateTimeStatus::invalid);
    EXPECT_EQ(t.Status(), DateTimeStatus::invalid);
    EXPECT_EQ(t.Value(), 36526.0);
    EXPECT_EQ(t.FromParts(1899, 12, 31, 0, 0, 0), DateTimeStatus::valid);
    EXPECT_EQ(t.Value(), 1.0);
}

// Covers the padding (day 01, year 0100), weekdays on both sides of day 0, and both ends of the
// range that can be shown. For the -1.75 moment the text must read 18:00:00 on the 29th.
TEST(Format, LongDateLines) {
    struct Case {
        Parts p;
        const char* text;
    } cases[] = {
        {{1980, 7, 18, 1, 1, 1}, "Friday, July 18, 1980 01:01:01"},
        {{1899, 12, 30, 0, 0, 0}, "Saturday, December 30, 1899 00:00:00"},
        {{1899, 12, 29, 18, 0, 0}, "Friday, December 29, 1899 18:00:00"},
        {{2000, 2, 29, 13, 5, 9}, "Tuesday, February 29, 2000 13:05:09"},
        {{1999, 12, 31, 23, 59, 59}, "Friday, December 31, 1999 23:59:59"},
        {{100, 1, 1, 0, 0, 0}, "Friday, January 01, 0100 00:00:00"},
        {{9999, 12, 31, 0, 0, 0}, "Friday, December 31, 9999 00:00:00"},
        {{9999, 9, 30, 23, 59, 59}, "Thursday, September 30, 9999 23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(make(c.p).Format(kLongDatePattern), c.text);
}

TEST(Format, EmptyWhereTheMomentCannotBeShown) {
    // Valid moments that still give no text. On 1 January 100 and on 31 December 9999 midnight can
    // be shown, but one second later can't, and neither can any year below 100. An empty string
    // thus doesn't mean an invalid moment.
    const Parts unshown[] = {{100, 1, 1, 0, 0, 1},  {100, 1, 1, 23, 59, 59}, {9999, 12, 31, 0, 0, 1},
                             {9999, 12, 31, 23, 59, 59}, {0, 1, 1, 0, 0, 0}, {99, 12, 31, 23, 59, 59},
                             {50, 6, 15, 12, 0, 0}};
    for (const Parts& p : unshown) {
        const CDateTime t = make(p);
        EXPECT_EQ(t.Status(), DateTimeStatus::valid);
        EXPECT_EQ(t.Format(kLongDatePattern), "") << p.y << "-" << p.mo << "-" << p.d;
    }
    // Day 1.0 could be shown, so the empty text here comes from the status alone.
    EXPECT_EQ(CDateTime::FromValue(1.0, DateTimeStatus::invalid).Format(kLongDatePattern), "");
    EXPECT_EQ(CDateTime::FromValue(1.0, DateTimeStatus::null).Format(kLongDatePattern), "");
}

TEST(Format, PlainCharactersAndOtherConversions) {
    const CDateTime t = make({2000, 2, 29, 13, 5, 9});
    // %j is the day of the year: 31 days of January plus 29 gives 060.
    EXPECT_EQ(t.Format("[%d/%M] 100%% %j"), "[29/05] 100% 060");
    EXPECT_EQ(t.Format(""), "");
    EXPECT_EQ(t.Format(std::string(130, 'x')), "");  // over the 127-character room
}

// Every day from 1 January 100 to 31 December 9999, at a few times of day:
// the date line shows exactly the components the moment was built from, and
// the day number walks one by one.
TEST(Calendar, EveryDayRoundTrips) {
    static const char* const kMonthNames[] = {"January", "February", "March",     "April",
                                              "May",     "June",     "July",      "August",
                                              "September", "October", "November", "December"};
    static const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    const int times[][3] = {{0, 0, 0}, {0, 0, 1}, {12, 30, 30}, {23, 59, 59}};
    const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    // The start is taken from DaysFromCivil() and from then on only counted up, so a gap or a
    // repeated day anywhere shows as a mismatch.
    std::int32_t expectedDay = DaysFromCivil(100, 1, 1);
    int weekday = 5;  // 1 January 100 was a Friday
    int failures = 0;
    // The failure limit is tested once a year, so a year already begun still runs to its end. It
    // keeps a broken conversion from flooding the log with millions of messages.
    for (int y = 100; y <= 9999 && failures < 5; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int len = monthLength[m - 1] + (m == 2 && IsGregorianLeapYear(y) ? 1 : 0);
            // Day number and weekday step together and carry on across months and years. The
            // weekday indexes kDays, wrapping from 6 (Saturday) to 0 (Sunday), and owes nothing to
            // the code under test.
            for (int d = 1; d <= len; ++d, ++expectedDay, weekday = (weekday + 1) % 7) {
                const std::int32_t n = DaysFromCivil(y, m, d);
                const CivilDate back = CivilFromDays(n);
                if (n != expectedDay || back.year != y || back.month != m || back.day != d) {
                    ADD_FAILURE() << y << "-" << m << "-" << d << " n=" << n;
                    ++failures;
                }
                const bool lastDay = y == 9999 && m == 12 && d == 31;
                for (const auto& tm : times) {
                    if (lastDay && (tm[0] || tm[1] || tm[2])) continue;  // past the last shown second
                    // The first day has the same limit as the last: only its midnight has a text.
                    if (y == 100 && m == 1 && d == 1 && (tm[0] || tm[1] || tm[2])) continue;
                    CDateTime t;
                    t.FromParts(y, m, d, tm[0], tm[1], tm[2]);
                    char expected[64];
                    std::snprintf(expected, sizeof expected, "%s, %s %02d, %04d %02d:%02d:%02d",
                                  kDays[weekday], kMonthNames[m - 1], d, y, tm[0], tm[1], tm[2]);
                    const std::string got = t.Format(kLongDatePattern);
                    if (got != expected) {
                        ADD_FAILURE() << "got \"" << got << "\" want \"" << expected << "\"";
                        ++failures;
                    }
                }
            }
        }
    }
    // The loop leaves expectedDay one past the last day. An early stop at the failure limit also
    // fails here.
    EXPECT_EQ(expectedDay, DaysFromCivil(9999, 12, 31) + 1);
}

// Outside the calendar's range the helpers give a stated result instead of
// reading past a table or overflowing.
TEST(Calendar, DaysOutsideTheRangeHaveADefinedResult) {
    const std::int32_t refused[][3] = {{-1, 1, 1}, {10000, 1, 1}, {2000, 0, 1}, {2000, 13, 1},
                                       {2000, 1, 0},  {2000, 4, 31}, {1900, 2, 29}, {2001, 2, 29},
                                       {INT32_MAX, INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN, INT32_MIN}};
    for (const auto& d : refused)
        EXPECT_EQ(DaysFromCivil(d[0], d[1], d[2]), kNoDayNumber) << d[0] << "-" << d[1] << "-" << d[2];
    // A valid date next to the refused ones: 1 January 2000 is 36526, plus 31 for January and 28
    // more to the 29th gives 36585.
    EXPECT_EQ(DaysFromCivil(2000, 2, 29), 36585);

    // The way back clamps: day numbers past either end give the nearest end date, both one step
    // outside and at the limits of the integer type.
    struct Case {
        std::int32_t n;
        CivilDate date;
    } cases[] = {
        {INT32_MAX, {9999, 12, 31}}, {DaysFromCivil(9999, 12, 31) + 1, {9999, 12, 31}},
        {INT32_MIN, {0, 1, 1}},      {DaysFromCivil(0, 1, 1) - 1, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        const CivilDate got = CivilFromDays(c.n);
        // Packs a date into one number, 9999-12-31 becoming 99991231, so a single comparison
        // covers all three fields.
        EXPECT_EQ(got.year * 10000 + got.month * 100 + got.day,
                  c.date.year * 10000 + c.date.month * 100 + c.date.day) << c.n;
    }
}

// Subtracting the raw values would go wrong before day 0, so they are first put on a straight
// line: -1.75 (18:00 on the 29th) lies at -0.25 and -1.25 (06:00) at -0.75. Hence c minus b is
// -0.5, and d minus b is 1 + 0.25 = 1.25.
TEST(Difference, SignedLinearDays) {
    const CDateTime a = make({1899, 12, 30, 0, 0, 0});
    const CDateTime b = make({1899, 12, 29, 18, 0, 0});
    const CDateTime c = make({1899, 12, 29, 6, 0, 0});
    const CDateTime d = make({1899, 12, 31, 0, 0, 0});
    EXPECT_EQ(a.Difference(a).TotalDays(), 0.0);
    EXPECT_EQ(a.Difference(a).Status(), DateTimeStatus::valid);
    EXPECT_EQ(a.Difference(b).TotalDays(), 0.25);
    EXPECT_EQ(c.Difference(b).TotalDays(), -0.5);
    EXPECT_EQ(d.Difference(b).TotalDays(), 1.25);
    // 18 years of 365 days plus the leap days of 1984, 1988, 1992 and 1996 make 6574, and the
    // extra second adds 1/86400.
    EXPECT_EQ(make({1998, 7, 18, 1, 1, 2}).Difference(make({1980, 7, 18, 1, 1, 1})).TotalDays(),
              6574.000011574073);
}

// A null operand on either side outranks an invalid one, whatever the order.
TEST(Difference, NullBeforeInvalid) {
    const CDateTime ok = make({2000, 1, 1, 0, 0, 0});
    const CDateTime bad = CDateTime::FromValue(5.0, DateTimeStatus::invalid);
    const CDateTime none = CDateTime::FromValue(5.0, DateTimeStatus::null);
    struct Case {
        CDateTime l, r;
        DateTimeStatus expected;
    } cases[] = {{ok, bad, DateTimeStatus::invalid}, {bad, ok, DateTimeStatus::invalid},
                 {none, ok, DateTimeStatus::null},   {ok, none, DateTimeStatus::null},
                 {bad, none, DateTimeStatus::null},  {none, bad, DateTimeStatus::null}};
    for (const Case& c : cases) {
        const CDateTimeSpan s = c.l.Difference(c.r);
        EXPECT_EQ(s.Status(), c.expected);
        // The stored values differ in the pairs with ok (36526 and 5), so zero shows that they
        // aren't subtracted when a status is bad.
        EXPECT_EQ(s.TotalDays(), 0.0);
        EXPECT_EQ(s.Hours(), 0);
        EXPECT_EQ(s.Seconds(), 0);
    }
}

// Clock parts come from the span rounded to whole seconds: a span of two
// moments lies a hair off its true number of seconds.
TEST(SpanParts, WholeSecondsFromMomentsAndDirectSpans) {
    // Hours are what is left after whole days, so 10000.25 gives 6 and not 240006. The parts carry
    // the sign of the span: -400.5 gives -12 hours.
    struct Case {
        CDateTimeSpan span;
        int h, m, s;
    } direct[] = {
        {{0.25, DateTimeStatus::valid}, 6, 0, 0},     {{10000.25, DateTimeStatus::valid}, 6, 0, 0},
        {{0.5, DateTimeStatus::valid}, 12, 0, 0},     {{-0.25, DateTimeStatus::valid}, -6, 0, 0},
        {{-400.5, DateTimeStatus::valid}, -12, 0, 0}, {{0.0, DateTimeStatus::valid}, 0, 0, 0},
    };
    for (const Case& c : direct) {
        EXPECT_EQ(c.span.Hours(), c.h) << c.span.TotalDays();
        EXPECT_EQ(c.span.Minutes(), c.m) << c.span.TotalDays();
        EXPECT_EQ(c.span.Seconds(), c.s) << c.span.TotalDays();
    }

    struct MomentCase {
        Parts later, earlier;
        int h, m, s;
    } moments[] = {
        {{1998, 7, 18, 1, 1, 2}, {1980, 7, 18, 1, 1, 1}, 0, 0, 1},
        {{2000, 1, 1, 0, 0, 10}, {2000, 1, 1, 0, 0, 0}, 0, 0, 10},
        {{2000, 1, 1, 1, 0, 0}, {2000, 1, 1, 0, 0, 0}, 1, 0, 0},
        {{2000, 1, 1, 0, 1, 0}, {2000, 1, 1, 0, 0, 0}, 0, 1, 0},
        {{2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 10}, 0, 0, -10},
        {{2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 6, 0, 0}, -6, 0, 0},
        {{2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 1, 1, 1}, -1, -1, -1},
        {{1899, 12, 30, 0, 0, 0}, {1899, 12, 29, 23, 59, 59}, 0, 0, 1},
    };
    // One hour from midnight on 1 January 2000 comes out as 0.04166666666424135 days, or
    // 3599.9999998 seconds. Cutting that off would read 0:59:59; rounding first gives 3600 and so
    // 1:00:00. In a negative span each part is negative or zero, as in -1, -1, -1 for -3661
    // seconds.
    for (const MomentCase& c : moments) {
        const CDateTimeSpan s = make(c.later).Difference(make(c.earlier));
        EXPECT_EQ(s.Hours(), c.h) << s.TotalDays();
        EXPECT_EQ(s.Minutes(), c.m) << s.TotalDays();
        EXPECT_EQ(s.Seconds(), c.s) << s.TotalDays();
    }
    // The raw day count itself stays as computed.
    EXPECT_EQ(make({2000, 1, 1, 1, 0, 0}).Difference(make({2000, 1, 1, 0, 0, 0})).TotalDays(),
              0.04166666666424135);
    // Day counts no two moments give clamp instead of overflowing.
    EXPECT_EQ(CDateTimeSpan(1e300, DateTimeStatus::valid).RoundedSeconds(), INT64_MAX);
    EXPECT_EQ(CDateTimeSpan(-HUGE_VAL, DateTimeStatus::valid).RoundedSeconds(), INT64_MIN);
    // NaN has no sign to choose a limit by; it goes to the upper one.
    EXPECT_EQ(CDateTimeSpan(std::nan(""), DateTimeStatus::valid).RoundedSeconds(), INT64_MAX);
    // The parts are taken from the clamped count, and % keeps the sign of the dividend, so this is
    // -8.
    EXPECT_EQ(CDateTimeSpan(-1e300, DateTimeStatus::valid).Seconds(), static_cast<int>(INT64_MIN % 60));
}

// Runs Now() against a fixed clock in a given time zone.
class NowTest : public ::testing::Test {
protected:
    // The source is shared by the whole process. Clearing it keeps a fixed clock out of later
    // tests, above all SystemClockIsValidAndRecent, which sets none.
    void TearDown() override { CDateTime::SetTimeSource({}); }
    // Zone and source must both be in place before Now() is called. The lambda holds t by value
    // because it stays installed after this function returns.
    static std::string nowIn(const char* zone, std::time_t t) {
        test_tz::SetZone(zone);
        CDateTime::SetTimeSource([t] { return t; });
        return shown(CDateTime::Now());
    }
    // Uses a word for a bad status, so that it can't be mistaken for the empty text of a valid
    // moment that Format() can't show.
    static std::string shown(const CDateTime& moment) {
        return moment.Status() == DateTimeStatus::valid ? moment.Format("%Y-%m-%d %H:%M:%S") : "invalid";
    }
    // As a member it exists before the test body runs and is destroyed only after TearDown().
    test_tz::SavedZone savedZone_;
};

TEST_F(NowTest, LocalTimeInSeveralZonesAndAcrossDaylightSaving) {
    // The Windows runtime knows only the United States' daylight-saving
    // dates (tests/TimeZone.h): there Berlin is on summer time from
    // 10 March to 3 November 2024, and the two cases that fall between
    // those dates and Berlin's own show summer time.
    const bool us = test_tz::kUsDaylightDatesOnly;
    struct Case {
        const char* tz;
        std::time_t t;
        const char* local;
    } cases[] = {
        {"UTC", 0, "1970-01-01 00:00:00"},
        {"UTC", 951782400, "2000-02-29 00:00:00"},
        // Past the 32-bit clock's end in January 2038.
        {"UTC", 2208988800, "2040-01-01 00:00:00"},
        {"America/New_York", 951782400, "2000-02-28 19:00:00"},
        {"Asia/Kolkata", 951782400, "2000-02-29 05:30:00"},
        // Berlin springs forward at 01:00 UTC on 31 March 2024: 01:59:59 CET
        // is followed by 03:00:00 CEST.
        {"Europe/Berlin", 1711846799, us ? "2024-03-31 02:59:59" : "2024-03-31 01:59:59"},
        {"Europe/Berlin", 1711846800, "2024-03-31 03:00:00"},
        // ... and falls back at 01:00 UTC on 27 October 2024.
        {"Europe/Berlin", 1729990799, "2024-10-27 02:59:59"},
        {"Europe/Berlin", 1729990800, us ? "2024-10-27 03:00:00" : "2024-10-27 02:00:00"},
        // Summer time (+13:45) under Chatham's dates and the US ones alike.
        {"Pacific/Chatham", 1711846800, "2024-03-31 14:45:00"},
    };
    // 951782400 is midnight UTC on 29 February 2000: New York, five hours behind, is still on the
    // 28th, and Kolkata is at 05:30.
    for (const Case& c : cases) EXPECT_EQ(nowIn(c.tz, c.t), c.local) << c.tz << " " << c.t;
}

TEST_F(NowTest, NegativeClockIsInvalidAndTheSameSecondGivesEqualMoments) {
    // -1 is also what time() returns when it fails, so it must not pass for the last second of
    // 1969.
    EXPECT_EQ(nowIn("UTC", -1), "invalid");
    // Past year 9999, and where the C library's year field is near its limit.
    EXPECT_EQ(nowIn("UTC", 253402300800), "invalid");       // 1 January 10000
    // The year counted from 1900, 2147482100, still fits an int, but adding 1900 back passes
    // 2147483647. The range has to be judged without that overflow.
    EXPECT_EQ(nowIn("UTC", 67767987341548800), "invalid");  // year 2147484000
    test_tz::SetZone("UTC");
    CDateTime::SetTimeSource([] { return std::time_t{1700000000}; });
    const CDateTime a = CDateTime::Now(), b = CDateTime::Now();
    EXPECT_EQ(a.Difference(b).TotalDays(), 0.0);
    // An invalid current moment makes every span invalid.
    CDateTime::SetTimeSource([] { return std::time_t{-5}; });
    EXPECT_EQ(CDateTime::Now().Difference(a).Status(), DateTimeStatus::invalid);
}

// FromParts() refuses second 60, so FromLocalTime() has to turn it into 59 first. Only 60 gets
// this treatment: 61 stays invalid.
TEST_F(NowTest, ALeapSecondReadsAsTheSecondBeforeIt) {
    // Broken-down local times as the C library's conversion gives them.
    struct Case {
        Parts local;
        const char* moment;
    } cases[] = {
        {{2016, 12, 31, 23, 59, 60}, "2016-12-31 23:59:59"},
        {{2015, 6, 30, 23, 59, 60}, "2015-06-30 23:59:59"},
        {{2016, 12, 31, 23, 59, 59}, "2016-12-31 23:59:59"},
        {{2017, 1, 1, 0, 0, 0}, "2017-01-01 00:00:00"},
        {{2016, 12, 31, 23, 59, 61}, "invalid"},
        {{10000, 1, 1, 0, 0, 0}, "invalid"},
    };
    for (const Case& c : cases) {
        std::tm tm{};
        // std::tm counts years from 1900 and months from 0, so December 2016 is stored as 116 and
        // 11.
        tm.tm_year = c.local.y - 1900;
        tm.tm_mon = c.local.mo - 1;
        tm.tm_mday = c.local.d;
        tm.tm_hour = c.local.h;
        tm.tm_min = c.local.mi;
        tm.tm_sec = c.local.s;
        EXPECT_EQ(shown(CDateTime::FromLocalTime(tm)), c.moment) << c.local.y << " " << c.local.s;
    }
    // The Windows runtime has no zone that counts leap seconds.
#ifndef _WIN32
    if (!std::ifstream("/usr/share/zoneinfo/right/UTC"))
        GTEST_SKIP() << "no right/UTC zone (Debian's tzdata ships /usr/share/zoneinfo/right)";
    // Under right/UTC the clock counts the leap seconds: 1483228826 is the
    // one at the end of 2016, which the conversion gives as 23:59:60.
    EXPECT_EQ(nowIn("right/UTC", 1483228825), "2016-12-31 23:59:59");
    // Two neighbouring clock values give the same moment, so a span across the leap second is one
    // second shorter than the clock's count.
    EXPECT_EQ(nowIn("right/UTC", 1483228826), "2016-12-31 23:59:59");
    EXPECT_EQ(nowIn("right/UTC", 1483228827), "2017-01-01 00:00:00");
#endif
}

TEST_F(NowTest, SystemClockIsValidAndRecent) {
    const CDateTime now = CDateTime::Now();
    ASSERT_EQ(now.Status(), DateTimeStatus::valid);
    // Only a lower bound, as the real time isn't known; a machine whose clock is set before 2020
    // fails here.
    EXPECT_GT(now.Value(), make({2020, 1, 1, 0, 0, 0}).Value());
}

}  // namespace
