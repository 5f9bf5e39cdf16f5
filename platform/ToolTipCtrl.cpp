/*
 * Wraps the window system's tool-tip window: Create has to succeed first, since without an
 * attached handle Activate and RelayEvent do nothing and AddTool returns FALSE.
 */
#include "ToolTipCtrl.h"

#include "TestObserver.h"
#include "WindowSystem.h"

BOOL CToolTipCtrl::Create(CWnd* parent) {
    Attach(ws::CreateToolTipWindow(parent ? parent->GetSafeHwnd() : nullptr));
    if (GetSafeHwnd() == nullptr) return FALSE;
    if (ws::TestObserver* o = ws::Observer()) o->ToolTipCreated(GetSafeHwnd());
    return TRUE;
}

void CToolTipCtrl::Activate(BOOL activate) {
    if (GetSafeHwnd() != nullptr) ws::ActivateToolTip(GetSafeHwnd(), activate != FALSE);
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, const std::string& text) {
    // The tool's handle is read now, so attach the tool to its control first.
    if (GetSafeHwnd() == nullptr || tool == nullptr) return FALSE;
    return ws::AddToolTipTool(GetSafeHwnd(), tool->GetSafeHwnd(), text) ? TRUE : FALSE;
}

void CToolTipCtrl::RelayEvent(MSG* msg) {
    if (GetSafeHwnd() != nullptr && msg != nullptr) ws::RelayToolTipEvent(GetSafeHwnd(), *msg);
}
