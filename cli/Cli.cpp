#include "Cli.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <variant>

#include "Age.h"
#include "DateTime.h"
#include "FormFields.h"
#include "FormRules.h"
#include "ProgramInfo.h"

#ifndef _WIN32
#include <csignal>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

constexpr const char* kUsage =
    "usage: yearwise-cli [--now \"YYYY-MM-DD HH:MM:SS\"] [--watch] MONTH DAY YEAR HOUR MINUTE SECOND AM|PM\n"
    "       yearwise-cli --help | --version\n"
    "  Shows the age of a birth moment given on the 12-hour clock, e.g.\n"
    "    yearwise-cli 7 18 1980 1 1 1 AM\n"
    "  --now    compute against this moment (24-hour clock) instead of the clock\n"
    "  --watch  redraw the figures twice a second until Ctrl-C or q (terminal only)\n"
    "  --       end of options: later arguments are fields even if they start with '-'\n";

struct Options {
    std::optional<std::string> now;
    bool watch = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> fields;
};

// A usage fault: the reason, or nothing when the arguments are well formed.
std::optional<std::string> parseArgs(const std::vector<std::string>& args, Options& o) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.rfind("--", 0) != 0) {
            o.fields.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--watch") {
            o.watch = true;
        } else if (a == "--now" || a.rfind("--now=", 0) == 0) {
            if (o.now) return "--now given twice";
            if (a == "--now") {
                if (i + 1 == args.size()) return "--now needs a moment \"YYYY-MM-DD HH:MM:SS\"";
                o.now = args[++i];
            } else {
                o.now = a.substr(6);
            }
        } else {
            return "unknown option " + a;
        }
    }
    if (o.help || o.version) return std::nullopt;
    if (o.watch && o.now) return "--watch cannot be combined with --now";
    if (o.fields.size() != 7)
        return "expected 7 fields (MONTH DAY YEAR HOUR MINUTE SECOND AM|PM), got " +
               std::to_string(o.fields.size());
    return std::nullopt;
}

// "YYYY-MM-DD HH:MM:SS" on the 24-hour clock, or nothing.
std::optional<CDateTime> parseNow(const std::string& text) {
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    auto num = [&](std::size_t at, std::size_t len) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    CDateTime t;
    if (t.FromParts(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)) !=
        DateTimeStatus::valid)
        return std::nullopt;
    return t;
}

std::optional<std::int32_t> parseAmPm(const std::string& s) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (s.size() != 2 || lower(s[1]) != 'm') return std::nullopt;
    if (lower(s[0]) == 'a') return 1;
    if (lower(s[0]) == 'p') return 0;
    return std::nullopt;
}

// The nine output lines for a birth moment at a current moment, or nothing
// when the span cannot be computed.
std::optional<std::vector<std::string>> figureLines(const CDateTime& birth, const CDateTime& now) {
    const std::optional<AgeFigures> f = ComputeAge(birth, now);
    if (!f) return std::nullopt;
    return std::vector<std::string>{
        birth.Format(kLongDatePattern),     "Age: " + f->age,
        "Total Years: " + f->totalYears,    "Total Months: " + f->totalMonths,
        "Total Weeks: " + f->totalWeeks,    "Total Days: " + f->totalDays,
        "Total Hours: " + f->totalHours,    "Total Minutes: " + f->totalMinutes,
        "Total Seconds: " + f->totalSeconds};
}

