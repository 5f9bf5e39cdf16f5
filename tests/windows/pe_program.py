#!/usr/bin/env python3
"""Reads both Windows programs from outside and checks what Windows reads
before it runs them: the PE headers (machine, subsystem and its version,
large address space, ASLR, DEP), the libraries they import, the application
manifests, and the version record of yearwise-cli.exe.

    pe_program.py x86|x86-64 Yearwise.exe yearwise-cli.exe

Prints what it found, then runs the checks. Exit status: 0 when every check
passes, 1 when one fails, 2 when a file cannot be read.
"""

import struct
import sys
import unittest
import xml.etree.ElementTree as ET

from pe_resources import (ENGLISH_US, RT_VERSION, TRANSLATION, VERSION_BLOCK, VERSION_FIXED, VERSION_STRINGS,
                          PEError, parse_pe, read_resources, read_version_node)

RT_MANIFEST = 24
MANIFEST_ID = 1  # the one the loader reads for a program

MACHINES = {"x86": (0x014C, 0x10B), "x86-64": (0x8664, 0x20B)}  # machine, optional header magic
SUBSYSTEM_GUI, SUBSYSTEM_CONSOLE = 2, 3
FILE_RELOCS_STRIPPED, FILE_LARGE_ADDRESS_AWARE = 0x0001, 0x0020
DLL_HIGH_ENTROPY_VA, DLL_DYNAMIC_BASE, DLL_NX_COMPAT = 0x0020, 0x0040, 0x0100
BASE_RELOCATION_DIRECTORY = 5
# Libraries Windows loads from System32 whatever the search order: these
# are among its KnownDLLs on every version from 7 to 11. An import of any
# other would be looked for beside the program first, before any of its
# code runs.
KNOWN_DLLS = {"advapi32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
              "oleaut32.dll", "rpcrt4.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "ws2_32.dll"}

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"
SETTINGS_2019 = "http://schemas.microsoft.com/SMI/2019/WindowsSettings"
SUPPORTED_OS = {  # Windows' compatibility identifiers
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11",
}
COMMON_CONTROLS_6 = {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
                     "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}

# yearwise-cli.exe's version record: the window program's, in its own name.
CLI_STRINGS = dict(VERSION_STRINGS, FileDescription="Yearwise on the command line", InternalName="yearwise-cli",
                   OriginalFilename="yearwise-cli.exe")


def read_headers(data):
    """The header fields the checks look at, as a dict."""
    pe = parse_pe(data, ("IMAGE_DIRECTORY_ENTRY_BASERELOC", "IMAGE_DIRECTORY_ENTRY_IMPORT"))
    optional = pe.OPTIONAL_HEADER
    relocations = 0
    if len(optional.DATA_DIRECTORY) > BASE_RELOCATION_DIRECTORY:
        relocations = optional.DATA_DIRECTORY[BASE_RELOCATION_DIRECTORY].Size
    # The names of the libraries the import directory names, in lower case.
    imports = [entry.dll.decode("ascii", "replace").lower() for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])]
    return {"machine": pe.FILE_HEADER.Machine, "magic": optional.Magic,
            "characteristics": pe.FILE_HEADER.Characteristics,
            "os_version": (optional.MajorOperatingSystemVersion, optional.MinorOperatingSystemVersion),
            "subsystem_version": (optional.MajorSubsystemVersion, optional.MinorSubsystemVersion),
            "subsystem": optional.Subsystem, "dll_characteristics": optional.DllCharacteristics,
            "relocations_size": relocations, "imports": imports}


class Program:
    """One program file as read by main()."""

    def __init__(self, path):
        self.path = path
        with open(path, "rb") as f:
            data = f.read()
        self.headers = read_headers(data)
        self.resources = read_resources(data)

    def manifests(self):
        return {k[1:]: v for k, v in self.resources.items() if k[0] == RT_MANIFEST}

    def manifest(self):
        """The manifest as an XML tree; an AssertionError says why there is none."""
        found = self.manifests()
        if list(found) != [(MANIFEST_ID, ENGLISH_US)]:
            raise AssertionError("%s: manifests %s, not one numbered %d in language 0x0409"
                                 % (self.path, sorted(found), MANIFEST_ID))
        text = found[(MANIFEST_ID, ENGLISH_US)]
        try:
            return ET.fromstring(text)
        except ET.ParseError as e:
            raise AssertionError("%s: the manifest is no well-formed XML: %s" % (self.path, e))


