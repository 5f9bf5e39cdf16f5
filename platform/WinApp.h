// The application object and the framework's entry point. The program
// derives one global object from CWinApp; AfxWinMain sets the application
// strings, calls StartUp and, when that returns TRUE, runs a message loop.
#pragma once

#include "CmdTarget.h"
#include "Types.h"

#include <string>

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // A null name takes the title from string 57344, else from the file name.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Per-instance start-up; FALSE ends the program without a message loop.
    virtual BOOL StartUp();
    virtual int ExitInstance();

    // Start-up switches of the framework. Neither changes anything that
    // these dialogs rely on; both stay for the Win32 build.
    void EnableControlContainer() {}
    BOOL Enable3dControls() { return TRUE; }

    // The standard help handler: the help file at the context of the dialog
    // that holds the focus.
    void OnHelp();

    // Sets the title, the help file path and the settings file name.
    void InitAppStrings();

    const MessageMap* GetMessageMap() const override;

    CWnd* m_pMainWnd = nullptr;
    std::string m_title;
    std::string m_helpFilePath;
    std::string m_profileName;  // named, never read or written

private:
    const char* m_appName;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The program's message box: OK, the exclamation mark (when no icon is
// named), the application title, owned by the main window or the pop-up
// last active over it.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
// True while one of the program's message boxes is on screen, so that work
// done on a timer can keep from opening a second box over it.
bool AfxMessageBoxOpen();

int AfxWinMain(int argc, char** argv);
