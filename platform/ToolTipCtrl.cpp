#include "ToolTipCtrl.h"

#include "WindowSystem.h"

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    m_owner = parent;
    m_hWnd = ws::CreateToolTipWindow(parent ? parent->m_hWnd : nullptr, style);
    return m_hWnd != nullptr;
}

void CToolTipCtrl::Activate(BOOL activate) {
    SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(activate), 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, const std::string& text) {
    if (m_hWnd == nullptr || tool == nullptr) return FALSE;
    m_texts.push_back(text);
    TOOLINFO info;
    info.uFlags = TTF_IDISHWND;
    info.hwnd = m_owner ? m_owner->m_hWnd : nullptr;
    info.uId = reinterpret_cast<UINT_PTR>(tool->m_hWnd);
    info.lpszText = m_texts.back().c_str();
    return SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void CToolTipCtrl::RelayEvent(MSG* msg) {
    if (m_hWnd != nullptr) SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}
