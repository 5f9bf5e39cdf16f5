// The test driver on Win32. Input is posted to the window system's queue as
// the messages real input makes (Wine's SendInput goes through the X
// server and arrives late or not at all without a window manager), with
// the keyboard state set for the modifiers, so GetKeyState answers as it
// would for a real key. Message boxes and menus are the system's own
// ("#32770", "#32768"); steps run inside their loops from a thread timer.
#include "Win32Backend.h"

#include "TestDriver.h"

#include <deque>
#include <set>

using namespace w32;

namespace testdriver {

namespace {

class Driver : public TestObserver {
public:
    bool realTimers = false;
    std::deque<std::function<void(ws::Window)>> modalSteps;
    std::vector<std::string> unexpected;
    std::map<HWND, int> textWrites;
    HWND toolTip = nullptr;
    // Modal windows that opened and wait for their step, innermost last:
    // a dialog of ours, or nullptr for a message box about to open.
    std::vector<HWND> waiting;
    UINT_PTR stepTimer = 0;
    // The menu that was on screen last, and the item to choose in the next one.
    HWND menuOwner = nullptr;
    std::vector<std::string> menuItems;
    int choose = -1;

    void ModalShown(HWND dialog) override {
        waiting.push_back(dialog);
        Arm();
    }
    void MessageBoxComing() override {
        waiting.push_back(nullptr);
        Arm();
    }
    void MenuIdle(HWND owner, HWND menuWindow) override;
    void TextWritten(HWND control) override { ++textWrites[control]; }
    void ToolTipCreated(HWND tip) override {
        toolTip = tip;
        // The rest delay, shortened so that a test waits less.
        SendMessageW(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 40);
    }
    bool RealTimers() const override { return realTimers; }

    void Arm() { stepTimer = SetTimer(nullptr, stepTimer, 10, &Driver::OnStepTimer); }
    static void CALLBACK OnStepTimer(HWND, UINT, UINT_PTR, DWORD);
    void RunStep();
};

Driver& TheDriver() {
    static Driver driver;
    return driver;
}

bool IsClass(HWND window, const wchar_t* cls) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return lstrcmpiW(name, cls) == 0;
}

// The message box that this thread shows now: the enabled "#32770" that
// is not one of our dialogs.
BOOL CALLBACK FindMessageBox(HWND h, LPARAM out) {
    if (IsClass(h, L"#32770") && StateOf(h) == nullptr && IsWindowVisible(h) && IsWindowEnabled(h)) {
        *reinterpret_cast<HWND*>(out) = h;
        return FALSE;
    }
    return TRUE;
}

HWND OpenMessageBox() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

std::string BoxText(HWND box) { return WindowText(GetDlgItem(box, 0xFFFF)); }

void CALLBACK Driver::OnStepTimer(HWND, UINT, UINT_PTR, DWORD) { TheDriver().RunStep(); }

void Driver::RunStep() {
    if (waiting.empty()) {
        KillTimer(nullptr, stepTimer);
        stepTimer = 0;
        return;
    }
    HWND window = waiting.back();
    if (window == nullptr) window = OpenMessageBox();
    if (window == nullptr || !IsWindowVisible(window)) return;  // not on screen yet: the timer comes again
    waiting.pop_back();
    if (waiting.empty()) {
        KillTimer(nullptr, stepTimer);
        stepTimer = 0;
    }
    if (modalSteps.empty()) {
        // Nobody expected this window: note it and close it, so a test
        // fails instead of hanging.
        const bool box = StateOf(window) == nullptr;
        unexpected.push_back(WindowText(window) + ": " + (box ? BoxText(window) : std::string()));
        if (box) {
            PostMessageW(window, WM_COMMAND, IDOK, 0);
        } else {
            ws::EndModal(W(window), IDCANCEL);
        }
        return;
    }
    auto step = std::move(modalSteps.front());
    modalSteps.pop_front();
    step(W(window));
}

std::vector<std::string> MenuTexts(HMENU menu) {
    std::vector<std::string> items;
    const int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i) {
        MENUITEMINFOW mi{};
        mi.cbSize = sizeof mi;
        mi.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &mi);
        if ((mi.fType & MFT_SEPARATOR) != 0) {
            items.push_back("-");
            continue;
        }
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        items.push_back(Utf8(text));
    }
    return items;
}

void PostKey(HWND target, UINT vk, bool alt) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM context = alt ? (1 << 29) : 0;
    PostMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, 1 | scan | context);
    PostMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk,
                 static_cast<LPARAM>(1 | scan | context | (1u << 30) | (1u << 31)));
}

// A Windows menu runs its own loop, so a test cannot go on while it is
// open: the first time it waits, what it shows is noted and it is closed;
// choosing an item opens it again and picks the item with the keys.
void Driver::MenuIdle(HWND owner, HWND menuWindow) {
    if (choose >= 0) {
        PostKey(owner, VK_HOME, false);
        for (int i = 0; i < choose; ++i) PostKey(owner, VK_DOWN, false);
        PostKey(owner, VK_RETURN, false);
        choose = -1;
        return;
    }
    HMENU menu = menuWindow ? reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0)) : nullptr;
    if (menu == nullptr) menu = GetSystemMenu(owner, FALSE);
    menuOwner = owner;
    menuItems = MenuTexts(menu);
    EndMenu();
}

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

