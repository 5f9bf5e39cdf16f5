// Cross-checks with windres, an encoder written by other hands: the same
// dialog data written as a DIALOGEX script and compiled by windres must give
// the builder's bytes, and the texts the resource script generator quotes
// must come out of windres as they went in.
//
// windres differs from the builder in two ways of its own, so the script
// below is written around them: it stores a CONTROL's class given by name
// as an upper-cased string and never as a predefined ordinal (so predefined
// classes are written as their ordinals, 0x80 and up), and it upper-cases
// every other class name (window classes are found without regard to case,
// so "MSCTLS_UPDOWN32" and "msctls_updown32" name the same class; the
// builder keeps the case of our data, and is given upper-cased names here).
#include <gtest/gtest.h>

#include "DialogBytes.h"
#include "Manifest.h"
#include "RcScript.h"
#include "Resources.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kDialog = 5;   // RT_DIALOG
constexpr std::uint16_t kString = 6;   // RT_STRING
constexpr std::uint16_t kEnglish = 0x0409;

struct ResEntry {
    std::uint16_t type, name, language;  // ordinals; named entries are skipped
    Bytes data;
};

std::uint32_t Dword(const Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
std::uint16_t Word(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8); }

// A type or name field of a .res header: 0xFFFF and an ordinal, or a string.
std::size_t SkipId(const Bytes& b, std::size_t at, std::uint16_t& ordinal, bool& named) {
    if (Word(b, at) == 0xFFFF) {
        ordinal = Word(b, at + 2), named = false;
        return at + 4;
    }
    named = true;
    while (Word(b, at) != 0) at += 2;
    return at + 2;
}

// The entries of a 32-bit .res file: each a header (DataSize, HeaderSize,
// TYPE, NAME, DataVersion, MemoryFlags, LanguageId, Version,
// Characteristics), then the data, then padding to a DWORD.
std::vector<ResEntry> ReadRes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    const Bytes b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<ResEntry> entries;
    for (std::size_t at = 0; at + 8 <= b.size();) {
        const std::uint32_t dataSize = Dword(b, at), headerSize = Dword(b, at + 4);
        ResEntry e{};
        bool typeNamed = false, nameNamed = false;
        std::size_t p = SkipId(b, at + 8, e.type, typeNamed);
        p = SkipId(b, p, e.name, nameNamed);
        p = (p + 3) & ~std::size_t{3};
        e.language = Word(b, p + 6);
        const std::size_t data = at + headerSize;
        e.data.assign(b.begin() + static_cast<std::ptrdiff_t>(data),
                      b.begin() + static_cast<std::ptrdiff_t>(data + dataSize));
        if (dataSize > 0 && !typeNamed && !nameNamed) entries.push_back(std::move(e));
        at = (data + dataSize + 3) & ~std::size_t{3};
    }
    return entries;
}

class Windres : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string(YW_WINDRES).empty())
            GTEST_SKIP() << "i686-w64-mingw32-windres was not found when the build was configured";
        char dirTemplate[] = "/tmp/yw-windres-XXXXXX";
        ASSERT_NE(mkdtemp(dirTemplate), nullptr);
        dir_ = dirTemplate;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Compiles the script and returns the entries of the .res file.
    std::vector<ResEntry> Compile(const std::string& script) {
        const fs::path rc = dir_ / "test.rc", res = dir_ / "test.res", log = dir_ / "windres.log";
        std::ofstream(rc) << script;
        const std::string command = std::string(YW_WINDRES) + " -O res -i '" + rc.string() + "' -o '" +
                                    res.string() + "' 2>'" + log.string() + "'";
        if (std::system(command.c_str()) != 0) {
            std::ifstream l(log);
            ADD_FAILURE() << "windres failed: " << std::string(std::istreambuf_iterator<char>(l), {}) << "\n"
                          << script;
            return {};
        }
        return ReadRes(res);
    }

    Bytes WindresDialog(const DialogTemplate& d) {
        std::ostringstream rc;
        rc << "LANGUAGE 9, 1\n"
           << d.id << " DIALOGEX " << d.x << ", " << d.y << ", " << d.cx << ", " << d.cy << "\n"
           << "STYLE " << static_cast<unsigned long>(d.style) << "\n"
           << "EXSTYLE " << static_cast<unsigned long>(d.exStyle) << "\n"
           << "CAPTION " << rcscript::Quote(d.caption) << "\n"
           << "FONT " << d.pointSize << ", " << rcscript::Quote(d.fontName) << "\n"
           << "BEGIN\n";
        for (int i = 0; i < d.controlCount; ++i) {
            const ControlTemplate& c = d.controls[i];
            // windres puts WS_CHILD | WS_VISIBLE into every control's style.
            EXPECT_EQ(static_cast<std::uint32_t>(c.style) & 0x50000000u, 0x50000000u) << "control " << i + 1;
            rc << "  CONTROL ";
            if (c.text == nullptr && c.iconId != 0) {
                rc << c.iconId;
            } else {
                rc << rcscript::Quote(c.text ? c.text : "");
            }
            rc << ", " << c.id << ", ";
            if (const std::uint16_t ordinal = dlgbytes::PredefinedClassOrdinal(c.cls)) {
                rc << ordinal;
            } else {
                rc << rcscript::Quote(c.cls);
            }
            rc << ", " << static_cast<unsigned long>(c.style) << ", " << c.x << ", " << c.y << ", " << c.cx << ", "
               << c.cy << ", " << static_cast<unsigned long>(c.exStyle) << "\n";
        }
        rc << "END\n";
        for (ResEntry& e : Compile(rc.str())) {
            if (e.type == kDialog && e.name == d.id) {
                EXPECT_EQ(e.language, kEnglish);
                return std::move(e.data);
            }
        }
        ADD_FAILURE() << "windres gave no dialog " << d.id;
        return {};
    }

    // The builder's bytes for the template with every class that is not
    // predefined upper-cased, as windres writes class names.
    static Bytes BuilderDialog(const DialogTemplate& d) {
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(d.controlCount));
        std::vector<ControlTemplate> controls(d.controls, d.controls + d.controlCount);
        for (ControlTemplate& c : controls) {
            std::string name = c.cls;
            for (char& ch : name) {
                if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            }
            names.push_back(std::move(name));
            c.cls = names.back().c_str();
        }
        DialogTemplate copy = d;
        copy.controls = controls.data();
        return dlgbytes::Build(copy);
    }

    static void ExpectSameBytes(const Bytes& ours, const Bytes& theirs) {
        std::size_t i = 0;
        while (i < ours.size() && i < theirs.size() && ours[i] == theirs[i]) ++i;
        if (i == ours.size() && i == theirs.size()) return;
        char where[160];
        std::snprintf(where, sizeof where, "first difference at offset 0x%zX: builder %s, windres %s (sizes %zu, %zu)", i,
                      i < ours.size() ? std::to_string(ours[i]).c_str() : "end",
                      i < theirs.size() ? std::to_string(theirs[i]).c_str() : "end", ours.size(), theirs.size());
        ADD_FAILURE() << where;
    }

    fs::path dir_;
};

