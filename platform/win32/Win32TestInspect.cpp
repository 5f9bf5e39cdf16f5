// What the test driver reads off the windows on Win32: controls, dialogs,
// the system's message boxes, timers and the tool tip.
#include "Win32TestPart.h"

#include <objbase.h>
#include <oleacc.h>

using namespace w32;

namespace testdriver {

namespace {
// The name a screen reader reads: the window's MSAA object asked for it.
std::string AccessibleName(HWND h) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
        return {};
    // A child id of CHILDID_SELF asks for the name of the object itself, not of an element inside
    // it.
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string out;
    // An object without a name gives a null string, and the result stays empty. The BSTR belongs
    // to the caller, so it is freed once converted.
    if (object->get_accName(self, &name) == S_OK && name != nullptr) {
        out = Utf8(name, static_cast<int>(SysStringLen(name)));
        SysFreeString(name);
    }
    object->Release();
    return out;
}
}  // namespace

// Compares without case, as the system does. If the class name can't be read, the buffer stays
// empty and matches no real class.
bool IsClass(HWND window, const wchar_t* cls) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return lstrcmpiW(name, cls) == 0;
}

std::string BoxText(HWND box) { return WindowText(GetDlgItem(box, 0xFFFF)); }

// Looks in the dialog's own table, not at the system, so a timer that ws::SetTimer only noted
// counts as running too. A window without a DialogState reports false.
bool TimerRunning(ws::Window window, std::uintptr_t id) {
    DialogState* d = StateOf(ToNative(window));
    return d != nullptr && d->timers.count(id) != 0;
}

// Direct children only, in Z order from the top.
std::vector<ws::Window> Controls(ws::Window dialog) {
    std::vector<ws::Window> out;
    for (HWND c = GetWindow(ToNative(dialog), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) out.push_back(ToHandle(c));
    return out;
}

ControlInfo Describe(ws::Window control) {
    HWND h = ToNative(control);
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
    // From screen coordinates to the parent's client area, both corners at once. With the client
    // origin at (100, 50), a control at (110, 70) on screen comes out at (10, 20).
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&r), 2);
    info.rect = ws::Rect{r.left, r.top, r.right, r.bottom};
    // The control's own style bit, so a visible control in a hidden dialog still counts as
    // visible; IsWindowVisible would look at the parents as well.
    info.visible = (info.style & WS_VISIBLE) != 0;
    if (info.cls == "EDIT") {
        info.rightAligned = (info.style & ES_RIGHT) != 0 || (info.exStyle & WS_EX_RIGHT) != 0;
        info.hasBorder = (info.style & WS_BORDER) != 0 || (info.exStyle & WS_EX_CLIENTEDGE) != 0;
        info.readOnly = (info.style & ES_READONLY) != 0;
    }
    if (info.cls == "STATIC") {
        // The static types are numbers, not flags, so the masked value is compared whole: SS_RIGHT
        // is 2 and SS_ICON is 3, and a plain bit test would take an icon for right-aligned text.
        info.rightAligned = (info.style & SS_TYPEMASK) == SS_RIGHT;
        info.hasImage = (info.style & SS_TYPEMASK) == SS_ICON && SendMessageW(h, STM_GETICON, 0, 0) != 0;
    }
    if (info.cls == "BUTTON") info.checked = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
    info.accessibleName = AccessibleName(h);
    if (const auto given = Part().givenNames.find(h); given != Part().givenNames.end()) {
        info.givenName = given->second.name;
        info.givenNameTaken = given->second.taken;
    }
    return info;
}

// Four horizontal dialog units make one base width and eight vertical ones a base height, so
// mapping {4, 8} yields the base units in pixels.
ws::Point DialogBaseUnits(ws::Window dialog) {
    RECT r{0, 0, 4, 8};
    MapDialogRect(ToNative(dialog), &r);
    return ws::Point{r.right, r.bottom};
}

std::string Title(ws::Window window) { return WindowText(ToNative(window)); }

