#include "Cli.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "DateTime.h"
#include "FigureLines.h"
#include "Watch.h"
#include "FormFields.h"
#include "FormRules.h"
#include "ProgramInfo.h"


namespace {

constexpr const char* kUsage =
    "usage: yearwise-cli [--now \"YYYY-MM-DD HH:MM:SS\"] [--watch] MONTH DAY YEAR HOUR MINUTE SECOND AM|PM\n"
    "       yearwise-cli --help | --version\n"
    "  Shows the age of a birth moment given on the 12-hour clock, e.g.\n"
    "    yearwise-cli 7 18 1980 1 1 1 AM\n"
    "  --now    compute against this moment (24-hour clock) instead of the clock\n"
    "  --watch  redraw the figures twice a second until q or Ctrl-C (terminal only)\n"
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
        if (!optionsEnded && a == "/?") {  // the Windows way of asking for help
            o.help = true;
        } else if (optionsEnded || a.rfind("--", 0) != 0) {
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
            return "unknown option " + ShownArgument(a);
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

// Flushes out; a write that did not reach its reader is reported and turns
// the result into kCliOutputLost.
int finishOutput(std::ostream& out, std::ostream& err, const char* what, int code) {
    errno = 0;
    out.flush();
    if (out) return code;
    const int error = errno;
    err << "yearwise-cli: cannot write " << what << ": " << (error ? std::strerror(error) : "output error")
        << "\n";
    err.flush();
    return kCliOutputLost;
}

}  // namespace

std::string ShownArgument(const std::string& arg) {
    constexpr std::size_t kShown = 40;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < arg.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(arg[i]);
        if (c == '\\') {
            text += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {  // controls, DEL, and bytes a terminal may read as C1 controls
            text += "\\x";
            text += kHex[c >> 4];
            text += kHex[c & 15];
        } else {
            text += static_cast<char>(c);
        }
    }
    if (arg.size() > kShown) text += "...";
    return text;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (const auto fault = parseArgs(args, o)) {
        err << "yearwise-cli: " << *fault << "\n" << kUsage;
        return kCliUsage;
    }
    if (o.help) {
        out << kUsage;
        return finishOutput(out, err, "the help", kCliOk);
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
                << ShownArgument(*o.now) << "\"\n"
                << kUsage;
            return kCliUsage;
        }
    }
    const std::optional<std::int32_t> am = parseAmPm(o.fields[6]);
    if (!am) {
        err << "yearwise-cli: the seventh field must be AM or PM, got \"" << ShownArgument(o.fields[6]) << "\"\n"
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
    if (o.watch) return RunWatch(birth, err);

    const std::optional<std::vector<std::string>> lines =
        FigureLines(birth, fixedNow ? *fixedNow : CDateTime::Now());
    if (!lines) {
        out << birth.Format(kLongDatePattern) << "\n";
        // Flushed before the message: err is tied to out and would flush it
        // first, leaving the cause of a failed write unknown.
        const int code = finishOutput(out, err, "the figures", kCliCalcError);
        err << form::kCalculateError << "\n";
        return code;
    }
    for (const std::string& line : *lines) out << line << "\n";
    return finishOutput(out, err, "the figures", kCliOk);
}
