"""scripts/install-deps installs per command only what that command needs.

    test_install_deps.py SOURCE_DIR

Read through its dry run (YW_DEPS_DRY_RUN=1), which prints what it would
install and changes nothing, and through `make -n`, which shows which list
each make command asks for.
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")

# What only the Windows programs need: the cross compilers, Wine, the
# installer builder, the i386 architecture and the emulator for it.
WINDOWS_ONLY = re.compile(r"mingw|wine|nsis|googletest|:i386|i386 architecture|qemu")


def dry_run(command):
    result = subprocess.run([os.path.join(SOURCE, "scripts", "install-deps"), command],
                            env=dict(os.environ, YW_DEPS_DRY_RUN="1"),
                            capture_output=True, text=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError("install-deps %s: status %d: %s" % (command, result.returncode, result.stderr))
    return result.stdout.splitlines()


def packages(lines):
    return {line.split()[1] for line in lines if line.startswith("package ")}


class Lists(unittest.TestCase):
    def test_linux_names_no_windows_tool(self):
        lines = dry_run("linux")
        self.assertEqual([line for line in lines if WINDOWS_ONLY.search(line)], [])
        self.assertLessEqual({"cmake", "g++", "qt6-base-dev", "qt6-wayland", "dpkg-dev"}, packages(lines))
        # Nor the test tools.
        self.assertEqual(packages(lines) & {"xvfb", "weston", "lintian", "faketime"}, set())

    def test_windows_brings_the_cross_build_wine_and_the_emulator(self):
        lines = dry_run("windows")
        self.assertLessEqual({"g++-mingw-w64-i686-posix", "wine32:i386", "nsis", "wine64"}, packages(lines))
        self.assertIn("i386 architecture", lines)
        self.assertTrue(any(line.startswith("qemu-i386 ") for line in lines), lines)
        # The Windows programs' resources come from the Linux build.
        self.assertLessEqual(packages(dry_run("linux")), packages(lines))

    def test_test_is_everything(self):
        lines = dry_run("test")
        self.assertLessEqual(packages(dry_run("windows")), packages(lines))
        self.assertLessEqual({"xvfb", "weston", "lintian", "appstream"}, packages(lines))
        self.assertEqual(dry_run(""), lines)

    def test_unknown_command_is_refused(self):
        result = subprocess.run([os.path.join(SOURCE, "scripts", "install-deps"), "linx"],
                                env=dict(os.environ, YW_DEPS_DRY_RUN="1"),
                                capture_output=True, text=True, timeout=60)
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertIn("usage:", result.stderr)


class MakeCommands(unittest.TestCase):
    def test_each_command_asks_for_its_list(self):
        # Goals whose recipes run nothing under -n (no recursive make).
        expected = {"run": "linux", "install": "linux", "package": "linux", "all": "linux",
                    "windows": "windows", "windows-build": "windows", "test-linux": "test"}
        with tempfile.TemporaryDirectory() as tmp:
            for goal, command in expected.items():
                with self.subTest(goal):
                    result = subprocess.run(
                        ["make", "-n", "-C", SOURCE, goal, "BUILD=" + os.path.join(tmp, "build"),
                         "WIN_BUILD=" + os.path.join(tmp, "build-win32")],
                        capture_output=True, text=True, timeout=60)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    asked = re.findall(r"scripts/install-deps\s*(\S*)", result.stdout)
                    self.assertEqual(asked, [command], result.stdout)


if __name__ == "__main__":
    unittest.main()