int watch(const CDateTime& birth, std::ostream& err);

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (const auto fault = parseArgs(args, o)) {
        err << "yearwise-cli: " << *fault << "\n" << kUsage;
        return kCliUsage;
    }
    if (o.help) {
        out << kUsage;
        return kCliOk;
    }
    if (o.version) {
        out << kProgramName << ' ' << kVersionText << "\n";
        return kCliOk;
    }
    std::optional<CDateTime> fixedNow;
    if (o.now) {
        fixedNow = parseNow(*o.now);
        if (!fixedNow) {
            err << "yearwise-cli: --now must be a real moment written \"YYYY-MM-DD HH:MM:SS\", got \""
                << *o.now << "\"\n"
                << kUsage;
            return kCliUsage;
        }
    }
    const std::optional<std::int32_t> am = parseAmPm(o.fields[6]);
    if (!am) {
        err << "yearwise-cli: the seventh field must be AM or PM, got \"" << o.fields[6] << "\"\n"
            << kUsage;
        return kCliUsage;
    }

    // The fields are read in the form's order (the year before the day), so
    // the first failing field is the one the window would report.
    form::BirthFields values{.am = *am};
    for (const FormField& field : kFormFields) {
        const std::optional<std::int32_t> v = form::ParseInteger(o.fields[static_cast<std::size_t>(field.position)]);
        if (!v) {
            err << field.name << ": " << form::kNotAnInteger << "\n";
            return kCliUsage;
        }
        if (const auto msg = form::RangeMessage(*v, field.accepted.low, field.accepted.high)) {
            err << field.name << ": " << *msg << "\n";
            return kCliUsage;
        }
        values.*(field.value) = *v;
    }
    const auto moment = form::BirthMoment(values);
    if (const auto* message = std::get_if<std::string>(&moment)) {
        err << *message << "\n";
        return kCliUsage;
    }
    const CDateTime birth = std::get<CDateTime>(moment);
    if (o.watch) return watch(birth, err);

    const std::optional<std::vector<std::string>> lines =
        figureLines(birth, fixedNow ? *fixedNow : CDateTime::Now());
    if (!lines) {
        out << birth.Format(kLongDatePattern) << "\n";
        err << form::kCalculateError << "\n";
        return kCliCalcError;
    }
    for (const std::string& line : *lines) out << line << "\n";
    return kCliOk;
}

namespace {

#ifdef _WIN32
int watch(const CDateTime&, std::ostream& err) {
    err << "yearwise-cli: --watch is not available on this system\n";
    return kCliUsage;
}
#else
volatile std::sig_atomic_t g_interrupted = 0;
void onInterrupt(int) { g_interrupted = 1; }

// Puts the terminal into a no-echo, key-at-a-time mode and always restores
// it, however the watch ends.
class RawTerminal {
public:
    RawTerminal() {
        ok_ = tcgetattr(STDIN_FILENO, &saved_) == 0;
        if (!ok_) return;
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        std::fputs("\x1b[?25l", stdout);  // hide the cursor while redrawing
    }
    ~RawTerminal() {
        if (!ok_) return;
        std::fputs("\x1b[?25h", stdout);
        std::fflush(stdout);
        tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;
    bool ok() const { return ok_; }

private:
    termios saved_{};
    bool ok_ = false;
};

int watch(const CDateTime& birth, std::ostream& err) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        err << "yearwise-cli: --watch needs a terminal; run it without --watch for one reading\n";
        return kCliUsage;
    }
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    struct sigaction oldInt {}, oldTerm {};
    sigaction(SIGINT, &action, &oldInt);
    sigaction(SIGTERM, &action, &oldTerm);

    int status = kCliOk;
    {
        RawTerminal terminal;
        if (!terminal.ok()) {
            err << "yearwise-cli: cannot set up the terminal for --watch\n";
            status = kCliUsage;
        }
        bool drawn = false;
        while (status == kCliOk && !g_interrupted) {
            const auto lines = figureLines(birth, CDateTime::Now());
            if (!lines) {
                if (drawn) std::fputs("\n", stdout);
                std::printf("%s\n", birth.Format(kLongDatePattern).c_str());
                std::fflush(stdout);
                err << form::kCalculateError << "\n";
                status = kCliCalcError;
                break;
            }
            if (drawn) std::printf("\x1b[%zuA", lines->size());
            for (const std::string& line : *lines) std::printf("\r\x1b[2K%s\n", line.c_str());
            std::fputs("press q or Ctrl-C to stop\r", stdout);
            std::fflush(stdout);
            drawn = true;

            pollfd in{STDIN_FILENO, POLLIN, 0};
            if (poll(&in, 1, 500) > 0) {
                char c = 0;
                if (read(STDIN_FILENO, &c, 1) == 1 && (c == 'q' || c == 'Q' || c == 3)) break;
            }
        }
        if (drawn) std::fputs("\x1b[2K\n", stdout);
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    g_interrupted = 0;
    return status;
}
#endif

}  // namespace
