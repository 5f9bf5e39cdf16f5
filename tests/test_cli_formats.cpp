// yearwise-cli's options, templates and the formats status bars read.
#include <gtest/gtest.h>

#include <variant>

#include "BarFormats.h"
#include "Cli.h"
#include "CliRun.h"
#include "Options.h"
#include "Template.h"

namespace {

// Options as getopt_long reads them: the same reading whatever the spelling.
TEST(CliOptions, ShortLongClusteredAndAttachedFormsReadAlike) {
    // A null format, template or moment means the option was not given, which is not the same as
    // an empty value: -t "" expects the text "". The rows with equal expectations spell the same
    // options in different ways, so a new spelling belongs beside its equals.
    struct Case {
        std::vector<std::string> args;
        bool watch;
        const char* format;  // nullptr: none given
        const char* templateText;
        const char* now;
        std::vector<std::string> fields;
    } cases[] = {
        {{"-wj", "1980-07-18"}, true, "json", nullptr, nullptr, {"1980-07-18"}},
        {{"-w", "-j", "1980-07-18"}, true, "json", nullptr, nullptr, {"1980-07-18"}},
        {{"--watch", "--json", "1980-07-18"}, true, "json", nullptr, nullptr, {"1980-07-18"}},
        {{"-fjson", "x"}, false, "json", nullptr, nullptr, {"x"}},
        {{"-f", "json", "x"}, false, "json", nullptr, nullptr, {"x"}},
        {{"--format=waybar", "x"}, false, "waybar", nullptr, nullptr, {"x"}},
        {{"--format", "i3bar", "x"}, false, "i3bar", nullptr, nullptr, {"x"}},
        {{"-wfi3bar", "x"}, true, "i3bar", nullptr, nullptr, {"x"}},
        {{"-wf", "text", "x"}, true, "text", nullptr, nullptr, {"x"}},
        {{"-t{age}", "x"}, false, nullptr, "{age}", nullptr, {"x"}},
        {{"-t", "", "x"}, false, nullptr, "", nullptr, {"x"}},
        {{"--template=a=b", "x"}, false, nullptr, "a=b", nullptr, {"x"}},
        {{"--template", "-w", "x"}, false, nullptr, "-w", nullptr, {"x"}},  // a value, even one like an option
        {{"-n", kNow, "x"}, false, nullptr, nullptr, kNow, {"x"}},
        {{"-n2026-12-15 12:00:00", "x"}, false, nullptr, nullptr, kNow, {"x"}},
        {{"--now=2026-12-15 12:00:00", "x"}, false, nullptr, nullptr, kNow, {"x"}},
        {{"-j", "--json", "x"}, false, "json", nullptr, nullptr, {"x"}},  // the same format twice
        {{"x", "-w", "y"}, true, nullptr, nullptr, nullptr, {"x", "y"}},  // options among the fields
        {{"--", "-w", "-"}, false, nullptr, nullptr, nullptr, {"-w", "-"}},
        {{"7", "-5", "-0"}, false, nullptr, nullptr, nullptr, {"7", "-5", "-0"}},  // negative numbers are fields
    };
    for (const Case& c : cases) {
        // ParseOptions writes into the object it is handed, so each row starts with a new one;
        // flags and fields of an earlier row would otherwise count towards the next.
        CliOptions o;
        const auto fault = ParseOptions(c.args, o);
        // Two arguments are read without a check, so each row needs at least two. That is why the
        // single-argument -hV is tried after the loop.
        const std::string shown = c.args[0] + " " + c.args[1];
        // An empty result means success, and the text is read only when there is a fault. The
        // ASSERT leaves the test at that point, as options from a failed reading say nothing worth
        // comparing.
        ASSERT_FALSE(fault) << shown << ": " << *fault;
        EXPECT_EQ(o.watch, c.watch) << shown;
        // "-" stands in for an option that was not given, on both sides. An empty template
        // therefore still differs from none, but a row expecting the value "-" itself could not be
        // told from an absent one.
        EXPECT_EQ(o.format.value_or("-"), c.format ? c.format : "-") << shown;
        EXPECT_EQ(o.templateText.value_or("-"), c.templateText ? c.templateText : "-") << shown;
        EXPECT_EQ(o.now.value_or("-"), c.now ? c.now : "-") << shown;
        EXPECT_EQ(o.fields, c.fields) << shown;
    }
    CliOptions o;
    // No field is given, and that is no fault here. The cluster is read to its end: h does not
    // stop V from being seen.
    EXPECT_FALSE(ParseOptions({"-hV"}, o));
    EXPECT_TRUE(o.help && o.version);
}

// Every fault of the command line: one line naming it, the pointer to the
// help, exit 2, nothing on standard output.
TEST(CliOptions, FaultsAreOneLineAndAPointerToTheHelp) {
    // Each line holds the message alone, since the help pointer is added in the loop. Two rules
    // show only by contrast: the same template twice is a fault, while the same format twice
    // passes above, and positions in a template count from 1, so the brace in "a}b" is at
    // character 2.
    struct Case {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"-x", "1980-07-18"}, "yearwise-cli: unknown option -x\n"},
        {{"-wx", "1980-07-18"}, "yearwise-cli: unknown option -x in -wx\n"},
        {{"--bogus=1", "1980-07-18"}, "yearwise-cli: unknown option --bogus\n"},
        {{"--watch=yes", "1980-07-18"}, "yearwise-cli: --watch takes no value\n"},
        {{"1980-07-18", "-f"}, "yearwise-cli: -f needs a format (text, json, waybar or i3bar)\n"},
        {{"1980-07-18", "--template"}, "yearwise-cli: --template needs a template such as \"{age}\"\n"},
        {{"-fxml", "1980-07-18"},
         "yearwise-cli: unknown format \"xml\" for -f; the formats are text, json, waybar and i3bar\n"},
        {{"-j", "-f", "waybar", "1980-07-18"}, "yearwise-cli: two formats given (json and waybar)\n"},
        {{"-t", "{age}", "-t", "{age}", "1980-07-18"}, "yearwise-cli: -t given twice\n"},
        {{"-j", "-t", "{age}", "1980-07-18"},
         "yearwise-cli: --template has no place in the json format, which holds every figure\n"},
        {{"-t", "{years}", "1980-07-18"},
         "yearwise-cli: unknown key {years} in the template; the keys are birth, age, total_years, total_months, "
         "total_weeks, total_days, total_hours, total_minutes and total_seconds\n"},
        {{"-fwaybar", "-t", "{age", "1980-07-18"},
         "yearwise-cli: unmatched \"{\" at character 1 of the template (write \"{{\" for a brace)\n"},
        {{"-t", "a}b", "1980-07-18"},
         "yearwise-cli: unmatched \"}\" at character 2 of the template (write \"}}\" for a brace)\n"},
        {{"-n", "soon", "1980-07-18"},
         "yearwise-cli: --now must be a real moment written \"YYYY-MM-DD HH:MM:SS\", got \"soon\"\n"},
        {{"-w", "-n", kNow, "1980-07-18"}, "yearwise-cli: --watch cannot be combined with --now\n"},
        {{"-fi3bar"}, "yearwise-cli: expected 7 fields (MONTH DAY YEAR HOUR MINUTE SECOND AM|PM) or a date "
                      "YYYY-MM-DD [HH:MM[:SS]], got 0\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.code, kCliUsage) << c.line;
        EXPECT_EQ(r.out, "");
        // Comparing the whole text, not a part of it, also proves that only the first fault is
        // reported and nothing follows the pointer.
        EXPECT_EQ(r.err, std::string(c.line) + kTryHelp);
    }
}

