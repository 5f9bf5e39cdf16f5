// What the windows need of the running application: its main window, its
// title, and a place for commands that no window takes. The application
// object (CWinApp) provides it, so the window classes below it need not
// know the application class.
#pragma once

#include "Types.h"

#include <string>

class CWnd;

class AppServices {
public:
    virtual CWnd* MainWindow() const = 0;
    // The title the application was given, or "" (see ApplicationTitle).
    virtual const std::string& Title() const = 0;
    // A command that no window's map took; true when the application took it.
    virtual bool RouteCommand(WPARAM wParam, LPARAM lParam) = 0;

protected:
    AppServices();
    ~AppServices();
};

// The application object, or nullptr before it exists: the one record of
// it (AfxGetApp names the same object as its CWinApp).
AppServices* CurrentApp();
CWnd* AfxGetMainWnd();
// The title of the program's messages and windows: the application's, or,
// where it has none (no application, no title string), the program file's
// name without its extension.
std::string ApplicationTitle();
