"""yearwise-cli --watch on pseudo-terminals of a given size, its output read
back through a small terminal model: a redraw never scrolls, a terminal too
short for the figures is told so, a resize is followed, and however the watch
ends the cursor is left at column 0 of a clean line.

    python3 test_watch_terminal.py path/to/yearwise-cli
    python3 test_watch_terminal.py path/to/yearwise-cli.exe RUNNER...

With a RUNNER (e.g. scripts/wine-run --prefix DIR) the Windows program runs
in the console that Wine makes of the pseudo-terminal: the same frames, the
same clean line after q or Ctrl+C.
"""
import fcntl
import os
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

CLI = None
RUNNER = []  # the command that runs a Windows program here, if it is one
CLOCK_JUMP = os.environ.get("YW_CLOCK_JUMP_LIB")  # a preloaded clock that fails on cue
FIELDS = ["7", "18", "1980", "1", "1", "1", "AM"]
FIGURE_STARTS = ["Friday, July 18, 1980", "Age: ", "Total Years: ", "Total Months: ", "Total Weeks: ",
                 "Total Days: ", "Total Hours: ", "Total Minutes: ", "Total Seconds: "]
HINT = "press q"
TOO_SMALL = "too small"
CLEAR_SCREEN = b"\x1b[H\x1b[2J"


class Screen:
    """A terminal of rows x columns: the cursor moves and the text lands as
    on a VT100, and every line feed on the bottom row counts as a scroll.
    Sequences it does not know fail the test rather than pass unseen."""

    SEQUENCE = re.compile(rb"\x1b\[(\??)([0-9;]*)([A-Za-z])")

    def __init__(self, rows, columns):
        self.rows, self.columns = rows, columns
        self.cells = [[" "] * columns for _ in range(rows)]
        self.row = self.column = 0
        self.scrolls = 0
        self.pending = b""

    def line_feed(self):
        if self.row == self.rows - 1:
            self.scrolls += 1
            self.cells = self.cells[1:] + [[" "] * self.columns]
        else:
            self.row += 1

    def erase(self, row, start, end):
        self.cells[row][start:end] = [" "] * (end - start)

    def control(self, private, params, final):
        n = [int(p) if p else 0 for p in params.split(";")] if params else []
        first = n[0] if n else 0
        if private:
            if (params, final) in (("25", "h"), ("25", "l")):
                return  # the cursor shown or hidden: nothing on the screen
        elif final == "A":
            self.row = max(0, self.row - max(first, 1))
            return
        elif final == "C":
            self.column = min(self.columns - 1, self.column + max(first, 1))
            return
        elif final == "H":
            self.row = min(self.rows, max(first, 1)) - 1
            self.column = min(self.columns, max(n[1] if len(n) > 1 else 1, 1)) - 1
            return
        elif final == "J" and first in (0, 2):
            top = 0 if first == 2 else self.row + 1
            if first == 0:
                self.erase(self.row, self.column, self.columns)
            for r in range(top, self.rows):
                self.erase(r, 0, self.columns)
            return
        elif final == "K" and first in (0, 2):
            self.erase(self.row, 0 if first == 2 else self.column, self.columns)
            return
        raise AssertionError(f"the terminal model does not know ESC[{private}{params}{final}")

    def feed(self, data):
        data = self.pending + data
        self.pending = b""
        i = 0
        while i < len(data):
            b = data[i]
            if b == 0x1b:
                m = self.SEQUENCE.match(data, i)
                if not m:
                    if len(data) - i < 16:  # a sequence cut between two reads
                        self.pending = data[i:]
                        return
                    raise AssertionError(f"unknown escape at {data[i:i + 16]!r}")
                self.control(m.group(1).decode(), m.group(2).decode(), m.group(3).decode())
                i = m.end()
                continue
            if b == 0x0d:
                self.column = 0
            elif b == 0x0a:
                self.line_feed()
            elif b >= 0x20:
                if self.column == self.columns:  # the last column was written: wrap
                    self.column = 0
                    self.line_feed()
                self.cells[self.row][self.column] = chr(b)
                self.column += 1
            i += 1

    def lines(self):
        return ["".join(r).rstrip() for r in self.cells]


