#include "WinApp.h"

#include "Dialog.h"
#include "MessageBox.h"
#include "ModuleFile.h"
#include "Resources.h"
#include "WindowSystem.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(const char* appName) : m_appName(appName) { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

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
    const std::string module = ws::ModulePath();
    const std::string base = FileStem(module);
    if (m_appName != nullptr) {
        m_title = m_appName;
    } else {
        m_title = LoadStringResource(AFX_IDS_APP_TITLE);
        if (m_title.empty()) m_title = base;
    }
    m_helpFilePath = WithExtension(module, ".HLP");
    m_profileName = base + ".INI";
}

void CWinApp::OnHelp() {
    CDialog* dialog = CDialog::FocusDialog();
    if (dialog == nullptr) return;
    const DWORD context = HID_BASE_RESOURCE + static_cast<DWORD>(dialog->TemplateId());
    CWnd* main = AfxGetMainWnd();
    if (!ws::OpenHelp(main ? main->GetSafeHwnd() : nullptr, m_helpFilePath, HELP_CONTEXT, context)) {
        AfxMessageBox("Failed to launch help.");
    }
}

int AfxWinMain(int argc, char** argv) {
    // The program takes no command line; the back end ignores it.
    if (!ws::Initialize(argc, argv)) return 1;
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 1;
    app->InitAppStrings();
    app->StartUp();
    return app->ExitInstance();
}
