// Process start: common controls, DPI awareness, the message filter hook;
// the window system's options (none) and the program's file.
#include "Win32Backend.h"
#include "Win32DllSearch.h"

#include <clocale>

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
