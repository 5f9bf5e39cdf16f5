// A DLGTEMPLATEEX in memory, built from the template tables. Kept to one
// function so that a shared builder can take its place.
#include "Win32Backend.h"

#include <cstring>

namespace w32 {

namespace {

// Values go in low byte first, and offsets count from the start of `bytes`, so the buffer must
// hold the template from its first byte for Align4 to be right.
class Writer {
public:
    std::vector<std::uint8_t> bytes;

    void U16(std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Byte(std::uint8_t v) { bytes.push_back(v); }
    // Null and empty text both come out as the terminator alone; a character beyond 16 bits goes
    // in as its two surrogates.
    void Text(const char* utf8) {
        if (utf8 != nullptr) {
            for (wchar_t c : Wide(utf8)) U16(static_cast<std::uint16_t>(c));
        }
        U16(0);
    }
    // The leading 0xFFFF tells the reader that a number follows instead of a string.
    void Ordinal(std::uint16_t v) {
        U16(0xFFFF);
        U16(v);
    }
    void Align4() {
        while (bytes.size() % 4 != 0) bytes.push_back(0);
    }
};

// The dialog manager's predefined classes go in as ordinals.
int PredefinedClass(const char* cls) {
    static const struct {
        const char* name;
        int ordinal;
    } kClasses[] = {{"BUTTON", 0x80}, {"EDIT", 0x81}, {"STATIC", 0x82}, {"LISTBOX", 0x83}, {"SCROLLBAR", 0x84}, {"COMBOBOX", 0x85}};
    // Case does not matter; 0 means the class has to be written by name.
    for (const auto& c : kClasses) {
        if (lstrcmpiA(c.name, cls) == 0) return c.ordinal;
    }
    return 0;
}

// Negative coordinates keep their two's complement form: -1 becomes 0xFFFF.
std::uint16_t Short(int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(v)); }

}  // namespace

std::vector<std::uint8_t> BuildDialogTemplate(const DialogTemplate& tmpl) {
    Writer w;
    w.U16(1);       // dlgVer
    w.U16(0xFFFF);  // signature: extended template
    w.U32(0);       // helpID
    w.U32(tmpl.exStyle);
    w.U32(tmpl.style);
    w.U16(static_cast<std::uint32_t>(tmpl.controlCount));
    w.U16(Short(tmpl.x));
    w.U16(Short(tmpl.y));
    w.U16(Short(tmpl.cx));
    w.U16(Short(tmpl.cy));
    w.U16(0);  // no menu
    w.U16(0);  // the dialog class
    w.Text(tmpl.caption);
    // The reader expects these fields only when the style has this bit; written without it, they
    // would be taken for the first control.
    if ((tmpl.style & DS_SETFONT) != 0) {
        w.U16(static_cast<std::uint32_t>(tmpl.pointSize));
        w.U16(0);  // weight
        w.Byte(0);  // not italic
        w.Byte(1);  // DEFAULT_CHARSET
        w.Text(tmpl.fontName);
    }
    for (int i = 0; i < tmpl.controlCount; ++i) {
        const ControlTemplate& c = tmpl.controls[i];
        // Each control starts on a DWORD boundary. Without a font, a one-letter caption ends the
        // header at 34 bytes, and two zeros bring it to 36.
        w.Align4();
        w.U32(0);  // helpID
        w.U32(c.exStyle);
        w.U32(c.style);
        w.U16(Short(c.x));
        w.U16(Short(c.y));
        w.U16(Short(c.cx));
        w.U16(Short(c.cy));
        w.U32(static_cast<std::uint32_t>(c.id));
        if (const int ordinal = PredefinedClass(c.cls)) {
            w.Ordinal(static_cast<std::uint16_t>(ordinal));
        } else {
            w.Text(c.cls);
        }
        // The icon counts only where text is null; even an empty text wins over it.
        if (c.text == nullptr && c.iconId != 0) {
            w.Ordinal(static_cast<std::uint16_t>(c.iconId));
        } else {
            w.Text(c.text);
        }
        w.U16(0);  // no creation data
    }
    // Returning a member of a local would copy it without the move.
    return std::move(w.bytes);
}

}  // namespace w32
