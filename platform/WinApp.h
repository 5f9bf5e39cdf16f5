// The application object and the framework's entry point. The program
// derives one global object from CWinApp; AfxWinMain sets the application
// strings, calls StartUp and then ExitInstance. This framework runs no
// message loop of its own: a program's whole life is the modal run of its
// main window inside StartUp.
#pragma once

#include "AppServices.h"
#include "CmdTarget.h"
#include "Types.h"

#include <string>

class CWnd;
struct HelpRequest;

class CWinApp : public CCmdTarget, public AppServices {
public:
    // A null name takes the title from string 57344, else (ApplicationTitle)
    // from the file name.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Per-instance start-up: the program's life. The answer says whether a
    // message loop should follow; this framework runs none, so TRUE is
    // reported as a program error and the program exits as after FALSE.
    virtual BOOL StartUp();
    virtual int ExitInstance();

    // The standard help handler: the help file at the context of the
    // request that the Help command carries (made where F1 was pressed).
    void OnHelp(const HelpRequest& request);

    // Icon resource `id`, shared for the program's life.
    HICON LoadIcon(int id) const;

    // Sets the title and the help file path.
    void InitAppStrings();

    const MessageMap* GetMessageMap() const override;

    // AppServices
    CWnd* MainWindow() const override { return m_pMainWnd; }
    const std::string& Title() const override { return m_title; }
    bool RouteCommand(WPARAM wParam, LPARAM lParam) override;

    CWnd* m_pMainWnd = nullptr;
    std::string m_title;
    std::string m_helpFilePath;

private:
    const char* m_appName;
};

// The application object (the one CurrentApp() names), or nullptr.
CWinApp* AfxGetApp();

int AfxWinMain(int argc, char** argv);
