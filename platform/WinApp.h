// The application object and the framework's entry point. The program
// derives one global object from CWinApp; AfxWinMain sets the application
// strings, calls StartUp and then ExitInstance. This framework runs no
// message loop of its own: a program's whole life is the modal run of its
// main window inside StartUp, so StartUp's result only says that no loop
// is wanted.
#pragma once

#include "AppServices.h"
#include "CmdTarget.h"
#include "Types.h"

#include <string>

class CWnd;

class CWinApp : public CCmdTarget, public AppServices {
public:
    // A null name takes the title from string 57344, else from the file name.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Per-instance start-up; FALSE: no message loop follows.
    virtual BOOL StartUp();
    virtual int ExitInstance();

    // The two start-up switches of the framework the program was written
    // for (ActiveX hosting in dialogs, the 3-D dialog look). This framework
    // has neither feature to switch; the calls stay so that the program's
    // start-up reads in its own order.
    void EnableControlContainer() {}
    BOOL Enable3dControls() { return TRUE; }

    // The standard help handler: the help file at the context of the dialog
    // that holds the focus.
    void OnHelp();

    // Icon resource `id`, shared for the program's life.
    HICON LoadIcon(int id) const;

    // Sets the title, the help file path and the settings file name.
    void InitAppStrings();

    const MessageMap* GetMessageMap() const override;

    // AppServices
    CWnd* MainWindow() const override { return m_pMainWnd; }
    const std::string& Title() const override { return m_title; }
    bool RouteCommand(WPARAM wParam, LPARAM lParam) override;

    CWnd* m_pMainWnd = nullptr;
    std::string m_title;
    std::string m_helpFilePath;
    std::string m_profileName;  // set at start-up as the framework always has; no file is ever read or written

private:
    const char* m_appName;
};

CWinApp* AfxGetApp();

int AfxWinMain(int argc, char** argv);