POINT ScreenPoint(HWND window, ws::Point at) {
    POINT p{at.x, at.y};
    ClientToScreen(window, &p);
    return p;
}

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

ws::Point Centre(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return ws::Point{r.right / 2, r.bottom / 2};
}

}  // namespace

const char* BackendName() { return "win32"; }

void Begin(bool realTimers) {
    Driver& d = TheDriver();
    d.realTimers = realTimers;
    d.modalSteps.clear();
    d.unexpected.clear();
    d.textWrites.clear();
    d.menuItems.clear();
    d.choose = -1;
    SetObserver(&d);
}

std::vector<std::string> Unexpected() { return TheDriver().unexpected; }

void WhenModal(std::function<void(ws::Window)> step) { TheDriver().modalSteps.push_back(std::move(step)); }

void PressKey(ws::Window target, ws::WParam vk, bool shift, bool ctrl, bool alt) {
    Modifiers held(shift, ctrl, alt);
    PostKey(KeyTarget(H(target)), static_cast<UINT>(vk), alt);
    ProcessEvents();
}

void TypeText(ws::Window target, const std::string& text) {
    for (wchar_t c : Wide(text)) {
        const SHORT key = VkKeyScanW(c);
        if (key == -1) continue;
        Modifiers held((key & 0x100) != 0, (key & 0x200) != 0, false);
        PostKey(H(target), static_cast<UINT>(key & 0xFF), false);
        ProcessEvents();
    }
}

