// The test driver's part on Win32 that watches the back end: it hands each
// modal window to the driver core once it is on screen, and reads each
// menu as it opens. Message boxes and menus are the system's own
// ("#32770", "#32768"); steps run inside their loops from a thread timer.
#include "Win32EntryPoint.h"
#include "Win32TestPart.h"

#include <algorithm>

using namespace w32;

namespace testdriver {

Win32Part& Part() {
    static Win32Part part;
    return part;
}

DriverBackEnd& TheBackEnd() { return Part(); }

const char* BackendName() { return "win32"; }

namespace {
#ifndef EVENT_OBJECT_LIVEREGIONCHANGED
constexpr DWORD EVENT_OBJECT_LIVEREGIONCHANGED = 0x8019;
#endif

// What a screen reader hears of a live region: the event, then the
// region's text, read when the event arrives.
void CALLBACK OnLiveRegion(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (event == EVENT_OBJECT_LIVEREGIONCHANGED && object == OBJID_CLIENT && child == CHILDID_SELF && hwnd)
        Core().Announced(w32::WindowText(hwnd));
}
}  // namespace

void Win32Part::Attach() {
    menuItems.clear();
    choose = -1;
    givenNames.clear();
    ws::SetObserver(this);
    // The system's own route for accessibility events, as a reader outside
    // the process would receive them (delivered through this thread's queue).
    static const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, OnLiveRegion,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    (void)hook;
}

void Win32Part::ModalShown(ws::Window dialog) {
    waiting.push_back(ToNative(dialog));
    Arm();
}

void Win32Part::MessageBoxComing() {
    waiting.push_back(nullptr);
    Arm();
}

void Win32Part::ToolTipCreated(ws::Window tip) {
    toolTip = ToNative(tip);
    // The rest delay, shortened so that a test waits less.
    SendMessageW(toolTip, TTM_SETDELAYTIME, TTDT_INITIAL, 40);
}

void Win32Part::DismissMessageBox(ws::Window box) { PostMessageW(ToNative(box), WM_COMMAND, IDOK, 0); }

void Win32Part::Arm() { stepTimer = SetTimer(nullptr, stepTimer, 10, &EntryPoint<&Win32Part::OnStepTimer>::Call); }

void Win32Part::OnStepTimer(HWND, UINT, UINT_PTR, DWORD) { Part().RunStep(); }

namespace {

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

}  // namespace

void Win32Part::RunStep() {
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
    Core().ModalReady(ToHandle(window));
}

// A Windows menu runs its own loop, so a test cannot go on while it is
// open: the first time it waits, what it shows is noted and it is closed;
// choosing an item opens it again and picks the item with the keys.
void Win32Part::MenuIdle(ws::Window ownerWindow, ws::Window menuHandle) {
    HWND owner = ToNative(ownerWindow), menuWindow = ToNative(menuHandle);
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
    menuGreyed.clear();
    for (int i = 0; i < GetMenuItemCount(menu) && i < static_cast<int>(menuItems.size()); ++i)
        if ((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) != 0)
            menuGreyed.push_back(menuItems[static_cast<std::size_t>(i)]);
    EndMenu();
}

std::vector<std::string> OpenMenu() { return Part().menuItems; }

bool MenuItemGreyed(const std::string& text) {
    const std::vector<std::string>& greyed = Part().menuGreyed;
    return std::find(greyed.begin(), greyed.end(), text) != greyed.end();
}

// The driver closes every menu as soon as it has read its items, so there
// is nothing open to close; the items read are forgotten.
void CloseMenu() { Part().menuItems.clear(); }

}  // namespace testdriver
