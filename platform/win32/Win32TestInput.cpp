// The test driver's input on Win32. Input is posted to the window system's
// queue as the messages real input makes (Wine's SendInput goes through
// the X server and arrives late or not at all without a window manager),
// with the keyboard state set for the modifiers, so GetKeyState answers as
// it would for a real key.
#include "Win32TestPart.h"

using namespace w32;

namespace testdriver {

void PostKey(HWND target, UINT vk, bool alt) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM context = alt ? (1 << 29) : 0;
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | scan | context);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk,
                 static_cast<LPARAM>(1 | scan | context | (1u << 30) | (1u << 31)));
}

POINT ScreenPoint(HWND window, ws::Point at) {
    POINT p{at.x, at.y};
    ClientToScreen(window, &p);
    return p;
}

ws::Point Centre(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return ws::Point{r.right / 2, r.bottom / 2};
}

namespace {

// Keys for a dialog go to its control with the focus, as typing does.
HWND KeyTarget(HWND target) {
    HWND focus = GetFocus();
    if ((GetWindowLongW(target, GWL_STYLE) & WS_CHILD) == 0 && focus != nullptr && IsChild(target, focus)) return focus;
    return target;
}

// The keyboard state with exactly these modifiers held, while it lives.
class Modifiers {
public:
    Modifiers(bool shift, bool ctrl, bool alt) {
        GetKeyboardState(m_saved);
        BYTE state[256];
        CopyMemory(state, m_saved, sizeof state);
        auto set = [&](int vk, int left, bool down) { state[vk] = state[left] = down ? 0x80 : 0; };
        set(VK_SHIFT, VK_LSHIFT, shift);
        set(VK_CONTROL, VK_LCONTROL, ctrl);
        set(VK_MENU, VK_LMENU, alt);
        SetKeyboardState(state);
    }
    ~Modifiers() { SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

// Mouse messages go where the system would send them: the window under
// the point (static texts and group boxes let it through to the dialog).
void PostMouse(HWND window, ws::Point at, UINT down, UINT up) {
    const POINT screen = ScreenPoint(window, at);
    SetCursorPos(screen.x, screen.y);
    HWND target = WindowFromPoint(screen);
    if (target == nullptr || (target != window && !IsChild(GetAncestor(window, GA_ROOT), target))) target = window;
    POINT local = screen;
    ScreenToClient(target, &local);
    const LPARAM where = MAKELPARAM(local.x, local.y);
    if (down != 0) PostMessageW(target, down, down == WM_MOUSEMOVE ? 0 : MK_LBUTTON, where);
    if (up != 0) PostMessageW(target, up, 0, where);
}

}  // namespace

void PressKey(ws::Window target, ws::WParam vk, bool shift, bool ctrl, bool alt) {
    Modifiers held(shift, ctrl, alt);
    PostKey(KeyTarget(ToNative(target)), static_cast<UINT>(vk), alt);
    ProcessEvents();
}

void TypeText(ws::Window target, const std::string& text) {
    for (wchar_t c : Wide(text)) {
        const SHORT key = VkKeyScanW(c);
        if (key == -1) continue;
        Modifiers held((key & 0x100) != 0, (key & 0x200) != 0, false);
        PostKey(ToNative(target), static_cast<UINT>(key & 0xFF), false);
        ProcessEvents();
    }
}

void PasteText(ws::Window edit, const std::string& text) {
    const std::wstring wide = Wide(text);
    if (OpenClipboard(ToNative(edit))) {
        EmptyClipboard();
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
        if (memory != nullptr) {
            auto* p = static_cast<wchar_t*>(GlobalLock(memory));
            CopyMemory(p, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
            GlobalUnlock(memory);
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
        }
        CloseClipboard();
    }
    ::SetFocus(ToNative(edit));
    PressKey(edit, 'V', false, true, false);
}

void Click(ws::Window control) {
    PostMouse(ToNative(control), Centre(ToNative(control)), WM_LBUTTONDOWN, WM_LBUTTONUP);
    ProcessEvents();
}

void ClickUpDown(ws::Window upDown, bool up) {
    RECT r{};
    GetClientRect(ToNative(upDown), &r);
    PostMouse(ToNative(upDown), ws::Point{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4}, WM_LBUTTONDOWN, WM_LBUTTONUP);
    ProcessEvents();
}

void RightClick(ws::Window window, ws::Point at) {
    HWND hwnd = ToNative(window);
    if (at.y >= 0) {
        PostMouse(hwnd, at, WM_RBUTTONDOWN, WM_RBUTTONUP);
    } else {
        // Above the client area: the title bar.
        const POINT screen = ScreenPoint(hwnd, at);
        SetCursorPos(screen.x, screen.y);
        const LPARAM where = MAKELPARAM(screen.x, screen.y);
        const WPARAM hit = static_cast<WPARAM>(SendMessageW(hwnd, WM_NCHITTEST, 0, where));
        PostMessageW(hwnd, WM_NCRBUTTONDOWN, hit, where);
        // The window holds the mouse while the button is down there, so the
        // release comes as a client message.
        POINT local = screen;
        ScreenToClient(hwnd, &local);
        PostMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(local.x, local.y));
    }
    ProcessEvents();
}

void PointerRestsOn(ws::Window control) { PointerRestsOn(control, Centre(ToNative(control))); }

void PointerRestsOn(ws::Window control, ws::Point at) {
    PostMouse(ToNative(control), at, WM_MOUSEMOVE, 0);
    ProcessEvents();
    // The rest delay: until the tip shows, or long enough that it would have.
    const DWORD start = GetTickCount();
    HWND tip = Part().toolTip;
    while (GetTickCount() - start < 400) {
        Wait(20);
        if (tip != nullptr && IsWindowVisible(tip)) {
            Wait(20);
            break;
        }
    }
}

void Minimize(ws::Window window) {
    ShowWindow(ToNative(window), SW_MINIMIZE);
    ProcessEvents();
}

void Restore(ws::Window window) {
    ShowWindow(ToNative(window), SW_RESTORE);
    ProcessEvents();
}

void CloseBox(ws::Window window) {
    HWND hwnd = ToNative(window);
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    for (int y = frame.top + 2; y < frame.top + 40; y += 2) {
        for (int x = frame.right - 3; x > frame.right - 60; x -= 2) {
            const LPARAM where = MAKELPARAM(x, y);
            if (SendMessageW(hwnd, WM_NCHITTEST, 0, where) == HTCLOSE) {
                SetCursorPos(x, y);
                PostMessageW(hwnd, WM_NCLBUTTONDOWN, HTCLOSE, where);
                POINT local{x, y};
                ScreenToClient(hwnd, &local);
                PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(local.x, local.y));
                ProcessEvents();
                return;
            }
        }
    }
    PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);  // no close box found
    ProcessEvents();
}

