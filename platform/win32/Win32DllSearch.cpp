// The library search of every program on the Win32 back end, restricted
// to System32 before main runs; the common controls loaded at first use
// from there (through the manifest's side-by-side redirection, which comes
// before any search, so still version 6).
#include "Win32DllSearch.h"

#include <string>

namespace {

using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

SetDefaultDllDirectoriesFn SetDefaultDirectories() {
    return reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
}

// Before the program's own constructors (priority 101 is the first one a
// program may take). What the process imports is loaded already: only the
// loads that come after are restricted.
__attribute__((constructor(101))) void RestrictLibrarySearch() {
    // Windows 8, and Windows 7 with KB2533623: System32 alone. Older
    // systems: at least not the current folder.
    const SetDefaultDllDirectoriesFn setDefault = SetDefaultDirectories();
    if (setDefault == nullptr || !setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) SetDllDirectoryW(L"");
    // Wine's uxtheme imports msimg32, and Wine looks for a library's own
    // imports along the default path, beside the program first, whatever
    // the restriction says. Loaded here from System32, it is the one found
    // by name after. (On Windows it costs one small system library.)
    w32::LoadSystemLibrary(L"msimg32.dll");
}

HMODULE CommonControlsModule() {
    // Once per process: the module stays loaded, as an import would.
    static const HMODULE module = w32::LoadSystemLibrary(L"comctl32.dll");
    return module;
}

template <class Fn>
Fn CommonControlsFunction(const char* name, WORD ordinal) {
    const HMODULE module = CommonControlsModule();
    if (module == nullptr) return nullptr;
    FARPROC found = GetProcAddress(module, name);
    // Version 5 exports the subclass functions by ordinal only.
    if (found == nullptr && ordinal != 0) found = GetProcAddress(module, MAKEINTRESOURCEA(ordinal));
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

HMODULE w32::LoadSystemLibrary(const wchar_t* name) {
    // LOAD_LIBRARY_SEARCH_SYSTEM32 came with SetDefaultDllDirectories; a
    // name without a path still goes through the activation context first.
    if (SetDefaultDirectories() != nullptr) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Without it, the full path; that path's folder is searched for the
    // library's own imports. (On a Windows 7 without that update the common
    // controls are then version 5: the classic look, not a stranger's code.)
    wchar_t folder[MAX_PATH];
    const UINT n = GetSystemDirectoryW(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, n) + L'\\' + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

BOOL w32::InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes) {
    using Fn = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    static const Fn init = CommonControlsFunction<Fn>("InitCommonControlsEx", 0);
    return init != nullptr && init(classes);
}

BOOL w32::SetWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data) {
    using Fn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);
    static const Fn set = CommonControlsFunction<Fn>("SetWindowSubclass", 410);
    return set != nullptr && set(window, proc, id, data);
}

BOOL w32::RemoveWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id) {
    using Fn = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR);
    static const Fn remove = CommonControlsFunction<Fn>("RemoveWindowSubclass", 412);
    return remove != nullptr && remove(window, proc, id);
}

LRESULT w32::DefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    using Fn = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
    static const Fn def = CommonControlsFunction<Fn>("DefSubclassProc", 413);
    // Reached only from a subclass procedure, which only a loaded library
    // calls.
    return def != nullptr ? def(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}
