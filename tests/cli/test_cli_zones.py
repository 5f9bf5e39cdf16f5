"""Birth moments written in another zone or with an offset from UTC, through
yearwise-cli as a process, against Python's zoneinfo as the independent
conversion: the date line is the moment in the local zone (TZ), a moment the
zone skips is refused, one it shows twice is taken at its earlier instant
with a note.

    python3 test_cli_zones.py path/to/yearwise-cli
"""
import datetime as dt
import os
import subprocess
import sys
import unittest
from zoneinfo import ZoneInfo

CLI = None
NOW = ["--now", "2026-12-15 12:00:00"]
LOCAL_ZONES = ["UTC", "Asia/Tokyo", "America/New_York", "Europe/Berlin", "Australia/Lord_Howe"]
# (zone the birth is written in, wall time): DST edges, odd offsets, a
# skipped day, moments before the first transition and after the last one
# (the zone file's closing rule).
ZONED = [
    ("Europe/Berlin", "2021-03-28 01:59:59"), ("Europe/Berlin", "2021-03-28 02:00:00"),
    ("Europe/Berlin", "2021-03-28 02:59:59"), ("Europe/Berlin", "2021-03-28 03:00:00"),
    ("Europe/Berlin", "2021-10-31 01:59:59"), ("Europe/Berlin", "2021-10-31 02:00:00"),
    ("Europe/Berlin", "2021-10-31 02:59:59"), ("Europe/Berlin", "2021-10-31 03:00:00"),
    ("Europe/Berlin", "1980-07-18 13:05:00"), ("Europe/Berlin", "2300-07-01 12:00:00"),
    ("Europe/Berlin", "2300-03-26 02:30:00"), ("Europe/Berlin", "2300-10-29 02:30:00"),
    ("America/New_York", "2021-03-14 02:30:00"), ("America/New_York", "2021-11-07 01:30:00"),
    ("America/New_York", "1850-01-01 00:00:00"), ("America/New_York", "2099-11-01 01:30:00"),
    ("Australia/Lord_Howe", "2021-10-03 02:15:00"), ("Australia/Lord_Howe", "2021-04-04 01:45:00"),
    ("Australia/Sydney", "2040-04-01 02:30:00"), ("Australia/Sydney", "2040-10-07 02:30:00"),
    ("America/Sao_Paulo", "2018-11-04 00:30:00"), ("America/Sao_Paulo", "2019-02-16 23:30:00"),
    ("Asia/Kathmandu", "1986-01-01 00:10:00"), ("Pacific/Kiritimati", "1994-12-31 12:00:00"),
    ("Pacific/Apia", "2011-12-30 12:00:00"), ("Pacific/Apia", "2011-12-31 00:00:00"),
    ("Asia/Kolkata", "1942-09-01 00:00:00"), ("Europe/Dublin", "1990-10-28 01:30:00"),
    ("Africa/Casablanca", "2030-02-10 02:30:00"), ("America/Godthab", "2030-03-30 22:30:00"),
    ("Etc/GMT+5", "1980-07-18 13:05:00"), ("UTC", "2000-02-29 23:59:59"),
]
OFFSETS = ["Z", "+00:00", "+05:45", "-03:30", "+14:00", "-14:00", "+01:00"]
PATTERN = "%A, %B %d, %Y %H:%M:%S"


def run(args, tz):
    env = dict(os.environ, TZ=tz)
    return subprocess.run([CLI] + NOW + args, capture_output=True, stdin=subprocess.DEVNULL, timeout=10, env=env)


def expected_in(zone, wall, local):
    """(date line or None for a skipped moment, whether it happens twice)."""
    naive = dt.datetime.strptime(wall, "%Y-%m-%d %H:%M:%S")
    first, second = naive.replace(tzinfo=ZoneInfo(zone)), naive.replace(tzinfo=ZoneInfo(zone), fold=1)
    if first.astimezone(dt.timezone.utc).astimezone(ZoneInfo(zone)).replace(tzinfo=None) != naive:
        return None, False
    return first.astimezone(ZoneInfo(local)).strftime(PATTERN), first.utcoffset() != second.utcoffset()


