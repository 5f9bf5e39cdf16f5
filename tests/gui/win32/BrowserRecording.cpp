/*
 * Puts a recorder in the browser's place by changing one registry value, then hands the test what
 * the recorder wrote down. The constructor writes the help page, picks the record file and makes
 * the change through a Saved, which remembers the old state; when a route cannot be set up, it
 * leaves the reason in m_why and the registry as it was. NextArguments then polls for the record
 * file, reads it and deletes it, so that the next call waits for another start. The destructor
 * undoes the registry change first and removes the files after it.
 */
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "BrowserRecording.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace {

std::wstring Wide(const std::string& s) {
    if (s.empty()) return {};
    // The first call measures and the second converts. With an explicit length the count leaves
    // out a terminator, so n is just the size of the string. A length of 0 is an error to this
    // function, hence the early return above.
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& s) {
    if (s.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

// A registry value as it was before the test set it, and the first key the
// test had to create on the way (deleted with all below it).
struct BrowserRecording::Saved {
    HKEY root;
    // An empty createdKey means that the key was there before, so the destructor has to put back
    // the single value.
    std::wstring key, name, createdKey;
    // Tells whether the value was there; type and data are put back only when it was.
    bool existed = false;
    DWORD type = 0;
    std::vector<BYTE> data;

    Saved(HKEY r, const std::wstring& k, const std::wstring& n, const std::wstring& value) : root(r), key(k), name(n) {
        // The topmost missing key, so that nothing the test made stays behind.
        std::wstring path;
        // Probes the path one level deeper each time. With http there but not its shell key, the
        // second probe fails and createdKey becomes http\shell, the root of what the next call
        // creates. At the last level end is npos, and substr takes the whole key.
        for (std::size_t start = 0; start <= key.size();) {
            const std::size_t end = key.find(L'\\', start);
            path = key.substr(0, end);
            HKEY probe;
            if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &probe) != ERROR_SUCCESS) {
                createdKey = path;
                break;
            }
            RegCloseKey(probe);
            if (end == std::wstring::npos) break;
            start = end + 1;
        }
        HKEY h;
        if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &h, nullptr) !=
            ERROR_SUCCESS) {
            return;
        }
        DWORD size = 0;
        // A null name addresses the key's default value, which is where an open command stands.
        // The first query gets the type and size, the second the bytes.
        if (RegQueryValueExW(h, name.empty() ? nullptr : name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
            data.resize(size);
            existed = RegQueryValueExW(h, name.empty() ? nullptr : name.c_str(), nullptr, &type, data.data(), &size) ==
                      ERROR_SUCCESS;
        }
        // The size of a REG_SZ counts bytes and includes the terminator: 10 characters are stored
        // as 22 bytes.
        RegSetValueExW(h, name.empty() ? nullptr : name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(h);
    }

    ~Saved() {
        if (!createdKey.empty()) {
            // RegDeleteKeyW refuses a key that still has subkeys, so what lies below goes first.
            // No value needs restoring here, because the key itself was new.
            RegDeleteTreeW(root, createdKey.c_str());
            RegDeleteKeyW(root, createdKey.c_str());
            return;
        }
        HKEY h;
        if (RegOpenKeyExW(root, key.c_str(), 0, KEY_WRITE, &h) != ERROR_SUCCESS) return;
        if (existed) {
            RegSetValueExW(h, name.empty() ? nullptr : name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
        } else {
            RegDeleteValueW(h, name.empty() ? nullptr : name.c_str());
        }
        RegCloseKey(h);
    }
};

BrowserRecording::BrowserRecording(Route route, const std::string& page) : m_page(page) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    m_record = Utf8(temp) + "yw-browser-record-" + std::to_string(GetCurrentProcessId()) + ".txt";
    // NextArguments takes the file's existence for a start of the browser, so a leftover from an
    // earlier process with the same id must go.
    DeleteFileW(Wide(m_record).c_str());
    // The stream is a temporary: it closes at the end of the statement, and the page is written
    // out before a browser can ask for it.
    std::ofstream(Wide(page).c_str()) << "<!DOCTYPE html><title>help</title>"
                                          "<a name=\"context-20066\"></a><a name=\"context-20064\"></a>\n";
    // HKEY_CLASSES_ROOT: Wine reads no per-user classes (HKCU\Software\Classes).
    const std::wstring command = L"http\\shell\\open\\command";
    if (route == Route::Association) {
        const std::string recorder = ProgramFolder() + "url_recorder.exe";
        if (GetFileAttributesW(Wide(recorder).c_str()) == INVALID_FILE_ATTRIBUTES) {
            m_why = "no " + recorder;
            return;
        }
        // A child process inherits this environment, which is how url_recorder.exe learns where to
        // write.
        SetEnvironmentVariableW(L"YW_URL_RECORD", Wide(m_record).c_str());
        // The quotes keep a path with spaces in one piece, and the URL that replaces %1 in one
        // argument.
        m_saved.push_back(new Saved(HKEY_CLASSES_ROOT, command, L"", L"\"" + Wide(recorder) + L"\" \"%1\""));
        return;
    }
    if (!UnderWine()) {
        m_why = "winebrowser is Wine's";
        return;
    }
    // A Unix program started from a Windows one gets the Unix environment
    // that Wine started with, so the place to write comes from outside.
    wchar_t unixRecord[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"YW_URL_RECORD_UNIX", unixRecord, MAX_PATH);
    // The result is 0 for an unset variable, and the size needed when the buffer is too small; in
    // both cases unixRecord holds no usable path.
    if (n == 0 || n >= MAX_PATH) {
        m_why = "YW_URL_RECORD_UNIX names no file for the Unix recorder (the test's CTest entry sets it)";
        return;
    }
    // Wine's drive Z: is by default the root of the Unix file system, so /tmp/r.txt is read here
    // as Z:\tmp\r.txt. This replaces the name in the temporary folder chosen above.
    m_record = "Z:" + Utf8(std::wstring(unixRecord, n));
    for (char& c : m_record) {
        if (c == '/') c = '\\';
    }
    DeleteFileW(Wide(m_record).c_str());
    // winebrowser tries the Unix programs of this list in turn.
    m_saved.push_back(new Saved(HKEY_CURRENT_USER, L"Software\\Wine\\WineBrowser", L"Browsers", Wide(YW_UNIX_URL_RECORDER)));
}