class Programs:
    machine = None
    window = cli = None


def q(namespace, name):
    return "{%s}%s" % (namespace, name)


def settings(root):
    """(namespace, name) -> text of every windowsSettings entry."""
    out = {}
    for application in root.findall(q(ASM_V3, "application")):
        for block in application.findall(q(ASM_V3, "windowsSettings")):
            for entry in block:
                out[tuple(entry.tag[1:].split("}"))] = (entry.text or "").strip()
    return out


class HeaderChecks(unittest.TestCase):
    def test_both_programs(self):
        machine, magic = MACHINES[Programs.machine]
        for program, subsystem in ((Programs.window, SUBSYSTEM_GUI), (Programs.cli, SUBSYSTEM_CONSOLE)):
            h = program.headers
            dll = h["dll_characteristics"]
            checks = [
                ("machine and header format", (h["machine"], h["magic"]) == (machine, magic)),
                ("subsystem %d" % subsystem, h["subsystem"] == subsystem),
                ("subsystem version 6.0 or later", h["subsystem_version"] >= (6, 0)),
                ("large-address-aware", bool(h["characteristics"] & FILE_LARGE_ADDRESS_AWARE)),
                ("DEP (NX compatible)", bool(dll & DLL_NX_COMPAT)),
                ("ASLR (dynamic base)", bool(dll & DLL_DYNAMIC_BASE)),
                # Without its relocations a program stays at its preferred address.
                ("relocations kept", not h["characteristics"] & FILE_RELOCS_STRIPPED and h["relocations_size"] > 0),
            ]
            if magic == 0x20B:
                checks.append(("64-bit ASLR (high-entropy VA)", bool(dll & DLL_HIGH_ENTROPY_VA)))
            for what, ok in checks:
                with self.subTest(program=program.path, check=what):
                    self.assertTrue(ok, "%s: %s" % (program.path, what))


class ImportChecks(unittest.TestCase):
    def test_only_known_libraries_are_imported(self):
        # comctl32 among them would bring up the display driver, and with it
        # uxtheme by name, before the program restricts the search.
        for program in (Programs.window, Programs.cli):
            with self.subTest(program=program.path):
                imports = program.headers["imports"]
                self.assertIn("kernel32.dll", imports)
                self.assertEqual(sorted(set(imports) - KNOWN_DLLS), [], "%s imports %s" % (program.path, imports))

    def test_the_terminal_program_imports_only_the_system_core(self):
        # shell32 brings version.dll in by name under Wine: loaded when
        # needed instead.
        self.assertEqual(sorted(Programs.cli.headers["imports"]), ["kernel32.dll", "msvcrt.dll"])


class ManifestChecks(unittest.TestCase):
    def check_common(self, program, name):
        root = program.manifest()
        self.assertEqual((root.tag, root.get("manifestVersion")), (q(ASM_V1, "assembly"), "1.0"))
        identity = root.find(q(ASM_V1, "assemblyIdentity"))
        self.assertIsNotNone(identity, "assemblyIdentity")
        self.assertEqual((identity.get("type"), identity.get("name"), identity.get("version")),
                         ("win32", name, "1.0.0.1"))
        # Versions Windows knows the program for: no old-program compatibility.
        ids = [e.get("Id") for e in root.findall("./{%s}compatibility/{%s}application/{%s}supportedOS"
                                                 % (COMPATIBILITY, COMPATIBILITY, COMPATIBILITY))]
        self.assertEqual(sorted(ids), sorted(SUPPORTED_OS), "supportedOS")
        levels = root.findall("./{%s}trustInfo/{%s}security/{%s}requestedPrivileges/{%s}requestedExecutionLevel"
                              % ((ASM_V3,) * 4))
        self.assertEqual([(e.get("level"), e.get("uiAccess")) for e in levels], [("asInvoker", "false")])
        return root

    def test_window_program(self):
        root = self.check_common(Programs.window, "Yearwise")
        dependencies = [dict(e.attrib) for e in root.findall(
            "./{%s}dependency/{%s}dependentAssembly/{%s}assemblyIdentity" % ((ASM_V1,) * 3))]
        self.assertEqual(dependencies, [COMMON_CONTROLS_6], "Common Controls 6")
        found = settings(root)
        self.assertEqual(found.get((SETTINGS_2016, "dpiAwareness")), "PerMonitorV2")
        self.assertEqual(found.get((SETTINGS_2005, "dpiAware"), "").lower(), "true/pm")
        self.assertNotIn((SETTINGS_2019, "activeCodePage"), found)

    def test_cli_program(self):
        root = self.check_common(Programs.cli, "Yearwise.Cli")
        self.assertEqual(settings(root).get((SETTINGS_2019, "activeCodePage")), "UTF-8")


