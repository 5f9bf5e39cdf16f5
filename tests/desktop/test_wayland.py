"""The real program on a Wayland display, and its command line.

Run by CTest through scripts/on-weston, which gives it a headless Weston of
its own (WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland, no X display), with
YW_PROGRAM set.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from program_start import PROGRAM, StartsProgram, env, platform_plugins


def qt_plugins():
    """Where Qt's plug-ins are installed."""
    try:
        found = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True, text=True,
                               timeout=30).stdout.strip()
    except OSError:
        found = ""
    if found:
        return found
    try:
        arch = subprocess.run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"], capture_output=True, text=True,
                              timeout=30).stdout.strip()
    except OSError:
        arch = ""
    return "/usr/lib/%s/qt6/plugins" % (arch or "x86_64-linux-gnu")


WAYLAND_LINE = b"yearwise: cannot open a window on Wayland: install qt6-wayland"


class OnWayland(StartsProgram, unittest.TestCase):
    def test_the_window_opens_on_wayland(self):
        cases = [
            ("QT_QPA_PLATFORM=wayland", (), {}),
            ("a Wayland session, nothing named", (), {"QT_QPA_PLATFORM": None}),
            # The option reaches Qt and wins over the variable.
            ("-platform wayland", ("-platform", "wayland"), {"QT_QPA_PLATFORM": "xcb"}),
            ("-style fusion", ("-style", "fusion"), {}),
        ]
        for name, args, changes in cases:
            with self.subTest(name):
                p = self.start(args, **changes)
                time.sleep(1)
                self.assertIsNone(p.poll(), "the window did not stay open")
                self.assertEqual(platform_plugins(p.pid), {"libqwayland-generic.so"})
                self.assertEqual(self.stop(p), b"")

    def test_qt_options_answer_with_version_and_unknown_ones_are_refused(self):
        ok = subprocess.run([PROGRAM, "-platform", "offscreen", "--version"], capture_output=True, timeout=30)
        self.assertEqual((ok.returncode, ok.stderr), (0, b""))
        self.assertRegex(ok.stdout, rb"^Yearwise \S+\n$")
        for args, shown in [(["--bogus"], b"--bogus"), (["-style", "fusion", "extra"], b"extra"),
                            (["-platform"], b"-platform")]:
            with self.subTest(args=args):
                r = subprocess.run([PROGRAM, *args], capture_output=True, timeout=30)
                self.assertEqual(r.returncode, 2, r.stderr)
                self.assertEqual(r.stdout, b"")
                self.assertEqual(r.stderr, b"yearwise: unknown argument '" + shown +
                                 b"' (yearwise --help lists what it takes)\n")


def private_mounts_refused():
    """Why the plug-ins cannot be hidden here, or None."""
    for tool in ("unshare", "mount"):
        if shutil.which(tool) is None:
            return tool + " is not installed"
    r = subprocess.run(["unshare", "-m", "--propagation", "private", "true"], capture_output=True)
    if r.returncode != 0:
        return "a private mount namespace is not permitted here (it needs root): " + r.stderr.decode().strip()
    return None


class WithoutWaylandsPlugin(unittest.TestCase):
    """A desktop without qt6-wayland: Qt's platform plug-ins but Wayland's,
    in a private mount namespace."""

    def setUp(self):
        refused = private_mounts_refused()
        if refused:
            self.skipTest(refused)
        self.platforms = os.path.join(qt_plugins(), "platforms")
        if not os.path.isdir(self.platforms):
            self.skipTest("Qt's platform plug-ins are not in " + self.platforms)
        self.kept = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.kept)
        for name in os.listdir(self.platforms):
            if "wayland" not in name:
                shutil.copy(os.path.join(self.platforms, name), self.kept)

    def run_hidden(self, args=(), **changes):
        return subprocess.run(["unshare", "-m", "--propagation", "private", "sh", "-c",
                               'mount --bind "$0" "$1" && shift && exec "$@"', self.kept, self.platforms,
                               PROGRAM, *args], env=env(**changes), capture_output=True, timeout=60)

    def test_one_line_names_the_package(self):
        cases = [
            ("a Wayland session without XWayland", (), {"QT_QPA_PLATFORM": None}, WAYLAND_LINE + b"\n"),
            ("Wayland named, an X display beside it", (), {"DISPLAY": ":97"},
             WAYLAND_LINE + b" (or run with QT_QPA_PLATFORM=xcb)\n"),
            ("-platform wayland", ("-platform", "wayland"), {"QT_QPA_PLATFORM": None}, WAYLAND_LINE + b"\n"),
        ]
        for name, args, changes, line in cases:
            with self.subTest(name):
                r = self.run_hidden(args, **changes)
                self.assertEqual((r.returncode, r.stderr), (1, line))

    def test_an_x_display_beside_it_is_used_instead(self):
        if shutil.which("Xvfb") is None:
            self.skipTest("Xvfb is not installed")
        # An X server of another mount namespace on the same network shows no
        # socket file here but holds the abstract name, where Xvfb listens too.
        with open("/proc/net/unix") as f:
            abstract = {line.split()[-1] for line in f}
        n = next(n for n in range(150, 250)
                 if not os.path.exists(f"/tmp/.X11-unix/X{n}") and f"@/tmp/.X11-unix/X{n}" not in abstract)
        xvfb = subprocess.Popen(["Xvfb", f":{n}", "-noreset", "-nolisten", "tcp", "-screen", "0", "800x600x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (xvfb.terminate(), xvfb.wait()))
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            self.assertLess(time.monotonic(), deadline, "Xvfb did not start")
            time.sleep(0.05)
        # Qt's own order on a Wayland session: Wayland, then X11.
        with self.assertRaises(subprocess.TimeoutExpired):  # the window stays up on X11
            self.run_hidden_for(3, QT_QPA_PLATFORM=None, DISPLAY=f":{n}")

    def run_hidden_for(self, seconds, **changes):
        p = subprocess.Popen(["unshare", "-m", "--propagation", "private", "sh", "-c",
                              'mount --bind "$0" "$1" && shift && exec "$@"', self.kept, self.platforms, PROGRAM],
                             env=env(**changes), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            _, err = p.communicate(timeout=seconds)
            print(err.decode(), file=sys.stderr)
        finally:
            if p.poll() is None:
                p.kill()
                p.communicate()


if __name__ == "__main__":
    unittest.main()