// The figures come from one span, 1980-07-18 01:01:01 to 2026-12-15 12:00:00: 16951 days and
// 10:58:59. The time is 39539 seconds, so 16951 * 86400 + 39539 = 1464605939 seconds, and 39539 /
// 86400 gives the .45763 of the days. Dividing the days by 365.25 gives 46.41056 years, and twelve
// times that the months.
TEST(CliTemplate, FillsTheFiguresAndBraces) {
    // Doubled braces are taken in pairs from the left: in "{{{total_days}}}" the first two make a
    // brace, the third opens the key, and after its closing brace the last two make the other
    // brace.
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"{age}", "46 Years, 149 Days, 10:58:59"},
        {"", ""},
        {"{{age}}", "{age}"},
        {"{{{total_days}}}", "{16951.45763}"},
        {"}}{{", "}{"},
        {"Age {total_years} y\t({birth})",
         "Age 46.41056 y\t(Friday, July 18, 1980 01:01:01)"},
        {"{total_months}{total_weeks}{total_hours}{total_minutes}{total_seconds}",
         "556.926742421.63680406834.9830624410098.983331464605939.00000"},
        {"\xc3\xa2ge: {age}", "\xc3\xa2ge: 46 Years, 149 Days, 10:58:59"},  // UTF-8 passes
    };
    for (const Case& c : cases) {
        // With no format named, the filled template is the whole output plus one line end, so the
        // empty template prints just an empty line.
        const CliRun r = run({"-n", kNow, "-t", c.text, "1980-07-18", "01:01:01"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, std::string(c.line) + "\n") << c.text;
    }
    // Keys must match exactly, with no spaces and no change of case. "{{age}" fails because its
    // first two braces are already a literal, which leaves the last one alone. A line break and an
    // escape character are refused, though the tab above passes.
    for (const char* bad : {"{", "}", "{}", "{ age}", "{Age}", "{age}}", "{{age}", "{a{ge}", "a\nb", "\x1b[2J"}) {
        const auto t = ParseTemplate(bad);
        EXPECT_TRUE(std::holds_alternative<std::string>(t)) << bad;
    }
}

