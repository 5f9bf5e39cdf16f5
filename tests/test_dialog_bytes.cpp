// The DLGTEMPLATEEX builder against bytes worked out by hand from the
// layout of DLGTEMPLATEEX and DLGITEMTEMPLATEEX.
#include <gtest/gtest.h>

#include "DialogBytes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// An ASCII text as UTF-16LE with its terminating NUL.
Bytes Utf16(const char* s) {
    Bytes out;
    for (; *s; ++s) out.insert(out.end(), {static_cast<std::uint8_t>(*s), 0});
    out.insert(out.end(), {0, 0});
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::uint32_t DwordAt(const Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

constexpr std::uint32_t kCaptionFontStyle = 0x80C800C0;  // WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_MODALFRAME, DS_SETFONT

// A small template: a static with an odd-length text (padding after it), an
// edit with an extended style, and a control of a registered class whose
// item ends off a DWORD boundary (nothing may follow it). The predefined
// class names are written in mixed case on purpose.
const ControlTemplate kSmallControls[] = {
    {-1, "Static", 0x50020000, 0, "Ab:", 1, 2, 3, 4},
    {1001, "edit", 0x50812080, 0x00001000, "", 5, 6, 7, 8},
    {1017, "msctls_updown32", 0x500000B6, 0, "Spin1", 9, 10, 11, 6},
};
const DialogTemplate kSmall = {7, "Hi", kCaptionFontStyle, 0x00040000, 1, 2, 30, 20, "MS Sans Serif", 8,
                               kSmallControls, 3};

TEST(DialogBytes, SmallTemplateMatchesHandWorkedBytes) {
    const Bytes expected = Concat({
        // DLGTEMPLATEEX, from offset 0x00
        {0x01, 0x00},              // dlgVer 1
        {0xFF, 0xFF},              // signature: extended
        {0x00, 0x00, 0x00, 0x00},  // helpID
        {0x00, 0x00, 0x04, 0x00},  // exStyle 0x00040000
        {0xC0, 0x00, 0xC8, 0x80},  // style 0x80C800C0
        {0x03, 0x00},              // cDlgItems 3
        {0x01, 0x00},              // x 1
        {0x02, 0x00},              // y 2
        {0x1E, 0x00},              // cx 30
        {0x14, 0x00},              // cy 20
        {0x00, 0x00},              // menu: none
        {0x00, 0x00},              // windowClass: the dialog class
        Utf16("Hi"),               // title, 0x1E..0x23
        {0x08, 0x00},              // pointsize 8, at 0x24
        {0x00, 0x00},              // weight 0 (FW_DONTCARE)
        {0x00},                    // italic no
        {0x01},                    // charset 1 (DEFAULT_CHARSET)
        Utf16("MS Sans Serif"),    // typeface, 0x2A..0x45
        {0x00, 0x00},              // pad to 0x48
        // item 1 at 0x48: the static
        {0x00, 0x00, 0x00, 0x00},  // helpID
        {0x00, 0x00, 0x00, 0x00},  // exStyle
        {0x00, 0x00, 0x02, 0x50},  // style 0x50020000
        {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00},  // x, y, cx, cy
        {0xFF, 0xFF, 0xFF, 0xFF},  // id -1 as a DWORD
        {0xFF, 0xFF, 0x82, 0x00},  // class: ordinal 0x0082 STATIC
        Utf16("Ab:"),              // title, 8 bytes
        {0x00, 0x00},              // extraCount; item ends at 0x6E
        {0x00, 0x00},              // pad to 0x70
        // item 2 at 0x70: the edit
        {0x00, 0x00, 0x00, 0x00},  // helpID
        {0x00, 0x10, 0x00, 0x00},  // exStyle 0x00001000 (WS_EX_RIGHT)
        {0x80, 0x20, 0x81, 0x50},  // style 0x50812080
        {0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x00},
        {0xE9, 0x03, 0x00, 0x00},  // id 1001
        {0xFF, 0xFF, 0x81, 0x00},  // class: ordinal 0x0081 EDIT
        {0x00, 0x00},              // title: empty
        {0x00, 0x00},              // extraCount; item ends at 0x90, aligned
        // item 3 at 0x90: the up-down
        {0x00, 0x00, 0x00, 0x00},  // helpID
        {0x00, 0x00, 0x00, 0x00},  // exStyle
        {0xB6, 0x00, 0x00, 0x50},  // style 0x500000B6
        {0x09, 0x00, 0x0A, 0x00, 0x0B, 0x00, 0x06, 0x00},
        {0xF9, 0x03, 0x00, 0x00},  // id 1017
        Utf16("msctls_updown32"),  // class by name, case kept
        Utf16("Spin1"),            // title
        {0x00, 0x00},              // extraCount; the template ends at 0xD6, unpadded
    });
    ASSERT_EQ(expected.size(), 0xD6u);
    EXPECT_EQ(dlgbytes::Build(kSmall), expected);
}

TEST(DialogBytes, EveryItemStartsOnADwordBoundary) {
    // The header's end moves with the caption, the second item's start with
    // the first item's text; padding goes in only where a boundary is missed.
    struct Case {
        const char* caption;
        const char* text;
        std::size_t item1, item2;
    } cases[] = {
        {"", "", 0x44, 0x64},         // header ends at 0x42
        {"Hi", "A", 0x48, 0x6C},      // header ends at 0x46; item 1 ends at +34
        {"Hi!", "AB", 0x48, 0x6C},    // header ends exactly at 0x48; item 1 ends at +36
        {"Hey!", "ABC", 0x4C, 0x74},  // header ends at 0x4A; item 1 ends at +38
    };
    for (const Case& c : cases) {
        const ControlTemplate controls[] = {
            {-1, "STATIC", 0x50000001, 0, c.text, 0, 0, 1, 1},
            {-1, "STATIC", 0x50000002, 0, "", 0, 0, 1, 1},
        };
        const DialogTemplate d = {1, c.caption, kCaptionFontStyle, 0, 0, 0, 1, 1, "MS Sans Serif", 8, controls, 2};
        const Bytes b = dlgbytes::Build(d);
        SCOPED_TRACE(std::string("caption \"") + c.caption + "\", text \"" + c.text + "\"");
        EXPECT_EQ(DwordAt(b, c.item1 + 8), 0x50000001u);  // each item's style, 8 bytes in
        EXPECT_EQ(DwordAt(b, c.item2 + 8), 0x50000002u);
        EXPECT_EQ(b.size(), c.item2 + 32);  // the last item: 24 fixed, class 4, empty title 2, extraCount 2
        // The padding: after the typeface (title at 0x1E, font fields 6, "MS Sans Serif" 28) and after item 1.
        const std::size_t headerEnd = 0x1E + 2 * (std::strlen(c.caption) + 1) + 6 + 28;
        const std::size_t item1End = c.item1 + 32 + 2 * std::strlen(c.text);
        for (std::size_t i = headerEnd; i < c.item1; ++i) EXPECT_EQ(b[i], 0) << "pad byte " << i;
        for (std::size_t i = item1End; i < c.item2; ++i) EXPECT_EQ(b[i], 0) << "pad byte " << i;
    }
}

TEST(DialogBytes, PredefinedClassesAreOrdinalsWhateverTheirCase) {
    struct Case {
        const char* name;
        std::uint16_t ordinal;  // 0: a class by name
    } cases[] = {
        {"BUTTON", 0x80},  {"button", 0x80},    {"Edit", 0x81},        {"eDiT", 0x81},
        {"STATIC", 0x82},  {"static", 0x82},    {"ListBox", 0x83},     {"SCROLLBAR", 0x84},
        {"scrollBar", 0x84}, {"ComboBox", 0x85}, {"msctls_updown32", 0}, {"BUTTONS", 0},
        {"BUTTO", 0},      {"STATIC ", 0},      {"ComboBoxEx32", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dlgbytes::PredefinedClassOrdinal(c.name), c.ordinal) << c.name;
        const ControlTemplate control[] = {{-1, c.name, 0x50000000, 0, "", 0, 0, 1, 1}};
        const DialogTemplate d = {1, "", 0x80C00000, 0, 0, 0, 1, 1, nullptr, 0, control, 1};
        const Bytes b = dlgbytes::Build(d);
        // No font: the header ends at 0x20, the class field is 24 bytes into the item.
        const Bytes cls(b.begin() + 0x20 + 24, b.end() - 4);
        if (c.ordinal) {
            EXPECT_EQ(cls, Bytes({0xFF, 0xFF, static_cast<std::uint8_t>(c.ordinal), 0x00})) << c.name;
        } else {
            EXPECT_EQ(cls, Utf16(c.name)) << c.name;
        }
    }
}

TEST(DialogBytes, IconStaticNamesItsIconByOrdinal) {
    const ControlTemplate controls[] = {
        {-1, "STATIC", 0x50000003, 0, nullptr, 4, 2, 20, 20, 128},
        {-1, "STATIC", 0x50000000, 0, nullptr, 0, 0, 1, 1},  // no text, no icon: empty title
    };
    const DialogTemplate d = {1, "", 0x80C00000, 0, 0, 0, 1, 1, nullptr, 0, controls, 2};
    const Bytes b = dlgbytes::Build(d);
    const Bytes first(b.begin() + 0x20 + 24, b.begin() + 0x20 + 36);
    EXPECT_EQ(first, Bytes({0xFF, 0xFF, 0x82, 0x00,    // class STATIC
                            0xFF, 0xFF, 0x80, 0x00,    // title: icon resource 128
                            0x00, 0x00, 0x00, 0x00})); // extraCount, pad
    const Bytes second(b.begin() + 0x20 + 36 + 24, b.end());
    EXPECT_EQ(second, Bytes({0xFF, 0xFF, 0x82, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST(DialogBytes, TextsGoFromUtf8ToUtf16) {
    // No DS_SETFONT: the header has no font fields and ends with the title.
    const DialogTemplate d = {1, "G\xC3\xB6\xE2\x9C\x93\xF0\x9F\x98\x80", 0x80C00000, 0, 0, 0, 1, 1, nullptr, 0,
                              nullptr, 0};
    const Bytes b = dlgbytes::Build(d);
    const Bytes title(b.begin() + 0x1E, b.end());
    EXPECT_EQ(title, Bytes({'G', 0x00, 0xF6, 0x00,  // G, U+00F6
                            0x13, 0x27,             // U+2713
                            0x3D, 0xD8, 0x00, 0xDE, // U+1F600 as a surrogate pair
                            0x00, 0x00}));
}

TEST(DialogBytes, RefusesTemplatesWithoutAnEncoding) {
    struct Case {
        const char* what;
        ControlTemplate control;
        const char* message;  // a part of the error text
    } cases[] = {
        {"cut sequence", {-1, "STATIC", 0x50000000, 0, "ab\xC3", 0, 0, 1, 1}, "dialog 9, control 1: text: not valid UTF-8 at byte 2"},
        {"stray continuation", {-1, "STATIC", 0x50000000, 0, "\x80", 0, 0, 1, 1}, "not valid UTF-8 at byte 0"},
        {"overlong slash", {-1, "STATIC", 0x50000000, 0, "\xC0\xAF", 0, 0, 1, 1}, "not valid UTF-8"},
        {"overlong 3-byte", {-1, "STATIC", 0x50000000, 0, "\xE0\x80\xAF", 0, 0, 1, 1}, "not valid UTF-8"},
        {"surrogate", {-1, "STATIC", 0x50000000, 0, "\xED\xA0\x80", 0, 0, 1, 1}, "not valid UTF-8"},
        {"past U+10FFFF", {-1, "STATIC", 0x50000000, 0, "\xF4\x90\x80\x80", 0, 0, 1, 1}, "not valid UTF-8"},
        {"bad class text", {-1, "my\xFF", 0x50000000, 0, "", 0, 0, 1, 1}, "window class: not valid UTF-8"},
        {"no class", {-1, nullptr, 0x50000000, 0, "", 0, 0, 1, 1}, "control 1: no window class"},
        {"empty class", {-1, "", 0x50000000, 0, "", 0, 0, 1, 1}, "no window class"},
        {"x too large", {-1, "STATIC", 0x50000000, 0, "", 32768, 0, 1, 1}, "x 32768 does not fit in 16 bits"},
        {"cy too small", {-1, "STATIC", 0x50000000, 0, "", 0, 0, 1, -32769}, "height -32769 does not fit"},
        {"icon number", {-1, "STATIC", 0x50000003, 0, nullptr, 0, 0, 1, 1, 65536}, "icon number 65536"},
        {"negative icon", {-1, "STATIC", 0x50000003, 0, nullptr, 0, 0, 1, 1, -1}, "icon number -1"},
    };
    for (const Case& c : cases) {
        const DialogTemplate d = {9, "", 0x80C00000, 0, 0, 0, 1, 1, nullptr, 0, &c.control, 1};
        try {
            dlgbytes::Build(d);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const dlgbytes::TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }

    const DialogTemplate noFont = {9, "", kCaptionFontStyle, 0, 0, 0, 1, 1, nullptr, 8, nullptr, 0};
    EXPECT_THROW(dlgbytes::Build(noFont), dlgbytes::TemplateError);
    const DialogTemplate badCaption = {9, "\xFE", 0x80C00000, 0, 0, 0, 1, 1, nullptr, 0, nullptr, 0};
    EXPECT_THROW(dlgbytes::Build(badCaption), dlgbytes::TemplateError);
    const DialogTemplate missingControls = {9, "", 0x80C00000, 0, 0, 0, 1, 1, nullptr, 0, nullptr, 2};
    EXPECT_THROW(dlgbytes::Build(missingControls), dlgbytes::TemplateError);
}

}  // namespace
