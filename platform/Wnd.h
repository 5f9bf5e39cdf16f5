// A window object: stands for one window of the window system once attached
// to it. Control members of a dialog are CWnd-derived objects bound to the
// dialog's controls by the form exchange.
#pragma once

#include "CmdTarget.h"
#include "Menu.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override = default;

    // The window this object stands for, or nullptr.
    HWND GetSafeHwnd() const { return m_hWnd; }
    void Attach(HWND window) { m_hWnd = window; }
    HWND Detach();

    // The control with that identifier, or nullptr. The object stays valid
    // while this window exists.
    CWnd* GetDlgItem(int id) const;

    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetFocus();
    bool IsIconic() const;
    RECT GetClientRect() const;
    HICON SetIcon(HICON icon, BOOL big);
    CMenu* GetSystemMenu(BOOL revert);
    bool SetTimer(UINT_PTR id, UINT milliseconds);
    bool KillTimer(UINT_PTR id);
    void SetAccessibleName(const std::string& name);
    void Announce(const std::string& text);
    // Puts text (lines ended by "\n") on the clipboard; false when refused.
    bool CopyToClipboard(const std::string& text);
    static int GetSystemMetrics(int index);

    // Messages for this window: the map chain first, else Default().
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Records a member bound to one of this window's controls, so that it
    // lets go of the control when the window goes.
    void NoteBound(CWnd* member) { m_bound.push_back(member); }

protected:
    // The window system's own handling of the message being handled now.
    LRESULT Default();
    void OnSystemCommand(UINT id, LPARAM coordinates);
    void ForgetItems() { m_items.clear(); }
    void DetachBound();

private:
    HWND m_hWnd = nullptr;
    MSG m_current;
    std::vector<CWnd*> m_bound;
    mutable std::map<int, std::unique_ptr<CWnd>> m_items;
    std::unique_ptr<CMenu> m_systemMenu;
};

// Sets a control's text for the program: every text the program writes
// goes this way (a test counts them).
void WriteText(HWND control, const std::string& text);
