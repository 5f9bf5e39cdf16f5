// Help: the page the framework found, opened in the user's browser at its
// anchor. WinHelp is gone from current Windows and blocks on a box under
// Wine; ShellExecute drops or refuses a file URL's anchor (under Wine it
// looks for a file named "...html#context-20066"), so the browser that the
// system associates with http (else .html) is started, by its full path,
// with the URL itself. Without one, the page is opened as a file, at its
// top. The browser is not waited for.
#include "BrowserLaunch.h"
#include "Win32Backend.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <vector>

using namespace w32;

namespace {

// ASSOCF_IS_PROTOCOL, which the headers give only to Windows 8 and later;
// Windows 7 refuses it, and the plain query follows.
constexpr ASSOCF kIsProtocol = 0x00001000;

// An association's string, or empty.
std::wstring QueryAssociation(ASSOCSTR what, const wchar_t* association, ASSOCF flags) {
    DWORD length = 32768;  // the longest command line there is
    std::wstring text(length, L'\0');
    if (AssocQueryStringW(flags, what, association, L"open", text.data(), &length) != S_OK) return {};
    text.resize(lstrlenW(text.c_str()));
    return text;
}

std::wstring Expanded(const std::wstring& text) {
    const DWORD n = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    if (n == 0) return text;
    std::wstring out(n, L'\0');
    if (ExpandEnvironmentStringsW(text.c_str(), out.data(), n) == 0) return text;
    out.resize(lstrlenW(out.c_str()));
    return out;
}

bool IsWineBrowser(std::wstring command) {
    CharLowerW(command.data());
    return command.find(L"winebrowser.exe") != std::wstring::npos;
}

// Starts the browser of `association` with the page's URL as its one
// argument.
bool StartBrowser(const wchar_t* association, ASSOCF flags, const std::string& pagePath, const std::string& anchor) {
    const std::wstring command = QueryAssociation(ASSOCSTR_COMMAND, association, flags);
    if (command.empty()) return false;
    // Wine's own handler hands the desktop's browser a file URL's path but
    // drops its anchor, and garbles the whole URL when it has one: given
    // the page's path, it opens the page at its top.
    const std::string argument = IsWineBrowser(command) ? pagePath : FileUrl(pagePath, anchor);
    // The program named by the association, so that an unquoted path with
    // spaces is not split; else the command line's first word. Only a file
    // given by its full path: by name alone CreateProcess would look in the
    // program's folder (a download's is the Downloads folder) and the
    // current one first.
    const std::string expandedCommand = Utf8(Expanded(command).c_str());
    const std::wstring program = Wide(BrowserProgram(
        Utf8(Expanded(QueryAssociation(ASSOCSTR_EXECUTABLE, association, flags)).c_str()), expandedCommand));
    if (program.empty() || !ws::FileExists(Utf8(program.c_str()))) return false;
    std::wstring line = Wide(BrowserCommandLine(expandedCommand, argument));
    std::vector<wchar_t> writable(line.begin(), line.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

// The browser shows the page's own title.
bool ws::OpenHelpPage(Window owner, const std::string& pagePath, const std::string& anchor, const std::string&) {
    // The default browser as Windows 8 and later record it (the user's
    // choice for http), then the plain associations.
    if (StartBrowser(L"http", kIsProtocol, pagePath, anchor) || StartBrowser(L"http", ASSOCF_NONE, pagePath, anchor) ||
        StartBrowser(L".html", ASSOCF_NONE, pagePath, anchor)) {
        return true;
    }
    const HINSTANCE started =
        ShellExecuteW(ToNative(owner), L"open", Wide(pagePath).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(started) > 32;
}

bool ws::FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
