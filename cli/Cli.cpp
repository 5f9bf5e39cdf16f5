/*
 * Runs the terminal program from its arguments to its exit code. The options are parsed first,
 * then the shape of the output is settled, then the birth moment is read; a fault in any of these
 * ends the run before a figure is written. After that the figures are printed once, or the work
 * goes to a watch loop. Figures go to out and messages to err, and each single print ends in
 * finishOutput, whose result is the exit code. Lines builds the output of the one-line formats for
 * both the single print and the repeated one.
 */
#include "Cli.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "BarFormats.h"
#include "BirthArgs.h"
#include "DateTime.h"
#include "FigureLines.h"
#include "FormRules.h"
#include "LineFeed.h"
#include "Options.h"
#include "OutputCheck.h"
#include "ProgramInfo.h"
#include "Template.h"
#include "Watch.h"
#include "Zone.h"


namespace {

// Printed on out when help is asked for. A faulty command line gets only the short hint below, so
// its message is not buried.
constexpr const char* kUsage =
    "usage: yearwise-cli [OPTION]... MONTH DAY YEAR HOUR MINUTE SECOND AM|PM\n"
    "       yearwise-cli [OPTION]... YYYY-MM-DD [HH:MM[:SS][Z|+HH:MM|-HH:MM]]\n"
    "       yearwise-cli --help | --version\n"
    "  Shows the age of a birth moment on the 12-hour clock, or as an ISO date\n"
    "  with a time on the 24-hour clock (midnight when left out), e.g.\n"
    "    yearwise-cli 7 18 1980 1 1 1 AM\n"
    "    yearwise-cli 1980-07-18 13:05     (or 1980-07-18T13:05)\n"
    "  -n, --now MOMENT     compute against \"YYYY-MM-DD HH:MM:SS\" (24-hour clock)\n"
    "                       instead of the clock\n"
    "  -w, --watch          redraw the figures twice a second until q or Ctrl-C;\n"
    "                       with another format or a template, one line a refresh\n"
    "  -f, --format FORMAT  text (the nine lines), json (one object), waybar (an\n"
    "                       object for Waybar's custom module) or i3bar (the\n"
    "                       protocol of i3bar and swaybar)\n"
    "  -j, --json           the same as --format json\n"
    "  -t, --template TEXT  the line a bar shows (default \"{age}\"); {birth}, {age},\n"
    "                       {total_years}, {total_months}, {total_weeks},\n"
    "                       {total_days}, {total_hours}, {total_minutes} and\n"
    "                       {total_seconds} are the figures, {{ and }} braces;\n"
    "                       with text, the one line printed\n"
    "      --zone ZONE      the zone the birth moment is written in (such as\n"
    "                       Europe/Berlin); it is turned into local time first\n"
    "  -h, --help           this text\n"
    "  -V, --version        the program's name and version\n"
    "  --                   end of options: later arguments are fields even if\n"
    "                       they start with '-'\n"
    "  Exit status: 0 the figures were printed, 1 no age or lost output,\n"
    "  2 a faulty command line or field.\n";

constexpr const char* kTryHelp = "Try 'yearwise-cli --help' for more information.\n";

// Returns the exit code, so a caller can report and leave in one statement.
int usageFault(OutputSink& err, const std::string& fault) {
    err << "yearwise-cli: " << fault << "\n" << kTryHelp;
    return kCliUsage;
}

// "YYYY-MM-DD HH:MM:SS" on the 24-hour clock, or nothing.
std::optional<CDateTime> parseNow(const std::string& text) {
    // A "d" stands for a digit and anything else for itself. The length must match first, since
    // the loop indexes the shape by the text's positions.
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof kShape - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    // Needs no checks of its own: the shape has shown that these are digits, and four at most
    // cannot overflow.
    auto num = [&](std::size_t at, std::size_t len) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    CDateTime t;
    // The shape admits "2023-02-30"; the calendar is what turns it down.
    if (t.FromParts(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)) !=
        DateTimeStatus::valid)
        return std::nullopt;
    return t;
}

// The code passed in is the one wanted when the output was written; a lost output has its own.
int finishOutput(OutputSink& out, OutputSink& err, const char* what, int code) {
    return FinishOutput(out, err, "yearwise-cli", what, code);
}


// What the output is to be: the format and the template it fills.
struct Output {
    OutputFormat format = OutputFormat::text;
    // Empty for json and for plain text, and in the text format that emptiness is what selects the
    // nine lines.
    std::optional<LineTemplate> line;  // the template, for text when one is given
};

// Expects options that ParseOptions has accepted, because the result of FormatNamed is used
// without a test.
std::variant<std::string, Output> outputOf(const CliOptions& o) {
    Output output;
    if (o.format) output.format = *FormatNamed(*o.format);
    if (output.format == OutputFormat::json && o.templateText)
        return std::string("--template has no place in the json format, which holds every figure");
    const bool bar = output.format == OutputFormat::waybar || output.format == OutputFormat::i3bar;
    // The bar formats need a template and fall back on the default; text gets one only when the
    // user gave it.
    if (o.templateText || bar) {
        auto parsed = ParseTemplate(o.templateText ? *o.templateText : kDefaultBarTemplate);
        if (auto* fault = std::get_if<std::string>(&parsed)) return *fault;
        output.line = std::get<LineTemplate>(std::move(parsed));
    }
    return output;
}