TEST_F(Windres, CompilesTheProgramTemplatesToTheBuildersBytes) {
    for (const int id : {100, 102}) {
        SCOPED_TRACE("template " + std::to_string(id));
        const DialogTemplate* d = FindDialogResource(id);
        ASSERT_NE(d, nullptr);
        ExpectSameBytes(BuilderDialog(*d), WindresDialog(*d));
    }
}

TEST_F(Windres, CompilesOddLengthsAndClassNamesToTheBuildersBytes) {
    // Odd-length texts everywhere (padding after the typeface and between
    // items), an icon static, and a last item that ends off a DWORD boundary.
    const ControlTemplate controls[] = {
        {-1, "STATIC", 0x50000003, 0, nullptr, 4, 2, 20, 20, 128},
        {-1, "Static", 0x50020002, 0, "Odd:", 1, 2, 3, 4},
        {1001, "edit", 0x50812080, 0x00001000, "x", 5, 6, 7, 8},
        {1, "Button", 0x50010001, 0, "Calculate", -1, 0, 50, 14},
        {1017, "msctls_updown32", 0x500000B6, 0, "Spin1", 9, 10, 11, 6},
    };
    const DialogTemplate d = {7, "Odd", 0x10CA00C0, 0x00040000, 0, 0, 226, 198, "Tahoma", 9, controls, 5};
    const Bytes theirs = WindresDialog(d);
    ExpectSameBytes(BuilderDialog(d), theirs);
    EXPECT_NE(theirs.size() % 4, 0u) << "the case meant to end off a boundary does not";
}

TEST_F(Windres, ReadsQuotedTextsBackAsTheyWere) {
    const char* texts[] = {
        "say \"hi\"", "C:\\path\\", "tab\there", "two\nlines", "cr\rhere", "G\xC3\xB6\xC3\x9F" "e \xE2\x9C\x93 \xF0\x9F\x98\x80",
        "&About Yearwise...", "100%", "",
    };
    std::ostringstream rc;
    rc << "#pragma code_page(65001)\nLANGUAGE 9, 1\nSTRINGTABLE\nBEGIN\n";
    unsigned id = 16;  // one string block, ids 16 to 31
    for (const char* t : texts) rc << "  " << id++ << ", " << rcscript::Quote(t) << "\n";
    rc << "END\n";
    const std::vector<ResEntry> entries = Compile(rc.str());
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].type, kString);
    ASSERT_EQ(entries[0].name, 2);  // block n holds ids 16 * (n - 1) to 16 * n - 1
    const Bytes& b = entries[0].data;
    std::size_t at = 0;
    for (const char* t : texts) {
        const std::uint16_t length = Word(b, at);
        std::u16string got;
        for (std::uint16_t k = 0; k < length; ++k) got.push_back(static_cast<char16_t>(Word(b, at + 2 + 2u * k)));
        EXPECT_EQ(got, dlgbytes::Utf16FromUtf8(t)) << "\"" << t << "\"";
        at += 2 + 2u * length;
    }
}

TEST(RcScriptQuote, RefusesWhatAScriptCannotHold) {
    EXPECT_THROW(rcscript::Quote("bell\a"), rcscript::ScriptError);
    EXPECT_THROW(rcscript::Quote("del\x7F"), rcscript::ScriptError);
    EXPECT_THROW(rcscript::Quote("\xC3"), rcscript::ScriptError);
}

// The name goes into the manifest's XML as it is: what could break the XML
// or that Windows refuses as an assembly name (the program would then not
// start at all) is refused here.
TEST(Manifest, RefusesAnAssemblyNameWindowsWouldRefuse) {
    rcscript::ManifestOptions o;
    o.version = &ProgramVersion();
    for (const char* name : {"", "Year wise", "Year\"wise", "Year<wise", ".Yearwise", "Yearwise.", "Yearwise\xC3\xB6"}) {
        o.name = name;
        EXPECT_THROW(rcscript::Manifest(o), rcscript::ScriptError) << "\"" << name << "\"";
    }
    o.name = "Yearwise.Cli";
    EXPECT_NO_THROW(rcscript::Manifest(o));
    o.version = nullptr;
    EXPECT_THROW(rcscript::Manifest(o), rcscript::ScriptError);
}

}  // namespace
