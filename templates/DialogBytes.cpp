/*
 * Turns a DialogTemplate into the byte layout Windows expects of an extended dialog template.
 * Build walks the header and then the controls in order, appending each field through one Writer,
 * which owns the growing buffer and the location text put before error messages. Fields have no
 * tags or offsets, so their order, widths and padding are the format itself. Values that do not
 * fit raise TemplateError, and the partial buffer is discarded with the Writer. Texts pass through
 * Utf16FromUtf8, which checks them strictly before any unit is written.
 */
#include "DialogBytes.h"

#include <limits>
#include <utility>
#include <string>

namespace dlgbytes {
namespace {

constexpr std::uint32_t kSetFont = 0x40;  // DS_SETFONT (DS_SHELLFONT includes it)
// In a class or title field, this first word says that a number follows instead of a string.
constexpr std::uint16_t kOrdinalMark = 0xFFFF;

struct PredefinedClass {
    const char* name;
    std::uint16_t ordinal;
};
constexpr PredefinedClass kPredefined[] = {
    {"BUTTON", 0x0080}, {"EDIT", 0x0081},      {"STATIC", 0x0082},
    {"LISTBOX", 0x0083}, {"SCROLLBAR", 0x0084}, {"COMBOBOX", 0x0085},
};

// Folds only a to z, so the result does not depend on the locale. The loop stops at the shorter
// string's end, and the final comparison is true only if both ended: "EDIT" and "EDITX" differ.
bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        char ca = *a, cb = *b;
        if (ca >= 'a' && ca <= 'z') ca = static_cast<char>(ca - 'a' + 'A');
        if (cb >= 'a' && cb <= 'z') cb = static_cast<char>(cb - 'a' + 'A');
        if (ca != cb) return false;
    }
    return *a == *b;
}

// Where an error came from, for the message.
std::string Where(const DialogTemplate& dialog, int control) {
    std::string where = "dialog " + std::to_string(dialog.id);
    // Controls are counted from 1 in messages, so index 0 reads "control 1". A negative index
    // means the dialog header.
    if (control >= 0) where += ", control " + std::to_string(control + 1);
    return where;
}

class Writer {
public:
    explicit Writer(std::string where) : where_(std::move(where)) {}

    // Low byte first whatever the host's byte order: 0x1234 is stored as 34 12. The wider and text
    // fields are built from this.
    void Word(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void Dword(std::uint32_t v) {
        Word(static_cast<std::uint16_t>(v & 0xFFFF));
        Word(static_cast<std::uint16_t>(v >> 16));
    }
    void Byte(std::uint8_t v) { out_.push_back(v); }

    // A dialog-unit coordinate or size: a signed 16-bit short.
    void Short(int v, const char* what) {
        if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) {
            Fail(std::string(what) + " " + std::to_string(v) + " does not fit in 16 bits");
        }
        // Negative values keep their two's complement bits: -1 is written as 0xFFFF.
        Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }

    // A NUL-terminated UTF-16 string from UTF-8.
    void Text(const char* utf8, const char* what) {
        std::u16string text;
        try {
            text = Utf16FromUtf8(utf8);
        } catch (const std::invalid_argument& e) {
            Fail(std::string(what) + ": " + e.what());
        }
        // The input is a C string, so no zero unit can occur before the terminator. Empty text
        // becomes a single zero word.
        for (const char16_t unit : text) Word(static_cast<std::uint16_t>(unit));
        Word(0);
    }

    void Ordinal(std::uint16_t v) {
        Word(kOrdinalMark);
        Word(v);
    }

    // Counts from the start of the template, not from a memory address: 30 bytes grow to 32, and
    // 32 stay as they are.
    void AlignToDword() {
        while (out_.size() % 4 != 0) out_.push_back(0);
    }

    void SetWhere(std::string where) { where_ = std::move(where); }
    [[noreturn]] void Fail(const std::string& message) const { throw TemplateError(where_ + ": " + message); }

    // Moves the buffer out, so this must be the last call on a Writer.
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::string where_;
    std::vector<std::uint8_t> out_;
};

}  // namespace

