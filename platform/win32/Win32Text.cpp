// Texts between UTF-8, in which they cross the seam, and UTF-16, which the
// W calls take.
#include "Win32Backend.h"

namespace w32 {

std::wstring Wide(const std::string& utf8) {
    // A length of zero makes MultiByteToWideChar fail, so empty text returns early.
    if (utf8.empty()) return {};
    // The first call only measures, the second fills. With the length given, no terminator is
    // counted.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const wchar_t* text, int length) {
    if (text == nullptr || length == 0) return {};
    // A negative length means the text ends at its null.
    if (length < 0) length = lstrlenW(text);
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}

std::string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // The length asked for beforehand may be larger than the real one, so only the count actually
    // copied is converted.
    const int got = GetWindowTextW(window, text.data(), length + 1);
    return Utf8(text.data(), got);
}

}  // namespace w32
