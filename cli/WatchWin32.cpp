// yearwise-cli --watch in the Windows console: the figures redrawn in place
// twice a second, never more lines than the window has rows, and the
// console given back as it was found however the watch ends (q, Ctrl+C,
// Ctrl+Break, closing the window, a failed write).
//
// A console that acts on virtual-terminal sequences gets the same frames as
// a POSIX terminal; any other has the lines put at their places in its
// screen buffer with the console functions. Accepting the mode is not taken
// as acting on it: a console may take ENABLE_VIRTUAL_TERMINAL_PROCESSING and
// still count the sequences as text (Wine's does), so one harmless cursor
// movement is tried first.
#include "Watch.h"

#include "Cli.h"
#include "FigureLines.h"
#include "FormRules.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Set by the control handler, which runs on a thread of its own.
HANDLE g_stop = nullptr;      // a control event asks the watch to end
HANDLE g_restored = nullptr;  // the console is given back: the process may end

BOOL WINAPI onControl(DWORD type) {
    SetEvent(g_stop);
    // After a close, log-off or shut-down the process ends as this returns:
    // the console is given back first (or after a moment, whatever happens).
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) WaitForSingleObject(g_restored, 3000);
    return TRUE;
}

// Rows and columns of the console window; 0 where it does not say.
struct WindowSize {
    SHORT rows = 0;
    SHORT columns = 0;
    bool operator==(const WindowSize&) const = default;
};

class Console {
public:
    Console(HANDLE in, HANDLE out) : in_(in), out_(out) {}

    // Raw keys, resizes as input, no cursor; false when either handle is no console.
    bool Enter() {
        if (!GetConsoleMode(in_, &inMode_) || !GetConsoleMode(out_, &outMode_)) return false;
        GetConsoleCursorInfo(out_, &cursor_);
        entered_ = true;
        // Ctrl+C stays a control event (processed input) and reaches onControl.
        SetConsoleMode(in_, (inMode_ & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT)) |
                                ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT);
        vt_ = SetConsoleMode(out_, outMode_ | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) &&
              SequencesMoveTheCursor();
        if (!vt_) SetConsoleMode(out_, outMode_);
        CONSOLE_CURSOR_INFO hidden = cursor_;
        hidden.bVisible = FALSE;
        SetConsoleCursorInfo(out_, &hidden);
        return true;
    }

    void Restore() {
        if (!entered_) return;
        entered_ = false;
        SetConsoleCursorInfo(out_, &cursor_);
        SetConsoleMode(out_, outMode_);
        SetConsoleMode(in_, inMode_);
        FlushConsoleInputBuffer(in_);  // keys pressed during the watch are not the shell's
    }

    WindowSize Size() const {
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(out_, &info)) return {};
        return {static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1),
                static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1)};
    }

    // Draws a frame in place of the one before; false when the console
    // refuses the write.
    bool Draw(const std::vector<std::string>& shown, WindowSize size) {
        if (drawn_ && size != drawnSize_ && !Clear()) return false;
        const bool ok = vt_ ? DrawVt(shown, size) : DrawLines(shown, size);
        drawn_ = ok;
        drawnSize_ = size;
        lines_ = static_cast<SHORT>(shown.size());
        return ok;
    }

    // Erases the frame's last line and leaves the cursor at its column 0.
    bool Leave() {
        if (!drawn_) return true;
        drawn_ = false;
        if (vt_) return Write(kWatchLeave);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(out_, &info)) return false;
        const COORD last{0, static_cast<SHORT>(top_ + lines_ - 1)};
        DWORD n = 0;
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y - last.Y);
        return FillConsoleOutputCharacterA(out_, ' ', cells, last, &n) && SetConsoleCursorPosition(out_, last);
    }

    bool Write(const std::string& text) {
        DWORD written = 0;
        return WriteConsoleA(out_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
               written == text.size();
    }

private:
    // One column to the right by a sequence, from column 0: a console that
    // counts the sequence as text ends four columns on instead. On a
    // terminal behind the console the step is invisible.
    bool SequencesMoveTheCursor() {
        CONSOLE_SCREEN_BUFFER_INFO before{};
        CONSOLE_SCREEN_BUFFER_INFO after{};
        const bool moved = Write("\r") && GetConsoleScreenBufferInfo(out_, &before) && Write("\x1b[1C") &&
                           GetConsoleScreenBufferInfo(out_, &after) &&
                           after.dwCursorPosition.X == before.dwCursorPosition.X + 1 &&
                           after.dwCursorPosition.Y == before.dwCursorPosition.Y;
        Write("\r");
        return moved;
    }

    bool DrawVt(const std::vector<std::string>& shown, WindowSize size) {
        const std::size_t above = drawn_ ? static_cast<std::size_t>(lines_ - 1) : 0;
        return Write(WatchFrameText(shown, static_cast<std::size_t>(size.columns), above));
    }

    // The lines written at their places in the buffer, which never scrolls
    // it once the frame has its room.
    bool DrawLines(const std::vector<std::string>& shown, WindowSize size) {
        const SHORT count = static_cast<SHORT>(shown.size());
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!drawn_) {
            // Room below the cursor, made the way any output makes it.
            if (!Write("\r" + std::string(static_cast<std::size_t>(count - 1), '\n'))) return false;
            if (!GetConsoleScreenBufferInfo(out_, &info)) return false;
            top_ = static_cast<SHORT>(info.dwCursorPosition.Y - (count - 1));
        } else if (!GetConsoleScreenBufferInfo(out_, &info)) {
            return false;
        }
        for (SHORT i = 0; i < count; ++i) {
            const COORD at{0, static_cast<SHORT>(top_ + i)};
            const std::string text = FitToWidth(shown[static_cast<std::size_t>(i)], static_cast<std::size_t>(size.columns));
            DWORD n = 0;
            if (!FillConsoleOutputCharacterA(out_, ' ', static_cast<DWORD>(info.dwSize.X), at, &n)) return false;
            if (!text.empty() && !WriteConsoleOutputCharacterA(out_, text.data(), static_cast<DWORD>(text.size()), at, &n))
                return false;
        }
        return SetConsoleCursorPosition(out_, COORD{0, static_cast<SHORT>(top_ + count - 1)});
    }

    // After a resize the console may have rewrapped or cut the old figures:
    // the next frame starts at the top of a cleared window.
    bool Clear() {
        drawn_ = false;
        if (vt_) return Write(kWatchClearScreen);
        CONSOLE_SCREEN_BUFFER_INFO info{};
        if (!GetConsoleScreenBufferInfo(out_, &info)) return false;
        const COORD top{0, info.srWindow.Top};
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) *
                            static_cast<DWORD>(info.srWindow.Bottom - info.srWindow.Top + 1);
        DWORD n = 0;
        return FillConsoleOutputCharacterA(out_, ' ', cells, top, &n) && SetConsoleCursorPosition(out_, top);
    }

    HANDLE in_;
    HANDLE out_;
    DWORD inMode_ = 0;
    DWORD outMode_ = 0;
    CONSOLE_CURSOR_INFO cursor_{};
    bool entered_ = false;
    bool vt_ = false;  // the console acts on virtual-terminal sequences
    bool drawn_ = false;
    WindowSize drawnSize_;
    SHORT lines_ = 0;  // of the drawn frame
    SHORT top_ = 0;    // the buffer row of its first line, without sequences
};