std::u16string Utf16FromUtf8(std::string_view utf8) {
    std::u16string out;
    // UTF-16 never needs more units than UTF-8 has bytes (four bytes become two units), so this is
    // enough for the whole text.
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        // Captures i, the offset of the lead byte, so an error in a continuation byte is reported
        // at the start of its sequence.
        const auto bad = [i] {
            throw std::invalid_argument("not valid UTF-8 at byte " + std::to_string(i));
        };
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::uint32_t cp = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of
            // ASCII.
            cp = lead & 0x1Fu, extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            cp = lead & 0x0Fu, extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            cp = lead & 0x07u, extra = 3;
        } else {
            bad();
        }
        // The sequence needs extra + 1 bytes and n - i remain. Since i < n, the subtraction cannot
        // wrap. This must precede the loop, which reads up to utf8[i + extra].
        if (extra >= n - i) bad();
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) bad();
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            bad();
        }
        if (cp >= 0x10000) {
            // Splits the remaining 20 bits into a surrogate pair: U+1F600 leaves 0xF600, giving
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += 1 + extra;
    }
    return out;
}

std::uint16_t PredefinedClassOrdinal(const char* className) {
    if (className == nullptr) return 0;
    for (const PredefinedClass& c : kPredefined) {
        if (EqualsIgnoringAsciiCase(className, c.name)) return c.ordinal;
    }
    return 0;
}

std::vector<std::uint8_t> Build(const DialogTemplate& dialog) {
    Writer w(Where(dialog, -1));
    // Checked before the narrowing cast below, which would otherwise store a count that disagrees
    // with the items written.
    if (dialog.controlCount < 0 || dialog.controlCount > std::numeric_limits<std::uint16_t>::max()) {
        w.Fail("control count " + std::to_string(dialog.controlCount) + " does not fit in 16 bits");
    }
    if (dialog.controlCount > 0 && dialog.controls == nullptr) w.Fail("controls are missing");
    const std::uint32_t style = static_cast<std::uint32_t>(dialog.style);
    const std::uint32_t exStyle = static_cast<std::uint32_t>(dialog.exStyle);

    w.Word(1);       // dlgVer
    w.Word(0xFFFF);  // signature: extended template
    w.Dword(0);      // helpID
    w.Dword(exStyle);
    w.Dword(style);
    w.Word(static_cast<std::uint16_t>(dialog.controlCount));
    w.Short(dialog.x, "x");
    w.Short(dialog.y, "y");
    w.Short(dialog.cx, "width");
    w.Short(dialog.cy, "height");
    w.Word(0);  // no menu
    w.Word(0);  // the predefined dialog class
    w.Text(dialog.caption ? dialog.caption : "", "caption");
    // A reader uses this same style bit to decide whether font fields are present, so writing them
    // without it, or omitting them with it, would misplace everything after the caption.
    if (style & kSetFont) {
        if (dialog.fontName == nullptr || *dialog.fontName == '\0') w.Fail("DS_SETFONT without a font name");
        if (dialog.pointSize <= 0 || dialog.pointSize > std::numeric_limits<std::uint16_t>::max()) {
            w.Fail("point size " + std::to_string(dialog.pointSize) + " is out of range");
        }
        w.Word(static_cast<std::uint16_t>(dialog.pointSize));
        w.Word(kFontWeight);
        w.Byte(kFontItalic);
        w.Byte(kFontCharset);
        w.Text(dialog.fontName, "font name");
    }

    for (int i = 0; i < dialog.controlCount; ++i) {
        const ControlTemplate& c = dialog.controls[i];
        // Set before the first field, so a failure in this item names the control and not just the
        // dialog.
        w.SetWhere(Where(dialog, i));
        w.AlignToDword();  // every item starts on a DWORD boundary
        w.Dword(0);        // helpID
        w.Dword(static_cast<std::uint32_t>(c.exStyle));
        w.Dword(static_cast<std::uint32_t>(c.style));
        w.Short(c.x, "x");
        w.Short(c.y, "y");
        w.Short(c.cx, "width");
        w.Short(c.cy, "height");
        w.Dword(static_cast<std::uint32_t>(c.id));  // -1 becomes 0xFFFFFFFF

        if (c.cls == nullptr || *c.cls == '\0') w.Fail("no window class");
        // Zero means the class is not predefined, so a name such as "msctls_updown32" is written
        // out as a string.
        if (const std::uint16_t ordinal = PredefinedClassOrdinal(c.cls)) {
            w.Ordinal(ordinal);
        } else {
            w.Text(c.cls, "window class");
        }

        // Text takes precedence: iconId counts only when text is null. With neither, the title is
        // an empty string.
        if (c.text == nullptr && c.iconId != 0) {
            if (c.iconId < 1 || c.iconId > 0xFFFF) {
                w.Fail("icon number " + std::to_string(c.iconId) + " is not a resource ordinal");
            }
            w.Ordinal(static_cast<std::uint16_t>(c.iconId));
        } else {
            w.Text(c.text ? c.text : "", "text");
        }
        w.Word(0);  // no creation data
    }
    return w.Take();
}

}  // namespace dlgbytes
