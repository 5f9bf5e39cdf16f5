#include "Cli.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "Age.h"
#include "DateTime.h"
#include "FormFields.h"
#include "FormRules.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#endif

namespace {

constexpr const char* kUsage =
    "usage: yearwise-cli [--now \"YYYY-MM-DD HH:MM:SS\"] [--watch] MONTH DAY YEAR HOUR MINUTE SECOND AM|PM\n"
    "  Shows the age of a birth moment given on the 12-hour clock, e.g.\n"
    "    yearwise-cli 7 18 1980 1 1 1 AM\n"
    "  --now    compute against this moment (24-hour clock) instead of the clock\n"
    "  --watch  redraw the figures twice a second until q or Ctrl-C (terminal only)\n"
    "  --       end of options: later arguments are fields even if they start with '-'\n";

struct Options {
    std::optional<std::string> now;
    bool watch = false;
    bool help = false;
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
    if (o.help) return std::nullopt;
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
    if (o.watch) return watch(birth, err);

    const std::optional<std::vector<std::string>> lines =
        figureLines(birth, fixedNow ? *fixedNow : CDateTime::Now());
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

namespace {

#ifdef _WIN32
int watch(const CDateTime&, std::ostream& err) {
    err << "yearwise-cli: --watch is not available on this system\n";
    return kCliUsage;
}
#else
// The watch's terminal state, where the signal handlers can reach it.
termios g_saved{};
volatile std::sig_atomic_t g_raw = 0;      // the terminal is in the watch's mode
volatile std::sig_atomic_t g_resumed = 0;  // SIGCONT came: re-enter the mode and redraw
int g_wake[2] = {-1, -1};                  // a handler writes here to wake the loop

constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kHideCursor[] = "\x1b[?25l";

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// No echo, a key at a time, no cursor. Signals from the keyboard stay on:
// Ctrl-C, Ctrl-\ and Ctrl-Z reach the handlers below.
void enterRaw() {
    termios raw = g_saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    g_raw = 1;
    writeAll(STDOUT_FILENO, kHideCursor, sizeof kHideCursor - 1);
}

// Gives the terminal back as the watch found it. Async-signal-safe.
void restoreTerminal() {
    if (!g_raw) return;
    g_raw = 0;
    writeAll(STDOUT_FILENO, kShowCursor, sizeof kShowCursor - 1);
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
}

void wakeLoop() {
    const char c = 0;
    (void)!write(g_wake[1], &c, 1);  // the pipe is non-blocking; a full one is awake already
}

void setHandler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

// SIGINT, SIGTERM, SIGQUIT, SIGHUP: restore, then end the way the signal
// would have ended the program, so the exit status still names it.
void onEndSignal(int sig) {
    const int savedErrno = errno;
    restoreTerminal();
    setHandler(sig, SIG_DFL);
    raise(sig);  // delivered once this handler returns
    errno = savedErrno;
}

// Ctrl-Z: a sane terminal while stopped; SIGCONT brings the watch back.
void onStop(int) {
    const int savedErrno = errno;
    restoreTerminal();
    setHandler(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    errno = savedErrno;
}

void onContinue(int) {
    const int savedErrno = errno;
    g_resumed = 1;
    wakeLoop();
    errno = savedErrno;
}

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP};

// Installs the watch's handlers, keeping what the program was started with
// to put back afterwards. A signal ignored at start stays ignored (nohup).
class WatchSignals {
public:
    WatchSignals() {
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i) install(kEndSignals[i], onEndSignal, old_[i]);
        install(SIGTSTP, onStop, old_[4]);
        install(SIGCONT, onContinue, old_[5]);
    }
    ~WatchSignals() {
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &old_[i], nullptr);
        sigaction(SIGTSTP, &old_[4], nullptr);
        sigaction(SIGCONT, &old_[5], nullptr);
    }
    WatchSignals(const WatchSignals&) = delete;
    WatchSignals& operator=(const WatchSignals&) = delete;
    // After a stop: Ctrl-Z is ours again unless it was ignored at start.
    void rearmStop() const {
        if (old_[4].sa_handler != SIG_IGN) setHandler(SIGTSTP, onStop);
    }

private:
    static void install(int sig, void (*handler)(int), struct sigaction& old) {
        sigaction(sig, nullptr, &old);
        if (old.sa_handler != SIG_IGN) setHandler(sig, handler);
    }
    struct sigaction old_[6] {};
};

long long monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

enum class Wait { tick, quit, resumed, hangUp };

// Waits for the next tick (500 ms), a key or a handler's wake-up.
Wait waitForTick() {
    const long long deadline = monotonicMs() + 500;
    for (;;) {
        const long long left = deadline - monotonicMs();
        if (left <= 0) return Wait::tick;
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        const int n = poll(fds, 2, static_cast<int>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return Wait::hangUp;
        }
        if (fds[1].revents & POLLIN) {
            char drain[16];
            while (read(g_wake[0], drain, sizeof drain) > 0) {
            }
            if (g_resumed) return Wait::resumed;
        }
        // A terminal that hung up reports POLLHUP, reads 0 bytes and fails
        // every write: the watch has no reader left.
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Wait::hangUp;
        if (fds[0].revents & POLLIN) {
            char c = 0;
            const ssize_t r = read(STDIN_FILENO, &c, 1);
            if (r == 0) return Wait::hangUp;  // end of input
            if (r < 0 && errno != EINTR && errno != EAGAIN) return Wait::hangUp;
            if (r == 1 && (c == 'q' || c == 'Q' || c == 3)) return Wait::quit;
        }
    }
}

int watchLoop(const CDateTime& birth, std::ostream& err, const WatchSignals& signals) {
    bool drawn = false;
    std::string frame;
    for (;;) {
        if (g_resumed) {
            g_resumed = 0;
            if (!g_raw) {  // back from a stop: the shell has written below the old figures
                enterRaw();
                signals.rearmStop();
                drawn = false;
            }
        }
        const auto lines = figureLines(birth, CDateTime::Now());
        frame.clear();
        if (!lines) {
            if (drawn) frame += "\n";
            frame += birth.Format(kLongDatePattern) + "\n";
            writeAll(STDOUT_FILENO, frame.data(), frame.size());
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        if (drawn) frame += "\x1b[" + std::to_string(lines->size()) + "A";
        for (const std::string& line : *lines) frame += "\r\x1b[2K" + line + "\n";
        frame += "press q or Ctrl-C to stop\r";
        if (!writeAll(STDOUT_FILENO, frame.data(), frame.size())) {
            const int error = errno;
            restoreTerminal();
            err << "yearwise-cli: cannot write the figures: " << std::strerror(error) << "\n";
            return kCliOutputLost;
        }
        drawn = true;
        switch (waitForTick()) {
        case Wait::tick:
        case Wait::resumed: break;
        case Wait::quit: {
            constexpr char kClearLine[] = "\x1b[2K\n";
            return writeAll(STDOUT_FILENO, kClearLine, sizeof kClearLine - 1) ? kCliOk : kCliOutputLost;
        }
        case Wait::hangUp:
            restoreTerminal();
            err << "yearwise-cli: the terminal went away; the watch ends\n";
            return kCliOutputLost;
        }
    }
}

int watch(const CDateTime& birth, std::ostream& err) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        err << "yearwise-cli: --watch needs a terminal; run it without --watch for one reading\n";
        return kCliUsage;
    }
    if (tcgetattr(STDIN_FILENO, &g_saved) != 0 || pipe(g_wake) != 0) {
        err << "yearwise-cli: cannot set up the terminal for --watch\n";
        return kCliUsage;
    }
    for (int fd : g_wake) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    int status;
    {
        WatchSignals signals;
        g_resumed = 0;
        enterRaw();
        status = watchLoop(birth, err, signals);
        restoreTerminal();
    }
    for (int& fd : g_wake) {
        close(fd);
        fd = -1;
    }
    return status;
}
#endif

}  // namespace
