// Carries one program's compiled resources (linked in by the build) and
// checks what the loader made of their manifest in this process: that
// Windows, or Wine, read the manifest and applied it, which no reading of
// the file from outside can show.
//
//   manifest_probe window   the controls of Common Controls 6
//   manifest_probe cli      the UTF-8 code page
//
// Prints what it found; exit status 0 when it is what the program's manifest
// asks for, 1 when not, 2 on bad arguments.
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstring>

namespace {

// The version Common Controls reports of itself; and whether the controls
// are its version 6 ones: only those answer BCM_GETIDEALSIZE (a button of
// version 5 is user32's, which does not know the message). Wine's version 6,
// loaded from its side-by-side store, reports itself as 5.81.
unsigned CommonControlsReported() {
    HMODULE comctl = LoadLibraryW(L"comctl32.dll");
    if (comctl == nullptr) return 0;
    const auto get = reinterpret_cast<DLLGETVERSIONPROC>(
        reinterpret_cast<void (*)()>(GetProcAddress(comctl, "DllGetVersion")));
    DLLVERSIONINFO info{};
    info.cbSize = sizeof info;
    return get != nullptr && SUCCEEDED(get(&info)) ? info.dwMajorVersion * 100 + info.dwMinorVersion : 0;
}

bool ButtonsAreCommonControls6() {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&init);
    HWND button = CreateWindowExW(0, L"Button", L"Calculate", WS_POPUP | BS_PUSHBUTTON, 0, 0, 10, 10, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    if (button == nullptr) return false;
    SIZE size{};
    const bool answered = SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&size)) != 0;
    DestroyWindow(button);
    return answered;
}

// "unaware", "system", "per-monitor" or "per-monitor-v2"; "unknown" where
// the system has no such functions (before Windows 10 1607).
const char* DpiAwareness() {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    using GetContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using Equal = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
    using Awareness = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto get = reinterpret_cast<GetContext>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto equal = reinterpret_cast<Equal>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "AreDpiAwarenessContextsEqual")));
    const auto awareness = reinterpret_cast<Awareness>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    if (get == nullptr || equal == nullptr || awareness == nullptr) return "unknown";
    const DPI_AWARENESS_CONTEXT context = get();
    if (equal(context, DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return "per-monitor-v2";
    switch (awareness(context)) {
    case DPI_AWARENESS_UNAWARE: return "unaware";
    case DPI_AWARENESS_SYSTEM_AWARE: return "system";
    case DPI_AWARENESS_PER_MONITOR_AWARE: return "per-monitor";
    default: return "unknown";
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "window") != 0 && std::strcmp(argv[1], "cli") != 0)) {
        std::fprintf(stderr, "usage: manifest_probe window|cli\n");
        return 2;
    }
    const unsigned reported = CommonControlsReported();
    const bool controls6 = ButtonsAreCommonControls6();
    const char* dpi = DpiAwareness();
    const unsigned acp = GetACP();
    std::printf("comctl32 reports %u.%02u\nbuttons of Common Controls 6: %s\ndpi-awareness %s\nansi-code-page %u\n",
                reported / 100, reported % 100, controls6 ? "yes" : "no", dpi, acp);

    bool ok = true;
    const auto expect = [&ok](bool good, const char* what) {
        if (!good) std::printf("FAIL: %s\n", what);
        ok = ok && good;
    };
    if (std::strcmp(argv[1], "window") == 0) {
        // The DPI awareness is shown, not checked: Wine 8 scales no window
        // itself and so makes every process per-monitor aware, manifest or
        // not; tests/windows/pe_program.py checks the declaration.
        expect(controls6, "the controls of Common Controls 6 (visual styles)");
    } else {
        expect(acp == CP_UTF8, "the UTF-8 code page");
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