enum class Wait { tick, quit, resized, control, error };

// Waits for the next tick (500 ms), a key, a resize or a control event.
Wait waitForTick(HANDLE in) {
    const ULONGLONG deadline = GetTickCount64() + 500;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return Wait::tick;
        HANDLE handles[2] = {g_stop, in};
        const DWORD r = WaitForMultipleObjects(2, handles, FALSE, static_cast<DWORD>(deadline - now));
        if (r == WAIT_TIMEOUT) return Wait::tick;
        if (r == WAIT_OBJECT_0) return Wait::control;
        if (r != WAIT_OBJECT_0 + 1) return Wait::error;
        INPUT_RECORD records[16];
        DWORD count = 0;
        if (!ReadConsoleInputA(in, records, 16, &count)) return Wait::error;
        bool resized = false;
        for (DWORD i = 0; i < count; ++i) {
            const INPUT_RECORD& record = records[i];
            if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) resized = true;
            if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) {
                const char c = record.Event.KeyEvent.uChar.AsciiChar;
                if (c == 'q' || c == 'Q') return Wait::quit;
            }
        }
        if (resized) return Wait::resized;
    }
}

// The exit code Windows gives a console program that Ctrl+C ends.
constexpr DWORD kControlCExit = 0xC000013AUL;

int watchLoop(Console& console, HANDLE in, const CDateTime& birth, OutputSink& err) {
    for (;;) {
        const auto lines = FigureLines(birth, CDateTime::Now());
        if (!lines) {
            console.Leave();  // the date line takes the hint's place
            console.Write(birth.Format(kLongDatePattern) + "\r\n");
            err << form::kCalculateError << "\n";
            return kCliCalcError;
        }
        const WindowSize size = console.Size();
        if (!console.Draw(WatchFrameLines(*lines, static_cast<std::size_t>(size.rows)), size)) {
            const DWORD error = GetLastError();
            err << "yearwise-cli: cannot write the figures: error " << std::to_string(error) << "\n";
            return kCliOutputLost;
        }
        switch (waitForTick(in)) {
        case Wait::tick:
        case Wait::resized: break;
        case Wait::quit: return console.Leave() ? kCliOk : kCliOutputLost;
        case Wait::control:
            console.Leave();
            return static_cast<int>(kControlCExit);
        case Wait::error:
            err << "yearwise-cli: the console went away; the watch ends\n";
            return kCliOutputLost;
        }
    }
}

}  // namespace

int RunWatch(const CDateTime& birth, OutputSink& err) {
    const HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    Console console(in, out);
    if (!console.Enter()) {
        err << "yearwise-cli: --watch needs a terminal; run it without --watch for one reading\n";
        return kCliUsage;
    }
    g_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_restored = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!g_stop || !g_restored || !SetConsoleCtrlHandler(onControl, TRUE)) {
        console.Restore();
        err << "yearwise-cli: cannot set up the console for --watch\n";
        return kCliUsage;
    }
    const int status = watchLoop(console, in, birth, err);
    console.Restore();
    SetEvent(g_restored);
    SetConsoleCtrlHandler(onControl, FALSE);
    return status;
}
