#!/usr/bin/env python3
"""The tools behind `make reproducible`: the sources' time
(scripts/source-date-epoch), the zip that depends on nothing but names and
bytes (scripts/make-zip), and the comparison that names where two builds
first differ (scripts/reproducible compare).

    test_reproducible.py SOURCE_DIR
"""
import email.utils
import gzip
import importlib.machinery
import importlib.util
import io
import os
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest
import zipfile

SOURCE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()
SCRIPTS = os.path.join(SOURCE, "scripts")
_loader = importlib.machinery.SourceFileLoader("reproducible", os.path.join(SCRIPTS, "reproducible"))
reproducible = importlib.util.module_from_spec(importlib.util.spec_from_loader("reproducible", _loader))
_loader.exec_module(reproducible)


def run(args, env=None, cwd=None):
    full = dict(os.environ)
    full.pop("SOURCE_DATE_EPOCH", None)
    full.update(env or {})
    return subprocess.run(args, env=full, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


class SourceDateEpoch(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.tmp)
        # A tree without its git history, as from a tarball.
        os.makedirs(os.path.join(self.tmp, "scripts"))
        os.makedirs(os.path.join(self.tmp, "res", "linux"))
        shutil.copy(os.path.join(SCRIPTS, "source-date-epoch"), os.path.join(self.tmp, "scripts"))
        shutil.copy(os.path.join(SOURCE, "res", "linux", "changelog"), os.path.join(self.tmp, "res", "linux"))
        self.script = os.path.join(self.tmp, "scripts", "source-date-epoch")

    def test_where_the_time_comes_from(self):
        with open(os.path.join(SOURCE, "res", "linux", "changelog")) as f:
            trailer = next(line for line in f if line.startswith(" -- "))
        changelog_time = int(email.utils.parsedate_to_datetime(trailer.split(">  ", 1)[1]).timestamp())
        cases = [
            ("the user's", self.script, {"SOURCE_DATE_EPOCH": "1234567890"}, "1234567890"),
            ("the newest changelog entry's, without git history", self.script, {}, str(changelog_time)),
        ]
        git = run(["git", "-C", SOURCE, "log", "-1", "--format=%ct"]) if shutil.which("git") else None
        if git and git.returncode == 0:
            cases.append(("the last commit's, in a checkout", os.path.join(SCRIPTS, "source-date-epoch"), {},
                          git.stdout.strip()))
        for what, script, env, expected in cases:
            with self.subTest(what):
                p = run([script], env)
                self.assertEqual((p.returncode, p.stdout.strip()), (0, expected), p.stderr)

    def test_run_gives_the_command_the_time(self):
        for env, expected in (({"SOURCE_DATE_EPOCH": "77"}, "77"), ({}, run([self.script]).stdout.strip())):
            with self.subTest(env=env):
                p = run([self.script, "--run", "sh", "-c", 'echo "$SOURCE_DATE_EPOCH" "$1"', "sh", "arg"], env)
                self.assertEqual((p.returncode, p.stdout), (0, f"{expected} arg\n"), p.stderr)

    def test_a_bad_time_is_refused(self):
        for value in ("12x", "-5", "1.5"):
            with self.subTest(value):
                p = run([self.script], {"SOURCE_DATE_EPOCH": value})
                self.assertEqual(p.returncode, 2)
                self.assertIn("SOURCE_DATE_EPOCH must be a whole number", p.stderr)

    def test_no_time_at_all_is_said(self):
        open(os.path.join(self.tmp, "res", "linux", "changelog"), "w").close()
        p = run([self.script])
        self.assertEqual(p.returncode, 2)
        self.assertIn("set SOURCE_DATE_EPOCH", p.stderr)

    def test_write_touches_the_file_only_when_the_time_changes(self):
        out = os.path.join(self.tmp, "source-date-epoch")
        self.assertEqual(run([self.script, "--write", out], {"SOURCE_DATE_EPOCH": "100"}).returncode, 0)
        os.utime(out, (1000, 1000))
        run([self.script, "--write", out], {"SOURCE_DATE_EPOCH": "100"})
        self.assertEqual(os.stat(out).st_mtime, 1000, "rewritten with the same time")
        run([self.script, "--write", out], {"SOURCE_DATE_EPOCH": "200"})
        with open(out) as f:
            self.assertEqual(f.read(), "200\n")


class MakeZip(unittest.TestCase):
    def pack(self, folder, umask, tz):
        """Writes two files under umask, zips them under TZ tz; the zip's bytes."""
        os.makedirs(folder)
        old = os.umask(umask)
        try:
            for name, data in (("Yearwise.exe", b"MZ program"), ("README.txt", b"text\r\n")):
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(data)
            os.chmod(os.path.join(folder, "Yearwise.exe"), 0o777 & ~umask)
        finally:
            os.umask(old)
        with open(os.path.join(folder, "date"), "w") as f:
            f.write("1700000000\n")
        zip_path = os.path.join(folder, "out.zip")
        p = run([os.path.join(SCRIPTS, "make-zip"), "--date-file", "date", zip_path, "Yearwise.exe", "README.txt"],
                {"TZ": tz}, cwd=folder)
        self.assertEqual(p.returncode, 0, p.stderr)
        with open(zip_path, "rb") as f:
            return f.read()

    def test_the_same_bytes_whenever_and_under_any_umask_and_zone(self):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        first = self.pack(os.path.join(tmp, "a"), 0o022, "UTC")
        time.sleep(2.1)  # a zip's times have two-second steps
        second = self.pack(os.path.join(tmp, "other"), 0o002, "Pacific/Kiritimati")
        self.assertEqual(first, second, reproducible.explain(first, second))
        with zipfile.ZipFile(io.BytesIO(first)) as z:
            infos = {i.filename: i for i in z.infolist()}
        self.assertEqual(list(infos), ["Yearwise.exe", "README.txt"])
        self.assertEqual(infos["Yearwise.exe"].date_time, time.gmtime(1700000000)[:6])
        self.assertEqual(infos["Yearwise.exe"].external_attr >> 16, 0o100755)
        self.assertEqual(infos["README.txt"].external_attr >> 16, 0o100644)

    def test_a_missing_date_file_is_said(self):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        p = run([os.path.join(SCRIPTS, "make-zip"), "--date-file", "none", "out.zip", "x"], cwd=tmp)
        self.assertEqual(p.returncode, 2)
        self.assertIn("no time to date the entries with", p.stderr)
        self.assertFalse(os.path.exists(os.path.join(tmp, "out.zip")))


def pe_image(timestamp=0, checksum=0, text=b"\x90" * 16):
    """A small PE image with one section, .text."""
    e_lfanew = 0x40
    opt_size = 224
    table = e_lfanew + 24 + opt_size
    text_at = 0x200
    data = bytearray(text_at + len(text))
    data[0:2] = b"MZ"
    struct.pack_into("<I", data, 0x3C, e_lfanew)
    data[e_lfanew:e_lfanew + 4] = b"PE\0\0"
    struct.pack_into("<HHIIIHH", data, e_lfanew + 4, 0x14C, 1, timestamp, 0, 0, opt_size, 0x102)
    struct.pack_into("<H", data, e_lfanew + 24, 0x10B)
    struct.pack_into("<I", data, e_lfanew + 24 + 64, checksum)
    data[table:table + 8] = b".text\0\0\0"
    struct.pack_into("<IIII", data, table + 8, len(text), 0x1000, len(text), text_at)
    data[text_at:] = text
    return bytes(data)


def zip_bytes(date_time):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        z.writestr(zipfile.ZipInfo("Yearwise.exe", date_time=date_time), pe_image())
    return out.getvalue()


def deb_bytes(dir_mode, program=b"\x7fELF program"):
    """A .deb (an ar archive of three members) with ./usr/ and one program."""
    def tar_gz(entries):
        raw = io.BytesIO()
        with tarfile.open(fileobj=raw, mode="w", format=tarfile.GNU_FORMAT) as t:
            for name, mode, data in entries:
                info = tarfile.TarInfo(name)
                info.mode, info.mtime = mode, 1700000000
                if data is None:
                    info.type = tarfile.DIRTYPE
                    t.addfile(info)
                else:
                    info.size = len(data)
                    t.addfile(info, io.BytesIO(data))
        return gzip.compress(raw.getvalue(), mtime=0)

    members = [("debian-binary", b"2.0\n"),
               ("control.tar.gz", tar_gz([("./control", 0o644, b"Package: yearwise\n")])),
               ("data.tar.gz", tar_gz([("./usr/", dir_mode, None), ("./usr/bin/yearwise", 0o755, program)]))]
    out = bytearray(b"!<arch>\n")
    for name, data in members:
        out += f"{name:<16}{1700000000:<12}{0:<6}{0:<6}{0o100644:<8o}{len(data):<10}`\n".encode()
        out += data + (b"\n" if len(data) % 2 else b"")
    return bytes(out)


class NamesTheFirstDifference(unittest.TestCase):
    def test_each_format(self):
        cases = [
            ("PE time stamp", pe_image(timestamp=1), pe_image(timestamp=2), "the PE header's TimeDateStamp"),
            ("PE code, and with it the checksum", pe_image(checksum=1), pe_image(checksum=2, text=b"\xcc" * 16),
             "PE section .text (byte 0 of it), and with it the PE optional header's CheckSum"),
            ("PE checksum alone", pe_image(checksum=1), pe_image(checksum=2), "CheckSum (byte 152) only"),
            ("zip entry time", zip_bytes((2020, 1, 1, 0, 0, 0)), zip_bytes((2020, 1, 1, 0, 0, 2)),
             "zip entry Yearwise.exe: its date_time"),
            ("folder mode in a .deb", deb_bytes(0o755), deb_bytes(0o775),
             "member data.tar.gz: ./usr: its mode (0o755 against 0o775)"),
            ("program in a .deb", deb_bytes(0o755), deb_bytes(0o755, b"\x7fELF other"),
             "member data.tar.gz: ./usr/bin/yearwise: "),
            ("other bytes", b"abc", b"abd", "byte 2"),
            ("a longer file", b"abc", b"abcd", "the length (3 bytes against 4)"),
        ]
        for what, a, b, expected in cases:
            with self.subTest(what):
                self.assertIn(expected, reproducible.explain(a, b))

    def test_the_command(self):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        paths = {}
        for name, data in (("a.exe", pe_image(timestamp=1)), ("b.exe", pe_image(timestamp=1)),
                           ("c.exe", pe_image(timestamp=2))):
            paths[name] = os.path.join(tmp, name)
            with open(paths[name], "wb") as f:
                f.write(data)
        command = [sys.executable, os.path.join(SCRIPTS, "reproducible"), "compare"]
        same = run(command + [paths["a.exe"], paths["b.exe"]])
        self.assertEqual((same.returncode, same.stdout), (0, ""))
        differ = run(command + [paths["a.exe"], paths["c.exe"]])
        self.assertEqual(differ.returncode, 1)
        self.assertIn(f"{paths['a.exe']} DIFFERS", differ.stdout)
        self.assertIn("first difference: the PE header's TimeDateStamp", differ.stdout)
        missing = run(command + [paths["a.exe"], os.path.join(tmp, "none")])
        self.assertEqual(missing.returncode, 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
