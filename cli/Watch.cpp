// yearwise-cli --watch on a POSIX terminal: the figures redrawn in place
// twice a second, never more lines than the terminal has rows (a redraw
// that scrolled would leave a copy in the scroll-back each time), and the
// terminal always given back as it was found, however the watch ends (q, a
// signal, a stop, a hang-up, a failed write).
#include "Watch.h"

#include "Cli.h"
#include "FigureLines.h"
#include "FormRules.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The watch's terminal state, where the signal handlers can reach it.
termios g_saved{};
volatile std::sig_atomic_t g_raw = 0;      // the terminal is in the watch's mode
volatile std::sig_atomic_t g_resumed = 0;  // SIGCONT came: re-enter the mode and redraw
volatile std::sig_atomic_t g_resized = 0;  // SIGWINCH came: the terminal has a new size
volatile std::sig_atomic_t g_drawn = 0;    // the cursor is on the last line of a drawn frame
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
    g_drawn = 0;  // a frame left standing is the shell's screen now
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

// Erases the hint under the figures, once, where a frame is standing.
// Async-signal-safe.
bool leaveFrame() {
    if (!g_raw || !g_drawn) return true;
    g_drawn = 0;
    return writeAll(STDOUT_FILENO, kWatchLeave, sizeof kWatchLeave - 1);
}

// SIGINT, SIGTERM, SIGQUIT, SIGHUP: restore, then end the way the signal
// would have ended the program, so the exit status still names it.
void onEndSignal(int sig) {
    const int savedErrno = errno;
    leaveFrame();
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

void onResize(int) {
    const int savedErrno = errno;
    g_resized = 1;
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
        install(SIGWINCH, onResize, old_[6]);
    }
    ~WatchSignals() {
        for (std::size_t i = 0; i < std::size(kEndSignals); ++i) sigaction(kEndSignals[i], &old_[i], nullptr);
        sigaction(SIGTSTP, &old_[4], nullptr);
        sigaction(SIGCONT, &old_[5], nullptr);
        sigaction(SIGWINCH, &old_[6], nullptr);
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
    struct sigaction old_[7] {};
};

// Rows and columns of the terminal; 0 where it does not say.
struct TerminalSize {
    std::size_t rows = 0;
    std::size_t columns = 0;
    bool operator==(const TerminalSize&) const = default;
};

TerminalSize terminalSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_row, size.ws_col};
}

long long monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

enum class Wait { tick, quit, woken, hangUp };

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
            if (g_resumed || g_resized) return Wait::woken;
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

int watchLoop(const CDateTime& birth, OutputSink& err, const WatchSignals& signals) {
    std::size_t linesAbove = 0;  // of the drawn frame, above the cursor
    TerminalSize drawnSize;
    std::string frame;
    for (;;) {
        if (g_resumed) {
            g_resumed = 0;
            if (!g_raw) {  // back from a stop: the shell has written below the old figures
                enterRaw();
                signals.rearmStop();
            }
        }
        g_resized = 0;
        const TerminalSize size = terminalSize();
        if (g_drawn && size != drawnSize) {
            // The terminal may have rewrapped or cut the old figures: start
            // afresh at the top of a cleared screen.
            writeAll(STDOUT_FILENO, kWatchClearScreen, sizeof kWatchClearScreen - 1);
            g_drawn = 0;
        }
        const auto lines = FigureLines(birth, CDateTime::Now());
        frame.clear();
        if (!lines) {
            if (g_drawn) frame += kWatchLeave;  // the date line takes the hint's place
            g_drawn = 0;
            frame += birth.Format(kLongDatePattern) + "\n";
            writeAll(STDOUT_FILENO, frame.data(), frame.size());
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        const std::vector<std::string> shown = WatchFrameLines(*lines, size.rows);
        frame = WatchFrameText(shown, size.columns, g_drawn ? linesAbove : 0);
        linesAbove = shown.size() - 1;
        drawnSize = size;
        g_drawn = 1;  // from the first byte on: a signal mid-frame still leaves a clean line
        if (!writeAll(STDOUT_FILENO, frame.data(), frame.size())) {
            const int error = errno;
            restoreTerminal();
            err << "yearwise-cli: cannot write the figures: " << std::strerror(error) << "\n";
            return kCliOutputLost;
        }
        switch (waitForTick()) {
        case Wait::tick:
        case Wait::woken: break;
        case Wait::quit: return leaveFrame() ? kCliOk : kCliOutputLost;
        case Wait::hangUp:
            restoreTerminal();
            err << "yearwise-cli: the terminal went away; the watch ends\n";
            return kCliOutputLost;
        }
    }
}

}  // namespace

int RunWatch(const CDateTime& birth, OutputSink& err) {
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