BrowserRecording::~BrowserRecording() {
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) delete *it;
    SetEnvironmentVariableW(L"YW_URL_RECORD", nullptr);
    DeleteFileW(Wide(m_record).c_str());
    DeleteFileW(Wide(m_page).c_str());
}

std::vector<std::string> BrowserRecording::NextArguments(int seconds) {
    const std::wstring record = Wide(m_record);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // Just renamed into place, the file may still be held by the recorder's
    // rename for a moment and refuse to open: it is read once it opens.
    std::vector<std::string> lines;
    for (;;) {
        // The file is looked for before the clock is checked, so even a wait of 0 seconds looks
        // once.
        if (GetFileAttributesW(record.c_str()) != INVALID_FILE_ATTRIBUTES) {
            std::ifstream in(record.c_str());
            if (in.is_open()) {
                for (std::string line; std::getline(in, line);) lines.push_back(line);
                break;
            }
        }
        if (std::chrono::steady_clock::now() > until) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The stream went out of scope with the loop's block; Windows would not delete the file while
    // it was open here.
    DeleteFileW(record.c_str());
    return lines;
}

std::string BrowserRecording::UnixPath(const std::string& windowsPath) const {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // Looked up at run time because only Wine's kernel32 exports it; on Windows the result is an
    // empty string.
    const auto toUnix =
        reinterpret_cast<ToUnix>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (toUnix == nullptr) return {};
    char* unix = toUnix(Wide(windowsPath).c_str());
    if (unix == nullptr) return {};
    std::string out = unix;
    // Wine allocates the string on the process heap and leaves freeing it to the caller, so it is
    // copied first.
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

bool BrowserRecording::UnderWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::string BrowserRecording::ProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    // Cuts after the last backslash: C:\t\a.exe becomes C:\t\, ready for a file name to be
    // appended.
    folder.erase(folder.find_last_of(L'\\') + 1);
    return Utf8(folder);
}
