// The common controls the back end loads itself, at first use and not as
// an import: still the version 6 that the program's manifest asks for,
// from the side-by-side store, never System32's version 5 beside it.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::wstring Lower(std::wstring text) {
    CharLowerW(text.data());
    return text;
}

// The paths of this process's modules named `name` (lower case).
std::vector<std::wstring> LoadedAs(const std::wstring& name) {
    std::vector<std::wstring> paths;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE) return paths;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
        if (Lower(entry.szModule) == name) paths.push_back(Lower(entry.szExePath));
    }
    CloseHandle(snapshot);
    return paths;
}

std::string Narrow(const std::wstring& text) {
    std::string out(text.size() * 3 + 1, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), static_cast<int>(out.size()), nullptr,
                                      nullptr);
    out.resize(n > 0 ? static_cast<std::size_t>(n) - 1 : 0);
    return out;
}

TEST(SystemLibraries, TheCommonControlsAreTheManifestsVersion6) {
    // ws::Initialize (the test program's main) has loaded them.
    const std::vector<std::wstring> paths = LoadedAs(L"comctl32.dll");
    ASSERT_FALSE(paths.empty()) << "no comctl32.dll in the process";
    for (const std::wstring& path : paths) {
        const bool version6 = path.find(L"\\winsxs\\") != std::wstring::npos &&
                              path.find(L"_microsoft.windows.common-controls_6595b64144ccf1df_6.") != std::wstring::npos;
        EXPECT_TRUE(version6) << "a comctl32.dll other than the side-by-side version 6: " << Narrow(path);
    }
}

}  // namespace