void PressOk(ws::Window messageBox) {
    if (HWND ok = GetDlgItem(ToNative(messageBox), IDOK)) {
        const ws::Point at = Centre(ok);
        SetCursorPos(ScreenPoint(ok, at).x, ScreenPoint(ok, at).y);
        PostMessageW(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageW(ok, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
}

void ChooseMenuItem(const std::string& text) {
    Win32Part& d = Part();
    int index = -1, position = 0;
    for (const std::string& item : d.menuItems) {
        if (item == "-") continue;
        if (item == text) index = position;
        ++position;
    }
    if (index < 0 || d.menuOwner == nullptr) return;
    d.choose = index;
    d.menuItems.clear();
    // The same menu again, from the keyboard.
    PostMessageW(d.menuOwner, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    ProcessEvents();
    ProcessEvents();
}

void FireTimer(ws::Window window, std::uintptr_t id) {
    if (!TimerRunning(window, id)) return;
    PostMessageW(ToNative(window), WM_TIMER, id, 0);
    ProcessEvents();
}

void ProcessEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        Pump(msg);
    }
}

void Wait(int milliseconds) {
    const DWORD start = GetTickCount();
    for (;;) {
        ProcessEvents();
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= static_cast<DWORD>(milliseconds)) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds) - elapsed, QS_ALLINPUT);
    }
}

}  // namespace testdriver
