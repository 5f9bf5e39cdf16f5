#include "MainApp.h"

#include "Help.h"
#include "MainDlg.h"

CMainApp::CMainApp() : CWinApp(nullptr) {}

CMainApp::~CMainApp() = default;

const MessageMap* CMainApp::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        MapHelpCommand<&CWinApp::OnHelp>(),
    };
    static const MessageMap map = MakeMessageMap(CWinApp::GetMessageMap(), entries);
    return &map;
}

BOOL CMainApp::StartUp() {
    {
        CMainDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        // Cleared before the inner scope destroys the dialog, so the pointer does not dangle.
        m_pMainWnd = nullptr;
    }
    return FALSE;  // the main window has closed: no message loop
}
