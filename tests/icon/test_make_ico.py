"""Checks scripts/make-ico against the real icon sources.

The .ico is re-read here with a parser of its own (DIBs and PNGs), and every
pixel of every image is compared with the XPM it came from, so a wrong
palette, row order, padding, mask, filter or scale shows up as a pixel
mismatch.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "scripts", "make-ico")
ICON = os.path.join(ROOT, "res", "icon")
# The classic images: (source, size, bits per pixel, ICONDIRENTRY colour
# count), in output order.
CLASSIC = [("yearwise-32.xpm", 32, 4, 16), ("yearwise-16.xpm", 16, 4, 16),
           ("yearwise-32-256.xpm", 32, 8, 0)]
# Then the true-colour PNGs: (size, source, whole-pixel factor).
TRUE_COLOUR = [(16, "yearwise-16.xpm", 1), (20, "yearwise-20-256.xpm", 1),
               (24, "yearwise-24-256.xpm", 1), (32, "yearwise-32-256.xpm", 1),
               (40, "yearwise-40-256.xpm", 1), (48, "yearwise-48-256.xpm", 1),
               (64, "yearwise-32-256.xpm", 2), (256, "yearwise-32-256.xpm", 8)]
SOURCES = sorted({os.path.join(ICON, c[0]) for c in CLASSIC} | {os.path.join(ICON, t[1]) for t in TRUE_COLOUR})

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


def read_png(data):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        assert zlib.crc32(kind + body) & 0xFFFFFFFF == struct.unpack_from(">I", data, at + 8 + length)[0], kind
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    assert (depth, colour_type, interlace) == (8, 6, 0), header
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytes(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            else:
                assert kind == 0, kind
        previous = bytes(line)
        rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
    return width, height, rows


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
        result = run_tool(cls.out, ICON)
        if result.returncode != 0:
            raise AssertionError("make-ico failed: " + result.stderr)
        with open(cls.out, "rb") as f:
            cls.ico = f.read()
        cls.xpms = {os.path.basename(p): read_xpm(p) for p in SOURCES}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def entries(self):
        reserved, kind, count = struct.unpack_from("<HHH", self.ico, 0)
        self.assertEqual((reserved, kind, count), (0, 1, len(CLASSIC) + len(TRUE_COLOUR)))
        return [struct.unpack_from("<BBBBHHII", self.ico, 6 + 16 * i) for i in range(count)]

    def test_sources(self):
        for name, size, bits, _ in CLASSIC:
            w, h, rows = self.xpms[name]
            with self.subTest(source=name):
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
        for i, (entry, (_, size, bits, count)) in enumerate(zip(entries, CLASSIC)):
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
        for i, (size, _, _) in enumerate(TRUE_COLOUR, start=len(CLASSIC)):
            with self.subTest(image=i, size=size):
                w, h, colours, reserved, planes, bitcount, length, offset = entries[i]
                # A side of 256 is written as 0.
                self.assertEqual((w or 256, h or 256, colours, reserved, planes, bitcount),
                                 (size, size, 0, 0, 1, 32))
                self.assertEqual(offset, end)
                end = offset + length
                self.assertEqual(self.ico[offset:offset + 8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(end, len(self.ico))

    def test_pixels_round_trip(self):
        for i, (entry, (name, size, bits, _)) in enumerate(zip(self.entries(), CLASSIC)):
            rows = self.xpms[name][2]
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

    def test_true_colour_pixels_are_their_source_scaled(self):
        entries = self.entries()
        for i, (size, name, factor) in enumerate(TRUE_COLOUR, start=len(CLASSIC)):
            length, offset = entries[i][6:8]
            width, height, rows = read_png(self.ico[offset:offset + length])
            source = self.xpms[name][2]
            with self.subTest(size=size):
                self.assertEqual((width, height), (size, size))
                for y in range(size):
                    for x in range(size):
                        want = source[y // factor][x // factor]
                        want = (0, 0, 0, 0) if want is None else (*want, 255)
                        self.assertEqual(rows[y][x], want, (x, y))

    def test_bad_input(self):
        def wrong_size(d):
            shutil.copy(os.path.join(d, "yearwise-16.xpm"), os.path.join(d, "yearwise-20-256.xpm"))

        def too_many_colours(d):
            shutil.copy(os.path.join(d, "yearwise-32-256.xpm"), os.path.join(d, "yearwise-32.xpm"))

        cases = [
            ("missing file", lambda d: os.remove(os.path.join(d, "yearwise-40-256.xpm")), "no such file"),
            ("wrong size", wrong_size, "expected 20x20"),
            ("too many colours for 4 bits", too_many_colours, "4-bit image holds at most 16"),
        ]
        for name, spoil, message in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as sources:
                for path in SOURCES:
                    shutil.copy(path, sources)
                spoil(sources)
                out = os.path.join(self.tmp.name, "bad.ico")
                result = run_tool(out, sources)
                self.assertEqual(result.returncode, 2)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)
                self.assertFalse(os.path.exists(out))

if __name__ == "__main__":
    unittest.main()
