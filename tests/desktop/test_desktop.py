"""Yearwise as installed: the desktop files, the manual pages, an install
into a temporary DESTDIR, and the Debian package.

Run by CTest with YW_SOURCE_DIR and YW_BUILD_DIR set; the build must be
complete (the `all` target), since installing builds nothing.
"""

import glob
import gzip
import os
import re
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE = os.environ.get("YW_SOURCE_DIR", "")
BUILD = os.environ.get("YW_BUILD_DIR", "")
CPACK = os.environ.get("YW_CPACK", "cpack")
DESKTOP = os.path.join(SOURCE, "res", "linux", "org.example.Yearwise.desktop")
METAINFO = os.path.join(BUILD, "res", "linux", "org.example.Yearwise.metainfo.xml")
MAN_PAGES = [os.path.join(BUILD, "res", "linux", name) for name in ("yearwise.1", "yearwise-cli.1")]

# Every file an install puts under its prefix, and nothing else.
INSTALLED = sorted([
    "bin/yearwise",
    "bin/yearwise-cli",
    "share/applications/org.example.Yearwise.desktop",
    "share/bash-completion/completions/yearwise-cli",
    "share/doc/yearwise/changelog.gz",
    "share/doc/yearwise/copyright",
    "share/fish/vendor_completions.d/yearwise-cli.fish",
    "share/icons/hicolor/128x128/apps/org.example.Yearwise.png",
    "share/icons/hicolor/16x16/apps/org.example.Yearwise.png",
    "share/icons/hicolor/24x24/apps/org.example.Yearwise.png",
    "share/icons/hicolor/256x256/apps/org.example.Yearwise.png",
    "share/icons/hicolor/32x32/apps/org.example.Yearwise.png",
    "share/icons/hicolor/48x48/apps/org.example.Yearwise.png",
    "share/icons/hicolor/64x64/apps/org.example.Yearwise.png",
    "share/icons/hicolor/scalable/apps/org.example.Yearwise.svg",
    "share/man/man1/yearwise-cli.1.gz",
    "share/man/man1/yearwise.1.gz",
    "share/metainfo/org.example.Yearwise.metainfo.xml",
    "share/yearwise/yearwise.html",
    "share/zsh/vendor-completions/_yearwise-cli",
])


def version_text():
    with open(os.path.join(SOURCE, "res", "ProgramInfo.h"), encoding="ascii") as f:
        return re.search(r'#define YW_VERSION_TEXT "([^"]+)"', f.read()).group(1)


def run(args, env=None, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=300, env=env, **kw)


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


def desktop_entry(path):
    with open(path, encoding="utf-8") as f:
        return dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)


def tool_or_fail(test, name):
    result = run(["sh", "-c", "command -v " + name])
    if result.returncode != 0:
        test.fail("%s is not installed (scripts/install-deps installs it)" % name)


