"""Checks scripts/make-hicolor and the XPM sources it reads.

The PNGs are decoded here with a reader of their own (chunks, CRCs, zlib)
and compared pixel by pixel with the XPM each size comes from,
scaled by whole pixels: a blurred or shifted image, a lost transparency or
a missing size shows up as a mismatch.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zlib

from test_make_ico import ICON, ROOT, read_xpm

TOOL = os.path.join(ROOT, "scripts", "make-hicolor")
DRAW = os.path.join(ROOT, "scripts", "draw-icon")

# The hicolor theme's sizes and the picture each is drawn from.
EXPECTED = {
    16: ("yearwise-16.xpm", 1),
    24: ("yearwise-24-256.xpm", 1),
    32: ("yearwise-32-256.xpm", 1),
    48: ("yearwise-48-256.xpm", 1),
    64: ("yearwise-32-256.xpm", 2),
    128: ("yearwise-32-256.xpm", 4),
    256: ("yearwise-32-256.xpm", 8),
}


def run(tool, *args):
    return subprocess.run([sys.executable, tool, *args],
                          capture_output=True, text=True, timeout=120)


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG signature"
    at, chunks = 8, []
    while at < len(data):
        length, = struct.unpack_from(">I", data, at)
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        crc, = struct.unpack_from(">I", data, at + 8 + length)
        assert crc == zlib.crc32(kind + body) & 0xFFFFFFFF, "bad CRC in %r" % kind
        chunks.append((kind, body))
        at += 12 + length
    assert [k for k, _ in chunks][0] == b"IHDR" and chunks[-1][0] == b"IEND"
    width, height, depth, colour, method, filtering, interlace = \
        struct.unpack(">IIBBBBB", chunks[0][1])
    assert (depth, colour, method, filtering, interlace) == (8, 6, 0, 0, 0)
    raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))
    stride = 4 * width
    assert len(raw) == height * (1 + stride)
    rows = []
    for y in range(height):
        line = raw[y * (1 + stride):(y + 1) * (1 + stride)]
        assert line[0] == 0, "row %d: filter %d; the writer uses none" % (y, line[0])
        rows.append([tuple(line[1 + x:5 + x]) for x in range(0, stride, 4)])
    return width, height, rows


class MakeHicolorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        result = run(TOOL, cls.tmp.name)
        if result.returncode != 0:
            raise AssertionError("make-hicolor failed: " + result.stderr)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_writes_exactly_the_theme_sizes(self):
        written = sorted(os.path.relpath(os.path.join(d, f), self.tmp.name)
                         for d, _, files in os.walk(self.tmp.name) for f in files)
        self.assertEqual(written, sorted(["%dx%d/apps/org.example.Yearwise.png" % (s, s)
                                          for s in EXPECTED] + ["scalable/apps/org.example.Yearwise.svg"]))

    def test_every_size_is_its_source_scaled_by_whole_pixels(self):
        for size, (source, factor) in EXPECTED.items():
            with self.subTest(size=size):
                w, h, png_rows = read_png(os.path.join(
                    self.tmp.name, "%dx%d" % (size, size), "apps", "org.example.Yearwise.png"))
                self.assertEqual((w, h), (size, size))
                _, _, xpm_rows = read_xpm(os.path.join(ICON, source))
                for y in range(size):
                    for x in range(size):
                        want = xpm_rows[y // factor][x // factor]
                        got = png_rows[y][x]
                        if want is None:
                            self.assertEqual(got[3], 0, (x, y))
                        else:
                            self.assertEqual(got, (*want, 255), (x, y))

    def test_scalable_icon_is_the_32_pixel_picture_square_by_square(self):
        root = ET.parse(os.path.join(self.tmp.name, "scalable", "apps", "org.example.Yearwise.svg")).getroot()
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual((root.tag, root.get("viewBox"), root.get("shape-rendering")),
                         (ns + "svg", "0 0 32 32", "crispEdges"))
        # Every pixel painted by exactly one whole-unit rectangle of its
        # colour; transparent ones by none.
        painted = [[[] for _ in range(32)] for _ in range(32)]
        for rect in root.iter(ns + "rect"):
            x, y, w, h = (int(rect.get(k)) for k in ("x", "y", "width", "height"))
            fill = rect.get("fill")
            colour = tuple(int(fill[i:i + 2], 16) for i in (1, 3, 5))
            for py in range(y, y + h):
                for px in range(x, x + w):
                    painted[py][px].append(colour)
        _, _, xpm_rows = read_xpm(os.path.join(ICON, "yearwise-32-256.xpm"))
        for y in range(32):
            for x in range(32):
                want = xpm_rows[y][x]
                self.assertEqual(painted[y][x], [] if want is None else [want], (x, y))

    def test_bad_input(self):
        with tempfile.TemporaryDirectory() as tmp:
            sources = os.path.join(tmp, "sources")
            shutil.copytree(ICON, sources)
            # A 16 x 16 picture where the 48 x 48 one belongs.
            shutil.copy(os.path.join(ICON, "yearwise-16.xpm"), os.path.join(sources, "yearwise-48-256.xpm"))
            blocked = os.path.join(tmp, "a-file")
            open(blocked, "w").close()
            out = os.path.join(tmp, "out")
            cases = [
                ("wrong size", [out, sources], "expected 48x48"),
                ("missing source", [out, os.path.join(tmp, "none")], "no such file"),
                ("output is a file", [blocked], "cannot write"),
                ("no arguments", [], "usage: make-hicolor"),
            ]
            for name, args, message in cases:
                with self.subTest(name):
                    result = run(TOOL, *args)
                    self.assertEqual(result.returncode, 2)
                    self.assertIn(message, result.stderr)
                    self.assertNotIn("Traceback", result.stderr)
            self.assertFalse(os.path.exists(out))  # nothing written from bad sources


class DrawIconTest(unittest.TestCase):
    def test_sources_are_what_draw_icon_draws(self):
        # The XPMs are committed beside the script that lays them out; an
        # edit to one without rerunning the other shows up here.
        with tempfile.TemporaryDirectory() as out:
            result = run(DRAW, out)
            self.assertEqual(result.returncode, 0, result.stderr)
            drawn = sorted(os.listdir(out))
            self.assertEqual(drawn, sorted(f for f in os.listdir(ICON) if f.endswith(".xpm")))
            for name in drawn:
                with self.subTest(name), open(os.path.join(out, name)) as a, \
                        open(os.path.join(ICON, name)) as b:
                    self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    unittest.main()
