#!/usr/bin/env python3
"""Reads the resources of a 32-bit Windows program from outside and checks
them: icon group 128 and its images, strings 101 and 57344, the version
record, and dialog templates 100 and 102, all in language 0x0409.

    pe_resources.py PROGRAM.exe ICON.ico YW_RCGEN

ICON.ico is the file scripts/make-ico built (the group's images must be its
images); YW_RCGEN is the generator, whose --dialog N prints the builder's
bytes for template N (the file's templates must be those bytes).

The PE file is read with pefile (Debian's python3-pefile); the resources'
own formats (version record, string blocks, dialog templates) are decoded
here. Prints what it found, then runs the checks. Exit status: 0 when every check passes, 1 when one
fails, 2 when a file cannot be read.
"""

import struct
import subprocess
import sys
import unittest
import zlib

try:
    import pefile
except ImportError:
    sys.exit("pe_resources: python3-pefile is needed, for /usr/bin/python3 (scripts/install-deps test installs it)")

RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON, RT_VERSION = 3, 5, 6, 14, 16
ENGLISH_US = 0x0409
TYPE_NAMES = {RT_ICON: "icon image", RT_DIALOG: "dialog", RT_STRING: "string block",
              RT_GROUP_ICON: "icon group", RT_VERSION: "version record", 24: "manifest"}

# What the program's resources must hold.
ICON_GROUP = 128
# (width, height, colour count as the directory gives it, bits per pixel,
# stored as a PNG), in the order scripts/make-ico writes them; 0 colours
# means 256. The three classic images first, then true colour at the sizes
# Windows asks for from 96 to 192 DPI, and 256 px.
ICON_IMAGES = [(32, 32, 16, 4, False), (16, 16, 16, 4, False), (32, 32, 0, 8, False)] + [
    (size, size, 0, 32, True) for size in (16, 20, 24, 32, 40, 48, 64, 256)]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
STRINGS = {101: "&About Yearwise...", 57344: "Yearwise"}
DIALOGS = {100: ("Yearwise *Freeware Version*", 10), 102: ("Yearwise *Freeware by Brenmor*", 40)}
# The main window's texts in template order; "&" marks an access key.
MAIN_TEXTS = [
    "&Month:", "", "Spin1", "&Day:", "", "Spin1", "&Year:", "", "Spin1",
    "&Time:", "", "Spin1", ":", "", "Spin1", ":", "", "Spin1", "&AM", "&Calculate", "Cl&ose",
    "Enter a date and time above and press calculate", "Age:", "", "Total Years:", "", "Total Months:", "",
    "Total Days:", "", "Total Hours:", "", "Total Minutes:", "", "Total Seconds:", "", "Total Weeks:", "", "", "",
]
VERSION_FIXED = {
    "signature": 0xFEEF04BD, "struc_version": 0x00010000,
    "file_version": (1, 0, 0, 1), "product_version": (1, 0, 0, 1),
    "flags_mask": 0x3F, "flags": 0x28, "os": 0x4, "file_type": 0x1, "file_subtype": 0,
    "file_date": (0, 0),
}
VERSION_BLOCK = "040904b0"
VERSION_STRINGS = [
    ("Comments", "Run Yearwise, right-click its titlebar, and select 'About Yearwise...'"),
    ("CompanyName", " "),
    ("FileDescription", "Yearwise"),
    ("FileVersion", "1.01.080202"),
    ("InternalName", "Yearwise"),
    ("LegalCopyright", None),  # the maker's notice: one line, as the About box shows it
    ("LegalTrademarks", " "),
    ("OriginalFilename", "Yearwise.EXE"),
    ("PrivateBuild", "1.01.080202"),
    ("ProductName", "Yearwise"),
    ("ProductVersion", "1.01.080202"),
    ("SpecialBuild", "1.01.080202"),
]
TRANSLATION = [(0x0409, 1200)]


class PEError(Exception):
    pass


# pefile's reasons for refusing a file, in the words of this checker.
PEFILE_REASONS = [
    ("Unable to read the DOS Header", "file ends inside the DOS header"),
    ("Invalid NT Headers signature", "not a PE file (no PE signature)"),
    ("NT Headers", "file ends inside the COFF header"),
    ("No Optional Header found", "file ends inside the optional header"),
]


def parse_pe(data, directories=("IMAGE_DIRECTORY_ENTRY_RESOURCE",)):
    """The file read by pefile, with the data directories named parsed. A
    file pefile has to warn about (a section past the end, an entry point
    outside every section) is refused as damaged."""
    if data[:2] != b"MZ":
        raise PEError("not a PE file (no MZ header)")
    try:
        pe = pefile.PE(data=data, fast_load=True)
        pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY[d] for d in directories])
    except pefile.PEFormatError as e:
        text = str(e.value if hasattr(e, "value") else e)
        reason = next((ours for theirs, ours in PEFILE_REASONS if theirs in text), text)
        raise PEError(reason)
    if pe.get_warnings():
        raise PEError("damaged PE file: " + "; ".join(pe.get_warnings()))
    return pe


