// Process start: common controls, DPI awareness, the message filter hook;
// texts between UTF-8 and UTF-16.
#include "Win32Backend.h"
#include "Win32DllSearch.h"

#include <clocale>

namespace w32 {

namespace {
TestObserver* g_observer = nullptr;
}

TestObserver* Observer() { return g_observer; }
void SetObserver(TestObserver* observer) { g_observer = observer; }

std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const wchar_t* text, int length) {
    if (text == nullptr || length == 0) return {};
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
    const int got = GetWindowTextW(window, text.data(), length + 1);
    return Utf8(text.data(), got);
}

}  // namespace w32

void ws::Initialize(int, char**) {
    // Dialogs are laid out for the real pixels of each screen, not scaled
    // as a bitmap: per screen where the system knows it (Windows 10), else
    // for the system's scale. Where the program's manifest has said so
    // already, these change nothing.
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    const auto setContext = reinterpret_cast<SetContextFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (setContext == nullptr || !setContext(perMonitorV2)) SetProcessDPIAware();
    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof icc;
    icc.dwICC = ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    w32::InitCommonControlsEx(&icc);
    w32::InstallMessageFilter();
    std::setlocale(LC_ALL, "C");
}

// A Windows program takes no options of the window system's.
int ws::ToolkitOptionLength(int, char**, int) { return 0; }
std::string ws::ToolkitOptionsHelp() { return {}; }

std::string ws::ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) return w32::Utf8(path.data(), static_cast<int>(n));
        path.resize(path.size() * 2);
    }
}
