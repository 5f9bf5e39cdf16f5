// The user's browser replaced by a recorder for a help test under Wine (or
// Windows, run as an administrator): the registry points the http
// association (HKEY_CLASSES_ROOT) or Wine's own winebrowser at a program that
// writes down the arguments it is started with. The page is written beside
// the program. Everything is put back when the object goes.
// Standard types only: the tests that use it include the framework, which
// never meets windows.h.
#pragma once

#include <string>
#include <vector>

class BrowserRecording {
public:
    enum class Route {
        Association,  // http's open command starts url_recorder.exe beside the test program
        WineBrowser,  // Wine's own http handler, winebrowser, starts a Unix recorder script
    };
    BrowserRecording(Route route, const std::string& page);
    ~BrowserRecording();
    BrowserRecording(const BrowserRecording&) = delete;
    BrowserRecording& operator=(const BrowserRecording&) = delete;

    // Empty when the route cannot be set up here (with why()).
    const std::string& Why() const { return m_why; }
    // The arguments the next start of the browser received, one by one;
    // empty when none came within `seconds`. Each call waits for a new start.
    std::vector<std::string> NextArguments(int seconds);
    // The page's path in the Unix file system (Wine only).
    std::string UnixPath(const std::string& windowsPath) const;

    static bool UnderWine();
    static std::string ProgramFolder();  // with a trailing backslash

private:
    struct Saved;
    std::string m_why;
    std::string m_record;  // where the recorder writes (a Windows path)
    std::string m_page;    // the page written for the test
    std::vector<Saved*> m_saved;
};
