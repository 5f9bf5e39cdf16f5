"""yearwise-cli as a process: lost output (the window program's --version and
--help too), ISO dates, JSON and JSON Lines, and --watch on a
pseudo-terminal under hang-ups, failed writes, signals and job control.

    python3 test_cli_process.py path/to/yearwise-cli

The watch runs the way a shell runs a foreground job: a session leader owns
the terminal, the program gets a process group of its own that is the
terminal's foreground group (so Ctrl-Z really stops it), and the leader
reports each change of the program's state on a pipe.
"""
import errno
import fcntl
import json
import os
import re
import resource
import select
import signal
import struct
import subprocess
import sys
import termios
import threading
import time
import unittest

CLI = None
FIELDS = ["7", "18", "1980", "1", "1", "1", "AM"]
SHOW_CURSOR = b"\x1b[?25h"
HIDE_CURSOR = b"\x1b[?25l"


def job_leader(argv):
    """Session leader: runs argv[after --] as a foreground job and reports."""
    status_fd = int(argv[0])
    ignore_hup = "--ignore-hup" in argv
    command = argv[argv.index("--") + 1:]
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    signal.signal(signal.SIGHUP, signal.SIG_IGN)  # outlive a hang-up to report it
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
        signal.signal(signal.SIGHUP, signal.SIG_IGN if ignore_hup else signal.SIG_DFL)
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))  # SIGQUIT leaves no core file
        os.execv(command[0], command)
    out = os.fdopen(status_fd, "w", buffering=1)
    out.write(f"pid {pid}\n")
    while True:
        _, st = os.waitpid(pid, os.WUNTRACED | os.WCONTINUED)
        if os.WIFSTOPPED(st):
            out.write(f"stopped {os.WSTOPSIG(st)}\n")
        elif os.WIFCONTINUED(st):
            out.write("continued\n")
        elif os.WIFSIGNALED(st):
            out.write(f"signaled {os.WTERMSIG(st)}\n")
            return
        else:
            out.write(f"exited {os.WEXITSTATUS(st)}\n")
            return


class Drain(threading.Thread):
    """Reads a descriptor until it ends, so the program never blocks writing."""

    def __init__(self, fd):
        super().__init__(daemon=True)
        self.fd, self.data, self.lock = fd, bytearray(), threading.Lock()
        self.start()

    def run(self):
        while True:
            try:
                chunk = os.read(self.fd, 4096)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.data += chunk

    def text(self):
        with self.lock:
            return bytes(self.data)


