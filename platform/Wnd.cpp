#include "Wnd.h"

#include "WinApp.h"
#include "WindowSystem.h"

HWND CWnd::Detach() {
    HWND window = m_hWnd;
    m_hWnd = nullptr;
    m_items.clear();
    m_systemMenu.reset();
    return window;
}

CWnd* CWnd::GetDlgItem(int id) const {
    HWND item = ws::GetDlgItem(m_hWnd, id);
    if (item == nullptr) return nullptr;
    std::unique_ptr<CWnd>& slot = m_items[id];
    if (!slot || slot->m_hWnd != item) {
        slot = std::make_unique<CWnd>();
        slot->Attach(item);
    }
    return slot.get();
}

int CWnd::GetDlgCtrlID() const { return ws::GetDlgCtrlID(m_hWnd); }
std::string CWnd::GetWindowText() const { return ws::GetWindowText(m_hWnd); }
void CWnd::SetWindowText(const std::string& text) { ws::SetWindowText(m_hWnd, text); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ws::SendMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SetFocus() { ws::SetFocus(m_hWnd); }
bool CWnd::IsIconic() const { return ws::IsIconic(m_hWnd); }
RECT CWnd::GetClientRect() const { return ws::GetClientRect(m_hWnd); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    HMENU menu = ws::GetSystemMenu(m_hWnd, revert);
    if (menu == nullptr) return nullptr;
    if (!m_systemMenu || m_systemMenu->m_hMenu != menu) m_systemMenu = std::make_unique<CMenu>(menu);
    return m_systemMenu.get();
}

bool CWnd::SetTimer(UINT_PTR id, UINT milliseconds) { return ws::SetTimer(m_hWnd, id, milliseconds); }
bool CWnd::KillTimer(UINT_PTR id) { return ws::KillTimer(m_hWnd, id); }
void CWnd::SetAccessibleName(const std::string& name) { ws::SetAccessibleName(m_hWnd, name); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const MSG saved = m_current;
    m_current = MSG{m_hWnd, message, wParam, lParam, {}};
    LRESULT result = 0;
    if (!DispatchMapped(message, wParam, lParam, result)) {
        if (message == WM_COMMAND && RouteCommand(wParam, lParam)) {
            result = 0;
        } else {
            result = Default();
        }
    }
    m_current = saved;
    return result;
}

LRESULT CWnd::Default() {
    return ws::DefWindowProc(m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
}

bool CWnd::RouteCommand(WPARAM wParam, LPARAM lParam) {
    CWinApp* app = AfxGetApp();
    LRESULT ignored = 0;
    return app != nullptr && app->DispatchMapped(WM_COMMAND, wParam, lParam, ignored);
}

void CWnd::OnSystemCommand(UINT, LPARAM) { Default(); }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    return ws::AppendMenu(m_hMenu, flags, id, text) ? TRUE : FALSE;
}

void CWnd::DetachBound() {
    for (CWnd* member : m_bound) member->Detach();
    m_bound.clear();
}
