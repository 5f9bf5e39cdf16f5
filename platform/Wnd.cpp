/*
 * Forwards a window object's calls to the window system through the attached handle, and runs
 * incoming messages through the message maps. WindowProc keeps the message being handled in
 * m_current, where Default() finds it. Wrappers for controls and the system menu are made on
 * demand and cached here.
 */
#include "Wnd.h"

#include "AppServices.h"
#include "TestObserver.h"
#include "WindowSystem.h"

HWND CWnd::Detach() {
    HWND window = m_hWnd;
    m_hWnd = nullptr;
    // The cached wrappers hold handles belonging to the old window, so they go with it; pointers
    // handed out earlier end here.
    m_items.clear();
    m_systemMenu.reset();
    return window;
}

CWnd* CWnd::GetDlgItem(int id) const {
    HWND item = ws::GetDlgItem(m_hWnd, id);
    if (item == nullptr) return nullptr;
    std::unique_ptr<CWnd>& slot = m_items[id];
    // A different handle under the same id gets a fresh wrapper, and the old one is destroyed.
    if (!slot || slot->m_hWnd != item) {
        slot = std::make_unique<CWnd>();
        slot->Attach(item);
    }
    return slot.get();
}

std::string CWnd::GetWindowText() const { return ws::GetText(m_hWnd); }
void CWnd::SetWindowText(const std::string& text) { WriteText(m_hWnd, text); }

void WriteText(HWND control, const std::string& text) {
    if (control == nullptr) return;
    ws::SetText(control, text);
    if (ws::TestObserver* o = ws::Observer()) o->TextWritten(control);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ws::Send(m_hWnd, message, wParam, lParam);
}

void CWnd::SetFocus() { ws::SetFocus(m_hWnd); }
bool CWnd::IsIconic() const { return ws::IsIconic(m_hWnd); }
RECT CWnd::GetClientRect() const { return ws::GetClientRect(m_hWnd); }
int CWnd::GetSystemMetrics(int index) { return ws::GetSystemMetrics(index); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    HMENU menu = ws::GetSystemMenu(m_hWnd, revert != FALSE);
    if (menu == nullptr) return nullptr;
    if (!m_systemMenu || m_systemMenu->GetSafeHmenu() != menu) m_systemMenu = std::make_unique<CMenu>(menu);
    return m_systemMenu.get();
}

bool CWnd::SetTimer(UINT_PTR id, UINT milliseconds) { return ws::SetTimer(m_hWnd, id, milliseconds); }
bool CWnd::KillTimer(UINT_PTR id) { return ws::KillTimer(m_hWnd, id); }
void CWnd::SetAccessibleName(const std::string& name) { ws::SetAccessibleName(m_hWnd, name); }
void CWnd::Announce(const std::string& text) { ws::Announce(m_hWnd, text); }
bool CWnd::CopyToClipboard(const std::string& text) { return ws::SetClipboardText(m_hWnd, text); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler can set off another message to this window; without putting the outer one back,
    // its later Default() would pass on the inner message.
    const MSG saved = m_current;
    m_current = MSG{.hwnd = m_hWnd, .message = message, .wParam = wParam, .lParam = lParam};
    LRESULT result = 0;
    if (!DispatchMapped(message, wParam, lParam, result)) {
        // Commands that no map of this window takes go to the application.
        if (message == WM_COMMAND && CurrentApp() != nullptr && CurrentApp()->RouteCommand(wParam, lParam)) {
            result = 0;
        } else {
            result = Default();
        }
    }
    m_current = saved;
    return result;
}

LRESULT CWnd::Default() {
    return ws::DefaultProc(m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
}

// The arguments are unused because Default() rereads the message from m_current, so call this only
// while WindowProc is handling it.
void CWnd::OnSystemCommand(UINT, LPARAM) { Default(); }

// The members are not owned: they only lose their handles, and clearing the list makes a second
// call harmless.
void CWnd::DetachBound() {
    for (CWnd* member : m_bound) member->Detach();
    m_bound.clear();
}
