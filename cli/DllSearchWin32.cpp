// yearwise-cli.exe looks for libraries in System32 only, never in its own
// folder (a download's is the Downloads folder) or the current one. Set
// before main, ahead of the program's own constructors; what the program
// imports (kernel32 and the C runtime) is loaded before any of its code.
// The window program does the same in its back end
// (platform/win32/Win32DllSearch.cpp).
#include "DllSearchWin32.h"

#include <string>

namespace {

using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

SetDefaultDllDirectoriesFn SetDefaultDirectories() {
    return reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
}

__attribute__((constructor(101))) void RestrictLibrarySearch() {
    // Windows 8, and Windows 7 with KB2533623: System32 alone. Older
    // systems: at least not the current folder.
    const SetDefaultDllDirectoriesFn setDefault = SetDefaultDirectories();
    if (setDefault == nullptr || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
    // shell32 (for the command line) is loaded when it is needed, not
    // imported: Wine's shell32, user32 and gdi32 bring in version.dll by
    // name along the default path, beside the program first, whatever the
    // restriction says. Loaded here from System32, it is the one found by
    // name after. (On Windows it costs one small system library.)
    LoadSystemLibrary(L"version.dll");
}

}  // namespace

HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (SetDefaultDirectories() != nullptr) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, n) + L'\\' + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
