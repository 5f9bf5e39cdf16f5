#include "WinApp.h"

#include "Dialog.h"
#include "MessageBox.h"
#include "Resources.h"
#include "WindowSystem.h"

#include <string>

namespace {
CWinApp* g_app = nullptr;

// The program's own path split by hand, as the file system would split it:
// std::filesystem's parser is a large part of the C++ library to page in
// at start-up for two names.
#ifdef _WIN32
constexpr const char* kSeparators = "\\/";
#else
constexpr const char* kSeparators = "/";
#endif

std::size_t NameStart(const std::string& path) {
    const std::size_t at = path.find_last_of(kSeparators);
    return at == std::string::npos ? 0 : at + 1;
}

// Where the last name's extension starts, or the end: a name that starts
// with its only dot, ".", and ".." have none.
std::size_t ExtensionStart(const std::string& path) {
    const std::size_t name = NameStart(path);
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= name || path.compare(name, std::string::npos, "..") == 0) return path.size();
    return dot;
}
}  // namespace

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
    const std::size_t extension = ExtensionStart(module);
    const std::string base = module.substr(NameStart(module), extension - NameStart(module));
    if (m_appName != nullptr) {
        m_title = m_appName;
    } else {
        m_title = LoadStringResource(AFX_IDS_APP_TITLE);
        if (m_title.empty()) m_title = base;
    }
    m_helpFilePath = module.substr(0, extension) + ".HLP";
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