TEST(CliFormats, WaybarIsOneObjectWithTextTooltipAndClass) {
    // Without a template the text is the age, and the tooltip still lists every figure. Its line
    // breaks are written as the JSON escape \n, so the object stays on one line of output.
    const CliRun r = run({"-n", kNow, "-f", "waybar", "1980-07-18", "01:01:01"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "{\"text\":\"46 Years, 149 Days, 10:58:59\",\"tooltip\":\"Friday, July 18, 1980 01:01:01\\n"
              "Age: 46 Years, 149 Days, 10:58:59\\nTotal Years: 46.41056\\nTotal Months: 556.92674\\n"
              "Total Weeks: 2421.63680\\nTotal Days: 16951.45763\\nTotal Hours: 406834.98306\\n"
              "Total Minutes: 24410098.98333\\nTotal Seconds: 1464605939.00000\",\"class\":[\"yearwise\"]}\n");
    // A date alone means midnight, so from noon on December 15 to January 1 there are 16.5 days,
    // negative as the birth lies ahead. The quotes in the template must come out escaped, or the
    // JSON would end early.
    const CliRun future = run({"-n", kNow, "-fwaybar", "-t", "\"{total_days}\" d", "2027-01-01"});
    EXPECT_EQ(future.code, 0);
    // rfind with position 0 can match only at the start, so this is a test for a prefix.
    EXPECT_EQ(future.out.rfind("{\"text\":\"\\\"-16.50000\\\" d\",", 0), 0u) << future.out;
    EXPECT_NE(future.out.find(",\"class\":[\"yearwise\",\"future\"]}\n"), std::string::npos) << future.out;
    // The moment itself is no future.
    EXPECT_EQ(run({"-n", kNow, "-fwaybar", "2026-12-15", "12:00"}).out.find("future"), std::string::npos);
}

TEST(CliFormats, I3barIsTheHeaderTheArrayAndOneBlockArray) {
    const CliRun r = run({"-n", kNow, "--format=i3bar", "-t", "{total_days} days", "1980-07-18", "01:01:01"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "");
    // The outer array is opened and not closed, as the i3bar protocol reads an endless array of
    // block arrays. The template fills full_text only; short_text stays the age.
    EXPECT_EQ(r.out, I3barHeader() + "\n[\n"
                         "[{\"name\":\"yearwise\",\"full_text\":\"16951.45763 days\","
                         "\"short_text\":\"46 Years, 149 Days, 10:58:59\","
                         "\"min_width\":\"00 Years, 000 Days, 00:00:00\"}]\n");
#ifdef _WIN32
    EXPECT_EQ(I3barHeader(), "{\"version\":1}");
#else
    // The signal numbers differ between systems, so the expected text is built from the macros.
    EXPECT_EQ(I3barHeader(), "{\"version\":1,\"stop_signal\":" + std::to_string(SIGSTOP) +
                                 ",\"cont_signal\":" + std::to_string(SIGCONT) + "}");
#endif
}

// min_width is never narrower than what the block shows as the figures grow.
TEST(CliFormats, I3barMinWidthHoldsTheGrowingFigures) {
    // Digits turn into zeros, with one more place for a total: 16951.45763 becomes 000000.00000.
    // The age keeps its count of year digits, three places for days and any minus signs; the birth
    // stays as written. The longer of full and short text wins, so 17 characters of days give way
    // to the 28 of the age.
    struct Case {
        const char* text;
        std::vector<std::string> birth;
        const char* width;
    } cases[] = {
        {"{total_days} days", {"1980-07-18", "01:01:01"}, "00 Years, 000 Days, 00:00:00"},  // the age is wider
        {"{age} | {total_seconds}", {"1980-07-18", "01:01:01"},
         "00 Years, 000 Days, 00:00:00 | 00000000000.00000"},
        {"{total_seconds}", {"2026-12-15", "11:59:59"}, "0 Years, 000 Days, 00:00:00"},
        {"{age}", {"2026-12-15", "11:59:59"}, "0 Years, 000 Days, 00:00:00"},
        {"{age}", {"2027-01-01"}, "0 Years, -000 Days, -00:00:00"},
        {"{birth}: {total_days}", {"1980-07-18", "01:01:01"}, "Friday, July 18, 1980 01:01:01: 000000.00000"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"-n", kNow, "-fi3bar", "-t", c.text};
        args.insert(args.end(), c.birth.begin(), c.birth.end());
        const CliRun r = run(args);
        // The closing quote and brackets belong to the search, so a longer width would not match.
        EXPECT_NE(r.out.find(std::string("\"min_width\":\"") + c.width + "\"}]"), std::string::npos)
            << c.text << "\n" << r.out;
    }
}

// April has 30 days, so the date is well formed but not real, and the exit code is the
// calculation's, not the usage one. For i3bar, empty output means that not even the header is
// written before the age is known.
TEST(CliFormats, NoAgeLeavesStandardOutputEmpty) {
    for (const char* format : {"waybar", "i3bar", "text"}) {
        const CliRun r = run({"-n", kNow, "-f", format, "-t", "{age}", "1990-04-31"});
        EXPECT_EQ(r.code, kCliCalcError) << format;
        EXPECT_EQ(r.out, "") << format;
        EXPECT_EQ(r.err, "An error has occured while attempting to calculate age\n");
    }
}

}  // namespace
