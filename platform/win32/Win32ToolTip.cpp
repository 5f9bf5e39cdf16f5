// Hover help: the common controls' tooltip window, fed the dialog's
// messages through TTM_RELAYEVENT.
#include "Win32Backend.h"

using namespace w32;

ws::Window ws::CreateToolTipWindow(Window owner) {
    // No TTS_ALWAYSTIP: help shows only while the owner is active.
    HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, owner ? GetAncestor(ToNative(owner), GA_ROOT) : nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    return ToHandle(tip);
}

void ws::ActivateToolTip(Window tip, bool active) { SendMessageW(ToNative(tip), TTM_ACTIVATE, active ? TRUE : FALSE, 0); }

bool ws::AddToolTipTool(Window tip, Window tool, const std::string& text) {
    if (tip == nullptr || tool == nullptr) return false;
    std::wstring wide = Wide(text);  // the control keeps its own copy
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    ti.uFlags = TTF_IDISHWND;
    ti.hwnd = GetParent(ToNative(tool));
    ti.uId = reinterpret_cast<UINT_PTR>(ToNative(tool));
    ti.lpszText = wide.data();
    return SendMessageW(ToNative(tip), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)) != FALSE;
}

void ws::RelayToolTipEvent(Window tip, const Message& msg) {
    if (tip == nullptr) return;
    MSG real = Queued(msg);
    SendMessageW(ToNative(tip), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&real));
}
