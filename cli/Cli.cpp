#include "Cli.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "BirthArgs.h"
#include "DateTime.h"
#include "FigureLines.h"
#include "FormRules.h"
#include "LineFeed.h"
#include "OutputCheck.h"
#include "ProgramInfo.h"
#include "Watch.h"


namespace {

constexpr const char* kUsage =
    "usage: yearwise-cli [--now \"YYYY-MM-DD HH:MM:SS\"] [--watch] [--json] MONTH DAY YEAR HOUR MINUTE SECOND AM|PM\n"
    "       yearwise-cli [--now \"YYYY-MM-DD HH:MM:SS\"] [--watch] [--json] YYYY-MM-DD [HH:MM[:SS]]\n"
    "       yearwise-cli --help | --version\n"
    "  Shows the age of a birth moment on the 12-hour clock, or as an ISO date\n"
    "  with a time on the 24-hour clock (midnight when left out), e.g.\n"
    "    yearwise-cli 7 18 1980 1 1 1 AM\n"
    "    yearwise-cli 1980-07-18 13:05     (or 1980-07-18T13:05)\n"
    "  --now    compute against this moment (24-hour clock) instead of the clock\n"
    "  --watch  redraw the figures twice a second until q or Ctrl-C (terminal only)\n"
    "  --json   one JSON object; with --watch one a line twice a second (JSON Lines)\n"
    "  --       end of options: later arguments are fields even if they start with '-'\n";

struct Options {
    std::optional<std::string> now;
    bool watch = false;
    bool json = false;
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
        } else if (a == "--json") {
            o.json = true;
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

int finishOutput(OutputSink& out, OutputSink& err, const char* what, int code) {
    return FinishOutput(out, err, "yearwise-cli", what, code);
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

int RunCli(const std::vector<std::string>& args, OutputSink& out, OutputSink& err) {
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
        return finishOutput(out, err, "the version", kCliOk);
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
    const auto moment = ReadBirth(o.fields);
    if (const auto* fault = std::get_if<BirthFault>(&moment)) {
        if (fault->usage)
            err << "yearwise-cli: " << fault->message << "\n" << kUsage;
        else
            err << fault->message << "\n";
        return kCliUsage;
    }
    const CDateTime birth = std::get<CDateTime>(moment);
    if (o.watch) return o.json ? RunJsonLines(birth, out, err) : RunWatch(birth, err);

    const CDateTime now = fixedNow ? *fixedNow : CDateTime::Now();
    if (o.json) {
        // A program reading the object finds nothing on standard output
        // when there is no age: the reason is on standard error.
        const auto figures = Figures(birth, now);
        if (!figures) {
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        out << FiguresJson(*figures) << "\n";
        return finishOutput(out, err, "the figures", kCliOk);
    }

    const std::optional<std::vector<std::string>> lines = FigureLines(birth, now);
    if (!lines) {
        out << birth.Format(kLongDatePattern) << "\n";
        // Flushed before the message: the date line comes first where both
        // reach one terminal, and a failed write is reported with its cause.
        const int code = finishOutput(out, err, "the figures", kCliCalcError);
        err << form::kCalculateError << "\n";
        return code;
    }
    for (const std::string& line : *lines) out << line << "\n";
    return finishOutput(out, err, "the figures", kCliOk);
}
