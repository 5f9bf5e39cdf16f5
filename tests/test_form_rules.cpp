/*
 * Checks a form's input rules from raw text to a finished date: text becomes an integer, numbers
 * are held to a range, February's days are judged, and a 12-hour clock is turned into a 24-hour
 * one. The last test runs whole sets of fields through BirthMoment, which answers with either a
 * message or a CDateTime that may itself be invalid. The tests share no state, and a failing row
 * does not stop the rows after it.
 */
#include <gtest/gtest.h>

#include "FormRules.h"

namespace {

// Blanks and tabs around the number are skipped, a newline is not. A value beyond 32 bits is
// clamped to the nearest limit instead of refused, so 99999999999 becomes 2147483647. A plain zero
// parses, but a signed one such as -0 is refused.
TEST(ParseInteger, ReadsIntegersTheWayTheFormDoes) {
    struct Case {
        std::string text;
        // No value means the text was refused, which must stay distinct from a parsed 0.
        std::optional<std::int32_t> value;
    } cases[] = {
        {"7", 7}, {"+7", 7}, {"007", 7}, {"  7", 7}, {"7 ", 7}, {"\t7\t", 7}, {"-5", -5},
        {"0", 0}, {"00", 0}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"99999999999", 2147483647}, {"-99999999999", INT32_MIN},
        {std::string(31, '0') + "5", 0},           // only the first 31 characters count
        {std::string(30, ' ') + "12", 1},          // ... so the 2 is cut off
        {std::string(40, '9'), 2147483647},
        {"", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {"-0", std::nullopt},
        {"+0", std::nullopt}, {"7a", std::nullopt}, {"7 7", std::nullopt}, {"0x7", std::nullopt},
        {"1,5", std::nullopt}, {"   ", std::nullopt}, {"- 5", std::nullopt}, {"++5", std::nullopt},
        {"\n7", std::nullopt}, {"1.0", std::nullopt}, {"\xef\xbc\x97", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(form::ParseInteger(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(RangeMessage, NamesTheBounds) {
    EXPECT_EQ(form::RangeMessage(13, 1, 12), "Please enter an integer between 1 and 12.");
    EXPECT_EQ(form::RangeMessage(-5, 0, 59), "Please enter an integer between 0 and 59.");
    EXPECT_EQ(form::RangeMessage(99, 100, 9999), "Please enter an integer between 100 and 9999.");
    // Both bounds belong to the range, so 1 and 12 yield no message.
    EXPECT_EQ(form::RangeMessage(1, 1, 12), std::nullopt);
    EXPECT_EQ(form::RangeMessage(12, 1, 12), std::nullopt);
}

// Only a day past February's end gets a message: day 0 passes, and so does 31 April. 1900 is 4
// times 475, so its 29 February passes too.
TEST(FebruaryRule, EveryFourthYearIsLeap) {
    struct Case {
        int month, day, year;
        const char* message;  // nullptr: passes
    } cases[] = {
        {2, 29, 1980, nullptr},
        {2, 30, 1980, form::kLeapFebruary},
        {2, 31, 1980, form::kLeapFebruary},
        {2, 29, 1981, form::kCommonFebruary},
        {2, 28, 1981, nullptr},
        {2, 29, 1900, nullptr},  // a century counts as leap here
        {2, 29, 2100, nullptr},
        {2, 0, 1981, nullptr},
        {3, 31, 1981, nullptr},
        {4, 31, 1990, nullptr},  // other months are the calendar's business
    };
    for (const Case& c : cases) {
        const auto m = form::FebruaryMessage({.month = c.month, .day = c.day, .year = c.year});
        if (c.message) {
            EXPECT_EQ(m, c.message) << c.month << "/" << c.day << "/" << c.year;
        } else {
            EXPECT_EQ(m, std::nullopt) << c.month << "/" << c.day << "/" << c.year;
        }
    }
}

// An am of 2 counts as morning just like 1. Hour 12 is the odd one: it becomes 0 in the morning
// and stays 12 in the afternoon. INT32_MAX - 11 is the smallest hour to which 12 cannot be added
// without overflow.
TEST(HourConversion, TwelveHourToTwentyFour) {
    struct Case {
        int hour, am, expected;
    } cases[] = {{12, 1, 0}, {1, 1, 1}, {11, 1, 11}, {12, 0, 12}, {1, 0, 13}, {11, 0, 23}, {5, 2, 5},
                 // Hours off the 12-hour clock are refused, not wrapped or overflowed.
                 {0, 1, -1}, {13, 0, -1}, {-5, 0, -1}, {INT32_MAX, 0, -1}, {INT32_MAX - 11, 0, -1},
                 {INT32_MIN, 1, -1}};
    for (const Case& c : cases) EXPECT_EQ(form::To24Hour(c.hour, c.am), c.expected) << c.hour << " " << c.am;
}

TEST(BirthMoment, FebruaryRuleThenHourThenCalendar) {
    // Folds both outcomes into one string for the table: the prefix keeps a form message apart
    // from a date, and the status is checked before formatting.
    auto text = [](const std::variant<std::string, CDateTime>& r) {
        if (const auto* m = std::get_if<std::string>(&r)) return "message: " + *m;
        const CDateTime& t = std::get<CDateTime>(r);
        return t.Status() == DateTimeStatus::valid ? t.Format(kLongDatePattern) : std::string("invalid");
    };
    struct Case {
        form::BirthFields f;
        std::string expected;
    } cases[] = {
        {{.month = 7, .day = 18, .year = 1980, .hour = 1, .minute = 1, .second = 1, .am = 1}, "Friday, July 18, 1980 01:01:01"},
        {{.month = 7, .day = 18, .year = 1980, .hour = 12, .minute = 0, .second = 0, .am = 1}, "Friday, July 18, 1980 00:00:00"},
        {{.month = 7, .day = 18, .year = 1980, .hour = 12, .minute = 0, .second = 0, .am = 0}, "Friday, July 18, 1980 12:00:00"},
        {{.month = 7, .day = 18, .year = 1980, .hour = 1, .minute = 0, .second = 0, .am = 0}, "Friday, July 18, 1980 13:00:00"},
        {{.month = 2, .day = 30, .year = 1980, .hour = 1, .minute = 0, .second = 0, .am = 1}, std::string("message: ") + form::kLeapFebruary},
        {{.month = 2, .day = 29, .year = 1981, .hour = 1, .minute = 0, .second = 0, .am = 1}, std::string("message: ") + form::kCommonFebruary},
        {{.month = 2, .day = 29, .year = 1900, .hour = 1, .minute = 0, .second = 0, .am = 1}, "invalid"},  // passes the form, not the calendar
        {{.month = 4, .day = 31, .year = 1990, .hour = 1, .minute = 0, .second = 0, .am = 1}, "invalid"},
        {{.month = 7, .day = 0, .year = 1990, .hour = 1, .minute = 0, .second = 0, .am = 1}, "invalid"},
        {{.month = 7, .day = 18, .year = 1980, .hour = INT32_MAX, .minute = 0, .second = 0, .am = 0}, "invalid"},  // PM would add 12 past the 32-bit range
        {{.month = 7, .day = 18, .year = 1980, .hour = 0, .minute = 0, .second = 0, .am = 1}, "invalid"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(form::BirthMoment(c.f)), c.expected);
}

}  // namespace
