// Windows: the C runtime's argv is in the ANSI code page, where characters
// outside it are lost or replaced by look-alikes (a fullwidth seven becomes
// a plain 7 and would be accepted). The UTF-16 command line is exact, so
// the arguments are taken from it and turned into UTF-8 as on Linux.
#include "Args.h"
#include "DllSearchWin32.h"

namespace {

std::string Utf8(const wchar_t* text) {
    const int length = lstrlenW(text);
    if (length == 0) return {};
    // A lone surrogate becomes U+FFFD, which the form then refuses.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
    return out;
}

// shell32's CommandLineToArgvW, from System32 (DllSearchWin32.cpp).
wchar_t** SplitCommandLine(int* count) {
    using SplitFn = wchar_t**(WINAPI*)(const wchar_t*, int*);
    const HMODULE shell32 = LoadSystemLibrary(L"shell32.dll");
    const auto split = shell32 == nullptr ? nullptr
                                          : reinterpret_cast<SplitFn>(reinterpret_cast<void (*)()>(
                                                GetProcAddress(shell32, "CommandLineToArgvW")));
    return split == nullptr ? nullptr : split(GetCommandLineW(), count);
}

}  // namespace

std::vector<std::string> CommandArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = SplitCommandLine(&count);
    if (wide == nullptr) {
        // Out of memory, or no shell32: the runtime's reading is better
        // than none.
        if (argc < 1) return {};
        return std::vector<std::string>(argv + 1, argv + argc);
    }
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return args;
}
