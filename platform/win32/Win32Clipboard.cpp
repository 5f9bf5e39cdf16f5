// The clipboard: Unicode text with Windows' line ends (CR LF); the system
// offers it as ANSI text too.
#include "Win32Backend.h"

#include <cstring>

using namespace w32;

bool ws::SetClipboardText(Window owner, const std::string& text) {
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const std::wstring wide = Wide(crlf);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* at = GlobalLock(memory);
    if (at == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(at, wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(ToNative(owner))) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once set, the memory is the system's.
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) GlobalFree(memory);
    return set;
}