def read_resources(data):
    """{(type, name, language): bytes} of a PE file's resource directory.
    Names given as strings come back as str, ordinals as int."""
    pe = parse_pe(data)
    resources = {}

    def key(entry):
        return str(entry.name) if entry.name is not None else entry.id

    for kind in getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None) and pe.DIRECTORY_ENTRY_RESOURCE.entries or []:
        if not hasattr(kind, "directory"):
            raise PEError("resource %r is not at the third level" % (key(kind),))
        for name in kind.directory.entries:
            if not hasattr(name, "directory"):
                raise PEError("resource %r is not at the third level" % ((key(kind), key(name)),))
            for language in name.directory.entries:
                if not hasattr(language, "data"):
                    raise PEError("resource directory is deeper than three levels")
                entry = language.data.struct
                value = pe.get_data(entry.OffsetToData, entry.Size)
                if len(value) != entry.Size:
                    raise PEError("resource data at RVA 0x%X lies outside the file" % entry.OffsetToData)
                resources[(key(kind), key(name), language.id)] = value
    return resources


def read_string_block(data):
    """The 16 strings of an RT_STRING block."""
    out, at = [], 0
    for _ in range(16):
        (length,) = struct.unpack_from("<H", data, at)
        out.append(data[at + 2:at + 2 + 2 * length].decode("utf-16-le"))
        at += 2 + 2 * length
    return out


def _align4(n):
    return (n + 3) & ~3


def _utf16z(data, at):
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
        if end >= len(data):
            raise PEError("string without its NUL at offset %d" % at)
    return data[at:end].decode("utf-16-le"), end + 2


