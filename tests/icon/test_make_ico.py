"""Checks scripts/make-ico against the real icon sources.

The .ico is re-read here with a parser of its own, and every pixel of every
image is compared with the XPM it came from, so a wrong palette, row order,
padding or mask shows up as a pixel mismatch.
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "scripts", "make-ico")
ICON = os.path.join(ROOT, "res", "icon")
SOURCES = [os.path.join(ICON, n) for n in
           ("yearwise-32.xpm", "yearwise-16.xpm", "yearwise-32-256.xpm")]

# (size, bits per pixel, ICONDIRENTRY colour count) in output order.
EXPECTED = [(32, 4, 16), (16, 4, 16), (32, 8, 0)]

VGA = {
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
}


def read_xpm(path):
    """Just enough XPM for the project's own files: '#rrggbb' or None."""
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"([^"]*)"', re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S))
    w, h, n, cpp = map(int, strings[0].split()[:4])
    colours = {}
    for line in strings[1:1 + n]:
        value = line[cpp:].split()[-1]
        colours[line[:cpp]] = None if value == "None" else \
            tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    rows = [[colours[r[i:i + cpp]] for i in range(0, w * cpp, cpp)]
            for r in strings[1 + n:1 + n + h]]
    return w, h, rows


def run_tool(*args):
    return subprocess.run([sys.executable, TOOL, *args],
                          capture_output=True, text=True, timeout=60)


def bits_at(data, row_start, x, bits):
    """The x-th `bits`-wide value of a packed row, MSB first."""
    bit = x * bits
    byte = data[row_start + bit // 8]
    return (byte >> (8 - bits - bit % 8)) & ((1 << bits) - 1)


class MakeIcoTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.out = os.path.join(cls.tmp.name, "yearwise.ico")
        result = run_tool(cls.out, *SOURCES)
        if result.returncode != 0:
            raise AssertionError("make-ico failed: " + result.stderr)
        with open(cls.out, "rb") as f:
            cls.ico = f.read()
        cls.xpms = [read_xpm(p) for p in SOURCES]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def entries(self):
        reserved, kind, count = struct.unpack_from("<HHH", self.ico, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 3))
        return [struct.unpack_from("<BBBBHHII", self.ico, 6 + 16 * i) for i in range(count)]

    def test_sources(self):
        for path, (w, h, rows), (size, bits, _) in zip(SOURCES, self.xpms, EXPECTED):
            with self.subTest(source=os.path.basename(path)):
                pixels = [p for row in rows for p in row]
                self.assertEqual((w, h, len(rows)), (size, size, size))
                self.assertIn(None, pixels)  # the background is transparent
                opaque = set(pixels) - {None}
                if bits == 4:
                    self.assertLessEqual(opaque, VGA)
                self.assertLessEqual(len(opaque), 1 << bits)

    def test_directory_and_headers(self):
        entries = self.entries()
        end = 6 + 16 * len(entries)
        for i, (entry, (size, bits, count)) in enumerate(zip(entries, EXPECTED)):
            with self.subTest(image=i):
                w, h, colours, reserved, planes, bitcount, length, offset = entry
                self.assertEqual((w, h, colours, reserved, planes, bitcount),
                                 (size, size, count, 0, 1, bits))
                self.assertEqual(offset, end)  # images follow one another
                end = offset + length
                (hsize, hw, hh, hplanes, hbits, compression, image_size,
                 _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", self.ico, offset)
                self.assertEqual((hsize, hw, hh, hplanes, hbits, compression, used),
                                 (40, size, 2 * size, 1, bits, 0, 0))
                xor_row = (size * bits + 31) // 32 * 4
                and_row = (size + 31) // 32 * 4
                self.assertEqual(image_size, size * (xor_row + and_row))
                self.assertEqual(length, 40 + 4 * (1 << bits) + image_size)
        self.assertEqual(end, len(self.ico))

    def test_pixels_round_trip(self):
        for i, (entry, (size, bits, _), (_, _, rows)) in enumerate(
                zip(self.entries(), EXPECTED, self.xpms)):
            offset = entry[7]
            palette_at = offset + 40
            palette = [struct.unpack_from("<BBBB", self.ico, palette_at + 4 * k)
                       for k in range(1 << bits)]
            xor_at = palette_at + 4 * len(palette)
            xor_row = (size * bits + 31) // 32 * 4
            and_at = xor_at + size * xor_row
            and_row = (size + 31) // 32 * 4
            with self.subTest(image=i):
                for y in range(size):
                    stored = size - 1 - y  # bottom-up
                    for x in range(size):
                        index = bits_at(self.ico, xor_at + stored * xor_row, x, bits)
                        masked = bits_at(self.ico, and_at + stored * and_row, x, 1)
                        b, g, r, zero = palette[index]
                        want = rows[y][x]
                        if want is None:
                            # AND 1 with XOR black leaves the screen as it is.
                            self.assertEqual((masked, (r, g, b)), (1, (0, 0, 0)), (x, y))
                        else:
                            self.assertEqual((masked, (r, g, b)), (0, want), (x, y))
                        self.assertEqual(zero, 0)

    def test_bad_input(self):
        cases = [
            ("missing file", [os.path.join(ICON, "no-such.xpm"), SOURCES[1], SOURCES[2]],
             "no such file"),
            ("wrong size", [SOURCES[1], SOURCES[1], SOURCES[2]], "expected 32x32"),
            ("too many colours for 4 bits", [SOURCES[2], SOURCES[1], SOURCES[2]],
             "4-bit image holds at most 16"),
        ]
        for name, sources, message in cases:
            with self.subTest(name):
                out = os.path.join(self.tmp.name, "bad.ico")
                result = run_tool(out, *sources)
                self.assertEqual(result.returncode, 2)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
