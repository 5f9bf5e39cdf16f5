// The code a planted library runs when it is loaded: a line with the
// loading program's path appended to <YW_PLANTED_MARKERS>\<name>.ran. The
// test that plants it reads those files; without the variable it does
// nothing.
#include <windows.h>

#ifndef YW_PLANTED_NAME
#error "YW_PLANTED_NAME names the library (uxtheme)"
#endif
#define YW_TEXT(name) YW_TEXT_OF(name)
#define YW_TEXT_OF(name) #name

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    wchar_t path[2048];
    const DWORD n = GetEnvironmentVariableW(L"YW_PLANTED_MARKERS", path, 1024);
    if (n == 0 || n >= 1024) return TRUE;
    lstrcatW(path, L"\\" YW_TEXT(YW_PLANTED_NAME) L".ran");
    const HANDLE file = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return TRUE;
    wchar_t program[1024];
    const DWORD length = GetModuleFileNameW(nullptr, program, 1023);
    char line[4096];
    int bytes = WideCharToMultiByte(CP_UTF8, 0, program, static_cast<int>(length), line,
                                    static_cast<int>(sizeof line) - 2, nullptr, nullptr);
    line[bytes++] = '\r';
    line[bytes++] = '\n';
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(bytes), &written, nullptr);
    CloseHandle(file);
    return TRUE;
}

// For rundll32, which the test loads the library with by its full path:
// that it runs at all shows the marker works.
extern "C" __declspec(dllexport) void CALLBACK Probe(HWND, HINSTANCE, LPSTR, int) {}