bool HasIcon(ws::Window window, int size) {
    // With 16-pixel small icons, a size of 16 asks for the small icon and 32 for the big one.
    const WPARAM which = size <= ::GetSystemMetrics(SM_CXSMICON) ? ICON_SMALL : ICON_BIG;
    HICON icon = reinterpret_cast<HICON>(SendMessageW(ToNative(window), WM_GETICON, which, 0));
    ICONINFO ii{};
    if (icon == nullptr || !GetIconInfo(icon, &ii)) return false;
    // GetIconInfo makes new bitmaps that the caller must delete; the icon itself stays the
    // window's.
    if (ii.hbmMask) DeleteObject(ii.hbmMask);
    if (ii.hbmColor) DeleteObject(ii.hbmColor);
    return true;
}

ws::Window Focus() { return ToHandle(GetFocus()); }

std::string SelectedText(ws::Window edit) {
    DWORD start = 0, end = 0;
    SendMessageW(ToNative(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The selection counts UTF-16 units, so the text is cut while wide. In "Zoë 12" the range 4 to
    // 6 is "12", but in UTF-8 the "ë" takes two bytes and offset 4 would be the space.
    const std::wstring text = Wide(WindowText(ToNative(edit)));
    // A bare caret has start equal to end. A start beyond the text must not reach substr, which
    // would throw; an end beyond it is merely cut short.
    if (start >= end || start >= text.size()) return {};
    const std::wstring part = text.substr(start, end - start);
    return Utf8(part.c_str(), static_cast<int>(part.size()));
}

// Asks the top-level window, since that is what a modal window disables, not the controls in it.
bool AcceptsInput(ws::Window window) { return IsWindowEnabled(GetAncestor(ToNative(window), GA_ROOT)) != FALSE; }
bool IsMinimized(ws::Window window) { return IsIconic(ToNative(window)) != FALSE; }

MessageBoxInfo ReadMessageBox(ws::Window window) {
    MessageBoxInfo info{};
    HWND box = ToNative(window);
    // Our dialogs share this class with the system's message boxes; only ours have a DialogState.
    if (!IsClass(box, L"#32770") || StateOf(box) != nullptr) return info;
    info.isMessageBox = true;
    info.title = WindowText(box);
    info.text = BoxText(box);
    HWND icon = GetDlgItem(box, 0x0440);
    // Comparing handles is enough, because the system's predefined icons are shared.
    info.exclamation = icon != nullptr && reinterpret_cast<HICON>(SendMessageW(icon, STM_GETICON, 0, 0)) ==
                                              LoadIconW(nullptr, IDI_EXCLAMATION);
    for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsClass(c, L"Button") && IsWindowVisible(c)) info.buttons.push_back(WindowText(c));
    }
    HWND owner = GetWindow(box, GW_OWNER);
    info.owner = ToHandle(owner);
    // A modal box keeps its owner disabled while it is up; a box with no owner counts as modal.
    info.modal = owner == nullptr || !IsWindowEnabled(owner);
    return info;
}

// Windows offers no filter between a control and the screen reader: an
// edit control raises its value-change event for every text it is given.
bool ChangeWouldBeAnnounced(ws::Window control) { return control != nullptr; }

std::string ClipboardText() {
    if (!OpenClipboard(nullptr)) return {};
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The memory stays the clipboard's, so it is converted before CloseClipboard and not freed
        // here.
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = Utf8(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::string ShownToolTip() {
    HWND tip = Part().toolTip;
    if (tip == nullptr || !IsWindow(tip) || !IsWindowVisible(tip)) return {};
    TTTOOLINFOW ti{};
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    // This first message fills in which tool the tip is showing for; the second needs that
    // identity to fetch the text, so the order matters.
    if (!SendMessageW(tip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&ti))) return {};
    wchar_t text[1024] = {};
    ti.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&ti));
    return Utf8(text);
}

bool SaveImage(ws::Window, const std::string&) {
    // Pictures of the Windows program are taken from outside (xwd under Wine).
    return false;
}

}  // namespace testdriver
