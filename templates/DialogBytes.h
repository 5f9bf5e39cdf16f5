// The bytes of an extended Win32 dialog template (DLGTEMPLATEEX followed by
// one DLGITEMTEMPLATEEX per control) built from a DialogTemplate. The Win32
// back end creates its dialogs from these bytes, and the build embeds the
// same bytes as RT_DIALOG resources, so the file and the running program
// cannot disagree. Standard library only: it is tested on any host.
#pragma once

#include "DialogTemplate.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dlgbytes {

// The font fields of the header when the style has DS_SETFONT. These are
// what a resource compiler writes for FONT size, "name" in a DIALOGEX:
// weight 0 (FW_DONTCARE, so the face's own weight), not italic, and
// DEFAULT_CHARSET (1), which lets the system map the face to the user's
// character set.
inline constexpr std::uint16_t kFontWeight = 0;
inline constexpr std::uint8_t kFontItalic = 0;
inline constexpr std::uint8_t kFontCharset = 1;

// Thrown for a template that has no valid encoding (a text that is not
// UTF-8, a coordinate outside a 16-bit short, a control without a class).
// The message names the dialog and the control.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The template's bytes, little-endian, starting with dlgVer 1 and signature
// 0xFFFF. Nothing follows the last control: the size is exactly the size of
// the template. Throws TemplateError.
std::vector<std::uint8_t> Build(const DialogTemplate& dialog);

// UTF-16 from UTF-8, as the W functions and resource files take texts.
// Throws std::invalid_argument, naming the byte, for text that is not UTF-8
// (stray continuation bytes, overlong forms, surrogates, cut sequences).
std::u16string Utf16FromUtf8(std::string_view utf8);

// The ordinal of a predefined window class (0x0080 BUTTON to 0x0085
// COMBOBOX), matched without regard to case; 0 for any other name.
std::uint16_t PredefinedClassOrdinal(const char* className);

}  // namespace dlgbytes