def set_size(fd, rows, columns):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def own_terminal():
    """In the child: a session of its own whose controlling terminal is the
    pseudo-terminal, so resizes and Ctrl-C reach it as they reach a shell's job."""
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


class Watch:
    """The watch on a fresh pseudo-terminal of rows x columns."""

    def __init__(self, rows, columns, env=None, stderr=subprocess.DEVNULL):
        self.master, slave = os.openpty()
        set_size(self.master, rows, columns)
        self.proc = subprocess.Popen(RUNNER + [CLI, "--watch"] + FIELDS, stdin=slave, stdout=slave,
                                     stderr=stderr, start_new_session=True, env=env,
                                     preexec_fn=own_terminal)
        os.close(slave)
        self.output = bytearray()

    def read(self, timeout=0.05):
        """Reads what the program has written so far; False once it is gone."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return True
        try:
            chunk = os.read(self.master, 65536)
        except OSError:  # EIO: the program and the terminal are gone
            return False
        self.output += chunk
        return bool(chunk)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait(5)
        os.close(self.master)


def dynamically_linked(path):
    """Whether an ELF program names a dynamic loader, which preloads libraries."""
    with open(path, "rb") as f:
        head = f.read(64)
        if head[:4] != b"\x7fELF" or head[4] != 2:  # 64-bit programs only
            return False
        offset, size, count = (int.from_bytes(head[a:b], "little") for a, b in ((32, 40), (54, 56), (56, 58)))
        for i in range(count):
            f.seek(offset + i * size)
            if int.from_bytes(f.read(4), "little") == 3:  # PT_INTERP
                return True
    return False


class WatchInATerminal(unittest.TestCase):
    def start(self, rows, columns=80, **kw):
        w = Watch(rows, columns, **kw)
        self.addCleanup(w.close)
        return w

    def follow(self, w, screen, start, ready, what, timeout=5):
        """Feeds the output from `start` on into `screen` until ready(screen);
        returns the offset reached."""
        deadline = time.monotonic() + timeout
        fed = start
        while time.monotonic() < deadline:
            w.read()
            screen.feed(bytes(w.output[fed:]))
            fed = len(w.output)
            if ready(screen):
                return fed
        self.fail(f"{what}: never shown; screen {screen.lines()!r}, output {bytes(w.output[-400:])!r}")

    def assertFigures(self, screen, rows):
        """The first figures that fit, and below them the hint or the notice."""
        lines = screen.lines()
        shown = min(rows - 1, len(FIGURE_STARTS))
        for line, start in zip(lines, FIGURE_STARTS[:shown]):
            self.assertTrue(line.startswith(start), lines)
        last = lines[shown]
        self.assertIn(TOO_SMALL if rows <= len(FIGURE_STARTS) else HINT, last, lines)
        self.assertEqual(screen.scrolls, 0, lines)

    def assertEndsOnACleanLine(self, w, screen, fed):
        """The rest of the output read, the cursor stands at column 0 of an
        empty line and neither the hint nor the notice is left; the screen's
        lines for further checks."""
        while w.read():
            pass
        screen.feed(bytes(w.output[fed:]))
        lines = screen.lines()
        self.assertEqual((screen.column, lines[screen.row]), (0, ""), (screen.row, lines))
        self.assertFalse([line for line in lines if HINT in line or TOO_SMALL in line], lines)
        return lines

    def frame_at_bottom(self, rows):
        """Ready once a whole frame stands: its last line written. (Where the
        hidden cursor stands is not asked: Wine's console moves it lazily.)"""
        row = min(rows, len(FIGURE_STARTS) + 1) - 1

        def ready(screen):
            last = screen.lines()[row]
            return HINT in last or TOO_SMALL in last
        return ready

    def test_redraws_fit_the_terminal_and_follow_resizes(self):
        # rows: a short terminal, shorter, one row, and one with room to spare
        sizes = [(6, 80), (3, 80), (1, 40), (24, 80), (6, 30)]
        rows, columns = sizes[0]
        w = self.start(rows, columns)
        screen = Screen(rows, columns)
        fed = self.follow(w, screen, 0, self.frame_at_bottom(rows), "the first frame", timeout=30)
        # several redraws in place: none may scroll
        time.sleep(1.2)
        fed = self.follow(w, screen, fed, self.frame_at_bottom(rows), "the redraws")
        self.assertFigures(screen, rows)
        if RUNNER:
            return  # Wine's console keeps the size it started with
        for rows, columns in sizes[1:]:
            with self.subTest(rows=rows, columns=columns):
                resized_at = len(w.output)
                set_size(w.master, rows, columns)  # the terminal sends SIGWINCH to its job
                deadline = time.monotonic() + 5
                while CLEAR_SCREEN not in w.output[resized_at:] and time.monotonic() < deadline:
                    w.read()
                self.assertIn(CLEAR_SCREEN, w.output[resized_at:], "no redraw after the resize")
                # The clear puts the cursor at the top-left: a fresh screen from there.
                start = w.output.index(CLEAR_SCREEN, resized_at)
                screen = Screen(rows, columns)
                fed = self.follow(w, screen, start, self.frame_at_bottom(rows), "the frame after the resize")
                time.sleep(1.2)
                fed = self.follow(w, screen, fed, self.frame_at_bottom(rows), "the redraws after the resize")
                self.assertFigures(screen, rows)
                for line in screen.lines():
                    self.assertLess(len(line), columns, line)  # cut, not wrapped

    def test_however_the_watch_ends_the_shell_gets_a_clean_line(self):
        ctrl_c = lambda w: os.write(w.master, b"\x03")
        quit_key = lambda w: os.write(w.master, b"q")
        ends = [
            ("Ctrl-C", ctrl_c, -signal.SIGINT),
            ("SIGTERM", lambda w: w.proc.send_signal(signal.SIGTERM), -signal.SIGTERM),
            ("SIGHUP", lambda w: w.proc.send_signal(signal.SIGHUP), -signal.SIGHUP),
            ("q", quit_key, 0),
        ]
        if RUNNER:  # Windows: Ctrl+C ends with STATUS_CONTROL_C_EXIT, of which Wine keeps the low byte
            ends = [("Ctrl-C", ctrl_c, 0xC000013A & 0xFF), ("q", quit_key, 0)]
        for rows in (6, 24):
            for name, end, status in ends:
                with self.subTest(end=name, rows=rows):
                    w = self.start(rows)
                    screen = Screen(rows, 80)
                    fed = self.follow(w, screen, 0, self.frame_at_bottom(rows), "the first frame", timeout=30)
                    end(w)
                    self.assertEqual(w.proc.wait(30), status)
                    lines = self.assertEndsOnACleanLine(w, screen, fed)
                    self.assertTrue(lines[0].startswith(FIGURE_STARTS[0]), lines)  # the figures stay
                    self.assertEqual(screen.scrolls, 0, lines)


    def test_a_clock_error_leaves_the_date_line_and_a_clean_line(self):
        if RUNNER or not CLOCK_JUMP:
            self.skipTest("no clock to make fail here")
        if not dynamically_linked(CLI):
            self.skipTest("a static program takes no preloaded clock")
        work = tempfile.mkdtemp()
        jump = os.path.join(work, "jump")
        self.addCleanup(lambda: (os.path.exists(jump) and os.remove(jump), os.rmdir(work)))
        for rows in (6, 24):
            with self.subTest(rows=rows), tempfile.TemporaryFile() as err:
                env = dict(os.environ, LD_PRELOAD=CLOCK_JUMP, YW_CLOCK_JUMP=jump)
                w = self.start(rows, env=env, stderr=err)
                screen = Screen(rows, 80)
                fed = self.follow(w, screen, 0, self.frame_at_bottom(rows), "the first frame")
                open(jump, "w").close()  # the next reading of the clock fails
                try:
                    self.assertEqual(w.proc.wait(5), 1)
                finally:
                    os.remove(jump)
                lines = self.assertEndsOnACleanLine(w, screen, fed)
                # the date line, as a single reading would print it, last
                self.assertTrue(lines[screen.row - 1].startswith(FIGURE_STARTS[0]), lines)
                err.seek(0)
                self.assertIn(b"An error has occured while attempting to calculate age\n", err.read())


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    RUNNER, sys.argv[1:] = sys.argv[1:], []
    unittest.main(verbosity=2)