def read_version_node(data, at=0):
    """(key, type, value, children) of a VS_VERSIONINFO-style node; text
    values are str without their NUL, binary values bytes."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    key, p = _utf16z(data, at + 6)
    p = _align4(p)
    if kind == 1:
        value = data[p:p + 2 * value_length].decode("utf-16-le")
        if value.endswith("\0"):
            value = value[:-1]
        p += 2 * value_length
    else:
        value = data[p:p + value_length]
        p += value_length
    children = []
    end = at + length
    p = _align4(p)
    while p < end:
        child, after = read_version_node(data, p)
        children.append(child)
        p = _align4(after)
    return (key, kind, value, children), end


def read_dialog(data):
    """Decodes a DLGTEMPLATEEX: a dict with the header's fields and the
    controls as (class, text, id). Raises PEError unless the bytes are used
    up exactly."""
    def sz_or_ord(at):
        if struct.unpack_from("<H", data, at)[0] == 0xFFFF:
            return struct.unpack_from("<H", data, at + 2)[0], at + 4
        return _utf16z(data, at)

    version, signature, _, ex_style, style, count, x, y, cx, cy = struct.unpack_from("<HHIIIHhhhh", data, 0)
    if (version, signature) != (1, 0xFFFF):
        raise PEError("not an extended dialog template")
    menu, p = sz_or_ord(26)
    cls, p = sz_or_ord(p)
    caption, p = _utf16z(data, p)
    font = None
    if style & 0x40:
        size, weight, italic, charset = struct.unpack_from("<HHBB", data, p)
        face, p = _utf16z(data, p + 6)
        font = (face, size, weight, italic, charset)
    controls = []
    for _ in range(count):
        p = _align4(p)
        _, _, _, _, _, _, _, control_id = struct.unpack_from("<IIIhhhhI", data, p)
        control_class, q = sz_or_ord(p + 24)
        text, q = sz_or_ord(q)
        (extra,) = struct.unpack_from("<H", data, q)
        p = q + 2 + extra
        controls.append((control_class, text, control_id))
    if p != len(data):
        raise PEError("dialog template has %d bytes after its last control" % (len(data) - p))
    return {"caption": caption, "style": style, "ex_style": ex_style, "rect": (x, y, cx, cy),
            "menu": menu, "class": cls, "font": font, "controls": controls}


class Program:
    """The files the checks read, set by main()."""
    exe = ico = rcgen = None
    resources = {}


def builder_bytes(dialog_id):
    result = subprocess.run([Program.rcgen, "--dialog", str(dialog_id)], capture_output=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError("yw_rcgen --dialog %d failed: %s" % (dialog_id, result.stderr.decode()))
    return result.stdout


def resource(kind, name):
    """The one language version of a resource; the checks want 0x0409."""
    found = {k[2]: v for k, v in Program.resources.items() if k[:2] == (kind, name)}
    if not found:
        raise AssertionError("no %s %r in %s" % (TYPE_NAMES.get(kind, kind), name, Program.exe))
    if list(found) != [ENGLISH_US]:
        raise AssertionError("%s %r is in languages %s, not only 0x0409"
                             % (TYPE_NAMES.get(kind, kind), name, ", ".join("0x%04X" % k for k in found)))
    return found[ENGLISH_US]


def version_record():
    node, _ = read_version_node(resource(RT_VERSION, 1))
    return node


class ResourceChecks(unittest.TestCase):
    def test_every_resource_is_us_english(self):
        others = [k for k in Program.resources if k[2] != ENGLISH_US]
        self.assertEqual(others, [])

    def test_icon_group_128_holds_the_images_of_the_ico(self):
        groups = sorted(k[1] for k in Program.resources if k[0] == RT_GROUP_ICON)
        self.assertEqual(groups, [ICON_GROUP], "the program has exactly one icon group")
        group = resource(RT_GROUP_ICON, ICON_GROUP)
        reserved, kind, count = struct.unpack_from("<HHH", group, 0)
        self.assertEqual((reserved, kind, count), (0, 1, len(ICON_IMAGES)))
        with open(Program.ico, "rb") as f:
            ico = f.read()
        self.assertEqual(struct.unpack_from("<HHH", ico, 0), (0, 1, len(ICON_IMAGES)))
        for i, (width, height, colours, bits, is_png) in enumerate(ICON_IMAGES):
            with self.subTest(image=i + 1, size=width, bits=bits):
                w, h, c, _, planes, bpp, size, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
                # A side of 256 is written as 0 in the directory.
                self.assertEqual((w or 256, h or 256, c, planes, bpp), (width, height, colours, 1, bits))
                image = resource(RT_ICON, image_id)
                self.assertEqual(len(image), size, "size in the group")
                if is_png:
                    # Signature, then IHDR: width, height, 8 bits per channel, RGBA.
                    self.assertEqual(image[:8], PNG_SIGNATURE)
                    self.assertEqual(image[12:16], b"IHDR")
                    self.assertEqual(struct.unpack_from(">IIBB", image, 16), (width, height, 8, 6))
                    self.assertEqual(image[-8:-4], b"IEND")
                    self.assertEqual(zlib.crc32(image[12:29]) & 0xFFFFFFFF,
                                     struct.unpack_from(">I", image, 29)[0], "IHDR checksum")
                else:
                    # A DIB whose height counts the colour bitmap and the mask.
                    header, dib_width, dib_height, _, dib_bits = struct.unpack_from("<IiiHH", image, 0)
                    self.assertEqual((header, dib_width, dib_height, dib_bits), (40, width, 2 * height, bits),
                                     "bitmap header")
                ico_size, ico_offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
                self.assertEqual(image, ico[ico_offset:ico_offset + ico_size], "bytes of the .ico")

    def test_strings_101_and_57344(self):
        for string_id, text in STRINGS.items():
            block = read_string_block(resource(RT_STRING, (string_id >> 4) + 1))
            self.assertEqual(block[string_id & 15], text, "string %d" % string_id)

    def test_version_record_fixed_part(self):
        key, kind, value, _ = version_record()
        self.assertEqual((key, kind, len(value)), ("VS_VERSION_INFO", 0, 52))
        f = struct.unpack("<13I", value)
        fields = {
            "signature": f[0], "struc_version": f[1],
            "file_version": (f[2] >> 16, f[2] & 0xFFFF, f[3] >> 16, f[3] & 0xFFFF),
            "product_version": (f[4] >> 16, f[4] & 0xFFFF, f[5] >> 16, f[5] & 0xFFFF),
            "flags_mask": f[6], "flags": f[7], "os": f[8], "file_type": f[9], "file_subtype": f[10],
            "file_date": (f[11], f[12]),
        }
        self.assertEqual(fields, VERSION_FIXED)

    def test_version_record_strings_and_translation(self):
        _, _, _, children = version_record()
        self.assertEqual([c[0] for c in children], ["StringFileInfo", "VarFileInfo"])
        tables = children[0][3]
        self.assertEqual([t[0] for t in tables], [VERSION_BLOCK])
        strings = [(key, value) for key, kind, value, _ in tables[0][3]]
        self.assertEqual([k for k, _ in strings], [k for k, _ in VERSION_STRINGS], "keys and their order")
        for (key, value), (_, expected) in zip(strings, VERSION_STRINGS):
            if expected is None:
                self.assertTrue(value.strip() and "\n" not in value, "%s: %r" % (key, value))
            else:
                self.assertEqual(value, expected, key)
        about = read_dialog(resource(RT_DIALOG, 100))
        self.assertIn(dict(strings)["LegalCopyright"], [text for _, text, _ in about["controls"]],
                      "the About box shows the same copyright notice")
        variables = children[1][3]
        self.assertEqual([v[0] for v in variables], ["Translation"])
        raw = variables[0][2]
        pairs = [struct.unpack_from("<HH", raw, i) for i in range(0, len(raw), 4)]
        self.assertEqual(pairs, TRANSLATION)

    def test_dialogs_are_the_builders_bytes(self):
        for dialog_id, (caption, count) in DIALOGS.items():
            data = resource(RT_DIALOG, dialog_id)
            self.assertEqual(data, builder_bytes(dialog_id), "dialog %d" % dialog_id)
            decoded = read_dialog(data)
            self.assertEqual((decoded["caption"], len(decoded["controls"])), (caption, count))
            self.assertEqual(decoded["font"], ("MS Sans Serif", 8, 0, 0, 1))

    def test_main_window_texts_and_their_access_keys(self):
        texts = [text for _, text, _ in read_dialog(resource(RT_DIALOG, 102))["controls"]]
        self.assertEqual(texts, MAIN_TEXTS)
        keys = [t[t.index("&") + 1].lower() for t in texts if "&" in t]
        self.assertEqual(len(keys), len(set(keys)), "two controls share an access key: %s" % keys)


class ReaderChecks(unittest.TestCase):
    """The reader: a damaged file is refused with a reason."""

    def test_refuses_what_is_not_a_pe_file(self):
        with open(Program.exe, "rb") as f:
            good = f.read()
        (pe_offset,) = struct.unpack_from("<I", good, 0x3C)
        cases = [
            (b"", "no MZ header"),
            (b"MZ" + b"\0" * 10, "inside the DOS header"),
            (good[:pe_offset] + b"XX" + good[pe_offset + 2:], "no PE signature"),
            (good[:pe_offset + 30], "inside the"),
        ]
        for data, reason in cases:
            with self.assertRaises(PEError) as caught:
                read_resources(data)
            self.assertIn(reason, str(caught.exception))


def describe():
    """Prints the resources as found, for the record."""
    print("%s: %d resources" % (Program.exe, len(Program.resources)))
    for (kind, name, language), data in sorted(Program.resources.items(), key=lambda kv: str(kv[0])):
        line = "  %-14s %-6s lang 0x%04X %6d bytes" % (TYPE_NAMES.get(kind, kind), name, language, len(data))
        if kind == RT_GROUP_ICON:
            entries = [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
                       for i in range(struct.unpack_from("<H", data, 4)[0])]
            line += ": " + ", ".join("%dx%d %d-bit" % (e[0] or 256, e[1] or 256, e[5]) for e in entries)
        elif kind == RT_STRING:
            block = read_string_block(data)
            line += ": " + ", ".join("%d %r" % (16 * (name - 1) + i, s) for i, s in enumerate(block) if s)
        elif kind == RT_DIALOG:
            d = read_dialog(data)
            line += ": %r, %d controls, style 0x%08X, exstyle 0x%08X" % (
                d["caption"], len(d["controls"]), d["style"], d["ex_style"])
        elif kind == RT_VERSION:
            (_, _, fixed, children), _ = read_version_node(data)
            f = struct.unpack("<13I", fixed)
            line += ": file %d.%d.%d.%d, flags 0x%X" % (f[2] >> 16, f[2] & 0xFFFF, f[3] >> 16, f[3] & 0xFFFF, f[7])
            print(line)
            for table in children[0][3]:
                for key, _, value, _ in table[3]:
                    print("      %s %s = %r" % (table[0], key, value))
            for var in children[1][3]:
                raw = var[2]
                print("      %s = %s" % (var[0], ", ".join(
                    "0x%04X/%d" % struct.unpack_from("<HH", raw, i) for i in range(0, len(raw), 4))))
            continue
        print(line)


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    Program.exe, Program.ico, Program.rcgen = argv[1:]
    try:
        with open(Program.exe, "rb") as f:
            Program.resources = read_resources(f.read())
        describe()
    except (OSError, PEError, struct.error, UnicodeDecodeError) as e:
        print("pe_resources: %s: %s" % (Program.exe, e), file=sys.stderr)
        return 2
    sys.stdout.flush()
    suite = unittest.TestSuite()
    for case in (ResourceChecks, ReaderChecks):
        suite.addTests(unittest.defaultTestLoader.loadTestsFromTestCase(case))
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