void PasteText(ws::Window edit, const std::string& text) {
    const std::wstring wide = Wide(text);
    if (OpenClipboard(H(edit))) {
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
    ::SetFocus(H(edit));
    PressKey(edit, 'V', false, true, false);
}

void Click(ws::Window control) {
    PostMouse(H(control), Centre(H(control)), WM_LBUTTONDOWN, WM_LBUTTONUP);
    ProcessEvents();
}

void ClickUpDown(ws::Window upDown, bool up) {
    RECT r{};
    GetClientRect(H(upDown), &r);
    PostMouse(H(upDown), ws::Point{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4}, WM_LBUTTONDOWN, WM_LBUTTONUP);
    ProcessEvents();
}

void RightClick(ws::Window window, ws::Point at) {
    HWND hwnd = H(window);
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

void PointerRestsOn(ws::Window control) { PointerRestsOn(control, Centre(H(control))); }

void PointerRestsOn(ws::Window control, ws::Point at) {
    PostMouse(H(control), at, WM_MOUSEMOVE, 0);
    ProcessEvents();
    // The rest delay: until the tip shows, or long enough that it would have.
    const DWORD start = GetTickCount();
    HWND tip = TheDriver().toolTip;
    while (GetTickCount() - start < 400) {
        Wait(20);
        if (tip != nullptr && IsWindowVisible(tip)) {
            Wait(20);
            break;
        }
    }
}

void Minimize(ws::Window window) {
    ShowWindow(H(window), SW_MINIMIZE);
    ProcessEvents();
}

void Restore(ws::Window window) {
    ShowWindow(H(window), SW_RESTORE);
    ProcessEvents();
}

void CloseBox(ws::Window window) {
    HWND hwnd = H(window);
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

void FireTimer(ws::Window window, std::uintptr_t id) {
    if (!TimerRunning(window, id)) return;
    PostMessageW(H(window), WM_TIMER, id, 0);
    ProcessEvents();
}

bool TimerRunning(ws::Window window, std::uintptr_t id) {
    DialogState* d = StateOf(H(window));
    return d != nullptr && d->timers.count(id) != 0;
}

std::vector<ws::Window> Controls(ws::Window dialog) {
    std::vector<ws::Window> out;
    for (HWND c = GetWindow(H(dialog), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(W(c));
    return out;
}

ControlInfo Describe(ws::Window control) {
    HWND h = H(control);
    ControlInfo info{};
    info.id = ::GetDlgCtrlID(h);
    wchar_t cls[64] = {};
    GetClassNameW(h, cls, 64);
    info.cls = Utf8(cls);
    // The templates name the predefined classes in capitals; the system
    // matches class names without case.
    for (const char* predefined : {"EDIT", "STATIC", "BUTTON"}) {
        if (lstrcmpiA(info.cls.c_str(), predefined) == 0) info.cls = predefined;
    }
    info.style = static_cast<std::uint32_t>(GetWindowLongW(h, GWL_STYLE));
    info.exStyle = static_cast<std::uint32_t>(GetWindowLongW(h, GWL_EXSTYLE));
    info.text = WindowText(h);
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    info.rect = ws::Rect{r.left, r.top, r.right, r.bottom};
    info.visible = (info.style & WS_VISIBLE) != 0;
    if (info.cls == "EDIT") {
        info.rightAligned = (info.style & ES_RIGHT) != 0 || (info.exStyle & WS_EX_RIGHT) != 0;
        info.hasBorder = (info.style & WS_BORDER) != 0 || (info.exStyle & WS_EX_CLIENTEDGE) != 0;
        info.readOnly = (info.style & ES_READONLY) != 0;
    }
    if (info.cls == "STATIC") {
        info.rightAligned = (info.style & SS_TYPEMASK) == SS_RIGHT;
        info.hasImage = (info.style & SS_TYPEMASK) == SS_ICON && SendMessageW(h, STM_GETICON, 0, 0) != 0;
    }
    if (info.cls == "BUTTON") info.checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return info;
}

ws::Point DialogBaseUnits(ws::Window dialog) {
    RECT r{0, 0, 4, 8};
    MapDialogRect(H(dialog), &r);
    return ws::Point{r.right, r.bottom};
}

ws::Rect ClientSize(ws::Window dialog) { return ws::GetClientRect(dialog); }
std::string Title(ws::Window window) { return WindowText(H(window)); }

bool HasIcon(ws::Window window, int size) {
    const WPARAM which = size <= ::GetSystemMetrics(SM_CXSMICON) ? ICON_SMALL : ICON_BIG;
    HICON icon = reinterpret_cast<HICON>(SendMessageW(H(window), WM_GETICON, which, 0));
    ICONINFO ii{};
    if (icon == nullptr || !GetIconInfo(icon, &ii)) return false;
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
    return true;
}

ws::Window Focus() { return W(GetFocus()); }

std::string SelectedText(ws::Window edit) {
    DWORD start = 0, end = 0;
    SendMessageW(H(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = Wide(WindowText(H(edit)));
    if (start >= end || start >= text.size()) return {};
    const std::wstring part = text.substr(start, end - start);
    return Utf8(part.c_str(), static_cast<int>(part.size()));
}

bool AcceptsInput(ws::Window window) { return IsWindowEnabled(GetAncestor(H(window), GA_ROOT)) != FALSE; }
bool IsMinimized(ws::Window window) { return IsIconic(H(window)) != FALSE; }

MessageBoxInfo ReadMessageBox(ws::Window window) {
    MessageBoxInfo info{};
    HWND box = H(window);
    if (!IsClass(box, L"#32770") || StateOf(box) != nullptr) return info;
    info.isMessageBox = true;
    info.title = WindowText(box);
    info.text = BoxText(box);
    HWND icon = GetDlgItem(box, 0x0440);
    info.exclamation = icon != nullptr && reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0)) ==
                                              LoadIconW(nullptr, IDI_EXCLAMATION);
    for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsClass(c, L"Button") && IsWindowVisible(c)) info.buttons.push_back(WindowText(c));
    }
    HWND owner = GetWindow(box, GW_OWNER);
    info.owner = W(owner);
    info.modal = owner == nullptr || !IsWindowEnabled(owner);
    return info;
}

void PressOk(ws::Window messageBox) {
    if (HWND ok = GetDlgItem(H(messageBox), IDOK)) {
        const ws::Point at = Centre(ok);
        SetCursorPos(ScreenPoint(ok, at).x, ScreenPoint(ok, at).y);
        PostMessageW(ok, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageW(ok, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
}

std::vector<std::string> OpenMenu() { return TheDriver().menuItems; }

// The driver closes every menu as soon as it has read its items, so there
// is nothing open to close; the items read are forgotten.
void CloseMenu() { TheDriver().menuItems.clear(); }

void ChooseMenuItem(const std::string& text) {
    Driver& d = TheDriver();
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

int TextWrites(ws::Window control) {
    const auto it = TheDriver().textWrites.find(H(control));
    return it == TheDriver().textWrites.end() ? 0 : it->second;
}
void ResetTextWrites() { TheDriver().textWrites.clear(); }

// Windows offers no filter between a control and the screen reader: an
// edit control raises its value-change event for every text it is given.
bool ChangeWouldBeAnnounced(ws::Window control) { return control != nullptr; }

std::string ShownToolTip() {
    HWND tip = TheDriver().toolTip;
    if (tip == nullptr || !IsWindow(tip) || !IsWindowVisible(tip)) return {};
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    if (!SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti))) return {};
    wchar_t text[1024] = {};
    ti.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
    return Utf8(text);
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

bool SaveImage(ws::Window, const std::string&) {
    // Pictures of the Windows program are taken from outside (xwd under Wine).
    return false;
}

}  // namespace testdriver

// GoogleTest hands every failure it reports to OutputDebugStringA as well.
// Under Wine on this emulated i386 that call's debug exception ended the
// whole run with a segmentation fault at the first failure, hiding every
// later result; in the test programs it goes nowhere.
namespace {
void WINAPI NoDebugOutput(LPCSTR) {}
}  // namespace
extern "C" {
extern void* yw_OutputDebugStringA __asm__("__imp__OutputDebugStringA@4");
void* yw_OutputDebugStringA = reinterpret_cast<void*>(&NoDebugOutput);
}
