/*
 * Turns a Script into resource script text on a stream. Write checks the version record, then puts
 * out the language, the file-based resources, the string table and the version block in that
 * order. Texts and paths pass through Quote, which refuses what a literal cannot hold. Because
 * that can happen midway, output already on the stream after a ScriptError is incomplete and must
 * be discarded.
 */
#include "RcScript.h"

#include "DialogBytes.h"

#include <cstdio>

namespace rcscript {
namespace {

constexpr int kVersionResource = 1;  // VS_VERSION_INFO
constexpr int kDialogType = 5;       // RT_DIALOG: windres stores numbered user data under this type
constexpr int kManifestResource = 1;  // CREATEPROCESS_MANIFEST_RESOURCE_ID: the one the loader reads
constexpr int kManifestType = 24;     // RT_MANIFEST

// The digit count is a minimum, not a limit: Hex(0x409, 4) gives 0x0409, while Hex(0x28, 1) gives
// 0x28 in full.
std::string Hex(unsigned long v, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%0*lX", digits, v);
    return buf;
}

}  // namespace

std::string Quote(std::string_view utf8) {
    try {
        // The converted text is dropped; the call is made for its exception on malformed UTF-8,
        // which is rethrown with the offending text.
        dlgbytes::Utf16FromUtf8(utf8);
    } catch (const std::invalid_argument& e) {
        throw ScriptError("text \"" + std::string(utf8) + "\": " + e.what());
    }
    std::string out = "\"";
    // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all 0x80 or
    // above, so none can be mistaken for a quote or a backslash.
    for (const char c : utf8) {
        switch (c) {
        case '"': out += "\"\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Where char is signed, bytes from 0x80 up are negative; without the cast they would
            // count as below 0x20 and every accented letter would be refused.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                throw ScriptError("text \"" + std::string(utf8) + "\" holds control character " +
                                  Hex(static_cast<unsigned char>(c), 2));
            }
            out += c;
        }
    }
    return out + "\"";
}

void Write(std::ostream& out, const Script& script) {
    if (script.version == nullptr) throw ScriptError("no version record");
    const VersionRecord& v = *script.version;
    if (v.fileDateHigh != 0 || v.fileDateLow != 0) {
        throw ScriptError("the version record has a file date, which a resource script cannot state");
    }
    char block[16];
    // Language 0x0409 and code page 1200 give "040904b0". The comparison is exact, so a block
    // written with a capital B is refused too.
    std::snprintf(block, sizeof block, "%04x%04x", static_cast<unsigned>(v.language),
                  static_cast<unsigned>(v.codePage));
    // The null test has to come first, as a string_view cannot be made from a null pointer.
    if (v.block == nullptr || std::string_view(v.block) != block) {
        throw ScriptError(std::string("the version string block \"") + (v.block ? v.block : "") +
                          "\" does not match the translation entry " + block);
    }

    // LANGUAGE takes the identifier in two parts, the low ten bits and the rest: 0x0409 becomes 9,
    // 1. Both statements precede the resources because they apply to what follows them.
    out << "// Generated at build time from the data in res/. Edit that data, not this file.\n"
        << "#pragma code_page(65001)\n"
        << "LANGUAGE " << (v.language & 0x3FF) << ", " << (v.language >> 10) << "\n\n";

    for (const DialogFile& d : script.dialogs) {
        out << d.id << " " << kDialogType << " " << Quote(d.path) << "\n";
    }
    if (!script.iconPath.empty()) out << "\n" << script.iconId << " ICON " << Quote(script.iconPath) << "\n";
    if (!script.manifestPath.empty()) {
        out << "\n" << kManifestResource << " " << kManifestType << " " << Quote(script.manifestPath) << "\n";
    }
    out << "\n";

    if (!script.strings.empty()) {
        out << "STRINGTABLE\nBEGIN\n";
        for (const StringEntry& s : script.strings) out << "  " << s.id << ", " << Quote(s.text) << "\n";
        out << "END\n\n";
    }

    // The fixed part wants commas where the manifest has dots: 1,0,0,1.
    const auto version4 = [](const auto& parts) {
        return std::to_string(parts[0]) + "," + std::to_string(parts[1]) + "," + std::to_string(parts[2]) + "," +
               std::to_string(parts[3]);
    };
    out << kVersionResource << " VERSIONINFO\n"
        << "FILEVERSION " << version4(v.fileVersion) << "\n"
        << "PRODUCTVERSION " << version4(v.productVersion) << "\n"
        << "FILEFLAGSMASK " << Hex(v.flagsMask, 1) << "\n"
        << "FILEFLAGS " << Hex(v.flags, 1) << "\n"
        << "FILEOS " << Hex(v.os, 1) << "\n"
        << "FILETYPE " << Hex(v.fileType, 1) << "\n"
        << "FILESUBTYPE " << Hex(v.fileSubtype, 1) << "\n"
        << "BEGIN\n"
        << "  BLOCK \"StringFileInfo\"\n  BEGIN\n"
        << "    BLOCK " << Quote(v.block) << "\n    BEGIN\n";
    for (int i = 0; i < v.stringCount; ++i) {
        out << "      VALUE " << Quote(v.strings[i].key) << ", " << Quote(v.strings[i].value) << "\n";
    }
    // The translation entry tells readers which string block to look up, hence the earlier check
    // that the two agree.
    out << "    END\n  END\n"
        << "  BLOCK \"VarFileInfo\"\n  BEGIN\n"
        << "    VALUE \"Translation\", " << Hex(v.language, 4) << ", " << v.codePage << "\n"
        << "  END\n"
        << "END\n";
}

}  // namespace rcscript
