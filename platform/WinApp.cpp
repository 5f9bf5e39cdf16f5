#include "WinApp.h"

#include "Dialog.h"
#include "Resources.h"
#include "WindowSystem.h"
#include "Wnd.h"

#include <filesystem>

namespace {
CWinApp* g_app = nullptr;
int g_openMessageBoxes = 0;
}

CWinApp::CWinApp(const char* appName) : m_appName(appName) { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

const MessageMap* CWinApp::GetMessageMap() const {
    static const MessageMap map{CCmdTarget::GetMessageMap(), nullptr, 0};
    return &map;
}

BOOL CWinApp::StartUp() { return FALSE; }
int CWinApp::ExitInstance() { return 0; }

void CWinApp::InitAppStrings() {
    const std::filesystem::path module = ws::ModulePath();
    const std::string base = module.stem().string();
    if (m_appName != nullptr) {
        m_title = m_appName;
    } else {
        m_title = LoadStringResource(AFX_IDS_APP_TITLE);
        if (m_title.empty()) m_title = base;
    }
    std::filesystem::path help = module;
    m_helpFilePath = help.replace_extension(".HLP").string();
    m_profileName = base + ".INI";
}

void CWinApp::OnHelp() {
    CDialog* dialog = CDialog::FocusDialog();
    if (dialog == nullptr) return;
    const DWORD context = HID_BASE_RESOURCE + static_cast<DWORD>(dialog->TemplateId());
    CWnd* main = AfxGetMainWnd();
    if (!ws::WinHelp(main ? main->m_hWnd : nullptr, m_helpFilePath, HELP_CONTEXT, context)) {
        AfxMessageBox("Failed to launch help.");
    }
}

int AfxMessageBox(const std::string& text, UINT type) {
    if ((type & MB_ICONMASK) == 0) type |= MB_ICONEXCLAMATION;
    CWnd* main = AfxGetMainWnd();
    HWND owner = main && main->m_hWnd ? ws::GetLastActivePopup(main->m_hWnd) : nullptr;
    std::string title = g_app ? g_app->m_title : std::string();
    if (title.empty()) title = std::filesystem::path(ws::ModulePath()).stem().string();
    struct Open {
        Open() { ++g_openMessageBoxes; }
        ~Open() { --g_openMessageBoxes; }
    } open;
    return ws::MessageBox(owner, text, title, type);
}

bool AfxMessageBoxOpen() { return g_openMessageBoxes > 0; }

int AfxWinMain(int argc, char** argv) {
    // The program takes no command line; the back end ignores it.
    if (!ws::Initialize(argc, argv)) return 1;
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 1;
    app->InitAppStrings();
    // A program whose start-up returns TRUE would want a message loop; this
    // framework's programs run their main window modally and need none.
    app->StartUp();
    return app->ExitInstance();
}