class Zones(unittest.TestCase):
    def test_a_zoned_moment_is_the_local_moment_zoneinfo_gives(self):
        for local in LOCAL_ZONES:
            for zone, wall in ZONED:
                with self.subTest(local=local, zone=zone, wall=wall):
                    line, twice = expected_in(zone, wall, local)
                    r = run(["--zone", zone, wall], local)
                    if line is None:
                        self.assertEqual(r.returncode, 2, r.stdout)
                        self.assertIn(b"does not exist: the clocks skip it", r.stderr)
                        self.assertEqual(r.stdout, b"")
                        continue
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertEqual(r.stdout.decode().splitlines()[0], line)
                    self.assertEqual(b"happens twice" in r.stderr, twice, r.stderr)
                    self.assertEqual(r.stderr.count(b"\n"), 1 if twice else 0, r.stderr)

    def test_an_offset_is_the_local_moment_zoneinfo_gives(self):
        for local in LOCAL_ZONES:
            for offset in OFFSETS:
                for wall in ("1980-07-18T13:05:09", "2021-03-28T01:30:00", "2021-10-31T00:30:00"):
                    with self.subTest(local=local, moment=wall + offset):
                        naive = dt.datetime.strptime(wall, "%Y-%m-%dT%H:%M:%S")
                        sign = -1 if offset[0] == "-" else 1
                        delta = dt.timedelta() if offset == "Z" else sign * dt.timedelta(
                            hours=int(offset[1:3]), minutes=int(offset[4:6]))
                        line = naive.replace(tzinfo=dt.timezone(delta)).astimezone(ZoneInfo(local)).strftime(PATTERN)
                        r = run([wall + offset], local)
                        self.assertEqual((r.returncode, r.stderr), (0, b""))
                        self.assertEqual(r.stdout.decode().splitlines()[0], line)

    def test_the_age_is_counted_from_the_local_moment(self):
        # The same instant written three ways gives the same figures.
        outputs = {run(args, "Europe/Berlin").stdout for args in
                   (["1980-07-18T13:05:00+02:00"], ["--zone", "Asia/Tokyo", "1980-07-18", "20:05"],
                    ["7", "18", "1980", "1", "5", "0", "PM"])}
        self.assertEqual(len(outputs), 1, outputs)

    def test_faults_name_themselves(self):
        cases = [
            (["--zone", "Mars/Olympus", "1980-07-18"], b'unknown time zone "Mars/Olympus"'),
            (["--zone", "Europe", "1980-07-18"], b'unknown time zone "Europe"'),  # a folder
            (["--zone", "zone1970.tab", "1980-07-18"], b"may hold only letters"),
            (["--zone", "../../../etc/passwd", "1980-07-18"], b"not a path"),
            (["--zone", "/usr/share/zoneinfo/UTC", "1980-07-18"], b"not a path"),
            (["--zone", "Europe//Berlin", "1980-07-18"], b"not a path"),
            (["--zone", "", "1980-07-18"], b"the zone name is empty"),
            (["--zone", "right/UTC", "1980-07-18"], b'unknown time zone "right/UTC"'),  # counts leap seconds
            (["--zone", "UTC", "1980-07-18T00:00Z"], b"cannot be combined"),
            (["1980-07-18T00:00+14:01"], b"beyond the -14:00 to +14:00"),
            (["1980-07-18T00:00-15:00"], b"beyond the -14:00 to +14:00"),
            (["1980-07-18T00:00+05:60"], b"beyond the -14:00 to +14:00"),
            (["1980-07-18T00:00+0500"], b"an offset is written Z, +HH:MM or -HH:MM"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                r = run(args, "UTC")
                self.assertEqual((r.returncode, r.stdout), (2, b""))
                self.assertIn(message, r.stderr)
                self.assertTrue(r.stderr.endswith(b"Try 'yearwise-cli --help' for more information.\n"), r.stderr)
                self.assertEqual(r.stderr.count(b"\n"), 2, r.stderr)


if __name__ == "__main__":
    CLI = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