class Watch:
    """yearwise-cli --watch as the foreground job of a fresh pseudo-terminal."""

    def __init__(self, ignore_hup=False, separate_output=False):
        self.master, self.slave = os.openpty()
        self.out_master = self.out_slave = None
        stdout = self.slave
        if separate_output:  # standard output on a terminal of its own
            self.out_master, self.out_slave = os.openpty()
            stdout = self.out_slave
        status_r, status_w = os.pipe()
        err_r, err_w = os.pipe()
        leader = [sys.executable, os.path.abspath(__file__), "--job-leader", str(status_w)]
        if ignore_hup:
            leader.append("--ignore-hup")
        self.proc = subprocess.Popen(leader + ["--", CLI, "--watch"] + FIELDS, stdin=self.slave,
                                     stdout=stdout, stderr=err_w, pass_fds=[status_w],
                                     start_new_session=True)
        os.close(status_w)
        os.close(err_w)
        self.status = os.fdopen(status_r, "r")
        self.screen = Drain(self.out_master if separate_output else self.master)
        self.err = Drain(err_r)
        self.pid = int(self.next_event(5).split()[1])

    def next_event(self, timeout):
        ready, _, _ = select.select([self.status], [], [], timeout)
        if not ready:
            return None
        return self.status.readline().strip() or None

    def wait_for_screen(self, text, after=0, timeout=5):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.screen.text()[after:]:
                return True
            time.sleep(0.02)
        return False

    def line_discipline(self):
        """(echo on, canonical input on) of the program's terminal."""
        lflag = termios.tcgetattr(self.slave)[3]
        return bool(lflag & termios.ECHO), bool(lflag & termios.ICANON)

    def close(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.proc.wait(5)
        for fd in (self.master, self.slave, self.out_master, self.out_slave):
            if fd is not None:
                try:
                    os.close(fd)
                except OSError:
                    pass
        self.status.close()


def cursor_shown_last(screen):
    return screen.rfind(SHOW_CURSOR) > screen.rfind(HIDE_CURSOR)


class WatchOnATerminal(unittest.TestCase):
    def start(self, **kw):
        w = Watch(**kw)
        self.addCleanup(w.close)
        self.assertTrue(w.wait_for_screen(b"Total Seconds"), w.screen.text())
        self.assertEqual(w.line_discipline(), (False, False))
        return w

    def assertRestored(self, w):
        self.assertEqual(w.line_discipline(), (True, True))
        deadline = time.monotonic() + 2  # the last bytes may still be on their way
        while not cursor_shown_last(w.screen.text()) and time.monotonic() < deadline:
            time.sleep(0.02)
        self.assertTrue(cursor_shown_last(w.screen.text()), w.screen.text()[-80:])

    def test_q_ends_the_watch_and_restores_the_terminal(self):
        w = self.start()
        os.write(w.master, b"q")
        self.assertEqual(w.next_event(5), "exited 0")
        self.assertRestored(w)

    def test_ending_signals_restore_the_terminal_then_end_the_program(self):
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGQUIT, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                w = self.start()
                os.kill(w.pid, sig)
                self.assertEqual(w.next_event(5), f"signaled {int(sig)}")
                self.assertRestored(w)

    def test_ctrl_z_hands_back_the_terminal_and_continue_redraws(self):
        w = self.start()
        os.write(w.master, b"\x1a")  # Ctrl-Z, turned into SIGTSTP by the terminal
        self.assertEqual(w.next_event(5), f"stopped {int(signal.SIGTSTP)}")
        self.assertRestored(w)
        seen = len(w.screen.text())
        os.kill(w.pid, signal.SIGCONT)
        self.assertEqual(w.next_event(5), "continued")
        self.assertTrue(w.wait_for_screen(b"Total Seconds", after=seen), w.screen.text()[seen:])
        self.assertEqual(w.line_discipline(), (False, False))
        os.write(w.master, b"q")
        self.assertEqual(w.next_event(5), "exited 0")
        self.assertRestored(w)

    def test_a_narrower_terminal_gets_lines_cut_to_its_width(self):
        w = self.start()
        seen = len(w.screen.text())
        fcntl.ioctl(w.master, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 20, 0, 0))
        os.kill(w.pid, signal.SIGWINCH)  # the terminal tells its foreground job
        self.assertTrue(w.wait_for_screen(b"\x1b[2J", after=seen), w.screen.text()[seen:])
        self.assertTrue(w.wait_for_screen(b"Total Seconds: 14", after=seen), w.screen.text()[seen:])
        redraw = w.screen.text()[seen:]
        redraw = redraw[redraw.index(b"\x1b[2J"):]
        for line in re.split(rb"[\r\n]+", re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", redraw)):
            self.assertLessEqual(len(line), 19, line)
        os.write(w.master, b"q")
        self.assertEqual(w.next_event(5), "exited 0")
        self.assertRestored(w)

    def test_a_hang_up_ends_the_watch_even_with_sighup_ignored(self):
        w = self.start(ignore_hup=True)
        os.close(w.master)
        w.master = None
        self.assertEqual(w.next_event(5), "exited 1")

    def test_a_failed_write_ends_the_watch(self):
        w = self.start(separate_output=True)
        os.close(w.out_master)  # the output terminal hangs up; writes fail with EIO
        w.out_master = None
        self.assertEqual(w.next_event(5), "exited 1")
        w.err.join(5)  # standard error ends once the leader has gone too
        self.assertIn(b"yearwise-cli: cannot write the figures: Input/output error\n", w.err.text())
        self.assertEqual(w.line_discipline(), (True, True))


def gui_program():
    """The window program beside yearwise-cli, or None in a build without it."""
    path = os.path.join(os.path.dirname(CLI), "yearwise")
    return path if os.access(path, os.X_OK) else None


def run_lost(program, args, how):
    """Runs program with a standard output that loses what is written: "full"
    (/dev/full), "closed" (no descriptor 1) or "pipe" (a pipe whose reader
    has gone, SIGPIPE ignored as a parent may leave it)."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    common = dict(stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=10, env=env)
    if how == "full":
        with open("/dev/full", "wb") as full:
            return subprocess.run([program] + args, stdout=full, **common)
    if how == "closed":
        return subprocess.run(["sh", "-c", 'exec "$0" "$@" >&-', program] + args, **common)
    reader, writer = os.pipe()
    os.close(reader)
    try:
        # Python ignores SIGPIPE; without restoring it the child inherits that.
        return subprocess.run([program] + args, stdout=writer, restore_signals=False, **common)
    finally:
        os.close(writer)


class LostOutput(unittest.TestCase):
    LOST = {"full": errno.ENOSPC, "closed": errno.EBADF, "pipe": errno.EPIPE}

    def test_a_failed_write_of_standard_output_is_reported_and_fails(self):
        calendar_refuses = ["--now", "2026-12-15 12:00:00", "4", "31", "1990", "1", "1", "1", "AM"]
        cases = [
            (FIELDS, "the figures"),
            (["--help"], "the help"),
            (["--version"], "the version"),
            (calendar_refuses, "the figures"),  # the empty date line is lost too
            (["--json", "1980-07-18"], "the figures"),
            (["--watch", "--json", "1980-07-18"], "the figures"),
        ]
        for args, what in cases:
            for how, err in self.LOST.items():
                if how == "pipe" and "--watch" in args:
                    continue  # a feed whose reader goes away has done its work (LineFeed)
                with self.subTest(args=args[:2], how=how):
                    r = run_lost(CLI, args, how)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    self.assertIn(f"yearwise-cli: cannot write {what}: {os.strerror(err)}\n".encode(), r.stderr)

    def test_the_window_programs_own_answers_fail_when_lost(self):
        program = gui_program()
        if program is None:
            self.skipTest("built without the window program")
        for args, what in ((["--version"], "the version"), (["--help"], "the help")):
            for how, err in self.LOST.items():
                with self.subTest(args=args, how=how):
                    r = run_lost(program, args, how)
                    self.assertEqual(r.returncode, 1, r.stderr)
                    self.assertIn(f"yearwise: cannot write {what}: {os.strerror(err)}\n".encode(), r.stderr)

    def test_output_that_arrives_still_succeeds(self):
        programs = [CLI] + ([gui_program()] if gui_program() else [])
        for program, args in [(p, a) for p in programs for a in (["--help"], ["--version"])]:
            with self.subTest(program=os.path.basename(program), args=args):
                r = subprocess.run([program] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   stdin=subprocess.DEVNULL, timeout=10)
                self.assertEqual((r.returncode, r.stderr), (0, b""))


NOW = ["--now", "2026-12-15 12:00:00"]


def run_cli(args):
    return subprocess.run([CLI] + args, capture_output=True, stdin=subprocess.DEVNULL, timeout=10)


class IsoDates(unittest.TestCase):
    def test_an_iso_date_gives_what_the_seven_fields_give(self):
        cases = [
            (["1980-07-18"], ["7", "18", "1980", "12", "0", "0", "AM"]),
            (["1980-07-18 13:05"], ["7", "18", "1980", "1", "5", "0", "PM"]),
            (["1980-07-18", "13:05"], ["7", "18", "1980", "1", "5", "0", "PM"]),
            (["1980-07-18", "13:05:09"], ["7", "18", "1980", "1", "5", "9", "PM"]),
            (["1980-07-18T00:30:00"], ["7", "18", "1980", "12", "30", "0", "AM"]),
        ]
        for iso, seven in cases:
            with self.subTest(iso=iso):
                a, b = run_cli(NOW + iso), run_cli(NOW + seven)
                self.assertEqual((a.returncode, a.stderr), (0, b""))
                self.assertEqual(a.stdout, b.stdout)

    def test_a_bad_iso_date_names_its_fault(self):
        cases = [
            (["1980-13-01"], 2, b"Month: Please enter an integer between 1 and 12.\n"),
            (["1981-02-29"], 2, b"There are only 28 days in Feburary in a non leap year\n"),
            (["1980-07-18", "24:00"], 2, b"Hour: Please enter an integer between 0 and 23.\n"),
            (["1980-07-18x"], 2, b'yearwise-cli: unexpected "x" after the date in "1980-07-18x"\n'),
            (["1980-04-31"], 1, b"An error has occured while attempting to calculate age\n"),
        ]
        for args, code, message in cases:
            with self.subTest(args=args):
                r = run_cli(NOW + args)
                self.assertEqual(r.returncode, code)
                self.assertTrue(r.stderr.startswith(message), r.stderr)


class Json(unittest.TestCase):
    def test_the_object_holds_the_text_outputs_lines(self):
        for birth in (FIELDS, ["1980-07-18", "13:05"], ["2030-01-01"]):  # a future birth too
            with self.subTest(birth=birth):
                text = run_cli(NOW + birth)
                js = run_cli(["--json"] + NOW + birth)
                self.assertEqual((js.returncode, js.stderr), (0, b""))
                self.assertEqual(js.stdout.count(b"\n"), 1)
                obj = json.loads(js.stdout)
                lines = text.stdout.decode().splitlines()
                self.assertEqual(len(obj), len(lines))
                self.assertEqual(obj["birth"], lines[0])
                for (key, value), line in zip(list(obj.items())[1:], lines[1:]):
                    label, _, shown = line.partition(": ")
                    self.assertEqual(key, label.lower().replace(" ", "_"))
                    self.assertEqual(value, shown)

    def test_errors_stay_on_standard_error(self):
        for args, code in ((["--json", "1980-13-01"], 2), (["--json", "--bogus"], 2),
                           (["--json", "1980-04-31"], 1), (["--watch", "--json", "1980-04-31"], 1)):
            with self.subTest(args=args):
                r = run_cli(args)
                self.assertEqual((r.returncode, r.stdout), (code, b""))
                self.assertNotEqual(r.stderr, b"")

    def test_watch_writes_a_line_a_refresh_through_a_pipe(self):
        buffered, lines = b"", []
        with subprocess.Popen([CLI, "--watch", "--json", "1980-07-18", "13:05"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL) as proc:
            try:
                deadline = time.monotonic() + 2
                while len(lines) < 2 and time.monotonic() < deadline:
                    ready, _, _ = select.select([proc.stdout], [], [], max(0, deadline - time.monotonic()))
                    chunk = os.read(proc.stdout.fileno(), 4096) if ready else b""
                    if not chunk:
                        break
                    buffered += chunk
                    *done, buffered = buffered.split(b"\n")
                    lines += done
                running = proc.poll() is None  # it goes on until stopped
            finally:
                proc.kill()
        self.assertTrue(running)
        self.assertGreaterEqual(len(lines), 2, (lines, buffered))
        first, second = (json.loads(line) for line in lines[:2])
        self.assertEqual(first["birth"], "Friday, July 18, 1980 13:05:00")
        self.assertEqual(first.keys(), second.keys())
        self.assertGreaterEqual(float(second["total_seconds"]), float(first["total_seconds"]))


class LineFeed(unittest.TestCase):
    """--watch with a format or template: one line a refresh through a pipe."""
    FEEDS = [
        (["-wj"], lambda line: json.loads(line)["total_seconds"]),
        (["-w", "--format=waybar", "-t", "{total_seconds}"], lambda line: json.loads(line)["text"]),
        (["-wfi3bar", "-t{total_seconds}"], lambda line: json.loads(line.lstrip(",[").rstrip("]"))["full_text"]),
        (["-w", "-t", "s={total_seconds}"], lambda line: line[2:]),
    ]
    BIRTH = ["1980-07-18", "13:05"]

    def start(self, args):
        proc = subprocess.Popen([CLI] + args + self.BIRTH, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                stdin=subprocess.DEVNULL)
        self.addCleanup(lambda: (proc.poll() is None and proc.kill(), proc.wait(5),
                                 proc.stdout.close(), proc.stderr.close()))
        return proc

    def read_lines(self, proc, count, timeout=5):
        """count lines, each read chunk checked to end a line (written whole)."""
        lines, deadline = [], time.monotonic() + timeout
        while len(lines) < count and time.monotonic() < deadline:
            ready, _, _ = select.select([proc.stdout], [], [], max(0, deadline - time.monotonic()))
            if not ready:
                break
            chunk = os.read(proc.stdout.fileno(), 65536)
            if not chunk:
                break
            self.assertTrue(chunk.endswith(b"\n"), chunk)
            lines += chunk.decode().splitlines()
        return lines

    def test_each_format_writes_whole_lines_a_refresh(self):
        for args, seconds in self.FEEDS:
            with self.subTest(args=args):
                proc = self.start(args)
                lines = self.read_lines(proc, 6 if "i3bar" in args[0] else 4)
                if "i3bar" in args[0]:
                    self.assertEqual(json.loads(lines[0])["version"], 1)
                    self.assertEqual(lines[1], "[")
                    self.assertTrue(lines[2].startswith("[{") and lines[3].startswith(",[{"), lines)
                    lines = lines[2:]
                self.assertGreaterEqual(len(lines), 4, lines)
                values = [float(seconds(line)) for line in lines]
                self.assertEqual(values, sorted(values))
                self.assertIsNone(proc.poll())

    def test_the_reader_going_away_ends_the_feed_quietly(self):
        for args, _ in self.FEEDS:
            with self.subTest(args=args):
                proc = self.start(args)
                self.read_lines(proc, 1)
                proc.stdout.close()
                self.assertEqual(proc.wait(5), 0)
                self.assertEqual(proc.stderr.read(), b"")

    def test_after_a_stop_the_next_line_is_fresh_and_alone(self):
        proc = self.start(["-wj"])
        before = float(json.loads(self.read_lines(proc, 1)[-1])["total_seconds"])
        os.kill(proc.pid, signal.SIGSTOP)
        time.sleep(0.3)  # a line on its way when the stop came is read here
        while select.select([proc.stdout], [], [], 0)[0]:
            before = float(json.loads(os.read(proc.stdout.fileno(), 65536).decode().splitlines()[-1])["total_seconds"])
        time.sleep(3)
        os.kill(proc.pid, signal.SIGCONT)
        time.sleep(0.3)  # less than a refresh: the fresh line, and no backlog
        ready, _, _ = select.select([proc.stdout], [], [], 2)
        self.assertTrue(ready)
        lines = os.read(proc.stdout.fileno(), 65536).decode().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertGreaterEqual(float(json.loads(lines[0])["total_seconds"]) - before, 3)

    def test_one_shot_is_one_line(self):
        for args, _ in self.FEEDS:
            with self.subTest(args=args):
                r = run_cli([a.replace("-w", "-", 1) if a.startswith("-w") and len(a) > 2 else a
                             for a in args if a != "-w"] + self.BIRTH)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertEqual(r.stdout.count(b"\n"), 3 if b'"version"' in r.stdout else 1, r.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--job-leader":
        job_leader(sys.argv[2:])
        sys.exit(0)
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