// One line of a format other than the nine lines of text. The i3bar block
// keeps the widest min_width it has given, so the block never shrinks.
class Lines {
public:
    // Keeps a reference, so the Output must outlive this object.
    explicit Lines(const Output& output) : output_(output) {}

    // The i3bar protocol is a header followed by one endless array, so the bracket is opened here
    // and not closed.
    std::string Header() const { return output_.format == OutputFormat::i3bar ? I3barHeader() + "\n[\n" : ""; }

    // Only i3bar uses first: its later blocks are elements of the open array and need a comma
    // before them. The width is remembered between calls, so one object has to serve a whole run.
    std::string Line(const std::vector<Figure>& figures, bool future, bool first) {
        switch (output_.format) {
        case OutputFormat::json: return FiguresJson(figures);
        case OutputFormat::waybar: return WaybarLine(*output_.line, figures, future);
        case OutputFormat::i3bar: {
            const std::string width = I3barMinWidth(*output_.line, figures);
            // Lengths are compared in bytes. After a text of 20, one of 18 leaves the remembered
            // width alone.
            if (width.size() > minWidth_.size()) minWidth_ = width;
            return (first ? "" : ",") + I3barBlocks(*output_.line, figures, minWidth_);
        }
        case OutputFormat::text: break;
        }
        // Reached by the text format only, and it needs a template; RunCli sends text without one
        // elsewhere.
        return ExpandTemplate(*output_.line, figures);
    }

private:
    const Output& output_;
    std::string minWidth_;
};

}  // namespace

// The limit counts bytes of the argument, not of the result: 40 control bytes become 160
// characters.
std::string ShownArgument(const std::string& arg) {
    constexpr std::size_t kShown = 40;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < arg.size() && i < kShown; ++i) {
        // Without the cast a char above 0x7f could be negative, and so would the index into kHex.
        const auto c = static_cast<unsigned char>(arg[i]);
        // Doubled so that a backslash typed by the user cannot be mistaken for the start of an
        // escape made here.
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

// Help and version are answered before the combinations of options are checked, so they work
// beside options that would otherwise clash.
int RunCli(const std::vector<std::string>& args, OutputSink& out, OutputSink& err) {
    CliOptions o;
    if (const auto fault = ParseOptions(args, o)) return usageFault(err, *fault);
    if (o.help) {
        out << kUsage;
        return finishOutput(out, err, "the help", kCliOk);
    }
    if (o.version) {
        out << kProgramName << ' ' << kVersionText << "\n";
        return finishOutput(out, err, "the version", kCliOk);
    }
    if (o.watch && o.now) return usageFault(err, "--watch cannot be combined with --now");
    const auto output = outputOf(o);
    if (const auto* fault = std::get_if<std::string>(&output)) return usageFault(err, *fault);
    // Refers into the variant above, which lives until the function returns; Lines relies on that
    // as well.
    const Output& shape = std::get<Output>(output);
    std::optional<CDateTime> fixedNow;
    if (o.now) {
        fixedNow = parseNow(*o.now);
        if (!fixedNow)
            return usageFault(err, "--now must be a real moment written \"YYYY-MM-DD HH:MM:SS\", got \"" +
                                       ShownArgument(*o.now) + "\"");
    }
    const auto moment = ReadBirthIn(o.fields, o.zone, kZoneDirectory);
    if (const auto* fault = std::get_if<BirthFault>(&moment)) {
        // A field that the form refuses is reported in the form's words, without the program's
        // name or the hint, but with the same exit code.
        if (fault->usage) return usageFault(err, fault->message);
        err << fault->message << "\n";
        return kCliUsage;
    }
    const CDateTime birth = std::get<BirthRead>(moment).moment;
    // Sent to err, so that a program reading out sees nothing but the format it asked for.
    if (const std::string& note = std::get<BirthRead>(moment).note; !note.empty()) err << note << "\n";
    const bool nineLines = shape.format == OutputFormat::text && !shape.line;
    if (o.watch && nineLines) return RunWatch(birth, err);
    if (o.watch) {
        // Created outside the callback, so the block's width carries over from one refresh to the
        // next.
        Lines lines(shape);
        return RunLineFeed(birth, lines.Header(),
                           [&](const std::vector<Figure>& f, bool future, bool first) { return lines.Line(f, future, first); },
                           out, err);
    }

    // Read once, so the figures printed together all belong to the same moment.
    const CDateTime now = fixedNow ? *fixedNow : CDateTime::Now();
    if (!nineLines) {
        // A program reading the line finds nothing on standard output when
        // there is no age: the reason is on standard error.
        const auto figures = Figures(birth, now);
        if (!figures) {
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        Lines lines(shape);
        // The header is empty except for i3bar, which needs it before even a single block.
        out << lines.Header() << lines.Line(*figures, BirthToCome(birth, now), true) << "\n";
        return finishOutput(out, err, "the figures", kCliOk);
    }

    const std::optional<std::vector<std::string>> lines = FigureLines(birth, now);
    if (!lines) {
        // The birth date can still be shown without an age, so the text format prints it before
        // failing.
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
