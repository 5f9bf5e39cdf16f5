#include "WinApp.h"

#include "Help.h"
#include "MessageBox.h"
#include "ModuleFile.h"
#include "Resources.h"
#include "WindowSystem.h"
#include "Wnd.h"

#include <cstdio>

CWinApp::CWinApp(const char* appName) : m_appName(appName) {}

CWinApp::~CWinApp() = default;

// CWinApp is the one kind of application the framework knows.
CWinApp* AfxGetApp() { return static_cast<CWinApp*>(CurrentApp()); }

const MessageMap* CWinApp::GetMessageMap() const {
    static const MessageMap map{CCmdTarget::GetMessageMap(), nullptr, 0};
    return &map;
}

BOOL CWinApp::StartUp() { return FALSE; }
int CWinApp::ExitInstance() { return 0; }

bool CWinApp::RouteCommand(WPARAM wParam, LPARAM lParam) {
    LRESULT ignored = 0;
    return DispatchMapped(WM_COMMAND, wParam, lParam, ignored);
}

HICON CWinApp::LoadIcon(int id) const { return ws::LoadIconResource(id); }

void CWinApp::InitAppStrings() {
    // Without a title here, ApplicationTitle() takes the file's name.
    m_title = m_appName != nullptr ? std::string(m_appName) : LoadStringResource(AFX_IDS_APP_TITLE);
    m_helpFilePath = WithExtension(ws::ModulePath(), ".HLP");
}

void CWinApp::OnHelp(const HelpRequest& request) {
    if (!OpenHelp(request.window, m_helpFilePath, HELP_CONTEXT, request.context)) {
        AfxMessageBox("Failed to launch help.");
    }
}

int AfxWinMain(int argc, char** argv) {
    // The program takes no command line; the back end ignores it.
    ws::Initialize(argc, argv);
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 1;
    app->InitAppStrings();
    try {
        if (app->StartUp()) {
            std::fputs("StartUp asked for a message loop; this framework has none\n", stderr);
        }
    } catch (...) {
        // What no window could handle (the window system reports a window it
        // could not make this way too): one message, and a failed run. The
        // windows are gone by now.
        app->m_pMainWnd = nullptr;
        AfxMessageBox(ExceptionText(std::current_exception()));
        return 1;
    }
    return app->ExitInstance();
}