class DesktopFiles(unittest.TestCase):
    def test_desktop_entry_validates(self):
        tool_or_fail(self, "desktop-file-validate")
        result = run(["desktop-file-validate", DESKTOP])
        # It prints nothing for a file without errors, warnings or hints.
        self.assertEqual((result.returncode, result.stdout + result.stderr), (0, ""))

    def test_metainfo_validates(self):
        tool_or_fail(self, "appstreamcli")
        result = run(["appstreamcli", "validate", "--no-net", "--no-color", METAINFO])
        print(result.stdout, end="")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertNotRegex(result.stdout, r"(?m)^E:")
        with open(METAINFO, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('<release version="%s" date="' % version_text(), text)
        # What software centres show and filter by: the licence and the
        # age rating (no content of any OARS kind).
        self.assertRegex(text, r"<project_license>[^<]+</project_license>")
        self.assertIn('<content_rating type="oars-1.1"/>', text)
        # Each screenshot is one of the pictures kept in docs/screenshots.
        shots = re.findall(r"<image[^>]*>https://www\.example\.org/yearwise/screenshots/([^<]+)</image>", text)
        self.assertTrue(shots)
        for name in shots:
            self.assertTrue(os.path.exists(os.path.join(SOURCE, "docs", "screenshots", name)), name)


class ManPages(unittest.TestCase):
    def test_pages_render_without_warnings(self):
        tool_or_fail(self, "man")
        tool_or_fail(self, "groff")
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANROFFSEQ="")
        for page in MAN_PAGES:
            name = os.path.basename(page)[:-2]
            with self.subTest(name):
                shown = run(["man", "-l", page], env=env)
                self.assertEqual(shown.returncode, 0, shown.stderr)
                self.assertRegex(shown.stdout, r"(?m)^NAME\n\s+%s - " % re.escape(name))
                self.assertIn("--version", shown.stdout)
                warned = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page], env=env)
                self.assertEqual(warned.stderr, "")
                checked = run(["groff", "-ww", "-z", "-t", "-man", page], env=env)
                self.assertEqual((checked.returncode, checked.stderr), (0, ""))


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.root = os.path.join(cls.tmp.name, "usr")
        result = run(["cmake", "--install", BUILD, "--prefix", "/usr"],
                     env=dict(os.environ, DESTDIR=cls.tmp.name))
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stdout + result.stderr)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_installs_exactly_the_expected_files(self):
        found = sorted(os.path.relpath(os.path.join(d, f), self.root)
                       for d, _, files in os.walk(self.tmp.name) for f in files)
        self.assertEqual(found, INSTALLED)
        for program in ("bin/yearwise", "bin/yearwise-cli"):
            self.assertTrue(os.access(os.path.join(self.root, program), os.X_OK), program)
        with gzip.open(os.path.join(self.root, "share/doc/yearwise/changelog.gz"), "rt") as f:
            self.assertTrue(f.readline().startswith("yearwise (%s) " % version_text()))

    def test_the_entry_names_what_is_installed(self):
        entry = desktop_entry(os.path.join(self.root, "share/applications/org.example.Yearwise.desktop"))
        self.assertTrue(os.path.exists(os.path.join(self.root, "bin", entry["Exec"])))
        icons = glob.glob(os.path.join(self.root, "share/icons/hicolor/*/apps", entry["Icon"] + ".png"))
        self.assertEqual(len(icons), 7)
        self.assertTrue(os.path.exists(
            os.path.join(self.root, "share/icons/hicolor/scalable/apps", entry["Icon"] + ".svg")))
        with open(os.path.join(self.root, "share/metainfo/org.example.Yearwise.metainfo.xml")) as f:
            self.assertIn('<launchable type="desktop-id">org.example.Yearwise.desktop</launchable>', f.read())

    def test_scalable_icon_is_well_formed_and_pixel_sharp(self):
        svg = ET.parse(os.path.join(self.root, "share/icons/hicolor/scalable/apps/org.example.Yearwise.svg"))
        root = svg.getroot()
        self.assertEqual(root.tag, "{http://www.w3.org/2000/svg}svg")
        self.assertEqual(root.get("viewBox"), "0 0 32 32")
        self.assertEqual(root.get("shape-rendering"), "crispEdges")
        rects = root.findall("{http://www.w3.org/2000/svg}rect")
        self.assertTrue(rects)
        for rect in rects:
            # Whole units on the pixel grid, inside the picture.
            x, y, w, h = (int(rect.get(k)) for k in ("x", "y", "width", "height"))
            self.assertTrue(0 <= x < x + w <= 32 and 0 <= y < y + h <= 32, rect.attrib)
            self.assertRegex(rect.get("fill"), r"^#[0-9a-f]{6}$")

    def test_programs_are_hardened(self):
        # What Debian's hardening flags leave in an ELF file: a position-
        # independent executable, full RELRO (read-only relocations, bound at
        # start), a stack protector and fortified C library calls.
        for program in ("yearwise", "yearwise-cli"):
            with self.subTest(program):
                path = os.path.join(self.root, "bin", program)
                elf = run(["readelf", "-h", "-l", "-d", "--dyn-syms", "-W", path]).stdout
                found = {
                    "position-independent": bool(re.search(r"Type:\s+DYN", elf)),
                    "RELRO": "GNU_RELRO" in elf,
                    "bound at start": bool(re.search(r"\(FLAGS\)\s+BIND_NOW|\(FLAGS_1\).*\bNOW\b", elf)),
                    "stack protector": "__stack_chk_fail" in elf,
                    "fortified calls": bool(re.search(r"\b__\w+_chk@", elf)),
                }
                self.assertEqual([what for what, there in found.items() if not there], [])

    def test_version_and_help_need_no_display(self):
        env = without_display()
        line = "Yearwise %s\n" % version_text()
        for program in ("yearwise", "yearwise-cli"):
            with self.subTest(program):
                result = run([os.path.join(self.root, "bin", program), "--version"], env=env)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, line, ""))
        result = run([os.path.join(self.root, "bin", "yearwise"), "--help"], env=env)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn("yearwise-cli", result.stdout)
        for option in ("--version", "-platform", "-platformtheme", "-style", "-display"):
            self.assertRegex(result.stdout, r"(?m)^  %s\b" % re.escape(option))


class Package(unittest.TestCase):
    def test_debian_package(self):
        tool_or_fail(self, "dpkg-shlibdeps")
        tool_or_fail(self, "lintian")
        with tempfile.TemporaryDirectory() as tmp:
            made = run([CPACK, "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", tmp])
            self.assertEqual(made.returncode, 0, made.stdout + made.stderr)
            debs = glob.glob(os.path.join(tmp, "*.deb"))
            self.assertEqual(len(debs), 1, debs)
            deb = debs[0]
            arch = run(["dpkg", "--print-architecture"]).stdout.strip()
            self.assertEqual(os.path.basename(deb), "yearwise_%s_%s.deb" % (version_text(), arch))

            fields = dict(re.findall(r"(?m)^(\S+): (.*)$", run(["dpkg-deb", "-f", deb]).stdout))
            for key, value in {"Package": "yearwise", "Version": version_text(), "Section": "utils",
                               "Priority": "optional", "Architecture": arch,
                               "Maintainer": "Brenmor <yw@example.org>"}.items():
                self.assertEqual(fields.get(key), value, key)
            depends = [d.split()[0] for d in fields["Depends"].split(", ")]
            for needed in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins"):
                self.assertIn(needed, depends)
            self.assertEqual(fields.get("Recommends"), "qt6-wayland")

            listing = run(["dpkg-deb", "-c", deb]).stdout.splitlines()
            files = sorted(line.split()[-1][len("./usr/"):] for line in listing if not line.startswith("d"))
            self.assertEqual(files, INSTALLED)

            # Every tag down to the pedantic and informational ones: lintian
            # tells a missing immediate binding or unfortified calls only
            # as information.
            checked = run(["lintian", "--pedantic", "--display-info", "--no-tag-display-limit", deb])
            print(checked.stdout, end="")
            self.assertEqual(re.findall(r"(?m)^E: .*$", checked.stdout), [])
            self.assertEqual(re.findall(r"(?m)^\w: \S+: (hardening-\S+.*)$", checked.stdout), [])
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)


if __name__ == "__main__":
    unittest.main()
