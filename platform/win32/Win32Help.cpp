// Help: the page the framework found, opened in the browser at its anchor.
// WinHelp is gone from current Windows and blocks on a box under Wine; the
// browser is not waited for.
#include "Win32Backend.h"

#include <shellapi.h>

#include <cstdio>

using namespace w32;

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

}  // namespace

bool ws::OpenHelpPage(Window owner, const std::string& pagePath, const std::string& anchor) {
    const std::wstring url = FileUrl(Wide(pagePath)) + L"#" + Wide(anchor);
    const HINSTANCE started = ShellExecuteW(ToNative(owner), L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(started) > 32;
}

bool ws::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
