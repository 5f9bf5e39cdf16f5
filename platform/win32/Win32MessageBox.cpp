// The message box, and help: the HTML page beside the program.
#include "Win32Backend.h"

#include <shellapi.h>

#include <cstdio>

using namespace w32;

int ws::ShowMessageBox(Window owner, const std::string& text, const std::string& title, std::uint32_t type) {
    if (TestObserver* o = Observer()) o->MessageBoxComing();
    return MessageBoxW(H(owner), Wide(text).c_str(), Wide(title).c_str(), type);
}

namespace {

// file:///C:/dir/yearwise.html, with what a URL cannot carry escaped.
std::wstring FileUrl(const std::wstring& path) {
    std::wstring url = L"file:///";
    for (wchar_t c : path) {
        if (c == L'\\') {
            url += L'/';
        } else if (c == L' ' || c == L'#' || c == L'%' || c == L'?') {
            wchar_t escaped[4];
            std::swprintf(escaped, 4, L"%%%02X", static_cast<unsigned>(c));
            url += escaped;
        } else {
            url += c;
        }
    }
    return url;
}

// WinHelp is gone from current Windows and blocks on a box under Wine: the
// HTML page opens in the browser instead, without waiting for it.
bool DesktopHelp(ws::Window owner, const std::string& file, std::uint32_t, std::uint32_t context) {
    std::wstring path = Wide(file);
    const std::size_t dot = path.find_last_of(L'.');
    const std::size_t slash = path.find_last_of(L"\\/");
    if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) path.resize(dot);
    path += L".html";
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
    wchar_t fragment[32];
    std::swprintf(fragment, 32, L"#context-%x", static_cast<unsigned>(context));
    const std::wstring url = FileUrl(path) + fragment;
    const HINSTANCE started = ShellExecuteW(H(owner), L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(started) > 32;
}

ws::HelpEngine& Engine() {
    static ws::HelpEngine engine;
    return engine;
}

}  // namespace

bool ws::OpenHelp(Window owner, const std::string& file, std::uint32_t command, std::uint32_t context) {
    return Engine() ? Engine()(owner, file, command, context) : DesktopHelp(owner, file, command, context);
}

void ws::SetHelpEngine(HelpEngine engine) { Engine() = std::move(engine); }
