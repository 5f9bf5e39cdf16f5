#include <gtest/gtest.h>

#include <sstream>

#include "Cli.h"

namespace {

struct CliRun {
    int code;
    std::string out, err;
};

CliRun run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

constexpr const char* kNow = "2026-12-15 12:00:00";

TEST(Cli, PrintsNineLinesForABirthMoment) {
    const CliRun r = run({"--now", kNow, "7", "18", "1980", "1", "1", "1", "AM"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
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
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.firstLine);
    }
}

TEST(Cli, FutureBirthGivesNegativeFigures) {
    const CliRun r = run({"--now", "2000-01-01 00:00:00", "1", "11", "2000", "12", "0", "0", "AM"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Age: 0 Years, -10 Days, 00:00:00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total Days: -10.00000\n"), std::string::npos) << r.out;
}

TEST(Cli, FieldMessagesReportTheFirstFailingFieldInReadingOrder) {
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
        std::vector<std::string> args = {"--now", kNow, "--"};
        args.insert(args.end(), c.fields.begin(), c.fields.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2) << c.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

TEST(Cli, MomentsTheCalendarRefusesPrintAnEmptyDateLineAndFail) {
    for (std::vector<std::string> fields : {std::vector<std::string>{"4", "31", "1990", "1", "1", "1", "AM"},
                                            {"7", "0", "1990", "1", "1", "1", "AM"},
                                            {"2", "29", "1900", "1", "1", "1", "AM"}}) {
        std::vector<std::string> args = {"--now", kNow};
        args.insert(args.end(), fields.begin(), fields.end());
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "\n");
        EXPECT_EQ(r.err, "An error has occured while attempting to calculate age\n");
    }
}

TEST(Cli, UsageFaults) {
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
        EXPECT_NE(r.err.find("usage: yearwise-cli"), std::string::npos) << r.err;
    }
}

// Arguments come back in messages escaped and cut, never as raw bytes a
// terminal would act on.
TEST(Cli, EchoedArgumentsAreEscapedAndCut) {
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
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 1000u);
    }
}

// A stream that refuses every character, like a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Cli, OutputThatCannotBeWrittenFails) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--now", kNow, "7", "18", "1980", "1", "1", "1", "AM"}, {"--help"}}) {
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(RunCli(args, out, err), kCliOutputLost);
        EXPECT_EQ(err.str().rfind("yearwise-cli: cannot write the ", 0), 0u) << err.str();
    }
}

TEST(Cli, HelpAndWatchWithoutATerminal) {
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.code, 0);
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
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "Yearwise 1.01.080202\n");
        EXPECT_EQ(r.err, "");
    }
    // Still a usage fault: an unknown option, or --version after "--".
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version", "--bogus"},
                                                 {"--", "--version"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
    }
    EXPECT_NE(run({"--help"}).out.find("--version"), std::string::npos);
}

}  // namespace