class CliVersionChecks(unittest.TestCase):
    def test_version_record(self):
        found = {k[1:]: v for k, v in Programs.cli.resources.items() if k[0] == RT_VERSION}
        self.assertEqual(list(found), [(1, ENGLISH_US)], "one version record, number 1, in language 0x0409")
        (key, kind, value, children), _ = read_version_node(found[(1, ENGLISH_US)])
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
        self.assertEqual([c[0] for c in children], ["StringFileInfo", "VarFileInfo"])
        self.assertEqual([t[0] for t in children[0][3]], [VERSION_BLOCK])
        strings = [(k, v) for k, _, v, _ in children[0][3][0][3]]
        self.assertEqual([k for k, _ in strings], [k for k, _ in VERSION_STRINGS], "keys and their order")
        for key, value in strings:
            expected = CLI_STRINGS[key]
            if key in ("Comments", "LegalCopyright"):
                self.assertTrue(value.strip() and "\n" not in value, "%s: %r" % (key, value))
                if key == "Comments":
                    self.assertNotEqual(value, expected, "the window program's comment")
            else:
                self.assertEqual(value, expected, key)
        raw = children[1][3][0][2]
        self.assertEqual([struct.unpack_from("<HH", raw, i) for i in range(0, len(raw), 4)], TRANSLATION)


def describe(program):
    h = program.headers
    flags = [name for bit, name in ((DLL_DYNAMIC_BASE, "dynamic base"), (DLL_NX_COMPAT, "NX compatible"),
                                    (DLL_HIGH_ENTROPY_VA, "high-entropy VA")) if h["dll_characteristics"] & bit]
    if h["characteristics"] & FILE_LARGE_ADDRESS_AWARE:
        flags.append("large-address-aware")
    print("%s: machine 0x%04X, subsystem %d version %d.%d, %s, relocations %d bytes"
          % (program.path, h["machine"], h["subsystem"], h["subsystem_version"][0], h["subsystem_version"][1],
             ", ".join(flags) or "no security flags", h["relocations_size"]))
    print("  imports " + ", ".join(h["imports"]))
    for (name, language), text in sorted(program.manifests().items()):
        print("  manifest %d, language 0x%04X:" % (name, language))
        print("    " + text.decode("utf-8", "replace").strip().replace("\n", "\n    "))
    if not program.manifests():
        print("  no manifest")


def main(argv):
    if len(argv) != 4 or argv[1] not in MACHINES:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    Programs.machine = argv[1]
    try:
        Programs.window, Programs.cli = Program(argv[2]), Program(argv[3])
        for program in (Programs.window, Programs.cli):
            describe(program)
    except (OSError, PEError, struct.error, UnicodeDecodeError) as e:
        print("pe_program: %s" % e, file=sys.stderr)
        return 2
    sys.stdout.flush()
    suite = unittest.TestSuite()
    for case in (HeaderChecks, ImportChecks, ManifestChecks, CliVersionChecks):
        suite.addTests(unittest.defaultTestLoader.loadTestsFromTestCase(case))
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
