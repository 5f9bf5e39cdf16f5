/*
 * Checks the command line program from its arguments to its exit code and its two outputs. Many
 * tests pass a list of arguments to run() and compare the code, out and err that come back; others
 * call ReadBirth, JsonString, ShownArgument or RunCli directly. Tests that expect an age fix the
 * present with --now, since the figures would otherwise change with the clock. The tables hold one
 * input a row with the exact text expected, so a change of wording in the program shows up here.
 */
#include <gtest/gtest.h>

#include <variant>

#include "BirthArgs.h"
#include "Cli.h"
#include "CliRun.h"
#include "FigureLines.h"

namespace {

// A fault of the command line: one line naming it, then the pointer to the
// help, not the whole usage.
void ExpectOneLineFault(const std::string& err) {
    // Guards the subtraction below: with an err shorter than the help pointer the unsigned size
    // would wrap around. The strict comparison also leaves first with at least one character,
    // which the size() - 1 further down needs.
    ASSERT_GT(err.size(), std::string(kTryHelp).size()) << err;
    const std::string first = err.substr(0, err.size() - std::string(kTryHelp).size());
    EXPECT_EQ(err.substr(first.size()), kTryHelp) << err;
    // rfind with position 0 can match at the start only, so this asks whether the line begins with
    // the program's name.
    EXPECT_EQ(first.rfind("yearwise-cli: ", 0), 0u) << err;
    // The first line break must be the last character of the part, so the fault takes exactly one
    // line. With no line break at all find gives npos, which fails too.
    EXPECT_EQ(first.find('\n'), first.size() - 1) << err;
}

TEST(Cli, PrintsNineLinesForABirthMoment) {
    const CliRun r = run({"--now", kNow, "7", "18", "1980", "1", "1", "1", "AM"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    // The totals are one span in different units. 1464605939 seconds are 16951 days and 39539
    // seconds, and 39539 seconds are the 10:58:59 of the age line. 16951.45763 days divided by
    // 365.25 give 46.41056 years, and twelve times the unrounded years give the months.
    EXPECT_EQ(r.out,
              "Friday, July 18, 1980 01:01:01\n"
              "Age: 46 Years, 149 Days, 10:58:59\n"
              "Total Years: 46.41056\n"
              "Total Months: 556.92674\n"
              "Total Weeks: 2421.63680\n"
              "Total Days: 16951.45763\n"
              "Total Hours: 406834.98306\n"
              "Total Minutes: 24410098.98333\n"
              "Total Seconds: 1464605939.00000\n");
}

TEST(Cli, ReadsFieldsAndClockLikeTheForm) {
    // Numbers may carry a plus sign, a leading space or leading zeros, and AM and PM may be in
    // either case. On the clock 12 AM is hour 0, 12 PM stays 12 and 1 PM is 13. The last two rows
    // cover --now joined to its value by an equals sign, and "--" before the fields.
    struct Case {
        std::vector<std::string> args;
        const char* firstLine;
    } cases[] = {
        {{"--now", kNow, "+7", " 18", "01980", "12", "0", "0", "am"}, "Friday, July 18, 1980 00:00:00"},
        {{"--now", kNow, "7", "18", "1980", "12", "0", "0", "Pm"}, "Friday, July 18, 1980 12:00:00"},
        {{"--now", kNow, "7", "18", "1980", "1", "0", "0", "PM"}, "Friday, July 18, 1980 13:00:00"},
        {{"--now=2026-12-15 12:00:00", "2", "29", "1980", "11", "59", "59", "pm"},
         "Friday, February 29, 1980 23:59:59"},
        {{"--now", kNow, "--", "7", "18", "1980", "1", "1", "1", "AM"}, "Friday, July 18, 1980 01:01:01"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        // Only the date line matters here; it ends at the first line break.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.firstLine);
    }
}

TEST(Cli, FutureBirthGivesNegativeFigures) {
    // The birth lies ten days after the given present. That is no fault: the exit code stays 0 and
    // the minus sign goes to the days, with zero years before them.
    const CliRun r = run({"--now", "2000-01-01 00:00:00", "1", "11", "2000", "12", "0", "0", "AM"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Age: 0 Years, -10 Days, 00:00:00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Days: -10.00000\n"), std::string::npos) << r.out;
}

TEST(Cli, FieldMessagesReportTheFirstFailingFieldInReadingOrder) {
    // The reading order is not the order of the arguments: with day 40 and year 50 the year is
    // reported, so it is read before the day. A number too large for a 32-bit int counts as out of
    // range, while "-0" counts as no integer, unlike "-5". The two February rows have every field
    // within its own range and fail on the days of the month.
    struct Case {
        std::vector<std::string> fields;
        const char* err;
    } cases[] = {
        {{"13", "1", "abc", "1", "1", "1", "AM"}, "Month: Please enter an integer between 1 and 12.\n"},
        {{"7", "40", "50", "1", "1", "1", "AM"}, "Year: Please enter an integer between 100 and 9999.\n"},
        {{"7", "x", "1980", "1", "1", "1", "AM"}, "Day: Please enter an integer.\n"},
        {{"7", "32", "1980", "1", "1", "1", "AM"}, "Day: Please enter an integer between 0 and 31.\n"},
        {{"7", "1", "1980", "0", "1", "1", "AM"}, "Hour: Please enter an integer between 1 and 12.\n"},
        {{"7", "1", "1980", "1", "-5", "1", "AM"}, "Minute: Please enter an integer between 0 and 59.\n"},
        {{"7", "1", "1980", "1", "1", "-0", "AM"}, "Second: Please enter an integer.\n"},
        {{"99999999999", "1", "1980", "1", "1", "1", "AM"}, "Month: Please enter an integer between 1 and 12.\n"},
        {{"", "1", "1980", "1", "1", "1", "AM"}, "Month: Please enter an integer.\n"},
        {{"2", "30", "1980", "1", "1", "1", "AM"}, "There are only 29 days in Feburary in a leap year\n"},
        {{"2", "29", "1981", "1", "1", "1", "AM"}, "There are only 28 days in Feburary in a non leap year\n"},
    };
    for (const Case& c : cases) {
        // The "--" ends the options, so that "-5" and "-0" arrive as fields and are not taken for
        // options.
        std::vector<std::string> args = {"--now", kNow, "--"};
        args.insert(args.end(), c.fields.begin(), c.fields.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Cli, MomentsTheCalendarRefusesPrintAnEmptyDateLineAndFail) {
    // These moments pass the field checks, which allow days 0 to 31, and fail only when the
    // calendar builds the date. 1900 is divisible by 100 but not by 400 and so has no 29 February,
    // yet it does not get the message that 1981 gets. The first row names its type because the
    // loop cannot deduce one from bare braces.
    for (std::vector<std::string> fields : {std::vector<std::string>{"4", "31", "1990", "1", "1", "1", "AM"},
                                            {"7", "0", "1990", "1", "1", "1", "AM"},
                                            {"2", "29", "1900", "1", "1", "1", "AM"}}) {
        std::vector<std::string> args = {"--now", kNow};
        args.insert(args.end(), fields.begin(), fields.end());
        const CliRun r = run(args);
        // Code 1 sets this apart from the 2 of a refused field, and the empty date line is still
        // printed.
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "\n");
        EXPECT_EQ(r.err, "An error has occured while attempting to calculate age\n");
    }
}

// The ISO forms, read by the form's rules: what the calendar made (the
// empty date line when it refused the moment, as for the form's fields), or
// the fault. A usage fault's message is checked for the words that name the
// problem.
TEST(Cli, ReadsIsoMomentsByTheFormsRules) {
    // A row expects either a date line, empty when the calendar refused the moment, or a fault.
    // The usage flag splits the faults: false for a well-formed moment with a value out of range,
    // true for text of the wrong shape. So "0099-07-18" fails on its year, but "1980-7-18" on its
    // shape. Hours run from 0 to 23 here, not from 1 to 12 with AM or PM, and of several bad
    // values the month is reported first.
    struct Case {
        std::vector<std::string> fields;
        const char* dateLine;  // nullptr: a fault
        const char* fault;     // the whole message, or the words a usage fault has
        bool usage;
    } cases[] = {
        {{"1980-07-18"}, "Friday, July 18, 1980 00:00:00", nullptr, false},
        {{"1980-07-18 13:05"}, "Friday, July 18, 1980 13:05:00", nullptr, false},
        {{"1980-07-18", "13:05"}, "Friday, July 18, 1980 13:05:00", nullptr, false},
        {{"1980-07-18 13:05:07"}, "Friday, July 18, 1980 13:05:07", nullptr, false},
        {{"1980-07-18", "13:05:07"}, "Friday, July 18, 1980 13:05:07", nullptr, false},
        {{"1980-07-18T13:05:07"}, "Friday, July 18, 1980 13:05:07", nullptr, false},
        {{"1980-07-18t00:00:59"}, "Friday, July 18, 1980 00:00:59", nullptr, false},
        {{"1980-07-18 12:00"}, "Friday, July 18, 1980 12:00:00", nullptr, false},
        {{"1980-07-18 23:59:59"}, "Friday, July 18, 1980 23:59:59", nullptr, false},
        {{"1980-02-29"}, "Friday, February 29, 1980 00:00:00", nullptr, false},
        {{"0100-01-01"}, "Friday, January 01, 0100 00:00:00", nullptr, false},
        {{"9999-12-31"}, "Friday, December 31, 9999 00:00:00", nullptr, false},
        // The calendar's answer: no date line, as for the form's fields.
        {{"1980-04-31"}, "", nullptr, false},
        {{"1980-07-00"}, "", nullptr, false},
        {{"1900-02-29"}, "", nullptr, false},
        // The form's messages.
        {{"1980-13-01"}, nullptr, "Month: Please enter an integer between 1 and 12.", false},
        {{"1980-00-01"}, nullptr, "Month: Please enter an integer between 1 and 12.", false},
        {{"0099-07-18"}, nullptr, "Year: Please enter an integer between 100 and 9999.", false},
        {{"1980-07-32"}, nullptr, "Day: Please enter an integer between 0 and 31.", false},
        {{"1980-02-30"}, nullptr, "There are only 29 days in Feburary in a leap year", false},
        {{"1981-02-29"}, nullptr, "There are only 28 days in Feburary in a non leap year", false},
        {{"1980-07-18 24:00"}, nullptr, "Hour: Please enter an integer between 0 and 23.", false},
        {{"1980-07-18", "13:60"}, nullptr, "Minute: Please enter an integer between 0 and 59.", false},
        {{"1980-07-18T13:05:60"}, nullptr, "Second: Please enter an integer between 0 and 59.", false},
        {{"1980-13-32 24:60"}, nullptr, "Month: Please enter an integer between 1 and 12.", false},
        // The shape.
        {{"junk"}, nullptr, "must be written YYYY-MM-DD", true},
        {{"1980-7-18"}, nullptr, "must be written YYYY-MM-DD", true},
        {{"19800-07-18"}, nullptr, "must be written YYYY-MM-DD", true},
        {{"+980-07-18"}, nullptr, "must be written YYYY-MM-DD", true},
        {{""}, nullptr, "must be written YYYY-MM-DD", true},
        {{"1980-07-18x"}, nullptr, "unexpected \"x\" after the date", true},
        // An offset from UTC follows a time only (test_cli_zones.cpp reads them).
        {{"1980-07-18Z"}, nullptr, "unexpected \"Z\" after the date", true},
        {{"1980-07-18 13:05X"}, nullptr, "unexpected \"X\" after the time", true},
        {{"1980-07-18T13:05:00+2:00"}, nullptr, "unexpected \"+2:00\" after the time", true},
        {{"1980-07-18", "13:05", "PM"}, nullptr, "expected 7 fields", true},
        {{"1980-07-18", "1:05"}, nullptr, "HH:MM or HH:MM:SS", true},
        {{"1980-07-18 13.05"}, nullptr, "HH:MM or HH:MM:SS", true},
        {{"1980-07-18", ""}, nullptr, "HH:MM or HH:MM:SS", true},
        {{"1980-07-18", "13:05:0"}, nullptr, "seconds must be two digits", true},
        {{"7", "18"}, nullptr, "must be written YYYY-MM-DD", true},
    };
    for (const Case& c : cases) {
        const auto read = ReadBirth(c.fields);
        // The bar in the label tells a time given as a second field from one that follows the date
        // in the same field.
        const std::string shown = c.fields[0] + (c.fields.size() > 1 ? " | " + c.fields[1] : "");
        if (c.dateLine) {
            // The message after the assertion is evaluated only when it fails, so std::get finds a
            // BirthFault there and does not throw on the rows that pass.
            ASSERT_TRUE(std::holds_alternative<CDateTime>(read)) << shown << ": " << std::get<BirthFault>(read).message;
            EXPECT_EQ(std::get<CDateTime>(read).Format(kLongDatePattern), c.dateLine) << shown;
            // The rest of the loop needs a fault, and c.fault is null in the rows with a date
            // line.
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<BirthFault>(read)) << shown;
        const BirthFault& fault = std::get<BirthFault>(read);
        EXPECT_EQ(fault.usage, c.usage) << shown;
        // A usage fault is searched for its telling words; a message shared with the form must
        // match as a whole.
        if (c.usage)
            EXPECT_NE(fault.message.find(c.fault), std::string::npos) << shown << ": " << fault.message;
        else
            EXPECT_EQ(fault.message, c.fault) << shown;
    }
}

// The ISO form and the form's seven fields name the same moments.
TEST(Cli, IsoAndSevenFieldsAgree) {
    // The pairs cover the turns of the 12-hour clock: a date without a time is midnight, which is
    // 12 AM, 12:00 is 12 PM, and 13:05:07 is 1, 5, 7 PM.
    struct Case {
        const char* iso;
        std::vector<std::string> seven;
    } cases[] = {
        {"1980-07-18", {"7", "18", "1980", "12", "0", "0", "AM"}},
        {"1980-07-18 11:59:59", {"7", "18", "1980", "11", "59", "59", "AM"}},
        {"1980-07-18 12:00", {"7", "18", "1980", "12", "0", "0", "PM"}},
        {"1980-07-18T13:05:07", {"7", "18", "1980", "1", "5", "7", "PM"}},
        {"2000-02-29 23:00", {"2", "29", "2000", "11", "0", "0", "PM"}},
    };
    for (const Case& c : cases) {
        const auto iso = ReadBirth({c.iso}), seven = ReadBirth(c.seven);
        // Both sides are checked first, because std::get throws when the variant holds the other
        // type.
        ASSERT_TRUE(std::holds_alternative<CDateTime>(iso)) << c.iso;
        ASSERT_TRUE(std::holds_alternative<CDateTime>(seven)) << c.iso;
        EXPECT_EQ(std::get<CDateTime>(iso), std::get<CDateTime>(seven)) << c.iso;
    }
}

TEST(Cli, IsoFaultsExitLikeTheFormsFields) {
    // A bad value and a bad shape leave with the same code, but only the bad shape adds the
    // pointer to the help. The 31st of April is read without a fault and fails later, in the
    // calculation, so its code is another one.
    struct Case {
        std::vector<std::string> fields;
        int code;
        bool usageText;
    } cases[] = {
        {{"1980-13-01"}, kCliUsage, false},
        {{"1980-07-18", "24:00"}, kCliUsage, false},
        {{"1980-07-18x"}, kCliUsage, true},
        {{"1980-04-31"}, kCliCalcError, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--now", kNow};
        args.insert(args.end(), c.fields.begin(), c.fields.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, c.code) << c.fields[0];
        EXPECT_EQ(r.err.find(kTryHelp) != std::string::npos, c.usageText) << r.err;
    }
}

TEST(Cli, JsonIsOneObjectOfTheTextsLines) {
    const CliRun r = run({"--json", "--now", kNow, "1980-07-18", "01:01:01"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    // The values are strings and not numbers, so they keep the five decimals and the wording of
    // the text output.
    EXPECT_EQ(r.out,
              "{\"birth\":\"Friday, July 18, 1980 01:01:01\",\"age\":\"46 Years, 149 Days, 10:58:59\","
              "\"total_years\":\"46.41056\",\"total_months\":\"556.92674\",\"total_weeks\":\"2421.63680\","
              "\"total_days\":\"16951.45763\",\"total_hours\":\"406834.98306\","
              "\"total_minutes\":\"24410098.98333\",\"total_seconds\":\"1464605939.00000\"}\n");
    // No age: nothing for a program to read, the reason on standard error.
    const CliRun bad = run({"--json", "--now", kNow, "1990-04-31"});
    // Without --json such a moment prints an empty date line; with it standard output stays empty,
    // so a reader gets a whole object or nothing.
    EXPECT_EQ(bad.code, kCliCalcError);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "An error has occured while attempting to calculate age\n");
}

TEST(Cli, JsonStringsAreEscaped) {
    struct Case {
        std::string text, json;
    } cases[] = {
        {"", "\"\""},
        {"Age: 46", "\"Age: 46\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"a\nb\tc\rd", "\"a\\nb\\tc\\rd\""},
        {std::string("\x01\x1f\0", 3), "\"\\u0001\\u001f\\u0000\""},
        {"\x7f\xc3\xa9", "\"\x7f\xc3\xa9\""},  // DEL needs no escape; UTF-8 passes as it is
    };
    for (const Case& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(Cli, UsageFaults) {
    // The rows cover a wrong number of fields, a bad AM or PM, an unknown option and misuse of
    // --now: a day that does not exist, a missing time, hour 24, a leading space, two uses, use
    // together with --watch, and no value. --now is stricter than the birth moment, for which a
    // date alone will do.
    const std::vector<std::string> faults[] = {
        {},
        {"7", "18", "1980", "1", "1", "1"},
        {"7", "18", "1980", "1", "1", "1", "AM", "extra"},
        {"7", "18", "1980", "1", "1", "1", "XM"},
        {"7", "18", "1980", "1", "1", "1", "A"},
        {"--bogus", "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now", "2026-02-30 00:00:00", "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now", "2026-12-15", "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now", "2026-12-15 24:00:00", "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now", " 2026-12-15 12:00:00", "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now", kNow, "--now", kNow, "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now", kNow, "--watch", "7", "18", "1980", "1", "1", "1", "AM"},
        {"7", "18", "1980", "1", "1", "1", "AM", "--now"},
    };
    for (const auto& args : faults) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        ExpectOneLineFault(r.err);
    }
}

// Arguments come back in messages escaped and cut, never as raw bytes a
// terminal would act on.
TEST(Cli, EchoedArgumentsAreEscapedAndCut) {
    // The limit of 40 counts characters of the argument, not of the escaped text: after 39 x the
    // first escape character is the 40th and appears whole as \x1b, and the second is replaced by
    // the dots. Exactly 40 characters get no dots. A backslash is doubled, so that a typed \x1b
    // cannot pass for an escaped byte.
    struct Case {
        std::string arg, shown;
    } cases[] = {
        {"XM", "XM"},
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f\x9b\xc3\xa9", "\\x7f\\x9b\\xc3\\xa9"},  // DEL, an 8-bit CSI, UTF-8
        {"back\\slash", "back\\\\slash"},
        {std::string(40, 'x'), std::string(40, 'x')},
        {std::string(41, 'x'), std::string(40, 'x') + "..."},
        {std::string(39, 'x') + "\x1b\x1b", std::string(39, 'x') + "\\x1b..."},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownArgument(c.arg), c.shown) << c.arg;

    // Long enough that a message repeating it whole would break the limit of 1000 bytes checked
    // below. The rows send such text through the places that echo it: the value of --now in both
    // spellings, an option's name and the AM or PM field.
    const std::string huge(128 * 1024, '9');
    const std::vector<std::string> shownIn[] = {
        {"--now", "\x1b]0;owned\x07", "7", "18", "1980", "1", "1", "1", "AM"},
        {"--now=" + huge, "7", "18", "1980", "1", "1", "1", "AM"},
        {"--\x1b[2J", "7", "18", "1980", "1", "1", "1", "AM"},
        {"7", "18", "1980", "1", "1", "1", "\x1b[31m" + huge},
    };
    for (const auto& args : shownIn) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        // The raw escape byte must be gone from the message, not merely followed by harmless text.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 1000u);
    }
}

// Output that refuses every write, like a full disk.
class RefusingSink : public OutputSink {
public:
    // Write returns nothing, so a lost output can be noticed only from the result of Flush.
    void Write(std::string_view) override {}
    bool Flush() override { return false; }
};

TEST(Cli, OutputThatCannotBeWrittenFails) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--now", kNow, "7", "18", "1980", "1", "1", "1", "AM"},
          {"--help"},
          {"--version"},
          {"--json", "--now", kNow, "1980-07-18"}}) {
        // Only standard output refuses; the error sink works, so the test can read the reason
        // given there.
        RefusingSink out;
        StringSink err;
        EXPECT_EQ(RunCli(args, out, err), kCliOutputLost);
        EXPECT_EQ(err.str().rfind("yearwise-cli: cannot write the ", 0), 0u) << err.str();
    }
}

TEST(Cli, HelpAndWatchWithoutATerminal) {
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    // Help goes to standard output with code 0, unlike the pointer to it after a fault, which goes
    // to standard error.
    EXPECT_EQ(help.out.rfind("usage: yearwise-cli", 0), 0u);
    // Tests run without a terminal on standard input, so --watch refuses.
    const CliRun w = run({"--watch", "7", "18", "1980", "1", "1", "1", "AM"});
    EXPECT_EQ(w.code, 2);
    EXPECT_NE(w.err.find("needs a terminal"), std::string::npos) << w.err;
    EXPECT_EQ(w.out, "");
}

TEST(Cli, VersionIsOneLineAndExitsZero) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                                 {"--now", kNow, "--version"},
                                                 {"7", "18", "--version"}}) {
        // --version is answered even where the other arguments would be a fault: "7" and "18"
        // alone are too few fields.
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "Yearwise 1.01.080202\n");
        EXPECT_EQ(r.err, "");
    }
    // Still a usage fault: an unknown option, or --version after "--".
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version", "--bogus"},
                                                 {"--", "--version"}}) {
        // An unknown option beats --version, and after "--" the word is a field like the others,
        // one where seven or an ISO moment are expected.
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
    }
    // The help has to mention the option as well.
    EXPECT_NE(run({"--help"}).out.find("--version"), std::string::npos);
}

}  // namespace
