"""The window program's start: a display it cannot open, and the session bus.

    python3 test_window_startup.py path/to/yearwise

Runs the real program. The bus cases start their own Xvfb and, where they
need one, their own session bus, and end both.
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = None
TITLE = "Yearwise \\*Freeware by Brenmor\\*"


def abstract_x_sockets():
    """Display numbers whose abstract X socket is bound in this network namespace.

    libxcb connects to "@/tmp/.X11-unix/X<n>" before the path, and an X
    server of another mount namespace sharing the network (a container, a
    clean root with a /tmp of its own) shows no lock file or socket here."""
    numbers = set()
    try:
        with open("/proc/net/unix") as f:
            for line in f:
                name = line.split()[-1]
                if name.startswith("@/tmp/.X11-unix/X") and name[17:].isdigit():
                    numbers.add(int(name[17:]))
    except OSError:
        pass
    return numbers


def free_displays():
    taken = abstract_x_sockets()
    for n in range(150, 250):
        if n not in taken and not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            yield n


def free_display():
    for n in free_displays():
        return n
    raise RuntimeError("no free display number")


def dead_display(test):
    """A display number whose sockets are bound and never accepted on.

    Both names an X client tries are held, the abstract one and the path,
    so no X server can take the number while the test runs."""
    os.makedirs("/tmp/.X11-unix", exist_ok=True)
    for n in free_displays():
        held = []
        try:
            for address in (f"\0/tmp/.X11-unix/X{n}", f"/tmp/.X11-unix/X{n}"):
                s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                held.append(s)
                s.bind(address)
        except OSError:  # taken since it was looked at
            for s in held:
                s.close()
            continue
        test.addCleanup(os.unlink, f"/tmp/.X11-unix/X{n}")
        for s in held:
            test.addCleanup(s.close)
        return n
    raise RuntimeError("no free display number")


def clean_env(**extra):
    """The environment without any display, bus or session settings."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                        "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XAUTHORITY")}
    env.update(extra)
    return env


def bus_processes(home):
    """Pids of running dbus-daemon and dbus-launch processes started with this HOME.

    Only the program's own would carry the test's home: buses of other
    sessions and of tests running beside this one are neither counted nor
    touched."""
    pids = set()
    marker = f"HOME={home}".encode()
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/comm") as f:
                    if f.read().strip() not in ("dbus-daemon", "dbus-launch"):
                        continue
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if marker in f.read().split(b"\0"):
                        pids.add(int(entry))
            except OSError:
                pass
    return pids


class DisplayThatCannotBeOpened(unittest.TestCase):
    def run_in_empty_dir(self, env):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        r = subprocess.run([PROGRAM], env=env, cwd=work, capture_output=True, timeout=30,
                           preexec_fn=lambda: __import__("resource").setrlimit(
                               __import__("resource").RLIMIT_CORE, (-1, -1)))
        return r, os.listdir(work)

    def test_one_line_and_exit_1_without_a_core_file(self):
        # A dead X server: its sockets are there, nobody accepts on them.
        n = dead_display(self)
        cases = [
            (clean_env(DISPLAY=":999"), b"yearwise: cannot open the display :999\n"),
            (clean_env(DISPLAY=f":{n}"), f"yearwise: cannot open the display :{n}\n".encode()),
            (clean_env(QT_QPA_PLATFORM="xcb", DISPLAY=":999.0"), b"yearwise: cannot open the display :999.0\n"),
            (clean_env(), b"yearwise: cannot open the display (none is set)\n"),
            # A Wayland display and no X display: the Wayland one is named.
            (clean_env(WAYLAND_DISPLAY="yw-no-such-wayland", XDG_RUNTIME_DIR=tempfile.gettempdir()),
             b"yearwise: cannot open the display yw-no-such-wayland\n"),
        ]
        for env, message in cases:
            with self.subTest(display=env.get("DISPLAY")):
                r, left = self.run_in_empty_dir(env)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertEqual(r.stderr, message)
                self.assertEqual(left, [])

    def test_a_platform_that_does_not_load_ends_with_the_toolkits_reason(self):
        r, left = self.run_in_empty_dir(clean_env(QT_QPA_PLATFORM="nosuch"))
        self.assertEqual(r.returncode, 1, r.stderr)  # not the toolkit's abort
        self.assertIn(b'"nosuch"', r.stderr)
        self.assertIn(b"no Qt platform plugin could be initialized", r.stderr)
        self.assertEqual(left, [])

    def test_offscreen_needs_no_display(self):
        env = clean_env(QT_QPA_PLATFORM="offscreen", DISPLAY=":999")
        p = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            with self.assertRaises(subprocess.TimeoutExpired):  # still showing its window
                p.wait(1.5)
        finally:
            p.kill()
            p.wait()


class SessionBus(unittest.TestCase):
    def setUp(self):
        self.display = free_display()
        self.xvfb = subprocess.Popen(["Xvfb", f":{self.display}", "-nolisten", "tcp", "-screen", "0",
                                      "800x600x24"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, self.xvfb)
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{self.display}"):
            self.assertLess(time.monotonic(), deadline, "Xvfb did not start")
            time.sleep(0.05)
        self.home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.home)

    @staticmethod
    def stop(p):
        if p.poll() is None:
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()

    def run_window(self, env, while_shown=None):
        """Starts the program, waits for its window, runs while_shown(pid), closes it."""
        p = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, p)
        deadline = time.monotonic() + 20
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE], env=env,
                             capture_output=True).returncode != 0:
            self.assertIsNone(p.poll(), "the program ended before its window appeared")
            self.assertLess(time.monotonic(), deadline, "the window did not appear")
            time.sleep(0.1)
        time.sleep(1)  # the toolkit's bus set-up runs once the window is up
        result = while_shown(p.pid) if while_shown else None
        p.send_signal(signal.SIGTERM)
        p.wait(10)
        time.sleep(0.5)
        return result

    def test_no_bus_is_launched_where_none_runs(self):
        if shutil.which("dbus-launch") is None:
            self.skipTest("dbus-launch is not installed: nothing could launch a bus")
        before = bus_processes(self.home)
        self.run_window(clean_env(DISPLAY=f":{self.display}", HOME=self.home))
        started = bus_processes(self.home) - before
        for pid in started:  # leave nothing behind even when the test fails
            try:
                os.kill(pid, signal.SIGKILL)  # dbus-launch shrugs off SIGTERM
            except ProcessLookupError:
                pass
        self.assertEqual(started, set(), "bus processes were started")
        self.assertEqual(os.listdir(self.home), [])

    def test_a_running_bus_is_used(self):
        daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.stop, daemon)
        address = daemon.stdout.readline().strip()
        env = clean_env(DISPLAY=f":{self.display}", HOME=self.home, DBUS_SESSION_BUS_ADDRESS=address)

        def connected_pids(_):
            names = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                    "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
                                   env=env, capture_output=True, text=True).stdout
            pids = set()
            for name in [w.strip('"') for w in names.split() if w.startswith('":')]:
                reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                        "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                        f"string:{name}"], env=env, capture_output=True, text=True).stdout
                if "uint32" in reply:
                    pids.add(int(reply.split()[-1]))
            return pids

        holder = {}
        self.run_window(env, lambda pid: holder.update(pid=pid, connected=connected_pids(pid)))
        self.assertIn(holder["pid"], holder["connected"])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
