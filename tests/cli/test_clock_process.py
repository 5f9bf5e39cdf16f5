"""The clock as yearwise-cli reads it, through the real process: a change of
the system's time zone while --watch runs, and a leap second.

    python3 test_clock_process.py path/to/yearwise-cli

The zone changes the way it does on a running system: /etc/localtime is
replaced while the program runs (no TZ in its environment). So that the
machine's own zone stays untouched, the watch runs in a private mount
namespace of its own, where zone files are bind-mounted over /etc/localtime.
"""
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest
import fcntl

from test_cli_process import Drain  # the pseudo-terminal reader the watch tests share

CLI = None
FIELDS = ["7", "18", "1980", "1", "1", "1", "AM"]
ZONEINFO = "/usr/share/zoneinfo"
# The figure that moves one for one with the clock, and the next character
# after it, so that a number still being written is not taken.
TOTAL_SECONDS = re.compile(rb"Total Seconds: ([0-9][0-9,]*(?:\.[0-9]+)?)(?=[^0-9.,])")


def total_seconds(screen):
    return [float(m.group(1).replace(b",", b"")) for m in TOTAL_SECONDS.finditer(screen)]


def env_without_tz():
    return {k: v for k, v in os.environ.items() if k != "TZ"}


def private_mounts_refused():
    """Why a private mount namespace cannot be had here, or None."""
    for tool in ("unshare", "nsenter", "mount"):
        if shutil.which(tool) is None:
            return f"{tool} (util-linux) is not installed"
    r = subprocess.run(["unshare", "-m", "--propagation", "private", "true"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=10)
    if r.returncode != 0:
        return ("a private mount namespace is not permitted here (it needs root): "
                + r.stderr.decode(errors="replace").strip())
    return None


class ZoneChange(unittest.TestCase):
    # (zone, its offset from UTC in seconds); none of them has daylight saving.
    STEPS = [("Etc/UTC", 0), ("Asia/Tokyo", 9 * 3600), ("Asia/Kolkata", 5 * 3600 + 1800), ("Etc/UTC", 0)]

    def setUp(self):
        refused = private_mounts_refused()
        if refused:
            self.skipTest(refused)
        # Copies, so that each mount has a file of its own even where
        # /etc/localtime is a link into the zone files being mounted over.
        self.dir = tempfile.mkdtemp(prefix="yearwise-zones-")
        self.addCleanup(shutil.rmtree, self.dir)
        self.zones = {}
        for zone, _ in self.STEPS:
            self.zones[zone] = os.path.join(self.dir, zone.replace("/", "-"))
            shutil.copyfile(os.path.join(ZONEINFO, zone), self.zones[zone])

    def start_watch(self, zone):
        master, slave = os.openpty()
        self.addCleanup(os.close, master)
        fcntl.ioctl(master, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        proc = subprocess.Popen(
            ["unshare", "-m", "--propagation", "private", "sh", "-c",
             'mount --bind "$0" /etc/localtime && exec "$@"', self.zones[zone], CLI, "--watch"] + FIELDS,
            stdin=slave, stdout=slave, stderr=subprocess.PIPE, env=env_without_tz(),
            start_new_session=True)
        os.close(slave)

        def stop():
            proc.kill()
            proc.wait(5)
            proc.stderr.close()
        self.addCleanup(stop)
        return proc, Drain(master)

    def wait_for_reading(self, screen, after, accept, timeout=5):
        """The first reading after `after` bytes of the screen that accept() takes."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for r in total_seconds(screen.text()[after:]):
                if accept(r):
                    return r
            time.sleep(0.05)
        return None

    def test_each_reading_follows_the_zone_in_force(self):
        proc, screen = self.start_watch(self.STEPS[0][0])
        first = self.wait_for_reading(screen, 0, lambda r: True)
        self.assertIsNotNone(first, (screen.text()[-400:], proc.stderr))
        offset = self.STEPS[0][1]
        for zone, new_offset in self.STEPS[1:]:
            with self.subTest(zone=zone):
                seen = screen.text()
                before = total_seconds(seen)[-1]
                start = time.monotonic()
                # Entering the mount namespace alone would also move to that
                # namespace's root, where a test run in a chroot finds no
                # zone copies: the process's root (-r) too.
                subprocess.run(["nsenter", "-t", str(proc.pid), "-m", "-r", "mount", "--bind",
                                self.zones[zone], "/etc/localtime"], check=True, timeout=10)
                jump = new_offset - offset
                # The figures move by the zones' difference, plus the real
                # seconds that pass meanwhile.
                after = self.wait_for_reading(
                    screen, len(seen),
                    lambda r: jump <= r - before <= jump + time.monotonic() - start + 2)
                shown = total_seconds(screen.text()[len(seen):])
                self.assertIsNotNone(after, f"no jump of {jump} s from {before}; read since: {shown[-6:]}")
                offset = new_offset
        self.assertIsNone(proc.poll(), proc.stderr)


class LeapSecond(unittest.TestCase):
    """Under a zone that counts leap seconds the clock reads 23:59:60 at one.
    libfaketime sets the program's clock to that moment."""

    def setUp(self):
        if os.environ.get("YW_NO_PRELOAD"):
            self.skipTest(os.environ["YW_NO_PRELOAD"])
        if shutil.which("faketime") is None:
            self.skipTest("faketime is not installed (Debian package faketime)")
        if not os.path.exists(os.path.join(ZONEINFO, "right/UTC")):
            self.skipTest("no right/UTC zone (Debian's tzdata ships /usr/share/zoneinfo/right)")
        ldd = subprocess.run(["ldd", CLI], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if ldd.returncode != 0:
            self.skipTest("yearwise-cli is linked statically: libfaketime cannot set its clock")

    def run_cli(self, args, faked=None):
        env = dict(os.environ, TZ="right/UTC")
        command = [CLI] + args
        if faked:
            # Without "@" the clock stands at the given moment (read in TZ).
            command = ["faketime", "-f", faked] + command
        return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              stdin=subprocess.DEVNULL, env=env, timeout=20)

    def test_the_sixtieth_second_reads_as_the_fifty_ninth(self):
        cases = [  # (the clock, the moment whose figures it shows)
            ("2016-12-31 23:59:60", "2016-12-31 23:59:59"),
            ("2016-12-31 23:59:59", "2016-12-31 23:59:59"),
            ("2017-01-01 00:00:00", "2017-01-01 00:00:00"),
        ]
        for clock, moment in cases:
            with self.subTest(clock=clock):
                r = self.run_cli(FIELDS, faked=clock)
                expected = self.run_cli(["--now", moment] + FIELDS)
                self.assertEqual(expected.returncode, 0, expected.stderr)
                self.assertEqual((r.returncode, r.stderr), (0, b""))
                self.assertEqual(r.stdout.decode(), expected.stdout.decode())


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
