// yearwise-cli.exe looks for libraries in System32 only, never in its own
// folder (a download's is the Downloads folder) or the current one. Set
// before main, ahead of the program's own constructors; what the program
// imports is loaded before any of its code, and it loads nothing by name
// itself. The window program does the same in its back end
// (platform/win32/Win32DllSearch.cpp).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace {

__attribute__((constructor(101))) void RestrictLibrarySearch() {
    // Windows 8, and Windows 7 with KB2533623: System32 alone. Older
    // systems: at least not the current folder.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDefault == nullptr || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
}

}  // namespace
